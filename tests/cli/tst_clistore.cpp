/*
 * Runs the command-line program as separate processes against a settings file that init prepares
 * for each test, then checks what is left in that file, in the keychain and on the program's
 * output. Most tests store a known list, provoke the trouble (crowds of runs, a full or read-only
 * mount, a folder in the file's place, foreign bytes) and read the result back. The crowds go
 * through runAtOnce, while an OtherKeyWriter changes another key from the test process itself.
 * Tests that mount do so before storing, since a mount hides what the folder held, and cleanup
 * undoes it while m_env still exists.
 */
#include "CliRun.h"

#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareStore.h"
#include "platform/Setting.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

// Lets the table of filesAreTheOwnersAlone carry functions in its columns and fetch them back by
// type.
Q_DECLARE_METATYPE(std::function<bool()>)

// The share list as real programs change it at once, on full, read-only and unreadable disks.
class TestCliStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void concurrentAddsAllStored();
    void concurrentChangesGiveTheSerialResult();
    void fullDiskLeavesTheOldFile_data();
    void fullDiskLeavesTheOldFile();
    void readOnlyFolderChangesNothing_data();
    void readOnlyFolderChangesNothing();
    void unreadableFileIsAnError_data();
    void unreadableFileIsAnError();
    void unknownMembersSurviveAnEdit();
    void invalidUtf8SurvivesOtherChanges();
    void filesAreTheOwnersAlone_data();
    void filesAreTheOwnersAlone();
    void controlCharactersAreShownEscaped_data();
    void controlCharactersAreShownEscaped();
    void noCoreDumpsWhileAPasswordIsRead();

private:
    // Derived from m_env, so it may be called only between init and the reset in cleanup.
    QString settingsFolder() const { return QFileInfo(m_env->settingsFile()).path(); }
    QByteArray settingsBytes() const;
    // A small file system of its own as the settings folder; skips the test when that cannot be.
    bool mountSmallFolder();
    QList<SSHFSShare> storeShares(int count);

    std::unique_ptr<TestEnvironment> m_env;
    // True only after mount succeeded, so cleanup never unmounts a folder that was not mounted
    // here.
    bool m_mounted = false;
};

namespace {

// Starts every run before waiting for any, so that they really run at once; meanwhile calls
// alongside over and over until every run has ended.
QList<CliRun> runAtOnce(const QList<QStringList> &commands, const std::function<void()> &alongside = {})
{
    // A QProcess can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList &arguments : commands) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessEnvironment(cliEnvironment());
        processes.back()->start(cliProgram(), arguments);
        // A program that reads its input meets the end of it at once instead of waiting for the
        // whole time limit.
        processes.back()->closeWriteChannel();
    }
    // qWaitFor handles events between two calls of the condition, which lets the processes report
    // their end. The limit of two minutes covers the whole crowd, not one run.
    const bool ended = QTest::qWaitFor(
        [&] {
            // Comes before the check for the end, so alongside is called at least once even if the
            // programs have already finished.
            if (alongside)
                alongside();
            return std::all_of(processes.cbegin(), processes.cend(),
                               [](const auto &process) { return process->state() == QProcess::NotRunning; });
        },
        120'000);
    QList<CliRun> runs;
    for (const auto &process : processes) {
        CliRun run;
        // One run that does not end makes the whole crowd count as not ended: the processes are
        // killed, and exitCode keeps the value CliRun starts with. A crashed program keeps that
        // value too.
        if (!ended) {
            process->kill();
            process->waitForFinished();
        } else if (process->exitStatus() == QProcess::NormalExit) {
            run.exitCode = process->exitCode();
        }
        run.out = process->readAllStandardOutput();
        run.err = process->readAllStandardError();
        // Results stand in the order of the commands, not of their ends;
        // concurrentChangesGiveTheSerialResult finds its adds by that position.
        runs << run;
    }
    return runs;
}

// Crowds of programs at once, several times over: a lock that takes a live holder for a dead
// one loses a change only now and then.
constexpr int rounds = 10;

// The tray's writes of its other keys, racing the changes of the list: every value written must
// be the one stored at the end.
class OtherKeyWriter
{
public:
    // The count goes up before the write, so successive values differ and an old one put back by
    // another program shows. The third write stores 403 by 300, and last() then gives the same
    // size.
    void write() { Settings::preferencesWindowSize.setValue(size(++m_writes)); }
    QSize last() const { return size(m_writes); }

private:
    static QSize size(int writes) { return QSize(400 + writes, 300); }
    int m_writes = 0;
};

bool isRoot()
{
    // Being root is needed but may not be enough, for example in a container, so mountSmallFolder
    // also looks at the result of mount.
    return ::geteuid() == 0;
}

// The permission bits of a file or folder; -1 when it is not there.
int modeOf(const QString &path)
{
    struct stat info = {};
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644
    // becomes 0644. Any failure of stat gives -1, which no real mode can equal.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The share list changed by the command line, or another key written by the settings layer.
using SettingsWrite = std::function<bool()>;

} // namespace

void TestCliStore::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

// QtTest calls this after a failed or skipped test as well, so the tests need not unmount before
// they return early.
void TestCliStore::cleanup()
{
    // MNT_DETACH takes the mount out of the tree even while something still holds a file in it
    // open; a plain unmount would fail as busy.
    if (m_mounted)
        ::umount2(QFile::encodeName(settingsFolder()).constData(), MNT_DETACH);
    // The same test object serves the next test, which may not mount anything.
    m_mounted = false;
    m_env.reset();
}

// A file that cannot be opened gives the same empty bytes as an empty file, so a comparison of
// before and after means something only once a list has been stored.
QByteArray TestCliStore::settingsBytes() const
{
    QFile file(m_env->settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestCliStore::mountSmallFolder()
{
    if (!isRoot())
        return false;
    // mount needs an existing folder to mount on, and a new environment may not have one yet.
    QDir().mkpath(settingsFolder());
    // The size limit keeps the disk small enough for a test to fill it with one short write.
    m_mounted =
        ::mount("tmpfs", QFile::encodeName(settingsFolder()).constData(), "tmpfs", 0, "size=512k") == 0;
    return m_mounted;
}

// Stores share0, share1 and so on, and returns the records as they were made, not as read back.
// Comparing them with a later load therefore checks the way through the file too.
QList<SSHFSShare> TestCliStore::storeShares(int count)
{
    QList<SSHFSShare> shares;
    for (int index = 0; index < count; ++index)
        shares << makeShare(u"share%1"_s.arg(index));
    writeShares(shares);
    // A key outside the list, set to something other than the 3 that filesAreTheOwnersAlone
    // expects by default. If a change of the list drops the other keys, the later check for 7
    // fails.
    Settings::connectionInterval.setValue(7);
    return shares;
}

void TestCliStore::concurrentAddsAllStored()
{
    OtherKeyWriter other;
    QList<CliRun> runs;
    for (int round = 0; round < rounds; ++round) {
        QList<QStringList> adds;
        for (int index = 0; index < 20; ++index)
            adds << QStringList{u"add"_s, u"--host"_s, u"h"_s, u"--name"_s,
                                u"added%1-%2"_s.arg(round).arg(index)};
        // Ten rounds of 20 programs give 200 adds. The list is not cleared in between, so later
        // rounds work on a longer one.
        runs << runAtOnce(adds, [&] { other.write(); });
    }

    QStringList stored;
    for (const SSHFSShare &share : ShareStore::shared().loadShares())
        stored << share.idText();
    QStringList printed;
    // A successful add prints the id of its new share. A run that printed nothing leaves an empty
    // string here, which matches no stored id and so counts as lost.
    for (const CliRun &run : std::as_const(runs))
        printed << QString::fromUtf8(run.out.trimmed());
    const auto lost = std::count_if(printed.cbegin(), printed.cend(),
                                    [&](const QString &id) { return !stored.contains(id); });
    // Checked before the exit codes, so that a failure first tells the extent of the loss, such as
    // "3 of 200 adds lost".
    QVERIFY2(lost == 0, qPrintable(u"%1 of %2 adds lost"_s.arg(lost).arg(printed.size())));
    for (const CliRun &run : std::as_const(runs))
        QVERIFY2(run.exitCode == 0, run.err.constData());
    // The programs get their turns in no fixed order, so both lists are sorted before they are
    // compared. Equality then also rules out shares stored twice or never reported.
    printed.sort();
    stored.sort();
    QCOMPARE(stored, printed);
    QCOMPARE(Settings::preferencesWindowSize.value().toSize(), other.last());
}

void TestCliStore::concurrentChangesGiveTheSerialResult()
{
    OtherKeyWriter other;
    qsizetype lost = 0;
    qsizetype total = 0;
    for (int round = 0; round < rounds; ++round) {
        const QList<SSHFSShare> before = storeShares(15);
        // Removed shares get a password as well, so the round can show that remove deletes it and
        // edit leaves it alone.
        for (const SSHFSShare &share : before)
            KeychainService::storePassword(u"secret"_s, share.keychainAccount());
        QList<QStringList> commands;
        // Adds take the even places 0 to 18 and edits the odd ones 1 to 19; the five removes
        // follow at 20 to 24. No two commands touch the same share, so the result does not depend
        // on who goes first.
        for (int index = 0; index < 10; ++index) {
            commands << QStringList{u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"added%1"_s.arg(index)};
            commands << QStringList{u"edit"_s, before[index].idText(), u"--port"_s, u"2222"_s};
        }
        for (int index = 10; index < 15; ++index)
            commands << QStringList{u"remove"_s, before[index].idText()};
        const QList<CliRun> runs = runAtOnce(commands, [&] { other.write(); });

        const QList<SSHFSShare> after = ShareStore::shared().loadShares();
        const auto stored = [&](const QUuid &id) {
            return std::find_if(after.cbegin(), after.cend(),
                                [&](const SSHFSShare &s) { return s.id == id; });
        };
        qsizetype lostHere = 0;
        for (int index = 0; index < 15; ++index) {
            const auto found = stored(before[index].id);
            // The first ten shares were edited: one is lost if it is missing or still has its old
            // port. The last five were removed: one is lost if it is still there. Each true result
            // adds one.
            lostHere += index < 10 ? found == after.cend() || found->port != 2222 : found != after.cend();
        }
        // Only the even places hold adds. Output that is not an id parses to a null id, which is
        // then not found and counts as lost.
        for (int index = 0; index < 20; index += 2)
            lostHere += stored(QUuid::fromString(runs[index].out.trimmed())) == after.cend();
        lost += lostHere;
        total += commands.size();
        // Set up before the continue and the checks below, since those leave the round early and
        // the passwords must be deleted then too.
        const auto forgetPasswords = qScopeGuard([&] {
            for (const SSHFSShare &share : before)
                KeychainService::deletePassword(share.keychainAccount());
        });
        if (lostHere > 0)
            continue; // counted; the other rounds still run

        for (const CliRun &run : runs)
            QVERIFY2(run.exitCode == 0, run.err.constData());
        // 15 stored, 10 added and 5 removed leave 20.
        QCOMPARE(after.size(), 20);
        for (int index = 0; index < 10; ++index) {
            SSHFSShare edited = before[index];
            edited.port = 2222;
            // Comparing by position works because the removed shares stood behind these ten and
            // new ones go to the end. Comparing whole records shows that the edit changed nothing
            // but the port.
            QCOMPARE(after[index], edited);
            QCOMPARE(KeychainService::loadPassword(edited.keychainAccount()), std::optional(u"secret"_s));
        }
        for (int index = 10; index < 15; ++index)
            QCOMPARE(KeychainService::loadPassword(before[index].keychainAccount()), std::nullopt);
        QCOMPARE(Settings::connectionInterval.value().toInt(), 7);
        QCOMPARE(Settings::preferencesWindowSize.value().toSize(), other.last());
    }
    // The losses of the ten rounds are reported together, out of 250 changes.
    QVERIFY2(lost == 0, qPrintable(u"%1 of %2 changes lost"_s.arg(lost).arg(total)));
}

void TestCliStore::fullDiskLeavesTheOldFile_data()
{
    QTest::addColumn<int>("freeKiB");
    // The steps let the disk run out at different points of the write. Which of them still leave
    // enough room is not laid down here; the test accepts success or failure and checks each
    // fully.
    for (const int free : {0, 4, 8, 12, 16, 24, 32, 48, 64, 128})
        QTest::addRow("%d KiB free", free) << free;
}

void TestCliStore::fullDiskLeavesTheOldFile()
{
    QFETCH(int, freeKiB);
    if (!mountSmallFolder())
        QSKIP("needs root to mount a small tmpfs as the settings folder");
    const QList<SSHFSShare> before = storeShares(20);
    const QByteArray old = settingsBytes();
    struct statvfs space = {};
    QCOMPARE(::statvfs(QFile::encodeName(settingsFolder()).constData(), &space), 0);
    QFile filler(QDir(settingsFolder()).filePath(u"filler"_s));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Leaves just the wanted space free. With 120 free blocks of 4096 bytes and 16 KiB wanted, the
    // filler takes 491520 - 16384 = 475136 bytes. If less is free than wanted, the result is
    // negative and the next line writes nothing.
    const qint64 fill = qint64(space.f_bavail) * qint64(space.f_bsize) - freeKiB * 1024;
    QCOMPARE(filler.write(QByteArray(qMax<qint64>(fill, 0), '\0')), qMax<qint64>(fill, 0));
    // Closing writes out what QFile still buffers, so the space is really taken before the program
    // starts.
    filler.close();

    const CliRun run = runCli({u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"late"_s});

    const QList<SSHFSShare> after = ShareStore::shared().loadShares();
    // All or nothing: either the new share follows the 20 old ones, or the file keeps its old
    // bytes. A success reported for a shortened list fails here as well.
    if (run.exitCode == 0) {
        QCOMPARE(after.size(), 21);
        QCOMPARE(after.mid(0, 20), before);
        QCOMPARE(after.last().idText().toUtf8(), run.out.trimmed());
    } else {
        QCOMPARE(run.exitCode, 1);
        // A script reading the output must not find an id for a share that was not stored.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains("No space left on device"), run.err.constData());
        QVERIFY2(run.err.contains(m_env->settingsFile().toUtf8()), run.err.constData());
        QCOMPARE(settingsBytes(), old);
    }
    // Holds for both outcomes: the other key must survive a rewrite as well as a failed one.
    QCOMPARE(UserSettings::open()->value(u"connectionInterval"_s).toInt(), 7);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(settingsFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{u"Hollowmere.ini"_s, u"Hollowmere.ini.flock"_s, u"filler"_s}));
}

void TestCliStore::readOnlyFolderChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("add") << QStringList{u"add"_s, u"--host"_s, u"h"_s};
    QTest::newRow("edit") << QStringList{u"edit"_s, u"share0"_s, u"--port"_s, u"2"_s};
    QTest::newRow("remove") << QStringList{u"remove"_s, u"share0"_s};
}

void TestCliStore::readOnlyFolderChangesNothing()
{
    QFETCH(QStringList, arguments);
    if (!mountSmallFolder())
        QSKIP("needs root to mount a small tmpfs as the settings folder");
    // The list and the password have to be stored while the folder can still be written; the
    // remount comes after.
    const QList<SSHFSShare> before = storeShares(2);
    // Given to share0, the one the edit and remove rows name. A remove that deletes the password
    // although the list could not be changed is caught by the check below.
    KeychainService::storePassword(u"kept"_s, before[0].keychainAccount());
    const QByteArray old = settingsBytes();
    // Root ignores mode bits, but not a read-only file system.
    QCOMPARE(::mount(nullptr, QFile::encodeName(settingsFolder()).constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY, nullptr),
             0);

    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.contains("Read-only file system"), run.err.constData());
    QVERIFY2(run.err.contains(m_env->settingsFile().toUtf8()), run.err.constData());
    QCOMPARE(settingsBytes(), old);
    QCOMPARE(KeychainService::loadPassword(before[0].keychainAccount()), std::optional(u"kept"_s));
    KeychainService::deletePassword(before[0].keychainAccount());
}

// Commands that only read are included: an unreadable list must not pass for an empty one.
void TestCliStore::unreadableFileIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << QStringList{u"list"_s};
    QTest::newRow("list --json") << QStringList{u"list"_s, u"--json"_s};
    QTest::newRow("status") << QStringList{u"status"_s};
    QTest::newRow("add") << QStringList{u"add"_s, u"--host"_s, u"h"_s};
}

void TestCliStore::unreadableFileIsAnError()
{
    QFETCH(QStringList, arguments);
    // A folder where the file belongs cannot be read by anyone, root included.
    QVERIFY(QDir().mkpath(m_env->settingsFile()));

    // For add this also shows that the program does not start a new list when it cannot read the
    // old one.
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.contains("cannot be read"), run.err.constData());
    QVERIFY2(run.err.contains("Is a directory"), run.err.constData());
    QVERIFY2(run.err.contains(m_env->settingsFile().toUtf8()), run.err.constData());
}

void TestCliStore::unknownMembersSurviveAnEdit()
{
    ordered_json newer = makeShare(u"newer"_s).toJson();
    newer["futureField"] = 42;
    // The inner braces make an object with one member, so a nested value is tested beside the
    // plain number.
    newer["futureObject"] = {{"nested", ordered_json::array({1, "two"})}};
    const ordered_json plain = makeShare(u"plain"_s).toJson();
    // Written past ShareStore, since the extra members exist only in this JSON. The temporary
    // QSettings writes the file when it is destroyed at the end of the statement, before the
    // program runs.
    QSettings(m_env->settingsFile(), QSettings::IniFormat)
        .setValue(ShareStore::key, QByteArray::fromStdString(ordered_json::array({newer, plain}).dump()));

    QCOMPARE(runCli({u"edit"_s, u"newer"_s, u"--port"_s, u"2"_s}).exitCode, 0);
    // Editing the neighbour rewrites the list as well, and that must not cost the first record its
    // extra members.
    QCOMPARE(runCli({u"edit"_s, u"plain"_s, u"--name"_s, u"renamed"_s}).exitCode, 0);

    const QByteArray stored =
        QSettings(m_env->settingsFile(), QSettings::IniFormat).value(ShareStore::key).toByteArray();
    const ordered_json array = ordered_json::parse(stored.toStdString());
    newer["port"] = 2;
    // Compared as text, because that also shows a changed order of members. Only the port may
    // differ from what was written.
    QCOMPARE(QByteArray::fromStdString(array[0].dump()), QByteArray::fromStdString(newer.dump()));
    QCOMPARE(array[1]["name"], "renamed");
    QVERIFY(!array[1].contains("futureField"));
    // Scripts see the members this version describes.
    const CliRun json = runCli({u"list"_s, u"--json"_s});
    QVERIFY(!json.out.contains("futureField"));
}

// A name that is not UTF-8, as another program or a hand wrote it into the line.
void TestCliStore::invalidUtf8SurvivesOtherChanges()
{
    // The bytes are put in after dump, which throws on text that is not UTF-8. Matching the quotes
    // too replaces only values that are exactly the name; paths that end in it stay as they are.
    const QByteArray keptText = QByteArray::fromStdString(makeShare(u"kept"_s).toJson().dump())
                                    .replace("\"kept\"", "\"k\xff\xfe\xc3pt\"");
    QVERIFY(QDir().mkpath(settingsFolder()));
    QFile file(m_env->settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The form QSettings gives a byte array in an INI file, with the inner quotes escaped. The
    // text is copied first because replace works in place and keptText is needed unescaped below.
    file.write("[General]\nSSHFS_SHARES=\"@ByteArray([" + QByteArray(keptText).replace("\"", "\\\"") +
               "])\"\n");
    file.close();

    // The order matters: edit and remove need the share that add has made.
    for (const QStringList &arguments :
         {QStringList{u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"other"_s},
          QStringList{u"edit"_s, u"other"_s, u"--port"_s, u"2"_s}, QStringList{u"remove"_s, u"other"_s}}) {
        const CliRun run = runCli(arguments);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QByteArray stored =
            QSettings(m_env->settingsFile(), QSettings::IniFormat).value(ShareStore::key).toByteArray();
        // The opening bracket is part of the match, so the record must stay first and keep each
        // byte. What follows it differs, as the other share comes and goes.
        QVERIFY2(stored.startsWith("[" + keptText), stored.constData());
    }
    const CliRun list = runCli({u"list"_s});
    QCOMPARE(list.exitCode, 0);
    // Each of the three invalid bytes is shown as one replacement character, and the tab proves
    // that the name column ends there.
    QVERIFY2(list.out.startsWith(u"k\uFFFD\uFFFD\uFFFDpt\t"_s.toUtf8()), list.out.constData());
}

// Both orders are tried because the first writer creates the missing files, and each of the two
// ways to write must make them private by itself.
void TestCliStore::filesAreTheOwnersAlone_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<SettingsWrite>("first");
    QTest::addColumn<SettingsWrite>("second");
    const SettingsWrite add = [] {
        return runCli({u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"private"_s}).exitCode == 0;
    };
    const SettingsWrite setting = [] { return Settings::preferencesWindowSize.setValue(QSize(640, 480)); };
    QTest::newRow("new folder, add first") << false << add << setting;
    QTest::newRow("new folder, setting first") << false << setting << add;
    // Written by an older version, readable by every user.
    QTest::newRow("open file and folder, add first") << true << add << setting;
    QTest::newRow("open file and folder, setting first") << true << setting << add;
}

void TestCliStore::filesAreTheOwnersAlone()
{
    QFETCH(bool, existing);
    QFETCH(SettingsWrite, first);
    QFETCH(SettingsWrite, second);
    const QString file = m_env->settingsFile();
    // The rows for a new folder would prove nothing if the environment had already made one.
    QCOMPARE(modeOf(settingsFolder()), -1);
    if (existing) {
        QVERIFY(QDir().mkpath(settingsFolder()));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[General]\nconnectionInterval=4\n");
        old.close();
        // Set outright, because the umask of whoever runs the tests would otherwise decide the
        // starting modes.
        QCOMPARE(::chmod(QFile::encodeName(settingsFolder()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    }
    // A folder that was there keeps the mode its owner gave it.
    const int folderMode = existing ? 0755 : 0700;
    // Checked after each write, so a second writer that replaces the file with a more open one is
    // noticed.
    for (const SettingsWrite &write : {first, second}) {
        QVERIFY(write());
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(modeOf(file + u".flock"_s), 0600);
        QCOMPARE(modeOf(settingsFolder()), folderMode);
    }
    QCOMPARE(ShareStore::shared().loadShares().size(), 1);
    QCOMPARE(Settings::preferencesWindowSize.value().toSize(), QSize(640, 480));
    // 4 comes from the file written above and must outlive both writes; without that file the
    // setting gives its default, 3.
    QCOMPARE(Settings::connectionInterval.value().toInt(), existing ? 4 : 3);
}

void TestCliStore::controlCharactersAreShownEscaped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The expected text holds a backslash and the letter t, not a tab, so the row still splits
    // into its proper columns.
    QTest::newRow("tab forges a column") << u"a\tb"_s << u"a\\tb"_s;
    QTest::newRow("line break forges a row")
        << u"a\nfake\tx@y:/\t/z\t00000000-0000-0000-0000-000000000000"_s
        << u"a\\nfake\\tx@y:/\\t/z\\t00000000-0000-0000-0000-000000000000"_s;
    QTest::newRow("terminal escape") << u"\x1b]0;owned\x07\x1b[2J"_s << u"\\x1b]0;owned\\x07\\x1b[2J"_s;
    // The C1 control CSI starts a sequence on its own; a backslash is escaped so rows read back one way.
    QTest::newRow("C1 and backslash") << u"\u009b31m\\t"_s << u"\\x9b31m\\\\t"_s;
}

void TestCliStore::controlCharactersAreShownEscaped()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    SSHFSShare share = makeShare(name);
    // Puts the same characters into a second column, as escaping the name alone would not be
    // enough.
    share.localMountPoint = u"/mnt/"_s + name;
    writeShares({share});

    for (const QString &command : {u"list"_s, u"status"_s}) {
        const CliRun run = runCli({command});
        QCOMPARE(run.exitCode, 0);
        // A line break let through unescaped would make a second line here and fail the count that
        // follows.
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        const QStringList columns = lines.first().split(u'\t');
        // list ends in the port as ssh uses it.
        QCOMPARE(columns.size(), command == u"list"_s ? 5 : 4);
        QCOMPARE(columns.first(), shown);
        QCOMPARE(columns[3], share.idText());
        if (command == u"list"_s)
            QCOMPARE(columns[2], u"/mnt/"_s + shown);
        // Other_Control takes in the C1 range as well as the ASCII controls. Tabs are let through
        // because they separate the columns.
        QVERIFY(std::none_of(lines.first().cbegin(), lines.first().cend(),
                             [](QChar c) { return c != u'\t' && c.category() == QChar::Other_Control; }));
    }
}

// Starts the program directly rather than through runCli, because it has to be looked at while it
// is still running.
void TestCliStore::noCoreDumpsWhileAPasswordIsRead()
{
    const SSHFSShare share = makeShare(u"vault"_s);
    writeShares({share});
    QProcess process;
    process.setProcessEnvironment(cliEnvironment());
    process.start(cliProgram(), {u"password"_s, u"vault"_s});
    QVERIFY(process.waitForStarted());
    // It waits for the password on its input; its limits are read meanwhile.
    const QString limits = u"/proc/%1/limits"_s.arg(process.processId());
    QString line;
    // Asked again until it holds: the process exists before the program has had time to lower its
    // limit, so the first reads may show the old one.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(limits);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            const auto found = std::find_if(lines.cbegin(), lines.cend(), [](const QString &l) {
                return l.startsWith(u"Max core file size"_s);
            });
            // simplified turns the padding between the columns into single spaces. The two zeros
            // are the soft and the hard limit; with the hard one at zero, an ordinary process
            // cannot raise the limit again.
            line = found == lines.cend() ? QString() : found->simplified();
            return line == u"Max core file size 0 0 bytes"_s;
        }(),
        10'000);
    // Sent only after the limits were seen, since the program may end as soon as it has its
    // password.
    process.write("pw\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30'000));
    QCOMPARE(process.exitCode(), 0);
    KeychainService::deletePassword(share.keychainAccount());
}

QTEST_GUILESS_MAIN(TestCliStore)
#include "tst_clistore.moc"
