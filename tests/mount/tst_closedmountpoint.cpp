#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/runs/ClosedMountPoint.h"
#include "platform/ProcessList.h"

#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// 0 when the file was written, else the errno.
int writeFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const bool written = ::write(fd, "line\n", 5) == 5;
    ::close(fd);
    return written ? 0 : EIO;
}

// 0 when a line was appended to the file, which is there already, else the errno.
int appendTo(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const bool written = ::write(fd, "more\n", 5) == 5;
    ::close(fd);
    return written ? 0 : EIO;
}

mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Root writes whatever the mode says; the normal user's run is the one that shows the refusal.
bool writesAreRefused()
{
    return ::geteuid() != 0;
}

} // namespace

// Real sshfs mounts: while nothing is mounted on a share's folder it takes no writes, so what a
// program writes there while the share is away fails instead of vanishing under the next mount.
class TestClosedMountPoint : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void writableOnlyWhileMounted();
    void failedMountLeavesItClosed();
    void mountGoneLeavesNoWindow_data();
    void mountGoneLeavesNoWindow();
    void releaseOnlyTouchesItsOwnFolder();

private:
    SSHFSShare shareAt(const QString &name, const QString &remote = u"data"_s);
    bool mount(const SSHFSShare &share);
    bool unmount(const SSHFSShare &share);
    void verifyClosed(const QString &folder, mode_t mode);

    std::unique_ptr<Engine> m_engine;
    RecordingAlertPresenter m_alerts;
    QByteArray m_previousDataHome;
};

void TestClosedMountPoint::initTestCase()
{
    startServer({u"data"_s});
}

void TestClosedMountPoint::init()
{
    beginTest();
    m_previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QDir(m_env->root()).filePath(u"data"_s).toUtf8());
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
}

void TestClosedMountPoint::cleanup()
{
    m_engine.reset();
    qputenv("XDG_DATA_HOME", m_previousDataHome);
    endTest();
}

SSHFSShare TestClosedMountPoint::shareAt(const QString &name, const QString &remote)
{
    const QString folder = QDir(m_env->root()).filePath(name);
    QDir().mkpath(folder);
    SSHFSShare share = m_server.share(SshServer::Login::Key, name, remote, folder);
    ShareList::shared().add(share);
    return share;
}

bool TestClosedMountPoint::mount(const SSHFSShare &share)
{
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    std::optional<bool> result;
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) { result = outcome.succeeded(); });
    return QTest::qWaitFor([&] { return result.has_value(); }, 60'000) && *result;
}

bool TestClosedMountPoint::unmount(const SSHFSShare &share)
{
    std::optional<bool> result;
    m_engine->controller.unmount(share, [&](const MountOutcome &outcome) { result = outcome.succeeded(); });
    return QTest::qWaitFor([&] { return result.has_value(); }, 30'000) && *result;
}

void TestClosedMountPoint::verifyClosed(const QString &folder, mode_t mode)
{
    // Neither written nor entered: a file in it takes no appends either.
    QCOMPARE(modeOf(folder), mode & ~mode_t(0333));
    const QString file = folder + u"/written-while-away"_s;
    if (writesAreRefused())
        QCOMPARE(writeFile(file), EACCES);
    QFile::remove(file);
}

void TestClosedMountPoint::writableOnlyWhileMounted()
{
    if (!SshMountTest::requireFuse())
        return;
    const SSHFSShare share = shareAt(u"work"_s);
    const QString folder = share.localMountPoint;
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup));
    // What an older version let through stays where it is.
    QCOMPARE(writeFile(folder + u"/left-by-an-older-version"_s), 0);

    QVERIFY(mount(share));
    QCOMPARE(writeFile(folder + u"/while-mounted"_s), 0);
    QVERIFY(QFileInfo::exists(m_server.remotePath(u"data/while-mounted"_s)));
    QVERIFY(unmount(share));
    verifyClosed(folder, 0770);
    if (writesAreRefused())
        QCOMPARE(appendTo(folder + u"/left-by-an-older-version"_s), EACCES);

    // Mounted again, it takes writes, which land on the server.
    QVERIFY(mount(share));
    QCOMPARE(writeFile(folder + u"/mounted-again"_s), 0);
    QVERIFY(QFileInfo::exists(m_server.remotePath(u"data/mounted-again"_s)));
    QVERIFY(unmount(share));
    verifyClosed(folder, 0770);

    // Another share still mounts there: it stays closed.
    QVERIFY(ClosedMountPoint::release(folder + u"/"_s, ShareList::shared().shares()));
    verifyClosed(folder, 0770);
    // The share removed, the folder has its own mode again.
    QVERIFY(ShareList::shared().remove(share.id));
    QVERIFY(ClosedMountPoint::release(folder, ShareList::shared().shares()));
    QCOMPARE(modeOf(folder), mode_t(0770));
    QVERIFY(!QFileInfo::exists(ClosedMountPoint::recordPath(folder)));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"left-by-an-older-version"_s});
    QCOMPARE(writeFile(folder + u"/after-removal"_s), 0);
}

void TestClosedMountPoint::failedMountLeavesItClosed()
{
    if (!SshMountTest::requireFuse())
        return;
    // A folder that the mount makes itself, and one that is there already.
    const SSHFSShare made = [this] {
        SSHFSShare share = shareAt(u"made"_s, u"no/such/folder"_s);
        QDir(share.localMountPoint).removeRecursively();
        return share;
    }();
    const SSHFSShare existing = shareAt(u"existing"_s, u"no/such/folder"_s);
    QVERIFY(QFile::setPermissions(existing.localMountPoint,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    for (const SSHFSShare &share : {made, existing}) {
        QVERIFY(!mount(share));
        QVERIFY(!m_engine->scans.isMounted(share));
        verifyClosed(share.localMountPoint, share.localMountPoint == made.localMountPoint ? 0700 : 0755);
        QVERIFY(ClosedMountPoint::release(share.localMountPoint, {}));
        QVERIFY(QDir(share.localMountPoint).isEmpty());
    }
    QCOMPARE(modeOf(made.localMountPoint), mode_t(0700));
    QCOMPARE(modeOf(existing.localMountPoint), mode_t(0755));
}

void TestClosedMountPoint::mountGoneLeavesNoWindow_data()
{
    QTest::addColumn<bool>("sshfsKilled");
    // A lost share's stale mount cleaned before it is mounted again.
    QTest::newRow("sshfs killed, stale mount cleaned") << true;
    // Before sleep a mount in use goes too: its sshfs ended, then the lazy detach.
    QTest::newRow("before sleep, mount in use") << false;
}

void TestClosedMountPoint::mountGoneLeavesNoWindow()
{
    QFETCH(bool, sshfsKilled);
    if (!SshMountTest::requireFuse())
        return;
    const SSHFSShare share = shareAt(u"gone"_s);
    QVERIFY(QFile::setPermissions(share.localMountPoint,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(mount(share));
    QFile inUse(share.localMountPoint + u"/in-use"_s);
    QVERIFY(inUse.open(QIODevice::WriteOnly));

    // A writer that goes on while the mount goes: what it wrote while mounted is on the server,
    // and nothing may land in the folder below.
    std::atomic<bool> stop = false;
    std::atomic<int> written = 0;
    std::atomic<int> tried = 0;
    std::thread writer([&, folder = share.localMountPoint] {
        for (int line = 0; !stop; ++line) {
            if (writeFile(folder + u"/line-%1"_s.arg(line)) == 0)
                ++written;
            ++tried;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QTRY_VERIFY(written > 5);
    if (sshfsKilled) {
        const QList<qint64> sshfs = ProcessList::ownProcesses(
            SystemProfile::current(), m_engine->controller.sshfsPath(), share.processTag());
        QCOMPARE(sshfs.size(), 1);
        QCOMPARE(::kill(pid_t(sshfs.first()), SIGKILL), 0);
    }
    std::optional<bool> gone;
    ForcedUnmount forced(m_engine->controller.profile());
    forced.run(share, sshfsKilled ? ForcedUnmount::stale : ForcedUnmount::beforeSleep, 5000,
               [&](bool taken) { gone = taken; });
    QTRY_VERIFY_WITH_TIMEOUT(gone.has_value(), 30'000);
    QVERIFY(*gone);
    QVERIFY(!m_engine->scans.isMounted(share));
    // The writer goes on at the folder below, a few times whatever the load.
    const int triedSoFar = tried;
    QTRY_VERIFY(tried > triedSoFar + 5);
    stop = true;
    writer.join();
    inUse.close();

    verifyClosed(share.localMountPoint, 0755);
    QVERIFY(ClosedMountPoint::release(share.localMountPoint, {}));
    if (writesAreRefused())
        QVERIFY2(QDir(share.localMountPoint).isEmpty(),
                 qPrintable(QDir(share.localMountPoint).entryList(QDir::Files).join(u' ')));
}

void TestClosedMountPoint::releaseOnlyTouchesItsOwnFolder()
{
    const QString folder = QDir(m_env->root()).filePath(u"replaced"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    {
        ClosedMountPoint opened(folder);
    }
    QCOMPARE(modeOf(folder), mode_t(0400));
    QVERIFY(QFileInfo::exists(ClosedMountPoint::recordPath(folder)));

    // A folder made anew at the path is not the one whose bits were taken: it is left alone.
    QVERIFY(QDir().rename(folder, folder + u"-before"_s));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(!ClosedMountPoint::release(folder, {}));
    QCOMPARE(modeOf(folder), mode_t(0500));

    // A folder gone takes its record along.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(ClosedMountPoint::release(folder, {}));
    QVERIFY(!QFileInfo::exists(ClosedMountPoint::recordPath(folder)));
    // A path no share has closed needs nothing.
    QVERIFY(ClosedMountPoint::release(QDir(m_env->root()).filePath(u"never-mounted"_s), {}));
}

QTEST_GUILESS_MAIN(TestClosedMountPoint)
#include "tst_closedmountpoint.moc"
