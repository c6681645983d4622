#pragma once

#include "ConnectionHealth.h"
#include "ConnectionMaster.h"
#include "MountOutcome.h"
#include "MountScans.h"
#include "MountState.h"
#include "PromptService.h"
#include "SshOptions.h"
#include "model/SSHFSShare.h"
#include "platform/ChildProcess.h"
#include "platform/MountTable.h"
#include "platform/SystemProfile.h"

#include <QHash>
#include <QObject>
#include <QProcessEnvironment>
#include <QSet>
#include <QThreadPool>

#include <functional>
#include <memory>

class AlertPresenter;

// Everything done with outside programs: the SSH preflight, sshfs mounts, the mount-table and
// process queries, and unmounts. Lives on the main thread; every completion is called exactly
// once, on the main thread, and always later: never inside the call that was given it.
class SSHFSController : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(const MountOutcome &)>;
    using RandomSource = std::function<int(int low, int high)>;
    // A child started while the program quits must finish its work after the program has gone.
    enum class ChildLifetime { endsWithProgram, outlivesProgram };

    static SSHFSController &shared();

    // Stops the program when the profile's resource directory has no sshfs.
    explicit SSHFSController(SystemProfile profile, QObject *parent = nullptr);
    ~SSHFSController() override;

    const SystemProfile &profile() const { return m_profile; }
    QString sshfsPath() const { return m_sshfsPath; }
    // Where refusals are shown; without one they are only logged. Not owned.
    void setAlertPresenter(AlertPresenter *presenter) { m_alerts = presenter; }
    // Who answers what ssh asks a person (a one-time code, a new host key); without one such
    // questions are refused. Not owned.
    void setPromptPresenter(PromptPresenter *presenter) { m_prompts.setPresenter(presenter); }
    // The setting "ConnectionTimeout": how long a check or an sshfs start may take, in seconds.
    static int timeLimitSeconds();
    void setRandomSource(RandomSource random) { m_random = std::move(random); }

    QStringList sshfsArguments(const SSHFSShare &share) const;
    QStringList preflightArguments(const SSHFSShare &share) const;

    void checkSSHConnectionAndRemoteDirectory(const SSHFSShare &share, Completion completion);
    void mount(const SSHFSShare &share, Completion completion);
    void unmount(const SSHFSShare &share, Completion completion);
    void unmountAllShares(ChildLifetime lifetime = ChildLifetime::endsWithProgram);
    // For a lost or unresponsive share: a forced lazy unmount, then the usual mount run.
    void recover(const SSHFSShare &share, Completion completion);

    void refreshRunningProcesses(std::function<void()> completion = {});
    QSet<QString> runningTags() const { return m_runningTags; }
    // Updated with each completed process scan; it feeds state(), which is what views read.
    ConnectionHealth &health() { return m_health; }
    const ConnectionHealth &health() const { return m_health; }
    // What the scans, probes and runs found, per share id.
    MountState &state() { return m_state; }
    const MountState &state() const { return m_state; }

    bool isMounted(const SSHFSShare &share) const;
    // One read of the mount table for callers that ask about many shares at once.
    std::optional<QList<MountEntry>> mountTable() const;
    // Mount points are compared as the table writes them: see MountPointPath.
    static bool isListed(const SSHFSShare &share, const QList<MountEntry> &table);
    static QString canonicalMountPoint(const QString &path, const QList<MountEntry> &table);
    // The stored shares the table lists, and stand-ins for the tagged mounts of shares gone from
    // the list (or moved) whose sshfs runs as this user with this program's settings; the mounts
    // of other users and of other settings (a second session, say) are theirs to keep.
    QList<SSHFSShare> mountedShares(const QList<SSHFSShare> &stored, const QList<MountEntry> &table) const;
    // Also true when the table cannot be read, so that nothing is mounted on top of a mount.
    bool isMountPointInUse(const QString &path) const;
    bool isMacFUSEAvailable() const;
    bool hasRunningProcess(const SSHFSShare &share) const;
    // For callers without scans (the command line): probes the given mounted shares, all at
    // once, and calls completion on the main thread once state() knows the condition of each,
    // within one probe time limit however many are stuck.
    void conditionNow(const QList<SSHFSShare> &mounted, std::function<void()> completion);

private:
    enum class Run { mount, unmount };
    // Marks the share busy until the run ends, then records what it left mounted.
    Completion tracked(const SSHFSShare &share, Run run, Completion completion);
    void updateState(const QList<SSHFSShare> &shares, const QList<SSHFSShare> &mounted,
                     quint64 runsEndedBefore);
    void runCheck(const SSHFSShare &share, bool retried, Completion completion);
    void refuse(const SSHFSShare &share, const MountOutcome &outcome, Completion completion);
    // Drops the host key accepted once for the share unless the share is still mounted.
    void forgetKeptHostKeyUnlessMounted(const SSHFSShare &share);
    SshOptions::Connection connection(const SSHFSShare &share) const;
    // ssh's children answer prompts through our askpass program, which knows the share by its account.
    QProcessEnvironment sshEnvironment(const SSHFSShare &share);
    // The child's time limit does not count the time a question for the share is with the user.
    void holdLimitWhileAsking(ChildProcess *child, const SSHFSShare &share);
    void continueMount(const SSHFSShare &share, Completion completion);
    void startSshfs(const SSHFSShare &share, const QString &sshfs, Completion completion);
    MountOutcome canStartSshfs(const SSHFSShare &share) const;
    void reportMountResult(const SSHFSShare &share, Completion completion);
    // On the background threads; a second try after a moment, for the udev helper that hands the
    // window over just after the mount shows. Without the helper the kernel's window stays.
    void setReadAheadWindow(const QString &mountPoint, qint64 kib, bool lastTry);
    void finishLater(Completion completion, MountOutcome outcome);
    using ChildDone = std::function<void(const ChildProcess::Result &)>;
    // Starts it; done gets what it left once it ended. When it cannot start, logs failureLog (if
    // any) with the reason and completes false instead.
    ChildProcess *startChild(ChildProcess::Command command, const QString &failureLog, Completion completion,
                             ChildDone done);
    QString unmountPath(const SSHFSShare &share) const;
    void forgetRemovedShares(const QList<SSHFSShare> &shares);

    SystemProfile m_profile;
    QString m_sshfsPath;
    MountScans m_scans;
    AlertPresenter *m_alerts = nullptr;
    RandomSource m_random;
    QSet<QString> m_runningTags;
    ConnectionHealth m_health;
    MountState m_state;
    // Counts finished mount and unmount runs, so a scan that read the table before a run ended
    // does not undo what the run found.
    quint64 m_runsEnded = 0;
    QHash<QUuid, quint64> m_runEndedAt;
    ConnectionMaster m_master;
    PromptService m_prompts;
    // Declared last so that they are drained before anything their tasks touch goes away.
    QThreadPool m_processScanQueue;
    QThreadPool m_background;
};
