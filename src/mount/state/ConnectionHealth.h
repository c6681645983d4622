#pragma once

#include "model/SSHFSShare.h"
#include "platform/MountPointProbe.h"
#include "platform/SystemProfile.h"

#include <QHash>
#include <QObject>
#include <QSet>

// Watches mounted shares for the two ways an sshfs mount goes bad: its process died ("lost"),
// or its file system stopped answering or answers with an error ("not responding"). A hung
// FUSE request blocks its caller for minutes, beyond SIGKILL, so each probe runs in a child
// process that is abandoned when overdue (MountPointProbe), at most one per share, all at once.
class ConnectionHealth : public QObject
{
    Q_OBJECT
public:
    enum class Condition { healthy, lost, notResponding };
    Q_ENUM(Condition)

    explicit ConnectionHealth(SystemProfile profile, QObject *parent = nullptr);

    // A probe without an answer after half of it counts as no answer: the server was silent for
    // that long, so a command that asks once is never told it is fine, and the tray, which asks
    // at every scan, says so within one scan of the command.
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    int timeLimit() const { return m_timeLimit; }

    // After each process scan, on the main thread, with the shares the mount table lists and no
    // run is busy with: each is probed unless its last probe's child still runs.
    void update(const QList<SSHFSShare> &mounted, const QSet<QString> &runningTags);
    Condition condition(const SSHFSShare &share) const;
    // The probe's own words when it failed, for a tooltip.
    QString detail(const SSHFSShare &share) const { return m_details.value(share.processTag()); }
    // Whether a probe started by update() has neither answered nor run out of time yet.
    bool isProbing() const { return !m_undecided.isEmpty(); }

Q_SIGNALS:
    void changed();
    void conditionChanged(const SSHFSShare &share, ConnectionHealth::Condition condition);
    // Once per change from a working mount (one whose probe answered) to a broken one, not at
    // every scan: a mount seen only on its way up or down never was one.
    void becameUnhealthy(const SSHFSShare &share, ConnectionHealth::Condition condition);
    // The last undecided probe has answered or run out of time.
    void probesDecided();

private:
    void probe(const SSHFSShare &share);
    void probeReported(const QString &tag, MountPointProbe::Answer answer, const QString &detail);
    void probeEnded(const QString &tag, bool answered, const QString &detail);
    void decided(const QString &tag);
    void setCondition(const SSHFSShare &share, Condition condition);

    SystemProfile m_profile;
    int m_timeLimit = 5000;
    QSet<QString> m_pending;   // tags with a probe child still running, overdue or not
    QSet<QString> m_undecided; // tags whose probe has neither answered nor run out of time
    QHash<QString, Condition> m_conditions;
    QHash<QString, QString> m_details;
    QHash<QString, SSHFSShare> m_shares;
    QSet<QString> m_working; // tags whose last probe answered in time
};
