/*
 * Looks the share up in the mount table and has the controller unmount it only if it is listed
 * there. A share that is not mounted counts as success, so the command can be repeated. The
 * controller's outcome goes through report, which unmount-all uses as well, and then sets the
 * result.
 */
#include "UnmountCommand.h"

#include "CommandContext.h"
#include "mount/SSHFSController.h"
#include "mount/sidebar/SidebarBookmarks.h"
#include "mount/state/UnmountRecord.h"

UnmountCommand::UnmountCommand()
    : ShareCommand(QStringLiteral("unmount"), tr("Unmount a share and wait for the outcome."))
{}

QString UnmountCommand::details() const
{
    return tr("Exits with 0 when the share is no longer mounted (also when it was not), 1 otherwise.");
}

void UnmountCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &, const QCommandLineParser &,
                               CommandContext &context, Finished finished)
{
    // Without the table there is no telling whether the share is mounted, so the command fails
    // instead of claiming that it is not.
    const auto table = context.mountTable();
    if (!table) {
        finished(failure);
        return;
    }
    if (!MountScans::isListed(share, *table)) {
        // A tray that reconnects the share is told to stop: it is to stay unmounted.
        UnmountRecord::note(share.id);
        SidebarBookmarks().hide(share.id);
        context.print(tr("%1 is not mounted").arg(share.name));
        finished(success);
        return;
    }
    // The share is copied into the callback, which may run after executeOn has returned; context
    // is only referred to and has to last until then.
    context.controller()->unmount(share, [&context, share, finished](const MountOutcome &outcome) {
        report(context, share, outcome);
        finished(outcome.succeeded() ? success : failure);
    });
}

void UnmountCommand::report(CommandContext &context, const SSHFSShare &share, const MountOutcome &outcome)
{
    if (outcome.succeeded()) {
        // Hidden on success only: after a failure the share is still mounted.
        SidebarBookmarks().hide(share.id);
        context.print(tr("Unmounted %1").arg(share.name));
    } else {
        context.error(tr("%1 is still mounted at %2: %3")
                          .arg(share.name, share.localMountPoint, outcome.description()));
    }
}
