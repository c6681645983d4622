/*
 * Runs SidebarFollower against an Engine whose controller really mounts and unmounts shares, and
 * compares the GTK bookmarks file and the KDE places file on disk before and after each step.
 * init() seeds both files with an entry of the user's own, so each check also proves that foreign
 * entries survive. The tests change the shared ShareList or the mount state, then wait for the
 * files to follow. Checks right after start() or stop() don't wait, so those calls must finish
 * their file changes before returning.
 */
#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/RecordingAlertPresenter.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/StoredShares.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/sidebar/SidebarFollower.h"
#include "platform/GtkBookmarks.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A missing or unreadable file reads as empty, which matches neither seeded content, so
// untouched() and listed() then report false.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

// The closing newline matters: listed() expects the share's line straight after this text.
const QByteArray usersGtk = "file:///srv/music Music\n"_ba;
const QByteArray usersKde =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel>\n <bookmark href=\"file:///srv\">\n"
    "  <title>Srv</title>\n </bookmark>\n</xbel>\n"_ba;

} // namespace

// Real sshfs mounts against a throw-away sshd, and the file managers' lists in the test's home
// where the desktop reads them: a mounted share is a place there exactly while it is mounted
// and its switch is on.
class TestSidebarFollower : public QObject, private SshMountTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void placeWhileMounted();
    void switchNameAndRemovalAreFollowed();
    void startAfterACrashTakesOutWhatWasLeft();

private:
    SSHFSShare storedShare(const QString &name);
    bool mount(const SSHFSShare &share);
    bool unmount(const SSHFSShare &share);
    bool listed(const SSHFSShare &share) const;
    // Compares whole files byte for byte, so a leftover blank line or reformatted XML counts as a
    // change.
    bool untouched() const { return readFile(m_gtk) == usersGtk && readFile(m_kde) == usersKde; }

    std::unique_ptr<Engine> m_engine;
    RecordingAlertPresenter m_alerts;
    QByteArray m_previousDataHome;
    QString m_gtk;
    QString m_kde;
};

void TestSidebarFollower::initTestCase()
{
    startServer({u"data"_s});
}

void TestSidebarFollower::init()
{
    beginTest();
    m_previousDataHome = qgetenv("XDG_DATA_HOME");
    // Must name the directory m_kde lies in, and be set before a follower looks for the places
    // file.
    qputenv("XDG_DATA_HOME", QDir(m_env->root()).filePath(u"data"_s).toUtf8());
    m_gtk = m_env->configHome() + u"/gtk-3.0/bookmarks"_s;
    m_kde = m_env->root() + u"/data/user-places.xbel"_s;
    writeFile(m_gtk, usersGtk);
    writeFile(m_kde, usersKde);
    m_engine = std::make_unique<Engine>(SystemProfile::current(), ShareList::shared());
    m_engine->controller.setAlertPresenter(&m_alerts);
}

void TestSidebarFollower::cleanup()
{
    m_engine.reset();
    // A variable that was unset comes back as empty, which the XDG rules treat the same.
    qputenv("XDG_DATA_HOME", m_previousDataHome);
    endTest();
}

// The returned share is a copy: later changes through ShareList don't reach it. Its name is also
// the last part of the mount point, so "photos" mounts at Remote/photos.
SSHFSShare TestSidebarFollower::storedShare(const QString &name)
{
    const QDir remote(m_env->root() + u"/Remote"_s);
    remote.mkpath(u"."_s);
    SSHFSShare share = m_server.share(SshServer::Login::Key, name, u"data"_s, remote.filePath(name));
    ShareList::shared().add(share);
    return share;
}

bool TestSidebarFollower::mount(const SSHFSShare &share)
{
    m_guards << std::make_shared<MountGuard>(share.localMountPoint);
    std::optional<bool> result;
    m_engine->controller.mount(share, [&](const MountOutcome &outcome) { result = outcome.succeeded(); });
    // Waiting runs the event loop, which lets the completion arrive. A failed mount and no answer
    // within 60 s both give false.
    return QTest::qWaitFor([&] { return result.has_value(); }, 60'000) && *result;
}

bool TestSidebarFollower::unmount(const SSHFSShare &share)
{
    std::optional<bool> result;
    m_engine->controller.unmount(share, [&](const MountOutcome &outcome) { result = outcome.succeeded(); });
    return QTest::qWaitFor([&] { return result.has_value(); }, 30'000) && *result;
}

bool TestSidebarFollower::listed(const SSHFSShare &share) const
{
    const QByteArray line = GtkBookmarks::line({share.id, share.localMountPoint, share.name});
    const QByteArray url = QUrl::fromLocalFile(share.localMountPoint).toEncoded();
    // The GTK file must match in full, so a duplicate or misplaced line fails; the KDE file is
    // only searched for the share's URL and title.
    return readFile(m_gtk) == usersGtk + line + '\n' &&
           readFile(m_kde).contains("<bookmark href=\"" + url + "\"") &&
           readFile(m_kde).contains("<title>" + share.name.toUtf8() + "</title>");
}

void TestSidebarFollower::placeWhileMounted()
{
    if (!SshMountTest::requireFuse())
        return;
    const SSHFSShare share = storedShare(u"photos"_s);
    SidebarFollower follower(ShareList::shared(), m_engine->state);
    follower.start();
    QVERIFY(untouched());
    QVERIFY(mount(share));
    QTRY_VERIFY(listed(share));
    QVERIFY(unmount(share));
    QTRY_VERIFY(untouched());

    // Quitting takes it out, though the share stays mounted.
    QVERIFY(mount(share));
    QTRY_VERIFY(listed(share));
    follower.stop();
    QVERIFY(untouched());
}

void TestSidebarFollower::switchNameAndRemovalAreFollowed()
{
    if (!SshMountTest::requireFuse())
        return;
    SSHFSShare share = storedShare(u"papers"_s);
    QVERIFY(ShareList::shared().modify(share.id, [](SSHFSShare &s) { s.showInFileManager = false; }));
    SidebarFollower follower(ShareList::shared(), m_engine->state);
    follower.start();
    QVERIFY(mount(share));
    // The follower acts on the state's change, which came before the mount's completion.
    QCOMPARE(m_engine->state.connection(share.id), MountState::Connection::connected);
    QVERIFY(untouched());

    QVERIFY(ShareList::shared().modify(share.id, [](SSHFSShare &s) { s.showInFileManager = true; }));
    share.showInFileManager = true;
    QTRY_VERIFY(listed(share));
    QVERIFY(ShareList::shared().modify(share.id, [](SSHFSShare &s) { s.name = u"Papers 2"_s; }));
    // listed() builds its expectation from this copy. Only the title changes: the URL still ends
    // in Remote/papers.
    share.name = u"Papers 2"_s;
    QTRY_VERIFY(listed(share));
    // The share is still mounted here, so its place has to go because of the removal alone.
    QVERIFY(ShareList::shared().remove(share.id));
    QTRY_VERIFY(untouched());
}

void TestSidebarFollower::startAfterACrashTakesOutWhatWasLeft()
{
    if (!SshMountTest::requireFuse())
        return;
    const SSHFSShare share = storedShare(u"music"_s);
    {
        // The tray program killed: nothing of it runs to take its places out.
        SidebarFollower crashed(ShareList::shared(), m_engine->state);
        crashed.start();
        QVERIFY(mount(share));
        QTRY_VERIFY(listed(share));
    }
    QVERIFY(unmount(share));
    // The first follower was destroyed without stop() before the unmount, so its entry is still
    // there for the next one to find.
    QVERIFY(listed(share));

    SidebarFollower next(ShareList::shared(), m_engine->state);
    next.start();
    QVERIFY(untouched());
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSidebarFollower)
#include "tst_sidebarfollower.moc"
