/*
 * Checks how mount tables become lists of MountEntry, from the text a mount command prints and
 * from the mountinfo lines of the Linux kernel. The parsers first get bytes straight from data
 * rows. After that MountTable::read is pointed, through a SystemProfile with one field replaced,
 * at a file or shell script the test has written to its own temporary directory. One test reads
 * the running system's own table instead and so needs a Linux /proc. Lists are compared in order,
 * so a lost, extra or swapped entry fails.
 */
#include "fixtures/MacOSProfile.h"
#include "platform/MountTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// Readable failure messages for QCOMPARE on entry lists.
char *toString(const MountEntry &entry)
{
    // QCOMPARE frees this buffer with delete[], so it has to come from QTest::toString. Both
    // values go into one arg() call, so a "%2" inside the source is not replaced by the mount
    // point.
    return QTest::toString(u"{source: \"%1\", mountPoint: \"%2\"}"_s.arg(entry.source, entry.mountPoint));
}

namespace {

using Entries = QList<MountEntry>;

const QString shareTag = u"Hollowmere-0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"_s;

// Lines in the shape the kernel writes them, around the two fields under test.
QByteArray mountinfoLine(const QByteArray &mountPoint, const QByteArray &source,
                         const QByteArray &optional = "shared:1")
{
    // The mount point is the fifth field and the source the second after the lone hyphen. Both
    // must come in already escaped, as a raw space would shift the fields. The device 0:32 is what
    // deviceOfAMountPoint expects for these lines.
    return "36 25 0:32 / " + mountPoint + " rw,nosuid,nodev,relatime " + optional + " - fuse.sshfs " +
           source + " rw,user_id=1000,group_id=1000\n";
}

QString writeScript(const QTemporaryDir &dir, const QByteArray &body)
{
    const QString path = dir.filePath(u"mount"_s);
    QFile file(path);
    // An empty path means the script could not be written.
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return {};
    // Without the execute bit the system refuses to start the script. The file is flushed and
    // closed on return, before a caller runs it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(u"mountinfo"_s);
    QFile file(path);
    // The bytes go out unchanged, so content may hold sequences that are not valid UTF-8.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        return {};
    return path;
}

SystemProfile macProfileRunning(const QString &program)
{
    SystemProfile profile = macOSProfile(QString());
    // Only the program changes; the table format stays the macOS one, so read() takes the mount
    // command route on Linux too.
    profile.mountProgram = program;
    return profile;
}

SystemProfile linuxProfileReading(const QString &path)
{
    SystemProfile profile = SystemProfile::forLinux(QString());
    profile.mountInfoPath = path;
    return profile;
}

} // namespace

// Qt Test runs the slots in this order. A slot ending in _data is no test itself: it fills the
// rows for the slot it is named after, which then runs once per row.
class TestMountTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseMountCommandText_data();
    void parseMountCommandText();
    void parseMountInfo_data();
    void parseMountInfo();
    void readsRealMountinfo();
    void deviceOfAMountPoint();
    void readsMountinfoFile();
    void runsMountProgram();
    void undecodableLineIsSkipped_data();
    void undecodableLineIsSkipped();
    void readFailsWithoutTable_data();
    void readFailsWithoutTable();
};

void TestMountTable::parseMountCommandText_data()
{
    // QFETCH looks columns up by name and insists on the same type, so both must change together
    // with the test.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entries>("expected");

    QTest::newRow("macOS listing")
        << u"/dev/disk3s1s1 on / (apfs, sealed, local, read-only, journaled)\n"
           u"devfs on /dev (devfs, local, nobrowse)\n"
           u"Hollowmere-0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0 on /Users/alice/Mounts/work (macfuse, nodev, "
           u"nosuid, synchronous, mounted by alice)\n"_s
        << Entries{{u"/dev/disk3s1s1"_s, u"/"_s},
                   {u"devfs"_s, u"/dev"_s},
                   {shareTag, u"/Users/alice/Mounts/work"_s}};
    QTest::newRow("empty text") << QString() << Entries();
    QTest::newRow("empty lines dropped") << u"\n\nsrc on /m (x)\n\n"_s << Entries{{u"src"_s, u"/m"_s}};
    // The separator needs both its spaces: "src on/m" lacks the second, and so does "only on" at
    // its line end.
    QTest::newRow("line without \" on \" skipped")
        << u"nothing here\nsrc on/m (x)\nonly on\nsrc on /m (x)"_s << Entries{{u"src"_s, u"/m"_s}};
    // The source is "host:/a". The rest, "b on /mnt (macfuse)", is cut at its first space, which
    // leaves "b".
    QTest::newRow("\" on \" twice splits at the first")
        << u"host:/a on b on /mnt (macfuse)"_s << Entries{{u"host:/a"_s, u"b"_s}};
    // naive on purpose: the mount point stops at its first space
    QTest::newRow("mount point with a space is cut") << u"/dev/disk4s1 on /Volumes/My Disk (hfs, local)"_s
                                                     << Entries{{u"/dev/disk4s1"_s, u"/Volumes/My"_s}};
    QTest::newRow("mount point at the end of the line") << u"src on /m"_s << Entries{{u"src"_s, u"/m"_s}};
    // The separator stands at position 0, so the source is empty. What follows starts with a
    // space, so the mount point is empty too, yet the line still counts as an entry.
    QTest::newRow("empty source and mount point") << u" on  (x)"_s << Entries{{QString(), QString()}};
}

void TestMountTable::parseMountCommandText()
{
    QFETCH(QString, text);
    QFETCH(Entries, expected);
    QCOMPARE(MountTable::parseMountCommandText(text.toUtf8()), expected);
}

void TestMountTable::parseMountInfo_data()
{
    QTest::addColumn<QByteArray>("mountinfo");
    QTest::addColumn<Entries>("expected");

    QTest::newRow("sshfs mount as the kernel writes it")
        << QByteArray(
               "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
               "412 30 0:58 / /home/alice/Mounts/work rw,nosuid,nodev,relatime shared:231 - fuse.sshfs "
               "Hollowmere-0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0 rw,user_id=1000,group_id=1000\n")
        << Entries{{u"/dev/sda1"_s, u"/"_s}, {shareTag, u"/home/alice/Mounts/work"_s}};
    // The doubled backslash hands the parser the four characters \040, octal for 32, a space. The
    // quote needs no escape.
    QTest::newRow("spaces and a single quote")
        << mountinfoLine("/home/alice/My\\040Files/it's\\040here", "a\\040b")
        << Entries{{u"a b"_s, u"/home/alice/My Files/it's here"_s}};
    // Octal 134, 011 and 012 are backslash, tab and newline. The source ends in an escape, so
    // decoding must also work at the very end of a field.
    QTest::newRow("backslash, tab and newline")
        << mountinfoLine("/m/a\\134b\\011c\\012d", "s\\134") << Entries{{u"s\\"_s, u"/m/a\\b\tc\nd"_s}};
    // The last letter is written \x65 because a hex escape swallows every hex digit after it: a
    // plain "e" behind \x9f would become part of that number.
    QTest::newRow("UTF-8 as is") << mountinfoLine("/m/Gr\xc3\xb6\xc3\x9f\x65", "s")
                                 << Entries{{u"s"_s, u"/m/Größe"_s}};
    // escapes are undone byte by byte, so escaped UTF-8 bytes make one character
    QTest::newRow("escaped UTF-8 bytes")
        << mountinfoLine("/m/\\303\\266", "s") << Entries{{u"s"_s, u"/m/ö"_s}};
    // "\04" is one digit short, \400 is 256 and does not fit a byte, and 9 is no octal digit, so
    // all three stay as written.
    QTest::newRow("incomplete or out-of-range escape stays")
        << mountinfoLine("/m/a\\04", "b\\400\\9") << Entries{{u"b\\400\\9"_s, u"/m/a\\04"_s}};
    // The number of optional fields varies, so the source can be found only by looking for the
    // hyphen, not by counting from the start.
    QTest::newRow("several optional fields")
        << mountinfoLine("/m", "s", "shared:3 master:2 propagate_from:1 unbindable")
        << Entries{{u"s"_s, u"/m"_s}};
    // The empty argument leaves two spaces in a row; replace() closes that gap so the hyphen
    // directly follows the mount options.
    QTest::newRow("no optional fields")
        << mountinfoLine("/m", "s", "").replace("  ", " ") << Entries{{u"s"_s, u"/m"_s}};
    // Here two spaces follow the file system type. The empty field between them must be kept, or
    // the options would be taken for the source.
    QTest::newRow("empty source") << mountinfoLine("/m", "") << Entries{{QString(), u"/m"_s}};
    QTest::newRow("no final newline") << mountinfoLine("/m", "s").chopped(1) << Entries{{u"s"_s, u"/m"_s}};
    // In "1 - 3 4 5 6 - x y z" the fifth field is "5", and after the second hyphen come type "x"
    // and source "y". The three lines before it lack the hyphen, the source or the final options.
    QTest::newRow("malformed lines skipped")
        << QByteArray("garbage\n") + mountinfoLine("/good", "one") +
               "36 25 0:32 / /no-separator rw shared:1 fuse.sshfs s rw\n"
               "36 25 0:32 / /cut-off rw shared:1 - fuse.sshfs\n"
               "36 25 0:32 / /no-super-options rw - fuse.sshfs s\n"
               "1 - 3 4 5 6 - x y z\n" // separator in the fixed fields: the later one is taken
               "\n" +
               mountinfoLine("/also-good", "two")
        << Entries{{u"one"_s, u"/good"_s}, {u"y"_s, u"5"_s}, {u"two"_s, u"/also-good"_s}};
}

void TestMountTable::parseMountInfo()
{
    QFETCH(QByteArray, mountinfo);
    QFETCH(Entries, expected);
    QCOMPARE(MountTable::parseMountInfo(mountinfo), expected);
}

// The topmost of stacked mounts decides, as it is what the mount point shows.
void TestMountTable::deviceOfAMountPoint()
{
    // The first two lines share a mount point. The later one, with device 0:45, lies on top and
    // hides 0:32.
    const QByteArray table = mountinfoLine("/home/a/Remote/x", shareTag.toUtf8()) +
                             QByteArray("37 36 0:45 / /home/a/Remote/x rw - fuse.sshfs other rw\n") +
                             mountinfoLine("/home/a/with\\040space", "plain");
    QCOMPARE(MountTable::deviceOf(table, u"/home/a/Remote/x"_s), u"0:45"_s);
    // The caller passes the plain path while the table holds \040, so the comparison has to follow
    // the decoding.
    QCOMPARE(MountTable::deviceOf(table, u"/home/a/with space"_s), u"0:32"_s);
    // A folder above the mounts is no match; only the exact mount point counts.
    QCOMPARE(MountTable::deviceOf(table, u"/home/a"_s), QString());
}

void TestMountTable::readsRealMountinfo()
{
    const auto entries = MountTable::read(SystemProfile::forLinux(QString()));
    // QVERIFY leaves the test when there is no result, so the lines below may dereference it.
    QVERIFY(entries);
    QVERIFY(std::any_of(entries->begin(), entries->end(),
                        [](const MountEntry &entry) { return entry.mountPoint == u"/"_s; }));
}

void TestMountTable::readsMountinfoFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, mountinfoLine("/home/alice/Mounts/w\\040x", shareTag.toUtf8()));
    const auto entries = MountTable::read(linuxProfileReading(path));
    QVERIFY(entries);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(*entries, (Entries{{shareTag, u"/home/alice/Mounts/w x"_s}}));
}

void TestMountTable::runsMountProgram()
{
    QTemporaryDir dir;
    // stderr and the exit status are no part of the table
    const QString program = writeScript(
        dir, "printf '%s\\n' 'devfs on /dev (devfs)' 'Gr\xc3\xb6\xc3\x9f\x65 on /Volumes/x (macfuse)'\n"
             "echo 'noise on /stderr' >&2\n"
             "exit 3\n");
    const auto entries = MountTable::read(macProfileRunning(program));
    QVERIFY(entries);
    // The stderr line also contains " on ", so mixing the two streams would show up as a third
    // entry.
    QCOMPARE(*entries, (Entries{{u"devfs"_s, u"/dev"_s}, {u"Größe"_s, u"/Volumes/x"_s}}));
}

void TestMountTable::undecodableLineIsSkipped_data()
{
    // This picks the reader: output is a script body when true and the mountinfo content itself
    // when false.
    QTest::addColumn<bool>("asProgram");
    QTest::addColumn<QByteArray>("output");

    // Another user's mount at a path that is not UTF-8 is no share of ours; the rest still counts.
    const QByteArray good = mountinfoLine("/good", "s");
    QTest::newRow("mountinfo: stray byte") << false << mountinfoLine("/m/\xff", "s") + good;
    // Octal 377 is the byte 0xff again, but it appears only once the escape is undone, so the
    // check must come after that.
    QTest::newRow("mountinfo: escaped stray byte") << false << mountinfoLine("/m/\\377", "s") + good;
    QTest::newRow("mountinfo: stray byte in the source") << false << mountinfoLine("/m", "\xfe") + good;
    // 0xc0 0xaf is a two-byte spelling of "/", which UTF-8 forbids.
    QTest::newRow("mountinfo: overlong encoding") << false << mountinfoLine("/m/\xc0\xaf", "s") + good;
    // These three bytes would be U+D800, half of a surrogate pair and no character.
    QTest::newRow("mountinfo: encoded surrogate") << false << mountinfoLine("/m/\xed\xa0\x80", "s") + good;
    // a sequence cut off at the end of a field must not pass for complete text
    QTest::newRow("mountinfo: cut-off sequence at the end of a field")
        << false << good + mountinfoLine("/m/\xc3", "s");
    QTest::newRow("program: stray byte")
        << true << QByteArray("printf 's on /m/\\377 (x)\\ns on /good (x)\\n'\n");
    // The lone lead byte stands after the options, outside source and mount point, and still costs
    // the whole line.
    QTest::newRow("program: cut-off sequence at the end")
        << true << QByteArray("printf 's on /good (x)\\ns on /m (x)\\303'\n");
}

void TestMountTable::undecodableLineIsSkipped()
{
    QFETCH(bool, asProgram);
    QFETCH(QByteArray, output);
    QTemporaryDir dir;
    // The directory is deleted with dir, so dir has to outlive the read.
    const auto entries = asProgram ? MountTable::read(macProfileRunning(writeScript(dir, output)))
                                   : MountTable::read(linuxProfileReading(writeFile(dir, output)));
    QVERIFY(entries);
    QCOMPARE(*entries, (Entries{{u"s"_s, u"/good"_s}}));
}

void TestMountTable::readFailsWithoutTable_data()
{
    QTest::addColumn<bool>("asProgram");
    QTest::newRow("mountinfo: missing file") << false;
    QTest::newRow("program: cannot start") << true;
}

void TestMountTable::readFailsWithoutTable()
{
    QFETCH(bool, asProgram);
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"missing"_s);
    // A missing table must give no result at all, which callers can tell from a table without
    // mounts.
    QVERIFY(!(asProgram ? MountTable::read(macProfileRunning(missing))
                        : MountTable::read(linuxProfileReading(missing))));
}

// This main creates a QCoreApplication, so no display is needed. The moc include follows because
// the Q_OBJECT class lives in a source file.
QTEST_GUILESS_MAIN(TestMountTable)
#include "tst_mounttable.moc"
