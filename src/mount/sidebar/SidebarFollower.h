#pragma once

#include "mount/sidebar/SidebarBookmarks.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

class MountState;
class ShareList;
struct SSHFSShare;

// Keeps the file managers' sidebars in step with the mounts: a share is a place there while it
// is mounted and its switch is on, under its name; it goes at unmount, at removal and when the
// program ends. Changes only what changed, not at every scan.
class SidebarFollower : public QObject
{
    Q_OBJECT
public:
    SidebarFollower(ShareList &list, const MountState &state, QObject *parent = nullptr);
    // For tests: other lists and another record.
    SidebarFollower(ShareList &list, const MountState &state, std::unique_ptr<SidebarBookmarks> bookmarks,
                    QObject *parent = nullptr);
    ~SidebarFollower() override;

    // Takes out what an earlier run left behind (it may have crashed), then follows.
    void start();
    // Takes out every place of ours and follows no more.
    void stop();

private:
    void followShare(const QUuid &id, const std::optional<SSHFSShare> &share);
    void followList();

    ShareList &m_list;
    const MountState &m_state;
    std::unique_ptr<SidebarBookmarks> m_bookmarks;
    QHash<QUuid, SidebarPlaces::Place> m_shown;
    bool m_following = false;
};
