#pragma once

#include "mount/outcome/MountOutcome.h"

#include <QCoreApplication>
#include <QString>

// The folder a share is mounted on, made ready before sshfs starts. A missing folder is
// created, private to the user; missing parents only inside the folder new shares are mounted
// in (~/Remote), since a chain of them elsewhere is more likely a typing error than a wish.
// An existing folder is used as it is, and nothing is ever removed.
class MountPointFolder
{
    Q_DECLARE_TR_FUNCTIONS(MountPointFolder)
public:
    // Called only for a path at which nothing is mounted, so its stat cannot hang. parentsMayBeIn
    // is where missing parents are created; the default is the folder of new shares' mount points.
    static MountOutcome prepare(const QString &path, const QString &parentsMayBeIn = defaultFolder());
    static QString defaultFolder();
};
