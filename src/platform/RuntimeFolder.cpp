/*
 * Chooses a base folder, then makes and checks first it and then the folder inside, since mkdir
 * creates one level only.
 */
#include "RuntimeFolder.h"

#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Made if missing; then it must be ours and closed to everyone else.
bool isPrivateFolder(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    ::mkdir(encoded.constData(), 0700);
    struct stat status = {};
    // lstat does not follow a link, so a link to a folder fails S_ISDIR. Mode 0750 fails too: 0750
    // & 077 is 050.
    return ::lstat(encoded.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

} // namespace

QString RuntimeFolder::path()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::tempPath() + QStringLiteral("/hollowmere-") + QString::number(::getuid());
    const QString path = base + QStringLiteral("/hollowmere");
    if (!isPrivateFolder(base) || !isPrivateFolder(path)) {
        logLine(LogCategory::platform(), QStringLiteral("Cannot use the private folder ") + path);
        return {};
    }
    return path;
}
