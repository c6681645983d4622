#include "fixtures/Engine.h"
#include "fixtures/SshMountTest.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "platform/MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// The udev helper run as udev runs it, as root, on the backing devices of real mounts: it hands
// the read-ahead window of a Hollowmere mount to the mount's owner and leaves every other alone.
class TestReadAheadHelper : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void handsOnlyOurWindowOver_data();
    void handsOnlyOurWindowOver();
    void refusesOtherDevices_data();
    void refusesOtherDevices();
    void waitsForTheMount();

private:
    struct Run {
        int exitCode = -1;
        QByteArray err;
    };
    // udev's environment for a bdi device that was added, and its kernel name as the argument.
    static QProcess *startHelper(const QString &device);
    static Run finish(QProcess *helper);
    static QString deviceOf(const QString &mountPoint);
    static QString windowFile(const QString &device);
    // sshfs started by hand with the engine's arguments, the fsname replaced where asked.
    bool mountBySshfs(const QString &name, bool tagged);
    QString local(const QString &name) const { return QDir(m_env->root()).filePath(name); }
};

void TestReadAheadHelper::initTestCase()
{
    startServer({u"data"_s});
}

void TestReadAheadHelper::init()
{
    if (geteuid() != 0)
        QSKIP("udev runs the helper as root");
    if (!SshMountTest::requireFuse())
        return;
    beginTest();
}

void TestReadAheadHelper::cleanup()
{
    if (m_env)
        endTest();
}

QProcess *TestReadAheadHelper::startHelper(const QString &device)
{
    auto *helper = new QProcess;
    QProcessEnvironment environment;
    environment.insert(u"ACTION"_s, u"add"_s);
    environment.insert(u"SUBSYSTEM"_s, u"bdi"_s);
    environment.insert(u"DEVPATH"_s, u"/devices/virtual/bdi/"_s + device);
    helper->setProcessEnvironment(environment);
    helper->start(QStringLiteral(HOLLOWMERE_READAHEAD_PROGRAM), {device});
    return helper;
}

TestReadAheadHelper::Run TestReadAheadHelper::finish(QProcess *helper)
{
    const std::unique_ptr<QProcess> owned(helper);
    if (!helper->waitForFinished(30'000) || helper->exitStatus() != QProcess::NormalExit)
        return {};
    return {helper->exitCode(), helper->readAllStandardError()};
}

QString TestReadAheadHelper::deviceOf(const QString &mountPoint)
{
    QFile table(u"/proc/self/mountinfo"_s);
    return table.open(QIODevice::ReadOnly) ? MountTable::deviceOf(table.readAll(), mountPoint) : QString();
}

QString TestReadAheadHelper::windowFile(const QString &device)
{
    return u"/sys/class/bdi/"_s + device + u"/read_ahead_kb"_s;
}

bool TestReadAheadHelper::mountBySshfs(const QString &name, bool tagged)
{
    const SSHFSShare share = m_server.share(SshServer::Login::Key, name, u"data"_s, local(name));
    QDir().mkpath(share.localMountPoint);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    Engine engine(SystemProfile::current(), ShareList::shared());
    const SSHFSController &controller = engine.controller;
    QStringList arguments = engine.run.sshfsArguments(share);
    if (!tagged)
        arguments.replaceInStrings(u"fsname="_s + share.processTag(), u"fsname=plain-sshfs"_s);
    QProcess sshfs;
    sshfs.setStandardInputFile(QProcess::nullDevice());
    sshfs.start(controller.sshfsPath(), arguments);
    return sshfs.waitForFinished(60'000) && sshfs.exitCode() == 0 &&
           !deviceOf(share.localMountPoint).isEmpty();
}

void TestReadAheadHelper::handsOnlyOurWindowOver_data()
{
    QTest::addColumn<bool>("tagged");
    QTest::newRow("Hollowmere's mount") << true;
    QTest::newRow("plain sshfs") << false;
}

void TestReadAheadHelper::handsOnlyOurWindowOver()
{
    QFETCH(bool, tagged);
    QVERIFY(mountBySshfs(u"share"_s, tagged));
    const QString device = deviceOf(local(u"share"_s));
    // Owned by someone else first, so that handing it to root shows.
    QVERIFY(::chown(QFile::encodeName(windowFile(device)).constData(), 65534, gid_t(-1)) == 0);

    const Run run = finish(startHelper(device));
    QCOMPARE(run.exitCode, tagged ? 0 : 1);
    QCOMPARE(QFileInfo(windowFile(device)).ownerId(), tagged ? 0u : 65534u);
    if (!tagged)
        QVERIFY2(run.err.contains("not a Hollowmere mount"), run.err.constData());
}

void TestReadAheadHelper::refusesOtherDevices_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("exitCode");
    // The container's own root is an anonymous device too, as FUSE mounts are.
    QTest::newRow("the root file system")
        << deviceOf(u"/"_s) << (deviceOf(u"/"_s).startsWith(u"0:"_s) ? 1 : 2);
    QTest::newRow("a disk") << u"7:0"_s << 2;
    QTest::newRow("a path") << u"0:1/../../7:0"_s << 2;
    QTest::newRow("no device") << QString() << 2;
}

void TestReadAheadHelper::refusesOtherDevices()
{
    QFETCH(QString, device);
    QFETCH(int, exitCode);
    const QString file = windowFile(device);
    const uint ownerBefore = QFileInfo(file).ownerId();
    const Run run = finish(startHelper(device));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(QFileInfo(file).ownerId(), ownerBefore);
}

// udev announces the device while the kernel is still setting the mount up.
void TestReadAheadHelper::waitsForTheMount()
{
    QVERIFY(mountBySshfs(u"first"_s, true));
    const QString device = deviceOf(local(u"first"_s));
    m_guards.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(windowFile(device)), 10'000);

    QProcess *helper = startHelper(device);
    QVERIFY(helper->waitForStarted());
    QVERIFY(mountBySshfs(u"second"_s, true));
    const QString now = deviceOf(local(u"second"_s));
    const Run run = finish(helper);
    // The kernel hands out the lowest free number, so the new mount nearly always gets it again.
    if (now != device)
        QSKIP("the kernel gave the new mount another device");
    QVERIFY2(run.exitCode == 0, run.err.constData());
}

QTEST_MAIN(TestReadAheadHelper)
#include "tst_readaheadhelper.moc"
