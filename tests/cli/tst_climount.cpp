#include "CliRun.h"
#include "PseudoTerminal.h"

#include "fixtures/MountGuard.h"
#include "fixtures/SshMountTest.h"
#include "model/KeychainService.h"
#include "platform/ProcessList.h"
#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QTimer>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

namespace {

mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// 0 when a file could be made in the folder, else the errno.
int makeFileIn(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder + u"/written"_s).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    ::close(fd);
    QFile::remove(folder + u"/written"_s);
    return 0;
}

} // namespace

// The program's mounts: real sshfs on FUSE against a throw-away sshd on 127.0.0.1.
class TestCliMount : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void passwordShareFromAddToRemove();
    void refusedMountIsReported();
    void missingPasswordIsNamed();
    void missingPasswordIsAskedOnTheTerminal_data();
    void missingPasswordIsAskedOnTheTerminal();
    void changedPasswordCostsOneFailedLogin();
    void unmountAllWaitsForEveryShare();
    void keptConnectionIsShown();
    void lostShareIsReportedAndRecovered();
    void mountedShareIsAPlaceInTheSidebar();
    void sidebarFileOfAnotherKindIsLeftAlone();
    void privateFilesAreFewAndTheUsersAlone();
    void mountsStartedAtOnceMountOnce_data();
    void mountsStartedAtOnceMountOnce();
    void sshfsEndingAtStartIsAFailure_data();
    void sshfsEndingAtStartIsAFailure();
    void stackedMountsAllComeOff();
    void awayFolderTakesNoWritesUntilRemoved();
    void optionsWrittenAsForSshfsMount_data();
    void optionsWrittenAsForSshfsMount();

private:
    QString addShare(const QString &name, const QString &remote, const QStringList &more = {});
    QString mountPoint(const QString &name) const;
    ordered_json statusOf(const QString &id);
    QList<CliRun> runAtOnce(int count, const QStringList &arguments);
};

namespace {

// How many mounts lie on path, stacked ones counted each.
int mountsAt(const QString &path)
{
    QFile table(u"/proc/self/mountinfo"_s);
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && fields.at(4) == QFile::encodeName(path))
            ++count;
    }
    return count;
}

} // namespace

void TestCliMount::initTestCase()
{
    // Runs once, before the first test. The tests mount this folder, and the password test
    // compares the file's content with what it reads through the mount.
    startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello from the server\n"}});
}

void TestCliMount::init()
{
    beginTest();
}

void TestCliMount::cleanup()
{
    endTest();
}

QString TestCliMount::mountPoint(const QString &name) const
{
    return QDir(m_env->root()).filePath(name);
}

QString TestCliMount::addShare(const QString &name, const QString &remote, const QStringList &more)
{
    // Registered before the share exists, so the guard is there before anything can be mounted at
    // that place.
    m_guards << std::make_shared<MountGuard>(mountPoint(name));
    const CliRun run =
        runCli(QStringList{u"add"_s, u"--name"_s, name, u"--host"_s, m_server.host(), u"--port"_s,
                           QString::number(m_server.port()), u"--user"_s, m_server.user(), u"--remote-path"_s,
                           m_server.remotePath(remote), u"--mount-point"_s, mountPoint(name)} +
               more);
    // An empty string reports a failed add. QVERIFY can only be used in functions that return
    // void, so the callers check the id.
    return run.exitCode == 0 ? QString::fromUtf8(run.out.trimmed()) : QString();
}

ordered_json TestCliMount::statusOf(const QString &id)
{
    const CliRun run = runCli({u"status"_s, u"--json"_s});
    // Parses without exceptions: malformed output gives a discarded value, which is not an array
    // and ends in the null below.
    const ordered_json all = ordered_json::parse(run.out.cbegin(), run.out.cend(), nullptr, false);
    if (run.exitCode != 0 || !all.is_array())
        return nullptr;
    for (const ordered_json &share : all) {
        if (share.value("id", "") == id.toStdString())
            return share;
    }
    // JSON null stands for a failed run, for output that is no array and for an id that is not
    // listed.
    return nullptr;
}

void TestCliMount::passwordShareFromAddToRemove()
{
    if (!m_server.passwordLoginAvailable())
        QSKIP("password logins need a test account of their own, which only root can create");
    const QString password = u"Kennwort mit 'allem' \"und\" \\ äöü"_s;
    QVERIFY(m_server.setPassword(password));
    const QString id = addShare(u"pw"_s, u"data"_s);
    QVERIFY(!id.isEmpty());
    QCOMPARE(runCli({u"password"_s, id}, password.toUtf8() + '\n').exitCode, 0);

    // Watch every command line on the machine while the mount runs.
    QStringList commandLines;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        QProcess ps;
        ps.start(u"/bin/ps"_s, {u"ax"_s, u"-o"_s, u"command="_s});
        ps.waitForFinished();
        commandLines << QString::fromUtf8(ps.readAllStandardOutput());
    });
    watcher.start(20);
    const CliRun mounted = runCli({u"mount"_s, id, u"--verbose"_s});
    watcher.stop();
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    QVERIFY(MountGuard::isMounted(mountPoint(u"pw"_s)));
    QFile hello(mountPoint(u"pw"_s) + u"/hello.txt"_s);
    QVERIFY(hello.open(QIODevice::ReadOnly));
    QCOMPARE(hello.readAll(), QByteArray("hello from the server\n"));
    hello.close(); // an open file would keep sshfs running after the lazy unmount
    // --verbose puts the engine's log on standard error, never among the output.
    QVERIFY(mounted.err.contains("Running: "));
    QVERIFY(!mounted.out.contains("Running: "));
    QVERIFY(!mounted.out.contains(password.toUtf8()));
    QVERIFY(!mounted.err.contains(password.toUtf8()));
    QVERIFY(commandLines.join(u'\n').contains(u"Hollowmere-"_s + id));
    QVERIFY(!commandLines.join(u'\n').contains(password));

    const ordered_json status = statusOf(id);
    QCOMPARE(status.value("mounted", false), true);
    QCOMPARE(status.value("processRunning", false), true);
    QVERIFY(!status.contains("password"));
    // Root may set the read-ahead window; a user only where the installed udev helper handed it
    // over, and no test installs it.
    const bool root = geteuid() == 0;
    QCOMPARE(status.value("readAheadKiB", 0), root ? 4096 : 128);
    QCOMPARE(status.value("readAheadIsKernels", root), !root);
    QCOMPARE(status.value("readAheadHelper", true), false);
    const CliRun text = runCli({u"status"_s});
    const QByteArray window =
        root ? "read-ahead 4096 KiB" : "read-ahead 128 KiB, the kernel's (no udev helper)";
    QVERIFY2(text.out.contains("pw\tmounted\trunning\t" + id.toUtf8() + '\t' + window + '\n'),
             text.out.constData());
    // Asked for "mounted", and it already is.
    QCOMPARE(runCli({u"mount"_s, u"pw"_s}).exitCode, 0);

    QCOMPARE(runCli({u"unmount"_s, u"pw"_s}).exitCode, 0);
    QVERIFY(!MountGuard::isMounted(mountPoint(u"pw"_s)));
    // sshfs ends a moment after its mount is gone.
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(id).value("processRunning", true), false, 10'000);
    QCOMPARE(statusOf(id).value("mounted", true), false);
    QCOMPARE(runCli({u"unmount"_s, u"pw"_s}).exitCode, 0);

    QCOMPARE(runCli({u"remove"_s, id}).exitCode, 0);
    QCOMPARE(KeychainService::loadPassword(u"share-"_s + id), std::nullopt);
    QCOMPARE(runCli({u"list"_s, u"--json"_s}).out.trimmed(), QByteArray("[]"));
    QFile settings(m_env->settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(!settings.readAll().contains(password.toUtf8()));
}

// Asked of ssh: none while the share is mounted on it, one line for the server once it went.
void TestCliMount::keptConnectionIsShown()
{
    const QString id = addShare(u"warm"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    QVERIFY(!runCli({u"status"_s}).out.contains("kept open"));
    QCOMPARE(statusOf(id).value("connectionKeptSeconds", ordered_json(0)), nullptr);

    QCOMPARE(runCli({u"unmount"_s, id}).exitCode, 0);
    const QByteArray line = "connection to " + m_server.user().toUtf8() +
                            "@127.0.0.1:" + QByteArray::number(m_server.port()) + " kept open, 10 min left\n";
    const CliRun text = runCli({u"status"_s});
    QVERIFY2(text.out.endsWith(line), text.out.constData());
    QCOMPARE(text.out.count("kept open"), 1);
    QCOMPARE(statusOf(id).value("connectionKeptSeconds", 0), 600);

    SshServer::endClientMasters();
    QVERIFY(!runCli({u"status"_s}).out.contains("kept open"));
    QCOMPARE(statusOf(id).value("connectionKeptSeconds", ordered_json(0)), nullptr);
}

void TestCliMount::refusedMountIsReported()
{
    const QString id = addShare(u"nowhere"_s, u"missing"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    const CliRun run = runCli({u"mount"_s, id});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    // The engine's alert alone: one report per failed mount, its headline a sentence of its own.
    const QStringList lines = run.errLines();
    QCOMPARE(lines.size(), 1);
    // In English under every locale but German, as in the tray program.
    QVERIFY2(lines.at(0).startsWith(u"hollowmere-cli: The folder "_s + m_server.remotePath(u"missing"_s) +
                                    u" does not exist on 127.0.0.1. Check "_s),
             qPrintable(lines.at(0)));
    QVERIFY(!MountGuard::isMounted(mountPoint(u"nowhere"_s)));
    QCOMPARE(statusOf(id).value("mounted", true), false);
}

void TestCliMount::missingPasswordIsNamed()
{
    if (!m_server.passwordLoginAvailable())
        QSKIP("password logins need a test account of their own, which only root can create");
    const QString id = addShare(u"nopw"_s, u"data"_s);
    QVERIFY(!id.isEmpty());
    const CliRun run = runCli({u"mount"_s, id});
    QCOMPARE(run.exitCode, 1);
    // askpass's own words reach the diagnosis, though sshfs's ssh logs in and sshfs keeps ssh's
    // standard error to itself: no password was sent, so none was wrong.
    QVERIFY2(run.err.contains("No password is stored for " + m_server.user().toUtf8() + " on 127.0.0.1."),
             run.err.constData());
    QVERIFY2(!run.err.contains("Wrong password"), run.err.constData());
    QVERIFY(!MountGuard::isMounted(mountPoint(u"nopw"_s)));
}

void TestCliMount::missingPasswordIsAskedOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("remember");
    QTest::addColumn<bool>("kept");
    QTest::newRow("remembered by Return") << QByteArray("\n") << true;
    QTest::newRow("not remembered") << QByteArray("n\n") << false;
}

// A share with no password stored mounts at the first try from a terminal: the password is
// asked there, and kept in the keyring once the server took it unless the person says no.
void TestCliMount::missingPasswordIsAskedOnTheTerminal()
{
    QFETCH(QByteArray, remember);
    QFETCH(bool, kept);
    if (!m_server.passwordLoginAvailable())
        QSKIP("password logins need a test account of their own, which only root can create");
    const QString password = u"typed at the terminal"_s;
    QVERIFY(m_server.setPassword(password));
    const QString id = addShare(u"typed"_s, u"data"_s);
    QVERIFY(!id.isEmpty());
    PseudoTerminal terminal({});
    QVERIFY(terminal.isReady());
    terminal.answerWhenAsked({{"password:", password.toUtf8() + '\n'}, {"[Y/n]", remember}});
    const CliRun run = runCli({u"mount"_s, id}, {}, cliEnvironment(), terminal.attach());
    const QByteArray shown = terminal.seen();
    QVERIFY2(run.exitCode == 0, (run.err + shown).constData());
    QVERIFY(MountGuard::isMounted(mountPoint(u"typed"_s)));
    QVERIFY2(shown.contains("typed: ") && shown.contains("Remember it in the keyring?"), shown.constData());
    // Hidden as it was typed.
    QVERIFY2(!shown.contains(password.toUtf8()), shown.constData());
    QCOMPARE(KeychainService::loadPassword(u"share-"_s + id), kept ? std::optional(password) : std::nullopt);
    QCOMPARE(runCli({u"unmount"_s, id}).exitCode, 0);
}

void TestCliMount::changedPasswordCostsOneFailedLogin()
{
    if (!m_server.passwordLoginAvailable())
        QSKIP("password logins need a test account of their own, which only root can create");
    const QString before = u"the password before"_s;
    const QString after = u"the password after"_s;
    QVERIFY(m_server.setPassword(before));
    const QString id = addShare(u"changed"_s, u"data"_s);
    QVERIFY(!id.isEmpty());
    QCOMPARE(runCli({u"password"_s, id}, before.toUtf8() + '\n').exitCode, 0);
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    // A dropped connection with the password unchanged: sshfs's new ssh is answered again.
    SshServer::endClientMasters();
    QVERIFY(m_server.writeRemoteFile(u"data/later.txt"_s, "later\n"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mountPoint(u"changed"_s) + u"/later.txt"_s), 20'000);
    const auto failed = [&] { return m_server.log().count("Failed password"); };
    const auto connections = [&] { return m_server.log().count("Connection from "); };
    const qsizetype failedBefore = failed();
    const qsizetype connectionsBefore = connections();

    QVERIFY(m_server.setPassword(after));
    // A share with a stored password opens its master with a login of its own, so since the
    // master went sshfs's own ssh holds the connection: once it has gone, each request of the
    // mount makes sshfs connect again with a new ssh, which asks askpass.
    const QList<qint64> sshfsSsh =
        ProcessList::ownProcesses(SystemProfile::current(), u"ssh"_s, RuntimeFolder::path());
    QCOMPARE(sshfsSsh.size(), 1);
    // SIGKILL: sshfs starts its ssh with every other signal blocked.
    QCOMPARE(::kill(pid_t(sshfsSsh.first()), SIGKILL), 0);
    QTRY_VERIFY(::kill(pid_t(sshfsSsh.first()), 0) != 0);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!QFileInfo::exists(mountPoint(u"changed"_s) + u"/new-%1"_s.arg(i)));
    QVERIFY2(connections() - connectionsBefore >= 3, m_server.log().constData());
    QVERIFY2(failed() - failedBefore == 1, m_server.log().constData());

    // A new password and a mount the user starts: in again, with no further failed login.
    QCOMPARE(runCli({u"password"_s, id}, after.toUtf8() + '\n').exitCode, 0);
    QCOMPARE(runCli({u"unmount"_s, id}).exitCode, 0);
    const CliRun mounted = runCli({u"mount"_s, id});
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    QVERIFY(QFileInfo::exists(mountPoint(u"changed"_s) + u"/hello.txt"_s));
    QCOMPARE(failed() - failedBefore, 1);
}

void TestCliMount::unmountAllWaitsForEveryShare()
{
    const QStringList key{u"--identity-file"_s, m_server.identityFile()};
    // The elements of a braced list are evaluated from left to right, so "one" is added before
    // "two".
    const QStringList ids{addShare(u"one"_s, u"data"_s, key), addShare(u"two"_s, u"data"_s, key)};
    for (const QString &id : ids) {
        QVERIFY(!id.isEmpty());
        const CliRun mounted = runCli({u"mount"_s, id});
        QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    }
    QVERIFY(MountGuard::isMounted(mountPoint(u"one"_s)));
    QVERIFY(MountGuard::isMounted(mountPoint(u"two"_s)));

    const CliRun run = runCli({u"unmount-all"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out.count("Unmounted "), 2);
    // Waited for: both are gone when the program ends.
    QVERIFY(!MountGuard::isMounted(mountPoint(u"one"_s)));
    QVERIFY(!MountGuard::isMounted(mountPoint(u"two"_s)));
    const CliRun again = runCli({u"unmount-all"_s});
    QCOMPARE(again.exitCode, 0);
    // With nothing left to unmount the command succeeds and prints nothing.
    QCOMPARE(again.out, QByteArray());
}

void TestCliMount::lostShareIsReportedAndRecovered()
{
    QVERIFY(m_server.writeRemoteFile(u"data/kept.txt"_s, "kept"));
    const QString id = addShare(u"lost"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    const ordered_json healthy = statusOf(id);
    QCOMPARE(healthy.value("lost", true), false);
    QCOMPARE(healthy.value("notResponding", true), false);

    // SIGKILL gives sshfs no chance to unmount, so the entry stays in the mount table with no
    // process behind it. pkill matches the whole command line, where the id picks out this share
    // alone, and returns 0 only if it found a process.
    QCOMPARE(QProcess::execute(u"pkill"_s, {u"-KILL"_s, u"-f"_s, u"fsname=Hollowmere-"_s + id}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(id).value("lost", false), true, 10'000);
    // Lost and mounted hold at the same time: the dead mount still occupies its mount point.
    QCOMPARE(statusOf(id).value("mounted", false), true);

    // For a healthy mount this command would have nothing to do. Here it has to replace the dead
    // one, which reading the file through the new mount then shows.
    const CliRun recovered = runCli({u"mount"_s, id});
    QVERIFY2(recovered.exitCode == 0, recovered.err.constData());
    QFile kept(mountPoint(u"lost"_s) + u"/kept.txt"_s);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    QCOMPARE(statusOf(id).value("lost", true), false);
}

void TestCliMount::mountedShareIsAPlaceInTheSidebar()
{
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_env->root() + u"/data"_s));
    // Runs on every way out of the test, including the early return of a failed check, so the
    // later tests do not inherit the changed variable.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previousDataHome); });
    const QString bookmarks = m_env->configHome() + u"/gtk-3.0/bookmarks"_s;
    // An entry of the user's own, which must survive each mount and unmount byte for byte.
    const QByteArray users = "file:///srv Srv\n"_ba;
    QVERIFY(QDir().mkpath(QFileInfo(bookmarks).absolutePath()));
    const auto contents = [&] {
        QFile file(bookmarks);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        // The inner block closes the file, so its content is on disk before the program reads it.
        QFile file(bookmarks);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(users);
    }
    const QString id = addShare(u"sidebar"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    // A bookmark line is the encoded file URL, a blank and the label, here the share's name. It is
    // expected after the entries already there.
    const QByteArray ours = QUrl::fromLocalFile(mountPoint(u"sidebar"_s)).toEncoded() + " sidebar\n";

    // The mount outlives the program, and so does its place.
    const CliRun mounted = runCli({u"mount"_s, id});
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    QCOMPARE(contents(), users + ours);
    const CliRun unmounted = runCli({u"unmount"_s, id});
    QVERIFY2(unmounted.exitCode == 0, unmounted.err.constData());
    QCOMPARE(contents(), users);

    // Removing a mounted share unmounts it first, and takes its place out.
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    QCOMPARE(contents(), users + ours);
    const CliRun removed = runCli({u"remove"_s, id});
    QVERIFY2(removed.exitCode == 0, removed.err.constData());
    QVERIFY(!MountGuard::isMounted(mountPoint(u"sidebar"_s)));
    QCOMPARE(contents(), users);
}

void TestCliMount::awayFolderTakesNoWritesUntilRemoved()
{
    const QString first = mountPoint(u"away"_s);
    const QString second = mountPoint(u"moved"_s);
    for (const QString &folder : {first, second})
        QVERIFY(QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0750) == 0);
    const QString id = addShare(u"away"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    m_guards << std::make_shared<MountGuard>(second);
    // Root writes whatever the mode says.
    const int refused = geteuid() == 0 ? 0 : EACCES;

    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    QCOMPARE(makeFileIn(first), 0);
    QCOMPARE(runCli({u"unmount"_s, id}).exitCode, 0);
    QCOMPARE(modeOf(first), mode_t(0440));
    QCOMPARE(makeFileIn(first), refused);

    // A share moved elsewhere leaves its old folder as it was.
    const CliRun moved = runCli({u"edit"_s, id, u"--mount-point"_s, second});
    QVERIFY2(moved.exitCode == 0, moved.err.constData());
    QCOMPARE(modeOf(first), mode_t(0750));
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    QCOMPARE(makeFileIn(second), 0);

    // Removed while mounted: unmounted first, then its folder has its own mode again.
    const CliRun removed = runCli({u"remove"_s, id});
    QVERIFY2(removed.exitCode == 0, removed.err.constData());
    QVERIFY(!MountGuard::isMounted(second));
    QCOMPARE(modeOf(second), mode_t(0750));
    QCOMPARE(makeFileIn(second), 0);
}

void TestCliMount::optionsWrittenAsForSshfsMount_data()
{
    QTest::addColumn<QString>("options");
    QTest::newRow("-o and a list") << u"-o Compression=yes"_s;
    QTest::newRow("-o joined, then another") << u"-oCompression=yes -o reconnect"_s;
}

// sshfs refuses "-o -o Compression=yes"; an options field written as for sshfs mounts all the same.
void TestCliMount::optionsWrittenAsForSshfsMount()
{
    QFETCH(QString, options);
    const QString id = addShare(u"compressed"_s, u"data"_s,
                                {u"--identity-file"_s, m_server.identityFile(), u"--options"_s, options});
    QVERIFY(!id.isEmpty());
    const CliRun run = runCli({u"mount"_s, id});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QFile hello(mountPoint(u"compressed"_s) + u"/hello.txt"_s);
    QVERIFY(hello.open(QIODevice::ReadOnly));
    QCOMPARE(hello.readAll(), QByteArray("hello from the server\n"));
    QCOMPARE(runCli({u"unmount"_s, id}).exitCode, 0);
}

void TestCliMount::sidebarFileOfAnotherKindIsLeftAlone()
{
    // A FIFO no one writes to: read as it was, mount and unmount waited for ever.
    const QString bookmarks = m_env->configHome() + u"/gtk-3.0/bookmarks"_s;
    QVERIFY(QDir().mkpath(QFileInfo(bookmarks).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(bookmarks).constData(), 0600), 0);
    const QString id = addShare(u"fifo"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    const QByteArray left =
        "The file manager's places were left as they are: " + QFile::encodeName(bookmarks);
    for (const QString &command : {u"mount"_s, u"unmount"_s}) {
        const CliRun run = runCli({command, id, u"--verbose"_s});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.err.count(left), 1);
        QVERIFY(QFileInfo(bookmarks).isFile() == false && QFileInfo(bookmarks).exists());
    }
    QVERIFY(!MountGuard::isMounted(mountPoint(u"fifo"_s)));
}

void TestCliMount::privateFilesAreFewAndTheUsersAlone()
{
    const QString folder = RuntimeFolder::path();
    QVERIFY(!folder.isEmpty());
    const auto notPrivate = [&] {
        QStringList found;
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::System |
                                                                 QDir::Hidden | QDir::NoDotAndDotDot)) {
            struct stat status = {};
            if (::lstat(QFile::encodeName(entry.filePath()).constData(), &status) != 0 ||
                status.st_uid != ::geteuid() || (status.st_mode & 07777) != 0600)
                found << entry.fileName() + u' ' + QString::number(status.st_mode & 07777, 8);
        }
        return found;
    };
    const QString id = addShare(u"private"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    const CliRun mounted = runCli({u"mount"_s, id});
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    // ssh's answers, the run's lock, the master's socket among them.
    QVERIFY(QFileInfo::exists(folder + u"/ssh-answers.json"_s));
    QCOMPARE(notPrivate(), QStringList());

    // What a reconnect of sshfs's ssh and a key accepted once leave while it is mounted.
    const QString named = QUuid::fromString(id).toString(QUuid::WithoutBraces);
    const QStringList leftovers{u"login-"_s + named + u".log"_s, u"known_hosts-"_s + named};
    for (const QString &name : leftovers) {
        QFile file(folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const CliRun unmounted = runCli({u"unmount"_s, id});
    QVERIFY2(unmounted.exitCode == 0, unmounted.err.constData());
    for (const QString &name : leftovers)
        QVERIFY2(!QFileInfo::exists(folder + u'/' + name), qPrintable(name));
    // The lock stays, so that every run locks the one file.
    QVERIFY(QFileInfo::exists(folder + u"/share-"_s + named + u".lock"_s));
    QCOMPARE(notPrivate(), QStringList());
}

QTEST_GUILESS_MAIN(TestCliMount)
#include "tst_climount.moc"

QList<CliRun> TestCliMount::runAtOnce(int count, const QStringList &arguments)
{
    QList<std::shared_ptr<QProcess>> processes;
    for (int i = 0; i < count; ++i) {
        auto process = std::make_shared<QProcess>();
        process->setProcessEnvironment(cliEnvironment());
        process->start(cliProgram(), arguments);
        processes << process;
    }
    QList<CliRun> runs;
    for (const auto &process : std::as_const(processes)) {
        CliRun run;
        if (process->waitForFinished(120'000) && process->exitStatus() == QProcess::NormalExit)
            run.exitCode = process->exitCode();
        run.out = process->readAllStandardOutput();
        run.err = process->readAllStandardError();
        runs << run;
    }
    return runs;
}

void TestCliMount::mountsStartedAtOnceMountOnce_data()
{
    QTest::addColumn<bool>("masterUp");
    QTest::newRow("from cold") << false;
    // Another share of the server has left its connection's master behind.
    QTest::newRow("master up") << true;
}

void TestCliMount::mountsStartedAtOnceMountOnce()
{
    QFETCH(bool, masterUp);
    const QStringList key{u"--identity-file"_s, m_server.identityFile()};
    if (masterUp) {
        const QString other = addShare(u"other"_s, u"data"_s, key);
        QCOMPARE(runCli({u"mount"_s, other}).exitCode, 0);
    }
    const QString id = addShare(u"once"_s, u"data"_s, key);
    QVERIFY(!id.isEmpty());
    // As a login hook, a script or several terminals start them.
    const QList<CliRun> runs = runAtOnce(4, {u"mount"_s, id});
    int mounted = 0;
    for (const CliRun &run : runs) {
        QVERIFY2(run.exitCode == 0, run.err.constData());
        mounted += run.out.startsWith("Mounted ");
        QVERIFY2(run.out.startsWith("Mounted ") || run.out.contains(" is already mounted at "),
                 run.out.constData());
    }
    QCOMPARE(mounted, 1);
    QCOMPARE(mountsAt(mountPoint(u"once"_s)), 1);
    QCOMPARE(statusOf(id).value("processRunning", false), true);

    // Unmounts at once meet the same turn: one takes it off, the others find it gone.
    for (const CliRun &run : runAtOnce(3, {u"unmount"_s, id}))
        QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(mountsAt(mountPoint(u"once"_s)), 0);
}

void TestCliMount::sshfsEndingAtStartIsAFailure_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("killed") << u"KILL"_s;
    QTest::newRow("abort") << u"ABRT"_s;
    QTest::newRow("segmentation fault") << u"SEGV"_s;
}

void TestCliMount::sshfsEndingAtStartIsAFailure()
{
    QFETCH(QString, signal);
    const QString id = addShare(u"dies"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    // Programs of our own resource folder; its sshfs mounts, then its server process dies.
    const QString resources = m_env->root() + u"/share/hollowmere"_s;
    QVERIFY(QDir().mkpath(resources + u"/bin"_s));
    const QString installed = QFileInfo(cliProgram()).absolutePath() + u"/../share/hollowmere/bin/"_s;
    QVERIFY(QFile::link(QFileInfo(installed + u"hollowmere-askpass"_s).canonicalFilePath(),
                        resources + u"/bin/hollowmere-askpass"_s));
    QFile sshfs(resources + u"/bin/sshfs"_s);
    QVERIFY(sshfs.open(QIODevice::WriteOnly));
    sshfs.write("#!/bin/bash\n(exec -a \"$0\" /usr/bin/sshfs \"$@\")\nstatus=$?\npkill -" +
                signal.toLatin1() + " -f \"^$0 .*fsname=Hollowmere-" + id.toLatin1() + "\"\nexit $status\n");
    sshfs.close();
    QVERIFY(sshfs.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                 QFile::ExeOther));
    QProcessEnvironment environment = cliEnvironment();
    environment.insert(u"HOLLOWMERE_RESOURCE_DIR"_s, resources);

    const CliRun run = runCli({u"mount"_s, id}, {}, environment);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains("sshfs ended while the share was being mounted"), run.err.constData());
    // The dead mount is taken down, not left for the next run to find.
    QCOMPARE(mountsAt(mountPoint(u"dies"_s)), 0);
    QCOMPARE(statusOf(id).value("mounted", true), false);
    // With its own sshfs the share mounts as ever.
    const CliRun again = runCli({u"mount"_s, id});
    QVERIFY2(again.exitCode == 0, again.err.constData());
}

void TestCliMount::stackedMountsAllComeOff()
{
    // fusermount3 may not enter a user's FUSE mount to stack another on it; mounts started at once
    // on the empty folder did, which no test can time.
    if (geteuid() != 0)
        QSKIP("only root mounts on top of a FUSE mount on demand");
    const QString id = addShare(u"stacked"_s, u"data"_s, {u"--identity-file"_s, m_server.identityFile()});
    QVERIFY(!id.isEmpty());
    QCOMPARE(runCli({u"mount"_s, id}).exitCode, 0);
    // An older version mounted the share again on top of its own mount.
    QStringList arguments{m_server.user() + u"@127.0.0.1:"_s + m_server.remotePath(u"data"_s),
                          mountPoint(u"stacked"_s), u"-o"_s, u"fsname=Hollowmere-"_s + id};
    arguments += m_server.sshOptions(SshServer::Login::Key);
    QProcess sshfs;
    sshfs.setProcessChannelMode(QProcess::MergedChannels);
    sshfs.start(u"/usr/bin/sshfs"_s, arguments);
    QVERIFY(sshfs.waitForFinished());
    QVERIFY2(sshfs.exitCode() == 0, sshfs.readAll().constData());
    QCOMPARE(mountsAt(mountPoint(u"stacked"_s)), 2);

    const CliRun run = runCli({u"unmount-all"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(mountsAt(mountPoint(u"stacked"_s)), 0);
}
