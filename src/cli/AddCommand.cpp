#include "AddCommand.h"

#include "CommandContext.h"
#include "ShareFieldOptions.h"
#include "model/NewShareDefaults.h"
#include "model/ShareList.h"
#include "mount/ssh/SshConfigShares.h"

namespace {

const QString fromSshConfig = QStringLiteral("from-ssh-config");

} // namespace

AddCommand::AddCommand()
    : Command(QStringLiteral("add"), tr("Add a share and print its id."))
{}

void AddCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOption(
        {fromSshConfig, tr("Start from the host ALIAS of the SSH configuration."), QStringLiteral("ALIAS")});
    ShareFieldOptions::addTo(parser);
}

QString AddCommand::details() const
{
    return tr("Fields not given take the values a share added in the preferences window starts with\n"
              "(host server.example.com, mount point ~/Remote/NewShare, port 22, ...).\n"
              "With --from-ssh-config ALIAS (see the hosts command) the share is named ALIAS, has ALIAS\n"
              "as its host, so that the SSH configuration decides server, port and jump hosts, takes\n"
              "the login ssh uses, mounts at ~/Remote/ALIAS and opens the remote home.\n\n") +
           ShareFieldOptions::details();
}

void AddCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    SSHFSShare share = NewShareDefaults::current().makeShare();
    QString error;
    if (parser.isSet(fromSshConfig) && !startFromSshConfig(parser.value(fromSshConfig), context, share)) {
        finished(failure);
        return;
    }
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

bool AddCommand::startFromSshConfig(const QString &alias, CommandContext &context, SSHFSShare &share) const
{
    const auto shares = context.readShares();
    if (!shares)
        return false;
    const QList<SshConfigShares::Host> hosts = SshConfigShares::hosts(*shares);
    const auto host = std::find_if(hosts.cbegin(), hosts.cend(),
                                   [&alias](const SshConfigShares::Host &one) { return one.alias == alias; });
    if (host == hosts.cend()) {
        context.error(tr("the SSH configuration names no host %1; see hollowmere-cli hosts").arg(alias));
        return false;
    }
    if (const auto listed = SshConfigShares::shareOf(alias, *shares)) {
        context.error(
            tr("%1 is in the list already, as the share %2 (%3)").arg(alias, listed->name, listed->idText()));
        return false;
    }
    share = SshConfigShares::newShare(*host);
    return true;
}
