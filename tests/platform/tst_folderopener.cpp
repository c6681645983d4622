#include "platform/FolderOpener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// Open Folder: the file manager on the session bus is asked first, xdg-open only when none answers.
class TestFolderOpener : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void fileManagerOnTheBusShowsIt();
    void withoutOneXdgOpenDoes();
    void nothingToOpenItWithIsSaid_data();
    void nothingToOpenItWithIsSaid();

private:
    std::optional<bool> open();
    QString record(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QByteArray m_previousPath;
};

void TestFolderOpener::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The space and the "#" have to be escaped in a URL: the last part becomes
    // "my%20share%20%231". Left bare, the "#" would begin a fragment and cut the path short.
    m_folder = m_dir->filePath(u"Remote/my share #1"_s);
    QVERIFY(QDir().mkpath(m_folder));
    // An xdg-open of our own that writes down its arguments, found first on the path.
    const QString bin = m_dir->filePath(u"bin"_s);
    QVERIFY(QDir().mkpath(bin));
    QFile script(bin + u"/xdg-open"_s);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The argument count comes first, then each argument on its own line, so a URL split at a
    // space would show as a count above 1.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + QFile::encodeName(record(u"xdg-open"_s)) +
                 "\"\n");
    // Closing flushes the script, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_previousPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + m_previousPath);
}

void TestFolderOpener::cleanup()
{
    qputenv("PATH", m_previousPath);
    m_dir.reset();
}

std::optional<bool> TestFolderOpener::open()
{
    std::optional<bool> opened;
    QObject context;
    FolderOpener::open(m_folder, &context,
                       [&](const FolderOpener::Outcome &result) { opened = result.opened(); });
    // The result of the wait is not needed: after a timeout the optional is still empty, which
    // differs from both true and false in the callers' comparison.
    [[maybe_unused]] const bool done = QTest::qWaitFor([&] { return opened.has_value(); }, 30'000);
    return opened;
}

void TestFolderOpener::fileManagerOnTheBusShowsIt()
{
    QProcess service;
    service.start(QStringLiteral(FILE_MANAGER_SERVICE), {record(u"bus"_s)});
    // The helper prints "ready" only once it owns the name, so open() cannot run ahead of it.
    QVERIFY(service.waitForReadyRead(30'000));
    QCOMPARE(service.readAllStandardOutput(), "ready\n"_ba);
    QCOMPARE(open(), std::optional<bool>(true));
    QFile calls(record(u"bus"_s));
    QVERIFY(calls.open(QIODevice::ReadOnly));
    // The helper writes the URIs, a tab and the startup id; a tab followed directly by the newline
    // means one folder and an empty id.
    QCOMPARE(calls.readAll(), QUrl::fromLocalFile(m_folder).toEncoded() + "\t\n");
    QVERIFY(!QFile::exists(record(u"xdg-open"_s)));
    // Gives the name on the bus back, which the tests that need a session without a file manager
    // rely on.
    service.kill();
    service.waitForFinished();
}

void TestFolderOpener::withoutOneXdgOpenDoes()
{
    QVERIFY2(
        !QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.FileManager1"_s),
        "this test needs a session without a file manager");
    QCOMPARE(open(), std::optional<bool>(true));
    // Started detached: its record comes when it has run, and is written in steps.
    const auto arguments = [this] {
        QFile file(record(u"xdg-open"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Compares again until the whole record is there; a missing or half-written file just counts
    // as not yet equal.
    QTRY_COMPARE_WITH_TIMEOUT(arguments(), "1\n" + QUrl::fromLocalFile(m_folder).toEncoded() + '\n', 30'000);
}

void TestFolderOpener::nothingToOpenItWithIsSaid_data()
{
    QTest::addColumn<QByteArray>("xdgOpen");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("detail");
    QTest::newRow("xdg-open not installed")
        << QByteArray() << int(FolderOpener::Outcome::Failure::noOpener) << QString();
    // As xdg-open says it where no desktop's opener and no mime handler is found.
    QTest::newRow("nothing set up for folders")
        << "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n"_ba
        << int(FolderOpener::Outcome::Failure::openerFailed)
        << u"xdg-open: no method available for opening"_s;
}

void TestFolderOpener::nothingToOpenItWithIsSaid()
{
    QFETCH(QByteArray, xdgOpen);
    QFETCH(int, failure);
    QFETCH(QString, detail);
    QVERIFY2(
        !QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.FileManager1"_s),
        "this test needs a session without a file manager");
    const QString bin = m_dir->filePath(u"bin"_s);
    QFile script(bin + u"/xdg-open"_s);
    // An empty script stands for xdg-open not being installed, so the one from init() is removed.
    if (xdgOpen.isEmpty()) {
        QVERIFY(script.remove());
    } else {
        // Truncating keeps the existing file and with it the execute permission set in init().
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(xdgOpen);
        script.close();
    }
    // Only our folder on the path: the system's xdg-open, if any, is not found.
    qputenv("PATH", QFile::encodeName(bin));
    std::optional<FolderOpener::Outcome> outcome;
    QObject context;
    // Called directly and not through open(), which would reduce the outcome to a bool and lose
    // the failure and its detail.
    FolderOpener::open(m_folder, &context, [&](const FolderOpener::Outcome &result) { outcome = result; });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30'000);
    QCOMPARE(int(outcome->failure), failure);
    // Only the beginning is compared, because the script's message goes on with the URL, which
    // differs with each temporary directory.
    QVERIFY2(outcome->detail.startsWith(detail), qPrintable(outcome->detail));
}

QTEST_GUILESS_MAIN(TestFolderOpener)
#include "tst_folderopener.moc"
