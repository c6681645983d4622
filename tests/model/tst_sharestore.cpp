#include "StdoutCapture.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"

#include "fixtures/TestEnvironment.h"
#include "model/BoundedJson.h"
#include "model/ShareStore.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

namespace {

QList<SSHFSShare> loadLogged(QStringList *lines)
{
    StdoutCapture out;
    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    *lines = out.lines();
    return shares;
}

QByteArray recordList(std::initializer_list<ordered_json> records, int indent = -1)
{
    ordered_json array = ordered_json::array();
    for (const ordered_json &record : records)
        array.push_back(record);
    return QByteArray::fromStdString(array.dump(indent));
}

// Another writer of the settings file: gets the file name and the value to store.
using Writer = std::function<void(const QString &, const QByteArray &)>;

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(ShareStore::Change)

class TestShareStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void emptyStore_data();
    void emptyStore();
    void saveThenLoad_data();
    void saveThenLoad();
    void seesChangesFromOutside_data();
    void seesChangesFromOutside();
    void unreadableListIsLeftAlone_data();
    void unreadableListIsLeftAlone();
    void untouchedRecordsKeepTheirBytes_data();
    void untouchedRecordsKeepTheirBytes();
    void nestingIsBounded_data();
    void nestingIsBounded();
    void linkedSettingsFileStaysLinked_data();
    void linkedSettingsFileStaysLinked();

private:
    // Written as another QSettings object would, bypassing the store.
    void storeRaw(const QVariant &value) const;
    QVariant storedValue() const;
    // The list's line exactly as the settings file has it.
    QByteArray storedLine() const;
    void writeRawLine(const QByteArray &line) const;
    // What the settings folder holds besides the lock.
    QStringList filesBeside() const;

    // Qt resolves the settings path once per process, so one environment serves every test.
    TestEnvironment m_env;
};

void TestShareStore::init()
{
    QVERIFY(QFileInfo(m_env.settingsFile()).absolutePath().startsWith(m_env.root()));
    QDir(UserSettings::directory()).removeRecursively();
}

void TestShareStore::storeRaw(const QVariant &value) const
{
    QSettings settings(m_env.settingsFile(), QSettings::IniFormat);
    settings.setValue(ShareStore::key, value);
    settings.sync();
}

QVariant TestShareStore::storedValue() const
{
    return QSettings(m_env.settingsFile(), QSettings::IniFormat).value(ShareStore::key);
}

QByteArray TestShareStore::storedLine() const
{
    QFile file(m_env.settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    const auto found = std::find_if(lines.cbegin(), lines.cend(),
                                    [](const QByteArray &line) { return line.startsWith("SSHFS_SHARES="); });
    return found == lines.cend() ? QByteArray() : *found;
}

void TestShareStore::writeRawLine(const QByteArray &line) const
{
    QDir().mkpath(QFileInfo(m_env.settingsFile()).path());
    QFile file(m_env.settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + line + "\nconnectionInterval=3\n");
}

QStringList TestShareStore::filesBeside() const
{
    QStringList files = QFileInfo(m_env.settingsFile()).dir().entryList(QDir::Files | QDir::Hidden);
    // The lock's file comes with the first transaction and stays.
    files.removeIf([](const QString &name) { return name.endsWith(QLatin1String(".flock")); });
    return files;
}

void TestShareStore::emptyStore_data()
{
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("no value") << QVariant();
    QTest::newRow("empty array") << QVariant(QByteArray("[]"));
}

void TestShareStore::emptyStore()
{
    QFETCH(QVariant, stored);
    if (stored.isValid())
        storeRaw(stored);

    QStringList lines;
    QVERIFY(loadLogged(&lines).isEmpty());
    QCOMPARE(lines, QStringList());
    const auto read = ShareStore::shared().readShares(nullptr);
    QVERIFY(read && read->isEmpty());
}

void TestShareStore::saveThenLoad_data()
{
    QTest::addColumn<QList<SSHFSShare>>("shares");

    QTest::newRow("empty list") << QList<SSHFSShare>();
    QTest::newRow("one record") << QList<SSHFSShare>{makeShare()};
    SSHFSShare text = withOptionals(makeShare(QStringLiteral("Übersicht ☃")));
    text.password = QString();
    text.port = -1;
    QTest::newRow("order kept, mixed records") << QList<SSHFSShare>{
        makeShare(QStringLiteral("zeta")), text, withOptionals(makeShare(QStringLiteral("alpha"))),
        makeShare(QStringLiteral("mu"))};
}

void TestShareStore::saveThenLoad()
{
    QFETCH(QList<SSHFSShare>, shares);

    QVERIFY(writeShares(shares));
    QStringList lines;
    QCOMPARE(loadLogged(&lines), shares);
    QCOMPARE(lines, QStringList());

    // The stored form others read: a byte array holding the JSON array under the one key.
    const QVariant value = storedValue();
    QCOMPARE(value.typeId(), QMetaType::QByteArray);
    QCOMPARE(value.toByteArray(), ShareStore::encode(shares));
    const ordered_json array = ordered_json::parse(value.toByteArray().toStdString());
    QVERIFY(array.is_array());
    QCOMPARE(qsizetype(array.size()), shares.size());
}

void TestShareStore::seesChangesFromOutside_data()
{
    QTest::addColumn<Writer>("writer");

    QTest::newRow("another QSettings object") << Writer([](const QString &file, const QByteArray &value) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(ShareStore::key, value);
        settings.sync();
    });
    // As another process does it: a whole new file put in place of the old one.
    QTest::newRow("file replaced") << Writer([](const QString &file, const QByteArray &value) {
        QTemporaryDir side;
        const QString sideFile = side.filePath(QStringLiteral("side.ini"));
        {
            QSettings settings(sideFile, QSettings::IniFormat);
            settings.setValue(ShareStore::key, value);
        }
        QFile in(sideFile);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const QDateTime before = QFileInfo(file).lastModified();
        QSaveFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        QVERIFY(out.commit());
        // A file of the same size written a moment later must not pass for the old one.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime));
    });
}

void TestShareStore::seesChangesFromOutside()
{
    QFETCH(Writer, writer);

    ShareStore &store = ShareStore::shared();
    const SSHFSShare before = makeShare(QStringLiteral("before"));
    QVERIFY(writeShares({before}));
    QCOMPARE(store.loadShares(), QList<SSHFSShare>{before});

    // Same length in every field, so the file keeps its size.
    SSHFSShare after = before;
    after.id = QUuid::createUuid();
    after.name = QStringLiteral("after!");
    const QByteArray document = ShareStore::encode({after});
    QCOMPARE(document.size(), ShareStore::encode({before}).size());

    writer(m_env.settingsFile(), document);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(store.loadShares(), QList<SSHFSShare>{after});
}

void TestShareStore::unreadableListIsLeftAlone_data()
{
    // Invalid: a line written by hand.
    QTest::addColumn<QVariant>("stored");

    ordered_json lacking = makeShare().toJson();
    lacking.erase("autoMountOnLogin");
    const QByteArray lackingList = recordList({lacking});
    QTest::newRow("record lacking autoMountOnLogin") << QVariant(lackingList);

    // One bad record spoils the list: a partial list saved back would drop the rest for good.
    ordered_json newer = makeShare().toJson();
    newer["authMethod"] = "certificate";
    const QByteArray mixed = recordList({makeShare().toJson(), newer}, 2);
    QTest::newRow("second record unreadable") << QVariant(mixed);

    const QByteArray binary("\xff\xfe\x00[{\"id\":\r\n\t\\ \"\x01", 16);
    QTest::newRow("not JSON, with NUL and high bytes") << QVariant(binary);

    // Copying or writing out a value this deep would overflow the stack.
    QTest::newRow("a member nested 50,000 deep") << QVariant(listWithNestedMember(50'000));

    const QByteArray object(R"({"shares":[]})");
    QTest::newRow("object instead of array") << QVariant(object);

    // A value we did not write: not taken for a list, but kept all the same.
    const QString text = QString::fromUtf8(ShareStore::encode({makeShare(QStringLiteral("Grüße"))}));
    QTest::newRow("text instead of bytes") << QVariant(text);
    // Without @ByteArray, by hand: the settings layer splits it at its commas into a list of texts.
    QTest::newRow("hand-written value, a list of texts") << QVariant();
}

void TestShareStore::unreadableListIsLeftAlone()
{
    QFETCH(QVariant, stored);
    ShareStore &store = ShareStore::shared();
    if (stored.isValid())
        storeRaw(stored);
    else
        writeRawLine(R"(SSHFS_SHARES=[{"id":1, "name":"x"}])");
    const QByteArray line = storedLine();
    const QStringList files = filesBeside();
    stored = storedValue();

    QStringList lines;
    QCOMPARE(loadLogged(&lines), QList<SSHFSShare>());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("Failed to decode shares: ")), qPrintable(lines.first()));

    // A change, even one that would replace the whole list, writes nothing over it.
    QString error;
    {
        StdoutCapture out;
        QVERIFY(!store.transact(
            [](QList<SSHFSShare> &shares, QString *) {
                shares = {makeShare(QStringLiteral("fresh"))};
                return true;
            },
            &error));
        lines = out.lines();
    }
    QVERIFY2(error.startsWith(QStringLiteral("the share list in %1 cannot be read, so nothing was changed: ")
                                  .arg(m_env.settingsFile())),
             qPrintable(error));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("Failed to decode shares: ")), qPrintable(lines.first()));
    QCOMPARE(storedLine(), line);
    QCOMPARE(storedValue(), stored);
    QCOMPARE(filesBeside(), files);
}

void TestShareStore::untouchedRecordsKeepTheirBytes_data()
{
    QTest::addColumn<bool>("escaped");
    QTest::addColumn<ShareStore::Change>("change");
    const auto other = [](QList<SSHFSShare> &shares) {
        return std::find_if(shares.begin(), shares.end(),
                            [](const SSHFSShare &share) { return share.name == u"other"_s; });
    };
    const QList<std::pair<const char *, ShareStore::Change>> changes{
        {"add",
         [added = makeShare(u"added"_s)](QList<SSHFSShare> &shares, QString *) {
             shares.append(added);
             return true;
         }},
        {"update",
         [other](QList<SSHFSShare> &shares, QString *) {
             other(shares)->port = 2222;
             return true;
         }},
        {"remove", [other](QList<SSHFSShare> &shares, QString *) {
             shares.erase(other(shares));
             return true;
         }}};
    for (const auto &[name, change] : changes) {
        // By hand, the bytes as they are; by QSettings, escaped.
        QTest::addRow("%s, bytes in the line", name) << false << change;
        QTest::addRow("%s, escaped in the line", name) << true << change;
    }
}

// Bytes that are not UTF-8 read as U+FFFD, and a change of another share keeps them.
void TestShareStore::untouchedRecordsKeepTheirBytes()
{
    QFETCH(bool, escaped);
    QFETCH(ShareStore::Change, change);
    // An older version's spelling too: blanks, and a member it did not write yet.
    ordered_json kept = makeShare(u"k@pt"_s).toJson();
    kept.erase("showInFileManager");
    const QByteArray keptText =
        QByteArray::fromStdString(kept.dump()).replace("\"k@pt\"", "\"k\xff\xfe\xc3pt\"").replace(",", ", ");
    const QByteArray document = "[" + keptText + "," + ShareStore::encode({makeShare(u"other"_s)}).mid(1);
    if (escaped)
        storeRaw(document);
    else
        writeRawLine("SSHFS_SHARES=\"@ByteArray(" +
                     QByteArray(document).replace("\\", "\\\\").replace("\"", "\\\"") + ")\"");
    // QSettings itself would read the bytes in the line as UTF-8.
    if (escaped)
        QCOMPARE(storedValue().toByteArray(), document);
    const auto read = ShareStore::shared().readShares(nullptr);
    QVERIFY(read && read->size() == 2);
    QCOMPARE(read->first().name, u"k\uFFFD\uFFFD\uFFFDpt"_s);

    QString error;
    QVERIFY2(ShareStore::shared().transact(change, &error), qPrintable(error));
    const QByteArray written = storedValue().toByteArray();
    QVERIFY2(written.startsWith("[" + keptText), written.constData());
    QList<SSHFSShare> expected = *read;
    QVERIFY(change(expected, nullptr));
    QCOMPARE(ShareStore::shared().loadShares(), expected);
}

void TestShareStore::nestingIsBounded_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("readable");
    // The list and the share are two of the levels.
    QTest::newRow("at the limit") << listWithNestedMember(BoundedJson::maxDepth - 2) << true;
    QTest::newRow("one level deeper") << listWithNestedMember(BoundedJson::maxDepth - 1) << false;
    QTest::newRow("50,000 levels") << listWithNestedMember(50'000) << false;
    // Brackets inside texts nest nothing, after an escaped quote too.
    SSHFSShare brackets = makeShare(QString(1000, u'['));
    brackets.options = QStringLiteral("\\\"") + QString(1000, u'{');
    QTest::newRow("brackets in texts") << ShareStore::encode({brackets}) << true;
}

void TestShareStore::nestingIsBounded()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, readable);
    QString error;
    const auto shares = ShareStore::decode(document, &error);
    QCOMPARE(shares.has_value(), readable);
    if (!readable) {
        QCOMPARE(error, QStringLiteral("the data nests deeper than 256 levels"));
        return;
    }
    // Read whole: written back, it is the same document.
    QCOMPARE(ShareStore::encode(*shares), document);
}

void TestShareStore::linkedSettingsFileStaysLinked_data()
{
    QTest::addColumn<QString>("linkTo");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("absolute link") << u"%1/dotfiles/Hollowmere.ini"_s << true;
    QTest::newRow("relative link") << u"../../dotfiles/Hollowmere.ini"_s << true;
    QTest::newRow("link to a link") << u"%1/dotfiles/link.ini"_s << true;
    QTest::newRow("link to a file not there yet") << u"%1/dotfiles/Hollowmere.ini"_s << false;
}

// Dotfile managers keep the file in a repository of their own and link it into place: changes
// go through the link into that file, and the link stays a link.
void TestShareStore::linkedSettingsFileStaysLinked()
{
    QFETCH(QString, linkTo);
    QFETCH(bool, targetExists);
    const QString settings = m_env.settingsFile();
    QDir dotfiles(m_env.root() + u"/dotfiles"_s);
    dotfiles.removeRecursively();
    QVERIFY(QDir().mkpath(dotfiles.path()));
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
    const QString target = dotfiles.filePath(u"Hollowmere.ini"_s);
    if (targetExists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nconnectionInterval=7\n");
    }
    QVERIFY(QFile::link(u"Hollowmere.ini"_s, dotfiles.filePath(u"link.ini"_s)));
    const QString pointed = linkTo.contains(u"%1"_s) ? linkTo.arg(m_env.root()) : linkTo;
    QCOMPARE(::symlink(QFile::encodeName(pointed).constData(), QFile::encodeName(settings).constData()), 0);

    const QList<SSHFSShare> shares{makeShare(u"linked"_s)};
    QVERIFY(writeShares(shares));
    QVERIFY(UserSettings::setValue(u"lastUpdateCheck"_s, 5));

    QVERIFY(QFileInfo(settings).isSymLink());
    QCOMPARE(QFileInfo(settings).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
    QVERIFY(!QFileInfo(target).isSymLink());
    QCOMPARE(ShareStore::shared().loadShares(), shares);
    const QSettings written(target, QSettings::IniFormat);
    QCOMPARE(written.value(ShareStore::key).toByteArray(), ShareStore::encode(shares));
    QCOMPARE(written.value(u"lastUpdateCheck"_s).toInt(), 5);
    if (targetExists)
        QCOMPARE(written.value(u"connectionInterval"_s).toInt(), 7);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
    // The lock sits beside the name the programs know; nothing is left in the linked folder.
    QVERIFY(QFileInfo::exists(settings + u".flock"_s));
    QCOMPARE(dotfiles.entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{u"Hollowmere.ini"_s, u"link.ini"_s}));
    QCOMPARE(filesBeside(), QStringList{u"Hollowmere.ini"_s});
    QFile::remove(settings);
}

QTEST_GUILESS_MAIN(TestShareStore)
#include "tst_sharestore.moc"
