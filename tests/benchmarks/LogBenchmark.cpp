// Cost of one Log call on a hot thread while the drain thread encrypts and
// writes the lines, and the drain thread's CPU use while the process idles.
#include "PokerCommon/Logging/CLogger.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/AppDataFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;

void StartLogger()
{
    platform::SetAppDataFolderOverride(g_dir->path());
    LogStart(LOGGER_STREAM_FILE, false);
}

// Each iteration times a single call, so the median is reported as well.
void BM_LogCallWithDrainWritingEncrypted(benchmark::State& state)
{
    StartLogger();
    std::vector<double> ns;
    ns.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "table %d: player %s bets %lld \n", i++,
            "nick_name", 1250LL);
        auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (ns.size() < ns.capacity())
            ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    std::sort(ns.begin(), ns.end());
    if (!ns.empty()) {
        state.counters["median_ns"] = ns[ns.size() / 2];
        state.counters["p99_ns"] = ns[ns.size() * 99 / 100];
    }
    LogStop();
}
BENCHMARK(BM_LogCallWithDrainWritingEncrypted)->UseManualTime()->MinTime(1.0);

// CPU time the drain thread spends while nothing is logged for 500 ms.
void BM_DrainThreadIdleCpu(benchmark::State& state)
{
    StartLogger();
    Log(1, 8, "wake the drain thread once\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    clockid_t clock;
    pthread_getcpuclockid(CLogger::DrainThreadHandle(), &clock);
    auto cpu = [&] {
        timespec ts{};
        clock_gettime(clock, &ts);
        return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
    };
    double used = 0;
    for (auto _ : state) {
        const double before = cpu();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        used += cpu() - before;
    }
    state.counters["idle_drain_cpu_ns_per_500ms"] = used / double(state.iterations());
    LogStop();
}
BENCHMARK(BM_DrainThreadIdleCpu)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
