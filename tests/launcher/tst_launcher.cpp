/*
 * Runs the launcher executable against a desktop entry written by the test, then compares its
 * standard output and the lines that a recorder program, named in that entry, left in a record
 * file. The environment, data directory and record path are set up before each test function and
 * belong to it alone. Names on the session bus are not part of that environment, so a test that
 * registers one also gives it up. Parsing of Exec values and the autostart entry are tested in
 * process, through DesktopEntry and LoginItems.
 */
#include "DesktopEntry.h"
#include "fixtures/TestEnvironment.h"
#include "platform/LoginItems.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

// The login launcher as a process, with its own XDG directories and the session's bus, and the
// autostart entry that registers it.
class TestLauncher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void execArguments_data();
    void execArguments();
    void quitsWhenTheAppRuns();
    void nameInOtherCaseDoesNotCount();
    void missingEntryLogsOnce();
    void startsTheEntryProgram();
    void failingExecLogsTheError();
    void loginItemOnAndOff();
    void loginItemWithoutLauncherFails();
    void freshLoginStartsTheAppOnce();

private:
    void writeEntry(const QString &exec);
    QString runLauncher();
    QStringList recorded() const;
    QString recorderWithSpaces() const;

    std::unique_ptr<TestEnvironment> m_env;
    QString m_dataHome;
    QString m_record;
};

void TestLauncher::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dataHome = QDir(m_env->root()).filePath(u"data"_s);
    m_record = QDir(m_env->root()).filePath(u"record.txt"_s);
}

void TestLauncher::cleanup()
{
    m_env.reset();
}

// Writes exec unchanged, so a caller whose path holds spaces must supply the quotes itself.
void TestLauncher::writeEntry(const QString &exec)
{
    QVERIFY(QDir().mkpath(m_dataHome + u"/applications"_s));
    QFile entry(m_dataHome + u"/applications/org.hollowmere.Hollowmere.desktop"_s);
    QVERIFY(entry.open(QIODevice::WriteOnly));
    // The second group has an Exec of its own: a reader that ignored group headers and took the
    // last one would start /bin/false, and nothing would be recorded.
    entry.write("[Desktop Entry]\nType=Application\nName=Hollowmere\nExec=" + exec.toUtf8() +
                "\n[Desktop Action Other]\nExec=/bin/false\n");
}

QString TestLauncher::runLauncher()
{
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_DATA_HOME"_s, m_dataHome);
    // Nothing here creates this directory, so an entry installed on the machine cannot be found in
    // place of the one under m_dataHome.
    env.insert(u"XDG_DATA_DIRS"_s, QDir(m_env->root()).filePath(u"nowhere"_s));
    env.insert(u"HOLLOWMERE_RECORD"_s, m_record);
    launcher.setProcessEnvironment(env);
    launcher.start(QStringLiteral(HOLLOWMERE_HELPER), {});
    // A failed run becomes a text that matches no expected output, so the caller's comparison
    // fails and shows it.
    if (!launcher.waitForFinished(15'000) || launcher.exitStatus() != QProcess::NormalExit ||
        launcher.exitCode() != 0)
        return u"launcher did not end cleanly"_s;
    return QString::fromUtf8(launcher.readAll());
}

// A missing file gives an empty list, so "not started" and "not written yet" look the same.
// Skipping empty parts removes the piece after the last newline, but would also hide an empty
// argument.
QStringList TestLauncher::recorded() const
{
    QFile file(m_record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Both the directory and the file name hold a space, so the path stays one argument only if
// quoting is written and read correctly.
QString TestLauncher::recorderWithSpaces() const
{
    const QString path = QDir(m_env->root()).filePath(u"my apps/argv recorder"_s);
    QDir().mkpath(QFileInfo(path).path());
    QFile::copy(QStringLiteral(ARGV_RECORDER), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestLauncher::execArguments_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain") << u"/usr/bin/hollowmere"_s << QStringList{u"/usr/bin/hollowmere"_s};
    QTest::newRow("field codes dropped")
        << u"hollowmere %U --x %f"_s << QStringList{u"hollowmere"_s, u"--x"_s};
    QTest::newRow("quoted path with spaces")
        << u"\"/opt/my apps/hm\" -a"_s << QStringList{u"/opt/my apps/hm"_s, u"-a"_s};
    // Without the C++ escaping the value is "a\"b\$c" d: the backslashes go, the quote and dollar
    // sign stay, and the space outside the quotes separates d.
    QTest::newRow("escapes inside quotes") << u"\"a\\\"b\\$c\" d"_s << QStringList{u"a\"b$c"_s, u"d"_s};
    QTest::newRow("percent sign") << u"prog 100%%"_s << QStringList{u"prog"_s, u"100%"_s};
    QTest::newRow("empty quoted argument") << u"prog \"\""_s << QStringList{u"prog"_s, QString()};
}

void TestLauncher::execArguments()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, expected);
    QCOMPARE(DesktopEntry::execArguments(exec), expected);
}

void TestLauncher::quitsWhenTheAppRuns()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerService(u"org.hollowmere.Hollowmere"_s));
    // With a usable entry in place, an empty record means that the launcher chose not to start it.
    writeEntry(u"\""_s + recorderWithSpaces() + u"\""_s);
    QCOMPARE(runLauncher(), QString());
    QVERIFY(recorded().isEmpty());
    bus.unregisterService(u"org.hollowmere.Hollowmere"_s);
}

void TestLauncher::nameInOtherCaseDoesNotCount()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerService(u"org.hollowmere.hollowmere"_s));
    writeEntry(u"\""_s + recorderWithSpaces() + u"\""_s);
    QCOMPARE(runLauncher(), QString());
    // The recorder gets no arguments, so one start leaves just the end marker. The check polls
    // because runLauncher() waits for the launcher, not for the program it starts.
    QTRY_COMPARE(recorded(), QStringList{u"--end--"_s});
    bus.unregisterService(u"org.hollowmere.hollowmere"_s);
}

void TestLauncher::missingEntryLogsOnce()
{
    // The whole output is compared, so a second message would fail the test too.
    QCOMPARE(runLauncher(), u"[Helper] Haupt-App nicht gefunden\n"_s);
}

void TestLauncher::startsTheEntryProgram()
{
    writeEntry(u"\""_s + recorderWithSpaces() + u"\" --minimized \"two words\" %U"_s);
    QCOMPARE(runLauncher(), QString());
    QTRY_COMPARE(recorded(), (QStringList{u"--minimized"_s, u"two words"_s, u"--end--"_s}));
}

void TestLauncher::failingExecLogsTheError()
{
    writeEntry(u"/nonexistent/hollowmere"_s);
    const QString output = runLauncher();
    // Only the beginning is fixed, since the error text follows it; the newline count then holds
    // the output to one line.
    QVERIFY2(output.startsWith(u"[Helper] Fehler beim Starten der Haupt-App: "_s), qPrintable(output));
    QCOMPARE(output.count(u'\n'), 1);
}

void TestLauncher::loginItemOnAndOff()
{
    const QString launcher = recorderWithSpaces();
    QVERIFY(LoginItems::setEnabled(true, launcher));
    const auto exec = DesktopEntry::execValue(LoginItems::autostartEntryPath());
    QVERIFY(exec);
    QCOMPARE(DesktopEntry::execArguments(*exec), QStringList{launcher});
    QVERIFY(LoginItems::setEnabled(true, launcher)); // again: replaced, still one entry
    QVERIFY(LoginItems::setEnabled(false, launcher));
    QVERIFY(!QFile::exists(LoginItems::autostartEntryPath()));
    // Switching off when no entry exists also counts as success.
    QVERIFY(LoginItems::setEnabled(false, launcher));
}

void TestLauncher::loginItemWithoutLauncherFails()
{
    QVERIFY(!LoginItems::setEnabled(true, QDir(m_env->root()).filePath(u"no-such-helper"_s)));
    QVERIFY(!QFile::exists(LoginItems::autostartEntryPath()));
}

void TestLauncher::freshLoginStartsTheAppOnce()
{
    // The autostart entry names the real launcher, which finds a stand-in for the tray program.
    QVERIFY(LoginItems::setEnabled(true, QStringLiteral(HOLLOWMERE_HELPER)));
    writeEntry(u"\""_s + recorderWithSpaces() + u"\""_s);
    const QStringList login =
        DesktopEntry::execArguments(*DesktopEntry::execValue(LoginItems::autostartEntryPath()));
    // This equality lets runLauncher() stand in for the login, as it starts HOLLOWMERE_HELPER
    // directly and not the parsed list.
    QCOMPARE(login, QStringList{QStringLiteral(HOLLOWMERE_HELPER)});
    QCOMPARE(runLauncher(), QString());
    QTRY_COMPARE(recorded(), QStringList{u"--end--"_s});
    // Once the tray program owns its name, a second login starts nothing.
    QVERIFY(QDBusConnection::sessionBus().registerService(u"org.hollowmere.Hollowmere"_s));
    QCOMPARE(runLauncher(), QString());
    // Polling would pass at once here, because the expected record already exists. The pause gives
    // an unwanted second start time to append another end marker.
    QTest::qWait(200);
    QCOMPARE(recorded(), QStringList{u"--end--"_s});
    QDBusConnection::sessionBus().unregisterService(u"org.hollowmere.Hollowmere"_s);
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
