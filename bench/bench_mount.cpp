/*
 * Times mounting a share through SSHFSController against other ways of reaching the same remote
 * folder. main starts a local SSH server and hands it to the benchmarks through a global, as it
 * does the test environment. Most benchmarks pass two Sides to sideBySide, which runs both in each
 * iteration, while fiveSharesOfOneServer has a loop of its own. Timing is manual: the iteration
 * time is the controller's mounts only, and the reference shows up just in the counters. The ratio
 * counter is reference over controller in clickToMounted, but controller over reference, or five
 * mounts over one, in the others.
 */
#include "fixtures/Engine.h"
#include "fixtures/MountGuard.h"
#include "fixtures/SshServer.h"
#include "fixtures/TestEnvironment.h"
#include "model/KeychainService.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/runs/SshfsArguments.h"
#include "mount/ssh/ConnectionMaster.h"
#include "mount/ssh/SshInvocation.h"
#include "mount/ssh/SshOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Points at the server on main's stack and owns nothing; main sets it before the benchmarks run.
SshServer *server = nullptr;
// main never resets this, so it is destroyed after main's locals, the SSH server among them.
std::unique_ptr<TestEnvironment> environment;

// SetIterationTime wants seconds: 1,500,000 ns become 0.0015.
double secondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// With -z the mount is detached at once even if something still holds it open. The exit code is
// ignored, so this may also follow a mount that failed.
void unmountLazily(const QString &mountPoint)
{
    QProcess::execute(QStandardPaths::findExecutable(u"fusermount3"_s), {u"-u"_s, u"-z"_s, mountPoint});
}

// Turns the controller's asynchronous mount into a blocking call, so that a stopwatch can surround
// it. The callback writes to locals by reference, which holds because exec() keeps this frame
// alive until the outcome arrives. The outcome has to come from within the loop, as a quit()
// before exec() has no effect.
bool mountThroughController(SSHFSController &controller, const SSHFSShare &share)
{
    QEventLoop loop;
    bool mounted = false;
    controller.mount(share, [&](const MountOutcome &outcome) {
        const bool ok = outcome.succeeded();
        mounted = ok;
        loop.quit();
    });
    loop.exec();
    return mounted;
}

// False for a program that did not start, ran past 60 seconds, crashed or returned non-zero. The
// exit status is tested before the code because the code means nothing after a crash.
bool runToSuccess(QProcess &process)
{
    return process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The login and sshfs command lines the engine's runs build, started one after the other.
bool mountByHand(const Engine &engine, const SSHFSShare &share)
{
    const SSHFSController &controller = engine.controller;
    const QString ssh = controller.profile().sshProgram;
    QProcess master;
    // Asks the master connection behind this control path whether it is alive, and exits with 0 if
    // so. The path is quoted because -o takes its value in the syntax of ssh's configuration file.
    master.start(
        ssh, {u"-o"_s,
              u"ControlPath="_s + SshOptions::quoteValue(ConnectionMaster::controlPath(SshInvocation(share))),
              u"-O"_s, u"check"_s, u"--"_s, share.host});
    // Log in only when no master answers. A connection left by an earlier mount is reused, and
    // that iteration is shorter by a whole login.
    if (!runToSuccess(master)) {
        QProcess login;
        login.setStandardInputFile(QProcess::nullDevice());
        login.start(ssh, engine.run.loginArguments(share));
        if (!runToSuccess(login))
            return false;
    }
    // sshfs puts itself in the background once the mount stands, so the exit of the started
    // process with 0 marks the moment to stop the clock.
    QProcess sshfs;
    sshfs.setStandardInputFile(QProcess::nullDevice());
    sshfs.start(controller.sshfsPath(), engine.run.sshfsArguments(share));
    return runToSuccess(sshfs);
}

// One side of a comparison: the mount it times, how it is undone, what to say when it fails.
struct Side {
    // Runs inside the timed span and returns whether the mount succeeded; undo runs outside it.
    std::function<bool()> mount;
    std::function<void()> undo;
    const char *failure;
};

// Times ours and then the reference in every iteration, each after fresh(); the iteration's
// time is ours. The totals of both, or nullopt once either failed.
std::optional<std::pair<double, double>> sideBySide(benchmark::State &state,
                                                    const std::function<void()> &fresh, const Side &ours,
                                                    const Side &reference)
{
    double oursTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        // Preparation stays outside the timer, here and before the reference.
        fresh();
        QElapsedTimer timer;
        timer.start();
        const bool oursMounted = ours.mount();
        const double seconds = secondsOf(timer);
        // Undone before the reference starts, since both sides may use the same mount point.
        ours.undo();
        fresh();
        timer.restart();
        const bool referenceMounted = reference.mount();
        referenceTotal += secondsOf(timer);
        reference.undo();
        // Tested only after both sides were undone, so a failure leaves neither mount behind. If
        // both failed, the message is that of ours.
        if (!oursMounted || !referenceMounted) {
            state.SkipWithError(oursMounted ? reference.failure : ours.failure);
            return std::nullopt;
        }
        // With UseManualTime the library knows only what is reported here, so each completed
        // iteration has to set it.
        state.SetIterationTime(seconds);
        oursTotal += seconds;
    }
    return std::make_pair(oursTotal, referenceTotal);
}

// Nothing is reset between the mounts (fresh is empty), so a connection that outlives an unmount
// serves the next mount, on either side. This measures the controller's own overhead rather than
// the login.
void clickToMounted(benchmark::State &state)
{
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    const QString mountPoint = QDir(environment->root()).filePath(u"mnt"_s);
    const SSHFSShare share = server->share(SshServer::Login::Key, u"bench"_s, u"data"_s, mountPoint);
    MountGuard guard(mountPoint);
    const auto undo = [&] { unmountLazily(mountPoint); };
    const auto totals = sideBySide(
        state, [] {},
        {[&] { return mountThroughController(controller, share); }, undo, "the controller's mount failed"},
        {[&] { return mountByHand(engine, share); }, undo, "the mount by hand failed"});
    if (!totals)
        return;
    const auto [appTotal, referenceTotal] = *totals;
    // kAvgIterations divides a total by the iteration count. With 20 iterations and totals of 10 s
    // for the controller and 8 s by hand, reference_s is 0.4, overhead_s is 0.1 and ratio is 0.8;
    // below 1 the controller is the slower one.
    state.counters["reference_s"] = benchmark::Counter(referenceTotal, benchmark::Counter::kAvgIterations);
    state.counters["overhead_s"] =
        benchmark::Counter(appTotal - referenceTotal, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = referenceTotal / appTotal;
}

// sshfs alone, with its own handshake and no check: what one mount cannot be faster than.
bool sshfsAlone(const SSHFSController &controller, const SSHFSShare &share)
{
    // The arguments come straight from the share, not from engine.run, and no login goes before,
    // so sshfs has to open its own connection.
    QProcess sshfs;
    sshfs.setStandardInputFile(QProcess::nullDevice());
    sshfs.start(controller.sshfsPath(),
                SshfsArguments::build(SshInvocation(share), controller.profile().dialect));
    return runToSuccess(sshfs);
}

// From no connection: the mount through the engine against sshfs alone.
void mountAgainstSshfsAlone(benchmark::State &state)
{
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    const QString mountPoint = QDir(environment->root()).filePath(u"alone"_s);
    const SSHFSShare share = server->share(SshServer::Login::Key, u"alone"_s, u"data"_s, mountPoint);
    MountGuard guard(mountPoint);
    const auto undo = [&] { unmountLazily(mountPoint); };
    // The masters are ended before each side. Otherwise the second side could ride on the
    // connection the first one opened and skip the handshake.
    const auto totals = sideBySide(
        state, &SshServer::endClientMasters,
        {[&] { return mountThroughController(controller, share); }, undo, "the controller's mount failed"},
        {[&] { return sshfsAlone(controller, share); }, undo, "sshfs alone failed"});
    if (!totals)
        return;
    state.counters["reference_s"] = benchmark::Counter(totals->second, benchmark::Counter::kAvgIterations);
    // Controller over reference: totals of 13.5 s and 9 s give 1.5, so the controller took half as
    // long again.
    state.counters["ratio"] = totals->first / totals->second;
}

// Five shares of one server, one after the other from no connection, against one such share.
void fiveSharesOfOneServer(benchmark::State &state)
{
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    QList<SSHFSShare> shares;
    // The guards live until the benchmark returns, so they also cover the early return after a
    // failed mount.
    std::vector<std::unique_ptr<MountGuard>> guards;
    for (int i = 0; i < 5; ++i) {
        const QString mountPoint = QDir(environment->root()).filePath(u"five%1"_s.arg(i));
        shares << server->share(SshServer::Login::Key, u"five%1"_s.arg(i), u"data"_s, mountPoint);
        guards.push_back(std::make_unique<MountGuard>(mountPoint));
    }
    double oneTotal = 0;
    double fiveTotal = 0;
    for (auto _ : state) {
        SshServer::endClientMasters();
        QElapsedTimer timer;
        timer.start();
        // The baseline is the first share alone. It is unmounted and its connection ended before
        // the five start, so that they begin from nothing as well.
        bool mounted = mountThroughController(controller, shares.first());
        oneTotal += secondsOf(timer);
        unmountLazily(shares.first().localMountPoint);
        SshServer::endClientMasters();
        timer.restart();
        // The mount stands left of the && so that the remaining shares are still mounted, and the
        // work stays the same, after one has failed.
        for (const SSHFSShare &share : std::as_const(shares))
            mounted = mountThroughController(controller, share) && mounted;
        const double seconds = secondsOf(timer);
        for (const SSHFSShare &share : std::as_const(shares))
            unmountLazily(share.localMountPoint);
        if (!mounted) {
            state.SkipWithError("a mount failed");
            return;
        }
        state.SetIterationTime(seconds);
        fiveTotal += seconds;
    }
    state.counters["reference_s"] = benchmark::Counter(oneTotal, benchmark::Counter::kAvgIterations);
    // About 5 would mean that each share costs as much as a first one. Totals of 1 s for one share
    // and 2 s for five give 2, the gain from sharing the connection.
    state.counters["ratio"] = fiveTotal / oneTotal;
}

// The desktop's own SFTP mount (GVfs), with the password typed on its standard input.
bool gioMount(const SSHFSShare &share, const QString &password)
{
    QProcess gio;
    gio.start(u"gio"_s,
              {u"mount"_s,
               u"sftp://%1@%2:%3%4"_s.arg(share.user, share.host).arg(share.port).arg(share.remotePath)});
    if (!gio.waitForStarted())
        return false;
    // Written before gio asks; the line waits in the pipe until it is read. Closing the channel
    // then gives end of file, so a second prompt cannot wait for more input.
    gio.write(password.toUtf8() + '\n');
    gio.closeWriteChannel();
    return runToSuccess(gio);
}

// The URL ends at the server's root, not at the share's path, because GVfs keeps one SFTP mount
// per user, host and port.
void gioUnmount(const SSHFSShare &share)
{
    QProcess::execute(
        u"gio"_s, {u"mount"_s, u"-u"_s, u"sftp://%1@%2:%3/"_s.arg(share.user, share.host).arg(share.port)});
}

// From no connection, password logins both: the mount through the engine against gio mount.
void mountAgainstGio(benchmark::State &state)
{
    // Checked before an engine is built: without a password login or gio there is nothing to
    // compare, and the benchmark is reported as skipped with the reason.
    if (!server->passwordLoginAvailable() || QStandardPaths::findExecutable(u"gio"_s).isEmpty()) {
        state.SkipWithError("needs root for a password login and gio (tools/install-deps --bench)");
        return;
    }
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    const QString mountPoint = QDir(environment->root()).filePath(u"gio"_s);
    const SSHFSShare share = server->share(SshServer::Login::Password, u"gio"_s, u"data"_s, mountPoint);
    // Stored under the share's own account before the first mount, so the engine can find the
    // password there; gio gets the same one on its standard input.
    KeychainService::storePassword(server->password(), share.keychainAccount());
    MountGuard guard(mountPoint);
    // Each side is undone by its own means: the controller's FUSE mount with fusermount3, the GVfs
    // mount with gio.
    const auto totals = sideBySide(state, &SshServer::endClientMasters,
                                   {[&] { return mountThroughController(controller, share); },
                                    [&] { unmountLazily(mountPoint); }, "the controller's mount failed"},
                                   {[&] { return gioMount(share, server->password()); },
                                    [&] { gioUnmount(share); }, "gio mount failed"});
    if (!totals)
        return;
    state.counters["reference_s"] = benchmark::Counter(totals->second, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = totals->first / totals->second;
}

} // namespace

// The iteration counts are fixed because the library would otherwise choose them from the manual
// time, which leaves out the reference half of each iteration.
BENCHMARK(clickToMounted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(mountAgainstSshfsAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(mountAgainstGio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(fiveSharesOfOneServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Without the FUSE device no sshfs mount can succeed, so stop before a server is started.
    if (!QFileInfo::exists(u"/dev/fuse"_s)) {
        std::fputs("FUSE is not available here (/dev/fuse is missing)\n", stderr);
        return 1;
    }
    environment = std::make_unique<TestEnvironment>();
    SshServer sshd;
    // The folder is the remote path that each benchmark's shares use, so it has to exist before
    // the first mount.
    if (!sshd.start() || !sshd.makeRemoteDir(u"data"_s)) {
        std::fprintf(stderr, "sshd: %s\n", qPrintable(sshd.errorString()));
        return 1;
    }
    server = &sshd;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
