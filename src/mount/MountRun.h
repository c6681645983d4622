#pragma once

#include "ConnectionMaster.h"
#include "PromptService.h"
#include "RunSteps.h"
#include "SshOptions.h"
#include "model/SSHFSShare.h"
#include "platform/SystemProfile.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QThreadPool>

#include <functional>

class ChildProcess;
class MountScans;

// One mount of a share from start to end: the turn of its connection identity, the login that
// leaves the master behind, the mount point, sshfs (which finds a missing remote folder itself),
// and what the mount table then says. Every completion comes queued, on this object's thread.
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
    void setPromptPresenter(PromptPresenter *presenter) { m_prompts.setPresenter(presenter); }
    void setRandomSource(RandomSource random) { m_random = std::move(random); }

    QStringList sshfsArguments(const SSHFSShare &share) const;
    QStringList preflightArguments(const SSHFSShare &share) const;
    // ssh that only logs in and leaves the master behind: no remote command, no shell.
    QStringList loginArguments(const SSHFSShare &share) const;

    void check(const SSHFSShare &share, Completion completion);
    // Every failure on the way reaches completion; SSHFSController shows it once the run has ended.
    // A quiet run (in the background) refuses at once what ssh would ask a person; the stored
    // secret still answers ssh's own prompts for the share's server.
    void mount(const SSHFSShare &share, Completion completion, bool quiet = false);

private:
    // What the check and the login share: a program that logs in to the share's server.
    struct Login {
        QString program;
        QStringList arguments;
        QByteArray input;
    };
    QStringList connectionArguments(const SSHFSShare &share, const QString &portOption) const;
    bool refusesRemotePath(const SSHFSShare &share, const Completion &completion);
    void runLogin(const SSHFSShare &share, const Login &login, bool retried, Completion completion);
    // Logs in unless the master of the share's identity is up already.
    void openMaster(const SSHFSShare &share, Completion completion);
    SshOptions::Connection connection(const SSHFSShare &share) const;
    // ssh's children answer prompts through our askpass program, which knows the share by its account.
    QProcessEnvironment sshEnvironment(const SSHFSShare &share);
    // The child's time limit does not count the time a question for the share is with the user;
    // a question refused unasked ends the child.
    void followQuestions(ChildProcess *child, const SSHFSShare &share);
    // A question refused in the background ends the run as that refusal, whatever ssh made of it.
    Completion endingAsRefusedQuestion(const SSHFSShare &share, Completion completion);
    void continueMount(const SSHFSShare &share, Completion completion);
    void startSshfs(const SSHFSShare &share, const QString &sshfs, Completion completion);
    MountOutcome canStartSshfs(const SSHFSShare &share) const;
    void reportMountResult(const SSHFSShare &share, Completion completion);
    // On the background threads; a second try after a moment, for the udev helper that hands the
    // window over just after the mount shows. Without the helper the kernel's window stays.
    void setReadAheadWindow(const QString &mountPoint, qint64 kib, bool lastTry);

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
