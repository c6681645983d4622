#include "fixtures/SshMountTest.h"
#include "mount/runs/MountRun.h"
#include "mount/state/MountScans.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Reason = MountOutcome::Reason;

// A mount run on its own against a throw-away sshd: its end goes out once, as its completion
// and then as finished, whichever step it ends at.
class TestMountRun : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello\n"}}); }
    void init() { beginTest(); }
    void cleanup() { endTest(); }
    void finishedFollowsTheCompletion_data();
    void finishedFollowsTheCompletion();
};

void TestMountRun::finishedFollowsTheCompletion_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("options");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<bool>("mounted");
    QTest::newRow("mounted") << u"data"_s << QString() << Reason::none << true;
    // sshfs's own start tells it.
    QTest::newRow("remote folder missing")
        << u"nowhere"_s << QString() << Reason::remoteFolderMissing << false;
    // Refused before any program starts.
    QTest::newRow("foreground option") << u"data"_s << u"-f"_s << Reason::optionRefused << false;
}

void TestMountRun::finishedFollowsTheCompletion()
{
    QFETCH(QString, remote);
    QFETCH(QString, options);
    QFETCH(Reason, reason);
    QFETCH(bool, mounted);
    if (!SshMountTest::requireFuse())
        return;
    const SystemProfile profile = SystemProfile::current();
    const MountScans scans(profile);
    MountRun run(profile, scans);
    SSHFSShare share =
        m_server.share(SshServer::Login::Key, u"run"_s, remote, QDir(m_env->root()).filePath(u"run"_s));
    if (!options.isEmpty())
        share.options = share.options.value_or(QString()) + u' ' + options;
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);

    QSignalSpy finished(&run, &MountRun::finished);
    QList<MountOutcome> completed;
    connect(&run, &MountRun::finished, this, [&] { QCOMPARE(completed.size(), 1); });
    run.mount(share, [&](const MountOutcome &outcome) { completed << outcome; });
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60'000);

    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().reason(), reason);
    QCOMPARE(finished.first().at(0).toUuid(), share.id);
    QCOMPARE(finished.first().at(1).value<MountOutcome>(), completed.first());
    QCOMPARE(MountGuard::isMounted(share.localMountPoint), mounted);
    // A second end would come queued after the first.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(finished.size(), 1);
}

QTEST_GUILESS_MAIN(TestMountRun)
#include "tst_mountrun.moc"
