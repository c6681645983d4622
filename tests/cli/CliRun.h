#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QtTest>

#include <functional>

// One run of the real hollowmere-cli program, to its end.
struct CliRun {
    int exitCode = -1; // also when the program crashed or did not end in time
    QByteArray out;
    QByteArray err;

    QStringList errLines() const { return QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts); }
};

// The test process's environment, which holds the test's settings directory and session bus.
inline QProcessEnvironment cliEnvironment()
{
    return QProcessEnvironment::systemEnvironment();
}

// A session bus address that leads nowhere: no announcements and no Secret Service.
inline QProcessEnvironment withoutSessionBus()
{
    QProcessEnvironment environment = cliEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/bus"));
    return environment;
}

// The program built beside the tests, or an installed one named by HOLLOWMERE_CLI (the package check).
inline QString cliProgram()
{
    const QString installed = qEnvironmentVariable("HOLLOWMERE_CLI");
    return installed.isEmpty() ? QStringLiteral(HOLLOWMERE_CLI_PROGRAM) : installed;
}

// Waits with the event loop running, so that a test's timers and bus listeners work meanwhile.
// inChild runs in the child before the program starts (its terminal, say).
inline CliRun runCli(const QStringList &arguments, const QByteArray &input = {},
                     const QProcessEnvironment &environment = cliEnvironment(),
                     const std::function<void()> &inChild = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(cliProgram(), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    CliRun run;
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 120'000)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
