/*
 * Runs the command-line program against a share on a test ssh server and checks what happens to
 * its mount when the share is edited or removed. Both tests take their command from data rows, add
 * a share, put the new id into the command and compare the settings file's bytes from before and
 * after. One test expects the unmount to succeed and the change to be saved; the other stacks
 * mounts so that the unmount fails, and expects exit code 1 and an untouched settings file.
 */
#include "CliRun.h"

#include "fixtures/MountGuard.h"
#include "fixtures/SshMountTest.h"
#include "model/ShareStore.h"

#include <QDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// A change that moves a mounted share, or removes it, unmounts it first: no mount is orphaned.
class TestCliRemount : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void mountedShareIsUnmountedFirst_data();
    void mountedShareIsUnmountedFirst();
    void failedUnmountChangesNothing_data();
    void failedUnmountChangesNothing();

private:
    QString addShare(const QString &name);
    QString mountPoint(const QString &name) const { return QDir(m_env->root()).filePath(name); }
    QByteArray settingsBytes() const;
};

void TestCliRemount::initTestCase()
{
    startServer({u"data"_s});
}

void TestCliRemount::init()
{
    beginTest();
}

void TestCliRemount::cleanup()
{
    endTest();
}

// Gives an empty array when the file can't be opened, so two failed reads compare equal.
QByteArray TestCliRemount::settingsBytes() const
{
    QFile file(m_env->settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the id that "add" prints on standard output, trimmed, or an empty string when the
// command fails; callers check for empty before they go on.
QString TestCliRemount::addShare(const QString &name)
{
    m_guards << std::make_shared<MountGuard>(mountPoint(name));
    const CliRun run = runCli({u"add"_s, u"--name"_s, name, u"--host"_s, m_server.host(), u"--port"_s,
                               QString::number(m_server.port()), u"--user"_s, m_server.user(),
                               u"--remote-path"_s, m_server.remotePath(u"data"_s), u"--mount-point"_s,
                               mountPoint(name), u"--identity-file"_s, m_server.identityFile()});
    return run.exitCode == 0 ? QString::fromUtf8(run.out.trimmed()) : QString();
}

void TestCliRemount::mountedShareIsUnmountedFirst_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<bool>("unmounts");
    QTest::newRow("remove") << QStringList{u"remove"_s} << true;
    QTest::newRow("new mount point") << QStringList{u"edit"_s, u"--mount-point"_s, u"/nonexistent/else"_s}
                                     << true;
    QTest::newRow("new remote path") << QStringList{u"edit"_s, u"--remote-path"_s, u"/srv"_s} << true;
    // A new name leaves the mount in place and prints no unmount message, yet the settings must
    // still change.
    QTest::newRow("new name only") << QStringList{u"edit"_s, u"--name"_s, u"renamed"_s} << false;
}

void TestCliRemount::mountedShareIsUnmountedFirst()
{
    QFETCH(QStringList, change);
    QFETCH(bool, unmounts);
    const QString id = addShare(u"busy"_s);
    QVERIFY(!id.isEmpty());
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    QVERIFY(MountGuard::isMounted(mountPoint(u"busy"_s)));
    const QByteArray before = settingsBytes();

    QStringList arguments = change;
    // The id goes straight after the subcommand: edit --name renamed becomes edit <id> --name
    // renamed, and remove becomes remove <id>.
    arguments.insert(1, id);
    const CliRun run = runCli(arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(MountGuard::isMounted(mountPoint(u"busy"_s)), !unmounts);
    QCOMPARE(run.out.contains("unmounting it first"), unmounts);
    QCOMPARE(run.out.contains("Unmounted busy"), unmounts);
    QVERIFY(settingsBytes() != before);
}

void TestCliRemount::failedUnmountChangesNothing_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::newRow("remove") << QStringList{u"remove"_s};
    QTest::newRow("edit") << QStringList{u"edit"_s, u"--port"_s, u"2"_s};
}

void TestCliRemount::failedUnmountChangesNothing()
{
    QFETCH(QStringList, change);
    if (::geteuid() != 0)
        QSKIP("needs root to mount a file system that the FUSE unmount refuses");
    const QString id = addShare(u"stuck"_s);
    QVERIFY(!id.isEmpty());
    // More mounts listed under the share's tag, one on the other, than an unmount takes off one
    // after another: the share stays mounted, as when the unmount program fails.
    QVERIFY(QDir().mkpath(mountPoint(u"stuck"_s)));
    const QByteArray source = "Hollowmere-" + id.toUtf8();
    constexpr int layers = 17;
    for (int layer = 0; layer < layers; ++layer) {
        QCOMPARE(::mount(source.constData(), QFile::encodeName(mountPoint(u"stuck"_s)).constData(), "tmpfs",
                         0, "size=64k"),
                 0);
    }
    // Taken after the share was added, so that any difference later comes from the command under
    // test.
    const QByteArray before = settingsBytes();

    QStringList arguments = change;
    arguments.insert(1, id);
    const CliRun run = runCli(arguments);
    // Comes before the checks, because a failing QCOMPARE returns from the function and would
    // leave the stack mounted. One call takes off one layer; results are ignored, since the
    // command may already have removed some and the surplus calls then just fail.
    for (int layer = 0; layer < layers; ++layer)
        ::umount2(QFile::encodeName(mountPoint(u"stuck"_s)).constData(), MNT_DETACH);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("still mounted"), run.err.constData());
    QVERIFY2(run.err.contains("nothing was changed"), run.err.constData());
    QCOMPARE(settingsBytes(), before);
}

QTEST_GUILESS_MAIN(TestCliRemount)
#include "tst_cliremount.moc"
