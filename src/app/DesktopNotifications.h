#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

// A notice in the desktop's notification bubbles (org.freedesktop.Notifications) whenever a
// notification service answers on the bus; only without one, in a balloon of the tray icon.
class DesktopNotifications
{
public:
    struct Notice {
        QString title{};
        QString text{};
        QString icon = QStringLiteral("dialog-warning");
        // The bubble this one takes the place of; 0 for a new one.
        uint replaces = 0;
        // One action, the one the bubble's click does; none when the key is empty.
        QString actionKey{};
        QString actionLabel{};
    };

    // Shows a balloon at the tray icon; false where the icon can show none.
    using Balloon = std::function<bool(const QString &title, const QString &text)>;

    explicit DesktopNotifications(QDBusConnection connection);
    void setBalloon(Balloon balloon) { m_balloon = std::move(balloon); }

    const QDBusConnection &connection() const { return m_connection; }
    // Sent and not waited for; shown gets the bubble's id once the server has answered. Without a
    // notification service it goes to the balloon, and where there is none to a log line.
    void show(const Notice &notice, std::function<void(uint id)> shown = {}) const;

private:
    QDBusConnection m_connection;
    Balloon m_balloon;
};
