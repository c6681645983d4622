#include "app/ShareNotices.h"
#include "cli/CliRun.h"
#include "fixtures/DBusMock.h"
#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/outcome/PromptPresenter.h"
#include "mount/state/MountStateText.h"
#include "platform/NetworkMonitor.h"
#include "platform/Setting.h"
#include "ui/preferences/ShareTableModel.h"

#include <QtTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString notifications = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;

// A person who looks at the question for a while, then cancels it.
class SlowPerson : public PromptPresenter
{
public:
    void ask(const Question &question, std::function<void(std::optional<QString>)> answered) override
    {
        questions << question;
        QTimer::singleShot(4000, [answered] { answered(std::nullopt); });
    }
    QList<Question> questions;
};
} // namespace

// The tray's notices of what happens to mounted shares in the background, sent to
// python3-dbusmock's notification daemon, with real mounts of real servers; and the words the
// window and status give a share meanwhile.
class TestShareNotices : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refusedFirstMountSaysNothingOfHealth();
    void oneServersOutageIsOneNoticePerEvent_data();
    void oneServersOutageIsOneNoticePerEvent();

private:
    struct Notice {
        uint replaces;
        QString summary;
    };
    QList<Notice> notices() const;
    SSHFSShare storedShare(const SshServer &server, const QString &name);
    void freeze(const SshServer &server);
    void thaw();
    // The share's word in the tray now, and the window's cell is the same state's.
    QString trayWord(const ShareTableModel &model, const SSHFSShare &share) const;

    DBusMock m_notify{DBusMock::Kind::session};
    SshServer m_frozen;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<NetworkMonitor> m_network;
    std::unique_ptr<MountKeeper> m_keeper;
    std::unique_ptr<ShareNotices> m_notices;
    std::unique_ptr<QTimer> m_scans;
    RecordingAlertPresenter m_alerts;
    QList<qint64> m_stopped;
};

void TestShareNotices::initTestCase()
{
    if (!requireFuse())
        return;
    QVERIFY2(m_notify.start(), qPrintable(m_notify.errorString()));
    QVERIFY2(m_notify.addTemplate(u"notification_daemon"_s, notifications),
             qPrintable(m_notify.errorString()));
    startServer({u"data"_s}, {{u"data/file.txt"_s, "hello"}});
    QVERIFY2(m_frozen.start(), qPrintable(m_frozen.errorString()));
    QVERIFY(m_frozen.writeRemoteFile(u"data/file.txt"_s, "hello"));
}

void TestShareNotices::init()
{
    beginTest();
    // A try of a server that does not answer gives up soon.
    Settings::connectionTimeout.setValue(4);
    m_notify.mockCall(notifications, notificationsPath, u"ClearCalls"_s);
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
    m_alerts = {};
    m_engine->health.setTimeLimit(2000);
    m_network = std::make_unique<NetworkMonitor>();
    m_keeper =
        std::make_unique<MountKeeper>(m_engine->controller, m_engine->state, ShareList::shared(), *m_network);
    m_notices = std::make_unique<ShareNotices>(*m_keeper, m_engine->controller, m_engine->state,
                                               m_notify.connection());
    // As the tray's check timer does, every second ("ConnectionInterval").
    m_scans = std::make_unique<QTimer>();
    connect(m_scans.get(), &QTimer::timeout, &m_engine->controller,
            [this] { m_engine->controller.refreshRunningProcesses(); });
    m_scans->start(1000);
}

void TestShareNotices::cleanup()
{
    thaw();
    m_scans.reset();
    m_notices.reset();
    m_keeper.reset();
    m_network.reset();
    m_engine.reset();
    SshServer::endClientMasters();
    endTest();
}

QList<TestShareNotices::Notice> TestShareNotices::notices() const
{
    QList<Notice> found;
    // Notify(app, replaces, icon, summary, body, actions, hints, timeout)
    for (const QVariantList &call :
         m_notify.calls(notifications, notificationsPath, u"Notify"_s).value_or(QList<QVariantList>()))
        found << Notice{call.value(1).toUInt(), call.value(3).toString()};
    return found;
}

SSHFSShare TestShareNotices::storedShare(const SshServer &server, const QString &name)
{
    const SSHFSShare share =
        server.share(SshServer::Login::Key, name, u"data"_s, QDir(m_env->root()).filePath(name));
    writeShares(ShareStore::shared().loadShares() << share);
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    return share;
}

void TestShareNotices::freeze(const SshServer &server)
{
    for (qint64 pid : QList<qint64>{server.processId()} + ProcessTree::descendants(server.processId())) {
        if (::kill(pid_t(pid), SIGSTOP) == 0)
            m_stopped << pid;
    }
}

void TestShareNotices::thaw()
{
    for (qint64 pid : std::as_const(m_stopped))
        ::kill(pid_t(pid), SIGCONT);
    m_stopped.clear();
}

QString TestShareNotices::trayWord(const ShareTableModel &model, const SSHFSShare &share) const
{
    const MountState::Entry entry = m_engine->state.entry(share.id);
    const QModelIndex cell = model.index(model.rowOf(share.id), model.columnCount() - 1);
    if (model.data(cell).toString() != MountStateText::text(entry, MountStateText::Form::inCell))
        return u"the window says "_s + model.data(cell).toString();
    return MountStateText::text(entry, MountStateText::Form::word);
}

// A mount chosen by the user whose login is refused was never a mount: the refusal is shown,
// and nothing says the share stopped answering, however long the login took.
void TestShareNotices::refusedFirstMountSaysNothingOfHealth()
{
    if (!m_server.passwordLoginAvailable())
        QSKIP("password logins need the server's own account (root)");
    SlowPerson person;
    m_engine->controller.setPromptPresenter(&person);
    const SSHFSShare share = m_server.share(SshServer::Login::Password, u"wrong"_s, u"data"_s,
                                            QDir(m_env->root()).filePath(u"wrong"_s));
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    KeychainService::storePassword(m_server.password() + u"-not"_s, share.keychainAccount());
    writeShares({share});
    QSignalSpy unhealthy(&m_engine->state, &MountState::becameUnhealthy);
    m_scans->setInterval(200);

    std::optional<MountOutcome> outcome;
    m_engine->controller.mount(share, [&](const MountOutcome &result) { outcome = result; });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60'000);
    QCOMPARE(outcome->reason(), MountOutcome::Reason::authenticationRefused);
    QCOMPARE(m_alerts.alerts.size(), 1);
    qInfo("the person was asked %lld time(s)", qlonglong(person.questions.size()));
    // Scans and probes after the run, and their notices' gathering, have come and gone.
    QTest::qWait(5000);
    QCOMPARE(unhealthy.size(), 0);
    QCOMPARE(notices().size(), 0);
    QCOMPARE(MountStateText::text(m_engine->state.entry(share.id), MountStateText::Form::word),
             u"not mounted"_s);
    m_engine->controller.setPromptPresenter(nullptr);
}

void TestShareNotices::oneServersOutageIsOneNoticePerEvent_data()
{
    QTest::addColumn<bool>("reconnect");
    // The words of the notices that name all three shares, in order, once the server is back.
    QTest::addColumn<QStringList>("events");
    // Tried again by itself: that they stay away, then that they are back.
    QTest::newRow("reconnecting") << true << QStringList{u"3 shares are away"_s, u"3 shares are back"_s};
    // Left to the user: that they broke.
    QTest::newRow("left to the user") << false << QStringList{u"3 shares are not responding"_s};
}

// Three shares of one server whose sshd is stopped, then continued: one notice per event, each
// in the server's one bubble; meanwhile the window's words are the tray's, and status says the
// same within a check.
void TestShareNotices::oneServersOutageIsOneNoticePerEvent()
{
    QFETCH(bool, reconnect);
    QFETCH(QStringList, events);
    Settings::reconnectAutomatically.setValue(reconnect);
    QList<SSHFSShare> shares;
    for (const QString &name : {u"first"_s, u"second"_s, u"third"_s})
        shares << storedShare(m_frozen, name);
    for (const SSHFSShare &share : std::as_const(shares)) {
        std::optional<bool> mounted;
        m_engine->controller.mount(share,
                                   [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
        QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value(), 60'000);
        QVERIFY(*mounted);
    }
    ShareTableModel model(m_engine->state, SystemProfile::current().dialect);
    model.setShares(shares);
    const SSHFSShare &watched = shares.constFirst();
    QTRY_VERIFY_WITH_TIMEOUT(trayWord(model, watched) == u"mounted"_s && m_keeper->isKept(watched.id),
                             30'000);
    for (const SSHFSShare &share : std::as_const(shares))
        QTRY_VERIFY(m_keeper->isKept(share.id));
    // Seen working: a scan's probes have answered.
    QSignalSpy decided(&m_engine->health, &ConnectionHealth::probesDecided);
    QTRY_VERIFY_WITH_TIMEOUT(decided.size() >= 2, 10'000);
    QCOMPARE(trayWord(model, watched), u"mounted"_s);

    // The tray's words as they change, a countdown's seconds left out.
    QElapsedTimer outage;
    outage.start();
    const auto word = [&] {
        return trayWord(model, watched).replace(QRegularExpression(u"in \\d+ s"_s), u"in … s"_s);
    };
    QList<std::pair<qint64, QString>> said{{0, word()}};
    connect(&m_engine->state, &MountState::changed, this, [&] {
        if (said.constLast().second != word())
            said.append({outage.elapsed(), word()});
    });
    const auto saidBetween = [&](qint64 from, qint64 to) {
        QStringList words;
        for (const auto &[at, what] : said) {
            if (at <= from)
                words = QStringList{what};
            else if (at <= to)
                words << what;
        }
        return words;
    };
    freeze(m_frozen);
    outage.restart();
    constexpr qint64 check = 1000;
    const QString server = u"127.0.0.1:%1"_s.arg(m_frozen.port());
    // Until the notice of the outage names every share: the tries of one server's shares run in turn.
    const auto told = [&](const QString &event) {
        const QList<Notice> sent = notices();
        return !sent.isEmpty() && sent.constLast().summary == server + u": "_s + event;
    };
    while (outage.elapsed() < 20'000 || !told(events.constFirst())) {
        QVERIFY(outage.elapsed() < 120'000);
        const qint64 asked = outage.elapsed();
        const CliRun status = runCli({u"status"_s});
        QCOMPARE(status.exitCode, 0);
        const qint64 answered = outage.elapsed();
        QTest::qWait(int(check) + 100);
        const QString line = QString::fromUtf8(status.out.split('\n').value(0).split('\t').value(1));
        const QString statusWord = QString(line).replace(QRegularExpression(u"in \\d+ s"_s), u"in … s"_s);
        const QStringList tray = saidBetween(asked - check, answered + check);
        QVERIFY2(tray.contains(statusWord),
                 qPrintable(u"status: %1, the tray: %2"_s.arg(line, tray.join(u", "_s))));
    }
    QStringList seen;
    for (const auto &[at, what] : said)
        seen << u"%1 s: %2"_s.arg(at / 1000.0).arg(what);
    qInfo("the tray said: %s", qPrintable(seen.join(u" | "_s)));
    thaw();
    QTRY_VERIFY_WITH_TIMEOUT(trayWord(model, watched) == u"mounted"_s, 90'000);
    for (const SSHFSShare &share : std::as_const(shares))
        QTRY_VERIFY_WITH_TIMEOUT(
            m_engine->state.entry(share.id).connection == MountState::Connection::connected, 60'000);
    QTRY_VERIFY_WITH_TIMEOUT(told(events.constLast()), 30'000);

    const QList<Notice> sent = notices();
    QStringList summaries;
    for (const Notice &notice : sent)
        summaries << notice.summary;
    qInfo("notices: %s", qPrintable(summaries.join(u" | "_s)));
    // Every word for the server in one bubble, which the first notice opened.
    QCOMPARE(
        std::count_if(sent.cbegin(), sent.cend(), [](const Notice &notice) { return notice.replaces == 0; }),
        1);
    // Each event's words for all three shares, in order, the last of them standing.
    qsizetype at = -1;
    for (const QString &event : std::as_const(events)) {
        const qsizetype found = summaries.indexOf(server + u": "_s + event, at + 1);
        QVERIFY2(found > at, qPrintable(event));
        at = found;
    }
    QCOMPARE(summaries.constLast(), server + u": "_s + events.constLast());
}

QTEST_GUILESS_MAIN(TestShareNotices)
#include "tst_sharenotices.moc"
