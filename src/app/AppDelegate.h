#pragma once

#include "model/SSHFSShare.h"
#include "mount/ConnectionHealth.h"

#include <QIcon>
#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class PreferencesWindowController;
class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class ShareStore;
class SSHFSController;
class UpdaterController;

// Drives the tray program from the main thread: settles the settings at launch, owns the tray
// icon and its menu, toggles shares, mounts automatically and keeps the menu in step with the
// mount table.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    enum class SSHFSConnectionState { disconnected, connecting, connected };
    Q_ENUM(SSHFSConnectionState)

    AppDelegate(ShareStore &shareStore, SSHFSController &sshfsController, QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    void applicationWillTerminate();

    void connectionIntervalDidChange();
    void startConnectionCheckTimer();
    void checkShareConnections();
    void mountSharesWithAutoMount();
    void autoMountEnabledShares();
    void rebuildMenu();
    void sharesDidChange();

    void toggleShare(QAction *item);
    void openPreferences();
    void openAbout();
    void openMacFUSEDownload();
    void quit();

    void updateMenuItem(QAction *item, const SSHFSShare &share, SSHFSConnectionState state);
    static QIcon imageForState(SSHFSConnectionState state);
    // The state's dot inside a red ring, for a mount whose connection broke.
    static QIcon markedImageForState(SSHFSConnectionState state);

    QSystemTrayIcon *statusItem() const { return m_statusItem; }
    QMenu *menu() const;
    QTimer *connectionCheckTimer() const { return m_connectionCheckTimer; }
    UpdaterController &updaterController() const { return *m_updaterController; }

private:
    void createStatusItem();
    void addShareItems(QMenu *menu);
    void addFuseMissingItems(QMenu *menu);
    void addUpdateItem(QMenu *menu);
    void markCondition(QAction *item, ConnectionHealth::Condition condition);
    void notifyUnhealthy(const SSHFSShare &share, ConnectionHealth::Condition condition);

    QSystemTrayIcon *m_statusItem = nullptr;
    ShareStore &m_shareStore;
    SSHFSController &m_sshfsController;
    QTimer *m_connectionCheckTimer = nullptr;
    std::unique_ptr<PreferencesWindowController> m_preferencesWindowController;
    std::unique_ptr<UpdaterController> m_updaterController;
    std::unique_ptr<QMenu> m_menu;
    // Drawn once: a rebuild every few seconds need not paint a dot per share.
    QIcon m_markedDot;
    std::array<QIcon, 3> m_dots;
};
