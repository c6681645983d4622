/*
 * Runs the unmount program for a share and judges the result by reading the mount table again, not
 * by how the program ended; its output serves as the text of a failure. Control goes from this
 * object's thread to the child program, then to a pool thread that reads the table, and back
 * through a queued call, either to complete or to take off the next mount stacked on the folder.
 */
#include "UnmountRun.h"

#include "mount/state/MountScans.h"

#include <QFileInfo>

using RunSteps::finishLater;

UnmountRun::UnmountRun(const SystemProfile &profile, const MountScans &scans, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_scans(scans)
{}

UnmountRun::~UnmountRun()
{
    // Waits for tasks that still use this object's members; calls they have queued to it are
    // dropped when it goes.
    m_background.waitForDone();
}

namespace {

// Mounts an older version stacked on one folder come off one a time; past these, something else
// keeps mounting there.
constexpr int stackedLayers = 16;

} // namespace

void UnmountRun::unmount(const SSHFSShare &share, Completion completion)
{
    unmountLayer(share, stackedLayers, std::move(completion));
}

void UnmountRun::unmountLayer(const SSHFSShare &share, int layersLeft, Completion completion)
{
    const auto table = m_scans.mountTable();
    // An unreadable table counts 0, and since no later count is below 0, the run then stops after
    // this one layer.
    const qsizetype layers = table ? MountScans::listedCount(share, *table) : 0;
    ChildProcess::Command command;
    command.program = m_profile.unmountProgram;
    command.arguments = m_profile.unmountArguments(
        table ? MountScans::canonicalMountPoint(share.localMountPoint, *table) : share.localMountPoint);
    command.relayPrefix =
        QStringLiteral("[%1 stdout/stderr] ").arg(QFileInfo(m_profile.unmountProgram).fileName());
    RunSteps::startChild(this, command, QString(), completion,
                         [this, share, layers, layersLeft, completion](const ChildProcess::Result &result) {
                             m_background.start([this, share, layers, layersLeft, completion, result] {
                                 finished(share, {layers, layersLeft}, result, completion);
                             });
                         });
}

void UnmountRun::finished(const SSHFSShare &share, Layers layers, const ChildProcess::Result &result,
                          const Completion &completion)
{
    const auto table = m_scans.mountTable();
    if (!table) {
        finishLater(
            this, completion,
            MountOutcome::failure(MountOutcome::Reason::unmountFailed, tr("the mount table cannot be read")));
        return;
    }
    if (!MountScans::isListed(share, *table)) {
        finishLater(this, completion, MountOutcome::success());
        return;
    }
    // One taken off and one still listed: another mount of the share lay beneath it.
    if (MountScans::listedCount(share, *table) < layers.before && layers.left > 1) {
        // Back to this object's thread, since the next child program is started with it as owner.
        // With two mounts listed before, one after and 16 left, the next layer starts with 15; a
        // run with 1 left gives up instead.
        QMetaObject::invokeMethod(this, [this, share, left = layers.left, completion] {
            unmountLayer(share, left - 1, completion);
        });
        return;
    }
    finishLater(this, completion,
                MountOutcome::failure(MountOutcome::Reason::unmountFailed, result.text.simplified()));
}

bool UnmountRun::startDetached(const SSHFSShare &share, const QList<MountEntry> &table) const
{
    // True says that the program started, not that the share came off.
    return ChildProcess::startDetached(
               {m_profile.unmountProgram,
                m_profile.unmountArguments(MountScans::canonicalMountPoint(share.localMountPoint, table))})
        .started;
}
