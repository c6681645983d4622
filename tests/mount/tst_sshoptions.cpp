#include "fixtures/Shares.h"
#include "mount/SftpBatch.h"
#include "mount/SshDiagnosis.h"
#include "mount/SshOptions.h"
#include "mount/SshPrompt.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The pure pieces of the connection layer: ssh's own quoting, which extra options reach ssh,
// the sftp batch line, what ssh's words mean and which prompts are answered from the keyring.
class TestSshOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void quoteValue_data();
    void quoteValue();
    void extraOptions_data();
    void extraOptions();
    void hosts_data();
    void hosts();
    void folderCheck_data();
    void folderCheck();
    void diagnosis_data();
    void diagnosis();
    void prompts_data();
    void prompts();
};

void TestSshOptions::quoteValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"/k/id"_s << u"\"/k/id\""_s;
    QTest::newRow("blank stays inside") << u"/my keys/id"_s << u"\"/my keys/id\""_s;
    QTest::newRow("quote and backslash escaped") << u"a\"b\\c"_s << u"\"a\\\"b\\\\c\""_s;
}

void TestSshOptions::quoteValue()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(SshOptions::quoteValue(value), expected);
}

void TestSshOptions::extraOptions_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("ssh");
    QTest::addColumn<QStringList>("foreground");
    QTest::newRow("sshfs options stay with sshfs")
        << u"allow_other,uid=1000"_s << QStringList() << QStringList();
    QTest::newRow("ssh settings among them")
        << u"-o reconnect,ProxyJump=me@hop -o 'ProxyCommand=nc %h %p'"_s
        << QStringList{u"ProxyJump=me@hop"_s, u"ProxyCommand=nc %h %p"_s} << QStringList();
    // The shell words take an unquoted backslash away; FUSE sees "\," only inside quotes.
    QTest::newRow("escaped comma stays in the value")
        << u"'HostKeyAlias=a\\,b'"_s << QStringList{u"HostKeyAlias=a,b"_s} << QStringList();
    QTest::newRow("foreground flags")
        << u"-f -o reconnect -d"_s << QStringList() << QStringList{u"-f"_s, u"-d"_s};
    QTest::newRow("debug in a list") << u"reconnect,debug"_s << QStringList() << QStringList{u"debug"_s};
}

void TestSshOptions::extraOptions()
{
    QFETCH(QString, options);
    QFETCH(QStringList, ssh);
    QFETCH(QStringList, foreground);
    SSHFSShare share = makeShare();
    share.options = options;
    QCOMPARE(SshOptions::extraSettings(share), ssh);
    QCOMPARE(SshOptions::foregroundOptions(share), foreground);
}

void TestSshOptions::hosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("bare");
    QTest::addColumn<QString>("bracketed");
    QTest::newRow("name") << u"example.org"_s << u"example.org"_s << u"example.org"_s;
    QTest::newRow("IPv4") << u"127.0.0.1"_s << u"127.0.0.1"_s << u"127.0.0.1"_s;
    QTest::newRow("IPv6") << u"::1"_s << u"::1"_s << u"[::1]"_s;
    QTest::newRow("IPv6 in brackets") << u"[fe80::1]"_s << u"fe80::1"_s << u"[fe80::1]"_s;
}

void TestSshOptions::hosts()
{
    QFETCH(QString, host);
    QFETCH(QString, bare);
    QFETCH(QString, bracketed);
    QCOMPARE(SshOptions::bareHost(host), bare);
    QCOMPARE(SshOptions::bracketedHost(host), bracketed);
}

void TestSshOptions::folderCheck_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("every byte escaped") << u"/a b"_s << QByteArray("cd \\/\\a\\ \\b\n");
    QTest::newRow("quote and hash stay literal") << u"x'#"_s << QByteArray("cd \\x\\'\\#\n");
    QTest::newRow("home for an empty path") << QString() << QByteArray("pwd\n");
    QTest::newRow("line break refused") << u"x\ntouch C"_s << QByteArray();
    QTest::newRow("carriage return refused") << u"x\rls"_s << QByteArray();
}

void TestSshOptions::folderCheck()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);
    QCOMPARE(SftpBatch::folderCheck(path).value_or(QByteArray()), expected);
}

void TestSshOptions::diagnosis_data()
{
    using Reason = MountOutcome::Reason;
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<Reason>("reason");
    QTest::newRow("login refused") << u"me@h: Permission denied (publickey,password)."_s << 255
                                   << Reason::authenticationRefused;
    QTest::newRow("folder without access is no login failure")
        << u"sftp> cd \\/x\nCan't change directory: Permission denied"_s << 1 << Reason::remoteFolderMissing;
    QTest::newRow("missing folder") << u"sftp> cd \\/x\nstat remote: No such file or directory"_s << 1
                                    << Reason::remoteFolderMissing;
    QTest::newRow("refused") << u"ssh: connect to host h port 22: Connection refused"_s << 255
                             << Reason::connectionRefused;
    QTest::newRow("name unknown") << u"ssh: Could not resolve hostname nowhere: Name or service not known"_s
                                  << 255 << Reason::hostUnknown;
    QTest::newRow("no answer") << u"ssh: connect to host h port 22: Connection timed out"_s << 255
                               << Reason::noAnswer;
    QTest::newRow("unknown host key")
        << u"No ED25519 host key is known for h.\nHost key verification failed."_s << 255
        << Reason::hostKeyUnknown;
    QTest::newRow("dropped at start") << u"kex_exchange_identification: read: Connection reset by peer"_s
                                      << 255 << Reason::connectionDropped;
    QTest::newRow("other") << u"something else"_s << 1 << Reason::sshfsFailed;
    QTest::newRow("success") << u"sftp> cd \\/x"_s << 0 << Reason::none;
}

void TestSshOptions::diagnosis()
{
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(MountOutcome::Reason, reason);
    QCOMPARE(SshDiagnosis::outcome(output, exitCode).reason(), reason);
}

void TestSshOptions::prompts_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("storedSecret");
    QTest::addColumn<bool>("hostKey");
    QTest::newRow("password") << u"me@h's password: "_s << true << false;
    QTest::newRow("keyboard-interactive password") << u"(me@h) Password: "_s << true << false;
    // the stored password is the share's host's; a jump host on the way must not get it
    QTest::newRow("jump host's password") << u"me@jump's password: "_s << false << false;
    QTest::newRow("jump host's keyboard-interactive") << u"(me@jump) Password: "_s << false << false;
    QTest::newRow("host ending the same") << u"me@hh's password: "_s << false << false;
    QTest::newRow("passphrase") << u"Enter passphrase for key '/k/id': "_s << true << false;
    QTest::newRow("one-time code") << u"(me@h) Verification code: "_s << false << false;
    QTest::newRow("new host key")
        << u"The authenticity of host 'h' can't be established.\nED25519 key fingerprint is SHA256:x.\n"
           u"Are you sure you want to continue connecting (yes/no/[fingerprint])? "_s
        << false << true;
}

void TestSshOptions::prompts()
{
    QFETCH(QString, prompt);
    QFETCH(bool, storedSecret);
    QFETCH(bool, hostKey);
    QCOMPARE(SshPrompt::asksForStoredSecret(prompt, u"h"_s), storedSecret);
    QCOMPARE(SshPrompt::asksAboutHostKey(prompt), hostKey);
}

QTEST_GUILESS_MAIN(TestSshOptions)
#include "tst_sshoptions.moc"
