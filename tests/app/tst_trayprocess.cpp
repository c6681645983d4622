/*
 * Starts the tray program as a child process and judges it from outside: by exit status and
 * output, by the session bus name it takes, by the windows and pixels it puts on a private X
 * server, and by the mounts and connections left when it ends. Tests that need shares or settings
 * store them first, then start the program with the same config directory. On-screen tests call
 * startDisplay() before any other X client, because it learns the display number the others are
 * given. Where a mount is needed, an Engine in the test process makes it, so the program has to
 * notice a mount it did not start.
 */
#include "IconContrast.h"
#include "app/DBusImage.h"
#include "app/TrayImages.h"
#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/Shares.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/SshServer.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "mount/ssh/ConnectionMaster.h"
#include "platform/SingleInstance.h"
#include "platform/UserSettings.h"
#include "ui/preferences/StateDot.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <cmath>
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
    void deeplyNestedListDoesNotStopTheStart();
    void quitUnmountsEverythingWhenAsked();
    void quitEndsTheKeptConnections();
    void menuStaysOpenWhileTheShareMounts();
    void iconReadsOnThePanel_data();
    void iconReadsOnThePanel();
    void exportedIconReadsUnderEveryDesktop_data();
    void exportedIconReadsUnderEveryDesktop();
    void withoutTrayTheWindowOpens();
    void latePanelGetsTheIcon();
    void leftClickOpensTheMenuAtTheIcon();
    void plasmaClicksOverTheBus();
    void withoutNotificationServiceTheIconSaysIt();

private:
    QProcessEnvironment environment(const QString &platform) const;
    bool startApp(QProcess &app, const QProcessEnvironment &env);
    static bool busNameOwned();
    void stop(QProcess &app);

    // An X server of the test's own, and a tray host on it.
    bool startDisplay();
    bool startTray(const QString &color);
    void stopDisplay();
    QProcessEnvironment displayEnvironment() const;
    QString x(const QString &program, const QStringList &arguments) const;
    QStringList visibleWindows(const QStringList &search) const;
    QStringList ourWindows() const;
    bool preferencesShown() const;
    QRect geometry(const QString &window) const;
    QImage grab(const QString &window) const;
    QStringList dockedIcons() const;
    QString dockedIcon(QProcess &app);
    QString openMenu(const QString &icon);
    static int pixelsNear(const QImage &image, const QColor &color);

    // Replaced for every test. Its config directory is handed to the program, and its root holds
    // the mount points and the grabbed picture.
    std::unique_ptr<TestEnvironment> m_env;
    // In the form ":7", read from the X server by startDisplay(). The helpers that reach the
    // display depend on it being set.
    QString m_display;
    // The first tool startDisplay() did not find, for the skip message.
    QString m_missingTool;
    // Null until startDisplay(), and again after stopDisplay().
    std::unique_ptr<QProcess> m_xvfb;
    // Null in tests that run without a panel. It is a client of m_xvfb and so has to be stopped
    // before it.
    std::unique_ptr<QProcess> m_trayer;
};

// Qt Test calls this before each test function and each data row, so no row sees the settings of
// another.
void TestTrayProcess::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

// Also runs after a failed check, which returns from the test function before its own
// stopDisplay(). After a complete test the processes are already gone and the second stopDisplay()
// finds only null pointers.
void TestTrayProcess::cleanup()
{
    stopDisplay();
    m_env.reset();
}

// Starts from the test's own environment, so the child keeps the session bus address, and then
// takes out whatever would let it open a window on the desktop the test was started from. An empty
// platform leaves QT_QPA_PLATFORM unset, and Qt then chooses for itself.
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

// The name belongs to the whole session, not to one process: this is true whoever owns it.
bool TestTrayProcess::busNameOwned()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(SingleInstance::busName);
}

// Returns once the bus name is taken, not merely once the process exists. An instance left from
// before would satisfy that wait at once, so a test must see its program end before the next one
// starts. The merged channels let one readAll() give both output and errors for failure messages.
bool TestTrayProcess::startApp(QProcess &app, const QProcessEnvironment &env)
{
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(HOLLOWMERE_APP), {});
    return app.waitForStarted() && QTest::qWaitFor([] { return busNameOwned(); }, 15'000);
}

// Does not use startApp(): no bus name is expected here, and standard error has to stay a channel
// of its own. With no platform and neither display variable, the program must end by itself.
void TestTrayProcess::withoutDisplayItSaysSo()
{
    QProcess app;
    app.setProcessEnvironment(environment(QString()));
    app.start(QStringLiteral(HOLLOWMERE_APP), {});
    QVERIFY(app.waitForFinished(15'000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY(app.exitCode() != 0);
    // trimmed() drops the last newline, which would otherwise count as a second, empty line.
    // Silence also splits into one (empty) line, so the size alone proves nothing and the text is
    // checked too.
    const QList<QByteArray> lines = app.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("no display"));
}

// startApp() returns only when the name is owned, so the second process certainly meets a running
// first one.
void TestTrayProcess::secondInstanceLeavesAtOnce()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("needs the session bus of the test session");
    QProcess first;
    QVERIFY(startApp(first, environment(u"offscreen"_s)));
    QProcess second;
    // The channels stay separate here, because standard output is compared as a whole.
    second.setProcessEnvironment(environment(u"offscreen"_s));
    second.start(QStringLiteral(HOLLOWMERE_APP), {});
    QVERIFY(second.waitForFinished(15'000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("Hollowmere is already running."));
    QVERIFY(first.state() == QProcess::Running);
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(15'000));
    // A process killed by an unhandled SIGTERM is reported as CrashExit. NormalExit therefore
    // shows that the program caught the signal and left through its own exit path.
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
}

// Both shares are mounted by the Engine of the test. The program never mounted them itself, so it
// must find them to unmount them when it quits.
void TestTrayProcess::quitUnmountsEverythingWhenAsked()
{
    if (!SshMountTest::requireFuse())
        return;
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    QList<SSHFSShare> shares;
    for (const QString &name : {u"first"_s, u"second"_s})
        shares << server.share(SshServer::Login::Key, name, u"data"_s, QDir(m_env->root()).filePath(name));
    // Declared after the server and therefore destroyed before it, so the guards do their work
    // while the server object still exists. The other mounting tests keep the same order.
    MountGuard firstGuard(shares[0].localMountPoint);
    MountGuard secondGuard(shares[1].localMountPoint);
    // The list and the setting have to be stored before startApp(), so that the program finds them
    // when it starts.
    writeShares(shares);
    UserSettings::setValue(u"UnmountOnQuit"_s, true);
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    for (const SSHFSShare &share : std::as_const(shares)) {
        // Empty means no answer yet, false means the mount failed. The wait below needs the
        // difference, or a failure would look like a timeout.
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
    QTRY_VERIFY_WITH_TIMEOUT(!engine.scans.isMounted(shares[0]) && !engine.scans.isMounted(shares[1]),
                             10'000);
}

// The connection kept for a share that went ends with the tray; one a mounted share rides stays.
void TestTrayProcess::quitEndsTheKeptConnections()
{
    if (!SshMountTest::requireFuse())
        return;
    SshServer server;
    // Each share gets a server of its own, so that after the quit the connection of one can be
    // told from the connection of the other.
    SshServer other;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY2(other.start(), qPrintable(other.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    QVERIFY(other.writeRemoteFile(u"data/file.txt"_s, "hello"));
    const QList<SSHFSShare> shares{
        server.share(SshServer::Login::Key, u"gone"_s, u"data"_s, QDir(m_env->root()).filePath(u"gone"_s)),
        other.share(SshServer::Login::Key, u"stays"_s, u"data"_s, QDir(m_env->root()).filePath(u"stays"_s))};
    MountGuard goneGuard(shares[0].localMountPoint);
    MountGuard staysGuard(shares[1].localMountPoint);
    writeShares(shares);
    Engine engine(SystemProfile::current(), ShareList::shared());
    for (const SSHFSShare &share : shares) {
        std::optional<bool> mounted;
        engine.controller.mount(share, [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
        QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value(), 30'000);
        QVERIFY(*mounted);
    }
    // Only the first share is unmounted. Its connection is then the kept one without a mount,
    // while the second share still uses its own.
    std::optional<bool> unmounted;
    engine.controller.unmount(shares[0],
                              [&](const MountOutcome &outcome) { unmounted = outcome.succeeded(); });
    QTRY_VERIFY_WITH_TIMEOUT(unmounted.has_value(), 30'000);
    QVERIFY(*unmounted);
    // Shows that the connection outlived the unmount. Without this, finding no control path after
    // the quit would prove nothing.
    QVERIFY(!ConnectionMaster::controlPaths(SshInvocation(shares[0])).isEmpty());
    // Remembered to be compared after the quit: the same paths must still be there, not just some.
    const QStringList riding = ConnectionMaster::controlPaths(SshInvocation(shares[1]));
    QVERIFY(!riding.isEmpty());

    QProcess app;
    QVERIFY(startApp(app, environment(u"offscreen"_s)));
    stop(app);
    // Polled, because the connection may end a moment after the program has gone. The comparison
    // for the other share comes after this wait, when the quit has had its effect.
    QTRY_VERIFY_WITH_TIMEOUT(ConnectionMaster::controlPaths(SshInvocation(shares[0])).isEmpty(), 10'000);
    QCOMPARE(ConnectionMaster::controlPaths(SshInvocation(shares[1])), riding);
    // A control path could remain while the mount is dead, so a file is read through the mount as
    // well.
    QFile file(shares[1].localMountPoint + u"/file.txt"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("hello"));
    // Closed before the masters are ended, so that no open file is left on a mount that loses its
    // connection.
    file.close();
    SshServer::endClientMasters();
}

// Stores a list nested 50,000 levels deep, far over the limit of 256 named in the message. The
// program must report it, keep running, open its window and leave the stored list as it was.
void TestTrayProcess::deeplyNestedListDoesNotStopTheStart()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("needs the session bus of the test session");
    // Copying or writing out a value this deep would overflow the stack.
    QSettings(m_env->settingsFile(), QSettings::IniFormat)
        .setValue(ShareStore::key, listWithNestedMember(50'000));
    // The raw bytes are kept for the comparison at the end, since the value itself cannot be
    // copied or written out at this depth.
    const QByteArray line = ShareStore::shared().storedLine();
    QVERIFY(!line.isEmpty());

    QProcess app;
    QVERIFY(startApp(app, environment(u"offscreen"_s)));
    QByteArray output;
    // The message may arrive in pieces and readAll() empties the buffer, so the output is
    // collected across polls and searched as a whole. If the wait fails, the same text is shown.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     output += app.readAll();
                     return output.contains("Failed to decode shares: the data nests deeper than 256 levels");
                 },
                 15'000),
             output.constData());
    // The window lists the shares, reading the list once more.
    QVERIFY(SingleInstance::showPreferencesOfRunningInstance());
    QVERIFY(app.state() == QProcess::Running);
    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(15'000));
    QVERIFY2(app.exitStatus() == QProcess::NormalExit, app.readAll().constData());
    // Neither the start, the window nor the quit may have written the list back: a program that
    // saved what it could decode would have lost the user's shares.
    QCOMPARE(ShareStore::shared().storedLine(), line);
}

// Looks for all the tools before it starts anything, so a missing one leaves no process behind,
// only its name in m_missingTool. On success m_display is set and the server has answered a
// client.
bool TestTrayProcess::startDisplay()
{
    for (const QString &tool : {u"Xvfb"_s, u"trayer"_s, u"xdotool"_s, u"xwininfo"_s, u"import"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            m_missingTool = tool;
            return false;
        }
    }
    // The server names the display it took: a number of our own choosing may be another test's.
    m_xvfb = std::make_unique<QProcess>();
    // "-displayfd 1" makes Xvfb pick a free display and write its number to standard output, which
    // is the pipe read below.
    m_xvfb->start(u"Xvfb"_s,
                  {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"800x600x24"_s, u"-nolisten"_s, u"tcp"_s});
    // The wait ends with a line or with the death of the server, so a server that cannot start
    // does not cost the full ten seconds. The last canReadLine() tells the two apart.
    if (!m_xvfb->waitForStarted() ||
        !QTest::qWaitFor([&] { return m_xvfb->canReadLine() || m_xvfb->state() != QProcess::Running; },
                         10'000) ||
        !m_xvfb->canReadLine())
        return false;
    // The line "7\n" becomes ":7". An empty line would leave just ":", which the size check below
    // refuses.
    m_display = u':' + QString::fromLatin1(m_xvfb->readLine().trimmed());
    // A number alone does not show that clients are served, so xwininfo is repeated until it
    // describes the root window.
    return m_display.size() > 1 &&
           QTest::qWaitFor([&] { return x(u"xwininfo"_s, {u"-root"_s}).contains(u"Window id"_s); }, 10'000);
}

// A panel of the given colour at the top right, holding tray icons.
bool TestTrayProcess::startTray(const QString &color)
{
    m_trayer = std::make_unique<QProcess>();
    m_trayer->setProcessEnvironment(displayEnvironment());
    // trayer wants the tint as 0x and hex digits, so "#dcdad5" becomes "0xdcdad5". With a height
    // of 24 on a screen 800 wide, a single icon sits in the last 24 columns, which start at 776.
    m_trayer->start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s,
                                  u"request"_s, u"--height"_s, u"24"_s, u"--transparent"_s, u"true"_s,
                                  u"--alpha"_s, u"0"_s, u"--tint"_s, u"0x"_s + color.mid(1)});
    // Says only that the process runs. Callers wait for the docked icon themselves.
    return m_trayer->waitForStarted();
}

// The tray goes first, being a client of the X server. Null entries are skipped, which allows a
// call without a panel, without a display, or a second time.
void TestTrayProcess::stopDisplay()
{
    for (auto *process : {m_trayer.get(), m_xvfb.get()}) {
        if (process) {
            process->terminate();
            process->waitForFinished();
        }
    }
    m_trayer.reset();
    m_xvfb.reset();
}

QProcessEnvironment TestTrayProcess::displayEnvironment() const
{
    // environment() removes DISPLAY, so the private one has to be put in afterwards.
    QProcessEnvironment env = environment(u"xcb"_s);
    env.insert(u"DISPLAY"_s, m_display);
    return env;
}

// Runs one X tool on the private display and returns what it printed. A tool that fails to start
// or prints nothing gives an empty string, not an error, so callers poll and take empty as "not
// there yet".
QString TestTrayProcess::x(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, m_display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    tool.waitForFinished(10'000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QStringList TestTrayProcess::visibleWindows(const QStringList &search) const
{
    // xdotool prints one window id per line. Without SkipEmptyParts, empty output would give a
    // list of one empty string, and isEmpty() would report a window where there is none.
    return x(u"xdotool"_s, QStringList{u"search"_s, u"--onlyvisible"_s} + search)
        .split(u'\n', Qt::SkipEmptyParts);
}

QStringList TestTrayProcess::ourWindows() const
{
    // Matches every visible window of the program alike: docked icon, menu, balloon and
    // preferences. Tests tell them apart by comparing the lists before and after an action, or by
    // title.
    return visibleWindows({u"--classname"_s, u"hollowmere"_s});
}

bool TestTrayProcess::preferencesShown() const
{
    // Only visible windows are searched, so one that was closed but merely hidden counts as not
    // shown.
    return !visibleWindows({u"--name"_s, u"Hollowmere Preferences"_s}).isEmpty();
}

// Where the window is on the screen.
QRect TestTrayProcess::geometry(const QString &window) const
{
    // Reads lines such as "Absolute upper-left X:  776". The sign is allowed because a window can
    // lie partly off the screen. A window that has gone gives no match, and each number becomes 0,
    // which makes an empty rectangle.
    const QString info = x(u"xwininfo"_s, {u"-id"_s, window});
    const auto number = [&](const QString &label) {
        const QRegularExpressionMatch match = QRegularExpression(label + u":\\s+(-?\\d+)"_s).match(info);
        return match.captured(1).toInt();
    };
    return QRect(number(u"Absolute upper-left X"_s), number(u"Absolute upper-left Y"_s), number(u"Width"_s),
                 number(u"Height"_s));
}

// What the window shows, taken from the screen.
QImage TestTrayProcess::grab(const QString &window) const
{
    // Cuts the area out of the root window instead of asking for the window itself, so the picture
    // holds what a user sees, the panel around the icon's shape included. A 24 by 24 icon in the
    // corner gives the crop "24x24+776+0".
    const QRect area = geometry(window);
    const QString file = QDir(m_env->root()).filePath(u"grab.png"_s);
    x(u"import"_s, {u"-window"_s, u"root"_s, u"-crop"_s,
                    u"%1x%2+%3+%4"_s.arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()), file});
    // One format without alpha, so that colours can be compared directly. An unreadable file gives
    // a null image, in which the pixel loops count nothing.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Our windows that are no window of the program's own: the icons a tray docked.
QStringList TestTrayProcess::dockedIcons() const
{
    // The class name finds the preferences window too, so it is looked up by title and taken out.
    const QStringList preferences = visibleWindows({u"--name"_s, u"Hollowmere Preferences"_s});
    QStringList icons = ourWindows();
    icons.removeIf([&](const QString &window) { return preferences.contains(window); });
    return icons;
}

int TestTrayProcess::pixelsNear(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Adds up the distances of the three channels, which lets slightly blended edge pixels
            // count. Differences of 10, 15 and 14 make 39 and are near; one more makes 40 and is
            // not.
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                40)
                ++count;
        }
    }
    return count;
}

// Starts the program and returns the id of its icon once something is drawn in it, or an empty
// string if any step times out. It takes the first window of the program, so a tray must already
// be running: without one, that window would be the preferences.
QString TestTrayProcess::dockedIcon(QProcess &app)
{
    QStringList docked;
    if (!startApp(app, displayEnvironment()) ||
        !QTest::qWaitFor([&] { return !(docked = ourWindows()).isEmpty(); }, 15'000))
        return QString();
    // A slow start (sanitizers) may show the icon's window before it has drawn the icon: one
    // colour all over.
    const auto drawn = [&] {
        // The window is looked up again at each poll instead of being remembered, since the first
        // one found need not be the one that stays.
        const QImage image = grab(ourWindows().value(0));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // One pixel unlike the top left one is enough to call the icon drawn.
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return true;
            }
        }
        return false;
    };
    return QTest::qWaitFor(drawn, 15'000) ? ourWindows().value(0) : QString();
}

// Finds the menu as the window that was not there before the click, since it shares the class name
// with the icon. The click is made a second time if nothing appears within ten seconds. An empty
// string means no menu came.
QString TestTrayProcess::openMenu(const QString &icon)
{
    const QStringList before = ourWindows();
    for (int attempt = 0; attempt < 2; ++attempt) {
        x(u"xdotool"_s, {u"mousemove"_s, u"--window"_s, icon, u"5"_s, u"5"_s});
        // Lets the pointer's arrival be handled before the button is pressed.
        QTest::qWait(200);
        x(u"xdotool"_s, {u"click"_s, u"1"_s});
        QStringList now;
        // The list is assigned inside the condition, so the search below uses the very list that
        // was seen to have grown.
        if (QTest::qWaitFor([&] { return (now = ourWindows()).size() > before.size(); }, 10'000)) {
            for (const QString &window : std::as_const(now)) {
                if (!before.contains(window))
                    return window;
            }
        }
    }
    return QString();
}

// Waits for the end of the process, so that the bus name is free for the next startApp(). A failed
// QVERIFY in here marks the test as failed but returns only from this helper; the caller goes on.
void TestTrayProcess::stop(QProcess &app)
{
    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(15'000));
}

void TestTrayProcess::menuStaysOpenWhileTheShareMounts()
{
    if (!SshMountTest::requireFuse())
        return;
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    QVERIFY(startTray(u"#dcdad5"_s));
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    const SSHFSShare share = server.share(SshServer::Login::Key, u"Projects"_s, u"data"_s,
                                          QDir(m_env->root()).filePath(u"projects"_s));
    MountGuard guard(share.localMountPoint);
    // Only the first share gets mounted. The second gives the menu another entry.
    writeShares({share, makeShare(u"Photos"_s)});
    // The shortest wait between checks keeps the test brief; the pauses of 1100 ms further down
    // are each a little longer than one tick.
    UserSettings::setValue(u"connectionInterval"_s, 1);
    QProcess app;
    const QString icon = dockedIcon(app);
    QVERIFY(!icon.isEmpty());
    QVERIFY(!preferencesShown());
    const QColor green = StateDot::color(MountState::Connection::connected);
    // No green may be there beforehand, or finding it after the mount would prove nothing.
    QCOMPARE(pixelsNear(grab(icon), green), 0);
    const QString menu = openMenu(icon);
    QVERIFY(!menu.isEmpty());
    QVERIFY(pixelsNear(grab(menu), StateDot::color(MountState::Connection::disconnected)) > 0);

    // Mounted by the engine of another program while the menu is open.
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    std::optional<bool> mounted;
    controller.mount(share, [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
    QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value(), 30'000);
    QVERIFY(*mounted);
    // Looks at the same window id as before the mount, so the green dot must appear in the open
    // menu and not in one that was built anew.
    QVERIFY(QTest::qWaitFor([&] { return pixelsNear(grab(menu), green) > 0; }, 10'000));
    // Three pauses of 1100 ms let several checks pass while the menu is open, any of which might
    // rebuild and close it.
    for (int tick = 0; tick < 3; ++tick) {
        QTest::qWait(1100);
        QVERIFY2(ourWindows().contains(menu), "the menu closed at a tick");
    }
    const QString artifacts = QStringLiteral(HOLLOWMERE_ARTIFACTS);
    QDir().mkpath(artifacts);
    // 480 + 320 is 800, so the crop is the top right corner, where the panel and its menu are.
    x(u"import"_s,
      {u"-window"_s, u"root"_s, u"-crop"_s, u"320x200+480+0"_s, artifacts + u"/tray-menu.png"_s});
    // Once the menu is closed, the icon shows the mark of a mounted share.
    x(u"xdotool"_s, {u"key"_s, u"Escape"_s});
    QVERIFY(QTest::qWaitFor([&] { return !ourWindows().contains(menu); }, 5000));
    // The result is kept for later, so that the picture is saved even when the mark is missing.
    const bool marked = QTest::qWaitFor([&] { return pixelsNear(grab(icon), green) > 0; }, 10'000);
    grab(icon).save(artifacts + u"/tray-icon-mounted.png"_s);
    QVERIFY2(marked, qPrintable(QString::fromUtf8(app.readAll())));

    // Started again, the program shows the running one's window and leaves.
    QProcess second;
    // The same display as the first, so that both belong to one session and the window can be
    // looked for there.
    second.setProcessEnvironment(displayEnvironment());
    second.start(QStringLiteral(HOLLOWMERE_APP), {});
    QVERIFY(second.waitForFinished(15'000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(QTest::qWaitFor([&] { return preferencesShown(); }, 10'000));
    stop(app);
    stopDisplay();
}

void TestTrayProcess::iconReadsOnThePanel_data()
{
    QTest::addColumn<QString>("panel");
    // Each colour serves twice: as the tint given to trayer and as the background the contrast is
    // calculated against.
    QTest::newRow("light panel") << u"#dcdad5"_s;
    QTest::newRow("dark panel") << u"#2e3436"_s;
}

void TestTrayProcess::iconReadsOnThePanel()
{
    QFETCH(QString, panel);
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    QVERIFY(startTray(panel));
    QProcess app;
    const QString icon = dockedIcon(app);
    QVERIFY(!icon.isEmpty());
    const QImage image = grab(icon);
    // Without this check a null image would pass: zero readable pixels out of zero satisfy the
    // comparison below.
    QVERIFY(!image.isNull());
    // Counts pixels with enough contrast to the panel. Pixels of the panel itself have a ratio of
    // about 1 and never count. For an icon of 24 by 24, which is 576 pixels, 58 are needed: 580
    // reaches 576, while 57 would give 570.
    int readable = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            readable += IconContrast::ratio(image.pixelColor(x, y), QColor(panel)) >= 3.0 ? 1 : 0;
    }
    // 3:1 is what the accessibility guidelines ask of a graphic; a tenth of the icon must reach it.
    QVERIFY2(readable * 10 >= image.width() * image.height(),
             qPrintable(u"%1 of %2 pixels stand out"_s.arg(readable).arg(image.width() * image.height())));
    // The panel's corner with the icon, for the README ("tray-on-light-panel.png", …).
    const QString artifacts = QStringLiteral(HOLLOWMERE_ARTIFACTS);
    QDir().mkpath(artifacts);
    // The row "light panel" becomes "light-panel" in the file name.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    // The last 24 columns of the 800 pixel screen, enlarged four times to 96 by 96.
    x(u"import"_s, {u"-window"_s, u"root"_s, u"-crop"_s, u"24x24+776+0"_s, u"-resize"_s, u"400%"_s,
                    artifacts + u"/tray-on-"_s + name + u".png"_s});
    stop(app);
    stopDisplay();
}

void TestTrayProcess::exportedIconReadsUnderEveryDesktop_data()
{
    // The names go into XDG_CURRENT_DESKTOP, which may list several separated by colons, as in
    // "ubuntu:GNOME". Qt picks its platform theme, and with it the icon theme, from this variable.
    QTest::addColumn<QString>("desktop");
    QTest::newRow("unset") << QString();
    QTest::newRow("GNOME") << u"GNOME"_s;
    QTest::newRow("Ubuntu GNOME") << u"ubuntu:GNOME"_s;
    QTest::newRow("Xfce") << u"XFCE"_s;
    QTest::newRow("KDE Plasma") << u"KDE"_s;
    QTest::newRow("LXQt") << u"LXQt"_s;
    QTest::newRow("sway") << u"sway"_s;
}

// The icon a StatusNotifierItem host draws, read off the bus as it reads it, on GNOME's black
// bar, Xfce's dark panel and a light panel, whatever icon theme the desktop's name brings.
void TestTrayProcess::exportedIconReadsUnderEveryDesktop()
{
    QFETCH(QString, desktop);
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    // Both the single image and the list must be registered before qdbus_cast can unpack the
    // reply.
    qDBusRegisterMetaType<DBusImage>();
    qDBusRegisterMetaType<QList<DBusImage>>();
    QProcessEnvironment env = displayEnvironment();
    env.insert(u"XDG_CURRENT_DESKTOP"_s, desktop);
    QProcess app;
    QVERIFY(startApp(app, env));
    // The service name is made of the process id and a running number, so process 4711 has
    // "org.kde.StatusNotifierItem-4711-1".
    const QString item = u"org.kde.StatusNotifierItem-%1-1"_s.arg(app.processId());
    // startApp() waits only for the program's own name. The item is a separate name and may come
    // later.
    QVERIFY(QTest::qWaitFor(
        [&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(item).value(); },
        15'000));
    // Asks for the property with a plain Get call, whose two arguments are the interface and the
    // property name.
    QDBusMessage get = QDBusMessage::createMethodCall(item, u"/StatusNotifierItem"_s,
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"org.kde.StatusNotifierItem"_s << u"IconPixmap"_s;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    // Get wraps its answer in a variant, which has to be opened before the list of images can be
    // read.
    const auto pixmaps =
        qdbus_cast<QList<DBusImage>>(reply.arguments().at(0).value<QDBusVariant>().variant());
    QVERIFY(!pixmaps.isEmpty());
    const QList<std::pair<QString, QColor>> panels{{u"black bar"_s, QColor(0x00, 0x00, 0x00)},
                                                   {u"Xfce dark panel"_s, QColor(0x2b, 0x2b, 0x2b)},
                                                   {u"light panel"_s, QColor(0xf6, 0xf5, 0xf4)}};
    const QString artifacts = QStringLiteral(HOLLOWMERE_ARTIFACTS);
    QDir().mkpath(artifacts);
    for (const DBusImage &pixmap : pixmaps) {
        QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
        // The pixels are 32-bit ARGB in network byte order, row after row without padding, hence
        // the index y * width + x. The bytes ff 20 40 60 become the value 0xff204060, which is
        // what Format_ARGB32 expects on any machine.
        const auto *pixels = reinterpret_cast<const quint32 *>(pixmap.pixels.constData());
        for (int y = 0; y < pixmap.height; ++y) {
            for (int x = 0; x < pixmap.width; ++x)
                reinterpret_cast<quint32 *>(image.scanLine(y))[x] =
                    qFromBigEndian(pixels[y * pixmap.width + x]);
        }
        for (const auto &[name, color] : panels) {
            const double part = IconContrast::readablePart(image, color);
            qInfo("%s, %d px, %s: %.0f %% of the icon at 3:1 or more", QTest::currentDataTag(), pixmap.width,
                  qPrintable(name), part * 100);
            // A quarter of the icon is its rim on a dark panel, its body on a light one.
            QVERIFY2(part >= 0.25,
                     qPrintable(u"%1 px on the %2: %3"_s.arg(pixmap.width).arg(name).arg(part)));
            // One size is enough to look at, drawn on the panel colour and enlarged four times,
            // from 22 to 88.
            if (pixmap.width == 22)
                IconContrast::onPanel(image, color)
                    .scaled(88, 88)
                    .save(artifacts + u"/exported-icon-%1-%2.png"_s
                                          .arg(QString::fromLatin1(QTest::currentDataTag()), name)
                                          .replace(u' ', u'-'));
        }
    }
    stop(app);
    stopDisplay();
}

// startTray() is left out on purpose: with a display but nowhere to dock, the preferences window
// has to open by itself.
void TestTrayProcess::withoutTrayTheWindowOpens()
{
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    QProcess app;
    QVERIFY(startApp(app, displayEnvironment()));
    QVERIFY(QTest::qWaitFor([&] { return preferencesShown(); }, 15'000));
    // With its line at the top that says why it came, for a look.
    QTest::qWait(500);
    const QString artifacts = QStringLiteral(HOLLOWMERE_ARTIFACTS);
    QDir().mkpath(artifacts);
    grab(visibleWindows({u"--name"_s, u"Hollowmere Preferences"_s}).value(0))
        .save(artifacts + u"/window-without-tray.png"_s);
    stop(app);
    stopDisplay();
}

void TestTrayProcess::latePanelGetsTheIcon()
{
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    QProcess app;
    QVERIFY(startApp(app, displayEnvironment()));
    // No tray yet: after a moment the window is the way in.
    QVERIFY(QTest::qWaitFor([&] { return preferencesShown(); }, 15'000));
    // The preferences window is open now and also carries the program's class name; dockedIcons()
    // leaves it out, so an empty list really means no icon.
    QCOMPARE(dockedIcons(), QStringList());
    // The panel comes after the program, as at a login where the program starts first.
    QVERIFY(startTray(u"#dcdad5"_s));
    // The same process as before must dock its icon, without a restart, and exactly once.
    QVERIFY(QTest::qWaitFor([&] { return dockedIcons().size() == 1; }, 15'000));
    stop(app);
    stopDisplay();
}

void TestTrayProcess::leftClickOpensTheMenuAtTheIcon()
{
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    QVERIFY(startTray(u"#dcdad5"_s));
    QProcess app;
    const QString icon = dockedIcon(app);
    QVERIFY(!icon.isEmpty());
    const QString menu = openMenu(icon);
    QVERIFY(!menu.isEmpty());
    // Beside the icon, not somewhere on the screen, and a menu rather than the window.
    const QRect iconArea = geometry(icon);
    const QRect menuArea = geometry(menu);
    // The menu's area is widened by one icon size on every side and must then touch the icon. A
    // menu 200 wide at 576,24 grows to start at 552,0 and reach column 799, which meets an icon at
    // 776,0.
    QVERIFY2(menuArea.adjusted(-iconArea.width(), -iconArea.height(), iconArea.width(), iconArea.height())
                 .intersects(iconArea),
             qPrintable(u"icon at %1,%2, menu at %3,%4"_s.arg(iconArea.x())
                            .arg(iconArea.y())
                            .arg(menuArea.x())
                            .arg(menuArea.y())));
    QVERIFY(!preferencesShown());
    x(u"xdotool"_s, {u"key"_s, u"Escape"_s});
    QVERIFY(QTest::qWaitFor([&] { return !ourWindows().contains(menu); }, 5000));
    stop(app);
    stopDisplay();
}

// Plasma sends Activate on a left click although the item says it is a menu: the menu comes at
// the pointer, as Plasma's own apps show theirs; a middle click (SecondaryActivate) opens the
// window, on the docked icon as well.
void TestTrayProcess::plasmaClicksOverTheBus()
{
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    // The panel docks an icon although the first clicks go over the bus, so both ways in can be
    // tried on one running program.
    QVERIFY(startTray(u"#dcdad5"_s));
    QProcess app;
    const QString icon = dockedIcon(app);
    QVERIFY(!icon.isEmpty());
    // Plays the part of Plasma: calls the method on the item with a screen position, and is true
    // only if a proper reply came back instead of an error.
    const auto click = [&](const QString &method) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(u"org.kde.StatusNotifierItem-%1-1"_s.arg(app.processId()),
                                           u"/StatusNotifierItem"_s, u"org.kde.StatusNotifierItem"_s, method);
        call << 300 << 200;
        return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
    };
    // The pointer goes to the position named in the call, since the menu opens at the pointer.
    x(u"xdotool"_s, {u"mousemove"_s, u"300"_s, u"200"_s});
    const QStringList before = ourWindows();
    QVERIFY(click(u"Activate"_s));
    QStringList now;
    QVERIFY(QTest::qWaitFor([&] { return (now = ourWindows()).size() > before.size(); }, 10'000));
    QString menu;
    for (const QString &window : std::as_const(now)) {
        if (!before.contains(window))
            menu = window;
    }
    // Two pixels right of and below the pointer, so a menu with its corner there contains the
    // point. If no new window was found, the id is empty, its area is empty too, and the check
    // fails.
    QVERIFY(geometry(menu).contains(QPoint(302, 202)));
    QVERIFY(!preferencesShown());
    x(u"xdotool"_s, {u"key"_s, u"Escape"_s});
    QVERIFY(QTest::qWaitFor([&] { return !ourWindows().contains(menu); }, 5000));

    QVERIFY(click(u"SecondaryActivate"_s));
    QVERIFY(QTest::qWaitFor([&] { return preferencesShown(); }, 10'000));
    const QString window = visibleWindows({u"--name"_s, u"Hollowmere Preferences"_s}).value(0);
    // The test starts no window manager on this display, so nothing else hands the window the
    // keyboard focus, which it needs to receive Escape.
    x(u"xdotool"_s, {u"windowfocus"_s, u"--sync"_s, window});
    x(u"xdotool"_s, {u"key"_s, u"--window"_s, window, u"Escape"_s});
    // The window has to be gone before the middle click below, or the old one would satisfy the
    // last check.
    QVERIFY(QTest::qWaitFor([&] { return !preferencesShown(); }, 10'000));
    // The docked icon's middle button does the same.
    x(u"xdotool"_s, {u"mousemove"_s, u"--window"_s, icon, u"5"_s, u"5"_s});
    x(u"xdotool"_s, {u"click"_s, u"2"_s});
    QVERIFY(QTest::qWaitFor([&] { return preferencesShown(); }, 10'000));
    stop(app);
    stopDisplay();
}

// No notification service on the bus, an XEmbed tray: a mount that breaks in the background is
// told in the docked icon's balloon.
void TestTrayProcess::withoutNotificationServiceTheIconSaysIt()
{
    if (!SshMountTest::requireFuse())
        return;
    // With such a service on the bus the message could go there instead of to the icon, and the
    // wait for a balloon would mean nothing.
    QVERIFY2(
        !QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.Notifications"_s),
        "this test needs a session without a notification service");
    if (!startDisplay())
        QSKIP(qPrintable(m_missingTool + u" is not installed"_s));
    QVERIFY(startTray(u"#2e3436"_s));
    SshServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.makeRemoteDir(u"data"_s));
    const SSHFSShare share = server.share(SshServer::Login::Key, u"Projects"_s, u"data"_s,
                                          QDir(m_env->root()).filePath(u"projects"_s));
    MountGuard guard(share.localMountPoint);
    writeShares({share});
    UserSettings::setValue(u"connectionInterval"_s, 1);
    Engine engine(SystemProfile::current(), ShareList::shared());
    std::optional<bool> mounted;
    // Mounted before the program starts, so that the program meets a working mount first and sees
    // it break later.
    engine.controller.mount(share, [&](const MountOutcome &outcome) { mounted = outcome.succeeded(); });
    QTRY_VERIFY_WITH_TIMEOUT(mounted.has_value(), 30'000);
    QVERIFY(*mounted);
    QProcess app;
    const QString icon = dockedIcon(app);
    QVERIFY(!icon.isEmpty());
    // A few checks see it answer before it breaks.
    QTest::qWait(3000);
    // Taken just before the break and holding the docked icon already, so any additional window is
    // new.
    const QStringList before = ourWindows();
    // -f matches the whole command line, where the share's tag stands. SIGKILL cannot be caught,
    // so the processes have no chance to unmount in good order.
    QProcess::execute(u"pkill"_s, {u"-KILL"_s, u"-f"_s, share.processTag()});
    QStringList now;
    // Kept until the picture of the whole screen is saved, which is of most use when no balloon
    // came.
    const bool balloon = QTest::qWaitFor([&] { return (now = ourWindows()).size() > before.size(); }, 20'000);
    const QString artifacts = QStringLiteral(HOLLOWMERE_ARTIFACTS);
    QDir().mkpath(artifacts);
    x(u"import"_s, {u"-window"_s, u"root"_s, artifacts + u"/balloon-without-notification-service.png"_s});
    QVERIFY2(balloon, qPrintable(QString::fromUtf8(app.readAll())));
    // The preferences window would also have made the list grow. This makes sure that the new
    // window was not that one.
    QVERIFY(!preferencesShown());
    stop(app);
    stopDisplay();
}

// The test itself needs no display: QImage and QColor work without a GUI application, and the
// screen is reached through other programs. The core application provides the event loop that
// QProcess, D-Bus and the waits need.
QTEST_GUILESS_MAIN(TestTrayProcess)
#include "tst_trayprocess.moc"
