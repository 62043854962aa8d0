// The small overlays of a seat: all-in odds, knock-out bounty, deal badge
// and the show-or-muck hints. Timers are driven by calling their slots.
#include "table/Models/CAllInOddsData.h"
#include "table/Models/CDealData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

TEST(SeatOverlays, AllInOddsBadge)
{
    CAllInOddsData odds;
    odds.SetAllInOddsPercent("45%");
    SignalCount active(&odds, &CAllInOddsData::signalActiveChanged);
    SignalCount text(&odds, &CAllInOddsData::signalAllInOddsPercentChanged);
    SignalCount pos(&odds, &CAllInOddsData::signalPosCoordinatesChanged);
    odds.SetAllInOdds("45%"); // text already there: only shown
    EXPECT_EQ(active.take(), 1);
    EXPECT_EQ(text.take(), 0);
    odds.SetPosCoordinates(QPoint(401, 470));
    odds.SetPosCoordinates(QPoint(401, 470));
    EXPECT_EQ(pos.count(), 2);
    odds.ResetAllInOdds();
    EXPECT_FALSE(odds.GetActive());
    EXPECT_TRUE(odds.GetAllInOddsPercent().isEmpty());
}

TEST(SeatOverlays, KnockOutBounty)
{
    CProgressivePKOData pko;
    pko.SetRewardBountyAmount("$10");
    EXPECT_TRUE(pko.GetRewardBountyActive());
    pko.SetRewardBountyAmount(QString());
    EXPECT_TRUE(pko.GetRewardBountyActive()); // an empty amount never hides it
    EXPECT_TRUE(pko.GetRewardBountyAmount().isEmpty());

    pko.SetRewardBountyAmount("$12");
    pko.SetCurrentProgressiveBounty("$30");
    pko.SetLooserKOActive(true);
    pko.SetWinnerRewardAmount("+$5");
    EXPECT_TRUE(pko.GetWinnerKOActive());
    EXPECT_TRUE(pko.IsWinnerTimerActive());
    pko.slotWinnerPKOTimerTriggered();
    EXPECT_FALSE(pko.GetWinnerKOActive());

    pko.SetWinnerRewardAmount("+$6");
    pko.ResetProgressivePKO();
    EXPECT_FALSE(pko.IsWinnerTimerActive());
    EXPECT_FALSE(pko.GetRewardBountyActive() || pko.GetLooserKOActive() || pko.GetWinnerKOActive());
    EXPECT_EQ(pko.GetRewardBountyAmount(), QStringLiteral("$12"));
    EXPECT_EQ(pko.GetWinnerRewardAmount(), QStringLiteral("+$6"));
    EXPECT_EQ(pko.GetCurrentProgressiveBounty(), QStringLiteral("$30"));
}

TEST(SeatOverlays, DealBadgeByChoice)
{
    struct SStep
    {
        int choice;
        bool kalvira;
        bool timerRunsOut; // the expand timer ends before this step
        bool active;
        bool expand;
        const char* text; // nullptr: unchanged from the step before
    };
    struct SCase
    {
        const char* name;
        std::vector<SStep> steps;
    };
    const SCase cases[] = {
        {"propose twice, timer ran out",
         {{2, false, false, true, true, "kalvira_deals_want_a_deal_avatar_txt"}, {2, false, true, false, true, nullptr}}},
        {"tournament: available then accept expands",
         {{1, false, false, false, false, nullptr}, {3, false, false, true, true, "tournament_deals_lets_deal_txt"}}},
        {"tournament: propose then accept does not expand",
         {{2, false, false, true, true, nullptr}, {3, false, false, true, false, "tournament_deals_lets_deal_txt"}}},
        {"kalvira accept repeated while the timer runs, then after it",
         {{3, true, false, true, true, "kalvira_deals_deal_accepted_avatar_txt"},
          {3, true, false, true, true, nullptr},
          {3, true, true, false, true, nullptr}}},
        {"deactivated hides", {{2, false, false, true, true, nullptr}, {5, false, false, false, false, nullptr}}},
        {"larger values hide", {{2, true, false, true, true, nullptr}, {9, true, false, false, false, nullptr}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDealData deal;
        for (const SStep& s : c.steps) {
            if (s.timerRunsOut && deal.IsExpandTimerActive())
                deal.slotExpandTimerTimeout();
            const bool timerBefore = deal.IsExpandTimerActive();
            deal.SetDealData(s.choice, s.kalvira);
            EXPECT_EQ(deal.GetActive(), s.active) << "choice " << s.choice;
            EXPECT_EQ(deal.GetExpand(), s.expand) << "choice " << s.choice;
            if (s.text) {
                EXPECT_EQ(deal.GetDealText(), QString::fromLatin1(s.text));
            }
            if (s.choice >= 5) {
                EXPECT_EQ(deal.IsExpandTimerActive(), timerBefore); // untouched
            }
        }
    }

    // The timer hides on a Kalvira table and collapses elsewhere.
    CDealData tour;
    tour.SetDealData(2, false);
    tour.slotExpandTimerTimeout();
    EXPECT_TRUE(tour.GetActive());
    EXPECT_FALSE(tour.GetExpand());
    EXPECT_EQ(tour.GetDealIcon(), QUrl("qrc:/Images/player-deal"));
    tour.SetDealData(4, false);
    EXPECT_EQ(tour.GetDealIcon(), QUrl("qrc:/Images/tour-player-deal"));
    tour.SetDealData(2, false);
    tour.ResetDeals();
    EXPECT_FALSE(tour.GetActive() || tour.IsExpandTimerActive());
    EXPECT_EQ(tour.GetDealChoice(), 0);
}

TEST(SeatOverlays, ShowMuckHintsShownOnceEach)
{
    CShowMuckNewFeaturePopupData hint;
    std::vector<int> seen;
    QObject::connect(&hint, &CShowMuckNewFeaturePopupData::signalDisableShowMuckNewFeature,
                     [&](int id) { seen.push_back(id); });
    hint.ShowShowMuckNewFeaturePopup(0);
    EXPECT_TRUE(hint.GetActive());
    EXPECT_EQ(hint.GetNewFeaturePopupText(), QStringLiteral("show_muck_new_feature_first_dealt_hand_txt"));
    hint.ShowShowMuckNewFeaturePopup(1); // replaces hint 0, reported as seen
    EXPECT_EQ(seen, (std::vector<int>{0}));
    EXPECT_EQ(hint.GetShowMuckNewFeaturePopupID(), 1);
    EXPECT_TRUE(hint.GetActive());

    // Hint 2 switched off: a trigger for it hides the shown one and shows nothing.
    SAvatarSettings s;
    s.m_bShowMuckFirstDealtHandNewFeature = true;
    s.m_bShowMuckSelectCardNewFeature = true;
    s.m_bShowMuckFirstFoldedHandNewFeature = false;
    hint.UpdateSettings(s);
    EXPECT_TRUE(hint.GetActive()); // another hint's flag
    hint.ShowShowMuckNewFeaturePopup(2);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_FALSE(hint.GetActive());
    EXPECT_EQ(hint.GetShowMuckNewFeaturePopupID(), 1);

    hint.ShowShowMuckNewFeaturePopup(1);
    s.m_bShowMuckSelectCardNewFeature = false; // the shown hint's flag
    hint.UpdateSettings(s);
    EXPECT_FALSE(hint.GetActive());
    hint.ShowShowMuckNewFeaturePopup(7);
    EXPECT_FALSE(hint.GetActive());
}
