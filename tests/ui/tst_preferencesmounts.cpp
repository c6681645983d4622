/*
 * Drives the preferences window inside the test's own process with simulated clicks and keys, and
 * compares what the widgets show with what ShareStore holds and what is really mounted. A test
 * stores a share with storedShare(), mounts it beforehand with mountNow() if it needs to, and only
 * then opens the window with openWindowOnRow(). Mounting and unmounting finish later, so their
 * results are awaited with the event loop running. The server is started once for all tests, while
 * engine, window and file manager are made for a single one.
 */
#include "fixtures/Engine.h"
#include "fixtures/FileManagerService.h"
#include "fixtures/MountGuard.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "ui/editor/ShareDetailWindowController.h"
#include "ui/preferences/PreferencesViewController.h"
#include "ui/preferences/PreferencesWindowController.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Permission bits alone, without the file type: a folder's 040700 gives 0700. A path that cannot
// be read gives 0, which no test here expects, so a missing folder fails the comparison.
mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

// The preferences window with real sshfs mounts on the test server: mounting from the window,
// and deleting a mounted share or changing where it is mounted from, which must leave no mount behind.
class TestPreferencesMounts : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void mountAndUnmountFromTheWindow();
    void mountFailureShowsItsReason();
    void deletingAMountedShareUnmountsIt();
    void changingAMountedShare_data();
    void changingAMountedShare();

private:
    SSHFSShare storedShare(const QString &name, const QString &remote = u"one"_s);
    bool mountNow(const SSHFSShare &share);
    void openWindowOnRow(int row);
    QTableView *table() const { return m_window->findChild<QTableView *>(u"tableView"_s); }
    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }
    QString stateText(int row) const;
    static QMessageBox *waitForAlert();
    static void clickButton(QMessageBox *alert, const QString &text);

    std::unique_ptr<Engine> m_engine;
    // Built on the engine's controller and state, hence declared after the engine and destroyed
    // before it.
    std::unique_ptr<PreferencesWindowController> m_window;
    RecordingAlertPresenter m_alerts;
    // Optional, so that emplace() gives each test a new one: mountAndUnmountFromTheWindow()
    // compares the whole list of folders shown.
    std::optional<FileManagerService> m_fileManager;
};

void TestPreferencesMounts::initTestCase()
{
    startServer({u"one"_s});
}

// Runs before every row of changingAMountedShare() too, so no row sees the engine of the one
// before.
void TestPreferencesMounts::init()
{
    beginTest();
    m_fileManager.emplace();
    QVERIFY(m_fileManager->start());
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
}

void TestPreferencesMounts::cleanup()
{
    m_fileManager.reset();
    // The window goes before the engine whose controller and state it was given.
    m_window.reset();
    m_engine.reset();
    endTest();
}

// Adds a share to those already stored and returns it. The name is also the folder it mounts on,
// “button” giving button in the test's root, so two shares of one test need different names.
SSHFSShare TestPreferencesMounts::storedShare(const QString &name, const QString &remote)
{
    const SSHFSShare share =
        m_server.share(SshServer::Login::Key, name, remote, QDir(m_env->root()).filePath(name));
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    shares << share;
    writeShares(shares);
    return share;
}

// Mounts through the controller, without the window. The optional tells “no answer yet” from
// “failed”; a reported success counts only if the system has the mount as well.
bool TestPreferencesMounts::mountNow(const SSHFSShare &share)
{
    std::optional<bool> mounted;
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
    return QTest::qWaitFor([&] { return mounted.has_value(); }, 30'000) && *mounted &&
           MountGuard::isMounted(share.localMountPoint);
}

// Call it once the shares are stored, as the row must exist to be clicked. The click selects the
// row that the buttons and keys then act on.
void TestPreferencesMounts::openWindowOnRow(int row)
{
    m_window = std::make_unique<PreferencesWindowController>(m_engine->controller, m_engine->state);
    m_window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the table.
    const QPoint centre = table()->visualRect(table()->model()->index(row, 0)).center();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centre);
}

QString TestPreferencesMounts::stateText(int row) const
{
    // The state is the last column, wherever that is, so columns added before it do not matter.
    const int column = table()->model()->columnCount() - 1;
    return table()->model()->index(row, column).data().toString();
}

// Null when no message box comes up in time. The cast skips other modal widgets, so an open editor
// is not taken for the question.
QMessageBox *TestPreferencesMounts::waitForAlert()
{
    QMessageBox *alert = nullptr;
    return QTest::qWaitFor(
               [&] { return (alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); })
               ? alert
               : nullptr;
}

void TestPreferencesMounts::clickButton(QMessageBox *alert, const QString &text)
{
    for (QAbstractButton *button : alert->buttons()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            // The click may close the question, so its remaining buttons are left alone.
            return;
        }
    }
    QFAIL(qPrintable(u"no button "_s + text));
}

void TestPreferencesMounts::mountAndUnmountFromTheWindow()
{
    const SSHFSShare share = storedShare(u"button"_s);
    openWindowOnRow(0);
    QPushButton *mount = button(u"mountButton"_s);
    QCOMPARE(mount->text(), u"&Mount"_s);
    QVERIFY(!button(u"openFolderButton"_s)->isEnabled());

    QTest::mouseClick(mount, Qt::LeftButton);
    // Read without waiting: the click itself must set the state and disable the button. Waiting
    // here could miss a mount that is quickly done.
    QCOMPARE(stateText(0), u"Mounting…"_s);
    QVERIFY(!mount->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(stateText(0), u"Mounted"_s, 30'000);
    QVERIFY(MountGuard::isMounted(share.localMountPoint));
    // The same button now unmounts, which is why the second click below goes to it again.
    QCOMPARE(mount->text(), u"&Unmount"_s);
    QVERIFY(button(u"openFolderButton"_s)->isEnabled());

    QTest::mouseClick(mount, Qt::LeftButton);
    QCOMPARE(stateText(0), u"Unmounting…"_s);
    QTRY_COMPARE_WITH_TIMEOUT(stateText(0), u"Not mounted"_s, 30'000);
    QVERIFY(!MountGuard::isMounted(share.localMountPoint));
    QVERIFY(m_window->findChild<QLabel *>(u"statusHintLabel"_s)->text().isEmpty());
    // A mount the user started opens its folder ("Open the folder after mounting" is on).
    QTRY_COMPARE(m_fileManager->shown(), QList<QUrl>{QUrl::fromLocalFile(share.localMountPoint)});
}

void TestPreferencesMounts::mountFailureShowsItsReason()
{
    // The server was started with the folder “one” only, so the login works and the mount fails on
    // the path.
    const SSHFSShare share = storedShare(u"missing"_s, u"no-such-folder"_s);
    openWindowOnRow(0);
    QTest::mouseClick(button(u"mountButton"_s), Qt::LeftButton);
    auto *status = m_window->findChild<QLabel *>(u"statusHintLabel"_s);
    const QString prefix = u"“missing” could not be mounted: "_s;
    QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(prefix), 30'000);
    QVERIFY(status->isVisible());
    // The outcome's own reason follows.
    QVERIFY2(status->text().size() > prefix.size(), qPrintable(status->text()));
    QCOMPARE(stateText(0), u"Not mounted"_s);
}

void TestPreferencesMounts::deletingAMountedShareUnmountsIt()
{
    const SSHFSShare share = storedShare(u"deleted"_s);
    // Mounted before the window exists, so the window has to recognise a mount it did not start.
    QVERIFY(mountNow(share));
    openWindowOnRow(0);
    QTest::keyClick(table(), Qt::Key_Delete);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), u"Delete the share “deleted”?"_s);
    QVERIFY2(alert->informativeText().contains(u"is mounted at "_s + share.localMountPoint),
             qPrintable(alert->informativeText()));
    // Return pressed in haste must not delete.
    QCOMPARE(alert->defaultButton()->text(), u"Cancel"_s);
    clickButton(alert, u"Unmount and Delete"_s);

    QTRY_VERIFY_WITH_TIMEOUT(ShareStore::shared().loadShares().isEmpty(), 30'000);
    // Checked at once, without waiting: by the time the share is gone from the store, its mount
    // must be gone too.
    QVERIFY(!MountGuard::isMounted(share.localMountPoint));
    QCOMPARE(table()->model()->rowCount(), 0);
    // Made for the mount (0700) and closed while away; the share gone, it is open again.
    QCOMPARE(modeOf(share.localMountPoint), mode_t(0700));
}

// Each row changes one field of a mounted share. “control” is the object name of the field,
// “member” the key of the same value in the share's JSON.
void TestPreferencesMounts::changingAMountedShare_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value"); // typed over the field; %root is the test's folder
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("answer"); // empty: no question is asked
    QTest::addColumn<bool>("saved");

    const auto row = [](const char *name, const QString &control, const QString &value, const QString &member,
                        const QString &answer,
                        bool saved) { QTest::newRow(name) << control << value << member << answer << saved; };
    row("mount point, unmount and save", u"localPathField"_s, u"%root/elsewhere"_s, u"localMountPoint"_s,
        u"Unmount and Save"_s, true);
    row("mount point, cancel", u"localPathField"_s, u"%root/elsewhere"_s, u"localMountPoint"_s, u"Cancel"_s,
        false);
    row("server", u"hostField"_s, u"localhost"_s, u"host"_s, u"Unmount and Save"_s, true);
    row("server, cancel", u"hostField"_s, u"localhost"_s, u"host"_s, u"Cancel"_s, false);
    row("login", u"loginField"_s, u"nobody"_s, u"user"_s, u"Unmount and Save"_s, true);
    row("remote path", u"remotePathField"_s, u"/elsewhere"_s, u"remotePath"_s, u"Unmount and Save"_s, true);
    row("port", u"portField"_s, u"2222"_s, u"port"_s, u"Unmount and Save"_s, true);
    // Nothing of where the share is mounted from: saved while it stays mounted.
    row("name", u"nameField"_s, u"renamed"_s, u"name"_s, QString(), true);
}

void TestPreferencesMounts::changingAMountedShare()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, member);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    // Only the mount point rows contain %root; it is known at run time, not when the rows are
    // made.
    value.replace(u"%root"_s, m_env->root());
    const SSHFSShare share = storedShare(u"moved"_s);
    const QString elsewhere = QDir(m_env->root()).filePath(u"elsewhere"_s);
    // Nothing should be mounted there, but a failing test might do it, so the folder gets a guard
    // as well.
    m_guards << std::make_shared<MountGuard>(elsewhere);
    QVERIFY(mountNow(share));
    openWindowOnRow(0);
    QTest::keyClick(table(), Qt::Key_Return);
    // Turns null when the editor is destroyed, which is how the test sees below that saving has
    // finished.
    QPointer<ShareDetailWindowController> editor = m_window->viewController()->detailWindowController();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    auto *field = editor->findChild<QLineEdit *>(control);
    QVERIFY(field);
    // Without the selection the typed text would join the old: “renamed” would be added to
    // “moved”.
    field->selectAll();
    QTest::keyClicks(field, value);
    QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);

    const bool asked = !answer.isEmpty();
    if (asked) {
        QMessageBox *question = waitForAlert();
        QVERIFY(question);
        QCOMPARE(question->text(), u"Unmount “moved”?"_s);
        // The question belongs to the editor, not to the main window behind it.
        QCOMPARE(question->parentWidget(), editor.data());
        QCOMPARE(question->defaultButton()->text(), u"Cancel"_s);
        clickButton(question, answer);
    }

    if (saved) {
        QTRY_VERIFY_WITH_TIMEOUT(!editor, 30'000);
        const SSHFSShare now = ShareStore::shared().loadShares().first();
        // A string is taken as it is, since dump() would put quotes around it; a number such as
        // 2222 is dumped to the text that was typed.
        const nlohmann::ordered_json written = now.toJson()[member.toStdString()];
        QCOMPARE(QString::fromStdString(written.is_string() ? written.get<std::string>() : written.dump()),
                 value);
        // No question means no unmount: the renamed share must still be mounted, and the others
        // must not.
        QCOMPARE(MountGuard::isMounted(share.localMountPoint), !asked);
        // The folder made for the mount (0700) is closed while away, unless no share mounts there now.
        if (asked)
            QCOMPARE(modeOf(share.localMountPoint), mode_t(member == u"localMountPoint"_s ? 0700 : 0400));
    } else {
        // After Cancel the question closes and the editor stays, so the editor may itself be the
        // active modal widget.
        QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == editor);
        QVERIFY(editor && editor->isVisible());
        QVERIFY(MountGuard::isMounted(share.localMountPoint));
        // The whole share is compared, so that a cancelled change leaves no trace in any field.
        QCOMPARE(ShareStore::shared().loadShares(), QList<SSHFSShare>{share});
    }
    // Holds for saved rows too: a new mount point is stored, but the share is not mounted there by
    // saving.
    QVERIFY(!MountGuard::isMounted(elsewhere));
}

// Widgets live in this process, so it needs a full QApplication.
QTEST_MAIN(TestPreferencesMounts)
#include "tst_preferencesmounts.moc"
