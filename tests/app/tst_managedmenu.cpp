/*
 * Runs the tray menu of AppDelegate over share lists on disk: the user's own and two system
 * folders named in XDG_CONFIG_DIRS. The shared ShareList is told to watch once, before the test;
 * after that the test only writes files and waits for the menu to follow. It first expects the
 * user's share and a managed one, then breaks the second system file and expects an entry that
 * reports it.
 */
#include "app/AppDelegate.h"
#include "fixtures/Engine.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The system's managed shares in the tray menu, beside the user's own and as they change.
class TestManagedMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void managedSharesAndAnUnreadableList();

private:
    QString managedFile(int folder) const
    {
        return m_folders.filePath(QString::number(folder) + u"/Hollowmere/shares.json"_s);
    }
    void writeManaged(int folder, const QByteArray &bytes) const;
    QStringList titles(const QMenu *menu) const;

    QTemporaryDir m_folders;
};

void TestManagedMenu::initTestCase()
{
    // The folders must be there first, because opening a QFile for writing does not create them.
    for (int folder = 0; folder < 2; ++folder)
        QVERIFY(QDir().mkpath(QFileInfo(managedFile(folder)).path()));
    // Set before watch() so that the list finds both folders; a colon parts the entries.
    qputenv("XDG_CONFIG_DIRS", (m_folders.filePath(u"0"_s) + u':' + m_folders.filePath(u"1"_s)).toUtf8());
    ShareList::shared().watch();
}

void TestManagedMenu::writeManaged(int folder, const QByteArray &bytes) const
{
    // The file closes when this local goes out of scope, so the bytes are written out by the time
    // the helper returns.
    QFile file(managedFile(folder));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList TestManagedMenu::titles(const QMenu *menu) const
{
    QStringList result;
    for (const QAction *action : menu->actions()) {
        if (action->isVisible())
            result << (action->isSeparator() ? u"---"_s : action->text());
    }
    // Five entries reach just past the part under test. qMin is needed because first() must not be
    // asked for more than the list holds.
    return result.first(qMin(result.size(), qsizetype(5)));
}

void TestManagedMenu::managedSharesAndAnUnreadableList()
{
    TestEnvironment env;
    SystemProfile profile = SystemProfile::forLinux(SystemProfile::defaultResourceDir());
    // An empty mount table stands in for the system's own, so both shares read "(not mounted)"
    // whatever the machine has mounted.
    profile.mountInfoPath = QDir(env.root()).filePath(u"mountinfo"_s);
    profile.fuseRequiredPaths = {};
    QFile table(profile.mountInfoPath);
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.close();
    QVERIFY(writeShares({makeShare(u"Work"_s)}));
    writeManaged(0, ShareStore::encode({makeShare(u"Team"_s)}));
    Engine engine(profile, ShareList::shared());
    AppDelegate app(ShareList::shared(), engine.controller, engine.state);
    app.applicationDidFinishLaunching();
    // Separators are listed as they stand in the QMenu, without merging, so two may follow each
    // other. The problem entry later appears between these two.
    QTRY_COMPARE(titles(app.menu()), (QStringList{u"Work (not mounted)"_s, u"Team (not mounted)"_s, u"---"_s,
                                                  u"---"_s, u"Add Share…"_s}));

    // The tray follows the system's files as they change, and names the one it cannot read.
    QSignalSpy changed(&ShareList::shared(), &ShareList::changed);
    // An opened array that never ends is not valid JSON. Folder 1 had no file until now, so this
    // also tests that a new file is noticed.
    writeManaged(1, "[");
    QVERIFY(changed.wait());
    QTRY_COMPARE(titles(app.menu()), (QStringList{u"Work (not mounted)"_s, u"Team (not mounted)"_s, u"---"_s,
                                                  u"The Share List Cannot Be Read: Details…"_s, u"---"_s}));
    const QList<QAction *> actions = app.menu()->actions();
    // Dereferenced without a check for the end, which holds because the comparison above has
    // already found this entry.
    const QAction *problem = *std::find_if(actions.cbegin(), actions.cend(), [](const QAction *action) {
        return action->text().startsWith(u"The Share List"_s);
    });
    // Only the second file is broken, and the tooltip has to give its full path.
    QVERIFY2(problem->toolTip().contains(managedFile(1)), qPrintable(problem->toolTip()));
    app.applicationWillTerminate();
}

QTEST_MAIN(TestManagedMenu)
#include "tst_managedmenu.moc"
