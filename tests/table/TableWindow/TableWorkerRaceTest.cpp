// The table window's worker applies server messages to the store while other
// threads read it (read-data answers, the GUI side): meant to run under the
// thread sanitizer as well as in the plain build.
#include "notifications/Table/CPokerReadDataFromTable.h"
#include "tests/support/TestWait.h"
#include "tests/table/TableWindow/TableWindowTestSupport.h"

#include "channel/action_event.pb.h"
#include "channel/finish_event.pb.h"
#include "channel/next_round_event.pb.h"
#include "channel/start_event.pb.h"
#include "channel/update_player_event.pb.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTable = 6060;

gen::BigDecimal Amount(long long val)
{
    gen::BigDecimal amount;
    amount.set_val(val);
    amount.set_scale(2);
    return amount;
}

// The messages of one short hand in which seat `seat` changes hands.
std::vector<CPokerSharedPointer<RIraviShareCommunication>> Hand(int hand)
{
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> out;
    gen::StartEvent start;
    start.set_game_code(1000 + hand);
    start.set_dealer(1 + hand % 6);
    out.push_back(TableEnvelope(10010, start));
    for (int seq = 1; seq <= 6; ++seq) {
        gen::ActionEvent action;
        action.set_action_sequence(seq);
        action.set_seat_index(seq);
        action.set_action_code(seq % 2 ? 3 : 5);
        *action.mutable_action_amount() = Amount(100 * seq);
        *action.mutable_chips() = Amount(10000 - 100 * seq);
        out.push_back(TableEnvelope(10029, action));
    }
    gen::NextRoundEvent round;
    round.set_round_no(1);
    *round.add_pots()->mutable_sum() = Amount(2100);
    out.push_back(TableEnvelope(10022, round));
    gen::UpdatePlayerEvent update;
    gen::Player* player = update.mutable_player();
    player->set_nickname("p" + std::to_string(hand));
    player->set_seat_index(1 + hand % 6);
    *player->mutable_chips() = Amount(5000);
    player->set_status(14);
    out.push_back(TableEnvelope(10008, update));
    gen::FinishEvent finish;
    gen::Winner* winner = finish.add_winners();
    winner->set_seat_index(2);
    *winner->mutable_chips() = Amount(12000);
    out.push_back(TableEnvelope(10011, finish));
    return out;
}

} // namespace

TEST(TableWorkerRaceTest, ReadersSeeWholeValuesWhileTheWorkerAppliesMessages)
{
    CMainTableWindow window(nullptr, kTable);
    window.StartWorker();
    CAppliedMessages applied;
    applied.Attach(window);
    window.GetDataHolder().SetNickName("hero");
    window.GetDataHolder().SetSessionCode(42);
    window.GetDataHolder().SetTournamentCode(-1);

    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&, r] {
            while (!done.load()) {
                // A read-data answer given on this thread.
                CPokerSharedPointer<CPokerReadDataFromTable> query(CPokerReadDataFromTable::Construct(EPM_UNKNOWN, 0));
                window.ReadData(CPokerSharedPointer<RIraviShareCommunication>(query));
                if (query->GetSessionCode() != 42)
                    ++bad;
                const STableDataSnapshot snapshot = window.GetDataHolder().Snapshot();
                for (const auto& [seat, player] : snapshot.players)
                    if (seat < 1 || seat > 6 || player.m_iSeatIndex != seat)
                        ++bad;
                if (snapshot.hand.m_llHandId != -1 && snapshot.hand.m_llHandId < 1000)
                    ++bad;
                (void)window.GetDataHolder().GetCurrentPlayerBet();
                (void)window.GetDataHolder().GetPlayersPots();
                // The GUI side writes too.
                window.GetDataHolder().SetActiveTable(r % 2 == 0);
                ++reads;
            }
        });
    }

    constexpr int kHands = 60;
    size_t messages = 0;
    for (int hand = 0; hand < kHands; ++hand)
        for (const auto& envelope : Hand(hand)) {
            window.Notify(envelope, false);
            ++messages;
        }
    const bool all = WaitUntil([&] { return applied.Count() >= messages; }, 60000);
    // The readers keep reading until every message was applied.
    WaitUntil([&] { return reads.load() > 100; }, 10000);
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    window.StopWorker();

    ASSERT_TRUE(all);
    EXPECT_EQ(bad.load(), 0);
    const STableDataSnapshot last = window.GetDataHolder().Snapshot();
    EXPECT_EQ(last.hand.m_llHandId, 1000 + kHands - 1);
    EXPECT_EQ(last.fields.m_PotAmount, 2100);
    EXPECT_EQ(last.players.at(2).m_llChips, 12000);
}
