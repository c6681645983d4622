/*
 * Checks the tray program's menu, tooltip, icons, windows and timer against what a user should
 * see. A menu test stores shares and writes a mount table, builds an Engine over the shared
 * ShareList, then an AppDelegate on the engine's controller and state, and reads the resulting
 * actions. The mount table is read only when the controller scans, so a test that expects a mount
 * at the start scans before building the menu. The stored settings and the shared list are common
 * to the program's parts, so init() and cleanup() give each test function and data row an
 * environment of its own.
 */
#include "IconContrast.h"
#include "app/AppDelegate.h"
#include "app/StatusItem.h"
#include "cli/CliRun.h"
#include "fixtures/Engine.h"
#include "fixtures/FileManagerService.h"
#include "fixtures/LogRecorder.h"
#include "fixtures/MacOSProfile.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/Setting.h"
#include "platform/Translations.h"
#include "platform/UserSettings.h"
#include "ui/editor/ShareDetailWindowController.h"
#include "ui/preferences/PreferencesViewController.h"
#include "ui/preferences/PreferencesWindowController.h"
#include "ui/preferences/StateDot.h"

#include <QAction>
#include <QClipboard>
#include <QDBusConnection>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using State = AppDelegate::SSHFSConnectionState;
// Renames the tray's one share to "Renamed", in one way or another.
using Rename = std::function<void(AppDelegate &, const SSHFSShare &)>;
// Test data is stored by meta type; this lets a function be a column that QFETCH can take out
// again.
Q_DECLARE_METATYPE(Rename)

// The tray menu and the timer, offscreen, against a mount table kept in a file of the test's
// own (the real reading code, pointed elsewhere).
class TestAppDelegate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuWithoutShares();
    void menuWithSharesShowsMountedOnesGreen();
    void menuStaysOpenAcrossTicks();
    void folderNothingOpensIsExplained();
    void withoutTrayTheWindowSaysSo();
    void menuPerState_data();
    void menuPerState();
    void itemSaysItsState_data();
    void itemSaysItsState();
    void fuseMissing_data();
    void fuseMissing();
    void shareWithEmptyNameStillToggles();
    void dots_data();
    void dots();
    void trayIconMarks_data();
    void trayIconMarks();
    void launchSettlesTheInterval();
    void timerFollowsTheInterval();
    void autoMountSkipsMountedShares();
    void deletedShareIsIgnored();
    void aboutShowsTheVersion();
    void oneChangeReachesTheMenuOnce_data();
    void oneChangeReachesTheMenuOnce();

private:
    SystemProfile profile() const;
    void writeMountTable(const QList<SSHFSShare> &mounted);
    static void scan(SSHFSController &controller);
    static QList<QAction *> visibleActions(const QMenu *menu);
    static QStringList titles(const QMenu *menu);
    static QColor dotColor(const QAction *action);
    static QColor colorOf(State state)
    {
        // The middle pixel lies inside the round dot, clear of its soft edge. Tests compare with
        // this rather than with fixed values; dots() alone pins the actual colours.
        return AppDelegate::imageForState(state).pixmap(10, 10).toImage().pixelColor(5, 5);
    }

    // Held by pointer so that it can be built and torn down around each test while the test object
    // itself lives on.
    std::unique_ptr<TestEnvironment> m_env;
    QString m_mountInfo;
    // The English catalogue, which has the plural forms of the counts.
    std::unique_ptr<QTranslator> m_texts = Translations::install(QLocale(QLocale::English));
};

void TestAppDelegate::init()
{
    // The environment comes first, because the mount table's path lies under its root. The table
    // is then written without shares, so a test that mounts nothing still has a file to read.
    m_env = std::make_unique<TestEnvironment>();
    m_mountInfo = QDir(m_env->root()).filePath(u"mountinfo"_s);
    writeMountTable({});
}

void TestAppDelegate::cleanup()
{
    // Qt Test calls this after a failed test too, so a failure does not leave its environment to
    // the next one.
    m_env.reset();
}

SystemProfile TestAppDelegate::profile() const
{
    // Starts from the real Linux profile and changes only the mount table's path and the FUSE
    // check. The path is set by init(), so this is of use only within a test.
    SystemProfile linux = SystemProfile::forLinux(SystemProfile::defaultResourceDir());
    linux.mountInfoPath = m_mountInfo;
    linux.fuseRequiredPaths = {}; // FUSE counts as present unless a test says otherwise
    return linux;
}

// Writes the table in the form of Linux's mountinfo. Each call replaces the whole file, so it has
// to be given all the shares that are to count as mounted; an empty list unmounts everything.
void TestAppDelegate::writeMountTable(const QList<SSHFSShare> &mounted)
{
    QFile file(m_mountInfo);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("25 1 8:1 / / rw - ext4 /dev/vda1 rw\n");
    for (const SSHFSShare &share : mounted)
        file.write("120 25 0:52 / " + share.localMountPoint.toUtf8() + " rw - fuse.sshfs " +
                   share.processTag().toUtf8() + " rw\n");
}

void TestAppDelegate::scan(SSHFSController &controller)
{
    bool done = false;
    // The refresh reports back through its callback; QTRY_VERIFY runs the event loop until then,
    // so the caller finds the controller's picture up to date.
    controller.refreshRunningProcesses([&done] { done = true; });
    QTRY_VERIFY(done);
}

QList<QAction *> TestAppDelegate::visibleActions(const QMenu *menu)
{
    // Hidden actions are left out but separators stay in, so positions in this list differ from
    // those in menu->actions() as soon as something is hidden.
    QList<QAction *> result;
    for (QAction *action : menu->actions()) {
        if (action->isVisible())
            result << action;
    }
    return result;
}

// What the menu shows as titles; share items say their state after the name.
QStringList TestAppDelegate::titles(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : visibleActions(menu)) {
        // A single ampersand in an action's text marks a shortcut letter, so a real one is doubled
        // there: "Two && more" is compared as "Two & more".
        const QString title = action->text().replace(u"&&"_s, u"&"_s);
        result << (action->isSeparator() ? u"---"_s : title);
    }
    return result;
}

QColor TestAppDelegate::dotColor(const QAction *action)
{
    return action->icon().pixmap(10, 10).toImage().pixelColor(5, 5);
}

void TestAppDelegate::menuWithoutShares()
{
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    QCOMPARE(titles(app.menu()),
             (QStringList{u"Add Share…"_s, u"Add from SSH Configuration…"_s, u"Preferences…"_s, u"---"_s,
                          u"About Hollowmere"_s, u"Quit"_s}));
    // Positions count the separator: 2 is Preferences, 3 the separator, 4 About and 5 Quit.
    const QList<QAction *> actions = visibleActions(app.menu());
    QCOMPARE(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QCOMPARE(actions[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(actions[0]->shortcut().isEmpty() && actions[1]->shortcut().isEmpty() &&
            actions[4]->shortcut().isEmpty());

    // The actions taken above are triggered after the launch, so the launch has to keep the same
    // action objects.
    app.applicationDidFinishLaunching();
    QCOMPARE(app.statusItem()->toolTip(), u"Hollowmere: no shares yet"_s);
    // "Add Share…" opens the editor on a new share.
    actions[0]->trigger();
    QVERIFY(app.preferencesWindowController() && app.preferencesWindowController()->isVisible());
    QVERIFY(app.preferencesWindowController()->viewController()->detailWindowController());
    // "Add from SSH Configuration…" opens the list of the configuration's hosts on the window.
    actions[1]->trigger();
    QVERIFY(app.preferencesWindowController()->findChild<QDialog *>(u"SshHostsDialog"_s));
    app.applicationWillTerminate();
}

void TestAppDelegate::menuWithSharesShowsMountedOnesGreen()
{
    const QList<SSHFSShare> shares{makeShare(u"One"_s), makeShare(u"Two"_s), makeShare(u"Three"_s)};
    writeShares(shares);
    // One is in the mount table and the scan reads it before the menu is built, so the first menu
    // already shows it as mounted.
    writeMountTable({shares[0]});
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    scan(controller);
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.applicationDidFinishLaunching();
    // Only the mounted share gets Open and Refresh entries. The entry for the SSH configuration,
    // present while the list is empty, is not expected once there are shares.
    QCOMPARE(titles(app.menu()),
             (QStringList{u"One (connection lost)"_s, u"Two (not mounted)"_s, u"Three (not mounted)"_s,
                          u"---"_s, u"Open “One” Folder"_s, u"Refresh “One”"_s, u"---"_s, u"Add Share…"_s,
                          u"Preferences…"_s, u"---"_s, u"About Hollowmere"_s, u"Quit"_s}));
    // Drawn as one: QMenu folds separators in a row.
    QVERIFY(app.menu()->separatorsCollapsible());
    const QList<QAction *> actions = app.menu()->actions();
    // The text says the connection is lost, yet the middle is still green: a broken mount keeps
    // its dot and gets a red ring around it.
    QCOMPARE(dotColor(actions[0]), colorOf(State::connected));
    QCOMPARE(dotColor(actions[1]), colorOf(State::disconnected));
    // The action carries its share as data, and the whole share is compared, not just its name.
    QCOMPARE(actions[2]->data().value<SSHFSShare>(), shares[2]);
    QVERIFY(actions[0]->shortcut().isEmpty());
    // Listed but served by no sshfs process: the mount is broken, and the tooltip names it.
    QCOMPARE(app.statusItem()->toolTip(), u"Hollowmere: 1 of 3 shares mounted\nOne: connection lost"_s);

    // The list changes: the items that stay are the same items, in the new order.
    QMenu *menu = app.menu();
    // Kept to compare pointers later: the same text on a new action would not do, since a replaced
    // item disturbs an open menu.
    QAction *three = actions[2];
    SSHFSShare renamed = shares[1];
    renamed.name = u"Two & more"_s;
    // Three changes through the list itself: One goes, Two gets a name with an ampersand, Four is
    // added at the end. The menu has to follow at once, as the checks below do not wait.
    QVERIFY(ShareList::shared().remove(shares[0].id));
    QVERIFY(ShareList::shared().update(renamed));
    const SSHFSShare four = makeShare(u"Four"_s);
    QVERIFY(ShareList::shared().add(four));
    QCOMPARE(app.menu(), menu);
    QCOMPARE(titles(menu).mid(0, 4), (QStringList{u"Two & more (not mounted)"_s, u"Three (not mounted)"_s,
                                                  u"Four (not mounted)"_s, u"---"_s}));
    QCOMPARE(menu->actions()[1], three);
    // The share removed was the mounted one, so the count falls from 1 to 0; the total stays 3, as
    // one left and one came.
    QCOMPARE(app.statusItem()->toolTip(), u"Hollowmere: 0 of 3 shares mounted"_s);
    // Watching has to start before the file is written, or the outside change would go unnoticed.
    // News of it comes through the event loop, hence the QTRY below.
    ShareList::shared().watch();
    writeShares({four, shares[2]}); // another order, written by another program
    QTRY_COMPARE(titles(menu).mid(0, 3),
                 (QStringList{u"Four (not mounted)"_s, u"Three (not mounted)"_s, u"---"_s}));
    QCOMPARE(menu->actions()[1], three);
    app.applicationWillTerminate();
}

void TestAppDelegate::menuPerState_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<QStringList>("titles");
    // The end of the menu is the same in all rows; only what stands before it depends on the
    // state.
    const QStringList fixed{u"Add Share…"_s, u"Preferences…"_s, u"---"_s, u"About Hollowmere"_s, u"Quit"_s};
    // Two separators in a row: the place for Open and Refresh between them is empty, and QMenu
    // draws the pair as one.
    QTest::newRow("nothing mounted") << true << false
                                     << QStringList{u"Work (not mounted)"_s, u"---"_s, u"---"_s} + fixed;
    // A mounted share can be opened and refreshed from the menu.
    QTest::newRow("mounted") << true << true
                             << QStringList{u"Work (connection lost)"_s, u"---"_s, u"Open “Work” Folder"_s,
                                            u"Refresh “Work”"_s, u"---"_s} +
                                    fixed;
    // Said where the shares would be, not shown as an empty list.
    QTest::newRow("list unreadable") << false << false
                                     << QStringList{u"The Share List Cannot Be Read: Details…"_s, u"---"_s} +
                                            fixed;
}

void TestAppDelegate::menuPerState()
{
    QFETCH(bool, readable);
    QFETCH(bool, mounted);
    QFETCH(QStringList, titles);
    const SSHFSShare work = makeShare(u"Work"_s);
    writeShares({work});
    // The text breaks off inside an object, so it cannot be parsed as JSON. It overwrites the list
    // stored just above, before the engine and the menu are built.
    if (!readable)
        QVERIFY(UserSettings::setValue(ShareStore::key, QByteArray("[{\"id\": 7")));
    if (mounted)
        writeMountTable({work});
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    scan(controller);
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    // The fetched column hides the method of the same name, hence this->.
    QCOMPARE(this->titles(app.menu()), titles);

    const QList<QAction *> shown = visibleActions(app.menu());
    if (mounted) {
        // The service has to be on the bus before the action is triggered, so that the request
        // finds it. Position 2 is Open Folder, after the share and a separator.
        FileManagerService fileManager;
        QVERIFY(fileManager.start());
        shown[2]->trigger();
        QTRY_COMPARE(fileManager.shown(), QList<QUrl>{QUrl::fromLocalFile(work.localMountPoint)});
    }
    if (!readable) {
        // It offers the window, which says what is wrong.
        shown[0]->trigger();
        QVERIFY(app.preferencesWindowController() && app.preferencesWindowController()->isVisible());
        QVERIFY(app.preferencesWindowController()->findChild<QLabel *>(u"listProblemLabel"_s)->isVisible());
    }
}

// Open Folder with no file manager on the bus and no xdg-open: a box says why, and the path is
// on the clipboard.
void TestAppDelegate::folderNothingOpensIsExplained()
{
    // With an empty directory as the whole PATH no helper program can be found. The guard puts the
    // old value back even when a check fails and leaves the test early.
    QTemporaryDir emptyBin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    const SSHFSShare work = makeShare(u"Work"_s);
    writeShares({work});
    writeMountTable({work});
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    scan(controller);
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    const QList<QAction *> shown = visibleActions(app.menu());
    QCOMPARE(shown[2]->text(), u"Open “Work” Folder"_s);
    shown[2]->trigger();
    const auto shownBox = []() -> QMessageBox * {
        // The box is looked for among all top-level windows, since the test has no other handle on
        // it. Hidden boxes are skipped.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    };
    QMessageBox *box = nullptr;
    // The assignment is repeated at each poll, so box holds the found window once the check
    // passes.
    QTRY_VERIFY((box = shownBox()));
    QVERIFY2(box->text().startsWith(u"The folder %1 could not be opened: "_s.arg(work.localMountPoint)),
             qPrintable(box->text()));
    QVERIFY(box->text().endsWith(u"Its path is on the clipboard."_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), work.localMountPoint);
    // aboutShowsTheVersion() searches for a visible message box in the same way, so none may be
    // left open.
    box->close();
}

// Offscreen no tray shows the icon: the window comes, and says at its top why and how to get
// one; once a panel's watcher is on the bus, the line goes.
void TestAppDelegate::withoutTrayTheWindowSaysSo()
{
    Engine engine(profile(), ShareList::shared());
    AppDelegate app(ShareList::shared(), engine.controller, engine.state);
    app.applicationDidFinishLaunching();
    // Ten seconds instead of the usual five, because the window does not come at once after the
    // launch.
    QTRY_VERIFY_WITH_TIMEOUT(
        app.preferencesWindowController() && app.preferencesWindowController()->isVisible(), 10'000);
    auto *line = app.preferencesWindowController()->findChild<QLabel *>(u"noTrayLabel"_s);
    QVERIFY(line && line->isVisible());
    QVERIFY(line->text().contains(u"no tray icon"_s));
    QVERIFY(line->text().contains(u"On GNOME, the AppIndicator extension"_s));
    QCOMPARE(line->accessibleName(), u"No tray icon"_s);
    // It stands above the share list.
    QVERIFY(line->mapTo(app.preferencesWindowController(), QPoint()).y() <
            app.preferencesWindowController()
                ->findChild<QTableView *>()
                ->mapTo(app.preferencesWindowController(), QPoint())
                .y());

    // A connection of its own lets the test act as the panel, apart from the program's session
    // connection. Closing it in the guard gives the name up again, so later tests run without a
    // tray.
    QDBusConnection panel = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"panel"_s);
    const auto leave = qScopeGuard([] { QDBusConnection::disconnectFromBus(u"panel"_s); });
    QVERIFY(panel.registerService(u"org.kde.StatusNotifierWatcher"_s));
    QTRY_VERIFY(!line->isVisible());
    app.applicationWillTerminate();
}

void TestAppDelegate::menuStaysOpenAcrossTicks()
{
    const SSHFSShare share = makeShare(u"One"_s);
    writeShares({share});
    // The shortest interval in whole seconds, so that several checks fall within the test's wait.
    UserSettings::setValue(u"connectionInterval"_s, 1);
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    // Not launched: offscreen there is no tray, and the window that opens for that would close the menu.
    app.rebuildMenu();
    app.startConnectionCheckTimer();
    // popup() returns at once, where exec() would hold the test until the menu closes.
    app.menu()->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(app.menu()));
    QAction *item = app.menu()->actions().first();
    // Catches an item that is deleted and replaced, which the pointer comparison below could miss
    // if the new one got the same address.
    QSignalSpy destroyed(item, &QObject::destroyed);
    writeMountTable({share}); // mounted meanwhile, by another program
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(item), colorOf(State::connected), 5000);
    // With a check each second, at least two more ticks pass with the menu open.
    QTest::qWait(2500);
    QVERIFY(app.menu()->isVisible());
    QCOMPARE(app.menu()->actions().first(), item);
    QVERIFY(destroyed.isEmpty());
    app.menu()->hide();
}

void TestAppDelegate::itemSaysItsState_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<ConnectionHealth::Condition>("condition");
    QTest::addColumn<QString>("text");
    // What choosing it does.
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("summary");
    // A condition is needed in the rows without a mount as well; healthy adds nothing to their
    // text.
    const auto healthy = ConnectionHealth::Condition::healthy;
    const QString none = u"Hollowmere: 0 of 1 share mounted"_s;
    const QString one = u"Hollowmere: 1 of 1 share mounted"_s;
    const QString mounts = u"Mounts “One” when chosen"_s;
    const QString again = u"Mounts “One” again when chosen"_s;
    QTest::newRow("not mounted") << false << false << healthy << u"not mounted"_s << mounts << none;
    QTest::newRow("connecting") << false << true << healthy << u"connecting"_s << u"connecting"_s << none;
    QTest::newRow("mounted") << true << false << healthy << u"mounted"_s << u"Unmounts “One” when chosen"_s
                             << one;
    // A broken mount still counts as mounted in the first line, "1 of 1", and a second line names
    // the share and what is wrong. Choosing it mounts again rather than unmounts.
    QTest::newRow("lost") << true << false << ConnectionHealth::Condition::lost << u"connection lost"_s
                          << again << one + u"\nOne: connection lost"_s;
    QTest::newRow("not responding") << true << false << ConnectionHealth::Condition::notResponding
                                    << u"not responding"_s << again << one + u"\nOne: not responding"_s;
}

void TestAppDelegate::itemSaysItsState()
{
    QFETCH(bool, mounted);
    QFETCH(bool, busy);
    QFETCH(ConnectionHealth::Condition, condition);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(QString, summary);
    const SSHFSShare share = makeShare(u"One"_s);
    writeShares({share});
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.applicationDidFinishLaunching();
    // The engine's own feed; set here for the states a test server will not produce on demand.
    MountState &state = engine.state;
    // The states are set after the launch, and the checks follow without a wait, so the item and
    // the tooltip have to be up to date by the time these calls return.
    state.setMounted(share.id, mounted);
    state.setCondition(share.id, condition);
    state.setRun(share.id, busy ? MountState::Run::mount : MountState::Run::none);
    QAction *item = app.menu()->actions().first();
    // The state in words after the name, on one line, which screen readers read with the name.
    QCOMPARE(item->text(), u"One ("_s + text + u')');
    QCOMPARE(item->toolTip(), tip);
    QCOMPARE(app.statusItem()->toolTip(), summary);
    app.applicationWillTerminate();
}

void TestAppDelegate::fuseMissing_data()
{
    QTest::addColumn<bool>("macOS");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("download");
    // The package manager's command, named and copied; the download page only without one.
    QTest::newRow("Linux with apt") << false << u"FUSE is missing"_s << u"sudo apt install fuse3"_s
                                    << u"Install FUSE: sudo apt install fuse3"_s;
    QTest::newRow("Linux, no package manager known")
        << false << u"FUSE is missing"_s << QString() << u"Download FUSE…"_s;
    QTest::newRow("macOS") << true << u"macFUSE is missing"_s << QString() << u"Download macFUSE…"_s;
}

void TestAppDelegate::fuseMissing()
{
    QFETCH(bool, macOS);
    QFETCH(QString, warning);
    QFETCH(QString, command);
    QFETCH(QString, download);
    writeShares({makeShare()});
    SystemProfile missing = macOS ? macOSProfile(SystemProfile::defaultResourceDir()) : profile();
    // FUSE counts as missing when a required path does not exist, so a path that is nowhere brings
    // the state about on any machine.
    missing.fuseRequiredPaths = {u"/nonexistent/fuse"_s};
    missing.fuseInstallCommand = command;
    // The macOS profile does not come from profile(), so it has to be pointed at the test's mount
    // table here.
    missing.mountInfoPath = m_mountInfo;
    Engine engine(missing, ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    // A share is stored, but without FUSE it could not be mounted: neither it nor Preferences is
    // expected in this menu.
    QCOMPARE(titles(app.menu()),
             (QStringList{warning, u"---"_s, download, u"---"_s} +
              // Only where no package manager updates the program.
              (macOS ? QStringList{u"Check for Updates…"_s} : QStringList{}) + QStringList{u"Quit"_s}));
    // The warning is there to be read and cannot be chosen; the entry below the separator can.
    QVERIFY(!app.menu()->actions()[0]->isEnabled());
    QVERIFY(app.menu()->actions()[2]->isEnabled());
    // Only the row with a package manager's command has something to copy; the download entries
    // are not triggered.
    if (!command.isEmpty()) {
        app.menu()->actions()[2]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), command);
    }
}

void TestAppDelegate::shareWithEmptyNameStillToggles()
{
    // The name is empty, so the title is only what follows it, starting with a space: " (not
    // mounted)". The item has to be tied to its share by something other than the name.
    SSHFSShare unnamed = makeShare(QString());
    unnamed.host = u"127.0.0.1"_s;
    unnamed.port = 1; // nothing listens: the mount fails quickly
    writeShares({unnamed});
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    QAction *item = app.menu()->actions().first();
    QCOMPARE(titles(app.menu()).first(), u" (not mounted)"_s);
    // The recorder has to exist before the item is triggered, to catch the result of the mount.
    LogRecorder log;
    item->trigger();
    // Checked without running the event loop: the dot turns orange as part of the choice, not
    // after the mount has made progress.
    QCOMPARE(dotColor(item), colorOf(State::connecting));
    // The name is empty here too, so nothing stands between "for " and the colon. A real attempt
    // to connect runs behind this, hence the long limit.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(u"Mount result for : FAILED"_s), 30'000);
    QTRY_COMPARE(dotColor(item), colorOf(State::disconnected));
}

void TestAppDelegate::dots_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QColor>("color");
    // The only fixed colour values for the three states; changing a dot's colour means changing it
    // here.
    QTest::newRow("disconnected") << State::disconnected << QColor(0xFF, 0x3B, 0x30);
    QTest::newRow("connecting") << State::connecting << QColor(0xFF, 0x95, 0x00);
    QTest::newRow("connected") << State::connected << QColor(0x28, 0xCD, 0x41);
}

void TestAppDelegate::dots()
{
    QFETCH(State, state);
    QFETCH(QColor, color);
    const QIcon icon = AppDelegate::imageForState(state);
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(10, 10)});
    // A mask icon may be recoloured by the platform, which would lose the colour that tells the
    // states apart.
    QVERIFY(!icon.isMask());
    const QImage image = icon.pixmap(10, 10).toImage();
    QCOMPARE(image.pixelColor(5, 5), color);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // a round dot: the corners stay clear
    // At scale 2 the dot is drawn with twice the pixels, not a small one scaled up and blurred.
    const QPixmap sharp = icon.pixmap(QSize(10, 10), 2.0);
    QCOMPARE(sharp.size(), QSize(20, 20));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // At twice the size the dot's left edge lies at x = 0 halfway down, so the pixel at x = 1 is
    // already full colour. A small dot scaled up would be blurred there.
    QCOMPARE(sharp.toImage().pixelColor(1, 10), color);
}

void TestAppDelegate::trayIconMarks_data()
{
    QTest::addColumn<TrayImages::Mark>("mark");
    QTest::addColumn<bool>("green");
    QTest::addColumn<bool>("orange");
    QTest::newRow("nothing mounted") << TrayImages::Mark::none << false << false;
    QTest::newRow("something mounted") << TrayImages::Mark::mounted << true << false;
    QTest::newRow("something broken") << TrayImages::Mark::warning << false << true;
}

void TestAppDelegate::trayIconMarks()
{
    QFETCH(TrayImages::Mark, mark);
    QFETCH(bool, green);
    QFETCH(bool, orange);
    // 22 by 22 at scale 2 has to give 44 by 44 real pixels.
    const QImage image = TrayImages::statusIcon(mark).pixmap(QSize(22, 22), 2.0).toImage();
    QCOMPARE(image.size(), QSize(44, 44));
    bool seenGreen = false;
    bool seenOrange = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only the exact colour counts. Blended pixels at the mark's edge do not match, so one
            // solid pixel is enough to find a mark and a similar shade is not mistaken for it.
            seenGreen |= pixel.rgb() == StateDot::color(State::connected).rgb();
            seenOrange |= pixel.rgb() == StateDot::color(State::connecting).rgb();
        }
    }
    QCOMPARE(seenGreen, green);
    QCOMPARE(seenOrange, orange);
    // With its mark, it still reads on GNOME's black bar, Xfce's dark panel and a light one.
    for (const QColor panel :
         {QColor(0x00, 0x00, 0x00), QColor(0x2b, 0x2b, 0x2b), QColor(0xf6, 0xf5, 0xf4)}) {
        // Of the pixels that are at least half opaque, a quarter has to reach a contrast of 3:1:
        // with 400 such pixels, 100. An icon with a light and a dark part can pass on all three
        // panels, each showing a different part.
        const double part = IconContrast::readablePart(image, panel);
        QVERIFY2(part >= 0.25, qPrintable(u"on %1: %2"_s.arg(panel.name()).arg(part)));
    }
}

void TestAppDelegate::launchSettlesTheInterval()
{
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    {
        // The block ends the first delegate before the second is built, so the two launches do not
        // overlap.
        AppDelegate app(ShareList::shared(), controller, engine.state);
        app.applicationDidFinishLaunching();
        // Nothing was stored before, so the launch itself has to write the default of 3 seconds.
        QCOMPARE(UserSettings::open()->value(u"connectionInterval"_s).toInt(), 3);
        QVERIFY(app.statusItem());
        QCOMPARE(app.statusItem()->menu(), app.menu());
        app.applicationWillTerminate();
    }
    // A stored 0 means no checking. The launch has to tell it from a missing value: it stays 0 and
    // no timer is made.
    UserSettings::setValue(u"connectionInterval"_s, 0);
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.applicationDidFinishLaunching();
    QCOMPARE(UserSettings::open()->value(u"connectionInterval"_s).toInt(), 0);
    QVERIFY(!app.connectionCheckTimer());
    app.applicationWillTerminate();
}

void TestAppDelegate::timerFollowsTheInterval()
{
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.applicationDidFinishLaunching();
    QVERIFY(app.connectionCheckTimer());
    // The setting is in seconds, the timer in milliseconds: 3 gives 3000.
    QCOMPARE(app.connectionCheckTimer()->interval(), 3000);
    QVERIFY(app.connectionCheckTimer()->isActive());

    QVERIFY(Settings::connectionInterval.setValue(10));
    // Carries out pending deleteLater() calls now, so a replaced timer is gone before the timers
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(app.connectionCheckTimer()->interval(), 10'000);
    const auto running = app.findChildren<QTimer *>();
    // Counts the running timers below the delegate. A second one would mean that the old interval
    // still ticks beside the new one.
    QCOMPARE(std::count_if(running.cbegin(), running.cend(), [](const QTimer *t) { return t->isActive(); }),
             1);

    // Setting 0 while the program runs removes the timer at once, without a new launch.
    QVERIFY(Settings::connectionInterval.setValue(0));
    QVERIFY(!app.connectionCheckTimer());
    app.applicationWillTerminate();
}

void TestAppDelegate::autoMountSkipsMountedShares()
{
    // One share is to be mounted automatically but is mounted already; the other is left as
    // makeShare() gives it. Neither may lead to a mount.
    SSHFSShare mounted = makeShare(u"Mounted"_s);
    mounted.autoMount = true;
    SSHFSShare manual = makeShare(u"Manual"_s);
    writeShares({mounted, manual});
    writeMountTable({mounted});
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    bool scanned = false;
    controller.refreshRunningProcesses([&scanned] { scanned = true; });
    QTRY_VERIFY(scanned);
    // Recording begins after the scan, so that only what the two calls below write is compared.
    LogRecorder log;
    app.mountSharesWithAutoMount();
    app.autoMountEnabledShares();
    // Two calls, one line: the share that is already mounted is reported once, and the other does
    // not appear at all. The text is compared word for word.
    QCOMPARE(log.lines(),
             QStringList{u"Share Mounted ist bereits gemountet, Automount wird übersprungen."_s});
}

void TestAppDelegate::deletedShareIsIgnored()
{
    const SSHFSShare share = makeShare();
    writeShares({share});
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    // The item is made while the share exists. The stored list is then emptied, so triggering it
    // is like choosing from a menu that lags behind.
    QAction *item = app.menu()->actions().first();
    writeShares({});
    LogRecorder log;
    item->trigger();
    // Nothing may start: the dot does not turn orange and not a line is logged.
    QCOMPARE(dotColor(item), colorOf(State::disconnected));
    QVERIFY(log.lines().isEmpty());
}

void TestAppDelegate::aboutShowsTheVersion()
{
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    // Set before the box opens, which shows this value. It belongs to the application, so it stays
    // set for the tests that follow.
    QCoreApplication::setApplicationVersion(u"2.7.1"_s);
    // The call has to return with the box still open; a box that blocks would hold the test here.
    app.openAbout();
    QMessageBox *about = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            about = box;
    }
    QVERIFY(about);
    // The line break is part of the comparison, so a longer number such as 2.7.10 would not pass.
    QVERIFY2(about->informativeText().startsWith(u"Version 2.7.1\n"_s), qPrintable(about->informativeText()));
    about->close();
}

void TestAppDelegate::oneChangeReachesTheMenuOnce_data()
{
    QTest::addColumn<Rename>("rename");
    // The first way goes through the window as a user would: select the only row, open the editor,
    // type a name, save.
    QTest::newRow("editor save") << Rename([](AppDelegate &app, const SSHFSShare &) {
        app.openPreferences();
        PreferencesViewController *view = app.preferencesWindowController()->viewController();
        view->findChild<QTableView *>()->selectRow(0);
        view->editSelectedShare();
        ShareDetailWindowController *editor = view->detailWindowController();
        QVERIFY(editor);
        auto *name = editor->findChild<QLineEdit *>(u"nameField"_s);
        // With the old name selected, typing replaces it instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, u"Renamed"_s);
        QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                          Qt::LeftButton);
    });
    // The second way changes the stored share through the command line, past the window and the
    // delegate, so the news has to reach the list from outside.
    QTest::newRow("command line elsewhere") << Rename([](AppDelegate &, const SSHFSShare &share) {
        QCOMPARE(runCli({u"edit"_s, share.idText(), u"--name"_s, u"Renamed"_s}).exitCode, 0);
    });
}

// Whichever way a change comes, the tray hears of it once.
void TestAppDelegate::oneChangeReachesTheMenuOnce()
{
    QFETCH(Rename, rename);
    const SSHFSShare share = makeShare(u"One"_s);
    QVERIFY(ShareList::shared().add(share));
    // Without watching, the change made by the command line would not reach this list.
    ShareList::shared().watch();
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.applicationDidFinishLaunching();
    // The add's own echoes settle before counting.
    QTest::qWait(300);
    // Counts from here on, after the share's own arrival has settled; otherwise that would be
    // counted as well.
    QSignalSpy changed(&ShareList::shared(), &ShareList::changed);

    rename(app, share);
    // A failed check inside the function leaves only that function, so the failure has to be asked
    // for here to end the test.
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(titles(app.menu()).first(), u"Renamed (not mounted)"_s);
    // Echoes from the bus and the file watch arrive meanwhile.
    QTest::qWait(500);
    // Waiting first and counting afterwards also catches a late second signal, which a check right
    // after the rename would miss.
    QCOMPARE(changed.size(), 1);
    app.applicationWillTerminate();
}

// Makes the main function with the application object and runs the private slots. The class is
// declared in a source file, so its generated meta-object code has to be included at the end.
QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
