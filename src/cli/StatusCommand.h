#pragma once

#include "Command.h"
#include "model/SSHFSShare.h"
#include "mount/state/ConnectionHealth.h"

class SSHFSController;

// `status [--json]`: for each share whether it is mounted and whether its sshfs runs.
class StatusCommand : public Command
{
public:
    StatusCommand();

protected:
    void addOptions(QCommandLineParser &parser) const override;
    QString details() const override;
    void execute(const QCommandLineParser &parser, CommandContext &context, Finished finished) override;

private:
    static void print(CommandContext &context, const SSHFSController &controller,
                      const QList<SSHFSShare> &shares, bool json);
};
