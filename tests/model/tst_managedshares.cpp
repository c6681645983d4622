/*
 * Checks how ShareList joins the user's own shares with the read-only lists in the folders of
 * XDG_CONFIG_DIRS. initTestCase points that variable at two temporary folders, 0 and 1, before it
 * starts the watch; init then clears both managed files and builds a new TestEnvironment ahead of
 * each test. A test seeds the user's list with writeShares and a folder's list with writeManaged,
 * then compares what ShareList returns, where managedBy names the file a share came from.
 * ShareList::shared() outlives the single test, so the files are what each test has to start from
 * anew.
 */
#include "fixtures/LogRecorder.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ManagedShares.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(std::function<void(const QString &)>)

// The system's share lists beside the user's own: shown and read, never written or changed.
class TestManagedShares : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void managedSharesFollowTheOwn();
    void ownShareWinsAnIdClash();
    void unreadableListLeavesTheRest_data();
    void unreadableListLeavesTheRest();
    void managedSharesCannotBeChanged();
    void foldersOfTheVariable_data();
    void foldersOfTheVariable();
    void changedListIsAnnounced();

private:
    QString managedFile(int folder) const;
    void writeManaged(int folder, const QList<SSHFSShare> &shares) const;
    QByteArray settingsBytes() const;

    // Lives as long as the class, because the environment variable and the watch hold its paths
    // from initTestCase on. The settings environment in m_env is replaced for each test instead.
    QTemporaryDir m_folders;
    std::unique_ptr<TestEnvironment> m_env;
};

void TestManagedShares::initTestCase()
{
    QVERIFY(m_folders.isValid());
    // Makes the parent folders, such as <temp>/0/Hollowmere, but no shares.json, so the watch
    // starts with folders that exist and lists that do not.
    for (int folder = 0; folder < 2; ++folder)
        QVERIFY(QDir().mkpath(QFileInfo(managedFile(folder)).path()));
    // The order matters to the tests: folder 0 comes first, so its shares are listed first and its
    // record wins when folder 1 repeats an id.
    qputenv("XDG_CONFIG_DIRS", (m_folders.filePath(u"0"_s) + u':' + m_folders.filePath(u"1"_s)).toUtf8());
    ShareList::shared().watch();
}

void TestManagedShares::init()
{
    m_env = std::make_unique<TestEnvironment>();
    for (int folder = 0; folder < 2; ++folder) {
        // A test may have left a regular file, a folder, a FIFO or nothing at this path. The next
        // two calls therefore cover a folder and anything else in turn, and results are ignored
        // because one of them usually has nothing to do.
        QFile::setPermissions(managedFile(folder), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(managedFile(folder)).removeRecursively();
        QFile::remove(managedFile(folder));
    }
    // A fault of a test before is over once a read has seen it gone.
    ManagedShares::read();
}

void TestManagedShares::cleanup()
{
    m_env.reset();
}

QString TestManagedShares::managedFile(int folder) const
{
    return m_folders.filePath(QString::number(folder) + u"/Hollowmere/shares.json"_s);
}

void TestManagedShares::writeManaged(int folder, const QList<SSHFSShare> &shares) const
{
    QFile file(managedFile(folder));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ShareStore::encode(shares));
}

// An unopenable file gives an empty array, so a comparison of before and after also works when
// there is no settings file yet.
QByteArray TestManagedShares::settingsBytes() const
{
    QFile file(m_env->settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestManagedShares::managedSharesFollowTheOwn()
{
    const SSHFSShare own = makeShare(u"own"_s);
    const SSHFSShare first = makeShare(u"first"_s);
    const SSHFSShare twice = makeShare(u"twice"_s);
    SSHFSShare twiceLater = makeShare(u"twice, later folder"_s);
    // The same id in both folders: the record of folder 0 is kept and this one must not show up in
    // the result, though its name differs.
    twiceLater.id = twice.id;
    const SSHFSShare last = makeShare(u"last"_s);
    QVERIFY(writeShares({own}));
    writeManaged(0, {first, twice});
    writeManaged(1, {twiceLater, last});

    QList<SSHFSShare> expected{own, first, twice, last};
    // Index 0 is the user's share and keeps an empty managedBy. Indexes 1 and 2 come from folder
    // 0, index 3 from folder 1.
    for (qsizetype index = 1; index < expected.size(); ++index)
        expected[index].managedBy = managedFile(index < 3 ? 0 : 1);
    QCOMPARE(ShareList::shared().shares(), expected);
    // Filled beforehand to prove that read() empties the list when every file could be read.
    QStringList unreadable{u"left over"_s};
    QCOMPARE(ShareList::shared().read(nullptr, &unreadable), std::optional(expected));
    QCOMPARE(unreadable, QStringList());
    QCOMPARE(ShareList::shared().readOwn(nullptr), std::optional(QList<SSHFSShare>{own}));
    QCOMPARE(ShareList::shared().share(last.id), std::optional(expected.last()));

    // A change of the user's list writes only the user's shares.
    const SSHFSShare added = makeShare(u"added"_s);
    QVERIFY(ShareList::shared().add(added));
    QVERIFY(ShareList::shared().modify(own.id, [](SSHFSShare &share) { share.port = 2222; }));
    QCOMPARE(ShareList::shared().readOwn(nullptr)->size(), 2);
    const QByteArray settings = settingsBytes();
    QVERIFY(settings.contains(added.idText().toUtf8()));
    // Looking for the id of twice covers twiceLater as well, as both have the same one.
    for (const SSHFSShare &managed : {first, twice, last})
        QVERIFY(!settings.contains(managed.idText().toUtf8()));
}

void TestManagedShares::ownShareWinsAnIdClash()
{
    const SSHFSShare own = makeShare(u"own"_s);
    SSHFSShare managed = makeShare(u"managed"_s);
    // The clash is between the user's list and a folder's list here, not between two folders.
    managed.id = own.id;
    QVERIFY(writeShares({own}));
    writeManaged(1, {managed});

    const LogRecorder log;
    for (int read = 0; read < 3; ++read)
        QCOMPARE(ShareList::shared().shares(), QList<SSHFSShare>{own});
    // Three reads meet the same clash, but it is logged once. The line has to name the id and the
    // managed file that lost.
    QCOMPARE(log.lines().filter(own.idText()).size(), 1);
    QVERIFY(log.lines().filter(own.idText()).constFirst().contains(managedFile(1)));
    // The user's share is the one changed and removed.
    QVERIFY(ShareList::shared().modify(own.id, [](SSHFSShare &share) { share.port = 2; }));
    QCOMPARE(ShareList::shared().share(own.id)->port, 2);
    QCOMPARE(ShareList::shared().share(own.id)->managedBy, QString());
    // Removing the user's record uncovers the managed one with the same id, so the share is still
    // listed afterwards, now with managedBy set.
    QVERIFY(ShareList::shared().remove(own.id));
    managed.managedBy = managedFile(1);
    QCOMPARE(ShareList::shared().shares(), QList<SSHFSShare>{managed});
}

// Each row holds a function that puts folder 0's list into a bad state and a piece of text that
// the reported reason must contain.
void TestManagedShares::unreadableListLeavesTheRest_data()
{
    QTest::addColumn<std::function<void(const QString &)>>("spoil");
    QTest::addColumn<QString>("cause");
    using Spoil = std::function<void(const QString &)>;
    // The bytes are captured by value because the returned function runs later, in the test
    // itself, when this data function has long returned.
    const auto writing = [](QByteArray bytes) {
        return Spoil([bytes](const QString &path) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        });
    };
    QByteArray lacking = ShareStore::encode({makeShare()});
    // Cuts one member out of the encoded text and leaves valid JSON, so the missing member is the
    // sole cause. It depends on encode() writing no blanks around the colon and comma.
    lacking.replace(",\"autoMountOnLogin\":false", "");
    QTest::newRow("not JSON") << writing("[{") << u"not valid JSON"_s;
    QTest::newRow("not a list") << writing("{}") << u"not a JSON array"_s;
    QTest::newRow("a record lacks a member") << writing(lacking) << u"autoMountOnLogin"_s;
    QTest::newRow("nested too deep") << writing(listWithNestedMember(300)) << u"deeper than 256"_s;
    // 1 << 20 is 1048576 blanks, and the two brackets make 1048578 bytes. Blanks are legal in
    // JSON, so without the size limit this would be a valid empty list.
    QTest::newRow("larger than 1 MiB")
        << writing("[" + QByteArray(1 << 20, ' ') + "]") << u"larger than 1048576 bytes"_s;
    QTest::newRow("a folder") << Spoil([](const QString &path) { QVERIFY(QDir().mkdir(path)); })
                              << u"not a regular file"_s;
    // A plain open of a FIFO for reading waits for a writer, so a reader that did not check the
    // file type first could hang here.
    QTest::newRow("a FIFO") << Spoil([](const QString &path) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }) << u"not a regular file"_s;
    // Writes a good list first and then takes the read permission away, so nothing but the
    // permission can be the reason.
    QTest::newRow("no read permission") << Spoil([writing](const QString &path) {
        writing(ShareStore::encode({makeShare()}))(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }) << u"Permission denied"_s;
}

void TestManagedShares::unreadableListLeavesTheRest()
{
    QFETCH(std::function<void(const QString &)>, spoil);
    QFETCH(QString, cause);
    if (cause == u"Permission denied"_s && ::geteuid() == 0)
        QSKIP("root reads any file; the run as a normal user has this case");
    const SSHFSShare own = makeShare(u"own"_s);
    SSHFSShare managed = makeShare(u"managed"_s);
    QVERIFY(writeShares({own}));
    // The good list is in folder 1, after the spoiled one, which shows that reading goes on past a
    // bad file.
    writeManaged(1, {managed});
    spoil(managedFile(0));

    QString error;
    QStringList unreadable;
    managed.managedBy = managedFile(1);
    const LogRecorder log;
    QCOMPARE(ShareList::shared().read(&error, &unreadable), std::optional(QList<SSHFSShare>{own, managed}));
    // A bad managed list does not make the read fail: error stays empty and the reason goes into
    // unreadable instead.
    QCOMPARE(error, QString());
    QCOMPARE(unreadable.size(), 1);
    QVERIFY2(unreadable.constFirst().contains(managedFile(0)) && unreadable.constFirst().contains(cause),
             qPrintable(unreadable.constFirst()));
    QCOMPARE(ShareList::shared().shares(), (QList<SSHFSShare>{own, managed}));
    // Both read() and shares() came across the bad file, yet the log has a single line for it.
    QCOMPARE(log.lines().filter(managedFile(0)).size(), 1);
    // The user's list is changed as ever.
    QVERIFY(ShareList::shared().add(makeShare(u"added"_s)));
}

void TestManagedShares::managedSharesCannotBeChanged()
{
    const SSHFSShare own = makeShare(u"own"_s);
    SSHFSShare managed = makeShare(u"managed"_s);
    QVERIFY(writeShares({own}));
    writeManaged(0, {managed});
    managed.managedBy = managedFile(0);
    // Taken before the refused calls, so that the comparison below shows neither of them wrote to
    // the user's settings.
    const QByteArray before = settingsBytes();

    QString error;
    QVERIFY(!ShareList::shared().update(managed, &error));
    QCOMPARE(error, ShareList::managedReason(managed));
    QVERIFY(error.contains(managedFile(0)) && error.contains(u"managed"_s));
    error.clear();
    QVERIFY(!ShareList::shared().remove(managed.id, &error));
    QCOMPARE(error, ShareList::managedReason(managed));
    QCOMPARE(settingsBytes(), before);
    QCOMPARE(ShareList::shared().share(managed.id), std::optional(managed));
}

void TestManagedShares::foldersOfTheVariable_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QStringList>("files");
    // A null array stands for a variable that is not set, which the test tells apart with
    // isNull(). The fallback is then /etc/xdg.
    QTest::newRow("unset") << QByteArray() << QStringList{u"/etc/xdg/Hollowmere/shares.json"_s};
    // Splits into "/a", "", "relative" and "/b/". The empty and the relative entry are dropped,
    // and the slash at the end of "/b/" is not doubled in the path.
    QTest::newRow("two, an empty and a relative one")
        << QByteArray("/a::relative:/b/")
        << QStringList{u"/a/Hollowmere/shares.json"_s, u"/b/Hollowmere/shares.json"_s};
}

void TestManagedShares::foldersOfTheVariable()
{
    QFETCH(QByteArray, variable);
    QFETCH(QStringList, files);
    const QByteArray before = qgetenv("XDG_CONFIG_DIRS");
    if (variable.isNull())
        qunsetenv("XDG_CONFIG_DIRS");
    else
        qputenv("XDG_CONFIG_DIRS", variable);
    const QStringList found = ManagedShares::files();
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // later tests need the two temporary folders in the variable.
    qputenv("XDG_CONFIG_DIRS", before);
    QCOMPARE(found, files);
}

void TestManagedShares::changedListIsAnnounced()
{
    // The spy is set up before the write, so a signal that comes quickly is not missed. The user's
    // list is empty in the new environment, which leaves one share in total.
    QSignalSpy changed(&ShareList::shared(), &ShareList::changed);
    writeManaged(1, {makeShare(u"new"_s)});
    QVERIFY(changed.wait());
    QCOMPARE(ShareList::shared().shares().size(), 1);
}

QTEST_GUILESS_MAIN(TestManagedShares)
#include "tst_managedshares.moc"
