/*
 * Turns two system bus signals, one about sleep and one about the network, into the single signal
 * worthChecking(). The constructor subscribes; after that each slot filters out the states that
 * give no reason to check.
 */
#include "WakeWatcher.h"

#include <QDBusConnection>

namespace {
constexpr uint networkConnectedGlobally = 70; // NM_STATE_CONNECTED_GLOBAL
}

WakeWatcher::WakeWatcher(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    // QtDBus connects to slots by name only.
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                SLOT(onPrepareForSleep(bool)));
    bus.connect(QStringLiteral("org.freedesktop.NetworkManager"),
                QStringLiteral("/org/freedesktop/NetworkManager"),
                QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("StateChanged"), this,
                SLOT(onNetworkState(uint)));
}

void WakeWatcher::onPrepareForSleep(bool sleeping)
{
    // logind sends this signal twice, with true before the system sleeps and false after it has
    // resumed.
    if (!sleeping)
        Q_EMIT worthChecking();
}

void WakeWatcher::onNetworkState(uint state)
{
    // States with merely local or site-wide connectivity are passed over, as are disconnecting and
    // connecting.
    if (state == networkConnectedGlobally)
        Q_EMIT worthChecking();
}
