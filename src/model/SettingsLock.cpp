#include "SettingsLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Long past any real transaction, which holds the lock for one read and one write; a holder
// that died is noticed by its process id at once.
constexpr int patienceMs = 30'000;
constexpr int pollMs = 10;

// QLockFile keeps the cause of a failure to itself; the folder tells it again.
int causeIn(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    if (::access(path.constData(), W_OK) != 0)
        return errno;
    struct statvfs space = {};
    if (::statvfs(path.constData(), &space) == 0 && space.f_bavail == 0)
        return ENOSPC;
    return EIO;
}

} // namespace

SettingsLock::SettingsLock(const QString &settingsFile)
    : m_settingsFile(settingsFile)
    , m_lock(settingsFile + QStringLiteral(".lock"))
{}

bool SettingsLock::acquire(QString *error)
{
    const QString folder = QFileInfo(m_settingsFile).absolutePath();
    QDir().mkpath(folder);
    const QDeadlineTimer deadline(patienceMs);
    // Short polls: QLockFile's own wait doubles its sleep, which would keep a writer waiting
    // long after a crowd of others is done.
    while (!m_lock.tryLock(pollMs)) {
        if (m_lock.error() != QLockFile::LockFailedError) {
            if (error)
                *error = tr("the settings file %1 could not be written: it cannot be locked (%2)")
                             .arg(m_settingsFile, qt_error_string(causeIn(folder)));
            return false;
        }
        if (deadline.hasExpired()) {
            if (error)
                *error = tr("the settings file %1 could not be written: another program held its lock for %2 "
                            "seconds")
                             .arg(m_settingsFile)
                             .arg(patienceMs / 1000);
            return false;
        }
    }
    return true;
}
