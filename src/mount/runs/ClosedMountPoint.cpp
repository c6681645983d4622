#include "ClosedMountPoint.h"

#include "mount/state/MountScans.h"
#include "platform/Log.h"
#include "platform/PrivateFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// Without the search bits a file left in the folder (by an older version, or made while sshfs
// started) takes no appends either, and nothing in a folder inside it can be reached.
constexpr mode_t closedBits = S_IWUSR | S_IWGRP | S_IWOTH | S_IXUSR | S_IXGRP | S_IXOTH;
// What fusermount3 needs of the user: write access, and to enter the folder.
constexpr mode_t mountBits = S_IWUSR | S_IXUSR;

// The folder the bits were taken from, so that a folder made anew there is not given another's.
struct Record {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t bits = 0;

    bool names(const struct stat &status) const { return device == status.st_dev && inode == status.st_ino; }
};

void logFailure(const QString &what, const QString &path)
{
    logLine(LogCategory::mount(),
            QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

std::optional<Record> readRecord(const QString &file)
{
    QFile record(file);
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> words = record.readAll().simplified().split(' ');
    bool ok[3] = {false, false, false};
    if (words.size() != 3)
        return std::nullopt;
    Record read{static_cast<dev_t>(words[0].toULongLong(&ok[0])),
                static_cast<ino_t>(words[1].toULongLong(&ok[1])),
                static_cast<mode_t>(words[2].toUInt(&ok[2], 8) & closedBits)};
    return ok[0] && ok[1] && ok[2] ? std::optional(read) : std::nullopt;
}

bool writeRecord(const QString &file, const Record &record)
{
    if (PrivateFiles::makeFolder(QFileInfo(file).path()) != 0)
        return false;
    return PrivateFiles::writeFile(file, QByteArray::number(quint64(record.device)) + ' ' +
                                             QByteArray::number(quint64(record.inode)) + ' ' +
                                             QByteArray::number(uint(record.bits), 8) + '\n');
}

// A folder that is itself the root of a mount is left alone: its mode is the mounted one's.
bool isMountRoot(const QString &path, const struct stat &status)
{
    struct stat parent {
    };
    return ::stat(QFile::encodeName(QFileInfo(QDir::cleanPath(path)).path()).constData(), &parent) != 0 ||
           parent.st_dev != status.st_dev;
}

} // namespace

QString ClosedMountPoint::recordPath(const QString &path)
{
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(path)), QCryptographicHash::Sha256)
            .toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Hollowmere/mount-points/") + QString::fromLatin1(digest);
}

ClosedMountPoint::ClosedMountPoint(const QString &path)
    : m_path(path)
    , m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
{
    struct stat status {
    };
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0 || isMountRoot(path, status)) {
        logFailure(QStringLiteral("Cannot keep writes out of the mount point"), path);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return;
    }
    const QString file = recordPath(path);
    std::optional<Record> record = readRecord(file);
    if (!record || !record->names(status)) {
        record = Record{status.st_dev, status.st_ino, status.st_mode & closedBits};
        // Without the record the folder is still closed to writes: a lost file weighs more.
        if (!writeRecord(file, *record))
            logFailure(QStringLiteral("Cannot record the mode of the mount point"), path);
    }
    const mode_t writable = (status.st_mode & 07777) | record->bits | mountBits;
    if (writable != (status.st_mode & 07777) && ::fchmod(m_fd, writable) != 0)
        logFailure(QStringLiteral("Cannot open the mount point to sshfs"), path);
}

ClosedMountPoint::~ClosedMountPoint()
{
    close();
}

void ClosedMountPoint::close()
{
    if (m_fd < 0)
        return;
    struct stat status {
    };
    if (::fstat(m_fd, &status) != 0 || ::fchmod(m_fd, status.st_mode & 07777 & ~closedBits) != 0)
        logFailure(QStringLiteral("Cannot close the mount point to writes"), m_path);
    ::close(m_fd);
    m_fd = -1;
}

bool ClosedMountPoint::release(const QString &path, const QList<SSHFSShare> &stored)
{
    const QString folder = QDir::cleanPath(path);
    if (std::any_of(stored.cbegin(), stored.cend(), [&](const SSHFSShare &share) {
            return QDir::cleanPath(share.localMountPoint) == folder;
        }))
        return true;
    const QString file = recordPath(path);
    const std::optional<Record> record = readRecord(file);
    if (!record)
        return true;
    // Opening a mount that does not answer would hang.
    if (MountScans(SystemProfile::current()).isMountPointInUse(path)) {
        logLine(LogCategory::mount(),
                QStringLiteral("%1 stays closed: something is mounted there").arg(path));
        return false;
    }
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A folder gone has nothing to get back.
    if (fd < 0 && errno == ENOENT)
        return QFile::remove(file);
    struct stat status {
    };
    // Another folder there now, or a mount on top: not the one whose bits were taken.
    const bool ours = fd >= 0 && ::fstat(fd, &status) == 0 && record->names(status);
    const bool released = ours && ::fchmod(fd, (status.st_mode & 07777 & ~closedBits) | record->bits) == 0 &&
                          QFile::remove(file);
    if (!released)
        logFailure(QStringLiteral("Cannot give the mount point its mode back"), path);
    if (fd >= 0)
        ::close(fd);
    return released;
}
