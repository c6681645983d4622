#include "cli/CliRun.h"
#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/Shares.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using Condition = ConnectionHealth::Condition;

// Broken connections of real mounts: the sshfs process killed (lost), the sshfs process or its
// server stopped, or the server gone (not responding), seen by the scans and mended by a recovery.
class TestConnectionHealth : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void killedProcessIsLostAndRecovers();
    void mountNeverSeenWorkingIsNotSaidToBreak();
    void stoppedProcessIsNotResponding();
    void unmountedShareHasNoCondition();
    void stoppedServerIsNotResponding_data();
    void stoppedServerIsNotResponding();
    void goneServerIsNotHealthy();
    void statusDuringAStoppedServer_data();
    void statusDuringAStoppedServer();

private:
    SSHFSShare mountedShare(const QString &name) { return mountedShare(m_server, name); }
    SSHFSShare mountedShare(const SshServer &server, const QString &name);
    // Until cleanup: the server and every connection it serves.
    void stopServer(const SshServer &server);
    void scan();
    static QList<qint64> sshfsProcesses(const SSHFSShare &share);

    std::unique_ptr<Engine> m_engine;
    RecordingAlertPresenter m_alerts;
    QList<qint64> m_stopped;
};

void TestConnectionHealth::initTestCase()
{
    startServer({u"data"_s}, {{u"data/file.txt"_s, "still here"}});
}

void TestConnectionHealth::init()
{
    beginTest();
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
    // An answer after half the limit counts as none: a second is room enough on a loaded machine.
    m_engine->health.setTimeLimit(2000);
    // Every scan probes, so a test needs no wait for the next probe.
}

void TestConnectionHealth::cleanup()
{
    for (qint64 pid : std::as_const(m_stopped))
        ::kill(pid_t(pid), SIGCONT);
    m_stopped.clear();
    m_engine.reset();
    endTest();
}

SSHFSShare TestConnectionHealth::mountedShare(const SshServer &server, const QString &name)
{
    const SSHFSShare share =
        server.share(SshServer::Login::Key, name, u"data"_s, QDir(m_env->root()).filePath(name));
    writeShares(ShareStore::shared().loadShares() << share);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    std::optional<bool> mounted;
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        mounted = ok;
    });
    if (!QTest::qWaitFor([&] { return mounted.has_value(); }, 30'000) || !*mounted)
        qWarning("the share did not mount");
    return share;
}

void TestConnectionHealth::scan()
{
    bool done = false;
    m_engine->controller.refreshRunningProcesses([&] { done = true; });
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10'000));
}

void TestConnectionHealth::stopServer(const SshServer &server)
{
    const QList<qint64> pids =
        QList<qint64>{server.processId()} + ProcessTree::descendants(server.processId());
    for (qint64 pid : pids) {
        if (::kill(pid_t(pid), SIGSTOP) == 0)
            m_stopped << pid;
    }
}

QList<qint64> TestConnectionHealth::sshfsProcesses(const SSHFSShare &share)
{
    return ProcessTree::naming(share.processTag().toUtf8());
}

void TestConnectionHealth::killedProcessIsLostAndRecovers()
{
    const SSHFSShare share = mountedShare(u"killed"_s);
    scan();
    // Seen working: its probe has answered.
    QTRY_VERIFY(!m_engine->health.isProbing());
    QCOMPARE(m_engine->health.condition(share), Condition::healthy);
    QSignalSpy unhealthy(&m_engine->health, &ConnectionHealth::becameUnhealthy);
    const QList<qint64> pids = sshfsProcesses(share);
    QCOMPARE(pids.size(), 1);
    QCOMPARE(::kill(pid_t(pids.first()), SIGKILL), 0);
    QTRY_VERIFY(sshfsProcesses(share).isEmpty());

    scan();
    QCOMPARE(m_engine->health.condition(share), Condition::lost);
    scan(); // said once, not at every scan
    QCOMPARE(unhealthy.size(), 1);
    QCOMPARE(unhealthy.first().at(1).value<Condition>(), Condition::lost);

    std::optional<bool> recovered;
    m_engine->controller.recover(share, [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        recovered = ok;
    });
    QTRY_VERIFY_WITH_TIMEOUT(recovered.has_value(), 30'000);
    QVERIFY(*recovered);
    QFile file(share.localMountPoint + u"/file.txt"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("still here"));
    scan();
    QCOMPARE(m_engine->health.condition(share), Condition::healthy);
}

// A mount a run is busy with is not judged; one that never answered a probe is found lost, but
// was never said to work, so nothing says it broke.
void TestConnectionHealth::mountNeverSeenWorkingIsNotSaidToBreak()
{
    const SSHFSShare share = mountedShare(u"stillborn"_s);
    QSignalSpy unhealthy(&m_engine->state, &MountState::becameUnhealthy);
    const QList<qint64> pids = sshfsProcesses(share);
    QCOMPARE(pids.size(), 1);
    QCOMPARE(::kill(pid_t(pids.first()), SIGKILL), 0);
    QTRY_VERIFY(sshfsProcesses(share).isEmpty());

    // As while a mount run is still under way.
    m_engine->state.setRun(share.id, MountState::Run::mount);
    scan();
    QCOMPARE(m_engine->health.condition(share), Condition::healthy);
    m_engine->state.setRun(share.id, MountState::Run::none);
    scan();
    QCOMPARE(m_engine->health.condition(share), Condition::lost);
    QCOMPARE(m_engine->state.condition(share.id), Condition::lost);
    QCOMPARE(unhealthy.size(), 0);
}

void TestConnectionHealth::stoppedProcessIsNotResponding()
{
    const SSHFSShare share = mountedShare(u"stopped"_s);
    scan();
    QTRY_COMPARE(m_engine->health.condition(share), Condition::healthy);
    QTRY_VERIFY(!m_engine->health.isProbing()); // the first probe has answered
    const QList<qint64> pids = sshfsProcesses(share);
    QCOMPARE(pids.size(), 1);
    QCOMPARE(::kill(pid_t(pids.first()), SIGSTOP), 0);
    m_stopped << pids.first();

    // The main thread goes on scanning while the probe hangs in the kernel.
    QElapsedTimer clock;
    qint64 longestStall = 0;
    clock.start();
    while (m_engine->health.condition(share) != Condition::notResponding && clock.elapsed() < 15'000) {
        const qint64 before = clock.elapsed();
        scan();
        QTest::qWait(100);
        longestStall = std::max(longestStall, clock.elapsed() - before - 100);
    }
    QCOMPARE(m_engine->health.condition(share), Condition::notResponding);
    qInfo("longest main-thread stall while the mount hung: %lld ms", longestStall);

    QCOMPARE(::kill(pid_t(pids.first()), SIGCONT), 0);
    m_stopped.clear();
    // The overdue probe was abandoned; the scans after it probe again.
    QVERIFY(QTest::qWaitFor(
        [&] {
            scan();
            return m_engine->health.condition(share) == Condition::healthy;
        },
        10'000));
}

void TestConnectionHealth::unmountedShareHasNoCondition()
{
    const SSHFSShare share = mountedShare(u"plain"_s);
    std::optional<bool> unmounted;
    m_engine->controller.unmount(share, [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        unmounted = ok;
    });
    QTRY_VERIFY(unmounted.has_value());
    scan();
    QCOMPARE(m_engine->health.condition(share), Condition::healthy);
}

void TestConnectionHealth::stoppedServerIsNotResponding_data()
{
    QTest::addColumn<int>("shares");
    QTest::newRow("one share") << 1;
    QTest::newRow("three shares") << 3;
}

void TestConnectionHealth::stoppedServerIsNotResponding()
{
    QFETCH(int, shares);
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    QList<SSHFSShare> stuck;
    for (int i = 0; i < shares; ++i)
        stuck << mountedShare(server, u"stuck%1"_s.arg(i));
    scan();
    QTRY_VERIFY(!m_engine->health.isProbing());
    stopServer(server);

    for (const SSHFSShare &share : std::as_const(stuck)) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                scan();
                return m_engine->health.condition(share) == Condition::notResponding;
            },
            15'000));
        // Fed at once: the menu and the window read it there.
        QCOMPARE(m_engine->state.condition(share.id), Condition::notResponding);
    }

    // The command line's probes hang in the kernel; it answers and ends all the same.
    QElapsedTimer clock;
    clock.start();
    const CliRun status = runCli({u"status"_s});
    qInfo("status with %d stuck shares took %lld ms", shares, clock.elapsed());
    QCOMPARE(status.exitCode, 0);
    QVERIFY(clock.elapsed() < 60'000);
    QCOMPARE(status.out.count("\tnot responding\trunning\t"), shares);
}

void TestConnectionHealth::goneServerIsNotHealthy()
{
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    const SSHFSShare share = mountedShare(server, u"orphaned"_s);
    QVERIFY(share.reconnect); // so sshfs stays and its file system answers with errors
    scan();
    QTRY_VERIFY(!m_engine->health.isProbing());
    QCOMPARE(m_engine->health.condition(share), Condition::healthy);
    QVERIFY(ProcessTree::kill(server.processId()));

    QVERIFY(QTest::qWaitFor(
        [&] {
            scan();
            return m_engine->health.condition(share) == Condition::notResponding;
        },
        20'000));
    QVERIFY(m_engine->scans.hasRunningProcess(share));
    // The tooltip's words.
    QVERIFY2(m_engine->state.detail(share.id).contains(u"Input/output error"_s),
             qPrintable(m_engine->state.detail(share.id)));
}

void TestConnectionHealth::statusDuringAStoppedServer_data()
{
    QTest::addColumn<int>("resumeAfterMs");
    // Each run of status starts and ends while the server is stopped.
    QTest::newRow("stopped throughout") << -1;
    // The server answers again after half the probe's limit, as the last run ends: late is not
    // healthy either.
    QTest::newRow("resumed while asked") << 4000;
}

// hollowmere-cli status, run every second while the server of a mounted share does not answer,
// never calls it mounted, in words or in JSON.
void TestConnectionHealth::statusDuringAStoppedServer()
{
    QFETCH(int, resumeAfterMs);
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    const SSHFSShare share = mountedShare(server, u"paused"_s);
    QVERIFY(MountGuard::isMounted(share.localMountPoint));
    const CliRun before = runCli({u"status"_s});
    QVERIFY2(before.out.contains("\tmounted\trunning\t"), before.out.constData());
    stopServer(server);

    for (int second = 0; second < 8; ++second) {
        QElapsedTimer tick;
        tick.start();
        const bool json = second % 2 == 1;
        const CliRun run = runCli(json ? QStringList{u"status"_s, u"--json"_s} : QStringList{u"status"_s});
        QCOMPARE(run.exitCode, 0);
        if (json)
            QVERIFY2(run.out.contains("\"notResponding\": true"), run.out.constData());
        else
            QVERIFY2(run.out.contains("\tnot responding\trunning\t"), run.out.constData());
        QTest::qWait(std::max<int>(0, 1000 - int(tick.elapsed())));
    }
    if (resumeAfterMs < 0)
        return;
    // The last run starts while the server is stopped; the server answers again only once its probe has given
    // up.
    QTimer::singleShot(resumeAfterMs, this, [stopped = m_stopped] {
        for (qint64 pid : stopped)
            ::kill(pid_t(pid), SIGCONT);
    });
    const CliRun late = runCli({u"status"_s});
    QVERIFY2(late.out.contains("\tnot responding\trunning\t"), late.out.constData());
    m_stopped.clear();
    // Answering at once again, it is mounted again.
    QTRY_VERIFY_WITH_TIMEOUT(runCli({u"status"_s}).out.contains("\tmounted\trunning\t"), 30'000);
}

QTEST_GUILESS_MAIN(TestConnectionHealth)
#include "tst_connectionhealth.moc"
