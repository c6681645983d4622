/*
 * Stores a new share built up in layers: the defaults, or a host of the SSH configuration in their
 * place, then the options given, and, without such a host, a name and mount point made from the
 * server if they were not given. execute() works on a local share and hands it to ShareList last,
 * so a refusal on the way stores nothing. Each way out calls finished once.
 */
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
    return tr("--host is required, unless --from-ssh-config names the host. Fields not given take the\n"
              "values a share added in the preferences window starts with: the name is the host, the mount\n"
              "point ~/Remote/NAME (with a number added where another share or a folder in use has it),\n"
              "the remote path ~ (the login's home), port 22, ...\n"
              "With --from-ssh-config ALIAS (see the hosts command) the share is named ALIAS, has ALIAS\n"
              "as its host, so that the SSH configuration decides server, port and jump hosts, takes\n"
              "the login ssh uses, mounts at ~/Remote/ALIAS and opens the remote home.\n\n") +
           ShareFieldOptions::details();
}

void AddCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    const auto shares = context.readShares();
    if (!shares) {
        finished(failure);
        return;
    }
    const bool fromConfig = parser.isSet(fromSshConfig);
    SSHFSShare share = NewShareDefaults::current().makeShare();
    if (fromConfig && !startFromSshConfig(parser.value(fromSshConfig), *shares, context, share)) {
        finished(failure);
        return;
    }
    // For faults in the command line itself; the other ways to fail report failure instead of
    // usageError.
    const auto refuse = [&](const QString &error) {
        context.error(name() + QStringLiteral(": ") + error);
        finished(usageError);
    };
    QString error;
    // After startFromSshConfig, which replaces the whole share and would wipe the options out, and
    // before followServer, which needs the final host.
    if (!ShareFieldOptions::apply(parser, ShareFieldOptions::Checked::wholeShare, share, &error)) {
        refuse(error);
        return;
    }
    if (!fromConfig) {
        // A made-up server would only fail at the first mount.
        if (!parser.isSet(QStringLiteral("host"))) {
            refuse(tr("--host is required (or --from-ssh-config ALIAS)"));
            return;
        }
        followServer(parser, *shares, share);
    }
    if (!ShareList::shared().add(share, &error)) {
        context.error(error);
        finished(failure);
        return;
    }
    // Printed only once the share is stored, so a script never reads the id of one that was
    // refused.
    context.print(share.idText());
    finished(success);
}

void AddCommand::followServer(const QCommandLineParser &parser, const QList<SSHFSShare> &shares,
                              SSHFSShare &share)
{
    // As the window makes one: named after its server, mounted in a folder no other share has.
    if (!parser.isSet(QStringLiteral("name")))
        share.name = NewShareDefaults::nameFor(share.host);
    // A mount point given by hand is kept as it is, not compared with the others here.
    if (parser.isSet(QStringLiteral("mount-point")))
        return;
    QStringList taken;
    for (const SSHFSShare &stored : shares)
        taken << stored.localMountPoint;
    // Made from the name, not the host: --host example.org --name work asks for a folder for work.
    // The taken list holds the mount points of the stored shares, for the new one to differ from.
    share.localMountPoint = NewShareDefaults::current().mountPointFor(share.name, taken);
}

bool AddCommand::startFromSshConfig(const QString &alias, const QList<SSHFSShare> &shares,
                                    CommandContext &context, SSHFSShare &share) const
{
    const QList<SshConfigShares::Host> hosts = SshConfigShares::hosts(shares);
    // The alias must match exactly, upper and lower case included.
    const auto host = std::find_if(hosts.cbegin(), hosts.cend(),
                                   [&alias](const SshConfigShares::Host &one) { return one.alias == alias; });
    if (host == hosts.cend()) {
        context.error(tr("the SSH configuration names no host %1; see hollowmere-cli hosts").arg(alias));
        return false;
    }
    if (const auto listed = SshConfigShares::shareOf(alias, shares)) {
        context.error(
            tr("%1 is in the list already, as the share %2 (%3)").arg(alias, listed->name, listed->idText()));
        return false;
    }
    // Written only after both checks, so the caller's share is untouched when false comes back.
    // The defaults in it are replaced as a whole.
    share = SshConfigShares::newShare(*host);
    return true;
}
