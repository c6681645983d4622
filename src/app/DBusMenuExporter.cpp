/*
 * Mirrors a QMenu on D-Bus as numbered items with property maps. An event filter on the menu and
 * its submenus only notes which menus and actions changed; a zero-length timer then runs refresh,
 * which compares them with what the hashes hold, updates those and emits the signals. Layout and
 * property calls are answered from the hashes, so between a change and its refresh a host still
 * reads the previous state. Clicks go back to the live QAction by way of its id.
 */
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

#include <algorithm>
#include <utility>

namespace {

// The menu itself, which has no QAction. Item ids start at 1, so a 0 out of m_ids can mean "no
// id".
constexpr int rootId = 0;

// Qt marshals a custom type over D-Bus only once it is registered, and a list of it is a type of
// its own.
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
    // "&Save && quit" becomes "Save & quit"; a single "&" at the very end is dropped.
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
    // QAction derives a tooltip from its text when none was set; where both are equal, it would
    // only be said twice.
    const QString tip = action->toolTip();
    return tip.isEmpty() || tip == text ? text : text + QStringLiteral(". ") + tip;
}

// The root has no entry in m_properties, so propertiesFor takes its properties from here.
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
    // Fires once control is back in the event loop, so changes made in one go end in one refresh.
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &DBusMenuExporter::refresh);
    // The first reading takes the same path as later changes. It is done before the object is
    // registered, so the first call of a host finds the hashes filled.
    watch(&m_menu, rootId);
    m_changedMenus.insert(&m_menu);
    refresh();
    m_exported =
        m_connection.isConnected() &&
        m_connection.registerObject(
            m_path, this, QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    // Without a bus the exporter goes on following the menu and logs nothing; only a refused
    // registration is reported.
    if (m_connection.isConnected() && !m_exported)
        logLine(LogCategory::app(),
                QStringLiteral("The tray menu could not be offered on the session bus: ") +
                    m_connection.lastError().message());
}

DBusMenuExporter::~DBusMenuExporter()
{
    // The destroyed handler set up in watch has taken out deleted menus, so the pointers left here
    // are valid.
    for (auto menu = m_watched.keyBegin(); menu != m_watched.keyEnd(); ++menu)
        (*menu)->removeEventFilter(this);
    // A failed registration may mean that the path belongs to another object, which must keep it.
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
    // "&Copy a_b && c" becomes "_Copy a__b & c": the mark turns into "_", a real underscore is
    // doubled and "&&" shrinks to one "&".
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
    const auto type = event->type();
    if (type != QEvent::ActionAdded && type != QEvent::ActionChanged && type != QEvent::ActionRemoved)
        return QObject::eventFilter(watched, event);
    // Both casts hold because watch installs the filter on QMenus alone and these three event
    // types are QActionEvents.
    auto *menu = static_cast<QMenu *>(watched);
    QAction *action = static_cast<QActionEvent *>(event)->action();
    if (type == QEvent::ActionRemoved) {
        // Also sent while the action is being deleted: forget it now, look at it never again.
        m_changedItems.remove(action);
        // The id is 0 for an action the host never got, such as a hidden one; then there is
        // nothing to clear.
        if (const int id = m_ids.take(action)) {
            m_actions.remove(id);
            // The entry is nulled and not removed: m_children still lists the id at the same
            // position, and syncChildren reads the two lists side by side before it forgets that
            // id.
            QList<QAction *> &siblings = m_childActions[m_watched.value(menu)];
            if (const qsizetype at = siblings.indexOf(action); at >= 0)
                siblings[at] = nullptr;
        }
        m_changedMenus.insert(menu);
    } else if (type == QEvent::ActionAdded || action->isSeparator() ||
               action->isVisible() != m_ids.contains(action)) {
        // A separator shown or folded away depends on its neighbours.
        m_changedMenus.insert(menu);
    }
    // A new text or icon marks just the item. A change of visibility, seen above as a visible
    // action without an id or a hidden one with an id, has marked the menu too.
    if (type == QEvent::ActionChanged)
        m_changedItems.insert(action);
    // A refresh already due takes this change along; starting the timer again would only put it
    // off.
    if (!m_refresh.isActive())
        m_refresh.start();
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::watch(QMenu *menu, int parentId)
{
    if (!m_watched.contains(menu)) {
        menu->installEventFilter(this);
        // A submenu deleted before the exporter takes its filter with it.
        connect(menu, &QObject::destroyed, this, [this, menu] { m_watched.remove(menu); });
    }
    // Renewed on each call: an item that left and came back has a new id, and its submenu must
    // hang from that one.
    m_watched.insert(menu, parentId);
}

QList<QAction *> DBusMenuExporter::shownActions(const QMenu &menu)
{
    // Separator, A, separator, separator, B, separator comes out as A, separator, B. Hidden items
    // are skipped first, so separators with only hidden items between them fold as well.
    QList<QAction *> shown;
    for (QAction *action : menu.actions()) {
        if (!action->isVisible())
            continue;
        // QMenu folds such separators away when it draws; hosts draw every one they get.
        if (action->isSeparator() && (shown.isEmpty() || shown.last()->isSeparator()))
            continue;
        shown << action;
    }
    // One removal is enough, since the loop never lets two separators follow each other.
    if (!shown.isEmpty() && shown.last()->isSeparator())
        shown.removeLast();
    return shown;
}

int DBusMenuExporter::idOf(QAction *action)
{
    // The lookup inserts 0 for an unknown action, which marks it as still to be numbered. m_nextId
    // only grows, so no id is given out twice.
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
    // Optional keys are left out rather than sent empty; refresh tells by a missing key that a
    // property is gone.
    QVariantMap properties{{QStringLiteral("label"), label(action->text())},
                           {QStringLiteral("enabled"), action->isEnabled()},
                           {QStringLiteral("accessible-desc"), accessibleDescription(action)}};
    if (!action->icon().isNull())
        properties.insert(QStringLiteral("icon-data"), iconData(action->icon()));
    if (action->menu())
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    return properties;
}

QByteArray DBusMenuExporter::iconData(const QIcon &icon)
{
    // A reference into the hash, so the buffer below writes the PNG straight into the cache.
    // Nothing else may be added to m_pngs while it is in use.
    QByteArray &png = m_pngs[icon.cacheKey()];
    if (png.isEmpty()) {
        QImage image(iconSide, iconSide, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show wherever the icon paints nothing.
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
        }
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    return png;
}

void DBusMenuExporter::addItem(QAction *action, QSet<int> &added)
{
    const int id = idOf(action);
    // Tells refresh that the host will read this item with the new layout and needs no property
    // update for it.
    added.insert(id);
    m_properties.insert(id, propertiesOf(action));
    // Submenus are read by recursion: syncChildren calls addItem again for each item new to it.
    if (QMenu *submenu = action->menu(); submenu && !action->isSeparator()) {
        watch(submenu, id);
        syncChildren(*submenu, id, added);
    }
}

void DBusMenuExporter::forget(int id)
{
    // The whole subtree goes. The event filter stays on its submenus, but refresh passes over
    // their changes because the owner's id is no longer known.
    for (const int child : m_children.take(id))
        forget(child);
    m_childActions.remove(id);
    m_properties.remove(id);
    if (QAction *action = m_actions.take(id))
        m_ids.remove(action);
}

// Returns whether the list of children changed. From A B C D with ids 1 2 3 4 to A X C D, head is
// 1 and tail 2: B is forgotten, X gets a new id, say 5, and the ids become 1 5 3 4.
bool DBusMenuExporter::syncChildren(const QMenu &menu, int parentId, QSet<int> &added)
{
    const QList<QAction *> shown = shownActions(menu);
    // Copies: forgetting and adding items changes the hashes that hold them.
    const QList<QAction *> before = m_childActions.value(parentId);
    const QList<int> ids = m_children.value(parentId);
    // A change is mostly one item or two: only what lies between the common ends is looked at.
    qsizetype head = 0;
    while (head < shown.size() && head < before.size() && shown[head] == before[head])
        ++head;
    qsizetype tail = 0;
    // The limits leave out the common head, so head and tail together never exceed either list.
    while (tail < shown.size() - head && tail < before.size() - head &&
           shown[shown.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    if (head == shown.size() && head == before.size())
        return false;
    const QList<QAction *> middle = shown.mid(head, shown.size() - head - tail);
    // An item that only moved within the menu is in this set and keeps its id.
    const QSet<QAction *> staying(middle.cbegin(), middle.cend());
    // An item that left the menu comes back under a new id, so no host keeps what it had of it.
    for (qsizetype i = head; i < before.size() - tail; ++i) {
        if (!before[i] || !staying.contains(before[i]) || m_ids.value(before[i]) != ids[i])
            forget(ids[i]);
    }
    QList<int> middleIds;
    for (QAction *action : middle) {
        if (!m_ids.contains(action))
            addItem(action, added);
        middleIds << m_ids.value(action);
    }
    // Written only now, as addItem changes the same hashes for submenus. The two lists must keep
    // the same length and order for the next comparison.
    m_children.insert(parentId, ids.first(head) + middleIds + ids.last(tail));
    m_childActions.insert(parentId, shown);
    return true;
}

void DBusMenuExporter::refresh()
{
    // The sets are emptied before the work starts, so a change noted meanwhile waits for the next
    // run and is not lost.
    const QSet<const QMenu *> menus = std::exchange(m_changedMenus, {});
    const QSet<QAction *> items = std::exchange(m_changedItems, {});
    bool layoutChanged = false;
    QSet<int> added;
    // The root first: a submenu that it no longer shows needs no reading.
    QList<const QMenu *> order(menus.cbegin(), menus.cend());
    std::stable_partition(order.begin(), order.end(), [this](const QMenu *menu) { return menu == &m_menu; });
    for (const QMenu *menu : std::as_const(order)) {
        // A menu deleted since is no longer in m_watched. The default of -1 matches no item, where
        // 0 would pass it off as the root; its pointer then serves as a key and is never followed.
        const int parent = m_watched.value(const_cast<QMenu *>(menu), -1);
        const QAction *owner = m_actions.value(parent);
        if (parent == rootId || (owner && owner->menu() == menu))
            layoutChanged = syncChildren(*menu, parent, added) || layoutChanged;
    }
    // Hosts that fetch only the items new to them after LayoutUpdated (GNOME's) keep the others
    // from this signal: every change of an item the host has goes out in it, layout or not.
    QList<int> changed;
    QHash<int, QVariantMap> previous;
    for (QAction *action : items) {
        // The id is looked up before the action is used: 0 means the host does not have the item.
        const int id = m_ids.value(action);
        if (id == 0 || added.contains(id))
            continue;
        QVariantMap now = propertiesOf(action);
        if (now == m_properties.value(id))
            continue;
        changed << id;
        previous.insert(id, std::exchange(m_properties[id], std::move(now)));
        // An item the host already had may have gained a submenu since addItem read it; its
        // children are read here.
        if (QMenu *submenu = action->menu(); submenu && !m_watched.contains(submenu)) {
            watch(submenu, id);
            layoutChanged = syncChildren(*submenu, id, added) || layoutChanged;
        }
    }
    // The hash set has no fixed order; sorting makes the signal list items by id.
    std::sort(changed.begin(), changed.end());
    QList<DBusMenuItem> updated;
    QList<DBusMenuItemKeys> removed;
    for (const int id : std::as_const(changed)) {
        const QVariantMap &now = m_properties[id];
        const QVariantMap before = previous.take(id);
        updated << DBusMenuItem{id, now};
        QStringList gone;
        // When an icon is cleared, "icon-data" is in before but not in now, so the key is reported
        // as removed.
        for (auto key = before.keyBegin(); key != before.keyEnd(); ++key) {
            if (!now.contains(*key))
                gone << *key;
        }
        if (!gone.isEmpty())
            removed << DBusMenuItemKeys{id, gone};
    }
    // Each entry in removed has one in updated, so this test covers both lists.
    if (!updated.isEmpty())
        Q_EMIT ItemsPropertiesUpdated(updated, removed);
    // The revision is raised before the signal goes out, so a GetLayout made in answer returns the
    // same number.
    if (layoutChanged)
        Q_EMIT LayoutUpdated(++m_revision, rootId);
}

QVariantMap DBusMenuExporter::propertiesFor(int id, const QStringList &names) const
{
    const QVariantMap all = id == rootId ? rootProperties() : m_properties.value(id);
    if (names.isEmpty())
        return all;
    QVariantMap chosen;
    // Unknown names are passed over, and an unknown id gives an empty map; callers decide whether
    // that is an error.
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
        // A depth of 1 gives the direct children alone. From -1 the count runs on to -2 and -3 and
        // never meets 0, so the recursion ends at items without children.
        for (const int child : m_children.value(id))
            item.children << layoutOf(child, depth - 1, names);
    }
    return item;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout)
{
    // An error reply needs a D-Bus call to answer, hence the check; it replaces the normal reply,
    // and the returned revision is then not sent.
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
    // Unknown ids are left out without an error, so the answer can be shorter than the request.
    for (const int id : ids) {
        if (knows(id))
            items << DBusMenuItem{id, propertiesFor(id, propertyNames)};
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    const QVariantMap properties = propertiesFor(id, {name});
    // A known item that lacks the property is an error too, such as "icon-data" for one without an
    // icon.
    if (!properties.contains(name) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such menu item or property"));
    return QDBusVariant(properties.value(name));
}

bool DBusMenuExporter::trigger(int id, const QString &eventId)
{
    // An action removed since the last refresh has already left m_actions, so a click on it is
    // refused although its properties are still stored.
    QAction *action = m_actions.value(id);
    if (id != rootId && !action)
        return false;
    // False is kept for unknown ids: other events, and clicks on a disabled item, count as
    // accepted and do nothing. With the action as context, the call is dropped if it is deleted
    // first.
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
    // One unknown id does not stop the rest; known items are still triggered.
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
    // Empty because no menu needs fetching again before it is shown.
    return {};
}
