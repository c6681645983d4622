/*
 * Reads the stored list, resolves the SHARE argument in it and hands both to executeOn(); a failed
 * read or lookup finishes the command first.
 */
#include "ShareCommand.h"

#include "CommandContext.h"
#include "ShareLookup.h"

void ShareCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    const auto shares = context.readShares();
    if (!shares) {
        finished(failure);
        return;
    }
    QString error;
    // Needs at least one positional argument: constFirst() has no empty case.
    const auto share = ShareLookup::find(*shares, parser.positionalArguments().constFirst(), &error);
    if (!share) {
        context.error(name() + QStringLiteral(": ") + error);
        finished(failure);
        return;
    }
    executeOn(*share, *shares, parser, context, std::move(finished));
}
