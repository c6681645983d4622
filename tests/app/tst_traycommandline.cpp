#include <QProcess>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The tray program's command line, run as a user runs it.
class TestTrayCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
};

void TestTrayCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Help and version need no desktop: they are answered before one is looked for.
    QTest::newRow("--help") << QStringList{u"--help"_s} << false << 0 << u"--preferences"_s << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << false << 0 << u"Usage: hollowmere"_s << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << false << 0 << u"hollowmere "_s << QString();
    // Not a silent start: the error names the option and where the options are told.
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << true << 2 << QString() << u"bogus"_s;
    // Without a desktop the command line is still read first: a misuse is not a missing display.
    QTest::newRow("unknown option without a display")
        << QStringList{u"--bogus"_s} << false << 2 << QString() << u"Unknown option 'bogus'"_s;
    QTest::newRow("stray argument without a display")
        << QStringList{u"files"_s} << false << 2 << QString() << u"'files'"_s;
    // What Qt itself would take is no misuse: the missing display is the reason.
    QTest::newRow("Qt's own option without a display")
        << QStringList{u"-platform"_s, u"xcb"_s, u"--preferences"_s} << false << 1 << QString()
        << u"needs a desktop session"_s;
    QTest::newRow("stray argument") << QStringList{u"files"_s} << true << 2 << QString() << u"'files'"_s;
    QTest::newRow("unknown beside a known one")
        << QStringList{u"--preferences"_s, u"-x"_s} << true << 2 << QString() << u"--help"_s;
}

void TestTrayCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Taken from the test's own environment without the display variables, so a desktop the test
    // happens to run on does not change the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(variable);
    // The offscreen platform needs no display server, so an error in these rows comes from the
    // arguments and not from a missing desktop.
    if (display)
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HOLLOWMERE_APP), arguments);
    QVERIFY2(process.waitForFinished(30000), qPrintable(process.errorString()));
    const QString standardOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(process.readAllStandardError());
    // Checked first, because the exit code means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(standardOut.contains(out), qPrintable(standardOut));
    QVERIFY2(standardError.contains(err), qPrintable(standardError));
    // Errors belong on the error channel alone, so that a script reading the output gets none of
    // them.
    if (exitCode != 0)
        QVERIFY(standardOut.isEmpty());
}

// The test itself opens no window and therefore runs without a display too.
QTEST_GUILESS_MAIN(TestTrayCommandLine)
#include "tst_traycommandline.moc"
