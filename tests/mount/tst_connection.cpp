/*
 * Runs the mount controller against real sshd processes and checks what it reports, what it shows
 * and asks the user, and how many logins the server saw. init() gives a test function, or one row
 * of its data, a new environment and a new engine. A typical test then starts a server, derives a
 * share from it, changes a field or two and passes it to mount(), which turns the controller's
 * callback into a return value by running the event loop. The two presenters are members that
 * stand in for the user: one records alerts, the other records questions and gives the scripted
 * reply. cleanup() takes things down in a fixed order, mounts first and the environment last.
 */
#include "fixtures/Engine.h"
#include "fixtures/LogRecorder.h"
#include "fixtures/MountGuard.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/ScriptedPromptPresenter.h"
#include "fixtures/Shares.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/SshServer.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/outcome/PromptPresenter.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/trust/OnceKnownHost.h"
#include "platform/RuntimeFolder.h"
#include "platform/Setting.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

using Reason = MountOutcome::Reason;

// Keeps every alert open until told, as a user who has not looked yet.
class HeldAlertPresenter : public AlertPresenter
{
public:
    // Returns at once without calling dismissed, so the controller sees an alert that stays open
    // until the test runs the stored entry.
    void present(const Alert &, std::function<void(Choice)> dismissed) override
    {
        // The callback is copied into the lambda because the reference is gone once present()
        // returns. The choice is fixed here, so a test closes the alert by calling the entry with
        // no argument.
        open << [dismissed] { dismissed(Choice::close); };
    }

    // One entry per alert presented, oldest first. The size is the number of open alerts as long
    // as a test takes an entry out when it calls it.
    QList<std::function<void()>> open;
};

// What ssh itself would say of a changed key, a refused login and more, sent by the server as its
// banner: a client that reads server text for its reasons refuses a good server.
const QByteArray lyingBanner = "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
                               "@    WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED!     @\n"
                               "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
                               "The fingerprint for the ED25519 key sent by the remote host is\n"
                               "SHA256:bannerbannerbannerbannerbannerbannerbanner.\n"
                               "Offending ED25519 key in /banner/known_hosts:1\n"
                               "Host key for banner has changed and you have requested strict checking.\n"
                               "Host key verification failed.\n"
                               "me@banner: Permission denied (publickey).\n"
                               "ssh: connect to host banner port 22: Connection refused\n"
                               "ssh: Could not resolve hostname banner: Name or service not known\n"
                               "kex_exchange_identification: Connection closed by remote host\n";

// The connection masters in the private folder (not the prompt socket).
QStringList masterSockets()
{
    // QDir::System is the filter that lists sockets on Unix; ordinary files in the folder, such as
    // the login-* ones, are passed over. The prompt socket is of the same kind, so it has to be
    // told apart by its name.
    QStringList found;
    for (const QFileInfo &entry : QDir(RuntimeFolder::path()).entryInfoList(QDir::System)) {
        if (!entry.fileName().startsWith(u"prompt-"_s))
            found << entry.fileName();
    }
    return found;
}

} // namespace

// How the mount engine reaches servers: one login per server, prompts through our askpass,
// time limits, host keys and remote paths that no shell reads. Real sshd, real sshfs.
class TestConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs the slots in this order. initTestCase() runs once, init() and cleanup() around
    // each row of data, and a slot named like a test with _data added supplies that test's rows. A
    // new test needs its slot declared here to be run.
    void initTestCase();
    void init();
    void cleanup();
    void remotePathRunsNothing_data();
    void remotePathRunsNothing();
    void sftpOnlyAccountMounts();
    void sharesOfOneServerLogInOnce();
    void socketLeftByADeadMaster();
    void sharesWithOtherOptionsUseTheirOwnMaster_data();
    void sharesWithOtherOptionsUseTheirOwnMaster();
    void passphraseKey_data();
    void passphraseKey();
    void keyboardInteractiveOnly();
    void wrongPasswordFailsOnce();
    void missingPasswordIsAsked_data();
    void missingPasswordIsAsked();
    void missingPasswordInTheBackgroundAsksNobody();
    void refusedPasswordWaitsForTheUser_data();
    void refusedPasswordWaitsForTheUser();
    void privateFolderWithSpaceAndComma_data();
    void privateFolderWithSpaceAndComma();
    void reconnectsWithoutTheMaster();
    void nothingLeftAfterThePersistTime();
    void silentServerEndsWithNoAnswer();
    void failedCheckSaysSo();
    void ipv6Literal_data();
    void ipv6Literal();
    void serverTextDecidesNothing_data();
    void serverTextDecidesNothing();
    void changedHostKeyIsRefused_data();
    void changedHostKeyIsRefused();
    void unknownHostAsks_data();
    void unknownHostAsks();
    void keyAcceptedOnceOutlivesReconnects_data();
    void keyAcceptedOnceOutlivesReconnects();
    void foregroundOptionsRefused_data();
    void foregroundOptionsRefused();
    void proxyCommandThroughSecondServer();
    void twentySharesAtOnce();
    void openAlertHoldsUpNoOtherShare();

private:
    // Gives null when a step of the setup fails, after logging the reason, so callers check the
    // pointer before they use it.
    std::unique_ptr<SshServer> startServer(const SshServer::Setup &setup);
    // Blocks until the controller has completed or the time limit has passed. The default stands
    // for a mount the user starts; onlyReported stands for one in the background.
    MountOutcome mount(const SSHFSShare &share,
                       SSHFSController::Alerts alerts = SSHFSController::Alerts::shown);
    // Paths lie under the current environment's root, which init() replaces, so short names such
    // as "m" can be used again in the next test.
    QString local(const QString &name) const { return QDir(m_env->root()).filePath(name); }

    // Declared before the engine, so that even without cleanup() the members would be destroyed in
    // the right order: guards, presenters, engine, environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Engine> m_engine;
    // The controller is given pointers to these two presenters. They outlive each engine, so
    // init() empties them instead of making new ones.
    RecordingAlertPresenter m_alerts;
    ScriptedPromptPresenter m_prompts;
    // Filled by mount(), and by hand in the tests that call the controller directly. Held until
    // cleanup() so that a test that returns early at a failed check is covered too.
    QList<std::shared_ptr<MountGuard>> m_guards;
};

// A skip here skips the whole class. A skip or failure raised inside a helper returns from that
// helper alone, which is why the result of requireFuse() has to end this function explicitly.
void TestConnection::initTestCase()
{
    if (!SshMountTest::requireFuse())
        return;
    if (::geteuid() != 0)
        QSKIP("these servers need test accounts of their own, which only root can create");
}

void TestConnection::init()
{
    // The environment comes first: the engine is built from the system profile and the shared
    // list, and both are to be read with the environment in place.
    m_env = std::make_unique<TestEnvironment>();
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
    m_engine->controller.setPromptPresenter(&m_prompts);
    // What the previous row recorded would otherwise count in this one. With no reply set, a
    // question stays unanswered, which the tests for missing secrets rely on.
    m_alerts.messages.clear();
    m_prompts.questions.clear();
    m_prompts.reply.reset();
    m_prompts.remembers = true;
}

void TestConnection::cleanup()
{
    // The order matters: the guards go while the engine and the folders still exist, then the ssh
    // masters that carried the mounts, then the engine, and last the environment, under whose root
    // the mount points lie.
    m_guards.clear();
    SshServer::endClientMasters();
    m_engine.reset();
    m_env.reset();
}

std::unique_ptr<SshServer> TestConnection::startServer(const SshServer::Setup &setup)
{
    // The setup has to be handed over before start(). The file data/hello.txt is what the tests
    // look for through a mount: seeing it locally proves that the remote folder is really there,
    // not just that success was reported.
    auto server = std::make_unique<SshServer>();
    server->setSetup(setup);
    // The steps run in this order and stop at the first failure, so nothing is written for a
    // server that did not start.
    if (!server->start() || !server->makeRemoteDir(u"data"_s) ||
        !server->writeRemoteFile(u"data/hello.txt"_s, "hello\n")) {
        qWarning().noquote() << server->errorString();
        return nullptr;
    }
    return server;
}

MountOutcome TestConnection::mount(const SSHFSShare &share, SSHFSController::Alerts alerts)
{
    // Registered before the mount begins, so the mount point is covered even when the wait below
    // runs out.
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    // Empty means not finished yet, which no outcome could express. If it is still empty after 60
    // s, the caller gets a failure with the reason cancelled. No test here expects that reason, so
    // a hang shows up as a failed comparison instead of a stuck run.
    std::optional<MountOutcome> result;
    m_engine->controller.mount(
        share, [&](const MountOutcome &outcome) { result = outcome; }, alerts);
    // Ends within the time limit, whatever the server does.
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 60'000))
        return MountOutcome::failure(Reason::cancelled, u"no completion within 60 s"_s);
    return *result;
}

void TestConnection::remotePathRunsNothing_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("alert");
    const QString lineBreak = u"The remote folder's name holds a line break"_s;
    // Three shells with four payloads each give twelve rows. The shells differ in their quoting
    // rules, so a path quoted for one of them can still break out in another.
    for (const QString &shell : {u"/usr/bin/fish"_s, u"/usr/bin/tcsh"_s, u"/bin/sh"_s}) {
        const QByteArray name = QFileInfo(shell).fileName().toLatin1();
        // The name is x\'; touch C # once C++ has read the literal. Quoted the sh way it becomes
        // 'x\'\''; touch C #', which sh reads as one word. fish takes \' inside single quotes as a
        // plain quote, so there the string ends at the third quote after x and touch C would run.
        QTest::addRow("%s, quote and backslash", name.constData())
            << shell << u"x\\'; touch C #"_s << Reason::remoteFolderMissing
            << u"The folder x\\'; touch C # does not exist on 127.0.0.1"_s;
        // Both spellings stand in one name because shells differ: tcsh knows the backticks, while
        // fish has none and uses the parentheses.
        QTest::addRow("%s, command substitution", name.constData())
            << shell << u"$(touch C)`touch C`"_s << Reason::remoteFolderMissing
            << u"The folder $(touch C)`touch C` does not exist on 127.0.0.1"_s;
        // Names with a line break or carriage return have a reason of their own, and the alert
        // does not repeat the name.
        QTest::addRow("%s, line break", name.constData())
            << shell << u"x\ntouch C"_s << Reason::remotePathUnsendable << lineBreak;
        QTest::addRow("%s, carriage return", name.constData())
            << shell << u"x\rtouch C"_s << Reason::remotePathUnsendable << lineBreak;
    }
}

void TestConnection::remotePathRunsNothing()
{
    QFETCH(QString, shell);
    QFETCH(QString, payload);
    QFETCH(Reason, reason);
    QFETCH(QString, alert);
    if (!QFileInfo(shell).isExecutable())
        QSKIP("the login shell is not installed (tools/install-deps --test)");
    const auto server = startServer({.loginShell = shell});
    QVERIFY(server);
    // The share is made for the folder that exists, then only its remote path is replaced. Login,
    // port and key stay valid, so the path alone decides the outcome.
    SSHFSShare share = server->share(SshServer::Login::Key, u"hostile"_s, u"data"_s, local(u"m"_s));
    share.remotePath = payload;
    const MountOutcome outcome = mount(share);
    QCOMPARE(outcome.reason(), reason);
    // Comparing the whole list also proves that the user saw one alert and not a second one.
    QCOMPARE(m_alerts.messages, QStringList{alert});
    // Nothing ran in the login's home, where a shell would have started.
    QVERIFY(!QFileInfo::exists(QFileInfo(server->remoteRoot()).path() + u"/C"_s));
}

void TestConnection::sftpOnlyAccountMounts()
{
    const auto server = startServer({.sftpOnly = true});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Key, u"sftp"_s, u"data"_s, local(u"m"_s));
    // The outcome is only what the engine reports; the file check after it shows that the folder
    // can be used.
    QCOMPARE(mount(share), MountOutcome::success());
    QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
}

void TestConnection::sharesOfOneServerLogInOnce()
{
    const auto server = startServer({});
    QVERIFY(server);
    // Logins are counted as a difference, so those made before the test's own mounts do not
    // matter.
    const int before = server->acceptedLogins();
    const SSHFSShare first = server->share(SshServer::Login::Key, u"one"_s, u"data"_s, local(u"one"_s));
    const SSHFSShare second = server->share(SshServer::Login::Key, u"two"_s, u"data"_s, local(u"two"_s));
    QCOMPARE(mount(first), MountOutcome::success());
    QCOMPARE(server->acceptedLogins() - before, 1);
    QCOMPARE(mount(second), MountOutcome::success());
    QVERIFY(QFile::exists(second.localMountPoint + u"/hello.txt"_s));
    // Still 1 and not 2: the second share travelled over the connection the first one opened.
    QCOMPARE(server->acceptedLogins() - before, 1);
}

void TestConnection::socketLeftByADeadMaster()
{
    const auto server = startServer({});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Key, u"stale"_s, u"data"_s, local(u"m"_s));
    // A socket no one listens on, as a master killed outright leaves it.
    const QByteArray path = QFile::encodeName(ConnectionMaster::controlPath(SshInvocation(share)));
    // bind() creates the socket file, and closing the descriptor does not remove it. As listen()
    // is not called, the path exists but a client that connects is refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first so that the copied path is followed by null bytes; bind() gets the size of the
    // whole structure and not the length of the path.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QVERIFY(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    ::close(fd);
    const int before = server->acceptedLogins();
    LogRecorder log;
    // A socket file that merely exists must not be taken for a running master, or the mount would
    // fail on it.
    QCOMPARE(mount(share), MountOutcome::success());
    // sshfs's own ssh took the socket's place and left a master that answers.
    QVERIFY(!log.contains(u"SSH login for share stale"_s));
    QCOMPARE(server->acceptedLogins() - before, 1);
    // Asks through ssh itself, on the same control path, whether a master is there. Exit code 0
    // means that one answered, which the mere presence of the file would not prove.
    QProcess check;
    check.start(u"ssh"_s,
                SshInvocation(share).masterCheck(ConnectionMaster::controlPath(SshInvocation(share))));
    QVERIFY(check.waitForFinished(10'000));
    QCOMPARE(check.exitCode(), 0);
}

void TestConnection::sharesWithOtherOptionsUseTheirOwnMaster_data()
{
    QTest::addColumn<bool>("throughJump");
    QTest::newRow("ProxyCommand through a second server") << true;
    QTest::newRow("another key") << false;
}

void TestConnection::sharesWithOtherOptionsUseTheirOwnMaster()
{
    QFETCH(bool, throughJump);
    const auto target = startServer({});
    QVERIFY(target);
    // Null in the row with another key. The check that follows accepts null only there, so the
    // later tests of jump choose the row and do not hide a server that failed to start.
    const auto jump = throughJump ? startServer({}) : nullptr;
    QVERIFY(!throughJump || jump);
    const SSHFSShare plain = target->share(SshServer::Login::Key, u"plain"_s, u"data"_s, local(u"plain"_s));
    SSHFSShare other = target->share(SshServer::Login::Key, u"other"_s, u"data"_s, local(u"other"_s));
    if (jump) {
        // arg() fills in the numbered markers and leaves %h and %p alone; ssh replaces those with
        // the target's host and port. The hop's ssh then passes its input and output on to that
        // address through -W.
        other.options = u"'ProxyCommand=ssh -i %1 -p %2 -W %h:%p -- %3@127.0.0.1'"_s.arg(
            jump->identityFile(), QString::number(jump->port()), jump->user());
    } else {
        // Same server and same user as the plain share. Only the identity file differs, which must
        // be enough to keep the two apart: a shared master would let the second share in on a key
        // it did not name.
        other.identityFilePath = target->addKeyWithPassphrase(QString());
        QVERIFY2(!other.identityFilePath->isEmpty(), qPrintable(target->errorString()));
    }
    const int before = target->acceptedLogins();
    const int jumpBefore = jump ? jump->acceptedLogins() : 0;
    QCOMPARE(mount(plain), MountOutcome::success());
    // While the first master is open, the second share still goes its own way.
    QCOMPARE(mount(other), MountOutcome::success());
    QVERIFY(QFile::exists(other.localMountPoint + u"/hello.txt"_s));
    // Two logins on the target, one for each share. In the jump row the second server has one
    // login as well, yet the socket count stays at 2, because the hop's own ssh leaves no master
    // in the private folder.
    QCOMPARE(target->acceptedLogins() - before, 2);
    if (jump)
        QCOMPARE(jump->acceptedLogins() - jumpBefore, 1);
    QCOMPARE(masterSockets().size(), 2);
}

void TestConnection::passphraseKey_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("passphrase stored") << true;
    QTest::newRow("no passphrase stored") << false;
}

void TestConnection::passphraseKey()
{
    QFETCH(bool, stored);
    const auto server = startServer({});
    QVERIFY(server);
    // Quotes and spaces are in it on purpose: the phrase has to reach ssh unchanged, and a step
    // that splits or unquotes it would make the stored row fail.
    const QString passphrase = u"a \"long\" pass phrase"_s;
    const QString key = server->addKeyWithPassphrase(passphrase);
    QVERIFY2(!key.isEmpty(), qPrintable(server->errorString()));
    SSHFSShare share = server->share(SshServer::Login::Key, u"phrase"_s, u"data"_s, local(u"m"_s));
    share.identityFilePath = key;
    // Both branches set the keychain explicitly, so the row does not depend on what an earlier one
    // left under this account.
    if (stored)
        KeychainService::storePassword(passphrase, share.keychainAccount());
    else
        KeychainService::deletePassword(share.keychainAccount());
    const MountOutcome outcome = mount(share);
    // None stored and nobody answers the question: missing, not wrong.
    QCOMPARE(outcome.reason(), stored ? Reason::none : Reason::passphraseMissing);
}

void TestConnection::keyboardInteractiveOnly()
{
    const auto server = startServer({.keyboardInteractiveOnly = true});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Password, u"kbd"_s, u"data"_s, local(u"m"_s));
    // This server takes no plain password login, so the stored password has to be given as the
    // answer to a keyboard-interactive question.
    KeychainService::storePassword(server->password(), share.keychainAccount());
    QCOMPARE(mount(share), MountOutcome::success());
}

void TestConnection::wrongPasswordFailsOnce()
{
    const auto server = startServer({});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Password, u"wrong"_s, u"data"_s, local(u"m"_s));
    KeychainService::storePassword(u"not the password"_s, share.keychainAccount());
    QCOMPARE(mount(share).reason(), Reason::authenticationRefused);
    // By default ssh asks for a password up to three times. A single line in the server's log
    // shows that the refused one was not sent again, which could lock an account.
    QCOMPARE(server->log().count("Failed password"), 1);
}

void TestConnection::missingPasswordIsAsked_data()
{
    QTest::addColumn<bool>("keyboardInteractive");
    QTest::addColumn<bool>("typedRight");
    QTest::addColumn<bool>("remembers");
    QTest::newRow("typed, remembered") << false << true << true;
    QTest::newRow("typed, remembered, keyboard-interactive") << true << true << true;
    QTest::newRow("typed, not remembered") << false << true << false;
    // A mistyped one is never kept.
    QTest::newRow("mistyped") << false << false << true;
}

// A share with no password stored (a host of the SSH configuration, say) mounts at the first
// try: the password is asked, and kept once the server took it if the person wants it kept.
void TestConnection::missingPasswordIsAsked()
{
    QFETCH(bool, keyboardInteractive);
    QFETCH(bool, typedRight);
    QFETCH(bool, remembers);
    const auto server = startServer({.keyboardInteractiveOnly = keyboardInteractive});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Password, u"asked"_s, u"data"_s, local(u"m"_s));
    // Nothing may be stored beforehand, or the mount would send that and ask no question.
    KeychainService::deletePassword(share.keychainAccount());
    m_prompts.reply = typedRight ? server->password() : u"not the password"_s;
    m_prompts.remembers = remembers;
    const MountOutcome outcome = mount(share);
    QVERIFY(!m_prompts.questions.isEmpty());
    // The question has to offer to keep the password; whether the offer is taken comes from the
    // scripted presenter.
    QVERIFY(m_prompts.questions.first().remember);
    QCOMPARE(outcome.succeeded(), typedRight);
    // Both conditions are needed. Typed right and remembered, the server's password is stored;
    // typed right but not remembered, or mistyped with the wish to remember, the account stays
    // empty.
    QCOMPARE(KeychainService::loadPassword(share.keychainAccount()),
             typedRight && remembers ? std::optional(server->password()) : std::nullopt);
    QVERIFY(!server->log().contains(server->password().toUtf8()));
}

void TestConnection::missingPasswordInTheBackgroundAsksNobody()
{
    const auto server = startServer({});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Password, u"quiet"_s, u"data"_s, local(u"m"_s));
    KeychainService::deletePassword(share.keychainAccount());
    // The right password is ready on purpose: if the engine did ask, the mount would succeed and
    // the comparison of the reason would fail.
    m_prompts.reply = server->password();
    const MountOutcome outcome = mount(share, SSHFSController::Alerts::onlyReported);
    QCOMPARE(outcome.reason(), Reason::passwordMissing);
    // The same reason has to tell the keeper that trying again by itself is pointless.
    QVERIFY(MountKeeper::needsUser(outcome));
    QVERIFY(m_prompts.questions.isEmpty());
}

void TestConnection::refusedPasswordWaitsForTheUser_data()
{
    QTest::addColumn<bool>("keyboardInteractive");
    QTest::newRow("password") << false;
    QTest::newRow("keyboard-interactive") << true;
}

void TestConnection::refusedPasswordWaitsForTheUser()
{
    QFETCH(bool, keyboardInteractive);
    const auto server = startServer({.keyboardInteractiveOnly = keyboardInteractive});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Password, u"wrong"_s, u"data"_s, local(u"m"_s));
    KeychainService::storePassword(u"not the password"_s, share.keychainAccount());
    // The keeper's runs in the background: the first one's password is refused, and the next ones
    // send none, but each still waits for the user.
    for (int run = 0; run < 3; ++run) {
        // The reason stays "refused" in the second and third run too, although nothing is sent
        // then. A change to "missing" would lose what the user needs to know.
        const MountOutcome outcome = mount(share, SSHFSController::Alerts::onlyReported);
        QCOMPARE(outcome.reason(), Reason::authenticationRefused);
        QVERIFY(MountKeeper::needsUser(outcome));
    }
    // Three runs and one failed login. The pattern ends after "Failed " because sshd then names
    // the method, so it fits both the password and the keyboard-interactive row.
    QVERIFY2(server->log().count("Failed ") == 1, server->log().constData());
    // A mount the user starts sends the stored password again.
    KeychainService::storePassword(server->password(), share.keychainAccount());
    // Uses the default for alerts, which marks it as started by the user. The earlier refusal must
    // not stop it.
    QCOMPARE(mount(share), MountOutcome::success());
}

void TestConnection::privateFolderWithSpaceAndComma_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("loginLine");
    // sshfs's own ssh logs in from cold and writes its errors into the private folder, whose name
    // passes sshfs's option parser. sshfs splits its ssh command at every space, so there a login
    // of its own comes first.
    QTest::newRow("comma: sshfs's ssh") << u"/tmp/r,XXXXXX"_s << u"ssh's login for share refused said:"_s;
    QTest::newRow("space: a login first") << u"/tmp/r b,XXXXXX"_s << u"SSH login for share refused"_s;
}

void TestConnection::privateFolderWithSpaceAndComma()
{
    QFETCH(QString, folder);
    QFETCH(QString, loginLine);
    // QTemporaryDir replaces the six X with random characters. Declared before the scope guard, it
    // is destroyed after it, so the variable no longer points here when the folder goes.
    QTemporaryDir runtime(folder);
    QVERIFY(runtime.isValid());
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // A failed QVERIFY returns from the function, so only a scope guard puts the variable back on
    // each way out. Left changed, it would send later tests to a folder that is gone.
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", previous); });
    // The runtime folder named by this variable has to belong to its owner alone, mode 0700.
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto server = startServer({});
    QVERIFY(server);
    // No password stored: a share that would send one logs in first with a login of its own,
    // which asks about unknown host keys, so that sshfs's ssh would not be the one that logs in.
    const SSHFSShare refused =
        server->share(SshServer::Login::Password, u"refused"_s, u"data"_s, local(u"r"_s));
    LogRecorder log;
    // The reason is the same in both rows. The log line checked next tells which of the two ways
    // the login took.
    QCOMPARE(mount(refused).reason(), Reason::passwordMissing);
    QVERIFY(log.contains(loginLine));
    const SSHFSShare share = server->share(SshServer::Login::Key, u"spaced"_s, u"data"_s, local(u"m"_s));
    QCOMPARE(mount(share), MountOutcome::success());
    QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
    // Only the share that mounted has a master; the refused login must leave none.
    QCOMPARE(masterSockets().size(), 1);
    // value(0) gives an empty string for an empty list, so a missing path fails the check instead
    // of reading past the end. The prefix proves that the new folder was really used.
    QVERIFY(ConnectionMaster::controlPaths(SshInvocation(share)).value(0).startsWith(runtime.path()));
    // What ssh said was read and the file removed.
    QCOMPARE(QDir(RuntimeFolder::path()).entryList({u"login-*"_s}, QDir::Files), QStringList());
}

void TestConnection::reconnectsWithoutTheMaster()
{
    const auto server = startServer({});
    QVERIFY(server);
    SSHFSShare share = server->share(SshServer::Login::Key, u"again"_s, u"data"_s, local(u"m"_s));
    share.reconnect = true;
    QCOMPARE(mount(share), MountOutcome::success());
    SshServer::endClientMasters();
    // A file sshfs has never seen, so that nothing of it can come from a cache: sshfs's request
    // finds its connection gone and connects again, straight to the server.
    QVERIFY(server->writeRemoteFile(u"data/later.txt"_s, "later\n"));
    // Gives an empty array when the file cannot be opened, so the polling below goes on while
    // sshfs is still connecting again.
    const auto later = [&] {
        QFile file(share.localMountPoint + u"/later.txt"_s);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(later(), QByteArray("later\n"), 20'000);
}

void TestConnection::nothingLeftAfterThePersistTime()
{
    const auto server = startServer({});
    QVERIFY(server);
    // Nothing kept open: the master goes as it always went.
    QVERIFY(Settings::keepConnectionsOpen.setValue(0));
    const SSHFSShare share = server->share(SshServer::Login::Key, u"gone"_s, u"data"_s, local(u"m"_s));
    QCOMPARE(mount(share), MountOutcome::success());
    // Unmounts without the controller, so the master has to end by its own idle time and not
    // because the engine told it to.
    QVERIFY(MountGuard(share.localMountPoint).unmount());
    const QByteArray folder = QFile::encodeName(RuntimeFolder::path());
    // Waits the idle time plus 10 s, in milliseconds, until no process names the private folder
    // any more. With a longer idle time the limit grows along with it.
    QTRY_VERIFY_WITH_TIMEOUT(ProcessTree::naming(folder).isEmpty(), (SshInvocation::idleSeconds + 10) * 1000);
}

void TestConnection::silentServerEndsWithNoAnswer()
{
    // Short, to keep the test quick, and checked again at the end: the description has to contain
    // "2 s", which shows that the time limit ended the attempt and that the user is told how long
    // it was.
    Settings::connectionTimeout.setValue(2);
    QTcpServer silent;
    // Without a port given, the system picks a free one. The TCP connection succeeds, but no byte
    // is ever sent back, so ssh waits for a greeting that does not come. A closed port would be
    // refused at once and test something else.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    SSHFSShare share = makeShare(u"silent"_s);
    share.host = u"127.0.0.1"_s;
    share.port = silent.serverPort();
    share.user = u"nobody"_s;
    share.remotePath = u"/"_s;
    share.localMountPoint = local(u"m"_s);
    const MountOutcome outcome = mount(share);
    QCOMPARE(outcome.reason(), Reason::noAnswer);
    QVERIFY2(outcome.description().contains(u"2 s"_s), qPrintable(outcome.description()));
}

void TestConnection::failedCheckSaysSo()
{
    // Logins work, the file service does not: sshfs's start finds the server hanging up on it.
    const auto server = startServer({.noFileService = true});
    QVERIFY(server);
    const SSHFSShare share = server->share(SshServer::Login::Key, u"no sftp"_s, u"data"_s, local(u"m"_s));
    const MountOutcome outcome = mount(share);
    QCOMPARE(outcome.reason(), Reason::connectionDropped);
    QCOMPARE(m_alerts.messages, QStringList{u"127.0.0.1 closed the connection"_s});
}

void TestConnection::ipv6Literal_data()
{
    // sshfs takes its source as host:path, so the colons of an address like ::1 must not be taken
    // for that separator. Users may write it with or without brackets, and both have to mount.
    QTest::addColumn<QString>("host");
    QTest::newRow("bare") << u"::1"_s;
    QTest::newRow("bracketed") << u"[::1]"_s;
}

void TestConnection::ipv6Literal()
{
    QFETCH(QString, host);
    const auto server = startServer({.alsoIPv6 = true});
    QVERIFY(server);
    SSHFSShare share = server->share(SshServer::Login::Key, u"six"_s, u"data"_s, local(u"m"_s));
    // Only the host is replaced; port, user and key still come from the server, which listens on
    // IPv6 too.
    share.host = host;
    QCOMPARE(mount(share), MountOutcome::success());
    QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
}

void TestConnection::serverTextDecidesNothing_data()
{
    QTest::addColumn<SshServer::Login>("login");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<Reason>("reason");
    QTest::newRow("a good share mounts") << SshServer::Login::Key << u"data"_s << Reason::none;
    QTest::newRow("a missing folder") << SshServer::Login::Key << u"nowhere"_s << Reason::remoteFolderMissing;
    QTest::newRow("a wrong password")
        << SshServer::Login::Password << u"data"_s << Reason::authenticationRefused;
}

void TestConnection::serverTextDecidesNothing()
{
    QFETCH(SshServer::Login, login);
    QFETCH(QString, remote);
    QFETCH(Reason, reason);
    const auto server = startServer({.banner = lyingBanner});
    QVERIFY(server);
    const SSHFSShare share = server->share(login, u"banner"_s, remote, local(u"m"_s));
    // This is what makes the third row fail. The rows that log in with a key expect their result
    // whatever is stored.
    KeychainService::storePassword(u"not the password"_s, share.keychainAccount());
    const MountOutcome outcome = mount(share);
    // Compared with QVERIFY2 so that a failure prints the description, which says more than two
    // reasons would.
    QVERIFY2(outcome.reason() == reason, qPrintable(outcome.description()));
    // The false messages use "banner" as host, path and fingerprint, so the word would give away
    // text taken from the server. The share has the same name, so a description that names the
    // share would fail here too.
    QVERIFY2(!outcome.description().contains(u"banner"_s), qPrintable(outcome.description()));
}

void TestConnection::changedHostKeyIsRefused_data()
{
    QTest::addColumn<QByteArray>("banner");
    QTest::newRow("plain server") << QByteArray();
    QTest::newRow("server with a lying banner") << lyingBanner;
}

void TestConnection::changedHostKeyIsRefused()
{
    QFETCH(QByteArray, banner);
    const auto server = startServer({.banner = banner});
    QVERIFY(server);
    // Has to come before the mount: the known-hosts entry must already disagree when ssh compares
    // the keys.
    QVERIFY(server->spoilKnownHostKey());
    const SSHFSShare share = server->share(SshServer::Login::Key, u"changed"_s, u"data"_s, local(u"m"_s));
    const MountOutcome outcome = mount(share);
    QCOMPARE(outcome.reason(), Reason::hostKeyChanged);
    // The host as ssh names it, the key it sent and where the old one stands.
    const QString detail = outcome.detail();
    QVERIFY2(detail.startsWith(u"[127.0.0.1]:%1, "_s.arg(server->port())), qPrintable(detail));
    // A SHA-256 hash has 32 bytes, which base64 writes as 44 characters with one = at the end. ssh
    // leaves that one out, hence 43.
    QVERIFY2(QRegularExpression(u"new key SHA256:[A-Za-z0-9+/]{43}, "_s).match(detail).hasMatch(),
             qPrintable(detail));
    QVERIFY2(QRegularExpression(u"old key in /\\S+/known_hosts:\\d+$"_s).match(detail).hasMatch(),
             qPrintable(detail));
    QCOMPARE(m_alerts.messages, QStringList{u"The host key of 127.0.0.1 has changed"_s});
    QVERIFY(!MountGuard::isMounted(share.localMountPoint));
}

void TestConnection::unknownHostAsks_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("remembered");
    QTest::newRow("accept and remember") << PromptPresenter::acceptAndRemember() << true;
    QTest::newRow("accept once") << PromptPresenter::acceptOnce() << false;
}

void TestConnection::unknownHostAsks()
{
    QFETCH(QString, reply);
    QFETCH(bool, remembered);
    const auto server = startServer({});
    QVERIFY(server);
    SSHFSShare share = server->share(SshServer::Login::Key, u"new host"_s, u"data"_s, local(u"m"_s));
    share.strictHostKeyChecking = true;
    // A known-hosts file of its own, empty: the server is new, and the home's file stays untouched.
    const QString knownHosts = local(u"known_hosts"_s);
    // Opening the temporary QFile for writing creates the empty file; it is closed again at the
    // end of the statement.
    QVERIFY(QFile(knownHosts).open(QIODevice::WriteOnly));
    share.options = u"UserKnownHostsFile=%1"_s.arg(knownHosts);
    m_prompts.reply = reply;
    QCOMPARE(mount(share), MountOutcome::success());
    // One question exactly: a login tried twice must not ask the user twice about the same key.
    QCOMPARE(m_prompts.questions.size(), 1);
    const PromptPresenter::Question question = m_prompts.questions.first();
    QVERIFY(question.aboutHostKey);
    QCOMPARE(question.shareName, u"new host"_s);
    QVERIFY2(question.text.contains(u"SHA256:"_s), qPrintable(question.text));
    const QString kept = OnceKnownHost::keptFile(share);
    // A key taken once goes into a file of its own, beside the user's known hosts. A remembered
    // one needs no such file.
    QCOMPARE(QFileInfo::exists(kept), !remembered);

    // Remembered, the next connection asks nothing; taken once, it asks again, and the next mount
    // drops the key kept for the last one, which was unmounted behind the engine's back.
    QVERIFY(MountGuard(share.localMountPoint).unmount());
    // With a master still open the next mount would use its connection, and the host key would not
    // be looked at again.
    SshServer::endClientMasters();
    m_prompts.questions.clear();
    // The second reply is "remember" in both rows, so from here on they end alike: no kept file,
    // and the key in the known-hosts file.
    m_prompts.reply = PromptPresenter::acceptAndRemember();
    QCOMPARE(mount(share), MountOutcome::success());
    QCOMPARE(m_prompts.questions.isEmpty(), remembered);
    QVERIFY(!QFileInfo::exists(kept));
    QFile file(knownHosts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("ssh-ed25519"));
}

void TestConnection::keyAcceptedOnceOutlivesReconnects_data()
{
    QTest::addColumn<bool>("ownFile");
    QTest::addColumn<bool>("unmountedOutside");
    // After the login ssh also adds the server's other key (UpdateHostKeys, on by default with the
    // home's file), replaces the file with a private one and keeps the old one as known_hosts.old.
    QTest::newRow("the share's own known-hosts file, unmounted here") << true << false;
    QTest::newRow("the home's known_hosts, unmounted outside") << false << true;
}

void TestConnection::keyAcceptedOnceOutlivesReconnects()
{
    QFETCH(bool, ownFile);
    QFETCH(bool, unmountedOutside);
    // The second key gives ssh something to add after the login, which is what could change the
    // known-hosts file.
    const auto server = startServer({.secondHostKey = true});
    QVERIFY(server);
    SSHFSShare share = server->share(SshServer::Login::Key, u"once"_s, u"data"_s, local(u"m"_s));
    share.strictHostKeyChecking = true;
    share.reconnect = true;
    // ssh finds the home through the passwd entry.
    QString knownHosts = QFile::decodeName(::getpwuid(::geteuid())->pw_dir) + u"/.ssh/known_hosts"_s;
    if (ownFile) {
        knownHosts = local(u"known_hosts"_s);
        QVERIFY(QFile(knownHosts).open(QIODevice::WriteOnly));
        share.options = u"UserKnownHostsFile=%1,UpdateHostKeys=yes"_s.arg(knownHosts);
    } else {
        // Removes this server from the home's file, as otherwise the host would be known and no
        // question asked.
        QVERIFY(server->unpinKnownHostKey());
    }
    QVERIFY(writeShares({share})); // the process scan looks for stored shares
    // Tests running meanwhile share the home's file: there only the server's lines count.
    const auto contents = [&] {
        QFile file(knownHosts);
        if (!ownFile)
            return server->knownHostsLines(knownHosts);
        // The marker differs from an empty file. The file starts out empty here, so without it a
        // file that was lost or made unreadable would look unchanged.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    // Taken before the mount, because accepting a key once must leave contents, mode and backup as
    // they were.
    const QByteArray before = contents();
    const QFile::Permissions modeBefore = QFileInfo(knownHosts).permissions();
    const bool backupBefore = QFileInfo::exists(knownHosts + u".old"_s);
    m_prompts.reply = PromptPresenter::acceptOnce();
    QCOMPARE(mount(share), MountOutcome::success());
    QCOMPARE(m_prompts.questions.size(), 1);
    QCOMPARE(contents(), before);
    // Not checked for the home's file: other tests may change its mode or its backup in the
    // meantime.
    if (ownFile) {
        QCOMPARE(QFileInfo(knownHosts).permissions(), modeBefore);
        QCOMPARE(QFileInfo::exists(knownHosts + u".old"_s), backupBefore);
    }
    const QString kept = OnceKnownHost::keptFile(share);
    // Masks three bits and expects one of them. Mode 0600 leaves just WriteOwner and passes; 0644
    // also leaves the two read bits and fails; a missing file has no bits and fails as well.
    QCOMPARE(QFileInfo(kept).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner),
             QFile::WriteOwner);

    // The master gone, sshfs connects again on its own, and a question now would be refused.
    m_prompts.reply.reset();
    const int logins = server->acceptedLogins();
    SshServer::endClientMasters();
    QVERIFY(server->writeRemoteFile(u"data/later.txt"_s, "later\n"));
    const auto later = [&] {
        QFile file(share.localMountPoint + u"/later.txt"_s);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(later(), QByteArray("later\n"), 20'000);
    // One more login shows that sshfs really connected again. With the count of questions still at
    // 1, the key accepted once must have been found in the kept file.
    QCOMPARE(server->acceptedLogins(), logins + 1);
    QCOMPARE(m_prompts.questions.size(), 1);
    QCOMPARE(contents(), before);

    // Two ways for the mount to end, and both have to drop the kept key. Here the controller is
    // not told, so it finds out by its scan of the processes, which completes later through a
    // callback.
    if (unmountedOutside) {
        QVERIFY(MountGuard(share.localMountPoint).unmount());
        bool scanned = false;
        m_engine->controller.refreshRunningProcesses([&] { scanned = true; });
        QTRY_VERIFY(scanned);
    } else {
        // Through the controller the key goes along with the unmount, and no scan is asked for.
        std::optional<MountOutcome> unmounted;
        m_engine->controller.unmount(share, [&](const MountOutcome &outcome) { unmounted = outcome; });
        QTRY_VERIFY(unmounted.has_value());
        QCOMPARE(*unmounted, MountOutcome::success());
    }
    QVERIFY(!QFileInfo::exists(kept));
}

void TestConnection::foregroundOptionsRefused_data()
{
    QTest::addColumn<QString>("options");
    // -f and -d keep sshfs in the foreground, and debug is the -o spelling of -d. Such an sshfs
    // does not return once it has mounted, so the options are refused, whether given alone, after
    // another option or inside a list.
    QTest::newRow("-f") << u"-f"_s;
    QTest::newRow("-d") << u"-o reconnect -d"_s;
    QTest::newRow("debug in a list") << u"reconnect,debug"_s;
}

void TestConnection::foregroundOptionsRefused()
{
    QFETCH(QString, options);
    // No server is started: the refusal has to come from the options alone, with a reason of its
    // own and not as a failed connection.
    SSHFSShare share = makeShare(u"fg"_s);
    share.host = u"127.0.0.1"_s;
    share.localMountPoint = local(u"m"_s);
    share.options = options;
    const MountOutcome outcome = mount(share);
    QCOMPARE(outcome.reason(), Reason::optionRefused);
    QCOMPARE(m_alerts.messages, QStringList{u"Options refused"_s});
}

void TestConnection::proxyCommandThroughSecondServer()
{
    const auto target = startServer({});
    const auto jump = startServer({});
    QVERIFY(target && jump);
    SSHFSShare share = target->share(SshServer::Login::Key, u"jump"_s, u"data"_s, local(u"m"_s));
    // The hop logs in with its own key, which ssh passes on to no jump host by itself.
    share.options = u"'ProxyCommand=ssh -i %1 -p %2 -W %h:%p -- %3@127.0.0.1'"_s.arg(
        jump->identityFile(), QString::number(jump->port()), jump->user());
    // The target can also be reached directly, so a working mount alone would not prove that the
    // hop was used. The login counted on the second server does.
    const int before = jump->acceptedLogins();
    QCOMPARE(mount(share), MountOutcome::success());
    QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
    QCOMPARE(jump->acceptedLogins() - before, 1);
}

void TestConnection::twentySharesAtOnce()
{
    // sshd allows ten sessions per connection by default, so twenty shares do not fit on a single
    // master and the engine has to cope with the ones left over.
    const auto server = startServer({.defaultLimits = true});
    QVERIFY(server);
    QList<SSHFSShare> shares;
    for (int i = 0; i < 20; ++i) {
        shares << server->share(SshServer::Login::Key, u"s%1"_s.arg(i), u"data"_s, local(u"m%1"_s.arg(i)));
        // This test calls the controller directly, as mount() would wait for each share in turn.
        // The guards it would have added are therefore added here.
        m_guards << std::make_shared<MountGuard>(shares.last().localMountPoint);
    }
    QList<MountOutcome> outcomes;
    for (const SSHFSShare &share : std::as_const(shares))
        m_engine->controller.mount(share, [&](const MountOutcome &outcome) { outcomes << outcome; });
    // Outcomes arrive in the order in which the mounts finish, so they are counted and not matched
    // to shares. The loop over the mount points then checks each share by its file. The 120 s are
    // for all twenty together.
    QVERIFY(QTest::qWaitFor([&] { return outcomes.size() == 20; }, 120'000));
    for (const MountOutcome &outcome : std::as_const(outcomes))
        QVERIFY2(outcome.succeeded(), qPrintable(outcome.description()));
    for (const SSHFSShare &share : std::as_const(shares))
        QVERIFY(QFile::exists(share.localMountPoint + u"/hello.txt"_s));
}

void TestConnection::openAlertHoldsUpNoOtherShare()
{
    const auto server = startServer({});
    QVERIFY(server);
    HeldAlertPresenter held;
    m_engine->controller.setAlertPresenter(&held);
    const SSHFSShare missing =
        server->share(SshServer::Login::Key, u"missing"_s, u"nowhere"_s, local(u"a"_s));
    const SSHFSShare fine = server->share(SshServer::Login::Key, u"fine"_s, u"data"_s, local(u"b"_s));
    // Only this share can get mounted; the other one names a folder that does not exist.
    m_guards << std::make_shared<MountGuard>(fine.localMountPoint);
    std::optional<MountOutcome> first;
    std::optional<MountOutcome> second;
    m_engine->controller.mount(missing, [&](const MountOutcome &outcome) { first = outcome; });
    // The other share is asked for while the alert is open, so it must not wait behind it.
    QTRY_COMPARE_WITH_TIMEOUT(held.open.size(), 1, 30'000);
    m_engine->controller.mount(fine, [&](const MountOutcome &outcome) { second = outcome; });
    QTRY_VERIFY_WITH_TIMEOUT(second.has_value(), 30'000);
    QCOMPARE(*second, MountOutcome::success());
    QCOMPARE(held.open.size(), 1);
    // The outcome of the first mount is reported only after its alert is closed, so it must still
    // be empty here although the second mount has finished.
    QVERIFY(!first);
    // Takes the entry out of the list and then runs it, which closes the alert and lets the first
    // mount complete.
    held.open.takeFirst()();
    QTRY_VERIFY(first.has_value());
    QCOMPARE(first->reason(), Reason::remoteFolderMissing);
    // The engine lives on until cleanup(), while held ends with this function, so the controller
    // is pointed back at the member.
    m_engine->controller.setAlertPresenter(&m_alerts);
}

// Builds a QCoreApplication, so the tests have an event loop but need no display. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
