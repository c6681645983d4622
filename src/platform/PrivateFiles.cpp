/*
 * Creates folders from the nearest existing one downwards, and replaces files in one step with
 * their mode set before the contents go in.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

int makeFolders(const QByteArray &path)
{
    if (::mkdir(path.constData(), PrivateFiles::folderMode) == 0 || errno == EEXIST)
        return 0;
    // Saved at once, since later calls may change errno.
    const int cause = errno;
    const qsizetype slash = path.lastIndexOf('/');
    if (cause != ENOENT || slash <= 0)
        return cause;
    // Reached only when a parent is missing. For /a/b/c with just /a present, this makes /a/b, and
    // then the mkdir below makes c.
    if (const int above = makeFolders(path.left(slash)))
        return above;
    return ::mkdir(path.constData(), PrivateFiles::folderMode) == 0 || errno == EEXIST ? 0 : errno;
}

} // namespace

bool PrivateFiles::writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    // QSaveFile takes the mode of the file it replaces, or else what the umask leaves.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(contents) == contents.size() && file.commit();
}

int PrivateFiles::makeFolder(const QString &path)
{
    return makeFolders(QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath())));
}
