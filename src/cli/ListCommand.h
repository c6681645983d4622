#pragma once

#include "Command.h"

// `list [--json]`: the stored shares in order.
class ListCommand : public Command
{
public:
    ListCommand();

protected:
    void addOptions(QCommandLineParser &parser) const override;
    QString details() const override;
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) override;
};
