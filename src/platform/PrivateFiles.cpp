/*
 * Creates a folder and its missing parents with owner-only permissions, working on the cleaned
 * absolute path.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Goes up only on ENOENT: for /a/b/c with just /a present, /a/b is made before /a/b/c is tried
// again.
int makeFolders(const QByteArray &path)
{
    if (::mkdir(path.constData(), PrivateFiles::folderMode) == 0 || errno == EEXIST)
        return 0;
    const int cause = errno;
    const qsizetype slash = path.lastIndexOf('/');
    if (cause != ENOENT || slash <= 0)
        return cause;
    if (const int above = makeFolders(path.left(slash)))
        return above;
    // Something else may have made the folder meanwhile, so EEXIST is success here too.
    return ::mkdir(path.constData(), PrivateFiles::folderMode) == 0 || errno == EEXIST ? 0 : errno;
}

} // namespace

int PrivateFiles::makeFolder(const QString &path)
{
    return makeFolders(QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath())));
}
