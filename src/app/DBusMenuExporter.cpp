#include "DBusMenuExporter.h"

#include "platform/Log.h"

#include <QAction>
#include <QActionEvent>
#include <QBuffer>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>

namespace {

constexpr int rootId = 0;

void registerTypes()
{
    qDBusRegisterMetaType<DBusMenuItem>();
    qDBusRegisterMetaType<QList<DBusMenuItem>>();
    qDBusRegisterMetaType<DBusMenuItemKeys>();
    qDBusRegisterMetaType<QList<DBusMenuItemKeys>>();
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
}

// The text without its mnemonic marks, as a screen reader should say it.
QString plainText(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&x" is x with a mnemonic, "&&" a plain "&".
        if (text[i] == u'&' && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

// The label and, where the tooltip says more (what choosing it does), the tooltip.
QString accessibleDescription(const QAction *action)
{
    const QString text = plainText(action->text());
    const QString tip = action->toolTip();
    return tip.isEmpty() || tip == text ? text : text + QStringLiteral(". ") + tip;
}

QVariantMap rootProperties()
{
    return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
}

} // namespace

DBusMenuExporter::DBusMenuExporter(QMenu &menu, QDBusConnection connection, const QString &path,
                                   QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_connection(std::move(connection))
    , m_path(path)
{
    registerTypes();
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &DBusMenuExporter::refresh);
    watch(&m_menu);
    refresh();
    m_exported =
        m_connection.isConnected() &&
        m_connection.registerObject(
            m_path, this, QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    if (m_connection.isConnected() && !m_exported)
        logLine(LogCategory::app(),
                QStringLiteral("The tray menu could not be offered on the session bus: ") +
                    m_connection.lastError().message());
}

DBusMenuExporter::~DBusMenuExporter()
{
    for (const QPointer<QMenu> &menu : std::as_const(m_watched)) {
        if (menu)
            menu->removeEventFilter(this);
    }
    if (m_exported)
        m_connection.unregisterObject(m_path);
}

QString DBusMenuExporter::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

QString DBusMenuExporter::label(const QString &text)
{
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (++i == text.size())
                break;
            if (text[i] != u'&')
                label += u'_';
        }
        label += text[i] == u'_' ? QStringLiteral("__") : QString(text[i]);
    }
    return label;
}

bool DBusMenuExporter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionRemoved:
        // Also sent while the action is being deleted: forget it now, look at it never again.
        if (const int id = m_ids.take(static_cast<QActionEvent *>(event)->action()))
            m_actions.remove(id);
        m_refresh.start();
        break;
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
        m_refresh.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::watch(QMenu *menu)
{
    m_watched.removeAll(nullptr);
    if (m_watched.contains(menu))
        return;
    menu->installEventFilter(this);
    m_watched << menu;
}

QList<QAction *> DBusMenuExporter::shownActions(const QMenu &menu)
{
    QList<QAction *> shown;
    for (QAction *action : menu.actions()) {
        if (!action->isVisible())
            continue;
        // QMenu folds such separators away when it draws; hosts draw every one they get.
        if (action->isSeparator() && (shown.isEmpty() || shown.last()->isSeparator()))
            continue;
        shown << action;
    }
    if (!shown.isEmpty() && shown.last()->isSeparator())
        shown.removeLast();
    return shown;
}

int DBusMenuExporter::idOf(QAction *action)
{
    int &id = m_ids[action];
    if (id == 0) {
        id = m_nextId++;
        m_actions.insert(id, action);
    }
    return id;
}

QVariantMap DBusMenuExporter::propertiesOf(const QAction *action)
{
    if (action->isSeparator())
        return {{QStringLiteral("type"), QStringLiteral("separator")}};
    QVariantMap properties{{QStringLiteral("label"), label(action->text())},
                           {QStringLiteral("enabled"), action->isEnabled()},
                           {QStringLiteral("accessible-desc"), accessibleDescription(action)}};
    if (!action->icon().isNull())
        properties.insert(QStringLiteral("icon-data"), iconData(action->icon()));
    return properties;
}

QByteArray DBusMenuExporter::iconData(const QIcon &icon)
{
    QByteArray &png = m_pngs[icon.cacheKey()];
    if (png.isEmpty()) {
        QImage image(iconSide, iconSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
        }
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    return png;
}

void DBusMenuExporter::collect(const QMenu &menu, int parentId, QHash<int, QList<int>> &children,
                               QHash<int, QVariantMap> &properties)
{
    QList<int> &ids = children[parentId];
    for (QAction *action : shownActions(menu)) {
        const int id = idOf(action);
        ids << id;
        QVariantMap itemProperties = propertiesOf(action);
        if (QMenu *submenu = action->menu(); submenu && !action->isSeparator()) {
            itemProperties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
            watch(submenu);
            collect(*submenu, id, children, properties);
        }
        properties.insert(id, itemProperties);
    }
}

void DBusMenuExporter::refresh()
{
    QHash<int, QList<int>> children;
    QHash<int, QVariantMap> properties;
    collect(m_menu, rootId, children, properties);
    // Hosts that fetch only the items new to them after LayoutUpdated (GNOME's) keep the others
    // from this signal: every change of an item the host has goes out in it, layout or not.
    QList<int> changed;
    for (auto item = properties.cbegin(); item != properties.cend(); ++item) {
        const auto before = m_properties.constFind(item.key());
        if (before != m_properties.cend() && *before != item.value())
            changed << item.key();
    }
    std::sort(changed.begin(), changed.end());
    QList<DBusMenuItem> updated;
    QList<DBusMenuItemKeys> removed;
    for (const int id : std::as_const(changed)) {
        const QVariantMap &now = properties[id];
        const QVariantMap &before = m_properties[id];
        updated << DBusMenuItem{id, now};
        QStringList gone;
        for (auto key = before.keyBegin(); key != before.keyEnd(); ++key) {
            if (!now.contains(*key))
                gone << *key;
        }
        if (!gone.isEmpty())
            removed << DBusMenuItemKeys{id, gone};
    }
    // An item that left the menu comes back under a new id, so no host keeps what it had of it.
    for (auto action = m_actions.begin(); action != m_actions.end();) {
        if (properties.contains(action.key())) {
            ++action;
            continue;
        }
        m_ids.remove(action.value());
        action = m_actions.erase(action);
    }
    const bool layoutChanged = children != m_children;
    m_children = std::move(children);
    m_properties = std::move(properties);
    if (!updated.isEmpty())
        Q_EMIT ItemsPropertiesUpdated(updated, removed);
    if (layoutChanged)
        Q_EMIT LayoutUpdated(++m_revision, rootId);
}

QVariantMap DBusMenuExporter::propertiesFor(int id, const QStringList &names) const
{
    const QVariantMap all = id == rootId ? rootProperties() : m_properties.value(id);
    if (names.isEmpty())
        return all;
    QVariantMap chosen;
    for (const QString &name : names) {
        if (all.contains(name))
            chosen.insert(name, all.value(name));
    }
    return chosen;
}

DBusMenuLayoutItem DBusMenuExporter::layoutOf(int id, int depth, const QStringList &names) const
{
    DBusMenuLayoutItem item{id, propertiesFor(id, names), {}};
    // A negative depth asks for everything below.
    if (depth != 0) {
        for (const int child : m_children.value(id))
            item.children << layoutOf(child, depth - 1, names);
    }
    return item;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout)
{
    if (!knows(parentId)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such menu item"));
        return m_revision;
    }
    layout = layoutOf(parentId, recursionDepth, propertyNames);
    return m_revision;
}

QList<DBusMenuItem> DBusMenuExporter::GetGroupProperties(const QList<int> &ids,
                                                         const QStringList &propertyNames)
{
    QList<DBusMenuItem> items;
    for (const int id : ids) {
        if (knows(id))
            items << DBusMenuItem{id, propertiesFor(id, propertyNames)};
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    const QVariantMap properties = propertiesFor(id, {name});
    if (!properties.contains(name) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such menu item or property"));
    return QDBusVariant(properties.value(name));
}

bool DBusMenuExporter::trigger(int id, const QString &eventId)
{
    QAction *action = m_actions.value(id);
    if (id != rootId && !action)
        return false;
    if (eventId == u"clicked" && action && action->isEnabled() && action->isVisible())
        // After the reply: what the item does may take a while, and the host waits for nothing.
        QTimer::singleShot(0, action, &QAction::trigger);
    return true;
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    if (!trigger(id, eventId) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such menu item"));
}

QList<int> DBusMenuExporter::EventGroup(const QList<DBusMenuEvent> &events)
{
    QList<int> unknown;
    for (const DBusMenuEvent &event : events) {
        if (!trigger(event.id, event.eventId))
            unknown << event.id;
    }
    return unknown;
}

bool DBusMenuExporter::AboutToShow(int)
{
    return false; // the host always has the current menu
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    for (const int id : ids) {
        if (!knows(id))
            idErrors << id;
    }
    return {};
}
