/*
 * Times how shares go away before a suspend and come back after it, with login1 and NetworkManager
 * played by a mock system bus. main starts the bus and three SSH servers, which the benchmarks
 * reach through globals. Scene holds the engine with its keeper and sleep coordinator, and is
 * driven in a cycle: mountAll, sleepNow, wakeUntilUsable. Sleep and wake are only signals on the
 * mock bus; the machine itself never suspends.
 */
#include "fixtures/DBusMock.h"
#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/ProcessTree.h"
#include "fixtures/SshServer.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/MountKeeper.h"
#include "mount/keeper/SleepCoordinator.h"
#include "mount/runs/SshfsArguments.h"
#include "mount/ssh/SshInvocation.h"
#include "platform/Login1Sleep.h"
#include "platform/NetworkMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Points at the bus on main's stack; set before any benchmark runs.
DBusMock *systemBus = nullptr;
std::unique_ptr<TestEnvironment> environment;
// main fills this with three servers, so a Scene may ask for one to three.
std::vector<std::unique_ptr<SshServer>> servers;

double secondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Polls the condition and runs pending events in between, which lets timers, D-Bus signals and
// process exits move the engine on. The limit is only looked at between two calls, so a condition
// that blocks can overrun it.
bool waitFor(const std::function<bool()> &condition, int limitMs = 60'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// login1 sends this signal with true before a suspend and with false after the wake.
void prepareForSleep(bool sleeping)
{
    systemBus->emitSignal(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                          u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, u"b"_s, {sleeping});
}

// Reads the directory through the mount. main puts file.txt on each server, so an empty mount
// point that is not mounted does not pass for a share.
bool lists(const SSHFSShare &share)
{
    return QDir(share.localMountPoint).entryList(QDir::Files).contains(u"file.txt"_s);
}

void unmountLazily(const QString &mountPoint)
{
    QProcess::execute(QStandardPaths::findExecutable(u"fusermount3"_s), {u"-u"_s, u"-z"_s, mountPoint});
}

// The engine as the tray runs it, with shares spread over the given servers in turn.
struct Scene {
    // Shares are dealt out by i % serverCount. Three servers get shares 0 and 3, 1 and 4, and 2
    // alone; two servers get 0, 2 and 4, and 1 and 3.
    explicit Scene(int serverCount)
    {
        QList<SSHFSShare> stored;
        for (int i = 0; i < 5; ++i) {
            const QString mountPoint = QDir(environment->root()).filePath(u"sleep%1"_s.arg(i));
            shares << servers[i % serverCount]->share(SshServer::Login::Key, u"sleep%1"_s.arg(i), u"data"_s,
                                                      mountPoint);
            guards.push_back(std::make_unique<MountGuard>(mountPoint));
        }
        writeShares(shares);
        // Scans every 300 ms, run by the event loop while waitFor polls.
        scans.callOnTimeout([this] { controller.refreshRunningProcesses(); });
        scans.start(300);
    }
    // Starts all five mounts without waiting for any, and ignores their outcomes: what counts is
    // the state waited for. Each share must list its file and be kept, and the sleep lock must be
    // held, because sleepNow measures up to its release.
    bool mountAll()
    {
        for (const SSHFSShare &share : std::as_const(shares))
            controller.mount(share, [](const MountOutcome &) {});
        return waitFor([this] {
            return std::all_of(shares.cbegin(), shares.cend(), [this](const SSHFSShare &share) {
                return lists(share) && keeper.isKept(share.id) && sleep.isHeld();
            });
        });
    }
    bool sleepNow()
    {
        bool ready = false;
        // Connected before the signal goes out, so that a quick answer is not missed.
        QObject::connect(
            &coordinator, &SleepCoordinator::readyForSleep, &coordinator, [&] { ready = true; },
            Qt::SingleShotConnection);
        prepareForSleep(true);
        return waitFor([&] { return ready; }, 10'000);
    }
    // Asks for no mount itself. Bringing the shares back is left to the keeper and the
    // coordinator, and that is what gets timed.
    bool wakeUntilUsable()
    {
        prepareForSleep(false);
        return waitFor([this] {
            return std::all_of(shares.cbegin(), shares.cend(),
                               [](const SSHFSShare &share) { return lists(share); });
        });
    }

    // The order of these members matters: each is built from those above it, and destruction runs
    // backwards. The guards and the timer therefore go while the engine still exists.
    Engine engine{SystemProfile::current(), ShareList::shared()};
    SSHFSController &controller = engine.controller;
    NetworkMonitor network;
    Login1Sleep sleep;
    MountKeeper keeper{controller, engine.state, ShareList::shared(), network};
    SleepCoordinator coordinator{controller, engine.state, ShareList::shared(), keeper, sleep};
    QTimer scans;
    QList<SSHFSShare> shares;
    std::vector<std::unique_ptr<MountGuard>> guards;
};

// From PrepareForSleep(true) to the lock's release, with one share in use and one whose server
// stopped answering.
void sleepDelay(benchmark::State &state)
{
    // With three servers, share 2 is the only one on servers[2], so freezing that server strands
    // exactly one share. Shares 0, 1, 3 and 4 still have servers that answer.
    Scene scene(3);
    const SshServer &stuck = *servers[2];
    for (auto _ : state) {
        if (!scene.mountAll()) {
            state.SkipWithError("the shares did not mount");
            return;
        }
        // An open file keeps share 0's mount busy while the engine tries to let go of it.
        QFile busy(scene.shares[0].localMountPoint + u"/file.txt"_s);
        busy.open(QIODevice::ReadOnly);
        // The descendants are included because sshd serves each connection in a process of its
        // own; stopping the listener alone would leave the open sessions answering. SIGSTOP keeps
        // the connections open but silent, where a kill would close them.
        QList<qint64> frozen = QList<qint64>{stuck.processId()} + ProcessTree::descendants(stuck.processId());
        for (qint64 pid : frozen)
            ::kill(pid_t(pid), SIGSTOP);
        QElapsedTimer timer;
        timer.start();
        const bool ready = scene.sleepNow();
        state.SetIterationTime(secondsOf(timer));
        // The file is closed and the server resumed before the result is looked at, so the error
        // path leaves no stopped processes behind.
        busy.close();
        for (qint64 pid : frozen)
            ::kill(pid_t(pid), SIGCONT);
        if (!ready) {
            state.SkipWithError("the lock was not released");
            return;
        }
        // Outside the timed span: it ends the pretended sleep before the next round mounts again.
        scene.wakeUntilUsable();
    }
}

// Five shares of two servers by hand, one sshfs after the other, each from no connection.
bool mountByHand(const SSHFSController &controller, const QList<SSHFSShare> &shares)
{
    for (const SSHFSShare &share : shares) {
        QProcess sshfs;
        sshfs.setStandardInputFile(QProcess::nullDevice());
        sshfs.start(controller.sshfsPath(),
                    SshfsArguments::build(SshInvocation(share), controller.profile().dialect));
        // Listing the folder is part of the test, so a mount by hand has to meet the same mark as
        // one after a wake. On failure the earlier shares stay mounted, and the caller unmounts
        // all of them either way.
        if (!sshfs.waitForFinished(60'000) || sshfs.exitCode() != 0 || !lists(share))
            return false;
    }
    return true;
}

// From PrepareForSleep(false) until all five list their folders, against mounting them by hand.
void wakeToUsable(benchmark::State &state)
{
    Scene scene(2);
    double referenceTotal = 0;
    double wakeTotal = 0;
    for (auto _ : state) {
        if (!scene.mountAll() || !scene.sleepNow()) {
            state.SkipWithError("the shares did not mount or go");
            return;
        }
        // Ends the connections that survived the sleep, so the wake has to log in again just as
        // the reference does.
        SshServer::endClientMasters();
        QElapsedTimer timer;
        timer.start();
        const bool usable = scene.wakeUntilUsable();
        const double seconds = secondsOf(timer);
        // The second sleep clears the mount points for the mounts by hand. The wake's time was
        // taken before it and does not include it.
        if (!usable || !scene.sleepNow()) {
            state.SkipWithError("the shares did not come back");
            return;
        }
        SshServer::endClientMasters();
        timer.restart();
        const bool byHand = mountByHand(scene.controller, scene.shares);
        referenceTotal += secondsOf(timer);
        // The mounts by hand must be gone before the engine wakes and mounts on the same folders.
        for (const SSHFSShare &share : std::as_const(scene.shares))
            unmountLazily(share.localMountPoint);
        if (!byHand) {
            state.SkipWithError("the mounts by hand failed");
            return;
        }
        state.SetIterationTime(seconds);
        wakeTotal += seconds;
        scene.wakeUntilUsable();
    }
    state.counters["reference_s"] = benchmark::Counter(referenceTotal, benchmark::Counter::kAvgIterations);
    // Below 1 the wake is faster: totals of 10 s for waking and 25 s by hand over 5 iterations
    // give 0.4, with a reference_s of 5.
    state.counters["ratio"] = wakeTotal / referenceTotal;
}

} // namespace

BENCHMARK(sleepDelay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(wakeToUsable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (!QFileInfo::exists(u"/dev/fuse"_s)) {
        std::fputs("FUSE is not available here (/dev/fuse is missing)\n", stderr);
        return 1;
    }
    DBusMock bus(DBusMock::Kind::system);
    if (!bus.start()) {
        std::fprintf(stderr, "bus: %s\n", qPrintable(bus.errorString()));
        return 1;
    }
    // Set before anything connects to the system bus, since the address is read when the
    // connection is made; the real login1 stays out of it.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    // Both services are on the bus before a Scene creates its Login1Sleep and NetworkMonitor.
    if (!bus.addTemplate(u"logind"_s, u"org.freedesktop.login1"_s) ||
        !bus.addTemplate(u"networkmanager"_s, u"org.freedesktop.NetworkManager"_s)) {
        std::fprintf(stderr, "dbusmock: %s\n", qPrintable(bus.errorString()));
        return 1;
    }
    systemBus = &bus;
    environment = std::make_unique<TestEnvironment>();
    for (int i = 0; i < 3; ++i) {
        auto server = std::make_unique<SshServer>();
        if (!server->start() || !server->writeRemoteFile(u"data/file.txt"_s, "hello")) {
            std::fprintf(stderr, "sshd: %s\n", qPrintable(server->errorString()));
            return 1;
        }
        servers.push_back(std::move(server));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Stops the servers while the application and the bus still exist, rather than after main when
    // globals are destroyed.
    servers.clear();
    return 0;
}
