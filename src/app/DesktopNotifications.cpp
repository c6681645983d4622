#include "DesktopNotifications.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

DesktopNotifications::DesktopNotifications(QDBusConnection connection)
    : m_connection(std::move(connection))
{}

void DesktopNotifications::showWarning(const QString &title, const QString &text) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    constexpr uchar normalUrgency = 1;
    call << QCoreApplication::applicationName() << uint(0) << QStringLiteral("dialog-warning") << title
         << text << QStringList()
         << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(normalUrgency)}} << int(-1);
    auto *pending = new QDBusPendingCallWatcher(m_connection.asyncCall(call));
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError())
            logLine(LogCategory::app(),
                    QStringLiteral("The desktop showed no notification: ") + reply.error().message());
        finished->deleteLater();
    });
}
