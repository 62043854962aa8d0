// The board through a hand run twice with rabbit-hunt cards: rows by board
// type, the double-board and rabbit-hunt flags, winners and the reveal.
#include "table/Models/CCardsData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

SGameCard Board(int rank, int suit, int boardType)
{
    SGameCard c;
    c.m_iRank = rank;
    c.m_iSuit = suit;
    c.m_iBoardType = boardType;
    c.m_bCommunityCard = true;
    return c;
}

} // namespace

TEST(BoardCardsData, RowsByBoardTypeAndTheirFlags)
{
    CCardsData board;
    SignalCount doubleBoard(&board, &CCardsData::signalDoubleBoardActiveChanged);
    board.AddCards({Board(0, 0, 0), Board(1, 0, 0), Board(2, 0, 0)}, false, "1_");
    EXPECT_EQ(doubleBoard.count(), 0);
    EXPECT_EQ(board.GetNormalBoardModel()->size(), 3);
    board.AddCards({Board(3, 1, 1), Board(4, 1, 2), Board(5, 1, 1), Board(6, 1, 9)}, false, "1_");
    EXPECT_EQ(doubleBoard.count(), 1);
    EXPECT_EQ(board.GetUpperBoardModel()->size(), 2);
    EXPECT_EQ(board.GetLowerBoardModel()->size(), 1);
    EXPECT_TRUE(board.HasCards());

    // Winners never mark the rabbit-hunt row.
    board.AddCards({Board(7, 2, 3)}, false, "1_");
    board.SetWinningCard(Board(3, 1, 1));
    board.SetWinningCard(Board(7, 2, 3));
    EXPECT_TRUE(board.GetUpperBoardModel()->item(0)->GetWinningCard());
    EXPECT_FALSE(board.GetRabbitHuntBoardModel()->item(0)->GetWinningCard());
    board.UpdateNotWinningCards();
    EXPECT_TRUE(board.GetNormalBoardModel()->item(0)->GetNotWinningCard());
    EXPECT_FALSE(board.GetRabbitHuntBoardModel()->item(0)->GetNotWinningCard());

    board.SetHandStrenghtHighlightCards({Board(1, 0, 0), Board(7, 2, 3)}, 0);
    EXPECT_TRUE(board.GetNormalBoardModel()->item(1)->GetHandStrengthHighlight());
    EXPECT_FALSE(board.GetRabbitHuntBoardModel()->item(0)->GetHandStrengthHighlight());

    // Reset: rabbit-hunt flag first, then the rows, then the double board.
    std::vector<std::string> order;
    QObject::connect(&board, &CCardsData::signalRabbitHuntBoardActiveChanged, [&] { order.push_back("rabbit"); });
    QObject::connect(board.GetNormalBoardModel(), &QAbstractItemModel::modelReset, [&] { order.push_back("rows"); });
    QObject::connect(&board, &CCardsData::signalDoubleBoardActiveChanged, [&] { order.push_back("double"); });
    board.ResetCards();
    EXPECT_EQ(order, (std::vector<std::string>{"rabbit", "rows", "double"}));
    EXPECT_FALSE(board.HasCards());

    board.AddCards({Board(7, 2, 3)}, false, "1_");
    EXPECT_FALSE(board.HasCards()); // rabbit-hunt cards alone
}

TEST(BoardCardsData, RabbitHuntRevealAndItsHint)
{
    CCardsData board;
    SignalCount disable(&board, &CCardsData::signalDisableRabbitHuntNewFeature);
    SignalCount reveal(&board, &CCardsData::signalShowRabbitHuntCard);
    board.AddCards({Board(7, 2, 3), Board(8, 2, 3)}, false, "1_");
    EXPECT_TRUE(board.GetRabbitHuntBoardActive());
    EXPECT_TRUE(board.GetShowRabbitHuntNewFeature());

    emit board.signalRabbitHuntCardClicked();
    EXPECT_TRUE(board.GetRabbitHuntBoardModel()->item(0)->GetChecked());
    EXPECT_TRUE(board.GetRabbitHuntBoardModel()->item(1)->GetChecked());
    EXPECT_FALSE(board.GetShowRabbitHuntNewFeature());
    EXPECT_EQ(disable.take(), 1);
    EXPECT_EQ(reveal.take(), 1);

    // A second reveal without the hint: revealed again, not reported as seen.
    emit board.signalRabbitHuntCardClicked();
    EXPECT_EQ(disable.take(), 0);
    EXPECT_EQ(reveal.take(), 1);

    // The hint switched off: rabbit-hunt cards show without it; turning the
    // switch off while it shows hides it without reporting it seen.
    CCardsData quiet;
    quiet.HandleUpdateCardsEvent(true, "2_", false);
    quiet.AddCards({Board(7, 2, 3)}, true, "2_");
    EXPECT_TRUE(quiet.GetRabbitHuntBoardActive());
    EXPECT_FALSE(quiet.GetShowRabbitHuntNewFeature());
    CCardsData shown;
    shown.AddCards({Board(7, 2, 3)}, false, "1_");
    SignalCount shownDisable(&shown, &CCardsData::signalDisableRabbitHuntNewFeature);
    shown.HandleUpdateCardsEvent(false, "1_", false);
    EXPECT_FALSE(shown.GetShowRabbitHuntNewFeature());
    EXPECT_EQ(shownDisable.count(), 0);
}
