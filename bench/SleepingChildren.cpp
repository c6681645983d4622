/*
 * Starts the requested number of detached sleepers, keeps the pid of each that launched, and sends
 * SIGKILL to those pids on destruction.
 */
#include "SleepingChildren.h"

#include <QProcess>

#include <signal.h>

SleepingChildren::SleepingChildren(int count)
{
    for (int i = 0; i < count; ++i) {
        qint64 pid = 0;
        if (QProcess::startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("600")}, QString(), &pid))
            m_pids << pid;
    }
}

SleepingChildren::~SleepingChildren()
{
    for (const qint64 pid : std::as_const(m_pids))
        ::kill(pid_t(pid), SIGKILL);
}
