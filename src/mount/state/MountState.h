#pragma once

#include "mount/state/ConnectionHealth.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

// Per share id, what is known of its mount now. The process scan, the mount table, the health
// probes and the mount runs feed it; the tray menu and the preferences window only read it.
// Lives on the main thread.
class MountState : public QObject
{
    Q_OBJECT
public:
    enum class Connection { disconnected, connecting, connected };
    Q_ENUM(Connection)

    // Which way a run under way takes the share.
    enum class Run { none, mount, unmount, reconnect };
    Q_ENUM(Run)

    // What a share that should be mounted but is not waits for before it is tried again.
    enum class Waiting { no, nextTry, network, user };
    Q_ENUM(Waiting)

    struct Entry {
        Connection connection = Connection::disconnected;
        ConnectionHealth::Condition condition = ConnectionHealth::Condition::healthy;
        Waiting waiting = Waiting::no;
        // With Waiting::nextTry: when, in milliseconds since the epoch.
        qint64 nextTryAt = 0;
        // Connecting exactly while a run is under way.
        Run run = Run::none;
        bool operator==(const Entry &other) const = default;
    };

    explicit MountState(QObject *parent = nullptr);

    Entry entry(const QUuid &id) const;
    Connection connection(const QUuid &id) const { return entry(id).connection; }
    ConnectionHealth::Condition condition(const QUuid &id) const { return entry(id).condition; }
    // Why a connected share is not healthy, in the probe's own words where it gave some.
    QString detail(const QUuid &id) const;

    // While a run is under way the share shows as connecting, whatever the mount table says
    // meanwhile; Run::none ends it.
    void setRun(const QUuid &id, Run run);
    bool isBusy(const QUuid &id) const { return m_runs.contains(id); }
    void setMounted(const QUuid &id, bool mounted);
    // A run has ended: not busy any more, and mounted or not, in one change.
    void finishRun(const QUuid &id, bool mounted);
    void setCondition(const QUuid &id, ConnectionHealth::Condition condition, const QString &detail = {});
    // Shown while no mount or unmount run of the share is under way.
    void setWaiting(const QUuid &id, Waiting waiting, qint64 nextTryAt = 0);
    // The words of a share waiting for its next try change with the clock: views show it again.
    void countDown(const QUuid &id);
    // The share is gone from the list.
    void forget(const QUuid &id);
    // Every id something is known about.
    QSet<QUuid> ids() const;

Q_SIGNALS:
    // Only when what entry(id) or detail(id) returns really changed.
    void changed(const QUuid &id);
    // Once per change of a mounted share from working to broken, not at every scan.
    void becameUnhealthy(const SSHFSShare &share, ConnectionHealth::Condition condition);

private:
    struct Seen {
        Entry entry;
        QString detail;
        bool operator==(const Seen &other) const = default;
    };
    Seen seen(const QUuid &id) const { return {entry(id), detail(id)}; }
    void recordMounted(const QUuid &id, bool mounted);
    void store(const QUuid &id, const Seen &before);

    QHash<QUuid, bool> m_mounted;
    QHash<QUuid, ConnectionHealth::Condition> m_conditions;
    QHash<QUuid, QString> m_details;
    QHash<QUuid, Run> m_runs;
    QHash<QUuid, std::pair<Waiting, qint64>> m_waiting;
};
