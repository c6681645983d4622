#include "SettingsLock.h"

#include "PrivateFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long past any real transaction, which holds the lock for one read and one write.
constexpr int patienceMs = 30'000;
constexpr int pollMs = 5;

// Whether the locked descriptor is still the file at path: one removed or replaced after we
// opened it locks nobody out.
bool isFileAt(int descriptor, const QByteArray &path)
{
    struct stat held = {};
    struct stat there = {};
    return ::fstat(descriptor, &held) == 0 && ::stat(path.constData(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

} // namespace

SettingsLock::SettingsLock(const QString &settingsFile)
    : m_settingsFile(settingsFile)
{}

SettingsLock::~SettingsLock()
{
    release();
}

QString SettingsLock::lockFileName(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".flock");
}

void SettingsLock::release()
{
    // Closing lets go of the lock; the file stays for the next writer.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

bool SettingsLock::acquire(QString *error)
{
    const QByteArray path = QFile::encodeName(lockFileName(m_settingsFile));
    const QDeadlineTimer deadline(patienceMs);
    int cause = PrivateFiles::makeFolder(QFileInfo(m_settingsFile).absolutePath());
    while (cause == 0) {
        if (m_descriptor < 0)
            m_descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, PrivateFiles::fileMode);
        if (m_descriptor < 0) {
            cause = errno;
        } else if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (isFileAt(m_descriptor, path))
                return true;
            release();
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            cause = errno;
        } else if (deadline.hasExpired()) {
            release();
            if (error)
                *error = tr("the settings file %1 could not be written: another program held its lock for %2 "
                            "seconds")
                             .arg(m_settingsFile)
                             .arg(patienceMs / 1000);
            return false;
        } else {
            QThread::msleep(pollMs);
        }
    }
    release();
    if (error)
        *error = tr("the settings file %1 could not be written: it cannot be locked (%2)")
                     .arg(m_settingsFile, qt_error_string(cause));
    return false;
}
