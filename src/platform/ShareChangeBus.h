#pragma once

#include <QObject>

// Tells other Hollowmere processes on the session bus that the share list changed (the
// command-line companion announces, the tray app listens). Without a session bus both sides
// do nothing.
class ShareChangeBus : public QObject
{
    Q_OBJECT
public:
    static inline const QString serviceName = QStringLiteral("org.hollowmere.Hollowmere");
    static inline const QString objectPath = QStringLiteral("/org/hollowmere/Hollowmere");
    static inline const QString interfaceName = QStringLiteral("org.hollowmere.Hollowmere");
    static inline const QString signalName = QStringLiteral("SharesChanged");

    explicit ShareChangeBus(QObject *parent = nullptr);

    static void announce();
    // Starts emitting sharesChanged() for every announcement; false without a session bus.
    bool listen();

Q_SIGNALS:
    void sharesChanged();

private Q_SLOTS:
    void onAnnouncement();
};
