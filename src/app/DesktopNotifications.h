#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

// A warning in the desktop's notification bubbles (org.freedesktop.Notifications), where a
// StatusNotifierItem host, unlike an X11 tray, draws no balloons of its own.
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

    explicit DesktopNotifications(QDBusConnection connection);

    const QDBusConnection &connection() const { return m_connection; }
    // Sent and not waited for; shown gets the bubble's id once the server has answered. Without a
    // notification service it only leaves a log line.
    void show(const Notice &notice, std::function<void(uint id)> shown = {}) const;

private:
    QDBusConnection m_connection;
};
