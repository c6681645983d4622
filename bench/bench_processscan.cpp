/*
 * Times one process scan by SSHFSController against one run of ps, with 0 or 1000 extra sleeping
 * programs on the machine. The shares are stored and the sleepers started before the engine is
 * built. Only the controller's scan counts as iteration time; ps goes into the counters.
 */
#include "SleepingChildren.h"
#include "fixtures/Engine.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/ListingProgram.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

double secondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Blocks until the controller reports the scan done, so that the timer covers all of it.
void scan(SSHFSController &controller)
{
    QEventLoop loop;
    controller.refreshRunningProcesses([&] { loop.quit(); });
    loop.exec();
}

// One scan as the timer starts it, with 20 stored shares: read from /proc, against one run of
// `ps ax -o command=`, which is what a scan used to start on every tick.
void processScan(benchmark::State &state)
{
    QList<SSHFSShare> shares;
    for (int i = 0; i < 20; ++i)
        shares << makeShare(u"share"_s + QString::number(i));
    writeShares(shares);
    // Held for the whole benchmark, since its destructor kills the programs.
    const SleepingChildren children(int(state.range(0)));
    Engine engine(SystemProfile::current(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    double appTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        scan(controller);
        const double seconds = secondsOf(timer);
        state.SetIterationTime(seconds);
        appTotal += seconds;
        timer.restart();
        benchmark::DoNotOptimize(ListingProgram::run(u"/bin/ps"_s, {u"ax"_s, u"-o"_s, u"command="_s}));
        referenceTotal += secondsOf(timer);
    }
    // The number of programs held, not the number asked for.
    state.counters["children"] = double(children.count());
    state.counters["reference_s"] = benchmark::Counter(referenceTotal, benchmark::Counter::kAvgIterations);
    // Above 1 the scan is faster: totals of 0.6 s for ps and 0.2 s for scans give 3.
    state.counters["ratio"] = referenceTotal / appTotal;
}

} // namespace

BENCHMARK(processScan)
    ->ArgName("processes")
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Declared after the application, so it is destroyed before it.
    const auto environment = std::make_unique<TestEnvironment>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
