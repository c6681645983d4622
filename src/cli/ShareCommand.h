#pragma once

#include "Command.h"
#include "model/SSHFSShare.h"

#include <QList>

// A command about one stored share, named by the SHARE argument.
class ShareCommand : public Command
{
public:
    using Command::Command;

protected:
    bool takesShare() const final { return true; }
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) final;
    // shares is the whole stored list, share the one named in it.
    virtual void executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares,
                           const QCommandLineParser &parser, CommandContext &context, Finished finished) = 0;
};
