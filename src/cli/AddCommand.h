#pragma once

#include "Command.h"

// `add [options]`: stores a new share, made the way the preferences window makes one, then
// changed by the options. Prints its id.
class AddCommand : public Command
{
public:
    AddCommand();

protected:
    void addOptions(QCommandLineParser &parser) const override;
    QString details() const override;
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) override;
};
