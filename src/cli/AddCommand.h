#pragma once

#include "Command.h"
#include "model/SSHFSShare.h"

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

private:
    // The share made of the configuration's host alias; false, after an error line, when the
    // configuration does not name it or the list has it already.
    bool startFromSshConfig(const QString &alias, CommandContext &context, SSHFSShare &share) const;
};
