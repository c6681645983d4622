/*
 * Drives ChildProcess with short shell scripts and checks both what it reports and what is left in
 * the process table. Scripts that need a process group start a sleep in the background and write
 * its id to a file in a temporary directory; the tests wait for that file before they end the
 * group, then look the ids up under /proc. Signals are gathered in a shared record, which can
 * still be read after the ChildProcess object has deleted itself. Cases that hold for both the
 * signal and the blocking form go through one helper that hides the difference.
 */
#include "fixtures/LogRecorder.h"
#include "platform/ChildProcess.h"
#include "platform/Log.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

using Command = ChildProcess::Command;
using Result = ChildProcess::Result;

// The script gets the file for its own child's process id as $1.
Command shell(const QString &script, const QString &pidFile = QString())
{
    // With sh -c, the first word after the script becomes $0, so the extra "sh" is what makes
    // pidFile $1.
    return {.program = u"/bin/sh"_s, .arguments = {u"-c"_s, script, u"sh"_s, pidFile}};
}

// A child that leaves a child of its own behind it in its group, then waits.
QString withGrandchild(const QString &before)
{
    // The text in before runs first, so a trap that ignores SIGTERM is already set when sleep is
    // forked, and sleep inherits it. A shell running a script has no job control, so sleep stays
    // in the shell's group; wait keeps the shell itself alive.
    return before + uR"(sleep 1000 & echo $! > "$1"; wait)"_s;
}

// What a started child announced, in order.
struct Watched {
    QStringList events;
    qint64 processId = 0;
    std::optional<Result> result;
};

// The lambdas share ownership of the record, so it outlives both the child object and the caller's
// interest. Call it right after start(), before the event loop runs again, or the first signals
// are missed.
std::shared_ptr<Watched> watch(ChildProcess *child)
{
    auto watched = std::make_shared<Watched>();
    QObject::connect(child, &ChildProcess::started, [watched](qint64 processId) {
        watched->events << u"started"_s;
        watched->processId = processId;
    });
    QObject::connect(child, &ChildProcess::limitReached, [watched] { watched->events << u"limit"_s; });
    QObject::connect(child, &ChildProcess::finished, [watched](const Result &result) {
        watched->events << u"finished"_s;
        watched->result = result;
    });
    return watched;
}

Result runToEnd(const Command &command, bool blocking)
{
    if (blocking)
        return ChildProcess::run(command);
    const auto watched = watch(ChildProcess::start(command));
    // A child that never ends gives a result that never started, and its test fails.
    if (!QTest::qWaitFor([&] { return watched->result.has_value(); }, 60'000))
        return {};
    return *watched->result;
}

// Gives 0 while the file is missing or its line is incomplete, so "> 0" can be polled. "123"
// without its newline still counts as unfinished; "123\n" gives 123.
qint64 pidIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    return text.endsWith('\n') ? text.trimmed().toLongLong() : 0;
}

// Ended: no such process, or only its entry is left for a parent to collect.
bool gone(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may itself hold
    // spaces or a parenthesis, hence the search from the end. In "42 (sleep) Z 1" the last one is
    // at 9, so the letter is at 11.
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

// The one runner of outside programs, with tiny real programs: sh, sleep, and a parent of ours
// that quits while its child runs.
class TestChildProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void exitCodeInputAndOutput_data();
    void exitCodeInputAndOutput();
    void undecodableOutputIsKeptNotRelayed();
    void limitEndsTheWholeGroup_data();
    void limitEndsTheWholeGroup();
    void blockingLimitEndsTheWholeGroup();
    void failedStartReportsOnce();
    void failedBlockingStartSaysWhy();
    void abandonEndsTheGroupSilently_data();
    void abandonEndsTheGroupSilently();
    void nothingWaitsAtExit_data();
    void nothingWaitsAtExit();
    void detachedStart_data();
    void detachedStart();

private:
    // New for each test and each data row, so an id file from an earlier row is never taken for
    // the current one.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString pidFile() const { return m_dir->filePath(u"grandchild"_s); }
};

void TestChildProcess::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestChildProcess::exitCodeInputAndOutput_data()
{
    QTest::addColumn<bool>("blocking");
    QTest::addColumn<ChildProcess::Output>("channels");
    QTest::addColumn<QByteArray>("output");
    for (const bool blocking : {false, true}) {
        const char *form = blocking ? "blocking" : "signals";
        QTest::addRow("%s, merged", form)
            << blocking << ChildProcess::Output::merged << QByteArray("got batch\nerr\n");
        QTest::addRow("%s, standard output only", form)
            << blocking << ChildProcess::Output::standardOutputOnly << QByteArray("got batch\n");
    }
}

void TestChildProcess::exitCodeInputAndOutput()
{
    QFETCH(bool, blocking);
    QFETCH(ChildProcess::Output, channels);
    QFETCH(QByteArray, output);
    const LogRecorder log;
    const QString prefix = u"[sh stdout/stderr] "_s;
    // The script needs its line of input to go on, which shows that input arrives. The pause puts
    // "err" well after the first line, so the merged order is fixed and the two may come as
    // separate chunks.
    Command command = shell(u"read line; echo \"got $line\"; sleep 0.1; echo err >&2; exit 3"_s);
    command.input = "batch\n";
    command.output = channels;
    command.relayPrefix = prefix;
    const Result result = runToEnd(command, blocking);
    QVERIFY(result.started);
    QCOMPARE(result.exitCode, 3);
    QVERIFY(!result.limitReached);
    QCOMPARE(result.output, output);
    QCOMPARE(result.text, QString::fromUtf8(output));
    // Chunk by chunk, each trimmed after the prefix: together they are what the child said.
    const QStringList relayed = log.linesStartingWith(prefix);
    QVERIFY(!relayed.isEmpty());
    QStringList said;
    for (const QString &line : relayed)
        said << line.mid(prefix.size());
    // Merged, the chunks "got batch" and "err" join to "got batch\nerr", which is the output
    // without its last newline. With standard output only, a relayed "err" would fail here.
    QCOMPARE(said.join(u'\n'), QString::fromUtf8(output).trimmed());
}

void TestChildProcess::undecodableOutputIsKeptNotRelayed()
{
    const LogRecorder log;
    // Octal for the bytes 0xff and 0xfe, which never occur in valid UTF-8. The raw bytes must
    // survive in output, while text and the log stay empty.
    Command command = shell(uR"(printf '\377\376')"_s);
    command.relayPrefix = u"[sh] "_s;
    const Result result = runToEnd(command, false);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray("\xff\xfe"));
    QVERIFY(result.text.isEmpty());
    QVERIFY(log.linesStartingWith(u"[sh] "_s).isEmpty());
}

void TestChildProcess::limitEndsTheWholeGroup_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    // Without a trap the shell dies of the signal and has no exit code of its own, which is
    // reported as -1.
    QTest::newRow("ends on SIGTERM") << withGrandchild(QString()) << -1 << QString();
    // A trapped signal interrupts wait, so the shell runs its handler at once and exits with 7.
    // That is a normal exit, although the limit caused it.
    QTest::newRow("ends by its own trap")
        << withGrandchild(u"trap 'echo caught TERM; exit 7' TERM; "_s) << 7 << u"caught TERM"_s;
    // So do its children, which inherit the ignored signal: SIGKILL after the grace time.
    QTest::newRow("ignores SIGTERM") << withGrandchild(u"trap '' TERM; "_s) << -1 << QString();
}

void TestChildProcess::limitEndsTheWholeGroup()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    Command command = shell(script, pidFile());
    command.limitMs = 100;
    command.graceMs = 300;
    ChildProcess *child = ChildProcess::start(command);
    // Held until the grandchild runs, so that the limit never finds the group half made.
    child->holdLimit();
    const auto watched = watch(child);
    QTRY_VERIFY(pidIn(pidFile()) > 0);
    const qint64 grandchild = pidIn(pidFile());
    // The 100 ms start counting only here. A group that ignores SIGTERM then lives for the 300 ms
    // of grace on top.
    child->restartLimit();
    QTRY_VERIFY_WITH_TIMEOUT(watched->result.has_value(), 30'000);
    QCOMPARE(watched->events, (QStringList{u"started"_s, u"limit"_s, u"finished"_s}));
    QVERIFY(watched->result->limitReached);
    QCOMPARE(watched->result->exitCode, exitCode);
    QVERIFY(watched->result->text.contains(said));
    // The child must be gone as soon as finished is announced. The grandchild may take a moment
    // longer to disappear, so it is polled.
    QVERIFY(gone(watched->processId));
    QTRY_VERIFY(gone(grandchild));
}

void TestChildProcess::blockingLimitEndsTheWholeGroup()
{
    // Without a way to hold the limit, it is long enough for sh to start its own child.
    Command command = shell(withGrandchild(u"trap '' TERM; "_s), pidFile());
    // The group ignores SIGTERM, so the call returns after about 3.3 seconds: the limit and then
    // the grace time.
    command.limitMs = 3000;
    command.graceMs = 300;
    const Result result = ChildProcess::run(command);
    QVERIFY(result.started);
    QVERIFY(result.limitReached);
    QCOMPARE(result.exitCode, -1);
    const qint64 grandchild = pidIn(pidFile());
    QVERIFY(grandchild > 0);
    QTRY_VERIFY(gone(grandchild));
}

void TestChildProcess::failedStartReportsOnce()
{
    // The object deletes itself when it is done, and QPointer turns null at that moment. The 50 ms
    // limit is set so that a limit still running after the failed start could show up as an extra
    // event.
    QPointer<ChildProcess> child =
        ChildProcess::start({.program = m_dir->filePath(u"missing"_s), .limitMs = 50});
    const auto watched = watch(child);
    // Never from inside the call that started it.
    QVERIFY(watched->events.isEmpty());
    // Once it is gone, nothing more can come.
    QTRY_VERIFY(!child);
    QCOMPARE(watched->events, QStringList{u"finished"_s});
    QVERIFY(!watched->result->started);
    QVERIFY(!watched->result->error.isEmpty());
}

void TestChildProcess::failedBlockingStartSaysWhy()
{
    const Result result = ChildProcess::run({.program = m_dir->filePath(u"missing"_s)});
    QVERIFY(!result.started);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(result.exitCode, -1);
}

void TestChildProcess::abandonEndsTheGroupSilently_data()
{
    QTest::addColumn<bool>("byOwner");
    QTest::newRow("abandoned") << false;
    QTest::newRow("its owner goes") << true;
}

void TestChildProcess::abandonEndsTheGroupSilently()
{
    QFETCH(bool, byOwner);
    auto owner = std::make_unique<QObject>();
    Command command = shell(withGrandchild(u"trap '' TERM; "_s), pidFile());
    command.graceMs = 300;
    // The owner exists in both rows. In one its destruction must end the group, in the other
    // abandon() does so while the owner lives on.
    QPointer<ChildProcess> child = ChildProcess::start(command, owner.get());
    const auto watched = watch(child);
    QTRY_VERIFY(pidIn(pidFile()) > 0);
    // The start has to be announced before the group is given up; only then does an unchanged
    // event list show that nothing was said afterwards.
    QTRY_COMPARE(watched->events, QStringList{u"started"_s});
    if (byOwner)
        owner.reset();
    else
        child->abandon();
    // It goes once its child has ended, and has said nothing more.
    QTRY_VERIFY_WITH_TIMEOUT(!child, 30'000);
    QCOMPARE(watched->events, QStringList{u"started"_s});
    QVERIFY(gone(watched->processId));
    QTRY_VERIFY(gone(pidIn(pidFile())));
}

void TestChildProcess::nothingWaitsAtExit_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("groupEnds");
    QTest::newRow("abandoned as the program ends") << u"abandon"_s << true;
    QTest::newRow("left running") << u"leave"_s << false;
}

void TestChildProcess::nothingWaitsAtExit()
{
    QFETCH(QString, mode);
    QFETCH(bool, groupEnds);
    // The parent prints its child's id on standard output, and the shell below it writes the
    // grandchild's id to the file. An exit code of 0 without reaching the limit shows that the
    // parent did not wait for the shell, which would sleep for 1000 seconds.
    const Result parent = ChildProcess::run(
        {.program = QStringLiteral(QUITTING_PARENT), .arguments = {mode, pidFile()}, .limitMs = 30'000});
    QVERIFY(!parent.limitReached);
    QCOMPARE(parent.exitCode, 0);
    const qint64 child = parent.output.trimmed().toLongLong();
    const qint64 grandchild = pidIn(pidFile());
    // Text that is no number gives 0. This must be ruled out before the kill below, since kill()
    // with 0 signals the caller's own group.
    QVERIFY(child > 0);
    QVERIFY(grandchild > 0);
    if (groupEnds) {
        // The parent has already quit, so the group's end is not tied to its return and has to be
        // polled.
        QTRY_VERIFY(gone(child));
        QTRY_VERIFY(gone(grandchild));
        return;
    }
    // Nobody else ends this group, so the test does it itself. The child leads its group, so its
    // negated id reaches the sleep as well.
    QVERIFY(!gone(child));
    QVERIFY(!gone(grandchild));
    ::kill(-static_cast<pid_t>(child), SIGKILL);
    QTRY_VERIFY(gone(grandchild));
}

void TestChildProcess::detachedStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("started");
    QTest::newRow("runs") << u"/bin/sh"_s << true;
    QTest::newRow("missing") << u"/nonexistent/program"_s << false;
}

void TestChildProcess::detachedStart()
{
    QFETCH(QString, program);
    QFETCH(bool, started);
    // The script writes its own process id, which is the proof that it ran. A detached program
    // gives no finished result to wait for, so the file is polled.
    Command command = shell(uR"(echo $$ > "$1")"_s, pidFile());
    command.program = program;
    const Result result = ChildProcess::startDetached(command);
    QCOMPARE(result.started, started);
    QCOMPARE(result.error.isEmpty(), started);
    if (started)
        QTRY_VERIFY(pidIn(pidFile()) > 0);
}

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_childprocess.moc"
