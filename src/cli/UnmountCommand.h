#pragma once

#include "ShareCommand.h"
#include "mount/outcome/MountOutcome.h"

// `unmount SHARE`: unmounts the share with the engine and waits for the outcome.
class UnmountCommand : public ShareCommand
{
public:
    UnmountCommand();

    // The line that tells the outcome of one unmount.
    static void report(CommandContext &context, const SSHFSShare &share, const MountOutcome &outcome);

protected:
    QString details() const override;
    void executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares, const QCommandLineParser &parser,
                   CommandContext &context, Finished finished) override;
};
