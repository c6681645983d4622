/*
 * Makes the folder for a mount usable, or says why it cannot be. prepare takes an existing folder
 * as it is; otherwise it walks up from the wanted path to the nearest one that exists and creates
 * what is missing from the top down. Refusals are logged here before they are returned.
 */
#include "MountPointFolder.h"

#include "model/NewShareDefaults.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

MountOutcome unusable(const QString &path, const QString &why)
{
    logLine(LogCategory::mount(), QStringLiteral("Mount point %1 cannot be used: %2").arg(path, why));
    // The alert names the path; the detail is the cause alone.
    return MountOutcome::failure(MountOutcome::Reason::mountPointUnusable, why);
}

bool isInside(const QString &path, const QString &folder)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    // The added slash keeps /home/u/Remote2 from counting as inside /home/u/Remote; the folder
    // itself counts.
    return path == cleanFolder || path.startsWith(cleanFolder + u'/');
}

} // namespace

QString MountPointFolder::defaultFolder()
{
    return NewShareDefaults::current().mountPointFolder;
}

MountOutcome MountPointFolder::prepare(const QString &path, const QString &parentsMayBeIn)
{
    const QFileInfo existing(path);
    if (existing.isDir())
        return MountOutcome::success();
    if (existing.exists())
        return unusable(path, tr("not a folder"));
    if (!QDir::isAbsolutePath(path))
        return unusable(path, tr("not an absolute path"));
    const QString target = QDir::cleanPath(path);
    QStringList missing;
    // Prepending puts the outermost folder first, the order mkdir needs: with only /home/u there,
    // /home/u/Remote/a gives Remote, then Remote/a. An absolute path ends the walk at the root at
    // the latest.
    for (QString current = target; !QFileInfo::exists(current); current = QFileInfo(current).path())
        missing.prepend(current);
    // Only the folder itself, unless it lies in the folder of new shares: there whole paths are ours.
    const QString parent = QFileInfo(target).path();
    if (missing.size() > 1 && !isInside(parent, parentsMayBeIn)) {
        logLine(
            LogCategory::mount(),
            QStringLiteral("Mount point %1 cannot be used: its folder %2 does not exist").arg(path, parent));
        return MountOutcome::failure(MountOutcome::Reason::mountPointParentMissing, parent);
    }
    for (const QString &directory : std::as_const(missing)) {
        // A folder another process made since the walk is no error; the check at the end tells
        // whether it is a folder.
        if (::mkdir(QFile::encodeName(directory).constData(), 0700) != 0 && errno != EEXIST)
            return unusable(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return QFileInfo(path).isDir() ? MountOutcome::success() : unusable(path, tr("not a folder"));
}
