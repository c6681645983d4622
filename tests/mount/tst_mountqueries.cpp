#include "fixtures/LogRecorder.h"
#include "fixtures/Shares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The mount engine's queries and argument vectors against listings kept in files: the mount
// table is read from a mountinfo file of the test's own, and `cat` stands in for ps.
class TestMountQueries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void isMounted_data();
    void isMounted();
    void mountPointInUse();
    void unreadableTableMeansNotMounted();
    void processScan();
    void processScanKeepsTagsWhenPsFails();
    void hasRunningProcess();
    void preflightArguments_data();
    void preflightArguments();
    void preflightWithoutAskpassFailsAtOnce();
    void unmountAllStartsOnlyForMountedShares();

private:
    SystemProfile profile() const;
    QString writeFile(const QString &name, const QByteArray &content) const;
    static QByteArray mountinfoLine(const QString &source, const QString &mountPoint);

    std::unique_ptr<TestEnvironment> m_env;
    const SSHFSShare m_share = makeShare(QStringLiteral("A"));
};

void TestMountQueries::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

SystemProfile TestMountQueries::profile() const
{
    return SystemProfile::forLinux(SystemProfile::defaultResourceDir());
}

QString TestMountQueries::writeFile(const QString &name, const QByteArray &content) const
{
    const QString path = QDir(m_env->root()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write a fixture file");
    return path;
}

QByteArray TestMountQueries::mountinfoLine(const QString &source, const QString &mountPoint)
{
    QByteArray escaped = mountPoint.toUtf8();
    escaped.replace("\\", "\\134").replace(" ", "\\040");
    return "120 29 0:52 / " + escaped + " rw,nosuid,nodev,relatime shared:1 - fuse.sshfs " + source.toUtf8() +
           " rw,user_id=0,group_id=0\n";
}

void TestMountQueries::isMounted_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("mounted");
    const SSHFSShare &share = m_share;
    QTest::newRow("remote source") << QStringLiteral("alice@files.example.org:/srv/A")
                                   << share.localMountPoint << true;
    // Linux lists an sshfs mount under its fsname, the process tag.
    QTest::newRow("process tag") << share.processTag() << share.localMountPoint << true;
    QTest::newRow("other user") << QStringLiteral("bob@files.example.org:/srv/A") << share.localMountPoint
                                << false;
    QTest::newRow("other path") << QStringLiteral("alice@files.example.org:/srv") << share.localMountPoint
                                << false;
    QTest::newRow("other mount point")
        << share.processTag() << QStringLiteral("/home/alice/Remote/B") << false;
    // Compared exactly, as the table writes it: no trailing-slash folding.
    QTest::newRow("trailing slash") << share.processTag() << share.localMountPoint + QLatin1Char('/')
                                    << false;
}

void TestMountQueries::isMounted()
{
    QFETCH(QString, source);
    QFETCH(QString, mountPoint);
    QFETCH(bool, mounted);
    SystemProfile linux = profile();
    linux.mountInfoPath = writeFile(QStringLiteral("mountinfo"), "25 1 8:1 / / rw - ext4 /dev/vda1 rw\n" +
                                                                     mountinfoLine(source, mountPoint));
    SSHFSController controller(linux);
    QCOMPARE(controller.isMounted(m_share), mounted);
}

void TestMountQueries::mountPointInUse()
{
    SystemProfile linux = profile();
    const QString spaced = QStringLiteral("/home/u/mnt two");
    linux.mountInfoPath =
        writeFile(QStringLiteral("mountinfo"),
                  mountinfoLine(QStringLiteral("tmpfs"), spaced) + "25 1 8:1 / / rw - ext4 /dev/vda1 rw\n");
    SSHFSController controller(linux);
    QVERIFY(controller.isMountPointInUse(spaced));
    QVERIFY(controller.isMountPointInUse(QStringLiteral("/")));
    // The part before the space is no mount point of its own.
    QVERIFY(!controller.isMountPointInUse(QStringLiteral("/home/u/mnt")));
    SSHFSShare share = makeShare();
    share.localMountPoint = spaced;
    share.user = QStringLiteral("someone-else");
    QVERIFY(!controller.isMounted(share));
}

void TestMountQueries::unreadableTableMeansNotMounted()
{
    SystemProfile linux = profile();
    const SSHFSShare share = makeShare();
    linux.mountInfoPath = writeFile(QStringLiteral("bad"),
                                    "\xff\xfe " + mountinfoLine(share.processTag(), share.localMountPoint));
    SSHFSController controller(linux);
    QVERIFY(!controller.isMounted(share));
    QVERIFY(!controller.isMountPointInUse(share.localMountPoint));
    linux.mountInfoPath = QStringLiteral("/nonexistent/mountinfo");
    SSHFSController missing(linux);
    QVERIFY(!missing.isMountPointInUse(QStringLiteral("/")));
}

void TestMountQueries::processScan()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    const SSHFSShare b = makeShare(QStringLiteral("B"));
    const SSHFSShare c = makeShare(QStringLiteral("C"));
    const SSHFSShare d = makeShare(QStringLiteral("D"));
    ShareStore::shared().saveShares({a, b, c, d});
    SystemProfile linux = profile();
    SSHFSController probe(linux);
    const QByteArray sshfs = probe.sshfsPath().toUtf8();
    linux.psProgram = QStringLiteral("/bin/cat");
    linux.psArguments = {writeFile(QStringLiteral("ps"),
                                   sshfs + " -p 22 x@y:/ /mnt/A -o fsname=" + a.processTag().toUtf8() + "\n" +
                                       // a tag without the sshfs path is some other program
                                       "/usr/bin/vim " + b.processTag().toUtf8() + "\n" + sshfs + " " +
                                       c.processTag().toUtf8() + " " + d.processTag().toUtf8() + "\n")};
    SSHFSController controller(linux);
    bool called = false;
    controller.refreshRunningProcesses([&] {
        QCOMPARE(QThread::currentThread(), qApp->thread());
        called = true;
    });
    QTRY_VERIFY(called);
    QCOMPARE(controller.runningTags(), (QSet<QString>{a.processTag(), c.processTag(), d.processTag()}));

    // Without a completion the set is replaced all the same: C's process has ended.
    linux.psArguments = {writeFile(QStringLiteral("ps"), sshfs + " " + a.processTag().toUtf8() + "\n")};
    SSHFSController later(linux);
    later.refreshRunningProcesses();
    QTRY_COMPARE(later.runningTags(), QSet<QString>{a.processTag()});
}

void TestMountQueries::processScanKeepsTagsWhenPsFails()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    ShareStore::shared().saveShares({a});
    SystemProfile linux = profile();
    SSHFSController probe(linux);
    const QString good =
        writeFile(QStringLiteral("ps"), probe.sshfsPath().toUtf8() + " " + a.processTag().toUtf8() + "\n");
    const QString invalid =
        writeFile(QStringLiteral("ps-bad"), "\xc3\x28 " + probe.sshfsPath().toUtf8() + "\n");
    linux.psProgram = QStringLiteral("/bin/cat");
    linux.psArguments = {good};
    SSHFSController controller(linux);
    bool done = false;
    controller.refreshRunningProcesses([&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(controller.runningTags().size(), 1);

    QFile::remove(good);
    QFile::rename(invalid, good); // now not valid UTF-8
    done = false;
    controller.refreshRunningProcesses([&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(controller.runningTags(), QSet<QString>{a.processTag()});
}

void TestMountQueries::hasRunningProcess()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    SystemProfile linux = profile();
    linux.psProgram = QStringLiteral("/bin/cat");
    linux.psArguments = {writeFile(QStringLiteral("ps"), "/opt/x/share/hollowmere/bin/sshfs -o fsname=" +
                                                             a.processTag().toUtf8() + "\n")};
    SSHFSController controller(linux);
    QVERIFY(controller.hasRunningProcess(a));
    QVERIFY(!controller.hasRunningProcess(makeShare(QStringLiteral("B"))));
    linux.psProgram = QStringLiteral("/nonexistent/ps");
    QVERIFY(!SSHFSController(linux).hasRunningProcess(a));
}

void TestMountQueries::preflightArguments_data()
{
    QTest::addColumn<std::optional<QString>>("identity");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QString>("remotePath");
    QTest::addColumn<QStringList>("settings");

    QTest::newRow("no key file") << std::optional<QString>() << true << QStringLiteral("/srv")
                                 << QStringList{u"StrictHostKeyChecking=ask"_s};
    QTest::newRow("empty key file") << std::optional<QString>(QString()) << true << QStringLiteral("/srv")
                                    << QStringList{u"StrictHostKeyChecking=ask"_s};
    QTest::newRow("key file, quoted for ssh")
        << std::optional<QString>(QStringLiteral("/k/id, x")) << false << QStringLiteral("/srv")
        << QStringList{u"IdentityFile=\"/k/id, x\""_s, u"StrictHostKeyChecking=accept-new"_s};
    // The path goes to sftp's batch, never into an argument.
    QTest::newRow("hostile path") << std::optional<QString>() << false << QStringLiteral("x'; touch pwned; '")
                                  << QStringList{u"StrictHostKeyChecking=accept-new"_s};
}

void TestMountQueries::preflightArguments()
{
    QFETCH(std::optional<QString>, identity);
    QFETCH(bool, strict);
    QFETCH(QString, remotePath);
    QFETCH(QStringList, settings);
    SSHFSShare share = makeShare();
    share.port = 2222;
    share.identityFilePath = identity;
    share.strictHostKeyChecking = strict;
    share.remotePath = remotePath;
    const QStringList arguments = SSHFSController(profile()).preflightArguments(share);
    // BatchMode=no before "-b", which would turn every prompt off.
    QCOMPARE(arguments.mid(0, 6),
             (QStringList{u"-o"_s, u"BatchMode=no"_s, u"-b"_s, u"-"_s, u"-P"_s, u"2222"_s}));
    QCOMPARE(arguments.mid(arguments.size() - 2), (QStringList{u"--"_s, share.host}));
    for (const QString &setting : std::as_const(settings))
        QVERIFY2(arguments.contains(setting), qPrintable(setting));
    QVERIFY(arguments.contains(u"ControlMaster=auto"_s));
    QVERIFY(arguments.filter(remotePath).isEmpty());
}

void TestMountQueries::preflightWithoutAskpassFailsAtOnce()
{
    SystemProfile linux = profile();
    SSHFSController controller(linux);
    QTemporaryDir resources;
    QVERIFY(QDir().mkpath(resources.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::link(controller.sshfsPath(), resources.filePath(QStringLiteral("bin/sshfs"))));
    linux.resourceDir = resources.path();
    SSHFSController noAskpass(linux);
    std::optional<bool> result;
    noAskpass.checkSSHConnectionAndRemoteDirectory(makeShare(), [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        result = ok;
    });
    QCOMPARE(result, std::optional<bool>(false));
}

void TestMountQueries::unmountAllStartsOnlyForMountedShares()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    const SSHFSShare b = makeShare(QStringLiteral("B"));
    const SSHFSShare c = makeShare(QStringLiteral("C"));
    ShareStore::shared().saveShares({a, b, c});
    SystemProfile linux = profile();
    linux.mountInfoPath =
        writeFile(QStringLiteral("mountinfo"), mountinfoLine(a.processTag(), a.localMountPoint) +
                                                   mountinfoLine(c.processTag(), c.localMountPoint));
    // echo prints the arguments it was given, so the log shows each unmount that was started.
    linux.unmountProgram = QStringLiteral("/bin/echo");
    SSHFSController controller(linux);
    LogRecorder log;
    controller.unmountAllShares();
    QTRY_COMPARE(log.linesStartingWith(QStringLiteral("[echo stdout/stderr] ")),
                 (QStringList{u"[echo stdout/stderr] -u -z /home/alice/Remote/A"_s,
                              u"[echo stdout/stderr] -u -z /home/alice/Remote/C"_s}));
}

QTEST_GUILESS_MAIN(TestMountQueries)
#include "tst_mountqueries.moc"
