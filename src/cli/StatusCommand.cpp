/*
 * Reports the state of all shares in one pass, as tab-separated lines or as one JSON array.
 * execute() reads the stored shares and the mount table, has the controller probe the shares
 * listed as mounted, and continues in a callback. The callback first copies the tray's table into
 * context.states(), from which print() then takes each share's state, so that order matters.
 * Read-ahead windows and kept connections are looked up in print() itself, for both output forms.
 */
#include "StatusCommand.h"

#include "CommandContext.h"
#include "QuotedText.h"
#include "ShareJson.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/KeptMasters.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/ssh/SshOptions.h"
#include "mount/state/MountStateText.h"
#include "mount/state/WaitingShares.h"
#include "platform/ReadAheadWindow.h"
#include "platform/Setting.h"

namespace {

// What a mounted share reads ahead; ours only where this system let us set it.
struct ReadAhead {
    // Empty when the window could not be read, and for a share that is not mounted.
    std::optional<qint64> kib;
    bool kernels = true;
    // Whether the udev helper hands a mount's window over, so that ours can be set.
    bool helper = false;
};

// The window counts as ours when it equals a positive setting. With 1024 set, a window of 1024
// gives kernels false and one of 128 gives true; a setting of 0, or an unreadable window, also
// gives true.
ReadAhead readAheadOf(const SystemProfile &profile, const SSHFSShare &share)
{
    const auto kib = ReadAheadWindow::read(profile, share.localMountPoint);
    // Text that is no number converts to 0, which then counts as no setting of our own.
    const qint64 ours = Settings::readAheadKiB.value().toLongLong();
    return {kib, !kib || ours <= 0 || *kib != ours, ReadAheadWindow::helperWillCome(profile)};
}

// Dereferences kib in every branch, so the caller must have checked that it holds a value.
QString readAheadText(const ReadAhead &readAhead)
{
    if (!readAhead.kernels)
        return StatusCommand::tr("read-ahead %1 KiB").arg(*readAhead.kib);
    return (readAhead.helper ? StatusCommand::tr("read-ahead %1 KiB, the kernel's")
                             : StatusCommand::tr("read-ahead %1 KiB, the kernel's (no udev helper)"))
        .arg(*readAhead.kib);
}

// Seconds its server's kept master has left, for each share whose server has one.
QHash<QUuid, int> keptSeconds(const QList<KeptMasters::Master> &kept, const QList<SSHFSShare> &shares)
{
    // A share without a kept master gets no entry at all, which callers tell apart from an entry
    // of 0 seconds.
    QHash<QUuid, int> left;
    for (const KeptMasters::Master &master : kept) {
        const QString identity = ConnectionMaster::identity(SshInvocation(master.share));
        for (const SSHFSShare &share : shares) {
            // Several shares can match one master, and each of them gets its time. If two masters
            // match one share, with 120 and 300 seconds left, the larger 300 stays.
            if (ConnectionMaster::identity(SshInvocation(share)) == identity)
                left[share.id] = std::max(left.value(share.id), master.secondsLeft);
        }
    }
    return left;
}

// Minutes are rounded up: 61 seconds read as 2 min, 60 and 1 as 1 min, and 0 as 0 min. The user
// and host come from a stored share, so the server text is escaped before it reaches the terminal.
QString keptLine(const KeptMasters::Master &master)
{
    const SSHFSShare &share = master.share;
    const QString server = (share.user.isEmpty() ? QString() : share.user + u'@') +
                           SshOptions::bracketedHost(share.host) + u':' + QString::number(share.port);
    // Whole minutes, so that the last seconds still read as one.
    return StatusCommand::tr("connection to %1 kept open, %2 min left")
        .arg(escapedText(server))
        .arg((master.secondsLeft + 59) / 60);
}

} // namespace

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
              "separated by tabs. A mounted share whose sshfs has died is \"lost\"; one whose file system\n"
              "does not answer within a few seconds, or answers with an error, is \"not responding\";\n"
              "either stands in place of \"mounted\", and mount SHARE reconnects it. While the tray\n"
              "keeps a share mounted, \"reconnecting (next try in 30 s)\", \"waiting for the network\" or\n"
              "\"needs you\" (a refusal only you can settle) says what it waits for, and while it mounts,\n"
              "unmounts or reconnects a share, \"connecting\" or \"reconnecting\" says so. All shares are\n"
              "probed at once, so the answer comes within those seconds however many are stuck.\n"
              "A mounted share adds its read-ahead window, \"read-ahead N KiB\", with \", the kernel's\"\n"
              "where the system did not let Hollowmere set its own (ReadAheadKiB in the settings), and\n"
              "\" (no udev helper)\" where no installed udev helper hands the window over.\n"
              "After the shares, a line \"connection to USER@HOST:PORT kept open, N min left\" for each\n"
              "server whose connection stays open after its last share was unmounted (KeepConnectionsOpen\n"
              "in the settings), asked of ssh itself (ssh -O check; asking starts its time anew).\n\n") +
           ShareJson::description();
}

void StatusCommand::execute(const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    // Each early return still calls finished, which is how the command reports its outcome.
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
    // Shares missing from the mount table are not probed, but they are still printed, since the
    // callback gets the full list.
    QList<SSHFSShare> mounted;
    std::copy_if(shares->cbegin(), shares->cend(), std::back_inserter(mounted),
                 [&](const SSHFSShare &share) { return MountScans::isListed(share, *table); });
    SSHFSController *controller = context.controller();
    const bool json = parser.isSet(QStringLiteral("json"));
    // The shares are copied into the callback because the local optional ends with execute(), and
    // the callback may run later. The context is held by reference and the controller by pointer,
    // so both must still exist then.
    controller->conditionNow(mounted, [&context, controller, shares = *shares, json, finished] {
        // What the tray waits for with the shares it keeps mounted, and the runs it has under way.
        const WaitingShares::Table tray = WaitingShares::read();
        for (auto it = tray.cbegin(); it != tray.cend(); ++it) {
            context.states().setWaiting(it.key(), it.value().waiting, it.value().nextTryAt);
            context.states().setRun(it.key(), it.value().run);
        }
        print(context, *controller, shares, json);
        // Success means that the report was made; a lost or unmounted share does not change the
        // exit status.
        finished(success);
    });
}

void StatusCommand::print(CommandContext &context, const SSHFSController &controller,
                          const QList<SSHFSShare> &shares, bool json)
{
    // Asked once, ahead of the loop, because asking starts a master's time anew. The same answer
    // serves the per-share seconds in JSON and the closing lines in text.
    const QList<KeptMasters::Master> kept = KeptMasters::checked(controller.profile(), shares);
    const QHash<QUuid, int> keptLeft = keptSeconds(kept, shares);
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const SSHFSShare &share : shares) {
        // The states and the process scan are separate sources, so a share can be mounted without
        // a running process, or have one while not mounted.
        const MountState::Entry state = context.states().entry(share.id);
        const bool running = context.scans().hasRunningProcess(share);
        // While the tray's run is under way its words stand, and the table tells the rest.
        const bool mounted = state.run == MountState::Run::none
                                 ? state.connection == MountState::Connection::connected
                                 : context.scans().isMounted(share);
        // An unmounted share gets the defaults, which JSON shows as readAheadKiB null,
        // readAheadIsKernels true and readAheadHelper false.
        const ReadAhead readAhead = mounted ? readAheadOf(controller.profile(), share) : ReadAhead{};
        if (json) {
            nlohmann::ordered_json object = ShareJson::object(share);
            // ordered_json keeps insertion order, so these members follow the share's own in the
            // order assigned here.
            object["mounted"] = mounted;
            object["processRunning"] = running;
            object["lost"] = state.condition == ConnectionHealth::Condition::lost;
            object["notResponding"] = state.condition == ConnectionHealth::Condition::notResponding;
            object["state"] = MountStateText::text(state, MountStateText::Form::word).toStdString();
            // Null says that no window is known, which a 0 would confuse with a real value.
            object["readAheadKiB"] = readAhead.kib ? nlohmann::ordered_json(*readAhead.kib) : nullptr;
            object["readAheadIsKernels"] = readAhead.kernels;
            object["readAheadHelper"] = readAhead.helper;
            // contains() is asked first because value() gives 0 for a missing id, and 0 seconds
            // left is not the same as no kept connection.
            object["connectionKeptSeconds"] =
                keptLeft.contains(share.id) ? nlohmann::ordered_json(keptLeft.value(share.id)) : nullptr;
            array.push_back(std::move(object));
        } else {
            QStringList columns{escapedText(share.name),
                                MountStateText::text(state, MountStateText::Form::word),
                                running ? tr("running") : tr("not running"), share.idText()};
            // The fifth column is left off when no window is known, so a line has four or five
            // columns.
            if (readAhead.kib)
                columns << readAheadText(readAhead);
            context.print(columns.join(u'\t'));
        }
    }
    if (!json) {
        // One line per master, not per share, so two shares on the same server do not repeat it.
        for (const KeptMasters::Master &master : kept)
            context.print(keptLine(master));
    }
    if (json) {
        // The array is written in one go after the loop, so with no shares it still prints as [].
        context.streams().out << ShareJson::text(array);
        context.streams().out.flush();
    }
}
