/*
 * Turns signals of the keeper and the mount state into one desktop notification per server, and
 * carries out the click on its button. note() files an event into the server's group, and show()
 * chooses words and action from that group. Once the notification's id is known, it is stored in
 * m_actions with the shares and the action. onActionInvoked() looks the id up and passes the
 * shares, read afresh, to act(). The string from serverOf() is the key of both m_groups and
 * m_bubbles.
 */
#include "ShareNotices.h"

#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/MountKeeper.h"
#include "platform/FolderOpener.h"
#include "platform/Setting.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {
// Serves as both the bus name and the interface name when the signal is connected.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// The events of one outage reach us within a few seconds of each other: the first waits this
// long for the others, and later ones join its bubble while they keep coming.
constexpr int gatheringMs = 2000;
// Counted from the last event, not the first: events at 0, 20 and 45 s share a group, while one at
// 80 s comes 35 s after the last and starts a new one.
constexpr int groupOpenMs = 30'000;

QString actionKey(int action)
{
    // The number is the position in Action, so openFolder gives "hollowmere-2". show() sends this
    // key and onActionInvoked() compares against it.
    return QStringLiteral("hollowmere-%1").arg(action);
}

QString namesOf(const QList<SSHFSShare> &shares)
{
    QStringList names;
    for (const SSHFSShare &share : shares)
        names << share.name;
    return names.join(QStringLiteral(", "));
}

// The folder that holds all the mount points.
QString commonFolder(const QList<SSHFSShare> &shares)
{
    // Needs at least one share. Starts at the first mount point and climbs until it contains the
    // others: /mnt/a/x and /mnt/a/y give /mnt/a. The added slash keeps /mnt/a from passing as the
    // parent of /mnt/ab. The root is tested by itself, since with the slash added it would be "//"
    // and match nothing.
    QString common = QDir::cleanPath(shares.constFirst().localMountPoint);
    for (const SSHFSShare &share : shares) {
        const QString folder = QDir::cleanPath(share.localMountPoint);
        while (folder != common && !folder.startsWith(common + u'/') && common != QLatin1String("/"))
            common = QFileInfo(common).path();
    }
    return common;
}
} // namespace

ShareNotices::ShareNotices(MountKeeper &keeper, SSHFSController &controller, const MountState &state,
                           QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_keeper(keeper)
    , m_controller(controller)
    , m_state(state)
    , m_notifications(bus)
{
    // Naming the service makes QtDBus take the signal only from the notification server.
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    connect(&m_keeper, &MountKeeper::mountedAgain, this,
            [this](const SSHFSShare &share) { note(share, Event::back); });
    connect(
        &m_keeper, &MountKeeper::stillAway, this,
        [this](const SSHFSShare &share, const MountOutcome &outcome) { note(share, Event::away, outcome); });
    connect(&m_keeper, &MountKeeper::waitsForUser, this,
            [this](const SSHFSShare &share, const MountOutcome &outcome) {
                note(share, Event::needsUser, outcome);
            });
    connect(&m_state, &MountState::becameUnhealthy, this,
            [this](const SSHFSShare &share, ConnectionHealth::Condition condition) {
                // The keeper mounts it again by itself, and says so if it stays away.
                if (m_keeper.isKept(share.id) && Settings::reconnectAutomatically.value().toBool())
                    return;
                note(share,
                     condition == ConnectionHealth::Condition::lost ? Event::lost : Event::notResponding);
            });
}

// The result is also the grouping key: port 2222 on host nas gives "nas:2222", a group and a
// bubble apart from those of plain "nas".
QString ShareNotices::serverOf(const SSHFSShare &share)
{
    return share.port == 22 ? share.host : QStringLiteral("%1:%2").arg(share.host).arg(share.port);
}

// The first event of a group starts the timer, and later ones do not restart it. Shares lost at 0,
// 0.5 and 1.5 s appear together at 2 s; a fourth at 10 s redraws the bubble at once.
void ShareNotices::note(const SSHFSShare &share, Event event, const MountOutcome &outcome)
{
    const QString server = serverOf(share);
    Group &group = m_groups[server];
    // A new event of the server takes the place of the last, shown or still gathering.
    if (group.shares.isEmpty() || group.event != event || group.lastEvent.hasExpired(groupOpenMs)) {
        // Stops a timer still running for the old event; otherwise it would mark the new group as
        // shown before its own gathering time is over.
        delete group.gathering;
        group = Group{};
        group.event = event;
        group.outcome = outcome;
    }
    group.lastEvent.start();
    const auto same = [&share](const SSHFSShare &other) { return other.id == share.id; };
    // A share that meets the event again is listed once, with its newest data, and moves to the
    // end.
    group.shares.erase(std::remove_if(group.shares.begin(), group.shares.end(), same), group.shares.end());
    group.shares << share;
    if (group.shown) {
        show(server);
        return;
    }
    if (!group.gathering) {
        group.gathering = new QTimer(this);
        group.gathering->setSingleShot(true);
        // Takes the server's name and looks the group up again, because a reference into the hash
        // may not outlive later insertions.
        connect(group.gathering, &QTimer::timeout, this, [this, server] {
            m_groups[server].shown = true;
            show(server);
        });
        group.gathering->start(gatheringMs);
    }
}

// Offers the editor only where one is set and the login itself is at fault. Any other reason, or
// no editor, leads to a mount.
ShareNotices::Text ShareNotices::needsUser(const SSHFSShare &share, const MountOutcome &outcome) const
{
    const QString title = tr("“%1” needs you").arg(share.name);
    // A refused login is mended in the editor: a mount would only be refused again.
    if (m_editShare && (outcome.reason() == MountOutcome::Reason::authenticationRefused ||
                        outcome.reason() == MountOutcome::Reason::passwordMissing ||
                        outcome.reason() == MountOutcome::Reason::passphraseMissing)) {
        // The field travels with the text: it chooses the button's label in show() and tells the
        // editor where to open.
        const MountOutcome::Alert alert = outcome.alert(share);
        return {title, alert.message + u'\n' + tr("It is not tried again until you change the share."),
                Action::editShare, alert.field};
    }
    return {title, tr("%1\nIt is not tried again until you mount it.").arg(outcome.description()),
            Action::mount};
}

ShareNotices::Text ShareNotices::oneShare(const Group &group) const
{
    const SSHFSShare &share = group.shares.constFirst();
    switch (group.event) {
    case Event::back:
        return {tr("“%1” is mounted again").arg(share.name),
                tr("The connection to %1 is back.").arg(share.host), Action::openFolder};
    case Event::away:
        return {tr("“%1” is not mounted").arg(share.name),
                tr("%1\nHollowmere keeps trying in the background.").arg(group.outcome.description()),
                Action::tryAgain};
    case Event::needsUser:
        return needsUser(share, group.outcome);
    case Event::lost:
        return {tr("Hollowmere"),
                tr("The connection of %1 was lost. Choose it in the menu to reconnect.").arg(share.name),
                Action::reconnect};
    // Leaves the switch for the return below it, so the function ends in a value whatever the
    // event.
    case Event::notResponding:
        break;
    }
    return {tr("Hollowmere"), tr("%1 is not responding. Choose it in the menu to reconnect.").arg(share.name),
            Action::reconnect};
}

ShareNotices::Text ShareNotices::severalShares(const Group &group, const QString &server) const
{
    // Made a string so that server and count go in with a single arg call, which does not take a
    // "%1" inside the server's name for a placeholder.
    const QString count = QString::number(group.shares.size());
    const QString names = namesOf(group.shares) + u'\n';
    switch (group.event) {
    case Event::back:
        return {tr("%1: %2 shares are back").arg(server, count),
                names + tr("The connection to %1 is back.").arg(server), Action::openFolder};
    case Event::away:
        return {tr("%1: %2 shares are away").arg(server, count),
                names + tr("%1\nHollowmere keeps trying in the background.").arg(group.outcome.description()),
                Action::tryAgain};
    case Event::needsUser:
        // Several shares are offered a mount even after a refused login, as the editor opens for
        // one share only.
        return {tr("%1: %2 shares need you").arg(server, count),
                names +
                    tr("%1\nThey are not tried again until you mount them.").arg(group.outcome.description()),
                Action::mount};
    case Event::lost:
        return {tr("%1: %2 shares lost their connection").arg(server, count), names, Action::reconnect};
    case Event::notResponding:
        break;
    }
    return {tr("%1: %2 shares are not responding").arg(server, count), names, Action::reconnect};
}

void ShareNotices::show(const QString &server)
{
    // note() adds the share before it comes here, at once or through the timer, so the group is
    // not empty.
    const Group &group = m_groups[server];
    const Text text = group.shares.size() == 1 ? oneShare(group) : severalShares(group, server);
    // Indexed by Action, so the order must follow that enum.
    static const QString labels[] = {tr("Try Now"), tr("Mount…"), tr("Open Folder"), tr("Edit Share…"),
                                     tr("Reconnect")};
    DesktopNotifications::Notice notice{text.title, text.body};
    notice.icon = text.action == Action::openFolder ? QStringLiteral("folder-remote")
                                                    : QStringLiteral("dialog-warning");
    // 0 while the server has no bubble yet.
    notice.replaces = m_bubbles.value(server);
    notice.actionKey = actionKey(int(text.action));
    notice.actionLabel =
        text.field == QLatin1String("passwordField") ? tr("Enter Password…") : labels[int(text.action)];
    // Ids rather than copies of the shares, since the click may come long after and the shares may
    // have changed by then.
    QList<QUuid> ids;
    for (const SSHFSShare &share : group.shares)
        ids << share.id;
    // The server's answer may come after we are gone.
    m_notifications.show(notice,
                         [this, alive = QPointer<ShareNotices>(this), server, ids, text](uint bubble) {
                             if (!alive)
                                 return;
                             // The old entry goes first, then the new one is stored. If the bubble
                             // kept its id, this refreshes its action; if it got another, a click
                             // on the old one no longer does anything.
                             m_actions.remove(m_bubbles.value(server));
                             m_bubbles.insert(server, bubble);
                             m_actions.insert(bubble, {ids, text.action, text.field});
                         });
}

void ShareNotices::onActionInvoked(uint id, const QString &key)
{
    // The server also signals clicks on other programs' notifications, so an unknown id or a
    // foreign key is ignored.
    const auto found = m_actions.constFind(id);
    if (found == m_actions.cend() || key != actionKey(int(found->action)))
        return;
    QList<SSHFSShare> shares;
    for (const QUuid &share : found->shares) {
        // A share deleted since the notice is left out; one that was edited is used as it is now.
        if (const std::optional<SSHFSShare> stored = ShareList::shared().share(share))
            shares << *stored;
    }
    if (!shares.isEmpty())
        act(found->action, shares, found->field);
}

void ShareNotices::act(Action action, const QList<SSHFSShare> &shares, const QString &field)
{
    const auto ignore = [](const MountOutcome &) {};
    switch (action) {
    case Action::tryAgain:
        for (const SSHFSShare &share : shares)
            m_keeper.tryNow(share.id);
        return;
    case Action::mount:
        // Started by the user: a refusal is shown in a box again.
        for (const SSHFSShare &share : shares) {
            // Skips a share that is already being worked on, perhaps because the user or the
            // keeper was quicker than the click.
            if (!m_state.isBusy(share.id))
                m_controller.mount(share, ignore);
        }
        return;
    case Action::reconnect:
        for (const SSHFSShare &share : shares) {
            // A share that has recovered since the notice is left alone, so that a late click does
            // not disturb a working mount.
            if (!m_state.isBusy(share.id) &&
                m_state.condition(share.id) != ConnectionHealth::Condition::healthy)
                m_controller.recover(share, ignore);
        }
        return;
    case Action::openFolder:
        // A failure is logged on the way; a notification has nowhere else to say it.
        FolderOpener::open(commonFolder(shares), this, [](const FolderOpener::Outcome &) {});
        return;
    case Action::editShare:
        // Reached only from a notice about one share, made by needsUser() when an editor was set.
        m_editShare(shares.constFirst().id, field);
        return;
    }
}
