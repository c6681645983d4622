#include "app/MessageBoxAlertPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The engine's alerts as the user meets them: a box that names the share and the reason, one
// per share.
class TestMessageBoxAlertPresenter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesShareAndReason();
    void newAlertReplacesTheOneOfTheSameShare();

private:
    static AlertPresenter::Alert alertFor(const QUuid &id, const QString &name, const QString &reason);
    static QList<QMessageBox *> shownBoxes();
};

AlertPresenter::Alert TestMessageBoxAlertPresenter::alertFor(const QUuid &id, const QString &name,
                                                             const QString &reason)
{
    return {u"Mount point already in use"_s,
            u"Another share is already mounted at this local path."_s,
            u"OK"_s,
            id,
            name,
            reason};
}

QList<QMessageBox *> TestMessageBoxAlertPresenter::shownBoxes()
{
    QList<QMessageBox *> shown;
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
    int dismissed = 0;
    presenter.present(alertFor(id, u"Projects"_s, u"mount point in use: /home/alice/Projects"_s),
                      [&] { ++dismissed; });
    QMessageBox *box = presenter.shownFor(id);
    QVERIFY(box);
    QCOMPARE(box->text(), u"Mount point already in use"_s);
    QCOMPARE(box->informativeText(), u"Another share is already mounted at this local path.\n\n"
                                     u"Share: Projects\nReason: mount point in use: /home/alice/Projects"_s);
    QCOMPARE(box->buttons().size(), 1);
    QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    QTRY_VERIFY(!presenter.shownFor(id));
    QCOMPARE(dismissed, 1);
}

void TestMessageBoxAlertPresenter::newAlertReplacesTheOneOfTheSameShare()
{
    MessageBoxAlertPresenter presenter;
    const QUuid first = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    QList<int> dismissed{0, 0, 0};
    presenter.present(alertFor(first, u"Projects"_s, u"no answer"_s), [&] { ++dismissed[0]; });
    presenter.present(alertFor(other, u"Photos"_s, u"no answer"_s), [&] { ++dismissed[1]; });
    presenter.present(alertFor(first, u"Projects"_s, u"connection refused"_s), [&] { ++dismissed[2]; });
    // The replaced alert is dismissed, so its mount run still ends; the other share's stays.
    QCOMPARE(dismissed, (QList<int>{1, 0, 0}));
    QTRY_COMPARE(shownBoxes().size(), 2);
    QVERIFY(presenter.shownFor(first)->informativeText().endsWith(u"Reason: connection refused"_s));
    QVERIFY(presenter.shownFor(other));
    presenter.shownFor(first)->buttons().first()->click();
    presenter.shownFor(other)->buttons().first()->click();
    QCOMPARE(dismissed, (QList<int>{1, 1, 1}));
}

QTEST_MAIN(TestMessageBoxAlertPresenter)
#include "tst_messageboxalertpresenter.moc"
