/*
 * Takes an exclusive lock on a named file of the private folder and hands it out as a shared
 * object whose descriptor is the lock. One try that never blocks serves both the question whether
 * a run holds the lock and the waiting, which repeats the try from a timer until it succeeds or
 * the patience is used up. A lock that cannot be used is passed on as an object without a real
 * descriptor, so the caller still gets its turn.
 */
#include "RunLock.h"

#include "platform/Log.h"
#include "platform/PrivateFiles.h"
#include "platform/RuntimeFolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int pollMs = 20;
constexpr int unusable = -2;

} // namespace

RunLock::RunLock(int descriptor)
    : m_descriptor(descriptor)
{}

RunLock::~RunLock()
{
    release();
}

void RunLock::release()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    // A second release, or the destructor after one, must not close a number the system may have
    // given to another file by then.
    m_descriptor = -1;
}

QString RunLock::shareLockName(const QUuid &share)
{
    return QStringLiteral("share-") + share.toString(QUuid::WithoutBraces) + QStringLiteral(".lock");
}

int RunLock::tryTake(const QString &name)
{
    const QString folder = RuntimeFolder::path();
    if (folder.isEmpty())
        return unusable;
    const QByteArray path = QFile::encodeName(folder + u'/' + name);
    // Never removed, so that two runs never lock two different files.
    const int descriptor =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, PrivateFiles::fileMode);
    if (descriptor < 0) {
        logLine(LogCategory::mount(), QStringLiteral("Cannot open the lock %1: %2")
                                          .arg(QString::fromLocal8Bit(path), qt_error_string(errno)));
        return unusable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    // Kept before close, which may overwrite errno.
    const int cause = errno;
    ::close(descriptor);
    // An interrupted try counts as held, so that a waiting run tries again instead of going on
    // unlocked.
    return cause == EWOULDBLOCK || cause == EINTR ? -1 : unusable;
}

bool RunLock::isHeld(const QString &name)
{
    // Takes the lock for a moment to find out, so another run's try at that instant sees it held;
    // a lock that cannot be used counts as free.
    const int descriptor = tryTake(name);
    if (descriptor >= 0)
        ::close(descriptor);
    return descriptor == -1;
}

void RunLock::whenFree(QObject *context, const QString &name, int patienceMs, Taken taken)
{
    struct Wait {
        QString name;
        QDeadlineTimer deadline;
        Taken taken;
        bool waited = false;
    };
    auto wait = std::make_shared<Wait>(Wait{name, QDeadlineTimer(patienceMs), std::move(taken)});
    auto attempt = std::make_shared<std::function<void()>>();
    // The function holds itself only through the timer's call, so nothing is left once it ends.
    *attempt = [context, wait, weak = std::weak_ptr(attempt)] {
        const int descriptor = tryTake(wait->name);
        // With a patience of 0 the deadline has already passed, so there is a single try.
        if (descriptor == -1 && !wait->deadline.hasExpired()) {
            wait->waited = true;
            QTimer::singleShot(pollMs, context, [again = weak.lock()] {
                if (again)
                    (*again)();
            });
            return;
        }
        if (descriptor == -1) {
            logLine(LogCategory::mount(), QStringLiteral("Another run still holds %1.").arg(wait->name));
            wait->taken(nullptr, true);
            return;
        }
        wait->taken(Held(new RunLock(descriptor)), wait->waited);
    };
    // If context goes away first, the timer's call is dropped and taken is never called.
    QTimer::singleShot(0, context, [attempt] { (*attempt)(); });
}
