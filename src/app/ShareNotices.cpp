/*
 * Turns the keeper's signals into notifications and clicks on them back into mounts, retries,
 * folder openings or edits. One table leads from a share to its latest bubble, so the next notice
 * can replace it; the other leads from a bubble to the share and action behind it. Both are filled
 * only when the server's reply brings the bubble's id, and a click is looked up in the second.
 */
#include "ShareNotices.h"

#include "model/ShareList.h"
#include "mount/MountKeeper.h"
#include "mount/SSHFSController.h"
#include "platform/FolderOpener.h"

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// The key carries the action's number: openFolder is 2 and gives "hollowmere-2".
QString actionKey(int action)
{
    return QStringLiteral("hollowmere-%1").arg(action);
}
} // namespace

ShareNotices::ShareNotices(MountKeeper &keeper, SSHFSController &controller, QDBusConnection bus,
                           QObject *parent)
    : QObject(parent)
    , m_keeper(keeper)
    , m_controller(controller)
    , m_notifications(bus)
{
    // Naming the service makes QtDBus take the signal only from the notification server.
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    connect(&m_keeper, &MountKeeper::mountedAgain, this, [this](const SSHFSShare &share) {
        show(share, tr("“%1” is mounted again").arg(share.name),
             tr("The connection to %1 is back.").arg(share.host), Action::openFolder);
    });
    connect(&m_keeper, &MountKeeper::stillAway, this,
            [this](const SSHFSShare &share, const MountOutcome &outcome) {
                show(share, tr("“%1” is not mounted").arg(share.name),
                     tr("%1\nHollowmere keeps trying in the background.").arg(outcome.description()),
                     Action::tryAgain);
            });
    connect(&m_keeper, &MountKeeper::waitsForUser, this, &ShareNotices::needsUser);
}

void ShareNotices::needsUser(const SSHFSShare &share, const MountOutcome &outcome)
{
    const QString title = tr("“%1” needs you").arg(share.name);
    // A refused login is mended in the editor: a mount would only be refused again.
    if (m_editShare && outcome.reason() == MountOutcome::Reason::authenticationRefused) {
        const MountOutcome::Alert alert = outcome.alert(share);
        show(share, title, alert.message + u'\n' + tr("It is not tried again until you change the share."),
             Action::editShare, alert.field);
        return;
    }
    show(share, title, tr("%1\nIt is not tried again until you mount it.").arg(outcome.description()),
         Action::mount);
}

void ShareNotices::show(const SSHFSShare &share, const QString &title, const QString &text, Action action,
                        const QString &field)
{
    // Indexed by the value of Action, so the order must follow the enum: openFolder is 2 and picks
    // "Open Folder". The texts are translated once, on the first call.
    static const QString labels[] = {tr("Try Now"), tr("Mount…"), tr("Open Folder"), tr("Edit Share…")};
    DesktopNotifications::Notice notice{title, text};
    notice.icon =
        action == Action::openFolder ? QStringLiteral("folder-remote") : QStringLiteral("dialog-warning");
    // A share without a bubble yields 0, which asks for a new one.
    notice.replaces = m_bubbles.value(share.id);
    notice.actionKey = actionKey(int(action));
    // The password field changes only the wording; the action stays the one passed in.
    notice.actionLabel =
        field == QLatin1String("passwordField") ? tr("Enter Password…") : labels[int(action)];
    // The reply comes after this call has returned, when the share reference may no longer be
    // valid, so the id is copied.
    const QUuid id = share.id;
    m_notifications.show(notice, [this, id, action, field](uint bubble) {
        // The old bubble must be looked up before its id is overwritten. If bubble 7 is answered
        // with 8, the entry for 7 goes and clicks on it are ignored; if it is answered with 7
        // again, the entry is replaced by the new action.
        m_actions.remove(m_bubbles.value(id));
        m_bubbles.insert(id, bubble);
        m_actions.insert(bubble, {id, action, field});
    });
}

void ShareNotices::onActionInvoked(uint id, const QString &key)
{
    // The server's signal also reports clicks on other programs' bubbles, whose ids are normally
    // not in the table. Comparing the key drops a click on an action the bubble no longer stands
    // for, such as "hollowmere-0" once openFolder is recorded.
    const auto found = m_actions.constFind(id);
    if (found == m_actions.cend() || key != actionKey(int(found->action)))
        return;
    // Looked up afresh, so the action uses the share's present settings and does nothing once the
    // share is gone from the list.
    const std::optional<SSHFSShare> share = ShareList::shared().share(found->share);
    if (!share)
        return;
    switch (found->action) {
    case Action::tryAgain:
        m_keeper.tryNow(share->id);
        return;
    case Action::mount:
        // Started by the user: its refusal is shown in a box again.
        m_controller.mount(*share, [](const MountOutcome &) {});
        return;
    case Action::openFolder:
        // A failure is logged on the way; a notification has nowhere else to say it.
        FolderOpener::open(share->localMountPoint, this, [](bool) {});
        return;
    case Action::editShare:
        // This action is offered only while an editor is set, so the editor must not be cleared
        // while such a bubble is recorded.
        m_editShare(share->id, found->field);
        return;
    }
}
