#include "ShareChangeBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

ShareChangeBus::ShareChangeBus(QObject *parent)
    : QObject(parent)
{}

void ShareChangeBus::announce()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.send(QDBusMessage::createSignal(objectPath, interfaceName, signalName));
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
