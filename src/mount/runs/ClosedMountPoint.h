#pragma once

#include "model/SSHFSShare.h"

#include <QList>
#include <QString>

#include <sys/types.h>

// A share's folder takes no writes while nothing is mounted on it: what a program wrote there
// would vanish under the next mount, with success reported. Its write and search bits are off at
// all times but during sshfs's start (fusermount3 mounts only where the user may write and
// enter), so nothing is made there and a file left there takes no appends. Once the start has
// ended they go off through the folder opened before it, which is the folder below a mount that
// came meanwhile, so however that mount goes later there is no moment open to writes. Root
// writes all the same. The bits the folder had are recorded in the data folder when they first
// go, and put back once no share mounts there any more.
class ClosedMountPoint
{
public:
    // Opens the folder, at which nothing is mounted, and gives it its bits for the start.
    explicit ClosedMountPoint(const QString &path);
    // Takes them off, if that has not been done yet.
    ~ClosedMountPoint();
    ClosedMountPoint(const ClosedMountPoint &) = delete;
    ClosedMountPoint &operator=(const ClosedMountPoint &) = delete;

    // For the end of sshfs's start, mounted or not.
    void close();
    // The folder's own bits back, for a share removed or moved elsewhere, unless another of
    // the stored shares mounts there; false with a log line when they cannot be.
    static bool release(const QString &path, const QList<SSHFSShare> &stored);
    // Where the bits of the folder at path are recorded.
    static QString recordPath(const QString &path);

private:
    QString m_path;
    int m_fd = -1;
};
