/*
 * Changes a stored share by difference rather than by overwriting it. The options are applied to a
 * copy, the members that differ are collected as JSON, and these are merged into the record as
 * modify finds it. When the change needs a remount, the save waits as a callback for unmountFirst;
 * otherwise it runs at once.
 */
#include "EditCommand.h"

#include "CommandContext.h"
#include "ShareFieldOptions.h"
#include "model/ShareFields.h"
#include "model/ShareList.h"
#include "mount/runs/ClosedMountPoint.h"

namespace {

// The members the options changed, null for one they took away: applied to the record as it
// is stored when the change is made, they keep what others changed meanwhile.
nlohmann::ordered_json changedMembers(const SSHFSShare &before, const SSHFSShare &after)
{
    // With before {a:1, b:2, c:3} and after {a:1, b:5}, the first loop drops a and keeps b:5, and
    // the second adds c:null.
    const nlohmann::ordered_json old = before.toJson();
    const nlohmann::ordered_json now = after.toJson();
    nlohmann::ordered_json changed = now;
    for (auto member = changed.begin(); member != changed.end();) {
        // erase returns the iterator to the next member, so the loop steps on by itself only when
        // nothing was erased.
        if (old.contains(member.key()) && old[member.key()] == member.value())
            member = changed.erase(member);
        else
            ++member;
    }
    for (const auto &[key, value] : old.items()) {
        if (!now.contains(key))
            changed[key] = nullptr;
    }
    return changed;
}

void applyMembers(SSHFSShare &stored, const nlohmann::ordered_json &changed)
{
    nlohmann::ordered_json object = stored.toJson();
    // update replaces whole top-level members and leaves those not named in changed as they were
    // stored.
    object.update(changed);
    if (auto edited = SSHFSShare::fromJson(object, nullptr))
        stored = std::move(*edited);
}

} // namespace

EditCommand::EditCommand()
    : ShareCommand(QStringLiteral("edit"), tr("Change fields of a share."))
{}

void EditCommand::addOptions(QCommandLineParser &parser) const
{
    ShareFieldOptions::addTo(parser);
}

QString EditCommand::details() const
{
    return tr("Fields not given stay as they are. A mounted share whose mount point, host, user, remote\n"
              "path or port changes is unmounted first; if it stays mounted, nothing is changed.\n\n") +
           ShareFieldOptions::details();
}

void EditCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &,
                            const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    if (share.isManaged()) {
        context.error(tr("edit: %1").arg(ShareList::shared().managedReason(share)));
        finished(failure);
        return;
    }
    if (!ShareFieldOptions::anyGiven(parser)) {
        context.error(tr("edit: no field to change was given; see hollowmere-cli edit --help"));
        finished(usageError);
        return;
    }
    // share stays untouched as the "before" side of the comparisons below.
    SSHFSShare edited = share;
    QString error;
    if (!ShareFieldOptions::apply(parser, ShareFieldOptions::Checked::givenFields, edited, &error)) {
        context.error(name() + QStringLiteral(": ") + error);
        finished(usageError);
        return;
    }
    const nlohmann::ordered_json changed = changedMembers(share, edited);
    const QString movedFrom =
        edited.localMountPoint != share.localMountPoint ? share.localMountPoint : QString();
    // May run after executeOn has returned, so the id, the changes and the old path are captured
    // by value; of the arguments, only context is held by reference.
    const auto save = [&context, id = share.id, changed, movedFrom, finished](bool unmounted) {
        QString reason;
        // unmountFirst has already printed why, so only the exit code is left to give.
        if (!unmounted) {
            finished(failure);
        } else if (!ShareList::shared().modify(
                       id, [&](SSHFSShare &stored) { applyMembers(stored, changed); }, &reason)) {
            context.error(reason);
            finished(failure);
        } else {
            // Comes after modify, so that the shares passed along are those of the changed list.
            if (!movedFrom.isEmpty())
                ClosedMountPoint::release(movedFrom, ShareList::shared().shares());
            finished(success);
        }
    };
    if (ShareFields::needRemount(share, edited))
        context.unmountFirst(share, save);
    else
        save(true);
}
