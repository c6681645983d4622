/*
 * Holds an entry in m_kept for each share to be kept mounted and moves it between mounted, away,
 * being tried and waiting. A loss seen in stateChanged() sets away, attempt() starts a mount or a
 * recovery, and tried() takes the result: done, waiting for the user, waiting for the network, or
 * a timer for the next try. Changes of the network and the share list act on the same entries, and
 * suspend() and resume() freeze and restart them around sleep. Waits are set through
 * showWaiting(), which also publishes the table other processes read.
 */
#include "MountKeeper.h"

#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/KeptMasters.h"
#include "mount/state/UnmountRecord.h"
#include "platform/Log.h"
#include "platform/NetworkMonitor.h"
#include "platform/Setting.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
const QString logPrefix = QStringLiteral("[MountKeeper] ");

bool reconnects()
{
    return Settings::reconnectAutomatically.value().toBool();
}
} // namespace

MountKeeper::MountKeeper(SSHFSController &controller, MountState &state, ShareList &shares,
                         NetworkMonitor &network, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_state(state)
    , m_scans(controller.profile())
    , m_shares(shares)
    , m_network(network)
    , m_countdown(new QTimer(this))
{
    // Only the interval is set here; publish() starts and stops the timer.
    m_countdown->setInterval(1000);
    connect(m_countdown, &QTimer::timeout, this, [this] {
        for (const QUuid &id : m_kept.keys())
            m_state.countDown(id);
    });
    connect(&m_state, &MountState::changed, this, &MountKeeper::stateChanged);
    connect(&m_controller, &SSHFSController::unmountRequested, this,
            [this](const SSHFSShare &share) { forget(share.id); });
    connect(&m_shares, &ShareList::changed, this, &MountKeeper::forgetRemoved);
    connect(&m_network, &NetworkMonitor::wentOffline, this, &MountKeeper::networkGone);
    connect(&m_network, &NetworkMonitor::cameOnline, this, &MountKeeper::networkBack);
}

MountKeeper::~MountKeeper()
{
    WaitingShares::publish({});
}

bool MountKeeper::needsUser(const MountOutcome &outcome)
{
    // Whatever is not listed is tried again, mountPointInUse and programMissing included.
    switch (outcome.reason()) {
    case MountOutcome::Reason::authenticationRefused:
    case MountOutcome::Reason::passwordMissing:
    case MountOutcome::Reason::passphraseMissing:
    case MountOutcome::Reason::hostKeyUnknown:
    case MountOutcome::Reason::hostKeyChanged:
    case MountOutcome::Reason::cancelled:
        return true;
    default:
        return false;
    }
}

MountKeeper::Kept &MountKeeper::add(const QUuid &id)
{
    // An entry already there keeps its since, which attempt() and stateChanged() compare with the
    // time of an unmount request: with since at 1000, a request at 1500 ends the keeping, while
    // one at 500 belongs to an earlier mount and is ignored.
    auto found = m_kept.find(id);
    if (found != m_kept.end())
        return *found;
    Kept kept;
    kept.since = QDateTime::currentMSecsSinceEpoch();
    kept.timer = new QTimer(this);
    kept.timer->setSingleShot(true);
    // Captures the id, not the entry: a QHash may move its entries when it grows.
    connect(kept.timer, &QTimer::timeout, this, [this, id] { attempt(id); });
    return *m_kept.insert(id, kept);
}

void MountKeeper::forget(const QUuid &id)
{
    const auto found = m_kept.find(id);
    if (found == m_kept.end())
        return;
    delete found->timer;
    m_kept.erase(found);
    m_schedule.forget(id);
    showWaiting(id, MountState::Waiting::no);
}

void MountKeeper::forgetRemoved()
{
    // keys() is a copy, so forget() can erase entries during the loop.
    for (const QUuid &id : m_kept.keys()) {
        if (!m_shares.share(id))
            forget(id);
    }
}

void MountKeeper::keep(const SSHFSShare &share)
{
    Kept &kept = add(share.id);
    kept.away = true;
    // A start is tried once even with automatic reconnecting off; only the tries after a failure
    // depend on that setting.
    kept.cause = Cause::start;
    if (m_network.isOnline())
        attempt(share.id);
    else
        showWaiting(share.id, MountState::Waiting::network);
}

void MountKeeper::stateChanged(const QUuid &id)
{
    const MountState::Entry entry = m_state.entry(id);
    // Stands before the early returns because a run is published for shares that are not kept as
    // well.
    if (entry.run != m_published.value(id).run)
        publish();
    // Neither working nor lost yet; taking it for a loss would start a second mount beside the one
    // under way.
    if (entry.connection == MountState::Connection::connecting)
        return;
    // A share that is connected but does not answer counts as not working, and goes on below to
    // lost().
    const bool working = entry.connection == MountState::Connection::connected &&
                         entry.condition == ConnectionHealth::Condition::healthy;
    if (working) {
        // What sleep takes down is told apart from what stays up on waking, not before.
        if (m_suspended)
            return;
        // This is where a share mounted by hand comes to be kept. While a try runs the entry is
        // left alone, because tried() still needs its cause and announced.
        Kept &kept = add(id);
        if (kept.away && !kept.trying) {
            // Mounted by the user or another program meanwhile.
            kept.away = kept.waitsForUser = kept.announced = false;
            kept.timer->stop();
            m_schedule.forget(id);
            showWaiting(id, MountState::Waiting::no);
        }
        return;
    }
    // A share never seen working is not taken up here. With a try running, tried() judges the
    // result, and one already away cannot be lost twice.
    const auto found = m_kept.find(id);
    if (found == m_kept.end() || m_suspended || found->trying || found->away)
        return;
    // Unmounted on request by another program, not lost.
    if (entry.connection == MountState::Connection::disconnected &&
        UnmountRecord::askedAt(id) >= found->since) {
        forget(id);
        return;
    }
    lost(id);
}

void MountKeeper::lost(const QUuid &id)
{
    Kept &kept = m_kept[id];
    kept.away = true;
    kept.cause = Cause::loss;
    logLine(LogCategory::mount(), logPrefix + QStringLiteral("A kept share is away: ") + id.toString());
    // With the setting off the share stays away without a timer, until it is seen mounted again,
    // tryNow() is called or the system wakes from a sleep that suspended the keeper.
    if (reconnects())
        scheduleNext(id);
}

void MountKeeper::scheduleNext(const QUuid &id)
{
    Kept &kept = m_kept[id];
    // Asked before nextWait(), which counts a try: time without a network must not lengthen the
    // later waits.
    if (!m_network.isOnline()) {
        showWaiting(id, MountState::Waiting::network);
        return;
    }
    const int wait = m_schedule.nextWait(id);
    kept.timer->start(wait);
    showWaiting(id, MountState::Waiting::nextTry, QDateTime::currentMSecsSinceEpoch() + wait);
}

void MountKeeper::attempt(const QUuid &id)
{
    const auto found = m_kept.find(id);
    const std::optional<SSHFSShare> share = m_shares.share(id);
    if (found == m_kept.end() || found->trying || m_suspended)
        return;
    // Unmounted on request while away (the command line's unmount of a share not mounted): the
    // request stands, so the share is tried no more.
    if (!share || UnmountRecord::askedAt(id) >= found->since) {
        forget(id);
        return;
    }
    // The try may come ahead of the timer, from networkBack() or tryNow(); left running, the timer
    // would fire again later.
    found->timer->stop();
    // Set before the controller is called, so that state changes during the run are not taken for
    // a loss in stateChanged().
    found->trying = true;
    showWaiting(id, MountState::Waiting::no);
    const auto done = [this, id](const MountOutcome &outcome) { tried(id, outcome); };
    // Still connected means mounted but not answering, which needs a recovery instead of a fresh
    // mount.
    if (m_state.connection(id) == MountState::Connection::connected)
        m_controller.recover(*share, done, SSHFSController::Alerts::onlyReported);
    else
        m_controller.mount(*share, done, SSHFSController::Alerts::onlyReported);
}

void MountKeeper::tried(const QUuid &id, const MountOutcome &outcome)
{
    const auto found = m_kept.find(id);
    const std::optional<SSHFSShare> share = m_shares.share(id);
    // The share was forgotten or removed while the try ran, so its result concerns nobody.
    if (found == m_kept.end() || !share)
        return;
    Kept &kept = *found;
    kept.trying = false;
    if (outcome.succeeded()) {
        // A mount at start or after wake that succeeds at once stays silent; it is announced only
        // if stillAway was sent before.
        const bool announce = kept.cause == Cause::loss || kept.announced;
        kept.away = kept.announced = false;
        m_schedule.forget(id);
        if (announce)
            Q_EMIT mountedAgain(*share);
        return;
    }
    logLine(LogCategory::mount(),
            logPrefix + QStringLiteral("A try of %1 failed: %2").arg(share->name, outcome.description()));
    // resume() tries again, so a failure on the way to sleep is neither announced nor scheduled.
    if (m_suspended)
        return;
    if (needsUser(outcome)) {
        kept.waitsForUser = true;
        // A later mount logs in again and meets the refusal, rather than riding a kept master.
        KeptMasters::end(m_controller.profile(), {*share}, m_shares.shares());
        showWaiting(id, MountState::Waiting::user);
        Q_EMIT waitsForUser(*share, outcome);
        return;
    }
    // Without a network nothing counts as failed.
    if (!m_network.isOnline()) {
        showWaiting(id, MountState::Waiting::network);
        return;
    }
    // The flag stays set until the share is mounted, so five failures in a row send one stillAway.
    if (!std::exchange(kept.announced, true))
        Q_EMIT stillAway(*share, outcome);
    if (reconnects())
        scheduleNext(id);
}

void MountKeeper::endKeptMasters()
{
    // Their connections went over the network that changed.
    KeptMasters::end(m_controller.profile(), m_shares.shares(), m_shares.shares());
}

void MountKeeper::networkGone()
{
    endKeptMasters();
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        it->timer->stop();
        // A share that waits for the user keeps showing that, since the network's return does not
        // settle it.
        if (it->away && !it->waitsForUser)
            showWaiting(it.key(), MountState::Waiting::network);
    }
}

void MountKeeper::networkBack()
{
    endKeptMasters();
    // Cleared before the tries: if the first one fails, the next wait is 2 s again, not the 5 min
    // reached earlier.
    m_schedule.reset();
    if (!m_suspended)
        tryAllAway();
}

void MountKeeper::tryAllAway()
{
    for (const QUuid &id : m_kept.keys()) {
        const Kept &kept = m_kept[id];
        if (!kept.away || kept.waitsForUser || kept.trying)
            continue;
        // A loss is left alone with reconnecting off, while mounts due at start or after wake are
        // still made.
        if (kept.cause == Cause::loss && !reconnects())
            continue;
        if (m_network.isOnline())
            attempt(id);
        else
            showWaiting(id, MountState::Waiting::network);
    }
}

void MountKeeper::suspend()
{
    m_suspended = true;
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        it->timer->stop();
        // Even a share lost earlier gets the cause wake, so resume() mounts it whatever the
        // reconnect setting says. One that waits for the user stays as it is and is not tried on
        // waking.
        if (!it->waitsForUser) {
            it->away = true;
            it->cause = Cause::wake;
        }
    }
}

void MountKeeper::resume()
{
    m_suspended = false;
    m_schedule.reset();
    // If the table cannot be read, no share is taken as left mounted, and those away are all
    // tried.
    const auto table = m_scans.mountTable();
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        const MountState::Entry entry = m_state.entry(it.key());
        const std::optional<SSHFSShare> share = m_shares.share(it.key());
        // Left mounted (a mount that would not go). The table, not the state: a mount taken down
        // after the sleep's time limit is still shown until the next scan.
        if (it->away && !it->waitsForUser && share && table && MountScans::isListed(*share, *table) &&
            entry.connection == MountState::Connection::connected &&
            entry.condition == ConnectionHealth::Condition::healthy)
            it->away = false;
    }
    tryAllAway();
}

void MountKeeper::tryNow(const QUuid &id)
{
    const auto found = m_kept.find(id);
    if (found == m_kept.end())
        return;
    // Cleared first, so that a success leaves no old wait for the user behind. Neither the network
    // nor the reconnect setting is asked here.
    found->waitsForUser = false;
    found->away = true;
    attempt(id);
}

void MountKeeper::showWaiting(const QUuid &id, MountState::Waiting waiting, qint64 at)
{
    // The state comes first, because publish() builds the table from it.
    m_state.setWaiting(id, waiting, at);
    publish();
}

void MountKeeper::publish()
{
    WaitingShares::Table table;
    for (const QUuid &id : m_state.ids()) {
        const MountState::Entry entry = m_state.entry(id);
        // What a run does stands for its share's wait meanwhile, as in the tray's own views.
        if (entry.run != MountState::Run::none)
            table.insert(id, {MountState::Waiting::no, 0, entry.run});
        else if (m_kept.contains(id) && entry.waiting != MountState::Waiting::no)
            table.insert(id, {entry.waiting, entry.nextTryAt});
    }
    // Spares writing the file when nothing in it changed.
    if (table != m_published)
        WaitingShares::publish(table);
    m_published = table;
    const bool counting = std::any_of(table.cbegin(), table.cend(), [](const WaitingShares::Share &share) {
        return share.waiting == MountState::Waiting::nextTry;
    });
    // A timer already running is not started again, which would put off its next tick.
    if (!counting)
        m_countdown->stop();
    else if (!m_countdown->isActive())
        m_countdown->start();
}
