#pragma once

#include "model/SSHFSShare.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>

// Watches mounted shares for the two ways an sshfs mount goes bad: its process died ("lost"),
// or its file system stopped answering ("not responding"). A hung FUSE request can block a
// thread for minutes, so each probe runs on a thread of its own, at most one per share, and
// the main thread never touches a mount point.
class ConnectionHealth : public QObject
{
    Q_OBJECT
public:
    enum class Condition { healthy, lost, notResponding };
    Q_ENUM(Condition)

    explicit ConnectionHealth(QObject *parent = nullptr);
    ~ConnectionHealth() override;

    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    int timeLimit() const { return m_timeLimit; }

    // After each completed process scan, on the main thread, with the shares the mount table lists.
    void update(const QList<SSHFSShare> &mounted, const QSet<QString> &runningTags);
    Condition condition(const SSHFSShare &share) const;

    // The time-limited probe of one mount point, for callers that ask once (the command line).
    static bool responds(const QString &mountPoint, int milliseconds);

Q_SIGNALS:
    void changed();
    // Once per change from a working mount to a broken one, not at every scan.
    void becameUnhealthy(const SSHFSShare &share, ConnectionHealth::Condition condition);

private:
    struct Inbox;
    void probe(const SSHFSShare &share);
    void probeAnswered(const QString &tag, quint64 generation);
    void probeOverdue(const QString &tag, quint64 generation);
    void setCondition(const SSHFSShare &share, Condition condition);

    int m_timeLimit = 5000;
    std::shared_ptr<Inbox> m_inbox;
    QHash<QString, quint64> m_pending; // tag -> generation of its outstanding probe
    QHash<QString, Condition> m_conditions;
    QHash<QString, SSHFSShare> m_shares;
    quint64 m_generation = 0;
};
