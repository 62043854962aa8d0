// Latency of a table message from the moment its frame's last byte has been
// read to the moment the table window has applied it to its store, with ten
// table windows receiving 200 messages a second each. Run by hand:
//   bin/TableMessageLatencyBenchmark --benchmark_counters_tabular=true
// Reports the median and the 99th percentile in microseconds.
#include "tests/benchmarks/PacedFeed.h"
#include "PokerCommon/Application/ResourcePackages.h"
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "table/TableWindow/CMainTableWindow.h"

#include "channel/action_event.pb.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace gen = com::corvalde::poker::protocols::generated;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTables = 10;
constexpr int kPerTablePerSecond = 200;
constexpr int kSeconds = 3;
constexpr int kMessages = kTables * kPerTablePerSecond * kSeconds;
constexpr auto kGap = std::chrono::microseconds(1000000 / (kTables * kPerTablePerSecond));

std::vector<Clock::time_point> g_sent(kMessages);
std::vector<long long> g_latencyNs(kMessages);
std::atomic<int> g_done{0};

std::vector<char> Frame(const gen::ActionEvent& body)
{
    CProtoLayerCommon message(10029);
    message.GetCommonMsg()->CopyFrom(body);
    int size = 0;
    char* bytes = nullptr;
    message.Serialize(size, bytes, false);
    std::vector<char> frame(bytes, bytes + size);
    delete[] bytes;
    return frame;
}

void BM_FrameToTableStore(benchmark::State& state)
{
    CCommonHandler* handler = CCommonHandler::GetInstance();
    std::vector<CPokerSharedPointer<RIraviObject>> windows;
    for (int t = 0; t < kTables; ++t) {
        auto* window = new CMainTableWindow(handler, 2000 + t);
        window->GetDataHolder().SetNickName("hero");
        window->GetDataHolder().SetSelfSeatIndex(1);
        window->StartWorker();
        // The store holds the applied action when the hook runs.
        window->SetMessageAppliedHook([](const CProtoLayerCommon& message) {
            const auto now = Clock::now();
            auto* event = dynamic_cast<gen::ActionEvent*>(message.GetCommonMsg());
            if (!event)
                return;
            const int i = event->chips().val() % kMessages;
            g_latencyNs[i] = std::chrono::duration_cast<std::chrono::nanoseconds>(now - g_sent[i]).count();
            g_done.fetch_add(1, std::memory_order_release);
        });
        windows.emplace_back(window);
        handler->RegisterModule(EPM_CASH_TABLE, 2000 + t, windows.back());
    }
    handler->InitiateCommonHandler();
    handler->SetClientRegistered(true);
    // state.range(0): 1 with the log running as shipped, 0 with it off.
    if (state.range(0) == 0)
        LogEnabled(0);

    std::vector<std::vector<char>> frames(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        gen::ActionEvent event;
        event.set_container_code(2000 + i % kTables);
        event.set_action_sequence(i);
        event.set_seat_index(1 + i % 6);
        event.set_action_code(3);
        event.mutable_action_amount()->set_val(100);
        event.mutable_action_amount()->set_scale(2);
        // The message's index rides in the chips, which the store keeps.
        event.mutable_chips()->set_val(i);
        event.mutable_chips()->set_scale(2);
        frames[i] = Frame(event);
    }

    for (auto _ : state)
        paced_feed::Feed(handler, frames, kGap, g_sent, g_done);
    paced_feed::Report(state, g_latencyNs);
    LogEnabled(1);
    for (int t = 0; t < kTables; ++t)
        handler->UnregisterModule(EPM_CASH_TABLE, 2000 + t);
    for (auto& window : windows)
        static_cast<CMainTableWindow*>(window.get())->StopWorker();
    windows.clear();
    CCommonHandler::DestroyGlobalInstance();
}
BENCHMARK(BM_FrameToTableStore)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("POKERCLIENT_RESOURCES_DIR"))
        qputenv("POKERCLIENT_RESOURCES_DIR", (QCoreApplication::applicationDirPath() + "/resources").toUtf8());
    LoadQRCModule(EPokerModules(500));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
