#include "ShareChangeBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

ShareChangeBus::ShareChangeBus(QObject *parent)
    : QObject(parent)
{}

void ShareChangeBus::announce()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.send(QDBusMessage::createSignal(objectPath, interfaceName, signalName));
    // A short-lived announcer may exit right after, before the signal has left. The bus answers
    // a connection's messages in order, so its answer to a ping means the signal went out.
    bus.call(QDBusMessage::createMethodCall(
                 QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
             QDBus::Block, 5000);
}

bool ShareChangeBus::listen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // QtDBus only connects to slots by name; the announcement carries nothing but its arrival.
    return bus.isConnected() &&
           bus.connect(QString(), objectPath, interfaceName, signalName, this, SLOT(onAnnouncement()));
}

void ShareChangeBus::onAnnouncement()
{
    Q_EMIT sharesChanged();
}
