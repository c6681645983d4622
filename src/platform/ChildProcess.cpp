/*
 * Runs outside programs in two ways over the same helpers: start() drives a QProcess through
 * signals and timers and needs a running event loop, while run() goes through a similar sequence
 * with blocking waits. In both, take() gathers the output as it arrives. In the first, a normal
 * exit passes from onFinished() to end(), which emits the result and deletes the object; the
 * limit, stop() and abandon() go through endGroup() and killGroup() before that. Apart from
 * m_held, the state flags are only ever set, so each stage happens once.
 */
#include "ChildProcess.h"

#include "ListingProgram.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace {

void prepare(QProcess &process, const ChildProcess::Command &command)
{
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setProcessEnvironment(command.environment);
    process.setProcessChannelMode(command.output == ChildProcess::Output::merged
                                      ? QProcess::MergedChannels
                                      : QProcess::ForwardedErrorChannel);
    // With the null device a child that reads its input meets end of file at once instead of
    // waiting on an open pipe.
    if (command.input.isEmpty())
        process.setStandardInputFile(QProcess::nullDevice());
    // Runs in the child before the program is loaded. It makes the child's process id its group id
    // too, which is what lets signalGroup() reach the descendants that stay in the group.
    process.setChildProcessModifier([] { ::setsid(); });
}

// Keeps what the child printed since the last call and relays it to the log.
void take(QProcess &process, const ChildProcess::Command &command, ChildProcess::Result &result)
{
    const QByteArray chunk = process.readAllStandardOutput();
    if (chunk.isEmpty())
        return;
    result.output += chunk;
    const auto text = ListingProgram::decodeUtf8(chunk);
    if (!text)
        return;
    result.text += *text;
    if (!command.relayPrefix.isEmpty())
        logLine(*command.relayCategory, command.relayPrefix + text->trimmed());
}

void signalGroup(qint64 group, int signal)
{
    // Group 0 means no process id is known. kill(0, ...) would signal our own group, so it must
    // not get through.
    if (group > 0)
        ::kill(-static_cast<pid_t>(group), signal);
}

int exitCodeOf(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Once the application quits no event loop runs to end a grace time.
bool quitting()
{
    return !QCoreApplication::instance() || QCoreApplication::closingDown();
}

} // namespace

ChildProcess::ChildProcess(const Command &command)
    : m_command(command)
    , m_process(std::make_unique<QProcess>())
{
    prepare(*m_process, command);
    m_limit.setSingleShot(true);
    m_limit.setInterval(command.limitMs);
    m_grace.setSingleShot(true);
    m_grace.setInterval(command.graceMs);
    connect(&m_limit, &QTimer::timeout, this, &ChildProcess::onLimit);
    connect(&m_grace, &QTimer::timeout, this, &ChildProcess::killGroup);
    QProcess *process = m_process.get();
    connect(process, &QProcess::started, this, &ChildProcess::onStarted);
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this] { take(*m_process, m_command, m_result); });
    connect(process, &QProcess::finished, this, &ChildProcess::onFinished);
    // No finished signal follows a failed start, so this error has to call end() itself; a crash
    // arrives through finished as well.
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        m_result.error = m_process->errorString();
        end();
    });
    // A grace timer still running at quit would never fire, so SIGKILL goes out now. m_quit makes
    // a later endGroup() skip the grace time too.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            m_quit = true;
            if (m_grace.isActive())
                killGroup();
        });
    }
}

// Defined here because the header only declares QProcess, and unique_ptr needs the whole type to
// delete it.
ChildProcess::~ChildProcess() = default;

ChildProcess *ChildProcess::start(const Command &command, const QObject *owner)
{
    auto *child = new ChildProcess(command);
    if (owner)
        connect(owner, &QObject::destroyed, child, &ChildProcess::abandon);
    // Even if the start fails within this call, end() merely queues the deletion, so the pointer
    // is still valid when returned.
    child->m_process->start();
    // Known from the fork on, so that the group can be ended before the start is announced.
    child->m_group = child->m_process->processId();
    return child;
}

void ChildProcess::onStarted()
{
    m_group = m_process->processId();
    m_result.started = true;
    if (!m_command.input.isEmpty()) {
        m_process->write(m_command.input);
        m_process->closeWriteChannel();
    }
    // A holdLimit() that came before the start was announced still counts: the clock then waits
    // for restartLimit().
    if (m_command.limitMs > 0 && !m_held)
        m_limit.start();
    report([this, pid = m_group] { Q_EMIT started(pid); });
}

void ChildProcess::onFinished()
{
    // Picks up what was printed after the last read signal, before end() hands the result out.
    take(*m_process, m_command, m_result);
    m_result.exitCode = exitCodeOf(*m_process);
    m_limit.stop();
    // Whatever of the group ignored SIGTERM need not have the rest of the grace time.
    if (m_ending)
        killGroup();
    end();
}

void ChildProcess::onLimit()
{
    m_result.limitReached = true;
    // Queued ahead of anything end() queues, so limitReached reaches the caller before finished.
    report([this] { Q_EMIT limitReached(); });
    endGroup();
}

void ChildProcess::holdLimit()
{
    m_held = true;
    m_limit.stop();
}

// With limitMs 30000, a hold at 20 s and a restart at 60 s, the limit passes at 90 s: the first 20
// s are not credited. Before the start it only lifts the hold, and onStarted() starts the clock.
void ChildProcess::restartLimit()
{
    m_held = false;
    if (m_command.limitMs > 0 && m_result.started && !m_ending && !m_ended)
        m_limit.start();
}

void ChildProcess::abandon()
{
    // Set first, because emissions already queued look at it when they run and then stay silent.
    m_abandoned = true;
    if (!m_ended)
        endGroup();
}

void ChildProcess::endGroup()
{
    // A second request, such as stop() after the limit, neither repeats SIGTERM nor prolongs the
    // grace time.
    if (m_ending)
        return;
    m_ending = true;
    m_limit.stop();
    signalGroup(m_group, SIGTERM);
    if (m_quit || quitting())
        killGroup();
    else
        m_grace.start();
}

void ChildProcess::killGroup()
{
    m_grace.stop();
    if (m_killed)
        return;
    m_killed = true;
    signalGroup(m_group, SIGKILL);
}

void ChildProcess::report(const std::function<void()> &emission)
{
    QMetaObject::invokeMethod(
        this,
        [this, emission] {
            if (!m_abandoned)
                emission();
        },
        Qt::QueuedConnection);
}

// Emission and deletion share one queued call, so m_result outlives the slots called directly from
// finished.
void ChildProcess::end()
{
    if (m_ended)
        return;
    m_ended = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_abandoned)
                Q_EMIT finished(m_result);
            deleteLater();
        },
        Qt::QueuedConnection);
}

ChildProcess::Result ChildProcess::run(const Command &command)
{
    Result result;
    // Not on the stack: its destructor would wait for a child that outlasts SIGKILL.
    auto *process = new QProcess;
    prepare(*process, command);
    // Drained while it is waited for, so that a long output never stalls the child.
    const auto reading = QObject::connect(process, &QProcess::readyReadStandardOutput,
                                          [process, &command, &result] { take(*process, command, result); });
    process->start();
    if (!process->waitForStarted()) {
        result.error = process->errorString();
        delete process;
        return result;
    }
    result.started = true;
    const qint64 group = process->processId();
    if (!command.input.isEmpty())
        process->write(command.input);
    // The input is only buffered so far; the waits below write it out, and end of file follows the
    // last byte.
    process->closeWriteChannel();
    // Once started, limitMs 60000 and graceMs 2000 block for about 64 s at most: 60 s, then 2 s
    // after each signal. Without a limit this waits for as long as the child runs.
    if (!process->waitForFinished(command.limitMs > 0 ? command.limitMs : -1)) {
        result.limitReached = true;
        signalGroup(group, SIGTERM);
        process->waitForFinished(command.graceMs);
        // Sent even when the child obeyed SIGTERM, since others in its group may not have.
        signalGroup(group, SIGKILL);
        // The reading lambda refers to this call's command and result, so it must be disconnected
        // before the process object is left behind.
        if (!process->waitForFinished(command.graceMs)) {
            // Left as it is: nothing may wait for it any longer.
            QObject::disconnect(reading);
            return result;
        }
    }
    take(*process, command, result);
    result.exitCode = exitCodeOf(*process);
    delete process;
    return result;
}

ChildProcess::Result ChildProcess::startDetached(const Command &command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setProcessEnvironment(command.environment);
    Result result;
    result.started = process.startDetached();
    if (!result.started)
        result.error = process.errorString();
    return result;
}
