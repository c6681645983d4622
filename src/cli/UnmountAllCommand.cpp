/*
 * Finds the mounted shares, starts an unmount for each and finishes once the last outcome is in.
 * All the callbacks share one Progress, which counts the outcomes still due and remembers whether
 * one failed. A failure does not stop the others; it only turns the final result into failure.
 */
#include "UnmountAllCommand.h"

#include "CommandContext.h"
#include "UnmountCommand.h"
#include "mount/SSHFSController.h"

#include <memory>

UnmountAllCommand::UnmountAllCommand()
    : Command(QStringLiteral("unmount-all"), tr("Unmount every mounted share and wait for all of them."))
{}

QString UnmountAllCommand::details() const
{
    return tr("Also unmounts what this program mounted for shares that were removed since. Exits with 0\n"
              "when none is mounted any more, 1 otherwise.");
}

void UnmountAllCommand::execute(const QCommandLineParser &, CommandContext &context, Finished finished)
{
    const auto shares = context.readShares();
    if (!shares) {
        finished(failure);
        return;
    }
    const auto table = context.mountTable();
    if (!table) {
        finished(failure);
        return;
    }
    // Also the mounts of shares gone from the list, found by their process tag.
    const QList<SSHFSShare> mounted = context.scans().mountedShares(*shares, *table);
    // With no share to unmount no callback would ever run, so finished has to be called here.
    if (mounted.isEmpty()) {
        finished(success);
        return;
    }
    // The engine's own unmountAllShares reports nothing back, so each share is waited for here.
    struct Progress {
        qsizetype pending;
        bool allUnmounted = true;
    };
    // Shared ownership keeps the counter alive after execute returns. It starts at the full count,
    // so a callback that runs while the loop is still starting unmounts cannot finish the command
    // early.
    const auto progress = std::make_shared<Progress>(Progress{.pending = mounted.size()});
    for (const SSHFSShare &share : std::as_const(mounted)) {
        context.controller()->unmount(
            share, [&context, share, progress, finished](const MountOutcome &outcome) {
                UnmountCommand::report(context, share, outcome);
                progress->allUnmounted = progress->allUnmounted && outcome.succeeded();
                // With three shares, pending goes 3, 2, 1, 0, and only the callback that reaches 0
                // calls finished, whatever order they arrive in.
                if (--progress->pending == 0)
                    finished(progress->allUnmounted ? success : failure);
            });
    }
}
