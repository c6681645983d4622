/*
 * Follows NetworkManager's State and Connectivity over D-Bus and reduces them to one online flag.
 * The constructor subscribes to the change signals and then reads both values once; what arrives
 * either way is stored and passed to update(), which emits a signal only when the flag flips.
 * Until a value arrives the flag stays true, so attempts are allowed.
 */
#include "NetworkMonitor.h"

#include "Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace {
const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString path = QStringLiteral("/org/freedesktop/NetworkManager");
// NM_STATE_CONNECTED_LOCAL: a server on the local network is reachable from here on.
constexpr uint connectedLocally = 50;
constexpr uint noConnectivity = 1; // NM_CONNECTIVITY_NONE
constexpr int readLimitMs = 2000;
} // namespace

NetworkMonitor::NetworkMonitor(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // Naming the service makes QtDBus take these only from NetworkManager itself.
    m_bus.connect(service, path, service, QStringLiteral("StateChanged"), this, SLOT(onStateChanged(uint)));
    m_bus.connect(service, path, service, QStringLiteral("PropertiesChanged"), this,
                  SLOT(onManagerProperties(QVariantMap)));
    // The standard interface's signal has another signature and names the interface that changed,
    // so it gets a slot of its own that filters by that name.
    m_bus.connect(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(onProperties(QString, QVariantMap, QStringList)));
    // Read after subscribing, so that a change in between is not missed.
    readNow();
}

void NetworkMonitor::readNow()
{
    if (!m_bus.interface() || !m_bus.interface()->isServiceRegistered(service))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << service;
    // Blocks the constructing thread, for two seconds at most.
    const QDBusReply<QVariantMap> reply = m_bus.call(call, QDBus::Block, readLimitMs);
    if (!reply.isValid()) {
        logLine(LogCategory::platform(),
                QStringLiteral("NetworkManager's state cannot be read: ") + reply.error().message());
        return;
    }
    onManagerProperties(reply.value());
}

void NetworkMonitor::onStateChanged(uint state)
{
    m_state = state;
    update();
}

void NetworkMonitor::onManagerProperties(const QVariantMap &changed)
{
    // A change map may name just one of the two properties; the absent one keeps its stored value.
    if (changed.contains(QStringLiteral("State")))
        m_state = changed.value(QStringLiteral("State")).toUInt();
    if (changed.contains(QStringLiteral("Connectivity")))
        m_connectivity = changed.value(QStringLiteral("Connectivity")).toUInt();
    update();
}

void NetworkMonitor::onProperties(const QString &interface, const QVariantMap &changed, const QStringList &)
{
    if (interface == service)
        onManagerProperties(changed);
}

void NetworkMonitor::update()
{
    // State 70 with connectivity 1 is offline, while state 50 with connectivity 0, the initial
    // value, is online.
    const bool online = m_state >= connectedLocally && m_connectivity != noConnectivity;
    if (online == m_online)
        return;
    m_online = online;
    logLine(LogCategory::platform(),
            online ? QStringLiteral("The network is back.") : QStringLiteral("The network is gone."));
    if (online)
        Q_EMIT cameOnline();
    else
        Q_EMIT wentOffline();
}
