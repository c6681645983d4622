/*
 * Shows one notice per data row on a session bus started by DBusMock and checks which way it went.
 * With a daemon, the callback receives a bubble id and the balloon function is not called; without
 * one, the balloon function is asked and its return value decides whether a log line is expected.
 */
#include "app/DesktopNotifications.h"
#include "fixtures/DBusMock.h"
#include "fixtures/LogRecorder.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString notifications = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;
} // namespace

// Where a notice goes: to python3-dbusmock's notification daemon whenever it is on the bus, to
// the tray icon's balloon only when no daemon is there.
class TestDesktopNotifications : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noticeGoesWhereItIsSeen_data();
    void noticeGoesWhereItIsSeen();
};

void TestDesktopNotifications::noticeGoesWhereItIsSeen_data()
{
    QTest::addColumn<bool>("daemon");
    QTest::addColumn<bool>("balloonShows");
    // The balloon would work here too, which proves that the daemon is preferred and not merely
    // the last resort.
    QTest::newRow("daemon on the bus") << true << true;
    QTest::newRow("no daemon") << false << true;
    QTest::newRow("no daemon, no docked icon") << false << false;
}

void TestDesktopNotifications::noticeGoesWhereItIsSeen()
{
    QFETCH(bool, daemon);
    QFETCH(bool, balloonShows);
    DBusMock bus(DBusMock::Kind::session);
    QVERIFY2(bus.start(), qPrintable(bus.errorString()));
    if (daemon)
        QVERIFY2(bus.addTemplate(u"notification_daemon"_s, notifications), qPrintable(bus.errorString()));
    // Has to exist before show() so that it catches the message checked at the end.
    LogRecorder log;
    DesktopNotifications desktop(bus.connection());
    QStringList balloons;
    bool asked = false;
    desktop.setBalloon([&](const QString &title, const QString &text) {
        asked = true;
        balloons << title + u": "_s + text;
        return balloonShows;
    });
    std::optional<uint> bubble;
    desktop.show({.title = u"Hollowmere"_s, .text = u"Projects is not responding."_s},
                 [&bubble](uint id) { bubble = id; });
    if (daemon) {
        // The id arrives through the event loop, and the checks below rely on Notify having been
        // answered.
        QTRY_VERIFY(bubble.has_value());
        QCOMPARE(bus.callCount(notifications, notificationsPath, u"Notify"_s), 1);
        QVERIFY(!asked);
        return;
    }
    QTRY_VERIFY(asked);
    QCOMPARE(balloons, QStringList{u"Hollowmere: Projects is not responding."_s});
    QVERIFY(!bubble.has_value());
    // Seen nowhere: at least the log says so.
    QCOMPARE(log.contains(u"The desktop showed no notification"_s), !balloonShows);
}

QTEST_GUILESS_MAIN(TestDesktopNotifications)
#include "tst_desktopnotifications.moc"
