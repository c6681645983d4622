#include "fixtures/LogRecorder.h"
#include "model/StdoutCapture.h"
#include "platform/Log.h"

#include <QMutex>
#include <QtTest>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

// The log with one layer turned off the way a user does it, through QT_LOGGING_RULES.
class TestLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void turnedOffLayerDropsItsLines_data();
    void turnedOffLayerDropsItsLines();
    void sinkMayLog();
    void sinkLogsFromManyThreads();
};

void TestLog::turnedOffLayerDropsItsLines_data()
{
    QTest::addColumn<const QLoggingCategory *>("category");
    QTest::addColumn<bool>("written");
    QTest::newRow("model, turned off") << &LogCategory::model() << false;
    QTest::newRow("platform") << &LogCategory::platform() << true;
    QTest::newRow("mount") << &LogCategory::mount() << true;
    QTest::newRow("cli") << &LogCategory::cli() << true;
}

void TestLog::turnedOffLayerDropsItsLines()
{
    QFETCH(const QLoggingCategory *, category);
    QFETCH(bool, written);
    const QString line = u"[SSHFSController] Mount result for A: SUCCESS"_s;
    const LogRecorder log;
    StdoutCapture out;
    logLine(*category, line);
    const QStringList printed = out.lines();
    // As it was given: the category adds nothing to the text.
    QCOMPARE(printed, written ? QStringList{line} : QStringList());
    QCOMPARE(log.lines(), written ? QStringList{line} : QStringList());
}

void TestLog::sinkMayLog()
{
    QStringList seen;
    setLogSink([&seen](const QString &line) {
        seen << line;
        logLine(LogCategory::platform(), u"echo: "_s + line);
    });
    StdoutCapture out;
    logLine(LogCategory::platform(), u"first"_s);
    const QStringList printed = out.lines();
    setLogSink({});
    QCOMPARE(printed, (QStringList{u"first"_s, u"echo: first"_s}));
    // Its own line is not handed back to it, or it would never end.
    QCOMPARE(seen, QStringList{u"first"_s});
}

void TestLog::sinkLogsFromManyThreads()
{
    // Each thread's own lines reach the sink, however many threads are inside it at once.
    QMutex sinkLock;
    int seen = 0;
    setLogDestination(LogDestination::none);
    setLogSink([&](const QString &line) {
        const QMutexLocker lock(&sinkLock);
        ++seen;
        logLine(LogCategory::platform(), u"echo: "_s + line);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i)
                logLine(LogCategory::mount(), u"line"_s);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    setLogSink({});
    setLogDestination(LogDestination::standardOutput);
    QCOMPARE(seen, 4 * 500);
}

int main(int argc, char *argv[])
{
    // Read when the application starts, as in the real programs.
    qputenv("QT_LOGGING_RULES", "hollowmere.model=false");
    QCoreApplication application(argc, argv);
    TestLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log.moc"
