/*
 * Runs built programs with --version and compares their output with the project's version, then
 * compares the first release in the metainfo file with that same version. Program paths, metainfo
 * path and version come in as macros, which must expand to string literals for QStringLiteral. The
 * _data method supplies the rows, and QtTest runs programsTellTheProjectVersion once per row.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The version each program tells and the one the AppStream data announces are the project's.
class TestVersion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void programsTellTheProjectVersion_data();
    void programsTellTheProjectVersion();
    void metainfoReleaseIsTheProjectVersion();
};

void TestVersion::programsTellTheProjectVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::newRow("tray") << QStringLiteral(TRAY_PROGRAM) << u"hollowmere"_s;
    QTest::newRow("cli") << QStringLiteral(CLI_PROGRAM) << u"hollowmere-cli"_s;
    QTest::newRow("helper") << QStringLiteral(HELPER_PROGRAM) << u"hollowmere-helper"_s;
}

void TestVersion::programsTellTheProjectVersion()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    // Without a display: the tray program must answer before it looks for one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only this copy, handed to the child, loses the variables; the test's own environment stays
    // as it was.
    for (const QString &variable : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(variable);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {u"--version"_s});
    // False also when the program could not be started, not just after 30 seconds.
    QVERIFY2(process.waitForFinished(30000), qPrintable(process.errorString()));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // The match is exact: for version 1.2.3 the cli row needs "hollowmere-cli 1.2.3" and one
    // newline.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
             name + u' ' + QStringLiteral(PROJECT_VERSION_TEXT) + u'\n');
}

void TestVersion::metainfoReleaseIsTheProjectVersion()
{
    QFile metainfo(QStringLiteral(METAINFO_FILE));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    // The newest release comes first.
    const QRegularExpression release(u"<release version=\"([^\"]*)\""_s);
    // match() stops at the first hit, so later releases are not compared.
    const QRegularExpressionMatch newest = release.match(QString::fromUtf8(metainfo.readAll()));
    QVERIFY(newest.hasMatch());
    QCOMPARE(newest.captured(1), QStringLiteral(PROJECT_VERSION_TEXT));
}

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
