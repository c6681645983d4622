/*
 * Builds the values a new share starts with, from the general defaults of ShareFields and a few
 * that depend on the platform. makeShare applies both; makeShareToEdit then clears the server and
 * picks a name and a free mount point. nameFor and mountPointFor are separate steps because the
 * folder is derived from the name.
 */
#include "NewShareDefaults.h"

#include "model/ShareFields.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A name as one folder name: no separator, and never "." or "..".
QString folderName(const QString &name)
{
    // Slashes are replaced before leading dots are removed: "../x" becomes "..-x", then "-x". A
    // name of dots alone ends up empty and falls back to "NewShare".
    QString folder = name.trimmed();
    folder.replace(u'/', u'-');
    while (folder.startsWith(u'.'))
        folder.remove(0, 1);
    return folder.isEmpty() ? QStringLiteral("NewShare") : folder;
}

// A folder that sshfs could not mount on, or that already holds something.
bool inUse(const QString &path)
{
    const QFileInfo info(path);
    // A path that does not exist or is an empty folder is free. Hidden entries count as content.
    return info.exists() && !(info.isDir() && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                 QDir::Hidden | QDir::System));
}

} // namespace

NewShareDefaults NewShareDefaults::forLinux(const QString &homePath)
{
    // Written out in full: sshfs and the mount table know nothing of "~".
    return {.mountPointFolder = QDir(homePath).filePath(QStringLiteral("Remote"))};
}

NewShareDefaults NewShareDefaults::forMacOS()
{
    return {.mountPointFolder = QStringLiteral("/Volumes"),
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
    // The general values go in first, so that the platform's own, set below, replace them.
    for (const ShareField &field : ShareFields::all())
        field.putNewShareValue(share);
    share.localMountPoint = QDir(mountPointFolder).filePath(QStringLiteral("NewShare"));
    share.followSymlinks = followSymlinks;
    share.kernelCache = kernelCache;
    share.cacheTimeoutUse = cacheTimeoutUse;
    return share;
}

SSHFSShare NewShareDefaults::makeShareToEdit(const QStringList &takenMountPoints) const
{
    SSHFSShare share = makeShare();
    // The user names the server; a made-up one would only fail later.
    share.host.clear();
    share.name = nameFor(share.host);
    share.localMountPoint = mountPointFor(share.name, takenMountPoints);
    return share;
}

QString NewShareDefaults::nameFor(const QString &host)
{
    const QString server = host.trimmed();
    if (!server.isEmpty())
        return server;
    // The name field's own default is put into a scratch share, so the text is not repeated here.
    SSHFSShare unnamed{};
    for (const ShareField &field : ShareFields::all()) {
        if (field.memberOf<QString>() == &SSHFSShare::name)
            field.putNewShareValue(unnamed);
    }
    return unnamed.name;
}

QString NewShareDefaults::mountPointFor(const QString &name, const QStringList &taken) const
{
    // Cleaned so that "/mnt/web/" and "/mnt/web" count as the same folder.
    QStringList cleaned;
    for (const QString &path : taken)
        cleaned << QDir::cleanPath(path);
    const QString base = QDir(mountPointFolder).filePath(folderName(name));
    QString candidate = base;
    // If "web" is taken, "web 2" is tried next, then "web 3", until one is neither in the list nor
    // in use on disk.
    for (int number = 2; cleaned.contains(candidate) || inUse(candidate); ++number)
        candidate = base + u' ' + QString::number(number);
    return candidate;
}
