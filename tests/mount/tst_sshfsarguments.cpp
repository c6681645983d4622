/*
 * Checks the argument list that sshfs is given for a share record, case by case and as plain
 * strings. Cases start from one complete record, change a field or two and build the list for one
 * or both FUSE dialects. The pairs have a fixed order: port, source and mount point, identity
 * file, ssh settings, the user's own options, volume name, and the fsname tag last. Several tests
 * read the list by position, so a new default argument shifts their indexes as well as the full
 * vectors. The random source for volume names is passed in where a draw must be fixed or
 * forbidden.
 */
#include "mount/runs/SshfsArguments.h"

#include <QRegularExpression>
#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Lower case here and upper case in the expected tag below: the builder has to convert the id,
// since QUuid prints lower case by itself.
const QUuid fixedId = QUuid::fromString(u"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"_s);
const QString fixedFsname = u"fsname=Hollowmere-0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"_s;

// Fields not named here, such as the port, the login method and the switches, keep the record's
// own defaults. The "record defaults" row depends on that, and so does each expected vector
// without "-p". Designated initializers must follow the order in which the record declares its
// fields.
SSHFSShare baseShare()
{
    return {.id = fixedId,
            .name = u"Work"_s,
            .host = u"example.org"_s,
            .user = u"alice"_s,
            .password = {},
            .identityFilePath = {},
            .remotePath = u"/srv/data"_s,
            .localMountPoint = u"/home/alice/Mounts/work"_s,
            .volumeName = u"Data"_s,
            .options = {}};
}

// Sets thirteen switches to the same value but leaves the numbers behind them at their defaults,
// which is why the "all on" rows expect cache_timeout=300.
SSHFSShare withSwitches(bool on)
{
    SSHFSShare share = baseShare();
    // A switch missing from this list keeps its default, so it could turn up in the vectors that
    // expect all switches off.
    for (bool *flag : {&share.reconnect, &share.autoCache, &share.noReadahead, &share.directIO,
                       &share.followSymlinks, &share.disableHardlink, &share.strictHostKeyChecking,
                       &share.noAppleDouble, &share.kernelCache, &share.serverAliveIntervalUse,
                       &share.serverAliveCountMaxUse, &share.cacheTimeoutUse, &share.deferPermissions})
        *flag = on;
    return share;
}

// Stands in where the share has a volume name or the dialect takes none. qFail() records the
// failure but does not leave the caller, so a value must still be returned for the build to go on.
const SshfsArguments::RandomSource noDraw = [](int, int) {
    QTest::qFail("a volume name was drawn where none is needed", __FILE__, __LINE__);
    return 0;
};

} // namespace

// Qt Test runs the private slots in this order; before a test it calls the slot of the same name
// with "_data", and then runs the test once for each row.
class TestSshfsArguments : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullVector_data();
    void fullVector();
    void optionList_data();
    void optionList();
    void identityFile_data();
    void identityFile();
    void userOptions_data();
    void userOptions();
    void commandHead_data();
    void commandHead();
    void volumeName_data();
    void volumeName();
    void volumeNameDefaultSource();
    void volumeNameEscaped();
    void tagLastAndNoPasswordOption_data();
    void tagLastAndNoPasswordOption();
    void escapeOptionValue_data();
    void escapeOptionValue();
};

void TestSshfsArguments::fullVector_data()
{
    QTest::addColumn<SSHFSShare>("share");
    QTest::addColumn<SshfsDialect>("dialect");
    QTest::addColumn<QStringList>("expected");

    // Port 22 is left out, so that a Port from the user's ssh configuration applies.
    const QStringList start{u"alice@example.org:/srv/data"_s, u"/home/alice/Mounts/work"_s};
    const QStringList tail{u"-o"_s, fixedFsname};
    // Four pairs that are there even with the switches off; without strict checking the host key
    // setting is accept-new. userOptions() counts on exactly these eight arguments.
    const QStringList ssh{u"-o"_s, u"StrictHostKeyChecking=accept-new"_s, u"-o"_s, u"ConnectTimeout=20"_s,
                          u"-o"_s, u"NumberOfPasswordPrompts=2"_s,        u"-o"_s, u"LogLevel=ERROR"_s};

    // With no switch on there is no empty "-o" pair: the ssh settings follow the mount point
    // directly.
    QTest::newRow("macFuse, all off") << withSwitches(false) << SshfsDialect::macFuse
                                      << start + ssh + QStringList{u"-o"_s, u"volname=Data"_s} + tail;
    // libfuse3 has no volname pair: two arguments fewer
    QTest::newRow("libfuse3, all off") << withSwitches(false) << SshfsDialect::libfuse3 << start + ssh + tail;

    // Fills the places that are empty in the first two rows. On macFuse that makes 20 arguments: 2
    // for the port, 2 for source and mount point, 2 for the identity file, 8 for ssh, 2 from the
    // user, 2 for volname and 2 for fsname. libfuse3 gets 18.
    SSHFSShare full = withSwitches(false);
    full.port = 2222;
    // The blank shows that the quotes belong to the option's value: ssh parses that value again,
    // so being a single argument is not enough.
    full.identityFilePath = u"/home/alice/.ssh/id ed25519"_s;
    full.options = u"-o Compression=yes"_s;
    const QStringList port{u"-p"_s, u"2222"_s};
    const QStringList identity{u"-o"_s, u"IdentityFile=\"/home/alice/.ssh/id ed25519\""_s};
    const QStringList user{u"-o"_s, u"Compression=yes"_s};
    QTest::newRow("macFuse, identity file before user options before volname")
        << full << SshfsDialect::macFuse
        << port + start + identity + ssh + user + QStringList{u"-o"_s, u"volname=Data"_s} + tail;
    QTest::newRow("libfuse3, identity file and user options")
        << full << SshfsDialect::libfuse3 << port + start + identity + ssh + user + tail;
}

void TestSshfsArguments::fullVector()
{
    QFETCH(SSHFSShare, share);
    QFETCH(SshfsDialect, dialect);
    QFETCH(QStringList, expected);
    // The whole list is compared, so an extra, missing or moved argument fails. The shares here
    // have a volume name, hence noDraw.
    QCOMPARE(SshfsArguments::build(SshInvocation(share), dialect, noDraw), expected);
}

// The sshfs and FUSE switches go out as one comma-separated list, in an order that does not depend
// on which are on.
void TestSshfsArguments::optionList_data()
{
    QTest::addColumn<SSHFSShare>("share");
    QTest::addColumn<SshfsDialect>("dialect");
    QTest::addColumn<QString>("expected");

    for (const auto dialect : {SshfsDialect::macFuse, SshfsDialect::libfuse3}) {
        const char *name = dialect == SshfsDialect::macFuse ? "macFuse" : "libfuse3";
        SSHFSShare reconnectOnly = withSwitches(false);
        reconnectOnly.reconnect = true;
        QTest::addRow("%s, reconnect alone", name) << reconnectOnly << dialect << u"reconnect"_s;
        // the numbers go out as stored, even where sshfs would refuse them
        SSHFSShare odd = withSwitches(false);
        // The switch decides whether the number is written at all. The largest 64-bit value shows
        // that it is not narrowed to an int on the way.
        odd.cacheTimeoutUse = true;
        odd.cacheTimeout = std::numeric_limits<qint64>::max();
        QTest::addRow("%s, values unchanged", name)
            << odd << dialect << u"cache_timeout=9223372036854775807"_s;
    }
    // Ten entries from thirteen switches: strict host key checking and the two keep-alive switches
    // are on too, but they add nothing to this list.
    QTest::newRow("macFuse, all on")
        << withSwitches(true) << SshfsDialect::macFuse
        << u"reconnect,auto_cache,no_readahead,direct_io,follow_symlinks,no_hardlinks,noappledouble,"
           u"kernel_cache,cache_timeout=300,defer_permissions"_s;
    // Eight entries: noappledouble and defer_permissions drop out, and the hard link switch has
    // another name in this dialect.
    QTest::newRow("libfuse3, all on")
        << withSwitches(true) << SshfsDialect::libfuse3
        << u"reconnect,auto_cache,no_readahead,direct_io,follow_symlinks,disable_hardlink,kernel_cache,"
           u"cache_timeout=300"_s;
    // Pins the defaults of a new record: direct_io, the hard link switch, the cache timeout and
    // defer_permissions are off. Changing a default in the record fails here.
    QTest::newRow("macFuse, record defaults")
        << baseShare() << SshfsDialect::macFuse
        << u"reconnect,auto_cache,no_readahead,follow_symlinks,noappledouble,kernel_cache"_s;
}

void TestSshfsArguments::optionList()
{
    QFETCH(SSHFSShare, share);
    QFETCH(SshfsDialect, dialect);
    QFETCH(QString, expected);
    const QStringList arguments = SshfsArguments::build(SshInvocation(share), dialect, noDraw);
    // Index 0 is the source, 1 the mount point, 2 the "-o" and 3 the list. This holds because the
    // shares use the default port; a "-p" pair would move everything by two.
    QCOMPARE(arguments.mid(2, 2), (QStringList{u"-o"_s, expected}));
}

void TestSshfsArguments::identityFile_data()
{
    QTest::addColumn<SSHFSAuthMethod>("authMethod");
    QTest::addColumn<std::optional<QString>>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("identity auth with a path")
        << SSHFSAuthMethod::identityFile << std::optional(u"/home/alice/.ssh/id_rsa"_s)
        << u"IdentityFile=\"/home/alice/.ssh/id_rsa\""_s;
    // The path alone decides: the login method does not hold the option back.
    QTest::newRow("password auth with a path still passes it")
        << SSHFSAuthMethod::password << std::optional(u"/home/alice/.ssh/id_rsa"_s)
        << u"IdentityFile=\"/home/alice/.ssh/id_rsa\""_s;
    QTest::newRow("identity auth without a path")
        << SSHFSAuthMethod::identityFile << std::optional<QString>() << QString();
    QTest::newRow("empty path is absent")
        << SSHFSAuthMethod::identityFile << std::optional(QString()) << QString();
    // Quoted for ssh's parser (the blank, the backslash), then escaped for FUSE, which would cut
    // the value at the comma into a second option; a "%" is no ssh token here.
    QTest::newRow("blank, comma, backslash and percent")
        << SSHFSAuthMethod::identityFile << std::optional(u"/home/a,b\\c/my key%d"_s)
        << u"IdentityFile=\"/home/a\\,b\\\\\\\\c/my key%%d\""_s;
}

// An empty expected value stands for "no such argument", as a real one starts with
// "IdentityFile=". Comparing the filtered list with a list of one also catches the option being
// passed twice.
void TestSshfsArguments::identityFile()
{
    QFETCH(SSHFSAuthMethod, authMethod);
    QFETCH(std::optional<QString>, path);
    QFETCH(QString, expected);
    SSHFSShare share = baseShare();
    share.authMethod = authMethod;
    share.identityFilePath = path;
    for (const auto dialect : {SshfsDialect::macFuse, SshfsDialect::libfuse3}) {
        const QStringList arguments = SshfsArguments::build(SshInvocation(share), dialect);
        if (expected.isEmpty())
            QVERIFY(arguments.filter(u"IdentityFile"_s).isEmpty());
        else
            QCOMPARE(arguments.filter(QRegularExpression(u"^IdentityFile="_s)), QStringList{expected});
    }
}

// The text is split into words as a shell would do it, but nothing is expanded. Text that does not
// start with a dash gets an "-o" in front; text that does is taken as it stands.
void TestSshfsArguments::userOptions_data()
{
    QTest::addColumn<std::optional<QString>>("options");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("absent") << std::optional<QString>() << QStringList();
    QTest::newRow("empty") << std::optional(QString()) << QStringList();
    QTest::newRow("blank") << std::optional(u" \t\n "_s) << QStringList();
    QTest::newRow("one list") << std::optional(u"allow_other,uid=1000"_s)
                              << QStringList{u"-o"_s, u"allow_other,uid=1000"_s};
    // Written as for sshfs itself: sshfs refuses "-o -o".
    QTest::newRow("two -o lists") << std::optional(u"-o allow_other -o uid=1000"_s)
                                  << QStringList{u"-o"_s, u"allow_other"_s, u"-o"_s, u"uid=1000"_s};
    QTest::newRow("-o joined to its list") << std::optional(u"-oCompression=yes -o uid=1000"_s)
                                           << QStringList{u"-oCompression=yes"_s, u"-o"_s, u"uid=1000"_s};
    QTest::newRow("a list, then -o and a list")
        << std::optional(u"allow_other -o uid=1000"_s)
        << QStringList{u"-o"_s, u"allow_other"_s, u"-o"_s, u"uid=1000"_s};
    QTest::newRow("an sshfs flag first")
        << std::optional(u"-C -o uid=1000"_s) << QStringList{u"-C"_s, u"-o"_s, u"uid=1000"_s};
    // sshfs would take the next option for its list.
    QTest::newRow("-o alone") << std::optional(u"-o"_s) << QStringList();
    // The first "-o" has no list, as another follows it, and the last has nothing after it. Both
    // are dropped and the pair between them stays.
    QTest::newRow("-o twice, and last")
        << std::optional(u"-o -o uid=1000 -o"_s) << QStringList{u"-o"_s, u"uid=1000"_s};
    // The quotes are used up by the splitting and the blank stays within one argument.
    QTest::newRow("quoted value with a blank") << std::optional(u"-o 'IdentityAgent=/run/my agent'"_s)
                                               << QStringList{u"-o"_s, u"IdentityAgent=/run/my agent"_s};
    // Splitting happens at blanks alone, so the text becomes five words and the "-o" put before
    // the first. The command substitution is even cut in two, as literal text.
    QTest::newRow("shell syntax stays ordinary")
        << std::optional(u"a;b | $(touch pwned) `id`"_s)
        << QStringList{u"-o"_s, u"a;b"_s, u"|"_s, u"$(touch"_s, u"pwned)"_s, u"`id`"_s};
}

// Uses libfuse3 with all switches off, so that neither a volname pair nor a switch list stands
// between the parts that are counted here. Ten arguments come before the user's and two after,
// twelve in all: a list of 14 leaves mid(10, 2), and a list of 12 leaves nothing.
void TestSshfsArguments::userOptions()
{
    QFETCH(std::optional<QString>, options);
    QFETCH(QStringList, expected);
    SSHFSShare share = withSwitches(false);
    share.options = options;
    const QStringList arguments = SshfsArguments::build(SshInvocation(share), SshfsDialect::libfuse3);
    // the head and four ssh settings, then user options, then fsname
    QCOMPARE(arguments.mid(10, arguments.size() - 12), expected);
}

// Covers the start of the list, where the arguments are positional. They go to sshfs without a
// shell, so quotes and blanks need no escaping.
void TestSshfsArguments::commandHead_data()
{
    QTest::addColumn<QString>("remotePath");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<qint64>("port");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("spaces and single quotes unchanged")
        << u"/srv/it's a dir"_s << u"/home/alice/My 'Mount'"_s << qint64(22)
        << QStringList{u"alice@example.org:/srv/it's a dir"_s, u"/home/alice/My 'Mount'"_s};
    // sshfs takes an empty path after the colon as the login's home directory.
    QTest::newRow("empty remote path ends in a colon")
        << QString() << u"/m"_s << qint64(2222)
        << QStringList{u"-p"_s, u"2222"_s, u"alice@example.org:"_s, u"/m"_s};
    // Of the ports tried here 22 alone drops the pair; 0 and the negative number below are written
    // as stored.
    QTest::newRow("port 0") << u"/"_s << u"/m"_s << qint64(0)
                            << QStringList{u"-p"_s, u"0"_s, u"alice@example.org:/"_s, u"/m"_s};
    QTest::newRow("negative port") << u"/"_s << u"/m"_s << qint64(-22)
                                   << QStringList{u"-p"_s, u"-22"_s, u"alice@example.org:/"_s, u"/m"_s};
    QTest::newRow("large port, no digit grouping")
        << u"/"_s << u"/m"_s << qint64(1234567)
        << QStringList{u"-p"_s, u"1234567"_s, u"alice@example.org:/"_s, u"/m"_s};
    // Otherwise sshfs would read it as an option, ProxyCommand and all.
    QTest::newRow("mount point that looks like an option")
        << u"/"_s << u"-oProxyCommand=touch pwned"_s << qint64(22)
        << QStringList{u"alice@example.org:/"_s, u"./-oProxyCommand=touch pwned"_s};
}

void TestSshfsArguments::commandHead()
{
    QFETCH(QString, remotePath);
    QFETCH(QString, mountPoint);
    QFETCH(qint64, port);
    QFETCH(QStringList, expected);
    SSHFSShare share = baseShare();
    share.remotePath = remotePath;
    share.localMountPoint = mountPoint;
    share.port = port;
    // Compares just as many arguments as the row expects, so the rows need not repeat the settings
    // that follow.
    QCOMPARE(SshfsArguments::build(SshInvocation(share), SshfsDialect::macFuse).mid(0, expected.size()),
             expected);
}

// "draws" tells whether the random source must be asked. White space counts as empty, because
// trimming comes before that decision.
void TestSshfsArguments::volumeName_data()
{
    QTest::addColumn<QString>("volumeName");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("draws");

    QTest::newRow("kept") << u"Data"_s << u"Data"_s << false;
    QTest::newRow("trimmed at both ends") << u" \t My Data \n"_s << u"My Data"_s << false;
    QTest::newRow("empty draws") << QString() << u"RND 4321"_s << true;
    QTest::newRow("blank draws") << u" \n\t"_s << u"RND 4321"_s << true;
}

void TestSshfsArguments::volumeName()
{
    QFETCH(QString, volumeName);
    QFETCH(QString, expected);
    QFETCH(bool, draws);
    SSHFSShare share = baseShare();
    share.volumeName = volumeName;
    using Calls = QList<std::pair<int, int>>;
    Calls calls;
    // Records the bounds of each draw and returns a fixed number, which makes the drawn name
    // predictable.
    const auto random = [&calls](int low, int high) {
        calls.append({low, high});
        return 4321;
    };
    QCOMPARE(SshfsArguments::volumeName(share, random), expected);
    const Calls drawn{{1000, 9999}};
    // Must come before the build below, which draws again for the same share and would add a
    // second entry. One entry means one draw; a kept name has none.
    QCOMPARE(calls, draws ? drawn : Calls());

    const QStringList arguments = SshfsArguments::build(SshInvocation(share), SshfsDialect::macFuse, random);
    // On macFuse the last four arguments are the volname pair and the fsname pair, so the volname
    // pair starts four from the end.
    QCOMPARE(arguments.mid(arguments.size() - 4, 2), (QStringList{u"-o"_s, u"volname="_s + expected}));
    // libfuse3 has no volname, so nothing may be drawn for it
    SshfsArguments::build(SshInvocation(share), SshfsDialect::libfuse3, noDraw);
}

// Runs without a source of its own to reach the default one. The pattern alone would accept "RND
// 0999", hence the separate check of the number. Two hundred draws only sample the range;
// volumeName() checks the exact bounds.
void TestSshfsArguments::volumeNameDefaultSource()
{
    SSHFSShare share = baseShare();
    share.volumeName.clear();
    static const QRegularExpression form(u"^RND (\\d{4})$"_s);
    for (int i = 0; i < 200; ++i) {
        const QString name = SshfsArguments::volumeName(share);
        const QRegularExpressionMatch match = form.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const int number = match.captured(1).toInt();
        QVERIFY2(number >= 1000 && number <= 9999, qPrintable(name));
    }
}

// FUSE alone reads this value, so it is escaped once and not quoted: a,b\c becomes a\,b\\c. The
// identity file is read by ssh as well and gets both treatments.
void TestSshfsArguments::volumeNameEscaped()
{
    SSHFSShare share = baseShare();
    share.volumeName = u"a,b\\c"_s;
    QVERIFY(
        SshfsArguments::build(SshInvocation(share), SshfsDialect::macFuse).contains(u"volname=a\\,b\\\\c"_s));
}

void TestSshfsArguments::tagLastAndNoPasswordOption_data()
{
    QTest::addColumn<SshfsDialect>("dialect");
    QTest::newRow("macFuse") << SshfsDialect::macFuse;
    QTest::newRow("libfuse3") << SshfsDialect::libfuse3;
}

// Turns on everything that adds arguments and uses a new id on each run, so the tag's place and
// upper-case form do not rest on the fixed id.
void TestSshfsArguments::tagLastAndNoPasswordOption()
{
    QFETCH(SshfsDialect, dialect);
    SSHFSShare share = withSwitches(true);
    share.id = QUuid::createUuid();
    share.identityFilePath = u"/k"_s;
    share.options = u"-o x"_s;
    const QStringList arguments = SshfsArguments::build(SshInvocation(share), dialect);
    static const QRegularExpression fsname(
        u"^fsname=Hollowmere-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
    // The last pair is read from the end, as its index from the front depends on dialect, port and
    // switches.
    QCOMPARE(arguments.at(arguments.size() - 2), u"-o"_s);
    QVERIFY2(fsname.match(arguments.last()).hasMatch(), qPrintable(arguments.join(u' ')));
    // The password reaches no sshfs: it rides on the master, or askpass answers a new login.
    QVERIFY(arguments.filter(u"password"_s).isEmpty());
}

void TestSshfsArguments::escapeOptionValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"/home/a/key"_s << u"/home/a/key"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("comma") << u"a,b"_s << u"a\\,b"_s;
    QTest::newRow("backslash") << u"a\\b"_s << u"a\\\\b"_s;
    // an escaped comma must not turn back into a separator
    QTest::newRow("backslash before comma") << u"a\\,b"_s << u"a\\\\\\,b"_s;
    // Quotes, blanks and equals signs do not separate options for FUSE. Quoting for ssh is a step
    // of its own that comes before this one.
    QTest::newRow("other punctuation kept") << u"a=b 'c' \"d\""_s << u"a=b 'c' \"d\""_s;
}

void TestSshfsArguments::escapeOptionValue()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(SshfsArguments::escapeOptionValue(value), expected);
}

// Needs no display, as this main creates a QCoreApplication. The include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSshfsArguments)
#include "tst_sshfsarguments.moc"
