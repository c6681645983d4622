#pragma once

#include "model/SSHFSShare.h"
#include "mount/runs/RunSteps.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/ssh/SshInvocation.h"
#include "mount/trust/PromptService.h"
#include "platform/SystemProfile.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QThreadPool>

#include <functional>

class ChildProcess;
class MountScans;

// One mount of a share from start to end, in the order of its files: MountRun.cpp takes the
// turn of its connection identity and a seat, MountRun_login.cpp reaches the server (a master
// that is up, or the login that leaves one behind: mostly sshfs's own), MountRun_sshfs.cpp makes
// the mount point ready, starts sshfs (which finds a missing remote folder itself) and reads the
// verdict from the mount table. Every completion comes queued, on this object's thread.
class MountRun : public QObject
{
    Q_OBJECT
public:
    using Completion = RunSteps::Completion;
    using RandomSource = std::function<int(int low, int high)>;

    MountRun(const SystemProfile &profile, const MountScans &scans, QObject *parent = nullptr);
    ~MountRun() override;

    // The setting "ConnectionTimeout": how long a check or an sshfs start may take, in seconds.
    static int timeLimitSeconds();
    // How long a master a run opens outlives its last session: Settings::keepConnectionsOpen,
    // SshInvocation::idleSeconds when that is 0.
    static int persistSeconds();
    void setPromptPresenter(PromptPresenter *presenter) { m_prompts.setPresenter(presenter); }
    void setRandomSource(RandomSource random) { m_random = std::move(random); }

    // At a seat of the share's connection identity: see ConnectionMaster.
    QStringList sshfsArguments(const SSHFSShare &share, int seat = 1) const;
    QStringList preflightArguments(const SSHFSShare &share, int seat = 1) const;
    // ssh that only logs in and leaves the master behind: no remote command, no shell.
    QStringList loginArguments(const SSHFSShare &share, int seat = 1) const;

    void check(const SSHFSShare &share, Completion completion, int seat = 1);
    // Every failure on the way reaches completion, and then finished; SSHFSController shows it
    // once the run has ended. A quiet run (in the background) refuses at once what ssh would ask
    // a person; the stored secret still answers ssh's own prompts for the share's server.
    void mount(const SSHFSShare &share, Completion completion, bool quiet = false);

    // What is at the share's mount point: nothing of the share's, its mount served by a live sshfs
    // that answers (a request sshfs answers itself, so no round trip to the server), or a mount
    // whose sshfs has ended or answers with an error.
    enum class Served { no, yes, broken };
    // On a background thread, as a hung mount may not answer at all; served comes queued.
    void whenServed(const SSHFSShare &share, std::function<void(Served served)> served);

Q_SIGNALS:
    // A mount's end, right after its completion.
    void finished(const QUuid &id, const MountOutcome &outcome);

private:
    // MountRun.cpp: the run's start and its turn.
    // Every ssh of one run of the share, with our settings decided once, at the run's start; at
    // a seat's master socket.
    SshInvocation invocationOf(const SSHFSShare &share) const;
    SshInvocation seated(const SSHFSShare &share, int seat) const;
    // Whether ssh puts an unknown host key to a person (through askpass) instead of taking it.
    static bool asksAboutNewKeys(const SSHFSShare &share);
    Completion keepingQuiet(const SSHFSShare &share, bool quiet, Completion completion);
    Completion announcing(const SSHFSShare &share, Completion completion);
    bool refusesForeground(const SshInvocation &invocation, const Completion &completion);
    // The ride's login, in turn with every process's logins to the same seat.
    void takeSeat(const SshInvocation &invocation, const ConnectionMaster::Ride &ride, Completion completion);
    // ssh's children answer prompts through our askpass program, which knows the share by its account.
    QProcessEnvironment sshEnvironment(const SshInvocation &invocation);
    // The child's time limit does not count the time a question for the share is with the user;
    // a question refused unasked ends the child.
    void followQuestions(ChildProcess *child, const SSHFSShare &share);
    // What a login's or sshfs's end comes to once the questions it raised are counted: one
    // refused in the background ends the run as that refusal, whatever ssh made of it; a refused
    // login after the stored password went out notes the refusal, when ssh gave up before
    // askpass could see it.
    Completion countingQuestions(const SSHFSShare &share, Completion completion);
    QList<QUuid> stillMounted(const QList<SSHFSShare> &shares) const;

    // MountRun_login.cpp: the server reached.
    // What the check and the login share: a program that logs in to the share's server.
    struct Login {
        QString what;
        QString program;
        QStringList arguments;
        QByteArray input;
        SshInvocation invocation;
    };
    void checkAt(const SshInvocation &invocation, Completion completion);
    bool refusesRemotePath(const SSHFSShare &share, const Completion &completion);
    // The master of the ride's seat up with room (asked of the master itself), the login that
    // opens it when the ride holds the turn, or the ride back to the scheduler; then sshfs.
    void reachServer(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                     Completion completion);
    void askMaster(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                   Completion completion);
    // The login of a ride that holds the turn, and sshfs.
    void logIn(const SshInvocation &invocation, const ConnectionMaster::Ride &ride, Completion completion);
    // Whether sshfs's own ssh can be the login, one hand-over less than a login of its own first.
    bool sshfsLogsIn(const SshInvocation &invocation) const;
    // Tells the scheduler once the login has left the master up.
    Completion openingTheMaster(const SSHFSShare &share, const ConnectionMaster::Ride &ride,
                                Completion completion);
    void runLogin(const Login &login, bool retried, Completion completion);
    void loginEnded(const Login &login, bool retried, const ChildProcess::Result &result,
                    Completion completion);

    // MountRun_sshfs.cpp: the mount point, sshfs and the verdict.
    struct SshfsStart {
        SshInvocation invocation;
        // Set when sshfs's own ssh logs in and leaves the master behind: where ssh's errors go.
        QString loginLog{};
        bool retried = false;
    };
    // sshfs once the server is reached, or the failure.
    Completion thenSshfs(const SshInvocation &invocation, Completion completion);
    void mountOpeningMaster(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                            Completion completion);
    void prepareMountPoint(const SshfsStart &start, Completion completion);
    MountOutcome canStartSshfs(const SSHFSShare &share) const;
    void startSshfs(const QString &sshfs, const SshfsStart &start, Completion completion);
    void sshfsEnded(const QString &sshfs, const SshfsStart &start, const ChildProcess::Result &result,
                    Completion completion);
    // What ssh wrote to the file, which is removed.
    static QString takeLoginLog(const SSHFSShare &share, const QString &file);
    // The mount table decides.
    void verdict(const SSHFSShare &share, Completion completion);
    // Called on the background threads. error is set for a mount that does not answer.
    Served served(const SSHFSShare &share, QString *error = nullptr) const;
    // On the background threads, before the run's end: where the udev helper will hand the window
    // over, it waits a moment for it; without the helper the kernel's window stays, at once.
    void setReadAheadWindow(const QString &mountPoint, qint64 kib);

    const SystemProfile &m_profile;
    const MountScans &m_scans;
    RandomSource m_random;
    ConnectionMaster m_master;
    PromptService m_prompts;
    // The shares whose quiet run is under way.
    QSet<QUuid> m_quiet;
    // Declared last so that it is drained before anything its tasks touch goes away.
    QThreadPool m_background;
};
