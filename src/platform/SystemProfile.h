#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

enum class SshfsDialect { macFuse, libfuse3 };
enum class MountTableFormat { mountCommandText, procMountinfo };

// Everything that differs between the platforms we mount on, as plain data, so the mount engine
// runs the same code everywhere and tests can point any of it at a scratch directory.
struct SystemProfile {
    QString resourceDir;
    QString sshfsResource;
    QString askpassResource;
    QString sftpProgram; // checks the remote folder, never through a shell
    // Opens a server's master with a login and no remote command, ends one (-O exit), and reads
    // the user's ssh configuration (-G).
    QString sshProgram;
    // The system-wide ssh configuration, which ssh reads after the user's.
    QString sshSystemConfig;
    QString sshfsProcessMarker; // a running sshfs of ours has this in its command line
    QString processTablePath;   // where running processes are read without a child; else ps
    QString psProgram;
    QStringList psArguments;
    MountTableFormat mountTableFormat;
    QString mountProgram;
    QString mountInfoPath;
    // Where a mount's backing device keeps its read-ahead window; none where there is no such file.
    QString backingDevicePath;
    // Where udev finds the rule that runs our helper, and the socket of a udev that runs.
    QStringList readAheadRulePaths;
    QString udevControlPath;
    QString unmountProgram;
    QStringList unmountArgumentsBefore;
    // An unmount that fails while the mount is in use, rather than detaching it.
    QStringList tryUnmountArgumentsBefore;
    // Asks a mount point's file system for its statistics; the mount point follows the arguments.
    QString probeProgram;
    QStringList probeArguments;
    QStringList fuseRequiredPaths; // all must exist
    QStringList fuseAnyOfPaths;    // one must exist, unless empty
    SshfsDialect dialect;
    bool createsMissingMountPoint;
    // Where a package manager updates the program, it offers no update check of its own.
    bool checksForUpdates;
    QUrl fuseDownloadPage;
    QString fuseName;
    // The command that installs FUSE with this system's package manager; empty where none is
    // known, and FUSE is then downloaded from its page.
    QString fuseInstallCommand;

    static SystemProfile forLinux(const QString &resourceDir);
    static SystemProfile current();
    static QString defaultResourceDir();

    // Empty when the resource is missing, so callers can tell an incomplete installation.
    QString resourcePath(const QString &resource) const;
    bool isFuseAvailable() const;
    QStringList unmountArguments(const QString &mountPoint) const;
};
