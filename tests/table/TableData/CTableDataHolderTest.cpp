// The per-table store: defaults, the hand, seats, pots, own bets and the
// seat shown in the middle.
#include "table/TableData/CTableDataHolder.h"

#include <gtest/gtest.h>

namespace {

SPlayer Player(const std::string& nickname, int seat, long long chips = 0)
{
    SPlayer player;
    player.m_sNickName = nickname;
    player.m_iSeatIndex = seat;
    player.m_llChips = chips;
    return player;
}

} // namespace

TEST(CTableDataHolderTest, FreshStoreStartsFromItsDefaults)
{
    CTableDataHolder store;
    // The own bet of a table where nothing was bet yet is 0.
    EXPECT_EQ(store.GetCurrentPlayerBet(), 0);
    EXPECT_EQ(store.GetDealerSeatIndex(), 1);
    EXPECT_DOUBLE_EQ(store.GetCurrencyRate(), 1.0);
    EXPECT_FALSE(store.IsTourTable());
    EXPECT_EQ(store.GetSelfSeatIndex(), 0);
    EXPECT_EQ(store.GetTournamentCode(), -1);
    EXPECT_EQ(store.GetTicketId(), -1);
    EXPECT_TRUE(store.GetChatRequestsAllowed());
    EXPECT_EQ(store.GetCurrentHand().m_llHandId, -1);
    EXPECT_EQ(store.GetCurrentHand().m_iSequenceCode, -1);
}

TEST(CTableDataHolderTest, HandIdsAndSequenceCodes)
{
    CTableDataHolder store;
    EXPECT_TRUE(store.UpdateHand(5));
    EXPECT_TRUE(store.UpdateSequenceCode(3));
    EXPECT_FALSE(store.UpdateHand(5));
    EXPECT_EQ(store.GetCurrentHand().m_iSequenceCode, 3);
    EXPECT_TRUE(store.UpdateHand(6));
    EXPECT_EQ(store.GetCurrentHand().m_llPrevHandId, 5);
    EXPECT_EQ(store.GetCurrentHand().m_iSequenceCode, -1);

    EXPECT_TRUE(store.UpdateSequenceCode(4));
    EXPECT_TRUE(store.UpdateSequenceCode(4));
    EXPECT_FALSE(store.UpdateSequenceCode(2));
    EXPECT_EQ(store.GetCurrentHand().m_iSequenceCode, 4);

    // A hand id of 0 or below is never remembered as the previous one.
    CTableDataHolder fresh;
    fresh.UpdateHand(0);
    fresh.UpdateHand(7);
    EXPECT_EQ(fresh.GetCurrentHand().m_llPrevHandId, -1);
}

TEST(CTableDataHolderTest, SeatMapKeepsOnePlayerPerSeat)
{
    CTableDataHolder store;
    store.AddTablePlayer(3, Player("A", 3, 100), 0);
    store.AddTablePlayer(3, Player("B", 3, 200), 0);
    ASSERT_EQ(store.GetSitDownPlayers(), 1);
    EXPECT_EQ(store.GetTablePlayers().at(3).m_sNickName, "B");

    // The same nickname on another key stays.
    store.AddTablePlayer(5, Player("B", 5), 0);
    EXPECT_EQ(store.GetSitDownPlayers(), 2);

    // Seat 0: the player left; the seat to clear is erased, nothing stored.
    store.AddTablePlayer(0, Player("C", 0), 5);
    EXPECT_EQ(store.GetSitDownPlayers(), 1);
    EXPECT_FALSE(store.IsSeatIndexExists(5));

    // Chips change only where key and seat agree.
    SPlayer moved = Player("D", 2, 10);
    store.AddTablePlayer(6, moved, 0);
    store.UpdatePlayerChips(6, 999);
    EXPECT_EQ(store.GetTablePlayers().at(6).m_llChips, 10);
    store.UpdatePlayerChips(3, 999);
    EXPECT_EQ(store.GetTablePlayers().at(3).m_llChips, 999);

    EXPECT_EQ(store.GetPlayerSeatIndex(std::string("B")), 3);
    EXPECT_EQ(store.GetPlayerSeatIndex(std::string("nobody")), -1);
    EXPECT_EQ(store.GetPlayerNickName(4), "");
}

TEST(CTableDataHolderTest, NicknamesBySeat)
{
    CTableDataHolder store;
    EXPECT_TRUE(store.AddPlayerNickName(2, "A"));
    EXPECT_FALSE(store.AddPlayerNickName(2, "A"));
    EXPECT_TRUE(store.AddPlayerNickName(2, "B"));
    EXPECT_FALSE(store.RemovePlayerNickName(2, "A"));
    EXPECT_EQ(store.GetPlayerNickName(2), "B");
    EXPECT_TRUE(store.RemovePlayerNickName(2, "B"));
    EXPECT_EQ(store.GetPlayersCount(), 0);
}

TEST(CTableDataHolderTest, PlayersPotsAndOwnBets)
{
    CTableDataHolder store;
    struct Step { long long amount; int code; long long expected; };
    const Step steps[] = {{100, 3, 100}, {100, 3, 200}, {300, 6, 300}, {50, 0, 300}, {40, 5, 340}, {10, -1, 340}};
    for (const Step& step : steps) {
        store.AddPlayersPot(2, step.amount, step.code);
        EXPECT_EQ(store.GetPlayersPots().at(2), step.expected) << step.code;
    }
    store.ResetPlayersPots();
    EXPECT_TRUE(store.GetPlayersPots().empty());

    store.SetGameBet(50);
    store.SetCurrentRoundBet(100);
    store.CalculateEndRoundBet();
    store.SetCurrentRoundBet(30);
    EXPECT_EQ(store.GetCurrentPlayerBet(), 180);
    store.ResetCurrentBets();
    EXPECT_EQ(store.GetCurrentPlayerBet(), 0);
}

TEST(CTableDataHolderTest, SeatShownInTheMiddle)
{
    struct Case { int gameType; int maxPlayers; bool autoCenter; int expected; };
    const Case cases[] = {
        {1, 2, true, 3}, {1, 3, true, 6}, {1, 6, true, 5}, {1, 9, true, 5}, {5, 8, true, 5},
        {1, 11, true, 0}, {1, 8, false, 2}, {1, 6, false, 3}, {13, 6, false, 2},
    };
    for (const Case& c : cases) {
        CTableDataHolder store;
        store.SetTableGameType(c.gameType);
        store.SetMaxPlayers(c.maxPlayers);
        store.SetAutoCenter(c.autoCenter);
        store.FindTheNeededSeatIndex();
        EXPECT_EQ(store.GetNeededSeatIndex(), c.expected) << c.gameType << "/" << c.maxPlayers;
    }
}
