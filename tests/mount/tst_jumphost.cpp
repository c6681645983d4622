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

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// A jump host on the way to the share's server words its questions as it likes; none of them
// draws the share's stored secret out of the keyring, while the server itself still gets it.
// Real sshd behind a hostile SSH server, real sshfs, the real keyring.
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

private:
    std::unique_ptr<SshServer> m_server;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SSHFSController> m_controller;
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
    m_controller = std::make_unique<SSHFSController>(SystemProfile::current(), ShareList::shared());
    m_controller->setAlertPresenter(&m_alerts);
    m_controller->setPromptPresenter(&m_prompts);
    m_alerts.messages.clear();
    m_prompts.questions.clear();
    m_prompts.reply = u"what the user typed"_s;
}

void TestJumpHost::cleanup()
{
    SshServer::endClientMasters();
    m_controller.reset();
    m_env.reset();
}

void TestJumpHost::storedSecretStaysWithTheShare_data()
{
    // LOGIN and KEY stand for the share's login and key file, HOST is the server's.
    QTest::addColumn<QString>("question");
    QTest::newRow("ssh's own words for the share") << u"Password: "_s;
    QTest::newRow("keyboard-interactive prefix") << u"(LOGIN@HOST) Password: "_s;
    QTest::newRow("password prompt") << u"LOGIN@HOST's password: "_s;
    QTest::newRow("passphrase prompt") << u"Enter passphrase for key 'KEY': "_s;
    QTest::newRow("a passphrase") << u"Passphrase: "_s;
    QTest::newRow("prefix after a line break") << u"\n(LOGIN@HOST) Password: "_s;
    QTest::newRow("password prompt after a line break") << u"\nLOGIN@HOST's password: "_s;
    QTest::newRow("passphrase prompt after a line break") << u"\nEnter passphrase for key 'KEY': "_s;
    QTest::newRow("prefix after a carriage return") << u"\r(LOGIN@HOST) Password: "_s;
    QTest::newRow("password prompt after a carriage return") << u"\rLOGIN@HOST's password: "_s;
    QTest::newRow("prefix in other case") << u"(LOGIN@HOST) PASSWORD: "_s;
    QTest::newRow("password prompt in other case") << u"LOGIN@HOST'S PASSWORD: "_s;
}

void TestJumpHost::storedSecretStaysWithTheShare()
{
    QFETCH(QString, question);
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
    share.options = u"ProxyJump=%1"_s.arg(jump.proxyJump(login));
    const MountGuard guard(share.localMountPoint);
    const auto passwordLogins = [&] { return m_server->log().count("Accepted password for"); };
    const qsizetype before = passwordLogins();
    std::optional<MountOutcome> outcome;
    m_controller->mount(share, [&](const MountOutcome &result) { outcome = result; });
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

QTEST_GUILESS_MAIN(TestJumpHost)
#include "tst_jumphost.moc"
