#pragma once

#include "ShareCommand.h"

// `password SHARE`: stores the password read from standard input, or removes it when the input
// is empty. Never takes one from an argument.
class PasswordCommand : public ShareCommand
{
public:
    PasswordCommand();

protected:
    QString details() const override;
    void executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares, const QCommandLineParser &parser,
                   CommandContext &context, Finished finished) override;

private:
    static QString readPassword(const SSHFSShare &share, CommandContext &context);
};
