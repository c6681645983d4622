#include "mount/runs/MountPointFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// The folder a share mounts on, made ready in a scratch home whose Remote folder is where new
// shares' mount points go.
class TestMountPointFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void prepare_data();
    void prepare();
};

void TestMountPointFolder::prepare_data()
{
    QTest::addColumn<QString>("path");    // below the scratch folder
    QTest::addColumn<QString>("problem"); // empty: a folder is there afterwards
    QTest::newRow("existing folder") << u"outside"_s << QString();
    QTest::newRow("missing, its folder exists") << u"outside/share"_s << QString();
    // Remote itself, and folders in it, are ours to make.
    QTest::newRow("chain inside Remote") << u"home/Remote/work/projects/share"_s << QString();
    QTest::newRow("Remote missing too") << u"fresh/Remote/share"_s << QString();
    // A typing error elsewhere does not become a tree of folders.
    QTest::newRow("chain outside Remote")
        << u"outside/typo/share"_s << u"the mount point's folder is missing: %1/outside/typo"_s;
    QTest::newRow("a file") << u"file"_s << u"not a folder"_s;
}

void TestMountPointFolder::prepare()
{
    QFETCH(QString, path);
    QFETCH(QString, problem);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir root(scratch.path());
    QVERIFY(root.mkpath(u"outside"_s) && root.mkpath(u"home"_s));
    QFile file(root.filePath(u"file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The "fresh" row has its own home whose Remote is still missing.
    const QString remote = root.filePath(path.startsWith(u"fresh/") ? u"fresh/Remote"_s : u"home/Remote"_s);
    if (path.startsWith(u"fresh/"))
        QVERIFY(root.mkpath(u"fresh"_s));

    const MountOutcome outcome = MountPointFolder::prepare(root.filePath(path), remote);
    if (problem.isEmpty()) {
        QVERIFY2(outcome.succeeded(), qPrintable(outcome.description()));
        QVERIFY(QFileInfo(root.filePath(path)).isDir());
        // Private to the user, as a mount point folder we make always is.
        struct stat status {
        };
        QCOMPARE(::stat(QFile::encodeName(root.filePath(path)).constData(), &status), 0);
        if (path != u"outside")
            QCOMPARE(status.st_mode & 0777, 0700u);
    } else {
        QVERIFY(!outcome.succeeded());
        QVERIFY2(outcome.description().contains(problem.arg(scratch.path())),
                 qPrintable(outcome.description()));
        QVERIFY(!QFileInfo::exists(root.filePath(u"outside/typo"_s)));
    }
}

QTEST_GUILESS_MAIN(TestMountPointFolder)
#include "tst_mountpointfolder.moc"
