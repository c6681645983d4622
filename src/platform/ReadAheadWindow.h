#pragma once

#include "SystemProfile.h"

#include <QString>

#include <optional>

// The read-ahead window of a mount's backing device, in KiB. The kernel gives FUSE mounts a small
// one, which holds big reads over a slow link; only root, or the owner the installed udev helper
// hands it to, may change it.
class ReadAheadWindow
{
public:
    // As it stands; nullopt where the table does not list the mount or the system has no window.
    static std::optional<qint64> read(const SystemProfile &profile, const QString &mountPoint);
    // Whether write may succeed now: the udev helper hands the window over a moment after the mount.
    static bool mayWrite(const SystemProfile &profile, const QString &mountPoint);
    // Whether the udev helper will hand a new mount's window over: its rule installed, udev running.
    static bool helperWillCome(const SystemProfile &profile);
    // False with a log line where it cannot be set, such as without the udev helper.
    static bool write(const SystemProfile &profile, const QString &mountPoint, qint64 kib);

private:
    static QString windowFile(const SystemProfile &profile, const QString &mountPoint);
};
