/*
 * Runs the command-line program through runCli with chosen arguments and input, then checks its
 * exit code, its output and errors, and what is left in the settings and the keyring. The tests
 * prepare and read back the same storage directly, through ShareStore, KeychainService and
 * writeShares, so the program's own output is not the only witness. A test that expects a refusal
 * takes the settings bytes after its preparation and before the run, and hands both to one shared
 * check. Exit code 2 stands for a misused command line and 1 for a command that was understood but
 * failed. Each test, and each row of a test with data, starts with a new TestEnvironment, so no
 * test may count on shares stored by another.
 */
#include "CliRun.h"

#include "fixtures/RefusedFieldValues.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareStore.h"
#include "platform/ShareChangeBus.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

// The program against the session's settings, Secret Service and bus; no mounts (tst_climount).
class TestCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function, and again for each data
    // row.
    void init();
    void cleanup();
    void addTakesThePreferencesDefaults();
    void addNeedsAHost();
    void fieldOptions_data();
    void fieldOptions();
    void listInStoredOrderWithoutPasswords();
    void jsonMembersInStoredOrder();
    void jsonOfAnEmptyList_data();
    void jsonOfAnEmptyList();
    void idsFindTheirShareInAnyForm_data();
    void idsFindTheirShareInAnyForm();
    void ambiguousNameListsTheIds_data();
    void ambiguousNameListsTheIds();
    void passwordOnlyFromStandardInput();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void editChecksOnlyTheFieldsItSets();
    void unreadableListIsLeftAlone_data();
    void unreadableListIsLeftAlone();
    void unreachableKeychainChangesNothing_data();
    void unreachableKeychainChangesNothing();
    void changesAreAnnounced();
    void worksWithoutASessionBus();
    void unwritableSettingsAreReported();
    void helpForEveryCommand();

private:
    SSHFSShare store(SSHFSShare share);
    QByteArray settingsBytes() const;
    void verifyOneErrorLineAndNoChange(const CliRun &run, const QByteArray &settingsBefore);

    // Lives from init to cleanup. The settings file whose bytes the tests compare is the one it
    // names.
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// What the preferences window gives a new share (NewShareDefaults in the UI library).
// A share added with only --host: named after its server, on the login's home.
SSHFSShare preferencesDefaults(const QUuid &id, const QString &host = u"files.example"_s)
{
    // Fields not named here, such as port and reconnect, keep the defaults that SSHFSShare gives
    // itself. A changed default there therefore changes what these tests expect, without an edit
    // here.
    return SSHFSShare{
        .id = id,
        .name = host,
        .host = host,
        .user = QString(),
        .password = QString(),
        .identityFilePath = std::nullopt,
        .remotePath = u"~"_s,
        .localMountPoint = QDir::homePath() + u"/Remote/"_s + host,
        .volumeName = u"Volume Name"_s,
        .options = std::nullopt,
        .autoCache = false,
        .noReadahead = false,
        .followSymlinks = false,
        .kernelCache = false,
    };
}

// Gives the object that list --json should print for a share: its stored form less one member.
// Erasing a key that is absent does nothing, so shares without a password can be passed too.
ordered_json withoutPassword(const SSHFSShare &share)
{
    ordered_json object = share.toJson();
    object.erase("password");
    return object;
}

ordered_json parsed(const QByteArray &json)
{
    // With exceptions turned off, output that is not JSON gives a discarded value instead of
    // throwing, so the comparison in the test fails rather than the test program ending.
    return ordered_json::parse(json.cbegin(), json.cend(), nullptr, false);
}

// Asks the keyring itself, under the account the share derives for its password. The tests compare
// with nullopt to say that nothing is stored.
std::optional<QString> storedPassword(const SSHFSShare &share)
{
    return KeychainService::loadPassword(share.keychainAccount());
}

} // namespace

void TestCli::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestCli::cleanup()
{
    // The old environment has to go before the next is made. Left to the assignment in init, the
    // new one would be constructed first and the old one destroyed after it.
    m_env.reset();
}

// Appends to whatever is stored already, so the order of the calls is the stored order that later
// comparisons expect. The share comes back to the caller, who can change that copy into the
// expected result.
SSHFSShare TestCli::store(SSHFSShare share)
{
    QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    shares.append(share);
    writeShares(shares);
    return share;
}

QByteArray TestCli::settingsBytes() const
{
    QFile file(m_env->settingsFile());
    // A file that is missing or cannot be opened reads as empty. A command that must change
    // nothing therefore also fails the comparison when it creates a settings file with content
    // where there was none.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shared check for a refused or failed command: one prefixed line on the error output, nothing
// on the standard output, the settings the same byte for byte. It accepts any positive exit code;
// callers that care which one compare it themselves. A failed check here returns from this helper
// only, and the calling test goes on, already marked as failed.
void TestCli::verifyOneErrorLineAndNoChange(const CliRun &run, const QByteArray &settingsBefore)
{
    QVERIFY2(run.exitCode > 0, run.err.constData());
    QCOMPARE(run.errLines().size(), 1);
    // The count above has to come first: constFirst may not be called on an empty list.
    QVERIFY(run.errLines().constFirst().startsWith(u"hollowmere-cli: "_s));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(settingsBytes(), settingsBefore);
    // Nor was a copy of the list written beside it.
    QCOMPARE(QDir(QFileInfo(m_env->settingsFile()).path()).entryList({u"*-unreadable-*"_s}), QStringList());
}

void TestCli::addTakesThePreferencesDefaults()
{
    const CliRun run = runCli({u"add"_s, u"--host"_s, u"files.example"_s});
    QCOMPARE(run.exitCode, 0);
    // The program picks the id, so the expected record can only be built from what it printed.
    // Text that is no UUID gives a null id, which the next check catches.
    const QUuid id = QUuid::fromString(QString::fromUtf8(run.out.trimmed()));
    QVERIFY(!id.isNull());
    // Compares the whole record, so a field that add fills differently from the preferences window
    // shows up even though no option names it.
    QCOMPARE(ShareStore::shared().loadShares(), QList<SSHFSShare>{preferencesDefaults(id)});
    // A second share of the server gets a mount point of its own, as in the window.
    const CliRun second = runCli({u"add"_s, u"--host"_s, u"files.example"_s});
    QCOMPARE(second.exitCode, 0);
    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    QCOMPARE(shares.size(), 2);
    // The first share already has Remote/files.example, so the second gets the same path with " 2"
    // after it.
    QCOMPARE(shares.at(1).localMountPoint, QDir::homePath() + u"/Remote/files.example 2"_s);
}

void TestCli::addNeedsAHost()
{
    // A made-up server would only fail at the first mount: nothing is stored.
    const CliRun run = runCli({u"add"_s, u"--name"_s, u"box"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--host is required"), run.err.constData());
    QCOMPARE(ShareStore::shared().loadShares(), QList<SSHFSShare>());
}

// Each row pairs arguments with the change they should make to a share. The test uses the row
// twice, for add and for edit, so a change may set only what the arguments say and not rely on the
// record it starts from.
void TestCli::fieldOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ShareChange>("change");

    // The umlaut, the apostrophe and the space must arrive in the record unaltered, without
    // quoting or splitting.
    QTest::newRow("texts") << QStringList{u"--name"_s,        u"Büro"_s,          u"--host"_s,
                                          u"files.example"_s, u"--user"_s,        u"bob"_s,
                                          u"--remote-path"_s, u"/srv/it's"_s,     u"--mount-point"_s,
                                          u"/mnt/a b"_s,      u"--volume-name"_s, u"Vol"_s}
                           << ShareChange([](SSHFSShare &share) {
                                  share.name = u"Büro"_s;
                                  share.host = u"files.example"_s;
                                  share.user = u"bob"_s;
                                  share.remotePath = u"/srv/it's"_s;
                                  share.localMountPoint = u"/mnt/a b"_s;
                                  share.volumeName = u"Vol"_s;
                              });
    // A value is taken as it is, even when it looks like an option.
    QTest::newRow("values that start with a dash")
        << QStringList{u"--name"_s, u"-n"_s, u"--remote-path=--"_s} << ShareChange([](SSHFSShare &share) {
               // Here -n is an argument of its own after --name, while the two dashes are joined
               // to their option by an equals sign. Neither may be taken for an option or for the
               // end of the options.
               share.name = u"-n"_s;
               share.remotePath = u"--"_s;
           });
    QTest::newRow("key file and options")
        << QStringList{u"--identity-file"_s, u"/k/id"_s, u"--options"_s, u"uid=1000,gid=1000"_s}
        << ShareChange([](SSHFSShare &share) {
               share.identityFilePath = u"/k/id"_s;
               share.options = u"uid=1000,gid=1000"_s;
           });
    // Covers both ways to give an empty value: nothing after the equals sign, and an empty
    // argument. Each must store no value at all rather than an empty string.
    QTest::newRow("empty key file and options mean none")
        << QStringList{u"--identity-file="_s, u"--options"_s, QString()}
        << ShareChange([](SSHFSShare &share) {
               share.identityFilePath = std::nullopt;
               share.options = std::nullopt;
           });
    QTest::newRow("leading zeros and the largest number")
        << QStringList{u"--port"_s,
                       u"0022"_s,
                       u"--server-alive-interval"_s,
                       u"030"_s,
                       u"--server-alive-count-max"_s,
                       u"0"_s,
                       u"--cache-timeout"_s,
                       u"9223372036854775807"_s}
        << ShareChange([](SSHFSShare &share) {
               // Leading zeros do not make a number octal: 0022 is 22, not 18, and 030 is 30, not
               // 24.
               share.port = 22;
               share.serverAliveInterval = 30;
               share.serverAliveCountMax = 0;
               // The largest signed 64-bit number. One more, 9223372036854775808, is among the
               // numbers refused in badInputChangesNothing.
               share.cacheTimeout = std::numeric_limits<qint64>::max();
               // Giving a number turns it on; the edited record starts with the cache timeout off.
               share.cacheTimeoutUse = true;
           });
    // What the editor's rules still allow: an empty login, the root folder, the outer ports.
    const QStringList edges{u"--host=::1"_s,
                            u"--user="_s,
                            u"--mount-point=/"_s,
                            u"--port=65535"_s,
                            u"--server-alive-interval=0"_s,
                            u"--cache-timeout=0"_s};
    // Zero is a valid interval and a valid cache timeout, and giving it still turns the timeout
    // on: zero does not mean off.
    QTest::newRow("the edges of the rules") << edges << ShareChange([](SSHFSShare &share) {
        share.host = u"::1"_s;
        share.user = QString();
        share.localMountPoint = u"/"_s;
        share.port = 65535;
        share.serverAliveInterval = 0;
        share.cacheTimeout = 0;
        share.cacheTimeoutUse = true;
    });
    // On for a new share and for the record edit starts from: turning it off is what shows.
    QTest::newRow("not in the file manager")
        << QStringList{u"--no-show-in-file-manager"_s}
        << ShareChange([](SSHFSShare &share) { share.showInFileManager = false; });
    // The lowest port allowed, in a row of its own because the row before it already uses the
    // option for the highest.
    QTest::newRow("port 1") << QStringList{u"--port"_s, u"1"_s}
                            << ShareChange([](SSHFSShare &share) { share.port = 1; });
    // Only the three Use flags change. As whole records are compared, a number that was reset
    // along with its flag would fail the row.
    QTest::newRow("--no- numbers turn them off and keep the values")
        << QStringList{u"--no-server-alive-interval"_s, u"--no-server-alive-count-max"_s,
                       u"--no-cache-timeout"_s}
        << ShareChange([](SSHFSShare &share) {
               share.serverAliveIntervalUse = false;
               share.serverAliveCountMaxUse = false;
               share.cacheTimeoutUse = false;
           });
    // Names without their dashes, so that the loop below can build both forms: reconnect becomes
    // --reconnect and --no-reconnect. A new switch belongs here and in the change inside the loop.
    const QStringList switches{u"reconnect"_s,
                               u"auto-cache"_s,
                               u"readahead"_s,
                               u"direct-io"_s,
                               u"follow-symlinks"_s,
                               u"disable-hardlink"_s,
                               u"strict-host-key-checking"_s,
                               u"apple-double"_s,
                               u"kernel-cache"_s,
                               u"defer-permissions"_s,
                               u"auto-mount"_s,
                               u"show-in-file-manager"_s};
    // Both directions are needed: whatever value a switch starts with, one of the two rows has to
    // change it, so a switch that is ignored cannot pass both.
    for (const bool on : {true, false}) {
        QStringList arguments;
        for (const QString &name : switches)
            arguments << (on ? u"--"_s : u"--no-"_s) + name;
        // --readahead and --apple-double are the opposites of sshfs's no_readahead and noappledouble.
        QTest::addRow("every switch %s", on ? "on" : "off")
            << arguments << ShareChange([on](SSHFSShare &share) {
                   share.reconnect = share.autoCache = share.directIO = share.followSymlinks = on;
                   share.disableHardlink = share.strictHostKeyChecking = share.kernelCache = on;
                   share.deferPermissions = share.autoMount = share.showInFileManager = on;
                   // These two fields say the opposite of their options, so --readahead, with on
                   // true, must store noReadahead as false.
                   share.noReadahead = share.noAppleDouble = !on;
               });
    }
}

// Checks a row first with add, against the defaults, and then with edit, against a share that was
// stored beforehand. The final comparison covers both shares, so it also shows that edit leaves
// the other share alone.
void TestCli::fieldOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(ShareChange, change);

    // The row's arguments come after --host files.example. A row with a --host of its own thus
    // gives the option twice, and the later one is expected to count, as with --host=::1.
    const CliRun added = runCli(QStringList{u"add"_s, u"--host"_s, u"files.example"_s} + arguments);
    QCOMPARE(added.exitCode, 0);
    SSHFSShare expectedNew = preferencesDefaults(QUuid::fromString(QString::fromUtf8(added.out.trimmed())));
    change(expectedNew);
    // A new share's name follows its server and its mount point its name, unless they are given.
    const auto given = [&](const QString &option) {
        // Compares only the start, so that --name x and --name=x are both recognized.
        return std::any_of(arguments.cbegin(), arguments.cend(),
                           [&](const QString &argument) { return argument.startsWith(u"--"_s + option); });
    };
    // The order matters, since the mount point is built from the name. With --host=::1 and no name
    // the share is called ::1; with --name -n the mount point ends in Remote/-n.
    if (!given(u"name"_s))
        expectedNew.name = expectedNew.host;
    if (!given(u"mount-point"_s))
        expectedNew.localMountPoint = QDir::homePath() + u"/Remote/"_s + expectedNew.name;
    QCOMPARE(ShareStore::shared().loadShares(), QList<SSHFSShare>{expectedNew});

    // edit changes what is given, on a record that differs from the defaults everywhere else.
    SSHFSShare edited = store(withOptionals(makeShare(u"other"_s)));
    const CliRun run = runCli(QStringList{u"edit"_s, u"other"_s} + arguments);
    QCOMPARE(run.exitCode, 0);
    // The same change as for add, but without the follow-up on name and mount point: edit must not
    // derive them again when the host changes.
    change(edited);
    QCOMPARE(ShareStore::shared().loadShares(), (QList<SSHFSShare>{expectedNew, edited}));
}

// The names are stored in reverse alphabetical order, zeta before alpha, so a list that sorted its
// shares would fail.
void TestCli::listInStoredOrderWithoutPasswords()
{
    // A password in the stored form, as an old version may have left it, is never shown.
    const SSHFSShare first = store(withOptionals(makeShare(u"zeta"_s)));
    const SSHFSShare second = store(makeShare(u"alpha"_s));

    const CliRun text = runCli({u"list"_s});
    QCOMPARE(text.exitCode, 0);
    // One line for each share, with tabs between name, user@host:path, mount point, id and port.
    // Each arg call belongs to the literal right before it, not to the whole sum, so the first
    // fills in the port of zeta and the second that of alpha.
    QCOMPARE(
        QString::fromUtf8(text.out),
        u"zeta\talice@files.example.org:/srv/zeta\t/home/alice/Remote/zeta\t"_s + first.idText() +
            u"\t%1\nalpha\talice@files.example.org:/srv/alpha\t/home/alice/Remote/alpha\t"_s.arg(first.port) +
            second.idText() + u"\t%1\n"_s.arg(second.port));

    const CliRun json = runCli({u"list"_s, u"--json"_s});
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(parsed(json.out), ordered_json::array({withoutPassword(first), withoutPassword(second)}));
    // Searches the raw output, so the text is found wherever it might be printed, not just in a
    // member called password.
    QVERIFY(!json.out.contains("hunter2"));
    QVERIFY(!text.out.contains("hunter2"));
}

// Scripts read the members by name and may rely on their order.
void TestCli::jsonMembersInStoredOrder()
{
    SSHFSShare share = withOptionals(makeShare(u"zeta"_s));
    // Not the default, so that the last checks can tell the stored value from one filled in when
    // the member is missing.
    share.showInFileManager = false;
    store(share);

    const CliRun json = runCli({u"list"_s, u"--json"_s});
    QCOMPARE(json.exitCode, 0);
    const ordered_json object = parsed(json.out).at(0);
    QStringList keys;
    // ordered_json keeps the members as they stood in the text. The plain json type would sort
    // them by key, and this test could not see their order.
    for (const auto &item : object.items())
        keys << QString::fromStdString(item.key());
    // The order is part of the contract with scripts, so moving or inserting a member fails here.
    // The password is left out on purpose: it must not be printed.
    const QStringList expected{
        u"id"_s,
        u"name"_s,
        u"host"_s,
        u"user"_s,
        u"identityFilePath"_s,
        u"remotePath"_s,
        u"localMountPoint"_s,
        u"port"_s,
        u"volumeName"_s,
        u"options"_s,
        u"reconnect"_s,
        u"autoCache"_s,
        u"noReadahead"_s,
        u"directIO"_s,
        u"followSymlinks"_s,
        u"disableHardlink"_s,
        u"strictHostKeyChecking"_s,
        u"noAppleDouble"_s,
        u"kernelCache"_s,
        u"serverAliveInterval"_s,
        u"serverAliveIntervalUse"_s,
        u"serverAliveCountMax"_s,
        u"serverAliveCountMaxUse"_s,
        u"cacheTimeout"_s,
        u"cacheTimeoutUse"_s,
        u"deferPermissions"_s,
        u"autoMount"_s,
        u"authMethod"_s,
        u"autoMountOnLogin"_s,
        u"showInFileManager"_s,
    };
    QCOMPARE(keys, expected);
    // The type is checked first because get throws when the member is not a boolean.
    QVERIFY(object["showInFileManager"].is_boolean());
    QCOMPARE(object["showInFileManager"].get<bool>(), false);
}

// No settings file and a stored list without shares are different states on disk, but a script
// must get the same empty array for both.
void TestCli::jsonOfAnEmptyList_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("storedEmptyList");
    for (const QString &command : {u"list"_s, u"status"_s}) {
        QTest::addRow("%s, no settings file", qPrintable(command)) << command << false;
        QTest::addRow("%s, an empty stored list", qPrintable(command)) << command << true;
    }
}

void TestCli::jsonOfAnEmptyList()
{
    QFETCH(QString, command);
    QFETCH(bool, storedEmptyList);
    if (storedEmptyList)
        writeShares({});
    const CliRun run = runCli({command, u"--json"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.trimmed(), QByteArray("[]"));
    // Having no shares is no error and calls for no notice either.
    QCOMPARE(run.err, QByteArray());
}

// A row holds a function, not a text, because the id exists only once the test has made the share.
// Wrapping each lambda in std::function gives the data exactly the type of the column, which Qt
// Test insists on.
void TestCli::idsFindTheirShareInAnyForm_data()
{
    QTest::addColumn<std::function<QString(const SSHFSShare &)>>("form");
    QTest::newRow("as printed") << std::function([](const SSHFSShare &share) { return share.idText(); });
    QTest::newRow("lower case") << std::function(
        [](const SSHFSShare &share) { return share.idText().toLower(); });
    QTest::newRow("in braces") << std::function(
        [](const SSHFSShare &share) { return share.id.toString(QUuid::WithBraces); });
}

// Two shares have the same name, so only the id can tell them apart. The third has the id of the
// first as its name, which sets an id and a name against each other in the removal at the end.
void TestCli::idsFindTheirShareInAnyForm()
{
    QFETCH(std::function<QString(const SSHFSShare &)>, form);
    const SSHFSShare other = store(makeShare(u"same"_s));
    SSHFSShare target = store(makeShare(u"same"_s));
    // A share named like another's id is still found by that id.
    const SSHFSShare impostor = store(makeShare(form(other)));

    const CliRun run = runCli({u"edit"_s, form(target), u"--port"_s, u"2222"_s});
    QCOMPARE(run.exitCode, 0);
    target.port = 2222;
    QCOMPARE(ShareStore::shared().loadShares(), (QList<SSHFSShare>{other, target, impostor}));
    // The text given fits the id of one share and the name of another. The id wins, without a
    // complaint that it is ambiguous, and the share with that name stays.
    QCOMPARE(runCli({u"remove"_s, form(other)}).exitCode, 0);
    QCOMPARE(ShareStore::shared().loadShares(), (QList<SSHFSShare>{target, impostor}));
}

void TestCli::ambiguousNameListsTheIds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("mount") << QStringList{u"mount"_s, u"twin"_s};
    QTest::newRow("unmount") << QStringList{u"unmount"_s, u"twin"_s};
    // The port is valid, so that nothing but the name can stop the command.
    QTest::newRow("edit") << QStringList{u"edit"_s, u"twin"_s, u"--port"_s, u"1"_s};
    QTest::newRow("remove") << QStringList{u"remove"_s, u"twin"_s};
    QTest::newRow("password") << QStringList{u"password"_s, u"twin"_s};
}

// Stores a password for the first twin only. A command that picked either twin would show: the
// first would lose or change its password, or the second would gain one.
void TestCli::ambiguousNameListsTheIds()
{
    QFETCH(QStringList, arguments);
    const SSHFSShare first = store(makeShare(u"twin"_s));
    const SSHFSShare second = store(makeShare(u"twin"_s));
    KeychainService::storePassword(u"kept"_s, first.keychainAccount());
    const QByteArray before = settingsBytes();

    // Each row gets this input, though only the password command has a use for it: should it pick
    // a twin after all, there is something to store.
    const CliRun run = runCli(arguments, "new password\n");
    verifyOneErrorLineAndNoChange(run, before);
    QVERIFY(run.err.contains(first.idText().toUtf8()));
    QVERIFY(run.err.contains(second.idText().toUtf8()));
    QCOMPARE(storedPassword(first), std::optional(u"kept"_s));
    QCOMPARE(storedPassword(second), std::nullopt);
    KeychainService::deletePassword(first.keychainAccount());
}

void TestCli::passwordOnlyFromStandardInput()
{
    // Has letters outside ASCII, spaces, quotes and something like an option, so that an error in
    // encoding, splitting or trimming changes it.
    const QString password = u"pä ss \"w0rd\" --x"_s;
    const SSHFSShare share = store(makeShare(u"vault"_s));
    QList<CliRun> runs;

    // Given as an argument it is refused, and not repeated in the error.
    runs << runCli({u"password"_s, u"vault"_s, password});
    QCOMPARE(runs.last().exitCode, 2);
    QCOMPARE(storedPassword(share), std::nullopt);

    // Only the first line counts, without its line ending.
    runs << runCli({u"password"_s, u"vault"_s}, password.toUtf8() + "\r\nsecond line\n");
    // The carriage return goes along with the line feed, while the spaces inside the password
    // stay.
    QCOMPARE(runs.last().exitCode, 0);
    QCOMPARE(storedPassword(share), std::optional(password));

    // Gathers commands that print or rewrite the share while its password is in the keyring, to be
    // searched together with the runs above.
    runs << runCli({u"list"_s}) << runCli({u"list"_s, u"--json"_s}) << runCli({u"status"_s, u"--json"_s})
         << runCli({u"edit"_s, u"vault"_s, u"--port"_s, u"23"_s}) << runCli({u"status"_s, u"--verbose"_s});
    // The first run is among these, the one refused because the password was an argument, so its
    // error message is searched as well.
    for (const CliRun &run : std::as_const(runs)) {
        QVERIFY(!run.out.contains(password.toUtf8()));
        QVERIFY(!run.err.contains(password.toUtf8()));
    }
    QVERIFY(!settingsBytes().contains(password.toUtf8()));

    // Empty input removes it; so does no input at all.
    QCOMPARE(runCli({u"password"_s, u"vault"_s}, "\n").exitCode, 0);
    QCOMPARE(storedPassword(share), std::nullopt);
    // Puts the password back, as the run above removed it. Otherwise the next run would have
    // nothing to remove and would pass without doing anything.
    KeychainService::storePassword(password, share.keychainAccount());
    QCOMPARE(runCli({u"password"_s, u"vault"_s}).exitCode, 0);
    QCOMPARE(storedPassword(share), std::nullopt);
}

// The message is a part of the error line, not all of it. Rows that need an existing share call it
// kept, the one the test stores.
void TestCli::badInputChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown command") << QStringList{u"frobnicate"_s} << 2
                                     << u"unknown command \"frobnicate\""_s;
    QTest::newRow("no command") << QStringList{} << 2 << u"missing COMMAND"_s;
    QTest::newRow("unknown option before the command")
        << QStringList{u"--frob"_s, u"list"_s} << 2 << u"'frob'"_s;
    QTest::newRow("unknown option of a command") << QStringList{u"add"_s, u"--frob"_s} << 2 << u"'frob'"_s;
    // The option exists, but for list and status: each command accepts its own options only.
    QTest::newRow("an option of another command")
        << QStringList{u"mount"_s, u"kept"_s, u"--json"_s} << 2 << u"'json'"_s;
    QTest::newRow("missing SHARE") << QStringList{u"mount"_s} << 2 << u"missing SHARE"_s;
    // The 1 is the value of --port and must not be taken for the share.
    QTest::newRow("missing SHARE before options")
        << QStringList{u"edit"_s, u"--port"_s, u"1"_s} << 2 << u"missing SHARE"_s;
    QTest::newRow("missing value") << QStringList{u"add"_s, u"--port"_s} << 2 << u"'--port'"_s;
    QTest::newRow("edit without a field") << QStringList{u"edit"_s, u"kept"_s} << 2 << u"no field"_s;
    QTest::newRow("a switch and its --no- form")
        << QStringList{u"add"_s, u"--reconnect"_s, u"--no-reconnect"_s} << 2
        << u"--reconnect and --no-reconnect"_s;
    QTest::newRow("a number and its --no- form")
        << QStringList{u"edit"_s, u"kept"_s, u"--cache-timeout"_s, u"5"_s, u"--no-cache-timeout"_s} << 2
        << u"--cache-timeout and --no-cache-timeout"_s;
    // The editor's number rule: ASCII digits only, no sign, in the signed 64-bit range; a port
    // is told by its range however it is misspelt.
    const QStringList badNumbers{u""_s,
                                 u"+"_s,
                                 u"-"_s,
                                 u" 22"_s,
                                 u"22 "_s,
                                 u"2 2"_s,
                                 u"1,000"_s,
                                 u"22.0"_s,
                                 u"0x16"_s,
                                 u"1e3"_s,
                                 u"+-1"_s,
                                 u"٢٢"_s,
                                 u"２２"_s,
                                 u"9223372036854775808"_s,
                                 u"-9223372036854775809"_s};
    // Two of these are digits to Unicode but not ASCII: Arabic-Indic and full-width ones. The last
    // two lie one beyond either end of the signed 64-bit range.
    for (const QString &number : badNumbers) {
        // There is no --host here either, yet the single error line has to be about the port: a
        // bad value is reported ahead of a missing host.
        QTest::addRow("add --port \"%s\"", qPrintable(number))
            << QStringList{u"add"_s, u"--port"_s, number} << 2
            << u"--port \""_s + number + u"\": The port is a number from 1 to 65535."_s;
    }
    // The new name is valid and comes first. If edit stored its fields one by one, the name would
    // have changed by the time the number is refused.
    QTest::newRow("edit, the bad number last")
        << QStringList{u"edit"_s, u"kept"_s, u"--name"_s, u"changed"_s, u"--server-alive-count-max"_s,
                       u"three"_s}
        << 2 << u"--server-alive-count-max \"three\": Only the digits 0 to 9."_s;
    // What the editor refuses, with its words; the value follows the option as typed.
    for (const RefusedFieldValue &refused : refusedFieldValues()) {
        // Repeated as a JSON string, so that the error stays one line.
        const QString repeated =
            refused.repeated.isNull()
                ? u' ' + QString::fromStdString(nlohmann::json(refused.value.toStdString()).dump())
                : refused.repeated;
        // Only a null repeated asks for the quoted value; an empty one is used as it is, with
        // nothing between the option and the colon. The quoted form starts with a space, as in
        // --port "22".
        const QString message = u"--"_s + refused.option + repeated + u": "_s + refused.reason;
        QTest::addRow("add, %s", refused.row)
            << QStringList{u"add"_s, u"--"_s + refused.option, refused.value} << 2 << message;
        QTest::addRow("edit, %s", refused.row)
            << QStringList{u"edit"_s, u"kept"_s, u"--"_s + refused.option, refused.value} << 2 << message;
    }
    // The longest argument Linux passes to a program; not copied into the error.
    QTest::newRow("add, the longest name a program can be given")
        << QStringList{u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, QString(131071, u'x')} << 2
        << u"--name (131071 characters): At most 4096 characters."_s;
    // One character over the limit of 4096. The error gives the length in place of the value.
    QTest::newRow("add, options of 4097 characters")
        << QStringList{u"add"_s, u"--options"_s, QString(4097, u'o')} << 2
        << u"--options (4097 characters): At most 4096 characters."_s;
    // An unknown share is no misuse of the command line, just a failure.
    QTest::newRow("unknown SHARE") << QStringList{u"remove"_s, u"nothing"_s} << 1 << u"\"nothing\""_s;
    // Values are repeated in errors escaped, so that each error stays one line.
    QTest::newRow("a line break in a number") << QStringList{u"add"_s, u"--port"_s, u"22\n"_s} << 2
                                              << u"--port \"22\\n\": The port is a number from 1 to 65535."_s;
    // A real line break goes in, and a backslash followed by an n is expected back.
    QTest::newRow("a line break in SHARE")
        << QStringList{u"remove"_s, u"no\nthing"_s} << 1 << u"\"no\\nthing\""_s;
}

// Each row runs with one share stored, so a refused command has something it could damage.
void TestCli::badInputChangesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    store(makeShare(u"kept"_s));
    const QByteArray before = settingsBytes();

    const CliRun run = runCli(arguments);
    verifyOneErrorLineAndNoChange(run, before);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

void TestCli::editChecksOnlyTheFieldsItSets()
{
    // Stored by an older version, which checked nothing; the interval is not used.
    SSHFSShare share = makeShare(u"old"_s);
    // This and the next three values break the rules for new input: a host that starts with a
    // dash, a mount point that is not absolute, port 0 and a negative interval.
    share.host = u"-oProxyCommand=x"_s;
    share.localMountPoint = u"Remote/old"_s;
    share.port = 0;
    share.serverAliveInterval = -5;
    share.serverAliveIntervalUse = false;
    store(share);

    // Renaming it, or mending one field, is not held up by the others.
    QCOMPARE(runCli({u"edit"_s, u"old"_s, u"--name"_s, u"renamed"_s}).exitCode, 0);
    // The share has to be addressed by its new name from here on.
    QCOMPARE(runCli({u"edit"_s, u"renamed"_s, u"--port"_s, u"2222"_s}).exitCode, 0);
    share.name = u"renamed"_s;
    share.port = 2222;
    // The bad host, mount point and interval are still there: edit neither refuses nor repairs
    // what it was not asked to set.
    QCOMPARE(ShareStore::shared().loadShares(), QList<SSHFSShare>{share});

    // Turning the interval on checks it.
    const QByteArray before = settingsBytes();
    // The same -5 that is stored already. Giving the number also turns the interval on, so it is
    // checked now even though the value would not change.
    const CliRun run = runCli({u"edit"_s, u"renamed"_s, u"--server-alive-interval"_s, u"-5"_s});
    verifyOneErrorLineAndNoChange(run, before);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--server-alive-interval \"-5\": The number cannot be negative."),
             run.err.constData());
}

void TestCli::unreadableListIsLeftAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    // Cut off in the middle of an object, so neither the object nor the array is closed.
    const QByteArray broken("[{\"id\": 7");
    const QString notJson = u"the data is not valid JSON"_s;
    QTest::newRow("list") << QStringList{u"list"_s} << QByteArray() << broken << notJson;
    QTest::newRow("list --json") << QStringList{u"list"_s, u"--json"_s} << QByteArray() << broken << notJson;
    QTest::newRow("status --json") << QStringList{u"status"_s, u"--json"_s} << QByteArray() << broken
                                   << notJson;
    QTest::newRow("add") << QStringList{u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"x"_s} << QByteArray()
                         << broken << notJson;
    QTest::newRow("edit") << QStringList{u"edit"_s, u"x"_s, u"--port"_s, u"1"_s} << QByteArray() << broken
                          << notJson;
    QTest::newRow("remove") << QStringList{u"remove"_s, u"x"_s} << QByteArray() << broken << notJson;
    // With input, so that the command has a password in hand when it finds the list unreadable.
    QTest::newRow("password") << QStringList{u"password"_s, u"x"_s} << QByteArray("secret\n") << broken
                              << notJson;
    QTest::newRow("mount") << QStringList{u"mount"_s, u"x"_s} << QByteArray() << broken << notJson;
    QTest::newRow("unmount") << QStringList{u"unmount"_s, u"x"_s} << QByteArray() << broken << notJson;
    QTest::newRow("unmount-all") << QStringList{u"unmount-all"_s} << QByteArray() << broken << notJson;
    // Copying or writing out a value this deep would overflow the stack.
    const QByteArray deep = listWithNestedMember(50'000);
    const QString tooDeep = u"the data nests deeper than 256 levels"_s;
    QTest::newRow("list, nested 50,000 deep") << QStringList{u"list"_s} << QByteArray() << deep << tooDeep;
    QTest::newRow("list --json, nested 50,000 deep")
        << QStringList{u"list"_s, u"--json"_s} << QByteArray() << deep << tooDeep;
    QTest::newRow("add, nested 50,000 deep")
        << QStringList{u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"x"_s} << QByteArray() << deep << tooDeep;
}

// Writes a damaged list straight into the settings file and runs one command on it. Whatever the
// command, the bytes must stay the same, for they may be all that is left of the user's shares.
void TestCli::unreadableListIsLeftAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    // Written by something else: a list this version cannot read must survive every command.
    QSettings(m_env->settingsFile(), QSettings::IniFormat).setValue(ShareStore::key, document);
    // The QSettings above is a temporary, which writes its value to the file when it is destroyed
    // at the end of its statement. Read any earlier, the file would not hold the damaged list yet.
    const QByteArray before = settingsBytes();
    // settingsBytes gives an empty array for a missing file too; without this check two empty
    // readings could pass for an unchanged list.
    QVERIFY(!before.isEmpty());

    const CliRun run = runCli(arguments, input);
    verifyOneErrorLineAndNoChange(run, before);
    QCOMPARE(run.exitCode, 1);
    const QString line = run.errLines().constFirst();
    QVERIFY2(line.contains(u"cannot be read"_s), qPrintable(line));
    QVERIFY2(line.contains(u"Failed to decode shares: "_s + reason), qPrintable(line));
    // A read changes nothing, so it says nothing of changes.
    if (arguments.first() == u"list"_s || arguments.first() == u"status"_s)
        QVERIFY2(!line.contains(u"changed"_s), qPrintable(line));
    // The line names the file, so that the user can find the list to mend or move it.
    QVERIFY(line.contains(m_env->settingsFile()));
}

// The commands that have to change the keyring: storing a password, removing it, and removing a
// share together with its password.
void TestCli::unreachableKeychainChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("password") << QStringList{u"password"_s, u"locked"_s} << QByteArray("new\n");
    QTest::newRow("password, empty") << QStringList{u"password"_s, u"locked"_s} << QByteArray("\n");
    QTest::newRow("remove") << QStringList{u"remove"_s, u"locked"_s} << QByteArray();
}

void TestCli::unreachableKeychainChangesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    const SSHFSShare share = store(makeShare(u"locked"_s));
    KeychainService::storePassword(u"old"_s, share.keychainAccount());
    const QByteArray before = settingsBytes();

    // Only the program runs without a session bus. The test keeps its own connection, which it
    // needs to store the old password before and to read it after.
    const CliRun run = runCli(arguments, input, withoutSessionBus());
    verifyOneErrorLineAndNoChange(run, before);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("keyring"), run.err.constData());
    // For remove this means that share and password stay together: the share is not dropped from
    // the list while its password cannot be deleted.
    QCOMPARE(storedPassword(share), std::optional(u"old"_s));
    KeychainService::deletePassword(share.keychainAccount());
}

// Listens on the bus as another running program would and expects to hear of each kind of change.
// The listener and the spy have to be there before the first command runs, or its announcement
// would be missed.
void TestCli::changesAreAnnounced()
{
    ShareChangeBus bus;
    QVERIFY(bus.listen());
    QSignalSpy announced(&bus, &ShareChangeBus::sharesChanged);
    // The order counts: add creates the share that the next two change, and remove comes last.
    const QList<QPair<QStringList, QByteArray>> changes{
        {{u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"told"_s}, {}},
        {{u"edit"_s, u"told"_s, u"--port"_s, u"2"_s}, {}},
        {{u"password"_s, u"told"_s}, "pw\n"},
        {{u"remove"_s, u"told"_s}, {}},
    };
    for (const auto &[arguments, input] : changes) {
        // Cleared before the run, not after it, so that what arrives during the run is kept and
        // what an earlier command caused is not counted.
        announced.clear();
        QCOMPARE(runCli(arguments, input).exitCode, 0);
        // It may have arrived while the program ran.
        QTRY_VERIFY2(!announced.isEmpty(), qPrintable(arguments.join(u' ')));
    }
    // Reading announces nothing: the bus keeps the order, so a change made after it is the only
    // announcement that comes.
    announced.clear();
    QCOMPARE(runCli({u"list"_s}).exitCode, 0);
    QCOMPARE(runCli({u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"after"_s}).exitCode, 0);
    QTRY_VERIFY(!announced.isEmpty());
    // Exactly one: had list announced something, that would have arrived before the announcement
    // of add and made it two.
    QCOMPARE(announced.size(), 1);
}

// The bus serves the keyring and the announcements, and neither is needed to add a share or edit
// its port. Both commands must succeed without it.
void TestCli::worksWithoutASessionBus()
{
    const CliRun added =
        runCli({u"add"_s, u"--host"_s, u"h"_s, u"--name"_s, u"busless"_s}, {}, withoutSessionBus());
    QCOMPARE(added.exitCode, 0);
    // That nobody could be told of the change is not worth a warning.
    QCOMPARE(added.err, QByteArray());
    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    QCOMPARE(shares.size(), 1);
    QCOMPARE(shares.constFirst().idText().toUtf8(), added.out.trimmed());
    QCOMPARE(runCli({u"edit"_s, u"busless"_s, u"--port"_s, u"2"_s}, {}, withoutSessionBus()).exitCode, 0);
    // QCOMPARE wants the same type on both sides, hence the qint64.
    QCOMPARE(ShareStore::shared().loadShares().constFirst().port, qint64(2));
}

void TestCli::unwritableSettingsAreReported()
{
    // A file where the settings folder belongs: the list cannot be written, whoever runs the test.
    const QString folder = QFileInfo(m_env->settingsFile()).path();
    QFile blocker(folder);
    // Opening creates the file, which works only while no folder of that name exists. This has to
    // come before anything is stored in the settings.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // add reads the list first, for a mount point no other share has: that read tells it.
    const CliRun run = runCli({u"add"_s, u"--host"_s, u"h"_s});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.errLines().size(), 1);
    // The folder in the path is a plain file, so the system's own reason is "Not a directory", and
    // the error line has to pass it on.
    QVERIFY2(run.err.contains("cannot be read") && run.err.contains("Not a directory"), run.err.constData());
}

void TestCli::helpForEveryCommand()
{
    const CliRun help = runCli({u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("--json"));
    const QStringList commands{u"list"_s, u"status"_s, u"mount"_s,  u"unmount"_s, u"unmount-all"_s,
                               u"add"_s,  u"edit"_s,   u"remove"_s, u"password"_s};
    for (const QString &command : commands) {
        // The line break and two spaces before the name and the space after it make this match a
        // whole entry: mount is not found inside unmount, nor unmount in unmount-all.
        QVERIFY2(help.out.contains("\n  " + command.toUtf8() + ' '), qPrintable(command));
        // Some of these need a SHARE, and none is given: --help has to be answered before missing
        // arguments are checked.
        const CliRun own = runCli({command, u"--help"_s});
        QCOMPARE(own.exitCode, 0);
        QVERIFY2(own.out.startsWith("Usage: hollowmere-cli " + command.toUtf8() + ' '), own.out.constData());
    }
    const CliRun version = runCli({u"--version"_s});
    QCOMPARE(version.exitCode, 0);
    // Only the program's name is checked, so a new version number does not touch this test.
    QVERIFY(version.out.startsWith("hollowmere-cli "));
}

// Runs the tests with a QCoreApplication, so no display is needed, while there is still an event
// loop for the bus signals and the waiting checks. The include after it brings in the moc code for
// TestCli, needed here because the class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
