/*
 * Drives the process-wide ShareList against a real settings file and checks the list, the stored
 * bytes, the keychain passwords and the signals after each change. The watch starts once, in
 * initTestCase; init then resets the stored list to [] and waits, so that late signals do not
 * count towards the next test. Tests change the list through add, update, modify and remove, which
 * find a share by its id. Writes that go past the list, by writeShares or QSettings, play the part
 * of another program.
 */
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "platform/ShareChangeBus.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

// The owner of the list: changes by id, announced once each, whoever made them.
class TestShareList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void changesApplyToTheListAsStored();
    void addAppendsUpdateKeepsThePlace();
    void removeTakesEveryRecordWithTheId_data();
    void removeTakesEveryRecordWithTheId();
    void goneIdChangesNothing_data();
    void goneIdChangesNothing();
    void unreadableListIsRefused_data();
    void unreadableListIsRefused();
    void updateKeepsUnknownMembers();
    void settingsWritesKeepTheList();
    void eachChangeIsAnnouncedOnce_data();
    void eachChangeIsAnnouncedOnce();

private:
    QByteArray settingsBytes() const;
    // One environment serves the whole class, as the watch is started a single time and stays on
    // its settings file.
    TestEnvironment m_env;
};

namespace {

using Action = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Action)

void TestShareList::initTestCase()
{
    ShareList::shared().watch();
}

void TestShareList::init()
{
    // Written past the store: a test before may have left a list that no transaction replaces.
    QVERIFY(UserSettings::setValue(ShareStore::key, QByteArray("[]")));
    // The watch settles on the reset before a test counts.
    QTest::qWait(200);
}

// Gives an empty array when the file cannot be opened. Tests compare the result before and after a
// refused change to show that not one byte was written.
QByteArray TestShareList::settingsBytes() const
{
    QFile file(m_env.settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestShareList::changesApplyToTheListAsStored()
{
    ShareList &list = ShareList::shared();
    const SSHFSShare a = makeShare(u"a"_s);
    const SSHFSShare b = makeShare(u"b"_s);
    QVERIFY(list.add(a));
    // Written behind the list's back: a change by id keeps it.
    writeShares({a, b});
    // The share b is known only from the file at this point. The change must read the stored list
    // again, or writing a alone would drop b.
    QVERIFY(list.modify(a.id, [](SSHFSShare &share) { share.port = 2; }));
    SSHFSShare expected = a;
    expected.port = 2;
    QCOMPARE(list.shares(), (QList<SSHFSShare>{expected, b}));

    // Stored so that the removal below can be seen to take the password of the share along with
    // its record.
    KeychainService::storePassword(u"pw"_s, b.keychainAccount());
    QVERIFY(list.remove(b.id));
    QCOMPARE(list.shares(), QList<SSHFSShare>{expected});
    QCOMPARE(KeychainService::loadPassword(b.keychainAccount()), std::nullopt);
    QCOMPARE(list.share(a.id), std::optional(expected));
}

void TestShareList::addAppendsUpdateKeepsThePlace()
{
    ShareList &list = ShareList::shared();
    const SSHFSShare a = makeShare(u"a"_s);
    const SSHFSShare b = makeShare(u"b"_s);
    const SSHFSShare c = makeShare(u"c"_s);
    QVERIFY(writeShares({a, b, c}));

    // Same id, every other field changed: still the same share, in its place.
    SSHFSShare edited = withOptionals(makeShare(u"renamed"_s));
    // The id is all that still ties this record to b; name, port and the optional fields are
    // different.
    edited.id = b.id;
    edited.port = 2222;
    edited.autoMount = true;
    QVERIFY(list.update(edited));
    // The edited share is still in the middle, between a and c, and not moved to the end as a
    // removal followed by an add would do.
    QCOMPARE(list.shares(), (QList<SSHFSShare>{a, edited, c}));

    const SSHFSShare added = makeShare(u"d"_s);
    QVERIFY(list.add(added));
    QCOMPARE(list.shares(), (QList<SSHFSShare>{a, edited, c, added}));
}

void TestShareList::removeTakesEveryRecordWithTheId_data()
{
    QTest::addColumn<QList<SSHFSShare>>("stored");
    QTest::addColumn<SSHFSShare>("target");
    QTest::addColumn<QList<SSHFSShare>>("expected");

    const SSHFSShare a = makeShare(u"a"_s);
    const SSHFSShare b = makeShare(u"b"_s);
    const SSHFSShare c = makeShare(u"c"_s);
    // A second record with the id of a but other contents, to show that removal goes by id and not
    // by equality.
    SSHFSShare otherA = withOptionals(makeShare(u"a-again"_s));
    otherA.id = a.id;

    QTest::newRow("middle") << QList<SSHFSShare>{a, b, c} << b << QList<SSHFSShare>{a, c};
    QTest::newRow("first") << QList<SSHFSShare>{a, b, c} << a << QList<SSHFSShare>{b, c};
    QTest::newRow("only") << QList<SSHFSShare>{a} << a << QList<SSHFSShare>{};
    // Removing a from {a, b, otherA, c} takes the first and the third record and leaves {b, c} in
    // their order.
    QTest::newRow("every record with the id")
        << QList<SSHFSShare>{a, b, otherA, c} << a << QList<SSHFSShare>{b, c};
}

void TestShareList::removeTakesEveryRecordWithTheId()
{
    QFETCH(QList<SSHFSShare>, stored);
    QFETCH(SSHFSShare, target);
    QFETCH(QList<SSHFSShare>, expected);
    QVERIFY(writeShares(stored));
    // The target and each share that stays get a password of their own, so the checks can tell
    // that just the target's is deleted.
    KeychainService::storePassword(u"target secret"_s, target.keychainAccount());
    for (const SSHFSShare &share : expected)
        KeychainService::storePassword(u"kept secret"_s, share.keychainAccount());

    QVERIFY(ShareList::shared().remove(target.id));

    QCOMPARE(ShareList::shared().shares(), expected);
    // Compares the stored bytes too, since shares() alone would not show whether the file was
    // written.
    QCOMPARE(UserSettings::open()->value(ShareStore::key).toByteArray(), ShareStore::encode(expected));
    QCOMPARE(KeychainService::loadPassword(target.keychainAccount()), std::nullopt);
    for (const SSHFSShare &share : expected) {
        QCOMPARE(KeychainService::loadPassword(share.keychainAccount()), u"kept secret"_s);
        // init resets the stored list but not the keychain, so the test clears the passwords it
        // has stored itself.
        KeychainService::deletePassword(share.keychainAccount());
    }
}

// Wraps the three calls in one signature so that a single test body can run them. The callback for
// modify does nothing: the missing id must be enough to make the call fail.
void TestShareList::goneIdChangesNothing_data()
{
    QTest::addColumn<std::function<bool(const SSHFSShare &, QString *)>>("change");
    QTest::newRow("update") << std::function(
        [](const SSHFSShare &share, QString *error) { return ShareList::shared().update(share, error); });
    QTest::newRow("modify") << std::function([](const SSHFSShare &share, QString *error) {
        return ShareList::shared().modify(
            share.id, [](SSHFSShare &) {}, error);
    });
    QTest::newRow("remove") << std::function(
        [](const SSHFSShare &share, QString *error) { return ShareList::shared().remove(share.id, error); });
}

void TestShareList::goneIdChangesNothing()
{
    QFETCH(std::function<bool(const SSHFSShare &, QString *)>, change);
    const SSHFSShare kept = makeShare(u"kept"_s);
    const SSHFSShare gone = makeShare(u"gone"_s);
    QVERIFY(ShareList::shared().add(kept));
    // A password for a share that is not in the list. A refused remove must leave it alone,
    // although a successful one deletes it.
    KeychainService::storePassword(u"pw"_s, gone.keychainAccount());
    const QByteArray before = settingsBytes();

    QString error;
    QVERIFY(!change(gone, &error));
    // The caller gets the id in the message, which says which share was gone.
    QVERIFY2(error.contains(gone.idText()), qPrintable(error));
    QCOMPARE(settingsBytes(), before);
    QCOMPARE(KeychainService::loadPassword(gone.keychainAccount()), std::optional(u"pw"_s));
    KeychainService::deletePassword(gone.keychainAccount());
}

void TestShareList::unreadableListIsRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    // The text breaks off inside an object, so parsing fails at its end.
    QTest::newRow("not JSON") << QByteArray("[{\"id\": 7") << u"the data is not valid JSON"_s;
    QTest::newRow("nested 50,000 deep")
        << listWithNestedMember(50'000) << u"the data nests deeper than 256 levels"_s;
}

void TestShareList::unreadableListIsRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    // Written with QSettings directly, past the store, to put a list there that cannot be decoded.
    // The temporary object writes the file when the statement ends, before the bytes are read.
    QSettings(m_env.settingsFile(), QSettings::IniFormat).setValue(ShareStore::key, document);
    const QByteArray before = settingsBytes();
    QString error;
    QCOMPARE(ShareList::shared().read(&error), std::nullopt);
    QVERIFY2(error.contains(m_env.settingsFile()) && error.contains(reason), qPrintable(error));
    // shares() returns an empty list for unreadable data just as it does for an empty one. A
    // caller who needs to tell them apart has to use read(), which gives nullopt and a reason.
    QCOMPARE(ShareList::shared().shares(), QList<SSHFSShare>());
    error.clear();
    // Adding is refused as well, because writing a list of one share would replace the records
    // that could not be read.
    QVERIFY(!ShareList::shared().add(makeShare(), &error));
    QVERIFY2(error.contains(u"cannot be read"_s) && error.contains(m_env.settingsFile()), qPrintable(error));
    QCOMPARE(settingsBytes(), before);
}

void TestShareList::updateKeepsUnknownMembers()
{
    const SSHFSShare share = makeShare(u"newer"_s);
    // An ordered_json keeps its members in the order they were added, which allows the byte for
    // byte comparison below.
    ordered_json stored = share.toJson();
    stored["futureField"] = 42;
    QSettings(m_env.settingsFile(), QSettings::IniFormat)
        .setValue(ShareStore::key, QByteArray::fromStdString(ordered_json::array({stored}).dump()));

    // A record built anew, without them, as a form gives it.
    SSHFSShare edited = share;
    edited.name = u"renamed"_s;
    QVERIFY(ShareList::shared().update(edited));
    // Assigning to a member that exists keeps its place, so the expected text differs from the
    // stored one in the name alone and still ends with futureField.
    stored["name"] = "renamed";
    QCOMPARE(UserSettings::open()->value(ShareStore::key).toByteArray(),
             QByteArray::fromStdString(ordered_json::array({stored}).dump()));
    QCOMPARE(ShareList::shared().shares(), QList<SSHFSShare>{edited});
}

void TestShareList::settingsWritesKeepTheList()
{
    // The settings layer takes a file of the same size and time for the one it read last. A
    // change of the list that keeps the size, within the same tick of the file clock, must
    // still not be undone by its next write of another key.
    const SSHFSShare share = makeShare();
    QVERIFY(ShareList::shared().add(share));
    // The ports 1000 to 1049 all have four digits, so from the second round on the modify step
    // swaps four digits for four and leaves the file size as it was.
    for (int round = 1000; round < 1050; ++round) {
        QVERIFY(UserSettings::setValue(u"connectionInterval"_s, round % 2));
        QVERIFY(ShareList::shared().modify(share.id, [round](SSHFSShare &stored) { stored.port = round; }));
        // This is the write that could bring back the old port, if the settings layer worked from
        // contents it had read before the modify.
        QVERIFY(UserSettings::setValue(u"UnmountOnQuit"_s, round % 2 == 0));
        QCOMPARE(ShareList::shared().shares().constFirst().port, qint64(round));
    }
}

void TestShareList::eachChangeIsAnnouncedOnce_data()
{
    // Expected count of changed signals from the list itself, which can differ from the count on
    // the bus.
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("changes");
    // Signals on the bus, ours and the other program's: never an echo.
    QTest::addColumn<int>("onBus");
    const auto add = [] { ShareList::shared().add(makeShare()); };
    QTest::newRow("add here") << Action(add) << 1 << 1;
    QTest::newRow("modify here") << Action([add] {
        add();
        // Keeps the two changes apart in time, so that the row can count an announcement for each.
        QTest::qWait(100);
        ShareList::shared().modify(ShareList::shared().shares().first().id,
                                   [](SSHFSShare &s) { s.port = 1; });
    }) << 2 << 2;
    // Elsewhere: seen in the file, or told on the bus too, but announced here once.
    QTest::newRow("written by another program") << Action([] { writeShares({makeShare()}); }) << 1 << 0;
    // The same change is noticed twice, through the file and through the bus, but may be announced
    // just once. The one signal on the bus is the announce() call made here.
    QTest::newRow("written and told on the bus") << Action([] {
        writeShares({makeShare()});
        ShareChangeBus::announce();
    }) << 1 << 1;
}

void TestShareList::eachChangeIsAnnouncedOnce()
{
    QFETCH(Action, action);
    QFETCH(int, changes);
    QFETCH(int, onBus);
    // Both spies are in place before the action runs, so signals sent while it runs are counted
    // too.
    QSignalSpy changed(&ShareList::shared(), &ShareList::changed);
    // Only the list's own changes go out on the bus, each once, never an echo of another's.
    ShareChangeBus bus;
    QVERIFY(bus.listen());
    QSignalSpy sent(&bus, &ShareChangeBus::sharesChanged);
    action();
    // Waits until the first signal has come. The fixed wait after it gives surplus signals time to
    // arrive, as a count taken at once could not show them.
    QTRY_VERIFY(!changed.isEmpty());
    // Echoes from the bus and the file watch arrive meanwhile.
    QTest::qWait(500);
    QCOMPARE(changed.size(), changes);
    QCOMPARE(sent.size(), onBus);
    // A write of another key is no change of the list.
    changed.clear();
    // Changes the same file that the watch looks at but leaves the list alone, so the watch has to
    // compare the list and not just notice that the file was written.
    UserSettings::setValue(u"hideDockIcon"_s, true);
    QTest::qWait(300);
    QCOMPARE(changed.size(), 0);
}

QTEST_GUILESS_MAIN(TestShareList)
#include "tst_sharelist.moc"
