/*
 * Takes one mount down by working through a list of steps, reading the mount table before each one
 * to see whether the share is still listed. run() packs the request into a shared Job and queues
 * next(), which takes the first step left and comes back once that step has ended or run out of
 * time. What a step's program reports decides nothing: only the table does. closeMasters() stands
 * apart from this and ends ssh masters side by side under one time limit.
 */
#include "ForcedUnmount.h"

#include "mount/ssh/SshInvocation.h"
#include "platform/ChildProcess.h"
#include "platform/Log.h"
#include "platform/ProcessList.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <csignal>
#include <utility>

namespace {
const QString logPrefix = QStringLiteral("[ForcedUnmount] ");
}

const ForcedUnmount::Steps ForcedUnmount::beforeSleep{Step::unmount, Step::endOwnSshfs, Step::detach};
// With sshfs killed first, the ordinary unmount that follows has no silent server to wait for.
const ForcedUnmount::Steps ForcedUnmount::stale{Step::endOwnSshfs, Step::unmount, Step::detach};

struct ForcedUnmount::Job {
    SSHFSShare share;
    Steps steps;
    int stepLimitMs = 0;
    Done done;
    QString mountPoint;
};

ForcedUnmount::ForcedUnmount(SystemProfile profile, QObject *parent)
    : QObject(parent)
    , m_profile(std::move(profile))
    , m_sshfsPath(m_profile.resourcePath(m_profile.sshfsResource))
    , m_scans(m_profile)
{}

bool ForcedUnmount::isListed(const SSHFSShare &share) const
{
    // Unreadable counts as listed: nothing is taken for gone on a guess.
    const auto table = m_scans.mountTable();
    return !table || MountScans::isListed(share, *table);
}

void ForcedUnmount::run(const SSHFSShare &share, const Steps &steps, int stepLimitMs, Done done)
{
    // The Job is shared because the finish handler and the timer of a step both hold it until the
    // next step is due.
    auto job = std::make_shared<Job>(Job{share, steps, stepLimitMs, std::move(done), {}});
    const auto table = m_scans.mountTable();
    job->mountPoint =
        table ? MountScans::canonicalMountPoint(share.localMountPoint, *table) : share.localMountPoint;
    // Queued even when nothing is mounted, so done never runs before run() has returned to its
    // caller.
    QMetaObject::invokeMethod(
        this, [this, job] { next(job); }, Qt::QueuedConnection);
}

void ForcedUnmount::next(const std::shared_ptr<Job> &job)
{
    // Checked before the first step too: a share that is not listed gets done(true) with no
    // program run. A table that cannot be read keeps the steps going, and ends in done(false) once
    // they are used up.
    if (!isListed(job->share) || job->steps.isEmpty()) {
        const bool gone = !isListed(job->share);
        if (!gone)
            logLine(LogCategory::mount(),
                    logPrefix + QStringLiteral("%1 is still mounted.").arg(job->mountPoint));
        job->done(gone);
        return;
    }
    const Step step = job->steps.takeFirst();
    switch (step) {
    case Step::unmount:
        runProgram(job, m_profile.tryUnmountArgumentsBefore + QStringList{job->mountPoint});
        return;
    case Step::endOwnSshfs:
        endOwnSshfs(job->share);
        // Nothing is waited for after the kill, so only the steps that run a program use up time:
        // beforeSleep with a limit of 2000 ms takes about 4000 ms at worst, for unmount and
        // detach.
        next(job);
        return;
    case Step::detach:
        runProgram(job, m_profile.unmountArguments(job->mountPoint));
        return;
    }
}

void ForcedUnmount::runProgram(const std::shared_ptr<Job> &job, const QStringList &arguments)
{
    ChildProcess::Command command;
    command.program = m_profile.unmountProgram;
    command.arguments = arguments;
    command.relayPrefix = QStringLiteral("[%1 stdout/stderr] ").arg(QFileInfo(command.program).fileName());
    command.relayCategory = &LogCategory::mount();
    command.graceMs = 200;
    QPointer<ChildProcess> child = ChildProcess::start(command, this);
    // Both the child's end and the timer may call go; without this flag one step could advance the
    // job twice, skipping a step's wait or calling done again.
    auto once = std::make_shared<bool>(false);
    auto go = [this, job, once] {
        if (std::exchange(*once, true))
            return;
        next(job);
    };
    // The child is the timer's context, so a child deleted before the limit takes its timer with
    // it.
    connect(child, &ChildProcess::finished, this, go);
    // An unmount that waits on a server that no longer answers is left to the kernel.
    QTimer::singleShot(job->stepLimitMs, child.data(), [child, go] {
        logLine(LogCategory::mount(), logPrefix + QStringLiteral("An unmount hangs; going on without it."));
        child->abandon();
        go();
    });
}

void ForcedUnmount::endOwnSshfs(const SSHFSShare &share)
{
    if (m_sshfsPath.isEmpty())
        return;
    for (const qint64 pid : ProcessList::ownProcesses(m_profile, m_sshfsPath, share.processTag())) {
        logLine(LogCategory::mount(),
                logPrefix + QStringLiteral("Ending sshfs %1 of %2").arg(pid).arg(share.name));
        ::kill(pid_t(pid), SIGKILL);
    }
}

void ForcedUnmount::closeMasters(const QStringList &controlPaths, int limitMs, std::function<void()> done)
{
    // With three sockets this goes 3, 2, 1, 0 and the third child to end calls finish; if the
    // limit comes first, the later call finds once already set.
    auto left = std::make_shared<int>(int(controlPaths.size()));
    auto once = std::make_shared<bool>(false);
    auto finish = [done, once] {
        if (!std::exchange(*once, true))
            done();
    };
    if (controlPaths.isEmpty()) {
        QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(limitMs, this, finish);
    for (const QString &path : controlPaths) {
        ChildProcess::Command command;
        command.program = m_profile.sshProgram;
        command.arguments = SshInvocation::masterExit(path);
        command.limitMs = limitMs;
        command.graceMs = 100;
        ChildProcess *child = ChildProcess::start(command, this);
        connect(child, &ChildProcess::finished, this, [left, finish] {
            if (--*left == 0)
                finish();
        });
    }
}
