#include "CliRun.h"
#include "PseudoTerminal.h"

#include "fixtures/MountGuard.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/SshServer.h"
#include "fixtures/TestEnvironment.h"

#include <QDir>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the user's ssh knows of the server before trust runs.
enum class Known { nothing, inHome, otherKeyInHome, serverGone };

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// In the child: a session of its own, which has no terminal.
void withoutTerminal()
{
    ::setsid();
}

} // namespace

Q_DECLARE_METATYPE(Known)

// `trust SHARE` against a real sshd whose key the share's own known-hosts file does not hold:
// the real program, on a pseudo-terminal or without any terminal at all.
class TestCliTrust : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void trust_data();
    void trust();
    void unknownServerWithoutTerminal();

private:
    // A share "srv" of the server, strict about host keys; with a known-hosts file of its own
    // (empty) when own is given.
    bool addShare(const QString &own);
    QString mountPoint() const { return QDir(m_env->root()).filePath(u"m"_s); }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SshServer> m_server;
    QList<std::shared_ptr<MountGuard>> m_guards;
};

void TestCliTrust::initTestCase()
{
    if (!SshMountTest::requireFuse())
        return;
}

void TestCliTrust::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_server = std::make_unique<SshServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    QVERIFY(m_server->makeRemoteDir(u"data"_s));
}

void TestCliTrust::cleanup()
{
    m_guards.clear();
    m_server.reset();
    m_env.reset();
}

bool TestCliTrust::addShare(const QString &own)
{
    m_guards << std::make_shared<MountGuard>(mountPoint());
    QStringList add{u"add"_s,
                    u"--name"_s,
                    u"srv"_s,
                    u"--host"_s,
                    m_server->host(),
                    u"--port"_s,
                    QString::number(m_server->port()),
                    u"--user"_s,
                    m_server->user(),
                    u"--remote-path"_s,
                    m_server->remotePath(u"data"_s),
                    u"--mount-point"_s,
                    mountPoint(),
                    u"--identity-file"_s,
                    m_server->identityFile(),
                    u"--strict-host-key-checking"_s};
    if (!own.isEmpty()) {
        if (!QFile(own).open(QIODevice::WriteOnly))
            return false;
        add << u"--options"_s << u"UserKnownHostsFile=%1"_s.arg(own);
    }
    return runCli(add).exitCode == 0;
}

void TestCliTrust::trust_data()
{
    QTest::addColumn<Known>("known");
    // "right", "wrong" or none.
    QTest::addColumn<QString>("fingerprint");
    // What is typed on the terminal; without, the program has none.
    QTest::addColumn<std::optional<QByteArray>>("typed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    const std::optional<QByteArray> noTerminal;
    QTest::newRow("the right fingerprint")
        << Known::nothing << u"right"_s << noTerminal << 0 << u"Remembered the host key"_s;
    QTest::newRow("yes on the terminal") << Known::nothing << QString() << std::optional<QByteArray>("yes\n")
                                         << 0 << u"Remembered the host key"_s;
    QTest::newRow("no on the terminal") << Known::nothing << QString() << std::optional<QByteArray>("no\n")
                                        << 1 << u"not confirmed, so nothing was written"_s;
    QTest::newRow("a wrong fingerprint") << Known::nothing << u"wrong"_s << noTerminal << 1
                                         << u"not \"SHA256:wrong\", so nothing was written"_s;
    QTest::newRow("no terminal and no fingerprint")
        << Known::nothing << QString() << noTerminal << 1
        << u"no terminal to confirm the key on, so nothing was written"_s;
    QTest::newRow("trusted already") << Known::inHome << QString() << noTerminal << 0
                                     << u"is trusted already"_s;
    QTest::newRow("another key remembered")
        << Known::otherKeyInHome << u"right"_s << noTerminal << 1 << u"has changed since ssh remembered it"_s;
    QTest::newRow("no server") << Known::serverGone << u"right"_s << noTerminal << 1
                               << u"could not be seen: "_s;
}

void TestCliTrust::trust()
{
    QFETCH(Known, known);
    QFETCH(QString, fingerprint);
    QFETCH(std::optional<QByteArray>, typed);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    // The fixture's key file names the server as the share does, with its key.
    QProcess lister;
    lister.start(u"ssh-keygen"_s, {u"-lf"_s, m_server->knownHostsFile()});
    QVERIFY(lister.waitForFinished());
    const QString serverKey = QString::fromUtf8(lister.readAllStandardOutput()).section(u' ', 1, 1);
    QVERIFY(serverKey.startsWith(u"SHA256:"_s));

    // ssh finds the home through the passwd entry; the fixture pins its key there. Tests running
    // meanwhile share that file, so only the server's lines in it count.
    const QString home = QFile::decodeName(::getpwuid(::geteuid())->pw_dir) + u"/.ssh/known_hosts"_s;
    const QString own = QDir(m_env->root()).filePath(u"known_hosts"_s);
    QVERIFY(addShare(known == Known::nothing ? own : QString()));
    if (known == Known::otherKeyInHome)
        QVERIFY(m_server->spoilKnownHostKey());
    if (known == Known::serverGone)
        m_server->stop();
    const QByteArray homeBefore = m_server->knownHostsLines(home);

    QStringList arguments{u"trust"_s, u"srv"_s};
    if (!fingerprint.isEmpty())
        arguments << u"--fingerprint"_s << (fingerprint == u"right"_s ? serverKey : u"SHA256:wrong"_s);
    PseudoTerminal terminal(typed.value_or(QByteArray()));
    QVERIFY(terminal.isReady());
    const CliRun run = runCli(arguments, {}, cliEnvironment(), typed ? terminal.attach() : withoutTerminal);
    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    const QString words = QString::fromUtf8(run.out + run.err);
    QVERIFY2(words.contains(said), qPrintable(words));
    if (known != Known::serverGone)
        QVERIFY2(words.contains(u"shows the host key ssh-ed25519 "_s + serverKey), qPrintable(words));
    if (typed)
        QVERIFY2(terminal.shown().contains(serverKey.toUtf8()), terminal.shown().constData());

    // Only the share's own file changes, and only when the key was taken.
    QCOMPARE(m_server->knownHostsLines(home), homeBefore);
    const bool stored = known == Known::nothing && exitCode == 0;
    QCOMPARE(contents(own).contains("ssh-ed25519 "), stored);
    if (stored) {
        // Known now: the mount asks nothing, and there is nobody it could ask.
        const CliRun mounted = runCli({u"mount"_s, u"srv"_s}, {}, cliEnvironment(), withoutTerminal);
        QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    }
}

void TestCliTrust::unknownServerWithoutTerminal()
{
    QVERIFY(addShare(QDir(m_env->root()).filePath(u"known_hosts"_s)));
    const CliRun refused = runCli({u"mount"_s, u"srv"_s}, {}, cliEnvironment(), withoutTerminal);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("hollowmere-cli trust "), refused.err.constData());
    QVERIFY(!MountGuard::isMounted(mountPoint()));
}

QTEST_GUILESS_MAIN(TestCliTrust)
#include "tst_clitrust.moc"
