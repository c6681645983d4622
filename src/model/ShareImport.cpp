/*
 * Adds shares from another list to the user's own. A share that matches an existing one in
 * everything but its identity and labels is skipped and counted; the rest are given an id, name
 * and mount point not yet taken. The shares in others count as existing but are not changed.
 */
#include "ShareImport.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

SSHFSShare comparable(SSHFSShare share)
{
    // Levels what may differ between two equal shares, so that the plain == decides on the rest.
    share.id = QUuid();
    share.password.reset();
    share.name.clear();
    share.localMountPoint.clear();
    share.unknown = {};
    share.managedBy.clear();
    return share;
}

QString uniqueName(const QString &name, const QStringList &taken)
{
    QString candidate = name;
    // With “Files” and “Files 2” taken, “Files” becomes “Files 3”.
    for (int number = 2; taken.contains(candidate); ++number)
        candidate = name + u' ' + QString::number(number);
    return candidate;
}

} // namespace

bool ShareImport::sameShare(const SSHFSShare &one, const SSHFSShare &other)
{
    return comparable(one) == comparable(other);
}

ShareImport::Counts ShareImport::merge(QList<SSHFSShare> &own, const QList<SSHFSShare> &others,
                                       const QList<SSHFSShare> &incoming, const NewShareDefaults &defaults)
{
    // Compared with what was there before: two shares of the file that differ only in name
    // are both added.
    const QList<SSHFSShare> before = own + others;
    QSet<QUuid> ids;
    QStringList names;
    QStringList mountPoints;
    for (const SSHFSShare &share : before) {
        ids.insert(share.id);
        names << share.name;
        // Cleaned so that “/mnt/a/” and “/mnt/a” count as one folder.
        mountPoints << QDir::cleanPath(share.localMountPoint);
    }
    Counts counts;
    for (SSHFSShare share : incoming) {
        if (std::any_of(before.cbegin(), before.cend(),
                        [&](const SSHFSShare &there) { return sameShare(there, share); })) {
            ++counts.skipped;
            continue;
        }
        if (ids.contains(share.id))
            share.id = QUuid::createUuid();
        share.name = uniqueName(share.name, names);
        // Comes after the renaming, since the new folder is named after the final name.
        if (mountPoints.contains(QDir::cleanPath(share.localMountPoint)))
            share.localMountPoint = defaults.mountPointFor(share.name, mountPoints);
        share.password.reset();
        share.managedBy.clear();
        // Recorded at once, so that later incoming shares avoid these too.
        ids.insert(share.id);
        names << share.name;
        mountPoints << QDir::cleanPath(share.localMountPoint);
        own.append(share);
        ++counts.added;
    }
    return counts;
}
