/*
 * Holds what is known of each share in separate tables for run, mount, health and waiting, and
 * derives one entry from them on request. The setters compare the share's state before and after
 * their change and emit changed() only if it differs. A run that ends updates two tables under one
 * comparison, so listeners hear of it once.
 */
#include "MountState.h"

#include <tuple>

MountState::MountState(QObject *parent)
    : QObject(parent)
{}

// A run outranks the mount: while one is on, the share reads as connecting whatever m_mounted
// says, and neither health nor waiting is filled in. A mounted share marked notResponding thus
// loses the marker during a run and shows it again afterwards if still mounted.
MountState::Entry MountState::entry(const QUuid &id) const
{
    Entry entry;
    entry.run = m_runs.value(id, Run::none);
    if (entry.run != Run::none)
        entry.connection = Connection::connecting;
    else if (m_mounted.value(id))
        entry.connection = Connection::connected;
    // A health marker only means something on a mounted share.
    if (entry.connection == Connection::connected)
        entry.condition = m_conditions.value(id, ConnectionHealth::Condition::healthy);
    if (entry.connection != Connection::connecting)
        std::tie(entry.waiting, entry.nextTryAt) = m_waiting.value(id, {Waiting::no, 0});
    return entry;
}

// setCondition() keeps words for a healthy share too; they are held back here.
QString MountState::detail(const QUuid &id) const
{
    return condition(id) == ConnectionHealth::Condition::healthy ? QString() : m_details.value(id);
}

// The caller must take before ahead of its first change to the tables, or the difference goes
// unseen.
void MountState::store(const QUuid &id, const Seen &before)
{
    if (seen(id) != before)
        Q_EMIT changed(id);
}

void MountState::setRun(const QUuid &id, Run run)
{
    const Seen before = seen(id);
    if (run != Run::none)
        m_runs.insert(id, run);
    else
        m_runs.remove(id);
    store(id, before);
}

// Emits nothing itself, so callers wrap it in seen() and store(). Unmounting drops the health
// marker, lest the next mount start with the old one. A false is stored rather than removed, which
// keeps the id in ids() until forget().
void MountState::recordMounted(const QUuid &id, bool mounted)
{
    m_mounted.insert(id, mounted);
    if (!mounted) {
        m_conditions.remove(id);
        m_details.remove(id);
    }
}

void MountState::setMounted(const QUuid &id, bool mounted)
{
    const Seen before = seen(id);
    recordMounted(id, mounted);
    store(id, before);
}

void MountState::finishRun(const QUuid &id, bool mounted)
{
    const Seen before = seen(id);
    // Calling setRun() and then setMounted() instead could briefly show a freshly mounted share as
    // not connected.
    m_runs.remove(id);
    recordMounted(id, mounted);
    store(id, before);
}

void MountState::setCondition(const QUuid &id, ConnectionHealth::Condition condition, const QString &detail)
{
    const Seen before = seen(id);
    m_conditions.insert(id, condition);
    m_details.insert(id, detail);
    store(id, before);
}

// A time given with a kind of waiting other than nextTry is dropped and reads as 0.
void MountState::setWaiting(const QUuid &id, Waiting waiting, qint64 nextTryAt)
{
    const Seen before = seen(id);
    if (waiting == Waiting::no)
        m_waiting.remove(id);
    else
        m_waiting.insert(id, {waiting, waiting == Waiting::nextTry ? nextTryAt : 0});
    store(id, before);
}

// Nothing in the tables changes as time passes, so store() would stay silent; the signal lets a
// display of the remaining time refresh.
void MountState::countDown(const QUuid &id)
{
    if (entry(id).waiting == Waiting::nextTry)
        Q_EMIT changed(id);
}

void MountState::forget(const QUuid &id)
{
    const Seen before = seen(id);
    m_waiting.remove(id);
    m_mounted.remove(id);
    m_conditions.remove(id);
    m_details.remove(id);
    m_runs.remove(id);
    store(id, before);
}

// A share may stand in one table only, as setWaiting() touches no other. m_details needs no loop,
// since its entries come and go with those of m_conditions.
QSet<QUuid> MountState::ids() const
{
    QSet<QUuid> known;
    for (auto it = m_runs.cbegin(); it != m_runs.cend(); ++it)
        known.insert(it.key());
    for (auto it = m_mounted.cbegin(); it != m_mounted.cend(); ++it)
        known.insert(it.key());
    for (auto it = m_conditions.cbegin(); it != m_conditions.cend(); ++it)
        known.insert(it.key());
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        known.insert(it.key());
    return known;
}
