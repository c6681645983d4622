#include "app/ShareNotices.h"
#include "fixtures/DBusMock.h"
#include "fixtures/MountGuard.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "mount/MountKeeper.h"
#include "mount/SSHFSController.h"
#include "platform/NetworkMonitor.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestShareNotices : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refusedFirstMount();
};

void TestShareNotices::initTestCase()
{
    if (!requireFuse())
        return;
    startServer({u"data"_s}, {{u"data/file.txt"_s, "hello"}});
}

void TestShareNotices::init() { beginTest(); }
void TestShareNotices::cleanup() { SshServer::endClientMasters(); endTest(); }

void TestShareNotices::refusedFirstMount()
{
    SSHFSController controller(SystemProfile::current(), ShareList::shared());
    RecordingAlertPresenter alerts;
    controller.setAlertPresenter(&alerts);
    QTimer scans;
    connect(&scans, &QTimer::timeout, &controller, [&] { controller.refreshRunningProcesses(); });
    scans.start(300);
    QSignalSpy unhealthy(&controller.state(), &MountState::becameUnhealthy);
    QSignalSpy changes(&controller.health(), &ConnectionHealth::conditionChanged);
    SSHFSShare share = m_server.share(SshServer::Login::Password, u"w"_s, u"data"_s, QDir(m_env->root()).filePath(u"w"_s));
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    KeychainService::storePassword(m_server.password() + u"-not"_s, share.keychainAccount());
    writeShares({share});
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (MountGuard::isMounted(share.localMountPoint)) qInfo("LISTED at some point");
    });
    watch.start(20);
    std::optional<MountOutcome> outcome;
    controller.mount(share, [&](const MountOutcome &o) { outcome = o; });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60'000);
    qInfo("outcome %s alerts %lld", qPrintable(outcome->description()), alerts.messages.size());
    QTest::qWait(8000);
    qInfo("unhealthy %lld changes %lld", unhealthy.size(), changes.size());
    for (auto &c : changes) qInfo("change %d", int(c.at(1).value<ConnectionHealth::Condition>()));
}

QTEST_GUILESS_MAIN(TestShareNotices)
#include "tst_sharenotices.moc"
