/*
 * Runs the mounts, unmounts and recoveries of shares and keeps the MountState in step with what
 * they and the mount table show. Each such run waits in inTurn() for the share's lock, then goes
 * to MountRun, UnmountRun or ForcedUnmount, and its outcome comes back through wrapped completions
 * that release the lock, record the result and, for mounts, show or log a failure. Beside the
 * runs, refreshRunningProcesses() reads the tables on a worker thread and applies what it saw on
 * the main thread. A counter of ended runs decides whether a scan or a run has the newer word on a
 * share.
 */
#include "SSHFSController.h"

#include "model/ShareList.h"
#include "mount/outcome/AlertPresenter.h"
#include "mount/runs/RunLock.h"
#include "mount/runs/ShareLeftovers.h"
#include "mount/state/UnmountRecord.h"
#include "mount/trust/RefusedPassword.h"
#include "platform/Log.h"

#include <cstdio>

namespace {

// Once its sshfs has ended, a stale mount's unmount has nothing left to wait for.
constexpr int staleStepLimitMs = 5000;

// A second caller waits as long as a run of its own could take: the login, sshfs and one retry.
int runPatienceMs()
{
    // With a time limit of 40 s, say, the wait is 3 * 40 * 1000 = 120000 ms.
    return 3 * MountRun::timeLimitSeconds() * 1000;
}

} // namespace

// Members are built in the order the header declares them, so m_profile must stay ahead of the
// path, the scans and the runs made from it. They read the member because the parameter has been
// moved from by then.
SSHFSController::SSHFSController(SystemProfile profile, const ShareList &shares, MountState &state,
                                 ConnectionHealth &health, QObject *parent)
    : QObject(parent)
    , m_profile(std::move(profile))
    , m_shares(shares)
    , m_sshfsPath(m_profile.resourcePath(m_profile.sshfsResource))
    , m_scans(m_profile)
    , m_state(state)
    , m_health(health)
    , m_mountRun(m_profile, m_scans)
    , m_unmountRun(m_profile, m_scans)
    , m_forcedUnmount(m_profile)
{
    if (m_sshfsPath.isEmpty()) {
        std::fputs(
            "sshfs is missing: install it (Debian and Ubuntu: sudo apt install sshfs) and start again.\n",
            stderr);
        qFatal("Bundled sshfs binary not found at Resources/bin/sshfs");
    }
    // One thread, so scans do not overlap and their results reach the main thread in the order the
    // scans were asked for.
    m_processScanQueue.setMaxThreadCount(1);
    m_processScanQueue.setObjectName(QStringLiteral("org.hollowmere.Hollowmere.processScan"));
    // A probe's verdict shows at once, not only at the next scan.
    connect(&m_health, &ConnectionHealth::conditionChanged, this,
            [this](const SSHFSShare &share, ConnectionHealth::Condition condition) {
                m_state.setCondition(share.id, condition, m_health.detail(share));
            });
    connect(&m_health, &ConnectionHealth::becameUnhealthy, &m_state, &MountState::becameUnhealthy);
    connect(&shares, &ShareList::changed, this, [this] { forgetRemovedShares(m_shares.shares()); });
}

SSHFSController::~SSHFSController()
{
    // Scan tasks reach the members through this, so none may still be running when those are
    // destroyed. A result already queued for the main thread is dropped together with the object.
    m_processScanQueue.waitForDone();
}

void SSHFSController::checkSSHConnectionAndRemoteDirectory(const SSHFSShare &share, Completion completion)
{
    // Goes straight to the run: it neither waits for the share's lock nor marks the share busy.
    m_mountRun.check(share, std::move(completion));
}

// The share counts as busy from this call on, so also while it waits for its lock; a run that
// never gets the lock ends through the same completion.
SSHFSController::Completion SSHFSController::tracked(const SSHFSShare &share, MountState::Run run,
                                                     Completion completion)
{
    m_state.setRun(share.id, run);
    return [this, share, run, completion = std::move(completion)](const MountOutcome &outcome) {
        // If four runs had ended when a scan was asked for, the scan carries 4. This run is
        // stamped 5, so that scan leaves the share alone, while one asked for from now on carries
        // at least 5 and may judge it again.
        m_runEndedAt.insert(share.id, ++m_runsEnded);
        // A mount that succeeded leaves the share mounted (true == true), and so does an unmount
        // that failed (false == false); the other two combinations leave it unmounted.
        const bool mounted = outcome.succeeded() == (run != MountState::Run::unmount);
        m_state.finishRun(share.id, mounted);
        // A key accepted once lives as long as the mount.
        if (!mounted)
            forgetKeptHostKeyUnlessMounted(share);
        completion(outcome);
    };
}

void SSHFSController::mount(const SSHFSShare &share, Completion completion, Alerts alerts)
{
    // The wrappers unwind from the outside in: inTurn() releases the lock, tracked() records the
    // result, and only then does alerted() show a failure. So no lock is held and the share is not
    // busy while the user reads the alert.
    inTurn(share, tracked(share, MountState::Run::mount, alerted(share, alerts, std::move(completion))),
           [this, share, alerts](bool, Completion locked) {
               m_mountRun.whenServed(share, [this, share, alerts, locked](MountRun::Served served) {
                   mountServed(share, alerts, served, locked);
               });
           });
}

void SSHFSController::inTurn(const SSHFSShare &share, Completion completion, Locked run)
{
    RunLock::whenFree(this, RunLock::shareLockName(share.id), runPatienceMs(),
                      [completion, run](const RunLock::Held &held, bool waited) {
                          if (!held) {
                              completion(MountOutcome::failure(MountOutcome::Reason::runInProgress));
                              return;
                          }
                          run(waited, [held, completion](const MountOutcome &outcome) {
                              // Released before the completion, which may lead to another run of
                              // the same share; that run would otherwise wait for the lock its
                              // predecessor still holds.
                              held->release();
                              completion(outcome);
                          });
                      });
}

void SSHFSController::mountServed(const SSHFSShare &share, Alerts alerts, MountRun::Served served,
                                  Completion locked)
{
    switch (served) {
    case MountRun::Served::yes:
        logLine(LogCategory::mount(), QStringLiteral("%1 is mounted already.").arg(share.name));
        locked(MountOutcome::alreadyDone());
        return;
    case MountRun::Served::broken:
        cleanThenMount(share, alerts, std::move(locked));
        return;
    case MountRun::Served::no:
        startMount(share, alerts, std::move(locked));
        return;
    }
}

void SSHFSController::cleanThenMount(const SSHFSShare &share, Alerts alerts, Completion locked)
{
    // The result of the cleaning is not looked at: the mount is tried either way, and its own
    // outcome is what gets reported.
    m_forcedUnmount.run(share, ForcedUnmount::stale, staleStepLimitMs,
                        [this, share, alerts, locked](bool) { startMount(share, alerts, locked); });
}

void SSHFSController::startMount(const SSHFSShare &share, Alerts alerts, Completion locked)
{
    // A key accepted once for an earlier mount is asked for again.
    forgetKeptHostKeyUnlessMounted(share);
    // Only a mount that shows its alerts clears the refused password first; one in the background
    // leaves that record as it is.
    if (alerts == Alerts::shown)
        RefusedPassword::forget(share.keychainAccount());
    m_mountRun.mount(
        share,
        [this, share, locked](const MountOutcome &outcome) {
            // For this reason alone a cleaning step comes before the end. The share's lock is
            // still held during it, since only locked gives it back.
            if (outcome.reason() != MountOutcome::Reason::sshfsEnded) {
                locked(outcome);
                return;
            }
            // No dead mount is left behind for the next run to find.
            m_forcedUnmount.run(share, ForcedUnmount::stale, staleStepLimitMs,
                                [locked, outcome](bool) { locked(outcome); });
        },
        alerts == Alerts::onlyReported);
}

SSHFSController::Completion SSHFSController::alerted(const SSHFSShare &share, Alerts alerts,
                                                     Completion completion)
{
    return [this, share, alerts, completion = std::move(completion)](const MountOutcome &outcome) {
        if (!outcome.deservesAlert()) {
            completion(outcome);
            return;
        }
        const MountOutcome::Alert text = outcome.alert(share);
        const AlertPresenter::Alert alert{text.message, text.information,      share.id,
                                          share.name,   outcome.description(), text.field};
        if (!m_alerts || alerts == Alerts::onlyReported) {
            logLine(LogCategory::mount(), alert.messageText + QLatin1Char(' ') + alert.informativeText);
            completion(outcome);
            return;
        }
        m_alerts->present(alert, [this, share, outcome, completion](AlertPresenter::Choice choice) {
            // The share as it is stored now: the person may have mended it meanwhile.
            const std::optional<SSHFSShare> current = m_shares.share(share.id);
            // The retry takes over the completion, so the caller hears once, from the last
            // attempt. It is a plain mount() even after a failed recover(). If the share has been
            // removed meanwhile, the first outcome is reported instead.
            if (choice == AlertPresenter::Choice::tryAgain && current)
                mount(*current, completion);
            else
                completion(outcome);
        });
    };
}

void SSHFSController::forgetKeptHostKeyUnlessMounted(const SSHFSShare &share)
{
    // Besides the key, this removes the share's login log.
    if (!m_scans.isMounted(share))
        ShareLeftovers::remove(share);
}

void SSHFSController::unmount(const SSHFSShare &share, Completion completion)
{
    // The request is noted and announced before the wait for the lock, so listeners learn of it
    // even while an earlier run of the share is still going. Failures go to the completion without
    // an alert.
    UnmountRecord::note(share.id);
    Q_EMIT unmountRequested(share);
    inTurn(share, tracked(share, MountState::Run::unmount, std::move(completion)),
           [this, share](bool, Completion locked) { m_unmountRun.unmount(share, std::move(locked)); });
}

void SSHFSController::recover(const SSHFSShare &share, Completion completion, Alerts alerts)
{
    inTurn(share, tracked(share, MountState::Run::reconnect, alerted(share, alerts, std::move(completion))),
           [this, share, alerts](bool waited, Completion locked) {
               // The lock was free at once, so the mount is still the one the caller found broken,
               // and it is cleaned without asking again.
               if (!waited) {
                   cleanThenMount(share, alerts, std::move(locked));
                   return;
               }
               // Another run had the share meanwhile; what it left decides, and nothing it made
               // is ended.
               m_mountRun.whenServed(share, [this, share, alerts, locked](MountRun::Served served) {
                   mountServed(share, alerts, served, locked);
               });
           });
}

void SSHFSController::recordUnmounted(const QUuid &id)
{
    m_runEndedAt.insert(id, ++m_runsEnded);
    m_state.setMounted(id, false);
}

void SSHFSController::unmountAllShares(ChildLifetime lifetime)
{
    const auto table = m_scans.mountTable();
    if (!table) {
        logLine(LogCategory::mount(),
                QStringLiteral("The mount table cannot be read; nothing was unmounted."));
        return;
    }
    for (const SSHFSShare &share : m_scans.mountedShares(m_shares.shares(), *table)) {
        // The ordinary unmount needs this program alive to finish. A detached one reports nothing
        // back, so the leftovers go as soon as it has started, and stay if it could not start.
        if (lifetime == ChildLifetime::endsWithProgram)
            unmount(share, [](const MountOutcome &) {});
        else if (m_unmountRun.startDetached(share, *table))
            ShareLeftovers::remove(share);
    }
}

void SSHFSController::refreshRunningProcesses(std::function<void()> completion)
{
    // The counter is copied here on the main thread, before the task even queues, so a run that
    // ends at any moment after this call outranks what the scan will see.
    m_processScanQueue.start([this, completion, runsEndedBefore = m_runsEnded] {
        std::optional<QSet<QString>> found;
        QList<SSHFSShare> mounted;
        const QList<SSHFSShare> shares = m_shares.shares();
        // What the table cannot tell is left as it was, not taken for "nothing mounted".
        if (const auto table = m_scans.mountTable()) {
            std::copy_if(shares.cbegin(), shares.cend(), std::back_inserter(mounted),
                         [&](const SSHFSShare &share) { return MountScans::isListed(share, *table); });
            // Only a mounted share's process matters, so an idle tick reads no process table.
            if (mounted.isEmpty())
                found = QSet<QString>();
            else if (const auto lines = m_scans.processLines())
                found = m_scans.runningTagsIn(*lines, mounted);
        }
        QMetaObject::invokeMethod(
            this,
            [this, found, shares, mounted, completion, runsEndedBefore] {
                // Unset means that the mount table or the process list could not be read: the old
                // tags and states stay. An empty set is a real answer, that no sshfs was found.
                // The completion is called in both cases.
                if (found) {
                    m_runningTags = *found;
                    // A mount on its way up or down is no broken one: what a run is busy with, or
                    // ended after the table was read, is not judged on what the scan saw.
                    QList<SSHFSShare> settled;
                    std::copy_if(mounted.cbegin(), mounted.cend(), std::back_inserter(settled),
                                 [&](const SSHFSShare &share) {
                                     // A share without an ended run yields 0, which is never above
                                     // the counter, so it is judged whenever it is not busy.
                                     return !m_state.isBusy(share.id) &&
                                            m_runEndedAt.value(share.id) <= runsEndedBefore;
                                 });
                    // Health comes first, because updateState() copies the conditions it holds
                    // into the state.
                    m_health.update(settled, m_runningTags);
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
            ShareLeftovers::remove(share);
        // Must follow the check above, which needs the connection as it was before this scan.
        m_state.setMounted(share.id, listed);
        if (listed)
            m_state.setCondition(share.id, m_health.condition(share), m_health.detail(share));
    }
}

void SSHFSController::conditionNow(const QList<SSHFSShare> &mounted, std::function<void()> completion)
{
    for (const SSHFSShare &share : mounted)
        m_state.setMounted(share.id, true);
    const auto lines = m_scans.processLines();
    m_health.update(mounted, lines ? m_scans.runningTagsIn(*lines, mounted) : QSet<QString>());
    // With nothing to wait for, the completion is still queued, so it does not run inside this
    // call. Otherwise the verdicts reach the state through the conditionChanged connection made in
    // the constructor.
    if (!m_health.isProbing()) {
        QMetaObject::invokeMethod(this, completion, Qt::QueuedConnection);
        return;
    }
    // Every probe runs at the same time, so all are decided within one time limit.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(&m_health, &ConnectionHealth::probesDecided, this, [once, completion] {
        // Disconnected before the call, so a later round of probes, even one the completion
        // starts, does not call it again.
        disconnect(*once);
        completion();
    });
}

void SSHFSController::forgetRemovedShares(const QList<SSHFSShare> &shares)
{
    QSet<QUuid> listed;
    for (const SSHFSShare &share : shares)
        listed.insert(share.id);
    // Shares are matched by id, so one that was renamed or edited keeps its state.
    for (const QUuid &id : m_state.ids()) {
        if (!listed.contains(id))
            m_state.forget(id);
    }
}
