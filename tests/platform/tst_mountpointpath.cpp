#include "platform/MountPointPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// Mount points spelled as the kernel lists them, on a real directory tree with symbolic links.
class TestMountPointPath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void canonical_data();
    void canonical();

private:
    QTemporaryDir m_dir;
    QString m_root; // the temporary directory itself, resolved
};

void TestMountPointPath::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = QDir(m_dir.path()).canonicalPath();
    QDir root(m_root);
    QVERIFY(root.mkpath(u"real/mnt"_s));
    QVERIFY(QFile::link(m_root + u"/real"_s, m_root + u"/linked"_s));
    QVERIFY(QFile::link(u"real/mnt"_s, m_root + u"/relative-link"_s));
    QVERIFY(QFile::link(m_root + u"/loop-b"_s, m_root + u"/loop-a"_s));
    QVERIFY(QFile::link(m_root + u"/loop-a"_s, m_root + u"/loop-b"_s));
    // Listed as a mount point: a stand-in for a hung one, which must be taken as it is.
    QVERIFY(QFile::link(u"/nonexistent"_s, m_root + u"/real/listed"_s));
}

void TestMountPointPath::canonical_data()
{
    QTest::addColumn<QString>("configured"); // under the temporary directory, "@" for its path
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain folder") << u"@/real/mnt"_s << u"@/real/mnt"_s;
    QTest::newRow("trailing slash") << u"@/real/mnt/"_s << u"@/real/mnt"_s;
    QTest::newRow("dot segments") << u"@/real/./x/../mnt"_s << u"@/real/mnt"_s;
    QTest::newRow("symlinked parent") << u"@/linked/mnt"_s << u"@/real/mnt"_s;
    QTest::newRow("relative link as the mount point") << u"@/relative-link/"_s << u"@/real/mnt"_s;
    QTest::newRow("missing folder under a symlinked parent") << u"@/linked/new"_s << u"@/real/new"_s;
    QTest::newRow("missing parent keeps its spelling") << u"@/none/new/"_s << u"@/none/new"_s;
    QTest::newRow("a listed mount point is not looked into") << u"@/linked/listed"_s << u"@/real/listed"_s;
    // gives up after as many hops as the kernel does, back where it started
    QTest::newRow("link loop ends") << u"@/loop-a"_s << u"@/loop-a"_s;
    QTest::newRow("relative path stays as it is") << u"mnt/x/"_s << u"mnt/x"_s;
    QTest::newRow("root") << u"/"_s << u"/"_s;
}

void TestMountPointPath::canonical()
{
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    configured.replace(u'@', m_root);
    expected.replace(u'@', m_root);
    const QString listed = m_root + u"/real/listed"_s;
    QCOMPARE(MountPointPath::canonical(configured, [&](const QString &path) { return path == listed; }),
             expected);
}

QTEST_GUILESS_MAIN(TestMountPointPath)
#include "tst_mountpointpath.moc"
