#include "NewShare.h"

#include <QDir>

SSHFSShare newShare()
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
        // Written out in full: sshfs and the mount table know nothing of "~".
        .localMountPoint = QDir(QDir::homePath()).filePath(QStringLiteral("Remote/NewShare")),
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
