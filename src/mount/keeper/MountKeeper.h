#pragma once

#include "model/SSHFSShare.h"
#include "mount/keeper/ReconnectSchedule.h"
#include "mount/outcome/MountOutcome.h"
#include "mount/state/MountScans.h"
#include "mount/state/MountState.h"
#include "mount/state/WaitingShares.h"

#include <QHash>
#include <QObject>
#include <QUuid>

class NetworkMonitor;
class QTimer;
class SSHFSController;
class ShareList;

// Keeps mounted what should be: every share seen mounted, and those mounted at start, until it
// is asked to go. A share that is lost or stops answering is mounted again without a click, with
// a growing wait between tries (ReconnectSchedule); nothing is tried while the network is down,
// and what waits is tried as soon as it is back. A try refused for a reason only the user can
// settle (authentication, a host key, a question) is not repeated: the share waits for the user.
// Its tries run in the background, so their refusals are reported, not shown in a box.
// Lives on the main thread.
class MountKeeper : public QObject
{
    Q_OBJECT
public:
    MountKeeper(SSHFSController &controller, MountState &state, ShareList &shares, NetworkMonitor &network,
                QObject *parent = nullptr);
    ~MountKeeper() override;

    // Mounted from now on, at once or as soon as the network allows: the start-up mounts.
    void keep(const SSHFSShare &share);
    bool isKept(const QUuid &id) const { return m_kept.contains(id); }
    // Before sleep: nothing is tried and nothing counts as lost until resume().
    void suspend();
    // After wake: what was kept is mounted again, every wait from the start.
    void resume();
    // A try now, whatever the wait (a notification's action).
    void tryNow(const QUuid &id);

    // Whether a refusal is one that asking again cannot settle.
    static bool needsUser(const MountOutcome &outcome);

Q_SIGNALS:
    // A share that was lost is mounted again.
    void mountedAgain(const SSHFSShare &share);
    // The first try of a lost share, or a mount at start or after wake, failed; more follow.
    void stillAway(const SSHFSShare &share, const MountOutcome &outcome);
    // Refused for a reason only the user can settle: no more tries.
    void waitsForUser(const SSHFSShare &share, const MountOutcome &outcome);

private:
    enum class Cause { start, loss, wake };
    struct Kept {
        qint64 since = 0;
        bool away = false; // should be mounted and is not (or is broken)
        Cause cause = Cause::loss;
        bool trying = false;
        bool announced = false;
        bool waitsForUser = false;
        QTimer *timer = nullptr;
    };

    void stateChanged(const QUuid &id);
    Kept &add(const QUuid &id);
    void forget(const QUuid &id);
    void forgetRemoved();
    void lost(const QUuid &id);
    void scheduleNext(const QUuid &id);
    void attempt(const QUuid &id);
    void tried(const QUuid &id, const MountOutcome &outcome);
    void endKeptMasters();
    void networkGone();
    void networkBack();
    void tryAllAway();
    void showWaiting(const QUuid &id, MountState::Waiting waiting, qint64 at = 0);
    void publish();

    SSHFSController &m_controller;
    MountState &m_state;
    MountScans m_scans;
    ShareList &m_shares;
    NetworkMonitor &m_network;
    ReconnectSchedule m_schedule;
    QHash<QUuid, Kept> m_kept;
    bool m_suspended = false;
    WaitingShares::Table m_published;
    // Each second while a share waits for its next try, so that its words count down.
    QTimer *m_countdown = nullptr;
};
