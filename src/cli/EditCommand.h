#pragma once

#include "ShareCommand.h"

// `edit SHARE [options]`: changes the given fields of a stored share.
class EditCommand : public ShareCommand
{
public:
    EditCommand();

protected:
    void addOptions(QCommandLineParser &parser) const override;
    QString details() const override;
    void executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares, const QCommandLineParser &parser,
                   CommandContext &context, Finished finished) override;
};
