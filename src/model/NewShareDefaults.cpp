#include "NewShareDefaults.h"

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
    return SSHFSShare{
        .id = QUuid::createUuid(),
        .name = QStringLiteral("New Share"),
        // A name under a domain reserved for examples, so a share left unedited reaches nobody.
        .host = QStringLiteral("server.example.com"),
        .user = QString(),
        .password = QString(),
        .identityFilePath = std::nullopt,
        .remotePath = QStringLiteral("/"),
        .localMountPoint = localMountPoint,
        .port = 22,
        .volumeName = QStringLiteral("Volume Name"),
        .options = std::nullopt,
        .reconnect = true,
        .autoCache = true,
        .noReadahead = true,
        .directIO = false,
        .followSymlinks = true,
        .disableHardlink = false,
        .strictHostKeyChecking = false,
        .noAppleDouble = true,
        .kernelCache = true,
        .serverAliveInterval = 15,
        .serverAliveIntervalUse = true,
        .serverAliveCountMax = 3,
        .serverAliveCountMaxUse = true,
        .cacheTimeout = 300,
        .cacheTimeoutUse = true,
        .deferPermissions = false,
        .autoMount = false,
        .authMethod = SSHFSAuthMethod::identityFile,
        .autoMountOnLogin = false,
    };
}
