/*
 * Every test builds a small ssh configuration tree in a temporary directory, stores a made-up
 * answer for one list of arguments and asks for it again. Qt Test runs init() and cleanup() around
 * each data row, so a file rewritten by one row does not reach the next. Each SshResolutionCache
 * is a temporary that ends with its statement, so an answer that is found has outlived the object
 * that stored it. The override variable decides which files count: set, the user's file and its
 * includes; unset, the system-wide file too.
 */
#include "model/SshConfigFile.h"
#include "mount/ssh/SshResolutionCache.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// ssh -G answers kept between runs: found again while the files they come from read the same,
// lost as soon as any of them changes, and never kept where the answer can change by itself.
class TestSshResolutionCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keptUntilAFileChanges_data();
    void keptUntilAFileChanges();
    void systemFileCounts();
    void neverKeptWhenTheAnswerCanChangeAlone_data();
    void neverKeptWhenTheAnswerCanChangeAlone();

private:
    void write(const QString &relative, const QByteArray &text);
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    SystemProfile profile() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_runtime;
    const QStringList m_arguments{u"-G"_s, u"-T"_s, u"--"_s, u"server"_s};
};

void TestSshResolutionCache::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(path(u"runtime"_s)) && QDir().mkpath(path(u"ssh/conf.d"_s)));
    // The XDG base directory specification wants the runtime directory open to its owner alone,
    // hence mode 0700 whatever the umask is.
    QVERIFY(
        QFile::setPermissions(path(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
    // Has to be set before a test makes its first cache, and m_runtime keeps the old value for
    // cleanup().
    qputenv("XDG_RUNTIME_DIR", path(u"runtime"_s).toUtf8());
    // Absolute: ssh takes a relative one against ~/.ssh, -F or not.
    write(u"ssh/config"_s,
          "Include " + path(u"ssh/conf.d"_s).toUtf8() + "/*.conf\nHost server\n  Port 2222\n");
    write(u"ssh/conf.d/a.conf"_s, "Host other\n  User someone\n");
    write(u"system_config"_s, "Host *\n  ServerAliveInterval 30\n");
    qputenv(SshConfigFile::overrideVariable, path(u"ssh/config"_s).toUtf8());
}

void TestSshResolutionCache::cleanup()
{
    qunsetenv(SshConfigFile::overrideVariable);
    qputenv("XDG_RUNTIME_DIR", m_runtime);
    m_dir.reset();
}

void TestSshResolutionCache::write(const QString &relative, const QByteArray &text)
{
    // WriteOnly truncates, so the text replaces what the file held. A failed check returns from
    // this helper only; the test is marked as failed but its caller runs on.
    QFile file(path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

SystemProfile TestSshResolutionCache::profile() const
{
    SystemProfile profile = SystemProfile::forLinux(path(u"resources"_s));
    // Points at the test's own file, so that a test can change the system-wide configuration and
    // the machine's real one has no say.
    profile.sshSystemConfig = path(u"system_config"_s);
    return profile;
}

void TestSshResolutionCache::keptUntilAFileChanges_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("stillFound");
    QTest::newRow("the user's file") << u"ssh/config"_s << QByteArray("Host server\n  Port 2200\n") << false;
    // "someone" and "som3one" both have seven letters, so the file stays at 26 bytes and its size
    // alone cannot give the change away.
    QTest::newRow("an included file, same size")
        << u"ssh/conf.d/a.conf"_s << QByteArray("Host other\n  User som3one\n") << false;
    QTest::newRow("a new file the Include picks up")
        << u"ssh/conf.d/b.conf"_s << QByteArray("Port 1\n") << false;
    QTest::newRow("a file it does not pick up") << u"ssh/conf.d/b.txt"_s << QByteArray("Port 1\n") << true;
    // -F: ssh reads no system-wide file then.
    QTest::newRow("the system file, under -F") << u"system_config"_s << QByteArray("Port 1\n") << true;
}

void TestSshResolutionCache::keptUntilAFileChanges()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(bool, stillFound);
    SshResolutionCache(profile()).keep(m_arguments, u"port 2222\n"_s);
    QCOMPARE(SshResolutionCache(profile()).find(m_arguments), std::optional<QString>(u"port 2222\n"_s));
    // Other arguments, another answer.
    QCOMPARE(SshResolutionCache(profile()).find(m_arguments.mid(1)), std::nullopt);

    write(file, text);
    const std::optional<QString> found = SshResolutionCache(profile()).find(m_arguments);
    QCOMPARE(found.has_value(), stillFound);
}

void TestSshResolutionCache::systemFileCounts()
{
    // Without -F, the user's file lives in the passwd home; only the system-wide one is ours.
    qunsetenv(SshConfigFile::overrideVariable);
    SshResolutionCache(profile()).keep(m_arguments, u"port 22\n"_s);
    QVERIFY(SshResolutionCache(profile()).find(m_arguments));
    // Only the mode changes, to 0606; the text stays as it was, and the stored answer must be lost
    // all the same.
    QVERIFY(QFile::setPermissions(path(u"system_config"_s), QFile::ReadOwner | QFile::WriteOwner |
                                                                QFile::ReadOther | QFile::WriteOther));
    QCOMPARE(SshResolutionCache(profile()).find(m_arguments), std::nullopt);
    SshResolutionCache(profile()).keep(m_arguments, u"port 23\n"_s);
    // 30 becomes 31, again a change that leaves the size alone.
    write(u"system_config"_s, "Host *\n  ServerAliveInterval 31\n");
    QCOMPARE(SshResolutionCache(profile()).find(m_arguments), std::nullopt);
}

void TestSshResolutionCache::neverKeptWhenTheAnswerCanChangeAlone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    // The command's result may differ at the next run with every file untouched. The rows below do
    // the same through a lower-case keyword, as ssh ignores case there, through name lookups, and
    // through a variable of the environment.
    QTest::newRow("Match exec") << u"ssh/config"_s << QByteArray("Match exec \"test -e /tmp/x\"\n  Port 1\n");
    QTest::newRow("match in an included file") << u"ssh/conf.d/a.conf"_s << QByteArray("match host server\n");
    QTest::newRow("canonical names") << u"ssh/config"_s << QByteArray("CanonicalizeHostname=yes\n");
    QTest::newRow("an environment variable")
        << u"ssh/conf.d/a.conf"_s << QByteArray("Host server\n  IdentityFile ${KEYS}/id\n");
}

void TestSshResolutionCache::neverKeptWhenTheAnswerCanChangeAlone()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    // Written before keep(), so the files are the same for keep() and find(). An empty result then
    // comes from the kind of configuration and not from a change in between.
    write(file, text);
    SshResolutionCache(profile()).keep(m_arguments, u"port 1\n"_s);
    QCOMPARE(SshResolutionCache(profile()).find(m_arguments), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSshResolutionCache)
#include "tst_sshresolutioncache.moc"
