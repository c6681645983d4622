#pragma once

#include "mount/runs/ForcedUnmount.h"
#include "mount/state/MountScans.h"

#include <QObject>
#include <QStringList>
#include <QUuid>

class Login1Sleep;
class MountKeeper;
class MountState;
class SSHFSController;
class ShareList;

// Holds logind's sleep delay lock while anything is mounted. When the system is about to sleep
// it takes every mount down (ForcedUnmount::beforeSleep, all at once, within a fixed time
// however many hang), ends the connection masters and releases the lock; after wake the
// MountKeeper mounts them again. With "Unmount shares before sleep" off it holds nothing.
// Lives on the main thread.
class SleepCoordinator : public QObject
{
    Q_OBJECT
public:
    // Within logind's default limit of 5 s, with room to spare.
    static constexpr int sleepLimitMs = 1800;

    SleepCoordinator(SSHFSController &controller, const MountState &state, ShareList &shares,
                     MountKeeper &keeper, Login1Sleep &sleep, QObject *parent = nullptr);

    // Takes or drops the lock by what is mounted and the setting; called on changes.
    void updateLock();

Q_SIGNALS:
    // Everything that could go has gone and the lock is released.
    void readyForSleep();

private:
    void goingToSleep();
    void wokeUp();
    void unmountedAll();
    void finish();
    bool anythingMounted() const;

    SSHFSController &m_controller;
    const MountState &m_state;
    MountScans m_scans;
    ForcedUnmount m_forcedUnmount;
    ShareList &m_shares;
    MountKeeper &m_keeper;
    Login1Sleep &m_sleep;
    bool m_sleeping = false;
    int m_left = 0;
    QStringList m_masters;
    // Counts sleeps, so that what is left of one does not act on the next.
    quint64 m_round = 0;
};
