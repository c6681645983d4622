/*
 * Runs the preferences program on a virtual display and finds its windows through the
 * accessibility bus. start() launches the process, waits until it has joined the bus, then waits
 * for its main window; the window functions need the application object that start() stores. All
 * waits poll with QTest::qWaitFor, which keeps Qt's event loop running and gives up after a shared
 * time limit. The destructor ends a process that is still running.
 */
#include "PreferencesProgram.h"

#include "VirtualDisplay.h"

#include <QtTest>

namespace {

// Twice the 10 seconds a single accessibility call may block, so one slow call does not use up the
// whole wait.
constexpr int waitTimeoutMs = 20'000;

} // namespace

PreferencesProgram::PreferencesProgram(const VirtualDisplay &display, const AtSpiClient &atSpi,
                                       const QString &configHome)
    : m_display(display)
    , m_atSpi(atSpi)
    , m_configHome(configHome)
{}

PreferencesProgram::~PreferencesProgram()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills after 5 seconds. The last wait lets the process be collected
    // before the QProcess member is destroyed; it returns at once if the process has already
    // ended.
    m_process.terminate();
    if (!m_process.waitForFinished(5'000))
        m_process.kill();
    m_process.waitForFinished();
}

bool PreferencesProgram::start()
{
    QProcessEnvironment env = m_display.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome);
    // Without it Qt joins the bus only when the desktop's accessibility setting is on.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_process.setProcessEnvironment(env);
    // Error output joins standard output, so output() can show both in a failure message.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral(HOLLOWMERE_PREFERENCES_PROGRAM), {});
    if (!m_process.waitForStarted()) {
        m_error = QStringLiteral("the program did not start: ") + m_process.errorString();
        return false;
    }
    // The condition also stores its result, so m_application is set as soon as the wait succeeds.
    if (!QTest::qWaitFor(
            [this] { return (m_application = m_atSpi.application(m_process.processId())).has_value(); },
            waitTimeoutMs)) {
        m_error = QStringLiteral("the program never joined the accessibility bus: ") + output();
        return false;
    }
    m_window = waitForWindow(windowTitle);
    if (!m_window) {
        m_error = QStringLiteral("no window “%1” on the accessibility bus: %2").arg(windowTitle, output());
        return false;
    }
    return true;
}

QString PreferencesProgram::output()
{
    // readAll() hands out each byte once, so earlier output is accumulated for repeated calls.
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}

std::optional<AtSpiClient::Object>
PreferencesProgram::waitForShownWindow(const std::function<bool(const AtSpiClient::Object &)> &matches) const
{
    std::optional<AtSpiClient::Object> found;
    const bool shown = QTest::qWaitFor(
        [&] {
            // The child list is fetched again on each poll, so windows opened during the wait are
            // seen. m_application must be set, so start() has to come first.
            for (const AtSpiClient::Object &window : m_atSpi.children(*m_application)) {
                // Hidden windows stay in the tree.
                if (m_atSpi.hasState(window, AtSpiClient::State::Showing) && matches(window)) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        waitTimeoutMs);
    return shown ? found : std::nullopt;
}

std::optional<AtSpiClient::Object> PreferencesProgram::waitForWindow(const QString &name) const
{
    return waitForShownWindow(
        [&](const AtSpiClient::Object &window) { return m_atSpi.name(window) == name; });
}

std::optional<AtSpiClient::Object> PreferencesProgram::waitForWindowWith(const QString &roleName,
                                                                         const QString &name) const
{
    // Identifies a window by a control inside it, for when the title is not known or not
    // distinctive.
    return waitForShownWindow(
        [&](const AtSpiClient::Object &window) { return m_atSpi.find(window, roleName, name).has_value(); });
}

bool PreferencesProgram::waitUntilGone(const AtSpiClient::Object &window) const
{
    // hasState() also answers false when the call fails, so a window destroyed rather than hidden
    // counts as gone too.
    return QTest::qWaitFor([&] { return !m_atSpi.hasState(window, AtSpiClient::State::Showing); },
                           waitTimeoutMs);
}
