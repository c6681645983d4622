#pragma once

#include "DesktopNotifications.h"
#include "model/SSHFSShare.h"
#include "mount/outcome/MountOutcome.h"
#include "mount/state/ConnectionHealth.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>

class MountKeeper;
class QTimer;
class MountState;
class SSHFSController;

// What happens to shares in the background, said in desktop notifications rather than boxes: a
// mounted share that breaks, a lost share that stays away, one mounted again, one that needs the
// user. One bubble per server: the shares of one server that meet the same event within a short
// while share one notice, each new word taking the place of the last, and each with the action
// its words call for, for all its shares.
class ShareNotices : public QObject
{
    Q_OBJECT
public:
    using EditShare = std::function<void(const QUuid &share, const QString &field)>;

    ShareNotices(MountKeeper &keeper, SSHFSController &controller, const MountState &state,
                 QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    // Without it, a refused login offers a mount, which then asks.
    void setEditShare(EditShare editShare) { m_editShare = std::move(editShare); }
    // Where the notices go when no notification service answers.
    void setBalloon(DesktopNotifications::Balloon balloon) { m_notifications.setBalloon(std::move(balloon)); }

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &key);

private:
    enum class Event { back, away, needsUser, lost, notResponding };
    enum class Action { tryAgain, mount, openFolder, editShare, reconnect };
    // The shares of one server that met one event, shown as one notice.
    struct Group {
        Event event = Event::back;
        QList<SSHFSShare> shares;
        MountOutcome outcome = MountOutcome::success(); // the first share's
        QElapsedTimer lastEvent;
        bool shown = false;
        QTimer *gathering = nullptr;
    };
    struct Text {
        QString title;
        QString body;
        Action action;
        QString field{}; // the editor's field at fault
    };

    // The server as the user reads it: its name, and the port where it is not SSH's own.
    static QString serverOf(const SSHFSShare &share);
    void note(const SSHFSShare &share, Event event, const MountOutcome &outcome = MountOutcome::success());
    void show(const QString &server);
    Text oneShare(const Group &group) const;
    Text severalShares(const Group &group, const QString &server) const;
    Text needsUser(const SSHFSShare &share, const MountOutcome &outcome) const;
    void act(Action action, const QList<SSHFSShare> &shares, const QString &field);

    MountKeeper &m_keeper;
    SSHFSController &m_controller;
    const MountState &m_state;
    DesktopNotifications m_notifications;
    EditShare m_editShare;
    QHash<QString, Group> m_groups;
    QHash<QString, uint> m_bubbles;
    struct Shown {
        QList<QUuid> shares;
        Action action;
        QString field;
    };
    QHash<uint, Shown> m_actions;
};
