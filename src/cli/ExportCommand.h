#pragma once

#include "Command.h"

// `export [FILE]`: the user's own shares as a list another account can import.
class ExportCommand : public Command
{
public:
    ExportCommand();

protected:
    FileArgument takesFile() const override { return FileArgument::optional; }
    QString details() const override;
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) override;
};
