/*
 * Starts a share's mount and gives it a place on an ssh connection that several shares may use.
 * mount wraps the caller's completion in layers, queues the run with the connection master, and
 * sends the ride it gets through takeSeat or straight on to reachServer. The rest supplies what
 * later steps of the run need: argument lists, the environment through which ssh's prompts are
 * answered, the effect of questions on a running child and on its outcome, and the shares that
 * still occupy a seat.
 */
#include "MountRun.h"

#include "mount/runs/RunLock.h"
#include "mount/runs/SshfsArguments.h"
#include "mount/ssh/SshPrompt.h"
#include "mount/state/MountScans.h"
#include "mount/trust/GivenPasswords.h"
#include "mount/trust/RefusedPassword.h"
#include "mount/trust/StoredSecret.h"
#include "platform/Setting.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

using RunSteps::finishLater;

// Profile and scans are kept as references, so both must outlive this object.
MountRun::MountRun(const SystemProfile &profile, const MountScans &scans, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_scans(scans)
    , m_master([this](const QList<SSHFSShare> &shares) { return stillMounted(shares); })
{}

MountRun::~MountRun()
{
    // Tasks in the pool use this object, the scans and the profile, so destruction blocks until
    // the last of them has returned.
    m_background.waitForDone();
}

int MountRun::timeLimitSeconds()
{
    const int seconds = Settings::connectionTimeout.value().toInt();
    // Zero, a negative number and text that is no number (toInt makes it 0) fall back to the
    // setting's default.
    return seconds > 0 ? seconds : Settings::connectionTimeout.defaultValue.toInt();
}

int MountRun::persistSeconds()
{
    const int kept = Settings::keepConnectionsOpen.value().toInt();
    return kept > 0 ? kept : SshInvocation::idleSeconds;
}

SshInvocation MountRun::invocationOf(const SSHFSShare &share) const
{
    return SshInvocation(share, {timeLimitSeconds(), asksAboutNewKeys(share), persistSeconds()});
}

SshInvocation MountRun::seated(const SSHFSShare &share, int seat) const
{
    const SshInvocation invocation = invocationOf(share);
    return invocation.atSocket(ConnectionMaster::controlPath(invocation, seat));
}

// Either reason is enough. A share for which this is true logs in before sshfs starts, see
// sshfsLogsIn.
bool MountRun::asksAboutNewKeys(const SSHFSShare &share)
{
    // A stored secret goes only to a host key the user's files held or a person confirmed.
    return share.strictHostKeyChecking || StoredSecret::mayBeSent(share);
}

QStringList MountRun::sshfsArguments(const SSHFSShare &share, int seat) const
{
    return SshfsArguments::build(seated(share, seat), m_profile.dialect, m_random);
}

QStringList MountRun::preflightArguments(const SSHFSShare &share, int seat) const
{
    return seated(share, seat).folderCheck();
}

QStringList MountRun::loginArguments(const SSHFSShare &share, int seat) const
{
    return seated(share, seat).masterLogin();
}

void MountRun::check(const SSHFSShare &share, Completion completion, int seat)
{
    checkAt(seated(share, seat), std::move(completion));
}

void MountRun::mount(const SSHFSShare &share, Completion completion, bool quiet)
{
    // The layers run from the outside in: the quiet mark goes first, then the caller's completion
    // runs, then finished is emitted. A new run started from the completion therefore no longer
    // finds the old mark.
    completion = keepingQuiet(share, quiet, announcing(share, std::move(completion)));
    const SshInvocation invocation = invocationOf(share);
    if (refusesForeground(invocation, completion))
        return;
    // Runs of one connection identity take turns until a master is up, then ride on it side by side.
    m_master.enqueue(invocation, [this, invocation, completion](const ConnectionMaster::Ride &ride) {
        // The alert may stay open a long time; the server's other shares go on meanwhile.
        const Completion done = [ride, completion](const MountOutcome &outcome) {
            ride.done(outcome.succeeded());
            completion(outcome);
        };
        const SshInvocation atSeat = invocation.atSocket(ride.socket);
        // A ride that holds the turn may have to log in, so it first takes the seat's lock. One
        // without the turn goes back to the scheduler when the master is gone, and needs no lock.
        if (ride.hasTurn)
            takeSeat(atSeat, ride, done);
        else
            reachServer(atSeat, ride, done);
    });
}

MountRun::Completion MountRun::keepingQuiet(const SSHFSShare &share, bool quiet, Completion completion)
{
    if (!quiet) {
        // A run the user starts also clears the mark of a quiet run still under way, so that its
        // questions reach a person. The mark is read when a child's environment is made, not when
        // the run is queued.
        m_quiet.remove(share.id);
        return completion;
    }
    m_quiet.insert(share.id);
    // A check or a mount the user starts next asks as usual.
    return [this, id = share.id, completion](const MountOutcome &outcome) {
        m_quiet.remove(id);
        completion(outcome);
    };
}

MountRun::Completion MountRun::announcing(const SSHFSShare &share, Completion completion)
{
    return [this, id = share.id, completion](const MountOutcome &outcome) {
        completion(outcome);
        Q_EMIT finished(id, outcome);
    };
}

// The run reads the mount table once the sshfs it started has ended, and with a foreground option
// that process would stay for as long as the mount does. When this returns true the completion is
// already queued, and the caller must not use it again.
bool MountRun::refusesForeground(const SshInvocation &invocation, const Completion &completion)
{
    const QStringList foreground = invocation.foregroundOptions();
    if (foreground.isEmpty())
        return false;
    finishLater(this, completion,
                MountOutcome::failure(MountOutcome::Reason::optionRefused, foreground.join(u' ')));
    return true;
}

void MountRun::takeSeat(const SshInvocation &invocation, const ConnectionMaster::Ride &ride,
                        Completion completion)
{
    // No socket means no master to share, so there is no seat to lock.
    if (ride.socket.isEmpty()) {
        reachServer(invocation, ride, std::move(completion));
        return;
    }
    // Another program's login to the seat leaves its master behind, which this run then rides.
    const QString name =
        QStringLiteral("seat-") + QFileInfo(ride.socket).fileName() + QStringLiteral(".lock");
    // The lock is named after the socket file, so that processes logging in to the same seat meet
    // at one lock. The wait is given in milliseconds: a limit of 20 seconds makes 2 * 20 * 1000 =
    // 40000. The run goes on even when held is empty, hence the test before release. The lock is
    // kept through login and mount and let go before the completion runs.
    RunLock::whenFree(this, name, 2 * timeLimitSeconds() * 1000,
                      [this, invocation, ride, completion](const RunLock::Held &held, bool) {
                          reachServer(invocation, ride, [held, completion](const MountOutcome &outcome) {
                              if (held)
                                  held->release();
                              completion(outcome);
                          });
                      });
}

QProcessEnvironment MountRun::sshEnvironment(const SshInvocation &invocation)
{
    const SSHFSShare &share = invocation.share();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SSH_ASKPASS"), m_profile.resourcePath(m_profile.askpassResource));
    // With "force" ssh turns to askpass even when it has a terminal or no display is set.
    environment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    // The account, never the password: askpass reads that from the keyring itself.
    environment.insert(QString::fromLatin1(SshPrompt::accountVariable), share.keychainAccount());
    SshPrompt::exportDestination(environment, SshPrompt::destination(invocation));
    SshPrompt::exportRun(environment, share);
    const QString socket = m_prompts.socketPath();
    if (!socket.isEmpty())
        environment.insert(QString::fromLatin1(SshPrompt::socketVariable), socket);
    // This makes the function more than a getter: the prompt service has to know the run before
    // its child can ask anything, so call it just before each start.
    m_prompts.expect(share, m_quiet.contains(share.id) ? PromptService::Asking::nobody
                                                       : PromptService::Asking::person);
    return environment;
}

// One prompt service serves the questions of all runs, so each handler compares the account first.
// With the child as context, the connections end when it is deleted and no late signal reaches it.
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

MountRun::Completion MountRun::countingQuestions(const SSHFSShare &share, Completion completion)
{
    // The time is taken when the wrapper is made, which has to be before the child starts;
    // otherwise an early answer would fall outside the span.
    return [this, account = share.keychainAccount(), since = QDateTime::currentMSecsSinceEpoch(),
            completion](const MountOutcome &outcome) {
        // Comes before the refusals are looked at, so that a given password is settled on every
        // path, and with the outcome as it was before a refusal replaces it.
        GivenPasswords::settle(account, m_prompts.takeGivenPassword(account), outcome);
        const QStringList refused = m_prompts.takeRefused(account);
        if (!refused.isEmpty() && !outcome.succeeded()) {
            // Host key questions alone give hostKeyUnknown. A single question of another kind
            // among them, say a host key and then a password, makes it cancelled. Refusals are
            // ignored when the login succeeded all the same.
            const bool hostKey = std::all_of(refused.cbegin(), refused.cend(), SshPrompt::asksAboutHostKey);
            completion(hostKey ? MountOutcome::failure(MountOutcome::Reason::hostKeyUnknown,
                                                       tr("the server's key needs your answer"))
                               : MountOutcome::failure(MountOutcome::Reason::cancelled,
                                                       tr("the server asks a question only you can answer")));
            return;
        }
        if (outcome.reason() == MountOutcome::Reason::authenticationRefused)
            RefusedPassword::noteIfAnsweredSince(account, since);
        completion(outcome);
    };
}

QList<QUuid> MountRun::stillMounted(const QList<SSHFSShare> &shares) const
{
    QList<QUuid> mounted;
    // What the table cannot tell counts as mounted, so that no seat takes a share too many.
    const auto table = m_scans.mountTable();
    // The table is read once for the whole list, so that the shares are judged by the same moment.
    for (const SSHFSShare &share : shares) {
        if (!table || MountScans::isListed(share, *table))
            mounted << share.id;
    }
    return mounted;
}
