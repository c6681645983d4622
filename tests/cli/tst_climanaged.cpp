/*
 * Checks how the program treats shares that come from a system configuration folder beside the
 * user's own. initTestCase() starts one ssh server and points XDG_CONFIG_DIRS at a temporary
 * folder for the whole run; each test then puts its list there with writeManaged(), and cleanup()
 * takes it away again. The tests watch the user's settings file through settingsBytes() to show
 * that managed shares leave no trace in it.
 */
#include "CliRun.h"

#include "fixtures/MountGuard.h"
#include "fixtures/SshMountTest.h"
#include "model/KeychainService.h"
#include "model/ShareStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

// The system's share lists through the real program: mounted as the user's own, never changed.
class TestCliManaged : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void managedShareMountsWithTheUsersPassword();
    void managedShareIsShownButNotChanged();
    void unreadableManagedListLeavesTheRest();

private:
    QString managedFile() const { return m_folder.filePath(u"Hollowmere/shares.json"_s); }
    void writeManaged(const QByteArray &bytes) const;
    QByteArray settingsBytes() const;

    // Outlives the single tests, since its path is put into the environment only once.
    QTemporaryDir m_folder;
};

void TestCliManaged::initTestCase()
{
    startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello from the server\n"}});
    // QFile creates no folders, so the one for the list has to exist before the first
    // writeManaged().
    QVERIFY(QDir().mkpath(QFileInfo(managedFile()).path()));
    // The child programs take it from the test's environment.
    qputenv("XDG_CONFIG_DIRS", (u"/nonexistent:"_s + m_folder.path()).toUtf8());
}

void TestCliManaged::init()
{
    beginTest();
}

void TestCliManaged::cleanup()
{
    // The folder is shared by all tests, so a list left here would show up in the next one.
    QFile::remove(managedFile());
    endTest();
}

// Replaces the whole list. The file is closed on return, so the bytes are written out before the
// next program starts. A failed QVERIFY leaves only this helper, and the calling test runs on.
void TestCliManaged::writeManaged(const QByteArray &bytes) const
{
    QFile file(managedFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Empty when there is no settings file, as may be the case where a test has added no share of the
// user's own.
QByteArray TestCliManaged::settingsBytes() const
{
    QFile file(m_env->settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestCliManaged::managedShareMountsWithTheUsersPassword()
{
    // A helper cannot end the test that calls it, hence the return here.
    if (!SshMountTest::requireFuse())
        return;
    // Without password logins the share uses a key, and the mount is still tested, only without
    // the keyring steps.
    const bool password = m_server.passwordLoginAvailable();
    const QString mountPoint = QDir(m_env->root()).filePath(u"team"_s);
    // Registered before anything is mounted, so that a check failing later finds the guard already
    // in place.
    m_guards << std::make_shared<MountGuard>(mountPoint);
    const SSHFSShare share = m_server.share(password ? SshServer::Login::Password : SshServer::Login::Key,
                                            u"team"_s, u"data"_s, mountPoint);
    writeManaged(ShareStore::encode({share}));
    if (password) {
        const QString secret = u"team secret"_s;
        QVERIFY(m_server.setPassword(secret));
        // The password is read from standard input as one line. It has to land under the managed
        // share's own keychain account, where the mount looks for it.
        QCOMPARE(runCli({u"password"_s, u"team"_s}, secret.toUtf8() + '\n').exitCode, 0);
        QCOMPARE(KeychainService::loadPassword(share.keychainAccount()), std::optional(secret));
    }

    const CliRun mounted = runCli({u"mount"_s, u"team"_s});
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    QFile hello(mountPoint + u"/hello.txt"_s);
    QVERIFY(hello.open(QIODevice::ReadOnly));
    QCOMPARE(hello.readAll(), QByteArray("hello from the server\n"));
    // An open file would keep the mount busy during the unmount.
    hello.close();
    // Mounted by name and unmounted by id: a managed share answers to both.
    QCOMPARE(runCli({u"unmount"_s, share.idText()}).exitCode, 0);
    QVERIFY(!MountGuard::isMounted(mountPoint));
    // Mounting and its password left nothing of the share in the user's own list.
    QVERIFY(!settingsBytes().contains(share.idText().toUtf8()));
}

void TestCliManaged::managedShareIsShownButNotChanged()
{
    const SSHFSShare own = m_server.share(SshServer::Login::Key, u"own"_s, u"data"_s, u"/tmp/own"_s);
    const SSHFSShare managed = m_server.share(SshServer::Login::Key, u"team"_s, u"data"_s, u"/tmp/team"_s);
    // Added through the program, which is not given the id made above, so further down this share
    // is recognised by its name.
    QCOMPARE(runCli({u"add"_s, u"--name"_s, own.name, u"--host"_s, own.host, u"--user"_s, own.user,
                     u"--remote-path"_s, own.remotePath, u"--mount-point"_s, own.localMountPoint})
                 .exitCode,
             0);
    writeManaged(ShareStore::encode({managed}));
    // Taken after the add, so any later difference comes from the commands that follow.
    const QByteArray settings = settingsBytes();

    const CliRun list = runCli({u"list"_s});
    QCOMPARE(list.exitCode, 0);
    const QStringList lines = QString::fromUtf8(list.out).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The user's own shares come first, and only a managed one ends in the extra column.
    QVERIFY(lines.at(0).startsWith(u"own\t"_s) && !lines.at(0).endsWith(u"\tmanaged"_s));
    QVERIFY(lines.at(1).startsWith(u"team\t"_s) && lines.at(1).endsWith(u"\tmanaged"_s));
    const CliRun json = runCli({u"list"_s, u"--json"_s});
    // With exceptions turned off, bad JSON gives a discarded value, which fails the size check
    // below instead of throwing.
    const ordered_json array = ordered_json::parse(json.out.cbegin(), json.out.cend(), nullptr, false);
    QCOMPARE(array.size(), size_t(2));
    // The member is left out for the user's own share rather than written as false.
    QVERIFY(!array.at(0).contains("managed"));
    QCOMPARE(array.at(1).value("managed", false), true);
    QCOMPARE(array.at(1).value("id", ""), managed.idText().toStdString());

    for (const QStringList &change :
         {QStringList{u"edit"_s, u"team"_s, u"--port"_s, u"2222"_s}, QStringList{u"remove"_s, u"team"_s}}) {
        const CliRun refused = runCli(change);
        // Refused with 1, as a failure and not as a usage error; the message names the command,
        // the share and the file it comes from.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(change.first().toUtf8() +
                                      ": team is one of the system's managed shares, from " +
                                      managedFile().toUtf8()),
                 refused.err.constData());
    }
    QCOMPARE(settingsBytes(), settings);
    const CliRun exported = runCli({u"export"_s});
    QCOMPARE(exported.exitCode, 0);
    QVERIFY(exported.out.contains(own.name.toUtf8()));
    // Export covers the user's own list alone.
    QVERIFY(!exported.out.contains(managed.idText().toUtf8()));
}

void TestCliManaged::unreadableManagedListLeavesTheRest()
{
    QCOMPARE(runCli({u"add"_s, u"--name"_s, u"own"_s, u"--host"_s, u"127.0.0.1"_s, u"--user"_s, u"me"_s,
                     u"--remote-path"_s, u"/srv"_s, u"--mount-point"_s, u"/tmp/own"_s})
                 .exitCode,
             0);
    // JSON cut off in the middle of a record, so the list as a whole cannot be parsed.
    writeManaged("[{\"id\":");
    for (const QStringList &command : {QStringList{u"list"_s}, QStringList{u"status"_s}}) {
        const CliRun run = runCli(command);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("own\t"));
        // Comparing all the error lines proves that the broken list is reported exactly once,
        // while the command still succeeds and shows the user's share.
        QCOMPARE(run.errLines(), QStringList{u"hollowmere-cli: the managed share list "_s + managedFile() +
                                             u" cannot be read: the data is not valid JSON"_s});
    }
}

QTEST_GUILESS_MAIN(TestCliManaged)
#include "tst_climanaged.moc"
