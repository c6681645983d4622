/*
 * Runs a tray icon whose menu lists SSHFS shares, and mounts, unmounts or remounts them as items
 * are chosen, at start and when the program ends. Launch creates the tray icon, builds the menu,
 * scans for running mounts and only then starts the automatic ones. After that, changes arrive by
 * two paths: the share list leads to rebuildMenu and syncShareItems, which reuse the existing
 * actions, while the mount state leads to shareStateChanged, which touches one share. Both paths
 * keep the same sets of mounted and broken ids, from which the menu's split and the tray icon's
 * mark are worked out.
 */
#include "AppDelegate.h"

#include "StatusItem.h"
#include "UpdaterController.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/KeptMasters.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/keeper/ShareRefresh.h"
#include "mount/state/MountStateText.h"
#include "platform/ActivationPolicy.h"
#include "platform/FolderOpener.h"
#include "platform/Log.h"
#include "platform/Setting.h"
#include "platform/SettingChanges.h"
#include "ui/UnopenedFolder.h"
#include "ui/preferences/PreferencesWindowController.h"
#include "ui/preferences/StateDot.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

constexpr int trayGraceMilliseconds = 2000;
// Rows of shares the menu holds at most, however tall the screen: past them a list is not read.
constexpr int maxShareRows = 15;

// Brings the run of the menu's actions of one kind (the share items, the folder items) to the
// wanted order before the given action; items wanted elsewhere leave it.
void placeRun(QMenu &menu, QAction *before, const QList<QAction *> &wanted, const QSet<QAction *> &kind)
{
    // Only actions of the given kind count, so separators, fixed items and the other kind's items
    // are neither compared nor moved.
    QList<QAction *> current;
    for (QAction *action : menu.actions()) {
        if (kind.contains(action))
            current << action;
    }
    if (current == wanted)
        return;
    // The wanted actions already in the menu, in wanted order. If this equals the current run,
    // nothing has to leave and nothing changed places. With A, C in the menu and A, B, C wanted,
    // it is A, C, and only B must be inserted.
    QList<QAction *> stayed;
    for (QAction *action : wanted) {
        if (current.contains(action))
            stayed << action;
    }
    if (stayed == current) {
        // Only added items: each goes before its successor, the rest stay where they are.
        QAction *next = before;
        // Goes backwards so that the successor of each action is already in the menu when the
        // action is inserted before it: C is passed first, then B goes before C, then A is left
        // alone.
        for (auto action = wanted.crbegin(); action != wanted.crend(); ++action) {
            if (!current.contains(*action))
                menu.insertAction(next, *action);
            next = *action;
        }
        return;
    }
    // Something leaves or the order changed, so the whole run is taken out and put back: from A,
    // B, C to A, C, all three go and two return. removeAction() does not delete an action, so the
    // pointers stay usable.
    for (QAction *action : std::as_const(current))
        menu.removeAction(action);
    menu.insertActions(before, wanted);
}

int intervalMilliseconds(qint64 seconds)
{
    // Very long intervals are held at what a timer can count rather than wrapping round.
    constexpr qint64 longest = std::numeric_limits<int>::max() / 1000;
    // The product is formed in 64 bits and narrowed last. The limit is 2147483 seconds, so a
    // setting of 5000000 gives 2147483000 milliseconds, which still fits an int.
    return int(std::min(seconds, longest) * 1000);
}

// The health condition counts only while the share is connected; a share that is disconnected or
// connecting is not broken, whatever its condition says.
bool isBroken(MountState::Entry state)
{
    return state.connection == MountState::Connection::connected &&
           state.condition != ConnectionHealth::Condition::healthy;
}

// What choosing a share's item does (toggleShare), for its tooltip and screen readers.
QString choosingDoes(const SSHFSShare &share, MountState::Entry state, const QString &status)
{
    // The cases have an order: a broken share is also connected, so it must be caught before the
    // plain connected case or its tooltip would promise an unmount, where toggleShare recovers it.
    if (state.connection == MountState::Connection::connecting)
        return status;
    if (isBroken(state))
        return AppDelegate::tr("Mounts “%1” again when chosen").arg(share.name);
    return state.connection == MountState::Connection::connected
               ? AppDelegate::tr("Unmounts “%1” when chosen").arg(share.name)
               : AppDelegate::tr("Mounts “%1” when chosen").arg(share.name);
}

// A share's name as a menu shows it: an "&" stays an "&", not a keyboard mnemonic.
QString menuText(const QString &name)
{
    // For action texts only: "R&D" becomes "R&&D", which a menu draws as "R&D". Tooltips and the
    // tray summary take the name as it is.
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Copies of one QIcon share a cache key, while icons drawn separately differ even if they look
// alike. The comparison therefore works only because callers pass the icons kept in members rather
// than drawing a new one each time.
void setIconOnce(QAction *item, const QIcon &icon)
{
    // Every setIcon() makes the menu lay itself out again, also for the same picture.
    if (item->icon().cacheKey() != icon.cacheKey())
        item->setIcon(icon);
}

} // namespace

// The icons live in this static library, whose resources are not registered on their own.
static void registerResources()
{
    // Q_INIT_RESOURCE may not be used inside a namespace, which is why this function stands
    // outside the anonymous one above.
    Q_INIT_RESOURCE(app);
}

// The list, the controller and the mount state are held by reference and must outlive this object.
// The order of the dots matters: showState picks one by the connection's integer value, so a
// change to that enumeration has to be matched here.
AppDelegate::AppDelegate(ShareList &shareList, SSHFSController &sshfsController, const MountState &state,
                         QObject *parent)
    : QObject(parent)
    , m_shareList(shareList)
    , m_sshfsController(sshfsController)
    , m_state(state)
    , m_updaterController(std::make_unique<UpdaterController>())
    , m_menu(std::make_unique<QMenu>())
    , m_moreShares(std::make_unique<QMenu>(
          tr("More Shares", "Submenu with the shares that do not fit in the tray menu")))
    , m_markedDot(markedImageForState(SSHFSConnectionState::connected))
    , m_dots{imageForState(SSHFSConnectionState::disconnected),
             imageForState(SSHFSConnectionState::connecting), imageForState(SSHFSConnectionState::connected)}
{
    registerResources();
    // Indexed by the integer value of TrayImages::Mark in updateStatusIcon; the first one is also
    // what the tray icon starts with, in keeping with the initial m_mark.
    m_statusIcons = {TrayImages::statusIcon(TrayImages::Mark::none),
                     TrayImages::statusIcon(TrayImages::Mark::mounted),
                     TrayImages::statusIcon(TrayImages::Mark::warning)};
    m_menu->setToolTipsVisible(true);
    m_menu->setAccessibleName(tr("SSHFS", "Accessible name of the tray icon and its menu"));
    // Connected before there are any items; until the first rebuildMenu, shareStateChanged finds
    // no item for the id and returns.
    connect(&m_state, &MountState::changed, this, &AppDelegate::shareStateChanged);
}

// Defined here, where the classes the header only declares are complete: the unique_ptr members
// need that to delete them.
AppDelegate::~AppDelegate() = default;

QMenu *AppDelegate::menu() const
{
    return m_menu.get();
}

void AppDelegate::applicationDidFinishLaunching()
{
    // Written before settingChanged is connected below, so this first write does not start the
    // check timer; that happens once, further down.
    if (!Settings::connectionInterval.isStored())
        Settings::connectionInterval.setValue(Settings::connectionInterval.defaultValue);
    createStatusItem();
    connect(&SettingChanges::instance(), &SettingChanges::changed, this, &AppDelegate::settingChanged);
    connect(&m_shareList, &ShareList::changed, this, &AppDelegate::sharesDidChange);
    rebuildMenu();
    // What is mounted already is known from the first scan on.
    m_sshfsController.refreshRunningProcesses([self = QPointer<AppDelegate>(this)] {
        // The scan answers through a callback, which may come after this object is gone; the
        // QPointer is null then.
        if (!self)
            return;
        // The order matters: the second pass skips the shares marked for both kinds of automatic
        // mounting because this one has already dealt with them.
        self->mountSharesWithAutoMount();
        self->autoMountEnabledShares();
    });
    startConnectionCheckTimer();
    ActivationPolicy::apply(Settings::hideDockIcon.value().toBool());
    if (!m_statusItem->isShown()) {
        logLine(
            LogCategory::app(),
            QStringLiteral("No system tray is running; the Hollowmere icon appears as soon as one starts."));
        // At login the panel may come up a moment after us; after that the window is the only way in.
        QTimer::singleShot(trayGraceMilliseconds, this, [this] {
            if (!m_statusItem->isShown())
                openPreferences();
        });
    }
}

void AppDelegate::createStatusItem()
{
    m_statusItem = std::make_unique<StatusItem>(*m_menu, m_statusIcons[0]);
    // A click that no tray can answer with the menu at the icon.
    connect(m_statusItem.get(), &StatusItem::windowWanted, this, &AppDelegate::openPreferences);
    connect(m_statusItem.get(), &StatusItem::shownChanged, this, [this] {
        // The window is made on first use, so there may be none to tell; openPreferences passes
        // the tray's state itself when it opens one.
        if (m_preferencesWindowController)
            m_preferencesWindowController->setTrayShown(m_statusItem->isShown());
    });
    updateStatusIcon();
}

void AppDelegate::applicationWillTerminate()
{
    // The timer and the list and setting signals are cut off first, so that no periodic check
    // starts and no rebuild runs while the shares are being unmounted.
    if (m_connectionCheckTimer)
        m_connectionCheckTimer->stop();
    SettingChanges::instance().disconnect(this);
    m_shareList.disconnect(this);
    if (Settings::unmountOnQuit.value().toBool())
        m_sshfsController.unmountAllShares(SSHFSController::ChildLifetime::outlivesProgram);
    // Nothing of ours rides them once the tray has gone.
    const QList<SSHFSShare> shares = m_shareList.shares();
    KeptMasters::end(m_sshfsController.profile(), shares, shares);
}

void AppDelegate::settingChanged(const Setting &setting)
{
    // Settings are told apart by address: each is one object in Settings, so a copy of a setting
    // passed here would not match.
    if (&setting == &Settings::connectionInterval)
        startConnectionCheckTimer();
}

void AppDelegate::sharesDidChange()
{
    rebuildMenu();
}

void AppDelegate::rebuildMenu()
{
    const bool fuseAvailable = m_sshfsController.profile().isFuseAvailable();
    // m_builtForFuse holds no value at first, which differs from both true and false, so the first
    // call builds the fixed items. Later calls rebuild them only when FUSE came or went, and an
    // open menu is otherwise left standing.
    if (m_builtForFuse != fuseAvailable)
        buildFixedItems(fuseAvailable);
    if (fuseAvailable) {
        QString error;
        QStringList unreadable;
        // There are two degrees of failure. No value means the list could not be read at all, and
        // the share items go; a value with entries in unreadable means the readable shares are
        // shown together with the problem item.
        const std::optional<QList<SSHFSShare>> shares = m_shareList.read(&error, &unreadable);
        if (!shares)
            unreadable.prepend(error);
        // Not shown as an empty list: the window tells what is wrong with it.
        m_listProblemItem->setVisible(!unreadable.isEmpty());
        m_listProblemItem->setToolTip(unreadable.join(u'\n'));
        // Comes after the problem item's visibility is set, because syncShareItems reads it to
        // decide on the separator and on the SSH configuration item.
        syncShareItems(shares.value_or(QList<SSHFSShare>()));
    }
    updateStatusIcon();
}

void AppDelegate::buildFixedItems(bool fuseAvailable)
{
    // Has to come before the menus are cleared: QMenu::clear() deletes the actions the menu owns,
    // and the share items are children of m_menu, so the hashes would be left with dangling
    // pointers.
    deleteShareItems();
    m_moreShares->clear();
    m_menu->clear();
    // The ids go together with the items. statusSummary looks up the item of each broken id
    // without checking for null, so an id left in m_broken would crash it; with m_order empty the
    // tooltip reports no shares.
    m_order.clear();
    m_mounted.clear();
    m_broken.clear();
    m_positions.clear();
    m_rowItems.clear();
    m_builtForFuse = fuseAvailable;
    if (fuseAvailable)
        addShareSection();
    else
        addFuseMissingItems();
}

// Deletes whatever the two hashes still hold: everything when called from buildFixedItems, but
// only the leftovers when called from syncShareItems, which takes the surviving items out first.
void AppDelegate::deleteShareItems()
{
    // Deleting takes them out of whichever menu holds them.
    qDeleteAll(m_shareItems);
    for (const FolderItems &items : std::as_const(m_folderItems)) {
        delete items.open;
        delete items.refresh;
    }
    m_shareItems.clear();
    m_folderItems.clear();
}

void AppDelegate::addShareSection()
{
    // The actions kept in members here are anchors for later insertions. Share items go before
    // "More Shares" and folder items before the second separator; in the submenu, shares go before
    // its separator and folder items after it. Changing the order of these lines moves the shares
    // too.
    m_moreSharesItem = m_menu->addMenu(m_moreShares.get());
    m_moreSharesItem->setVisible(false);
    m_moreSeparator = m_moreShares->addSeparator();
    m_sharesEnd = m_menu->addSeparator();
    // Where the shares would be, if the list could be read.
    m_listProblemItem =
        m_menu->addAction(tr("The Share List Cannot Be Read: Details…"), this, &AppDelegate::openPreferences);
    // The folder items of the mounted shares stand before it.
    m_secondSeparator = m_menu->addSeparator();
    m_menu->addAction(tr("Add Share…", "Menu item that opens the editor on a new share"), this,
                      &AppDelegate::addShare);
    m_addFromSshConfigItem = m_menu->addAction(tr("Add from SSH Configuration…"), this, [this] {
        openPreferences();
        // openPreferences has made the controller by now, so the pointer is not null.
        m_preferencesWindowController->addFromSshConfig();
    });
    QAction *preferences =
        m_menu->addAction(tr("Preferences…", "Preferences menu item"), this, &AppDelegate::openPreferences);
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_menu->addSeparator();
    if (addUpdateItem())
        m_menu->addSeparator();
    m_menu->addAction(tr("About Hollowmere"), this, &AppDelegate::openAbout);
    m_menu->addAction(tr("Quit", "Quit menu item"), this, &AppDelegate::quit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void AppDelegate::addFuseMissingItems()
{
    // Clearing the menus deleted the actions the menus owned, so the pointers are reset. The code
    // that uses them runs only when FUSE is available or when a share item exists, and neither
    // holds for this menu.
    m_sharesEnd = m_secondSeparator = m_listProblemItem = m_addFromSshConfigItem = nullptr;
    m_moreSharesItem = m_moreSeparator = nullptr;
    const bool macFuse = m_sshfsController.profile().dialect == SshfsDialect::macFuse;
    QAction *warning = m_menu->addAction(macFuse ? tr("macFUSE is missing", "Warning when macFUSE is missing")
                                                 : tr("FUSE is missing", "Warning when FUSE is missing"));
    warning->setEnabled(false);
    m_menu->addSeparator();
    // Where a package manager installs it, the item says how, and copies the command.
    const QString command = m_sshfsController.profile().fuseInstallCommand;
    if (!command.isEmpty()) {
        QAction *install = m_menu->addAction(tr("Install FUSE: %1").arg(command), this,
                                             [command] { QGuiApplication::clipboard()->setText(command); });
        install->setToolTip(tr("Copies the command: run it in a terminal, and the shares appear here."));
    } else {
        m_menu->addAction(macFuse ? tr("Download macFUSE…", "Download macFUSE menu item")
                                  : tr("Download FUSE…", "Download FUSE menu item"),
                          this, &AppDelegate::openFuseDownload);
    }
    m_menu->addSeparator();
    addUpdateItem();
    m_menu->addAction(tr("Quit", "Quit menu item"), this, &AppDelegate::quit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

bool AppDelegate::addUpdateItem()
{
    if (!m_sshfsController.profile().checksForUpdates)
        return false;
    QAction *update = m_menu->addAction(tr("Check for Updates…", "Check for Updates menu item"),
                                        m_updaterController.get(), &UpdaterController::checkForUpdates);
    update->setEnabled(m_updaterController->canCheckForUpdates());
    return true;
}

// Carries existing actions over to the new list, so an open menu keeps them. If A and B were shown
// and the list is now B, C, then B is taken out of m_shareItems and updated, C is created, and A,
// the only one left behind, is deleted.
void AppDelegate::syncShareItems(const QList<SSHFSShare> &shares)
{
    QHash<QUuid, QAction *> items;
    QHash<QUuid, FolderItems> folderItems;
    QList<QUuid> order;
    order.reserve(shares.size());
    // Refilled by noteState in the loop below, so that ids of removed shares do not linger in the
    // counts.
    m_mounted.clear();
    m_broken.clear();
    m_positions.clear();
    for (const SSHFSShare &share : shares) {
        if (items.contains(share.id))
            continue; // a second record with the same id shows once
        QAction *item = m_shareItems.take(share.id);
        if (!item)
            item = newShareItem();
        const MountState::Entry state = m_state.entry(share.id);
        updateMenuItem(item, share, state);
        noteState(share.id, state);
        // Taken before the id is appended, so the first share gets position 0 and duplicates leave
        // no gap.
        m_positions.insert(share.id, order.size());
        items.insert(share.id, item);
        folderItems.insert(share.id, m_folderItems.contains(share.id) ? m_folderItems.take(share.id)
                                                                      : newFolderItems(share.id));
        order << share.id;
    }
    deleteShareItems(); // the shares that are gone
    m_shareItems = std::move(items);
    m_folderItems = std::move(folderItems);
    m_order = order;
    // A separate pass, since updateFolderItems looks up both hashes, which are complete only now,
    // and reads the share from the item's data.
    for (const SSHFSShare &share : shares)
        updateFolderItems(share.id);
    const bool any = !order.isEmpty();
    m_sharesEnd->setVisible(any);
    m_secondSeparator->setVisible(any || m_listProblemItem->isVisible());
    // Offered while the list is empty, beside "Add Share…"; an unreadable list takes no additions.
    m_addFromSshConfigItem->setVisible(!any && !m_listProblemItem->isVisible());
    // Last, because the room for shares depends on how many fixed items are visible, and the lines
    // above have just settled that.
    placeItems();
}

int AppDelegate::shareRows() const
{
    const QScreen *screen = m_menu->screen();
    if (!screen)
        return maxShareRows;
    // Panels draw their menus' rows a little taller than Qt does; the panel takes some screen.
    const int row = std::max(1, QFontMetrics(m_menu->font()).height() * 3 / 2);
    // With a font height of 16 a row counts as 24. A screen with 1080 available pixels gives 972 /
    // 24 = 40 rows; less 12 fixed rows, 28 remain, which the limit cuts to 15. With 600 pixels it
    // is 22 rows, and 10 are left for shares.
    const int screenRows = screen->availableGeometry().height() * 9 / 10 / row;
    int fixedRows = 0;
    // Counts the visible items that are not a share's; a separator counts as a full row.
    // m_rowItems must therefore be up to date before this is called. "More Shares" is left out
    // because sharesInMenu keeps a row for it.
    for (QAction *action : m_menu->actions())
        fixedRows +=
            action->isVisible() && !m_rowItems.contains(action) && action != m_moreSharesItem ? 1 : 0;
    // Zero when the fixed items alone fill the screen: all shares then go to "More Shares".
    return std::clamp(screenRows - fixedRows, 0, maxShareRows);
}

qsizetype AppDelegate::sharesInMenu() const
{
    // A mounted share takes three rows: its item, Open Folder and Refresh.
    const auto rowsOf = [this](const QUuid &id) { return m_mounted.contains(id) ? 3 : 1; };
    const int rows = shareRows();
    // Each share has one row and each mounted one two more. If that total fits, no row is given up
    // for "More Shares".
    if (m_order.size() + 2 * m_mounted.size() <= rows)
        return m_order.size();
    // One row stays for "More Shares"; the shares after the first that goes there follow it.
    qsizetype count = 0;
    // The strict comparison keeps the last row free. Take 10 rows and 12 shares, the first one
    // mounted: it uses 3, the next six bring that to 9, and an eighth would make 10, so 7 shares
    // stay and "More Shares" takes the tenth row.
    for (int used = 0; count < m_order.size() && used + rowsOf(m_order[count]) < rows; ++count)
        used += rowsOf(m_order[count]);
    return count;
}

void AppDelegate::placeItems()
{
    QSet<QAction *> shareKind, folderKind;
    for (const QUuid &id : std::as_const(m_order)) {
        const FolderItems folder = m_folderItems.value(id);
        shareKind << m_shareItems.value(id);
        folderKind << folder.open << folder.refresh;
    }
    // Set before sharesInMenu is asked, since shareRows would otherwise count new share items as
    // fixed rows.
    m_rowItems = shareKind + folderKind;
    m_inMenu = sharesInMenu();
    QList<QAction *> menuShares, moreShares, menuFolders, moreFolders;
    for (qsizetype i = 0; i < m_order.size(); ++i) {
        const bool inMenu = i < m_inMenu;
        const FolderItems folder = m_folderItems.value(m_order[i]);
        (inMenu ? menuShares : moreShares) << m_shareItems.value(m_order[i]);
        (inMenu ? menuFolders : moreFolders) << folder.open << folder.refresh;
    }
    // Each call gets the items of that kind from both menus, so a share that changed sides is
    // removed from the one menu and inserted in the other. The null anchor in the last call
    // appends at the end, after the submenu's separator.
    placeRun(*m_menu, m_moreSharesItem, menuShares, shareKind);
    placeRun(*m_menu, m_secondSeparator, menuFolders, folderKind);
    placeRun(*m_moreShares, m_moreSeparator, moreShares, shareKind);
    placeRun(*m_moreShares, nullptr, moreFolders, folderKind);
    m_moreSharesItem->setVisible(!moreShares.isEmpty());
}

void AppDelegate::moveEdge()
{
    // Relies on noteState having recorded the change already; m_inMenu still holds the old edge,
    // and the loops walk it one share at a time to the new one.
    const qsizetype wanted = sharesInMenu();
    while (m_inMenu > wanted) {
        // To the front of "More Shares", before the share that leads it now.
        --m_inMenu;
        // True when the share being moved is the last of the list, so "More Shares" has none to
        // put it before. Going from 6 of 6 shares to 4, share 5 goes before the separator, then
        // share 4 before share 5.
        const bool alone = m_inMenu + 1 == m_order.size();
        const QUuid next = alone ? QUuid() : m_order[m_inMenu + 1];
        moveShare(m_order[m_inMenu], *m_moreShares, alone ? m_moreSeparator : m_shareItems.value(next),
                  alone ? nullptr : m_folderItems.value(next).open);
    }
    // The share leading "More Shares" goes to the end of the menu's run, so the order of the list
    // is kept.
    for (; m_inMenu < wanted; ++m_inMenu)
        moveShare(m_order[m_inMenu], *m_menu, m_moreSharesItem, m_secondSeparator);
    m_moreSharesItem->setVisible(m_inMenu < m_order.size());
}

void AppDelegate::moveShare(const QUuid &id, QMenu &to, QAction *shareBefore, QAction *folderBefore)
{
    // A share's items are in one of the two menus, so the source is whichever is not the target.
    // The folder items move even while hidden, so that they are in place when the share is
    // mounted.
    QMenu &from = &to == m_menu.get() ? *m_moreShares : *m_menu;
    QAction *item = m_shareItems.value(id);
    const FolderItems folder = m_folderItems.value(id);
    from.removeAction(item);
    from.removeAction(folder.open);
    from.removeAction(folder.refresh);
    to.insertAction(shareBefore, item);
    to.insertActions(folderBefore, {folder.open, folder.refresh});
}

AppDelegate::FolderItems AppDelegate::newFolderItems(const QUuid &id)
{
    FolderItems items{new QAction(m_menu.get()), new QAction(m_menu.get())};
    // Captures only the id and looks the share up when chosen: later edits are thus respected, and
    // a share no longer in the list does nothing.
    connect(items.open, &QAction::triggered, this, [this, id] {
        if (const std::optional<SSHFSShare> share = m_shareList.share(id))
            openFolder(*share);
    });
    connect(items.refresh, &QAction::triggered, this, [this, id] {
        if (const std::optional<SSHFSShare> share = m_shareList.share(id))
            ShareRefresh::run(m_sshfsController, *share, [](const MountOutcome &) {});
    });
    return items;
}

void AppDelegate::updateFolderItems(const QUuid &id)
{
    const FolderItems items = m_folderItems.value(id);
    QAction *item = m_shareItems.value(id);
    if (!items.open || !item)
        return;
    const QString name = menuText(item->data().value<SSHFSShare>().name);
    const QString open = tr("Open “%1” Folder", "Menu item of a mounted share").arg(name);
    const QString refresh = tr("Refresh “%1”", "Menu item of a mounted share: mounts it again").arg(name);
    if (items.open->text() != open)
        items.open->setText(open);
    if (items.refresh->text() != refresh)
        items.refresh->setText(refresh);
    const bool mounted = isMounted(item->data().value<SSHFSShare>());
    items.open->setVisible(mounted);
    items.refresh->setVisible(mounted);
}

QAction *AppDelegate::newShareItem()
{
    auto *item = new QAction(m_menu.get());
    connect(item, &QAction::triggered, this, [this, item] { toggleShare(item); });
    return item;
}

void AppDelegate::shareStateChanged(const QUuid &id)
{
    QAction *item = m_shareItems.value(id);
    if (!item)
        return;
    const MountState::Entry state = m_state.entry(id);
    // Read before noteState overwrites it. Only mounting or unmounting changes a share's rows,
    // between 1 and 3; a share that breaks is still connected and keeps its three, so the edge
    // stays where it is.
    const bool wasMounted = m_mounted.contains(id);
    showState(item, item->data().value<SSHFSShare>(), state);
    noteState(id, state);
    updateFolderItems(id);
    if (m_mounted.contains(id) != wasMounted)
        moveEdge();
    updateStatusIcon();
}

void AppDelegate::updateMenuItem(QAction *item, const SSHFSShare &share, MountState::Entry state)
{
    showState(item, share, state);
    // The item carries its share from here on: shareStateChanged, updateFolderItems, statusSummary
    // and toggleShare read it back from the data.
    item->setData(QVariant::fromValue(share));
}

void AppDelegate::showState(QAction *item, const SSHFSShare &share, MountState::Entry state)
{
    const QString status = MountStateText::text(state, MountStateText::Form::inItem);
    // The state in words, not by colour alone, and on one line: a tab column is QMenu's alone,
    // and panels that draw the exported menu show a tab as it is.
    item->setText(
        tr("%1 (%2)", "Share item in the tray menu: its name (its state)").arg(menuText(share.name), status));
    item->setToolTip(choosingDoes(share, state, status));
    // A broken share is connected, so the connection alone would pick the ordinary dot.
    setIconOnce(item, isBroken(state) ? m_markedDot : m_dots[int(state.connection)]);
}

// A broken share ends up in both sets, because being broken implies being connected; it counts as
// mounted in the summary.
void AppDelegate::noteState(const QUuid &id, MountState::Entry state)
{
    if (state.connection == SSHFSConnectionState::connected)
        m_mounted.insert(id);
    else
        m_mounted.remove(id);
    if (isBroken(state))
        m_broken.insert(id);
    else
        m_broken.remove(id);
}

void AppDelegate::updateStatusIcon()
{
    if (!m_statusItem)
        return;
    // One broken share outweighs any number of healthy ones.
    const TrayImages::Mark mark = !m_broken.isEmpty()    ? TrayImages::Mark::warning
                                  : !m_mounted.isEmpty() ? TrayImages::Mark::mounted
                                                         : TrayImages::Mark::none;
    if (mark != m_mark) {
        m_mark = mark;
        m_statusItem->setIcon(m_statusIcons[int(mark)]);
    }
    const QString summary = statusSummary();
    if (m_statusItem->toolTip() != summary)
        m_statusItem->setToolTip(summary);
}

QString AppDelegate::statusSummary() const
{
    if (m_order.isEmpty())
        return tr("Hollowmere: no shares yet", "Tooltip of the tray icon");
    // The broken ones in the menu's order.
    QList<QUuid> brokenInOrder(m_broken.cbegin(), m_broken.cend());
    // The set has no order of its own, so without sorting the lines of the tooltip could change
    // places between updates.
    std::sort(brokenInOrder.begin(), brokenInOrder.end(),
              [this](const QUuid &a, const QUuid &b) { return m_positions.value(a) < m_positions.value(b); });
    QStringList broken;
    for (const QUuid &id : std::as_const(brokenInOrder))
        broken << tr("%1: %2", "Share name: its state")
                      .arg(m_shareItems.value(id)->data().value<SSHFSShare>().name,
                           MountStateText::text(m_state.entry(id), MountStateText::Form::inItem));
    // With three shares, two of them mounted and one of those broken, the first line says 2 of 3
    // and a second one names the broken share and its state.
    QStringList lines{
        tr("Hollowmere: %1 of %n share(s) mounted", "Tooltip of the tray icon", int(m_order.size()))
            .arg(m_mounted.size())};
    return (lines + broken).join(QLatin1Char('\n'));
}

QIcon AppDelegate::markedImageForState(SSHFSConnectionState state)
{
    return StateDot::markedDot(state);
}

QIcon AppDelegate::imageForState(SSHFSConnectionState state)
{
    return StateDot::dot(state);
}

void AppDelegate::toggleShare(QAction *item)
{
    if (!item->data().canConvert<SSHFSShare>())
        return;
    // The item's copy dates from the last update, so the stored share is fetched by id; if it has
    // gone, nothing is done.
    const auto stored = m_shareList.share(item->data().value<SSHFSShare>().id);
    if (!stored)
        return;
    const SSHFSShare &share = *stored;
    item->setData(QVariant::fromValue(share));
    // The item follows the mount state from here: connecting now, then what the run left.
    const auto ignore = [](const MountOutcome &) {};
    // Capturing share copies the object it refers to. That is needed, as the optional it lives in
    // ends with this function while the mount may finish later.
    if (!isMounted(share))
        m_sshfsController.mount(share, [self = QPointer(this), share](const MountOutcome &outcome) {
            if (self && outcome.succeeded() && Settings::openFolderAfterMount.value().toBool())
                self->openFolder(share);
        });
    else if (m_state.condition(share.id) != ConnectionHealth::Condition::healthy)
        m_sshfsController.recover(share, ignore);
    else
        m_sshfsController.unmount(share, ignore);
}

bool AppDelegate::isMounted(const SSHFSShare &share) const
{
    return m_state.connection(share.id) == MountState::Connection::connected;
}

void AppDelegate::startConnectionCheckTimer()
{
    if (m_connectionCheckTimer) {
        m_connectionCheckTimer->stop();
        m_connectionCheckTimer->deleteLater();
        m_connectionCheckTimer = nullptr;
    }
    const qint64 seconds = Settings::connectionInterval.value().toLongLong();
    // Zero, a negative number or a value that is not a number (toLongLong() then gives 0) turns
    // the periodic check off.
    if (seconds < 1)
        return;
    m_connectionCheckTimer = new QTimer(this);
    m_connectionCheckTimer->setInterval(intervalMilliseconds(seconds));
    connect(m_connectionCheckTimer, &QTimer::timeout, this, &AppDelegate::checkShareConnections);
    m_connectionCheckTimer->start();
}

void AppDelegate::checkShareConnections()
{
    // The scan updates the mount state, and the state the items; the menu changes only when
    // FUSE came or went.
    m_sshfsController.refreshRunningProcesses([self = QPointer<AppDelegate>(this)] {
        // The menu remembers what it was built for, so installing FUSE while the program runs
        // brings the shares in after the next check.
        if (self && self->m_builtForFuse != self->m_sshfsController.profile().isFuseAvailable())
            self->rebuildMenu();
    });
}

// First pass at start. It relies on the scan having finished, since isMounted only reports what
// the mount state holds.
void AppDelegate::mountSharesWithAutoMount()
{
    for (const SSHFSShare &share : m_shareList.shares()) {
        if (!share.autoMount)
            continue;
        if (isMounted(share)) {
            logLine(LogCategory::app(),
                    QStringLiteral("Share ") + share.name +
                        QStringLiteral(" ist bereits gemountet, Automount wird übersprungen."));
            continue;
        }
        mountAtStart(share);
    }
}

void AppDelegate::mountAtStart(const SSHFSShare &share)
{
    // With a keeper, the share is handed over for good; without one, a failed mount is not tried
    // again here.
    if (m_keeper)
        m_keeper->keep(share);
    else
        m_sshfsController.mount(share, [](const MountOutcome &) {});
}

// Second pass, for shares marked only for login. Those with a run in progress are left alone, as
// the first pass or the user may have started something.
void AppDelegate::autoMountEnabledShares()
{
    for (const SSHFSShare &share : m_shareList.shares()) {
        // A share marked for both was requested at start already; asking again only meets
        // its own mount point in use.
        if (!share.autoMountOnLogin || share.autoMount || m_state.isBusy(share.id))
            continue;
        if (!isMounted(share))
            mountAtStart(share);
    }
}

void AppDelegate::openPreferences()
{
    // Made on first use and then kept. Callers such as addShare and editShare depend on it: they
    // use the controller right after this call without a check.
    if (!m_preferencesWindowController)
        m_preferencesWindowController =
            std::make_unique<PreferencesWindowController>(m_sshfsController, m_state);
    // Before the tray program has made its icon, nothing is known of a tray.
    m_preferencesWindowController->setTrayShown(!m_statusItem || m_statusItem->isShown());
    m_preferencesWindowController->showWindow();
}

void AppDelegate::addShare()
{
    openPreferences();
    m_preferencesWindowController->addShare();
}

void AppDelegate::openFolder(const SSHFSShare &share)
{
    FolderOpener::open(share.localMountPoint, this,
                       [folder = share.localMountPoint](const FolderOpener::Outcome &outcome) {
                           if (outcome.opened())
                               return;
                           auto *box = new QMessageBox(QMessageBox::Warning, tr("Hollowmere"),
                                                       UnopenedFolder::report(folder, outcome));
                           // The box is on the heap without a parent and is shown without
                           // blocking, so closing it is what frees it.
                           box->setAttribute(Qt::WA_DeleteOnClose);
                           box->setModal(false);
                           box->show();
                       });
}

void AppDelegate::editShare(const QUuid &id, const QString &field)
{
    openPreferences();
    m_preferencesWindowController->editShare(id, field);
}

void AppDelegate::openAbout()
{
    const QVariant stored = Settings::aboutCredits.value();
    const QString credits = stored.isValid() ? stored.toString() : tr("Made by the Hollowmere developers.");
    auto *about = new QMessageBox(QMessageBox::NoIcon, tr("About Hollowmere"), QStringLiteral("Hollowmere"));
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    about->setInformativeText(tr("Version %1").arg(QCoreApplication::applicationVersion()) +
                              QStringLiteral("\n\n") + credits);
    // open() returns at once, so the box must outlive this function; it deletes itself on closing.
    about->open();
}

void AppDelegate::openFuseDownload()
{
    const QUrl page = m_sshfsController.profile().fuseDownloadPage;
    // A profile without a download page leaves an invalid URL, and then nothing opens.
    if (page.isValid())
        QDesktopServices::openUrl(page);
}

void AppDelegate::quit()
{
    // Only asks the event loop to end; the unmounting on quit is in applicationWillTerminate,
    // which is not called from here.
    QCoreApplication::quit();
}
