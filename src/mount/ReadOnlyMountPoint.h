#pragma once

#include "model/SSHFSShare.h"

#include <QList>
#include <QString>

#include <sys/types.h>

// A share's folder takes no writes while nothing is mounted on it: what a program wrote there
// would vanish under the next mount, with success reported. Its write bits are off at all times
// but during sshfs's start, as fusermount3 mounts only where the user may write. Once the start
// has ended they go off through the folder opened before it, which is the folder below a mount
// that came meanwhile, so however that mount goes later, nothing lands there. Root writes all
// the same. The bits the folder had are recorded in the data folder when they first go, and put
// back once no share mounts there any more.
class ReadOnlyMountPoint
{
public:
    // Opens the folder, at which nothing is mounted, and gives it its write bits for the start.
    explicit ReadOnlyMountPoint(const QString &path);
    // Takes them off, if that has not been done yet.
    ~ReadOnlyMountPoint();
    ReadOnlyMountPoint(const ReadOnlyMountPoint &) = delete;
    ReadOnlyMountPoint &operator=(const ReadOnlyMountPoint &) = delete;

    // For the end of sshfs's start, mounted or not.
    void close();
    // The folder's own write bits back, for a share removed or moved elsewhere, unless another of
    // the stored shares mounts there; false with a log line when they cannot be.
    static bool release(const QString &path, const QList<SSHFSShare> &stored);
    // Where the write bits of the folder at path are recorded.
    static QString recordPath(const QString &path);

private:
    QString m_path;
    int m_fd = -1;
};
