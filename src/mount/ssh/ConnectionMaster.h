#pragma once

#include "model/SSHFSShare.h"
#include "mount/ssh/SshInvocation.h"
#include "platform/ChildProcess.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// SSH connections per connection identity (server, login and every setting that shapes the
// connection): the private folder of the control sockets, and the order in which mount runs may
// open or use a master. While no master of an identity is known to be up, its runs take turns,
// so that questions come one at a time and the first login leaves the master behind; once one is
// up, the others ride on it side by side, as many as the server allows sessions on one
// connection. When it holds that many, or refuses a session, the rest go to a second master of
// the identity (a third, ...), opened in turn the same way. Only a few identities log in at once.
// Shares that differ in what shapes the connection never ride each other's master.
class ConnectionMaster
{
public:
    static constexpr int serversAtOnce = 4;
    // sshd's MaxSessions unless the server says otherwise by refusing a session.
    static constexpr int sessionsPerMaster = 10;

    // What the scheduler gives a run and what the run tells it back. seat 1 is the identity's
    // first master, 2, 3, ... the connections opened once it was full.
    struct Ride {
        int seat = 1;
        // Where the seat's master listens; empty, so that the run connects on its own, when no
        // socket fits in the private folder.
        QString socket;
        // No master of this seat is known to be up: this run alone may log in.
        bool hasTurn = false;
        // Other runs or mounts of ours use the master: a session of this one may be refused.
        bool shared = false;
        // The master is up: the others ride on it from now on. A login that asked a person
        // something keeps the identity's next logins in turn.
        std::function<void(bool askedSomeone)> opened;
        // The master refused a session: the run goes again, on the next seat.
        std::function<void()> full;
        // The master has gone: the run goes again, in turn.
        std::function<void()> gone;
        // The run is over; riding when its share now holds a session on the master.
        std::function<void(bool riding)> done;
    };
    using Task = std::function<void(const Ride &ride)>;
    enum class Probe { room, full, gone };

    // Of the given shares, those still mounted.
    using StillMounted = std::function<QList<QUuid>(const QList<SSHFSShare> &shares)>;

    explicit ConnectionMaster(StillMounted stillMounted);

    // A hex digest of the share's connection identity: everything ssh makes of the host, port,
    // login and the ssh settings the check and sshfs pass (key, host-key checking, keep-alive, the
    // share's options) under the user's ssh configuration.
    static QString identity(const SshInvocation &invocation);
    // Where the master of the share's connection identity at this seat listens; empty, so that
    // every run connects on its own, when no socket fits in the private folder.
    static QString controlPath(const SshInvocation &invocation, int seat = 1);
    // Every master socket of the share's identity that is there now, first seat first.
    static QStringList controlPaths(const SshInvocation &invocation);

    // What the end of a session probe or a master check (SshInvocation) says of the master; a
    // check opens no session, so it tells up or gone.
    static Probe probed(const ChildProcess::Result &result);

    // Runs task when the share's connection has room and, where it must log in, a connection
    // slot is open. The task ends its ride through exactly one of full, gone or done.
    void enqueue(const SshInvocation &invocation, Task task);

private:
    // The socket's name of a seat of the identity, and its path.
    static QString seatName(const QString &identity, int seat);
    static QString socketPath(const QString &identity, int seat);

    enum class Turn { none, shared, exclusive };
    struct Seat {
        bool up = false;
        bool opening = false;
        bool full = false;
        int running = 0;
        QHash<QUuid, SSHFSShare> riders;
    };
    struct Waiting {
        SSHFSShare share;
        Task task;
    };
    struct Connection {
        QList<Waiting> waiting;
        QList<Seat> seats;
        int limit = sessionsPerMaster;
        bool turnTaken = false;
        bool asksNoOne = false;
    };

    void startNext();
    // Starts the connection's next waiting run; false when none can start now.
    bool startOne(const QString &key, Connection &connection);
    // The first up seat that can take one more run; a new one when all are full and the masters
    // being opened will not have room for the waiting runs; 0 to wait for those.
    int freeSeat(Connection &connection);
    void dropGoneRiders(Seat &seat);
    void start(const QString &key, int seat, Turn held, Waiting run);
    void requeue(const QString &key, const Waiting &run);
    void finishTurn(Connection &connection, int seat, Turn held);

    StillMounted m_stillMounted;
    QHash<QString, Connection> m_connections;
    QList<QString> m_order;
    int m_turns = 0;
};
