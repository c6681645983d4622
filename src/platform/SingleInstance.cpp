/*
 * Decides whether this process is the session's tray program by asking the bus for a well-known
 * name, and lets a later start reach the owner. claim() comes first. When it returns false,
 * showPreferencesOfRunningInstance() sends a call that arrives in the owner as ShowPreferences()
 * and leaves it as the signal preferencesRequested().
 */
#include "SingleInstance.h"

#include "Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{}

bool SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // The object stands before the name is taken, so a call right after the name appears finds it.
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        logLine(LogCategory::platform(),
                QStringLiteral("Could not offer ShowPreferences on the session bus."));
    // Neither queued nor replaceable, so the answer is final at once and a later start cannot take
    // the name over.
    const auto reply = bus.interface()->registerService(busName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    const bool claimed = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    // A loser must not keep offering the object at this path.
    if (!claimed)
        bus.unregisterObject(objectPath);
    return claimed;
}

bool SingleInstance::showPreferencesOfRunningInstance()
{
    // Blocks the caller for at most 5000 ms, so a hung owner cannot hold up the second start for
    // longer.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(busName, objectPath, interfaceName, QStringLiteral("ShowPreferences")),
        QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        logLine(LogCategory::platform(),
                QStringLiteral("The running Hollowmere did not answer: ") + reply.errorMessage());
        return false;
    }
    return true;
}

void SingleInstance::ShowPreferences()
{
    Q_EMIT preferencesRequested();
}
