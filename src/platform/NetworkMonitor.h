#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

// Whether the network lets us reach servers, as NetworkManager says. Without NetworkManager
// nothing is known and attempts are allowed; the first one that succeeds then counts.
class NetworkMonitor : public QObject
{
    Q_OBJECT
public:
    explicit NetworkMonitor(QDBusConnection bus = QDBusConnection::systemBus(), QObject *parent = nullptr);

    bool isOnline() const { return m_online; }

Q_SIGNALS:
    void wentOffline();
    void cameOnline();

private Q_SLOTS:
    void onStateChanged(uint state);
    void onManagerProperties(const QVariantMap &changed);
    void onProperties(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void readNow();
    void update();

    QDBusConnection m_bus;
    uint m_state = 0;
    uint m_connectivity = 0;
    bool m_online = true;
};
