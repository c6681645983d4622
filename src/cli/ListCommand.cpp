#include "ListCommand.h"

#include "CommandContext.h"
#include "QuotedText.h"
#include "ShareJson.h"

ListCommand::ListCommand()
    : Command(QStringLiteral("list"), tr("List the shares."))
{}

void ListCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOption({QStringLiteral("json"), tr("Print the shares as one JSON array.")});
}

QString ListCommand::details() const
{
    return tr("One line per share in stored order: name, user@host:remote path, mount point and id,\n"
              "separated by tabs. Tabs, line breaks, other control characters and backslashes in them\n"
              "are shown as \\t, \\n, \\xHH and \\\\.\n\n") +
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
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const SSHFSShare &share : *shares)
            array.push_back(ShareJson::object(share));
        context.streams().out << ShareJson::text(array);
        context.streams().out.flush();
    } else {
        for (const SSHFSShare &share : *shares) {
            const QString source = share.user + u'@' + share.host + u':' + share.remotePath;
            context.print(QStringList{escapedText(share.name), escapedText(source),
                                      escapedText(share.localMountPoint), share.idText()}
                              .join(u'\t'));
        }
    }
    finished(success);
}
