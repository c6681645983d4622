#include "platform/QuitSignals.h"

#include <QtTest>

#include <csignal>

// The signals that end a session reach the program as a Qt signal that names them; quitting
// is the program's own decision (the tray's is tested with the real program in tst_trayprocess).
class TestQuitSignals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saysWhichSignalCame_data();
    void saysWhichSignalCame();
};

void TestQuitSignals::saysWhichSignalCame_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestQuitSignals::saysWhichSignalCame()
{
    QFETCH(int, signal);
    QuitSignals watcher;
    QSignalSpy received(&watcher, &QuitSignals::received);
    QVERIFY(::raise(signal) == 0);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), signal);
}

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
