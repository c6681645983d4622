/*
 * Prints the share list, as a JSON array or as one tab-separated line per share. Entries that
 * could not be read are reported on the error stream by readShares, so they do not mix with either
 * form, and the remaining shares are still listed.
 */
#include "ListCommand.h"

#include "CommandContext.h"
#include "QuotedText.h"
#include "ShareJson.h"
#include "mount/ssh/SshResolution.h"

namespace {

// As ssh will use it: "22 → 2222 from SSH configuration" when the configuration decides.
QString portInUse(const SSHFSShare &share)
{
    // An empty note means there is nothing to add to the share's own port, which is then shown as
    // a plain number.
    const QString note = SshResolution::of(share).portNote(share.port);
    return note.isEmpty() ? QString::number(share.port) : note;
}

} // namespace

ListCommand::ListCommand()
    : Command(QStringLiteral("list"), tr("List the shares."))
{}

void ListCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOption({QStringLiteral("json"), tr("Print the shares as one JSON array.")});
}

QString ListCommand::details() const
{
    return tr("One line per share, your own in stored order, then those of the system's managed lists:\n"
              "name, user@host:remote path, mount point, id and the port as ssh will use it (\"22 → 2222\n"
              "from SSH configuration\" when the SSH configuration decides it), separated by tabs, and\n"
              "\"managed\" after a share of a managed list. Tabs, line breaks, other control characters\n"
              "and backslashes in them are shown as \\t, \\n, \\xHH and \\\\.\n\n") +
           ShareJson::description();
}

void ListCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    const auto shares = context.readShares();
    if (!shares) {
        finished(failure);
        return;
    }
    if (parser.isSet(QStringLiteral("json"))) {
        // Starts as an empty array rather than null, so that an empty list prints as [].
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const SSHFSShare &share : *shares)
            array.push_back(ShareJson::object(share));
        context.streams().out << ShareJson::text(array);
        context.streams().out.flush();
    } else {
        for (const SSHFSShare &share : *shares) {
            const QString source = share.user + u'@' + share.host + u':' + share.remotePath;
            // Names, sources and mount points are escaped before the join, which keeps the columns
            // apart. "managed" is appended after it with its own tab, so your own shares have five
            // fields and no trailing tab, and managed ones six.
            context.print(QStringList{escapedText(share.name), escapedText(source),
                                      escapedText(share.localMountPoint), share.idText(), portInUse(share)}
                              .join(u'\t') +
                          (share.isManaged() ? QStringLiteral("\tmanaged") : QString()));
        }
    }
    finished(success);
}
