/*
 * Puts questions to a real DialogPromptPresenter and works the dialogs it opens with synthetic
 * clicks and keys, checking both what the dialog shows and what comes back. Each test clears
 * m_answer, calls ask() with a callback that fills it, finds the open dialog through
 * shownDialog(), answers it and then waits for the callback. The presenter and m_answer outlive a
 * single test, so the reset has to come before each ask(), or an earlier answer would satisfy the
 * wait.
 */
#include "DialogPromptPresenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The tray app's questions, answered the way a user does: by keyboard and mouse.
class TestDialogPromptPresenter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hostKeyAcceptedWithTheMouse_data();
    void hostKeyAcceptedWithTheMouse();
    void hostKeyCancelledWithEscape();
    void codeTypedAndHidden();
    void missingPasswordMayBeRemembered_data();
    void missingPasswordMayBeRemembered();

private:
    template <typename Dialog> Dialog *shownDialog();
    // The outer optional tells whether the callback ran, the inner one what it brought: unset is
    // no answer yet, set but holding an empty optional is a cancelled question, and set with a
    // string is an answer.
    std::optional<std::optional<QString>> m_answer;
    DialogPromptPresenter m_presenter;
};

// Runs the event loop until a visible top-level widget of the wanted type turns up, and returns
// null if the wait times out, so callers check the pointer before using it.
template <typename Dialog> Dialog *TestDialogPromptPresenter::shownDialog()
{
    Dialog *found = nullptr;
    [[maybe_unused]] const bool shown = QTest::qWaitFor([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // topLevelWidgets() lists hidden widgets too; without the visibility test, a closed
            // dialog that still exists could be taken for the new one.
            if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    return found;
}

// The true flag makes this a question answered by buttons in a message box; the tests that pass
// false expect a field to type in.
const PromptPresenter::Question hostKey{
    QUuid::createUuid(), u"Archive"_s,
    u"The authenticity of host '[127.0.0.1]:2222' can't be established.\nED25519 key fingerprint is "
    u"SHA256:abc.\nAre you sure you want to continue connecting (yes/no/[fingerprint])?"_s,
    true, nullptr};

void TestDialogPromptPresenter::hostKeyAcceptedWithTheMouse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::newRow("remember") << u"Accept and Remember"_s << PromptPresenter::acceptAndRemember();
    QTest::newRow("once") << u"Accept Once"_s << PromptPresenter::acceptOnce();
}

void TestDialogPromptPresenter::hostKeyAcceptedWithTheMouse()
{
    QFETCH(QString, button);
    QFETCH(QString, expected);
    m_answer.reset();
    m_presenter.ask(hostKey, [this](std::optional<QString> answer) { m_answer = answer; });
    auto *box = shownDialog<QMessageBox>();
    QVERIFY(box);
    QVERIFY(box->windowTitle().contains(u"Archive"_s));
    QCOMPARE(box->text(), hostKey.text);
    QPushButton *accept = nullptr;
    // The loop goes on past the wanted button, so that each button in the box is checked for an
    // accessible name.
    for (QAbstractButton *each : box->buttons()) {
        QVERIFY(!each->accessibleName().isEmpty());
        if (each->text() == button)
            accept = qobject_cast<QPushButton *>(each);
    }
    QVERIFY(accept);
    QTest::mouseClick(accept, Qt::LeftButton);
    QTRY_VERIFY(m_answer.has_value());
    QCOMPARE(*m_answer, std::optional<QString>(expected));
}

void TestDialogPromptPresenter::hostKeyCancelledWithEscape()
{
    m_answer.reset();
    m_presenter.ask(hostKey, [this](std::optional<QString> answer) { m_answer = answer; });
    auto *box = shownDialog<QMessageBox>();
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(m_answer.has_value());
    // Escape must still run the callback, with an empty optional; silence would fail the wait
    // above instead.
    QCOMPARE(*m_answer, std::optional<QString>());
}

void TestDialogPromptPresenter::codeTypedAndHidden()
{
    m_answer.reset();
    const PromptPresenter::Question code{QUuid::createUuid(), u"Archive"_s, u"Verification code: "_s, false,
                                         nullptr};
    m_presenter.ask(code, [this](std::optional<QString> answer) { m_answer = answer; });
    auto *dialog = shownDialog<QInputDialog>();
    QVERIFY(dialog);
    QVERIFY(dialog->windowTitle().contains(u"Archive"_s));
    QCOMPARE(dialog->labelText(), code.text);
    auto *field = dialog->findChild<QLineEdit *>();
    QVERIFY(field);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field, u"123456"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(m_answer.has_value());
    QCOMPARE(*m_answer, std::optional<QString>(u"123456"_s));
}

void TestDialogPromptPresenter::missingPasswordMayBeRemembered_data()
{
    QTest::addColumn<bool>("turnedOff");
    QTest::newRow("remembered, as it starts") << false;
    QTest::newRow("turned off") << true;
}

// The share's password that the keyring lacks: typed hidden, with "Remember in the keyring" on.
void TestDialogPromptPresenter::missingPasswordMayBeRemembered()
{
    QFETCH(bool, turnedOff);
    m_answer.reset();
    // The test keeps its own hold on the shared bool, so it can read the choice made in the dialog
    // after the answer has come.
    const PromptPresenter::Question password{QUuid::createUuid(), u"Archive"_s, u"alice@box's password: "_s,
                                             false, std::make_shared<bool>(true)};
    m_presenter.ask(password, [this](std::optional<QString> answer) { m_answer = answer; });
    auto *dialog = shownDialog<QDialog>();
    QVERIFY(dialog);
    QVERIFY(dialog->windowTitle().contains(u"Archive"_s));
    auto *field = dialog->findChild<QLineEdit *>();
    auto *remember = dialog->findChild<QCheckBox *>();
    QVERIFY(field && remember);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QCOMPARE(remember->accessibleName(), u"Remember in the keyring"_s);
    QVERIFY(remember->isChecked());
    QCOMPARE(dialog->focusWidget(), field);
    QTest::keyClicks(field, u"secret"_s);
    if (turnedOff) {
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::keyClick(remember, Qt::Key_Space);
    }
    // Sent to the dialog and not the field, as the checkbox was used last when the box is turned
    // off.
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(m_answer.has_value());
    QCOMPARE(*m_answer, std::optional<QString>(u"secret"_s));
    // With turnedOff, Space cleared the ticked box, so the bool went from true to false; otherwise
    // it stays true.
    QCOMPARE(*password.remember, !turnedOff);
}

// Widgets need a full QApplication, which the guiless main does not create.
QTEST_MAIN(TestDialogPromptPresenter)
#include "tst_dialogpromptpresenter.moc"
