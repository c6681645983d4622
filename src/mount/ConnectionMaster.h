#pragma once

#include "model/SSHFSShare.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// One SSH connection per server: the private folder of the control sockets, and the order in
// which mount runs may open or use a server's master. Runs for one server take turns, so that
// the first opens the master and the others ride on it; only a few servers are reached at once.
class ConnectionMaster
{
public:
    using Done = std::function<void()>;
    using Task = std::function<void(Done done)>;

    static constexpr int persistSeconds = 10;
    static constexpr int serversAtOnce = 4;

    // "$XDG_RUNTIME_DIR/hollowmere", made mode 0700 on first use; empty when it cannot be made.
    static QString privateDirectory();
    // Where the master of a share's server listens ("%C" lets ssh name it by host, port and login);
    // empty, so that every run connects on its own, when no socket fits in the private folder.
    static QString controlPath();

    // Runs task when the share's server is free and a connection slot is open; task calls done
    // exactly once when its use of the connection is over.
    void enqueue(const SSHFSShare &share, Task task);

private:
    static QString serverKey(const SSHFSShare &share);
    void startNext();

    QHash<QString, QList<Task>> m_waiting;
    QList<QString> m_order;
    QList<QString> m_busy;
};
