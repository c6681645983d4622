/*
 * Turns process scans and timed statfs calls into one condition per process tag and signals when
 * it changes. update() marks a mount lost when no sshfs runs for it, and otherwise starts a probe
 * on a detached thread. The answer comes back queued to the object's thread, where it races a
 * timer; both carry their probe's generation, so a stale one is ignored. The maps have no lock and
 * must be touched on the object's thread alone; only the inbox is shared with the probe threads.
 */
#include "ConnectionHealth.h"

#include <QFile>
#include <QMutex>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <sys/vfs.h>
#include <thread>

// Probe threads outlive the watcher when a mount hangs; they answer through this box, which
// forgets the watcher when it goes.
struct ConnectionHealth::Inbox {
    QMutex mutex;
    ConnectionHealth *health = nullptr;
};

namespace {

// Returns once the file system has answered, whatever it said: a dead transport is the process
// scan's to find, a request that never comes back is this probe's.
void askFileSystem(const QByteArray &path)
{
    struct statfs info = {};
    ::statfs(path.constData(), &info);
}

} // namespace

ConnectionHealth::ConnectionHealth(QObject *parent)
    : QObject(parent)
    , m_inbox(std::make_shared<Inbox>())
{
    m_inbox->health = this;
}

ConnectionHealth::~ConnectionHealth()
{
    // Waits for a probe thread that is just posting its answer, so the object cannot go away under
    // it; a thread that comes later finds null and drops its answer.
    const QMutexLocker lock(&m_inbox->mutex);
    m_inbox->health = nullptr;
}

ConnectionHealth::Condition ConnectionHealth::condition(const SSHFSShare &share) const
{
    return m_conditions.value(share.processTag(), Condition::healthy);
}

void ConnectionHealth::update(const QList<SSHFSShare> &mounted, const QSet<QString> &runningTags)
{
    QSet<QString> mountedTags;
    for (const SSHFSShare &share : mounted) {
        const QString tag = share.processTag();
        mountedTags << tag;
        m_shares.insert(tag, share);
        if (!runningTags.contains(tag))
            setCondition(share, Condition::lost);
        else if (m_conditions.value(tag) == Condition::lost)
            setCondition(share, Condition::healthy); // recovered: a new sshfs serves it
        // A probe still out, even an overdue one, holds back the next, so a hung mount ties up one
        // thread instead of one more per scan.
        if (runningTags.contains(tag) && !m_pending.contains(tag))
            probe(share);
    }
    // A share that is simply not mounted has no condition.
    for (auto it = m_conditions.begin(); it != m_conditions.end();) {
        if (mountedTags.contains(it.key())) {
            ++it;
            continue;
        }
        it = m_conditions.erase(it);
        Q_EMIT changed();
    }
}

void ConnectionHealth::probe(const SSHFSShare &share)
{
    const QString tag = share.processTag();
    const quint64 generation = ++m_generation;
    m_pending.insert(tag, generation);
    std::thread([inbox = m_inbox, path = QFile::encodeName(share.localMountPoint), tag, generation] {
        askFileSystem(path);
        const QMutexLocker lock(&inbox->mutex);
        if (!inbox->health)
            return;
        QMetaObject::invokeMethod(
            inbox->health,
            [health = inbox->health, tag, generation] { health->probeAnswered(tag, generation); },
            Qt::QueuedConnection);
    }).detach();
    QTimer::singleShot(m_timeLimit, this, [this, tag, generation] { probeOverdue(tag, generation); });
}

void ConnectionHealth::probeAnswered(const QString &tag, quint64 generation)
{
    // Generations start at 1, so the 0 that value() gives for a tag with no probe out never
    // matches.
    if (m_pending.value(tag) != generation)
        return;
    m_pending.remove(tag);
    if (m_conditions.value(tag) == Condition::notResponding)
        setCondition(m_shares.value(tag), Condition::healthy);
}

// Leaves the probe pending. With the default 5000 ms, a hung share turns not responding after 5 s;
// should the same probe answer after 60 s, probeAnswered() still matches it and makes the share
// healthy again.
void ConnectionHealth::probeOverdue(const QString &tag, quint64 generation)
{
    if (m_pending.value(tag) != generation || !m_shares.contains(tag))
        return;
    if (m_conditions.value(tag) != Condition::lost)
        setCondition(m_shares.value(tag), Condition::notResponding);
}

void ConnectionHealth::setCondition(const SSHFSShare &share, Condition condition)
{
    const QString tag = share.processTag();
    const Condition before = m_conditions.value(tag, Condition::healthy);
    if (before == condition)
        return;
    // Healthy is kept as no entry, which fits lookups without a default: they give the first
    // enumerator, healthy.
    if (condition == Condition::healthy)
        m_conditions.remove(tag);
    else
        m_conditions.insert(tag, condition);
    Q_EMIT changed();
    if (before == Condition::healthy)
        Q_EMIT becameUnhealthy(share, condition);
}

bool ConnectionHealth::responds(const QString &mountPoint, int milliseconds)
{
    struct Answer {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<bool> result;
    };
    // Shared with the thread, which may still be stuck in the file system long after this call has
    // given up and returned.
    auto answer = std::make_shared<Answer>();
    std::thread([answer, path = QFile::encodeName(mountPoint)] {
        askFileSystem(path);
        const std::lock_guard lock(answer->mutex);
        answer->result = true;
        answer->done.notify_one();
    }).detach();
    std::unique_lock lock(answer->mutex);
    // The predicate is tested before waiting too, so an answer that came first is not missed. On a
    // timeout the result stays empty and counts as no.
    answer->done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [&] { return answer->result.has_value(); });
    return answer->result.value_or(false);
}
