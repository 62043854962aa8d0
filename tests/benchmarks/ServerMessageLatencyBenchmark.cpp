// Latency of a received server message from the moment its frame's last byte
// has been read to the moment its table module runs it, with 10 table
// windows open and 2,000 messages a second. Run by hand:
//   bin/ServerMessageLatencyBenchmark --benchmark_counters_tabular=true
// Reports the median and the 99th percentile in microseconds.
#include "tests/benchmarks/PacedFeed.h"
#include "PokerCommon/Application/ResourcePackages.h"
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "notifications/TableMessages/CTableMessageNotification.h"

#include "channel/action_event.pb.h"
#include "publisher/register_client_response.pb.h"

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
constexpr int kMessages = 6000;                       // 3 seconds
constexpr auto kGap = std::chrono::microseconds(500); // 2,000 a second

std::vector<Clock::time_point> g_sent(kMessages);
std::vector<long long> g_latencyNs(kMessages);
std::atomic<int> g_done{0};

class CTableStandIn : public RIraviObject
{
public:
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        const auto now = Clock::now();
        auto* note = dynamic_cast<CTableMessageNotification*>(p.get());
        if (!note || !note->GetMessage())
            return;
        auto* event = dynamic_cast<gen::ActionEvent*>(note->GetMessage()->GetCommonMsg());
        if (!event)
            return;
        const int i = event->action_sequence();
        g_latencyNs[i] = std::chrono::duration_cast<std::chrono::nanoseconds>(now - g_sent[i]).count();
        g_done.fetch_add(1, std::memory_order_release);
    }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SendData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
};

std::vector<char> Frame(int classId, const google::protobuf::Message& body)
{
    CProtoLayerCommon message(classId);
    message.GetCommonMsg()->CopyFrom(body);
    int size = 0;
    char* bytes = nullptr;
    message.Serialize(size, bytes, false);
    std::vector<char> frame(bytes, bytes + size);
    delete[] bytes;
    return frame;
}

void BM_FrameToTableModule(benchmark::State& state)
{
    CCommonHandler* handler = CCommonHandler::GetInstance();
    for (int t = 0; t < kTables; ++t)
        handler->RegisterModule(EPM_CASH_TABLE, 1000 + t, CPokerSharedPointer<RIraviObject>(new CTableStandIn));
    handler->InitiateCommonHandler();
    handler->SetClientRegistered(true);
    // state.range(0): 1 with the log running as shipped, 0 with it off.
    if (state.range(0) == 0)
        LogEnabled(0);

    std::vector<std::vector<char>> frames(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        gen::ActionEvent event;
        event.set_container_code(1000 + i % kTables);
        event.set_action_sequence(i);
        event.set_seat_index(i % 9);
        event.set_action_code(3);
        frames[i] = Frame(10029, event);
    }

    for (auto _ : state)
        paced_feed::Feed(handler, frames, kGap, g_sent, g_done);
    paced_feed::Report(state, g_latencyNs);
    LogEnabled(1);
    CCommonHandler::DestroyGlobalInstance();
}
BENCHMARK(BM_FrameToTableModule)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
