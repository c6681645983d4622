#pragma once

#include "ShareCommand.h"

// `remove SHARE`: removes the share and its stored password.
class RemoveCommand : public ShareCommand
{
public:
    RemoveCommand();

protected:
    QString details() const override;
    void executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares, const QCommandLineParser &parser,
                   CommandContext &context, Finished finished) override;
};
