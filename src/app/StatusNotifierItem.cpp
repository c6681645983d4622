#include "StatusNotifierItem.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString itemPath = QStringLiteral("/StatusNotifierItem");

void registerTypes()
{
    qDBusRegisterMetaType<DBusImage>();
    qDBusRegisterMetaType<QList<DBusImage>>();
    qDBusRegisterMetaType<DBusToolTip>();
}

// Each item of the process has a name of its own, as the StatusNotifierItem convention asks.
QString nextServiceName()
{
    // Incremented before use, so the first item of process 4321 ends in "-4321-1" and the second
    // in "-4321-2".
    static int count = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++count);
}

} // namespace

const QList<int> StatusNotifierItem::iconSides{22, 24, 32, 44, 48, 64};

StatusNotifierItem::StatusNotifierItem(QDBusConnection connection, const QString &menuPath, QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_menuPath(menuPath)
    , m_serviceName(nextServiceName())
    , m_watcher(QString::fromLatin1(watcherService), m_connection, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Qt must know how to marshal these types before a host can read the icon and tooltip
    // properties. Repeating this for a second item does no harm.
    registerTypes();
    if (!m_connection.isConnected())
        return;
    const bool object = m_connection.registerObject(
        itemPath, this, QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    // The name comes after the object, so whoever sees the name can already reach the item. When
    // the object fails, the name is not requested.
    m_exported = object && m_connection.registerService(m_serviceName);
    if (!m_exported) {
        logLine(LogCategory::app(),
                QStringLiteral("The tray icon could not be offered on the session bus: ") +
                    m_connection.lastError().message());
        if (object)
            m_connection.unregisterObject(itemPath);
        return;
    }
    connect(
        &m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &, const QString &newOwner) { watcherOwnerChanged(newOwner); });
    // The service watcher reports only changes, so a panel that was there before us has to be
    // asked for. hostPresentChanged emitted from here comes before the creator can connect to it;
    // hostPresent() gives the state at start.
    const QDBusReply<QString> owner =
        m_connection.interface()->serviceOwner(QString::fromLatin1(watcherService));
    if (owner.isValid())
        watcherOwnerChanged(owner.value());
}

StatusNotifierItem::~StatusNotifierItem()
{
    // m_exported is true only when both registrations succeeded, so there is nothing to take back
    // otherwise.
    if (!m_exported)
        return;
    m_connection.unregisterService(m_serviceName);
    m_connection.unregisterObject(itemPath);
}

void StatusNotifierItem::watcherOwnerChanged(const QString &newOwner)
{
    const bool present = !newOwner.isEmpty();
    // A new owner is a panel that started or restarted: it knows nothing of us yet.
    if (present)
        registerWithWatcher();
    // A direct change from owner :1.5 to :1.9 registers again but emits nothing, as a host was
    // present before and after. Only an empty owner turns the state to false.
    if (present != m_hostPresent) {
        m_hostPresent = present;
        Q_EMIT hostPresentChanged(present);
    }
}

void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(watcherService), QStringLiteral("/StatusNotifierWatcher"),
        QString::fromLatin1(watcherService), QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // Asynchronous, so a slow panel does not block the program. An error is logged and leaves
    // m_hostPresent as it is. The item owns the call watcher, which covers a reply that never
    // comes before destruction.
    auto *pending = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<> reply = *finished;
        if (reply.isError())
            logLine(LogCategory::app(),
                    QStringLiteral("The panel did not take the tray icon: ") + reply.error().message());
        finished->deleteLater();
    });
}

void StatusNotifierItem::setIcon(const QIcon &icon)
{
    QList<DBusImage> &pixmaps = m_pixmapsOf[icon.cacheKey()];
    if (pixmaps.isEmpty())
        pixmaps = DBusImage::fromIcon(icon, iconSides);
    m_pixmaps = pixmaps;
    Q_EMIT NewIcon();
}

void StatusNotifierItem::setToolTip(const QString &text)
{
    m_toolTip = text;
    Q_EMIT NewToolTip();
}

DBusToolTip StatusNotifierItem::toolTip() const
{
    // Hosts show the title in bold and may read the body as markup.
    const QStringList lines = m_toolTip.split(u'\n');
    // "Mounted\na < b" becomes the title "Mounted" and the body "a &lt; b". An empty text still
    // splits into one empty line, so first() has something to return.
    return DBusToolTip{QString(), {}, lines.first(), lines.mid(1).join(u'\n').toHtmlEscaped()};
}

void StatusNotifierItem::ContextMenu(int, int)
{
    Q_EMIT menuRequested();
}

// A left click. Hosts that honour ItemIsMenu draw the menu themselves and never send it;
// Plasma sends it all the same, and its users then expect the menu, as its own apps show it.
void StatusNotifierItem::Activate(int, int)
{
    Q_EMIT menuRequested();
}

// A middle click.
void StatusNotifierItem::SecondaryActivate(int, int)
{
    Q_EMIT activated();
}

void StatusNotifierItem::Scroll(int, const QString &)
{}
