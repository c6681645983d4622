/*
 * Runs real mounts against the local test server and watches how each one ends. The first test
 * compares the completion callback with the finished signal for a mount that works and for two
 * that fail at different points. The second plays the udev helper in a thread of its own and reads
 * back the window file to see whether the run waited for it. Both tests return early when
 * requireFuse() says no, and both register a guard for the mount point before the run starts.
 */
#include "fixtures/SshMountTest.h"
#include "mount/runs/MountRun.h"
#include "mount/state/MountScans.h"
#include "platform/MountTable.h"
#include "platform/Setting.h"

#include <QSignalSpy>
#include <QtTest>

#include <thread>

using namespace Qt::Literals::StringLiterals;
using Reason = MountOutcome::Reason;

// A mount run on its own against a throw-away sshd: its end goes out once, as its completion
// and then as finished, whichever step it ends at.
class TestMountRun : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    // The rows below mount the folder data. The row with nowhere relies on that name not being
    // served.
    void initTestCase() { startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello\n"}}); }
    void init() { beginTest(); }
    void cleanup() { endTest(); }
    void finishedFollowsTheCompletion_data();
    void finishedFollowsTheCompletion();
    void endWaitsForTheReadAheadHandOver_data();
    void endWaitsForTheReadAheadHandOver();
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
    // Added behind the options the share already has, so those stay in force. An empty column
    // leaves the share untouched.
    if (!options.isEmpty())
        share.options = share.options.value_or(QString()) + u' ' + options;
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);

    QSignalSpy finished(&run, &MountRun::finished);
    QList<MountOutcome> completed;
    // Checks the order at the moment of the signal: the completion must have been called by then.
    // A failing QCOMPARE leaves just this lambda, but still marks the test as failed.
    connect(&run, &MountRun::finished, this, [&] { QCOMPARE(completed.size(), 1); });
    run.mount(share, [&](const MountOutcome &outcome) { completed << outcome; });
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60'000);

    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().reason(), reason);
    // The signal carries the share's id and then the same outcome that the completion got.
    QCOMPARE(finished.first().at(0).toUuid(), share.id);
    QCOMPARE(finished.first().at(1).value<MountOutcome>(), completed.first());
    QCOMPARE(MountGuard::isMounted(share.localMountPoint), mounted);
    // A second end would come queued after the first.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(finished.size(), 1);
}

// handOverMs counts from when the mount table lists the mount. oursAtEnd says whether the window
// file holds the configured 4096 once the run has ended.
void TestMountRun::endWaitsForTheReadAheadHandOver_data()
{
    QTest::addColumn<bool>("helperInstalled");
    QTest::addColumn<int>("handOverMs");
    QTest::addColumn<bool>("oursAtEnd");
    QTest::newRow("handed over late") << true << 300 << true;
    // Past the wait the run ends all the same, with the kernel's window.
    QTest::newRow("handed over too late") << true << 5000 << false;
    // Nothing will hand it over: the run waits for nothing.
    QTest::newRow("no helper") << false << 300 << false;
}

// A stand-in for the backing devices and the udev helper: the mount's window file appears, ours
// to write, a while after the mount table lists the mount, as the helper hands it over.
void TestMountRun::endWaitsForTheReadAheadHandOver()
{
    QFETCH(bool, helperInstalled);
    QFETCH(int, handOverMs);
    QFETCH(bool, oursAtEnd);
    if (!SshMountTest::requireFuse())
        return;
    const QDir root(m_env->root());
    QVERIFY(root.mkpath(u"bdi"_s));
    // Opened for writing so that the file exists. It serves as udev's control file and, in the
    // rows with a helper, also as the installed rule; no-rule is never created.
    QFile control(root.filePath(u"udev-control"_s));
    QVERIFY(control.open(QIODevice::WriteOnly));
    SystemProfile profile = SystemProfile::current();
    profile.backingDevicePath = root.filePath(u"bdi"_s);
    profile.udevControlPath = control.fileName();
    profile.readAheadRulePaths = {helperInstalled ? control.fileName() : root.filePath(u"no-rule"_s)};
    // Must differ from the 128 that the helper thread writes, because the final content is what
    // tells whether the run has set the window.
    QVERIFY(Settings::readAheadKiB.setValue(4096));
    const MountScans scans(profile);
    MountRun run(profile, scans);
    const SSHFSShare share =
        m_server.share(SshServer::Login::Key, u"window"_s, u"data"_s, root.filePath(u"window"_s));
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);

    // Read by the helper thread and set by the guard below, hence atomic.
    std::atomic<bool> stop = false;
    QString windowFile;
    std::thread helper([&] {
        QString device;
        // Looks every 5 ms until the mount shows up. A mount that never appears leaves the device
        // empty, and stop then ends the loop.
        while (!stop && device.isEmpty()) {
            QFile table(profile.mountInfoPath);
            if (table.open(QIODevice::ReadOnly))
                device = MountTable::deviceOf(table.readAll(), share.localMountPoint);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Waits in steps of 10 ms, 30 of them for 300 ms, so that stop can cut the 5000 ms row
        // short.
        for (int waited = 0; !stop && waited < handOverMs; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Either loop may have ended through stop, perhaps with no device found, so nothing is
        // created then.
        if (stop)
            return;
        // The directory has to come first, since QFile does not create missing parents.
        QDir(profile.backingDevicePath).mkpath(device);
        QFile window(profile.backingDevicePath + u'/' + device + u"/read_ahead_kb"_s);
        if (window.open(QIODevice::WriteOnly))
            window.write("128");
    });
    // Destroying a joinable std::thread terminates the program, so the join must also happen when
    // a check below returns early. Declared after the thread and all it captures, the guard runs
    // before any of them is destroyed.
    const auto joined = qScopeGuard([&] {
        stop = true;
        helper.join();
    });

    std::optional<MountOutcome> ended;
    run.mount(share, [&](const MountOutcome &outcome) { ended = outcome; });
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 60'000);
    // Holds for all rows: a window that was not handed over does not make the mount fail.
    QVERIFY(ended->succeeded());
    // The device is looked up again in the mount table, independently of what the helper thread
    // found.
    QFile window(QDir(profile.backingDevicePath)
                     .filePath(MountTable::deviceOf(
                                   [&] {
                                       QFile table(profile.mountInfoPath);
                                       return table.open(QIODevice::ReadOnly) ? table.readAll()
                                                                              : QByteArray();
                                   }(),
                                   share.localMountPoint) +
                               u"/read_ahead_kb"_s));
    // A file that is not there yet reads as empty. That differs from 4096 just as the helper's 128
    // does, so both count as not ours.
    const QByteArray atEnd = window.open(QIODevice::ReadOnly) ? window.readAll() : QByteArray();
    QCOMPARE(atEnd == "4096", oursAtEnd);
}

QTEST_GUILESS_MAIN(TestMountRun)
#include "tst_mountrun.moc"
