/*
 * Plays a login in which the user accepts a host key for one mount. A OnceKnownHost is built from
 * the share and ssh's question, the test then writes to the known hosts file as ssh would, and
 * keep() has to sort out the result. The tests compare what remains in that file with what lands
 * in the share's kept file, and look at permissions and ssh's backup. The last test covers the ssh
 * option that makes the kept file known to a later login. Each test function run gets a new
 * directory and share id.
 */
#include "fixtures/Shares.h"
#include "mount/trust/KnownHosts.h"
#include "mount/trust/OnceKnownHost.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two different keys, so that a comparison shows which line was moved: ours belongs to the server
// being mounted, other to lines that must stay.
const QByteArray ours = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIMHtYT+UxE4uIDIrakKtN7jTi6yPTuWfIgj64Anl7M5a";
const QByteArray other = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIKv0kPTdXzL2TGwT+iFXR1bwWXMNcgqNGKPnXr8JcdFh";

// The same text as ssh's prompt, with the host and address filled in. Rows without a separate
// address pass the host twice.
QString question(const QString &host, const QString &address)
{
    return u"The authenticity of host '%1 (%2)' can't be established.\n"
           "ED25519 key fingerprint is SHA256:/9JgfpWOluT/4882anXMlXQIjXu/d+UgbgNGOJ+4RgQ.\n"
           "This key is not known by any other names.\n"
           "Are you sure you want to continue connecting (yes/no/[fingerprint])? "_s.arg(host, address);
}

// The line as ssh writes it with HashKnownHosts.
QByteArray hashed(const QByteArray &line)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"h"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(line + '\n') < 0)
        return {};
    // Closing flushes the line before ssh-keygen reads it. The tool replaces the file, so it is
    // opened again by name for the result.
    file.close();
    QProcess::execute(u"ssh-keygen"_s, {u"-q"_s, u"-H"_s, u"-f"_s, file.fileName()});
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray contents(const QString &path)
{
    // A missing file gets a text of its own, so that it cannot be mistaken for an empty one.
    // keep() builds its expected value on the same text.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// A key accepted for one mount: what ssh wrote for the server leaves the user's known hosts for
// a file of the share's own, and only that. ssh's writing is played here by the test; the real
// one is in tst_connection.
class TestOnceKnownHost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keep_data();
    void keep();
    void backupOfSsh_data();
    void backupOfSsh();
    void sshSettings_data();
    void sshSettings();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    SSHFSShare m_share;
    QString m_file;
};

void TestOnceKnownHost::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(u"known_hosts"_s);
    m_share = makeShare();
    m_share.id = QUuid::createUuid();
    // Points the share at a file in the temporary directory, which stands in for the user's known
    // hosts.
    m_share.options = u"UserKnownHostsFile=%1"_s.arg(m_file);
}

void TestOnceKnownHost::cleanup()
{
    // Also removes the kept file when a test stopped at a failed check or, like backupOfSsh(),
    // does not forget it itself.
    OnceKnownHost::forget(m_share);
}

// No value in before means that there is no file yet. added is what ssh appends, and moved is the
// part of it expected in the kept file; the rest has to stay.
void TestOnceKnownHost::keep_data()
{
    QTest::addColumn<std::optional<QByteArray>>("before");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QByteArray>("moved");

    const QString port = u"[127.0.0.1]:2222"_s;
    const QByteArray line = port.toUtf8() + ' ' + ours + '\n';
    const std::optional<QByteArray> someone("elsewhere " + other + '\n');
    QTest::newRow("plain") << someone << question(port, port) << line << line;
    // Hashed once and used for both columns: each hashing takes a new random salt, so a second
    // call would give different bytes for the same host.
    const QByteArray named = hashed("server.example " + ours);
    const QByteArray address = hashed("192.0.2.7 " + ours);
    QTest::newRow("hashed, with the address")
        << someone << question(u"server.example"_s, u"192.0.2.7"_s) << named + address << named + address;
    // ssh asks about the new key when it knows one of another type for the server.
    QTest::newRow("a key known before stays") << std::optional<QByteArray>(port.toUtf8() + ' ' + other + '\n')
                                              << question(port, port) << line << line;
    const QByteArray meanwhile = "elsewhere.example " + other + '\n';
    QTest::newRow("another server's line added meanwhile stays")
        << someone << question(port, port) << line + meanwhile << line;
    QTest::newRow("a file made by ssh goes")
        << std::optional<QByteArray>() << question(port, port) << line << line;
    QTest::newRow("a question without the host") << someone << u"Are you sure (yes/no)? "_s << line << line;
}

void TestOnceKnownHost::keep()
{
    QFETCH(std::optional<QByteArray>, before);
    QFETCH(QString, question);
    QFETCH(QByteArray, added);
    QFETCH(QByteArray, moved);
    QFile file(m_file);
    if (before) {
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*before) == before->size());
        file.close();
    }
    // Follows the order of a real login: the earlier content is on disk, and ssh asks before it
    // writes.
    const OnceKnownHost key(m_share, question);
    // ssh, told "yes".
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(added) == added.size());
    file.close();
    key.keep();

    // The expected rest is the old content plus the added lines, minus the moved ones. With no
    // file before, "(missing)" + line - line gives "(missing)", so the file itself must be gone.
    QByteArray left = before.value_or(QByteArray("(missing)")) + added;
    left.replace(moved, {});
    QCOMPARE(contents(m_file), left);
    const QString kept = OnceKnownHost::keptFile(m_share);
    QCOMPARE(contents(kept), moved);
    QCOMPARE(QFileInfo(kept).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    OnceKnownHost::forget(m_share);
    QVERIFY(!QFileInfo::exists(kept));
}

void TestOnceKnownHost::backupOfSsh_data()
{
    QTest::addColumn<bool>("there");
    QTest::newRow("made by ssh meanwhile, removed") << false;
    QTest::newRow("there before, left alone") << true;
}

void TestOnceKnownHost::backupOfSsh()
{
    QFETCH(bool, there);
    const QString backup = m_file + u".old"_s;
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("elsewhere " + other + '\n') > 0);
    file.close();
    // Mode 0644, set explicitly because the umask decides what a new file gets.
    const QFile::Permissions mode =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(file.setPermissions(mode));
    if (there)
        QVERIFY(QFile::copy(m_file, backup));
    const OnceKnownHost key(m_share, question(u"server"_s, u"server"_s));
    // ssh, adding the server's other keys after the login: the old file aside, a private new one.
    QFile::remove(backup);
    // QFile::rename() does not overwrite, which is why the backup is removed first. After it
    // m_file no longer exists, and the open below creates a new file.
    QVERIFY(QFile::rename(m_file, backup));
    QVERIFY(file.open(QIODevice::WriteOnly) &&
            file.write("elsewhere " + other + "\nserver " + ours + '\n') > 0);
    // Narrower than before, so the later comparison with mode shows that keep() brings the old
    // permissions back.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    file.close();
    key.keep();
    QCOMPARE(contents(m_file), "elsewhere " + other + '\n');
    // Qt also reports the current user's rights as the User flags, which mode does not contain, so
    // they are masked out.
    QCOMPARE(QFileInfo(m_file).permissions() & ~(QFile::ReadUser | QFile::WriteUser), mode);
    QCOMPARE(QFileInfo::exists(backup), there);
}

void TestOnceKnownHost::sshSettings_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("files");
    QTest::newRow("ssh's own files") << QString()
                                     << u"\"%1/known_hosts\" \"%1/known_hosts2\""_s.arg(
                                            KnownHosts::sshDirectory());
    // The outer quotes only hold the option together; the inner ones belong to the path with a
    // space and must survive in the result.
    QTest::newRow("the share's files") << u"'UserKnownHostsFile=/a \"/b c\"'"_s << u"/a \"/b c\""_s;
}

void TestOnceKnownHost::sshSettings()
{
    QFETCH(QString, options);
    QFETCH(QString, files);
    m_share.options = options;
    // Without a kept file there is nothing to add to ssh's settings.
    QCOMPARE(OnceKnownHost::sshSettings(m_share), QStringList());
    const QString kept = OnceKnownHost::keptFile(m_share);
    QVERIFY(!kept.isEmpty());
    // Creates an empty file; its existence is enough for the setting to appear.
    QVERIFY(QFile(kept).open(QIODevice::WriteOnly));
    // Setting UserKnownHostsFile replaces ssh's list, so the files in use so far are named again,
    // with the kept one last.
    QCOMPARE(OnceKnownHost::sshSettings(m_share),
             QStringList{u"UserKnownHostsFile=%1 \"%2\""_s.arg(files, kept)});
}

QTEST_GUILESS_MAIN(TestOnceKnownHost)
#include "tst_onceknownhost.moc"
