/*
 * Works the tray menu of a real AppDelegate and compares what the user sees, such as dots, item
 * texts and alerts, with what the engine's scan says is mounted. The tests store their shares
 * first, then create the app over the shared list and the engine, and look up menu items by share
 * id with itemFor. Mounting runs asynchronously: checks right after a trigger expect the
 * connecting state, and results are waited for with a timeout. The engine and the file manager
 * service are made anew around each test, inside the environment that beginTest and endTest
 * bracket.
 */
#include "AppIndicatorMenu.h"
#include "app/AppDelegate.h"
#include "app/MessageBoxAlertPresenter.h"
#include "app/StatusItem.h"
#include "fixtures/Engine.h"
#include "fixtures/FileManagerService.h"
#include "fixtures/MountGuard.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/Shares.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "ui/editor/ShareDetailWindowController.h"
#include "ui/preferences/PreferencesViewController.h"
#include "ui/preferences/PreferencesWindowController.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using State = AppDelegate::SSHFSConnectionState;

// Toggling and automatic mounting from the tray menu, with real mounts on the test server.
class TestTrayMounts : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void toggleMountsAndUnmounts();
    void toggleUsesTheStoredRecord();
    void appIndicatorHostSeesEveryChange();
    void autoMountAtLaunch();
    void lostShareIsMarkedAndRecovered();
    void failureFromTheMenuIsShown_data();
    void failureFromTheMenuIsShown();

private:
    SSHFSShare shareFor(const QString &name) const;
    static QColor colorOf(State state);
    static QColor dotColor(const QAction *action);
    QAction *itemFor(const AppDelegate &app, const SSHFSShare &share) const;

    std::unique_ptr<Engine> m_engine;
    RecordingAlertPresenter m_alerts;
    std::optional<FileManagerService> m_fileManager;
};

void TestTrayMounts::initTestCase()
{
    // Only the folder two holds a marker file, so its presence under a mount point tells which of
    // the two remote folders was mounted.
    startServer({u"one"_s, u"two"_s}, {{u"two/marker"_s, "two"}});
}

void TestTrayMounts::init()
{
    beginTest();
    // Made anew for each test and started before the engine, so that it is there to be asked
    // before any mount can open a folder.
    m_fileManager.emplace();
    QVERIFY(m_fileManager->start());
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
}

void TestTrayMounts::cleanup()
{
    m_fileManager.reset();
    // The engine goes before endTest, the reverse of the order in init, so it does not outlive the
    // environment it was created in.
    m_engine.reset();
    endTest();
}

SSHFSShare TestTrayMounts::shareFor(const QString &name) const
{
    // The name serves both as the share's name and as its folder under the test's root, so shares
    // within one test need different names to get different mount points.
    return m_server.share(SshServer::Login::Key, name, u"one"_s, QDir(m_env->root()).filePath(name));
}

QColor TestTrayMounts::colorOf(State state)
{
    // Samples the middle of a 10 by 10 rendering, the pixel at 5, 5. Expected colours come from
    // the app's own images, so the tests hold no colour values that would have to follow a change
    // of palette.
    return AppDelegate::imageForState(state).pixmap(10, 10).toImage().pixelColor(5, 5);
}

QColor TestTrayMounts::dotColor(const QAction *action)
{
    // Must use the same size and pixel as colorOf, or equal states could compare as different
    // colours.
    return action->icon().pixmap(10, 10).toImage().pixelColor(5, 5);
}

QAction *TestTrayMounts::itemFor(const AppDelegate &app, const SSHFSShare &share) const
{
    for (QAction *action : app.menu()->actions()) {
        // Items such as Preferences carry no share, hence the test before the value is read. The
        // id is compared rather than the whole record, because an item may still hold a record
        // from before an edit.
        if (action->data().canConvert<SSHFSShare>() && action->data().value<SSHFSShare>().id == share.id)
            return action;
    }
    return nullptr;
}

void TestTrayMounts::toggleMountsAndUnmounts()
{
    const SSHFSShare share = shareFor(u"toggled"_s);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    writeShares({share});
    AppDelegate app(ShareList::shared(), m_engine->controller, m_engine->state);
    app.rebuildMenu();
    QAction *item = itemFor(app, share);
    QVERIFY(item);
    QCOMPARE(dotColor(item), colorOf(State::disconnected));
    item->trigger();
    // Read with no wait in between, so the trigger itself must set the connecting state before it
    // returns to the event loop.
    QCOMPARE(dotColor(item), colorOf(State::connecting));
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(item), colorOf(State::connected), 30'000);
    // The dot shows the state the app believes in; the scan is asked separately whether the share
    // is mounted.
    QVERIFY(m_engine->scans.isMounted(share));
    // Mounted from the menu: its folder opens, as "Open the folder after mounting" is on.
    QTRY_COMPARE(m_fileManager->shown(), QList<QUrl>{QUrl::fromLocalFile(share.localMountPoint)});

    // Refresh, beside the mounted share: unmounted and mounted again, without opening it again.
    const QList<QAction *> actions = app.menu()->actions();
    // QMenu lists hidden actions too, so the text alone would not prove that the user can reach
    // the item.
    const auto refresh = std::find_if(actions.cbegin(), actions.cend(), [](const QAction *action) {
        return action->isVisible() && action->text() == u"Refresh “toggled”"_s;
    });
    QVERIFY(refresh != actions.cend());
    (*refresh)->trigger();
    QCOMPARE(dotColor(item), colorOf(State::connecting));
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(item), colorOf(State::connected), 30'000);
    QVERIFY(m_engine->scans.isMounted(share));
    QCOMPARE(m_fileManager->shown().size(), 1);

    // The same item after a connection check, as the mount state says.
    app.checkShareConnections();
    // The same pointer is expected: the check updates the item in place. If the menu were rebuilt
    // instead, the item triggered next could already be deleted.
    QCOMPARE(itemFor(app, share), item);
    QCOMPARE(dotColor(item), colorOf(State::connected));
    item->trigger();
    QCOMPARE(dotColor(item), colorOf(State::connecting));
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(item), colorOf(State::disconnected), 30'000);
    QVERIFY(!m_engine->scans.isMounted(share));
    QVERIFY(m_alerts.messages.isEmpty());
}

void TestTrayMounts::toggleUsesTheStoredRecord()
{
    SSHFSShare share = shareFor(u"edited"_s);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    writeShares({share});
    AppDelegate app(ShareList::shared(), m_engine->controller, m_engine->state);
    app.rebuildMenu();
    QAction *item = itemFor(app, share);
    share.remotePath = m_server.remotePath(u"two"_s); // edited after the menu was built
    // Stored without a rebuildMenu call, so the item was built from a record that points to the
    // folder one while the store now says two.
    writeShares({share});
    item->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(item), colorOf(State::connected), 30'000);
    // The marker exists in two alone, so the mount used the stored record and not the one the item
    // was built with.
    QVERIFY(QFile::exists(share.localMountPoint + u"/marker"_s));
    // After the toggle the item has to carry the edited record as well, compared as a whole and
    // not just by id.
    QCOMPARE(item->data().value<SSHFSShare>(), share);
}

// GNOME's host reads only the items new to it after a layout change: a share that mounts, and
// so gains its folder items in the same change, still reads "mounted" there.
void TestTrayMounts::appIndicatorHostSeesEveryChange()
{
    const SSHFSShare share = shareFor(u"gnome"_s);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    writeShares({share});
    AppDelegate app(ShareList::shared(), m_engine->controller, m_engine->state);
    app.applicationDidFinishLaunching();
    // The address is this process's own name on the session bus, so the app and the host that
    // reads its menu run in one process and still talk over D-Bus.
    AppIndicatorMenu host(QDBusConnection::sessionBus().baseService(), u"/MenuBar"_s);
    QVERIFY(host.start());
    const QStringList fixed{u"---"_s, u"Add Share…"_s,       u"Preferences…"_s,
                            u"---"_s, u"About Hollowmere"_s, u"Quit"_s};
    // The share's line comes first and the fixed entries follow. Once it is mounted, a separator
    // and two folder items appear between them, and unmounting takes these away again.
    QTRY_COMPARE(host.drawn(), QStringList{u"gnome (not mounted)"_s} + fixed);

    itemFor(app, share)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(
        host.drawn(),
        (QStringList{u"gnome (mounted)"_s, u"---"_s, u"Open “gnome” Folder"_s, u"Refresh “gnome”"_s} + fixed),
        30'000);
    itemFor(app, share)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(host.drawn(), QStringList{u"gnome (not mounted)"_s} + fixed, 30'000);
    app.applicationWillTerminate();
}

void TestTrayMounts::autoMountAtLaunch()
{
    SSHFSShare atStart = shareFor(u"at-start"_s);
    atStart.autoMount = true;
    SSHFSShare afterScan = shareFor(u"after-scan"_s);
    afterScan.autoMountOnLogin = true;
    SSHFSShare both = shareFor(u"both"_s);
    // Both flags ask for a mount at launch. The share must still be mounted once, which the empty
    // list of alerts further down confirms.
    both.autoMount = both.autoMountOnLogin = true;
    // Neither flag is set here, which makes this the share that must stay unmounted.
    const SSHFSShare manual = shareFor(u"manual"_s);
    for (const SSHFSShare &share : {atStart, afterScan, both, manual})
        m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    writeShares({atStart, afterScan, both, manual});
    AppDelegate app(ShareList::shared(), m_engine->controller, m_engine->state);
    app.applicationDidFinishLaunching();
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->scans.isMounted(atStart) && m_engine->scans.isMounted(afterScan) &&
                                 m_engine->scans.isMounted(both),
                             30'000);
    // The scan may see a mount before its run has ended and the dot has changed, so the dots get a
    // wait of their own.
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(itemFor(app, afterScan)), colorOf(State::connected), 10'000);
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(itemFor(app, both)), colorOf(State::connected), 10'000);
    // Requested once: a second request would meet its own mount point in use.
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->state.isBusy(both.id), 10'000);
    QCOMPARE(m_alerts.messages, QStringList());
    // Asked last, when the other three have mounted, so a wrongly started mount has had time to
    // show itself.
    QVERIFY(!m_engine->scans.isMounted(manual));
    app.applicationWillTerminate();
}

void TestTrayMounts::lostShareIsMarkedAndRecovered()
{
    const SSHFSShare share = shareFor(u"lost"_s);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    writeShares({share});
    std::optional<bool> mounted;
    // Mounted through the controller before the app exists, so the app has to take the share's
    // state from the engine rather than from a request of its own.
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        mounted = ok;
    });
    QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value() && *mounted, 30'000);
    AppDelegate app(ShareList::shared(), m_engine->controller, m_engine->state);
    app.applicationDidFinishLaunching();
    // With -f the tag is matched against whole command lines, which finds this share's processes.
    // SIGKILL leaves them no chance to unmount, so the mount point remains with nothing behind it
    // to answer.
    QProcess::execute(u"pkill"_s, {u"-KILL"_s, u"-f"_s, share.processTag()});
    app.checkShareConnections();
    QAction *item = itemFor(app, share);
    QTRY_COMPARE_WITH_TIMEOUT(item->text(), share.name + u" (connection lost)"_s, 10'000);
    // The whole picture is compared here, since the single pixel that dotColor reads might not
    // show the mark.
    QCOMPARE(item->icon().pixmap(10, 10).toImage(),
             AppDelegate::markedImageForState(State::connected).pixmap(10, 10).toImage());
    QVERIFY(app.statusItem()->toolTip().endsWith(u"\nlost: connection lost"_s));

    item->trigger(); // recovers: a lazy unmount, then the usual mount
    QCOMPARE(dotColor(item), colorOf(State::connecting));
    QTRY_COMPARE_WITH_TIMEOUT(dotColor(item), colorOf(State::connected), 30'000);
    // Looking up a FUSE mount point whose process is gone fails, so a path that exists shows that
    // the new mount answers.
    QVERIFY(QFile::exists(share.localMountPoint));
    // Another check must now find the share working and replace the words about the lost
    // connection.
    app.checkShareConnections();
    QTRY_COMPARE_WITH_TIMEOUT(itemFor(app, share)->text(), share.name + u" (mounted)"_s, 10'000);
    QCOMPARE(dotColor(itemFor(app, share)), colorOf(State::connected));
    app.applicationWillTerminate();
}

void TestTrayMounts::failureFromTheMenuIsShown_data()
{
    QTest::addColumn<bool>("mountPointIsFile");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    // The %1 stands for the local mount point, which is known only once the test has made its
    // share. The other row has no placeholder, and its text is compared as it stands.
    QTest::newRow("mount point is a file")
        << true << QString() << u"The mount point %1 cannot be used: not a folder"_s << u"localPathField"_s;
    // As typed, never as the check sent it to the server.
    QTest::newRow("remote folder missing")
        << false << u"~/nowhere"_s << u"The folder ~/nowhere does not exist on 127.0.0.1"_s
        << u"remotePathField"_s;
}

// A mount chosen in the menu that fails says so, and leads to the field at fault.
void TestTrayMounts::failureFromTheMenuIsShown()
{
    QFETCH(bool, mountPointIsFile);
    QFETCH(QString, remote);
    QFETCH(QString, message);
    QFETCH(QString, field);
    SSHFSShare share = shareFor(u"failing"_s);
    if (!remote.isEmpty())
        share.remotePath = remote;
    // An empty file takes the place of the folder, so the mount fails on the local side. In the
    // other row the local path is usable and the missing remote folder is the cause.
    if (mountPointIsFile) {
        QFile file(share.localMountPoint);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    writeShares({share});
    AppDelegate app(ShareList::shared(), m_engine->controller, m_engine->state);
    MessageBoxAlertPresenter alerts;
    // Connects the box's Edit Share button to the app, so the click further down travels from the
    // alert through editShare to the editor window.
    alerts.setEditShare([&app](const QUuid &id, const QString &at) { app.editShare(id, at); });
    m_engine->controller.setAlertPresenter(&alerts);
    app.rebuildMenu();
    QAction *item = itemFor(app, share);
    QVERIFY(item);

    item->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(alerts.shownFor(share.id), 30'000);
    QMessageBox *box = alerts.shownFor(share.id);
    QCOMPARE(box->text(), message.arg(share.localMountPoint));
    // The main text must keep out the ssh program's own closing words and, in the next line, any
    // backslash from an escaped form of the path.
    QVERIFY2(!box->informativeText().contains(u"Connection closed"_s), qPrintable(box->informativeText()));
    QVERIFY2(!box->informativeText().contains(u"\\"_s), qPrintable(box->informativeText()));
    QStringList buttons;
    for (const QAbstractButton *button : box->buttons())
        buttons << button->text();
    // Sorted because the order of a message box's buttons depends on the platform's layout. Show
    // Details is Qt's own label, written with three dots instead of the ellipsis character.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"Close"_s, u"Edit Share…"_s, u"Show Details..."_s, u"Try Again"_s}));
    QCOMPARE(dotColor(item), colorOf(State::disconnected));

    // Try Again runs the mount once more, which fails the same way.
    const QPointer<QMessageBox> first = box;
    // Return presses the default button, so this also shows that Try Again is the default.
    QTest::keyClick(box, Qt::Key_Return);
    // The QPointer turns null when the first box is destroyed. Without this wait shownFor could
    // still return the old box, and comparing plain addresses would not help, since a new box may
    // reuse the memory.
    QTRY_VERIFY_WITH_TIMEOUT(!first, 10'000);
    QTRY_VERIFY_WITH_TIMEOUT(alerts.shownFor(share.id), 30'000);
    box = alerts.shownFor(share.id);
    // Kept in a variable because buttons() returns a new list on each call, and both iterators
    // must belong to the same one.
    const auto buttonList = box->buttons();
    const auto edit = std::find_if(buttonList.cbegin(), buttonList.cend(), [](const QAbstractButton *button) {
        return button->text() == u"Edit Share…"_s;
    });
    QTest::mouseClick(*edit, Qt::LeftButton);
    QTRY_VERIFY(app.preferencesWindowController());
    ShareDetailWindowController *editor = nullptr;
    // The assignment is evaluated again on every retry until the editor exists, which leaves the
    // pointer ready for the lines below.
    QTRY_VERIFY((editor = app.preferencesWindowController()->viewController()->detailWindowController()));
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // Focus is read once the window is on screen. The alert's field is the object name of an
    // input, so the row for a file at the mount point must end up in localPathField.
    QCOMPARE(editor->focusWidget()->objectName(), field);
    QCOMPARE(dotColor(item), colorOf(State::disconnected));
    QVERIFY(!m_engine->scans.isMounted(share));

    // Mended and saved: it mounts at once, with no second trip to the menu.
    const QString mended =
        mountPointIsFile ? share.localMountPoint + u"-folder"_s : m_server.remotePath(u"one"_s);
    // Mending the local path moves the mount to a new folder, ending in -folder, which needs a
    // guard of its own. The other row changes the remote path and keeps the mount point.
    if (mountPointIsFile)
        m_guards << std::make_shared<MountGuard>(mended);
    auto *fieldAtFault = qobject_cast<QLineEdit *>(editor->focusWidget());
    QVERIFY(fieldAtFault);
    // Typing replaces the selection; without it the mended value would be added to the faulty one.
    fieldAtFault->selectAll();
    QTest::keyClicks(fieldAtFault, mended);
    QTest::keyClick(fieldAtFault, Qt::Key_Return);
    QTRY_VERIFY(!app.preferencesWindowController()->viewController()->detailWindowController());
    // Read back from the list because the first row changed the mount point: the local share still
    // names the old path, and the scan would be asked about the wrong place.
    const std::optional<SSHFSShare> stored = ShareList::shared().share(share.id);
    QVERIFY(stored);
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->scans.isMounted(*stored), 30'000);
    QVERIFY(!alerts.shownFor(share.id));
    // The message box presenter is a local and ends with this method, while the controller lives
    // until cleanup. It is given the member presenter again so that it does not keep a pointer to
    // a destroyed object.
    m_engine->controller.setAlertPresenter(&m_alerts);
    app.applicationWillTerminate();
}

QTEST_MAIN(TestTrayMounts)
#include "tst_traymounts.moc"
