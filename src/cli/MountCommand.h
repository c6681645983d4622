#pragma once

#include "ShareCommand.h"

// `mount SHARE`: mounts the share with the engine and waits for the outcome.
class MountCommand : public ShareCommand
{
public:
    MountCommand();

protected:
    QString details() const override;
    void executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares, const QCommandLineParser &parser,
                   CommandContext &context, Finished finished) override;
};
