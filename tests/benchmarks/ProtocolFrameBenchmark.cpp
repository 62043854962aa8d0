// Decoding and dispatching small received frames through the factory, against
// a bare ParseFromArray loop over the same payloads. Run by hand:
//   bin/ProtocolFrameBenchmark --benchmark_counters_tabular=true
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"

#include "protocol/channel/alive_time_out_ping.pb.h"
#include "protocol/channel/client_acknowledge_event.pb.h"
#include "protocol/channel/client_server_handshake_request.pb.h"
#include "protocol/channel/heart_beat_response.pb.h"
#include "protocol/channel/poker_reconnect_response.pb.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/message.h>

#include <memory>
#include <vector>

namespace gen = com::corvalde::poker::protocols::generated;

namespace {

struct Frame {
    std::vector<char> bytes;
    int classId;
};

std::vector<Frame> MakeFrames()
{
    std::vector<std::unique_ptr<CProtoLayerCommon>> objects;
    auto add = [&](int id) -> google::protobuf::Message* {
        objects.emplace_back(CProtoLayerFactory::GetObjectByClassId(id));
        return objects.back()->GetCommonMsg();
    };
    add(60005);
    auto* hs = static_cast<gen::ClientServerHandshakeRequest*>(add(60200));
    hs->set_flag(1);
    hs->set_casino_name("casino");
    static_cast<gen::HeartBeatResponse*>(add(60251))->set_request_time(1700000000123ULL);
    static_cast<gen::PokerReconnectResponse*>(add(60014))->set_error_code(0);
    auto* ack = static_cast<gen::ClientAcknowledgeEvent*>(add(60125));
    ack->set_container_code(123456789);
    ack->set_acknowledge_code(7);

    std::vector<Frame> frames;
    for (auto& o : objects) {
        int length = 0;
        char* raw = nullptr;
        o->Serialize(length, raw, false);
        frames.push_back({std::vector<char>(raw, raw + length), o->GetClassId()});
        CProtoLayerFactory::DeallocateMemory(length, raw);
    }
    return frames;
}

// What a receiver does with the class id: pick the handler.
long long Dispatch(int classId, const google::protobuf::Message* message)
{
    switch (classId) {
    case 60005: return 1;
    case 60200: return static_cast<const gen::ClientServerHandshakeRequest*>(message)->flag();
    case 60251: return static_cast<long long>(static_cast<const gen::HeartBeatResponse*>(message)->request_time() & 1);
    case 60014: return static_cast<const gen::PokerReconnectResponse*>(message)->error_code();
    case 60125: return static_cast<const gen::ClientAcknowledgeEvent*>(message)->acknowledge_code();
    default: return 0;
    }
}

void BM_FactoryDecodeAndDispatch(benchmark::State& state)
{
    const auto frames = MakeFrames();
    long long sink = 0;
    for (auto _ : state) {
        for (const Frame& f : frames) {
            CProtoLayerCommon* obj = CProtoLayerFactory::GetObjectByDataBuffer(static_cast<int>(f.bytes.size()), f.bytes.data());
            sink += Dispatch(obj->GetClassId(), obj->GetCommonMsg());
            CProtoLayerFactory::DeallocateObject(obj);
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations() * frames.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FactoryDecodeAndDispatch);

// The floor: parse each payload into a message kept from one round to the next.
void BM_BareParseFromArray(benchmark::State& state)
{
    const auto frames = MakeFrames();
    std::vector<std::unique_ptr<google::protobuf::Message>> messages;
    for (const Frame& f : frames)
        messages.emplace_back(CProtoLayerCommon::NewPacket(f.classId));
    long long sink = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            messages[i]->ParseFromArray(f.bytes.data() + 9, static_cast<int>(f.bytes.size()) - 9);
            sink += Dispatch(f.classId, messages[i].get());
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations() * frames.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareParseFromArray);

// The floor of the factory's contract: one new message per frame, parsed and
// deleted (the wrapper adds one more allocation and the trace calls).
void BM_NewParseDelete(benchmark::State& state)
{
    const auto frames = MakeFrames();
    std::vector<const google::protobuf::Message*> prototypes;
    for (const Frame& f : frames) {
        std::unique_ptr<google::protobuf::Message> m(CProtoLayerCommon::NewPacket(f.classId));
        prototypes.push_back(&m->GetReflection()->GetMessageFactory()->GetPrototype(m->GetDescriptor())[0]);
    }
    long long sink = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            std::unique_ptr<google::protobuf::Message> m(prototypes[i]->New());
            m->ParseFromArray(f.bytes.data() + 9, static_cast<int>(f.bytes.size()) - 9);
            sink += Dispatch(f.classId, m.get());
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations() * frames.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NewParseDelete);

} // namespace

BENCHMARK_MAIN();
