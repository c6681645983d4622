#include "ConnectionMaster.h"

#include "mount/ssh/SshOptions.h"
#include "mount/ssh/SshResolution.h"
#include "platform/Log.h"
#include "platform/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>

QString ConnectionMaster::identity(const SshInvocation &invocation)
{
    // Without the control path, which is named after this, and with the default time limit: how
    // long a connection may take to come up shapes nothing once it is up.
    // What ssh makes of it all, so that an alias and the server it names share one master, and
    // so do two aliases of one server; the share's own fields when ssh cannot say.
    const QStringList resolved = SshResolution::of(invocation).configuration;
    const QStringList parts = !resolved.isEmpty() ? resolved : invocation.connectionFields();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &part : parts) {
        const QByteArray bytes = part.toUtf8();
        // Each part with its length, so no two lists of parts read the same.
        hash.addData(QByteArray::number(bytes.size()) + ':' + bytes);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString ConnectionMaster::controlPath(const SshInvocation &invocation, int seat)
{
    return socketPath(identity(invocation), seat);
}

QString ConnectionMaster::socketPath(const QString &identity, int seat)
{
    const QString directory = RuntimeFolder::path();
    const QString name = seatName(identity, seat);
    // A socket's path has room for 107 bytes; ssh adds 17 while it makes the socket.
    if (directory.isEmpty() || QFile::encodeName(directory).size() + 1 + name.size() + 17 > 107)
        return {};
    return SshOptions::literalPath(directory) + u'/' + name;
}

QString ConnectionMaster::seatName(const QString &identity, int seat)
{
    // As long as the first seat's, so that every seat's socket fits where the first one's does.
    if (seat <= 1)
        return identity;
    const QString suffix = u'-' + QString::number(seat);
    return identity.left(identity.size() - suffix.size()) + suffix;
}

QStringList ConnectionMaster::controlPaths(const SshInvocation &invocation)
{
    const QString directory = RuntimeFolder::path();
    if (directory.isEmpty())
        return {};
    const QString name = identity(invocation);
    const QRegularExpression seatSuffix(QStringLiteral("-([0-9]+)$"));
    QMap<int, QString> seats;
    for (const QFileInfo &entry : QDir(directory).entryInfoList(QDir::System)) {
        const QString file = entry.fileName();
        const QRegularExpressionMatch suffix = seatSuffix.match(file);
        const int seat = suffix.hasMatch() ? suffix.captured(1).toInt() : 1;
        if (file == seatName(name, seat))
            seats.insert(seat, SshOptions::literalPath(entry.filePath()));
    }
    return seats.values();
}

ConnectionMaster::Probe ConnectionMaster::probed(const ChildProcess::Result &result)
{
    // The mux client's own words, before it falls back to the proxy that fails.
    if (result.text.contains(QLatin1String("Session open refused by peer")))
        return Probe::full;
    // A server without the SFTP subsystem still opened the session.
    if (result.exitCode == 0 || result.text.contains(QLatin1String("subsystem request failed")))
        return Probe::room;
    return Probe::gone;
}

ConnectionMaster::ConnectionMaster(StillMounted stillMounted)
    : m_stillMounted(std::move(stillMounted))
{}

void ConnectionMaster::enqueue(const SshInvocation &invocation, Task task)
{
    const QString key = identity(invocation);
    if (!m_order.contains(key))
        m_order << key;
    m_connections[key].waiting << Waiting{invocation.share(), std::move(task)};
    startNext();
}

void ConnectionMaster::startNext()
{
    // Found afresh each time, as a run that ends at once comes back in here.
    bool started = true;
    while (started) {
        started = false;
        for (const QString &key : std::as_const(m_order)) {
            if (startOne(key, m_connections[key])) {
                started = true;
                break;
            }
        }
    }
    m_order.removeIf([this](const QString &key) {
        const Connection &connection = m_connections[key];
        return connection.waiting.isEmpty() && !connection.turnTaken;
    });
}

bool ConnectionMaster::startOne(const QString &key, Connection &connection)
{
    if (connection.waiting.isEmpty())
        return false;
    const int seat = freeSeat(connection);
    if (seat == 0)
        return false;
    Seat &chosen = connection.seats[seat - 1];
    if (chosen.up) {
        start(key, seat, Turn::none, connection.waiting.takeFirst());
        return true;
    }
    // Until a login is known to ask no one, the identity's logins come one at a time.
    const Turn turn = connection.asksNoOne ? Turn::shared : Turn::exclusive;
    if ((turn == Turn::exclusive && connection.turnTaken) || m_turns >= serversAtOnce)
        return false;
    chosen.opening = true;
    connection.turnTaken = connection.turnTaken || turn == Turn::exclusive;
    ++m_turns;
    start(key, seat, turn, connection.waiting.takeFirst());
    return true;
}

int ConnectionMaster::freeSeat(Connection &connection)
{
    // Room on masters still being opened, which the waiting runs will have soon.
    int comingRoom = 0;
    for (qsizetype i = 0; i < connection.seats.size(); ++i) {
        Seat &seat = connection.seats[i];
        if (seat.running + seat.riders.size() >= connection.limit)
            dropGoneRiders(seat);
        const int room = connection.limit - seat.running - int(seat.riders.size());
        if (seat.full || room <= 0)
            continue;
        if (seat.opening) {
            comingRoom += room;
            continue;
        }
        return int(i) + 1;
    }
    if (connection.waiting.size() <= comingRoom)
        return 0;
    connection.seats.append(Seat());
    return int(connection.seats.size());
}

void ConnectionMaster::dropGoneRiders(Seat &seat)
{
    if (seat.riders.isEmpty())
        return;
    const QList<QUuid> mounted = m_stillMounted(seat.riders.values());
    for (auto rider = seat.riders.begin(); rider != seat.riders.end();) {
        if (mounted.contains(rider.key())) {
            ++rider;
        } else {
            rider = seat.riders.erase(rider);
            // A session came free: the server may take one more.
            seat.full = false;
        }
    }
}

void ConnectionMaster::start(const QString &key, int seat, Turn held, Waiting run)
{
    Seat &taken = m_connections[key].seats[seat - 1];
    const bool shared = taken.running + taken.riders.size() > 0;
    ++taken.running;
    auto ended = std::make_shared<bool>(false);
    auto turn = std::make_shared<Turn>(held);
    // Ends the ride once: the seat has one run less and the turn, if it held one, is free.
    const auto end = [this, key, seat, ended, turn]() -> Connection * {
        if (std::exchange(*ended, true))
            return nullptr;
        Connection &connection = m_connections[key];
        --connection.seats[seat - 1].running;
        finishTurn(connection, seat, std::exchange(*turn, Turn::none));
        return &connection;
    };
    Ride ride;
    ride.seat = seat;
    ride.socket = socketPath(key, seat);
    ride.hasTurn = held != Turn::none;
    ride.shared = shared;
    ride.opened = [this, key, seat, ended, turn](bool askedSomeone) {
        if (*ended)
            return;
        Connection &connection = m_connections[key];
        connection.seats[seat - 1].up = true;
        // A login that asked a person would ask again for the next master: those stay in turn.
        connection.asksNoOne = !askedSomeone;
        finishTurn(connection, seat, std::exchange(*turn, Turn::none));
        startNext();
    };
    ride.full = [this, key, seat, run, end] {
        Connection *connection = end();
        if (!connection)
            return;
        Seat &full = connection->seats[seat - 1];
        full.up = true;
        full.full = true;
        // What it holds is what the server allows, as far as we can tell.
        connection->limit = std::clamp(int(full.riders.size()) + full.running, 1, connection->limit);
        logLine(
            LogCategory::mount(),
            QStringLiteral("A master refused a session; its limit is taken as %1.").arg(connection->limit));
        requeue(key, run);
    };
    ride.gone = [this, key, seat, run, end] {
        Connection *connection = end();
        if (!connection)
            return;
        connection->seats[seat - 1].up = false;
        requeue(key, run);
    };
    ride.done = [this, key, seat, id = run.share.id, share = run.share, end](bool riding) {
        Connection *connection = end();
        if (!connection)
            return;
        for (Seat &other : connection->seats)
            other.riders.remove(id);
        if (riding)
            connection->seats[seat - 1].riders.insert(id, share);
        startNext();
    };
    run.task(ride);
}

void ConnectionMaster::requeue(const QString &key, const Waiting &run)
{
    // First again: it was next before the master sent it back.
    m_connections[key].waiting.prepend(run);
    if (!m_order.contains(key))
        m_order.prepend(key);
    startNext();
}

void ConnectionMaster::finishTurn(Connection &connection, int seat, Turn held)
{
    if (held == Turn::none)
        return;
    connection.seats[seat - 1].opening = false;
    if (held == Turn::exclusive)
        connection.turnTaken = false;
    --m_turns;
}
