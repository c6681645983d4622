#include "cli/CliRun.h"
#include "fixtures/MountGuard.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/ShareStore.h"

#include <QDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

// Real sshfs mounts through the command line, at mount points spelled otherwise than the kernel
// lists them, beside a foreign mount whose path is not UTF-8, and left behind by the list.
class TestMountPoints : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void spelling_data();
    void spelling();
    void regularFileIsNoMountPoint();
    void foreignMountWithByteName();
    void unmountAllLeavesNothing_data();
    void unmountAllLeavesNothing();

private:
    // Canonical because the kernel lists mounts with symlinks resolved and mountsAt compares whole
    // strings; a root reached through a link would never match.
    QString root() const { return QDir(m_env->root()).canonicalPath(); }
    QString addShare(const QString &name, const QString &mountPoint);
    static int mountsAt(const QString &path);

    QByteArray m_foreign; // a mount of the test's own, taken off in cleanup
};

void TestMountPoints::initTestCase()
{
    startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello"}});
}

void TestMountPoints::init()
{
    beginTest();
}

// The rmdir is tried only once the unmount has succeeded, since || stops at the first failure.
// Either failure gives a warning and does not keep endTest from running.
void TestMountPoints::cleanup()
{
    // Qt cannot name a folder that is not UTF-8, so it is removed here.
    if (!m_foreign.isEmpty() &&
        (::umount2(m_foreign.constData(), MNT_DETACH) != 0 || ::rmdir(m_foreign.constData()) != 0))
        qWarning("could not take off the foreign mount");
    // Emptied even after a failure, so that the cleanup of the next test does not try the same
    // path again.
    m_foreign.clear();
    endTest();
}

// Appends to the stored list instead of replacing it, and returns the id in the text form that the
// mount and unmount commands take.
QString TestMountPoints::addShare(const QString &name, const QString &mountPoint)
{
    // Stored directly: the command line's add would announce it to the other tests on the bus.
    const SSHFSShare share = m_server.share(SshServer::Login::Key, name, u"data"_s, mountPoint);
    writeShares(ShareStore::shared().loadShares() << share);
    return share.idText();
}

// Counts only entries equal to path, so a mount deeper down does not count. A number instead of a
// yes or no lets spelling insist on exactly one mount after asking twice.
int TestMountPoints::mountsAt(const QString &path)
{
    return int(MountGuard::mountPointsUnder(path).count(path));
}

void TestMountPoints::spelling_data()
{
    QTest::addColumn<QString>("configured"); // "@" for the test's directory
    QTest::addColumn<QString>("listed");     // where the kernel lists the mount
    QTest::newRow("trailing slash") << u"@/real/a/"_s << u"@/real/a"_s;
    QTest::newRow("symlinked parent") << u"@/linked/b"_s << u"@/real/b"_s;
    QTest::newRow("mount point is a symlink") << u"@/link-to-c"_s << u"@/real/c"_s;
    // Only real/b is made beforehand. With the dots resolved the path is real/d, which the mount
    // command has to create.
    QTest::newRow("dot segments, not created yet") << u"@/real/b/../d"_s << u"@/real/d"_s;
}

void TestMountPoints::spelling()
{
    QFETCH(QString, configured);
    QFETCH(QString, listed);
    configured.replace(u'@', root());
    listed.replace(u'@', root());
    QVERIFY(QDir(root()).mkpath(u"real/a"_s) && QDir(root()).mkpath(u"real/b"_s) &&
            QDir(root()).mkpath(u"real/c"_s));
    // QFile::link does not replace an existing name, so every row needs a root that does not hold
    // these links yet.
    QVERIFY(QFile::link(root() + u"/real"_s, root() + u"/linked"_s));
    QVERIFY(QFile::link(root() + u"/real/c"_s, root() + u"/link-to-c"_s));
    // Registered before anything is mounted, because a failing check below returns from the
    // function at once. It takes the listed spelling, the one the kernel knows.
    m_guards << std::make_shared<MountGuard>(listed);
    const QString id = addShare(u"spelled"_s, configured);
    QVERIFY(!id.isEmpty());

    const CliRun mounted = runCli({u"mount"_s, id});
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    QCOMPARE(mountsAt(listed), 1);
    QVERIFY(runCli({u"status"_s}).out.contains("spelled\tmounted\trunning\t"));
    // Asked again, it is found mounted: no second sshfs on top.
    const CliRun again = runCli({u"mount"_s, id});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains("already mounted"), again.out.constData());
    QCOMPARE(mountsAt(listed), 1);

    // The share still holds the configured spelling, yet the mount has to go from the listed path.
    const CliRun unmounted = runCli({u"unmount"_s, id});
    QVERIFY2(unmounted.exitCode == 0, unmounted.err.constData());
    QCOMPARE(mountsAt(listed), 0);
    QVERIFY(runCli({u"status"_s}).out.contains("spelled\tnot mounted\t"));
}

void TestMountPoints::regularFileIsNoMountPoint()
{
    const QString file = root() + u"/a-file"_s;
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    m_guards << std::make_shared<MountGuard>(file);
    const QString id = addShare(u"filed"_s, file);
    const CliRun run = runCli({u"mount"_s, id});
    QCOMPARE(run.exitCode, 1);
    // One report, the cause in its headline.
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.contains("The mount point " + file.toUtf8() + " cannot be used: not a folder. "),
             run.err.constData());
    QCOMPARE(mountsAt(file), 0);
}

// The tmpfs stays in the mount table through mount, status and unmount, as only cleanup takes it
// off; each command must cope with the undecodable entry and still find its own share.
void TestMountPoints::foreignMountWithByteName()
{
    if (::geteuid() != 0)
        QSKIP("mounting a tmpfs needs root");
    // Latin-1 "café": no UTF-8 decoder takes it.
    m_foreign = QFile::encodeName(root()) + "/caf\xe9";
    QVERIFY(::mkdir(m_foreign.constData(), 0700) == 0);
    QVERIFY2(::mount("tmpfs", m_foreign.constData(), "tmpfs", 0, "size=1m") == 0, std::strerror(errno));

    const QString mountPoint = root() + u"/beside"_s;
    m_guards << std::make_shared<MountGuard>(mountPoint);
    const QString id = addShare(u"beside"_s, mountPoint);
    const CliRun mounted = runCli({u"mount"_s, id});
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    const CliRun status = runCli({u"status"_s});
    QVERIFY2(status.exitCode == 0, status.err.constData());
    QVERIFY(status.out.contains("beside\tmounted\t"));
    const CliRun unmounted = runCli({u"unmount"_s, id});
    QVERIFY2(unmounted.exitCode == 0, unmounted.err.constData());
    QCOMPARE(mountsAt(mountPoint), 0);
}

void TestMountPoints::unmountAllLeavesNothing_data()
{
    QTest::addColumn<bool>("removed"); // or else moved to a new mount point while mounted
    QTest::newRow("share removed") << true;
    QTest::newRow("share moved to a new mount point") << false;
}

void TestMountPoints::unmountAllLeavesNothing()
{
    QFETCH(bool, removed);
    const QString mountPoint = root() + u"/left"_s;
    m_guards << std::make_shared<MountGuard>(mountPoint);
    const QString id = addShare(u"left"_s, mountPoint);
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    // first() is the share just added only because the list was empty before addShare appended to
    // it.
    QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    if (removed)
        shares.clear();
    else
        shares.first().localMountPoint = root() + u"/elsewhere"_s;
    QVERIFY(writeShares(shares));
    // Changing the list alone leaves the mount in place. From here the list either is empty or
    // names /elsewhere, so unmount-all cannot learn of /left from a share's current mount point.
    QCOMPARE(mountsAt(mountPoint), 1);

    const CliRun run = runCli({u"unmount-all"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(mountsAt(mountPoint), 0);
}

QTEST_GUILESS_MAIN(TestMountPoints)
#include "tst_mountpoints.moc"
