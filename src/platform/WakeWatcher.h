#pragma once

#include <QObject>

// Tells when the system has resumed from sleep (logind) or the network is back
// (NetworkManager), so mounts can be checked at once rather than at the next tick. Without a
// system bus it stays silent.
class WakeWatcher : public QObject
{
    Q_OBJECT
public:
    explicit WakeWatcher(QObject *parent = nullptr);

Q_SIGNALS:
    void worthChecking();

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);
    void onNetworkState(uint state);
};
