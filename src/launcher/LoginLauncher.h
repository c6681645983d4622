#pragma once

#include <QObject>

// The login launcher: starts the tray program unless it already runs, then quits.
class LoginLauncher : public QObject
{
    Q_OBJECT
public:
    // The tray program's application id: it names its desktop entry and its name on the session bus.
    static inline const QString trayApplicationId = QStringLiteral("org.hollowmere.Hollowmere");

    using QObject::QObject;

    void launch();

private:
    static bool mainProgramIsRunning();
    static void openMainProgram(const QString &entry);
};
