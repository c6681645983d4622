/*
 * Turns two signals, a changed mount state of one share and a changed share list, into places
 * shown or hidden in the sidebars. Both end in followShare, which compares what should be there
 * with m_shown and calls the bookmarks only on a difference. The signals are connected from
 * construction but have no effect before start() or after stop().
 */
#include "SidebarFollower.h"

#include "model/ShareList.h"
#include "mount/state/MountState.h"

#include <algorithm>

SidebarFollower::SidebarFollower(ShareList &list, const MountState &state, QObject *parent)
    : SidebarFollower(list, state, std::make_unique<SidebarBookmarks>(), parent)
{}

SidebarFollower::SidebarFollower(ShareList &list, const MountState &state,
                                 std::unique_ptr<SidebarBookmarks> bookmarks, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_state(state)
    , m_bookmarks(std::move(bookmarks))
{
    connect(&m_state, &MountState::changed, this, [this](const QUuid &id) {
        if (m_following)
            followShare(id, m_list.share(id));
    });
    connect(&m_list, &ShareList::changed, this, [this] {
        if (m_following)
            followList();
    });
}

SidebarFollower::~SidebarFollower() = default;

void SidebarFollower::start()
{
    m_bookmarks->hideAll();
    // Emptied along with the sidebars, or followShare would find an equal place here and not add
    // it again.
    m_shown.clear();
    m_following = true;
    followList();
}

void SidebarFollower::stop()
{
    m_following = false;
    m_bookmarks->hideAll();
    m_shown.clear();
}

void SidebarFollower::followShare(const QUuid &id, const std::optional<SSHFSShare> &share)
{
    const bool wanted =
        share && share->showInFileManager && m_state.connection(id) == MountState::Connection::connected;
    if (!wanted) {
        // An unmounted share that was not shown costs no call to the bookmarks.
        if (m_shown.remove(id))
            m_bookmarks->hide(id);
        return;
    }
    const SidebarPlaces::Place place{id, share->localMountPoint, share->name};
    if (m_shown.value(id) == place)
        return;
    m_shown.insert(id, place);
    m_bookmarks->show(*share);
}

void SidebarFollower::followList()
{
    // Joined with the shown ids, so that a share gone from the state or the list still reaches
    // followShare and loses its place. The set is our own, as followShare changes m_shown during
    // the loop.
    QSet<QUuid> ids = m_state.ids();
    for (auto shown = m_shown.cbegin(); shown != m_shown.cend(); ++shown)
        ids.insert(shown.key());
    const QList<SSHFSShare> shares = m_list.shares();
    for (const QUuid &id : ids) {
        const auto share =
            std::find_if(shares.cbegin(), shares.cend(), [&](const SSHFSShare &s) { return s.id == id; });
        followShare(id, share == shares.cend() ? std::nullopt : std::optional<SSHFSShare>(*share));
    }
}
