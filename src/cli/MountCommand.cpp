#include "MountCommand.h"

#include "CommandContext.h"
#include "mount/SSHFSController.h"

MountCommand::MountCommand()
    : ShareCommand(QStringLiteral("mount"), tr("Mount a share and wait for the outcome."))
{}

QString MountCommand::details() const
{
    return tr("Exits with 0 when the share is mounted (also when it already was), 1 otherwise. The\n"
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
    // Asked for "mounted", and it is: the engine would refuse the busy mount point.
    if (SSHFSController::isListed(share, *table)) {
        context.print(tr("%1 is already mounted at %2").arg(share.name, share.localMountPoint));
        finished(success);
        return;
    }
    context.controller()->mount(share, [&context, share, finished](bool mounted) {
        if (mounted)
            context.print(tr("Mounted %1 at %2").arg(share.name, share.localMountPoint));
        else
            context.error(tr("%1 was not mounted; --verbose shows the engine's log").arg(share.name));
        finished(mounted ? success : failure);
    });
}
