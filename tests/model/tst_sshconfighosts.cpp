#include "fixtures/LogRecorder.h"
#include "model/SshConfigHosts.h"
#include "model/SshConfigWalk.h"

#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// The Host names of a real configuration folder: Include followed as ssh follows it (globs,
// "~", paths relative to the ssh folder, nested, refused where the installed ssh refuses them),
// patterns and Match left out.
class TestSshConfigHosts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void namesInReadingOrder();
    void includeForms_data();
    void includeForms();
    void nestingAsSshTakesIt_data();
    void nestingAsSshTakesIt();
    void hostileFileIsLeftOut_data();
    void hostileFileIsLeftOut();
    void missingFile();

private:
    void write(const QString &relative, const QByteArray &text);
    QString folder() const { return m_dir->path() + u"/.ssh"_s; }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSshConfigHosts::init()
{
    // Replacing the pointer deletes the previous temporary folder, so files from an earlier row,
    // such as conf.d/one, cannot satisfy a later Include.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder() + u"/conf.d"_s));
}

void TestSshConfigHosts::write(const QString &relative, const QByteArray &text)
{
    QFile file(folder() + u'/' + relative);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    // ssh refuses an included file others may write, whatever the umask.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
}

void TestSshConfigHosts::namesInReadingOrder()
{
    write(u"config"_s, "# Host commented\n"
                       "Host alpha beta\n"
                       "  HostName a.example\n"
                       "host=\"quoted name\"\n"
                       "Host *.example !gamma ? d?lta\n"
                       "Include conf.d/*.conf\n"
                       "Match host alpha exec \"true\"\n"
                       "  User other\n"
                       "HOST\tAlpha last\n"
                       "Host *\n"
                       "  ServerAliveInterval 30\n");
    // Written before a.conf on purpose: from-a still comes first, so the order is the glob's and
    // not that of creation. The beta in a.conf repeats one from config and adds nothing.
    write(u"conf.d/b.conf"_s, "Host from-b\n");
    write(u"conf.d/a.conf"_s, "Host from-a beta\n");
    write(u"conf.d/skipped.txt"_s, "Host not-included\n");
    // glob's order, then the rest of the including file; a name given twice counts once.
    QCOMPARE(SshConfigHosts::read(folder() + u"/config"_s, folder()),
             (QStringList{u"alpha"_s, u"beta"_s, u"quoted name"_s, u"from-a"_s, u"from-b"_s, u"Alpha"_s,
                          u"last"_s}));
}

void TestSshConfigHosts::includeForms_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("found");
    QTest::newRow("relative to the ssh folder") << u"conf.d/one"_s << true;
    // FOLDER is a placeholder filled in by the test, because this data function runs before init
    // has made the row's folder.
    QTest::newRow("absolute") << u"FOLDER/conf.d/one"_s << true;
    QTest::newRow("glob") << u"conf.d/o*"_s << true;
    QTest::newRow("quoted") << u"\"conf.d/one\""_s << true;
    QTest::newRow("glob without a match") << u"conf.d/x*"_s << false;
    QTest::newRow("missing file") << u"conf.d/none"_s << false;
}

void TestSshConfigHosts::includeForms()
{
    QFETCH(QString, argument);
    QFETCH(bool, found);
    write(u"conf.d/one"_s, "Host included\n");
    // The own entry after the Include shows that reading goes on whether or not the argument
    // matched a file.
    write(u"config"_s, "Include " + argument.replace(u"FOLDER"_s, folder()).toUtf8() + "\nHost own\n");
    const QStringList expected = found ? QStringList{u"included"_s, u"own"_s} : QStringList{u"own"_s};
    QCOMPARE(SshConfigHosts::read(folder() + u"/config"_s, folder()), expected);
}

void TestSshConfigHosts::nestingAsSshTakesIt_data()
{
    // Files named 0, 1, ... with "Host hN" each; every line a file's includes, absolute paths
    // (FOLDER) so that ssh -F finds them too.
    QTest::addColumn<QStringList>("includes");
    QTest::addColumn<bool>("refused");
    const auto chain = [](int files) {
        QStringList includes;
        for (int i = 0; i + 1 < files; ++i)
            includes << u"FOLDER/"_s + QString::number(i + 1);
        return includes << QString();
    };
    const int deepest = SshConfigWalk::includeDepthLimit + 1;
    QTest::newRow("the deepest chain ssh reads") << chain(deepest) << false;
    QTest::newRow("one deeper") << chain(deepest + 1) << true;
    QTest::newRow("self include") << QStringList{u"FOLDER/0"_s} << true;
    QTest::newRow("two files include each other") << QStringList{u"FOLDER/1"_s, u"FOLDER/0"_s} << true;
    // Read once, but its nesting counts wherever it is included: 0 includes L (which includes
    // one more) before the chain that leads to L again.
    const auto metAgainAt = [&](int level) {
        QStringList includes = chain(level + 2);
        includes.first() = u"FOLDER/%1 FOLDER/1"_s.arg(level);
        return includes;
    };
    QTest::newRow("a file met again at the deepest") << metAgainAt(deepest - 2) << false;
    QTest::newRow("a file met again too deep") << metAgainAt(deepest - 1) << true;
    QTest::newRow("the same file from two places")
        << QStringList{u"FOLDER/1 FOLDER/2"_s, u"FOLDER/2"_s, QString()} << false;
    // Every file of a folder includes the whole folder: ssh refuses it at once, and so must we,
    // not after walking every branch.
    QTest::newRow("fifty files include their own glob") << QStringList(51, u"FOLDER/cfg/*"_s) << true;
}

void TestSshConfigHosts::nestingAsSshTakesIt()
{
    QFETCH(QStringList, includes);
    QFETCH(bool, refused);
    QVERIFY(QDir().mkpath(folder() + u"/cfg"_s));
    QStringList names;
    for (int i = 0; i < includes.size(); ++i) {
        const QString name = u'h' + QString::number(i);
        names << name;
        QString text = u"Host "_s + name + u'\n';
        if (!includes.at(i).isEmpty())
            text += u"Include "_s + QString(includes.at(i)).replace(u"FOLDER"_s, folder()) + u'\n';
        // The glob's files live in cfg/, the top file is 0.
        const bool globbed = includes.first().contains(u'*');
        write(globbed && i > 0 ? u"cfg/"_s + QString::number(i) : QString::number(i), text.toUtf8());
    }
    const QString top = folder() + u"/0"_s;

    QProcess ssh;
    ssh.start(u"ssh"_s, {u"-G"_s, u"-F"_s, top, u"h0"_s});
    QVERIFY(ssh.waitForFinished(10'000));
    QCOMPARE(ssh.exitCode() != 0, refused);

    LogRecorder log;
    QElapsedTimer clock;
    clock.start();
    const QStringList read = SshConfigHosts::read(top, folder());
    // A generous bound: walking every branch takes hours.
    QVERIFY2(clock.elapsed() < 5'000, qPrintable(QString::number(clock.elapsed())));
    if (refused)
        QVERIFY(read.isEmpty());
    else
        QCOMPARE(QSet<QString>(read.cbegin(), read.cend()), QSet<QString>(names.cbegin(), names.cend()));
    QCOMPARE(log.linesStartingWith(u"[SshConfigWalk] ssh refuses"_s).size(), refused ? 1 : 0);
}

void TestSshConfigHosts::hostileFileIsLeftOut_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("link to /dev/zero") << u"zero"_s;
    QTest::newRow("over 1 MiB") << u"large"_s;
    QTest::newRow("folder") << u"folder"_s;
}

void TestSshConfigHosts::hostileFileIsLeftOut()
{
    QFETCH(QString, kind);
    const QString path = folder() + u"/conf.d/hostile"_s;
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"zero")
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    else if (kind == u"large")
        write(u"conf.d/hostile"_s, "Host large\n" + QByteArray(2 << 20, '#'));
    else
        QVERIFY(QDir().mkpath(path));
    write(u"config"_s, "Host before\nInclude conf.d/hostile\nHost after\n");
    LogRecorder log;
    QCOMPARE(SshConfigHosts::read(folder() + u"/config"_s, folder()), (QStringList{u"before"_s, u"after"_s}));
    QCOMPARE(log.linesStartingWith(u"[SshConfigWalk] Left out: "_s).size(), 1);
}

void TestSshConfigHosts::missingFile()
{
    QVERIFY(SshConfigHosts::read(folder() + u"/absent"_s, folder()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSshConfigHosts)
#include "tst_sshconfighosts.moc"
