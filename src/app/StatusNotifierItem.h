#pragma once

#include "DBusImage.h"
#include "DBusToolTip.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QIcon>
#include <QObject>

// The tray icon as an org.kde.StatusNotifierItem on the session bus, the tray of Wayland panels
// (waybar, KDE, GNOME's AppIndicator extension, …). It follows the panel's
// StatusNotifierWatcher: it registers whenever one comes onto the bus, at start, later or after
// the panel restarted. It says it is a menu, so a left click shows the exported menu at the icon;
// a middle click asks for the window.
//
// Its public slots, properties and signals are the D-Bus interface and carry its names.
class StatusNotifierItem : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QList<DBusImage> IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(QList<DBusImage> OverlayIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(QList<DBusImage> AttentionIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(DBusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    static constexpr auto watcherService = "org.kde.StatusNotifierWatcher";
    // The sizes the icon is offered at: 22 and 24 pixels and the same at scale 2, and more.
    static const QList<int> iconSides;

    StatusNotifierItem(QDBusConnection connection, const QString &menuPath, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a panel's watcher is on the bus: it shows the item, or will in a moment.
    bool hostPresent() const { return m_hostPresent; }

    void setIcon(const QIcon &icon);
    void setToolTip(const QString &text);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("hollowmere"); }
    QString title() const { return QStringLiteral("Hollowmere"); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString noName() const { return {}; }
    QList<DBusImage> noPixmap() const { return {}; }
    QList<DBusImage> iconPixmap() const { return m_pixmaps; }
    DBusToolTip toolTip() const;
    bool itemIsMenu() const { return true; }
    QDBusObjectPath menu() const { return m_menuPath; }

public Q_SLOTS:
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString &orientation);

Q_SIGNALS:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewAttentionIcon();
    Q_SCRIPTABLE void NewOverlayIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString &status);

    // Not on the bus: what the host asked of the program (a menu the host did not draw, the
    // window), and whether a host is there.
    void menuRequested();
    void activated();
    void hostPresentChanged(bool present);

private:
    void watcherOwnerChanged(const QString &newOwner);
    void registerWithWatcher();

    QDBusConnection m_connection;
    QDBusObjectPath m_menuPath;
    QString m_serviceName;
    bool m_exported = false;
    bool m_hostPresent = false;
    QDBusServiceWatcher m_watcher;
    QList<DBusImage> m_pixmaps;
    // By icon: the tray shows a few icons in turn, each painted once.
    QHash<qint64, QList<DBusImage>> m_pixmapsOf;
    QString m_toolTip;
};
