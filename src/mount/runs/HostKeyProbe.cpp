/*
 * Runs the profile's sftp program against a share's server to learn which host key it shows and
 * whether that key is known, new or changed. run() hands it a scratch file, and when the child
 * ends, resultOf() weighs three things together: the printed text, the exit code and what the
 * scratch file then holds. The verdict reaches the caller through done, as does a failure to
 * create the file or start the program.
 */
#include "HostKeyProbe.h"

#include "mount/runs/MountRun.h"
#include "mount/ssh/SshDiagnosis.h"
#include "mount/ssh/SshInvocation.h"
#include "mount/trust/KnownHosts.h"
#include "platform/ChildProcess.h"
#include "platform/Log.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

using Reason = MountOutcome::Reason;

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

// What a run came to, from everything ssh printed, its exit code (-1: killed) and what it wrote
// into the scratch file.
HostKeyProbe::Result resultOf(const QString &output, int exitCode, const QByteArray &scratch)
{
    // Matched against the whole output, since ssh prints this line among its debug lines, which
    // are dropped only for the diagnosis. "Server host key: ssh-ed25519 SHA256:abc" gives the type
    // ssh-ed25519 and the fingerprint SHA256:abc.
    static const QRegularExpression shown(QStringLiteral("Server host key: (\\S+) (\\S+)"));
    const QRegularExpressionMatch key = shown.match(output);
    HostKeyProbe::Result result;
    result.keyType = key.captured(1);
    result.fingerprint = key.captured(2);
    const MountOutcome outcome =
        SshDiagnosis::outcome(withoutDebugLines(output), exitCode, Reason::checkFailed);
    // ssh checks the key before it tries to log in: a refused login means a key it knew.
    const bool verified = outcome.succeeded() || outcome.reason() == Reason::authenticationRefused;
    // The order matters: a changed key is reported as such whatever else was printed, and a key
    // written to the scratch file counts as new even if the login was then refused.
    if (outcome.reason() == Reason::hostKeyChanged) {
        result.standing = HostKeyProbe::Standing::changed;
        result.outcome = outcome;
    } else if (key.hasMatch() && !scratch.trimmed().isEmpty()) {
        result.standing = HostKeyProbe::Standing::unknown;
        // The closing newline lets more lines be put after these without running into the last
        // one.
        result.lines = scratch.endsWith('\n') ? scratch : scratch + '\n';
    } else if (key.hasMatch() && verified) {
        // The refused login is not passed on here, as the question was only about the key.
        result.standing = HostKeyProbe::Standing::known;
    } else {
        // A run that ended well without showing a key must not pass for success, so it becomes
        // hostKeyUnknown; other failures keep their own reason.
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
        // Queued so that done comes after run() has returned, on this path too.
        QMetaObject::invokeMethod(
            this, [done, failed] { done(failed); }, Qt::QueuedConnection);
        return;
    }
    ChildProcess::Command command;
    command.program = m_profile.sftpProgram;
    const SshInvocation invocation(share, {MountRun::timeLimitSeconds()});
    command.arguments = invocation.hostKeyProbe(scratch->fileName(), KnownHosts::readFiles(share));
    command.relayCategory = &LogCategory::mount();
    // Two seconds beyond the connect timeout, so that ssh can report it in its own words before it
    // is stopped: 10 seconds give 12000 ms.
    command.limitMs = invocation.ours().connectTimeoutSeconds * 1000 + 2000;
    logLine(LogCategory::mount(), QStringLiteral("Looking at the host key: ") +
                                      (QStringList{command.program} + command.arguments).join(u' '));
    ChildProcess *child = ChildProcess::start(command, this);
    // Holding scratch in the handler keeps the temporary file on disk while the child runs; it is
    // removed when the last holder lets go.
    connect(child, &ChildProcess::finished, this, [scratch, done](const ChildProcess::Result &ended) {
        if (!ended.started) {
            done(failure(MountOutcome::failure(Reason::programMissing, ended.error)));
            return;
        }
        const Result result = resultOf(ended.text, ended.exitCode, scratch->readAll());
        logLine(LogCategory::mount(), QStringLiteral("Host key %1 %2, %3")
                                          .arg(result.keyType, result.fingerprint,
                                               result.outcome.succeeded() ? QStringLiteral("shown")
                                                                          : result.outcome.description()));
        done(result);
    });
}
