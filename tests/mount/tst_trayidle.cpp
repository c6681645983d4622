/*
 * Both tests write shares into a fresh test environment, start the tray program against it and
 * watch it from outside through its process tree. The idle test runs it under strace and reads
 * from the trace which programs were executed. The other mounts a share from a local ssh server,
 * freezes that server with SIGSTOP, waits until the program's probe hangs and only then asks it to
 * quit. Frozen processes are noted in m_stopped, which cleanup() uses to wake them.
 */
#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/Shares.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/SshServer.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/UserSettings.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

// The tray program as a process of its own: what it starts while idle, and how fast it quits
// while a mounted share's server has stopped answering.
class TestTrayIdle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void idleStartsNoChild();
    void quitsWithAStuckShare();

private:
    QProcessEnvironment environment() const;

    std::unique_ptr<TestEnvironment> m_env;
    // A member and not a local, because a failed check leaves the test at once and cleanup() must
    // still know whom to continue.
    QList<qint64> m_stopped;
};

void TestTrayIdle::init()
{
    m_env = std::make_unique<TestEnvironment>();
    UserSettings::setValue(u"connectionInterval"_s, 1);
}

void TestTrayIdle::cleanup()
{
    // A stopped process acts on no signal but SIGKILL until it is continued, so a plain request to
    // end would stay pending.
    for (qint64 pid : std::as_const(m_stopped))
        ::kill(pid_t(pid), SIGCONT);
    m_stopped.clear();
    m_env.reset();
}

QProcessEnvironment TestTrayIdle::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program is a separate process and finds the shares written by the test through this
    // directory.
    env.insert(u"XDG_CONFIG_HOME"_s, m_env->configHome());
    // The offscreen platform needs no display, and without the two display variables nothing leads
    // to the desktop the test runs on.
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    return env;
}

void TestTrayIdle::idleStartsNoChild()
{
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    if (strace.isEmpty())
        QSKIP("strace is not installed (tools/install-deps --test)");
    writeShares({makeShare(u"one"_s), makeShare(u"two"_s)});
    const QString trace = QDir(m_env->root()).filePath(u"execve.txt"_s);
    QProcess traced;
    traced.setProcessEnvironment(environment());
    traced.setProcessChannelMode(QProcess::ForwardedChannels);
    // -f follows child processes too, and with -o it puts the process id in front of each line.
    // That is why the search below looks for " execve(" with a leading space.
    traced.start(strace, {u"-f"_s, u"-qq"_s, u"-e"_s, u"trace=execve"_s, u"-o"_s, trace, u"--"_s,
                          QStringLiteral(HOLLOWMERE_APP)});
    QVERIFY(traced.waitForStarted());
    QTest::qWait(10'000); // ten ticks of the connection check
    // The process started here is strace, so the program is looked for beneath it and gets the
    // signal itself; strace ends after it with the trace complete.
    const QList<qint64> app = ProcessTree::descendants(traced.processId());
    QVERIFY2(!app.isEmpty(), "the tray program ended early");
    ::kill(pid_t(app.first()), SIGTERM);
    QVERIFY(traced.waitForFinished(30'000));

    QFile file(trace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> started;
    int resolutions = 0;
    // A call that strace splits in two is counted once, since its second half reads "<... execve
    // resumed>" and has no " execve(" in it.
    for (const QByteArray &line : file.readAll().split('\n')) {
        // What ssh's configuration makes of a share is asked once, not per tick.
        if (line.contains(" execve(\"/usr/bin/ssh\", [\"/usr/bin/ssh\", \"-G\""))
            ++resolutions;
        else if (line.contains(" execve("))
            started << line;
    }
    // The first is strace starting the program itself.
    QVERIFY2(started.size() == 1, started.join('\n').constData());
    // Two shares, so at most one question for each; asking at every tick would give about twenty
    // in ten seconds.
    QVERIFY(resolutions <= 2);
}

void TestTrayIdle::quitsWithAStuckShare()
{
    if (!SshMountTest::requireFuse())
        return;
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    const SSHFSShare share =
        server.share(SshServer::Login::Key, u"stuck"_s, u"data"_s, QDir(m_env->root()).filePath(u"stuck"_s));
    MountGuard guard(share.localMountPoint);
    writeShares({share});
    {
        // The engine lives only in this block, but the mount has to outlast it: the program
        // started later is meant to run into it.
        Engine engine(SystemProfile::current(), ShareList::shared());
        SSHFSController &controller = engine.controller;
        std::optional<bool> mounted;
        controller.mount(share, [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
        QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value(), 30'000);
        QVERIFY(*mounted);
    }
    // Stopped, not killed: the connection stays open and simply goes unanswered, where a dead
    // server would close it and let the probe fail quickly. The children are included because sshd
    // serves a connection in a process of its own.
    for (qint64 pid : QList<qint64>{server.processId()} + ProcessTree::descendants(server.processId())) {
        if (::kill(pid_t(pid), SIGSTOP) == 0)
            m_stopped << pid;
    }

    QProcess app;
    app.setProcessEnvironment(environment());
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(HOLLOWMERE_APP), {});
    QVERIFY(app.waitForStarted());
    // Its probe of the stuck share hangs in the kernel.
    const auto probing = [&] {
        const QList<qint64> children = ProcessTree::descendants(app.processId());
        return std::any_of(children.cbegin(), children.cend(),
                           [](qint64 pid) { return ProcessTree::name(pid) == u"stat"_s; });
    };
    // Quitting before the probe hangs would prove nothing, so the test waits for the "stat" child
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(probing(), 15'000);
    QCOMPARE(app.state(), QProcess::Running);
    QElapsedTimer clock;
    clock.start();
    app.terminate();
    // The 30 seconds are the only limit on quitting; the time measured is reported and not
    // checked.
    QVERIFY(app.waitForFinished(30'000));
    qInfo("quitting took %lld ms", clock.elapsed());
    QCOMPARE(app.exitStatus(), QProcess::NormalExit); // the abandoned probe is no crash either
}

QTEST_GUILESS_MAIN(TestTrayIdle)
#include "tst_trayidle.moc"
