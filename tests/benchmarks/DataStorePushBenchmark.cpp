// A cash-grid push of 2,000 tables applied to the store, and a reader that
// copies one table row while such pushes keep arriving. The reader's worst
// wait is reported beside the time of a whole push: the store takes its
// lock per pushed table, so a reader waits for one table, not for the push.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "notifications/LobbyContainers/CPokerUpdateContainer.h"

#include "publisher/cash_games_push.pb.h"
#include "publisher/cash_grid.pb.h"
#include "publisher/cash_side.pb.h"
#include "publisher/cash_table.pb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

constexpr int kTables = 2000;

gen::CashGamesPush MakeGridPush(int round)
{
    gen::CashGamesPush push;
    push.set_request_id("grid");
    for (int code = 1; code <= kTables; ++code) {
        gen::CashTable* table = push.add_cash_tables_list();
        table->set_container_id(code);
        gen::CashGrid* grid = table->mutable_cash_grid();
        grid->set_name("Table " + std::to_string(code));
        grid->set_seats(9);
        grid->set_players_count((code + round) % 10);
        grid->set_cur("EUR");
        grid->set_game_type(1);
        grid->set_bet_type(2);
        grid->mutable_small_blind()->set_val(50 + round);
        grid->mutable_small_blind()->set_scale(2);
        grid->mutable_big_blind()->set_val(100 + 2 * round);
        grid->mutable_big_blind()->set_scale(2);
        grid->set_sp_room(code % 5 == 0);
        table->mutable_cash_side()->set_observer_count(code % 7);
    }
    return push;
}

struct SRow
{
    std::string name;
    long long smallBlind = 0;
    long long bigBlind = 0;
    int players = 0;
};

SRow CopyRow(CPokerDataHolder& store, long long code)
{
    CPDataHolder guard(store);
    SRow row;
    if (CPokerSharedPointer<CCashTable> table = guard->GetTable(code)) {
        if (const CCashTableGridInfo* grid = table->GetCashTableGridInfo()) {
            row.name = grid->GetTableName();
            row.smallBlind = grid->GetSmallBlind();
            row.bigBlind = grid->GetBigBlind();
            row.players = grid->GetPlayersCount();
        }
    }
    return row;
}

void BM_CashGridPushOf2000Tables(benchmark::State& state)
{
    CPokerDataHolder store;
    const gen::CashGamesPush first = MakeGridPush(0);
    store.ParseCashGamesPush(&first, CPokerSharedPointer<CPokerUpdateContainer>(new CPokerUpdateContainer));
    const gen::CashGamesPush update = MakeGridPush(1);
    for (auto _ : state) {
        CPokerSharedPointer<CPokerUpdateContainer> container(new CPokerUpdateContainer);
        store.ParseCashGamesPush(&update, container);
        benchmark::DoNotOptimize(container->GetContainerList().size());
    }
    state.SetItemsProcessed(state.iterations() * kTables);
}
BENCHMARK(BM_CashGridPushOf2000Tables)->Unit(benchmark::kMillisecond);

// Argument 0: the store locks per table (the client's way). Argument 1: the
// server thread holds one guard for the whole push, for comparison.
void BM_ReaderCopiesOneRowWhilePushesArrive(benchmark::State& state)
{
    const bool wholePushLocked = state.range(0) == 1;
    CPokerDataHolder store;
    const gen::CashGamesPush first = MakeGridPush(0);
    store.ParseCashGamesPush(&first, CPokerSharedPointer<CPokerUpdateContainer>(new CPokerUpdateContainer));

    std::atomic<bool> stop{false};
    std::atomic<long long> pushes{0};
    std::atomic<long long> pushNanos{0};
    std::thread server([&] {
        const gen::CashGamesPush updates[2] = {MakeGridPush(1), MakeGridPush(2)};
        while (!stop.load()) {
            const auto start = std::chrono::steady_clock::now();
            if (wholePushLocked) {
                CPDataHolder guard(store);
                store.ParseCashGamesPush(&updates[pushes % 2],
                                         CPokerSharedPointer<CPokerUpdateContainer>(new CPokerUpdateContainer));
            } else {
                store.ParseCashGamesPush(&updates[pushes % 2],
                                         CPokerSharedPointer<CPokerUpdateContainer>(new CPokerUpdateContainer));
            }
            pushNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                             .count();
            ++pushes;
        }
    });

    std::vector<long long> waits;
    waits.reserve(1 << 22);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SRow row = CopyRow(store, kTables / 2 + 1);
        const long long took =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        if (waits.size() < waits.capacity())
            waits.push_back(took);
        benchmark::DoNotOptimize(row);
    }
    stop = true;
    server.join();
    std::sort(waits.begin(), waits.end());
    auto percentile = [&](double p) {
        return waits.empty() ? 0.0 : double(waits[std::min(waits.size() - 1, size_t(p * double(waits.size())))]) / 1000.0;
    };
    state.counters["reader_p50_us"] = percentile(0.50);
    state.counters["reader_p99_us"] = percentile(0.99);
    state.counters["reader_p999_us"] = percentile(0.999);
    state.counters["reader_max_us"] = waits.empty() ? 0.0 : double(waits.back()) / 1000.0;
    state.counters["pushes_meanwhile"] = double(pushes.load());
    state.counters["push_mean_ms"] = pushes ? double(pushNanos.load()) / double(pushes.load()) / 1e6 : 0.0;
}
BENCHMARK(BM_ReaderCopiesOneRowWhilePushesArrive)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
