/*
 * Sends a notice to the desktop's notification service without blocking and handles the answer in
 * a callback. An error reply leads to the balloon, and a balloon that is missing or returns false
 * leads to a log line.
 */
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

void DesktopNotifications::show(const Notice &notice, std::function<void(uint id)> shown) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The urgency hint is a byte in the protocol; an int would travel as another type.
    constexpr uchar normalUrgency = 1;
    // The protocol takes actions as a flat list of key and label in turn.
    const QStringList actions =
        notice.actionKey.isEmpty() ? QStringList() : QStringList{notice.actionKey, notice.actionLabel};
    // The order is that of Notify's arguments; the final -1 leaves the display time to the server.
    call << QCoreApplication::applicationName() << notice.replaces << notice.icon << notice.title
         << notice.text << actions
         << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(normalUrgency)}} << int(-1);
    auto *pending = new QDBusPendingCallWatcher(m_connection.asyncCall(call));
    // The lambda holds copies, so the answer may come after this object is gone.
    QObject::connect(
        pending, &QDBusPendingCallWatcher::finished,
        [shown = std::move(shown), balloon = m_balloon, notice](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            const QDBusPendingReply<uint> reply = *finished;
            if (!reply.isError()) {
                if (shown)
                    shown(reply.value());
                return;
            }
            if (balloon && balloon(notice.title, notice.text))
                return;
            logLine(LogCategory::app(),
                    QStringLiteral("The desktop showed no notification: ") + reply.error().message());
        });
}
