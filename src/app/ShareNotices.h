#pragma once

#include "DesktopNotifications.h"
#include "model/SSHFSShare.h"
#include "mount/MountOutcome.h"

#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>

class MountKeeper;
class SSHFSController;

// What happens to shares in the background, said in desktop notifications rather than boxes: a
// lost share that stays away, one mounted again, one that needs the user. One bubble per share,
// each new word taking the place of the last, and each with the action its words call for.
class ShareNotices : public QObject
{
    Q_OBJECT
public:
    using EditShare = std::function<void(const QUuid &share, const QString &field)>;

    ShareNotices(MountKeeper &keeper, SSHFSController &controller,
                 QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    // Without it, a refused login offers a mount, which then asks.
    void setEditShare(EditShare editShare) { m_editShare = std::move(editShare); }

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &key);

private:
    enum class Action { tryAgain, mount, openFolder, editShare };
    void show(const SSHFSShare &share, const QString &title, const QString &text, Action action,
              const QString &field = {});
    void needsUser(const SSHFSShare &share, const MountOutcome &outcome);

    MountKeeper &m_keeper;
    SSHFSController &m_controller;
    DesktopNotifications m_notifications;
    EditShare m_editShare;
    QHash<QUuid, uint> m_bubbles;
    struct Shown {
        QUuid share;
        Action action;
        QString field; // the editor's field at fault
    };
    QHash<uint, Shown> m_actions;
};
