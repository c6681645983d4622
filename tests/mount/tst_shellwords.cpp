/*
 * Checks how ShellWords::split cuts a line of text into words, using a table of inputs with the
 * words expected from each. Rows that a real shell can read without expanding or running something
 * are also given to /bin/sh, so the expected words are themselves held against the shell's own
 * quoting rules. The remaining rows pin down where split differs on purpose: operators,
 * substitutions and newlines have no special power, and an unclosed quote is no error.
 */
#include "mount/ssh/ShellWords.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The words /bin/sh makes of a command line, each printed with a NUL after it.
QStringList wordsFromShell(const QString &commandLine)
{
    QProcess shell;
    // The line goes in unquoted, so the shell parses it as code; a row may come here only if that
    // is harmless. printf repeats its format for each word, but prints one NUL even for no words
    // at all, which reads back as one empty word. Rows that expect no words therefore cannot be
    // checked this way.
    shell.start(u"/bin/sh"_s, {u"-c"_s, u"printf '%s\\0' "_s + commandLine});
    if (!shell.waitForFinished() || shell.exitCode() != 0)
        return {u"<shell failed>"_s};
    QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
    // Each word ends in a NUL, so "a" and "b" split into "a", "b" and an empty piece, which is
    // dropped here.
    words.removeLast();
    return words;
}

} // namespace

class TestShellWords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void split_data();
    void split();
};

void TestShellWords::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // a real shell must read these the same way; the others it would expand or run
    QTest::addColumn<bool>("checkWithShell");

    QTest::newRow("empty") << QString() << QStringList() << false;
    QTest::newRow("blank only") << u" \t\n  "_s << QStringList() << false;
    QTest::newRow("runs of blanks separate") << u"  a \t b  "_s << QStringList{u"a"_s, u"b"_s} << true;
    // to a shell a newline ends the command; to us it is one more blank
    QTest::newRow("newlines separate") << u"a\n\nb\n"_s << QStringList{u"a"_s, u"b"_s} << false;
    QTest::newRow("single quotes are literal")
        << u"'a  b' 'x\\y $HOME \"q\"'"_s << QStringList{u"a  b"_s, u"x\\y $HOME \"q\""_s} << true;
    QTest::newRow("double quotes group") << u"\"a  b\" c"_s << QStringList{u"a  b"_s, u"c"_s} << true;
    QTest::newRow("double quotes: backslash escapes $ ` \" and backslash")
        << u"\"\\$ \\` \\\" \\\\\""_s << QStringList{u"$ ` \" \\"_s} << true;
    QTest::newRow("double quotes: other backslashes stay")
        << u"\"\\a\\n\\'\""_s << QStringList{u"\\a\\n\\'"_s} << true;
    QTest::newRow("double quotes: backslash-newline vanishes")
        << u"\"a\\\nb\""_s << QStringList{u"ab"_s} << true;
    QTest::newRow("unquoted backslash takes the next character")
        << u"a\\ b \\' \\\" \\\\ \\x"_s << QStringList{u"a b"_s, u"'"_s, u"\""_s, u"\\"_s, u"x"_s} << true;
    QTest::newRow("unquoted backslash-newline joins the word") << u"a\\\nb"_s << QStringList{u"ab"_s} << true;
    QTest::newRow("unquoted backslash-newline between words")
        << u"a \\\n b"_s << QStringList{u"a"_s, u"b"_s} << true;
    QTest::newRow("backslash at the very end stays") << u"a\\"_s << QStringList{u"a\\"_s} << true;
    QTest::newRow("adjacent parts make one word") << u"a'b'\"c\"\\ d"_s << QStringList{u"abc d"_s} << true;
    QTest::newRow("empty quotes make empty words")
        << u"'' \"\""_s << QStringList{QString(), QString()} << true;
    QTest::newRow("empty quotes inside a word vanish") << u"a''b\"\"c"_s << QStringList{u"abc"_s} << true;
    QTest::newRow("each quote inside the other")
        << u"\"it's\" 'say \"hi\"'"_s << QStringList{u"it's"_s, u"say \"hi\""_s} << true;
    // A shell rejects an unclosed quote as a syntax error, so it cannot confirm these two rows.
    QTest::newRow("unclosed single quote runs to the end")
        << u"a 'b  c"_s << QStringList{u"a"_s, u"b  c"_s} << false;
    // the escaped quote does not close the string
    QTest::newRow("unclosed double quote runs to the end")
        << u"\"b \\\""_s << QStringList{u"b \""_s} << false;
    // The first quote opens a string here, so both semicolons are inside it. The shell too sees
    // plain text joined to the x and runs no touch.
    QTest::newRow("quote breaking out of a value")
        << u"-o x'; touch pwned; '"_s << QStringList{u"-o"_s, u"x; touch pwned; "_s} << true;
    QTest::newRow("command substitution is ordinary")
        << u"$(touch pwned)"_s << QStringList{u"$(touch"_s, u"pwned)"_s} << false;
    QTest::newRow("backquotes are ordinary")
        << u"`touch pwned`"_s << QStringList{u"`touch"_s, u"pwned`"_s} << false;
    QTest::newRow("operators are ordinary")
        << u"a;b|c&&d>e<f ; |"_s << QStringList{u"a;b|c&&d>e<f"_s, u";"_s, u"|"_s} << false;
    QTest::newRow("no expansion") << u"* ~ $HOME ${x} {a,b} \"$HOME\""_s
                                  << QStringList{u"*"_s,    u"~"_s,     u"$HOME"_s,
                                                 u"${x}"_s, u"{a,b}"_s, u"$HOME"_s}
                                  << false;
    QTest::newRow("non-ASCII") << u"'größe x' 日本"_s << QStringList{u"größe x"_s, u"日本"_s} << true;
}

void TestShellWords::split()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(bool, checkWithShell);
    // A mismatch ends the test here, before a shell is started.
    QCOMPARE(ShellWords::split(text), expected);
    if (checkWithShell)
        QCOMPARE(wordsFromShell(text), expected);
}

QTEST_GUILESS_MAIN(TestShellWords)
#include "tst_shellwords.moc"
