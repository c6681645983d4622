#include "StatusCommand.h"

#include "CommandContext.h"
#include "QuotedText.h"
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
              "separated by tabs. A mounted share whose sshfs has died is \"lost\", one whose file\n"
              "system does not answer within a few seconds \"not responding\", in place of \"mounted\";\n"
              "mount SHARE reconnects either.\n\n") +
           ShareJson::description();
}

QString StatusCommand::mountedText(bool mounted, ConnectionHealth::Condition condition)
{
    if (!mounted)
        return tr("not mounted");
    switch (condition) {
    case ConnectionHealth::Condition::lost:
        return tr("lost");
    case ConnectionHealth::Condition::notResponding:
        return tr("not responding");
    case ConnectionHealth::Condition::healthy:
        break;
    }
    return tr("mounted");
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
        const auto condition =
            mounted ? controller->conditionNow(share) : ConnectionHealth::Condition::healthy;
        if (json) {
            nlohmann::ordered_json object = ShareJson::object(share);
            object["mounted"] = mounted;
            object["processRunning"] = running;
            object["lost"] = condition == ConnectionHealth::Condition::lost;
            object["notResponding"] = condition == ConnectionHealth::Condition::notResponding;
            array.push_back(std::move(object));
        } else {
            context.print(QStringList{escapedText(share.name), mountedText(mounted, condition),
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
