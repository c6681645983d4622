/*
 * Reads an exported file and adds its shares to the stored list, then reports how many were added
 * and how many skipped. Reading and adding share one error text and one failure exit.
 */
#include "ImportCommand.h"

#include "CommandContext.h"
#include "model/ExportedShares.h"
#include "model/ShareList.h"

ImportCommand::ImportCommand()
    : Command(QStringLiteral("import"), tr("Add the shares of a file that export wrote."))
{}

QString ImportCommand::details() const
{
    return tr("Adds the shares of FILE in one change. A share that is there already, with the same\n"
              "fields whatever its id, name or mount point, is skipped, so importing a file twice adds\n"
              "nothing the second time. A share whose id is taken gets a new one; a name or mount point\n"
              "that is taken gets a number. Passwords are not in the file: set them with password.");
}

void ImportCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    QString error;
    // constFirst needs a non-empty list; run guarantees it, as takesFile says required.
    const auto incoming = ExportedShares::read(parser.positionalArguments().constFirst(), &error);
    ShareImport::Counts counts;
    // The short circuit keeps import from running, and incoming from being dereferenced, after a
    // failed read.
    if (!incoming || !ShareList::shared().import(*incoming, &counts, &error)) {
        context.error(error);
        finished(failure);
        return;
    }
    context.print(tr("Added %1, skipped %2 already there").arg(counts.added).arg(counts.skipped));
    finished(success);
}
