/*
 * Runs KnownHosts through three table-driven tests: the file ssh writes to and the files it reads
 * for a share, whether one line names a host, and what a file holds after an append. The file test
 * points SshConfigFile at a temporary configuration through an environment variable. The hashed
 * sample comes from a real ssh-keygen run, so that program has to be on the path. Files are
 * written in temporary directories, while the expected default paths lie under the login's home
 * and are only compared as text.
 */
#include "fixtures/Shares.h"
#include "model/SshConfigFile.h"
#include "mount/trust/KnownHosts.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// It has to be a key that ssh-keygen can parse, since namesHost_data() has a line with it hashed.
// A full line is a host field, a blank and this text.
const QByteArray key = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIMHtYT+UxE4uIDIrakKtN7jTi6yPTuWfIgj64Anl7M5a";

// Taken from the passwd entry and not from HOME, because ssh expands "~" that way too.
QString home()
{
    return QFile::decodeName(::getpwuid(::getuid())->pw_dir);
}

} // namespace

// Which known-hosts files ssh reads and writes for a share, and their lines: hashed as ssh
// hashes them (ssh-keygen -H), appended as ssh appends.
class TestKnownHosts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void files_data();
    void files();
    void namesHost_data();
    void namesHost();
    void append_data();
    void append();
};

// ssh's own answer for each host; the share's option, else what the configuration names.
void TestKnownHosts::files_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    const QString home = ::home();
    QTest::newRow("none") << u"plain.example"_s << u"reconnect"_s << home + u"/.ssh/known_hosts"_s
                          << u"\"%1/.ssh/known_hosts\" \"%1/.ssh/known_hosts2\""_s.arg(home);
    // The list stays in ssh's own syntax: the paths are quoted, and the percent sign stays doubled
    // because a single one would start a token.
    QTest::newRow("from the configuration") << u"kh-alias"_s << QString() << home + u"/.ssh/kh_alias"_s
                                            << u"\"%1/.ssh/kh_alias\" \"/k/100%%\""_s.arg(home);
    // The configuration names other files for this host, so the row shows that the share's option
    // wins.
    QTest::newRow("one file") << u"kh-alias"_s << u"UserKnownHostsFile=/k/hosts"_s << u"/k/hosts"_s
                              << u"/k/hosts"_s;
    QTest::newRow("the first of two")
        << u"plain.example"_s << u"'UserKnownHostsFile=/a /b'"_s << u"/a"_s << u"/a /b"_s;
    // Two levels of quotes: the single ones keep the option in one piece, the double ones keep the
    // blank inside the first path. The written file loses both, the list to read keeps the inner
    // ones.
    QTest::newRow("quoted, with a blank") << u"plain.example"_s << u"'UserKnownHostsFile=\"/my hosts\" /b'"_s
                                          << u"/my hosts"_s << u"\"/my hosts\" /b"_s;
    QTest::newRow("in the login's home")
        << u"plain.example"_s << u"UserKnownHostsFile=~/h"_s << home + u"/h"_s << u"~/h"_s;
}

void TestKnownHosts::files()
{
    QFETCH(QString, host);
    QFETCH(QString, options);
    QFETCH(QString, written);
    QFETCH(QString, read);
    QTemporaryDir dir;
    QFile config(dir.filePath(u"ssh_config"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("Host kh-alias\n  UserKnownHostsFile ~/.ssh/kh_alias /k/100%%\n");
    config.close();
    // Set before KnownHosts is asked. The guard below also unsets it when a failed comparison
    // returns early, so no later row inherits the path.
    qputenv(SshConfigFile::overrideVariable, config.fileName().toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv(SshConfigFile::overrideVariable); });
    SSHFSShare share = makeShare();
    share.host = host;
    share.options = options;
    QCOMPARE(KnownHosts::writtenFile(share), written);
    QCOMPARE(KnownHosts::readFiles(share), read);
}

void TestKnownHosts::namesHost_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("names");

    // As ssh writes it with HashKnownHosts.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"known_hosts"_s);
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("[127.0.0.1]:2222 " + key + '\n') > 0);
    plain.close();
    // This rewrites the file in place, so it is closed before and opened again afterwards to read
    // the hashed line.
    QCOMPARE(QProcess::execute(u"ssh-keygen"_s, {u"-q"_s, u"-H"_s, u"-f"_s, file}), 0);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QByteArray hashed = plain.readAll().trimmed();
    // Without this check, a line left plain would let the "hashed" rows pass without testing any
    // hash.
    QVERIFY(hashed.startsWith("|1|"));

    QTest::newRow("plain") << "[127.0.0.1]:2222 " + key << u"[127.0.0.1]:2222"_s << true;
    QTest::newRow("plain, another port") << "[127.0.0.1]:2222 " + key << u"[127.0.0.1]:2223"_s << false;
    QTest::newRow("in a list") << "server,192.0.2.7 " + key << u"192.0.2.7"_s << true;
    QTest::newRow("hashed") << hashed << u"[127.0.0.1]:2222"_s << true;
    // The hash covers the whole name, brackets and port included, so the bare address does not
    // match it.
    QTest::newRow("hashed, another host") << hashed << u"127.0.0.1"_s << false;
    QTest::newRow("after a marker") << "@revoked server " + key << u"server"_s << true;
    QTest::newRow("a comment") << "# server " + key << u"server"_s << false;
    QTest::newRow("empty") << QByteArray() << u"server"_s << false;
}

void TestKnownHosts::namesHost()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, host);
    QFETCH(bool, names);
    QCOMPARE(KnownHosts::namesHost(line, host), names);
}

void TestKnownHosts::append_data()
{
    // No value means that there is no file at all, which is not the same as an empty file.
    QTest::addColumn<std::optional<QByteArray>>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("missing") << std::optional<QByteArray>() << "new " + key + '\n';
    QTest::newRow("ends with a line break")
        << std::optional<QByteArray>("old " + key + '\n') << "old " + key + "\nnew " + key + '\n';
    // The old line has to be ended first, or the new host name would be glued to the end of the
    // old key.
    QTest::newRow("ends without one")
        << std::optional<QByteArray>("old " + key) << "old " + key + "\nnew " + key + '\n';
}

void TestKnownHosts::append()
{
    QFETCH(std::optional<QByteArray>, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"known_hosts"_s);
    QFile file(path);
    if (before) {
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*before) == before->size());
        file.close();
        // Set explicitly so that the umask does not decide it, and wider than a new file's mode,
        // so that a file replaced by a private one would be noticed.
        QVERIFY(
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // Taken before the append, to compare with afterwards. Qt reports the current user's rights
    // beside the owner's, so a file of mode 0600 shows all four flags.
    const QFile::Permissions mode =
        before ? file.permissions()
               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QString error;
    QVERIFY2(KnownHosts::append(path, "new " + key + '\n', &error), qPrintable(error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
    // A new file is the user's alone; an old one keeps its mode.
    QCOMPARE(file.permissions(), mode);
}

QTEST_GUILESS_MAIN(TestKnownHosts)
#include "tst_knownhosts.moc"
