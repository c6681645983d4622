/*
 * Drives the preferences window with synthetic mouse and key events, then checks the widgets, the
 * settings on disk and the stored passwords. For each test, init() builds a fresh environment, a
 * mount table file without sshfs entries and an engine over the process-wide ShareList; cleanup()
 * takes them down in reverse. A typical test stores its shares or settings first, opens the
 * window, acts on it through control(), table() and the click helpers, and reads the result back
 * from the store. Mount state is changed by rewriting the mount table file and asking the
 * controller for a refresh, while outside edits come through runCli() and reach the window through
 * the watch started in initTestCase(). The helpers that look up widgets dereference m_window, so a
 * window has to exist before they are called.
 */
#include "Screenshot.h"
#include "cli/CliRun.h"
#include "fixtures/Engine.h"
#include "fixtures/LogRecorder.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/NewShareDefaults.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "model/SshConfigFile.h"
#include "mount/SSHFSController.h"
#include "platform/LoginItems.h"
#include "platform/SettingChanges.h"
#include "platform/UserSettings.h"
#include "ui/editor/ShareDetailWindowController.h"
#include "ui/preferences/PreferencesViewController.h"
#include "ui/preferences/PreferencesWindowController.h"
#include "ui/preferences/ShareTableModel.h"
#include "ui/preferences/SshHostsDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <limits>

namespace {

// Counts this process's writes of the connection interval, as the tray's check timer hears them.
class IntervalWrites
{
public:
    // Counting starts at construction, so a test creates this after its own preparatory write and
    // after the window is open.
    IntervalWrites()
    {
        // The connection has no context object, and the lambda holds this. Qt therefore won't end
        // it together with the counter, which is why the destructor disconnects by handle.
        m_connection = QObject::connect(&SettingChanges::instance(), &SettingChanges::changed,
                                        [this](const Setting &setting) {
                                            // Settings are told apart by address, not by name or
                                            // value: a copy of connectionInterval would not be
                                            // counted.
                                            if (&setting == &Settings::connectionInterval)
                                                ++m_count;
                                        });
    }
    ~IntervalWrites() { QObject::disconnect(m_connection); }
    int count() const { return m_count; }

private:
    // The handle the destructor needs; a lambda can't be disconnected by naming it.
    QMetaObject::Connection m_connection;
    int m_count = 0;
};

} // namespace

using namespace Qt::Literals::StringLiterals;

// The preferences window driven with input events: its share list against the real settings
// store and Secret Service, mount state read from a mount table file of the test's own.
class TestPreferencesWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs initTestCase() once, then init() and cleanup() around each test function and
    // around each data row of a test that has a _data slot.
    void initTestCase();
    void init();
    void cleanup();
    void addFromSshConfiguration();

    void windowTitleFlagsAndRememberedSize();
    void addThenLeave_data();
    void addThenLeave();
    void addedSharesGetTheirOwnMountPoints();
    void addShareOfTheWindow();
    void deleteShare_data();
    void deleteShare();
    void stateColumnAndShareButtons();
    void openFolder();
    void folderNothingOpensIsExplained();
    void thirdColumn_data();
    void thirdColumn();
    void commandLineChangesShowAtOnce();
    void commandLineEditSurvivesSave();
    void commandLineEditWhileEditing();
    void keyboard();
    void controlsAreNamedAndHaveMnemonics();
    void doubleClickBelowRowsDoesNothing();
    void rightClickSelectsRowUnderPointer();
    void editSavesBackToSameRow();
    void cancelAfterEditsTouchesNothing();
    void shareRemovedWhileEditingKeepsNoPassword();
    void editWithoutSelectionAlerts();
    void unreadableListIsLeftAlone();
    void unmountAllAlerts();
    void stepperUpdatesFieldOnce();
    void intervalField_data();
    void intervalField();
    void checkBoxSettings_data();
    void checkBoxSettings();
    void readAheadWindow();
    void keepConnectionsOpen();
    void lastUpdateCheck_data();
    void lastUpdateCheck();
    void version();
    void launchAtLogin_data();
    void launchAtLogin();
    void screenshot();

private:
    // Replaces m_window, so pointers to a window opened earlier in the same test are dead
    // afterwards.
    PreferencesWindowController *openWindow();
    ShareDetailWindowController *waitForEditor() const;
    static void expectNamedAndMnemonics(QWidget *window);
    void writeMountTable(const QList<SSHFSShare> &mounted);
    QTableView *table() const;
    template <typename T> T *control(const char *name) const;
    QPoint rowCentre(int row) const;
    void doubleClick(const QPoint &position) const;
    int selectedRow() const;
    QMessageBox *waitForAlert() const;
    static void clickButton(QMessageBox *alert, const QString &text);
    static QList<SSHFSShare> storeShares(const QList<SSHFSShare> &shares);

    // Declared in the order they are built, so that implicit destruction also runs window, engine,
    // environment, as cleanup() does explicitly.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<PreferencesWindowController> m_window;
    // Path of the mount table file inside the environment's root. init() sets it before the first
    // writeMountTable() call, which opens this path.
    QString m_mountInfo;
};

void TestPreferencesWindow::initTestCase()
{
    // The version test expects this value back as "v 1.0" and as a log line.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Dates in the window are compared as text, such as "Jan 5, 2024", so the language of the
    // machine running the tests must not matter. The _data slots run after this and format with
    // the same locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // As the tray app does: follow what other processes write.
    ShareList::shared().watch();
}

void TestPreferencesWindow::init()
{
    // Comes first because the mount table path is taken from its root, and replaces the
    // environment that the previous test released.
    m_env = std::make_unique<TestEnvironment>();
    m_mountInfo = QDir(m_env->root()).filePath(QStringLiteral("mountinfo"));
    // The file exists before the engine gets its path, and it has the root file system as its one
    // entry, so a test starts with no share mounted.
    writeMountTable({});
    SystemProfile profile = SystemProfile::forLinux(SystemProfile::defaultResourceDir());
    // The rest of the Linux profile stays as it is; this one path makes the mount state something
    // the tests write themselves.
    profile.mountInfoPath = m_mountInfo;
    m_engine = std::make_unique<Engine>(profile, ShareList::shared());
}

void TestPreferencesWindow::cleanup()
{
    // The window was constructed with the engine's controller and state, so it goes before the
    // engine, and the environment goes last. Qt Test calls this after a failed test too, so the
    // next one doesn't inherit a window.
    m_window.reset();
    m_engine.reset();
    m_env.reset();
}

PreferencesWindowController *TestPreferencesWindow::openWindow()
{
    // The new window is constructed before the assignment destroys the old one. Whatever the old
    // window should hand on, such as its size, has to be stored before this call.
    m_window = std::make_unique<PreferencesWindowController>(m_engine->controller, m_engine->state);
    m_window->showWindow();
    // qFatal ends the run here because QVERIFY contains a plain return and can't be used in a
    // function that returns a value.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the preferences window was not shown");
    // The caller gets a borrowed pointer; m_window keeps ownership.
    return m_window.get();
}

// Lists each share's process tag at its mount point, as Linux lists an sshfs mount.
void TestPreferencesWindow::writeMountTable(const QList<SSHFSShare> &mounted)
{
    // WriteOnly truncates, so a call replaces the whole table. Passing {stored[1]} after
    // {stored[0]} unmounts the first share and mounts the second in one step.
    QFile file(m_mountInfo);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A root entry of another file system type, present in each version of the table, so the
    // reader also has to pass over a line that isn't sshfs.
    file.write("22 1 0:21 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    // The fields follow Linux's mountinfo: the mount point is the fifth, and after the lone hyphen
    // come the type, the source and the options. The process tag goes in as the source. The path
    // is written as it is, whereas the kernel writes a space as \040, so the shares given here
    // need mount points without spaces.
    for (const SSHFSShare &share : mounted)
        file.write("120 22 0:52 / " + share.localMountPoint.toUtf8() +
                   " rw,nosuid,nodev shared:2 - fuse.sshfs " + share.processTag().toUtf8() +
                   " rw,user_id=1000,group_id=1000\n");
}

QTableView *TestPreferencesWindow::table() const
{
    return control<QTableView>("tableView");
}

template <typename T> T *TestPreferencesWindow::control(const char *name) const
{
    // Looks through all descendants for one with both this object name and this type. A widget
    // that changes its class is thus reported as missing, even if the name still matches.
    T *found = m_window->findChild<T *>(QLatin1String(name));
    // Aborts instead of returning null, so callers can use the result in the same expression.
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QPoint TestPreferencesWindow::rowCentre(int row) const
{
    // The centre of the row's first cell in viewport coordinates, which is why the clicks go to
    // table()->viewport() and not to the table.
    return table()->visualRect(table()->model()->index(row, 0)).center();
}

// What the window system sends for a double click: a click, then the double-click press.
void TestPreferencesWindow::doubleClick(const QPoint &position) const
{
    // Both events use the same position, so the first one has already selected the row when the
    // double click arrives.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, position);
}

int TestPreferencesWindow::selectedRow() const
{
    const QModelIndexList rows = table()->selectionModel()->selectedRows();
    // -1 stands both for no selection and for several selected rows; a test that must tell them
    // apart looks at selectedRows() itself.
    return rows.size() == 1 ? rows.first().row() : -1;
}

ShareDetailWindowController *TestPreferencesWindow::waitForEditor() const
{
    // Waits for an existing editor to appear on screen, not for one to be created. The action
    // before it must already have made the editor, or the result is null at once.
    ShareDetailWindowController *editor = m_window->viewController()->detailWindowController();
    return editor && QTest::qWaitForWindowExposed(editor) ? editor : nullptr;
}

QMessageBox *TestPreferencesWindow::waitForAlert() const
{
    QMessageBox *alert = nullptr;
    // Events are processed while waiting, so an alert that is opened a little later is found too.
    // A modal window of another class casts to null and the wait goes on until the default
    // timeout. The pointer is set inside the condition, so it is the alert that ended the wait.
    return QTest::qWaitFor(
               [&] { return (alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); })
               ? alert
               : nullptr;
}

void TestPreferencesWindow::clickButton(QMessageBox *alert, const QString &text)
{
    const QList<QAbstractButton *> buttons = alert->buttons();
    // The text must match exactly, including any mnemonic mark: "&Delete" would not be found as
    // "Delete".
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(),
                                    [&](const QAbstractButton *button) { return button->text() == text; });
    // Stops before the end iterator is dereferenced, and names the text that was looked for.
    // QVERIFY2 returns from this helper, so the calling test carries on with its next line.
    QVERIFY2(found != buttons.cend(), qPrintable(text));
    QTest::mouseClick(*found, Qt::LeftButton);
}

QList<SSHFSShare> TestPreferencesWindow::storeShares(const QList<SSHFSShare> &shares)
{
    // Writes first and returns the same list, so a test can compare the store with it later and
    // reach the ids and keychain accounts of its shares.
    writeShares(shares);
    return shares;
}

// The configuration's hosts, searched and several chosen at once; one the list has is marked and,
// chosen again, said to be there. Each new share shows where ssh takes it.
void TestPreferencesWindow::addFromSshConfiguration()
{
    const QString configPath = QDir(m_env->root()).filePath(u"ssh_config"_s);
    QFile config(configPath);
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The Host lines name four machines: cfg-one, cfg-two, cfg-listed and other. "Host *" is a
    // pattern and gives no row of its own, but its user applies where none was set before. ssh
    // keeps the first value it finds, so cfg-one stays with una and cfg-two gets everyone.
    config.write("Host cfg-one\n  HostName 10.1.2.3\n  Port 2222\n  User una\n"
                 "Host cfg-two\n  HostName two.example\n  ProxyJump hop.example\n"
                 "Host cfg-listed other\nHost *\n  User everyone\n");
    // Flushes the text to disk before the dialog reads the file.
    config.close();
    // Points the program at this file in place of the machine's own configuration. It has to be
    // set before the hosts are read, and is removed again at the end of the test.
    qputenv(SshConfigFile::overrideVariable, configPath.toUtf8());
    SSHFSShare listed = makeShare(u"Mine"_s);
    // Upper case on purpose: the configuration has cfg-listed, so the row is marked as present
    // only if host names are compared without regard to case.
    listed.host = u"CFG-LISTED"_s;
    writeShares({listed});
    openWindow();

    QTest::mouseClick(control<QPushButton>("addFromSshConfigButton"), Qt::LeftButton);
    SshHostsDialog *dialog = nullptr;
    // The dialog is modal, and the click has returned while it is open, so it can be picked up as
    // the active modal widget.
    QVERIFY(QTest::qWaitFor(
        [&] { return (dialog = qobject_cast<SshHostsDialog *>(QApplication::activeModalWidget())); }));
    auto *list = dialog->findChild<QTreeWidget *>(u"sshHostList"_s);
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->topLevelItem(0)->text(1), u"una@10.1.2.3:2222"_s);
    // cfg-two sets neither user nor port: the user comes from "Host *", and 22 is ssh's default
    // port.
    QCOMPARE(list->topLevelItem(1)->text(1), u"everyone@two.example:22, via hop.example"_s);
    // The third column tells whether the share list has the host already: yes for cfg-listed,
    // empty for other.
    QCOMPARE(list->topLevelItem(2)->text(2), u"yes"_s);
    QCOMPARE(list->topLevelItem(3)->text(2), QString());

    QTest::keyClicks(dialog->findChild<QLineEdit *>(u"sshHostSearchField"_s), u"cfg"_s);
    // "other" doesn't contain "cfg", so the search hides its row and leaves three.
    QVERIFY(list->topLevelItem(3)->isHidden());
    list->selectAll();
    // selectAll() comes after the search, and the hidden row must not count as chosen: three
    // hosts, not four.
    QCOMPARE(dialog->chosen().size(), 3);
    // The first button is only a starting value that keeps the pointer valid; the loop replaces it
    // with the one labelled "&Add".
    auto *add = dialog->findChild<QDialogButtonBox *>()->buttons().constFirst();
    for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons()) {
        if (button->text() == u"&Add"_s)
            add = button;
    }
    QTest::mouseClick(add, Qt::LeftButton);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    // Of the three chosen hosts, two are new and get added; the third is reported and not added a
    // second time.
    QCOMPARE(alert->text(), u"Already in the list: cfg-listed"_s);
    clickButton(alert, u"OK"_s);

    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    // The share stored at the start plus cfg-one and cfg-two.
    QCOMPARE(shares.size(), 3);
    QCOMPARE(shares[1].name, u"cfg-one"_s);
    QCOMPARE(shares[1].host, u"cfg-one"_s);
    QCOMPARE(shares[1].user, u"una"_s);
    // The configured port 2222 isn't copied into the share: its own port stays 22, and the table
    // and the editor show what ssh will use. The user, in contrast, is copied.
    QCOMPARE(shares[1].port, 22);
    QCOMPARE(shares[1].remotePath, QString());
    QCOMPARE(shares[1].localMountPoint, QDir::homePath() + u"/Remote/cfg-one"_s);
    QCOMPARE(shares[2].user, u"everyone"_s);
    // The table may follow the list a moment later, so this waits, and the cell checks after it
    // rely on the rows being there.
    QTRY_COMPARE(table()->model()->rowCount(), 3);
    // The second column shows the share's host and, after the arrow, the address ssh resolves it
    // to.
    QCOMPARE(table()->model()->index(1, 1).data().toString(), u"cfg-one → 10.1.2.3:2222"_s);
    QCOMPARE(table()->model()->index(2, 1).data().toString(), u"cfg-two → two.example:22, via hop.example"_s);

    table()->selectRow(1);
    QTest::mouseClick(control<QPushButton>("editButton"), Qt::LeftButton);
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    auto *note = editor->findChild<QLabel *>(u"portNoteLabel"_s);
    // The port ssh uses, once: the field holds the share's own.
    QCOMPARE(note->text(), u"SSH uses port 2222, from the SSH configuration"_s);
    // The space matters: "2222," contains 22 but not "22 ", so this catches a note that also
    // mentions the share's own port.
    QVERIFY(!note->text().contains(u"22 "_s));
    // A port of the share's own is the port ssh uses.
    auto *port = editor->findChild<QLineEdit *>(u"portField"_s);
    port->setText(u"2200"_s);
    QVERIFY(note->isHidden());
    // Leaves the editor without saving, so the 2200 typed above isn't stored.
    QTest::keyClick(editor, Qt::Key_Escape);
    qunsetenv(SshConfigFile::overrideVariable);
}

void TestPreferencesWindow::windowTitleFlagsAndRememberedSize()
{
    PreferencesWindowController *window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Hollowmere Preferences"));
    // The size without a remembered one, which holds because init() supplies a new environment.
    QCOMPARE(window->size(), QSize(600, 400));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    window->resize(720, 480);
    // Closing has to be enough to store the size: openWindow() builds the next window before the
    // old one is destroyed, so saving it in the destructor would come too late.
    window->close();
    openWindow();
    // Goes through m_window because the local pointer refers to the first window, which no longer
    // exists.
    QCOMPARE(m_window->size(), QSize(720, 480));
}

void TestPreferencesWindow::addThenLeave_data()
{
    // The text picks the branch in the test: "Escape" sends the key, anything else clicks Cancel.
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"Cancel"_s;
    QTest::newRow("Escape") << u"Escape"_s;
}

// A new share is stored only when it is saved: leaving the editor any other way, however often,
// leaves the list as it was.
void TestPreferencesWindow::addThenLeave()
{
    QFETCH(QString, how);
    const QList<SSHFSShare> stored = storeShares({makeShare(u"A"_s)});
    openWindow();
    // Created after the share is stored and the window is open, so what it counts comes from the
    // editor alone.
    QSignalSpy changes(&ShareList::shared(), &ShareList::changed);
    // The second round shows that the first left nothing behind that blocks or changes a new
    // editor.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::mouseClick(control<QPushButton>("addButton"), Qt::LeftButton);
        ShareDetailWindowController *editor = waitForEditor();
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), u"New Share"_s);
        auto *host = editor->findChild<QLineEdit *>(u"hostField"_s);
        QVERIFY(host->text().isEmpty());
        // The hint is a placeholder and not text, so there is nothing for the user to delete and
        // nothing that could be saved by mistake.
        QVERIFY(!host->placeholderText().isEmpty());
        if (how == u"Escape")
            QTest::keyClick(editor, Qt::Key_Escape);
        else
            QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        // The controller letting go of its editor marks the end of a round; the next click on Add
        // must not meet the old one.
        QTRY_VERIFY(!m_window->viewController()->detailWindowController());
    }
    // Delivers what is still queued, so that a late change would show up in the count below.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ShareStore::shared().loadShares(), stored);
    QCOMPARE(table()->model()->rowCount(), 1);
    QCOMPARE(changes.count(), 0);
}

// Two shares added one after the other never share a mount point; a mount point follows the
// name until the user sets one.
void TestPreferencesWindow::addedSharesGetTheirOwnMountPoints()
{
    openWindow();
    const QString remote = QDir::homePath() + u"/Remote/"_s;
    // Adds one share by typing. An empty typedMountPoint leaves the mount point to follow the
    // name. The checks return from this lambda only, so a failure in it doesn't stop the test at
    // once.
    const auto add = [&](const QString &name, const QString &host, const QString &typedMountPoint) {
        QTest::mouseClick(control<QPushButton>("addButton"), Qt::LeftButton);
        ShareDetailWindowController *editor = waitForEditor();
        QVERIFY(editor);
        auto *nameField = editor->findChild<QLineEdit *>(u"nameField"_s);
        auto *mountPoint = editor->findChild<QLineEdit *>(u"localPathField"_s);
        // With the proposed name selected, typing replaces it; otherwise the text would be added
        // to it.
        nameField->selectAll();
        QTest::keyClicks(nameField, name);
        QCOMPARE(mountPoint->text(), remote + name);
        if (!typedMountPoint.isEmpty()) {
            mountPoint->selectAll();
            QTest::keyClicks(mountPoint, typedMountPoint);
            // Changes the name after the mount point was typed: "Photos" becomes "Photosx" while
            // the path stays at Pictures. The share is also saved under that longer name.
            QTest::keyClicks(nameField, u"x"_s);
            QCOMPARE(mountPoint->text(), typedMountPoint);
        }
        QTest::keyClicks(editor->findChild<QLineEdit *>(u"hostField"_s), host);
        QTest::keyClicks(editor->findChild<QLineEdit *>(u"loginField"_s), u"bob"_s);
        auto *save = editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
        // On failure the message is the editor's own explanation of why saving isn't possible.
        QVERIFY2(save->isEnabled(), qPrintable(editor->findChild<QLabel *>(u"problemLabel"_s)->text()));
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!m_window->viewController()->detailWindowController());
    };
    add(u"Files"_s, u"one.test"_s, QString());
    // A saved new share is appended and selected, so the first ends up in row 0 and the next in
    // row 1.
    QCOMPARE(selectedRow(), 0);
    add(u"Photos"_s, u"two.test"_s, remote + u"Pictures"_s);
    QCOMPARE(selectedRow(), 1);

    // A third one named as the first gets a number; an untouched new share does too.
    QTest::mouseClick(control<QPushButton>("addButton"), Qt::LeftButton);
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    auto *nameField = editor->findChild<QLineEdit *>(u"nameField"_s);
    nameField->selectAll();
    QTest::keyClicks(nameField, u"Files"_s);
    // Remote/Files belongs to the first share, so the proposal moves on to "Files 2". The number
    // is in the mount point; the typed name isn't touched.
    QCOMPARE(editor->findChild<QLineEdit *>(u"localPathField"_s)->text(), remote + u"Files 2"_s);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->viewController()->detailWindowController());

    // Nothing to undo: the name follows the server until one is typed, the mount point the
    // name, and the remote path is the login's home.
    QTest::mouseClick(control<QPushButton>("addButton"), Qt::LeftButton);
    editor = waitForEditor();
    QVERIFY(editor);
    nameField = editor->findChild<QLineEdit *>(u"nameField"_s);
    auto *hostField = editor->findChild<QLineEdit *>(u"hostField"_s);
    auto *mountPoint = editor->findChild<QLineEdit *>(u"localPathField"_s);
    // Shown for a new share before anything has been typed.
    QCOMPARE(editor->findChild<QLineEdit *>(u"remotePathField"_s)->text(), u"~"_s);
    QTest::keyClicks(hostField, u"one.test"_s);
    QCOMPARE(nameField->text(), u"one.test"_s);
    // Taken by the first share's server? No: the mount point is unique by path, not by server.
    QCOMPARE(mountPoint->text(), remote + u"one.test"_s);
    // Deleting from the host is followed as well as typing: one.test becomes one.tes in both
    // fields.
    QTest::keyClick(hostField, Qt::Key_Backspace);
    QCOMPARE(nameField->text(), u"one.tes"_s);
    hostField->clear();
    // A host of nothing but a space counts as empty, so the name goes back to its default instead
    // of becoming blank.
    QTest::keyClicks(hostField, u" "_s);
    QCOMPARE(nameField->text(), u"New Share"_s);
    // From here the name is the user's own. Typing a host afterwards must change neither the name
    // nor the mount point made from it.
    nameField->selectAll();
    QTest::keyClicks(nameField, u"Mine"_s);
    QTest::keyClicks(hostField, u"box.test"_s);
    QCOMPARE(nameField->text(), u"Mine"_s);
    QCOMPARE(mountPoint->text(), remote + u"Mine"_s);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->viewController()->detailWindowController());

    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    // Files and Photosx; the two editors left with Escape added nothing.
    QCOMPARE(shares.size(), 2);
    QCOMPARE(shares[0].localMountPoint, remote + u"Files"_s);
    QCOMPARE(shares[1].localMountPoint, remote + u"Pictures"_s);
    QCOMPARE(shares[0].host, u"one.test"_s);
    // Links are shown as links, file contents and listings are not kept past sshfs's own time.
    for (const SSHFSShare &share : shares)
        QVERIFY(!share.followSymlinks && !share.kernelCache && !share.cacheTimeoutUse);
    // Checked without a window, since the macOS rule for mount points can be computed on Linux
    // too.
    QCOMPARE(NewShareDefaults::forMacOS().makeShare().localMountPoint, QStringLiteral("/Volumes/NewShare"));
}

// What the tray's "Add Share…" calls, with the window closed.
void TestPreferencesWindow::addShareOfTheWindow()
{
    // Built directly because openWindow() would show the window itself; here addShare() has to
    // bring it up.
    m_window = std::make_unique<PreferencesWindowController>(m_engine->controller, m_engine->state);
    m_window->addShare();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    QVERIFY(editor->isNewShare());
    // Opening the editor for a new share stores nothing yet.
    QVERIFY(ShareStore::shared().loadShares().isEmpty());
}

void TestPreferencesWindow::deleteShare_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("button"); // empty: Return
    QTest::addColumn<bool>("deleted");
    // Columns in order: by key or by button, the answer given in the alert, and whether the share
    // is gone afterwards.
    QTest::newRow("button, confirmed") << false << u"Delete"_s << true;
    QTest::newRow("button, cancelled") << false << u"Cancel"_s << false;
    QTest::newRow("Delete key, confirmed") << true << u"Delete"_s << true;
    // Cancel is the default: a hasty Return deletes nothing.
    QTest::newRow("Delete key, Return") << true << QString() << false;
}

void TestPreferencesWindow::deleteShare()
{
    QFETCH(bool, byKey);
    QFETCH(QString, button);
    QFETCH(bool, deleted);
    const QList<SSHFSShare> stored =
        storeShares({makeShare(QStringLiteral("A")), makeShare(QStringLiteral("B"))});
    // Stored under B's account so the test can see whether the password leaves together with the
    // share.
    KeychainService::storePassword(QStringLiteral("secret"), stored[1].keychainAccount());
    openWindow();
    QSignalSpy changes(&ShareList::shared(), &ShareList::changed);

    // The last row: deleting it leaves no selection behind.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    if (byKey)
        QTest::keyClick(table(), Qt::Key_Delete);
    else
        QTest::mouseClick(control<QPushButton>("minusButton"), Qt::LeftButton);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    // Blocks the preferences window but not the program's other windows.
    QCOMPARE(alert->windowModality(), Qt::WindowModal);
    QCOMPARE(alert->icon(), QMessageBox::Warning);
    QCOMPARE(alert->text(), QStringLiteral("Delete the share “B”?"));
    QCOMPARE(
        alert->informativeText(),
        QStringLiteral("Do you really want to delete the selected share? This action cannot be undone."));
    QCOMPARE(alert->defaultButton()->text(), QStringLiteral("Cancel"));
    // Return goes to the alert itself and not to a particular button, so it tests which button is
    // the default.
    if (button.isEmpty())
        QTest::keyClick(alert, Qt::Key_Return);
    else
        clickButton(alert, button);

    // mid(0, 1) keeps A, the first of the two shares.
    const QList<SSHFSShare> remaining = deleted ? stored.mid(0, 1) : stored;
    // Compared without waiting: the window, the store and the keyring have to be up to date by the
    // time the button press returns.
    QCOMPARE(m_window->viewController()->shares(), remaining);
    QCOMPARE(ShareStore::shared().loadShares(), remaining);
    QCOMPARE(table()->model()->rowCount(), int(remaining.size()));
    // An account without a password loads as nullopt, which differs from an empty password.
    QCOMPARE(KeychainService::loadPassword(stored[1].keychainAccount()),
             deleted ? std::nullopt : std::optional(QStringLiteral("secret")));
    // Deleting is announced once, even though the list and the password are both removed;
    // cancelling isn't announced.
    QCOMPARE(changes.count(), deleted ? 1 : 0);
    // With the last row gone nothing is selected, and there is nothing to edit or remove.
    QCOMPARE(control<QPushButton>("editButton")->isEnabled(), !deleted);
    QCOMPARE(control<QPushButton>("minusButton")->isEnabled(), !deleted);
}

// The mount table says A is mounted; the table and the buttons follow the mount state.
void TestPreferencesWindow::stateColumnAndShareButtons()
{
    const QList<SSHFSShare> stored =
        storeShares({makeShare(QStringLiteral("A")), makeShare(QStringLiteral("B"))});
    // Written before the window opens, so A is found mounted without a refresh being asked for.
    writeMountTable({stored[0]});
    openWindow();
    // Taken from the column count, as the state comes last.
    const int stateColumn = table()->model()->columnCount() - 1;
    QCOMPARE(table()->model()->headerData(stateColumn, Qt::Horizontal).toString(), QStringLiteral("State"));
    const auto stateText = [&](int row) {
        return table()->model()->index(row, stateColumn).data().toString();
    };
    // Listed in the mount table, but no sshfs of ours runs for it.
    QTRY_COMPARE(stateText(0), QStringLiteral("Connection lost"));
    QCOMPARE(stateText(1), QStringLiteral("Not mounted"));
    QVERIFY(!table()->model()->index(0, stateColumn).data(Qt::DecorationRole).value<QIcon>().isNull());
    auto *mount = control<QPushButton>("mountButton");
    auto *open = control<QPushButton>("openFolderButton");
    // The first share is selected as the window opens, so Mount acts at once.
    QCOMPARE(selectedRow(), 0);
    QCOMPARE(mount->text(), QStringLiteral("&Unmount"));
    QVERIFY(mount->isEnabled());
    QVERIFY(open->isEnabled());
    QVERIFY(control<QAction>("refreshAction")->isEnabled());
    QVERIFY(control<QPushButton>("unmountAllButton")->isEnabled());
    // Editing and deleting a mounted share are allowed: the window unmounts first where needed.
    QVERIFY(control<QPushButton>("editButton")->isEnabled());
    QVERIFY(control<QPushButton>("minusButton")->isEnabled());
    // Moves to B, which isn't mounted: the same button now offers to mount, and what needs a
    // mounted share is switched off.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(mount->text(), QStringLiteral("&Mount"));
    QVERIFY(!open->isEnabled());
    QVERIFY(!control<QAction>("refreshAction")->isEnabled());

    // Nothing selected: nothing to edit, remove or mount.
    table()->clearSelection();
    // The name is passed as the failure message, since the four buttons share one check.
    for (const char *name : {"editButton", "minusButton", "mountButton", "openFolderButton"})
        QVERIFY2(!control<QPushButton>(name)->isEnabled(), name);
    QVERIFY(control<QPushButton>("addButton")->isEnabled());

    // The selection was cleared above, and the next checks are about the button of a selected
    // share.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    writeMountTable({stored[1]});
    // Asks for the mount state to be read now, so the test needn't wait for a periodic check.
    m_engine->controller.refreshRunningProcesses();
    QTRY_COMPARE(stateText(1), QStringLiteral("Connection lost"));
    QCOMPARE(stateText(0), QStringLiteral("Not mounted"));
    // The label changes with the mount state alone: B was selected before the refresh and hasn't
    // been clicked since.
    QCOMPARE(mount->text(), QStringLiteral("&Unmount"));

    // Nothing mounted: nothing to unmount.
    writeMountTable({});
    m_engine->controller.refreshRunningProcesses();
    QTRY_VERIFY(!control<QPushButton>("unmountAllButton")->isEnabled());
}

void TestPreferencesWindow::openFolder()
{
    const QList<SSHFSShare> stored = storeShares({makeShare(QStringLiteral("A"))});
    writeMountTable(stored);
    // A file manager on the session bus that writes down what it is asked to show.
    QTemporaryDir dir;
    const QString shown = dir.filePath(u"shown"_s);
    QProcess fileManager;
    // The helper's path comes from the build as a macro; its argument is the file it writes its
    // calls to.
    fileManager.start(QStringLiteral(FILE_MANAGER_SERVICE), {shown});
    // Runs on a failed check as well, since that is a plain return. It is declared after the
    // process object and so runs before that object is destroyed.
    const auto stop = qScopeGuard([&] {
        fileManager.kill();
        fileManager.waitForFinished();
    });
    // The helper's first output is taken as its sign of being ready. Clicking before that could
    // reach the bus while nobody answers.
    QVERIFY(fileManager.waitForReadyRead(30'000));
    openWindow();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(0));
    auto *open = control<QPushButton>("openFolderButton");
    QTRY_VERIFY(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    // Opens the file anew at each try and gives an empty result while it doesn't exist yet.
    const auto calls = [&] {
        QFile file(shown);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The record is the encoded URL, a tab, an empty field and a line end. Comparing the whole
    // content, not a part of it, also checks that the field after the tab is empty.
    QTRY_COMPARE(calls(), QUrl::fromLocalFile(stored[0].localMountPoint).toEncoded() + "\t\n");
}

// No file manager on the bus and no xdg-open: the line says why and where the path is, and
// says it no longer once the share is unmounted.
void TestPreferencesWindow::folderNothingOpensIsExplained()
{
    // A file manager on the session bus would answer the request, and the explanation under test
    // would not appear. The test checks this and doesn't try to arrange it.
    QVERIFY2(
        !QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.FileManager1"_s),
        "this test needs a session without a file manager");
    QTemporaryDir emptyBin;
    const QByteArray path = qgetenv("PATH");
    // A PATH with just an empty directory in it makes xdg-open impossible to find, whether or not
    // the machine has it.
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    // The variable belongs to the whole process, so it is put back even if a check below fails.
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    const QList<SSHFSShare> stored = storeShares({makeShare(QStringLiteral("A"))});
    writeMountTable(stored);
    openWindow();
    auto *open = control<QPushButton>("openFolderButton");
    QTRY_VERIFY(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    auto *line = control<QLabel>("statusHintLabel");
    QTRY_VERIFY(!line->text().isEmpty());
    QCOMPARE(line->text(),
             u"The folder %1 could not be opened: no file manager answered, and xdg-open (package "
             u"xdg-utils) is not installed. Its path is on the clipboard."_s.arg(stored[0].localMountPoint));
    // The message promises the path on the clipboard, so that is checked along with the text.
    QCOMPARE(QGuiApplication::clipboard()->text(), stored[0].localMountPoint);

    writeMountTable({});
    m_engine->controller.refreshRunningProcesses();
    // The text goes away through the mount state alone, without a click.
    QTRY_COMPARE(line->text(), QString());
}

void TestPreferencesWindow::thirdColumn_data()
{
    QTest::addColumn<SshfsDialect>("dialect");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("macFUSE") << SshfsDialect::macFuse << u"Volume Name"_s << u"A"_s;
    // libfuse's sshfs takes no volume name: the mount point says more.
    QTest::newRow("libfuse") << SshfsDialect::libfuse3 << u"Mount Point"_s << u"/home/alice/Remote/A"_s;
}

void TestPreferencesWindow::thirdColumn()
{
    QFETCH(SshfsDialect, dialect);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Copied from the running engine, so the path of the test's mount table is kept and only the
    // dialect differs.
    SystemProfile profile = m_engine->controller.profile();
    profile.dialect = dialect;
    // Safe to replace here because no window has been opened yet: one built earlier would refer to
    // the old engine.
    m_engine = std::make_unique<Engine>(profile, ShareList::shared());
    storeShares({makeShare(QStringLiteral("A"))});
    openWindow();
    QCOMPARE(table()->model()->headerData(2, Qt::Horizontal).toString(), title);
    // Column 2 shows different data, not just another title: the share's name for macFUSE, its
    // mount point for libfuse.
    QCOMPARE(table()->model()->index(0, 2).data().toString(), text);
}

// Another process writes the list: the window shows it without being told by this process,
// and its own changes afterwards keep what the other wrote.
void TestPreferencesWindow::commandLineChangesShowAtOnce()
{
    const QList<SSHFSShare> stored =
        storeShares({makeShare(QStringLiteral("A")), makeShare(QStringLiteral("B"))});
    openWindow();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));

    QCOMPARE(runCli({u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"From CLI"_s}).exitCode, 0);
    // One second instead of the default five, because the change should show at once and not at
    // some later periodic check.
    QTRY_COMPARE_WITH_TIMEOUT(table()->model()->rowCount(), 3, 1000);
    QCOMPARE(table()->model()->index(2, 0).data().toString(), QStringLiteral("From CLI"));
    // The first row goes: the selection stays with B, now one row up.
    QCOMPARE(runCli({u"remove"_s, u"A"_s}).exitCode, 0);
    QTRY_COMPARE_WITH_TIMEOUT(table()->model()->rowCount(), 2, 1000);
    QCOMPARE(selectedRow(), 0);
    // Compared by id, so it is known to be B itself and not merely a share in the row where A used
    // to be.
    QCOMPARE(m_window->viewController()->shares().first().id, stored[1].id);

    // Opening and leaving an editor is the window's own activity; it must not write back a list
    // from before the command line's changes.
    QTest::mouseClick(control<QPushButton>("addButton"), Qt::LeftButton);
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    QStringList names;
    for (const SSHFSShare &share : ShareStore::shared().loadShares())
        names << share.name;
    QCOMPARE(names, (QStringList{u"B"_s, u"From CLI"_s}));
}

void TestPreferencesWindow::commandLineEditSurvivesSave()
{
    storeShares({makeShare(QStringLiteral("A")), makeShare(QStringLiteral("B"))});
    openWindow();
    // Nothing waits for the window to take in the new port, so the actions below may start while
    // it still shows the old one.
    QCOMPARE(runCli({u"edit"_s, u"A"_s, u"--port"_s, u"2222"_s}).exitCode, 0);

    // Saving another share, and writing A back with the window's own action.
    doubleClick(rowCentre(1));
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("nameField"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("B2"));
    // Return in a field saves, as the Save button does.
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!m_window->viewController()->detailWindowController());
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(0));
    // Ctrl+S with A selected. A window that wrote back its earlier copy of A would undo the port
    // set by the command line.
    QTest::keyClick(table(), Qt::Key_S, Qt::ControlModifier);

    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    QCOMPARE(shares.size(), 2);
    // The command line's port survives both writes made from the window.
    QCOMPARE(shares[0].port, 2222);
    QCOMPARE(shares[1].name, QStringLiteral("B2"));
}

// Both edit the same share: each field keeps the change of whoever touched it.
void TestPreferencesWindow::commandLineEditWhileEditing()
{
    storeShares({makeShare(QStringLiteral("A"))});
    openWindow();
    doubleClick(rowCentre(0));
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("nameField"));
    name->selectAll();
    // Typed before the command line runs, so the name counts as touched by the user and the port
    // does not.
    QTest::keyClicks(name, QStringLiteral("From window"));

    // Changes both fields at once: the port should be taken over, the name should lose to what was
    // typed.
    QCOMPARE(runCli({u"edit"_s, u"A"_s, u"--port"_s, u"2222"_s, u"--name"_s, u"From CLI"_s}).exitCode, 0);
    auto *port = editor->findChild<QLineEdit *>(QStringLiteral("portField"));
    // The open editor updates its untouched field by itself, before anything is saved.
    QTRY_COMPARE_WITH_TIMEOUT(port->text(), QStringLiteral("2222"), 1000);
    QCOMPARE(name->text(), QStringLiteral("From window"));
    QTest::keyClick(name, Qt::Key_Return);

    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    QCOMPARE(shares.size(), 1);
    // Saving merges the two edits: the port from the command line and the name from the window end
    // up in one share.
    QCOMPARE(shares[0].port, 2222);
    QCOMPARE(shares[0].name, QStringLiteral("From window"));
}

void TestPreferencesWindow::keyboard()
{
    storeShares({makeShare(QStringLiteral("A")), makeShare(QStringLiteral("B"))});
    openWindow();
    table()->setFocus();
    // Two presses end in row 1 whether the first one enters row 0 or already leaves it, because
    // the last row is where the movement stops.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Down);
    QCOMPARE(selectedRow(), 1);

    // Tab leaves the table instead of walking its cells.
    QTest::keyClick(table(), Qt::Key_Tab);
    QVERIFY(!table()->hasFocus());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("addButton"));
    // Sent to whichever widget has the focus now, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(table()->hasFocus());

    QTest::keyClick(table(), Qt::Key_Return);
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    QCOMPARE(editor->share()->name, QStringLiteral("B"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->viewController()->detailWindowController());
    // Escape closed the editor and went no further; the same key in the table closes the window,
    // as checked at the end.
    QVERIFY(m_window->isVisible());

    QTest::keyClick(table(), Qt::Key_Delete);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), QStringLiteral("Delete the share “B”?"));
    QTest::keyClick(alert, Qt::Key_Escape);
    // The alert has to be gone before the next key, which is meant for the table.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ShareStore::shared().loadShares().size(), 2);

    QTest::keyClick(table(), Qt::Key_Escape);
    // No alert and no editor is open, so this Escape closes the window itself.
    QVERIFY(!m_window->isVisible());
}

void TestPreferencesWindow::expectNamedAndMnemonics(QWidget *window)
{
    // Shared by the buttons and the labels, since a key used twice in one window wouldn't lead
    // straight to one control.
    QSet<QChar> mnemonics;
    // Buttons whose every letter is another control's key go without one; checked at the end.
    QList<const QAbstractButton *> withoutKey;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo() asks whether the widget would be shown along with the window, so boxes
        // hidden on this platform are left out. Menus are windows of their own with their own
        // keys.
        if (!widget->isVisibleTo(window) || qobject_cast<QMenu *>(widget))
            continue;
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
                             qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTableView *>(widget);
        // A spin box contains a line edit of its own; the name belongs to the box, so the inner
        // field isn't asked for one.
        if (!control || widget->parent()->inherits("QAbstractSpinBox"))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        // The object name is the message, because a control without an accessible name has nothing
        // better to be identified by.
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(widget->objectName()));
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        // Voice control says what it reads: the name holds the label ("Remove…" is "Remove Share").
        const QString label =
            button ? QString(button->text()).remove(u'&').remove(u'…').trimmed() : QString();
        // For a field or a table the label is empty, and an empty text is contained in every name,
        // so this demands something of buttons alone.
        QVERIFY2(accessible->text(QAccessible::Name).contains(label, Qt::CaseInsensitive),
                 qPrintable(accessible->text(QAccessible::Name) + u" / "_s + label));
        if (!button || button->text() == QStringLiteral("Cancel"))
            continue; // Escape is Cancel's key
        const qsizetype amp = button->text().indexOf(u'&');
        if (amp < 0) {
            withoutKey << button;
            continue;
        }
        // A mark at the very end would have no letter after it, and the next line would read past
        // the text.
        QVERIFY2(amp + 1 < button->text().size(), qPrintable(button->text()));
        // Lower case, because "&Save" and "&show" would compete for the same key.
        const QChar key = button->text().at(amp + 1).toLower();
        QVERIFY2(!mnemonics.contains(key), qPrintable(button->text()));
        mnemonics << key;
    }
    // The key in a label moves the focus to its buddy, so it takes part in the same contest as the
    // buttons' keys. Labels without a buddy have no key to offer.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() && label->isVisibleTo(window)) {
            const qsizetype amp = label->text().indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(label->text()));
            const QChar key = label->text().at(amp + 1).toLower();
            QVERIFY2(!mnemonics.contains(key), qPrintable(label->text()));
            mnemonics << key;
        }
    }
    // Comes last because it needs the complete set, labels included. A keyless button "Go" passes
    // if both g and o are in use; if o is free, the check fails and names that letter.
    for (const QAbstractButton *button : std::as_const(withoutKey)) {
        for (const QChar letter : button->text().toLower()) {
            QVERIFY2(!letter.isLetter() || mnemonics.contains(letter),
                     qPrintable(button->text() + u" could have the key "_s + letter));
        }
    }
}

void TestPreferencesWindow::controlsAreNamedAndHaveMnemonics()
{
    storeShares({makeShare()});
    openWindow();
    // The same checks run on the window and on its editor, each with a set of keys of its own.
    expectNamedAndMnemonics(m_window.get());
    // The older name stays as the description.
    QCOMPARE(control<QPushButton>("minusButton")->accessibleDescription(), u"Delete Share"_s);
    doubleClick(rowCentre(0));
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    expectNamedAndMnemonics(editor);
}

void TestPreferencesWindow::doubleClickBelowRowsDoesNothing()
{
    storeShares({makeShare()});
    openWindow();
    // There is one row, so five row heights below its middle is empty space; the next line makes
    // sure of it.
    const QPoint below = rowCentre(0) + QPoint(0, 5 * table()->rowHeight(0));
    QVERIFY(!table()->indexAt(below).isValid());
    doubleClick(below);
    QCoreApplication::sendPostedEvents(); // whatever the click queued has run
    // Neither an alert about a missing selection nor an editor may appear.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!m_window->viewController()->detailWindowController());
}

void TestPreferencesWindow::rightClickSelectsRowUnderPointer()
{
    const QList<SSHFSShare> stored =
        storeShares({makeShare(QStringLiteral("A")), makeShare(QStringLiteral("B"))});
    writeMountTable({stored[1]});
    openWindow();
    // Sends the context menu event straight to the viewport, with the position both relative to it
    // and on the screen, as the window system would.
    const auto rightClick = [this](const QPoint &position) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                                table()->viewport()->mapToGlobal(position));
        QApplication::sendEvent(table()->viewport(), &event);
    };
    // Starts with A selected, so the right click on B has a selection to move.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(0));

    rightClick(rowCentre(1));
    // Counted separately because the selection should move to B and not be extended to it.
    QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(selectedRow(), 1);
    auto *menu = m_window->findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // Closed by hand so that the next right click starts without an open menu.
    menu->hide();

    // Below the rows there is no share to act on, so the selection is cleared and not left on B.
    rightClick(rowCentre(0) + QPoint(0, 5 * table()->rowHeight(0)));
    QVERIFY(table()->selectionModel()->selectedRows().isEmpty());

    // The menu's edit works on a mounted share like on any other.
    rightClick(rowCentre(1));
    const QList<QAction *> actions = menu->actions();
    // Looked up by text; the mnemonic mark and the ellipsis are part of it.
    const auto edit = std::find_if(actions.cbegin(), actions.cend(), [](const QAction *action) {
        return action->text() == QStringLiteral("&Edit…");
    });
    QVERIFY(edit != actions.cend());
    (*edit)->trigger();
    ShareDetailWindowController *editor = m_window->viewController()->detailWindowController();
    QVERIFY(editor);
    // The mounted share B is the one being edited, found by its id.
    QCOMPARE(editor->share()->id, stored[1].id);
}

void TestPreferencesWindow::editSavesBackToSameRow()
{
    const QList<SSHFSShare> stored = storeShares(
        {makeShare(QStringLiteral("A")), makeShare(QStringLiteral("B")), makeShare(QStringLiteral("C"))});
    openWindow();
    QSignalSpy changes(&ShareList::shared(), &ShareList::changed);

    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QTest::mouseClick(control<QPushButton>("editButton"), Qt::LeftButton);
    // Turns null when the editor is deleted, which the last line of the test waits for.
    QPointer<ShareDetailWindowController> editor = m_window->viewController()->detailWindowController();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->windowModality(), Qt::WindowModal);
    // The editor blocks the preferences window because that window is its parent; window modality
    // needs one.
    QCOMPARE(editor->parentWidget(), m_window.get());
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("nameField"));
    QCOMPARE(name->text(), QStringLiteral("B"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Renamed"));
    QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);

    // Only the name differs. The comparison covers order and the other fields too, so the share
    // must stay in its place with its id.
    QList<SSHFSShare> expected = stored;
    expected[1].name = QStringLiteral("Renamed");
    QCOMPARE(m_window->viewController()->shares(), expected);
    QCOMPARE(ShareStore::shared().loadShares(), expected);
    QCOMPARE(table()->model()->index(1, 0).data().toString(), QStringLiteral("Renamed"));
    // One from the list; the editor posts nothing itself.
    QTest::qWait(300);
    // The wait gives a second announcement time to arrive; without it, a late one would go
    // unnoticed.
    QCOMPARE(changes.count(), 1);
    QVERIFY(!m_window->viewController()->detailWindowController());
    // The editor is really deleted and not just hidden, so repeated edits don't pile up windows.
    QTRY_VERIFY(!editor);
}

void TestPreferencesWindow::cancelAfterEditsTouchesNothing()
{
    const QList<SSHFSShare> stored = storeShares({makeShare()});
    KeychainService::storePassword(QStringLiteral("secret"), stored[0].keychainAccount());
    // The stored bytes, not the decoded shares: writing the same list again in another form would
    // show here.
    const QByteArray document = UserSettings::open()->value(ShareStore::key).toByteArray();
    openWindow();
    QSignalSpy changes(&ShareList::shared(), &ShareList::changed);

    doubleClick(rowCentre(0));
    ShareDetailWindowController *editor = m_window->viewController()->detailWindowController();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // Touches several fields, the password among them, so cancelling has something to throw away
    // in the list and in the keyring.
    for (const char *field : {"nameField", "passwordField", "portField"})
        QTest::keyClicks(editor->findChild<QLineEdit *>(QLatin1String(field)), QStringLiteral("9"));
    QTest::mouseClick(editor->findChild<QCheckBox *>(QStringLiteral("autoMountCheck")), Qt::LeftButton);
    QTest::keyClick(editor, Qt::Key_Escape);

    // Reads the editor right after Escape, which relies on its deletion being left to the event
    // loop.
    QVERIFY(!editor->isVisible());
    QCOMPARE(UserSettings::open()->value(ShareStore::key).toByteArray(), document);
    QCOMPARE(m_window->viewController()->shares(), stored);
    QCOMPARE(KeychainService::loadPassword(stored[0].keychainAccount()), QStringLiteral("secret"));
    QCOMPARE(changes.count(), 0);
}

// The list is changed before the password is stored: a share removed meanwhile leaves nothing
// in the keyring.
void TestPreferencesWindow::shareRemovedWhileEditingKeepsNoPassword()
{
    const QList<SSHFSShare> stored = storeShares({makeShare(QStringLiteral("A"))});
    // Clears the account first, so a password found at the end could only come from this test.
    KeychainService::deletePassword(stored[0].keychainAccount());
    openWindow();
    doubleClick(rowCentre(0));
    ShareDetailWindowController *editor = waitForEditor();
    QVERIFY(editor);
    QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("passwordField")),
                     QStringLiteral("secret"));
    QCOMPARE(runCli({u"remove"_s, u"A"_s}).exitCode, 0);
    // Makes sure the window has taken in the removal before Save is clicked; the editor stays open
    // meanwhile.
    QTRY_COMPARE(table()->model()->rowCount(), 0);

    QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    // Saving fails visibly and doesn't bring back the share that was removed elsewhere.
    QCOMPARE(alert->text(), QStringLiteral("“A” could not be saved."));
    clickButton(alert, QStringLiteral("OK"));
    QVERIFY(ShareStore::shared().loadShares().isEmpty());
    // The typed password was not stored, as no share would be left that could use or delete it.
    QCOMPARE(KeychainService::loadPassword(stored[0].keychainAccount()), std::optional<QString>());
}

// The window shows no shares, and adding one writes nothing over the list.
void TestPreferencesWindow::unreadableListIsLeftAlone()
{
    // A JSON text that breaks off in the middle, so the value exists but can't be decoded. That is
    // a different case from having no list.
    QVERIFY(UserSettings::setValue(ShareStore::key, QByteArray("[{\"id\": 7")));
    QFile file(m_env->settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    const QDir folder = QFileInfo(m_env->settingsFile()).dir();
    // The names of all files in the folder, hidden ones included, so a backup or a temporary file
    // left behind would be noticed as well.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    // Recording starts before the window opens, because that is when the list is first read.
    LogRecorder log;
    openWindow();
    QCOMPARE(table()->model()->rowCount(), 0);
    // Said, with the file and the cause, instead of an empty list; nothing can be added to it.
    auto *problem = control<QLabel>("listProblemLabel");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(m_env->settingsFile()) && problem->text().contains(u"cannot be read"_s),
             qPrintable(problem->text()));
    // Adding to an apparently empty list would replace the unreadable one, so the button is off.
    QVERIFY(!control<QPushButton>("addButton")->isEnabled());
    // Read at every scan, logged once.
    for (int scan = 0; scan < 3; ++scan)
        ShareList::shared().shares();
    // Opening the window and three more reads give a single line between them, so repeated scans
    // don't fill the log.
    QCOMPARE(log.lines().filter(u"Failed to decode shares"_s).size(), 1);
    // Opened again by path and read from the start, so the comparison also holds if the file had
    // been replaced by another one.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), files);
}

void TestPreferencesWindow::editWithoutSelectionAlerts()
{
    storeShares({makeShare()});
    openWindow();
    table()->clearSelection();
    QVERIFY(!control<QPushButton>("editButton")->isEnabled());
    // What the Edit action does when nothing is selected.
    m_window->viewController()->editSelectedShare();
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->windowModality(), Qt::WindowModal);
    QCOMPARE(alert->text(), QStringLiteral("No selection"));
    QCOMPARE(alert->informativeText(), QStringLiteral("Please add or select a share"));
    clickButton(alert, QStringLiteral("OK"));
    QVERIFY(!m_window->viewController()->detailWindowController());
}

void TestPreferencesWindow::unmountAllAlerts()
{
    // Enabled only with something to unmount.
    writeMountTable(storeShares({makeShare(u"A"_s)}));
    openWindow();
    // The mount state arrives after the window is shown, so the button may need a moment.
    QTRY_VERIFY(control<QPushButton>("unmountAllButton")->isEnabled());
    QTest::mouseClick(control<QPushButton>("unmountAllButton"), Qt::LeftButton);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    // Unlike the alerts about a single share, this one blocks the whole application.
    QCOMPARE(alert->windowModality(), Qt::ApplicationModal);
    QCOMPARE(alert->icon(), QMessageBox::Warning);
    // The alert appears although the test's mount table still lists the share; nothing rewrites
    // that file here.
    QCOMPARE(alert->text(), QStringLiteral("Unmounting done"));
    QCOMPARE(alert->informativeText(), QStringLiteral("All shares should be unmounted now."));
    clickButton(alert, QStringLiteral("OK"));
}

void TestPreferencesWindow::stepperUpdatesFieldOnce()
{
    // Written before the window opens, so both controls start from it.
    UserSettings::setValue(QStringLiteral("connectionInterval"), 3);
    openWindow();
    auto *field = control<QLineEdit>("intervalTextField");
    auto *stepper = control<QSpinBox>("intervalStepper");
    QCOMPARE(field->text(), QStringLiteral("3"));
    QCOMPARE(stepper->value(), 3);
    // Starts here, so the write of 3 above isn't counted.
    const IntervalWrites writes;

    // One step up: 3 becomes 4 in the field, in the store and in a single announcement.
    QTest::keyClick(stepper, Qt::Key_Up);
    QCOMPARE(field->text(), QStringLiteral("4"));
    QCOMPARE(UserSettings::open()->value(QStringLiteral("connectionInterval")).toLongLong(), 4);
    QCOMPARE(writes.count(), 1);
    // Passing through the field afterwards is no change of its own.
    field->setFocus();
    // Moving the focus on makes the field finish its editing; with the value unchanged, it must
    // not write it again.
    stepper->setFocus();
    QCOMPARE(writes.count(), 1);
}

void TestPreferencesWindow::intervalField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("posts"); // 0: nothing changed
    // The field holds 3 beforehand, and each row gives what is typed over it, what it shows in the
    // end and how many writes follow.
    QTest::newRow("number") << u"10"_s << u"10"_s << 1;
    QTest::newRow("zero turns checks off") << u"0"_s << u"0"_s << 1;
    QTest::newRow("emptied means zero") << QString() << u"0"_s << 1;
    // Anything but digits is refused as it is typed.
    QTest::newRow("letters") << u"abc"_s << u"3"_s << 0;
    // The letter is dropped and the digits before it count.
    QTest::newRow("trailing letter") << u"22x"_s << u"22"_s << 1;
    // The minus sign is refused and the 5 after it accepted, so no negative interval can be
    // entered.
    QTest::newRow("minus sign") << u"-5"_s << u"5"_s << 1;
    // Nine digits are taken and the last three dropped. 123456789 still fits the int of the spin
    // box next to the field, whose limit is 2147483647.
    QTest::newRow("too many digits") << u"123456789012"_s << u"123456789"_s << 1;
}

void TestPreferencesWindow::intervalField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, posts);
    UserSettings::setValue(QStringLiteral("connectionInterval"), 3);
    openWindow();
    auto *field = control<QLineEdit>("intervalTextField");
    auto *off = control<QLabel>("intervalOffLabel");
    // The note belongs to an interval of 0, and 3 is set.
    QVERIFY(!off->isVisible());
    const IntervalWrites writes;

    field->setFocus();
    field->selectAll();
    // keyClicks() with an empty text would press nothing and leave the selected 3 in place, so the
    // field is emptied with Backspace.
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, typed);
    // Confirms the entry; an empty field turns into 0 at this point.
    QTest::keyClick(field, Qt::Key_Return);
    // Leaving the field after confirming announces nothing more.
    control<QPushButton>("addButton")->setFocus();

    QCOMPARE(field->text(), shown);
    // The stepper follows what was typed, so its next step starts from the new value.
    QCOMPARE(control<QSpinBox>("intervalStepper")->value(), shown.toInt());
    QCOMPARE(UserSettings::open()->value(QStringLiteral("connectionInterval")).toLongLong(),
             shown.toLongLong());
    QCOMPARE(writes.count(), posts);
    QCOMPARE(off->isVisible(), shown == u"0"_s);
}

void TestPreferencesWindow::checkBoxSettings_data()
{
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("visible");
    // Linux desktops have no Dock: the box is hidden, the setting still kept.
    QTest::newRow("Dock icon") << QStringLiteral("hideDockCheckbox") << QStringLiteral("hideDockIcon")
                               << false;
    QTest::newRow("unmount on quit") << QStringLiteral("unmountOnQuitCheckbox")
                                     << QStringLiteral("UnmountOnQuit") << true;
}

void TestPreferencesWindow::checkBoxSettings()
{
    QFETCH(QString, checkBox);
    QFETCH(QString, key);
    QFETCH(bool, visible);
    // Starts from true, so the first click switches the setting off and the second on, and both
    // directions are seen in the store.
    UserSettings::setValue(key, true);
    openWindow();
    auto *box = control<QCheckBox>(checkBox.toLatin1().constData());
    QCOMPARE(box->isVisible(), visible);
    QVERIFY(box->isChecked());
    // click() works on a hidden box as well, which the Dock row needs; a mouse event would have no
    // visible target.
    box->click();
    // Read from newly opened settings: the change is stored by the click itself and not when the
    // window closes.
    QCOMPARE(UserSettings::open()->value(key).toBool(), false);
    box->click();
    QCOMPARE(UserSettings::open()->value(key).toBool(), true);
}

// Typed as a user does: 4 MiB at first, 0 for the kernel's, kept in KiB.
void TestPreferencesWindow::readAheadWindow()
{
    openWindow();
    auto *window = control<QSpinBox>("readAheadSpinBox");
    // The value with nothing stored, as the environment is new.
    QCOMPARE(window->text(), u"4 MiB"_s);
    window->setFocus();
    // On a spin box this leaves out prefix and suffix, so the typed 0 replaces just the number.
    window->selectAll();
    QTest::keyClicks(window, u"0"_s);
    QTest::keyClick(window, Qt::Key_Return);
    // At 0 the box shows words in place of a number and a unit.
    QCOMPARE(window->text(), u"the kernel's"_s);
    QCOMPARE(UserSettings::open()->value(u"ReadAheadKiB"_s).toLongLong(), 0);
    QTest::keyClick(window, Qt::Key_Up);
    // One step is 1 MiB in the window and 1024 KiB in the store.
    QCOMPARE(UserSettings::open()->value(u"ReadAheadKiB"_s).toLongLong(), 1024);
}

// Minutes in the window, seconds in the file: 10 minutes at first, 0 for no time kept.
void TestPreferencesWindow::keepConnectionsOpen()
{
    openWindow();
    auto *kept = control<QSpinBox>("keepConnectionsSpinBox");
    QCOMPARE(kept->text(), u"10 min"_s);
    // Checked because a bare "10 min" doesn't tell a screen reader what is being set.
    QCOMPARE(kept->accessibleName(), u"Keep connections open after unmounting"_s);
    kept->setFocus();
    kept->selectAll();
    QTest::keyClicks(kept, u"0"_s);
    QTest::keyClick(kept, Qt::Key_Return);
    QCOMPARE(kept->text(), u"no"_s);
    QCOMPARE(UserSettings::open()->value(u"KeepConnectionsOpen"_s).toLongLong(), 0);
    QTest::keyClick(kept, Qt::Key_Up);
    // One step up from 0 is one minute, stored as 60 seconds.
    QCOMPARE(UserSettings::open()->value(u"KeepConnectionsOpen"_s).toLongLong(), 60);
}

void TestPreferencesWindow::lastUpdateCheck_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    // Made without a time zone, so it is local time, and the label is expected to show 15:04
    // without conversion.
    const QDateTime checked(QDate(2024, 1, 5), QTime(15, 4));
    // An invalid QVariant tells the test to store nothing at all.
    QTest::newRow("none on record") << QVariant() << QStringLiteral("Never");
    // Only a real date counts: neither a text that reads like one nor a number is converted, so
    // both show as "Never".
    QTest::newRow("a text") << QVariant(QStringLiteral("2024-01-05T15:04:00")) << QStringLiteral("Never");
    QTest::newRow("a number") << QVariant(1704467040) << QStringLiteral("Never");
    QTest::newRow("invalid date") << QVariant(QDateTime()) << QStringLiteral("Never");
    // The time is formatted with the same locale instead of being spelled out, since the space
    // before AM or PM differs between Qt versions. The date part relies on the US English locale
    // set in initTestCase().
    QTest::newRow("a date") << QVariant(checked)
                            << QStringLiteral("Jan 5, 2024 ") +
                                   QLocale().toString(checked.time(), QLocale::ShortFormat);
}

void TestPreferencesWindow::lastUpdateCheck()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    // Storing an invalid value would leave an entry behind; the first row needs a key that isn't
    // there.
    if (stored.isValid())
        UserSettings::setValue(QStringLiteral("SULastCheckTime"), stored);
    openWindow();
    QCOMPARE(control<QLabel>("lastUpdateCheck")->text(), shown);
}

void TestPreferencesWindow::version()
{
    // Set up before the window opens, because the version is logged while it opens.
    LogRecorder log;
    openWindow();
    QCOMPARE(control<QLabel>("versionTextField")->text(), QStringLiteral("v 1.0"));
    // A whole line has to be equal to the version, not merely contain it.
    QVERIFY(log.lines().contains(QStringLiteral("1.0")));
}

void TestPreferencesWindow::launchAtLogin_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<bool>("turnOn");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("stored");
    // /bin/true starts and reports success without doing anything, so this row tests what follows
    // a successful launch.
    QTest::newRow("on") << QStringLiteral("/bin/true") << true
                        << QStringLiteral("Login-Helper wurde erfolgreich aktiviert.") << true;
    QTest::newRow("off") << QStringLiteral("/bin/true") << false
                         << QStringLiteral("Login-Helper wurde erfolgreich deaktiviert.") << false;
    // The opposite of the wish is stored; the check box keeps what the user set.
    QTest::newRow("launcher missing") << QStringLiteral("/nonexistent/hollowmere-helper") << true
                                      << QStringLiteral("Fehler beim Aktivieren des Login-Helpers!") << false;
}

void TestPreferencesWindow::launchAtLogin()
{
    QFETCH(QString, launcher);
    QFETCH(bool, turnOn);
    QFETCH(QString, line);
    QFETCH(bool, stored);
    // To be switched off, the item has to be on when the window reads its state.
    if (!turnOn)
        UserSettings::setValue(QStringLiteral("LoginItemEnabled"), true);
    openWindow();
    // Set after the window exists and before the click, which is what makes use of the launcher.
    m_window->viewController()->setLauncherPath(launcher);
    auto *checkBox = control<QCheckBox>("loginCheckbox");
    QCOMPARE(checkBox->isChecked(), !turnOn); // shows the stored state; a fresh install is off
    // Begins after opening, so the log is expected to hold exactly the one line caused by the
    // click.
    LogRecorder log;
    // Near the left edge, on the box itself: a check box reacts on its indicator and label, and
    // the middle of a stretched one may lie beside both.
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(4, checkBox->height() / 2));
    QCOMPARE(log.lines(), QStringList{line});
    QCOMPARE(UserSettings::open()->value(QStringLiteral("LoginItemEnabled")).toBool(), stored);
    // Follows the user's wish and not the stored state. With the launcher missing the box stays
    // checked while false is stored.
    QCOMPARE(checkBox->isChecked(), turnOn);
    // The autostart file exists exactly when the setting is stored as on, so a failed start leaves
    // none behind.
    QCOMPARE(QFile::exists(LoginItems::autostartEntryPath()), stored);
}

void TestPreferencesWindow::screenshot()
{
    storeShares({makeShare(QStringLiteral("Projects")), makeShare(QStringLiteral("Photos"))});
    // What the tray app writes at its first start.
    UserSettings::setValue(QStringLiteral("connectionInterval"), 3);
    openWindow();
    // Selects a share so the picture shows the buttons in use.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(0));
    // Saves a picture and compares it with nothing; the test fails only if the window can't be
    // brought up.
    saveScreenshot(m_window.get(), QStringLiteral("preferences-window.png"));
}

// Supplies main() with an application object fit for widgets and runs the slots in their order of
// declaration. The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestPreferencesWindow)
#include "tst_preferenceswindow.moc"
