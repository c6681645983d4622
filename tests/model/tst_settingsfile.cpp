/*
 * Holds SettingsFile, which handles the SSHFS_SHARES line as raw bytes, against QSettings in INI
 * format, mostly by giving both the same input. find() locates the line in the contents,
 * byteArrayValue() decodes that slice, byteArrayLine() encodes a value, withLine() puts the line
 * into the contents and write() stores the result. Most expected values are worked out by
 * QSettings at run time; only the raw byte cases state theirs, because the two differ there. The
 * last test compares UserSettings::setValue with QSettings in the same way.
 */
#include "fixtures/TestEnvironment.h"
#include "platform/SettingsFile.h"
#include "platform/UserSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The settings file as bytes must agree with QSettings both ways, byte for byte.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writtenLikeQSettings_data();
    void writtenLikeQSettings();
    void readLikeQSettings_data();
    void readLikeQSettings();
    void rawBytesAreKept_data();
    void rawBytesAreKept();
    void otherKeysStayAsTheyAre_data();
    void otherKeysStayAsTheyAre();
    void settingsReadAsQSettingsWroteThem_data();
    void settingsReadAsQSettingsWroteThem();

private:
    QString file(const QByteArray &contents = {}) const;
    QTemporaryDir m_dir;
    // Numbers the files so that each call of file() gives a new path, which keeps QSettings from
    // answering out of what it remembers of an earlier file. It is mutable because file() is
    // const.
    mutable int m_count = 0;
};

namespace {

constexpr QByteArrayView key("SSHFS_SHARES");

// Reads a settings file into a map of full key names, such as "Window/size". Comparing two maps
// checks names, values and types but not the order or spelling of the lines.
QMap<QString, QVariant> everything(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const QString &name : settings.allKeys())
        values.insert(name, settings.value(name));
    return values;
}

} // namespace

// Null and empty contents differ: null, the default, yields a path with no file behind it, while
// QByteArray("") would create an empty file.
QString TestSettingsFile::file(const QByteArray &contents) const
{
    const QString path = m_dir.filePath(u"%1.ini"_s.arg(++m_count));
    QFile out(path);
    if (!contents.isNull() && out.open(QIODevice::WriteOnly))
        out.write(contents);
    return path;
}

// In the row with digits after NUL the literal is split so that C++ does not read "12" or "af"
// into the escape before it. Its length of 8 is given because the text begins with a NUL, where a
// length count would stop at 0.
void TestSettingsFile::writtenLikeQSettings_data()
{
    QTest::addColumn<QByteArray>("value");
    QByteArray every;
    // The counter is an int, since a one-byte counter could never reach 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte)
        every += char(byte);
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("a JSON list") << QByteArray(R"([{"id":"A","name":"x y","port":22}])");
    QTest::newRow("every byte") << every;
    // A hex digit after a numeric escape is escaped too, or it would join the escape.
    QTest::newRow("digits after NUL and controls") << QByteArray("\0"
                                                                 "12\x01"
                                                                 "af\x7f"
                                                                 "9",
                                                                 8);
    QTest::newRow("quotes, backslashes, ; and =") << QByteArray(R"(a"b\c;d=e)");
    QTest::newRow("spaces at both ends") << QByteArray("  x  ");
    QTest::newRow("UTF-8") << QByteArray("Grüße ☃");
}

void TestSettingsFile::writtenLikeQSettings()
{
    QFETCH(QByteArray, value);
    const QString path = file();
    // The temporary QSettings is destroyed at the end of this statement and writes the file then,
    // so the bytes can be read right after it.
    QSettings(path, QSettings::IniFormat).setValue(QString::fromLatin1(key), value);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray contents = written.readAll();

    // Empty contents and a default Line mean a new file, so withLine() has to supply the section
    // header too for the whole file to match.
    QCOMPARE(SettingsFile::withLine({}, {}, SettingsFile::byteArrayLine(key, value)), contents);
    // The way back: the line found in what QSettings wrote must decode to the value that went in.
    const SettingsFile::Line found = SettingsFile::find(contents, key);
    QVERIFY(found.found);
    QCOMPARE(SettingsFile::byteArrayValue(contents.mid(found.start, found.length)), std::optional(value));
}

// The rows hold input alone. What each should yield is not written down, as the test asks
// QSettings for it.
void TestSettingsFile::readLikeQSettings_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("plain") << QByteArray("[General]\nSSHFS_SHARES=@ByteArray(abc)\n");
    QTest::newRow("spaces around") << QByteArray("[general]\n  SSHFS_SHARES =  @ByteArray(a b)  \t\n");
    QTest::newRow("quoted comma") << QByteArray("[General]\nSSHFS_SHARES=\"@ByteArray(a,b)\"\n");
    QTest::newRow("unquoted comma: a list") << QByteArray("[General]\nSSHFS_SHARES=@ByteArray(a,b)\n");
    QTest::newRow("hand-written JSON: a list")
        << QByteArray("[General]\nSSHFS_SHARES=[{\"id\":\"A\", \"name\":\"x\"}]\n");
    QTest::newRow("text") << QByteArray("[General]\nSSHFS_SHARES=abc\n");
    // Mixes escape forms: \x41 is hexadecimal for "A" and \102 is octal for "B" (64 + 2 = 66).
    // After them come a line break, an unknown escape, a quote and a \x without digits.
    QTest::newRow("escapes") << QByteArray("[General]\nSSHFS_SHARES=@ByteArray(\\x41\\102\\n\\q\\\"\\x)\n");
    QTest::newRow("comment after the value")
        << QByteArray("[General]\nSSHFS_SHARES=\"@ByteArray(a;b)\" ; note\n");
    QTest::newRow("continued line") << QByteArray("[General]\nSSHFS_SHARES=@ByteArray(a\\\nb)\n");
    QTest::newRow("the last of two wins")
        << QByteArray("[General]\nSSHFS_SHARES=@ByteArray(1)\nSSHFS_SHARES=@ByteArray(2)\n");
    // The second line belongs to the section Other and so is a different key, although it comes
    // later and has the same name.
    QTest::newRow("before any section, with a byte order mark")
        << QByteArray("\xef\xbb\xbfSSHFS_SHARES=@ByteArray(x)\n[Other]\nSSHFS_SHARES=@ByteArray(y)\n");
    QTest::newRow("only in another section") << QByteArray("[Other]\nSSHFS_SHARES=@ByteArray(y)\n");
    QTest::newRow("a comment line") << QByteArray("[General]\n;SSHFS_SHARES=@ByteArray(y)\n");
}

void TestSettingsFile::readLikeQSettings()
{
    QFETCH(QByteArray, contents);
    const QVariant expected = QSettings(file(contents), QSettings::IniFormat).value(QString::fromLatin1(key));
    const SettingsFile::Line found = SettingsFile::find(contents, key);
    // Two answers are checked apart: found says whether there is a line for the key at all, and
    // the value below says whether it holds a byte array. SSHFS_SHARES=abc is found but decodes to
    // nullopt.
    QCOMPARE(found.found, expected.isValid());
    // With no line found the slice comes from a Line that points at nothing, and decoding it must
    // give nullopt as well.
    const auto value = SettingsFile::byteArrayValue(contents.mid(found.start, found.length));
    if (expected.typeId() == QMetaType::QByteArray)
        QCOMPARE(value, std::optional(expected.toByteArray()));
    else
        QCOMPARE(value, std::nullopt);
}

void TestSettingsFile::rawBytesAreKept_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("value");
    // QSettings decodes them as UTF-8 and cuts that to Latin-1: "?" for all else.
    QTest::newRow("UTF-8") << QByteArray("SSHFS_SHARES=@ByteArray(\xc3\xbc \xe2\x98\x83)")
                           << QByteArray("\xc3\xbc \xe2\x98\x83");
    QTest::newRow("invalid UTF-8") << QByteArray("SSHFS_SHARES=@ByteArray(a\xff\xfe\xc3z)")
                                   << QByteArray("a\xff\xfe\xc3z");
    // A sequence cut short by an escape stays where it was.
    QTest::newRow("invalid UTF-8 before an escape")
        << QByteArray("SSHFS_SHARES=\"@ByteArray(\xc3\\\"x\xe2\\\\)\"") << QByteArray("\xc3\"x\xe2\\");
}

void TestSettingsFile::rawBytesAreKept()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, value);
    // The argument is a whole line, with the name and the equals sign, just as the slice from
    // find() is in the other tests.
    QCOMPARE(SettingsFile::byteArrayValue(line), std::optional(value));
}

// Covers the places where the line can go: a new file, a General section with or without the key,
// and files where that section is absent or stands last.
void TestSettingsFile::otherKeysStayAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("other keys in General")
        << QByteArray("[General]\nUnmountOnQuit=true\nconnectionInterval=3\n");
    QTest::newRow("the key among others") << QByteArray(
        "[General]\nA=1\nSSHFS_SHARES=@ByteArray(old)\nconnectionInterval=3\n\n[Window]\nsize=@Size(1 2)\n");
    QTest::newRow("only another section") << QByteArray("[Window]\nsize=@Size(1 2)\n");
    // The header has no line end, so the new line must not be glued onto it.
    QTest::newRow("General last, no line end") << QByteArray("[Window]\nsize=@Size(1 2)\n[General]");
    QTest::newRow("CRLF and a comment") << QByteArray("; hand-edited\r\n[General]\r\nx=\"a,b\"\r\n");
}

void TestSettingsFile::otherKeysStayAsTheyAre()
{
    QFETCH(QByteArray, contents);
    const QString before = file(contents);
    // QSettings reads the original first. The insert below then adds the key or replaces its old
    // value, and all else has to stay equal.
    QMap<QString, QVariant> expected = everything(before);
    const QByteArray value("[{\"id\":\"new\"}]");
    expected.insert(QString::fromLatin1(key), value);

    QString error;
    const QString after = file();
    // find() must run on the very contents that withLine() gets, because start and length are
    // offsets into them.
    QVERIFY(SettingsFile::write(after,
                                SettingsFile::withLine(contents, SettingsFile::find(contents, key),
                                                       SettingsFile::byteArrayLine(key, value)),
                                &error));
    QCOMPARE(everything(after), expected);
}

void TestSettingsFile::settingsReadAsQSettingsWroteThem_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    const QByteArray others("[General]\nA=1\nSSHFS_SHARES=@ByteArray(old)\nconnectionInterval=3\n\n"
                            "[Window]\nsize=@Size(1 2)\n");
    QTest::newRow("number, no file") << QByteArray() << u"connectionInterval"_s << QVariant(7);
    QTest::newRow("number in place") << others << u"connectionInterval"_s << QVariant(0);
    QTest::newRow("new boolean") << others << u"UnmountOnQuit"_s << QVariant(true);
    QTest::newRow("size") << others << u"PreferencesWindowSize"_s << QVariant(QSize(640, 480));
    // The 7 milliseconds show that the time is kept finer than whole seconds.
    QTest::newRow("date and time") << others << u"SULastCheckTime"_s
                                   << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 7)));
    QTest::newRow("text with quotes, commas, ; and a line break")
        << others << u"AboutCredits"_s << QVariant(u"a \"b\", c; d=e\n\\ Grüße"_s);
    QTest::newRow("empty text") << others << u"UpdateFeedURL"_s << QVariant(QString());
    QTest::newRow("CRLF and a comment")
        << QByteArray("; by hand\r\n[General]\r\nx=\"a,b\"\r\n") << u"hideDockIcon"_s << QVariant(false);
}

// Starts two files from the same contents, changes one through QSettings and the other through
// UserSettings, and compares all keys of both.
void TestSettingsFile::settingsReadAsQSettingsWroteThem()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    // A settings folder of its own for each case: QSettings remembers files it has read.
    const TestEnvironment environment;
    const QString path = environment.settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QSettings byQSettings(file(contents), QSettings::IniFormat);
    byQSettings.setValue(name, value);
    // Puts the change on disk before everything() opens the file through another object.
    byQSettings.sync();
    // Null contents leave the settings file absent, so setValue() has to create it. Otherwise the
    // end of this block closes the file, and its bytes are written out before setValue() reads
    // them.
    if (!contents.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }

    QVERIFY(UserSettings::setValue(name, value));
    QCOMPARE(everything(path), everything(byQSettings.fileName()));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
