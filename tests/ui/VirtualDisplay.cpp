/*
 * Runs the Xvfb server and the openbox window manager as child processes, and sends keys and text
 * to that display with small X tools. start() has to succeed first: it learns the display number
 * from the server, keeps it in m_name and then starts the window manager. Every program launched
 * after the server gets its DISPLAY from environment(), which reads m_name. When start() fails,
 * m_error holds the reason.
 */
#include "VirtualDisplay.h"

#include "fixtures/ProcessTree.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The server's number and the window manager each get this long, so start() can take twice the
// time.
constexpr int startTimeoutMs = 15'000;

} // namespace

VirtualDisplay::~VirtualDisplay()
{
    // The window manager is a client of the server, so it goes first and does not lose its display
    // while running.
    ProcessTree::stop(m_windowManager);
    ProcessTree::stop(m_server);
}

QStringList VirtualDisplay::missingTools()
{
    QStringList missing;
    for (const QString &tool : {QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xprop"),
                                QStringLiteral("xdotool")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    return missing;
}

bool VirtualDisplay::start()
{
    // The server writes the number it took to the given descriptor: no guessing, no race with
    // the displays of tests running beside this one.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    if (!m_server.waitForStarted()) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    const QDeadlineTimer deadline(startTimeoutMs);
    // Waits for a whole line, as a partial read of "12" would name display 1. The loop also ends
    // when the server dies or time runs out.
    while (!m_server.canReadLine() && m_server.state() == QProcess::Running && !deadline.hasExpired())
        m_server.waitForReadyRead(int(deadline.remainingTime()));
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb gave no display number: ") +
                  QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    // "12" becomes ":12". This must be set before the window manager starts, because environment()
    // reads it.
    m_name = u':' + QString::fromLatin1(number);
    return startWindowManager();
}

bool VirtualDisplay::startWindowManager()
{
    m_windowManager.setProcessEnvironment(environment());
    m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // It has taken the screen once it names its check window on the root window.
    const bool managing = QTest::qWaitFor(
        [this] {
            // A failed xprop counts as empty output, so the wait simply tries again.
            return run(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .value_or(QString())
                .contains(QStringLiteral("window id"));
        },
        startTimeoutMs);
    if (!managing)
        m_error = QStringLiteral("the window manager did not start on %1 (Xvfb %2): %3; Xvfb said: %4")
                      .arg(m_name,
                           m_server.state() == QProcess::Running ? QStringLiteral("running")
                                                                 : QStringLiteral("ended"),
                           QString::fromLocal8Bit(m_windowManager.readAll()),
                           QString::fromLocal8Bit(m_server.readAllStandardError()));
    return managing;
}

QProcessEnvironment VirtualDisplay::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Otherwise a program could pick the desktop's Wayland session over this display.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

std::optional<QString> VirtualDisplay::run(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    // A tool that cannot start, hangs, crashes or reports an error gives nullopt; success without
    // output gives an empty string.
    if (!tool.waitForFinished(10'000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

bool VirtualDisplay::key(const QStringList &keys) const
{
    return run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys).has_value();
}

bool VirtualDisplay::type(const QString &text) const
{
    // The "--" ends the options, so a text such as "-5" is typed and not parsed.
    return run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--"), text}).has_value();
}
