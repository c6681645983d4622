#include "SSHFSController.h"

#include "AlertPresenter.h"
#include "OnceKnownHost.h"
#include "SftpBatch.h"
#include "ShellWords.h"
#include "SshDiagnosis.h"
#include "SshPrompt.h"
#include "SshfsArguments.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "model/SshConfigFile.h"
#include "platform/Log.h"
#include "platform/Setting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString logPrefix = QStringLiteral("[SSHFSController] ");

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

MountOutcome unusableMountPoint(const QString &path, const QString &why)
{
    logLine(LogCategory::mount(),
            logPrefix + QStringLiteral("Mount point %1 cannot be used: %2").arg(path, why));
    return MountOutcome::failure(MountOutcome::Reason::mountPointUnusable,
                                 SSHFSController::tr("%1 (%2)").arg(why, path));
}

// Creates a missing mount point and its missing parents, private to the user; an existing
// directory is used as it is and nothing is ever removed. Called only for a path at which
// nothing is mounted, so its stat cannot hang.
MountOutcome createMountPoint(const QString &path)
{
    const QFileInfo existing(path);
    if (existing.isDir())
        return MountOutcome::success();
    if (existing.exists())
        return unusableMountPoint(path, SSHFSController::tr("not a folder"));
    if (!QDir::isAbsolutePath(path))
        return unusableMountPoint(path, SSHFSController::tr("not an absolute path"));
    QStringList missing;
    for (QString current = QDir::cleanPath(path); !QFileInfo::exists(current);
         current = QFileInfo(current).path())
        missing.prepend(current);
    for (const QString &directory : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(directory).constData(), 0700) != 0 && errno != EEXIST)
            return unusableMountPoint(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return QFileInfo(path).isDir() ? MountOutcome::success()
                                   : unusableMountPoint(path, SSHFSController::tr("not a folder"));
}

} // namespace

SSHFSController &SSHFSController::shared()
{
    // Owned by the application object, so that it goes before Qt shuts down, not after.
    static auto *controller = new SSHFSController(SystemProfile::current(), QCoreApplication::instance());
    return *controller;
}

SSHFSController::SSHFSController(SystemProfile profile, QObject *parent)
    : QObject(parent)
    , m_profile(std::move(profile))
    , m_sshfsPath(m_profile.resourcePath(m_profile.sshfsResource))
    , m_scans(m_profile)
    , m_health(m_profile)
{
    if (m_sshfsPath.isEmpty()) {
        std::fputs(
            "sshfs is missing: install it (Debian and Ubuntu: sudo apt install sshfs) and start again.\n",
            stderr);
        qFatal("Bundled sshfs binary not found at Resources/bin/sshfs");
    }
    m_processScanQueue.setMaxThreadCount(1);
    m_processScanQueue.setObjectName(QStringLiteral("org.hollowmere.Hollowmere.processScan"));
    // A probe's verdict shows at once, not only at the next scan.
    connect(&m_health, &ConnectionHealth::conditionChanged, this,
            [this](const SSHFSShare &share, ConnectionHealth::Condition condition) {
                m_state.setCondition(share.id, condition, m_health.detail(share));
            });
    connect(&m_health, &ConnectionHealth::becameUnhealthy, &m_state, &MountState::becameUnhealthy);
    connect(&ShareList::shared(), &ShareList::changed, this,
            [this] { forgetRemovedShares(ShareList::shared().shares()); });
}

SSHFSController::~SSHFSController()
{
    m_processScanQueue.waitForDone();
    m_background.waitForDone();
}

QStringList SSHFSController::sshfsArguments(const SSHFSShare &share) const
{
    return SshfsArguments::build(share, m_profile.dialect, m_random, connection(share));
}

QStringList SSHFSController::preflightArguments(const SSHFSShare &share) const
{
    // Before "-b", which turns on BatchMode (no prompts at all); ssh keeps a setting's first value.
    QStringList arguments = SshConfigFile::arguments();
    arguments << QStringLiteral("-o") << QStringLiteral("BatchMode=no") << QStringLiteral("-b")
              << QStringLiteral("-");
    if (share.port != 22)
        arguments << QStringLiteral("-P") << QString::number(share.port);
    // The first check of a server leaves its master behind for sshfs and the next checks.
    arguments << QStringLiteral("-o") << QStringLiteral("ControlMaster=auto") << QStringLiteral("-o")
              << QStringLiteral("ControlPersist=%1").arg(ConnectionMaster::persistSeconds)
              << QStringLiteral("-o") << QStringLiteral("User=") + SshOptions::quoteValue(share.user);
    arguments += sshSettingArguments(SshOptions::settings(share, connection(share)));
    arguments += sshSettingArguments(SshOptions::extraSettings(share));
    // "--" keeps a host that starts with "-" from being read as an option.
    return arguments << QStringLiteral("--") << SshOptions::bareHost(share.host);
}

SshOptions::Connection SSHFSController::connection(const SSHFSShare &share) const
{
    return {ConnectionMaster::controlPath(share), timeLimitSeconds()};
}

int SSHFSController::timeLimitSeconds()
{
    const int seconds = Settings::connectionTimeout.value().toInt();
    return seconds > 0 ? seconds : Settings::connectionTimeout.defaultValue.toInt();
}

QProcessEnvironment SSHFSController::sshEnvironment(const SSHFSShare &share)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SSH_ASKPASS"), m_profile.resourcePath(m_profile.askpassResource));
    environment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    // The account, never the password: askpass reads that from the keyring itself.
    environment.insert(QString::fromLatin1(SshPrompt::accountVariable), share.keychainAccount());
    SshPrompt::exportDestination(environment, SshPrompt::destination(share));
    const QString socket = m_prompts.socketPath();
    if (!socket.isEmpty())
        environment.insert(QString::fromLatin1(SshPrompt::socketVariable), socket);
    m_prompts.expect(share);
    return environment;
}

void SSHFSController::holdLimitWhileAsking(ChildProcess *child, const SSHFSShare &share)
{
    const QString account = share.keychainAccount();
    connect(&m_prompts, &PromptService::asking, child, [child, account](const QString &asked) {
        if (asked == account)
            child->holdLimit();
    });
    connect(&m_prompts, &PromptService::answered, child, [child, account](const QString &asked) {
        if (asked == account)
            child->restartLimit();
    });
}

ChildProcess *SSHFSController::startChild(ChildProcess::Command command, const QString &failureLog,
                                          Completion completion, ChildDone done)
{
    command.relayCategory = &LogCategory::mount();
    ChildProcess *child = ChildProcess::start(command, this);
    connect(child, &ChildProcess::finished, this,
            [failureLog, completion, done](const ChildProcess::Result &result) {
                if (result.started) {
                    done(result);
                    return;
                }
                if (!failureLog.isEmpty())
                    logLine(LogCategory::mount(), logPrefix + failureLog + result.error);
                completion(MountOutcome::failure(MountOutcome::Reason::programMissing, result.error));
            });
    return child;
}

void SSHFSController::finishLater(Completion completion, MountOutcome outcome)
{
    QMetaObject::invokeMethod(
        this, [completion = std::move(completion), outcome] { completion(outcome); }, Qt::QueuedConnection);
}

void SSHFSController::checkSSHConnectionAndRemoteDirectory(const SSHFSShare &share, Completion completion)
{
    runCheck(share, false, std::move(completion));
}

void SSHFSController::runCheck(const SSHFSShare &share, bool retried, Completion completion)
{
    const auto batch = SftpBatch::folderCheck(share.remotePath);
    if (!batch) {
        logLine(LogCategory::mount(),
                logPrefix + QStringLiteral("The remote folder of %1 holds a line break.").arg(share.name));
        finishLater(completion, MountOutcome::failure(MountOutcome::Reason::remotePathUnsendable));
        return;
    }
    if (m_profile.resourcePath(m_profile.askpassResource).isEmpty()) {
        finishLater(completion,
                    MountOutcome::failure(MountOutcome::Reason::programMissing, m_profile.askpassResource));
        return;
    }
    const QStringList arguments = preflightArguments(share);
    logLine(LogCategory::mount(), logPrefix + quotedList(arguments));

    ChildProcess::Command command;
    command.program = m_profile.sftpProgram;
    command.arguments = arguments;
    command.environment = sshEnvironment(share);
    command.input = *batch;
    const int seconds = timeLimitSeconds();
    command.limitMs = seconds * 1000;
    ChildProcess *child = startChild(
        command, QStringLiteral("Failed to run SSH check process: "), completion,
        [this, seconds, share, retried, completion](const ChildProcess::Result &result) {
            const QString &output = result.text;
            const int code = result.exitCode;
            MountOutcome outcome = SshDiagnosis::outcome(output, code, MountOutcome::Reason::checkFailed);
            // ssh's own connect timeout is the same limit.
            if (result.limitReached || outcome.reason() == MountOutcome::Reason::noAnswer)
                outcome = MountOutcome::noAnswerWithin(seconds);
            logLine(LogCategory::mount(),
                    logPrefix +
                        QStringLiteral("SSH check for share %1 terminated with exit code: %2, "
                                       "stderr: %3, final success: %4")
                            .arg(share.name, QString::number(code), output.trimmed(),
                                 outcome.succeeded() ? QStringLiteral("true") : QStringLiteral("false")));
            // A server past its limit of new connections drops some at start; one more try.
            if (!retried && !result.limitReached && SshDiagnosis::droppedAtStart(output, code)) {
                runCheck(share, true, completion);
                return;
            }
            // A key taken for this once leaves the user's known hosts and stays with the mount.
            for (const OnceKnownHost &key : m_prompts.takeAcceptedOnce(share.keychainAccount()))
                key.keep();
            completion(outcome);
        });
    holdLimitWhileAsking(child, share);
}

SSHFSController::Completion SSHFSController::tracked(const SSHFSShare &share, Run run, Completion completion)
{
    m_state.setBusy(share.id, true);
    return [this, share, run, completion = std::move(completion)](const MountOutcome &outcome) {
        m_runEndedAt.insert(share.id, ++m_runsEnded);
        const bool mounted = outcome.succeeded() == (run == Run::mount);
        m_state.finishRun(share.id, mounted);
        // A key accepted once lives as long as the mount.
        if (!mounted)
            forgetKeptHostKeyUnlessMounted(share);
        completion(outcome);
    };
}

void SSHFSController::mount(const SSHFSShare &share, Completion completion)
{
    // A key accepted once for an earlier mount is asked for again.
    forgetKeptHostKeyUnlessMounted(share);
    completion = tracked(share, Run::mount, std::move(completion));
    const QStringList foreground = SshOptions::foregroundOptions(share);
    if (!foreground.isEmpty()) {
        refuse(share, MountOutcome::failure(MountOutcome::Reason::optionRefused, foreground.join(u' ')),
               completion);
        return;
    }
    // Runs of one connection identity take turns: the first opens its master, the others ride on it.
    m_master.enqueue(share, [this, share, completion](const ConnectionMaster::Done &done) {
        checkSSHConnectionAndRemoteDirectory(
            share, [this, share, completion, done](const MountOutcome &reachable) {
                if (!reachable.succeeded()) {
                    // The alert may stay open a long time; the server's other shares go on meanwhile.
                    done();
                    refuse(share, reachable, completion);
                    return;
                }
                continueMount(share, [done, completion](const MountOutcome &outcome) {
                    done();
                    completion(outcome);
                });
            });
    });
}

void SSHFSController::forgetKeptHostKeyUnlessMounted(const SSHFSShare &share)
{
    if (!isMounted(share))
        OnceKnownHost::forget(share);
}

void SSHFSController::continueMount(const SSHFSShare &share, Completion completion)
{
    if (isMountPointInUse(share.localMountPoint)) {
        refuse(share, MountOutcome::failure(MountOutcome::Reason::mountPointInUse, share.localMountPoint),
               completion);
        return;
    }
    const QString sshfs = m_profile.resourcePath(m_profile.sshfsResource);
    if (sshfs.isEmpty()) {
        finishLater(completion,
                    MountOutcome::failure(MountOutcome::Reason::programMissing, QStringLiteral("sshfs")));
        return;
    }
    startSshfs(share, sshfs, completion);
}

void SSHFSController::startSshfs(const SSHFSShare &share, const QString &sshfs, Completion completion)
{
    const QStringList arguments = sshfsArguments(share);
    logLine(LogCategory::mount(), logPrefix + QStringLiteral("Running: ") +
                                      (QStringList{sshfs} + arguments).join(QLatin1Char(' ')));
    if (MountOutcome refused = canStartSshfs(share); !refused.succeeded()) {
        logLine(LogCategory::mount(),
                logPrefix + QStringLiteral("Mount result for %1: FAILED").arg(share.name));
        finishLater(completion, std::move(refused));
        return;
    }

    ChildProcess::Command command;
    command.program = sshfs;
    command.arguments = arguments;
    command.environment = sshEnvironment(share);
    command.relayPrefix = QStringLiteral("[sshfs stdout/stderr] ");
    const int seconds = timeLimitSeconds();
    command.limitMs = seconds * 1000;
    ChildProcess *child = startChild(
        command, QStringLiteral("Failed to run sshfs: "), completion,
        [this, share, seconds, completion](const ChildProcess::Result &result) {
            logLine(LogCategory::mount(),
                    logPrefix + QStringLiteral("sshfs terminated with exit code: %1").arg(result.exitCode));
            // The mount table decides; sshfs's own words say why it failed.
            reportMountResult(share, [result, seconds, completion](const MountOutcome &mounted) {
                if (mounted.succeeded())
                    completion(mounted);
                else if (result.limitReached)
                    completion(MountOutcome::noAnswerWithin(seconds));
                else
                    completion(SshDiagnosis::outcome(result.text, 1, MountOutcome::Reason::sshfsFailed));
            });
        });
    connect(child, &ChildProcess::started, this, [](qint64 processId) {
        logLine(LogCategory::mount(),
                logPrefix + QStringLiteral("sshfs process started (PID: %1).").arg(processId));
    });
    holdLimitWhileAsking(child, share);
}

MountOutcome SSHFSController::canStartSshfs(const SSHFSShare &share) const
{
    // No login or host starts with "-"; sshfs would take such a source for an option.
    if (MountScans::remoteSource(share).startsWith(QLatin1Char('-'))) {
        logLine(LogCategory::mount(),
                logPrefix + QStringLiteral("Refusing a login that starts with \"-\": ") + share.user);
        return MountOutcome::failure(MountOutcome::Reason::optionRefused,
                                     tr("a login or host that starts with \"-\""));
    }
    return m_profile.createsMissingMountPoint ? createMountPoint(share.localMountPoint)
                                              : MountOutcome::success();
}

void SSHFSController::reportMountResult(const SSHFSShare &share, Completion completion)
{
    m_background.start([this, share, completion] {
        const bool mounted = isMounted(share);
        logLine(LogCategory::mount(), logPrefix + QStringLiteral("Mount result for %1: %2")
                                                      .arg(share.name, mounted ? QStringLiteral("SUCCESS")
                                                                               : QStringLiteral("FAILED")));
        finishLater(completion, mounted
                                    ? MountOutcome::success()
                                    : MountOutcome::failure(
                                          MountOutcome::Reason::sshfsFailed,
                                          tr("the mount table does not list %1").arg(share.localMountPoint)));
    });
}

void SSHFSController::refuse(const SSHFSShare &share, const MountOutcome &outcome, Completion completion)
{
    const MountOutcome::Alert text = outcome.alert(share.host);
    const AlertPresenter::Alert alert{text.message, text.information, text.button,
                                      share.id,     share.name,       outcome.description()};
    // Shown from the main queue, as the refusal may be found inside the caller's own call.
    QMetaObject::invokeMethod(
        this,
        [this, alert, outcome, completion] {
            if (!m_alerts) {
                logLine(LogCategory::mount(),
                        logPrefix + alert.messageText + QLatin1Char(' ') + alert.informativeText);
                completion(outcome);
                return;
            }
            m_alerts->present(alert, [completion, outcome] { completion(outcome); });
        },
        Qt::QueuedConnection);
}

void SSHFSController::unmount(const SSHFSShare &share, Completion completion)
{
    completion = tracked(share, Run::unmount, std::move(completion));
    ChildProcess::Command command;
    command.program = m_profile.unmountProgram;
    command.arguments = m_profile.unmountArguments(unmountPath(share));
    command.relayPrefix =
        QStringLiteral("[%1 stdout/stderr] ").arg(QFileInfo(m_profile.unmountProgram).fileName());
    startChild(command, QString(), completion, [this, share, completion](const ChildProcess::Result &result) {
        m_background.start([this, share, completion, words = result.text] {
            const auto table = mountTable();
            if (!table)
                finishLater(completion, MountOutcome::failure(MountOutcome::Reason::unmountFailed,
                                                              tr("the mount table cannot be read")));
            else if (isListed(share, *table))
                finishLater(completion,
                            MountOutcome::failure(MountOutcome::Reason::unmountFailed, words.simplified()));
            else
                finishLater(completion, MountOutcome::success());
        });
    });
}

QString SSHFSController::unmountPath(const SSHFSShare &share) const
{
    const auto table = mountTable();
    return table ? canonicalMountPoint(share.localMountPoint, *table) : share.localMountPoint;
}

void SSHFSController::recover(const SSHFSShare &share, Completion completion)
{
    unmount(share, [this, share, completion](const MountOutcome &) { mount(share, completion); });
}

void SSHFSController::unmountAllShares(ChildLifetime lifetime)
{
    const auto table = mountTable();
    if (!table) {
        logLine(LogCategory::mount(),
                logPrefix + QStringLiteral("The mount table cannot be read; nothing was unmounted."));
        return;
    }
    for (const SSHFSShare &share : mountedShares(ShareStore::shared().loadShares(), *table)) {
        if (lifetime == ChildLifetime::endsWithProgram)
            unmount(share, [](const MountOutcome &) {});
        else if (ChildProcess::startDetached(
                     {m_profile.unmountProgram,
                      m_profile.unmountArguments(canonicalMountPoint(share.localMountPoint, *table))})
                     .started)
            OnceKnownHost::forget(share);
    }
}

void SSHFSController::refreshRunningProcesses(std::function<void()> completion)
{
    m_processScanQueue.start([this, completion, runsEndedBefore = m_runsEnded] {
        std::optional<QSet<QString>> found;
        QList<SSHFSShare> mounted;
        const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
        // What the table cannot tell is left as it was, not taken for "nothing mounted".
        if (const auto table = mountTable()) {
            std::copy_if(shares.cbegin(), shares.cend(), std::back_inserter(mounted),
                         [&](const SSHFSShare &share) { return isListed(share, *table); });
            // Only a mounted share's process matters, so an idle tick reads no process table.
            if (mounted.isEmpty())
                found = QSet<QString>();
            else if (const auto lines = m_scans.processLines())
                found = m_scans.runningTagsIn(*lines, mounted);
        }
        QMetaObject::invokeMethod(
            this,
            [this, found, shares, mounted, completion, runsEndedBefore] {
                if (found) {
                    m_runningTags = *found;
                    m_health.update(mounted, m_runningTags);
                    updateState(shares, mounted, runsEndedBefore);
                }
                if (completion)
                    completion();
            },
            Qt::QueuedConnection);
    });
}

void SSHFSController::updateState(const QList<SSHFSShare> &shares, const QList<SSHFSShare> &mounted,
                                  quint64 runsEndedBefore)
{
    forgetRemovedShares(shares);
    for (const SSHFSShare &share : shares) {
        // A run that ended after the scan read the table knows better than the scan.
        if (m_runEndedAt.value(share.id) > runsEndedBefore)
            continue;
        const bool listed = std::any_of(mounted.cbegin(), mounted.cend(),
                                        [&](const SSHFSShare &other) { return other.id == share.id; });
        // Gone from the table since the last look, whoever unmounted it.
        if (!listed && m_state.connection(share.id) == MountState::Connection::connected)
            OnceKnownHost::forget(share);
        m_state.setMounted(share.id, listed);
        if (listed)
            m_state.setCondition(share.id, m_health.condition(share), m_health.detail(share));
    }
}

bool SSHFSController::isMounted(const SSHFSShare &share) const
{
    return m_scans.isMounted(share);
}

std::optional<QList<MountEntry>> SSHFSController::mountTable() const
{
    return m_scans.mountTable();
}

bool SSHFSController::isListed(const SSHFSShare &share, const QList<MountEntry> &table)
{
    return MountScans::isListed(share, table);
}

QString SSHFSController::canonicalMountPoint(const QString &path, const QList<MountEntry> &table)
{
    return MountScans::canonicalMountPoint(path, table);
}

QList<SSHFSShare> SSHFSController::mountedShares(const QList<SSHFSShare> &stored,
                                                 const QList<MountEntry> &table) const
{
    return m_scans.mountedShares(stored, table);
}

bool SSHFSController::isMountPointInUse(const QString &path) const
{
    return m_scans.isMountPointInUse(path);
}

bool SSHFSController::hasRunningProcess(const SSHFSShare &share) const
{
    return m_scans.hasRunningProcess(share);
}

bool SSHFSController::isMacFUSEAvailable() const
{
    return m_profile.isFuseAvailable();
}

void SSHFSController::conditionNow(const QList<SSHFSShare> &mounted, std::function<void()> completion)
{
    for (const SSHFSShare &share : mounted)
        m_state.setMounted(share.id, true);
    const auto lines = m_scans.processLines();
    m_health.update(mounted, lines ? m_scans.runningTagsIn(*lines, mounted) : QSet<QString>());
    if (!m_health.isProbing()) {
        QMetaObject::invokeMethod(this, completion, Qt::QueuedConnection);
        return;
    }
    // Every probe runs at the same time, so all are decided within one time limit.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(&m_health, &ConnectionHealth::probesDecided, this, [once, completion] {
        disconnect(*once);
        completion();
    });
}

void SSHFSController::forgetRemovedShares(const QList<SSHFSShare> &shares)
{
    QSet<QUuid> listed;
    for (const SSHFSShare &share : shares)
        listed.insert(share.id);
    for (const QUuid &id : m_state.ids()) {
        if (!listed.contains(id))
            m_state.forget(id);
    }
}
