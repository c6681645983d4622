#pragma once

#include "Log.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QProcess;

// Every outside program is started here, with an argument vector and never through a shell.
// A child runs in a session of its own (no terminal to ask on, one group to end at once). When
// its time limit passes, its group gets SIGTERM and, after the grace time, SIGKILL. A child that
// hangs in the kernel (a request to a FUSE server that no longer answers) can outlast SIGKILL,
// so nothing here ever waits for a child that is being ended: it is left, not even at exit.
class ChildProcess : public QObject
{
    Q_OBJECT
public:
    enum class Output {
        merged,             // standard error goes where standard output goes
        standardOutputOnly, // standard error goes to ours
    };
    Q_ENUM(Output)

    struct Command {
        QString program{};
        QStringList arguments{};
        QProcessEnvironment environment{QProcessEnvironment::InheritFromParent};
        // Written to standard input once the child runs, then end of file; empty: no input at all.
        QByteArray input{};
        Output output = Output::merged;
        // When not empty, each chunk the child prints is logged after this prefix, trimmed.
        QString relayPrefix{};
        const QLoggingCategory *relayCategory = &LogCategory::platform();
        int limitMs = 0; // none when 0
        int graceMs = 2000;
    };

    struct Result {
        bool started = false;
        QString error;     // why it did not start
        int exitCode = -1; // -1 when it did not exit by itself (a signal ended it)
        bool limitReached = false;
        QByteArray output; // all it printed
        // What it printed, each chunk decoded on its own; a chunk that is not valid UTF-8 is left
        // out, as it is from the log.
        QString text;
    };

    // Starts the child at once. Every signal is queued, so nothing is missed when the caller
    // connects after this returns. The object deletes itself once the child has ended and
    // finished has been emitted; use a QPointer to hold it. When owner goes, the child is
    // abandoned.
    static ChildProcess *start(const Command &command, const QObject *owner = nullptr);
    // Runs the child to its end, or to its limit and grace, blocking the calling thread (which
    // needs no event loop): for callers that may block, such as a command line or a background
    // thread. Signals are not used.
    static Result run(const Command &command);
    // A child that outlives this program, as is (no session, limit or output of ours): only the
    // program, the arguments and the environment count. The result says whether it started.
    static Result startDetached(const Command &command);

    // The limit's clock stands still until restartLimit(), say while a person answers a question.
    void holdLimit();
    // Starts the whole limit anew, unless it has passed already.
    void restartLimit();
    // Ends the group now (SIGTERM, then SIGKILL after the grace time); finished comes as usual.
    void stop() { endGroup(); }
    // The caller walks away: no further signal comes, the group is ended (SIGTERM, then SIGKILL
    // after the grace time) and the child is left. Returns at once.
    void abandon();

Q_SIGNALS:
    void started(qint64 processId);
    void limitReached();
    // Once: after the child ended, or at once with started false when it could not start.
    void finished(const ChildProcess::Result &result);

private:
    explicit ChildProcess(const Command &command);
    ~ChildProcess() override;
    void onStarted();
    void onFinished();
    void onLimit();
    // SIGTERM to the group now, SIGKILL after the grace time; at quit nothing waits for it.
    void endGroup();
    void killGroup();
    void report(const std::function<void()> &emission);
    void end();

    const Command m_command;
    // Deleted with this object, which goes only once the child has ended: QProcess's destructor
    // would wait for it.
    std::unique_ptr<QProcess> m_process;
    QTimer m_limit;
    QTimer m_grace;
    qint64 m_group = 0;
    Result m_result;
    bool m_held = false;
    bool m_ending = false;
    bool m_killed = false;
    bool m_quit = false;
    bool m_abandoned = false;
    bool m_ended = false;
};
