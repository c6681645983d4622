#include "MountCommand.h"

#include "CommandContext.h"
#include "mount/SSHFSController.h"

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
    const auto report = [&context, share, finished](const MountOutcome &outcome) {
        const bool mounted = outcome.succeeded();
        if (mounted)
            context.print(tr("Mounted %1 at %2").arg(share.name, share.localMountPoint));
        else
            context.error(tr("%1 was not mounted; --verbose shows the engine's log").arg(share.name));
        finished(mounted ? success : failure);
    };
    if (!SSHFSController::isListed(share, *table)) {
        context.controller()->mount(share, report);
        return;
    }
    // A broken mount is mended; a working one is what was asked for.
    if (context.controller()->conditionNow(share) != ConnectionHealth::Condition::healthy) {
        context.controller()->recover(share, report);
        return;
    }
    context.print(tr("%1 is already mounted at %2").arg(share.name, share.localMountPoint));
    finished(success);
}
