#include "NewShareDefaults.h"

#include "model/ShareFields.h"

#include <QDir>

NewShareDefaults NewShareDefaults::forLinux(const QString &homePath)
{
    // Written out in full: sshfs and the mount table know nothing of "~".
    return {.localMountPoint = QDir(homePath).filePath(QStringLiteral("Remote/NewShare"))};
}

NewShareDefaults NewShareDefaults::forMacOS()
{
    return {.localMountPoint = QStringLiteral("/Volumes/NewShare"),
            .followSymlinks = true,
            .kernelCache = true,
            .cacheTimeoutUse = true};
}

NewShareDefaults NewShareDefaults::current()
{
    return forLinux(QDir::homePath());
}

SSHFSShare NewShareDefaults::makeShare() const
{
    SSHFSShare share{};
    for (const ShareField &field : ShareFields::all())
        field.putNewShareValue(share);
    share.localMountPoint = localMountPoint;
    share.followSymlinks = followSymlinks;
    share.kernelCache = kernelCache;
    share.cacheTimeoutUse = cacheTimeoutUse;
    return share;
}
