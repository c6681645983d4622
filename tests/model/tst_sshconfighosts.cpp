/*
 * Builds small ssh folders on disk and compares the names SshConfigHosts::read returns with the
 * expected list, order included. Each test function and each data row starts from an empty
 * temporary folder made by init; write fills it, then read is given the path of the starting file
 * and, separately, the folder that relative Include arguments are resolved against. The tests
 * share no state beyond that folder.
 */
#include "model/SshConfigHosts.h"

#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// The Host names of a real configuration folder: Include followed as ssh follows it (globs,
// "~", paths relative to the ssh folder, nested), patterns and Match left out.
class TestSshConfigHosts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void namesInReadingOrder();
    void includeForms_data();
    void includeForms();
    void selfIncludeEnds();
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
    // The file closes and flushes when it leaves this scope, so read sees the whole text.
    QFile file(folder() + u'/' + relative);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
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

void TestSshConfigHosts::selfIncludeEnds()
{
    // ssh stops at 16 levels; so do we, without running out of stack.
    write(u"config"_s, "Host looped\nInclude config\n");
    QCOMPARE(SshConfigHosts::read(folder() + u"/config"_s, folder()), QStringList{u"looped"_s});
}

void TestSshConfigHosts::missingFile()
{
    QVERIFY(SshConfigHosts::read(folder() + u"/absent"_s, folder()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSshConfigHosts)
#include "tst_sshconfighosts.moc"
