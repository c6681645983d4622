/*
 * Lists the hosts of the SSH configuration, as a JSON array or as tab-separated lines. The share
 * list is read first, because the host lookup takes it to mark the aliases that shares already
 * use; without it the command fails before printing any host. Both forms draw on the same resolved
 * values, but only the lines are escaped with escapedText.
 */
#include "HostsCommand.h"

#include "CommandContext.h"
#include "QuotedText.h"
#include "ShareJson.h"
#include "model/SshConfigFile.h"
#include "mount/ssh/SshConfigShares.h"

HostsCommand::HostsCommand()
    : Command(QStringLiteral("hosts"), tr("List the hosts of the SSH configuration."))
{}

void HostsCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOption({QStringLiteral("json"), tr("Print the hosts as one JSON array.")});
}

QString HostsCommand::details() const
{
    return tr("Every host named in %1 and the files it includes, except patterns, with the login,\n"
              "server and port ssh uses for it: one line each, alias, login@server:port, the jump\n"
              "hosts if any and \"in the list\" when a share names the alias already, separated by\n"
              "tabs. \"add --from-ssh-config ALIAS\" makes a share of one.\n\n"
              "--json prints an array with one object per host: \"alias\", \"user\", \"hostName\",\n"
              "\"port\", \"proxyJump\" (null without one) and \"inList\".")
        .arg(SshConfigFile::path());
}

void HostsCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    const auto shares = context.readShares();
    if (!shares) {
        finished(failure);
        return;
    }
    const QList<SshConfigShares::Host> hosts = SshConfigShares::hosts(*shares);
    if (parser.isSet(QStringLiteral("json"))) {
        // Made an array explicitly: a default-constructed value is null, so without hosts the
        // output would not be [].
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const SshConfigShares::Host &host : hosts) {
            const SshResolution &resolved = host.resolution;
            // The library turns a list of pairs that begin with strings into an object, and
            // ordered_json keeps the members in the order written here.
            array.push_back({{"alias", host.alias.toStdString()},
                             {"user", resolved.user.toStdString()},
                             {"hostName", resolved.hostName.toStdString()},
                             {"port", resolved.port},
                             {"proxyJump", resolved.proxyJump.isEmpty()
                                               ? nlohmann::ordered_json(nullptr)
                                               : nlohmann::ordered_json(resolved.proxyJump.toStdString())},
                             {"inList", host.inList}});
        }
        context.streams().out << ShareJson::text(array);
        context.streams().out.flush();
        finished(success);
        return;
    }
    for (const SshConfigShares::Host &host : hosts) {
        const SshResolution &resolved = host.resolution;
        const QString server =
            resolved.user + u'@' + resolved.hostName + u':' + QString::number(resolved.port);
        // Each value is escaped before the join, so that a tab inside one cannot pass for a
        // separator. Empty fields keep their place: a host without a jump host that is in the list
        // has two tabs in a row before "in the list", and one that is not ends in a tab.
        context.print(QStringList{escapedText(host.alias), escapedText(server),
                                  escapedText(resolved.proxyJump),
                                  host.inList ? tr("in the list") : QString()}
                          .join(u'\t'));
    }
    finished(success);
}
