#pragma once

#include "DBusMenuEvent.h"
#include "DBusMenuItem.h"
#include "DBusMenuItemKeys.h"
#include "DBusMenuLayoutItem.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

class QAction;
class QMenu;

// A QMenu as a com.canonical.dbusmenu object, for tray hosts that draw the menu themselves.
// The QMenu stays the model: every change of its items reaches the host as it happens, so a
// menu the host has open changes in place. The host sees what reads well in any toolkit: only
// visible items, never two separators in a row nor one at either end, icons large enough for
// the host to scale down. A submenu (an item with a QMenu of its own) is exported with its items.
//
// Its public slots, properties and signals are the D-Bus interface and carry its names.
class DBusMenuExporter : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    static constexpr int iconSide = 44;

    DBusMenuExporter(QMenu &menu, QDBusConnection connection, const QString &path, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // The text of a QMenu item in the host's terms: "_" marks the mnemonic, "__" is an underscore.
    static QString label(const QString &text);

public Q_SLOTS:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                DBusMenuLayoutItem &layout);
    Q_SCRIPTABLE QList<DBusMenuItem> GetGroupProperties(const QList<int> &ids,
                                                        const QStringList &propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString &name);
    Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<DBusMenuEvent> &events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

Q_SIGNALS:
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const QList<DBusMenuItem> &updatedProps,
                                             const QList<DBusMenuItemKeys> &removedProps);
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // Brings the items the host has of one menu in step with what it shows now: items that
    // left are forgotten, new ones (and their submenus) are read.
    bool syncChildren(const QMenu &menu, int parentId, QSet<int> &added);
    void addItem(QAction *action, QSet<int> &added);
    void forget(int id);
    void watch(QMenu *menu, int parentId);
    static QList<QAction *> shownActions(const QMenu &menu);
    int idOf(QAction *action);
    QVariantMap propertiesOf(const QAction *action);
    QByteArray iconData(const QIcon &icon);
    bool knows(int id) const { return id == 0 || m_properties.contains(id); }
    QVariantMap propertiesFor(int id, const QStringList &names) const;
    DBusMenuLayoutItem layoutOf(int id, int depth, const QStringList &names) const;
    bool trigger(int id, const QString &eventId);

    QMenu &m_menu;
    QDBusConnection m_connection;
    QString m_path;
    bool m_exported = false;
    QHash<QAction *, int> m_ids;
    QHash<int, QAction *> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    // The menus whose changes are followed (the menu and its submenus), each with the id of the
    // item it hangs from (the root's is 0).
    QHash<QMenu *, int> m_watched;
    // What the host was last told: the children of each menu in order (the root's under 0),
    // with their actions (null for one deleted since), and the properties of every item.
    QHash<int, QList<int>> m_children;
    QHash<int, QList<QAction *>> m_childActions;
    QHash<int, QVariantMap> m_properties;
    // What changed since: menus whose items came, went or moved, and items whose properties may
    // have changed. Only they are read again.
    QSet<const QMenu *> m_changedMenus;
    QSet<QAction *> m_changedItems;
    // PNGs by icon: the dots are a handful of icons shown again and again.
    QHash<qint64, QByteArray> m_pngs;
    // Changes come item by item; the host hears of them together.
    QTimer m_refresh;
};
