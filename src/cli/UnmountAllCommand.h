#pragma once

#include "Command.h"

// `unmount-all`: unmounts every mounted share and waits for all of them.
class UnmountAllCommand : public Command
{
public:
    UnmountAllCommand();

protected:
    QString details() const override;
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) override;
};
