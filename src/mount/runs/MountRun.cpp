#include "MountRun.h"

#include "model/SshConfigFile.h"
#include "mount/runs/ClosedMountPoint.h"
#include "mount/runs/MountPointFolder.h"
#include "mount/runs/RunLock.h"
#include "mount/runs/ShareLeftovers.h"
#include "mount/runs/SshfsArguments.h"
#include "mount/ssh/SftpBatch.h"
#include "mount/ssh/SshDiagnosis.h"
#include "mount/ssh/SshPrompt.h"
#include "mount/state/MountScans.h"
#include "mount/trust/GivenPasswords.h"
#include "mount/trust/OnceKnownHost.h"
#include "mount/trust/RefusedPassword.h"
#include "mount/trust/StoredSecret.h"
#include "platform/Log.h"
#include "platform/ReadAheadWindow.h"
#include "platform/Setting.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

#include <cerrno>

#include <unistd.h>

using RunSteps::finishLater;
using RunSteps::logPrefix;

namespace {

QString quotedList(const QStringList &arguments)
{
    QStringList quoted;
    for (QString argument : arguments) {
        argument.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""));
        quoted << QLatin1Char('"') + argument + QLatin1Char('"');
    }
    return QLatin1Char('[') + quoted.join(QLatin1String(", ")) + QLatin1Char(']');
}

QStringList sshSettingArguments(const QStringList &settings)
{
    QStringList arguments;
    for (const QString &setting : settings)
        arguments << QStringLiteral("-o") << setting;
    return arguments;
}

// The udev helper hands a new mount's read-ahead window to its owner within this time.
constexpr int readAheadRetryMs = 500;

} // namespace

MountRun::MountRun(const SystemProfile &profile, const MountScans &scans, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_scans(scans)
    , m_master([this](const QList<SSHFSShare> &shares) { return stillMounted(shares); })
{}

QList<QUuid> MountRun::stillMounted(const QList<SSHFSShare> &shares) const
{
    QList<QUuid> mounted;
    // What the table cannot tell counts as mounted, so that no seat takes a share too many.
    const auto table = m_scans.mountTable();
    for (const SSHFSShare &share : shares) {
        if (!table || MountScans::isListed(share, *table))
            mounted << share.id;
    }
    return mounted;
}

MountRun::~MountRun()
{
    m_background.waitForDone();
}

int MountRun::timeLimitSeconds()
{
    const int seconds = Settings::connectionTimeout.value().toInt();
    return seconds > 0 ? seconds : Settings::connectionTimeout.defaultValue.toInt();
}

QStringList MountRun::sshfsArguments(const SSHFSShare &share, int seat) const
{
    return SshfsArguments::build(share, m_profile.dialect, m_random, connection(share, seat));
}

QStringList MountRun::preflightArguments(const SSHFSShare &share, int seat) const
{
    // Before "-b", which turns on BatchMode (no prompts at all); ssh keeps a setting's first value.
    return SshConfigFile::arguments() +
           QStringList{QStringLiteral("-o"), QStringLiteral("BatchMode=no"), QStringLiteral("-b"),
                       QStringLiteral("-")} +
           connectionArguments(share, QStringLiteral("-P"), seat);
}

QStringList MountRun::loginArguments(const SSHFSShare &share, int seat) const
{
    return SshConfigFile::arguments() + QStringList{QStringLiteral("-N")} +
           connectionArguments(share, QStringLiteral("-p"), seat);
}

QStringList MountRun::connectionArguments(const SSHFSShare &share, const QString &portOption, int seat) const
{
    QStringList arguments;
    if (share.port != 22)
        arguments << portOption << QString::number(share.port);
    // The first login to a server leaves its master behind for sshfs and the next runs.
    arguments << QStringLiteral("-o") << QStringLiteral("ControlMaster=auto") << QStringLiteral("-o")
              << QStringLiteral("ControlPersist=%1").arg(ConnectionMaster::persistSeconds)
              << QStringLiteral("-o") << QStringLiteral("User=") + SshOptions::quoteValue(share.user);
    arguments += sshSettingArguments(SshOptions::settings(share, connection(share, seat)));
    arguments += sshSettingArguments(SshOptions::extraSettings(share));
    // "--" keeps a host that starts with "-" from being read as an option.
    return arguments << QStringLiteral("--") << SshOptions::bareHost(share.host);
}

SshOptions::Connection MountRun::connection(const SSHFSShare &share, int seat) const
{
    return {ConnectionMaster::controlPath(share, seat), timeLimitSeconds(), {}, asksAboutNewKeys(share)};
}

QProcessEnvironment MountRun::sshEnvironment(const SSHFSShare &share)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SSH_ASKPASS"), m_profile.resourcePath(m_profile.askpassResource));
    environment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    // The account, never the password: askpass reads that from the keyring itself.
    environment.insert(QString::fromLatin1(SshPrompt::accountVariable), share.keychainAccount());
    SshPrompt::exportDestination(environment, SshPrompt::destination(share));
    SshPrompt::exportRun(environment, share);
    const QString socket = m_prompts.socketPath();
    if (!socket.isEmpty())
        environment.insert(QString::fromLatin1(SshPrompt::socketVariable), socket);
    m_prompts.expect(share, m_quiet.contains(share.id) ? PromptService::Asking::nobody
                                                       : PromptService::Asking::person);
    return environment;
}

void MountRun::followQuestions(ChildProcess *child, const SSHFSShare &share)
{
    const QString account = share.keychainAccount();
    connect(&m_prompts, &PromptService::refused, child, [child, account](const QString &asked) {
        if (asked == account)
            child->stop();
    });
    connect(&m_prompts, &PromptService::asking, child, [child, account](const QString &asked) {
        if (asked == account)
            child->holdLimit();
    });
    connect(&m_prompts, &PromptService::answered, child, [child, account](const QString &asked) {
        if (asked == account)
            child->restartLimit();
    });
}

MountRun::Completion MountRun::endingAsRefusedQuestion(const SSHFSShare &share, Completion completion)
{
    return [this, account = share.keychainAccount(), completion](const MountOutcome &outcome) {
        GivenPasswords::settle(account, m_prompts.takeGivenPassword(account), outcome);
        const QStringList refused = m_prompts.takeRefused(account);
        if (refused.isEmpty() || outcome.succeeded()) {
            completion(outcome);
            return;
        }
        const bool hostKey = std::all_of(refused.cbegin(), refused.cend(), SshPrompt::asksAboutHostKey);
        completion(hostKey ? MountOutcome::failure(MountOutcome::Reason::hostKeyUnknown,
                                                   tr("the server's key needs your answer"))
                           : MountOutcome::failure(MountOutcome::Reason::cancelled,
                                                   tr("the server asks a question only you can answer")));
    };
}

MountRun::Completion MountRun::notingRefusedPassword(const SSHFSShare &share, Completion completion)
{
    return [account = share.keychainAccount(), since = QDateTime::currentMSecsSinceEpoch(),
            completion](const MountOutcome &outcome) {
        if (outcome.reason() == MountOutcome::Reason::authenticationRefused)
            RefusedPassword::noteIfAnsweredSince(account, since);
        completion(outcome);
    };
}

void MountRun::check(const SSHFSShare &share, Completion completion, int seat)
{
    if (refusesRemotePath(share, completion))
        return;
    runLogin(share,
             {m_profile.sftpProgram, preflightArguments(share, seat),
              *SftpBatch::folderCheck(share.remotePath), seat},
             false, std::move(completion));
}

bool MountRun::refusesRemotePath(const SSHFSShare &share, const Completion &completion)
{
    if (SftpBatch::folderCheck(share.remotePath))
        return false;
    logLine(LogCategory::mount(),
            logPrefix() + QStringLiteral("The remote folder of %1 holds a line break.").arg(share.name));
    finishLater(this, completion, MountOutcome::failure(MountOutcome::Reason::remotePathUnsendable));
    return true;
}

void MountRun::openMaster(const SSHFSShare &share, const ConnectionMaster::Ride &ride, Completion completion)
{
    if (refusesRemotePath(share, completion))
        return;
    const Completion riding = thenSshfs(share, ride.seat, completion);
    const QString socket = ConnectionMaster::controlPath(share, ride.seat);
    // Without a master to leave behind, the check is the login before sshfs, in turn each time.
    if (socket.isEmpty()) {
        check(share, riding);
        return;
    }
    // No socket, no master: from cold the login starts at once.
    if (ride.hasTurn && !QFileInfo::exists(socket)) {
        logIn(share, ride, completion);
        return;
    }
    // One session opened and closed on a master others use: it is up and has room for sshfs's,
    // or not. One that no run or mount of ours uses is only asked whether it is up.
    ChildProcess::Command command;
    command.program = m_profile.sshProgram;
    command.arguments = ride.shared ? ConnectionMaster::probeArguments(share, socket)
                                    : ConnectionMaster::checkArguments(share, socket);
    command.limitMs = timeLimitSeconds() * 1000;
    RunSteps::startChild(this, command, QStringLiteral("Failed to run ssh: "), completion,
                         [this, share, ride, riding, completion](const ChildProcess::Result &result) {
                             switch (ConnectionMaster::probed(result)) {
                             case ConnectionMaster::Probe::room:
                                 if (ride.hasTurn)
                                     ride.opened(false);
                                 riding(MountOutcome::success());
                                 return;
                             case ConnectionMaster::Probe::full:
                                 ride.full();
                                 return;
                             case ConnectionMaster::Probe::gone:
                                 break;
                             }
                             if (ride.hasTurn)
                                 logIn(share, ride, completion);
                             else
                                 ride.gone();
                         });
}

void MountRun::logIn(const SSHFSShare &share, const ConnectionMaster::Ride &ride, Completion completion)
{
    if (sshfsLogsIn(share)) {
        mountOpeningMaster(share, ride, std::move(completion));
        return;
    }
    loginMaster(share, ride, thenSshfs(share, ride.seat, std::move(completion)));
}

MountRun::Completion MountRun::thenSshfs(const SSHFSShare &share, int seat, Completion completion)
{
    return [this, share, seat, completion](const MountOutcome &reachable) {
        if (reachable.succeeded())
            continueMount(share, {seat}, completion);
        else
            completion(reachable);
    };
}

void MountRun::loginMaster(const SSHFSShare &share, const ConnectionMaster::Ride &ride, Completion completion)
{
    runLogin(share, {m_profile.sshProgram, loginArguments(share, ride.seat), {}, ride.seat}, false,
             openingTheMaster(share, ride, std::move(completion)));
}

MountRun::Completion MountRun::openingTheMaster(const SSHFSShare &share, const ConnectionMaster::Ride &ride,
                                                Completion completion)
{
    // Whether the login put a question to a person, which the next master's would too.
    auto asked = std::make_shared<bool>(false);
    const auto listening = std::make_shared<QMetaObject::Connection>(
        connect(&m_prompts, &PromptService::asking, this,
                [asked, account = share.keychainAccount()](const QString &asking) {
                    if (asking == account)
                        *asked = true;
                }));
    return [ride, asked, listening, completion](const MountOutcome &outcome) {
        disconnect(*listening);
        if (outcome.succeeded())
            ride.opened(*asked);
        completion(outcome);
    };
}

void MountRun::runLogin(const SSHFSShare &share, const Login &login, bool retried, Completion completion)
{
    if (m_profile.resourcePath(m_profile.askpassResource).isEmpty()) {
        finishLater(this, completion,
                    MountOutcome::failure(MountOutcome::Reason::programMissing, m_profile.askpassResource));
        return;
    }
    logLine(LogCategory::mount(), logPrefix() + quotedList(login.arguments));
    completion = endingAsRefusedQuestion(share, notingRefusedPassword(share, std::move(completion)));

    ChildProcess::Command command;
    command.program = login.program;
    command.arguments = login.arguments;
    command.environment = sshEnvironment(share);
    command.input = login.input;
    const int seconds = timeLimitSeconds();
    command.limitMs = seconds * 1000;
    ChildProcess *child = RunSteps::startChild(
        this, command, QStringLiteral("Failed to run SSH check process: "), completion,
        [this, seconds, share, login, retried, completion](const ChildProcess::Result &result) {
            const QString &output = result.text;
            const int code = result.exitCode;
            MountOutcome outcome = SshDiagnosis::outcome(output, code, MountOutcome::Reason::checkFailed);
            // ssh's own connect timeout is the same limit.
            if (result.limitReached || outcome.reason() == MountOutcome::Reason::noAnswer)
                outcome = MountOutcome::noAnswerWithin(seconds);
            logLine(LogCategory::mount(),
                    logPrefix() +
                        QStringLiteral("SSH check for share %1 terminated with exit code: %2, "
                                       "stderr: %3, final success: %4")
                            .arg(share.name, QString::number(code), output.trimmed(),
                                 outcome.succeeded() ? QStringLiteral("true") : QStringLiteral("false")));
            // A server past its limit of new connections drops some at start; one more try.
            if (!retried && !result.limitReached && SshDiagnosis::droppedAtStart(output, code)) {
                runLogin(share, login, true, completion);
                return;
            }
            // A key taken for this once leaves the user's known hosts and stays with the mount.
            const QList<OnceKnownHost> accepted = m_prompts.takeAcceptedOnce(share.keychainAccount());
            const auto keep = [accepted] {
                for (const OnceKnownHost &key : accepted)
                    key.keep();
            };
            // The master hears of the server's other keys (UpdateHostKeys) only after a bare login
            // has ended; a check through it waits until it has written them.
            if (!accepted.isEmpty() && login.input.isEmpty() && outcome.succeeded()) {
                check(
                    share,
                    [keep, completion](const MountOutcome &checked) {
                        keep();
                        completion(checked);
                    },
                    login.seat);
                return;
            }
            keep();
            completion(outcome);
        });
    followQuestions(child, share);
}

void MountRun::mount(const SSHFSShare &share, Completion completion, bool quiet)
{
    if (quiet) {
        m_quiet.insert(share.id);
        // A check or a mount the user starts next asks as usual.
        completion = [this, id = share.id, completion](const MountOutcome &outcome) {
            m_quiet.remove(id);
            completion(outcome);
        };
    } else {
        m_quiet.remove(share.id);
    }
    const QStringList foreground = SshOptions::foregroundOptions(share);
    if (!foreground.isEmpty()) {
        finishLater(this, completion,
                    MountOutcome::failure(MountOutcome::Reason::optionRefused, foreground.join(u' ')));
        return;
    }
    // Runs of one connection identity take turns until a master is up, then ride on it side by side.
    m_master.enqueue(share, [this, share, completion](const ConnectionMaster::Ride &ride) {
        // The alert may stay open a long time; the server's other shares go on meanwhile.
        const Completion done = [ride, completion](const MountOutcome &outcome) {
            ride.done(outcome.succeeded());
            completion(outcome);
        };
        if (ride.hasTurn)
            rideInTurn(share, ride, done);
        else
            openMaster(share, ride, done);
    });
}

void MountRun::rideInTurn(const SSHFSShare &share, const ConnectionMaster::Ride &ride, Completion completion)
{
    const QString socket = ConnectionMaster::controlPath(share, ride.seat);
    if (socket.isEmpty()) {
        openMaster(share, ride, std::move(completion));
        return;
    }
    // Another program's login to the seat leaves its master behind, which this run then rides.
    const QString name = QStringLiteral("seat-") + QFileInfo(socket).fileName() + QStringLiteral(".lock");
    RunLock::whenFree(this, name, 2 * timeLimitSeconds() * 1000,
                      [this, share, ride, completion](const RunLock::Held &held, bool) {
                          openMaster(share, ride, [held, completion](const MountOutcome &outcome) {
                              if (held)
                                  held->release();
                              completion(outcome);
                          });
                      });
}

bool MountRun::sshfsLogsIn(const SSHFSShare &share) const
{
    // A key the user takes once must reach sshfs's reconnects, so a share that asks about
    // unknown keys logs in first; accept-new asks nothing.
    if (asksAboutNewKeys(share) || SshOptions::replacesSsh(share))
        return false;
    // sshfs splits its ssh command at every space, escaped or not.
    return !m_profile.sshProgram.contains(u' ') && !ShareLeftovers::loginLog(share).contains(u' ');
}

bool MountRun::asksAboutNewKeys(const SSHFSShare &share)
{
    // A stored secret goes only to a host key the user's files held or a person confirmed.
    return share.strictHostKeyChecking || StoredSecret::mayBeSent(share);
}

void MountRun::mountOpeningMaster(const SSHFSShare &share, const ConnectionMaster::Ride &ride,
                                  Completion completion)
{
    continueMount(share, {ride.seat, ShareLeftovers::loginLog(share)},
                  openingTheMaster(share, ride, [this, share, completion](const MountOutcome &outcome) {
                      // accept-new asks about no key; one taken all the same leaves the user's file.
                      for (const OnceKnownHost &key : m_prompts.takeAcceptedOnce(share.keychainAccount()))
                          key.keep();
                      completion(outcome);
                  }));
}

void MountRun::continueMount(const SSHFSShare &share, const SshfsStart &start, Completion completion)
{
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
    startSshfs(share, sshfs, start,
               endingAsRefusedQuestion(share, notingRefusedPassword(share, std::move(completion))));
}

void MountRun::startSshfs(const SSHFSShare &share, const QString &sshfs, const SshfsStart &start,
                          Completion completion)
{
    SshOptions::Connection connection = this->connection(share, start.seat);
    if (!start.loginLog.isEmpty()) {
        QFile::remove(start.loginLog);
        connection.opensMaster = SshOptions::MasterLogin{m_profile.sshProgram, start.loginLog};
    }
    const QStringList arguments = SshfsArguments::build(share, m_profile.dialect, m_random, connection);
    logLine(LogCategory::mount(), logPrefix() + QStringLiteral("Running: ") +
                                      (QStringList{sshfs} + arguments).join(QLatin1Char(' ')));
    if (MountOutcome refused = canStartSshfs(share); !refused.succeeded()) {
        logLine(LogCategory::mount(),
                logPrefix() + QStringLiteral("Mount result for %1: FAILED").arg(share.name));
        finishLater(this, completion, std::move(refused));
        return;
    }
    // Open to writes only while sshfs starts, so that nothing written there while away is lost.
    const auto folder = std::make_shared<ClosedMountPoint>(share.localMountPoint);

    ChildProcess::Command command;
    command.program = sshfs;
    command.arguments = arguments;
    command.environment = sshEnvironment(share);
    if (!start.loginLog.isEmpty())
        command.environment.insert(QString::fromLatin1(SshPrompt::loginLogVariable), start.loginLog);
    command.relayPrefix = QStringLiteral("[sshfs stdout/stderr] ");
    const int seconds = timeLimitSeconds();
    command.limitMs = seconds * 1000;
    ChildProcess *child = RunSteps::startChild(
        this, command, QStringLiteral("Failed to run sshfs: "), completion,
        [this, share, sshfs, start, seconds, completion](const ChildProcess::Result &result) {
            logLine(LogCategory::mount(),
                    logPrefix() + QStringLiteral("sshfs terminated with exit code: %1").arg(result.exitCode));
            const QString said = takeLoginLog(share, start.loginLog);
            // The mount table decides; ssh's words, or else sshfs's own, say why it failed.
            reportMountResult(share, [this, share, sshfs, start, result, said, seconds,
                                      completion](const MountOutcome &mounted) {
                // A mount that sshfs left and no longer serves says so itself.
                if (mounted.succeeded() || mounted.reason() == MountOutcome::Reason::sshfsEnded) {
                    completion(mounted);
                    return;
                }
                // A server past its limit of new connections drops some at start; one more try.
                if (!start.retried && !result.limitReached && !said.isEmpty() &&
                    SshDiagnosis::droppedAtStart(said, 255)) {
                    startSshfs(share, sshfs, {start.seat, start.loginLog, true}, completion);
                    return;
                }
                const MountOutcome failed = SshDiagnosis::outcome(said.isEmpty() ? result.text : said, 1,
                                                                  MountOutcome::Reason::sshfsFailed);
                // ssh's own connect timeout is the same limit.
                completion(result.limitReached || failed.reason() == MountOutcome::Reason::noAnswer
                               ? MountOutcome::noAnswerWithin(seconds)
                               : failed);
            });
        });
    connect(child, &ChildProcess::finished, this, [folder] { folder->close(); });
    connect(child, &ChildProcess::started, this, [](qint64 processId) {
        logLine(LogCategory::mount(),
                logPrefix() + QStringLiteral("sshfs process started (PID: %1).").arg(processId));
    });
    followQuestions(child, share);
}

QString MountRun::takeLoginLog(const SSHFSShare &share, const QString &file)
{
    if (file.isEmpty())
        return {};
    QFile log(file);
    const QString said =
        log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.read(64 * 1024)).trimmed() : QString();
    // The master goes on writing to the file it opened; a reconnect's ssh makes a new one.
    QFile::remove(file);
    if (!said.isEmpty())
        logLine(LogCategory::mount(),
                logPrefix() + QStringLiteral("ssh's login for share %1 said: %2").arg(share.name, said));
    return said;
}

MountOutcome MountRun::canStartSshfs(const SSHFSShare &share) const
{
    // No login or host starts with "-"; sshfs would take such a source for an option.
    if (MountScans::remoteSource(share).startsWith(QLatin1Char('-'))) {
        logLine(LogCategory::mount(),
                logPrefix() + QStringLiteral("Refusing a login that starts with \"-\": ") + share.user);
        return MountOutcome::failure(MountOutcome::Reason::optionRefused,
                                     tr("a login or host that starts with \"-\""));
    }
    return m_profile.createsMissingMountPoint ? MountPointFolder::prepare(share.localMountPoint)
                                              : MountOutcome::success();
}

void MountRun::reportMountResult(const SSHFSShare &share, Completion completion)
{
    const qint64 window = Settings::readAheadKiB.value().toLongLong();
    m_background.start([this, share, completion, window] {
        QString error;
        const Served found = served(share, &error);
        if (found == Served::yes && window > 0)
            setReadAheadWindow(share.localMountPoint, window, false);
        logLine(LogCategory::mount(),
                logPrefix() + QStringLiteral("Mount result for %1: %2")
                                  .arg(share.name, found == Served::yes ? QStringLiteral("SUCCESS")
                                                                        : QStringLiteral("FAILED")));
        switch (found) {
        case Served::yes:
            finishLater(this, completion, MountOutcome::success());
            return;
        case Served::broken:
            finishLater(this, completion, MountOutcome::failure(MountOutcome::Reason::sshfsEnded, error));
            return;
        case Served::no:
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
        const Served found = this->served(share);
        QMetaObject::invokeMethod(
            this, [served, found] { served(found); }, Qt::QueuedConnection);
    });
}

MountRun::Served MountRun::served(const SSHFSShare &share, QString *error) const
{
    if (!m_scans.isMounted(share))
        return Served::no;
    if (!m_scans.hasRunningProcess(share)) {
        logLine(LogCategory::mount(),
                logPrefix() +
                    QStringLiteral("The mount of %1 is listed, but its sshfs has ended.").arg(share.name));
        return Served::broken;
    }
    // sshfs answers F_OK itself; it also waits for the answer to FUSE's first request.
    if (::access(QFile::encodeName(share.localMountPoint).constData(), F_OK) != 0) {
        const QString cause = qt_error_string(errno);
        logLine(LogCategory::mount(),
                logPrefix() + QStringLiteral("The mount of %1 does not answer: %2").arg(share.name, cause));
        if (error)
            *error = cause;
        return Served::broken;
    }
    return Served::yes;
}

void MountRun::setReadAheadWindow(const QString &mountPoint, qint64 kib, bool lastTry)
{
    if (!lastTry && !ReadAheadWindow::mayWrite(m_profile, mountPoint)) {
        QMetaObject::invokeMethod(this, [this, mountPoint, kib] {
            QTimer::singleShot(readAheadRetryMs, this, [this, mountPoint, kib] {
                m_background.start([this, mountPoint, kib] { setReadAheadWindow(mountPoint, kib, true); });
            });
        });
        return;
    }
    if (ReadAheadWindow::write(m_profile, mountPoint, kib))
        logLine(LogCategory::mount(),
                logPrefix() + QStringLiteral("Read-ahead window of %1: %2 KiB").arg(mountPoint).arg(kib));
}
