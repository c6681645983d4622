#include "fixtures/Shares.h"
#include "mount/KnownHosts.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray key = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIMHtYT+UxE4uIDIrakKtN7jTi6yPTuWfIgj64Anl7M5a";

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

void TestKnownHosts::files_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("none") << u"reconnect"_s << home() + u"/.ssh/known_hosts"_s
                          << u"~/.ssh/known_hosts ~/.ssh/known_hosts2"_s;
    QTest::newRow("one file") << u"UserKnownHostsFile=/k/hosts"_s << u"/k/hosts"_s << u"/k/hosts"_s;
    QTest::newRow("the first of two") << u"'UserKnownHostsFile=/a /b'"_s << u"/a"_s << u"/a /b"_s;
    QTest::newRow("quoted, with a blank")
        << u"'UserKnownHostsFile=\"/my hosts\" /b'"_s << u"/my hosts"_s << u"\"/my hosts\" /b"_s;
    QTest::newRow("in the login's home") << u"UserKnownHostsFile=~/h"_s << home() + u"/h"_s << u"~/h"_s;
}

void TestKnownHosts::files()
{
    QFETCH(QString, options);
    QFETCH(QString, written);
    QFETCH(QString, read);
    SSHFSShare share = makeShare();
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
    QCOMPARE(QProcess::execute(u"ssh-keygen"_s, {u"-q"_s, u"-H"_s, u"-f"_s, file}), 0);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QByteArray hashed = plain.readAll().trimmed();
    QVERIFY(hashed.startsWith("|1|"));

    QTest::newRow("plain") << "[127.0.0.1]:2222 " + key << u"[127.0.0.1]:2222"_s << true;
    QTest::newRow("plain, another port") << "[127.0.0.1]:2222 " + key << u"[127.0.0.1]:2223"_s << false;
    QTest::newRow("in a list") << "server,192.0.2.7 " + key << u"192.0.2.7"_s << true;
    QTest::newRow("hashed") << hashed << u"[127.0.0.1]:2222"_s << true;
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
    QTest::addColumn<std::optional<QByteArray>>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("missing") << std::optional<QByteArray>() << "new " + key + '\n';
    QTest::newRow("ends with a line break")
        << std::optional<QByteArray>("old " + key + '\n') << "old " + key + "\nnew " + key + '\n';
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
        QVERIFY(
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }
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
