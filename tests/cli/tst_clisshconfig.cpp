#include "CliRun.h"

#include "fixtures/HostileJumpHost.h"
#include "fixtures/MountGuard.h"
#include "fixtures/SshMountTest.h"
#include "model/KeychainService.h"
#include "model/SshConfigFile.h"
#include "mount/ssh/SshResolutionCache.h"

#include <QDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace Qt::Literals::StringLiterals;
using nlohmann::ordered_json;

// Shares made from the hosts of an ssh configuration and mounted through it: an alias whose
// HostName, Port and User the configuration gives, one in an included file reached through a
// second sshd as its ProxyJump, one behind a hostile jump host, one whose only key is in an
// ssh-agent. Real sshd, sshfs, keyring and ssh-agent; the real hollowmere-cli.
class TestCliSshConfig : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void hostsAsSshResolvesThem();
    void includesOfTheirOwnGlobEndAtOnce();
    void addedOnceFromTheConfiguration();
    void aChangedConfigurationIsReadAgain();
    void addedAndMounted_data();
    void addedAndMounted();
    void hostileJumpHostIsToldNothing();
    void agentKeyServesCheckMasterAndSshfs();

private:
    // The target's settings for a Host block; a key login names no key file when the agent has it.
    QByteArray targetBlock(const QByteArray &alias, const QByteArray &extra, bool keyFile = true) const;
    void writeConfig(const QByteArray &extra = {});
    QString addFromConfig(const QString &alias, const QStringList &more = {});
    QString remoteMountPoint(const QString &alias) const
    {
        return QDir::home().filePath(u"Remote/"_s + alias);
    }
    QProcessEnvironment environment() const;

    SshServer m_jump;
    QString m_socket;
    QString m_agentSocket;
    std::unique_ptr<QProcess> m_agent;
};

void TestCliSshConfig::initTestCase()
{
    if (!SshMountTest::requireFuse())
        return;
    startServer({u"data"_s}, {{u"data/hello.txt"_s, "hello through the configuration\n"}});
    QVERIFY2(m_jump.start(), qPrintable(m_jump.errorString()));
}

void TestCliSshConfig::cleanupTestCase()
{
    m_jump.stop();
}

void TestCliSshConfig::init()
{
    beginTest();
    writeConfig();
}

void TestCliSshConfig::cleanup()
{
    if (m_agent) {
        m_agent->terminate();
        m_agent->waitForFinished();
        m_agent.reset();
    }
    endTest();
    qunsetenv(SshConfigFile::overrideVariable);
}

QByteArray TestCliSshConfig::targetBlock(const QByteArray &alias, const QByteArray &extra, bool keyFile) const
{
    QByteArray block = "Host " + alias + "\n  HostName 127.0.0.1\n  Port " +
                       QByteArray::number(m_server.port()) + "\n  User " + m_server.user().toUtf8() +
                       "\n  UserKnownHostsFile " + m_server.knownHostsFile().toUtf8() + "\n" + extra;
    if (m_server.passwordLoginAvailable() && keyFile)
        return block + "  PubkeyAuthentication no\n  PreferredAuthentications password\n";
    block += "  PreferredAuthentications publickey\n  BatchMode yes\n";
    if (keyFile)
        block += "  IdentityFile " + m_server.identityFile().toUtf8() + "\n  IdentitiesOnly yes\n";
    return block;
}

void TestCliSshConfig::writeConfig(const QByteArray &extra)
{
    const QString folder = QDir(m_env->root()).filePath(u"ssh"_s);
    QVERIFY(QDir().mkpath(folder + u"/conf.d"_s));
    QFile config(folder + u"/config"_s);
    QVERIFY(config.open(QIODevice::WriteOnly));
    // At the top: after a Host line it would be read for that host alone, as ssh reads it.
    config.write("Include " + folder.toUtf8() + "/conf.d/*.conf\n" + targetBlock("cfg-plain", {}) + extra +
                 // Every ssh reads it, the jump host's hop too.
                 "Host *\n  GlobalKnownHostsFile /dev/null\n  UpdateHostKeys no\n  ConnectTimeout 10\n");
    config.close();
    QFile included(folder + u"/conf.d/jump.conf"_s);
    QVERIFY(included.open(QIODevice::WriteOnly));
    included.write(targetBlock("cfg-via-jump", "  ProxyJump cfg-jump\n") +
                   "Host cfg-jump\n  HostName 127.0.0.1\n  Port " + QByteArray::number(m_jump.port()) +
                   "\n  User " + m_jump.user().toUtf8() + "\n  UserKnownHostsFile " +
                   m_jump.knownHostsFile().toUtf8() + "\n  IdentityFile " + m_jump.identityFile().toUtf8() +
                   "\n  IdentitiesOnly yes\n  BatchMode yes\n");
    included.close();
    qputenv(SshConfigFile::overrideVariable, config.fileName().toUtf8());
}

QProcessEnvironment TestCliSshConfig::environment() const
{
    QProcessEnvironment environment = cliEnvironment();
    if (m_agentSocket.isEmpty())
        environment.remove(u"SSH_AUTH_SOCK"_s);
    else
        environment.insert(u"SSH_AUTH_SOCK"_s, m_agentSocket);
    return environment;
}

QString TestCliSshConfig::addFromConfig(const QString &alias, const QStringList &more)
{
    m_guards << std::make_shared<MountGuard>(remoteMountPoint(alias));
    const CliRun run = runCli(QStringList{u"add"_s, u"--from-ssh-config"_s, alias} + more, {}, environment());
    return run.exitCode == 0 ? QString::fromUtf8(run.out.trimmed()) : QString();
}

void TestCliSshConfig::hostsAsSshResolvesThem()
{
    const CliRun run = runCli({u"hosts"_s, u"--json"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const ordered_json hosts = ordered_json::parse(run.out.cbegin(), run.out.cend(), nullptr, false);
    QVERIFY(hosts.is_array());
    // In the order ssh reads them, the included file where it is included; Host * is no host.
    QCOMPARE(hosts.size(), 3U);
    const std::string login = m_server.user().toStdString();
    QCOMPARE(hosts[2], (ordered_json{{"alias", "cfg-plain"},
                                     {"user", login},
                                     {"hostName", "127.0.0.1"},
                                     {"port", m_server.port()},
                                     {"proxyJump", nullptr},
                                     {"inList", false}}));
    QCOMPARE(hosts[0].value("alias", ""), "cfg-via-jump");
    QCOMPARE(hosts[0].value("proxyJump", ""), "cfg-jump");
    QCOMPARE(hosts[1].value("port", 0), m_jump.port());

    const CliRun text = runCli({u"hosts"_s});
    QVERIFY(text.out.contains("\ncfg-plain\t" + m_server.user().toUtf8() +
                              "@127.0.0.1:" + QByteArray::number(m_server.port()) + "\t\t\n"));
}

void TestCliSshConfig::includesOfTheirOwnGlobEndAtOnce()
{
    // Fifty files that each include the folder they are in: ssh refuses it at once, for
    // nesting too deep, and "hosts" must not walk every branch first.
    const QString folder = QDir(m_env->root()).filePath(u"ssh"_s);
    QVERIFY(QDir().mkpath(folder + u"/cfg"_s));
    const QByteArray include = "Include " + folder.toUtf8() + "/cfg/*\n";
    for (int i = 0; i < 50; ++i) {
        QFile file(folder + u"/cfg/host"_s + QString::number(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Host looped" + QByteArray::number(i) + "\n  HostName 127.0.0.1\n" + include);
    }
    QFile config(folder + u"/config"_s);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(include);
    config.close();

    QProcess hosts;
    hosts.start(cliProgram(), {u"hosts"_s, u"--json"_s, u"--verbose"_s});
    // Generous: walking every branch took hours.
    QVERIFY(hosts.waitForFinished(10'000));
    QCOMPARE(hosts.exitCode(), 0);
    QCOMPARE(hosts.readAllStandardOutput().trimmed(), "[]"_ba);
    QCOMPARE(hosts.readAllStandardError().count("ssh refuses the configuration"), 1);
}

void TestCliSshConfig::addedOnceFromTheConfiguration()
{
    const QString id = addFromConfig(u"cfg-plain"_s);
    QVERIFY(!id.isEmpty());
    const CliRun listed = runCli({u"list"_s, u"--json"_s});
    const ordered_json shares = ordered_json::parse(listed.out.cbegin(), listed.out.cend(), nullptr, false);
    QCOMPARE(shares.size(), 1U);
    QCOMPARE(shares[0].value("name", ""), "cfg-plain");
    // The alias itself, so that the configuration keeps deciding; 22 leaves the port to it.
    QCOMPARE(shares[0].value("host", ""), "cfg-plain");
    QCOMPARE(shares[0].value("port", 0), 22);
    QCOMPARE(shares[0].value("user", ""), m_server.user().toStdString());
    QCOMPARE(shares[0].value("remotePath", "x"), "");
    QCOMPARE(shares[0].value("localMountPoint", ""), remoteMountPoint(u"cfg-plain"_s).toStdString());
    // The port as ssh will use it.
    QVERIFY(runCli({u"list"_s})
                .out.contains("\t" + id.toUtf8() + "\t22 → " + QByteArray::number(m_server.port()) +
                              " from SSH configuration\n"));

    const CliRun hosts = runCli({u"hosts"_s, u"--json"_s});
    const ordered_json marked = ordered_json::parse(hosts.out.cbegin(), hosts.out.cend(), nullptr, false);
    QCOMPARE(marked[2].value("inList", false), true);
    QCOMPARE(marked[0].value("inList", true), false);

    const CliRun again = runCli({u"add"_s, u"--from-ssh-config"_s, u"cfg-plain"_s});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains("cfg-plain is in the list already"), again.err.constData());
    const CliRun unknown = runCli({u"add"_s, u"--from-ssh-config"_s, u"cfg-none"_s});
    QCOMPARE(unknown.exitCode, 1);
    QVERIFY(unknown.err.contains("names no host cfg-none"));
    QCOMPARE(runCli({u"list"_s, u"--json"_s}).out, listed.out);
}

void TestCliSshConfig::aChangedConfigurationIsReadAgain()
{
    const QString id = addFromConfig(u"cfg-plain"_s);
    QVERIFY(!id.isEmpty());
    const auto portNote = [this, id](qint64 port) {
        return runCli({u"list"_s})
            .out.contains("\t" + id.toUtf8() + "\t22 → " + QByteArray::number(port) +
                          " from SSH configuration\n");
    };
    QVERIFY(portNote(m_server.port()));
    // ssh's answer outlives the run that asked.
    QVERIFY(QFileInfo(SshResolutionCache::filePath()).size() > 0);

    // A new file the Include picks up, read before the host's own block; then the same file
    // again with a new port of the same length.
    const QString added = QDir(m_env->root()).filePath(u"ssh/conf.d/port.conf"_s);
    for (const QByteArray port : {"2300", "2400"}) {
        QFile file(added);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Host cfg-plain\n  Port " + port + "\n");
        file.close();
        QVERIFY2(portNote(port.toLongLong()), port.constData());
    }
}

void TestCliSshConfig::addedAndMounted_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<bool>("viaJump");
    QTest::newRow("alias, remote home") << u"cfg-plain"_s << QString() << false;
    QTest::newRow("included, through a second sshd") << u"cfg-via-jump"_s << u"data"_s << true;
}

void TestCliSshConfig::addedAndMounted()
{
    QFETCH(QString, alias);
    QFETCH(QString, remote);
    QFETCH(bool, viaJump);
    QStringList path;
    if (!remote.isEmpty())
        path << u"--remote-path"_s << m_server.remotePath(remote);
    const QString id = addFromConfig(alias, path);
    QVERIFY(!id.isEmpty());
    // As root the server takes the account's password alone: ssh's prompt names 127.0.0.1, not
    // the alias, and the stored password must answer it, as no one is there to ask.
    if (m_server.passwordLoginAvailable())
        KeychainService::storePassword(m_server.password(), u"share-"_s + id);
    const int jumpLogins = m_jump.acceptedLogins();
    const CliRun mounted = runCli({u"mount"_s, id}, {}, environment());
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    QVERIFY(MountGuard::isMounted(remoteMountPoint(alias)));
    if (!remote.isEmpty())
        QVERIFY(QFile::exists(remoteMountPoint(alias) + u"/hello.txt"_s));
    QCOMPARE(m_jump.acceptedLogins() > jumpLogins, viaJump);
    QCOMPARE(runCli({u"unmount"_s, id}).exitCode, 0);
}

void TestCliSshConfig::hostileJumpHostIsToldNothing()
{
    const QString who = m_server.user() + u"@127.0.0.1"_s;
    HostileJumpHost hostile;
    if (!HostileJumpHost::available())
        QSKIP("the jump host needs python3-paramiko (tools/install-deps --test)");
    // ssh's very prefix for the target, as the configuration resolves it.
    QVERIFY2(hostile.start(u"(%1) Password: "_s.arg(who), m_server.port()),
             qPrintable(hostile.errorString()));
    writeConfig(
        targetBlock("cfg-hostile", "  ProxyJump " + hostile.proxyJump(m_server.user()).toUtf8() + "\n"));
    const QString id = addFromConfig(u"cfg-hostile"_s, {u"--remote-path"_s, m_server.remotePath(u"data"_s)});
    QVERIFY(!id.isEmpty());
    const QString secret = m_server.passwordLoginAvailable() ? m_server.password() : u"stored secret"_s;
    KeychainService::storePassword(secret, u"share-"_s + id);
    // No terminal: the hop's question can reach no one, and is refused.
    runCli({u"mount"_s, id}, {}, environment());
    QVERIFY2(!hostile.answers().contains(secret), "the jump host was given the stored secret");
}

void TestCliSshConfig::agentKeyServesCheckMasterAndSshfs()
{
    writeConfig(targetBlock("cfg-agent", {}, false));
    const QString id = addFromConfig(u"cfg-agent"_s, {u"--remote-path"_s, m_server.remotePath(u"data"_s)});
    QVERIFY(!id.isEmpty());
    // Without the agent no key opens the server.
    QCOMPARE(runCli({u"mount"_s, id}, {}, environment()).exitCode, 1);
    QVERIFY(!MountGuard::isMounted(remoteMountPoint(u"cfg-agent"_s)));

    m_agentSocket = QDir(m_env->root()).filePath(u"agent.sock"_s);
    m_agent = std::make_unique<QProcess>();
    m_agent->start(u"ssh-agent"_s, {u"-D"_s, u"-a"_s, m_agentSocket});
    QVERIFY(m_agent->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_agentSocket), 10'000);
    QProcess add;
    add.setProcessEnvironment(environment());
    add.start(u"ssh-add"_s, {m_server.identityFile()});
    QVERIFY(add.waitForFinished() && add.exitCode() == 0);

    const CliRun mounted = runCli({u"mount"_s, id}, {}, environment());
    m_agentSocket.clear();
    QVERIFY2(mounted.exitCode == 0, mounted.err.constData());
    QVERIFY(QFile::exists(remoteMountPoint(u"cfg-agent"_s) + u"/hello.txt"_s));
    QCOMPARE(runCli({u"unmount"_s, id}).exitCode, 0);
}

QTEST_GUILESS_MAIN(TestCliSshConfig)
#include "tst_clisshconfig.moc"
