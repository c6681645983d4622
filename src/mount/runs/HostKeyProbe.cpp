#include "HostKeyProbe.h"

#include "model/SshConfigFile.h"
#include "mount/runs/MountRun.h"
#include "mount/ssh/SshDiagnosis.h"
#include "mount/ssh/SshOptions.h"
#include "mount/trust/KnownHosts.h"
#include "platform/ChildProcess.h"
#include "platform/Log.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

using Reason = MountOutcome::Reason;

const QString logPrefix = QStringLiteral("[SSHFSController] ");

QStringList options(const QStringList &settings)
{
    QStringList arguments;
    for (const QString &setting : settings)
        arguments << QStringLiteral("-o") << setting;
    return arguments;
}

// ssh's debug lines say nothing about why a connection failed.
QString withoutDebugLines(const QString &output)
{
    QStringList kept;
    for (const QString &line : output.split(u'\n')) {
        if (!line.startsWith(QLatin1String("debug")))
            kept << line;
    }
    return kept.join(u'\n');
}

HostKeyProbe::Result failure(MountOutcome outcome)
{
    HostKeyProbe::Result result;
    result.outcome = std::move(outcome);
    return result;
}

// Ahead of the share's own settings, as ssh keeps a setting's first value: a new key goes into
// scratchFile alone, and nothing is tried that could log in.
QStringList probeArguments(const SSHFSShare &share, const QString &scratchFile)
{
    // "-v" first, so that no LogLevel of the share's hides the line that shows the key. The batch
    // comes from standard input, which is empty: nothing runs should a server let ssh in.
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("-b"), QStringLiteral("-")};
    arguments += SshConfigFile::arguments();
    arguments += options({
        // Keys known in the user's files are known here too; only a new one is written, and into
        // the scratch file, the first of the list.
        QStringLiteral("UserKnownHostsFile=") + SshOptions::quoteValue(SshOptions::literalPath(scratchFile)) +
            u' ' + KnownHosts::readFiles(share),
        QStringLiteral("StrictHostKeyChecking=accept-new"),
        QStringLiteral("BatchMode=yes"),
        // The key is checked before any login; with no way to log in, ssh stops right after.
        QStringLiteral("PreferredAuthentications=none"),
        QStringLiteral("UpdateHostKeys=no"),
        QStringLiteral("FingerprintHash=sha256"),
        // A master of the server would answer in its place without showing a key.
        QStringLiteral("ControlMaster=no"),
        QStringLiteral("ControlPath=none"),
        QStringLiteral("ConnectTimeout=%1").arg(MountRun::timeLimitSeconds()),
        QStringLiteral("User=") + SshOptions::quoteValue(share.user),
    });
    if (share.port != 22)
        arguments << QStringLiteral("-P") << QString::number(share.port);
    arguments += options(SshOptions::extraSettings(share));
    // "--" keeps a host that starts with "-" from being read as an option.
    return arguments << QStringLiteral("--") << SshOptions::bareHost(share.host);
}

// What a run came to, from everything ssh printed, its exit code (-1: killed) and what it wrote
// into the scratch file.
HostKeyProbe::Result resultOf(const QString &output, int exitCode, const QByteArray &scratch)
{
    static const QRegularExpression shown(QStringLiteral("Server host key: (\\S+) (\\S+)"));
    const QRegularExpressionMatch key = shown.match(output);
    HostKeyProbe::Result result;
    result.keyType = key.captured(1);
    result.fingerprint = key.captured(2);
    const MountOutcome outcome =
        SshDiagnosis::outcome(withoutDebugLines(output), exitCode, Reason::checkFailed);
    // ssh checks the key before it tries to log in: a refused login means a key it knew.
    const bool verified = outcome.succeeded() || outcome.reason() == Reason::authenticationRefused;
    if (outcome.reason() == Reason::hostKeyChanged) {
        result.standing = HostKeyProbe::Standing::changed;
        result.outcome = outcome;
    } else if (key.hasMatch() && !scratch.trimmed().isEmpty()) {
        result.standing = HostKeyProbe::Standing::unknown;
        result.lines = scratch.endsWith('\n') ? scratch : scratch + '\n';
    } else if (key.hasMatch() && verified) {
        result.standing = HostKeyProbe::Standing::known;
    } else {
        return failure(outcome.succeeded() ? MountOutcome::failure(Reason::hostKeyUnknown) : outcome);
    }
    return result;
}

} // namespace

HostKeyProbe::HostKeyProbe(SystemProfile profile, QObject *parent)
    : QObject(parent)
    , m_profile(std::move(profile))
{}

void HostKeyProbe::run(const SSHFSShare &share, std::function<void(const Result &)> done)
{
    auto scratch =
        std::make_shared<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/hollowmere-host-key-XXXXXX"));
    if (!scratch->open()) {
        const Result failed = failure(MountOutcome::failure(Reason::programMissing, scratch->errorString()));
        QMetaObject::invokeMethod(
            this, [done, failed] { done(failed); }, Qt::QueuedConnection);
        return;
    }
    ChildProcess::Command command;
    command.program = m_profile.sftpProgram;
    command.arguments = probeArguments(share, scratch->fileName());
    command.relayCategory = &LogCategory::mount();
    command.limitMs = MountRun::timeLimitSeconds() * 1000 + 2000;
    logLine(LogCategory::mount(), logPrefix + QStringLiteral("Looking at the host key: ") +
                                      (QStringList{command.program} + command.arguments).join(u' '));
    ChildProcess *child = ChildProcess::start(command, this);
    connect(child, &ChildProcess::finished, this, [scratch, done](const ChildProcess::Result &ended) {
        if (!ended.started) {
            done(failure(MountOutcome::failure(Reason::programMissing, ended.error)));
            return;
        }
        const Result result = resultOf(ended.text, ended.exitCode, scratch->readAll());
        logLine(LogCategory::mount(),
                logPrefix + QStringLiteral("Host key %1 %2, %3")
                                .arg(result.keyType, result.fingerprint,
                                     result.outcome.succeeded() ? QStringLiteral("shown")
                                                                : result.outcome.description()));
        done(result);
    });
}
