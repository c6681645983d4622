#include "SleepCoordinator.h"

#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/KeptMasters.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/ssh/ConnectionMaster.h"
#include "platform/Log.h"
#include "platform/Login1Sleep.h"
#include "platform/Setting.h"

#include <QTimer>

#include <algorithm>

namespace {
const QString logPrefix = QStringLiteral("[SleepCoordinator] ");
// A mount that does not go in this time is in use or hangs: its sshfs is ended and it is detached.
constexpr int unmountStepMs = 500;
constexpr int mastersMs = 300;

bool unmountsBeforeSleep()
{
    return Settings::unmountBeforeSleep.value().toBool();
}
} // namespace

SleepCoordinator::SleepCoordinator(SSHFSController &controller, const MountState &state, ShareList &shares,
                                   MountKeeper &keeper, Login1Sleep &sleep, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_state(state)
    , m_scans(controller.profile())
    , m_forcedUnmount(controller.profile())
    , m_shares(shares)
    , m_keeper(keeper)
    , m_sleep(sleep)
{
    connect(&m_state, &MountState::changed, this, &SleepCoordinator::updateLock);
    connect(&m_sleep, &Login1Sleep::goingToSleep, this, &SleepCoordinator::goingToSleep);
    connect(&m_sleep, &Login1Sleep::wokeUp, this, &SleepCoordinator::wokeUp);
    updateLock();
}

bool SleepCoordinator::anythingMounted() const
{
    const QSet<QUuid> ids = m_state.ids();
    return std::any_of(ids.cbegin(), ids.cend(), [&](const QUuid &id) {
        return m_state.connection(id) != MountState::Connection::disconnected;
    });
}

void SleepCoordinator::updateLock()
{
    if (m_sleeping)
        return;
    if (unmountsBeforeSleep() && anythingMounted())
        m_sleep.hold();
    else
        m_sleep.release();
}

void SleepCoordinator::goingToSleep()
{
    if (!unmountsBeforeSleep() || m_sleeping) {
        // What stays mounted keeps its master; one kept open for no share may not outlive sleep.
        if (!m_sleeping)
            KeptMasters::end(m_controller.profile(), m_shares.shares(), m_shares.shares());
        m_sleep.release();
        return;
    }
    m_sleeping = true;
    const quint64 round = ++m_round;
    m_keeper.suspend();
    const auto table = m_scans.mountTable();
    const QList<SSHFSShare> mounted =
        table ? m_scans.mountedShares(m_shares.shares(), *table) : QList<SSHFSShare>();
    logLine(LogCategory::mount(),
            logPrefix + QStringLiteral("Going to sleep; unmounting %1 share(s).").arg(mounted.size()));
    // Whatever hangs, the lock goes in time.
    QTimer::singleShot(sleepLimitMs, this, [this, round] {
        if (round == m_round)
            finish();
    });
    // Every master of our servers, those kept open after their last share went too.
    m_masters = KeptMasters::sockets(m_controller.profile(), m_shares.shares(), {});
    m_left = int(mounted.size());
    if (mounted.isEmpty()) {
        unmountedAll();
        return;
    }
    for (const SSHFSShare &share : mounted) {
        // Every master of the server: the second connection, taken when the first was full, too.
        for (const QString &master : ConnectionMaster::controlPaths(SshInvocation(share))) {
            if (!m_masters.contains(master))
                m_masters << master;
        }
        m_forcedUnmount.run(share, ForcedUnmount::beforeSleep, unmountStepMs,
                            [this, round, share](bool gone) {
                                if (round != m_round)
                                    return;
                                if (gone)
                                    m_controller.recordUnmounted(share.id);
                                if (--m_left == 0)
                                    unmountedAll();
                            });
    }
}

void SleepCoordinator::unmountedAll()
{
    const quint64 round = m_round;
    m_forcedUnmount.closeMasters(m_masters, mastersMs, [this, round] {
        if (round == m_round)
            finish();
    });
}

void SleepCoordinator::finish()
{
    // Once per sleep: what is left of this one's work finds the next round's number.
    ++m_round;
    m_sleep.release();
    logLine(LogCategory::mount(), logPrefix + QStringLiteral("Ready for sleep."));
    Q_EMIT readyForSleep();
}

void SleepCoordinator::wokeUp()
{
    ++m_round;
    const bool slept = std::exchange(m_sleeping, false);
    updateLock();
    if (slept)
        m_keeper.resume();
}
