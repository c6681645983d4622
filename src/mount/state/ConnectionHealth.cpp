/*
 * Tracks the condition of mounted shares by process tag and signals its changes. update() compares
 * the mounted shares with the running sshfs processes and starts probes, whose outcomes arrive
 * later in probeReported(). m_pending holds a share to one probe child at a time, while
 * m_undecided only says whether an outcome is still awaited, so an overdue probe leaves the second
 * set but stays in the first. Conditions change in setCondition() alone, which also emits the
 * signals.
 */
#include "ConnectionHealth.h"

ConnectionHealth::ConnectionHealth(SystemProfile profile, QObject *parent)
    : QObject(parent)
    , m_profile(std::move(profile))
{}

ConnectionHealth::Condition ConnectionHealth::condition(const SSHFSShare &share) const
{
    // Healthy is stored as absence, so a tag never seen reads as healthy too.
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
        if (runningTags.contains(tag) && !m_pending.contains(tag))
            probe(share);
    }
    // A share that is simply not mounted has no condition.
    const QList<QString> known = m_shares.keys();
    // The keys are a copy, as the loop removes from m_shares. m_pending is left alone: a child may
    // still run, and its late answer finds no share and sets no condition.
    for (const QString &tag : known) {
        if (mountedTags.contains(tag))
            continue;
        setCondition(m_shares.value(tag), Condition::healthy);
        m_shares.remove(tag);
        m_working.remove(tag);
        decided(tag);
    }
}

void ConnectionHealth::probe(const SSHFSShare &share)
{
    // The callback takes only the tag along, because the share may be unmounted or edited before
    // the answer comes.
    const QString tag = share.processTag();
    m_pending.insert(tag);
    m_undecided.insert(tag);
    MountPointProbe::start(m_profile, share.localMountPoint, m_timeLimit / 2, this,
                           [this, tag](MountPointProbe::Answer answer, const QString &detail) {
                               probeReported(tag, answer, detail);
                           });
}

void ConnectionHealth::probeReported(const QString &tag, MountPointProbe::Answer answer,
                                     const QString &detail)
{
    switch (answer) {
    case MountPointProbe::Answer::answered:
        m_pending.remove(tag);
        probeEnded(tag, true, detail);
        break;
    case MountPointProbe::Answer::failed:
        m_pending.remove(tag);
        probeEnded(tag, false, detail);
        break;
    // The tag stays in m_pending here, so update() starts no new probe until a further report
    // removes it.
    case MountPointProbe::Answer::overdue:
        // The probe had half the limit; 2000 both halves it and turns milliseconds into seconds,
        // so 5000 gives 2.5.
        probeEnded(tag, false, tr("no answer within %1 s").arg(m_timeLimit / 2000.0));
        break;
    case MountPointProbe::Answer::abandoned:
        m_pending.remove(tag); // the next scan probes again
        break;
    }
}

void ConnectionHealth::probeEnded(const QString &tag, bool answered, const QString &detail)
{
    // Until an overdue probe's child has ended, none is started for the share.
    if (m_shares.contains(tag) && m_conditions.value(tag) != Condition::lost) {
        // Stored before setCondition() emits, so that a slot calling detail() gets the new words.
        m_details.insert(tag, answered ? QString() : detail.simplified());
        setCondition(m_shares.value(tag), answered ? Condition::healthy : Condition::notResponding);
        if (answered)
            m_working.insert(tag);
    }
    decided(tag);
}

void ConnectionHealth::decided(const QString &tag)
{
    // remove() is false for a tag decided earlier, so an answer that follows an overdue report
    // does not emit a second time.
    if (m_undecided.remove(tag) && m_undecided.isEmpty())
        Q_EMIT probesDecided();
}

void ConnectionHealth::setCondition(const SSHFSShare &share, Condition condition)
{
    const QString tag = share.processTag();
    const Condition before = m_conditions.value(tag, Condition::healthy);
    if (before == condition)
        return;
    if (condition == Condition::healthy) {
        m_conditions.remove(tag);
        m_details.remove(tag);
    } else {
        m_conditions.insert(tag, condition);
    }
    Q_EMIT conditionChanged(share, condition);
    Q_EMIT changed();
    // remove() uses up the mark, and only a change from healthy counts: going on from
    // notResponding to lost emits nothing here. The next probe that answers sets the mark again.
    if (before == Condition::healthy && m_working.remove(tag))
        Q_EMIT becameUnhealthy(share, condition);
}
