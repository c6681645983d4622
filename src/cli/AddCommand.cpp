#include "AddCommand.h"

#include "CommandContext.h"
#include "ShareFieldOptions.h"
#include "model/NewShareDefaults.h"
#include "model/ShareList.h"

AddCommand::AddCommand()
    : Command(QStringLiteral("add"), tr("Add a share and print its id."))
{}

void AddCommand::addOptions(QCommandLineParser &parser) const
{
    ShareFieldOptions::addTo(parser);
}

QString AddCommand::details() const
{
    return tr("Fields not given take the values a share added in the preferences window starts with\n"
              "(host server.example.com, mount point ~/Remote/NewShare, port 22, ...).\n\n") +
           ShareFieldOptions::details();
}

void AddCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    SSHFSShare share = NewShareDefaults::current().makeShare();
    QString error;
    if (!ShareFieldOptions::apply(parser, ShareFieldOptions::Checked::wholeShare, share, &error)) {
        context.error(name() + QStringLiteral(": ") + error);
        finished(usageError);
        return;
    }
    if (!ShareList::shared().add(share, &error)) {
        context.error(error);
        finished(failure);
        return;
    }
    context.print(share.idText());
    finished(success);
}
