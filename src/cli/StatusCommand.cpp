#include "StatusCommand.h"

#include "CommandContext.h"
#include "ShareJson.h"
#include "mount/SSHFSController.h"

StatusCommand::StatusCommand()
    : Command(QStringLiteral("status"), tr("Show whether each share is mounted and whether its sshfs runs."))
{}

void StatusCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOption({QStringLiteral("json"), tr("Print the shares and their state as one JSON array.")});
}

QString StatusCommand::details() const
{
    return tr("One line per share in stored order: name, \"mounted\" when the mount table lists it or\n"
              "\"not mounted\", \"running\" when its sshfs process runs or \"not running\", and id,\n"
              "separated by tabs.\n\n") +
           ShareJson::description();
}

void StatusCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    const auto shares = context.readShares();
    if (!shares) {
        finished(failure);
        return;
    }
    // Read once for all shares.
    const auto table = context.mountTable();
    if (!table) {
        finished(failure);
        return;
    }
    const SSHFSController *controller = context.controller();
    const bool json = parser.isSet(QStringLiteral("json"));
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const SSHFSShare &share : *shares) {
        const bool mounted = SSHFSController::isListed(share, *table);
        const bool running = controller->hasRunningProcess(share);
        if (json) {
            nlohmann::ordered_json object = ShareJson::object(share);
            object["mounted"] = mounted;
            object["processRunning"] = running;
            array.push_back(std::move(object));
        } else {
            context.print(QStringList{share.name, mounted ? tr("mounted") : tr("not mounted"),
                                      running ? tr("running") : tr("not running"), share.idText()}
                              .join(u'\t'));
        }
    }
    if (json) {
        context.streams().out << ShareJson::text(array);
        context.streams().out.flush();
    }
    finished(success);
}
