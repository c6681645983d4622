/*
 * Plays the panel's side of an exported D-Bus menu, so that a test can ask what a panel would
 * draw. The structure and the properties are kept apart: a layout reply replaces the tree and asks
 * for the properties of new items only, and property signals then change what is held. drawn()
 * puts both together without touching the bus. Requests are asynchronous, so the event loop has to
 * run before start() or a menu change shows in drawn().
 */
#include "AppIndicatorMenu.h"

#include "app/DBusMenuItem.h"
#include "app/DBusMenuItemKeys.h"
#include "app/DBusMenuLayoutItem.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString menuInterface = u"com.canonical.dbusmenu"_s;
const QString connectionName = u"appindicator-host"_s;

void readTree(const DBusMenuLayoutItem &item, QHash<int, QList<int>> &children)
{
    QList<int> &ids = children[item.id];
    for (const DBusMenuLayoutItem &child : item.children) {
        ids << child.id;
        readTree(child, children);
    }
}

} // namespace

AppIndicatorMenu::AppIndicatorMenu(const QString &service, const QString &path)
    : m_service(service)
    , m_path(path)
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
{
    // Qt needs these types registered before it can read them out of replies and signals; the
    // lists are types of their own and need registering too.
    qDBusRegisterMetaType<DBusMenuItem>();
    qDBusRegisterMetaType<QList<DBusMenuItem>>();
    qDBusRegisterMetaType<DBusMenuItemKeys>();
    qDBusRegisterMetaType<QList<DBusMenuItemKeys>>();
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
}

AppIndicatorMenu::~AppIndicatorMenu()
{
    QDBusConnection::disconnectFromBus(connectionName);
}

bool AppIndicatorMenu::start()
{
    // The signals are connected before the first read, so a change made while that read is under
    // way is not missed.
    const bool layout = m_bus.connect(m_service, m_path, menuInterface, u"LayoutUpdated"_s, this,
                                      SLOT(layoutUpdated(uint, int)));
    const bool properties = m_bus.connect(m_service, m_path, menuInterface, u"ItemsPropertiesUpdated"_s, this,
                                          SLOT(itemsPropertiesUpdated(QDBusMessage)));
    // This only sends the request: start() returns before the tree is there, and drawn() is empty
    // until the reply comes.
    readLayout();
    return layout && properties;
}

QDBusMessage AppIndicatorMenu::call(const QString &method) const
{
    return QDBusMessage::createMethodCall(m_service, m_path, menuInterface, method);
}

void AppIndicatorMenu::layoutUpdated(uint, int)
{
    readLayout();
}

void AppIndicatorMenu::readLayout()
{
    QDBusMessage getLayout = call(u"GetLayout"_s);
    // Item 0 is the menu's root and depth -1 means all levels. The properties asked for here are
    // not used: only the ids and their nesting are taken from the reply.
    getLayout << 0 << -1 << QStringList{u"type"_s, u"children-display"_s};
    // The watcher is a child of this object, and so is the callback's context, so no reply is
    // handled after the host is destroyed.
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(getLayout), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint, DBusMenuLayoutItem> reply = *finished;
        if (reply.isError()) {
            qWarning("GetLayout: %s", qPrintable(reply.error().message()));
            return;
        }
        QHash<int, QList<int>> children;
        readTree(reply.argumentAt<1>(), children);
        m_children = children;
        // Sorts the ids of the new tree by whether their properties are known. With properties
        // held for 2 and 3 and a new tree of 1 and 2, kept has 2, unseen has 1, and 3 is
        // forgotten.
        QList<int> unseen;
        QHash<int, QVariantMap> kept;
        for (const QList<int> &ids : std::as_const(children)) {
            for (const int id : ids) {
                if (m_properties.contains(id))
                    kept.insert(id, m_properties.value(id));
                else
                    unseen << id;
            }
        }
        // The items gone from the menu are dropped; the others keep what the host had of them.
        m_properties = kept;
        if (!unseen.isEmpty())
            readProperties(unseen);
    });
}

void AppIndicatorMenu::readProperties(const QList<int> &ids)
{
    QDBusMessage getProperties = call(u"GetGroupProperties"_s);
    // The ids travel as one array argument; the empty list of names asks for all properties.
    getProperties << QVariant::fromValue(ids) << QStringList();
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(getProperties), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QList<DBusMenuItem>> reply = *finished;
        if (reply.isError()) {
            qWarning("GetGroupProperties: %s", qPrintable(reply.error().message()));
            return;
        }
        // Replaces whatever was held for the item, unlike itemsPropertiesUpdated(), which merges
        // key by key.
        for (const DBusMenuItem &item : reply.value())
            m_properties.insert(item.id, item.properties);
    });
}

void AppIndicatorMenu::itemsPropertiesUpdated(const QDBusMessage &message)
{
    // The signal carries the changed properties first, then the names of those that went back to
    // their defaults.
    const auto updated = qdbus_cast<QList<DBusMenuItem>>(message.arguments().at(0));
    const auto removed = qdbus_cast<QList<DBusMenuItemKeys>>(message.arguments().at(1));
    for (const DBusMenuItem &item : updated) {
        // Only the items it has: a new one is read with the next layout.
        if (!m_properties.contains(item.id))
            continue;
        QVariantMap &properties = m_properties[item.id];
        for (auto value = item.properties.cbegin(); value != item.properties.cend(); ++value)
            properties.insert(value.key(), value.value());
    }
    for (const DBusMenuItemKeys &keys : removed) {
        if (!m_properties.contains(keys.id))
            continue;
        for (const QString &key : keys.properties)
            m_properties[keys.id].remove(key);
    }
}

QStringList AppIndicatorMenu::drawn(int parent) const
{
    QStringList lines;
    // An id without children gives an empty list, which ends the recursion. A nested line gets two
    // spaces at each level it passes on the way up, so an item two submenus deep has four.
    for (const int id : m_children.value(parent)) {
        const QVariantMap properties = m_properties.value(id);
        // An item whose properties have not arrived yet gives an empty line.
        lines << (properties.value(u"type"_s) == u"separator"_s ? u"---"_s
                                                                : properties.value(u"label"_s).toString());
        for (const QString &line : drawn(id))
            lines << u"  "_s + line;
    }
    return lines;
}
