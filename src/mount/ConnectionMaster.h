#pragma once

#include "model/SSHFSShare.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// One SSH connection per connection identity (server, login and every setting that shapes the
// connection): the private folder of the control sockets, and the order in which mount runs may
// open or use a master. Runs of one identity take turns, so that the first opens the master and
// the others ride on it; only a few identities are reached at once. Shares that differ in what
// shapes the connection (a jump host, a key, their ssh options) never ride each other's master.
class ConnectionMaster
{
public:
    using Done = std::function<void()>;
    using Task = std::function<void(Done done)>;

    static constexpr int persistSeconds = 10;
    static constexpr int serversAtOnce = 4;

    // "$XDG_RUNTIME_DIR/hollowmere", made mode 0700 on first use; empty when it cannot be made.
    static QString privateDirectory();
    // A hex digest of the share's connection identity: everything ssh makes of the host, port,
    // login and the ssh settings the check and sshfs pass (key, host-key checking, keep-alive, the
    // share's options) under the user's ssh configuration.
    static QString identity(const SSHFSShare &share);
    // Where the master of the share's connection identity listens; empty, so that every run
    // connects on its own, when no socket fits in the private folder.
    static QString controlPath(const SSHFSShare &share);

    // Runs task when the share's connection is free and a connection slot is open; task calls done
    // exactly once when its use of the connection is over.
    void enqueue(const SSHFSShare &share, Task task);

private:
    void startNext();

    QHash<QString, QList<Task>> m_waiting;
    QList<QString> m_order;
    QList<QString> m_busy;
};
