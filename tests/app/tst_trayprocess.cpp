#include "fixtures/MountGuard.h"
#include "fixtures/Shares.h"
#include "fixtures/SshServer.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/SingleInstance.h"
#include "platform/UserSettings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

// The tray program as a process of its own: start without a display, one instance per session,
// quitting on SIGTERM, and a real tray host under Xvfb.
class TestTrayProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void withoutDisplayItSaysSo();
    void secondInstanceLeavesAtOnce();
    void quitUnmountsEverythingWhenAsked();
    void dockedInARealTray();

private:
    QProcessEnvironment environment(const QString &platform) const;
    bool startApp(QProcess &app, const QProcessEnvironment &env);
    static bool busNameOwned();

    std::unique_ptr<TestEnvironment> m_env;
};

void TestTrayProcess::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestTrayProcess::cleanup()
{
    m_env.reset();
}

QProcessEnvironment TestTrayProcess::environment(const QString &platform) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, m_env->configHome());
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    if (!platform.isEmpty())
        env.insert(u"QT_QPA_PLATFORM"_s, platform);
    return env;
}

bool TestTrayProcess::busNameOwned()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(SingleInstance::busName);
}

bool TestTrayProcess::startApp(QProcess &app, const QProcessEnvironment &env)
{
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(HOLLOWMERE_APP), {});
    return app.waitForStarted() && QTest::qWaitFor([] { return busNameOwned(); }, 15'000);
}

void TestTrayProcess::withoutDisplayItSaysSo()
{
    QProcess app;
    app.setProcessEnvironment(environment(QString()));
    app.start(QStringLiteral(HOLLOWMERE_APP), {});
    QVERIFY(app.waitForFinished(15'000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY(app.exitCode() != 0);
    const QList<QByteArray> lines = app.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("no display"));
}

void TestTrayProcess::secondInstanceLeavesAtOnce()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("needs the session bus of the test session");
    QProcess first;
    QVERIFY(startApp(first, environment(u"offscreen"_s)));
    QProcess second;
    second.setProcessEnvironment(environment(u"offscreen"_s));
    second.start(QStringLiteral(HOLLOWMERE_APP), {});
    QVERIFY(second.waitForFinished(15'000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("Hollowmere is already running."));
    QVERIFY(first.state() == QProcess::Running);
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(15'000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
}

void TestTrayProcess::quitUnmountsEverythingWhenAsked()
{
    if (!QFileInfo::exists(u"/dev/fuse"_s))
        QSKIP("FUSE is not available here (/dev/fuse is missing)");
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    QList<SSHFSShare> shares;
    for (const QString &name : {u"first"_s, u"second"_s})
        shares << server.share(SshServer::Login::Key, name, u"data"_s, QDir(m_env->root()).filePath(name));
    MountGuard firstGuard(shares[0].localMountPoint);
    MountGuard secondGuard(shares[1].localMountPoint);
    ShareStore::shared().saveShares(shares);
    UserSettings::open()->setValue(u"UnmountOnQuit"_s, true);
    SSHFSController controller(SystemProfile::current());
    for (const SSHFSShare &share : std::as_const(shares)) {
        std::optional<bool> mounted;
        controller.mount(share, [&](const MountOutcome &outcome) {
            const bool ok = outcome.succeeded();
            mounted = ok;
        });
        QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value(), 30'000);
        QVERIFY(*mounted);
    }

    QProcess app;
    QVERIFY(startApp(app, environment(u"offscreen"_s)));
    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(15'000));
    QVERIFY2(app.exitStatus() == QProcess::NormalExit, app.readAll().constData());
    // The unmounts were started at quit and finish after the program has gone.
    QTRY_VERIFY_WITH_TIMEOUT(!controller.isMounted(shares[0]) && !controller.isMounted(shares[1]), 10'000);
}

void TestTrayProcess::dockedInARealTray()
{
    for (const QString &tool : {u"Xvfb"_s, u"trayer"_s, u"xdotool"_s, u"xwininfo"_s, u"import"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + u" is not installed"_s));
    }
    const QString display = u":%1"_s.arg(90 + QCoreApplication::applicationPid() % 800);
    QProcess xvfb;
    xvfb.start(u"Xvfb"_s, {display, u"-screen"_s, u"0"_s, u"800x600x24"_s, u"-nolisten"_s, u"tcp"_s});
    QVERIFY(xvfb.waitForStarted());
    QProcessEnvironment env = environment(u"xcb"_s);
    env.insert(u"DISPLAY"_s, display);
    const auto x = [&](const QString &program, const QStringList &arguments) {
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(program, arguments);
        tool.waitForFinished(10'000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    };
    QVERIFY(QTest::qWaitFor([&] { return x(u"xwininfo"_s, {u"-root"_s}).contains(u"Window id"_s); }, 10'000));
    QProcess trayer;
    trayer.setProcessEnvironment(env);
    trayer.start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s,
                               u"request"_s, u"--height"_s, u"24"_s, u"--transparent"_s, u"false"_s});
    QVERIFY(trayer.waitForStarted());
    ShareStore::shared().saveShares({makeShare(u"Projects"_s), makeShare(u"Photos"_s)});
    QProcess app;
    QVERIFY(startApp(app, env));

    // Docked: the tray host holds a window of ours.
    const auto visibleWindows = [&] {
        return x(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--classname"_s, u"hollowmere"_s})
            .split(u'\n', Qt::SkipEmptyParts);
    };
    QStringList docked;
    QVERIFY(QTest::qWaitFor([&] { return !(docked = visibleWindows()).isEmpty(); }, 15'000));
    // The menu opens as a popup window of its own. A slow start (sanitizers) may miss a click
    // that comes right after docking, so the icon gets a moment and, if need be, a second click.
    QTest::qWait(1000);
    docked = visibleWindows();
    bool opened = false;
    for (int attempt = 0; attempt < 2 && !opened; ++attempt) {
        x(u"xdotool"_s, {u"mousemove"_s, u"--window"_s, docked.first(), u"5"_s, u"5"_s});
        QTest::qWait(200);
        x(u"xdotool"_s, {u"click"_s, u"1"_s});
        opened = QTest::qWaitFor([&] { return visibleWindows().size() > docked.size(); }, 10'000);
    }
    QVERIFY(opened);
    QTest::qWait(300);
    const QString artifacts = QStringLiteral(HOLLOWMERE_ARTIFACTS);
    QDir().mkpath(artifacts);
    x(u"import"_s,
      {u"-window"_s, u"root"_s, u"-crop"_s, u"320x200+480+0"_s, artifacts + u"/tray-menu.png"_s});
    QVERIFY(QFileInfo(artifacts + u"/tray-menu.png"_s).size() > 0);

    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(15'000));
    trayer.terminate();
    trayer.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
}

QTEST_GUILESS_MAIN(TestTrayProcess)
#include "tst_trayprocess.moc"
