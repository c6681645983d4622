#pragma once

#include <QObject>

// The login launcher: starts the tray program unless it already runs, then quits.
class LoginLauncher : public QObject
{
    Q_OBJECT
public:
    static inline const QString mainBundleIdentifier = QStringLiteral("org.hollowmere.Hollowmere");

    using QObject::QObject;

    void launch();

private:
    static bool mainProgramIsRunning();
    static void openMainProgram(const QString &entry);
};
