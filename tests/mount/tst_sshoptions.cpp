/*
 * Checks the functions that turn a share into ssh and sftp arguments and that read ssh's output
 * and prompts back, by comparing their results with fixed text. A slot ending in _data fills a
 * table of named rows, and Qt Test then runs the slot of the same name without that ending once
 * per row, where QFETCH reads the columns by name and type. Shares come from makeShare() and are
 * changed in a local copy, so rows do not affect one another. The table for destination also reads
 * the running user's passwd entry, because the expected key paths depend on that home folder.
 */
#include "fixtures/Shares.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/ssh/SftpBatch.h"
#include "mount/ssh/SshDiagnosis.h"
#include "mount/ssh/SshInvocation.h"
#include "mount/ssh/SshOptions.h"
#include "mount/ssh/SshPrompt.h"
#include "mount/ssh/SshResolution.h"

#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// As OpenSSH writes it, at LogLevel ERROR too.
const QString changedKeyWarning =
    u"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
    u"@    WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED!     @\n"
    u"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
    u"The fingerprint for the ED25519 key sent by the remote host is\n"
    u"SHA256:abc+/def.\n"
    u"Offending ED25519 key in /k/known_hosts:3\n"
    u"  remove with:\n"
    u"  ssh-keygen -f \"/k/known_hosts\" -R \"[h]:2222\"\n"
    u"Host key for [h]:2222 has changed and you have requested strict checking.\n"
    u"Host key verification failed.\n"_s;

} // namespace

// The pure pieces of the connection layer: ssh's own quoting, which extra options reach ssh,
// the log level, which shares share a master, the sftp batch line, what ssh's words mean and
// which prompts are answered from the keyring.
class TestSshOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these slots through the meta-object and pairs them by name. The data slot must
    // be spelled exactly like its test plus _data, or the test runs without rows and QFETCH finds
    // no column.
    void resolutionShown_data();
    void resolutionShown();
    void quoteValue_data();
    void quoteValue();
    void extraOptions_data();
    void extraOptions();
    void logLevel_data();
    void logLevel();
    void connectionIdentity_data();
    void connectionIdentity();
    void hosts_data();
    void hosts();
    void folderCheck_data();
    void folderCheck();
    void diagnosis_data();
    void diagnosis();
    void changedKeyDetail_data();
    void changedKeyDetail();
    void droppedAtStart_data();
    void droppedAtStart();
    void checkFailureSaysWhy_data();
    void checkFailureSaysWhy();
    void prompts_data();
    void prompts();
    void longKeyPath();
    void destination_data();
    void destination();
    void jumpHops_data();
    void jumpHops();
};

void TestSshOptions::quoteValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"/k/id"_s << u"\"/k/id\""_s;
    QTest::newRow("blank stays inside") << u"/my keys/id"_s << u"\"/my keys/id\""_s;
    // The five characters a"b\c become nine: the outer quotes add two, and the inner quote and the
    // backslash gain one backslash apiece.
    QTest::newRow("quote and backslash escaped") << u"a\"b\\c"_s << u"\"a\\\"b\\\\c\""_s;
}

void TestSshOptions::quoteValue()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(SshOptions::quoteValue(value), expected);
}

// The ssh column is what shareSettings() returns and the foreground column what
// foregroundOptions() returns. An option that belongs to neither, such as allow_other, must show
// up in neither list.
void TestSshOptions::extraOptions_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("ssh");
    QTest::addColumn<QStringList>("foreground");
    QTest::newRow("sshfs options stay with sshfs")
        << u"allow_other,uid=1000"_s << QStringList() << QStringList();
    // The single quotes keep "ProxyCommand=nc %h %p" in one word despite its blanks. Both -o flags
    // and reconnect drop out, and the two ssh settings remain in the order they were written.
    QTest::newRow("ssh settings among them")
        << u"-o reconnect,ProxyJump=me@hop -o 'ProxyCommand=nc %h %p'"_s
        << QStringList{u"ProxyJump=me@hop"_s, u"ProxyCommand=nc %h %p"_s} << QStringList();
    // The shell words take an unquoted backslash away; FUSE sees "\," only inside quotes.
    QTest::newRow("escaped comma stays in the value")
        << u"'HostKeyAlias=a\\,b'"_s << QStringList{u"HostKeyAlias=a,b"_s} << QStringList();
    // The joined -o has to come off before the list is split at its comma, or the first entry
    // would read "-oProxyJump=me@hop" and not be known as an ssh setting.
    QTest::newRow("-o joined to its list")
        << u"-oProxyJump=me@hop,reconnect"_s << QStringList{u"ProxyJump=me@hop"_s} << QStringList();
    QTest::newRow("foreground flags")
        << u"-f -o reconnect -d"_s << QStringList() << QStringList{u"-f"_s, u"-d"_s};
    // Inside an option list the word stands without a dash, and it is returned in that same form
    // rather than turned into -d.
    QTest::newRow("debug in a list") << u"reconnect,debug"_s << QStringList() << QStringList{u"debug"_s};
}

void TestSshOptions::extraOptions()
{
    QFETCH(QString, options);
    QFETCH(QStringList, ssh);
    QFETCH(QStringList, foreground);
    SSHFSShare share = makeShare();
    share.options = options;
    // Whole lists are compared, so an extra entry or another order fails as well as a missing one.
    QCOMPARE(SshInvocation(share).shareSettings(), ssh);
    QCOMPARE(SshInvocation(share).foregroundOptions(), foreground);
}

void TestSshOptions::logLevel_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("levels");
    QTest::newRow("ours without one of the user's") << u"reconnect"_s << QStringList{u"LogLevel=ERROR"_s};
    // ssh keeps a setting's first value, and ours stand before the share's options.
    QTest::newRow("the user's alone") << u"-o LogLevel=DEBUG"_s << QStringList();
}

void TestSshOptions::logLevel()
{
    QFETCH(QString, options);
    QFETCH(QStringList, levels);
    SSHFSShare share = makeShare();
    share.options = options;
    // filter() keeps the entries that contain the text, so an empty result means that settings()
    // holds no log level whatsoever: neither our ERROR nor the user's DEBUG, which comes in with
    // the share's own options.
    QCOMPARE(SshInvocation(share).settings().filter(u"LogLevel"_s), levels);
}

// Rows marked true may run over one master connection; rows marked false must get their own,
// because ssh would connect, log in or behave differently.
void TestSshOptions::connectionIdentity_data()
{
    QTest::addColumn<SSHFSShare>("other");
    QTest::addColumn<bool>("same");
    const SSHFSShare base = makeShare();
    // Works on a copy of base, so a change made for one row does not carry over into the next.
    // Holding base by reference is fine because the lambda is used within this function alone.
    const auto changed = [&base](const std::function<void(SSHFSShare &)> &change) {
        SSHFSShare share = base;
        change(share);
        return share;
    };
    // What names a share or says which folder it mounts where has no part in the connection, so
    // these four fields may differ.
    QTest::newRow("another share of the same server") << changed([](SSHFSShare &s) {
        s.id = QUuid::createUuid();
        s.name = u"other"_s;
        s.remotePath = u"/elsewhere"_s;
        s.localMountPoint = u"/tmp/elsewhere"_s;
    }) << true;
    // The two flags are flipped rather than set, so the row differs from the base whatever
    // makeShare() chose for them.
    QTest::newRow("other sshfs options") << changed([](SSHFSShare &s) {
        s.options = u"allow_other"_s;
        s.reconnect = !s.reconnect;
        s.cacheTimeoutUse = !s.cacheTimeoutUse;
    }) << true;
    QTest::newRow("another host") << changed([](SSHFSShare &s) { s.host = u"other.example"_s; }) << false;
    // This row needs makeShare() to use some port other than 2222; otherwise both shares would be
    // alike and the expected false would fail.
    QTest::newRow("another port") << changed([](SSHFSShare &s) { s.port = 2222; }) << false;
    QTest::newRow("another login") << changed([](SSHFSShare &s) { s.user = u"other"_s; }) << false;
    QTest::newRow("a jump host") << changed([](SSHFSShare &s) { s.options = u"ProxyJump=me@hop"_s; })
                                 << false;
    QTest::newRow("another key") << changed([](SSHFSShare &s) { s.identityFilePath = u"/k/other"_s; })
                                 << false;
    QTest::newRow("host-key checking")
        << changed([](SSHFSShare &s) { s.strictHostKeyChecking = !s.strictHostKeyChecking; }) << false;
    QTest::newRow("keep-alive") << changed([](SSHFSShare &s) {
        s.serverAliveIntervalUse = true;
        s.serverAliveInterval = 7;
    }) << false;
    // Unlike allow_other above, Compression is a setting that ssh itself reads, so the same
    // options field does separate the connections here.
    QTest::newRow("an ssh option") << changed([](SSHFSShare &s) { s.options = u"Compression=yes"_s; })
                                   << false;
    // Parts that run together would otherwise read alike.
    QTest::newRow("login and host split elsewhere") << changed([](SSHFSShare &s) {
        // The login must take the letter before the host loses it. With "me" and "box" the share
        // becomes "meb" and "ox": joined without a separator, both pairs read "mebox".
        s.user = s.user + s.host.left(1);
        s.host = s.host.mid(1);
    }) << false;
}

void TestSshOptions::connectionIdentity()
{
    QFETCH(SSHFSShare, other);
    QFETCH(bool, same);
    const SSHFSShare base = makeShare();
    // Compares two identities with each other instead of with a fixed hash, so what goes into the
    // hash may change as long as the same shares still fall together.
    QCOMPARE(ConnectionMaster::identity(SshInvocation(other)) ==
                 ConnectionMaster::identity(SshInvocation(base)),
             same);
    // As long as ssh's "%C", which the socket path's length rule counts with.
    QVERIFY(QRegularExpression(u"^[0-9a-f]{40}$"_s)
                .match(ConnectionMaster::identity(SshInvocation(other)))
                .hasMatch());
    // The socket path has to follow the identity in both directions. Equal paths for different
    // identities would send a share over another server's connection, and different paths for
    // equal ones would keep the master from being shared.
    QCOMPARE(ConnectionMaster::controlPath(SshInvocation(other)) ==
                 ConnectionMaster::controlPath(SshInvocation(base)),
             same);
}

// Both functions accept an address with or without brackets. The bare form is for places that take
// a host alone, the bracketed one for where a port may follow and the colons would be ambiguous.
void TestSshOptions::hosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("bare");
    QTest::addColumn<QString>("bracketed");
    QTest::newRow("name") << u"example.org"_s << u"example.org"_s << u"example.org"_s;
    QTest::newRow("IPv4") << u"127.0.0.1"_s << u"127.0.0.1"_s << u"127.0.0.1"_s;
    QTest::newRow("IPv6") << u"::1"_s << u"::1"_s << u"[::1]"_s;
    // Brackets that are already there are not doubled: the result is [fe80::1], not [[fe80::1]].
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

// An accepted path gives one batch line with its line break; a refused one gives no line. The cd
// or pwd is what proves that the folder can be entered.
void TestSshOptions::folderCheck_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");
    // The four characters of "/a b" become four pairs of backslash and character. Without the
    // escape, sftp would end the path at the blank.
    QTest::newRow("every byte escaped") << u"/a b"_s << QByteArray("cd \\/\\a\\ \\b\n");
    QTest::newRow("quote and hash stay literal") << u"x'#"_s << QByteArray("cd \\x\\'\\#\n");
    QTest::newRow("home for an empty path") << QString() << QByteArray("pwd\n");
    QTest::newRow("home for a tilde") << u"~"_s << QByteArray("pwd\n");
    // Nothing is left once the tilde and the slashes after it are gone, so this is the same
    // request as a tilde alone.
    QTest::newRow("tilde slash is the home") << u"~//"_s << QByteArray("pwd\n");
    // Both slashes have to go along with the tilde. If one stayed, "/d" would be an absolute path
    // instead of a folder below the home.
    QTest::newRow("tilde path relative to the home") << u"~//d"_s << QByteArray("cd \\d\n");
    // Another login's home is the server's to know; the literal name is asked for.
    QTest::newRow("tilde of another login stays") << u"~x"_s << QByteArray("cd \\~\\x\n");
    // sftp reads a command per line, so this path would end the cd after "x" and have "touch C"
    // run as a command of its own.
    QTest::newRow("line break refused") << u"x\ntouch C"_s << QByteArray();
    QTest::newRow("carriage return refused") << u"x\rls"_s << QByteArray();
}

void TestSshOptions::folderCheck()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);
    // A refused path has no value and reads here as an empty array. The other rows expect at least
    // "pwd" and a line break, so one column can serve both cases.
    QCOMPARE(SftpBatch::folderCheck(path).value_or(QByteArray()), expected);
}

// The rows pair output with an exit code because the same words count differently by code. Where
// checkFailed is expected, nothing in the output was recognised and the fallback passed by the
// test came back.
void TestSshOptions::diagnosis_data()
{
    using Reason = MountOutcome::Reason;
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<Reason>("reason");
    // 255 is the status ssh itself ends with after an error. The rows with 1 stand for failures
    // that came after the connection was made, such as a refused cd.
    QTest::newRow("login refused") << u"me@h: Permission denied (publickey,password)."_s << 255
                                   << Reason::authenticationRefused;
    // Nobody was there to type it: no wrong password.
    QTest::newRow("nobody to ask") << u"hollowmere-askpass: needs an answer: run it in a terminal or use the "
                                      u"tray\nme@h: Permission denied (keyboard-interactive)."_s
                                   << 255 << Reason::cancelled;
    // askpass ended ssh rather than let it send a refused password again, or an empty one.
    QTest::newRow("ssh ended by askpass")
        << u"Permission denied, please try again.\nhollowmere-askpass: ssh ended, no password sent: the "
           u"server refused the stored password"_s
        << -1 << Reason::authenticationRefused;
    // askpass had nothing to send: no wrong password, though the server refused the login.
    QTest::newRow("no password stored")
        << u"hollowmere-askpass: ssh ended, no password sent: no password is stored for this share\n"
           u"me@h: Permission denied (password)."_s
        << 255 << Reason::passwordMissing;
    // The askpass line decides although ssh's "Permission denied" follows it. Read the other way
    // round, the user would be told of a wrong password when none was sent.
    QTest::newRow("no password stored, first prompt")
        << u"hollowmere-askpass: no password is stored for this share\nme@h: Permission denied (password)."_s
        << 255 << Reason::passwordMissing;
    QTest::newRow("no passphrase stored")
        << u"hollowmere-askpass: no passphrase is stored for this share's key file\nme@h: Permission denied "
           u"(publickey)."_s
        << 255 << Reason::passphraseMissing;
    // sftp's cd and sshfs's start say so of a file.
    QTest::newRow("remote path is a file")
        << u"sftp> cd \\/x\nCan't change directory: \"/x\" is not a directory"_s << 1
        << Reason::remotePathNotFolder;
    QTest::newRow("sshfs on a file") << u"/x: Not a directory"_s << 1 << Reason::remotePathNotFolder;
    // The words "Permission denied" alone are not enough for a refused login. Here they follow
    // sftp's own "Can't change directory", so the result is about the folder and the login counts
    // as having worked.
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
    // The last line is the same for an unknown and for a changed key; it takes the large warning,
    // with its details, to tell them apart.
    QTest::newRow("unknown host key")
        << u"No ED25519 host key is known for h.\nHost key verification failed."_s << 255
        << Reason::hostKeyUnknown;
    QTest::newRow("changed host key") << changedKeyWarning << 255 << Reason::hostKeyChanged;
    // With the warning but no host, fingerprint or file to show, the last line decides and the key
    // counts as unknown. These are the details that changedKeyDetail() collects.
    QTest::newRow("changed host key without its fields is not that reason")
        << u"@    WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED!     @\nHost key verification failed."_s
        << 255 << Reason::hostKeyUnknown;
    QTest::newRow("dropped at start") << u"kex_exchange_identification: read: Connection reset by peer"_s
                                      << 255 << Reason::connectionDropped;
    // The server's words in ssh's line are the server's, whatever they say.
    QTest::newRow("the server's disconnect words")
        << u"Received disconnect from 127.0.0.1 port 22:2: Permission denied (x port 1:2: Connection refused"_s
        << 255 << Reason::checkFailed;
    // The text after "Their offer:" was sent by the server, so the words that mean hostUnknown at
    // the start of an ssh line must not mean it here.
    QTest::newRow("the server's offer")
        << u"Unable to negotiate with 127.0.0.1 port 22: no matching host key "
           u"type found. Their offer: Could not resolve hostname"_s
        << 255 << Reason::checkFailed;
    // droppedAtStart() takes this very output for a dropped connection, while outcome() finds no
    // reason in it and gives the fallback.
    QTest::newRow("nothing but sftp's note") << u"Connection closed\n"_s << 255 << Reason::checkFailed;
    QTest::newRow("other") << u"something else"_s << 1 << Reason::checkFailed;
    QTest::newRow("success") << u"sftp> cd \\/x"_s << 0 << Reason::none;
    // A run that succeeded is not read at all: a banner may say anything.
    QTest::newRow("success after a lying banner")
        << changedKeyWarning + u"me@h: Permission denied (x)."_s << 0 << Reason::none;
}

void TestSshOptions::diagnosis()
{
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(MountOutcome::Reason, reason);
    // The third argument is the reason to report when a run failed and its output matches nothing
    // known. With exit code 0 it is not used, as the success rows show.
    QCOMPARE(SshDiagnosis::outcome(output, exitCode, MountOutcome::Reason::checkFailed).reason(), reason);
}

void TestSshOptions::changedKeyDetail_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("detail");
    // The parts are gathered from different lines of the warning. The full stop that ends ssh's
    // sentence is dropped from the fingerprint, while the line number 3 stays with the file name.
    QTest::newRow("as ssh says it") << changedKeyWarning
                                    << u"[h]:2222, new key SHA256:abc+/def, old key in /k/known_hosts:3"_s;
    // Works on a copy, since other rows use the same text. The replacement touches just the
    // "Offending" line, because the ssh-keygen line names the file without ":3"; the path with its
    // blank must therefore be read from there in full.
    QString blank = changedKeyWarning;
    blank.replace(u"/k/known_hosts:3"_s, u"/my home/known_hosts:3"_s);
    QTest::newRow("a known-hosts file with a blank")
        << blank << u"[h]:2222, new key SHA256:abc+/def, old key in /my home/known_hosts:3"_s;
    // One missing part empties the whole detail instead of leaving a gap in the sentence.
    QString noFingerprint = changedKeyWarning;
    noFingerprint.replace(u"SHA256:abc+/def."_s, QString());
    QTest::newRow("no fingerprint") << noFingerprint << QString();
    QTest::newRow("the warning alone")
        << u"@    WARNING: REMOTE HOST IDENTIFICATION HAS CHANGED!     @\n"_s << QString();
}

void TestSshOptions::changedKeyDetail()
{
    QFETCH(QString, output);
    QFETCH(QString, detail);
    QCOMPARE(SshDiagnosis::changedKeyDetail(output), detail);
}

// A drop needs both the exit code 255 and output that carries no other explanation; the rows below
// take away one or the other.
void TestSshOptions::droppedAtStart_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("closed at the start") << u"kex_exchange_identification: Connection closed by remote host\n"
                                            u"Connection closed"_s
                                         << 255 << true;
    // ssh says nothing of a reset at LogLevel ERROR.
    QTest::newRow("nothing but sftp's note") << u"Connection closed\n"_s << 255 << true;
    // No output and -1 mean that the process was ended from outside, so silence alone does not
    // count as a drop.
    QTest::newRow("killed") << QString() << -1 << false;
    // sftp's closing note follows here too, but ssh has already given a reason. The note counts
    // when it stands alone.
    QTest::newRow("refused login") << u"me@h: Permission denied (publickey).\nConnection closed"_s << 255
                                   << false;
    // The telling word is inside a line that repeats the server's message, and there it proves
    // nothing about when the connection ended.
    QTest::newRow("the server's words")
        << u"Received disconnect from 127.0.0.1 port 22:2: kex_exchange_identification"_s << 255 << false;
}

void TestSshOptions::droppedAtStart()
{
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(bool, dropped);
    QCOMPARE(SshDiagnosis::droppedAtStart(output, exitCode), dropped);
}

// The description is the text for the reason, a colon and then the line that explains it. These
// rows settle which line is picked.
void TestSshOptions::checkFailureSaysWhy_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("description");
    // The closing "Connection closed" is left out because it adds nothing to the line before it.
    QTest::newRow("ssh's words")
        << u"subsystem request failed on channel 0\nConnection closed\n"_s << 255
        << u"the check of the server failed: subsystem request failed on channel 0"_s;
    // sftp echoes its batch escaped; the path shows as the user typed it elsewhere.
    QTest::newRow("echo of the batch left out")
        << u"sftp> cd \\~\\/\\x\nCan't change directory: \"/home/a/x\": No such file or directory\nConnection closed\n"_s
        << 1 << u"remote folder missing: Can't change directory: \"/home/a/x\": No such file or directory"_s;
    // With no line to quote, the exit code takes its place, so the text after the colon is not
    // empty.
    QTest::newRow("no words") << QString() << 1 << u"the check of the server failed: exit code 1"_s;
}

void TestSshOptions::checkFailureSaysWhy()
{
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, description);
    QCOMPARE(SshDiagnosis::outcome(output, exitCode, MountOutcome::Reason::checkFailed).description(),
             description);
}

// storedSecret says whether the prompt may be answered with the password or passphrase from the
// keyring. A wrong true would hand that secret to whoever worded the prompt, so the bulk of the
// rows are near misses that must give false.
void TestSshOptions::prompts_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("identityFile");
    QTest::addColumn<bool>("storedSecret");
    QTest::addColumn<bool>("hostKey");
    const QString key = u"/k/id"_s;
    // ssh's own prompts for the share's server me@h and its key
    QTest::newRow("password") << u"me@h's password: "_s << key << true << false;
    // ssh puts "(me@h) " before a keyboard-interactive question, and the words after it come from
    // the server. That is why "Password" may start in either case, whereas the prefix must match
    // exactly, as a later row shows.
    QTest::newRow("keyboard-interactive password") << u"(me@h) Password: "_s << key << true << false;
    QTest::newRow("keyboard-interactive, lower case") << u"(me@h) password: "_s << key << true << false;
    QTest::newRow("passphrase") << u"Enter passphrase for key '/k/id': "_s << key << true << false;
    // other servers' prompts, and other keys
    QTest::newRow("jump host's password") << u"me@jump's password: "_s << key << false << false;
    QTest::newRow("jump host's keyboard-interactive") << u"(me@jump) Password: "_s << key << false << false;
    // "me@hh" starts with the share's "me@h", so the name has to be compared up to the "'s
    // password: " that follows it and not just as a beginning. The next row tests the same with a
    // longer name.
    QTest::newRow("host ending the same") << u"me@hh's password: "_s << key << false << false;
    QTest::newRow("host starting the same") << u"me@h.evil's password: "_s << key << false << false;
    QTest::newRow("another login") << u"you@h's password: "_s << key << false << false;
    QTest::newRow("another key") << u"Enter passphrase for key '/k/other': "_s << key << false << false;
    // Without a key file in the share there is no path to compare with, and an empty one must not
    // match whatever file the prompt names.
    QTest::newRow("key of a share without one")
        << u"Enter passphrase for key '/k/id': "_s << QString() << false << false;
    // The prefix is right, but the question is for something other than the password, so the
    // server's words after the prefix count as well.
    QTest::newRow("one-time code") << u"(me@h) Verification code: "_s << key << false << false;
    // The blank at the end is part of ssh's wording; without it the prompt is not taken for ssh's
    // own.
    QTest::newRow("not quite ssh's words") << u"me@h's password:"_s << key << false << false;
    // what a jump host (jl@jh) words behind ssh's prefix for its own questions
    QTest::newRow("jump: the keyboard-interactive prefix")
        << u"(jl@jh) (me@h) Password: "_s << key << false << false;
    QTest::newRow("jump: the password prompt") << u"(jl@jh) me@h's password: "_s << key << false << false;
    QTest::newRow("jump: the passphrase prompt")
        << u"(jl@jh) Enter passphrase for key '/k/id': "_s << key << false << false;
    QTest::newRow("jump: a passphrase") << u"(jl@jh) Passphrase: "_s << key << false << false;
    // The second line alone would pass as a prompt of the share's server. The match therefore has
    // to start at the beginning of the whole prompt, not at the beginning of a line.
    QTest::newRow("jump: prefix after a line break")
        << u"(jl@jh) x\n(me@h) Password: "_s << key << false << false;
    QTest::newRow("jump: password after a line break")
        << u"(jl@jh) x\nme@h's password: "_s << key << false << false;
    QTest::newRow("jump: passphrase after a line break")
        << u"(jl@jh) x\nEnter passphrase for key '/k/id': "_s << key << false << false;
    // A terminal jumps back to the start of the line at a carriage return and writes over what was
    // there, so the user could see just the imitation. The match still sees the jump host's
    // prefix.
    QTest::newRow("jump: prefix after a carriage return")
        << u"(jl@jh) \r(me@h) Password: "_s << key << false << false;
    QTest::newRow("jump: password after a carriage return")
        << u"(jl@jh) \rme@h's password: "_s << key << false << false;
    QTest::newRow("jump: password in upper case") << u"(jl@jh) ME@H'S PASSWORD: "_s << key << false << false;
    QTest::newRow("jump: prefix in upper case") << u"(jl@jh) (ME@H) PASSWORD: "_s << key << false << false;
    // ssh's prefix of the share's server, followed by imitations
    QTest::newRow("a second prefix") << u"(me@h) (me@h) Password: "_s << key << false << false;
    QTest::newRow("a line break inside") << u"(me@h) x\nPassword: "_s << key << false << false;
    QTest::newRow("a carriage return inside") << u"(me@h) x\rPassword: "_s << key << false << false;
    // An escape followed by "[2K" tells a terminal to erase the line, which would hide the text
    // before it. A prompt with such a character in it is refused even behind the right prefix.
    QTest::newRow("an escape inside") << u"(me@h) \x1b[2KPassword: "_s << key << false << false;
    // U+2028 breaks a line without being an ASCII control character, so looking for codes below 32
    // would not be enough.
    QTest::newRow("a line separator inside") << u"(me@h) x\u2028Password: "_s << key << false << false;
    // In many regular expression dialects "$" also matches before a final line break. The
    // comparison must reach the true end of the prompt to refuse this one.
    QTest::newRow("a trailing line break") << u"me@h's password: \n"_s << key << false << false;
    QTest::newRow("prefix in other case") << u"(Me@H) Password: "_s << key << false << false;
    QTest::newRow("password prompt in other case") << u"ME@H'S PASSWORD: "_s << key << false << false;
    QTest::newRow("passphrase prompt in other case")
        << u"enter passphrase for key '/k/id': "_s << key << false << false;
    // This question runs over several lines and is for asksAboutHostKey() alone; the stored
    // password is no answer to it.
    QTest::newRow("new host key")
        << u"The authenticity of host 'h' can't be established.\nED25519 key fingerprint is SHA256:x.\n"
           u"Are you sure you want to continue connecting (yes/no/[fingerprint])? "_s
        << key << false << true;
}

void TestSshOptions::prompts()
{
    QFETCH(QString, prompt);
    QFETCH(QString, identityFile);
    QFETCH(bool, storedSecret);
    QFETCH(bool, hostKey);
    // The braces fill login, host and identity file in that order. They are strings alike, so a
    // swapped pair would still compile.
    QCOMPARE(SshPrompt::asksForStoredSecret(prompt, {u"me"_s, u"h"_s, identityFile}), storedSecret);
    // Runs for the password rows too, which shows that no prompt in the table is taken for both
    // kinds of question.
    QCOMPARE(SshPrompt::asksAboutHostKey(prompt), hostKey);
}

void TestSshOptions::longKeyPath()
{
    // ssh names at most 100 bytes of the file in its prompt.
    const QString path = u"/k/"_s + QString(120, u'x');
    const SshPrompt::Destination destination{u"me"_s, u"h"_s, path};
    // The path has 3 + 120 = 123 characters, one byte apiece. ssh would show "/k/" and 97 times x,
    // and this shortened name has to be accepted as the share's key.
    QVERIFY(SshPrompt::asksForStoredSecret(u"Enter passphrase for key '%1': "_s.arg(path.left(100)),
                                           destination));
    // The full 123 bytes are more than ssh would print, so a prompt with the whole name is not
    // ssh's and is refused.
    QVERIFY(!SshPrompt::asksForStoredSecret(u"Enter passphrase for key '%1': "_s.arg(path), destination));
}

void TestSshOptions::destination_data()
{
    // The entry lies in storage that a later passwd lookup may overwrite, so its fields are copied
    // into strings within this function.
    const passwd *entry = ::getpwuid(::getuid());
    // On failure QVERIFY leaves the function at once, which keeps the lines below from reading
    // through a null pointer.
    QVERIFY(entry);
    const QString home = QString::fromUtf8(entry->pw_dir);
    // Gives a home of "/" no second slash: "/" stays as it is, while "/home/a" becomes "/home/a/".
    const QString homeSlash = home.endsWith(u'/') ? home : home + u'/';
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("identityFile");
    QTest::addColumn<QString>("promptHost");
    QTest::addColumn<QString>("promptFile");
    QTest::newRow("name and absolute key")
        << u"example.org"_s << u"/k/id"_s << u"example.org"_s << u"/k/id"_s;
    QTest::newRow("name lower-cased")
        << u"Files.Example.ORG"_s << QString() << u"files.example.org"_s << QString();
    QTest::newRow("IPv4") << u"127.0.0.1"_s << QString() << u"127.0.0.1"_s << QString();
    // Three changes meet here: the brackets go, the letters become lower case, and the zero group
    // is folded into the "::".
    QTest::newRow("IPv6 in its numeric form") << u"[FE80:0::1]"_s << QString() << u"fe80::1"_s << QString();
    QTest::newRow("key in the home") << u"h"_s << u"~/.ssh/id"_s << u"h"_s << homeSlash + u".ssh/id"_s;
    // For a user "a" with the home "/home/a", "~a//id" has to give "/home/a/id": the name is
    // looked up and the double slash shrinks to one.
    QTest::newRow("key in a named user's home")
        << u"h"_s << u"~%1//id"_s.arg(QString::fromUtf8(entry->pw_name)) << u"h"_s << homeSlash + u"id"_s;
    // The home cannot be found, so the file comes back empty, and a passphrase prompt then has
    // nothing to match.
    QTest::newRow("key of an unknown user") << u"h"_s << u"~no-such-user-here/id"_s << u"h"_s << QString();
    // handed to ssh as "%%", which it reads back as "%"
    QTest::newRow("percent sign") << u"h"_s << u"/k/50%/id"_s << u"h"_s << u"/k/50%/id"_s;
    // A relative path stays as it was written and is not made absolute.
    QTest::newRow("relative key") << u"h"_s << u"keys/id"_s << u"h"_s << u"keys/id"_s;
}

void TestSshOptions::destination()
{
    QFETCH(QString, host);
    QFETCH(QString, identityFile);
    QFETCH(QString, promptHost);
    QFETCH(QString, promptFile);
    SSHFSShare share = makeShare();
    // The capital letter shows that the login keeps its case while the host is lower-cased: the
    // prompt check compares both exactly.
    share.user = u"Me"_s;
    share.host = host;
    // An empty column stands for a share without a key file, which the share expresses as no value
    // and not as an empty path.
    share.identityFilePath = identityFile.isEmpty() ? std::nullopt : std::optional<QString>(identityFile);
    const SshPrompt::Destination destination = SshPrompt::destination(SshInvocation(share));
    QCOMPARE(destination.login, u"Me"_s);
    QCOMPARE(destination.host, promptHost);
    QCOMPARE(destination.identityFile, promptFile);
}

// With -W, ssh passes its input and output on to a host and port, which is how a jump host carries
// the connection behind it. The answer depends on whether -W is really an option in the list or
// just part of another option's value.
void TestSshOptions::jumpHops_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("carries");
    // as ProxyJump starts a hop, and as people write ProxyCommand
    QTest::newRow("ProxyJump's hop") << QStringList{u"ssh"_s,  u"-l"_s, u"me"_s,     u"-p"_s,
                                                    u"2222"_s, u"-W"_s, u"[h]:22"_s, u"jump"_s}
                                     << true;
    QTest::newRow("value attached") << QStringList{u"ssh"_s, u"-W[h]:22"_s, u"jump"_s} << true;
    // Short flags may be run together: q takes no value, so W is read as the next flag and its
    // value is the following argument.
    QTest::newRow("among other flags") << QStringList{u"ssh"_s, u"-qW"_s, u"h:22"_s, u"jump"_s} << true;
    // ssh goes on reading options after the host name, so the search must not stop at the first
    // argument without a dash.
    QTest::newRow("after the host") << QStringList{u"ssh"_s, u"jump"_s, u"-W"_s, u"h:22"_s} << true;
    // as sftp and sshfs start the share's own ssh
    QTest::newRow("sftp's ssh") << QStringList{u"/usr/bin/ssh"_s,
                                               u"-oForwardX11 no"_s,
                                               u"-oClearAllForwardings yes"_s,
                                               u"-o"_s,
                                               u"ProxyJump=me@jump"_s,
                                               u"-oPort=2222"_s,
                                               u"-s"_s,
                                               u"--"_s,
                                               u"h"_s,
                                               u"sftp"_s}
                                << false;
    // The "-W" here lies inside the value of -oProxyCommand. It belongs to the ssh that this
    // command would start, not to the ssh whose arguments are being read.
    QTest::newRow("sshfs's ssh") << QStringList{u"ssh"_s,
                                                u"-x"_s,
                                                u"-a"_s,
                                                u"-oClearAllForwardings=yes"_s,
                                                u"-oProxyCommand=ssh -W %h:%p jump"_s,
                                                u"-2"_s,
                                                u"me@h"_s,
                                                u"-s"_s,
                                                u"sftp"_s}
                                 << false;
    // The three v flags take no value, but o takes the rest of the argument, so "ProxyJump=-W" is
    // one value and the -W in it is no flag.
    QTest::newRow("-W only as a value") << QStringList{u"ssh"_s, u"-vvvoProxyJump=-W"_s, u"h"_s} << false;
    QTest::newRow("program alone") << QStringList{u"ssh"_s} << false;
}

void TestSshOptions::jumpHops()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, carries);
    QCOMPARE(SshPrompt::carriesAnotherConnection(arguments), carries);
}

// The output column has the form that "ssh -G" prints, one keyword in lower case and its value per
// line. The port column is the share's own, with which the resolved one is compared.
void TestSshOptions::resolutionShown_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<qint64>("port");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("portNote");
    QTest::addColumn<QString>("promptHost");
    // Ends the output of the rows in which ssh answered, with settings that should not show up in
    // the expected texts. The plus binds tighter than <<, so both parts reach the table as one
    // column.
    const QString rest = u"user me\nidentityfile ~/.ssh/id_ed25519\n"_s;
    // The names differ in case alone, which is no difference worth an arrow. The summary keeps the
    // user's spelling, while the host expected in prompts is the lower-case one.
    QTest::newRow("nothing configured") << u"Files.Example"_s << qint64(22)
                                        << u"host Files.Example\nhostname files.example\nport 22\n"_s + rest
                                        << u"Files.Example"_s << QString() << u"files.example"_s;
    QTest::newRow("an alias") << u"box"_s << qint64(22)
                              << u"host box\nhostname 10.0.0.5\nport 2222\n"_s + rest
                              << u"box → 10.0.0.5:2222"_s << u"22 → 2222 from SSH configuration"_s
                              << u"10.0.0.5"_s;
    // The share already asks for 2200, so the configuration changes nothing and there is no note,
    // although the summary still shows where the alias leads.
    QTest::newRow("the share's own port")
        << u"box"_s << qint64(2200) << u"host box\nhostname 10.0.0.5\nport 2200\n"_s + rest
        << u"box → 10.0.0.5:2200"_s << QString() << u"10.0.0.5"_s;
    // The address needs brackets in the summary because a port follows it; in a prompt ssh writes
    // it bare.
    QTest::newRow("a jump host, an IPv6 server")
        << u"box"_s << qint64(22) << u"host box\nhostname ::1\nport 22\nproxyjump me@hop:2022\n"_s + rest
        << u"box → [::1]:22, via me@hop:2022"_s << QString() << u"::1"_s;
    // The name resolves to itself, so there is no arrow and just the differing port is added.
    QTest::newRow("the port alone") << u"h"_s << qint64(22) << u"host h\nhostname h\nport 2022\n"_s + rest
                                    << u"h:2022"_s << u"22 → 2022 from SSH configuration"_s << u"h"_s;
    // ssh names the server by its HostKeyAlias when it asks for a password, so that alias, not the
    // address, is the host to expect in prompts. The summary still shows the real address.
    QTest::newRow("a host key alias")
        << u"box"_s << qint64(22)
        << u"host box\nhostname 10.0.0.5\nport 22\nhostkeyalias known-box\n"_s + rest
        << u"box → 10.0.0.5:22"_s << QString() << u"known-box"_s;
    // ssh did not answer: the share's own fields, and no claim about the configuration.
    QTest::newRow("no answer") << u"box"_s << qint64(22) << QString() << u"box"_s << QString() << u"box"_s;
}

void TestSshOptions::resolutionShown()
{
    QFETCH(QString, host);
    QFETCH(qint64, port);
    QFETCH(QString, output);
    SSHFSShare share = makeShare();
    share.host = host;
    share.port = port;
    const SshResolution resolution = SshResolution::parsed(share, output);
    // QTEST fetches the expected column by its name, which is why summary, portNote and promptHost
    // have no QFETCH above.
    QTEST(resolution.summary(port), "summary");
    QTEST(resolution.portNote(port), "portNote");
    QTEST(resolution.promptHost(), "promptHost");
    // The host field keeps what the share says, so "Files.Example" is not replaced by the name
    // that ssh resolved.
    QCOMPARE(resolution.host, host);
}

// Starts a QCoreApplication without any GUI, so the tests run without a display. The moc file has
// to be included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSshOptions)
#include "tst_sshoptions.moc"
