#pragma once

#include "Command.h"

// `hosts [--json]`: the hosts of the user's ssh configuration, as ssh resolves them, and which
// the share list already has.
class HostsCommand : public Command
{
public:
    HostsCommand();

protected:
    void addOptions(QCommandLineParser &parser) const override;
    QString details() const override;
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) override;
};
