// Once the server is reached: the mount point, sshfs, and what the mount table then says.
#include "MountRun.h"

#include "mount/runs/ClosedMountPoint.h"
#include "mount/runs/MountPointFolder.h"
#include "mount/runs/ShareLeftovers.h"
#include "mount/runs/SshfsArguments.h"
#include "mount/ssh/SshDiagnosis.h"
#include "mount/ssh/SshPrompt.h"
#include "mount/state/MountScans.h"
#include "mount/trust/OnceKnownHost.h"
#include "platform/Log.h"
#include "platform/ReadAheadWindow.h"
#include "platform/Setting.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <unistd.h>

using RunSteps::finishLater;

namespace {

// How long a mount's end waits for the udev helper to hand its read-ahead window over; a
// loaded machine runs the helper late, and a command line that has ended sets nothing.
constexpr int readAheadHandOverMs = 1000;
// At this step the helper's second is cut into about 1000 / 20 = 50 looks.
constexpr int readAheadPollMs = 20;

} // namespace

MountRun::Completion MountRun::thenSshfs(const SshInvocation &invocation, Completion completion)
{
    // The start carries no login log, which tells startSshfs that the login is done and sshfs need
    // not open a master. A failure to reach the server ends the run unchanged, before the mount
    // point is touched.
    return [this, invocation, completion](const MountOutcome &reachable) {
        if (reachable.succeeded())
            prepareMountPoint({invocation}, completion);
        else
            completion(reachable);
    };
}

void MountRun::mountOpeningMaster(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                                  Completion completion)
{
    const SSHFSShare &share = invocation.share();
    // Here sshfs's own ssh is the login. The log file in the start makes startSshfs ask for a
    // master, and openingTheMaster reports it to the scheduler only if the mount succeeds, before
    // the completion below runs.
    prepareMountPoint({invocation, ShareLeftovers::loginLog(share)},
                      openingTheMaster(share, ride, [this, share, completion](const MountOutcome &outcome) {
                          // accept-new asks about no key; one taken all the same leaves the user's file.
                          for (const OnceKnownHost &key : m_prompts.takeAcceptedOnce(share.keychainAccount()))
                              key.keep();
                          completion(outcome);
                      }));
}

void MountRun::prepareMountPoint(const SshfsStart &start, Completion completion)
{
    const SSHFSShare &share = start.invocation.share();
    // Has to come before the folder is prepared: that step stats the path, which could hang on a
    // mount that does not answer.
    if (m_scans.isMountPointInUse(share.localMountPoint)) {
        finishLater(this, completion,
                    MountOutcome::failure(MountOutcome::Reason::mountPointInUse, share.localMountPoint));
        return;
    }
    const QString sshfs = m_profile.resourcePath(m_profile.sshfsResource);
    if (sshfs.isEmpty()) {
        finishLater(this, completion,
                    MountOutcome::failure(MountOutcome::Reason::programMissing, QStringLiteral("sshfs")));
        return;
    }
    // Left until last because it may create folders, which should not appear for a run that is
    // refused anyway.
    if (MountOutcome refused = canStartSshfs(share); !refused.succeeded()) {
        logLine(LogCategory::mount(), QStringLiteral("Mount result for %1: FAILED").arg(share.name));
        finishLater(this, completion, std::move(refused));
        return;
    }
    // Questions are counted from here on, as the refusals above started no ssh. A second try calls
    // startSshfs directly, so both tries share this one wrapper and its start time.
    startSshfs(sshfs, start, countingQuestions(share, std::move(completion)));
}

MountOutcome MountRun::canStartSshfs(const SSHFSShare &share) const
{
    // No login or host starts with "-"; sshfs would take such a source for an option.
    if (MountScans::remoteSource(share).startsWith(QLatin1Char('-'))) {
        logLine(LogCategory::mount(),
                QStringLiteral("Refusing a login that starts with \"-\": ") + share.user);
        return MountOutcome::failure(MountOutcome::Reason::optionRefused,
                                     tr("a login or host that starts with \"-\""));
    }
    // Where the profile does not create missing mount points, the path is neither checked nor made
    // here, and sshfs itself has to cope with it.
    return m_profile.createsMissingMountPoint ? MountPointFolder::prepare(share.localMountPoint)
                                              : MountOutcome::success();
}

void MountRun::startSshfs(const QString &sshfs, const SshfsStart &start, Completion completion)
{
    const SSHFSShare &share = start.invocation.share();
    std::optional<SshInvocation::MasterLogin> opensMaster;
    if (!start.loginLog.isEmpty()) {
        // Lines left by an earlier run would otherwise be read as the words of this login.
        QFile::remove(start.loginLog);
        opensMaster = SshInvocation::MasterLogin{m_profile.sshProgram, start.loginLog};
    }
    const QStringList arguments =
        SshfsArguments::build(start.invocation, m_profile.dialect, m_random, opensMaster);
    logLine(LogCategory::mount(), QStringLiteral("Running: ") + (QStringList{sshfs} + arguments).join(u' '));
    // Open to writes only while sshfs starts, so that nothing written there while away is lost.
    const auto folder = std::make_shared<ClosedMountPoint>(share.localMountPoint);

    ChildProcess::Command command;
    command.program = sshfs;
    command.arguments = arguments;
    command.environment = sshEnvironment(start.invocation);
    if (!start.loginLog.isEmpty())
        command.environment.insert(QString::fromLatin1(SshPrompt::loginLogVariable), start.loginLog);
    command.relayPrefix = QStringLiteral("[sshfs stdout/stderr] ");
    // Each try gets the whole limit: with 20 seconds, a start that is dropped late and tried again
    // can take nearly 40.
    command.limitMs = start.invocation.ours().connectTimeoutSeconds * 1000;
    ChildProcess *child =
        RunSteps::startChild(this, command, QStringLiteral("Failed to run sshfs: "), completion,
                             [this, sshfs, start, completion](const ChildProcess::Result &result) {
                                 sshfsEnded(sshfs, start, result, completion);
                             });
    // The handler shares ownership of folder and so keeps it alive after this method has returned.
    // It closes the folder when the process ends, whether or not the mount came up.
    connect(child, &ChildProcess::finished, this, [folder] { folder->close(); });
    connect(child, &ChildProcess::started, this, [](qint64 processId) {
        logLine(LogCategory::mount(), QStringLiteral("sshfs process started (PID: %1).").arg(processId));
    });
    followQuestions(child, share);
}

// The process that ended is the one that was started; an sshfs that serves the mount goes on in
// the background. Its exit code is therefore logged but does not decide.
void MountRun::sshfsEnded(const QString &sshfs, const SshfsStart &start, const ChildProcess::Result &result,
                          Completion completion)
{
    const SSHFSShare &share = start.invocation.share();
    logLine(LogCategory::mount(), QStringLiteral("sshfs terminated with exit code: %1").arg(result.exitCode));
    // Taken before the verdict, which comes later from a background thread; the text travels with
    // the callback.
    const QString said = takeLoginLog(share, start.loginLog);
    // The mount table decides; ssh's words, or else sshfs's own, say why it failed.
    verdict(share, [this, sshfs, start, result, said, completion](const MountOutcome &mounted) {
        // A mount that sshfs left and no longer serves says so itself.
        if (mounted.succeeded() || mounted.reason() == MountOutcome::Reason::sshfsEnded) {
            completion(mounted);
            return;
        }
        // A server past its limit of new connections drops some at start; one more try.
        if (!start.retried && !result.limitReached && !said.isEmpty() &&
            SshDiagnosis::droppedAtStart(said, 255)) {
            // The true marks the second try, so a further drop is reported as a failure instead of
            // starting a third.
            startSshfs(sshfs, {start.invocation, start.loginLog, true}, completion);
            return;
        }
        // The mount table has already said that the mount failed, so 1 is passed whatever sshfs
        // returned, even 0. ssh's log is preferred because it names the cause at first hand;
        // sshfs's output serves when there is none.
        const MountOutcome failed =
            SshDiagnosis::outcome(said.isEmpty() ? result.text : said, 1, MountOutcome::Reason::sshfsFailed);
        // ssh's own connect timeout is the same limit.
        completion(result.limitReached || failed.reason() == MountOutcome::Reason::noAnswer
                       ? MountOutcome::noAnswerWithin(start.invocation.ours().connectTimeoutSeconds)
                       : failed);
    });
}

QString MountRun::takeLoginLog(const SSHFSShare &share, const QString &file)
{
    if (file.isEmpty())
        return {};
    // At most the first 64 KiB, 65536 bytes, are read. A file that is missing or cannot be opened
    // counts as an empty one, and sshfsEnded then falls back on sshfs's output.
    QFile log(file);
    const QString said =
        log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.read(64 * 1024)).trimmed() : QString();
    // The master goes on writing to the file it opened; a reconnect's ssh makes a new one.
    QFile::remove(file);
    if (!said.isEmpty())
        logLine(LogCategory::mount(),
                QStringLiteral("ssh's login for share %1 said: %2").arg(share.name, said));
    return said;
}

void MountRun::verdict(const SSHFSShare &share, Completion completion)
{
    // Read before the task starts and handed over by value, so that the background thread does not
    // touch the settings. With 0 or less the window is left alone.
    const qint64 window = Settings::readAheadKiB.value().toLongLong();
    m_background.start([this, share, completion, window] {
        QString error;
        const Served found = served(share, &error);
        // Done before the success is queued, so the completion may come up to about a second later
        // while the helper is awaited.
        if (found == Served::yes && window > 0)
            setReadAheadWindow(share.localMountPoint, window);
        logLine(LogCategory::mount(), QStringLiteral("Mount result for %1: %2")
                                          .arg(share.name, found == Served::yes ? QStringLiteral("SUCCESS")
                                                                                : QStringLiteral("FAILED")));
        switch (found) {
        case Served::yes:
            finishLater(this, completion, MountOutcome::success());
            return;
        // sshfsEnded passes this outcome on as it is. The error is empty when the sshfs process
        // has ended, as served fills it in only when the mount gives an error.
        case Served::broken:
            finishLater(this, completion, MountOutcome::failure(MountOutcome::Reason::sshfsEnded, error));
            return;
        case Served::no:
            // sshfsEnded takes this as the sign to look for the cause in what ssh or sshfs said.
            finishLater(
                this, completion,
                MountOutcome::failure(MountOutcome::Reason::sshfsFailed,
                                      tr("the mount table does not list %1").arg(share.localMountPoint)));
            return;
        }
    });
}

void MountRun::whenServed(const SSHFSShare &share, std::function<void(Served served)> served)
{
    m_background.start([this, share, served] {
        // The parameter hides the method of the same name, hence this->.
        const Served found = this->served(share);
        // With this object as context the callback runs on its thread, and is dropped if the
        // object goes first.
        QMetaObject::invokeMethod(
            this, [served, found] { served(found); }, Qt::QueuedConnection);
    });
}

// The order matters. On a plain folder access would succeed, so the table has to list the mount
// first; and access may block on an sshfs that hangs, so it comes last and belongs on a background
// thread.
MountRun::Served MountRun::served(const SSHFSShare &share, QString *error) const
{
    if (!m_scans.isMounted(share))
        return Served::no;
    if (!m_scans.hasRunningProcess(share)) {
        logLine(LogCategory::mount(),
                QStringLiteral("The mount of %1 is listed, but its sshfs has ended.").arg(share.name));
        return Served::broken;
    }
    // sshfs answers F_OK itself; it also waits for the answer to FUSE's first request.
    if (::access(QFile::encodeName(share.localMountPoint).constData(), F_OK) != 0) {
        // Read at once, as the logging below may change errno.
        const QString cause = qt_error_string(errno);
        logLine(LogCategory::mount(),
                QStringLiteral("The mount of %1 does not answer: %2").arg(share.name, cause));
        if (error)
            *error = cause;
        return Served::broken;
    }
    return Served::yes;
}

void MountRun::setReadAheadWindow(const QString &mountPoint, qint64 kib)
{
    if (!ReadAheadWindow::mayWrite(m_profile, mountPoint)) {
        // Without a helper waiting would bring nothing, so the mount's end is not held up.
        if (!ReadAheadWindow::helperWillCome(m_profile)) {
            logLine(LogCategory::mount(),
                    QStringLiteral("The read-ahead window of %1 stays the kernel's: no udev helper "
                                   "hands it over")
                        .arg(mountPoint));
            return;
        }
        const QDeadlineTimer deadline(readAheadHandOverMs);
        // Ends as soon as the window can be written or the time is up. The write is tried in both
        // cases, and a failed one is passed over silently: the mount works without it.
        while (!ReadAheadWindow::mayWrite(m_profile, mountPoint) && !deadline.hasExpired())
            QThread::msleep(readAheadPollMs);
    }
    if (ReadAheadWindow::write(m_profile, mountPoint, kib))
        logLine(LogCategory::mount(),
                QStringLiteral("Read-ahead window of %1: %2 KiB").arg(mountPoint).arg(kib));
}
