/*
 * Drives UpdaterController through whole update checks and compares the outcome it signals, the
 * stored date of the last check and the message box shown with what each feed answer calls for.
 * Settings carry the input: a test stores the feed address, then starts a check and waits for
 * checkFinished. Server, controller and test share one thread, so replies are sent only while the
 * test waits in the event loop. init() and cleanup() run around each data row, so no row sees
 * another's settings.
 */
#include "app/UpdaterController.h"
#include "fixtures/TestEnvironment.h"
#include "platform/Setting.h"

#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Kind = UpdaterController::Result::Kind;
// Lets Kind travel in a QVariant, which the "kind" column and QFETCH in check() rely on.
Q_DECLARE_METATYPE(UpdaterController::Result::Kind)

// The update check against a throw-away HTTP server on 127.0.0.1 that answers every request
// with one fixed response.
class TestUpdaterController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void withoutFeedTheCommandIsUnavailable();
    void check_data();
    void check();
    void unreachableServerGivesAnAlert();

private:
    QUrl serve(const QByteArray &status, const QByteArray &body);
    static void closeAlerts();

    std::unique_ptr<TestEnvironment> m_env;
    QTcpServer m_server;
};

void TestUpdaterController::init()
{
    m_env = std::make_unique<TestEnvironment>();
    // The version that feeds are measured against: in check_data(), 1.2 is newer, 1.0 the same and
    // 0.9 older.
    QCoreApplication::setApplicationVersion(u"1.0"_s);
}

void TestUpdaterController::cleanup()
{
    closeAlerts();
    m_server.close();
    m_env.reset();
}

// Starts listening on a port the system picks and returns the feed address with that port, so it
// must be called before the setting is written.
QUrl TestUpdaterController::serve(const QByteArray &status, const QByteArray &body)
{
    m_server.close();
    // Drops the handler of an earlier call; otherwise it would still run for new connections and
    // could answer with the old response.
    m_server.disconnect();
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    // status and body are captured by value because requests arrive after serve() has returned.
    connect(&m_server, &QTcpServer::newConnection, this, [this, status, body] {
        QTcpSocket *socket = m_server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket, status, body] {
            socket->readAll();
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            // Closes only after the queued bytes are written, so the response goes out whole.
            socket->disconnectFromHost();
        });
    });
    return QUrl(u"http://127.0.0.1:%1/feed.json"_s.arg(m_server.serverPort()));
}

void TestUpdaterController::closeAlerts()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->close();
    }
}

void TestUpdaterController::withoutFeedTheCommandIsUnavailable()
{
    UpdaterController updater;
    QVERIFY(!updater.canCheckForUpdates());
    // Only web addresses count as a feed.
    Settings::updateFeedUrl.setValue(u"file:///etc/passwd"_s);
    QVERIFY(!updater.canCheckForUpdates());
}

void TestUpdaterController::check_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Kind>("kind");
    // Whether the check leaves a valid date in lastUpdateCheck: a 200 answer does even when its
    // body is unusable, the 500 answer does not.
    QTest::addColumn<bool>("recorded");
    QTest::newRow("newer") << QByteArray("200 OK")
                           << QByteArray(R"({"version":"1.2","url":"https://example.com/get"})")
                           << Kind::newerVersion << true;
    QTest::newRow("same") << QByteArray("200 OK")
                          << QByteArray(R"({"version":"1.0","url":"https://example.com/get"})")
                          << Kind::upToDate << true;
    QTest::newRow("older") << QByteArray("200 OK")
                           << QByteArray(R"({"version":"0.9","url":"https://example.com/"})")
                           << Kind::upToDate << true;
    QTest::newRow("not json") << QByteArray("200 OK") << QByteArray("<html>") << Kind::failed << true;
    // The closing brackets match in number, so the body is well-formed and depth alone is at
    // issue; read normally, version 9 would count as newer than 1.0.
    const QByteArray deep(50'000, '[');
    QTest::newRow("nested 50,000 deep")
        << QByteArray("200 OK")
        << QByteArray(R"({"version":"9","url":"https://example.com/","more":)" + deep +
                      QByteArray(50'000, ']') + '}')
        << Kind::failed << true;
    // A feed must not make the program open anything but a web page.
    QTest::newRow("page not on the web")
        << QByteArray("200 OK") << QByteArray(R"({"version":"9","url":"file:///bin/sh"})") << Kind::failed
        << true;
    QTest::newRow("server error") << QByteArray("500 Internal Server Error") << QByteArray("{}")
                                  << Kind::failed << false;
}

void TestUpdaterController::check()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(Kind, kind);
    QFETCH(bool, recorded);
    Settings::updateFeedUrl.setValue(serve(status, body).toString());
    UpdaterController updater;
    QVERIFY(updater.canCheckForUpdates());
    QSignalSpy finished(&updater, &UpdaterController::checkFinished);
    updater.checkForUpdates();
    // wait() sees only signals emitted after it starts, so the result has to come from the event
    // loop, not from within checkForUpdates().
    QVERIFY(finished.wait(15'000));
    const auto result = finished.first().first().value<UpdaterController::Result>();
    QCOMPARE(result.kind, kind);
    QCOMPARE(Settings::lastUpdateCheck.value().toDateTime().isValid(), recorded);
    // Every outcome, up to date included, must put up a window; it may come after the signal,
    // hence the retry.
    QTRY_VERIFY(QApplication::activeModalWidget() || !QApplication::topLevelWidgets().isEmpty());
}

void TestUpdaterController::unreachableServerGivesAnAlert()
{
    // Listening first yields a real port number that refuses connections once the server is
    // closed.
    const QUrl feed = serve("200 OK", "{}");
    m_server.close(); // nothing listens there any more
    Settings::updateFeedUrl.setValue(feed.toString());
    UpdaterController updater;
    QSignalSpy finished(&updater, &UpdaterController::checkFinished);
    updater.checkForUpdates();
    QVERIFY(finished.wait(15'000));
    const auto result = finished.first().first().value<UpdaterController::Result>();
    QCOMPARE(result.kind, Kind::failed);
    QVERIFY(!result.error.isEmpty());
    const auto boxes = QApplication::topLevelWidgets();
    // Looked up once, without a retry: the alert must exist by the time the wait ends, and carry
    // the same error text as the result.
    QVERIFY(std::any_of(boxes.cbegin(), boxes.cend(), [&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        return box && box->informativeText() == result.error;
    }));
}

QTEST_MAIN(TestUpdaterController)
#include "tst_updatercontroller.moc"
