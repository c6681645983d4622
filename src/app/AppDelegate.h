#pragma once

#include "TrayImages.h"
#include "model/SSHFSShare.h"
#include "mount/state/ConnectionHealth.h"
#include "mount/state/MountState.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <array>
#include <memory>
#include <optional>

class MountKeeper;
class PreferencesWindowController;
class QAction;
class QMenu;
class StatusItem;
class QTimer;
class ShareList;
struct Setting;
class SSHFSController;
class UpdaterController;

// Drives the tray program from the main thread: settles the settings at launch, owns the tray
// icon and its menu, toggles shares and mounts automatically. The menu is a view of the share
// list and of the mount state: it is built once and then changed in place, item by item, so a
// menu the user has open stays open.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    using SSHFSConnectionState = MountState::Connection;

    AppDelegate(ShareList &shareList, SSHFSController &sshfsController, const MountState &state,
                QObject *parent = nullptr);
    ~AppDelegate() override;

    // Who mounts the start-up shares once the network allows and keeps them mounted; without one
    // they are mounted once, at once. Not owned.
    void setMountKeeper(MountKeeper *keeper) { m_keeper = keeper; }

    void applicationDidFinishLaunching();
    void applicationWillTerminate();

    // The check timer follows the connection interval as this process writes it.
    void settingChanged(const Setting &setting);
    void startConnectionCheckTimer();
    void checkShareConnections();
    void mountSharesWithAutoMount();
    void autoMountEnabledShares();
    // As the last scan or run found it: the menu never reads the mount table itself.
    bool isMounted(const SSHFSShare &share) const;
    // Brings the menu in step with the share list: items are added, removed, moved and
    // retitled; the menu itself stays.
    void rebuildMenu();
    void sharesDidChange();

    void toggleShare(QAction *item);
    void openPreferences();
    void addShare();
    // Shows a mounted share's folder in the file manager.
    void openFolder(const SSHFSShare &share);
    // The preferences window with the share's editor open, the control of that name in focus.
    void editShare(const QUuid &id, const QString &field);
    void openAbout();
    void openFuseDownload();
    void quit();

    void updateMenuItem(QAction *item, const SSHFSShare &share, MountState::Entry state);
    static QIcon imageForState(SSHFSConnectionState state);
    // The state's dot inside a red ring, for a mount whose connection broke.
    static QIcon markedImageForState(SSHFSConnectionState state);
    // What a share item says of its state, for its tooltip and for screen readers.

    StatusItem *statusItem() const { return m_statusItem.get(); }
    QMenu *menu() const;
    QTimer *connectionCheckTimer() const { return m_connectionCheckTimer; }
    UpdaterController &updaterController() const { return *m_updaterController; }
    PreferencesWindowController *preferencesWindowController() const
    {
        return m_preferencesWindowController.get();
    }

private:
    // What a mounted share offers in the menu besides its toggle.
    struct FolderItems {
        QAction *open = nullptr;
        QAction *refresh = nullptr;
    };

    void createStatusItem();
    void buildFixedItems(bool fuseAvailable);
    void addShareSection();
    void addFuseMissingItems();
    // False where the package manager updates the program: no item then.
    bool addUpdateItem();
    void syncShareItems(const QList<SSHFSShare> &shares);
    void deleteShareItems();
    // Puts each share's items in the menu or, from the first that no longer fits on, in
    // "More Shares", so that the fixed items always stay on the screen.
    void placeItems();
    // How many shares, from the first, stand in the menu itself; the rest are in "More Shares".
    qsizetype sharesInMenu() const;
    // After a share's folder items came or went: the shares across the edge between the menu
    // and "More Shares" move, the others stay.
    void moveEdge();
    void moveShare(const QUuid &id, QMenu &to, QAction *shareBefore, QAction *folderBefore);
    // The rows the shares may take: what the screen holds besides the other items, at most a few.
    int shareRows() const;
    void showState(QAction *item, const SSHFSShare &share, MountState::Entry state);
    void noteState(const QUuid &id, MountState::Entry state);
    QAction *newShareItem();
    FolderItems newFolderItems(const QUuid &id);
    void updateFolderItems(const QUuid &id);
    void shareStateChanged(const QUuid &id);
    void updateStatusIcon();
    QString statusSummary() const;
    void mountAtStart(const SSHFSShare &share);

    ShareList &m_shareList;
    SSHFSController &m_sshfsController;
    const MountState &m_state;
    MountKeeper *m_keeper = nullptr;
    QTimer *m_connectionCheckTimer = nullptr;
    std::unique_ptr<PreferencesWindowController> m_preferencesWindowController;
    std::unique_ptr<UpdaterController> m_updaterController;
    std::unique_ptr<QMenu> m_menu;
    // The shares that do not fit in the menu, its folder items after a separator.
    std::unique_ptr<QMenu> m_moreShares;
    QAction *m_moreSeparator = nullptr;
    // Shows m_menu, so it goes first.
    std::unique_ptr<StatusItem> m_statusItem;
    // Which of the two menus is built: with FUSE (shares and the fixed items) or the warning.
    std::optional<bool> m_builtForFuse;
    // Share items by id, and their order in the menu; they stand before m_sharesEnd.
    QHash<QUuid, QAction *> m_shareItems;
    QList<QUuid> m_order;
    QAction *m_sharesEnd = nullptr;
    QAction *m_moreSharesItem = nullptr;
    QAction *m_secondSeparator = nullptr;
    QHash<QUuid, FolderItems> m_folderItems;
    // The share and folder items, and how many shares stand in the menu itself.
    QSet<QAction *> m_rowItems;
    qsizetype m_inMenu = 0;
    // The shares mounted and broken now, and each share's place, so that a change of one share
    // does not read them all.
    QSet<QUuid> m_mounted;
    QSet<QUuid> m_broken;
    QHash<QUuid, qsizetype> m_positions;
    QAction *m_listProblemItem = nullptr;
    QAction *m_addFromSshConfigItem = nullptr;
    TrayImages::Mark m_mark = TrayImages::Mark::none;
    // Drawn once: an update need not paint a dot per share.
    QIcon m_markedDot;
    std::array<QIcon, 3> m_dots;
    std::array<QIcon, 3> m_statusIcons;
};
