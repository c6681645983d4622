/*
 * Opens the share editor on a fixed share, saves it through the real widgets, and compares three
 * results: the password field, the recorded log lines and the shares passed to the save callback.
 * Both tests start with openEditor(), which fills m_editor and installs a callback that appends to
 * m_saved. init() gives a test a new environment, recorder and empty list, and cleanup() takes
 * them down in reverse order, so the editor is gone before what it ran in.
 */
#include "fixtures/LogRecorder.h"
#include "fixtures/Shares.h"
#include "fixtures/TestEnvironment.h"
#include "ui/editor/ShareDetailWindowController.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The share editor when the Secret Service cannot be reached: this process runs with a session
// bus address that leads nowhere, so every keychain call fails.
class TestShareDetailKeychainFailure : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void unreadablePasswordShowsEmptyAndIsKept();
    void failedWriteStillReachesOnSave();

private:
    void openEditor();
    QLineEdit *passwordField() const;
    void save();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<LogRecorder> m_log;
    std::unique_ptr<ShareDetailWindowController> m_editor;
    const SSHFSShare m_share = makeShare();
    QList<SSHFSShare> m_saved;
};

void TestShareDetailKeychainFailure::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_log = std::make_unique<LogRecorder>();
    m_saved.clear();
}

void TestShareDetailKeychainFailure::cleanup()
{
    m_editor.reset();
    m_log.reset();
    m_env.reset();
}

void TestShareDetailKeychainFailure::openEditor()
{
    m_editor = std::make_unique<ShareDetailWindowController>(SshfsDialect::libfuse3);
    m_editor->setShare(m_share);
    m_editor->setOnSave([this](const SSHFSShare &saved) {
        m_saved << saved;
        return true;
    });
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

QLineEdit *TestShareDetailKeychainFailure::passwordField() const
{
    return m_editor->findChild<QLineEdit *>(QStringLiteral("passwordField"));
}

void TestShareDetailKeychainFailure::save()
{
    QTest::mouseClick(m_editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);
}

void TestShareDetailKeychainFailure::unreadablePasswordShowsEmptyAndIsKept()
{
    openEditor();
    QCOMPARE(passwordField()->text(), QString());
    // The failed read leaves no log line either, so a line found after save() can come from the
    // save alone.
    QCOMPARE(m_log->lines(), QStringList());

    // An empty field after a failed read says nothing about the stored password: no removal
    // is attempted, so not even a failed one is logged.
    save();
    QCOMPARE(m_saved.size(), 1);
    QCOMPARE(m_log->lines(), QStringList());
}

void TestShareDetailKeychainFailure::failedWriteStillReachesOnSave()
{
    openEditor();
    passwordField()->setText(QStringLiteral("new secret"));
    m_editor->findChild<QLineEdit *>(QStringLiteral("nameField"))->setText(QStringLiteral("Edited"));
    save();

    const QStringList lines = m_log->lines();
    // One failed write gives exactly one line. It carries the error text but must not repeat the
    // typed password, which would otherwise end up in the log.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Keychain error: ")), qPrintable(lines.first()));
    QVERIFY(!lines.first().contains(QStringLiteral("new secret")));
    // The keychain error does not stop the save: the callback gets the edited name under the
    // unchanged id, and the editor closes as after a normal save.
    QCOMPARE(m_saved.size(), 1);
    QCOMPARE(m_saved.first().name, QStringLiteral("Edited"));
    QCOMPARE(m_saved.first().id, m_share.id);
    QVERIFY(!m_editor->isVisible());
}

QTEST_MAIN(TestShareDetailKeychainFailure)
#include "tst_sharedetailkeychainfailure.moc"
