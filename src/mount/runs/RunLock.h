#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

class QObject;

// A run held across every process of the user: flock(2) on a file of the private folder, which
// the kernel lets go when its holder ends, however it ends. Runs of one share (mounts, unmounts,
// recoveries) and the logins that open one master take turns through it, whether they come from
// the tray, its background tries or any number of command lines. Within one process two holders
// exclude each other too, since each opens the file anew.
class RunLock
{
public:
    using Held = std::shared_ptr<RunLock>;
    // held is empty once patienceMs have passed; waited tells whether another run held the lock
    // first, whose outcome the caller may now find in place.
    using Taken = std::function<void(Held held, bool waited)>;

    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    // Calls taken later, on context's thread. Without a private folder the run goes on unlocked.
    static void whenFree(QObject *context, const QString &name, int patienceMs, Taken taken);
    // Whether some run holds the lock now, in this process or another.
    static bool isHeld(const QString &name);
    static QString shareLockName(const QUuid &share);

    void release();

private:
    explicit RunLock(int descriptor);
    // -1 when the lock is held elsewhere, -2 when it cannot be used at all.
    static int tryTake(const QString &name);

    int m_descriptor = -1;
};
