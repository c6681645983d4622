#include "EditCommand.h"

#include "CommandContext.h"
#include "ShareFieldOptions.h"

EditCommand::EditCommand()
    : ShareCommand(QStringLiteral("edit"), tr("Change fields of a share."))
{}

void EditCommand::addOptions(QCommandLineParser &parser) const
{
    ShareFieldOptions::addTo(parser);
}

QString EditCommand::details() const
{
    return tr("Fields not given stay as they are.\n\n") + ShareFieldOptions::details();
}

void EditCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares,
                            const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    if (!ShareFieldOptions::anyGiven(parser)) {
        context.error(tr("edit: no field to change was given; see hollowmere-cli edit --help"));
        finished(usageError);
        return;
    }
    SSHFSShare edited = share;
    QString error;
    if (!ShareFieldOptions::apply(parser, edited, &error)) {
        context.error(name() + QStringLiteral(": ") + error);
        finished(usageError);
        return;
    }
    QList<SSHFSShare> changed = shares;
    std::replace_if(
        changed.begin(), changed.end(), [&](const SSHFSShare &stored) { return stored.id == share.id; },
        edited);
    finished(context.saveShares(changed) ? success : failure);
}
