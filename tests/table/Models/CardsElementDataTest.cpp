// A seat's hand through a hand: holder choice, the deal hand-off with QML's
// animation, a draw, showing, and the winning hands shown in turn.
#include "table/Models/CCardsElementData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

QUrl TestCardImage(const QString& key)
{
    return QUrl(QStringLiteral("img:") + key);
}

SGameCard Card(int rank, int suit, bool community = false)
{
    SGameCard c;
    c.m_iRank = rank;
    c.m_iSuit = suit;
    c.m_bCommunityCard = community;
    return c;
}

SAvatarSettings Settings(bool animations)
{
    SAvatarSettings s;
    s.m_bTableAnimations = animations;
    s.m_sCardFrontPrefix = QStringLiteral("1_");
    s.m_sCardBackPrefix = QStringLiteral("-1");
    return s;
}

class CardsElementData : public ::testing::Test
{
protected:
    void SetUp() override { SetCardUrlLookup(&TestCardImage); }
    void TearDown() override { SetCardUrlLookup(nullptr); }

    std::vector<int> Ranks()
    {
        std::vector<int> ranks;
        for (int row = 0; row < hand.GetCardsModel()->size(); ++row)
            ranks.push_back(hand.GetCardsModel()->item(row)->GetCardSource().m_iRank);
        return ranks;
    }
    std::vector<bool> Winning()
    {
        std::vector<bool> w;
        for (int row = 0; row < hand.GetCardsModel()->size(); ++row)
            w.push_back(hand.GetCardsModel()->item(row)->GetWinningCard());
        return w;
    }

    CCardsElementData hand;
};

} // namespace

TEST_F(CardsElementData, HolderForEachGame)
{
    struct SCase
    {
        int count;
        int game;
        const char* holder; // nullptr: none
    };
    const SCase cases[] = {{2, 1, "HoldemCardsHolder.qml"},       {4, 3, "OmahaCardsHolder.qml"},
                           {5, 6, "5CardsDrawHolder.qml"},        {5, 19, "DeuceSevenTDCardsHolder.qml"},
                           {5, 18, "Omaha5CardsHolder.qml"},      {5, 4, "Stud5CardsHolder.qml"},
                           {5, 15, "Stud5CardsHolder.qml"},       {7, 5, "Stud7CardsHolder.qml"},
                           {6, 1, nullptr},                       {0, 1, nullptr}};
    for (const SCase& c : cases) {
        const QUrl expected = c.holder ? QUrl(QStringLiteral("qrc:/qml/TableSubmodules/TablePlayzone/TableAvatars/") +
                                              QLatin1String(c.holder))
                                       : QUrl();
        EXPECT_EQ(CCardsElementData::HolderURL(c.count, c.game), expected) << c.count << "/" << c.game;
    }

    SignalCount type(&hand, &CCardsElementData::signalCardTypeChanged);
    SignalCount holder(&hand, &CCardsElementData::signalCardHolderURLChanged);
    SignalCount omaha5(&hand, &CCardsElementData::signalOmaha5CardsGameTypeChanged);
    hand.SetCardType(2, 1);
    hand.SetCardType(2, 1);
    EXPECT_EQ(type.count(), 2);
    EXPECT_EQ(holder.count(), 1);
    hand.SetCardType(5, 18);
    EXPECT_TRUE(hand.GetIsOmaha5CardsGameType());
    EXPECT_EQ(omaha5.count(), 1);
}

TEST_F(CardsElementData, DealtCardsWaitForTheDealAnimation)
{
    hand.UpdateSettings(Settings(true));
    EXPECT_EQ(hand.GetDealCardImageURL(), QUrl("img:-1x"));
    SignalCount hint(&hand, &CCardsElementData::signalShowShowMuckNewFeaturePopup);

    hand.AddCards({Card(12, 0), Card(11, 0)}, false, false, 12);
    EXPECT_TRUE(hand.GetDealCardActive());
    EXPECT_EQ(hand.GetCardsModel()->size(), 0);
    // A card that arrives while the animation runs waits for its end too.
    hand.AddCards({Card(3, 2)}, false, false, 12);
    EXPECT_EQ(hand.GetCardsModel()->size(), 0);

    emit hand.signalDealCardAnimationFinished();
    EXPECT_FALSE(hand.GetDealCardActive());
    EXPECT_EQ(Ranks(), (std::vector<int>{12, 11, 3}));
    EXPECT_FALSE(hand.GetIsCardsHandEmpty());
    EXPECT_EQ(hint.count(), 1);
    EXPECT_EQ(hand.GetCardsModel()->item(0)->GetCardImageURL(), QUrl("img:1_da"));

    // Shown cards skip the animation; an empty list still shows.
    CCardsElementData other;
    other.UpdateSettings(Settings(true));
    other.AddCards({}, false, true, 12);
    EXPECT_TRUE(other.GetShowCards());
    other.AddCards({Card(0, 1)}, false, true, 12);
    EXPECT_EQ(other.GetCardsModel()->size(), 1);
    EXPECT_FALSE(other.GetDealCardActive());
}

TEST_F(CardsElementData, OpponentsFaceDownCardsAndDeckChange)
{
    hand.UpdateSettings(Settings(false));
    SignalCount hint(&hand, &CCardsElementData::signalShowShowMuckNewFeaturePopup);
    hand.AddCards(std::vector<SGameCard>(5, Card(14, 7)), false, false, 12);
    EXPECT_TRUE(hand.GetIsCardBackShown());
    EXPECT_EQ(hint.count(), 1);
    EXPECT_EQ(hand.GetCardsModel()->item(4)->GetCardImageURL(), QUrl("img:-1x"));

    SAvatarSettings newBack = Settings(false);
    newBack.m_sCardBackPrefix = QStringLiteral("-3");
    hand.UpdateSettings(newBack);
    EXPECT_EQ(hand.GetCardsModel()->item(4)->GetCardImageURL(), QUrl("img:-3x"));
    EXPECT_EQ(hand.GetDealCardImageURL(), QUrl("img:-3x"));
}

TEST_F(CardsElementData, DrawReplacesTheDiscardedCards)
{
    hand.UpdateSettings(Settings(false));
    hand.AddCards({Card(0, 0), Card(1, 0), Card(2, 0), Card(3, 0), Card(4, 0)}, false, false, 12);
    emit hand.GetCardsModel()->signalSelectCardByIndex(2, true);
    // Keeps the first, third and fifth card and draws two.
    hand.AddCards({Card(0, 0), Card(2, 0), Card(4, 0), Card(9, 1), Card(10, 1)}, false, false, 13);
    EXPECT_EQ(Ranks(), (std::vector<int>{0, 2, 4, 9, 10}));
    EXPECT_TRUE(hand.GetCardsModel()->item(1)->GetChecked()); // kept its flag
}

TEST_F(CardsElementData, WinningHandsShownInTurnAtMostFour)
{
    hand.UpdateSettings(Settings(false));
    hand.AddCards({Card(0, 0), Card(1, 0)}, false, false, 12);
    // Five winning hands; a board card in a hand is the board's business.
    const std::vector<std::vector<SGameCard>> winners = {
        {Card(0, 0), Card(7, 3, true)}, {Card(1, 0)}, {Card(0, 0)}, {Card(1, 0)}, {Card(0, 0)}};
    hand.FinishEvent(winners, 2.5);
    EXPECT_EQ(Winning(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(hand.GetCardsModel()->item(1)->GetNotWinningCard());
    ASSERT_TRUE(hand.IsWinningHandCycleRunning());
    EXPECT_EQ(hand.GetWinningHandInterval(), 2500);

    hand.slotWinningHandTimerTimeout();
    EXPECT_EQ(Winning(), (std::vector<bool>{false, true}));
    hand.slotWinningHandTimerTimeout();
    hand.slotWinningHandTimerTimeout();
    EXPECT_EQ(Winning(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(hand.IsWinningHandCycleRunning());
    hand.slotWinningHandTimerTimeout(); // the fifth hand is never shown
    EXPECT_FALSE(hand.IsWinningHandCycleRunning());
    EXPECT_EQ(Winning(), (std::vector<bool>{false, false}));

    CCardsElementData one;
    one.AddCards({Card(5, 2)}, false, false, 12);
    one.FinishEvent({{Card(5, 2)}}, 3);
    EXPECT_TRUE(one.GetCardsModel()->item(0)->GetWinningCard());
    EXPECT_FALSE(one.IsWinningHandCycleRunning());

    CCardsElementData empty;
    empty.FinishEvent(winners, 1);
    EXPECT_FALSE(empty.IsWinningHandCycleRunning());
}

TEST_F(CardsElementData, HandStrengthMarksFollowLaterCards)
{
    hand.UpdateSettings(Settings(false));
    hand.SetHandStrenghtHighlightCards({Card(12, 1), Card(12, 2)}, 1);
    hand.AddCards({Card(12, 1)}, false, false, 12);
    hand.AddCards({Card(12, 2)}, false, false, 12);
    EXPECT_TRUE(hand.GetCardsModel()->item(0)->GetHandStrengthHighlight());
    EXPECT_TRUE(hand.GetCardsModel()->item(1)->GetHandStrengthHighlight());
    hand.ResetHandStrenghtHighlightCards();
    EXPECT_FALSE(hand.GetCardsModel()->item(1)->GetHandStrengthHighlight());

    // Folding shows at once; a new hand empties everything.
    hand.FoldAndShowCards({Card(3, 3), Card(4, 3)}, true);
    EXPECT_EQ(Ranks(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(hand.GetShowCards());
    hand.StartEvent();
    EXPECT_EQ(hand.GetCardsModel()->size(), 0);
    EXPECT_TRUE(hand.GetIsCardsHandEmpty());
    EXPECT_FALSE(hand.GetShowCards());
    EXPECT_TRUE(hand.GetHeldCards().empty());

    // Initial cards of a replayed hand, face up.
    hand.AddInitialCards({Card(8, 0), Card(9, 0)}, true, true, false);
    EXPECT_TRUE(hand.GetShowCards());
    EXPECT_EQ(Ranks(), (std::vector<int>{8, 9}));
}
