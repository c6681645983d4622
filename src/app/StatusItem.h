#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

class DBusMenuExporter;
class QMenu;
class QSystemTrayIcon;
class StatusNotifierItem;

// The program's tray icon with its picture, tooltip and menu, shown by whichever tray the
// desktop has. A panel with a StatusNotifierWatcher on the session bus (Wayland panels, KDE,
// also on X11) gets a StatusNotifierItem and draws the exported menu itself, at the icon, on
// a left or right click (a host that sends it Activate or ContextMenu instead gets the QMenu at
// the pointer where that is known), the window on a middle click; the item follows the panel as
// it comes, goes and restarts. Without one, on X11,
// an XEmbed system tray shows it with the QMenu at the pointer. What a host cannot show at the
// icon asks for the window instead: a menu that no panel anchors is a stray window on Wayland.
class StatusItem : public QObject
{
    Q_OBJECT
public:
    StatusItem(QMenu &menu, const QIcon &icon, QObject *parent = nullptr);
    ~StatusItem() override;

    void setIcon(const QIcon &icon);
    void setToolTip(const QString &text);
    QString toolTip() const { return m_toolTip; }
    QMenu *menu() const { return &m_menu; }

    // Whether a tray shows the icon now (or will in a moment: a panel's watcher is there).
    bool isShown() const;
    // A balloon at the docked icon of an X11 tray; false where no such icon shows.
    bool showBalloon(const QString &title, const QString &text);

Q_SIGNALS:
    void windowWanted();
    // A panel's watcher came or went: isShown() may say otherwise now.
    void shownChanged();

private:
    void followHosts();
    void createXembedIcon();
    void menuRequested();

    QMenu &m_menu;
    // X11 has XEmbed trays, Wayland has none.
    const bool m_x11;
    // Only a real X server knows where the pointer is on the screen: under XWayland the
    // pointer's last place inside one of our windows stands for it, far from the panel.
    const bool m_menuAtPointer;
    std::unique_ptr<DBusMenuExporter> m_exporter;
    std::unique_ptr<StatusNotifierItem> m_notifier;
    QSystemTrayIcon *m_xembed = nullptr;
    QIcon m_icon;
    QString m_toolTip;
};
