/*
 * Runs the profile's unmount program for a share and then judges by the mount table, not by the
 * exit code, whether it worked. unmount() starts the child, whose callback hands the table check
 * to m_background, and the outcome returns through finishLater. startDetached() only launches the
 * program and checks nothing afterwards.
 */
#include "UnmountRun.h"

#include "MountScans.h"

#include <QFileInfo>

using RunSteps::finishLater;

// Both references are stored, so the profile and the scans must outlive this object.
UnmountRun::UnmountRun(const SystemProfile &profile, const MountScans &scans, QObject *parent)
    : QObject(parent)
    , m_profile(profile)
    , m_scans(scans)
{}

UnmountRun::~UnmountRun()
{
    // Running tasks use this object and m_scans, so they must end before it goes.
    m_background.waitForDone();
}

void UnmountRun::unmount(const SSHFSShare &share, Completion completion)
{
    ChildProcess::Command command;
    command.program = m_profile.unmountProgram;
    command.arguments = m_profile.unmountArguments(unmountPath(share));
    command.relayPrefix =
        QStringLiteral("[%1 stdout/stderr] ").arg(QFileInfo(m_profile.unmountProgram).fileName());
    RunSteps::startChild(this, command, QString(), completion,
                         [this, share, completion](const ChildProcess::Result &result) {
                             // Captured by value, as the callback may have returned before the
                             // task runs. A share no longer listed counts as unmounted even if the
                             // program reported an error; one still listed fails with the
                             // program's output on one line.
                             m_background.start([this, share, completion, words = result.text] {
                                 const auto table = m_scans.mountTable();
                                 if (!table)
                                     finishLater(this, completion,
                                                 MountOutcome::failure(MountOutcome::Reason::unmountFailed,
                                                                       tr("the mount table cannot be read")));
                                 else if (MountScans::isListed(share, *table))
                                     finishLater(this, completion,
                                                 MountOutcome::failure(MountOutcome::Reason::unmountFailed,
                                                                       words.simplified()));
                                 else
                                     finishLater(this, completion, MountOutcome::success());
                             });
                         });
}

bool UnmountRun::startDetached(const SSHFSShare &share, const QList<MountEntry> &table) const
{
    return ChildProcess::startDetached(
               {m_profile.unmountProgram,
                m_profile.unmountArguments(MountScans::canonicalMountPoint(share.localMountPoint, table))})
        .started;
}

QString UnmountRun::unmountPath(const SSHFSShare &share) const
{
    const auto table = m_scans.mountTable();
    // Without a table the share's own spelling is used, so the unmount is still tried.
    return table ? MountScans::canonicalMountPoint(share.localMountPoint, *table) : share.localMountPoint;
}
