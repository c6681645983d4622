#include "app/AppDelegate.h"
#include "fixtures/LogRecorder.h"
#include "fixtures/Shares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/NotificationCenter.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using State = AppDelegate::SSHFSConnectionState;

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
    void fuseMissing_data();
    void fuseMissing();
    void shareWithEmptyNameStillToggles();
    void dots_data();
    void dots();
    void launchSettlesTheInterval();
    void timerFollowsTheInterval();
    void autoMountSkipsMountedShares();
    void deletedShareIsIgnored();

private:
    SystemProfile profile() const;
    void writeMountTable(const QList<SSHFSShare> &mounted);
    static QStringList titles(const QMenu *menu);
    static QColor dotColor(const QAction *action);
    static QColor colorOf(State state)
    {
        return AppDelegate::imageForState(state).pixmap(10, 10).toImage().pixelColor(5, 5);
    }

    std::unique_ptr<TestEnvironment> m_env;
    QString m_mountInfo;
};

void TestAppDelegate::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_mountInfo = QDir(m_env->root()).filePath(u"mountinfo"_s);
    writeMountTable({});
}

void TestAppDelegate::cleanup()
{
    m_env.reset();
}

SystemProfile TestAppDelegate::profile() const
{
    SystemProfile linux = SystemProfile::forLinux(SystemProfile::defaultResourceDir());
    linux.mountInfoPath = m_mountInfo;
    linux.fuseRequiredPaths = {}; // FUSE counts as present unless a test says otherwise
    return linux;
}

void TestAppDelegate::writeMountTable(const QList<SSHFSShare> &mounted)
{
    QFile file(m_mountInfo);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("25 1 8:1 / / rw - ext4 /dev/vda1 rw\n");
    for (const SSHFSShare &share : mounted)
        file.write("120 25 0:52 / " + share.localMountPoint.toUtf8() + " rw - fuse.sshfs " +
                   share.processTag().toUtf8() + " rw\n");
}

QStringList TestAppDelegate::titles(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions())
        result << (action->isSeparator() ? u"---"_s : action->text());
    return result;
}

QColor TestAppDelegate::dotColor(const QAction *action)
{
    return action->icon().pixmap(10, 10).toImage().pixelColor(5, 5);
}

void TestAppDelegate::menuWithoutShares()
{
    SSHFSController controller(profile());
    AppDelegate app(ShareStore::shared(), controller);
    app.rebuildMenu();
    QCOMPARE(titles(app.menu()), (QStringList{u"Preferences…"_s, u"---"_s, u"Check for Updates…"_s, u"---"_s,
                                              u"About Hollowmere"_s, u"Quit"_s}));
    const QList<QAction *> actions = app.menu()->actions();
    QCOMPARE(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QCOMPARE(actions[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(actions[2]->shortcut().isEmpty() && actions[4]->shortcut().isEmpty());
    // No feed address is built in, so the update command waits for one.
    QVERIFY(!actions[2]->isEnabled());
}

void TestAppDelegate::menuWithSharesShowsMountedOnesGreen()
{
    const QList<SSHFSShare> shares{makeShare(u"One"_s), makeShare(u"Two"_s), makeShare(u"Three"_s)};
    ShareStore::shared().saveShares(shares);
    writeMountTable({shares[0]});
    SSHFSController controller(profile());
    AppDelegate app(ShareStore::shared(), controller);
    app.rebuildMenu();
    QCOMPARE(titles(app.menu()),
             (QStringList{u"One"_s, u"Two"_s, u"Three"_s, u"---"_s, u"---"_s, u"Preferences…"_s, u"---"_s,
                          u"Check for Updates…"_s, u"---"_s, u"About Hollowmere"_s, u"Quit"_s}));
    const QList<QAction *> actions = app.menu()->actions();
    QCOMPARE(dotColor(actions[0]), colorOf(State::connected));
    QCOMPARE(dotColor(actions[1]), colorOf(State::disconnected));
    QCOMPARE(actions[2]->data().value<SSHFSShare>(), shares[2]);
    QVERIFY(actions[0]->shortcut().isEmpty());

    // The menu follows the stored list when the change is announced.
    ShareStore::shared().saveShares({shares[1]});
    app.applicationDidFinishLaunching();
    NotificationCenter::defaultCenter().post(NotificationCenter::sshfsSharesDidChange);
    QCOMPARE(titles(app.menu()).first(), u"Two"_s);
    app.applicationWillTerminate();
}

void TestAppDelegate::fuseMissing_data()
{
    QTest::addColumn<bool>("macOS");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("download");
    QTest::newRow("Linux") << false << u"FUSE is missing"_s << u"Download FUSE…"_s;
    QTest::newRow("macOS") << true << u"macFUSE is missing"_s << u"Download macFUSE…"_s;
}

void TestAppDelegate::fuseMissing()
{
    QFETCH(bool, macOS);
    QFETCH(QString, warning);
    QFETCH(QString, download);
    ShareStore::shared().saveShares({makeShare()});
    SystemProfile missing = macOS ? SystemProfile::forMacOS(SystemProfile::defaultResourceDir()) : profile();
    missing.fuseRequiredPaths = {u"/nonexistent/fuse"_s};
    missing.mountInfoPath = m_mountInfo;
    SSHFSController controller(missing);
    AppDelegate app(ShareStore::shared(), controller);
    app.rebuildMenu();
    QCOMPARE(titles(app.menu()),
             (QStringList{warning, u"---"_s, download, u"---"_s, u"Check for Updates…"_s, u"Quit"_s}));
    QVERIFY(!app.menu()->actions()[0]->isEnabled());
    QVERIFY(app.menu()->actions()[2]->isEnabled());
}

void TestAppDelegate::shareWithEmptyNameStillToggles()
{
    SSHFSShare unnamed = makeShare(QString());
    unnamed.host = u"127.0.0.1"_s;
    unnamed.port = 1; // nothing listens: the preflight fails quickly
    ShareStore::shared().saveShares({unnamed});
    SSHFSController controller(profile());
    AppDelegate app(ShareStore::shared(), controller);
    app.rebuildMenu();
    QAction *item = app.menu()->actions().first();
    QCOMPARE(item->text(), QString());
    LogRecorder log;
    item->trigger();
    QCOMPARE(dotColor(item), colorOf(State::connecting));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(u"final success: false"_s), 30'000);
    QTRY_COMPARE(dotColor(item), colorOf(State::disconnected));
}

void TestAppDelegate::dots_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QColor>("color");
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
    QVERIFY(!icon.isMask());
    const QImage image = icon.pixmap(10, 10).toImage();
    QCOMPARE(image.pixelColor(5, 5), color);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // a round dot: the corners stay clear
}

void TestAppDelegate::launchSettlesTheInterval()
{
    SSHFSController controller(profile());
    {
        AppDelegate app(ShareStore::shared(), controller);
        app.applicationDidFinishLaunching();
        QCOMPARE(UserSettings::open()->value(u"connectionInterval"_s).toInt(), 3);
        QVERIFY(app.statusItem());
        QCOMPARE(app.statusItem()->contextMenu(), app.menu());
        app.applicationWillTerminate();
    }
    UserSettings::open()->setValue(u"connectionInterval"_s, 0);
    AppDelegate app(ShareStore::shared(), controller);
    app.applicationDidFinishLaunching();
    QCOMPARE(UserSettings::open()->value(u"connectionInterval"_s).toInt(), 0);
    QVERIFY(!app.connectionCheckTimer());
    app.applicationWillTerminate();
}

void TestAppDelegate::timerFollowsTheInterval()
{
    SSHFSController controller(profile());
    AppDelegate app(ShareStore::shared(), controller);
    app.applicationDidFinishLaunching();
    QVERIFY(app.connectionCheckTimer());
    QCOMPARE(app.connectionCheckTimer()->interval(), 3000);
    QVERIFY(app.connectionCheckTimer()->isActive());

    UserSettings::open()->setValue(u"connectionInterval"_s, 10);
    NotificationCenter::defaultCenter().post(NotificationCenter::connectionIntervalChanged);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(app.connectionCheckTimer()->interval(), 10'000);
    const auto running = app.findChildren<QTimer *>();
    QCOMPARE(std::count_if(running.cbegin(), running.cend(), [](const QTimer *t) { return t->isActive(); }),
             1);

    UserSettings::open()->setValue(u"connectionInterval"_s, 0);
    NotificationCenter::defaultCenter().post(NotificationCenter::connectionIntervalChanged);
    QVERIFY(!app.connectionCheckTimer());
    app.applicationWillTerminate();
}

void TestAppDelegate::autoMountSkipsMountedShares()
{
    SSHFSShare mounted = makeShare(u"Mounted"_s);
    mounted.autoMount = true;
    SSHFSShare manual = makeShare(u"Manual"_s);
    ShareStore::shared().saveShares({mounted, manual});
    writeMountTable({mounted});
    SSHFSController controller(profile());
    AppDelegate app(ShareStore::shared(), controller);
    LogRecorder log;
    app.mountSharesWithAutoMount();
    app.autoMountEnabledShares();
    QCOMPARE(log.lines(),
             QStringList{u"Share Mounted ist bereits gemountet, Automount wird übersprungen."_s});
}

void TestAppDelegate::deletedShareIsIgnored()
{
    const SSHFSShare share = makeShare();
    ShareStore::shared().saveShares({share});
    SSHFSController controller(profile());
    AppDelegate app(ShareStore::shared(), controller);
    app.rebuildMenu();
    QAction *item = app.menu()->actions().first();
    ShareStore::shared().saveShares({});
    LogRecorder log;
    item->trigger();
    QCOMPARE(dotColor(item), colorOf(State::disconnected));
    QVERIFY(log.lines().isEmpty());
}

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
