#include "mount/ssh/SshPrompt.h"
#include "platform/ProcessList.h"
#include "platform/SystemProfile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Which ssh askpass answers from the keyring, told by the real process tree: the one the run
// started (this test plays the run), directly or through its sftp, or the one the share's sshfs
// started, which sshfs forks twice so that init takes it; never one whose parent is a shell or
// another ssh, as a ProxyCommand's is. A sleep stands in for the ssh, shells for the others.
class TestAskingSsh : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void startedByRun_data();
    void startedByRun();

private:
    // Starts the asking process under parent, a shell named so in a session of its own, as its
    // child or as an orphan that init takes.
    qint64 startAsking(const QString &parent, bool orphan, const QStringList &parentArguments);

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_parent;
    qint64 m_asking = 0;
};

void TestAskingSsh::cleanup()
{
    if (m_asking > 0)
        ::kill(pid_t(m_asking), SIGKILL);
    m_asking = 0;
    if (m_parent) {
        m_parent->kill();
        m_parent->waitForFinished();
    }
    m_parent.reset();
}

qint64 TestAskingSsh::startAsking(const QString &parent, bool orphan, const QStringList &parentArguments)
{
    m_parent = std::make_unique<QProcess>();
    if (parent.isEmpty()) {
        m_parent->start(u"/bin/sleep"_s, {u"60"_s});
        return m_parent->waitForStarted() ? m_parent->processId() : 0;
    }
    const QString program = m_dir.filePath(parent);
    if (!QFileInfo::exists(program) && !QFile::link(u"/bin/sh"_s, program))
        return 0;
    // As the engine starts its children.
    m_parent->setChildProcessModifier([] { ::setsid(); });
    // The shell prints the asking process's number, then stays until its input closes.
    const QString start = orphan ? u"(sleep 60 & echo $!)"_s : u"sleep 60 & echo $!"_s;
    m_parent->start(program, QStringList{u"-c"_s, start + u"; read x"_s, parent} + parentArguments);
    if (!m_parent->waitForReadyRead(10'000))
        return 0;
    const qint64 asking = m_parent->readLine().trimmed().toLongLong();
    // The subshell prints the number before it ends; only then is the orphan another's child.
    const SystemProfile &profile = SystemProfile::current();
    const auto adopted = [&] {
        const auto by = ProcessList::parent(profile, asking);
        return by && ProcessList::session(profile, *by) != ProcessList::session(profile, asking);
    };
    return !orphan || QTest::qWaitFor(adopted, 10'000) ? asking : 0;
}

void TestAskingSsh::startedByRun_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("orphan");
    QTest::addColumn<QStringList>("parentArguments");
    QTest::addColumn<bool>("byRun");
    const QString tag = u"Hollowmere-0A1B2C3D-0000-4000-8000-000000000001"_s;
    const QString other = u"Hollowmere-0A1B2C3D-0000-4000-8000-000000000002"_s;
    const QStringList tagged{u"-o"_s, u"reconnect,fsname="_s + tag};
    QTest::newRow("the run's own child") << QString() << false << QStringList() << true;
    QTest::newRow("a shell's child, as a ProxyCommand's") << u"sh"_s << false << QStringList() << false;
    QTest::newRow("another ssh's child") << u"ssh"_s << false << QStringList() << false;
    QTest::newRow("the run's sftp") << u"sftp"_s << false << QStringList() << true;
    QTest::newRow("the share's sshfs") << u"sshfs"_s << true << tagged << true;
    QTest::newRow("the share's sshfs, one word")
        << u"sshfs"_s << true << QStringList{u"-ofsname="_s + tag} << true;
    QTest::newRow("another share's sshfs")
        << u"sshfs"_s << true << QStringList{u"-ofsname="_s + other} << false;
    QTest::newRow("the tag in a longer entry")
        << u"sshfs"_s << true << QStringList{u"-o"_s, u"fsname="_s + tag + u"x"_s} << false;
    QTest::newRow("a child in the share's sshfs's session, as a ProxyCommand's")
        << u"sshfs"_s << false << tagged << false;
    QTest::newRow("the tag on another program") << u"sh"_s << true << tagged << false;
}

void TestAskingSsh::startedByRun()
{
    QFETCH(QString, parent);
    QFETCH(bool, orphan);
    QFETCH(QStringList, parentArguments);
    QFETCH(bool, byRun);
    QVERIFY(m_dir.isValid());
    m_asking = startAsking(parent, orphan, parentArguments);
    QVERIFY(m_asking > 0);
    const SystemProfile &profile = SystemProfile::current();
    const SshPrompt::Run run{QCoreApplication::applicationPid(),
                             u"Hollowmere-0A1B2C3D-0000-4000-8000-000000000001"_s};
    QCOMPARE(SshPrompt::startedByRun(profile, m_asking, run), byRun);
    // Without the run's number or the share's tag, nothing is the run's.
    QVERIFY(!SshPrompt::startedByRun(profile, m_asking, {0, run.processTag}));
    QVERIFY(!SshPrompt::startedByRun(profile, m_asking, {run.pid, QString()}));
}

QTEST_GUILESS_MAIN(TestAskingSsh)
#include "tst_askingssh.moc"
