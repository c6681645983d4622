#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

// logind's word on sleep: PrepareForSleep before and after, and the delay lock that holds the
// sleep back while we unmount (logind waits for its release, at most InhibitDelayMaxSec). Without
// logind it stays silent and holds nothing.
class Login1Sleep : public QObject
{
    Q_OBJECT
public:
    explicit Login1Sleep(QDBusConnection bus = QDBusConnection::systemBus(), QObject *parent = nullptr);

    // Takes the lock unless it is held or asked for already; returns at once.
    void hold();
    // Drops the lock (or the answer still on its way), so that the system may sleep.
    void release();
    bool isHeld() const { return m_lock.isValid(); }

Q_SIGNALS:
    void goingToSleep();
    void wokeUp();
    void lockChanged(bool held);

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_lock;
    bool m_wanted = false;
    bool m_asking = false;
    // logind said no (or is not there): not asked again until it is heard from.
    bool m_refused = false;
};
