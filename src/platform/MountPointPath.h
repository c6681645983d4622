#pragma once

#include <QString>

#include <functional>

// A mount point as the kernel lists it: the configured path cleaned (no trailing "/", no "."
// or "..") and its symbolic links resolved. Stats nothing behind a mount point, where a hung
// server would block the caller: the parent directory is resolved, and the last part only
// when isMountPoint says it is no mount point.
class MountPointPath
{
public:
    using IsMountPoint = std::function<bool(const QString &path)>;
    static QString canonical(const QString &path, const IsMountPoint &isMountPoint);
};
