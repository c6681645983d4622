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
    bool startFromSshConfig(const QString &alias, const QList<SSHFSShare> &shares, CommandContext &context,
                            SSHFSShare &share) const;
    // The name and mount point that were not given, made of the server as the window makes them.
    static void followServer(const QCommandLineParser &parser, const QList<SSHFSShare> &shares,
                             SSHFSShare &share);
};
