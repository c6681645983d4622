/*
 * Runs the program's export and import against share lists in throw-away homes and checks the exit
 * code, both output streams and the list stored afterwards. init() gives each test its own
 * TestEnvironment; a test seeds the user's list with writeShares(), starts the program through
 * runCli() and reads the result back with own(). The data-driven tests cover input that must be
 * refused: files that cannot be imported and wrong argument counts.
 */
#include "CliRun.h"

#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/NewShareDefaults.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// A user's shares taken to another home: export, then import there, with the real program.
class TestCliExchange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void exportThenImportIntoAFreshHome();
    void importKeepsTheListUnique();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void wrongArgumentsAreUsageErrors_data();
    void wrongArgumentsAreUsageErrors();

private:
    // Resolves against the environment held at the moment of the call, so the same name gives
    // another path once m_env is replaced.
    QString file(const QString &name) const { return QDir(m_env->root()).filePath(name); }
    QList<SSHFSShare> own() const
    {
        // A list that cannot be read comes back as an empty one. The tests compare with lists that
        // hold shares, so such a failure still shows.
        return ShareList::shared().readOwn(nullptr).value_or(QList<SSHFSShare>());
    }

    std::unique_ptr<TestEnvironment> m_env;
};

void TestCliExchange::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestCliExchange::cleanup()
{
    // Destroyed here rather than by the assignment in init(), which would build the next
    // environment before the old one is gone.
    m_env.reset();
}

void TestCliExchange::exportThenImportIntoAFreshHome()
{
    SSHFSShare withPassword = withOptionals(makeShare(u"web"_s));
    // A member outside the known fields, to travel through export and import with the rest.
    withPassword.unknown.members["future"] = 1;
    SSHFSShare empty = makeShare(u"backup"_s);
    // Set but empty, which differs from the reset() further down: the optional holds a value.
    empty.password = QString();
    QVERIFY(writeShares({withPassword, empty}));
    const CliRun toFile = runCli({u"export"_s, file(u"shares.json"_s)});
    QVERIFY2(toFile.exitCode == 0, toFile.err.constData());
    QCOMPARE(toFile.out, QByteArray());
    const CliRun toOut = runCli({u"export"_s});
    QCOMPARE(toOut.exitCode, 0);
    QFile written(file(u"shares.json"_s));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), toOut.out);
    // Qt also reports what the current user may do, so the User flags are masked out. What remains
    // must be read and write for the owner alone, mode 0600.
    QCOMPARE(written.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(!toOut.out.contains("hunter2"));
    // The member's name must be missing too, which also covers the share whose password is set but
    // empty.
    QVERIFY(!toOut.out.contains("\"password\""));

    // The first environment is kept alive because both imports below read the exported file from
    // its root. Moving it out leaves m_env empty, so the next assignment destroys nothing.
    const std::unique_ptr<TestEnvironment> first = std::move(m_env);
    m_env = std::make_unique<TestEnvironment>();
    const CliRun imported = runCli({u"import"_s, first->root() + u"/shares.json"_s});
    QVERIFY2(imported.exitCode == 0, imported.err.constData());
    QCOMPARE(imported.out, QByteArray("Added 2, skipped 0 already there\n"));
    // Passwords are not exported, so the shares expected in the new home have none, not even an
    // empty one.
    withPassword.password.reset();
    empty.password.reset();
    QCOMPARE(own(), (QList<SSHFSShare>{withPassword, empty}));

    const CliRun again = runCli({u"import"_s, first->root() + u"/shares.json"_s});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out, QByteArray("Added 0, skipped 2 already there\n"));
    QCOMPARE(own(), (QList<SSHFSShare>{withPassword, empty}));
}

void TestCliExchange::importKeepsTheListUnique()
{
    const SSHFSShare stored = makeShare(u"web"_s);
    QVERIFY(writeShares({stored}));
    // The same id with other fields, a copy of the stored one under another id and name, and
    // two of one server that differ in name only.
    SSHFSShare otherServer = stored;
    otherServer.host = u"other.example.org"_s;
    SSHFSShare renamedCopy = stored;
    renamedCopy.id = QUuid::createUuid();
    renamedCopy.name = u"renamed"_s;
    const SSHFSShare one = makeShare(u"one"_s);
    SSHFSShare two = one;
    two.id = QUuid::createUuid();
    two.name = u"two"_s;
    QFile exported(file(u"in.json"_s));
    QVERIFY(exported.open(QIODevice::WriteOnly));
    // Of the five, otherServer, one and two are added; stored and renamedCopy are skipped. two is
    // as much a copy of one as renamedCopy is of stored, yet it is added: a copy counts as already
    // there when the list held its original before the import, not when the original comes from
    // the same file.
    exported.write(ShareStore::encode({stored, otherServer, renamedCopy, one, two}));
    exported.close();

    const CliRun run = runCli({u"import"_s, exported.fileName()});
    QCOMPARE(run.out, QByteArray("Added 3, skipped 2 already there\n"));
    const QList<SSHFSShare> after = own();
    QCOMPARE(after.size(), 4);
    QCOMPARE(after.at(0), stored);
    // The id and the name "web" are taken by the stored share, so this one gets a new id, the name
    // "web 2" and a mount point to match. The new id cannot be foretold, so it is copied from the
    // result and checked apart.
    SSHFSShare expected = otherServer;
    expected.id = after.at(1).id;
    expected.name = u"web 2"_s;
    expected.localMountPoint =
        NewShareDefaults::current().mountPointFor(u"web 2"_s, {stored.localMountPoint, one.localMountPoint});
    QVERIFY(after.at(1).id != stored.id);
    QCOMPARE(after.at(1), expected);
    QCOMPARE(after.at(2), one);
    // two keeps its id and name, which are free, but its mount point was copied from one and has
    // to change.
    QCOMPARE(after.at(3).name, u"two"_s);
    QCOMPARE(after.at(3).id, two.id);
    QVERIFY(after.at(3).localMountPoint != one.localMountPoint);

    const QByteArray settings = [&] {
        QFile file(m_env->settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const CliRun again = runCli({u"import"_s, exported.fileName()});
    // otherServer is now stored under another id, name and mount point and is still recognised, so
    // the match cannot depend on those.
    QCOMPARE(again.out, QByteArray("Added 0, skipped 5 already there\n"));
    QFile file(m_env->settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An import that adds nothing leaves the settings file the same byte for byte.
    QCOMPARE(file.readAll(), settings);
}

void TestCliExchange::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("cause");
    QByteArray lacking = ShareStore::encode({makeShare()});
    // Cuts the member out of the encoded text together with its leading comma, so the record stays
    // valid JSON. This relies on encode() writing no spaces and not putting this member first.
    lacking.replace(",\"autoMountOnLogin\":false", "");
    // Null contents mean that no file is made, "/" asks for a folder, and the non-null "" below
    // makes a file of zero bytes.
    QTest::newRow("missing") << QByteArray() << u"does not exist"_s;
    QTest::newRow("a folder") << QByteArray("/") << u"is not a regular file"_s;
    QTest::newRow("empty") << QByteArray("") << u"not valid JSON"_s;
    QTest::newRow("an object") << QByteArray("{}") << u"not a JSON array"_s;
    QTest::newRow("a record lacks a member") << lacking << u"autoMountOnLogin"_s;
    QTest::newRow("nested too deep") << listWithNestedMember(300) << u"deeper than 256"_s;
    // 1,048,576 spaces and two brackets make 1,048,578 bytes, two over the limit. The text is a
    // valid empty array, so nothing but its size can get it refused.
    QTest::newRow("larger than 1 MiB") << "[" + QByteArray(1 << 20, ' ') + "]" << u"larger than"_s;
}

void TestCliExchange::unreadableFileChangesNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, cause);
    const SSHFSShare stored = makeShare();
    QVERIFY(writeShares({stored}));
    const QString path = file(u"in.json"_s);
    if (contents == "/") {
        QVERIFY(QDir().mkdir(path));
    } else if (!contents.isNull()) {
        QFile in(path);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(contents);
    }
    const CliRun run = runCli({u"import"_s, path});
    QCOMPARE(run.exitCode, 1);
    // One line has to carry both the path and the cause.
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.errLines().constFirst().contains(path) && run.errLines().constFirst().contains(cause),
             run.err.constData());
    QCOMPARE(own(), QList<SSHFSShare>{stored});
}

void TestCliExchange::wrongArgumentsAreUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("import without FILE") << QStringList{u"import"_s} << u"import: missing FILE"_s;
    QTest::newRow("import of two") << QStringList{u"import"_s, u"a"_s, u"b"_s}
                                   << u"import: too many arguments"_s;
    QTest::newRow("export to two") << QStringList{u"export"_s, u"a"_s, u"b"_s}
                                   << u"export: too many arguments"_s;
}

void TestCliExchange::wrongArgumentsAreUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CliRun run = runCli(arguments);
    // Usage errors end with 2, unlike the 1 of an import that fails on its file.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("hollowmere-cli: " + error.toUtf8()), run.err.constData());
    // The help shows the same rule as the errors: import needs its FILE, while export takes one or
    // none.
    const CliRun help = runCli({arguments.first(), u"--help"_s});
    QVERIFY(help.out.startsWith("Usage: hollowmere-cli " + arguments.first().toUtf8() + " [options] " +
                                (arguments.first() == u"import"_s ? "FILE" : "[FILE]")));
}

QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_cliexchange.moc"
