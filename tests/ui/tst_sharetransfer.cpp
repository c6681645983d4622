/*
 * Drives the preferences window with simulated keys and clicks, then checks the result in the
 * widgets, the stored shares and the keychain. One temporary folder serves the whole run and
 * stands in for the system configuration directory, while the environment, engine and window are
 * rebuilt for each test. A test writes its share files first and opens the window afterwards, so
 * the window starts from known content. Results that arrive through the event loop are polled for,
 * not read at once.
 */
#include "fixtures/Engine.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ExportedShares.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "ui/editor/ShareDetailWindowController.h"
#include "ui/preferences/PreferencesViewController.h"
#include "ui/preferences/PreferencesWindowController.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The window's Export… and Import… through their file dialogs, typed into as a person does, and
// the system's managed shares in the window and the editor.
class TestShareTransfer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void exportThenImportThroughTheWindow();
    void unreadableFileIsAlerted();
    void managedShareIsShownReadOnly();
    void unreadableManagedListIsShown();

private:
    void openWindow();
    template <typename T> T *control(const char *name) const;
    // Types the path into the file dialog that the button's mnemonic opens, then Return.
    void chooseFile(Qt::Key mnemonic, const QString &path) const;
    static QMessageBox *waitForAlert();
    // Lies under the folder that initTestCase puts in XDG_CONFIG_DIRS. The file exists only in
    // tests that write it, and cleanup removes it again.
    QString managedFile() const { return m_folder.filePath(u"Hollowmere/shares.json"_s); }
    QByteArray settingsBytes() const;

    QTemporaryDir m_folder;
    // These three build on each other in this order, so destruction in reverse takes the window
    // before the engine and the engine before the environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<PreferencesWindowController> m_window;
};

// The locale is fixed because the tests compare message texts word for word. The managed file's
// directory and XDG_CONFIG_DIRS are both in place before watch() is called on the shared list.
void TestShareTransfer::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(QDir().mkpath(QFileInfo(managedFile()).path()));
    qputenv("XDG_CONFIG_DIRS", m_folder.path().toUtf8());
    ShareList::shared().watch();
}

void TestShareTransfer::init()
{
    m_env = std::make_unique<TestEnvironment>();
    SystemProfile profile = SystemProfile::forLinux(SystemProfile::defaultResourceDir());
    profile.mountInfoPath = QDir(m_env->root()).filePath(u"mountinfo"_s);
    // Opening for writing creates an empty file, so the engine reads a mount table with no entries
    // instead of the machine's own.
    QFile table(profile.mountInfoPath);
    QVERIFY(table.open(QIODevice::WriteOnly));
    m_engine = std::make_unique<Engine>(profile, ShareList::shared());
}

// The window goes first because it was built on the engine's controller and state. The managed
// file is deleted by hand, since its folder outlives the test and the next one would otherwise
// start with a managed share.
void TestShareTransfer::cleanup()
{
    m_window.reset();
    m_engine.reset();
    QFile::remove(managedFile());
    m_env.reset();
}

void TestShareTransfer::openWindow()
{
    m_window = std::make_unique<PreferencesWindowController>(m_engine->controller, m_engine->state);
    m_window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Finds the control by object name and type together, so a name on another kind of widget counts
// as not found. That aborts the run, which lets callers use the pointer unchecked.
template <typename T> T *TestShareTransfer::control(const char *name) const
{
    T *found = m_window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void TestShareTransfer::chooseFile(Qt::Key mnemonic, const QString &path) const
{
    // A mnemonic works in the active window, which the closed dialog may have left to none.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), mnemonic, Qt::AltModifier);
    QFileDialog *dialog = nullptr;
    // The condition also stores the dialog: the cast gives null while no modal widget is up or it
    // is of another kind, and the wait goes on.
    QVERIFY(QTest::qWaitFor(
        [&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Where the dialog starts: its file name field.
    auto *field = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(field);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // Selects whatever the field already holds, so the typed path replaces it instead of being
    // added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, path);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
}

// Gives null when no message box becomes modal in time. QVERIFY cannot be used here because it
// returns without a value, so each caller checks the pointer.
QMessageBox *TestShareTransfer::waitForAlert()
{
    QMessageBox *alert = nullptr;
    return QTest::qWaitFor(
               [&] { return (alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); })
               ? alert
               : nullptr;
}

QByteArray TestShareTransfer::settingsBytes() const
{
    QFile file(m_env->settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestShareTransfer::exportThenImportThroughTheWindow()
{
    SSHFSShare web = makeShare(u"web"_s);
    web.password = u"hunter2"_s;
    const SSHFSShare backup = makeShare(u"backup"_s);
    QVERIFY(writeShares({web, backup}));
    {
        // The block closes the file, which flushes the managed share to disk before the window
        // opens.
        QFile managed(managedFile());
        QVERIFY(managed.open(QIODevice::WriteOnly));
        managed.write(ShareStore::encode({makeShare(u"team"_s)}));
    }
    openWindow();
    const QString path = QDir(m_env->root()).filePath(u"exported.json"_s);
    chooseFile(Qt::Key_X, path);
    QFile exported(path);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    QCOMPARE(bytes, ExportedShares::text({web, backup}));
    // Only the user's own shares are exported, and without the password.
    QVERIFY(!bytes.contains("hunter2") && !bytes.contains("team"));
    QVERIFY(control<QLabel>("statusHintLabel")->text().contains(path));

    QVERIFY(writeShares({backup}));
    // The window began with three shares: web, backup and team. Waiting for two proves it has seen
    // the shortened list; otherwise the wait for three below could pass on the old one.
    QTRY_COMPARE(m_window->viewController()->shares().size(), 2); // backup and the managed one
    chooseFile(Qt::Key_I, path);
    QTRY_COMPARE(m_window->viewController()->shares().size(), 3);
    // The export carried no password, so the imported share has to equal web without one.
    web.password.reset();
    QCOMPARE(ShareList::shared().readOwn(nullptr), std::optional(QList<SSHFSShare>{backup, web}));
    QCOMPARE(control<QLabel>("statusHintLabel")->text(),
             u"Imported from %1: 1 added, 1 skipped as already there."_s.arg(path));
    // Both shares are now stored, so the same file adds 0 and skips 2, and the list stays at two.
    chooseFile(Qt::Key_I, path);
    QTRY_COMPARE(control<QLabel>("statusHintLabel")->text(),
                 u"Imported from %1: 0 added, 2 skipped as already there."_s.arg(path));
    QCOMPARE(ShareList::shared().readOwn(nullptr)->size(), 2);
}

void TestShareTransfer::unreadableFileIsAlerted()
{
    const SSHFSShare stored = makeShare();
    QVERIFY(writeShares({stored}));
    const QString path = QDir(m_env->root()).filePath(u"broken.json"_s);
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Valid JSON, but an object where an array is expected, so this reaches the format check and
    // not a syntax error.
    broken.write("{}");
    broken.close();
    openWindow();
    chooseFile(Qt::Key_I, path);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    QCOMPARE(alert->text(), u"No shares were imported."_s);
    QVERIFY2(alert->informativeText().contains(path) &&
                 alert->informativeText().contains(u"not a JSON array"_s),
             qPrintable(alert->informativeText()));
    QTest::keyClick(alert, Qt::Key_Return);
    QCOMPARE(ShareList::shared().readOwn(nullptr), std::optional(QList<SSHFSShare>{stored}));
}

void TestShareTransfer::managedShareIsShownReadOnly()
{
    const SSHFSShare own = makeShare(u"own"_s);
    SSHFSShare managed = makeShare(u"team"_s);
    QVERIFY(writeShares({own}));
    QFile file(managedFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ShareStore::encode({managed}));
    file.close();
    // Taken before the window opens, to show at the end that saving a managed share's password
    // leaves the settings file unchanged to the byte.
    const QByteArray settings = settingsBytes();
    openWindow();
    auto *table = control<QTableView>("tableView");
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(table->model()->index(1, 0).data().toString(), u"team (managed)"_s);

    table->setFocus();
    // Managed shares come after the user's own, so team is row 1.
    table->selectRow(1);
    QVERIFY(!control<QPushButton>("minusButton")->isEnabled());
    // The key still gets an answer although the button is disabled: an alert naming the managed
    // file.
    QTest::keyClick(table, Qt::Key_Delete);
    QMessageBox *alert = waitForAlert();
    QVERIFY(alert);
    QVERIFY2(alert->informativeText().contains(managedFile()), qPrintable(alert->informativeText()));
    QTest::keyClick(alert, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QTest::mouseClick(control<QPushButton>("editButton"), Qt::LeftButton);
    ShareDetailWindowController *editor = m_window->viewController()->detailWindowController();
    QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
    auto *name = editor->findChild<QLineEdit *>(u"nameField"_s);
    QVERIFY(name->isReadOnly());
    QTest::keyClicks(name, u"renamed"_s);
    QCOMPARE(name->text(), u"team"_s);
    QVERIFY(!editor->findChild<QCheckBox *>(u"autoMountCheck"_s)->isEnabled());
    QVERIFY(editor->findChild<QLabel *>(u"managedLabel"_s)->text().contains(managedFile()));
    // The password is the one field tried here that stays editable. It is saved in the keychain
    // under the share's account, not in either share file.
    auto *password = editor->findChild<QLineEdit *>(u"passwordField"_s);
    QVERIFY(!password->isReadOnly());
    password->setFocus();
    QTest::keyClicks(password, u"mine"_s);
    QTest::mouseClick(editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);
    QTRY_VERIFY(!m_window->viewController()->detailWindowController());
    QCOMPARE(KeychainService::loadPassword(managed.keychainAccount()), std::optional(u"mine"_s));
    QCOMPARE(settingsBytes(), settings);
    KeychainService::deletePassword(managed.keychainAccount());
}

void TestShareTransfer::unreadableManagedListIsShown()
{
    const SSHFSShare own = makeShare(u"own"_s);
    QVERIFY(writeShares({own}));
    QFile file(managedFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An array that is never closed fails to parse. The user's own share must still be listed and
    // adding must stay possible, with the problem shown in a label.
    file.write("[");
    file.close();
    openWindow();
    QCOMPARE(control<QTableView>("tableView")->model()->rowCount(), 1);
    auto *problem = control<QLabel>("listProblemLabel");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(managedFile()) && problem->text().contains(u"cannot be read"_s),
             qPrintable(problem->text()));
    QVERIFY(control<QPushButton>("addButton")->isEnabled());
}

QTEST_MAIN(TestShareTransfer)
#include "tst_sharetransfer.moc"
