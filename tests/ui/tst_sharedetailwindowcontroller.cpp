/*
 * Drives one real, shown editor window per test and checks it from three sides: the widgets found
 * by object name, the shares its save callback receives, and the password in the keychain. A test
 * builds a share, usually from richShare(), seeds the keychain if the case needs it, and only then
 * calls openEditor(), because the form is filled at that point. It then types, clicks or sets
 * text, and saves. The callback collects results in m_saved, which starts empty for each data row
 * along with a fresh TestEnvironment. Most tests compare m_saved with the input share, so a value
 * that changes without being edited shows up as well.
 */
#include "Screenshot.h"
#include "fixtures/RefusedFieldValues.h"
#include "fixtures/Shares.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "mount/trust/RefusedPassword.h"
#include "ui/editor/ShareDetailWindowController.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The share editor against the session's Secret Service: how the form is filled from a share
// and read back into one, and what reaches the keychain.
class TestShareDetailWindowController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, not just once per function, so the
    // rows of one table share neither environment nor editor.
    void init();
    void cleanup();

    // A slot whose name ends in _data is not a test of its own: it fills the table for the
    // function of the same name, which then runs once per row and reads the columns with QFETCH.
    // The names in addColumn and QFETCH must agree, as must the types.
    void fillsFormFromShare_data();
    void fillsFormFromShare();
    void withoutShareNothingHappens();
    void fieldChecks_data();
    void fieldChecks();
    void unusedNumberIsNotChecked();
    void mendedProblemMovesNothing();
    void storedWrongValueIsShownAndSaves_data();
    void storedWrongValueIsShownAndSaves();
    void saveCheck_data();
    void saveCheck();
    void optionsOfTheDialect_data();
    void optionsOfTheDialect();
    void identityFilePath_data();
    void identityFilePath();
    void textsStoredAsTyped();
    void password_data();
    void password();
    void onSaveGetsTheCompleteShare();
    void mixedStateStoresFalse();
    void showInFileManagerSaves_data();
    void showInFileManagerSaves();
    void keyboard_data();
    void keyboard();
    void identityFileChooser_data();
    void identityFileChooser();
    void folderChooser_data();
    void folderChooser();
    void folderChoiceAfterEditorClosedIsDropped();
    void screenshot();

private:
    // accept() is public and virtual in QDialog, so the call through the base pointer still runs
    // the file dialog's own override, with its handling of the selected file.
    static void accept(QDialog *dialog) { dialog->accept(); } // the file dialog's own is protected
    ShareDetailWindowController *openEditor(const std::optional<SSHFSShare> &share,
                                            SshfsDialect dialect = SshfsDialect::macFuse);
    QPushButton *saveButton() const;
    QLineEdit *field(const char *name) const;
    QCheckBox *checkBox(const char *name) const;
    void save();
    static SSHFSShare richShare();

    // Declared before m_editor so that, should cleanup() not run, members are still destroyed in
    // the needed order: the editor first, then the environment it was opened in.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ShareDetailWindowController> m_editor;
    // What the editor handed to the save callback, in order. An empty list after save() means that
    // the editor held the save back, and more than one entry means that it saved twice.
    QList<SSHFSShare> m_saved;
};

// The order matters to fillsFormFromShare(), which pairs these names by index with its list of
// expected states. A new check box needs an entry at the same position in both;
// mixedStateStoresFalse() uses the names in any order but lists the matching share flags itself.
const char *const checkBoxNames[] = {
    "reconnectCheck",      "autoCacheCheck",           "noReadaheadCheck",           "directIOCheck",
    "followSymlinksCheck", "disableHardlinkCheck",     "strictHostKeyCheckingCheck", "noAppleDoubleCheck",
    "kernelCacheCheck",    "serverAliveIntervalCheck", "serverAliveCountMaxCheck",   "cacheTimeoutCheck",
    "deferPermissions",    "autoMountCheck",           "showInFileManagerCheck"};

// The environment comes first because tests store passwords in the keychain before they open an
// editor.
void TestShareDetailWindowController::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_saved.clear();
}

void TestShareDetailWindowController::cleanup()
{
    // The editor goes before the environment, so that it never outlives the session it works
    // against. The pointer may already be empty when a test closed the editor itself; reset() then
    // does nothing.
    m_editor.reset();
    m_env.reset();
}

// Replaces any editor of the same test, so pointers to widgets from an earlier call are dead
// afterwards. The result stays owned by m_editor. With std::nullopt, setShare() is not called at
// all, which is the state withoutShareNothingHappens() looks at.
ShareDetailWindowController *
TestShareDetailWindowController::openEditor(const std::optional<SSHFSShare> &share, SshfsDialect dialect)
{
    m_editor = std::make_unique<ShareDetailWindowController>(dialect);
    if (share)
        m_editor->setShare(*share);
    // Returning true tells the editor that the share was taken. The callback only records it and
    // does not touch ShareList, which lets onSaveGetsTheCompleteShare() count the list's signals
    // as the editor's own doing.
    m_editor->setOnSave([this](const SSHFSShare &saved) {
        m_saved << saved;
        return true;
    });
    m_editor->show();
    // Key clicks and focus need a window that is really on screen. QVERIFY cannot be used here,
    // because on failure it returns without a value, so a failure ends the whole run through
    // qFatal.
    if (!QTest::qWaitForWindowExposed(m_editor.get()))
        qFatal("the editor was not shown");
    return m_editor.get();
}

// Finds the widget by its object name, so the names used in the tests must match those set in the
// editor. A wrong name stops the run with that name in the message instead of passing a null
// pointer on to the caller.
QLineEdit *TestShareDetailWindowController::field(const char *name) const
{
    auto *found = m_editor->findChild<QLineEdit *>(QLatin1String(name));
    if (!found)
        qFatal("no field %s", name);
    return found;
}

QCheckBox *TestShareDetailWindowController::checkBox(const char *name) const
{
    auto *found = m_editor->findChild<QCheckBox *>(QLatin1String(name));
    if (!found)
        qFatal("no check box %s", name);
    return found;
}

QPushButton *TestShareDetailWindowController::saveButton() const
{
    // The search takes in nested children, and a file dialog opened from the editor is one of them
    // and can have a button box of its own. Ask for the Save button while no such dialog is open.
    return m_editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
}

void TestShareDetailWindowController::save()
{
    // A click on a disabled button has no effect, so save() can be called in any state; whether
    // anything was saved must be read from m_saved.
    QTest::mouseClick(saveButton(), Qt::LeftButton);
}

// Every field differs from the defaults, so a field left out of the form shows up.
SSHFSShare TestShareDetailWindowController::richShare()
{
    // The password text here is deliberately not what the form shows: the password field is filled
    // from the keychain, and this text must come back unchanged. The switches for interval and
    // count are off while the one for the cache timeout is on, so tests that need a number checked
    // have to turn its switch on first.
    return SSHFSShare{.name = QStringLiteral("Name"),
                      .host = QStringLiteral("host.example.org"),
                      .user = QStringLiteral("login"),
                      .password = QStringLiteral("stored-form"),
                      .identityFilePath = std::nullopt,
                      .remotePath = QStringLiteral("/remote"),
                      .localMountPoint = QStringLiteral("/mnt/local"),
                      .port = 2201,
                      .volumeName = QStringLiteral("Volume"),
                      .options = QStringLiteral("-o allow_other"),
                      .reconnect = false,
                      .autoCache = false,
                      .noReadahead = false,
                      .directIO = true,
                      .followSymlinks = false,
                      .disableHardlink = true,
                      .strictHostKeyChecking = true,
                      .noAppleDouble = false,
                      .kernelCache = false,
                      .serverAliveInterval = 42,
                      .serverAliveIntervalUse = false,
                      .serverAliveCountMax = 7,
                      .serverAliveCountMaxUse = false,
                      .cacheTimeout = 301,
                      .cacheTimeoutUse = true,
                      .deferPermissions = true,
                      .autoMount = true,
                      .authMethod = SSHFSAuthMethod::password,
                      .autoMountOnLogin = true,
                      .showInFileManager = false};
}

void TestShareDetailWindowController::fillsFormFromShare_data()
{
    QTest::addColumn<QString>("storedPassword");
    // An empty storedPassword column means that no keychain item is created, not that an empty one
    // is stored.
    QTest::newRow("with a keychain item") << QStringLiteral("from the keychain");
    QTest::newRow("without a keychain item") << QString();
}

void TestShareDetailWindowController::fillsFormFromShare()
{
    QFETCH(QString, storedPassword);
    const SSHFSShare share = richShare();
    // Must happen before openEditor(), which is when the form reads the keychain. The account name
    // comes from the share, so the same share has to be opened.
    if (!storedPassword.isEmpty())
        KeychainService::storePassword(storedPassword, share.keychainAccount());
    openEditor(share);

    QCOMPARE(field("nameField")->text(), share.name);
    QCOMPARE(field("hostField")->text(), share.host);
    QCOMPARE(field("loginField")->text(), share.user);
    // In the row without an item this expects an empty field, which also proves that the share's
    // own password text "stored-form" is not used as a fallback.
    QCOMPARE(field("passwordField")->text(), storedPassword);
    QCOMPARE(field("passwordField")->echoMode(), QLineEdit::Password);
    QCOMPARE(field("identityFilePathField")->text(), QString());
    QCOMPARE(field("portField")->text(), QStringLiteral("2201"));
    QCOMPARE(field("remotePathField")->text(), share.remotePath);
    QCOMPARE(field("localPathField")->text(), share.localMountPoint);
    QCOMPARE(field("volumeNameField")->text(), share.volumeName);
    QCOMPARE(field("serverAliveInterval")->text(), QStringLiteral("42"));
    QCOMPARE(field("serverAliveCountMax")->text(), QStringLiteral("7"));
    QCOMPARE(field("cacheTimeout")->text(), QStringLiteral("301"));
    // The switches that cost something say what, the cache with its own seconds.
    QCOMPARE(checkBox("cacheTimeoutCheck")->toolTip(),
             u"Cache listings for 301 s: changes on the server show up to 301 s late"_s);
    // The tooltip follows the field while it is edited: from 301 s as stored to 20 s, without a
    // save in between.
    field("cacheTimeout")->setText(u"20"_s);
    QVERIFY(checkBox("cacheTimeoutCheck")->toolTip().startsWith(u"Cache listings for 20 s:"_s));
    QVERIFY(checkBox("followSymlinksCheck")->toolTip().contains(u"deletes the target"_s));
    // In the order of checkBoxNames. The true entries, at indexes 3, 5, 6, 11, 12 and 13, are
    // directIO, disableHardlink, strictHostKeyChecking, cacheTimeoutUse, deferPermissions and
    // autoMount of richShare().
    const QList<bool> expectedChecks = {false, false, false, true, false, true, true, false,
                                        false, false, false, true, true,  true, false};
    for (qsizetype i = 0; i < expectedChecks.size(); ++i)
        QVERIFY2(checkBox(checkBoxNames[i])->isChecked() == expectedChecks[i], checkBoxNames[i]);
    // A check box enables nothing: the interval stays editable while its box is off.
    QVERIFY(field("serverAliveInterval")->isEnabled());
}

void TestShareDetailWindowController::withoutShareNothingHappens()
{
    openEditor(std::nullopt);
    QCOMPARE(field("nameField")->text(), QString());
    // With no share to write into, a save must neither reach the callback nor close the window.
    save();
    QVERIFY(m_saved.isEmpty());
    QVERIFY(m_editor->isVisible());
}

void TestShareDetailWindowController::fieldChecks_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem"); // empty: accepted
    const QString badPort = QStringLiteral("The port is a number from 1 to 65535.");
    const QString digitsOnly = QStringLiteral("Only the digits 0 to 9.");
    QTest::newRow("server") << u"hostField"_s << u"files.example.org"_s << QString();
    QTest::newRow("login with a dash inside") << u"loginField"_s << u"a-b"_s << QString();
    QTest::newRow("login empty") << u"loginField"_s << u""_s << QString();
    QTest::newRow("mount point /") << u"localPathField"_s << u"/"_s << QString();
    // The command line refuses the same values with the same words (tst_cli).
    for (const RefusedFieldValue &refused : refusedFieldValues())
        QTest::addRow("%s", refused.row)
            << QString::fromLatin1(refused.control) << refused.value << refused.reason;
    // The range is tested at both ends, 1 and 65535. Leading zeros are accepted and read as
    // decimal, so "0022" is saved as 22, while a sign or a blank is refused even though the number
    // behind it would be in range.
    QTest::newRow("port 22") << u"portField"_s << u"22"_s << QString();
    QTest::newRow("port 1") << u"portField"_s << u"1"_s << QString();
    QTest::newRow("port 65535") << u"portField"_s << u"65535"_s << QString();
    QTest::newRow("port leading zeros") << u"portField"_s << u"0022"_s << QString();
    QTest::newRow("port 99999") << u"portField"_s << u"99999"_s << badPort;
    QTest::newRow("port 22x") << u"portField"_s << u"22x"_s << badPort;
    QTest::newRow("port abc") << u"portField"_s << u"abc"_s << badPort;
    QTest::newRow("port empty") << u"portField"_s << u""_s << badPort;
    QTest::newRow("port signed") << u"portField"_s << u"+22"_s << badPort;
    QTest::newRow("port blank first") << u"portField"_s << u" 22"_s << badPort;
    // Zero is a valid interval, unlike a port of zero, which lies outside the range named in the
    // message.
    QTest::newRow("interval 0") << u"serverAliveInterval"_s << u"0"_s << QString();
    QTest::newRow("interval 120") << u"serverAliveInterval"_s << u"120"_s << QString();
    QTest::newRow("interval signed") << u"serverAliveInterval"_s << u"+1"_s << digitsOnly;
    QTest::newRow("interval decimal") << u"serverAliveInterval"_s << u"2.5"_s << digitsOnly;
    QTest::newRow("count letters") << u"serverAliveCountMax"_s << u"abc"_s << digitsOnly;
    QTest::newRow("count empty") << u"serverAliveCountMax"_s << u""_s << digitsOnly;
    // Not ASCII digits, though Unicode calls them digits.
    QTest::newRow("count Arabic-Indic digits") << u"serverAliveCountMax"_s << u"\u0662\u0662"_s << digitsOnly;
    // This is 2^63 - 1, the largest value a signed 64-bit number holds. The next row consists of
    // digits only but is larger than that, so it gets a message about size and not the one about
    // digits.
    QTest::newRow("timeout largest") << u"cacheTimeout"_s << u"9223372036854775807"_s << QString();
    QTest::newRow("timeout twenty digits")
        << u"cacheTimeout"_s << u"12345678901234567890"_s << u"The number is too large."_s;
}

void TestShareDetailWindowController::fieldChecks()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    SSHFSShare share = richShare();
    // A number is checked only while its switch is on. With the values of richShare() the bad
    // interval and count rows would be accepted, so all three switches are turned on here.
    share.serverAliveIntervalUse = share.serverAliveCountMaxUse = share.cacheTimeoutUse = true;
    openEditor(share);
    // The starting point must be free of problems; otherwise a disabled Save button further down
    // would say nothing about the text under test.
    QVERIFY(saveButton()->isEnabled());
    QLineEdit *edited = field(fieldName.toLatin1().constData());
    edited->setFocus();
    // Selecting the stored text makes both ways of entering the new one replace it instead of
    // adding to it.
    edited->selectAll();
    // QTest types printable Latin-1 only; a long text is pasted, as a user would.
    const bool typeable = text.size() <= 64 && text.toLatin1() == text.toUtf8() &&
                          std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
    if (!typeable)
        edited->insert(text);
    else
        QTest::keyClicks(edited, text);
    // keyClicks() with an empty text presses nothing and leaves the stored value selected, so the
    // rows for an empty field delete it with a key of their own.
    if (text.isEmpty())
        QTest::keyClick(edited, Qt::Key_Backspace);

    // Checked while typing: the field says why, and Save waits.
    QCOMPARE(edited->toolTip(), problem);
    QCOMPARE(saveButton()->isEnabled(), problem.isEmpty());
    auto *problems = m_editor->findChild<QLabel *>(QStringLiteral("problemLabel"));
    QCOMPARE(problems->isVisible(), !problem.isEmpty());
    if (!problem.isEmpty())
        QVERIFY2(problems->text().contains(problem), qPrintable(problems->text()));
    // Return acts like Save. With a problem in the form it must do nothing: no share arrives and
    // the window stays open. Without one, exactly one share arrives and the window closes.
    QTest::keyClick(edited, Qt::Key_Return);
    QCOMPARE(m_saved.size(), problem.isEmpty() ? 1 : 0);
    QCOMPARE(m_editor->isVisible(), !problem.isEmpty());
    // Compares numbers, not texts, so the row "0022" expects a port of 22.
    if (problem.isEmpty() && fieldName == QLatin1String("portField"))
        QCOMPARE(m_saved.first().port, text.toLongLong());
}

// A problem that goes leaves the controls where they were: the pointer stays on what it was on.
void TestShareDetailWindowController::mendedProblemMovesNothing()
{
    SSHFSShare share = richShare();
    // An empty host is a problem from the start, so the message is visible before anything is
    // typed.
    share.host.clear();
    openEditor(share);
    auto *problems = m_editor->findChild<QLabel *>(QStringLiteral("problemLabel"));
    QVERIFY(problems->isVisible());
    // Positions are taken relative to the editor, so a window that the desktop moves does not
    // count as a change. The button box is included because it holds the buttons a pointer may be
    // resting on.
    const auto places = [this] {
        QList<QPoint> found;
        for (const QLineEdit *edit : m_editor->findChildren<QLineEdit *>())
            found << edit->mapTo(m_editor.get(), QPoint());
        found << m_editor->findChild<QDialogButtonBox *>()->mapTo(m_editor.get(), QPoint());
        return found;
    };
    const QList<QPoint> before = places();
    const QSize sizeBefore = m_editor->size();
    QTest::keyClicks(field("hostField"), u"files.test"_s);
    QVERIFY(!problems->isVisible());
    // Hiding the label only schedules a new layout. It is forced here, as otherwise the comparison
    // would see the old positions and pass even if the controls were about to move.
    m_editor->layout()->activate();
    QCOMPARE(m_editor->size(), sizeBefore);
    QCOMPARE(places(), before);
}

void TestShareDetailWindowController::unusedNumberIsNotChecked()
{
    // The interval's switch is off: its number is not used, so it never holds up Save.
    const SSHFSShare share = richShare();
    openEditor(share);
    QLineEdit *interval = field("serverAliveInterval");
    interval->setText(u"-1"_s);
    QVERIFY(saveButton()->isEnabled());
    QCOMPARE(interval->toolTip(), QString());

    // The click turns the switch from off to on, and the "-1" already in the field becomes a
    // problem although its text did not change.
    checkBox("serverAliveIntervalCheck")->click();
    QCOMPARE(interval->toolTip(), u"The number cannot be negative."_s);
    QVERIFY(!saveButton()->isEnabled());
    // The mixed state counts as off.
    checkBox("serverAliveIntervalCheck")->setCheckState(Qt::PartiallyChecked);
    QVERIFY(saveButton()->isEnabled());
    checkBox("serverAliveIntervalCheck")->setCheckState(Qt::Unchecked);

    // The field still says "-1" here. Saving succeeds because the switch is off, and the share
    // keeps its stored interval of 42 instead of taking the text.
    save();
    QCOMPARE(m_saved.size(), 1);
    // No whole number of the editor's kind: the stored one stays.
    QCOMPARE(m_saved.first().serverAliveInterval, share.serverAliveInterval);
    QCOMPARE(m_saved.first().serverAliveIntervalUse, false);
}

void TestShareDetailWindowController::storedWrongValueIsShownAndSaves_data()
{
    QTest::addColumn<qint64>("port");
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<bool>("intervalUsed");
    QTest::addColumn<QString>("portReason");
    QTest::addColumn<QString>("intervalReason");
    const QString badPort = u"The port is a number from 1 to 65535."_s;
    const QString negative = u"The number cannot be negative."_s;
    // As the command line or an older version stored them.
    QTest::newRow("port 99999") << qint64(99999) << qint64(15) << true << badPort << QString();
    QTest::newRow("port -1") << qint64(-1) << qint64(15) << true << badPort << QString();
    // The port is reported but the interval is not: its switch is off, so -5 gets no reason
    // although it is negative.
    QTest::newRow("port 99999, interval -5 off")
        << qint64(99999) << qint64(-5) << false << badPort << QString();
    QTest::newRow("interval -5 in use") << qint64(22) << qint64(-5) << true << QString() << negative;
}

// A stored value that breaks a rule is shown with the reason, and never keeps the user from
// saving what else they changed; a value typed anew is checked as ever.
void TestShareDetailWindowController::storedWrongValueIsShownAndSaves()
{
    QFETCH(qint64, port);
    QFETCH(qint64, interval);
    QFETCH(bool, intervalUsed);
    QFETCH(QString, portReason);
    QFETCH(QString, intervalReason);
    SSHFSShare share = richShare();
    share.port = port;
    share.serverAliveInterval = interval;
    share.serverAliveIntervalUse = intervalUsed;
    openEditor(share);
    QCOMPARE(field("portField")->text(), QString::number(port));
    QCOMPARE(field("portField")->toolTip(), portReason);
    QCOMPARE(field("serverAliveInterval")->toolTip(), intervalReason);
    // The reasons are shown, yet Save stays available, because these values came with the share
    // and were not typed.
    QVERIFY(saveButton()->isEnabled());

    // The exemption covers only the stored value itself: 99999 as loaded lets Save through, 99998
    // as typed does not. A valid 2222 then clears both the reason and the block.
    field("portField")->setText(u"99998"_s);
    QVERIFY(!saveButton()->isEnabled());
    field("portField")->setText(u"2222"_s);
    QCOMPARE(field("portField")->toolTip(), QString());
    QVERIFY(saveButton()->isEnabled());
    save();
    QCOMPARE(m_saved.size(), 1);
    QCOMPARE(m_saved.first().port, 2222);
    // An interval of -5 comes back as -5, whether it is in use or not. Changing the port must not
    // repair, reset or drop another stored value.
    QCOMPARE(m_saved.first().serverAliveInterval, interval);
    QCOMPARE(m_saved.first().serverAliveIntervalUse, intervalUsed);
}

void TestShareDetailWindowController::saveCheck_data()
{
    QTest::addColumn<bool>("proceed");
    QTest::newRow("allowed") << true;
    QTest::newRow("refused") << false;
}

void TestShareDetailWindowController::saveCheck()
{
    QFETCH(bool, proceed);
    const SSHFSShare share = richShare();
    openEditor(share);
    // Holds the editor's continuation, so the test decides when the check answers and can look at
    // the state in between.
    std::function<void(bool)> answer;
    QList<SSHFSShare> asked;
    m_editor->setSaveCheck([&](const SSHFSShare &edited, std::function<void(bool)> proceedWith) {
        asked << edited;
        answer = std::move(proceedWith);
    });
    field("localPathField")->setText(QStringLiteral("/mnt/elsewhere"));
    field("passwordField")->setText(QStringLiteral("typed"));
    save();

    // Nothing is stored while the check has not answered, and Save cannot be pressed twice.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().localMountPoint, QStringLiteral("/mnt/elsewhere"));
    QVERIFY(m_saved.isEmpty());
    QVERIFY(!saveButton()->isEnabled());
    QCOMPARE(KeychainService::loadPassword(share.keychainAccount()), std::nullopt);
    // The checks follow directly, without waiting for events, so the rest of the save has to run
    // inside this call.
    answer(proceed);

    QCOMPARE(m_saved.size(), proceed ? 1 : 0);
    QCOMPARE(m_editor->isVisible(), !proceed);
    // Save is available again after either answer; after a refusal the user can change the form
    // and try once more.
    QCOMPARE(saveButton()->isEnabled(), true);
    // No item existed before, so a refusal has to leave the keychain without one. The typed
    // password may be stored only after the check agreed.
    QCOMPARE(KeychainService::loadPassword(share.keychainAccount()),
             proceed ? std::optional(QStringLiteral("typed")) : std::nullopt);
}

void TestShareDetailWindowController::optionsOfTheDialect_data()
{
    QTest::addColumn<SshfsDialect>("dialect");
    QTest::addColumn<bool>("shown");
    QTest::newRow("macFUSE") << SshfsDialect::macFuse << true;
    // libfuse's sshfs refuses these options.
    QTest::newRow("libfuse") << SshfsDialect::libfuse3 << false;
}

void TestShareDetailWindowController::optionsOfTheDialect()
{
    QFETCH(SshfsDialect, dialect);
    QFETCH(bool, shown);
    const SSHFSShare share = richShare();
    openEditor(share, dialect);
    QCOMPARE(checkBox("noAppleDoubleCheck")->isVisible(), shown);
    QCOMPARE(checkBox("deferPermissions")->isVisible(), shown);
    QCOMPARE(field("volumeNameField")->isVisible(), shown);
    QCOMPARE(m_editor->findChild<QLabel *>(QStringLiteral("volumeNameLabel"))->isVisible(), shown);
    QVERIFY(checkBox("kernelCacheCheck")->isVisible());
    save();
    // Hidden or not, the stored values come back unchanged.
    QCOMPARE(m_saved.size(), 1);
    // Compares the whole share. In the libfuse row this covers volumeName, noAppleDouble and
    // deferPermissions, whose controls cannot be seen but whose stored values must survive.
    QCOMPARE(m_saved.first(), share);
}

void TestShareDetailWindowController::identityFilePath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QString>>("stored");
    // An emptied field must give no path at all, not an empty one. Three blanks are a path like
    // any other and are not trimmed.
    QTest::newRow("empty is none") << QString() << std::optional<QString>();
    QTest::newRow("blanks are kept") << QStringLiteral("   ")
                                     << std::optional<QString>(QStringLiteral("   "));
    QTest::newRow("a path") << QStringLiteral("/home/a/.ssh/id_ed25519")
                            << std::optional<QString>(QStringLiteral("/home/a/.ssh/id_ed25519"));
}

void TestShareDetailWindowController::identityFilePath()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, stored);
    SSHFSShare share = richShare();
    // A path is stored beforehand so that the empty row proves the removal of an existing value.
    share.identityFilePath = QStringLiteral("/previous/key");
    openEditor(share);
    QCOMPARE(field("identityFilePathField")->text(), QStringLiteral("/previous/key"));
    field("identityFilePathField")->setText(text);
    save();
    QCOMPARE(m_saved.size(), 1);
    QCOMPARE(m_saved.first().identityFilePath, stored);
}

void TestShareDetailWindowController::textsStoredAsTyped()
{
    openEditor(richShare());
    // Blanks at either end are kept, as trimming them would change what the user typed without a
    // word.
    field("nameField")->setText(QStringLiteral(" Name "));
    field("loginField")->setText(QStringLiteral("login "));
    field("remotePathField")->clear();
    // An empty mount point is refused (fieldChecks), a full path with a blank at the end is not.
    field("localPathField")->setText(QStringLiteral("/mnt/local "));
    field("volumeNameField")->setText(QStringLiteral(" "));
    save();

    QCOMPARE(m_saved.size(), 1);
    const SSHFSShare &saved = m_saved.first();
    QCOMPARE(saved.name, QStringLiteral(" Name "));
    QCOMPARE(saved.user, QStringLiteral("login "));
    QCOMPARE(saved.remotePath, QString());
    QCOMPARE(saved.localMountPoint, QStringLiteral("/mnt/local "));
    QCOMPARE(saved.volumeName, QStringLiteral(" "));
}

void TestShareDetailWindowController::password_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<QString>>("after");
    QTest::newRow("replaced") << QStringLiteral("old") << QStringLiteral("new")
                              << std::optional<QString>(QStringLiteral("new"));
    // Clearing the password field removes the keychain item; it does not leave one with an empty
    // password behind.
    QTest::newRow("removed") << QStringLiteral("old") << QString() << std::optional<QString>();
    QTest::newRow("added") << QString() << QStringLiteral(" new ")
                           << std::optional<QString>(QStringLiteral(" new "));
}

void TestShareDetailWindowController::password()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, after);
    const SSHFSShare share = richShare();
    if (!before.isEmpty())
        KeychainService::storePassword(before, share.keychainAccount());
    openEditor(share);
    field("passwordField")->setText(typed);
    save();

    QCOMPARE(KeychainService::loadPassword(share.keychainAccount()), after);
    QCOMPARE(m_saved.size(), 1);
    // The typed password goes to the keychain only. The share given to the callback still carries
    // the text it was opened with.
    QCOMPARE(m_saved.first().password, share.password);
}

void TestShareDetailWindowController::onSaveGetsTheCompleteShare()
{
    const SSHFSShare share = richShare();
    // Created before the editor opens, so a signal sent while the form is being filled would be
    // counted too.
    QSignalSpy changes(&ShareList::shared(), &ShareList::changed);
    openEditor(share);
    field("nameField")->setText(QStringLiteral("Edited"));
    save();

    QCOMPARE(m_saved.size(), 1);
    SSHFSShare expected = share;
    expected.name = QStringLiteral("Edited");
    // id, password, options, authMethod and autoMountOnLogin have no control and come back as given.
    QCOMPARE(m_saved.first(), expected);
    // The list announces what is stored; the editor itself stores and posts nothing.
    QCOMPARE(changes.count(), 0);
    // share() still returns the share as it was set, with the old name. The edited one is
    // available only through the callback.
    QCOMPARE(m_editor->share(), std::optional(share));
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QVERIFY(!m_editor->isVisible());
}

void TestShareDetailWindowController::mixedStateStoresFalse()
{
    SSHFSShare share = richShare();
    // Six of these flags are true in richShare(), so their becoming false can only come from the
    // mixed state.
    openEditor(share);
    for (const char *name : checkBoxNames)
        checkBox(name)->setCheckState(Qt::PartiallyChecked);
    save();

    QCOMPARE(m_saved.size(), 1);
    const SSHFSShare &saved = m_saved.first();
    for (bool flag :
         {saved.reconnect, saved.autoCache, saved.noReadahead, saved.directIO, saved.followSymlinks,
          saved.disableHardlink, saved.strictHostKeyChecking, saved.noAppleDouble, saved.kernelCache,
          saved.serverAliveIntervalUse, saved.serverAliveCountMaxUse, saved.cacheTimeoutUse,
          saved.deferPermissions, saved.autoMount, saved.showInFileManager})
        QVERIFY(!flag);
}

void TestShareDetailWindowController::showInFileManagerSaves_data()
{
    QTest::addColumn<SshfsDialect>("dialect");
    QTest::addColumn<bool>("stored");
    QTest::newRow("libfuse, turned off") << SshfsDialect::libfuse3 << true;
    QTest::newRow("libfuse, turned on") << SshfsDialect::libfuse3 << false;
    QTest::newRow("macFUSE, turned off") << SshfsDialect::macFuse << true;
}

// Shown on every platform; a click on it is what is saved.
void TestShareDetailWindowController::showInFileManagerSaves()
{
    QFETCH(SshfsDialect, dialect);
    QFETCH(bool, stored);
    SSHFSShare share = richShare();
    share.showInFileManager = stored;
    openEditor(share, dialect);
    QCheckBox *box = checkBox("showInFileManagerCheck");
    QVERIFY(box->isVisibleTo(m_editor.get()));
    QCOMPARE(box->isChecked(), stored);
    QCOMPARE(box->accessibleName(), u"Show in the file manager"_s);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    save();

    QCOMPARE(m_saved.size(), 1);
    SSHFSShare expected = share;
    // The only difference allowed: a stored true must come back as false and the other way round,
    // with the rest of the share as it was.
    expected.showInFileManager = !stored;
    QCOMPARE(m_saved.first(), expected);
}

void TestShareDetailWindowController::keyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Return saves") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false;
}

void TestShareDetailWindowController::keyboard()
{
    QFETCH(int, key);
    QFETCH(bool, saved);
    const SSHFSShare share = richShare();
    KeychainService::storePassword(QStringLiteral("kept"), share.keychainAccount());
    // The server refused the stored password: the same ssh asked for it again.
    const QString account = share.keychainAccount();
    // Identifies who is asking, built from this process and the prompt. The calls below must use
    // the same asker, since a refusal is recognised by the same one asking again.
    const QString asker = RefusedPassword::asker(SystemProfile::current(), QCoreApplication::applicationPid(),
                                                 QStringLiteral("login@server's password: "));
    // The first request is answered with the stored password. A second one from the same asker
    // then means that the password did not work, which the comparison below confirms before the
    // editor comes into play.
    RefusedPassword::ask(account, asker);
    RefusedPassword::answered(account, asker);
    QCOMPARE(RefusedPassword::ask(account, asker), RefusedPassword::Ask::refused);
    // In the Escape row the note is still there at the end. The guard removes it even when a
    // failing check leaves the function early.
    const auto forget = qScopeGuard([&] { RefusedPassword::forget(account); });
    openEditor(share);
    QLineEdit *password = field("passwordField");
    password->setFocus();
    password->selectAll();
    QTest::keyClicks(password, QStringLiteral("typed"));
    // The key goes to the password field, not to a button, so this also covers that the field lets
    // Return and Escape through to the window.
    QTest::keyClick(password, Qt::Key(key));

    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_saved.size(), saved ? 1 : 0);
    // After Escape the typed text is dropped and the old password stays in the keychain.
    QCOMPARE(KeychainService::loadPassword(share.keychainAccount()),
             saved ? QStringLiteral("typed") : QStringLiteral("kept"));
    // A password typed and saved may go out; the refused one stays kept back.
    QCOMPARE(RefusedPassword::isNoted(account), !saved);
}

void TestShareDetailWindowController::identityFileChooser_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("start"); // empty: the dialog's own default
    // When both folders exist, .sshfs is preferred to .ssh.
    QTest::newRow("both folders") << QStringList{QStringLiteral(".sshfs"), QStringLiteral(".ssh")}
                                  << QStringLiteral(".sshfs");
    QTest::newRow("only .ssh") << QStringList{QStringLiteral(".ssh")} << QStringLiteral(".ssh");
    QTest::newRow("neither") << QStringList() << QString();
}

void TestShareDetailWindowController::identityFileChooser()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, start);
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    // Set before the editor opens the file dialog, so the start folder is looked up in the
    // temporary home. The guard is declared after the temporary folder and therefore puts HOME
    // back before that folder is deleted.
    qputenv("HOME", home.path().toUtf8());
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", previousHome); });
    for (const QString &folder : folders)
        QVERIFY(QDir(home.path()).mkpath(folder));
    // The dialog accepts existing files only, so the file has to be created, though it may be
    // empty.
    const QString key = home.filePath(QStringLiteral("id_test"));
    QFile keyFile(key);
    QVERIFY(keyFile.open(QIODevice::WriteOnly));
    keyFile.close();

    openEditor(richShare());
    // An edit that is not saved yet. Choosing a file must fill its own field without loading the
    // form afresh and losing this text.
    field("passwordField")->setText(QStringLiteral("unchanged"));
    QTest::mouseClick(m_editor->findChild<QPushButton *>(QStringLiteral("chooseIdentityFileButton")),
                      Qt::LeftButton);
    auto *dialog = m_editor->findChild<QFileDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Identity File auswählen"));
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    if (start.isEmpty())
        QVERIFY(!dialog->directory().absolutePath().startsWith(home.path()));
    else
        QCOMPARE(dialog->directory().absolutePath(), home.filePath(start));

    dialog->selectFile(key);
    accept(dialog);
    QCOMPARE(field("identityFilePathField")->text(), key);
    QCOMPARE(field("passwordField")->text(), QStringLiteral("unchanged"));
}

void TestShareDetailWindowController::folderChooser_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestShareDetailWindowController::folderChooser()
{
    QFETCH(bool, chosen);
    QTemporaryDir folder;
    const SSHFSShare share = richShare();
    openEditor(share);
    QTest::mouseClick(m_editor->findChild<QPushButton *>(QStringLiteral("chooseLocalPathButton")),
                      Qt::LeftButton);
    auto *dialog = m_editor->findChild<QFileDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Ordner auswählen"));
    QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
    // Unlike the chooser for the identity file, this one does not block the editor, so the editor
    // can be closed while it is open. The next test covers that case.
    QCOMPARE(dialog->windowModality(), Qt::NonModal);

    if (chosen) {
        // Nothing is selected in the list, so accepting a dialog in Directory mode yields the
        // folder it is showing.
        dialog->setDirectory(folder.path());
        accept(dialog);
    } else {
        dialog->reject();
    }
    const QString expected = chosen ? folder.path() : share.localMountPoint;
    // The chosen path is written by a queued call, so the test has to let events run until it
    // arrives. After a cancel the field already holds the stored path.
    QTRY_COMPARE(field("localPathField")->text(), expected);
    QCOMPARE(field("volumeNameField")->text(), share.volumeName);
}

void TestShareDetailWindowController::folderChoiceAfterEditorClosedIsDropped()
{
    QTemporaryDir folder;
    openEditor(richShare());
    QTest::mouseClick(m_editor->findChild<QPushButton *>(QStringLiteral("chooseLocalPathButton")),
                      Qt::LeftButton);
    // A QPointer turns null when the dialog is deleted, which the last check relies on; a plain
    // pointer would dangle.
    QPointer<QFileDialog> dialog = m_editor->findChild<QFileDialog *>();
    QVERIFY(dialog);
    dialog->setDirectory(folder.path());
    // The choice is made, but the editor goes before the queued write runs.
    accept(dialog);
    // Destroys the dialog as well, as it is a child of the editor.
    m_editor.reset();
    QCoreApplication::sendPostedEvents(); // the queued write, had it outlived the editor
    QVERIFY(!dialog);
}

void TestShareDetailWindowController::screenshot()
{
    SSHFSShare share = makeShare(QStringLiteral("Projects"));
    share.identityFilePath = QStringLiteral("/home/alice/.ssh/id_ed25519");
    // Uses the dialect of the running platform, so the picture shows the controls that users of
    // that platform see.
    openEditor(share, SystemProfile::current().dialect);
    saveScreenshot(m_editor.get(), QStringLiteral("share-editor.png"));
}

// Supplies main() with an application object that can show widgets. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestShareDetailWindowController)
#include "tst_sharedetailwindowcontroller.moc"
