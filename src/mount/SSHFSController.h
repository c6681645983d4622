#pragma once

#include "model/SSHFSShare.h"
#include "mount/outcome/MountOutcome.h"
#include "mount/runs/ForcedUnmount.h"
#include "mount/runs/MountRun.h"
#include "mount/runs/UnmountRun.h"
#include "mount/state/ConnectionHealth.h"
#include "mount/state/MountScans.h"
#include "mount/state/MountState.h"
#include "platform/SystemProfile.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <functional>

class AlertPresenter;
class PromptPresenter;
class ShareList;

// Everything done with outside programs: the SSH preflight, sshfs mounts, the process scan and
// unmounts; the runs themselves are MountRun and UnmountRun. What it finds goes to the MountState
// and ConnectionHealth its owner holds and hands to the views; the table and process queries
// are MountScans, which callers ask themselves. Lives on the main thread; every completion is
// called exactly once, on the main thread, and always later: never inside the call that was
// given it.
class SSHFSController : public QObject
{
    Q_OBJECT
public:
    using Completion = RunSteps::Completion;
    using RandomSource = MountRun::RandomSource;
    // A child started while the program quits must finish its work after the program has gone.
    enum class ChildLifetime { endsWithProgram, outlivesProgram };
    // What the user started shows its failures; what runs in the background only reports them.
    enum class Alerts { shown, onlyReported };

    // Stops the program when the profile's resource directory has no sshfs. The stored shares
    // are read from shares; what the runs and scans find is written to state, health is fed
    // by each scan. All three must outlive the controller.
    SSHFSController(SystemProfile profile, const ShareList &shares, MountState &state,
                    ConnectionHealth &health, QObject *parent = nullptr);
    ~SSHFSController() override;

    const SystemProfile &profile() const { return m_profile; }
    QString sshfsPath() const { return m_sshfsPath; }
    // Where failed mounts are shown; without one they are only logged. Not owned.
    void setAlertPresenter(AlertPresenter *presenter) { m_alerts = presenter; }
    // Who answers what ssh asks a person (a one-time code, a new host key); without one such
    // questions are refused. Not owned.
    void setPromptPresenter(PromptPresenter *presenter) { m_mountRun.setPromptPresenter(presenter); }
    void setRandomSource(RandomSource random) { m_mountRun.setRandomSource(std::move(random)); }

    void checkSSHConnectionAndRemoteDirectory(const SSHFSShare &share, Completion completion);
    void mount(const SSHFSShare &share, Completion completion, Alerts alerts = Alerts::shown);
    // On request: unmountRequested goes out first.
    void unmount(const SSHFSShare &share, Completion completion);
    void unmountAllShares(ChildLifetime lifetime = ChildLifetime::endsWithProgram);
    // For a lost or unresponsive share: the stale mount cleaned (ForcedUnmount::stale), then the
    // usual mount run.
    void recover(const SSHFSShare &share, Completion completion, Alerts alerts = Alerts::shown);
    // A mount taken down outside a run (before sleep): a scan that read the table earlier does not
    // bring it back.
    void recordUnmounted(const QUuid &id);

    void refreshRunningProcesses(std::function<void()> completion = {});
    // The process tags of the mounted shares whose sshfs the last scan found.
    QSet<QString> runningTags() const { return m_runningTags; }
    // For callers without scans (the command line): probes the given mounted shares, all at
    // once, and calls completion on the main thread once the state knows the condition of each,
    // within one probe time limit however many are stuck.
    void conditionNow(const QList<SSHFSShare> &mounted, std::function<void()> completion);

Q_SIGNALS:
    // A share was asked to go, so nothing should bring it back by itself.
    void unmountRequested(const SSHFSShare &share);

private:
    // Marks the share busy until the run ends, then records what it left mounted.
    Completion tracked(const SSHFSShare &share, MountState::Run run, Completion completion);
    // One run of a share at a time, across every process of the user: run starts once the
    // share's lock is held and hands it back through its completion.
    using Locked = std::function<void(bool waited, Completion locked)>;
    void inTurn(const SSHFSShare &share, Completion completion, Locked run);
    // Under the share's lock: what is there decides whether sshfs starts at all.
    void mountServed(const SSHFSShare &share, Alerts alerts, MountRun::Served served, Completion locked);
    void cleanThenMount(const SSHFSShare &share, Alerts alerts, Completion locked);
    void startMount(const SSHFSShare &share, Alerts alerts, Completion locked);
    void updateState(const QList<SSHFSShare> &shares, const QList<SSHFSShare> &mounted,
                     quint64 runsEndedBefore);
    // Shows a failure's alert once the run has ended, and mounts the share as stored then again
    // when asked to; only logs it for a run in the background.
    Completion alerted(const SSHFSShare &share, Alerts alerts, Completion completion);
    // Drops the host key accepted once for the share unless the share is still mounted.
    void forgetKeptHostKeyUnlessMounted(const SSHFSShare &share);
    void forgetRemovedShares(const QList<SSHFSShare> &shares);

    SystemProfile m_profile;
    const ShareList &m_shares;
    QString m_sshfsPath;
    AlertPresenter *m_alerts = nullptr;
    MountScans m_scans;
    QSet<QString> m_runningTags;
    MountState &m_state;
    ConnectionHealth &m_health;
    // Counts finished mount and unmount runs, so a scan that read the table before a run ended
    // does not undo what the run found.
    quint64 m_runsEnded = 0;
    QHash<QUuid, quint64> m_runEndedAt;
    MountRun m_mountRun;
    UnmountRun m_unmountRun;
    ForcedUnmount m_forcedUnmount;
    // Declared last so that it is drained before anything its tasks touch goes away.
    QThreadPool m_processScanQueue;
};
