#pragma once

#include <QObject>
#include <QString>

// One running tray program per session: it owns a well-known name on the session bus, which
// is also how the login launcher tells that it runs. A second start asks the running one to
// show its preferences window through the method ShowPreferences on that name.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.hollowmere.Hollowmere")
public:
    static inline const QString busName = QStringLiteral("org.hollowmere.Hollowmere");
    static inline const QString objectPath = QStringLiteral("/org/hollowmere/Hollowmere");
    static inline const QString interfaceName = QStringLiteral("org.hollowmere.Hollowmere");

    explicit SingleInstance(QObject *parent = nullptr);

    // Takes the name and starts answering ShowPreferences. False only when another process
    // owns the name; without a session bus there is no rival.
    bool claim();
    // Asks the running instance to show its preferences window; false when it did not answer.
    static bool showPreferencesOfRunningInstance();

public Q_SLOTS:
    Q_SCRIPTABLE void ShowPreferences();

Q_SIGNALS:
    void preferencesRequested();
};
