#include "mount/trust/RefusedPassword.h"
#include "platform/RuntimeFolder.h"

#include <QtTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using Ask = RefusedPassword::Ask;

// What askpass makes of each ask for a share's stored password: answered the first time, and
// never again once the ssh it went to asked for it again (the server refused it), until the
// refusal is forgotten. Kept in a private folder of the test's own.
class TestRefusedPassword : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void decisions_data();
    void decisions();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_runtime;
};

void TestRefusedPassword::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));
}

void TestRefusedPassword::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", m_runtime);
    m_dir.reset();
}

void TestRefusedPassword::decisions_data()
{
    // Steps: "ask A p" (A: this process, B: its parent; p, q: two prompts), "answered A p",
    // "refused by the run" (a run that began before the last answer reads a refused login),
    // "refused by a later run" (one that began after it), "forget".
    QTest::addColumn<QStringList>("steps");
    // What each ask comes to, in order: f(irst), a(gain), r(efused).
    QTest::addColumn<QString>("asks");
    QTest::addColumn<bool>("noted");
    QTest::newRow("a first ask") << QStringList{u"ask A p"_s} << u"f"_s << false;
    QTest::newRow("the same ssh asks again after the answer, and so does every later one")
        << QStringList{u"ask A p"_s, u"answered A p"_s, u"ask A p"_s, u"ask B p"_s, u"ask A q"_s} << u"frrr"_s
        << true;
    QTest::newRow("asked again when nothing was sent")
        << QStringList{u"ask A p"_s, u"ask A p"_s, u"ask B p"_s} << u"faf"_s << false;
    QTest::newRow("a new ssh after an answer, as after a network blip")
        << QStringList{u"ask A p"_s, u"answered A p"_s, u"ask B p"_s, u"answered B p"_s, u"ask A p"_s}
        << u"fff"_s << false;
    QTest::newRow("the same ssh asks another prompt")
        << QStringList{u"ask A p"_s, u"answered A p"_s, u"ask A q"_s} << u"ff"_s << false;
    QTest::newRow("forgotten: a new password or a mount the user starts")
        << QStringList{u"ask A p"_s, u"answered A p"_s, u"ask A p"_s, u"forget"_s, u"ask A p"_s} << u"frf"_s
        << false;
    QTest::newRow("a refused login the run read, with ssh gone before asking again")
        << QStringList{u"ask A p"_s, u"answered A p"_s, u"refused by the run"_s, u"ask B p"_s} << u"fr"_s
        << true;
    QTest::newRow("a refused login, with no answer since the run began")
        << QStringList{u"ask A p"_s, u"answered A p"_s, u"refused by a later run"_s, u"ask B p"_s} << u"ff"_s
        << false;
    QTest::newRow("a refused login with nothing ever sent")
        << QStringList{u"ask A p"_s, u"refused by the run"_s, u"ask B p"_s} << u"ff"_s << false;
}

void TestRefusedPassword::decisions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, asks);
    QFETCH(bool, noted);
    const QString account = u"share-11111111-2222-3333-4444-555555555555"_s;
    const QHash<QString, qint64> processes{{u"A"_s, ::getpid()}, {u"B"_s, ::getppid()}};
    const QHash<QString, QString> prompts{{u"p"_s, u"login@server's password: "_s},
                                          {u"q"_s, u"(login@server) Password: "_s}};
    const auto asker = [&](const QStringList &words) {
        return RefusedPassword::asker(SystemProfile::current(), processes.value(words.at(1)),
                                      prompts.value(words.at(2)));
    };
    const qint64 runBegan = QDateTime::currentMSecsSinceEpoch() - 1000;
    QString came;
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words.first() == "ask"_L1) {
            const Ask ask = RefusedPassword::ask(account, asker(words));
            came += ask == Ask::first ? u'f' : ask == Ask::again ? u'a' : u'r';
        } else if (words.first() == "answered"_L1) {
            RefusedPassword::answered(account, asker(words));
        } else if (step == "refused by the run"_L1) {
            RefusedPassword::noteIfAnsweredSince(account, runBegan);
        } else if (step == "refused by a later run"_L1) {
            RefusedPassword::noteIfAnsweredSince(account, QDateTime::currentMSecsSinceEpoch() + 1000);
        } else {
            RefusedPassword::forget(account);
        }
    }
    QCOMPARE(came, asks);
    QCOMPARE(RefusedPassword::isNoted(account), noted);
    // Only the owner reads what is kept, and another share is not touched.
    for (const QFileInfo &file : QDir(RuntimeFolder::path()).entryInfoList(QDir::Files))
        QCOMPARE(file.permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(!RefusedPassword::isNoted(u"share-other"_s));
    QCOMPARE(RefusedPassword::ask(u"share-other"_s, asker({u"ask"_s, u"A"_s, u"p"_s})), Ask::first);
}

QTEST_GUILESS_MAIN(TestRefusedPassword)
#include "tst_refusedpassword.moc"
