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
    return {.localMountPoint = QStringLiteral("/Volumes/NewShare")};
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
    return share;
}
