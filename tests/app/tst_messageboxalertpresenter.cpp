/*
 * Presents alerts through MessageBoxAlertPresenter and answers them as a user would, by key press
 * or button click. A test builds its alert with alertFor, hands it to present together with a
 * callback, and finds the box again through shownFor and the share's id. The callback writes the
 * answer into locals of the test, so the checks compare both what the box shows and what it
 * reports back. Alerts are keyed by share id: a second one for the same id takes the first one's
 * place, while another id gets its own box.
 */
#include "app/MessageBoxAlertPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

// The choice column of buttons_data passes through QVariant, which needs Choice to be known as a
// metatype.
Q_DECLARE_METATYPE(AlertPresenter::Choice)

// The engine's alerts as the user meets them: a box that names the share and the reason, one
// per share.
class TestMessageBoxAlertPresenter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesShareAndReason();
    void buttons_data();
    void buttons();
    void newAlertReplacesTheOneOfTheSameShare();

private:
    static AlertPresenter::Alert alertFor(const QUuid &id, const QString &name, const QString &reason);
    static QList<QMessageBox *> shownBoxes();
};

AlertPresenter::Alert TestMessageBoxAlertPresenter::alertFor(const QUuid &id, const QString &name,
                                                             const QString &reason)
{
    // Filled by position: title, explanation, share id, share name, reason, field. Several of
    // these are strings, so a changed member order could still compile and put the words in the
    // wrong places.
    return {u"Mount point already in use"_s,
            u"Another share is already mounted at this local path."_s,
            id,
            name,
            reason,
            u"localPathField"_s};
}

QList<QMessageBox *> TestMessageBoxAlertPresenter::shownBoxes()
{
    QList<QMessageBox *> shown;
    // The list of top-level widgets includes hidden ones, so a box that is closed but not yet
    // destroyed has to be filtered out by its visibility.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            shown << box;
    }
    return shown;
}

void TestMessageBoxAlertPresenter::namesShareAndReason()
{
    MessageBoxAlertPresenter presenter;
    const QUuid id = QUuid::createUuid();
    // A counter rather than a flag, so that an alert reported twice fails the test as well.
    int dismissed = 0;
    presenter.present(alertFor(id, u"Projects"_s, u"mount point in use: /home/alice/Projects"_s),
                      [&](AlertPresenter::Choice) { ++dismissed; });
    QMessageBox *box = presenter.shownFor(id);
    QVERIFY(box);
    QCOMPARE(box->text(), u"Mount point already in use"_s);
    QCOMPARE(box->informativeText(), u"Another share is already mounted at this local path.\n\n"
                                     u"Share: Projects"_s);
    // One reason in view; the program's words wait behind the details.
    QCOMPARE(box->detailedText(), u"Reason: mount point in use: /home/alice/Projects"_s);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(!presenter.shownFor(id));
    QCOMPARE(dismissed, 1);
}

void TestMessageBoxAlertPresenter::buttons_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<AlertPresenter::Choice>("choice");
    QTest::addColumn<QString>("edited");
    using Choice = AlertPresenter::Choice;
    // An empty edited column means that the edit callback must not have run.
    QTest::newRow("close") << u"localPathField"_s << u"Close"_s << Choice::close << QString();
    QTest::newRow("try again") << u"localPathField"_s << u"Try Again"_s << Choice::tryAgain << QString();
    // Editing ends the alert with close, the same choice as the Close button. What sets the two
    // apart is the edit callback, which receives the alert's field: localPathField goes in and
    // localPathField comes out.
    QTest::newRow("edit the field at fault")
        << u"localPathField"_s << u"Edit Share…"_s << Choice::close << u"localPathField"_s;
    // A wrong password is mended where it is typed.
    QTest::newRow("password") << u"passwordField"_s << u"Enter Password…"_s << Choice::close
                              << u"passwordField"_s;
}

void TestMessageBoxAlertPresenter::buttons()
{
    QFETCH(QString, field);
    QFETCH(QString, clicked);
    QFETCH(AlertPresenter::Choice, choice);
    QFETCH(QString, edited);
    MessageBoxAlertPresenter presenter;
    QString editedField;
    presenter.setEditShare([&](const QUuid &, const QString &at) { editedField = at; });
    const QUuid id = QUuid::createUuid();
    AlertPresenter::Alert alert = alertFor(id, u"Projects"_s, u"no answer"_s);
    alert.field = field;
    // Optional, so that no answer yet can be told from any real choice.
    std::optional<AlertPresenter::Choice> chosen;
    presenter.present(alert, [&](AlertPresenter::Choice made) { chosen = made; });
    QMessageBox *box = presenter.shownFor(id);
    QVERIFY(box);
    // The three choices, and the button that shows the program's own words.
    QCOMPARE(box->buttons().size(), 4);
    QAbstractButton *button = nullptr;
    // Labels are matched exactly, including the single ellipsis character. A label that differs
    // leaves button null and stops the test before the click.
    for (QAbstractButton *candidate : box->buttons()) {
        if (candidate->text() == clicked)
            button = candidate;
    }
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(chosen);
    QCOMPARE(*chosen, choice);
    // Compared without a further wait, so the edit callback must have run by the time the choice
    // is seen.
    QCOMPARE(editedField, edited);
}

void TestMessageBoxAlertPresenter::newAlertReplacesTheOneOfTheSameShare()
{
    MessageBoxAlertPresenter presenter;
    const QUuid first = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    // One counter per alert, in the order presented: Projects, Photos, then Projects again.
    QList<int> dismissed{0, 0, 0};
    presenter.present(alertFor(first, u"Projects"_s, u"no answer"_s), [&](auto) { ++dismissed[0]; });
    presenter.present(alertFor(other, u"Photos"_s, u"no answer"_s), [&](auto) { ++dismissed[1]; });
    presenter.present(alertFor(first, u"Projects"_s, u"connection refused"_s), [&](auto) { ++dismissed[2]; });
    // The replaced alert is dismissed, so its mount run still ends; the other share's stays.
    QCOMPARE(dismissed, (QList<int>{1, 0, 0}));
    // Three alerts were presented and one was replaced, which leaves two boxes. The wait allows
    // for the old box leaving the screen later than its callback.
    QTRY_COMPARE(shownBoxes().size(), 2);
    QVERIFY(presenter.shownFor(first)->detailedText().endsWith(u"Reason: connection refused"_s));
    QVERIFY(presenter.shownFor(other));
    // click() runs the button's handlers before it returns, and the counters are compared with no
    // wait. They go from 1, 0, 0 to 1, 1, 1, which also shows that the replaced alert is not
    // reported a second time.
    presenter.shownFor(first)->escapeButton()->click();
    presenter.shownFor(other)->escapeButton()->click();
    QCOMPARE(dismissed, (QList<int>{1, 1, 1}));
}

QTEST_MAIN(TestMessageBoxAlertPresenter)
#include "tst_messageboxalertpresenter.moc"
