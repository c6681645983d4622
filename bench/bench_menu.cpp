#include "app/AppDelegate.h"
#include "app/DBusMenuExporter.h"
#include "app/UpdaterController.h"
#include "fixtures/Engine.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/ListingProgram.h"
#include "platform/MountTable.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using State = AppDelegate::SSHFSConnectionState;

namespace {

// Set in main() before the first benchmark; the helpers below dereference it without a check.
std::unique_ptr<TestEnvironment> environment;

QString mountInfoPath()
{
    return QDir(environment->root()).filePath(u"mountinfo"_s);
}

QList<SSHFSShare> storeShares(int count)
{
    QList<SSHFSShare> shares;
    for (int i = 0; i < count; ++i)
        shares << makeShare(u"share"_s + QString::number(i));
    writeShares(shares);
    return shares;
}

// The first entries are the stored shares' own mounts, the rest other sshfs mounts.
void writeMountTable(const QList<SSHFSShare> &shares, int entries)
{
    QFile file(mountInfoPath());
    // Truncating drops the lines of an earlier, larger run; with zero entries the file is left
    // empty.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < entries; ++i) {
        const bool ours = i < shares.size();
        const QByteArray point =
            ours ? shares[i].localMountPoint.toUtf8() : "/mnt/other" + QByteArray::number(i);
        const QByteArray source = ours ? shares[i].processTag().toUtf8() : "bob@elsewhere:/srv";
        // Same layout as /proc/self/mountinfo: the lone dash ends the mount's own fields, then
        // come type, source and super options. Entry 3 gets the mount id 103.
        file.write(QByteArray::number(100 + i) + " 25 0:52 / " + point + " rw - fuse.sshfs " + source +
                   " rw\n");
    }
}

SystemProfile profile()
{
    SystemProfile linux = SystemProfile::forLinux(SystemProfile::defaultResourceDir());
    linux.mountInfoPath = mountInfoPath();
    linux.fuseRequiredPaths = {};
    return linux;
}

bool listedByMountProgram(const SSHFSShare &share)
{
    const auto text = ListingProgram::run(u"/bin/cat"_s, {mountInfoPath()});
    return text && MountScans::isListed(share, MountTable::parseMountInfo(text->toUtf8()));
}

// The same menu, asking the mount program about each share on its own.
void referenceRebuild(AppDelegate &app)
{
    // On the stack, so that destroying the menu falls within the time the caller measures.
    QMenu menu;
    menu.setToolTipsVisible(true);
    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    for (const SSHFSShare &share : shares) {
        const bool listed = listedByMountProgram(share);
        app.updateMenuItem(menu.addAction(QString()), share,
                           {.connection = listed ? State::connected : State::disconnected});
    }
    menu.addSeparator();
    menu.addSeparator();
    menu.addAction(u"Preferences…"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    menu.addSeparator();
    menu.addAction(u"Check for Updates…"_s)->setEnabled(app.updaterController().canCheckForUpdates());
    menu.addSeparator();
    menu.addAction(u"About Hollowmere"_s);
    menu.addAction(u"Quit"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// What every tick did before the menu was changed in place: a whole new menu from the stored
// list and one read of the mount table, the old one deleted.
std::unique_ptr<QMenu> fullRebuild(AppDelegate &app, const MountScans &scans)
{
    auto menu = std::make_unique<QMenu>();
    menu->setToolTipsVisible(true);
    const QList<SSHFSShare> shares = ShareStore::shared().loadShares();
    const auto table = scans.mountTable();
    for (const SSHFSShare &share : shares) {
        const bool listed = table && MountScans::isListed(share, *table);
        QAction *item = menu->addAction(QString());
        app.updateMenuItem(item, share, {.connection = listed ? State::connected : State::disconnected});
        QObject::connect(item, &QAction::triggered, &app, [&app, item] { app.toggleShare(item); });
    }
    menu->addSeparator();
    menu->addSeparator();
    menu->addAction(u"Preferences…"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    menu->addSeparator();
    menu->addAction(u"Check for Updates…"_s)->setEnabled(app.updaterController().canCheckForUpdates());
    menu->addSeparator();
    menu->addAction(u"About Hollowmere"_s);
    menu->addAction(u"Quit"_s)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return menu;
}

double secondsOf(const QElapsedTimer &timer)
{
    // SetIterationTime() takes seconds: 2,500,000 ns become 0.0025.
    return double(timer.nsecsElapsed()) / 1e9;
}

void rebuildMenu(benchmark::State &state)
{
    const QList<SSHFSShare> shares = storeShares(int(state.range(0)));
    writeMountTable(shares, int(state.range(1)));
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    double appTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        app.rebuildMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old menu goes
        const double seconds = secondsOf(timer);
        state.SetIterationTime(seconds);
        appTotal += seconds;
        timer.restart();
        referenceRebuild(app);
        referenceTotal += secondsOf(timer);
    }
    state.counters["reference_s"] = benchmark::Counter(referenceTotal, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = referenceTotal / appTotal;
}

// What changes of the share: only its label and dot (a run starts and ends), or also its own
// items (it is mounted and unmounted: Open Folder and Refresh come and go).
enum class Change { label, items };

// Waits for the exported menu to tell its host, as a panel on the bus would hear it.
class HostTold
{
public:
    explicit HostTold(Change change)
    {
        auto *exporter =
            qobject_cast<DBusMenuExporter *>(QDBusConnection::sessionBus().objectRegisteredAt(u"/MenuBar"_s));
        if (!exporter)
            qFatal("The tray menu is not exported");
        if (change == Change::items)
            QObject::connect(exporter, &DBusMenuExporter::LayoutUpdated, [this] { m_told = true; });
        else
            QObject::connect(exporter, &DBusMenuExporter::ItemsPropertiesUpdated, [this] { m_told = true; });
    }
    void wait()
    {
        while (!m_told)
            QCoreApplication::processEvents();
        m_told = false;
    }

private:
    bool m_told = false;
};

// One share's state changes (as a scan or a mount run finds it): the menu updates that share's
// items and the icon, against building the whole menu anew as every tick once did. With the
// exporter the program is launched (its tray icon, the menu on the session bus) and the time
// runs until the exporter has sent the change; without it the menu alone changes.
void stateChange(benchmark::State &state)
{
    const auto change = Change(state.range(1));
    const bool exported = state.range(2) != 0;
    const QList<SSHFSShare> shares = storeShares(int(state.range(0)));
    writeMountTable(shares, 0);
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    UserSettings::setValue(u"connectionInterval"_s, 0); // no ticks of its own meanwhile
    AppDelegate app(ShareList::shared(), controller, engine.state);
    std::optional<HostTold> host;
    // A panel's watcher on the bus, so that the icon is shown there and no window opens for
    // want of a tray.
    QDBusConnection panel = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"panel"_s);
    const auto leave = qScopeGuard([] { QDBusConnection::disconnectFromBus(u"panel"_s); });
    if (exported) {
        if (!panel.registerService(u"org.kde.StatusNotifierWatcher"_s))
            qFatal("No tray host on the bus");
        app.applicationDidFinishLaunching();
        // The launch's scan ends first: what it finds would change the share behind our back.
        bool scanned = false;
        controller.refreshRunningProcesses([&scanned] { scanned = true; });
        while (!scanned)
            QCoreApplication::processEvents();
    } else {
        app.rebuildMenu();
    }
    QCoreApplication::processEvents();
    if (exported)
        host.emplace(change);
    const QUuid changing = shares[shares.size() / 2].id;
    const auto toggle = [&](bool on) {
        if (change == Change::items)
            engine.state.setMounted(changing, on);
        else
            engine.state.setRun(changing, on ? MountState::Run::mount : MountState::Run::none);
        if (host)
            host->wait();
    };
    // Once through, untimed: the first of each picture is painted then.
    toggle(true);
    toggle(false);
    bool on = false;
    double appTotal = 0;
    for (auto _ : state) {
        on = !on;
        QElapsedTimer timer;
        timer.start();
        toggle(on);
        const double seconds = secondsOf(timer);
        state.SetIterationTime(seconds);
        appTotal += seconds;
    }
    // The reference after the changes, not between them: a whole menu built and deleted each
    // time would leave the caches cold for the change that follows it.
    constexpr int referenceRuns = 20;
    std::unique_ptr<QMenu> old;
    double referenceTotal = 0;
    for (int run = 0; run < referenceRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto menu = fullRebuild(app, engine.scans);
        old.reset(); // the menu before goes, as the rebuild deleted it
        old = std::move(menu);
        referenceTotal += secondsOf(timer);
    }
    const double reference = referenceTotal / referenceRuns;
    state.counters["reference_s"] = reference;
    state.counters["ratio"] = reference / (appTotal / double(state.iterations()));
}

// Each iteration starts a program per share for the reference, so big lists run fewer times.
void registerBenchmarks()
{
    for (const int entries : {0, 100}) {
        for (const int shares : {1, 10, 100, 1000}) {
            benchmark::RegisterBenchmark("rebuildMenu", rebuildMenu)
                ->Args({shares, entries})
                ->ArgNames({"shares", "entries"})
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(std::max(5, 1000 / shares));
        }
    }
    for (const int exporter : {0, 1}) {
        for (const Change change : {Change::label, Change::items}) {
            for (const int shares : {100, 1000}) {
                benchmark::RegisterBenchmark("stateChange", stateChange)
                    ->Args({shares, int(change), exporter})
                    ->ArgNames({"shares", "items", "exporter"})
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond)
                    ->Iterations(2000);
            }
        }
    }
}

} // namespace
int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform when it is built; a platform the
    // caller has set stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    environment = std::make_unique<TestEnvironment>();
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Destroyed here while the application still exists; left to static destruction it would
    // outlive it.
    environment.reset();
    return 0;
}
