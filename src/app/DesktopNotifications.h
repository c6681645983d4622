#pragma once

#include <QDBusConnection>
#include <QString>

// A warning in the desktop's notification bubbles (org.freedesktop.Notifications), where a
// StatusNotifierItem host, unlike an X11 tray, draws no balloons of its own.
class DesktopNotifications
{
public:
    explicit DesktopNotifications(QDBusConnection connection);

    // Sent and not waited for; without a notification service it only leaves a log line.
    void showWarning(const QString &title, const QString &text) const;

private:
    QDBusConnection m_connection;
};
