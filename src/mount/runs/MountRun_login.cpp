// The server reached: the check, a master asked whether it is up, or the login that opens one.
#include "MountRun.h"

#include "mount/runs/ShareLeftovers.h"
#include "mount/ssh/SftpBatch.h"
#include "mount/ssh/SshDiagnosis.h"
#include "mount/trust/OnceKnownHost.h"
#include "platform/Log.h"

#include <QFileInfo>

using RunSteps::finishLater;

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

} // namespace

void MountRun::checkAt(const SshInvocation &invocation, Completion completion)
{
    const SSHFSShare &share = invocation.share();
    if (refusesRemotePath(share, completion))
        return;
    runLogin({QStringLiteral("SSH check"), m_profile.sftpProgram, invocation.folderCheck(),
              *SftpBatch::folderCheck(share.remotePath), invocation},
             false, std::move(completion));
}

bool MountRun::refusesRemotePath(const SSHFSShare &share, const Completion &completion)
{
    if (SftpBatch::folderCheck(share.remotePath))
        return false;
    logLine(LogCategory::mount(),
            QStringLiteral("The remote folder of %1 holds a line break.").arg(share.name));
    finishLater(this, completion, MountOutcome::failure(MountOutcome::Reason::remotePathUnsendable));
    return true;
}

void MountRun::reachServer(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                           Completion completion)
{
    if (refusesRemotePath(invocation.share(), completion))
        return;
    // Without a master to leave behind, the check is the login before sshfs, in turn each time.
    if (ride.socket.isEmpty()) {
        checkAt(invocation, thenSshfs(invocation, std::move(completion)));
        return;
    }
    // No socket, no master: from cold the login starts at once.
    if (ride.hasTurn && !QFileInfo::exists(ride.socket)) {
        logIn(invocation, ride, std::move(completion));
        return;
    }
    askMaster(invocation, ride, std::move(completion));
}

void MountRun::askMaster(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                         Completion completion)
{
    // One session opened and closed on a master others use: it is up and has room for sshfs's,
    // or not. One that no run or mount of ours uses is only asked whether it is up.
    ChildProcess::Command command;
    command.program = m_profile.sshProgram;
    command.arguments =
        ride.shared ? invocation.sessionProbe(ride.socket) : invocation.masterCheck(ride.socket);
    command.limitMs = invocation.ours().connectTimeoutSeconds * 1000;
    RunSteps::startChild(this, command, QStringLiteral("Failed to run ssh: "), completion,
                         [this, invocation, ride, completion](const ChildProcess::Result &result) {
                             switch (ConnectionMaster::probed(result)) {
                             case ConnectionMaster::Probe::room:
                                 if (ride.hasTurn)
                                     ride.opened(false);
                                 prepareMountPoint({invocation}, completion);
                                 return;
                             case ConnectionMaster::Probe::full:
                                 ride.full();
                                 return;
                             case ConnectionMaster::Probe::gone:
                                 break;
                             }
                             if (ride.hasTurn)
                                 logIn(invocation, ride, completion);
                             else
                                 ride.gone();
                         });
}

void MountRun::logIn(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                     Completion completion)
{
    if (sshfsLogsIn(invocation)) {
        mountOpeningMaster(invocation, ride, std::move(completion));
        return;
    }
    runLogin({QStringLiteral("SSH login"), m_profile.sshProgram, invocation.masterLogin(), {}, invocation},
             false, openingTheMaster(invocation.share(), ride, thenSshfs(invocation, std::move(completion))));
}

bool MountRun::sshfsLogsIn(const SshInvocation &invocation) const
{
    // A key the user takes once must reach sshfs's reconnects, so a share that asks about
    // unknown keys logs in first; accept-new asks nothing.
    if (invocation.ours().asksAboutNewKeys || invocation.replacesSsh())
        return false;
    // sshfs splits its ssh command at every space, escaped or not.
    return !m_profile.sshProgram.contains(u' ') &&
           !ShareLeftovers::loginLog(invocation.share()).contains(u' ');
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

void MountRun::runLogin(const Login &login, bool retried, Completion completion)
{
    if (m_profile.resourcePath(m_profile.askpassResource).isEmpty()) {
        finishLater(this, completion,
                    MountOutcome::failure(MountOutcome::Reason::programMissing, m_profile.askpassResource));
        return;
    }
    const SSHFSShare &share = login.invocation.share();
    logLine(LogCategory::mount(), login.what + QStringLiteral(": ") + quotedList(login.arguments));
    completion = countingQuestions(share, std::move(completion));

    ChildProcess::Command command;
    command.program = login.program;
    command.arguments = login.arguments;
    command.environment = sshEnvironment(login.invocation);
    command.input = login.input;
    command.limitMs = login.invocation.ours().connectTimeoutSeconds * 1000;
    ChildProcess *child =
        RunSteps::startChild(this, command, QStringLiteral("Failed to run %1: ").arg(login.what), completion,
                             [this, login, retried, completion](const ChildProcess::Result &result) {
                                 loginEnded(login, retried, result, completion);
                             });
    followQuestions(child, share);
}

void MountRun::loginEnded(const Login &login, bool retried, const ChildProcess::Result &result,
                          Completion completion)
{
    const SSHFSShare &share = login.invocation.share();
    const int seconds = login.invocation.ours().connectTimeoutSeconds;
    const QString &output = result.text;
    const int code = result.exitCode;
    MountOutcome outcome = SshDiagnosis::outcome(output, code, MountOutcome::Reason::checkFailed);
    // ssh's own connect timeout is the same limit.
    if (result.limitReached || outcome.reason() == MountOutcome::Reason::noAnswer)
        outcome = MountOutcome::noAnswerWithin(seconds);
    logLine(LogCategory::mount(),
            QStringLiteral("%1 for share %2 terminated with exit code: %3, stderr: %4, final success: %5")
                .arg(login.what, share.name, QString::number(code), output.trimmed(),
                     outcome.succeeded() ? QStringLiteral("true") : QStringLiteral("false")));
    // A server past its limit of new connections drops some at start; one more try.
    if (!retried && !result.limitReached && SshDiagnosis::droppedAtStart(output, code)) {
        runLogin(login, true, completion);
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
        checkAt(login.invocation, [keep, completion](const MountOutcome &checked) {
            keep();
            completion(checked);
        });
        return;
    }
    keep();
    completion(outcome);
}
