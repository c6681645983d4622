/*
 * Shows the real window and editor in the test's own process and compares their rectangles with
 * the screen's available area. The scale must be set before the program starts, so the test checks
 * it before it measures anything. Engine and window are locals of the test function, so they are
 * gone before cleanup() drops the environment made in init().
 */
#include "fixtures/Engine.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "ui/editor/ShareDetailWindowController.h"
#include "ui/preferences/PreferencesViewController.h"
#include "ui/preferences/PreferencesWindowController.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// A 1280×800 laptop screen at twice the scale (QT_SCALE_FACTOR=2, see CMakeLists.txt): the
// preferences window and the editor of a new share fit on it, Save and Cancel in view.
class TestLargeScale : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void windowAndEditorFit();

private:
    static void verifyInside(const QWidget *widget, const QRect &screen);

    std::unique_ptr<TestEnvironment> m_env;
};

void TestLargeScale::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestLargeScale::cleanup()
{
    m_env.reset();
}

void TestLargeScale::verifyInside(const QWidget *widget, const QRect &screen)
{
    // Global coordinates, so that a window and a button inside it are measured alike; a window's
    // frame is not counted. On a screen 640 wide starting at 0, a widget at x 600 and 80 wide ends
    // at 679, past the last column 639, and fails.
    const QRect shown(widget->mapToGlobal(QPoint()), widget->size());
    QVERIFY2(screen.contains(shown),
             qPrintable(u"%1 at %2,%3 %4×%5 leaves the screen"_s.arg(widget->objectName())
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
}

void TestLargeScale::windowAndEditorFit()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The laptop's pixels, halved.
    QCOMPARE(screen.size(), QSize(640, 400));
    Engine engine(SystemProfile::current(), ShareList::shared());
    PreferencesWindowController window(engine.controller, engine.state);
    window.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    verifyInside(&window, screen);

    window.addShare();
    ShareDetailWindowController *editor = nullptr;
    // The editor need not exist as soon as addShare() returns: the condition itself fetches the
    // pointer until it is set.
    QTRY_VERIFY((editor = window.viewController()->detailWindowController()));
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    verifyInside(editor, screen);
    auto *buttons = editor->findChild<QDialogButtonBox *>();
    for (const auto which : {QDialogButtonBox::Save, QDialogButtonBox::Cancel}) {
        QPushButton *button = buttons->button(which);
        QVERIFY(button->isVisible());
        verifyInside(button, screen);
    }
    // The fields still work as ever.
    QTest::keyClicks(editor->findChild<QLineEdit *>(u"hostField"_s), u"files.test"_s);
    // A new share takes its name from the server, so this one comparison covers both fields.
    QCOMPARE(editor->findChild<QLineEdit *>(u"nameField"_s)->text(), u"files.test"_s);
}

QTEST_MAIN(TestLargeScale)
#include "tst_largescale.moc"
