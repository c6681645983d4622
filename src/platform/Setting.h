#pragma once

#include <QString>
#include <QVariant>

// One key of the user's settings and the value a reader takes when none is stored.
struct Setting {
    QString key;
    QVariant defaultValue;

    // Fresh from the store, so a value another process wrote is seen.
    QVariant value() const;
    // Stored and synced at once: the other programs read the same file; then SettingChanges tells
    // this process. False with a log line.
    bool setValue(const QVariant &value) const;
    bool isStored() const;
};

// Every setting the programs read or write, with its default: the one place to look them up.
namespace Settings {
// Seconds between two checks of what is mounted; below 1, no checks.
inline const Setting connectionInterval{QStringLiteral("connectionInterval"), 3};
inline const Setting hideDockIcon{QStringLiteral("hideDockIcon"), false};
inline const Setting unmountOnQuit{QStringLiteral("UnmountOnQuit"), false};
// Mounts the user starts open their folder in the file manager once mounted.
inline const Setting openFolderAfterMount{QStringLiteral("OpenFolderAfterMount"), true};
// Shares are unmounted before the system sleeps and mounted again after it wakes.
inline const Setting unmountBeforeSleep{QStringLiteral("UnmountBeforeSleep"), true};
// A lost or unresponsive share is mounted again without a click, with a growing wait between tries.
inline const Setting reconnectAutomatically{QStringLiteral("ReconnectAutomatically"), true};
// What the launch-at-login check box last set; the autostart entry is the truth.
inline const Setting loginItemEnabled{QStringLiteral("LoginItemEnabled"), false};
// The update feed's address; none is built in, and without one updates are not checked.
inline const Setting updateFeedUrl{QStringLiteral("UpdateFeedURL"), QString()};
// Written after each update check that the server answered.
inline const Setting lastUpdateCheck{QStringLiteral("SULastCheckTime"), QVariant()};
// The read-ahead window of our own mounts in KiB; 0 leaves the kernel's. Only a system that lets
// the user set it (the installed udev helper) takes it.
inline const Setting readAheadKiB{QStringLiteral("ReadAheadKiB"), 4096};
// Seconds a check or an sshfs start may take before its children are ended.
inline const Setting connectionTimeout{QStringLiteral("ConnectionTimeout"), 20};
// Seconds a server's connection stays open after the last share on it is unmounted, so that
// mounting again needs no new login; 0 keeps it only for SshInvocation::idleSeconds.
inline const Setting keepConnectionsOpen{QStringLiteral("KeepConnectionsOpen"), 600};
// The preferences window's last size.
inline const Setting preferencesWindowSize{QStringLiteral("PreferencesWindowSize"), QVariant()};
// Shown in the About box; the default is translated where it is shown.
inline const Setting aboutCredits{QStringLiteral("AboutCredits"), QVariant()};
} // namespace Settings
