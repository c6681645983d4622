#include "ShareNotices.h"
#include "cli/CliRun.h"
#include "fixtures/DBusMock.h"
#include "fixtures/Engine.h"
#include "fixtures/HostileJumpHost.h"
#include "fixtures/MountGuard.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/ScriptedPromptPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/KeptMasters.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/keeper/SleepCoordinator.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/state/MountStateText.h"
#include "platform/ChildProcess.h"
#include "platform/Login1Sleep.h"
#include "platform/NetworkMonitor.h"
#include "platform/ProcessList.h"
#include "platform/Setting.h"

#include <QDBusArgument>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString login1 = u"org.freedesktop.login1"_s;
const QString login1Path = u"/org/freedesktop/login1"_s;
const QString networkManager = u"org.freedesktop.NetworkManager"_s;
const QString networkManagerPath = u"/org/freedesktop/NetworkManager"_s;
// Serves as the bus name and also as the interface name when ActionInvoked is emitted.
const QString notifications = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;
constexpr uint networkDisconnected = 20; // NM_STATE_DISCONNECTED
constexpr uint networkGlobal = 70;       // NM_STATE_CONNECTED_GLOBAL
} // namespace

// Real sshfs mounts of real servers through sleep, wake, a network that goes and comes, and a
// server that dies, with logind, NetworkManager and the notification daemon as python3-dbusmock
// templates on private buses.
class TestSleepWake : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sleepTakesEveryMountDownAndWakeBringsThemBack();
    void aMountSeenUpDuringSleepComesBackOnWaking();
    void networkDownThenUpMountsOnceAgain();
    void refusedLoginWaitsForTheUser_data();
    void refusedLoginWaitsForTheUser();
    void serverBackAfterFortySecondsIsMountedAgain();
    void unmountWhileAwayEndsTheTries();
    void keptMasterOutlivesItsShareForTheSetTime();
    void keptMastersEnd_data();
    void keptMastersEnd();

private:
    SSHFSShare storedShare(const SshServer &server, const QString &name);
    SSHFSShare mountedShare(const SshServer &server, const QString &name);
    int inhibitors() const;
    int notificationsSent() const
    {
        return m_notify.callCount(notifications, notificationsPath, u"Notify"_s);
    }
    void setNetwork(uint state);
    void prepareForSleep(bool sleeping);
    void freeze(const SshServer &server);
    void loseMount(const SSHFSShare &share);
    bool working(const SSHFSShare &share) const;
    void unmount(const SSHFSShare &share);
    // The pid of the master of the share's server, 0 when none answers.
    qint64 masterPid(const SSHFSShare &share) const;
    // Processes whose command line names the share's tag, its mount point or its master.
    QList<qint64> leftOver(const SSHFSShare &share) const;

    DBusMock m_system{DBusMock::Kind::system};
    DBusMock m_notify{DBusMock::Kind::session};
    SshServer m_other;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<NetworkMonitor> m_network;
    std::unique_ptr<Login1Sleep> m_sleep;
    std::unique_ptr<MountKeeper> m_keeper;
    std::unique_ptr<SleepCoordinator> m_coordinator;
    std::unique_ptr<ShareNotices> m_notices;
    // The editor openings the notifications asked for: share and field.
    QList<std::pair<QUuid, QString>> m_edits;
    std::unique_ptr<QTimer> m_scans;
    // As the tray's dialogs would: each question a run puts to the user is kept.
    ScriptedPromptPresenter m_prompts;
    std::unique_ptr<HostileJumpHost> m_jump;
    // Processes stopped by freeze(). They are remembered here so that cleanup() can let them run
    // on even when a test fails halfway.
    QList<qint64> m_stopped;
    // Mount and reconnect runs started, counted as the share turns to connecting.
    QHash<QUuid, int> m_runs;
};

// The system bus address has to be in the environment before anything connects to that bus, since
// Qt keeps using the connection it opened first. Both servers get the same file.txt, which
// working() reads through the mount.
void TestSleepWake::initTestCase()
{
    if (!requireFuse())
        return;
    QVERIFY2(m_system.start(), qPrintable(m_system.errorString()));
    // The code under test finds the system bus where every program does.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_system.address().toUtf8());
    QVERIFY2(m_system.addTemplate(u"logind"_s, login1), qPrintable(m_system.errorString()));
    QVERIFY2(m_system.addTemplate(u"networkmanager"_s, networkManager), qPrintable(m_system.errorString()));
    QVERIFY2(m_notify.start(), qPrintable(m_notify.errorString()));
    QVERIFY2(m_notify.addTemplate(u"notification_daemon"_s, notifications),
             qPrintable(m_notify.errorString()));
    startServer({u"data"_s}, {{u"data/file.txt"_s, "hello"}});
    QVERIFY2(m_other.start(), qPrintable(m_other.errorString()));
    QVERIFY(m_other.writeRemoteFile(u"data/file.txt"_s, "hello"));
}

void TestSleepWake::init()
{
    beginTest();
    setNetwork(networkGlobal);
    m_notify.mockCall(notifications, notificationsPath, u"ClearCalls"_s);
    m_runs.clear();
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setPromptPresenter(&m_prompts);
    m_prompts.questions.clear();
    m_prompts.reply = u"yes"_s;
    m_engine->health.setTimeLimit(1000);
    connect(&m_engine->state, &MountState::changed, this, [this](const QUuid &id) {
        if (m_engine->state.connection(id) == MountState::Connection::connecting)
            ++m_runs[id];
    });
    m_network = std::make_unique<NetworkMonitor>();
    m_sleep = std::make_unique<Login1Sleep>();
    m_keeper =
        std::make_unique<MountKeeper>(m_engine->controller, m_engine->state, ShareList::shared(), *m_network);
    m_coordinator = std::make_unique<SleepCoordinator>(m_engine->controller, m_engine->state,
                                                       ShareList::shared(), *m_keeper, *m_sleep);
    m_notices = std::make_unique<ShareNotices>(*m_keeper, m_engine->controller, m_engine->state,
                                               m_notify.connection());
    m_edits.clear();
    m_notices->setEditShare([this](const QUuid &id, const QString &field) { m_edits.append({id, field}); });
    // As the tray's check timer does.
    m_scans = std::make_unique<QTimer>();
    connect(m_scans.get(), &QTimer::timeout, &m_engine->controller,
            [this] { m_engine->controller.refreshRunningProcesses(); });
    m_scans->start(300);
}

void TestSleepWake::cleanup()
{
    for (qint64 pid : std::as_const(m_stopped))
        ::kill(pid_t(pid), SIGCONT);
    m_stopped.clear();
    m_scans.reset();
    m_notices.reset();
    m_coordinator.reset();
    m_keeper.reset();
    m_sleep.reset();
    m_network.reset();
    m_engine.reset();
    m_jump.reset();
    SshServer::endClientMasters();
    endTest();
}

// Adds to what is stored already, so three calls in one test leave three shares. Nothing is
// mounted yet, but the guard for the mount point is already registered.
SSHFSShare TestSleepWake::storedShare(const SshServer &server, const QString &name)
{
    const SSHFSShare share =
        server.share(SshServer::Login::Key, name, u"data"_s, QDir(m_env->root()).filePath(name));
    writeShares(ShareStore::shared().loadShares() << share);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    return share;
}

SSHFSShare TestSleepWake::mountedShare(const SshServer &server, const QString &name)
{
    const SSHFSShare share = storedShare(server, name);
    std::optional<bool> mounted;
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
    if (!QTest::qWaitFor([&] { return mounted.has_value(); }, 60'000) || !*mounted)
        qWarning("the share did not mount");
    return share;
}

bool TestSleepWake::working(const SSHFSShare &share) const
{
    const MountState::Entry entry = m_engine->state.entry(share.id);
    if (entry.connection != MountState::Connection::connected ||
        entry.condition != ConnectionHealth::Condition::healthy || !m_engine->scans.isMounted(share))
        return false;
    QFile file(share.localMountPoint + u"/file.txt"_s);
    return file.open(QIODevice::ReadOnly) && file.readAll() == "hello";
}

int TestSleepWake::inhibitors() const
{
    const QVariantList reply =
        m_system.call(login1, login1Path, u"org.freedesktop.login1.Manager"_s, u"ListInhibitors"_s);
    // With -1, a failed call cannot pass for "no lock held" when a test waits for 0.
    if (reply.isEmpty())
        return -1;
    const QDBusArgument list = reply.first().value<QDBusArgument>();
    int count = 0;
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        // The six fields have to be taken out in the order logind sends them, though just three
        // are compared; skipping one would shift the rest.
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        if (what == u"sleep"_s && who == u"Hollowmere"_s && mode == u"delay"_s)
            ++count;
    }
    list.endArray();
    return count;
}

void TestSleepWake::setNetwork(uint state)
{
    m_system.mockCall(networkManager, networkManagerPath, u"SetGlobalConnectionState"_s, {state});
}

// logind sends true just before the machine sleeps and false after it has woken; the tests send
// the pair by hand.
void TestSleepWake::prepareForSleep(bool sleeping)
{
    QVERIFY(m_system.emitSignal(login1, login1Path, u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s,
                                u"b"_s, {sleeping}));
}

// sshd handles logins in child processes, so stopping the listener alone would leave open sessions
// working. Stopped processes keep their sockets open: the client sees silence, not a closed
// connection, which is what makes the mount hang.
void TestSleepWake::freeze(const SshServer &server)
{
    for (qint64 pid : QList<qint64>{server.processId()} + ProcessTree::descendants(server.processId())) {
        if (::kill(pid_t(pid), SIGSTOP) == 0)
            m_stopped << pid;
    }
}

QList<qint64> TestSleepWake::leftOver(const SSHFSShare &share) const
{
    QList<qint64> found;
    const QString master = ConnectionMaster::controlPath(SshInvocation(share));
    for (const qint64 pid : ProcessTree::ownedBy(::getuid())) {
        const auto arguments = ProcessList::arguments(SystemProfile::current(), pid);
        const QString line = arguments ? arguments->join(u' ') : QString();
        if (line.contains(share.processTag()) || line.contains(share.localMountPoint) ||
            (!master.isEmpty() && line.contains(master)))
            found << pid;
    }
    return found;
}

void TestSleepWake::sleepTakesEveryMountDownAndWakeBringsThemBack()
{
    const QList<SSHFSShare> shares{mountedShare(m_server, u"plain"_s), mountedShare(m_server, u"busy"_s),
                                   mountedShare(m_other, u"hung"_s)};
    for (const SSHFSShare &share : shares)
        QTRY_VERIFY_WITH_TIMEOUT(working(share) && m_keeper->isKept(share.id), 30'000);
    QTRY_COMPARE(inhibitors(), 1);

    QFile open(shares[1].localMountPoint + u"/file.txt"_s);
    QVERIFY(open.open(QIODevice::ReadOnly));
    freeze(m_other);
    QSignalSpy ready(m_coordinator.get(), &SleepCoordinator::readyForSleep);
    prepareForSleep(true);
    // logind lets a delay lock hold the sleep back for 5 s at most.
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), 0, 5000);
    QCOMPARE(ready.size(), 1);
    for (const SSHFSShare &share : shares) {
        QVERIFY2(!m_engine->scans.isMounted(share), qPrintable(share.name));
        QTRY_VERIFY2_WITH_TIMEOUT(leftOver(share).isEmpty(), qPrintable(share.name), 10'000);
    }

    open.close();
    for (qint64 pid : std::as_const(m_stopped))
        ::kill(pid_t(pid), SIGCONT);
    m_stopped.clear();
    prepareForSleep(false);
    for (const SSHFSShare &share : shares)
        QTRY_VERIFY2_WITH_TIMEOUT(working(share), qPrintable(share.name), 60'000);
    QTRY_COMPARE(inhibitors(), 1);
    // Wake brings back what was there without a word.
    QCOMPARE(notificationsSent(), 0);
}

void TestSleepWake::aMountSeenUpDuringSleepComesBackOnWaking()
{
    const SSHFSShare share = mountedShare(m_server, u"late"_s);
    QTRY_VERIFY_WITH_TIMEOUT(working(share) && m_keeper->isKept(share.id), 30'000);
    QSignalSpy ready(m_coordinator.get(), &SleepCoordinator::readyForSleep);
    prepareForSleep(true);
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 5000);
    QVERIFY(!m_engine->scans.isMounted(share));
    // As a scan that read the table before the unmount would show it, then the next one.
    m_engine->state.setMounted(share.id, true);
    m_engine->state.setMounted(share.id, false);
    m_runs.clear();
    prepareForSleep(false);
    QTRY_VERIFY_WITH_TIMEOUT(working(share), 60'000);
    QCOMPARE(m_runs.value(share.id), 1);
    QCOMPARE(notificationsSent(), 0);
}

void TestSleepWake::networkDownThenUpMountsOnceAgain()
{
    const SSHFSShare share = mountedShare(m_server, u"roaming"_s);
    QTRY_VERIFY_WITH_TIMEOUT(working(share) && m_keeper->isKept(share.id), 30'000);
    m_runs.clear();
    setNetwork(networkDisconnected);
    QTRY_VERIFY(!m_network->isOnline());
    loseMount(share);
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->state.entry(share.id).waiting, MountState::Waiting::network, 15'000);
    // Longer than the first wait between tries: nothing is tried while the network is down.
    QTest::qWait(3000);
    QCOMPARE(m_runs.value(share.id), 0);

    setNetwork(networkGlobal);
    QTRY_VERIFY_WITH_TIMEOUT(working(share), 60'000);
    QCOMPARE(m_runs.value(share.id), 1);
    QTRY_COMPARE(notificationsSent(), 1);
    QCOMPARE(m_engine->state.entry(share.id).waiting, MountState::Waiting::no);
}

void TestSleepWake::loseMount(const SSHFSShare &share)
{
    const QList<qint64> sshfs = ProcessList::ownProcesses(
        SystemProfile::current(), m_engine->controller.sshfsPath(), share.processTag());
    QCOMPARE(sshfs.size(), 1);
    QCOMPARE(::kill(pid_t(sshfs.first()), SIGKILL), 0);
}

// "At start" rows hand a share that was never mounted to the keeper, while "lost" rows mount it
// with a good login first and break the login afterwards. An empty field means that the test does
// not invoke the notification's action.
void TestSleepWake::refusedLoginWaitsForTheUser_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("lost");
    // Whether the user's own mount afterwards settles it by answering the question.
    QTest::addColumn<bool>("answerSettles");
    // What the notification offers, and the editor's field that its action opens.
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("field");
    QTest::newRow("key refused, at start")
        << u"key"_s << false << false << u"Edit Share…"_s << u"identityFilePathField"_s;
    QTest::newRow("no stored password, at start")
        << u"no password"_s << false << false << u"Enter Password…"_s << u"passwordField"_s;
    QTest::newRow("wrong stored password, lost")
        << u"wrong password"_s << true << false << u"Enter Password…"_s << u"passwordField"_s;
    QTest::newRow("unknown host key, at start") << u"host key"_s << false << true << u"Mount…"_s << QString();
    QTest::newRow("unknown host key, lost") << u"host key"_s << true << true << u"Mount…"_s << QString();
    // A keyboard-interactive question on the way, which a jump host asks.
    QTest::newRow("a question, at start") << u"question"_s << false << true << u"Mount…"_s << QString();
}

void TestSleepWake::refusedLoginWaitsForTheUser()
{
    QFETCH(QString, refusal);
    QFETCH(bool, lost);
    QFETCH(bool, answerSettles);
    QFETCH(QString, offered);
    QFETCH(QString, field);
    const bool password = refusal.endsWith(u"password"_s);
    if (password && !m_server.passwordLoginAvailable())
        QSKIP("password logins need the server's own account (root)");
    if (refusal == u"question"_s && !HostileJumpHost::available())
        QSKIP("the jump host needs python3-paramiko (tools/install-deps --test)");
    const QString name = u"refused"_s;
    SSHFSShare share = password ? m_server.share(SshServer::Login::Password, name, u"data"_s,
                                                 QDir(m_env->root()).filePath(name))
                                : storedShare(m_server, name);
    if (password) {
        m_guards << std::make_shared<MountGuard>(share.localMountPoint);
        KeychainService::storePassword(m_server.password(), share.keychainAccount());
    }
    writeShares({share});
    if (lost) {
        std::optional<bool> mounted;
        m_engine->controller.mount(share,
                                   [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
        QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value(), 60'000);
        QVERIFY(*mounted);
        QTRY_VERIFY_WITH_TIMEOUT(working(share) && m_keeper->isKept(share.id), 30'000);
    }

    if (refusal == u"key"_s) {
        // A key the server does not know.
        const QString key = QDir(m_env->root()).filePath(u"stranger"_s);
        QCOMPARE(QProcess::execute(u"ssh-keygen"_s,
                                   {u"-q"_s, u"-t"_s, u"ed25519"_s, u"-N"_s, u""_s, u"-f"_s, key}),
                 0);
        share.identityFilePath = key;
    } else if (refusal == u"no password"_s) {
        KeychainService::deletePassword(share.keychainAccount());
    } else if (refusal == u"wrong password"_s) {
        KeychainService::storePassword(m_server.password() + u"-not"_s, share.keychainAccount());
    } else if (refusal == u"host key"_s) {
        // A known-hosts file of its own that does not know the server, and ssh asks about new keys.
        const QString knownHosts = QDir(m_env->root()).filePath(u"known_hosts"_s);
        QVERIFY(QFile(knownHosts).open(QIODevice::WriteOnly));
        share.options = u"UserKnownHostsFile=%1"_s.arg(knownHosts);
        share.strictHostKeyChecking = true;
    } else {
        m_jump = std::make_unique<HostileJumpHost>();
        QVERIFY2(m_jump->start(u"Verification code: "_s, m_server.port()), qPrintable(m_jump->errorString()));
        share.options = u"ProxyJump=%1"_s.arg(m_jump->proxyJump(m_server.user()));
    }
    writeShares({share});
    m_runs.clear();
    if (lost) {
        // The next login goes to the server afresh, as after a reboot of the router.
        SshServer::endClientMasters();
        loseMount(share);
    } else {
        m_keeper->keep(share);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->state.entry(share.id).waiting, MountState::Waiting::user, 60'000);
    QCOMPARE(MountStateText::text(m_engine->state.entry(share.id), MountStateText::Form::word),
             u"needs you"_s);
    // Nothing was put to the user: in the tray, that is no dialog.
    QVERIFY(m_prompts.questions.isEmpty());
    if (m_jump)
        QVERIFY2(m_jump->answers().isEmpty(), "the jump host was given an answer no one gave");
    QTRY_COMPARE(notificationsSent(), 1);
    // Longer than the first wait between tries: a refusal is never tried again by itself.
    QTest::qWait(3000);
    QCOMPARE(m_runs.value(share.id), 1);
    // Nor after wake or a change of the network.
    prepareForSleep(true);
    QTRY_VERIFY(!m_sleep->isHeld());
    prepareForSleep(false);
    setNetwork(networkDisconnected);
    setNetwork(networkGlobal);
    QTest::qWait(3000);
    QCOMPARE(m_runs.value(share.id), 1);
    QCOMPARE(notificationsSent(), 1);
    QVERIFY(m_prompts.questions.isEmpty());
    // Notify(app, replaces, icon, summary, body, actions, hints, timeout): one action, one label.
    const QStringList actions = m_notify.calls(notifications, notificationsPath, u"Notify"_s)
                                    .value()
                                    .constFirst()
                                    .at(5)
                                    .toStringList();
    QCOMPARE(actions.value(1), offered);
    if (!field.isEmpty()) {
        // The daemon's word that the action was chosen; the mock numbers bubbles on from 1 over
        // the whole run, and only the bubble shown for the share may act.
        for (uint bubble = 1; bubble <= 64; ++bubble)
            QVERIFY(m_notify.emitSignal(notifications, notificationsPath, notifications, u"ActionInvoked"_s,
                                        u"us"_s, {bubble, actions.value(0)}));
        QTRY_COMPARE(m_edits, (QList<std::pair<QUuid, QString>>{{share.id, field}}));
    }
    if (!answerSettles)
        return;

    // The user's own mount asks, and the answer settles it.
    std::optional<MountOutcome> outcome;
    m_engine->controller.mount(share, [&](const MountOutcome &result) { outcome = result; });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60'000);
    QVERIFY2(outcome->succeeded(), qPrintable(outcome->description()));
    QCOMPARE(m_prompts.questions.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(working(share), 30'000);
    QTRY_COMPARE(m_engine->state.entry(share.id).waiting, MountState::Waiting::no);
}

void TestSleepWake::serverBackAfterFortySecondsIsMountedAgain()
{
    const SSHFSShare share = mountedShare(m_other, u"comeback"_s);
    QTRY_VERIFY_WITH_TIMEOUT(working(share) && m_keeper->isKept(share.id), 30'000);
    QVERIFY(m_other.kill());
    QElapsedTimer away;
    away.start();
    // Until it is back, the share says when it is tried next.
    const QRegularExpression reconnecting(u"^reconnecting \\(next try in \\d+ s\\)$"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        reconnecting.match(MountStateText::text(m_engine->state.entry(share.id), MountStateText::Form::word))
            .hasMatch(),
        30'000);
    // The command line tells it too.
    QByteArray said;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     said = runCli({u"status"_s}).out;
                     return said.contains("\treconnecting (next try in ");
                 },
                 30'000),
             said.constData());
    QTest::qWait(int(std::max<qint64>(0, 40'000 - away.elapsed())));
    QVERIFY(!working(share));
    QVERIFY2(m_other.relaunch(), qPrintable(m_other.errorString()));
    // The third wait ends 42 s after the loss; the fourth would be minutes later.
    QTRY_VERIFY_WITH_TIMEOUT(working(share), 60'000);
    qInfo("mounted again %lld ms after the server went", away.elapsed());
    // That it stayed away, and that it is back: no word per try.
    QTRY_COMPARE(notificationsSent(), 2);
}

// An unmount from the command line while the share is away is the user's word too, whether it
// finds the dead mount still listed or nothing to unmount: the share is tried no more.
void TestSleepWake::unmountWhileAwayEndsTheTries()
{
    const SSHFSShare share = mountedShare(m_other, u"stayaway"_s);
    QTRY_VERIFY_WITH_TIMEOUT(working(share) && m_keeper->isKept(share.id), 30'000);
    QVERIFY(m_other.kill());
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->state.entry(share.id).waiting, MountState::Waiting::nextTry, 30'000);
    const CliRun unmounted = runCli({u"unmount"_s, share.idText()});
    QCOMPARE(unmounted.exitCode, 0);
    QVERIFY2(m_other.relaunch(), qPrintable(m_other.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_keeper->isKept(share.id), 30'000);
    QCOMPARE(m_engine->state.entry(share.id).waiting, MountState::Waiting::no);
}

void TestSleepWake::unmount(const SSHFSShare &share)
{
    std::optional<bool> unmounted;
    m_engine->controller.unmount(share,
                                 [&](const MountOutcome &outcome) { unmounted = outcome.succeeded(); });
    QTRY_VERIFY_WITH_TIMEOUT(unmounted.has_value(), 30'000);
    QVERIFY(*unmounted);
}

qint64 TestSleepWake::masterPid(const SSHFSShare &share) const
{
    const QString socket = ConnectionMaster::controlPath(SshInvocation(share));
    ChildProcess::Command check;
    check.program = SystemProfile::current().sshProgram;
    check.arguments = SshInvocation(share).masterCheck(socket);
    check.limitMs = 5000;
    const ChildProcess::Result result = ChildProcess::run(check);
    const QRegularExpressionMatch pid = QRegularExpression(u"pid=([0-9]+)"_s).match(result.text);
    return result.exitCode == 0 && pid.hasMatch() ? pid.captured(1).toLongLong() : 0;
}

// The master stays after the share went, mounting again rides it, and it goes at its time.
void TestSleepWake::keptMasterOutlivesItsShareForTheSetTime()
{
    constexpr int keptSeconds = SshInvocation::idleSeconds + 5;
    QVERIFY(Settings::keepConnectionsOpen.setValue(keptSeconds));
    const SSHFSShare share = mountedShare(m_server, u"warm"_s);
    QTRY_VERIFY_WITH_TIMEOUT(working(share), 30'000);
    const qint64 master = masterPid(share);
    QVERIFY(master > 0);
    unmount(share);
    QVERIFY(!m_engine->scans.isMounted(share));
    // Past the 10 s of old, with room to spare on a loaded machine.
    QTest::qWait((SshInvocation::idleSeconds + 1) * 1000);
    QCOMPARE(masterPid(share), master);
    const QList<KeptMasters::Master> kept = KeptMasters::checked(SystemProfile::current(), {share});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().share.id, share.id);
    QCOMPARE(kept.first().secondsLeft, keptSeconds);

    std::optional<MountOutcome> again;
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) { again = outcome; });
    QTRY_VERIFY_WITH_TIMEOUT(again.has_value(), 30'000);
    QVERIFY2(again->succeeded(), qPrintable(again->description()));
    QTRY_VERIFY_WITH_TIMEOUT(working(share), 30'000);
    QCOMPARE(masterPid(share), master);
    // A master that carries a mount is not kept: it is in use.
    QVERIFY(KeptMasters::checked(SystemProfile::current(), {share}).isEmpty());
    unmount(share);
    QTRY_VERIFY_WITH_TIMEOUT(ConnectionMaster::controlPaths(SshInvocation(share)).isEmpty(),
                             (keptSeconds + 10) * 1000);
    QTRY_VERIFY_WITH_TIMEOUT(leftOver(share).isEmpty(), 10'000);
}

void TestSleepWake::keptMastersEnd_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("sleep") << u"sleep"_s;
    QTest::newRow("sleep while shares stay mounted") << u"sleep, mounts kept"_s;
    QTest::newRow("network lost") << u"network lost"_s;
}

// What may have changed the connection ends the masters kept for no share, never one a mounted
// share of ours rides.
void TestSleepWake::keptMastersEnd()
{
    QFETCH(QString, event);
    QVERIFY(Settings::keepConnectionsOpen.setValue(600));
    const SSHFSShare idle = mountedShare(m_server, u"idle"_s);
    const SSHFSShare busy = mountedShare(m_other, u"busy"_s);
    QTRY_VERIFY_WITH_TIMEOUT(working(idle) && working(busy), 30'000);
    unmount(idle);
    QVERIFY(masterPid(idle) > 0);
    const qint64 busyMaster = masterPid(busy);
    QVERIFY(busyMaster > 0);

    if (event.startsWith(u"sleep"_s)) {
        QVERIFY(Settings::unmountBeforeSleep.setValue(event == u"sleep"_s));
        prepareForSleep(true);
    } else {
        setNetwork(networkDisconnected);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ConnectionMaster::controlPaths(SshInvocation(idle)).isEmpty(), 10'000);
    if (event == u"sleep"_s) {
        QTRY_VERIFY_WITH_TIMEOUT(ConnectionMaster::controlPaths(SshInvocation(busy)).isEmpty(), 10'000);
        prepareForSleep(false);
        QTRY_VERIFY_WITH_TIMEOUT(working(busy), 60'000);
    } else {
        QCOMPARE(masterPid(busy), busyMaster);
        QVERIFY(working(busy));
    }
}

QTEST_GUILESS_MAIN(TestSleepWake)
#include "tst_sleepwake.moc"
