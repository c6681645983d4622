#include "MountPointPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace {

// Linux gives up after 40 links too.
constexpr int linkLimit = 40;

QString resolvedDirectory(const QString &directory)
{
    // A folder that does not exist yet keeps its spelling; the mount run creates it.
    const QString resolved = QFileInfo(directory).canonicalFilePath();
    return resolved.isEmpty() ? directory : resolved;
}

QString joined(const QString &directory, const QString &name)
{
    return directory.endsWith(u'/') ? directory + name : directory + u'/' + name;
}

// The target of a symbolic link at path, or empty when path is none.
QString linkTarget(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return {};
    std::array<char, 4096> target = {};
    const ssize_t length = ::readlink(encoded.constData(), target.data(), target.size() - 1);
    return length > 0 ? QFile::decodeName(QByteArray(target.data(), length)) : QString();
}

} // namespace

QString MountPointPath::canonical(const QString &path, const IsMountPoint &isMountPoint)
{
    QString current = QDir::cleanPath(path);
    for (int links = 0; links < linkLimit; ++links) {
        if (!QDir::isAbsolutePath(current) || current == QStringLiteral("/"))
            return current;
        const QFileInfo parts(current);
        const QString candidate = joined(resolvedDirectory(parts.path()), parts.fileName());
        if (isMountPoint(candidate))
            return candidate;
        const QString target = linkTarget(candidate);
        if (target.isEmpty())
            return candidate;
        current = QDir::cleanPath(QDir::isAbsolutePath(target) ? target
                                                               : joined(QFileInfo(candidate).path(), target));
    }
    return current;
}
