/*
 * Mounts and unmounts shares through the controller and judges the result by the files that
 * appear, the process list, the log and the alerts. One server serves the whole run, while each
 * test, and each row of a data-driven test, gets a new engine. The controller answers through
 * callbacks; mount() and unmount() wait for them and hand back an optional that is empty when no
 * answer came in time. Tests that log in by key set the identity file on the share themselves, as
 * shareFor() makes a password share.
 */
#include "fixtures/Engine.h"
#include "fixtures/LogRecorder.h"
#include "fixtures/MountGuard.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/Shares.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "mount/runs/RunLock.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Real mounts: the mount engine against a throw-away sshd on 127.0.0.1, sshfs on FUSE and the
// session's Secret Service.
class TestSSHFSController : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, while init() and cleanup() run around each test and around each row.
    void initTestCase();
    void init();
    void cleanup();
    void passwordMountLeaksNoPassword();
    void keyFileWithCommaInItsPath();
    void refusedByPreflight_data();
    void refusedByPreflight();
    void mountPointThatCannotBeCreated();
    void missingMountPointIsCreated();
    void mountingTwiceFindsItMounted();
    void recoveryWaitsForAnotherRun();
    void scanOlderThanARecordedUnmountIsIgnored();
    void homePaths_data();
    void homePaths();
    void spacesQuotesAndHardPasswords();
    void everySwitch_data();
    void everySwitch();
    void twoOptionLists();
    void unmountWithAFileOpen();
    void hostileFieldsRunNothing();

private:
    SSHFSShare shareFor(const QString &remote, const QString &mountName) const;
    // True or false is the controller's answer, and an empty value means that the wait ran out.
    // Callers compare with optional<bool>(true) or optional<bool>(false), so a timeout passes for
    // neither.
    std::optional<bool> mount(const SSHFSShare &share);
    std::optional<bool> unmount(const SSHFSShare &share);
    void requirePassword();
    QString local(const QString &relative) const;

    std::unique_ptr<Engine> m_engine;
    // The controller is given this object's address. It is declared after the engine and so is
    // destroyed before it, but cleanup() has dropped the engine by then.
    RecordingAlertPresenter m_alerts;
};

void TestSSHFSController::initTestCase()
{
    // Tests look for hello.txt below the mount point as evidence that the remote folder is really
    // there and not just an empty local one.
    startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello from the server\n"}});
}

void TestSSHFSController::init()
{
    beginTest();
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
    // The presenter outlives the engine and would carry alerts over from the test before; tests
    // compare the complete list of messages or expect it to be empty.
    m_alerts.messages.clear();
    m_alerts.reasons.clear();
    m_alerts.alerts.clear();
}

void TestSSHFSController::cleanup()
{
    // The engine goes first, so none is left at work while endTest() runs.
    m_engine.reset();
    endTest();
}

// Builds a path without looking at the disk: what it names need not exist, which the tests for
// missing mount points use.
QString TestSSHFSController::local(const QString &relative) const
{
    return QDir(m_env->root()).filePath(relative);
}

// The mount name serves twice: as the name the log reports, as in "Mount result for pw", and as
// the folder below the test's root.
SSHFSShare TestSSHFSController::shareFor(const QString &remote, const QString &mountName) const
{
    return m_server.share(SshServer::Login::Password, mountName, remote, local(mountName));
}

// Runs the event loop until the completion has been called, for at most 60 seconds, so timers set
// up by a test keep firing meanwhile.
std::optional<bool> TestSSHFSController::mount(const SSHFSShare &share)
{
    // Registered before the mount starts, so that it is in place even if the test ends at a failed
    // check right afterwards.
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    std::optional<bool> result;
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        // QCOMPARE returns from the function it stands in. In a lambda of its own a failure is
        // recorded and the outer one still stores the result; otherwise the wait would last the
        // full minute.
        [&] { QCOMPARE(QThread::currentThread(), qApp->thread()); }();
        // A second call returns here and leaves the first result as it was.
        QVERIFY2(!result, "completion called twice");
        result = ok;
    });
    [[maybe_unused]] const bool done = QTest::qWaitFor([&] { return result.has_value(); }, 60'000);
    QTest::qWait(50); // a second completion would arrive here
    return result;
}

std::optional<bool> TestSSHFSController::unmount(const SSHFSShare &share)
{
    std::optional<bool> result;
    m_engine->controller.unmount(share, [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        result = ok;
    });
    [[maybe_unused]] const bool done = QTest::qWaitFor([&] { return result.has_value(); }, 30'000);
    return result;
}

void TestSSHFSController::requirePassword()
{
    if (!m_server.passwordLoginAvailable())
        QSKIP("password logins need a test account of their own, which only root can create");
}

// Sets the same password on the server and in the keychain, mounts with it, and searches command
// lines, environments and the log for it. The checks on the mount itself come first, since an
// absent password says nothing if no login took place.
void TestSSHFSController::passwordMountLeaksNoPassword()
{
    requirePassword();
    const QString password = u"Kennwort mit Leerzeichen"_s;
    QVERIFY(m_server.setPassword(password));
    const SSHFSShare share = shareFor(u"data"_s, u"pw"_s);
    writeShares({share}); // the process scan looks for stored shares
    KeychainService::storePassword(password, share.keychainAccount());

    // Watch every command line and environment on the machine while the mount runs.
    QStringList commandLines;
    QStringList leaks;
    QTimer watcher;
    // Fires in the event loop that mount() runs while it waits. Each tick takes one sample of the
    // process list and one of /proc.
    connect(&watcher, &QTimer::timeout, this, [&] {
        QProcess ps;
        // The equals sign after "command" gives the column an empty heading, so the output holds
        // command lines alone.
        ps.start(u"/bin/ps"_s, {u"ax"_s, u"-o"_s, u"command="_s});
        ps.waitForFinished();
        commandLines << QString::fromUtf8(ps.readAllStandardOutput());
        // Directories that start with a digit are the processes; the rest of /proc is passed over.
        for (const QString &pid : QDir(u"/proc"_s).entryList({u"[0-9]*"_s}, QDir::Dirs)) {
            for (const QString &part : {u"cmdline"_s, u"environ"_s}) {
                QFile file(u"/proc/%1/%2"_s.arg(pid, part));
                // A process may have ended since the listing, or its environment may belong to
                // another user: what cannot be opened is skipped. The search is on raw bytes
                // because the entries are separated by NUL.
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains(password.toUtf8()))
                    leaks << file.fileName();
            }
        }
    });
    watcher.start(20);
    LogRecorder log;
    QCOMPARE(mount(share), std::optional<bool>(true));
    watcher.stop();

    QVERIFY(m_engine->scans.isMounted(share));
    QVERIFY(m_engine->scans.hasRunningProcess(share));
    QFile hello(share.localMountPoint + u"/hello.txt"_s);
    QVERIFY(hello.open(QIODevice::ReadOnly));
    QCOMPARE(hello.readAll(), QByteArray("hello from the server\n"));
    bool scanned = false;
    // The scan answers later through its callback, and the tags are read after that.
    m_engine->controller.refreshRunningProcesses([&] { scanned = true; });
    QTRY_VERIFY(scanned);
    QVERIFY(m_engine->controller.runningTags().contains(share.processTag()));

    const QStringList running = log.linesStartingWith(u"Running: "_s);
    // One such line means that sshfs was started once. The "-p" straight after the program's path
    // shows that the server's port is not the default 22.
    QCOMPARE(running.size(), 1);
    QVERIFY(running.first().startsWith(u"Running: "_s + m_engine->controller.sshfsPath() + u" -p "_s));
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u' ')));
    QVERIFY(log.contains(u"Mount result for pw: SUCCESS"_s));
    QVERIFY(!log.contains(password));
    // Shows that the watcher did take samples; the tag looked for below shows that the sshfs
    // command line was among them. Without both, finding no password would prove nothing.
    QVERIFY(!commandLines.isEmpty());
    QVERIFY(!commandLines.join(u'\n').contains(password));
    QVERIFY(commandLines.join(u'\n').contains(share.processTag()));
    QVERIFY(m_alerts.messages.isEmpty());

    QCOMPARE(unmount(share), std::optional<bool>(true));
    QVERIFY(!MountGuard::isMounted(share.localMountPoint));
}

void TestSSHFSController::keyFileWithCommaInItsPath()
{
    // A comma would split the IdentityFile option in two unless it is escaped.
    const QString key = local(u"keys,test/id_ed25519"_s);
    QVERIFY(QDir().mkpath(QFileInfo(key).path()));
    QVERIFY(QFile::copy(m_server.identityFile(), key));
    // ssh ignores a private key that others can read, so the copy gets mode 0600 whatever the
    // original's mode became.
    QVERIFY(QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner));
    SSHFSShare share = shareFor(u"data"_s, u"key"_s);
    share.identityFilePath = key;
    // With no stored password the login has to come from the key, so a mount that succeeds proves
    // that the path reached ssh whole.
    KeychainService::deletePassword(share.keychainAccount());
    LogRecorder log;
    QCOMPARE(mount(share), std::optional<bool>(true));
    QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
    // The log shows the escaped form: the comma has a backslash before it and the path stands in
    // quotes.
    QVERIFY(log.contains(u"IdentityFile=\""_s + local(u"keys\\,test/id_ed25519"_s)));
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

void TestSSHFSController::refusedByPreflight_data()
{
    QTest::addColumn<QString>("remote");
    // "wrong" stores a password the server refuses, "none" stores none, "key" logs in by key.
    QTest::addColumn<QString>("login");
    // "%1" becomes the user in the password rows and the remote path in the others. "reason" is
    // the start of the reason, not all of it, and "field" names the input that the alert points
    // to.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("field");
    QTest::newRow("wrong password") << u"data"_s << u"wrong"_s << u"Wrong password for %1 on 127.0.0.1"_s
                                    << u"authentication refused"_s << u"passwordField"_s;
    // Nothing was sent, so nothing was wrong.
    QTest::newRow("no password stored")
        << u"data"_s << u"none"_s << u"No password is stored for %1 on 127.0.0.1"_s
        << u"no password is stored"_s << u"passwordField"_s;
    QTest::newRow("missing remote directory")
        << u"nowhere"_s << u"key"_s << u"The folder %1 does not exist on 127.0.0.1"_s
        << u"remote folder missing"_s << u"remotePathField"_s;
    QTest::newRow("missing folder in the home")
        << u"~/nowhere"_s << u"key"_s << u"The folder %1 does not exist on 127.0.0.1"_s
        << u"remote folder missing"_s << u"remotePathField"_s;
    QTest::newRow("remote path is a file")
        << u"data/hello.txt"_s << u"key"_s << u"%1 on 127.0.0.1 is a file, not a folder"_s
        << u"the remote path is a file, not a folder"_s << u"remotePathField"_s;
}

// Prepares the login the row asks for, expects the mount to fail, and then checks the alert, the
// log and that nothing was left mounted.
void TestSSHFSController::refusedByPreflight()
{
    QFETCH(QString, remote);
    QFETCH(QString, login);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    QFETCH(QString, field);
    SSHFSShare share = shareFor(remote, u"refused"_s);
    // As typed: the login's home, not the test's folder.
    if (remote.startsWith(u'~'))
        share.remotePath = remote;
    // Chooses the login and also what the headline names: a refused password is about the user, a
    // missing folder or a file about the path.
    const bool byPassword = login != u"key"_s;
    if (byPassword) {
        requirePassword();
        if (login == u"wrong"_s)
            KeychainService::storePassword(u"not the password"_s, share.keychainAccount());
        else
            KeychainService::deletePassword(share.keychainAccount());
    } else {
        share.identityFilePath = m_server.identityFile();
    }
    LogRecorder log;
    QCOMPARE(mount(share), std::optional<bool>(false));
    // Comparing the whole list also rules out a second message for the same failure.
    QCOMPARE(m_alerts.messages, QStringList{message.arg(byPassword ? share.user : share.remotePath)});
    const AlertPresenter::Alert &alert = m_alerts.alerts.first();
    QCOMPARE(alert.field, field);
    // What to do, in one paragraph: no sentence of its own that could contradict the headline.
    QVERIFY2(!alert.informativeText.contains(u'\n'), qPrintable(alert.informativeText));
    // Pieces of raw tool output and escaped text, which do not belong in a reason shown to the
    // user.
    for (const QString &noise : {u"Connection closed"_s, u"sftp>"_s, u"\\"_s})
        QVERIFY2(!alert.reason.contains(noise), qPrintable(alert.reason));
    // A stored password goes out from a login of its own, which asks about new host keys; from
    // cold sshfs's own ssh logs in a share without one: ssh's words tell a refused login, sshfs's
    // a missing folder or a file.
    QCOMPARE(log.contains(u"SSH login for share refused"_s), login == u"wrong"_s);
    // Compared by its beginning, so details may follow the cause.
    QVERIFY2(alert.reason.startsWith(reason), qPrintable(alert.reason));
    QVERIFY(!MountGuard::isMounted(share.localMountPoint));
}

// A regular file stands where the parent folder should be, so creating the mount point fails with
// "Not a directory". Key and remote folder are in order, which leaves the mount point as the one
// cause.
void TestSSHFSController::mountPointThatCannotBeCreated()
{
    QFile blocker(local(u"a-file"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SSHFSShare share = shareFor(u"data"_s, u"unused"_s);
    share.identityFilePath = m_server.identityFile();
    share.localMountPoint = local(u"a-file/mnt"_s);
    LogRecorder log;
    QCOMPARE(mount(share), std::optional<bool>(false));
    QVERIFY(log.contains(u"Mount result for unused: FAILED"_s));
    // Every failure is told, not only the check's.
    QCOMPARE(m_alerts.messages,
             QStringList{u"The mount point %1 cannot be used: Not a directory"_s.arg(share.localMountPoint)});
    QCOMPARE(m_alerts.alerts.first().field, u"localPathField"_s);
}

// Two attempts with one share. For not/yet/there the parent not/yet is missing, so the mount is
// refused; for "not" the parent is the test's root, which exists, so the folder is made.
void TestSSHFSController::missingMountPointIsCreated()
{
    SSHFSShare share = shareFor(u"data"_s, u"deep"_s);
    share.identityFilePath = m_server.identityFile();
    // Only the folder itself is made outside ~/Remote: a chain of missing folders is refused.
    share.localMountPoint = local(u"not/yet/there"_s);
    LogRecorder log;
    QCOMPARE(mount(share), std::optional<bool>(false));
    QVERIFY(log.contains(u"its folder %1 does not exist"_s.arg(local(u"not/yet"_s))));
    // The cause leads the alert: the folder that is missing.
    QCOMPARE(m_alerts.messages, QStringList{u"The folder %1 does not exist"_s.arg(local(u"not/yet"_s))});
    // The refused attempt must leave nothing behind, not even the first folder of the chain. The
    // second attempt also needs "not" to be missing still.
    QVERIFY(!QFileInfo::exists(local(u"not"_s)));
    share.localMountPoint = local(u"not"_s);
    QCOMPARE(mount(share), std::optional<bool>(true));
    QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
    QCOMPARE(unmount(share), std::optional<bool>(true));
    // Created private to the user (0700), closed while nothing is mounted on it; nothing is
    // removed after the unmount.
    struct stat info = {};
    // Asked after the unmount, as stat() on a mounted folder would describe the remote one.
    QCOMPARE(::stat(QFile::encodeName(local(u"not"_s)).constData(), &info), 0);
    // The mask removes the file type bits. 0400 is 0700 without write (0200) and search (0100), so
    // a user other than root cannot put files into the bare folder while the share is away.
    QCOMPARE(info.st_mode & 0777, 0400u);
    QVERIFY(QFileInfo(share.localMountPoint).isDir());
}

void TestSSHFSController::mountingTwiceFindsItMounted()
{
    SSHFSShare share = shareFor(u"data"_s, u"twice"_s);
    share.identityFilePath = m_server.identityFile();
    QCOMPARE(mount(share), std::optional<bool>(true));
    // Starts after the first mount, so a "Running: " line can come from the second one alone.
    LogRecorder log;
    // What is asked for is there already: no second sshfs on top of it, and nothing to alert.
    QCOMPARE(mount(share), std::optional<bool>(true));
    QVERIFY(m_alerts.messages.isEmpty());
    QVERIFY(log.linesStartingWith(u"Running: "_s).isEmpty());
    QVERIFY(m_engine->scans.isMounted(share));
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

// Holds the share's lock as another run would, asks for a recovery, and checks that it waits until
// the lock is released and then keeps the mount it finds.
void TestSSHFSController::recoveryWaitsForAnotherRun()
{
    SSHFSShare share = shareFor(u"data"_s, u"another"_s);
    share.identityFilePath = m_server.identityFile();
    QCOMPARE(mount(share), std::optional<bool>(true));
    // Kept for the comparison at the end: the same list there means that the sshfs process was
    // neither ended nor replaced.
    const QList<qint64> sshfs = ProcessTree::naming("fsname=" + share.processTag().toUtf8());
    QCOMPARE(sshfs.size(), 1);

    // Another program's run holds the share, as a command line's mount does.
    RunLock::Held other;
    // The lock arrives in a callback and is moved out of it, since it has to be held beyond that
    // call.
    RunLock::whenFree(this, RunLock::shareLockName(share.id), 1000,
                      [&](RunLock::Held held, bool) { other = std::move(held); });
    QTRY_VERIFY(other);
    std::optional<MountOutcome> recovered;
    m_engine->controller.recover(share, [&](const MountOutcome &outcome) { recovered = outcome; });
    // Lets the event loop run for half a second, so a recovery that ignored the lock would have
    // the chance to finish and be noticed.
    QTest::qWait(500);
    QVERIFY(!recovered);
    QCOMPARE(m_engine->state.connection(share.id), MountState::Connection::connecting);
    other->release();

    // What that run left answers, so nothing of it is ended.
    QTRY_VERIFY(recovered);
    QVERIFY(recovered->succeeded());
    // Tells a mount that was found working from one made anew; succeeded() alone is true for both.
    QVERIFY(recovered->wasAlreadyDone());
    QCOMPARE(ProcessTree::naming("fsname=" + share.processTag().toUtf8()), sshfs);
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

// Sets a running scan against a state recorded meanwhile. The share is stored first because the
// scan looks for stored shares.
void TestSSHFSController::scanOlderThanARecordedUnmountIsIgnored()
{
    SSHFSShare share = shareFor(u"data"_s, u"recorded"_s);
    share.identityFilePath = m_server.identityFile();
    QVERIFY(writeShares({share}));
    QCOMPARE(mount(share), std::optional<bool>(true));
    bool scanned = false;
    // This scan may read the table before the unmount recorded next, as one does before sleep.
    m_engine->controller.refreshRunningProcesses([&] { scanned = true; });
    // Changes the record alone: sshfs keeps running and the folder stays mounted. The scan under
    // way can therefore find the share, and its answer must still not replace this newer state.
    m_engine->controller.recordUnmounted(share.id);
    QTRY_VERIFY(scanned);
    QCOMPARE(m_engine->state.connection(share.id), MountState::Connection::disconnected);
    // A later scan tells what is there.
    scanned = false;
    // This scan starts after the recorded unmount, so its answer counts, and the share is
    // connected again because its mount was there all along.
    m_engine->controller.refreshRunningProcesses([&] { scanned = true; });
    QTRY_VERIFY(scanned);
    QCOMPARE(m_engine->state.connection(share.id), MountState::Connection::connected);
    // The real unmount, still needed because the recorded one ended nothing.
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

// "file" is relative to the mount point. With the home itself mounted, hello.txt lies below
// remote/data; with that folder mounted, it lies at the top.
void TestSSHFSController::homePaths_data()
{
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("file");
    QTest::newRow("tilde") << u"~"_s << u"remote/data/hello.txt"_s;
    QTest::newRow("tilde slash") << u"~/"_s << u"remote/data/hello.txt"_s;
    QTest::newRow("folder in the home") << u"~/remote/data"_s << u"hello.txt"_s;
    QTest::newRow("relative") << u"remote/data"_s << u"hello.txt"_s;
}

// The check and sshfs both take "~" for the login's home, which neither expands itself.
void TestSSHFSController::homePaths()
{
    QFETCH(QString, remote);
    QFETCH(QString, file);
    // Only a login of its own has the server's folders in its home.
    requirePassword();
    SSHFSShare share = shareFor(remote, u"home"_s);
    // Replaces the path that shareFor() made, so that the text reaches the controller exactly as a
    // user would type it.
    share.remotePath = remote;
    share.identityFilePath = m_server.identityFile();
    QCOMPARE(mount(share), std::optional<bool>(true));
    QVERIFY(m_alerts.messages.isEmpty());
    QVERIFY(QFile::exists(share.localMountPoint + u'/' + file));
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

// The password has blanks, both kinds of quotes, backslashes and characters of several bytes in
// UTF-8; folder and mount point have blanks and single quotes. A login that works shows that the
// password arrived unchanged, and x.txt shows that the right folder is mounted.
void TestSSHFSController::spacesQuotesAndHardPasswords()
{
    requirePassword();
    const QString password = u"a 'b' \"c\" \\d\\ äöü €"_s;
    QVERIFY(m_server.setPassword(password));
    QVERIFY(m_server.makeRemoteDir(u"it's a dir"_s));
    QVERIFY(m_server.writeRemoteFile(u"it's a dir/x.txt"_s, "x"));
    SSHFSShare share = shareFor(u"it's a dir"_s, u"my 'mount' point"_s);
    KeychainService::storePassword(password, share.keychainAccount());
    LogRecorder log;
    QCOMPARE(mount(share), std::optional<bool>(true));
    QVERIFY(QFile::exists(share.localMountPoint + u"/x.txt"_s));
    QVERIFY(m_engine->scans.isMounted(share));
    QVERIFY(!log.contains(password));
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

void TestSSHFSController::everySwitch_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("every switch on") << true;
    QTest::newRow("every switch off") << false;
}

// Checks the switches against the real sshfs, which refuses to start on an option it does not
// know. The string tests cannot show that.
void TestSSHFSController::everySwitch()
{
    QFETCH(bool, on);
    // Each row has a name and thus a mount point of its own, so the second does not depend on what
    // the first left.
    SSHFSShare share = shareFor(u"data"_s, on ? u"on"_s : u"off"_s);
    share.identityFilePath = m_server.identityFile();
    for (bool *flag :
         {&share.reconnect, &share.autoCache, &share.noReadahead, &share.directIO, &share.followSymlinks,
          &share.disableHardlink, &share.noAppleDouble, &share.kernelCache, &share.serverAliveIntervalUse,
          &share.serverAliveCountMaxUse, &share.cacheTimeoutUse, &share.deferPermissions})
        *flag = on;
    // Strict checking needs the key known in advance; the fixture has made it known.
    share.strictHostKeyChecking = on;
    LogRecorder log;
    // Puts the log into the failure message, as the row's name does not tell which of the many
    // options was at fault.
    QVERIFY2(mount(share) == std::optional<bool>(true), qPrintable(log.lines().join(u'\n')));
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

// The first list has no "-o" of its own and the second one has, so one gets it added and the other
// keeps what was written.
void TestSSHFSController::twoOptionLists()
{
    SSHFSShare share = shareFor(u"data"_s, u"options"_s);
    share.identityFilePath = m_server.identityFile();
    share.options = u"dir_cache=no,dcache_timeout=5 -o idmap=none"_s;
    LogRecorder log;
    QCOMPARE(mount(share), std::optional<bool>(true));
    // The blank at the end is part of the check: further arguments follow the user's options.
    QVERIFY(log.contains(u" -o dir_cache=no,dcache_timeout=5 -o idmap=none "_s));
    QCOMPARE(unmount(share), std::optional<bool>(true));
}

// An ordinary unmount of a file system in use fails with EBUSY; here it must succeed while a file
// is still open.
void TestSSHFSController::unmountWithAFileOpen()
{
    SSHFSShare share = shareFor(u"data"_s, u"busy"_s);
    share.identityFilePath = m_server.identityFile();
    QCOMPARE(mount(share), std::optional<bool>(true));
    // Opened with the plain system call and closed by hand after the unmount. That order is the
    // point of the test: closed earlier, the mount would not be busy.
    const int fd = ::open(QFile::encodeName(share.localMountPoint + u"/hello.txt"_s).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QCOMPARE(unmount(share), std::optional<bool>(true));
    ::close(fd);
    // The mount is gone from view although the process may live on, so the two are checked
    // separately, the process with time to end.
    QVERIFY(!m_engine->scans.isMounted(share));
    // The sshfs process ends by itself once the last file is closed.
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->scans.hasRunningProcess(share), 10'000);
}

// Puts text that a shell or an option parser would act on into four fields in turn: remote path,
// options, user and mount point. Each text would create a file with the marker's name, and the
// test ends by looking for that file.
void TestSSHFSController::hostileFieldsRunNothing()
{
    // The process id keeps a file left by another run from being taken for one made by this one.
    const QString marker = u"pwned-%1"_s.arg(QCoreApplication::applicationPid());
    const QString workDir = QDir::currentPath();
    // The single quote after the x would end a quoted path and let the rest run as a command.
    // Taken literally it names a folder that does not exist, so the mount fails.
    SSHFSShare remote = shareFor(u"x'; touch "_s + marker + u"; '"_s, u"hostile1"_s);
    remote.identityFilePath = m_server.identityFile();
    QCOMPARE(mount(remote), std::optional<bool>(false));

    SSHFSShare options = shareFor(u"data"_s, u"hostile2"_s);
    options.identityFilePath = m_server.identityFile();
    options.options =
        u"idmap=none$(touch "_s + marker + u");touch "_s + marker + u" `touch "_s + marker + u"`"_s;
    mount(options); // sshfs refuses the odd option or takes it as text; either way nothing runs

    SSHFSShare login = shareFor(u"data"_s, u"hostile3"_s);
    // The user comes first in user@host:path, so this would make the whole argument look like an
    // option.
    login.user = u"-oProxyCommand=touch "_s + marker;
    QCOMPARE(mount(login), std::optional<bool>(false));
    SSHFSShare mountPoint = shareFor(u"data"_s, u"hostile4"_s);
    mountPoint.identityFilePath = m_server.identityFile();
    mountPoint.localMountPoint = u"-oProxyCommand=touch "_s + marker;
    // The answer is not checked, because what counts is that the text is not run. It may be
    // mounted as an ordinary relative path.
    mount(mountPoint);
    // Names the same folder by its absolute path, while the guard that mount() registered has the
    // relative one.
    MountGuard relative(QDir(workDir).filePath(mountPoint.localMountPoint));

    // A command could run on either side, so the search covers the local working directory, home,
    // root and temporary folder as well as the server's folders.
    for (const QString &dir : {workDir, QDir::homePath(), m_server.remoteRoot(),
                               m_server.remotePath(u"data"_s), QDir::rootPath(), QDir::tempPath()})
        QVERIFY2(!QFile::exists(QDir(dir).filePath(marker)), qPrintable(dir));
    // Removes the folder if the mount attempt created it. rmdir() takes empty folders only, and it
    // does not matter here if there is none.
    QDir(workDir).rmdir(mountPoint.localMountPoint);
}

QTEST_GUILESS_MAIN(TestSSHFSController)
#include "tst_sshfscontroller.moc"
