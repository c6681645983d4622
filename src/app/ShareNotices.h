#pragma once

#include "DesktopNotifications.h"
#include "model/SSHFSShare.h"
#include "mount/MountOutcome.h"

#include <QHash>
#include <QObject>
#include <QUuid>

class MountKeeper;
class SSHFSController;

// What happens to shares in the background, said in desktop notifications rather than boxes: a
// lost share that stays away, one mounted again, one that needs the user. One bubble per share,
// each new word taking the place of the last, and each with the action its words call for.
class ShareNotices : public QObject
{
    Q_OBJECT
public:
    ShareNotices(MountKeeper &keeper, SSHFSController &controller,
                 QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &key);

private:
    enum class Action { tryAgain, mount, openFolder };
    void show(const SSHFSShare &share, const QString &title, const QString &text, Action action);

    MountKeeper &m_keeper;
    SSHFSController &m_controller;
    DesktopNotifications m_notifications;
    QHash<QUuid, uint> m_bubbles;
    struct Shown {
        QUuid share;
        Action action;
    };
    QHash<uint, Shown> m_actions;
};
