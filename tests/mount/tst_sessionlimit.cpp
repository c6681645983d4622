#include "fixtures/Engine.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/ssh/ConnectionMaster.h"
#include "platform/RuntimeFolder.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fewer than the shares, so that one connection cannot carry them all.
constexpr int sessionsAllowed = 2;
constexpr int shareCount = 5;

// Our processes still running for the server: masters and sshfs name the private folder.
QList<qint64> leftOver()
{
    return ProcessTree::naming(QFile::encodeName(RuntimeFolder::path()));
}

} // namespace

// Many shares of one server mounting at once on a server that allows fewer sessions on one
// connection than there are shares. Real sshd, real sshfs.
class TestSessionLimit : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { beginTest(); }
    void cleanup() { endTest(); }
    void sharesPastTheLimitGoOnASecondMaster();
};

void TestSessionLimit::initTestCase()
{
    m_server.setSetup({.maxSessions = sessionsAllowed});
    startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello\n"}});
}

void TestSessionLimit::sharesPastTheLimitGoOnASecondMaster()
{
    if (!requireFuse())
        return;
    QList<SSHFSShare> shares;
    for (int i = 0; i < shareCount; ++i) {
        const QString mountPoint = QDir(m_env->root()).filePath(u"m%1"_s.arg(i));
        shares << m_server.share(SshServer::Login::Key, u"s%1"_s.arg(i), u"data"_s, mountPoint);
        m_guards << std::make_shared<MountGuard>(mountPoint);
    }
    QVERIFY(writeShares(shares));
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    RecordingAlertPresenter alerts;
    controller.setAlertPresenter(&alerts);

    QList<MountOutcome> outcomes;
    const auto mount = [&](const SSHFSShare &share) {
        controller.mount(share, [&](const MountOutcome &outcome) { outcomes << outcome; });
    };
    // The first master full, then the rest at once: each finds it refusing a session.
    for (int i = 0; i < sessionsAllowed; ++i)
        mount(shares.at(i));
    QTRY_VERIFY_WITH_TIMEOUT(outcomes.size() == sessionsAllowed, 60'000);
    for (int i = sessionsAllowed; i < shareCount; ++i)
        mount(shares.at(i));
    QTRY_VERIFY_WITH_TIMEOUT(outcomes.size() == shareCount, 120'000);
    // A refused session is the server's limit, never a failed mount.
    for (const MountOutcome &outcome : std::as_const(outcomes))
        QVERIFY2(outcome.succeeded(), qPrintable(outcome.description()));
    QCOMPARE(alerts.messages, QStringList());
    for (const SSHFSShare &share : std::as_const(shares))
        QVERIFY2(QFile::exists(share.localMountPoint + u"/hello.txt"_s), qPrintable(share.name));
    const QStringList masters = ConnectionMaster::controlPaths(SshInvocation(shares.first()));
    QVERIFY2(masters.size() >= 2, qPrintable(masters.join(u' ')));
    QCOMPARE(masters.first(), ConnectionMaster::controlPath(SshInvocation(shares.first())));

    controller.unmountAllShares();
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(shares.cbegin(), shares.cend(),
                     [&](const SSHFSShare &share) { return engine.scans.isMounted(share); }),
        30'000);
    // As before sleep: every master of the server ends at once, the second one too.
    bool closed = false;
    ForcedUnmount forced(controller.profile());
    forced.closeMasters(masters, 5000, [&] { closed = true; });
    QTRY_VERIFY(closed);
    QTRY_VERIFY_WITH_TIMEOUT(ConnectionMaster::controlPaths(SshInvocation(shares.first())).isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(leftOver().isEmpty(), (SshInvocation::idleSeconds + 10) * 1000);
}

QTEST_GUILESS_MAIN(TestSessionLimit)
#include "tst_sessionlimit.moc"
