#pragma once

#include "Command.h"

// `import FILE`: the shares of an exported list added to the user's own.
class ImportCommand : public Command
{
public:
    ImportCommand();

protected:
    FileArgument takesFile() const override { return FileArgument::required; }
    QString details() const override;
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) override;
};
