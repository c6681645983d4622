/*
 * Opens a path, checks what was opened and reads it within a size limit. The check uses the
 * descriptor, so it concerns the very file that is read, even if the path is replaced meanwhile.
 * An empty message from readOpened means success.
 */
#include "RegularFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString cannotRead(const QString &path, int cause)
{
    return RegularFile::tr("%1 cannot be read: %2").arg(path, qt_error_string(cause));
}

// Why the opened file is not read; empty when its bytes are in *bytes.
QString readOpened(int descriptor, const QString &path, QByteArray *bytes)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return cannotRead(path, errno);
    if (!S_ISREG(status.st_mode))
        return RegularFile::tr("%1 is not a regular file").arg(path);
    int cause = 0;
    // A file already too large is not read; cause stays 0 and the size test below reports it.
    if (status.st_size <= RegularFile::maxBytes)
        *bytes = RegularFile::readFrom(descriptor, RegularFile::maxBytes, &cause);
    if (cause != 0)
        return cannotRead(path, cause);
    if (status.st_size > RegularFile::maxBytes || bytes->size() > RegularFile::maxBytes)
        return RegularFile::tr("%1 is larger than %2 bytes").arg(path).arg(RegularFile::maxBytes);
    return {};
}

} // namespace

QByteArray RegularFile::readFrom(int descriptor, qint64 limit, int *cause)
{
    QByteArray bytes;
    char buffer[16384];
    // At exactly limit bytes it reads once more, which tells a file that ends there from a longer
    // one.
    while (bytes.size() <= limit) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR) {
            *cause = errno;
            break;
        }
    }
    return bytes;
}

std::optional<QByteArray> RegularFile::read(const QString &path, QString *error)
{
    // O_NONBLOCK lets a FIFO without a writer open at once; O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0 && errno == ENOENT)
        return QByteArray();
    QByteArray bytes;
    const QString why = descriptor < 0 ? cannotRead(path, errno) : readOpened(descriptor, path, &bytes);
    // The message is already built, so close cannot disturb the errno it reports.
    if (descriptor >= 0)
        ::close(descriptor);
    if (why.isEmpty())
        return bytes;
    if (error)
        *error = why;
    return std::nullopt;
}
