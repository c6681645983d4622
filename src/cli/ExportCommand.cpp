/*
 * Writes the user's own shares as text, to the file named or else to the output stream. The list
 * is read before the destination is looked at, so an unreadable list ends the command with no file
 * touched.
 */
#include "ExportCommand.h"

#include "CommandContext.h"
#include "model/ExportedShares.h"
#include "model/ShareList.h"

ExportCommand::ExportCommand()
    : Command(QStringLiteral("export"), tr("Write the shares to a file that import reads."))
{}

QString ExportCommand::details() const
{
    return tr("Writes your own shares (not those of the system's managed lists) as one JSON array in\n"
              "the stored form, to FILE (readable by you alone) or, without FILE, to standard output.\n"
              "Passwords are never written: they stay in the keyring. The same form, put in\n"
              "Hollowmere/shares.json of a folder of XDG_CONFIG_DIRS (/etc/xdg when unset), gives its\n"
              "shares to every user of the system, who can mount but not change them.");
}

void ExportCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    QString error;
    const auto shares = ShareList::shared().readOwn(&error);
    if (!shares) {
        context.error(error);
        finished(failure);
        return;
    }
    // Holds at most one entry, since run has already turned away a surplus.
    const QStringList file = parser.positionalArguments();
    if (file.isEmpty()) {
        // Goes to the stream directly because print would add a line ending to the exported text.
        context.streams().out << QString::fromUtf8(ExportedShares::text(*shares));
        context.streams().out.flush();
    } else if (!ExportedShares::write(file.constFirst(), *shares, &error)) {
        context.error(error);
        finished(failure);
        return;
    }
    finished(success);
}
