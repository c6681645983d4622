#include "ReplacedFile.h"

#include "PrivateFiles.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one path.
constexpr int linkHops = 40;

// The bytes behind a descriptor from its start; the errno of a failed read in *cause.
QByteArray readAll(int descriptor, int *cause)
{
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR) {
            *cause = errno;
            return bytes;
        }
    }
}

int writeAll(int descriptor, const QByteArray &contents)
{
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t written =
            ::write(descriptor, contents.constData() + done, size_t(contents.size() - done));
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            done += written;
    }
    return 0;
}

// Writes, syncs and reads back the new file; 0 or the errno of the step that failed.
int fill(int descriptor, const QByteArray &contents, mode_t mode)
{
    int cause = ::fchmod(descriptor, mode) == 0 ? 0 : errno;
    if (cause == 0)
        cause = writeAll(descriptor, contents);
    if (cause == 0 && ::fsync(descriptor) != 0)
        cause = errno;
    if (cause == 0 && ::lseek(descriptor, 0, SEEK_SET) != 0)
        cause = errno;
    if (cause == 0 && readAll(descriptor, &cause) != contents && cause == 0)
        cause = EIO;
    if (::close(descriptor) != 0 && cause == 0)
        cause = errno;
    return cause;
}

void syncFolder(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? file.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    if (const int handle = ::open(folder.constData(), O_RDONLY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

QString ReplacedFile::linkTarget(const QString &path)
{
    QString target = path;
    for (int hop = 0; hop < linkHops && QFileInfo(target).isSymLink(); ++hop) {
        const QString next = QFileInfo(target).symLinkTarget();
        if (next.isEmpty())
            break;
        target = next;
    }
    return target;
}

std::optional<QByteArray> ReplacedFile::read(const QString &path, QString *error)
{
    return RegularFile::read(path, error);
}

ReplacedFile::Outcome ReplacedFile::replace(const QString &path, const QByteArray &expected,
                                            const QByteArray &contents, QString *error)
{
    const QString targetPath = linkTarget(path);
    const QByteArray target = QFile::encodeName(targetPath);
    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    int cause = 0;
    // Read-only for everyone is the user's choice, also for root, whom access() lets write.
    if (exists && (old.st_mode & 0222) == 0)
        cause = EACCES;
    else if (exists && ::access(target.constData(), W_OK) != 0)
        cause = errno;
    else if (!exists)
        cause = PrivateFiles::makeFolder(QFileInfo(targetPath).absolutePath());
    const mode_t mode = exists ? old.st_mode & 07777 : PrivateFiles::fileMode;
    // Beside the file, so that the rename stays on one file system and replaces it at once.
    QByteArray temporary = target + ".XXXXXX";
    const int descriptor = cause == 0 ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (cause == 0 && descriptor < 0)
        cause = errno;
    if (cause == 0)
        cause = fill(descriptor, contents, mode);
    Outcome outcome = cause == 0 ? Outcome::replaced : Outcome::failed;
    // Read again at the last moment: what another program wrote meanwhile wins, we try again.
    if (outcome == Outcome::replaced && read(targetPath, error) != expected)
        outcome = Outcome::changedMeanwhile;
    if (outcome == Outcome::replaced && ::rename(temporary.constData(), target.constData()) != 0) {
        cause = errno;
        outcome = Outcome::failed;
    }
    if (outcome == Outcome::replaced)
        syncFolder(target);
    else if (descriptor >= 0)
        ::unlink(temporary.constData());
    if (outcome == Outcome::failed && error)
        *error = tr("%1 could not be written: %2").arg(targetPath, qt_error_string(cause));
    return outcome;
}
