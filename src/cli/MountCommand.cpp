#include "MountCommand.h"

#include "CommandContext.h"
#include "mount/SSHFSController.h"
#include "mount/sidebar/SidebarBookmarks.h"

namespace {

// The mount outlives this program, and so does its place in the file manager's sidebar: unmount
// takes it out, or the tray program once it sees the share unmounted or starts anew.
void showInFileManager(const SSHFSShare &share)
{
    if (share.showInFileManager)
        SidebarBookmarks().show(share);
}

} // namespace

MountCommand::MountCommand()
    : ShareCommand(QStringLiteral("mount"), tr("Mount a share and wait for the outcome."))
{}

QString MountCommand::details() const
{
    return tr("Exits with 0 when the share is mounted (also when it already was), 1 otherwise. A share\n"
              "whose connection was lost or does not respond is unmounted and mounted again. The\n"
              "engine's alerts are lines on standard error.");
}

void MountCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &, const QCommandLineParser &,
                             CommandContext &context, Finished finished)
{
    const auto table = context.mountTable();
    if (!table) {
        finished(failure);
        return;
    }
    SSHFSController *controller = context.controller();
    const auto report = [&context, share, finished](const MountOutcome &outcome) {
        const bool mounted = outcome.succeeded();
        if (mounted) {
            showInFileManager(share);
            // Another program's run made it meanwhile.
            context.print(outcome.wasAlreadyDone()
                              ? tr("%1 is already mounted at %2").arg(share.name, share.localMountPoint)
                              : tr("Mounted %1 at %2").arg(share.name, share.localMountPoint));
        } else if (!outcome.deservesAlert()) {
            // What deserves an alert was told by it, once.
            context.error(tr("%1 was not mounted: %2").arg(share.name, outcome.description()));
        }
        finished(mounted ? success : failure);
    };
    if (!MountScans::isListed(share, *table)) {
        controller->mount(share, report);
        return;
    }
    controller->conditionNow({share}, [&context, controller, share, report, finished] {
        // A broken mount is mended; a working one is what was asked for.
        if (context.states().condition(share.id) != ConnectionHealth::Condition::healthy) {
            controller->recover(share, report);
            return;
        }
        showInFileManager(share);
        context.print(tr("%1 is already mounted at %2").arg(share.name, share.localMountPoint));
        finished(success);
    });
}
