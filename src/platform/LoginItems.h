#pragma once

#include <QString>

// Registers the login launcher with the desktop's login items: on Linux, an XDG autostart
// entry whose Exec names the installed launcher.
class LoginItems
{
public:
    // The launcher's application id, which names its autostart entry.
    static inline const QString launcherApplicationId = QStringLiteral("org.hollowmere.HollowmereHelper");

    // The launcher installed beside the running program.
    static QString defaultLauncherPath();
    static QString autostartEntryPath();

    // True when the change is in force: enabling needs the launcher to exist and the entry to be
    // written in full; disabling needs no entry to remain.
    static bool setEnabled(bool enabled, const QString &launcherPath = defaultLauncherPath());

private:
    static QString quotedExec(const QString &path);
};
