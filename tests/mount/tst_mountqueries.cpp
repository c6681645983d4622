/*
 * Asks the mount engine about fixture files instead of the running system: the tests write a
 * mountinfo file or a process table, point a SystemProfile at it, and then build the MountScans or
 * Engine that is to use it. A share's process tag ties the parts together, as it appears both as a
 * mount's source and in the arguments of its sshfs process. Scans and checks that finish later are
 * awaited with QTRY macros, while argument vectors are compared directly. Where a fixture needs
 * the real sshfs path, a first engine is built only to ask for it.
 */
#include "fixtures/Engine.h"
#include "fixtures/LogRecorder.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/ProcessList.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The mount engine's queries and argument vectors against listings kept in files: the mount
// table is read from a mountinfo file of the test's own, the processes from a /proc of its own.
class TestMountQueries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and again for each data row. The _data functions run before
    // it, so they must not use m_env.
    void init();
    void isMounted_data();
    void isMounted();
    void mountPointInUse();
    void unreadableTableMeansNotMountedButInUse();
    void processScan();
    void processScanKeepsTagsWhenTableIsGone();
    void hasRunningProcess();
    void processArguments();
    void preflightArguments_data();
    void preflightArguments();
    void newHostKeysWithAStoredSecret_data();
    void newHostKeysWithAStoredSecret();
    void preflightWithoutAskpassFailsAtOnce();
    void unmountAllStartsOnlyForMountedShares();

private:
    // Each call gives a new profile that a test may change freely. A path that a test does not
    // replace stays the system's own, which processArguments() uses to read the real process
    // table.
    SystemProfile profile() const;
    QString writeFile(const QString &name, const QByteArray &content) const;
    // A mount table that lists each share, by its tag, at its own mount point.
    QString mountedAtTheirPoints(const QList<SSHFSShare> &shares) const;
    // A process table with one process per command line, arguments separated by NUL bytes, and
    // the environment at the same index, if there is one.
    QString writeProcessTable(const QList<QByteArray> &commandLines,
                              const QList<QByteArray> &environments = {}) const;
    // As /proc/<pid>/cmdline holds them: each argument ends in a NUL byte.
    static QByteArray arguments(const QList<QByteArray> &arguments) { return arguments.join('\0') + '\0'; }
    // Gives one line of the table with its line break, so lines can be joined with "+" in any
    // order.
    static QByteArray mountinfoLine(const QString &source, const QString &mountPoint);

    std::unique_ptr<TestEnvironment> m_env;
    // One share for both isMounted_data() and isMounted(): the rows hold its tag and mount point,
    // so the test must ask about the very same share.
    const SSHFSShare m_share = makeShare(QStringLiteral("A"));
};

void TestMountQueries::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

SystemProfile TestMountQueries::profile() const
{
    return SystemProfile::forLinux(SystemProfile::defaultResourceDir());
}

// Replaces a file of the same name. The name may contain folders below the root, but these must
// exist already, as writeProcessTable() sees to.
QString TestMountQueries::writeFile(const QString &name, const QByteArray &content) const
{
    const QString path = QDir(m_env->root()).filePath(name);
    QFile file(path);
    // A failure aborts the whole run, since QVERIFY returns without a value and cannot be used in
    // a function that has a result.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write a fixture file");
    return path;
}

// Process ids count up from 100 in the order of the command lines, so the third one is found at
// proc/102/cmdline. Tests that ask for a process by its id rely on this.
QString TestMountQueries::writeProcessTable(const QList<QByteArray> &commandLines,
                                            const QList<QByteArray> &environments) const
{
    const QString root = QDir(m_env->root()).filePath(QStringLiteral("proc"));
    // Processes of an earlier table in the same test would otherwise remain beside the new ones
    // when the new table is shorter.
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/self")); // not a process
    for (qsizetype pid = 0; pid < commandLines.size(); ++pid) {
        const QString dir = QStringLiteral("%1/%2").arg(root).arg(pid + 100);
        QDir().mkpath(dir);
        writeFile(QStringLiteral("proc/%1/cmdline").arg(pid + 100), commandLines.at(pid));
        // value() gives an empty array past the end of the list, so a process without a given
        // environment has an empty environ file.
        writeFile(QStringLiteral("proc/%1/environ").arg(pid + 100), environments.value(pid));
    }
    return root;
}

// The mount point is the fifth field, and the source follows the file system type after the lone
// "-". The source is put in unescaped, so callers must pass one without blanks.
QByteArray TestMountQueries::mountinfoLine(const QString &source, const QString &mountPoint)
{
    QByteArray escaped = mountPoint.toUtf8();
    // The kernel writes these characters as octal escapes. The backslash goes first: "/mnt two"
    // becomes "/mnt\040two", while the other order would turn the new escape into "\134040".
    escaped.replace("\\", "\\134").replace(" ", "\\040");
    return "120 29 0:52 / " + escaped + " rw,nosuid,nodev,relatime shared:1 - fuse.sshfs " + source.toUtf8() +
           " rw,user_id=0,group_id=0\n";
}

void TestMountQueries::isMounted_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<QString>("configured"); // the share's own mount point when not empty
    const SSHFSShare &share = m_share;
    QTest::newRow("remote source") << QStringLiteral("alice@files.example.org:/srv/A")
                                   << share.localMountPoint << true << QString();
    // Linux lists an sshfs mount under its fsname, the process tag.
    QTest::newRow("process tag") << share.processTag() << share.localMountPoint << true << QString();
    QTest::newRow("other user") << QStringLiteral("bob@files.example.org:/srv/A") << share.localMountPoint
                                << false << QString();
    // The source's path is a parent of the share's "/srv/A", so a match on the beginning is not
    // enough.
    QTest::newRow("other path") << QStringLiteral("alice@files.example.org:/srv") << share.localMountPoint
                                << false << QString();
    // The right tag at another mount point does not count: source and place must both match.
    QTest::newRow("other mount point")
        << share.processTag() << QStringLiteral("/home/alice/Remote/B") << false << QString();
    // The table never writes one; a share's "/" at the end does not keep it from matching.
    QTest::newRow("trailing slash on the share")
        << share.processTag() << share.localMountPoint << true << share.localMountPoint + u"/"_s;
    // Without "." and "x/.." the path is /home/alice/Remote/A, the place that the table lists.
    QTest::newRow("dot segments on the share")
        << share.processTag() << share.localMountPoint << true << u"/home/alice/./Remote/x/../A"_s;
}

void TestMountQueries::isMounted()
{
    QFETCH(QString, source);
    QFETCH(QString, mountPoint);
    QFETCH(bool, mounted);
    QFETCH(QString, configured);
    SSHFSShare share = m_share;
    if (!configured.isEmpty())
        share.localMountPoint = configured;
    SystemProfile linux = profile();
    // The root file system comes first, so the scan has to get past a line that is not sshfs.
    linux.mountInfoPath = writeFile(QStringLiteral("mountinfo"), "25 1 8:1 / / rw - ext4 /dev/vda1 rw\n" +
                                                                     mountinfoLine(source, mountPoint));
    QCOMPARE(MountScans(linux).isMounted(share), mounted);
}

// A mount of any type occupies its mount point, so a tmpfs serves here. The blank in the path
// checks that the table's escapes are decoded before paths are compared.
void TestMountQueries::mountPointInUse()
{
    SystemProfile linux = profile();
    const QString spaced = QStringLiteral("/home/u/mnt two");
    linux.mountInfoPath =
        writeFile(QStringLiteral("mountinfo"),
                  mountinfoLine(QStringLiteral("tmpfs"), spaced) + "25 1 8:1 / / rw - ext4 /dev/vda1 rw\n");
    const MountScans scans(linux);
    QVERIFY(scans.isMountPointInUse(spaced));
    QVERIFY(scans.isMountPointInUse(QStringLiteral("/")));
    // The part before the space is no mount point of its own.
    QVERIFY(!scans.isMountPointInUse(QStringLiteral("/home/u/mnt")));
    // The place is taken, yet the share is not mounted: isMounted() also wants the share's own
    // source or tag there, and the table has "tmpfs".
    SSHFSShare share = makeShare();
    share.localMountPoint = spaced;
    share.user = QStringLiteral("someone-else");
    QVERIFY(!scans.isMounted(share));
}

void TestMountQueries::unreadableTableMeansNotMountedButInUse()
{
    SystemProfile linux = profile();
    const SSHFSShare share = makeShare();
    linux.mountInfoPath = QStringLiteral("/nonexistent/mountinfo");
    const MountScans missing(linux);
    QVERIFY(!missing.isMounted(share));
    // Nothing is mounted on top of what may be mounted there.
    QVERIFY(missing.isMountPointInUse(share.localMountPoint));
}

QString TestMountQueries::mountedAtTheirPoints(const QList<SSHFSShare> &shares) const
{
    QByteArray table;
    for (const SSHFSShare &share : shares)
        table += mountinfoLine(share.processTag(), share.localMountPoint);
    return writeFile(QStringLiteral("mountinfo"), table);
}

// Three stages with the same shares: no mounts, so no scan; all of them mounted, so the process
// table alone decides; then a shorter process table and a refresh without a callback.
void TestMountQueries::processScan()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    const SSHFSShare b = makeShare(QStringLiteral("B"));
    const SSHFSShare c = makeShare(QStringLiteral("C"));
    const SSHFSShare d = makeShare(QStringLiteral("D"));
    const SSHFSShare e = makeShare(QStringLiteral("E"));
    writeShares({a, b, c, d, e});
    SystemProfile linux = profile();
    // Needed only for sshfsPath(): the made-up command lines must start with the path that the
    // controller looks for.
    Engine probeEngine(linux, ShareList::shared());
    SSHFSController &probe = probeEngine.controller;
    const QByteArray sshfs = probe.sshfsPath().toUtf8();
    const auto tag = [](const SSHFSShare &share) { return share.processTag().toUtf8(); };
    // A's tag stands inside a longer argument, and C and D share one process; these three are to
    // be found. B's tag belongs to another program, and E's process has an argument that cannot be
    // decoded.
    linux.processTablePath = writeProcessTable({
        arguments({sshfs, "-p", "22", "x@y:/", "/mnt/A", "-o", "fsname=" + tag(a)}),
        // a tag without the sshfs path is some other program
        arguments({"/usr/bin/vim", tag(b)}), arguments({sshfs, tag(c), tag(d)}),
        // one process with an argument that is not UTF-8 is skipped, not the whole table
        arguments({sshfs, "\xff", tag(e)}),
        QByteArray(), // a kernel thread
    });
    // Nothing mounted: no process can matter, so none is looked for.
    Engine idleEngine(linux, ShareList::shared());
    SSHFSController &idle = idleEngine.controller;
    bool scanned = false;
    // The completion comes even when there is nothing to scan. Waiting for it matters, because the
    // set would also be empty before the refresh has run.
    idle.refreshRunningProcesses([&] { scanned = true; });
    QTRY_VERIFY(scanned);
    QVERIFY(idle.runningTags().isEmpty());

    // With each share listed as mounted, B and E can be missing from the result only because of
    // their processes.
    linux.mountInfoPath = mountedAtTheirPoints({a, b, c, d, e});
    Engine engine(linux, ShareList::shared());
    SSHFSController &controller = engine.controller;
    bool called = false;
    controller.refreshRunningProcesses([&] {
        // The completion has to arrive on the application's thread. A failed comparison returns
        // from the lambda before the flag is set, so the wait below fails as well.
        QCOMPARE(QThread::currentThread(), qApp->thread());
        called = true;
    });
    QTRY_VERIFY(called);
    QCOMPARE(controller.runningTags(), (QSet<QString>{a.processTag(), c.processTag(), d.processTag()}));

    // Without a completion the set is replaced all the same: C's process has ended.
    linux.processTablePath = writeProcessTable({arguments({sshfs, tag(a)})});
    Engine laterEngine(linux, ShareList::shared());
    SSHFSController &later = laterEngine.controller;
    later.refreshRunningProcesses();
    // There is no callback to wait for here, so the set itself is polled until it holds A's tag
    // alone.
    QTRY_COMPARE(later.runningTags(), QSet<QString>{a.processTag()});
}

// A table that cannot be read is not an empty one: a failed scan leaves the last known tags in
// place, so a running sshfs is not taken for ended.
void TestMountQueries::processScanKeepsTagsWhenTableIsGone()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    writeShares({a});
    SystemProfile linux = profile();
    Engine probeEngine(linux, ShareList::shared());
    SSHFSController &probe = probeEngine.controller;
    linux.processTablePath =
        writeProcessTable({arguments({probe.sshfsPath().toUtf8(), a.processTag().toUtf8()})});
    linux.mountInfoPath = mountedAtTheirPoints({a});
    Engine engine(linux, ShareList::shared());
    SSHFSController &controller = engine.controller;
    bool done = false;
    controller.refreshRunningProcesses([&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(controller.runningTags().size(), 1);

    QVERIFY(QDir(linux.processTablePath).removeRecursively());
    // Reset so that the next wait is for the second refresh. The same controller is used on
    // purpose, since it holds the tags from the first.
    done = false;
    controller.refreshRunningProcesses([&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(controller.runningTags(), QSet<QString>{a.processTag()});
}

// The sshfs path is a literal and not the controller's sshfsPath() as in processScan(), so an
// sshfs from another installation counts too. A missing process table means that no process was
// found.
void TestMountQueries::hasRunningProcess()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    SystemProfile linux = profile();
    linux.processTablePath = writeProcessTable(
        {arguments({"/opt/x/share/hollowmere/bin/sshfs", "-o", "fsname=" + a.processTag().toUtf8()})});
    const MountScans scans(linux);
    QVERIFY(scans.hasRunningProcess(a));
    QVERIFY(!scans.hasRunningProcess(makeShare(QStringLiteral("B"))));
    linux.processTablePath = QStringLiteral("/nonexistent/proc");
    QVERIFY(!MountScans(linux).hasRunningProcess(a));
}

void TestMountQueries::processArguments()
{
    SystemProfile linux = profile();
    // Each argument ends in a NUL byte, so the empty one in the middle is kept and no extra one
    // appears at the end. The byte that is not UTF-8 becomes a replacement character here, while
    // processScan() expects such a process to be skipped.
    linux.processTablePath =
        writeProcessTable({arguments({"ssh", "-W", "[h]:22", "", "\xff"}), QByteArray()});
    QCOMPARE(ProcessList::arguments(linux, 100),
             (QStringList{u"ssh"_s, u"-W"_s, u"[h]:22"_s, QString(), QString(QChar::ReplacementCharacter)}));
    QVERIFY(!ProcessList::arguments(linux, 101)); // a kernel thread
    QVERIFY(!ProcessList::arguments(linux, 102)); // gone
    // A profile without a process table gives no answer, even for an id that was found a moment
    // ago.
    linux.processTablePath.clear();
    QVERIFY(!ProcessList::arguments(linux, 100));
    // The real table: this test's own command line.
    QCOMPARE(ProcessList::arguments(profile(), QCoreApplication::applicationPid()).value_or(QStringList()),
             QCoreApplication::arguments());
}

// Host key checking is "ask" when strict and "accept-new" when not. The settings column holds what
// must be among the arguments; others beside them do not fail a row.
void TestMountQueries::preflightArguments_data()
{
    QTest::addColumn<std::optional<QString>>("identity");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QString>("remotePath");
    QTest::addColumn<QStringList>("settings");

    QTest::newRow("no key file") << std::optional<QString>() << true << QStringLiteral("/srv")
                                 << QStringList{u"StrictHostKeyChecking=ask"_s};
    QTest::newRow("empty key file") << std::optional<QString>(QString()) << true << QStringLiteral("/srv")
                                    << QStringList{u"StrictHostKeyChecking=ask"_s};
    // The blank and the comma are kept inside double quotes, so that ssh reads the value as a
    // single path.
    QTest::newRow("key file, quoted for ssh")
        << std::optional<QString>(QStringLiteral("/k/id, x")) << false << QStringLiteral("/srv")
        << QStringList{u"IdentityFile=\"/k/id, x\""_s, u"StrictHostKeyChecking=accept-new"_s};
    // The path goes to sftp's batch, never into an argument.
    QTest::newRow("hostile path") << std::optional<QString>() << false << QStringLiteral("x'; touch pwned; '")
                                  << QStringList{u"StrictHostKeyChecking=accept-new"_s};
}

void TestMountQueries::preflightArguments()
{
    QFETCH(std::optional<QString>, identity);
    QFETCH(bool, strict);
    QFETCH(QString, remotePath);
    QFETCH(QStringList, settings);
    SSHFSShare share = makeShare();
    share.port = 2222;
    share.identityFilePath = identity;
    share.strictHostKeyChecking = strict;
    share.remotePath = remotePath;
    const QStringList arguments = Engine(profile()).run.preflightArguments(share);
    // BatchMode=no before "-b", which would turn every prompt off.
    QCOMPARE(arguments.mid(0, 6),
             (QStringList{u"-o"_s, u"BatchMode=no"_s, u"-b"_s, u"-"_s, u"-P"_s, u"2222"_s}));
    // The host comes last, after "--", so that it can never be read as an option.
    QCOMPARE(arguments.mid(arguments.size() - 2), (QStringList{u"--"_s, share.host}));
    for (const QString &setting : std::as_const(settings))
        QVERIFY2(arguments.contains(setting), qPrintable(setting));
    QVERIFY(arguments.contains(u"ControlMaster=auto"_s));
    // filter() looks for the path inside each argument, so it is also found when it is only a part
    // of one.
    QVERIFY(arguments.filter(remotePath).isEmpty());
    // The login that opens the master runs no remote command: the same settings, ssh's port flag.
    const QStringList login = Engine(profile()).run.loginArguments(share);
    QCOMPARE(login.mid(0, 3), (QStringList{u"-N"_s, u"-p"_s, u"2222"_s}));
    // Three leading arguments here stand against six for sftp; all that follows must be equal,
    // order included. A setting added to only one of the two fails here.
    QCOMPARE(login.mid(3), arguments.mid(6));
}

// "accept-new" is left only for a login by keys with no password stored. An empty stored password
// counts as none, and a password login asks even when nothing is stored.
void TestMountQueries::newHostKeysWithAStoredSecret_data()
{
    QTest::addColumn<bool>("passwordLogin");
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("checking");
    QTest::newRow("keys alone") << false << std::optional<QString>() << u"accept-new"_s;
    QTest::newRow("an empty password stored") << false << std::optional(QString()) << u"accept-new"_s;
    QTest::newRow("a password stored") << false << std::optional(u"secret"_s) << u"ask"_s;
    QTest::newRow("a password login") << true << std::optional<QString>() << u"ask"_s;
}

// A run that may send a stored secret puts a new host key to a person, in every ssh it starts:
// the login, the check and sshfs's, which a reconnect uses.
void TestMountQueries::newHostKeysWithAStoredSecret()
{
    QFETCH(bool, passwordLogin);
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, checking);
    SSHFSShare share = makeShare();
    share.id = QUuid::createUuid();
    // Strict checking gives "ask" by itself, so it is off here to let the secret alone decide.
    share.strictHostKeyChecking = false;
    share.authMethod = passwordLogin ? SSHFSAuthMethod::password : SSHFSAuthMethod::identityFile;
    if (stored)
        KeychainService::storePassword(*stored, share.keychainAccount());
    // Also runs when a check below returns early, so that no stored password is left behind for a
    // later row.
    const auto forget = qScopeGuard([&] { KeychainService::deletePassword(share.keychainAccount()); });
    // Built after the password is stored, so that the engine finds the keychain as the row
    // describes it.
    Engine engine(profile(), ShareList::shared());
    const QString setting = u"StrictHostKeyChecking="_s + checking;
    QVERIFY(engine.run.loginArguments(share).contains(setting));
    QVERIFY(engine.run.preflightArguments(share).contains(setting));
    QVERIFY(engine.run.sshfsArguments(share).contains(setting));
}

// The resource folder holds a link to the real sshfs and nothing else, so a missing sshfs cannot
// be the cause of the failure.
void TestMountQueries::preflightWithoutAskpassFailsAtOnce()
{
    SystemProfile linux = profile();
    Engine engine(linux, ShareList::shared());
    SSHFSController &controller = engine.controller;
    QTemporaryDir resources;
    QVERIFY(QDir().mkpath(resources.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::link(controller.sshfsPath(), resources.filePath(QStringLiteral("bin/sshfs"))));
    linux.resourceDir = resources.path();
    Engine noAskpassEngine(linux, ShareList::shared());
    SSHFSController &noAskpass = noAskpassEngine.controller;
    // Stays without a value until the callback comes, so a success and a callback that never comes
    // both fail the comparison below.
    std::optional<bool> result;
    noAskpass.checkSSHConnectionAndRemoteDirectory(makeShare(), [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        result = ok;
    });
    QTRY_COMPARE(result, std::optional<bool>(false));
}

// Mounts of listed shares are taken off, and so are tagged ones that the list does not explain, if
// their sshfs process has this session's environment. That makes A, C, the old place of B, and D.
// E belongs to another configuration folder, and F has no process to tell whose it is.
void TestMountQueries::unmountAllStartsOnlyForMountedShares()
{
    const SSHFSShare a = makeShare(QStringLiteral("A"));
    const SSHFSShare b = makeShare(QStringLiteral("B"));
    const SSHFSShare c = makeShare(QStringLiteral("C"));
    const SSHFSShare removed = makeShare(QStringLiteral("D"));
    const SSHFSShare otherSession = makeShare(QStringLiteral("E"));
    const SSHFSShare gone = makeShare(QStringLiteral("F"));
    writeShares({a, b, c});
    SystemProfile linux = profile();
    // Whose the tagged mounts are that the list does not name: their sshfs processes tell.
    const QByteArray home = "HOME=" + qgetenv("HOME");
    // HOME and XDG_CONFIG_HOME together identify the session. E's process has the same HOME and
    // differs only in the second, so comparing HOME alone would take it for ours.
    const QByteArray ours = arguments({home, "XDG_CONFIG_HOME=" + qgetenv("XDG_CONFIG_HOME")});
    const QByteArray sshfs = Engine(linux).controller.sshfsPath().toUtf8();
    // Environments are paired with the command lines by index: B, D, E. D's begins with another
    // variable, so the two that count must be found at any position.
    linux.processTablePath = writeProcessTable(
        {arguments({sshfs, "fsname=" + b.processTag().toUtf8()}),
         arguments({sshfs, "fsname=" + removed.processTag().toUtf8()}),
         arguments({sshfs, "fsname=" + otherSession.processTag().toUtf8()})},
        {ours, arguments({"LANG=C"}) + ours, arguments({home, "XDG_CONFIG_HOME=/elsewhere"})});
    // QUuid writes its digits in lower case, so this is D's id in another spelling than its tag.
    // It checks that tags are compared exactly, as D does have a process of ours.
    const QString lowerCaseTag = u"Hollowmere-"_s + removed.id.toString(QUuid::WithoutBraces);
    linux.mountInfoPath = writeFile(
        QStringLiteral("mountinfo"),
        mountinfoLine(a.processTag(), a.localMountPoint) + mountinfoLine(c.processTag(), c.localMountPoint) +
            // ours, though the list no longer says so: B was moved, D removed while mounted
            mountinfoLine(b.processTag(), u"/old/B"_s) + mountinfoLine(removed.processTag(), u"/mnt/D"_s) +
            // tagged too, but another session's, and one whose sshfs has gone
            mountinfoLine(otherSession.processTag(), u"/mnt/E"_s) +
            mountinfoLine(gone.processTag(), u"/mnt/F"_s) +
            // not tags of ours
            mountinfoLine(u"Hollowmere-x"_s, u"/mnt/x"_s) + mountinfoLine(lowerCaseTag, u"/mnt/y"_s) +
            mountinfoLine(u"alice@elsewhere:/"_s, u"/mnt/z"_s));
    // echo prints the arguments it was given, so the log shows each unmount that was started.
    linux.unmountProgram = QStringLiteral("/bin/echo");
    Engine engine(linux, ShareList::shared());
    SSHFSController &controller = engine.controller;
    // Created before the unmounts start, so that it is there for their first lines.
    LogRecorder log;
    controller.unmountAllShares();
    // Evaluated anew at each try of the comparison below, as echo's output arrives bit by bit.
    const auto started = [&] {
        QStringList lines = log.linesStartingWith(QStringLiteral("[echo stdout/stderr] "));
        lines.sort(); // the unmounts run side by side
        return lines;
    };
    // The paths are those in the mount table: B is taken off at /old/B, where it is mounted, and
    // not at the mount point that the list gives for it now.
    QTRY_COMPARE(started(), (QStringList{u"[echo stdout/stderr] -u -z /home/alice/Remote/A"_s,
                                         u"[echo stdout/stderr] -u -z /home/alice/Remote/C"_s,
                                         u"[echo stdout/stderr] -u -z /mnt/D"_s,
                                         u"[echo stdout/stderr] -u -z /old/B"_s}));
}

QTEST_GUILESS_MAIN(TestMountQueries)
#include "tst_mountqueries.moc"
