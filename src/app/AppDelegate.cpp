#include "AppDelegate.h"

#include "UpdaterController.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/ActivationPolicy.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/UserSettings.h"
#include "ui/preferences/PreferencesWindowController.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

#include <limits>

namespace {

const QString intervalKey = QStringLiteral("connectionInterval");

QColor colorForState(AppDelegate::SSHFSConnectionState state)
{
    switch (state) {
    case AppDelegate::SSHFSConnectionState::connecting:
        return QColor(0xFF, 0x95, 0x00);
    case AppDelegate::SSHFSConnectionState::connected:
        return QColor(0x28, 0xCD, 0x41);
    case AppDelegate::SSHFSConnectionState::disconnected:
        break;
    }
    return QColor(0xFF, 0x3B, 0x30);
}

QIcon driveIcon()
{
    // The theme's symbolic icon follows the panel's colours; the bundled one is monochrome too.
    return QIcon::fromTheme(QStringLiteral("drive-harddisk-symbolic"),
                            QIcon(QStringLiteral(":/icons/hollowmere-drive.svg")));
}

bool settingIsOn(const QString &key)
{
    return UserSettings::open()->value(key).toBool();
}

int intervalMilliseconds(qint64 seconds)
{
    // Very long intervals are held at what a timer can count rather than wrapping round.
    constexpr qint64 longest = std::numeric_limits<int>::max() / 1000;
    return int(std::min(seconds, longest) * 1000);
}

} // namespace

// The icons live in this static library, whose resources are not registered on their own.
static void registerResources()
{
    Q_INIT_RESOURCE(app);
}

AppDelegate::AppDelegate(ShareStore &shareStore, SSHFSController &sshfsController, QObject *parent)
    : QObject(parent)
    , m_shareStore(shareStore)
    , m_sshfsController(sshfsController)
    , m_updaterController(std::make_unique<UpdaterController>())
    , m_markedDot(markedImageForState(SSHFSConnectionState::connected))
    , m_dots{imageForState(SSHFSConnectionState::disconnected),
             imageForState(SSHFSConnectionState::connecting), imageForState(SSHFSConnectionState::connected)}
{
    registerResources();
}

AppDelegate::~AppDelegate() = default;

QMenu *AppDelegate::menu() const
{
    return m_menu.get();
}

void AppDelegate::applicationDidFinishLaunching()
{
    {
        const auto settings = UserSettings::open();
        if (!settings->contains(intervalKey)) {
            settings->setValue(intervalKey, 3);
            settings->sync();
        }
    }
    createStatusItem();
    auto &center = NotificationCenter::defaultCenter();
    connect(&center, &NotificationCenter::intervalChanged, this, &AppDelegate::connectionIntervalDidChange);
    connect(&center, &NotificationCenter::sharesDidChange, this, &AppDelegate::sharesDidChange);
    connect(&m_sshfsController.health(), &ConnectionHealth::changed, this, &AppDelegate::rebuildMenu);
    connect(&m_sshfsController.health(), &ConnectionHealth::becameUnhealthy, this,
            &AppDelegate::notifyUnhealthy);
    rebuildMenu();
    m_sshfsController.refreshRunningProcesses([self = QPointer<AppDelegate>(this)] {
        if (!self)
            return;
        self->rebuildMenu();
        self->autoMountEnabledShares();
    });
    startConnectionCheckTimer();
    mountSharesWithAutoMount();
    ActivationPolicy::apply(settingIsOn(QStringLiteral("hideDockIcon")));
}

void AppDelegate::createStatusItem()
{
    m_statusItem = new QSystemTrayIcon(driveIcon(), this);
    m_statusItem->setToolTip(QStringLiteral("SSHFS"));
    // The context menu answers a right click; a left click opens the same menu.
    connect(m_statusItem, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && m_menu)
                    m_menu->popup(QCursor::pos());
            });
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        logLine(
            QStringLiteral("No system tray is running; the Hollowmere icon appears as soon as one starts."));
    m_statusItem->show();
}

void AppDelegate::applicationWillTerminate()
{
    if (m_connectionCheckTimer)
        m_connectionCheckTimer->stop();
    NotificationCenter::defaultCenter().disconnect(this);
    m_sshfsController.health().disconnect(this);
    if (settingIsOn(QStringLiteral("UnmountOnQuit")))
        m_sshfsController.unmountAllShares(SSHFSController::ChildLifetime::outlivesProgram);
}

void AppDelegate::connectionIntervalDidChange()
{
    startConnectionCheckTimer();
}

void AppDelegate::sharesDidChange()
{
    rebuildMenu();
}

void AppDelegate::rebuildMenu()
{
    auto menu = std::make_unique<QMenu>();
    menu->setToolTipsVisible(true);
    if (m_sshfsController.isMacFUSEAvailable())
        addShareItems(menu.get());
    else
        addFuseMissingItems(menu.get());
    if (m_statusItem)
        m_statusItem->setContextMenu(menu.get());
    // The old menu may be on screen or running a toggle's action right now.
    if (m_menu)
        m_menu.release()->deleteLater();
    m_menu = std::move(menu);
}

void AppDelegate::addShareItems(QMenu *menu)
{
    const QList<SSHFSShare> shares = m_shareStore.loadShares();
    const auto table = m_sshfsController.mountTable();
    for (const SSHFSShare &share : shares) {
        const bool mounted = table && SSHFSController::isListed(share, *table);
        QAction *item = menu->addAction(QString());
        updateMenuItem(item, share,
                       mounted ? SSHFSConnectionState::connected : SSHFSConnectionState::disconnected);
        if (mounted)
            markCondition(item, m_sshfsController.health().condition(share));
    }
    if (!shares.isEmpty()) {
        menu->addSeparator();
        menu->addSeparator();
    }
    QAction *preferences =
        menu->addAction(tr("Preferences…", "Preferences menu item"), this, &AppDelegate::openPreferences);
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    menu->addSeparator();
    addUpdateItem(menu);
    menu->addSeparator();
    menu->addAction(tr("About Hollowmere"), this, &AppDelegate::openAbout);
    menu->addAction(tr("Quit", "Quit menu item"), this, &AppDelegate::quit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void AppDelegate::addFuseMissingItems(QMenu *menu)
{
    const bool macFuse = m_sshfsController.profile().dialect == SshfsDialect::macFuse;
    QAction *warning = menu->addAction(macFuse ? tr("macFUSE is missing", "Warning when macFUSE is missing")
                                               : tr("FUSE is missing", "Warning when FUSE is missing"));
    warning->setEnabled(false);
    if (!macFuse)
        warning->setToolTip(tr("Install it with: sudo apt install fuse3"));
    menu->addSeparator();
    menu->addAction(macFuse ? tr("Download macFUSE…", "Download macFUSE menu item")
                            : tr("Download FUSE…", "Download FUSE menu item"),
                    this, &AppDelegate::openMacFUSEDownload);
    menu->addSeparator();
    addUpdateItem(menu);
    menu->addAction(tr("Quit", "Quit menu item"), this, &AppDelegate::quit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void AppDelegate::addUpdateItem(QMenu *menu)
{
    QAction *update = menu->addAction(tr("Check for Updates…", "Check for Updates menu item"),
                                      m_updaterController.get(), &UpdaterController::checkForUpdates);
    update->setEnabled(m_updaterController->canCheckForUpdates());
}

void AppDelegate::updateMenuItem(QAction *item, const SSHFSShare &share, SSHFSConnectionState state)
{
    item->setText(share.name);
    item->setIcon(m_dots[int(state)]);
    item->setData(QVariant::fromValue(share));
    // One connection per item, however often its look changes.
    disconnect(item, &QAction::triggered, this, nullptr);
    connect(item, &QAction::triggered, this, [this, item] { toggleShare(item); });
}

void AppDelegate::markCondition(QAction *item, ConnectionHealth::Condition condition)
{
    if (condition == ConnectionHealth::Condition::healthy)
        return;
    item->setIcon(m_markedDot);
    item->setToolTip(condition == ConnectionHealth::Condition::lost ? tr("Connection lost")
                                                                    : tr("Not responding"));
}

void AppDelegate::notifyUnhealthy(const SSHFSShare &share, ConnectionHealth::Condition condition)
{
    if (!m_statusItem)
        return;
    const QString text = condition == ConnectionHealth::Condition::lost
                             ? tr("The connection of %1 was lost. Choose it in the menu to reconnect.")
                             : tr("%1 is not responding. Choose it in the menu to reconnect.");
    m_statusItem->showMessage(tr("Hollowmere"), text.arg(share.name), QSystemTrayIcon::Warning);
}

QIcon AppDelegate::markedImageForState(SSHFSConnectionState state)
{
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colorForState(SSHFSConnectionState::disconnected), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(0.8, 0.8, 8.4, 8.4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorForState(state));
    painter.drawEllipse(QRectF(3, 3, 4, 4));
    painter.end();
    return QIcon(dot);
}

QIcon AppDelegate::imageForState(SSHFSConnectionState state)
{
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorForState(state));
    painter.drawEllipse(QRectF(0, 0, 10, 10));
    painter.end();
    return QIcon(dot);
}

void AppDelegate::toggleShare(QAction *item)
{
    if (!item->data().canConvert<SSHFSShare>())
        return;
    const QUuid id = item->data().value<SSHFSShare>().id;
    const QList<SSHFSShare> shares = m_shareStore.loadShares();
    const auto stored =
        std::find_if(shares.cbegin(), shares.cend(), [&](const SSHFSShare &s) { return s.id == id; });
    if (stored == shares.cend())
        return;
    const SSHFSShare share = *stored;
    item->setData(QVariant::fromValue(share));
    const bool mounted = m_sshfsController.isMounted(share);
    updateMenuItem(item, share, SSHFSConnectionState::connecting);
    const QPointer<QAction> target(item);
    const auto show = [this, target, share](SSHFSConnectionState state) {
        QMetaObject::invokeMethod(
            this,
            [this, target, share, state] {
                if (target) // gone when a rebuild replaced the menu meanwhile
                    updateMenuItem(target, share, state);
            },
            Qt::QueuedConnection);
    };
    if (mounted && m_sshfsController.health().condition(share) != ConnectionHealth::Condition::healthy) {
        m_sshfsController.recover(share, [show](const MountOutcome &outcome) {
            const bool ok = outcome.succeeded();
            show(ok ? SSHFSConnectionState::connected : SSHFSConnectionState::disconnected);
        });
    } else if (!mounted) {
        m_sshfsController.mount(share, [show](const MountOutcome &outcome) {
            const bool ok = outcome.succeeded();
            show(ok ? SSHFSConnectionState::connected : SSHFSConnectionState::disconnected);
        });
    } else {
        m_sshfsController.unmount(share, [show](const MountOutcome &outcome) {
            const bool ok = outcome.succeeded();
            show(ok ? SSHFSConnectionState::disconnected : SSHFSConnectionState::connected);
        });
    }
}

void AppDelegate::startConnectionCheckTimer()
{
    if (m_connectionCheckTimer) {
        m_connectionCheckTimer->stop();
        m_connectionCheckTimer->deleteLater();
        m_connectionCheckTimer = nullptr;
    }
    const qint64 seconds = UserSettings::open()->value(intervalKey).toLongLong();
    if (seconds < 1)
        return;
    m_connectionCheckTimer = new QTimer(this);
    m_connectionCheckTimer->setInterval(intervalMilliseconds(seconds));
    connect(m_connectionCheckTimer, &QTimer::timeout, this, &AppDelegate::checkShareConnections);
    m_connectionCheckTimer->start();
}

void AppDelegate::checkShareConnections()
{
    m_sshfsController.refreshRunningProcesses([self = QPointer<AppDelegate>(this)] {
        if (self)
            self->rebuildMenu();
    });
}

void AppDelegate::mountSharesWithAutoMount()
{
    for (const SSHFSShare &share : m_shareStore.loadShares()) {
        if (!share.autoMount)
            continue;
        if (m_sshfsController.isMounted(share)) {
            logLine(QStringLiteral("Share ") + share.name +
                    QStringLiteral(" ist bereits gemountet, Automount wird übersprungen."));
            continue;
        }
        m_sshfsController.mount(share, [](const MountOutcome &) {});
    }
}

void AppDelegate::autoMountEnabledShares()
{
    for (const SSHFSShare &share : m_shareStore.loadShares()) {
        if (share.autoMountOnLogin && !m_sshfsController.isMounted(share))
            m_sshfsController.mount(share, [this](const MountOutcome &) { rebuildMenu(); });
    }
}

void AppDelegate::openPreferences()
{
    if (!m_preferencesWindowController)
        m_preferencesWindowController = std::make_unique<PreferencesWindowController>(m_sshfsController);
    m_preferencesWindowController->showWindow();
}

void AppDelegate::openAbout()
{
    const QString credits =
        UserSettings::open()
            ->value(QStringLiteral("AboutCredits"), tr("Made by the Hollowmere developers."))
            .toString();
    auto *about = new QMessageBox(QMessageBox::NoIcon, tr("About Hollowmere"), QStringLiteral("Hollowmere"));
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    about->setInformativeText(tr("Version %1").arg(QStringLiteral("1.0")) + QStringLiteral("\n\n") + credits);
    about->open();
}

void AppDelegate::openMacFUSEDownload()
{
    const QUrl page = m_sshfsController.profile().fuseDownloadPage;
    if (page.isValid())
        QDesktopServices::openUrl(page);
}

void AppDelegate::quit()
{
    QCoreApplication::quit();
}
