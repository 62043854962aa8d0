// A seat's own rules around its children: alerts for the hero only, the
// show-or-muck hints, run-it-twice winners per board, emoticons, the
// throwables target and the player's time at the table.
#include "table/Models/CSeatData.h"

#include <gtest/gtest.h>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

SSeatData Player(bool me)
{
    SSeatData d;
    d.m_sNickname = QStringLiteral("Brindle");
    d.m_llChips = 1000;
    d.m_bIsItMe = me;
    return d;
}


} // namespace

TEST(SeatEvents, AlertsAreTheHerosOnlyAndSoundsCarryTheHeroFlag)
{
    for (const bool me : {false, true}) {
        CSeatData seat;
        seat.SetSeatData(Player(me));
        SignalCount alerts(&seat, &CSeatData::signalAlertSound);
        SignalCount timeouts(&seat, &CSeatData::signalAlertTimeOut);
        std::vector<bool> heroFlags;
        QObject::connect(&seat, &CSeatData::signalPlayActionSound, [&](int, bool hero) { heroFlags.push_back(hero); });
        seat.GetAvatarElementData()->SetIsTurbo(false);
        seat.StartInputEvent(9);
        seat.GetAvatarElementData()->slotTimeoutTimerTriggered(); // 9 -> 8
        seat.GetAvatarElementData()->slotTimeoutTimerTriggered(); // the alert second
        seat.SetPlayerAction(4, 1000, false, {});
        EXPECT_EQ(alerts.count(), me ? 1 : 0);
        EXPECT_EQ(timeouts.count() > 0, me);
        EXPECT_EQ(heroFlags, std::vector<bool>{me});
    }
}

TEST(SeatEvents, ShowMuckHints)
{
    SAvatarSettings hints;
    hints.m_bShowMuckSelectCardNewFeature = true;
    hints.m_bShowMuckFirstFoldedHandNewFeature = true;
    CSeatData seat;
    seat.UpdateSettings(hints);
    seat.SetSeatData(Player(true));
    CShowMuckNewFeaturePopupData* popup = seat.GetShowMuckNewFeaturePopupData();
    SignalCount forwarded(&seat, &CSeatData::signalSelectCard);
    emit seat.GetCardsElementData()->signalSelectCard(SGameCard(), true);
    EXPECT_FALSE(popup->GetActive()); // hints off
    EXPECT_EQ(forwarded.count(), 1);

    seat.SetEnableShowMuck(true);
    seat.SetSpeedMode(true);
    seat.SetPlayerAction(0, 1000, false, {});
    EXPECT_FALSE(popup->GetActive()); // not at a fast-fold table
    seat.SetSpeedMode(false);
    seat.SetPlayerAction(0, 1000, false, {});
    EXPECT_TRUE(popup->GetActive());
    EXPECT_EQ(popup->GetShowMuckNewFeaturePopupID(), 2);

    CSeatData other;
    other.UpdateSettings(hints);
    other.SetSeatData(Player(false));
    other.SetEnableShowMuck(true);
    other.SetPlayerAction(0, 1000, false, {});
    EXPECT_FALSE(other.GetShowMuckNewFeaturePopupData()->GetActive());
}

TEST(SeatEvents, RunItTwiceWinnersPerBoard)
{
    CSeatData empty;
    empty.SetSeatIndex(3);
    empty.RITFinishEvent({{1, {3}}, {2, {3}}}, 2.5);
    EXPECT_EQ(empty.GetRITWinningsDelayMs(), -1); // no player: nothing

    CSeatData seat;
    seat.SetSeatData(Player(false));
    seat.SetSeatIndex(3);
    seat.RITFinishEvent({{1, {5}}, {2, {3}}}, 2.5);
    EXPECT_FALSE(seat.GetAvatarElementData()->GetIsWinner());
    EXPECT_EQ(seat.GetRITWinningsDelayMs(), 2500);
    seat.slotRITWinningsTimerTimeout();
    EXPECT_TRUE(seat.GetAvatarElementData()->GetIsWinner());

    CSeatData single;
    single.SetSeatData(Player(false));
    single.SetSeatIndex(1);
    single.RITFinishEvent({{1, {1}}}, 2.5);
    EXPECT_TRUE(single.GetAvatarElementData()->GetIsWinner());
    EXPECT_EQ(single.GetRITWinningsDelayMs(), -1);
}

TEST(SeatEvents, EmoticonsAndFreeBlinds)
{
    CSeatData seat;
    seat.SetSeatData(Player(false));
    CAvatarElementData* avatar = seat.GetAvatarElementData();
    SignalCount shows(avatar, &CAvatarElementData::signalShowHideEmoticonAnimation);
    seat.ShowPlayerEmoticon(QUrl("qrc:/Images/Emoticons/tbl_emoticon_1"), "emoji_phrase_100_txt", 3000, 4, 20);
    seat.ShowPlayerEmoticon(QUrl("qrc:/Images/Emoticons/tbl_emoticon_2"), "", 3000, 4, 20);
    EXPECT_EQ(shows.count(), 1); // the second replaces, without restarting
    EXPECT_EQ(avatar->GetEmoticonImageURL(), QUrl("qrc:/Images/Emoticons/tbl_emoticon_2"));
    EXPECT_FALSE(avatar->GetEmoticonHasPhrase());
    seat.ShowTableAnimationEmoticon(QUrl("qrc:/x"), 1000, 0); // one already shows
    EXPECT_EQ(avatar->GetEmoticonImageURL(), QUrl("qrc:/Images/Emoticons/tbl_emoticon_2"));

    SignalCount fresh(avatar, &CAvatarElementData::signalShowNewFreeBlinds);
    SAvatarSettings settings;
    settings.m_bOtherAnimations = true;
    seat.UpdateSettings(settings);
    seat.NewFreeBlinds(0, 0);
    EXPECT_EQ(fresh.count(), 0);
    seat.NewFreeBlinds(0, 2);
    EXPECT_EQ(fresh.count(), 1);
    seat.SetFreeBlinds(1, 2, true, false, 4);
    EXPECT_EQ(avatar->GetFreeBlindsMinPlayers(), 4);
    EXPECT_TRUE(avatar->GetFreeBlindsTooltipTitle().contains(QStringLiteral("{ref:and_txt}")));
}

TEST(SeatEvents, ThrowablesTargetAndHeroHit)
{
    CThrowablesData throwables;
    SignalCount cancels(&throwables, &CThrowablesData::signalCancelHit);
    SignalCount closes(&throwables, &CThrowablesData::signalForceClose);
    CSeatData hero;
    hero.SetSeatData(Player(true));
    hero.SetSeatIndex(2);
    hero.SetThrowablesData(&throwables);
    hero.slotThrowablesShowTarget();
    hero.slotThrowablesHideTarget(2); // its own index: stays
    EXPECT_TRUE(hero.GetThrowableTargetActive());
    hero.slotThrowablesHideTarget(4);
    EXPECT_FALSE(hero.GetThrowableTargetActive());
    EXPECT_EQ(cancels.count(), 1);
    emit hero.signalThrowablesCloseTarget();
    EXPECT_EQ(cancels.count(), 2);
    hero.AddCards({}, false, true, CCardsElementData::kReasonAdd);
    EXPECT_EQ(closes.count(), 1);

    CSeatData occupied;
    occupied.SetSeatData(Player(false));
    occupied.slotThrowablesShowTarget();
    occupied.slotThrowablesCancelHit();
    EXPECT_TRUE(occupied.GetThrowableTargetActive());
    CSeatData open;
    open.slotThrowablesShowTarget();
    open.slotThrowablesCancelHit();
    EXPECT_FALSE(open.GetThrowableTargetActive());
}

TEST(SeatEvents, SeatRecordReachesHudBadgeAndHistory)
{
    CSeatData seat;
    seat.GetAvatarElementData()->SetServiceEnableBadges(true);
    SAvatarSettings settings;
    settings.m_bEnableBadges = true;
    seat.UpdateSettings(settings);
    SSeatData data = Player(true);
    data.m_SelectedBadge.m_sBadgeKey = "flop10";
    data.m_SelectedBadge.m_bBadgeActive = true;
    data.m_bHasActionsHistory = true;
    data.m_vecActionsHistory = {SActionHistoryData{1, {2, 3}}};
    seat.SetSeatData(data);
    CAvatarElementData* avatar = seat.GetAvatarElementData();
    EXPECT_TRUE(avatar->HasActiveBadge());
    EXPECT_TRUE(avatar->GetHudData()->GetIsItMe());
    EXPECT_EQ(avatar->GetHudData()->GetHeaderText(), QStringLiteral("hud_my_lifetime_statistics_txt"));
    ASSERT_EQ(avatar->GetHudData()->GetActionHistoryModel()->size(), 4);
    EXPECT_EQ(avatar->GetHudData()->GetActionHistoryModel()->at(0)->GetRoundActionsModel()->size(), 1);
}

TEST(SeatEvents, TimeAtTheTable)
{
    CSeatData seat;
    SSeatData data = Player(false);
    data.m_bHasSessionTime = true;
    data.m_llSessionStart = 1'700'000'000;
    seat.SetSeatData(data);
    seat.UpdateSessionTime(1'700'000'000 + 3725);
    EXPECT_EQ(seat.GetSessionTime(), QStringLiteral("{ref:player_table_session_timer_txt}1 {ref:poker_hour_txt} "
                                                   "{ref:and_txt} 2 {ref:poker_minutes_txt}"));
    seat.UpdateSessionTime(1'700'000'000 + 59);
    EXPECT_EQ(seat.GetSessionTime(), QStringLiteral("{ref:player_table_session_timer_txt}0 {ref:poker_hours_txt} "
                                                   "{ref:and_txt} 0 {ref:poker_minutes_txt}"));
    seat.UpdateSessionTime(1'700'000'000 - 5);
    EXPECT_TRUE(seat.GetSessionTime().isEmpty());
}

