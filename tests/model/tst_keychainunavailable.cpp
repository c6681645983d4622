/*
 * Checks what happens to passwords and shares when no Secret Service can be reached. Each
 * KeychainService operation must throw a KeychainError with the same kind, status and text.
 * Removing a share, in contrast, must still succeed and only log that error, which the test reads
 * back from standard output.
 */
#include "StdoutCapture.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"

#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"

#include <QtTest>

// Runs with DBUS_SESSION_BUS_ADDRESS pointing at a socket that does not exist (see CMakeLists.txt).
namespace {

// The status expected from each operation; it also appears as text in the description and in the
// logged line.
constexpr qint32 notAvailable = -25291;

using Operation = std::function<void()>;

} // namespace

// Lets QtTest keep the callable in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(Operation)

class TestKeychainUnavailable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyOperationThrows_data();
    void everyOperationThrows();
    void deleteShareStillRemovesTheRecord();

private:
    TestEnvironment m_env;
};

void TestKeychainUnavailable::initTestCase()
{
    // A failure here makes QtTest skip the other tests, so none of them runs against a real
    // session bus and its keyring.
    QVERIFY2(qgetenv("DBUS_SESSION_BUS_ADDRESS").startsWith("unix:path=/nonexistent/"),
             "run through ctest, which points the session bus at nothing");
}

void TestKeychainUnavailable::everyOperationThrows_data()
{
    QTest::addColumn<Operation>("operation");

    const QString account = QStringLiteral("share-0F8FAD5B-D9CB-469F-A165-70867728950E");
    // The lambdas capture by value because they run after this function has returned and its
    // account is gone.
    QTest::newRow("store") << Operation(
        [=] { KeychainService::storePassword(QStringLiteral("x"), account); });
    // Not "no value": a missing service must not pass for a missing password.
    QTest::newRow("load") << Operation([=] { (void)KeychainService::loadPassword(account); });
    QTest::newRow("delete") << Operation([=] { KeychainService::deletePassword(account); });
    // A second attempt fails the same way, not from a half-made connection.
    QTest::newRow("load again") << Operation([=] { (void)KeychainService::loadPassword(account); });
}

void TestKeychainUnavailable::everyOperationThrows()
{
    QFETCH(Operation, operation);
    try {
        operation();
        QFAIL("no KeychainError thrown");
    } catch (const KeychainError &error) {
        QCOMPARE(error.kind(), KeychainError::Case::unexpectedStatus);
        QCOMPARE(error.status(), notAvailable);
        QCOMPARE(error.description(), QStringLiteral("unexpectedStatus(-25291)"));
        QCOMPARE(QString::fromUtf8(error.what()), error.description());
    }
}

void TestKeychainUnavailable::deleteShareStillRemovesTheRecord()
{
    const SSHFSShare gone = makeShare(QStringLiteral("gone"));
    const SSHFSShare kept = makeShare(QStringLiteral("kept"));
    writeShares({gone, kept});

    // Starts right before the call and ends with lines(), ahead of the next check, so QtTest's own
    // output stays out of the file.
    StdoutCapture out;
    QVERIFY(ShareList::shared().remove(gone.id));
    const QStringList lines = out.lines();

    // Only the record of the removed share is gone; the failed password deletion neither stops nor
    // undoes that.
    QCOMPARE(ShareStore::shared().loadShares(), QList<SSHFSShare>{kept});
    QVERIFY2(lines.contains(QLatin1String("Keychain delete error: unexpectedStatus(-25291)")),
             qPrintable(lines.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestKeychainUnavailable)
#include "tst_keychainunavailable.moc"
