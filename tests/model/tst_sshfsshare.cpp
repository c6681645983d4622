/*
 * Checks how one SSHFSShare record is turned into JSON and back: its defaults, the names derived
 * from its id, equality, what toJson writes and what fromJson accepts or refuses. The tests start
 * from makeShare, often with withOptionals on top, change either the struct or its JSON object,
 * and compare the record read with the one expected. The member tables at the top drive several
 * tests, so a new field belongs there as well as in the pinned text of storedForm and the rows of
 * everyFieldCounts_data.
 */
#include "fixtures/Shares.h"

#include "model/SSHFSShare.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <limits>

using nlohmann::ordered_json;

namespace {

// Every member of the stored form, in the order it is written.
const char *const allMembers[] = {
    "id",
    "name",
    "host",
    "user",
    "password",
    "identityFilePath",
    "remotePath",
    "localMountPoint",
    "port",
    "volumeName",
    "options",
    "reconnect",
    "autoCache",
    "noReadahead",
    "directIO",
    "followSymlinks",
    "disableHardlink",
    "strictHostKeyChecking",
    "noAppleDouble",
    "kernelCache",
    "serverAliveInterval",
    "serverAliveIntervalUse",
    "serverAliveCountMax",
    "serverAliveCountMaxUse",
    "cacheTimeout",
    "cacheTimeoutUse",
    "deferPermissions",
    "autoMount",
    "authMethod",
    "autoMountOnLogin",
    "showInFileManager",
};

// Members that an older version did not write: a list without them still reads.
const char *const addedMembers[] = {"showInFileManager"};

// Compares the text with qstrcmp, since two equal literals need not share an address. Only
// rejects_data asks this, to leave out the "missing" row of a member that may be absent.
bool isAddedMember(const char *member)
{
    return std::any_of(std::begin(addedMembers), std::end(addedMembers),
                       [member](const char *added) { return qstrcmp(added, member) == 0; });
}

using OptionalField = std::optional<QString> SSHFSShare::*;
// Pairs each JSON name with a pointer to its struct field, so that a loop can reach both sides:
// share.*field is the value that belongs to object[member]. The type of the pointers admits only
// std::optional<QString> fields.
const std::pair<const char *, OptionalField> optionalFields[] = {
    {"password", &SSHFSShare::password},
    {"identityFilePath", &SSHFSShare::identityFilePath},
    {"options", &SSHFSShare::options},
};

bool isOptionalMember(const char *member)
{
    return std::any_of(std::begin(optionalFields), std::end(optionalFields),
                       [member](const auto &optional) { return qstrcmp(optional.first, member) == 0; });
}

// Gives the keys in the order they were inserted, which ordered_json keeps. With plain
// nlohmann::json they would come out sorted, and the order checks built on this would mean
// nothing.
QStringList keysOf(const ordered_json &object)
{
    QStringList keys;
    for (const auto &item : object.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

// Through the text form, as the store does, so that a value the parser reads back differently shows.
std::optional<SSHFSShare> throughText(const SSHFSShare &share, QString *error = nullptr)
{
    // Parsing can change a number's kind: a qint64 goes into the object as signed, but a
    // non-negative one such as 22 comes back from the text as unsigned. Handing toJson's object
    // straight to fromJson would never try that case.
    return SSHFSShare::fromJson(ordered_json::parse(share.toJson().dump()), error);
}

// Given in lower case while the expected texts are in upper case, so the tests also show that the
// case is converted on writing.
const QUuid fixedId = QUuid::fromString(QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"));

} // namespace

class TestSSHFSShare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void derivedNames();
    void storedForm();
    void everyFieldCounts_data();
    void everyFieldCounts();
    void roundTrip_data();
    void roundTrip();
    void acceptsEdgeValues_data();
    void acceptsEdgeValues();
    void rejects_data();
    void rejects();
    void unknownMembersAreWrittenBack();
    void olderListReadsAsShown();
};

// These values are what a record holds when nobody sets them. They are not a fallback for reading:
// apart from showInFileManager, a required member that is missing makes fromJson fail, as the rows
// of rejects_data show.
void TestSSHFSShare::defaults()
{
    const SSHFSShare share = makeShare();
    QCOMPARE(share.port, 22);
    QCOMPARE(share.serverAliveInterval, 15);
    QVERIFY(share.serverAliveIntervalUse);
    QCOMPARE(share.serverAliveCountMax, 3);
    QVERIFY(share.serverAliveCountMaxUse);
    QCOMPARE(share.cacheTimeout, 300);
    QVERIFY(!share.cacheTimeoutUse);
    QVERIFY(share.reconnect && share.autoCache && share.noReadahead && share.followSymlinks &&
            share.noAppleDouble && share.kernelCache);
    QVERIFY(!share.directIO && !share.disableHardlink && !share.strictHostKeyChecking &&
            !share.deferPermissions && !share.autoMount && !share.autoMountOnLogin);
    QCOMPARE(share.authMethod, SSHFSAuthMethod::identityFile);
    // The three optional texts start as absent, which is a different state from an empty text.
    QVERIFY(!share.password && !share.identityFilePath && !share.options);

    // Each new record is a new share.
    QVERIFY(!share.id.isNull());
    QVERIFY(makeShare().id != share.id);
}

void TestSSHFSShare::derivedNames()
{
    // The anchored pattern has to match the whole text, so braces, lower-case digits or anything
    // before or after the 36 characters fail here.
    const QRegularExpression canonical(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
    // A random id checks the form in general; the fixed one below checks the exact text and the
    // prefixes put before it.
    const SSHFSShare fresh = makeShare();
    QVERIFY2(canonical.match(fresh.idText()).hasMatch(), qPrintable(fresh.idText()));

    SSHFSShare share = makeShare();
    share.id = fixedId;
    QCOMPARE(share.idText(), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    QCOMPARE(share.keychainAccount(), QStringLiteral("share-0F8FAD5B-D9CB-469F-A165-70867728950E"));
    QCOMPARE(share.processTag(), QStringLiteral("Hollowmere-0F8FAD5B-D9CB-469F-A165-70867728950E"));

    // Read in lower case, written in upper case.
    ordered_json object = share.toJson();
    // Overwrites the upper-case text that toJson has just produced, keeping the other members
    // valid, so that only the id's case is under test.
    object["id"] = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const auto read = SSHFSShare::fromJson(object, nullptr);
    QVERIFY(read);
    QCOMPARE(read->id, fixedId);
    QCOMPARE(read->toJson()["id"].get<std::string>(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
}

void TestSSHFSShare::storedForm()
{
    // Pinned byte for byte: a list written by this version must read the same in the next one.
    SSHFSShare share = withOptionals(makeShare());
    // makeShare gives a new id on each call, so it must be replaced before the text can be
    // compared with a constant.
    share.id = fixedId;
    // All three optional members are set here because an absent one is not written at all, and the
    // pinned text is meant to cover each member.
    const QByteArray expected =
        R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"archive","host":"files.example.org",)"
        R"("user":"alice","password":"hunter2","identityFilePath":"/home/alice/.ssh/id_ed25519",)"
        R"("remotePath":"/srv/archive","localMountPoint":"/home/alice/Remote/archive","port":22,)"
        R"("volumeName":"archive","options":"allow_other,uid=1000","reconnect":true,"autoCache":true,)"
        R"("noReadahead":true,"directIO":false,"followSymlinks":true,"disableHardlink":false,)"
        R"("strictHostKeyChecking":false,"noAppleDouble":true,"kernelCache":true,"serverAliveInterval":15,)"
        R"("serverAliveIntervalUse":true,"serverAliveCountMax":3,"serverAliveCountMaxUse":true,)"
        R"("cacheTimeout":300,"cacheTimeoutUse":false,"deferPermissions":false,"autoMount":false,)"
        R"("authMethod":"identityFile","autoMountOnLogin":false,"showInFileManager":true})";
    QCOMPARE(QByteArray::fromStdString(share.toJson().dump()), expected);

    // Ties allMembers to what toJson really writes, in names and in order. A field added to the
    // struct's JSON but not to the table fails here, which keeps the loop in rejects_data
    // complete.
    QStringList names;
    for (const char *member : allMembers)
        names.append(QLatin1String(member));
    QCOMPARE(keysOf(share.toJson()), names);
}

// One row for each stored field, named after it, plus three for absent against empty texts. A
// change must give a value other than the base has: port goes from 22 to 2222, for example, and a
// flag is inverted instead of set, so it differs whatever its default is.
void TestSSHFSShare::everyFieldCounts_data()
{
    QTest::addColumn<SSHFSShare>("base");
    QTest::addColumn<ShareChange>("change");

    const SSHFSShare full = withOptionals(makeShare());
    // Has no optional texts, which the last three rows need: they go from absent to present but
    // empty.
    const SSHFSShare bare = makeShare();
    const auto row = [](const char *name, const SSHFSShare &base, ShareChange change) {
        QTest::newRow(name) << base << std::move(change);
    };
    row("id", full, [](SSHFSShare &s) { s.id = QUuid::createUuid(); });
    row("name", full, [](SSHFSShare &s) { s.name = QStringLiteral("other"); });
    row("host", full, [](SSHFSShare &s) { s.host = QStringLiteral("other.example.org"); });
    row("user", full, [](SSHFSShare &s) { s.user = QStringLiteral("bob"); });
    row("password", full, [](SSHFSShare &s) { s.password = QStringLiteral("hunter3"); });
    row("identityFilePath", full, [](SSHFSShare &s) { s.identityFilePath = QStringLiteral("/k"); });
    row("remotePath", full, [](SSHFSShare &s) { s.remotePath = QStringLiteral("/other"); });
    row("localMountPoint", full, [](SSHFSShare &s) { s.localMountPoint = QStringLiteral("/mnt/x"); });
    row("port", full, [](SSHFSShare &s) { s.port = 2222; });
    row("volumeName", full, [](SSHFSShare &s) { s.volumeName = QStringLiteral("other"); });
    row("options", full, [](SSHFSShare &s) { s.options = QStringLiteral("ro"); });
    row("reconnect", full, [](SSHFSShare &s) { s.reconnect = !s.reconnect; });
    row("autoCache", full, [](SSHFSShare &s) { s.autoCache = !s.autoCache; });
    row("noReadahead", full, [](SSHFSShare &s) { s.noReadahead = !s.noReadahead; });
    row("directIO", full, [](SSHFSShare &s) { s.directIO = !s.directIO; });
    row("followSymlinks", full, [](SSHFSShare &s) { s.followSymlinks = !s.followSymlinks; });
    row("disableHardlink", full, [](SSHFSShare &s) { s.disableHardlink = !s.disableHardlink; });
    row("strictHostKeyChecking", full,
        [](SSHFSShare &s) { s.strictHostKeyChecking = !s.strictHostKeyChecking; });
    row("noAppleDouble", full, [](SSHFSShare &s) { s.noAppleDouble = !s.noAppleDouble; });
    row("kernelCache", full, [](SSHFSShare &s) { s.kernelCache = !s.kernelCache; });
    row("serverAliveInterval", full, [](SSHFSShare &s) { s.serverAliveInterval = 30; });
    row("serverAliveIntervalUse", full,
        [](SSHFSShare &s) { s.serverAliveIntervalUse = !s.serverAliveIntervalUse; });
    row("serverAliveCountMax", full, [](SSHFSShare &s) { s.serverAliveCountMax = 5; });
    row("serverAliveCountMaxUse", full,
        [](SSHFSShare &s) { s.serverAliveCountMaxUse = !s.serverAliveCountMaxUse; });
    row("cacheTimeout", full, [](SSHFSShare &s) { s.cacheTimeout = 600; });
    row("cacheTimeoutUse", full, [](SSHFSShare &s) { s.cacheTimeoutUse = !s.cacheTimeoutUse; });
    row("deferPermissions", full, [](SSHFSShare &s) { s.deferPermissions = !s.deferPermissions; });
    row("autoMount", full, [](SSHFSShare &s) { s.autoMount = !s.autoMount; });
    // The default is identityFile, so password is the value that makes a difference.
    row("authMethod", full, [](SSHFSShare &s) { s.authMethod = SSHFSAuthMethod::password; });
    row("autoMountOnLogin", full, [](SSHFSShare &s) { s.autoMountOnLogin = !s.autoMountOnLogin; });
    row("showInFileManager", full, [](SSHFSShare &s) { s.showInFileManager = !s.showInFileManager; });
    // An empty optional is a value of its own, not the same as none.
    row("password absent vs empty", bare, [](SSHFSShare &s) { s.password = QString(); });
    row("identityFilePath absent vs empty", bare, [](SSHFSShare &s) { s.identityFilePath = QString(); });
    row("options absent vs empty", bare, [](SSHFSShare &s) { s.options = QString(); });
}

// A field left out of ==, toJson or fromJson shows here as a change that goes unseen or is lost.
void TestSSHFSShare::everyFieldCounts()
{
    // The checks run in two steps. First the copy must equal its base and stop doing so after the
    // change, which proves that == looks at the field. Then the changed record goes through the
    // text form, which proves that the field is both written and read. The second step leans on
    // the first: if == ignored the field, its loss on the way would go unnoticed.
    QFETCH(SSHFSShare, base);
    QFETCH(ShareChange, change);

    SSHFSShare changed = base;
    QVERIFY(changed == base);
    change(changed);
    // Compared from both sides, so that an equality that depends on the order of its operands is
    // noticed.
    QVERIFY(changed != base);
    QVERIFY(base != changed);

    const auto read = throughText(changed);
    QVERIFY(read);
    QCOMPARE(*read, changed);
}

void TestSSHFSShare::roundTrip_data()
{
    QTest::addColumn<SSHFSShare>("share");

    QTest::newRow("optionals absent") << makeShare();

    // An empty text has to be written as "" and read back as present. Were it dropped on writing,
    // it would come back as absent and the records would differ.
    SSHFSShare empty = makeShare();
    empty.password = QString();
    empty.identityFilePath = QString();
    empty.options = QString();
    QTest::newRow("optionals empty") << empty;

    QTest::newRow("optionals set") << withOptionals(makeShare());

    // Mixes characters of two, three and four UTF-8 bytes with a quote, a backslash and a line
    // break, which JSON has to escape. A conversion through Latin-1, or an escape applied twice,
    // would change the text.
    SSHFSShare text = makeShare(QStringLiteral("Büro ☃ 资料"));
    text.host = QStringLiteral("xn--bcher-kva.example");
    text.user = QStringLiteral("jürgen");
    text.password = QStringLiteral("pä\"ss\\wörd\n🔑");
    text.identityFilePath = QStringLiteral("/home/jürgen/.ssh/schlüssel");
    text.options = QStringLiteral("fsname=ñandú");
    QTest::newRow("non-ASCII and escaped text") << text;

    // These numbers make no sense as a port or an interval, but the record layer stores any qint64
    // and checks no narrower range. The extremes also show a detour through double, which cannot
    // hold the largest value exactly.
    SSHFSShare limits = makeShare();
    limits.port = std::numeric_limits<qint64>::min();
    limits.serverAliveInterval = std::numeric_limits<qint64>::max();
    limits.serverAliveCountMax = 0;
    limits.cacheTimeout = -1;
    QTest::newRow("integer limits") << limits;

    SSHFSShare flipped = withOptionals(makeShare());
    // The pointers let one loop invert all the flags. Each then differs from its default, so a
    // flag that was skipped in reading and left at its default shows in the comparison.
    for (bool *flag : {&flipped.reconnect, &flipped.autoCache, &flipped.noReadahead, &flipped.directIO,
                       &flipped.followSymlinks, &flipped.disableHardlink, &flipped.strictHostKeyChecking,
                       &flipped.noAppleDouble, &flipped.kernelCache, &flipped.serverAliveIntervalUse,
                       &flipped.serverAliveCountMaxUse, &flipped.cacheTimeoutUse, &flipped.deferPermissions,
                       &flipped.autoMount, &flipped.autoMountOnLogin, &flipped.showInFileManager})
        *flag = !*flag;
    flipped.authMethod = SSHFSAuthMethod::password;
    QTest::newRow("every flag flipped, password auth") << flipped;
}

void TestSSHFSShare::roundTrip()
{
    QFETCH(SSHFSShare, share);

    // Looks at the object before it becomes text, so a wrong set of members is found on the
    // writing side and not blamed on the reader.
    const ordered_json object = share.toJson();
    for (const auto &[member, field] : optionalFields) {
        // Absent means left out, never written as null.
        const std::optional<QString> &value = share.*field;
        // Presence must agree both ways: a set text is in the object even when it is empty, and an
        // unset one has no key at all.
        QCOMPARE(object.contains(member), value.has_value());
        if (value)
            QCOMPARE(QString::fromStdString(object[member].get<std::string>()), *value);
    }

    QString error;
    const auto read = throughText(share, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, share);
    // Asks for presence separately from ==, so that absent and empty passwords stay apart even if
    // equality should come to treat them alike.
    QCOMPARE(read->password.has_value(), share.password.has_value());
}

// Each row replaces or removes one member of a full record, and its function makes the same change
// to the struct that is expected from reading.
void TestSSHFSShare::acceptsEdgeValues_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QByteArray>("value"); // JSON text; empty leaves the member out
    QTest::addColumn<ShareChange>("expected");

    QTest::newRow("port at INT64 min")
        << QByteArray("port") << QByteArray("-9223372036854775808")
        << ShareChange([](SSHFSShare &s) { s.port = std::numeric_limits<qint64>::min(); });
    // The parser keeps this one as unsigned.
    QTest::newRow("port at INT64 max")
        << QByteArray("port") << QByteArray("9223372036854775807")
        << ShareChange([](SSHFSShare &s) { s.port = std::numeric_limits<qint64>::max(); });
    // The record has a random id at first, so the row passes only if the id really comes from the
    // lower-case text.
    QTest::newRow("lower-case id") << QByteArray("id")
                                   << QByteArray(R"("0f8fad5b-d9cb-469f-a165-70867728950e")")
                                   << ShareChange([](SSHFSShare &s) { s.id = fixedId; });
    for (const auto &[member, field] : optionalFields) {
        // The field pointer is captured by value because the function is stored in the row and
        // runs after this loop has ended. The full record has all three texts set, so clearing one
        // is a real change.
        const auto clear = ShareChange([field](SSHFSShare &s) { s.*field = std::nullopt; });
        QTest::addRow("%s null", member) << QByteArray(member) << QByteArray("null") << clear;
        QTest::addRow("%s missing", member) << QByteArray(member) << QByteArray() << clear;
    }
    // Written by a version from before the switch.
    QTest::newRow("showInFileManager missing reads as on")
        << QByteArray("showInFileManager") << QByteArray()
        << ShareChange([](SSHFSShare &s) { s.showInFileManager = true; });
    // Expects no change to the struct: a member nobody knows neither stops the reading nor counts
    // in the comparison.
    QTest::newRow("unknown member") << QByteArray("mountedBy") << QByteArray(R"({"a":[1,2]})")
                                    << ShareChange([](SSHFSShare &) {});
}

void TestSSHFSShare::acceptsEdgeValues()
{
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, value);
    QFETCH(ShareChange, expected);

    SSHFSShare share = withOptionals(makeShare());
    // The object has to be made before expected changes the share. Made afterwards, it would
    // already hold the expected values, and a row could pass without its edge value being
    // understood.
    ordered_json object = share.toJson();
    if (value.isEmpty())
        object.erase(member.toStdString());
    else
        object[member.toStdString()] = ordered_json::parse(value.toStdString());
    // From here the share is what reading should give, not what the object was made from.
    expected(share);

    QString error;
    const auto read = SSHFSShare::fromJson(object, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, share);
}

// Each row spoils one member of an otherwise valid record, so a refusal can only come from that
// member. The last rows replace the whole document instead.
void TestSSHFSShare::rejects_data()
{
    QTest::addColumn<QByteArray>("member"); // empty: value is the whole document
    QTest::addColumn<QByteArray>("value");  // JSON text; empty leaves the member out

    // No defaults are filled in: a record written without a member is not ours to guess at.
    for (const char *member : allMembers) {
        // For these, null and missing both read as absent, which acceptsEdgeValues covers.
        if (isOptionalMember(member))
            continue;
        // Null is refused even where absence is allowed. So host gets a "missing" and a "null"
        // row, showInFileManager only the "null" row, and password none.
        if (!isAddedMember(member))
            QTest::addRow("%s missing", member) << QByteArray(member) << QByteArray();
        QTest::addRow("%s null", member) << QByteArray(member) << QByteArray("null");
    }

    // The parser keeps 22.0 as a floating-point number. It is refused for its type, although its
    // value is whole.
    QTest::newRow("port as float") << QByteArray("port") << QByteArray("22.0");
    QTest::newRow("port fractional") << QByteArray("port") << QByteArray("22.5");
    QTest::newRow("port as string") << QByteArray("port") << QByteArray(R"("22")");
    QTest::newRow("port as boolean") << QByteArray("port") << QByteArray("true");
    // One past the qint64 maximum of 9223372036854775807. The parser still holds it exactly, as an
    // unsigned number, so a plain conversion to qint64 would wrap to a negative port instead of
    // failing.
    QTest::newRow("port past INT64 max") << QByteArray("port") << QByteArray("9223372036854775808");
    // One below the minimum fits neither integer type, so the parser turns it into a
    // floating-point number, as it does with 1e30 in the next row.
    QTest::newRow("port below INT64 min") << QByteArray("port") << QByteArray("-9223372036854775809");
    QTest::newRow("cacheTimeout far past range") << QByteArray("cacheTimeout") << QByteArray("1e30");

    // JSON keeps numbers and booleans apart, and so does the reader: 1 and 0 do not stand for true
    // and false.
    QTest::newRow("boolean as 1") << QByteArray("reconnect") << QByteArray("1");
    QTest::newRow("boolean as 0") << QByteArray("autoMountOnLogin") << QByteArray("0");
    QTest::newRow("boolean as string") << QByteArray("kernelCache") << QByteArray(R"("true")");
    QTest::newRow("showInFileManager as number") << QByteArray("showInFileManager") << QByteArray("1");
    QTest::newRow("showInFileManager as string")
        << QByteArray("showInFileManager") << QByteArray(R"("false")");

    // Names are matched exactly, case included: "password" is a valid value and "Password" is not.
    QTest::newRow("authMethod capitalised") << QByteArray("authMethod") << QByteArray(R"("Password")");
    QTest::newRow("authMethod unknown") << QByteArray("authMethod") << QByteArray(R"("publicKey")");
    QTest::newRow("authMethod empty") << QByteArray("authMethod") << QByteArray(R"("")");
    QTest::newRow("authMethod as number") << QByteArray("authMethod") << QByteArray("0");

    QTest::newRow("id garbage") << QByteArray("id") << QByteArray(R"("not-a-uuid")");
    QTest::newRow("id empty") << QByteArray("id") << QByteArray(R"("")");
    // Right in length and hyphens; only the last character, G, is not a hexadecimal digit.
    QTest::newRow("id non-hex digit")
        << QByteArray("id") << QByteArray(R"("0F8FAD5B-D9CB-469F-A165-70867728950G")");
    // The last group has 11 digits instead of 12.
    QTest::newRow("id one digit short")
        << QByteArray("id") << QByteArray(R"("0F8FAD5B-D9CB-469F-A165-70867728950")");
    // Only the canonical form is ever written, so nothing else is read.
    QTest::newRow("id braced") << QByteArray("id")
                               << QByteArray(R"("{0F8FAD5B-D9CB-469F-A165-70867728950E}")");
    QTest::newRow("id trailing newline")
        << QByteArray("id") << QByteArray(R"("0F8FAD5B-D9CB-469F-A165-70867728950E\n")");
    QTest::newRow("id leading space")
        << QByteArray("id") << QByteArray(R"(" 0F8FAD5B-D9CB-469F-A165-70867728950E")");
    QTest::newRow("id as number") << QByteArray("id") << QByteArray("42");

    QTest::newRow("name as number") << QByteArray("name") << QByteArray("7");
    QTest::newRow("host as array") << QByteArray("host") << QByteArray(R"(["a"])");
    QTest::newRow("password as number") << QByteArray("password") << QByteArray("1234");
    QTest::newRow("identityFilePath as object") << QByteArray("identityFilePath") << QByteArray("{}");
    QTest::newRow("options as boolean") << QByteArray("options") << QByteArray("false");

    // With an empty member name the value stands for the whole record. Each of these is valid
    // JSON, so the refusal has to come from fromJson and not from the parser.
    QTest::newRow("array instead of object") << QByteArray() << QByteArray("[]");
    QTest::newRow("string instead of object") << QByteArray() << QByteArray(R"("share")");
    QTest::newRow("null instead of object") << QByteArray() << QByteArray("null");
}

void TestSSHFSShare::rejects()
{
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, value);

    // Starts from a record that reads without error, as the other tests show, and spoils it in one
    // of three ways: the whole document replaced, one member removed, or one member given another
    // value.
    ordered_json object = withOptionals(makeShare()).toJson();
    if (member.isEmpty())
        object = ordered_json::parse(value.toStdString());
    else if (value.isEmpty())
        object.erase(member.toStdString());
    else
        object[member.toStdString()] = ordered_json::parse(value.toStdString());

    QString error;
    QVERIFY(!SSHFSShare::fromJson(object, &error));
    // The reason goes to the log, so it must say which member is at fault.
    QVERIFY(!error.isEmpty());
    // The quotes are part of the search. Without them an error about "serverAliveIntervalUse"
    // would also pass for one about serverAliveInterval. The rows that replace the whole document
    // have no member to name, so for them any reason will do.
    if (!member.isEmpty())
        QVERIFY2(error.contains(QLatin1Char('"') + QLatin1String(member) + QLatin1Char('"')),
                 qPrintable(error));
}

void TestSSHFSShare::unknownMembersAreWrittenBack()
{
    const SSHFSShare share = withOptionals(makeShare());
    ordered_json object = share.toJson();
    object["futureField"] = 42;
    // The braces make an object with the keys b and a, in that order. They are out of alphabetical
    // order on purpose, so that sorting anywhere on the way would change the text compared below.
    // The values cover nesting, null and a fraction.
    object["futureObject"] = {{"b", ordered_json::array({1, "two", nullptr})}, {"a", 1.5}};

    // The unknown members are kept beside the known fields while the record is in memory, so that
    // loading and saving a list does not drop what another program stored in it.
    const auto read = SSHFSShare::fromJson(object, nullptr);
    QVERIFY(read);
    // In the same order and form, after the known members.
    QCOMPARE(QByteArray::fromStdString(read->toJson().dump()), QByteArray::fromStdString(object.dump()));
    // They are no part of what the share is.
    QCOMPARE(*read, share);
}

// A record as the version before the file-manager switch wrote it: read as shown, written back
// with the switch as a plain boolean after the older members.
void TestSSHFSShare::olderListReadsAsShown()
{
    SSHFSShare share = makeShare();
    // Set to the opposite of the expected result. If the member were not really removed below,
    // reading would give false and the test would fail.
    share.showInFileManager = false;
    ordered_json older = share.toJson();
    older.erase("showInFileManager");
    // Confirms that the record now ends where the older form did, before it is used as one.
    QCOMPARE(keysOf(older).last(), QStringLiteral("autoMountOnLogin"));

    const auto read = SSHFSShare::fromJson(ordered_json::parse(older.dump()), nullptr);
    QVERIFY(read);
    QVERIFY(read->showInFileManager);
    // The absent switch must be filled in as a field of its own and leave nothing among the
    // members kept as unknown, from where it could be written a second time.
    QVERIFY(read->unknown.members.empty());
    const ordered_json written = read->toJson();
    QCOMPARE(keysOf(written).last(), QStringLiteral("showInFileManager"));
    // Checks the type as well as the value, since fromJson refuses a number or a text here: the
    // record written must be one that it can read again.
    QVERIFY(written["showInFileManager"].is_boolean());
    QCOMPARE(written["showInFileManager"].get<bool>(), true);
}

// Runs the tests with a core application and no GUI, so they need no display.
QTEST_GUILESS_MAIN(TestSSHFSShare)
#include "tst_sshfsshare.moc"
