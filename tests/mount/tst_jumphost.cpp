#include "fixtures/Engine.h"
#include "fixtures/HostileJumpHost.h"
#include "fixtures/MountGuard.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/ScriptedPromptPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/SshServer.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/trust/KnownHosts.h"
#include "mount/trust/OnceKnownHost.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// A jump host on the way to the share's server words its questions as it likes, or plays the
// server itself; none of that draws the share's stored secret out of the keyring, which goes
// only to the ssh the run started for the server, once its host key is one the user's files
// held or a person confirmed. Real sshd behind a hostile SSH server, real sshfs, the real keyring.
class TestJumpHost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void storedSecretStaysWithTheShare_data();
    void storedSecretStaysWithTheShare();
    void hopPlayingTheServerGetsNoSecret_data();
    void hopPlayingTheServerGetsNoSecret();
    void unknownKeyOfTheServer_data();
    void unknownKeyOfTheServer();

private:
    // A share of the server with a stored secret: as root its password, which the server takes;
    // as a normal user its key file, with a secret stored all the same.
    SSHFSShare shareWithStoredSecret(QString *secret) const;
    // A known-hosts file of the test's own, empty, that the share reads and ssh writes to.
    QString emptyKnownHosts() const;

    std::unique_ptr<SshServer> m_server;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Engine> m_engine;
    RecordingAlertPresenter m_alerts;
    ScriptedPromptPresenter m_prompts;
};

void TestJumpHost::initTestCase()
{
    if (!SshMountTest::requireFuse())
        return;
    if (!HostileJumpHost::available())
        QSKIP("the jump host needs python3-paramiko (tools/install-deps --test)");
    m_server = std::make_unique<SshServer>();
    QVERIFY2(m_server->start() && m_server->makeRemoteDir(u"data"_s) &&
                 m_server->writeRemoteFile(u"data/hello.txt"_s, "hello\n"),
             qPrintable(m_server->errorString()));
}

void TestJumpHost::cleanupTestCase()
{
    m_server.reset();
}

void TestJumpHost::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
    m_engine->controller.setPromptPresenter(&m_prompts);
    m_alerts.messages.clear();
    m_prompts.questions.clear();
    m_prompts.reply = u"what the user typed"_s;
    m_prompts.refusesHostKeys = false;
}

void TestJumpHost::cleanup()
{
    SshServer::endClientMasters();
    m_engine.reset();
    m_env.reset();
}

void TestJumpHost::storedSecretStaysWithTheShare_data()
{
    // LOGIN and KEY stand for the share's login and key file, HOST is the server's.
    QTest::addColumn<QString>("question");
    // The hop as a ProxyCommand, on the server's own address and with the share's login.
    QTest::addColumn<bool>("command");
    QTest::newRow("ssh's own words for the share") << u"Password: "_s << false;
    QTest::newRow("keyboard-interactive prefix") << u"(LOGIN@HOST) Password: "_s << false;
    QTest::newRow("password prompt") << u"LOGIN@HOST's password: "_s << false;
    QTest::newRow("passphrase prompt") << u"Enter passphrase for key 'KEY': "_s << false;
    QTest::newRow("a passphrase") << u"Passphrase: "_s << false;
    QTest::newRow("prefix after a line break") << u"\n(LOGIN@HOST) Password: "_s << false;
    QTest::newRow("password prompt after a line break") << u"\nLOGIN@HOST's password: "_s << false;
    QTest::newRow("passphrase prompt after a line break") << u"\nEnter passphrase for key 'KEY': "_s << false;
    QTest::newRow("prefix after a carriage return") << u"\r(LOGIN@HOST) Password: "_s << false;
    QTest::newRow("password prompt after a carriage return") << u"\rLOGIN@HOST's password: "_s << false;
    QTest::newRow("prefix in other case") << u"(LOGIN@HOST) PASSWORD: "_s << false;
    QTest::newRow("password prompt in other case") << u"LOGIN@HOST'S PASSWORD: "_s << false;
    QTest::newRow("ProxyCommand, ssh's own words for the share") << u"Password: "_s << true;
    QTest::newRow("ProxyCommand, password prompt") << u"LOGIN@HOST's password: "_s << true;
}

void TestJumpHost::storedSecretStaysWithTheShare()
{
    QFETCH(QString, question);
    QFETCH(bool, command);
    const QString login = m_server->user();
    const QString who = login + u'@' + m_server->host();
    question.replace(u"LOGIN@HOST"_s, who).replace(u"KEY"_s, m_server->identityFile());
    HostileJumpHost jump;
    QVERIFY2(jump.start(question, m_server->port()), qPrintable(jump.errorString()));

    // As root the server takes the account's password, which is stored; as a normal user it
    // takes the share's key, and a secret is stored all the same.
    const bool password = m_server->passwordLoginAvailable();
    SSHFSShare share =
        m_server->share(password ? SshServer::Login::Password : SshServer::Login::Key,
                        u"through a jump host"_s, u"data"_s, QDir(m_env->root()).filePath(u"m"_s));
    const QString secret = password ? m_server->password() : u"the share's stored secret"_s;
    KeychainService::storePassword(secret, share.keychainAccount());
    // The hop logs in with the share's login: its questions then carry ssh's very prefix for
    // the share's server, and only where they come from tells them apart.
    share.options = command ? u"'ProxyCommand=ssh -p %1 %2 nc %h %p'"_s.arg(jump.port()).arg(who)
                            : u"ProxyJump=%1"_s.arg(jump.proxyJump(login));
    const MountGuard guard(share.localMountPoint);
    const auto passwordLogins = [&] { return m_server->log().count("Accepted password for"); };
    const qsizetype before = passwordLogins();
    std::optional<MountOutcome> outcome;
    m_engine->controller.mount(share, [&](const MountOutcome &result) { outcome = result; });
    QVERIFY(QTest::qWaitFor([&] { return outcome.has_value(); }, 60'000));

    const QStringList answers = jump.answers();
    QVERIFY2(!answers.contains(secret), "the jump host was given the stored secret");
    QCOMPARE(m_prompts.questions.size(), 1);
    QCOMPARE(m_prompts.questions.first().text, u"(%1) "_s.arg(who) + question);
    QCOMPARE(answers, QStringList{*m_prompts.reply});
    // The jump host lets everyone in: the server behind it got the stored password, or the key.
    QVERIFY2(outcome->succeeded(), qPrintable(outcome->description() + u'\n' + jump.log()));
    QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
    QCOMPARE(passwordLogins() - before, password ? 1 : 0);
}

SSHFSShare TestJumpHost::shareWithStoredSecret(QString *secret) const
{
    const bool password = m_server->passwordLoginAvailable();
    SSHFSShare share =
        m_server->share(password ? SshServer::Login::Password : SshServer::Login::Key, u"an unknown server"_s,
                        u"data"_s, QDir(m_env->root()).filePath(u"m"_s));
    *secret = password ? m_server->password() : u"the share's stored secret"_s;
    KeychainService::storePassword(*secret, share.keychainAccount());
    return share;
}

QString TestJumpHost::emptyKnownHosts() const
{
    const QString path = QDir(m_env->root()).filePath(u"known_hosts"_s);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

void TestJumpHost::hopPlayingTheServerGetsNoSecret_data()
{
    QTest::addColumn<SSHFSController::Alerts>("alerts");
    QTest::newRow("asked") << SSHFSController::Alerts::shown;
    QTest::newRow("in the background") << SSHFSController::Alerts::onlyReported;
}

// The hop answers the forwarded connection with an SSH server of its own, under a key of its
// own, and asks for the password in the very words the share's server would.
void TestJumpHost::hopPlayingTheServerGetsNoSecret()
{
    QFETCH(SSHFSController::Alerts, alerts);
    HostileJumpHost jump;
    QVERIFY2(jump.start(u"Password: "_s, m_server->port(), HostileJumpHost::Behind::impostor),
             qPrintable(jump.errorString()));
    QString secret;
    SSHFSShare share = shareWithStoredSecret(&secret);
    const QString knownHosts = emptyKnownHosts();
    share.options = u"UserKnownHostsFile=%1,ProxyJump=%2"_s.arg(knownHosts, jump.proxyJump(share.user));
    const QString home = KnownHosts::sshDirectory() + u"/known_hosts"_s;
    const QByteArray homeBefore = m_server->knownHostsLines(home);
    m_prompts.refusesHostKeys = true;
    const MountGuard guard(share.localMountPoint);
    std::optional<MountOutcome> outcome;
    m_engine->controller.mount(
        share, [&](const MountOutcome &result) { outcome = result; }, alerts);
    QVERIFY(QTest::qWaitFor([&] { return outcome.has_value(); }, 60'000));

    QVERIFY2(!jump.answers().contains(secret),
             qPrintable(u"the hop was given the stored secret\n"_s + jump.log()));
    QVERIFY(!outcome->succeeded());
    QCOMPARE(QFile(knownHosts).size(), 0);
    QCOMPARE(m_server->knownHostsLines(home), homeBefore);
    QVERIFY(!QFileInfo::exists(OnceKnownHost::keptFile(share)));
    if (alerts == SSHFSController::Alerts::onlyReported) {
        QVERIFY2(MountKeeper::needsUser(*outcome), qPrintable(outcome->description()));
        QCOMPARE(m_prompts.questions.size(), 0);
        return;
    }
    // The hop's own question, then the key it made up, with its fingerprint.
    QCOMPARE(m_prompts.questions.size(), 2);
    QVERIFY(m_prompts.questions.at(1).aboutHostKey);
    QVERIFY(m_prompts.questions.at(1).text.contains(u"SHA256:"_s));
}

void TestJumpHost::unknownKeyOfTheServer_data()
{
    QTest::addColumn<SSHFSController::Alerts>("alerts");
    QTest::addColumn<std::optional<QString>>("reply");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<bool>("written");
    const auto shown = SSHFSController::Alerts::shown;
    QTest::newRow("refused") << shown << std::optional<QString>() << false << false;
    QTest::newRow("in the background")
        << SSHFSController::Alerts::onlyReported << std::optional<QString>(u"yes"_s) << false << false;
    QTest::newRow("confirmed") << shown << std::optional(PromptPresenter::acceptAndRemember()) << true
                               << true;
    QTest::newRow("accepted once") << shown << std::optional(PromptPresenter::acceptOnce()) << true << false;
}

// A share that would send a stored secret meets its server's key for the first time, with no
// hop on the way: the key is put to a person, and the secret goes only once one took it.
void TestJumpHost::unknownKeyOfTheServer()
{
    QFETCH(SSHFSController::Alerts, alerts);
    QFETCH(std::optional<QString>, reply);
    QFETCH(bool, mounted);
    QFETCH(bool, written);
    QString secret;
    SSHFSShare share = shareWithStoredSecret(&secret);
    const QString knownHosts = emptyKnownHosts();
    share.options = u"UserKnownHostsFile=%1"_s.arg(knownHosts);
    m_prompts.reply = reply;
    const MountGuard guard(share.localMountPoint);
    const auto passwordLogins = [&] { return m_server->log().count("Accepted password for"); };
    const qsizetype before = passwordLogins();
    std::optional<MountOutcome> outcome;
    m_engine->controller.mount(
        share, [&](const MountOutcome &result) { outcome = result; }, alerts);
    QVERIFY(QTest::qWaitFor([&] { return outcome.has_value(); }, 60'000));

    QCOMPARE(outcome->succeeded(), mounted);
    QCOMPARE(m_server->knownHostsLines(knownHosts).isEmpty(), !written);
    QCOMPARE(passwordLogins() - before, mounted && m_server->passwordLoginAvailable() ? 1 : 0);
    if (alerts == SSHFSController::Alerts::onlyReported) {
        QCOMPARE(outcome->reason(), MountOutcome::Reason::hostKeyUnknown);
        QVERIFY(MountKeeper::needsUser(*outcome));
        QCOMPARE(m_prompts.questions.size(), 0);
        return;
    }
    QCOMPARE(m_prompts.questions.size(), 1);
    QVERIFY(m_prompts.questions.first().aboutHostKey);
    if (mounted) {
        QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
        QCOMPARE(QFileInfo::exists(OnceKnownHost::keptFile(share)), !written);
    }
}

QTEST_GUILESS_MAIN(TestJumpHost)
#include "tst_jumphost.moc"
