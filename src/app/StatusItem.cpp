#include "StatusItem.h"

#include "DBusMenuExporter.h"
#include "StatusNotifierItem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

const QString menuPath = QStringLiteral("/MenuBar");

} // namespace

StatusItem::StatusItem(QMenu &menu, const QIcon &icon, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_x11(QGuiApplication::platformName() == u"xcb")
    , m_menuAtPointer(m_x11 && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    , m_exporter(std::make_unique<DBusMenuExporter>(menu, QDBusConnection::sessionBus(), menuPath))
    , m_notifier(std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus(), menuPath))
    , m_icon(icon)
{
    m_notifier->setIcon(icon);
    connect(m_notifier.get(), &StatusNotifierItem::activated, this, &StatusItem::windowWanted);
    connect(m_notifier.get(), &StatusNotifierItem::menuRequested, this, &StatusItem::menuRequested);
    connect(m_notifier.get(), &StatusNotifierItem::hostPresentChanged, this, &StatusItem::followHosts);
    followHosts();
}

StatusItem::~StatusItem() = default;

void StatusItem::followHosts()
{
    const bool notifierHost = m_notifier->hostPresent();
    // Qt picks its own kind of tray once, when the first tray icon is made: made while no
    // watcher is there, it is XEmbed for good, and never a second StatusNotifierItem of ours.
    if (m_x11 && !notifierHost && !m_xembed)
        createXembedIcon();
    if (m_xembed)
        m_xembed->setVisible(!notifierHost);
    Q_EMIT shownChanged();
}

void StatusItem::createXembedIcon()
{
    m_xembed = new QSystemTrayIcon(m_icon, this);
    m_xembed->setToolTip(m_toolTip);
    m_xembed->setContextMenu(&m_menu);
    // The context menu answers a right click; a left click opens the same menu, a middle click
    // the window.
    connect(m_xembed, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_menu.popup(QCursor::pos());
        else if (reason == QSystemTrayIcon::MiddleClick)
            Q_EMIT windowWanted();
    });
}

void StatusItem::menuRequested()
{
    // A host that cannot draw the exported menu: on X11 the pointer is at the icon just clicked.
    if (m_menuAtPointer)
        m_menu.popup(QCursor::pos());
    else
        Q_EMIT windowWanted();
}

void StatusItem::setIcon(const QIcon &icon)
{
    m_icon = icon;
    m_notifier->setIcon(icon);
    if (m_xembed)
        m_xembed->setIcon(icon);
}

void StatusItem::setToolTip(const QString &text)
{
    m_toolTip = text;
    m_notifier->setToolTip(text);
    if (m_xembed)
        m_xembed->setToolTip(text);
}

bool StatusItem::isShown() const
{
    return m_notifier->hostPresent() || (m_xembed && QSystemTrayIcon::isSystemTrayAvailable());
}

bool StatusItem::showBalloon(const QString &title, const QString &text)
{
    if (!m_xembed || !m_xembed->isVisible() || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    m_xembed->showMessage(title, text, QSystemTrayIcon::Warning);
    return true;
}
