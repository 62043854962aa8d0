// One avatar through a hand (identity and stack are in SeatDataTest): action labels and their
// display times, winners and cash-outs, the countdowns (driven tick by tick
// through the timers' slots, never by waiting), the run-it-twice emotion,
// emoticons, free blinds and the overlays it owns.
#include "table/Models/CAvatarElementData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::SignalCount;

namespace {

QString Money(long long amount)
{
    return QString::fromStdString(MoneyFormat(amount, EMoneyFormat(1), "", MoneyFormatSettings().useThousandsSeparator,
                                              true, false, false));
}

// Records the turn-alert pairs and alert sounds of one avatar.
struct AlertLog
{
    explicit AlertLog(CAvatarElementData& avatar)
    {
        QObject::connect(&avatar, &CAvatarElementData::signalAlertTimeOut,
                         [this](bool show, bool sound) { alerts.emplace_back(show, sound); });
        QObject::connect(&avatar, &CAvatarElementData::signalAlertSound, [this] { ++sounds; });
    }
    std::vector<std::pair<bool, bool>> alerts;
    int sounds = 0;
};

} // namespace

TEST(AvatarElementData, ActionLabelsAndStates)
{
    struct Row
    {
        int code;
        const char* label;
        bool folded;
        bool allIn;
    };
    const Row rows[] = {
        {0, "btn_fold_txt", true, false},        {25, "btn_fold_txt", false, false},
        {28, "btn_fold_txt", true, false},       {1, "table_pz_small_blind_txt", false, false},
        {2, "table_pz_big_blind_txt", false, false}, {3, "action_call_txt", false, false},
        {11, "action_call_txt", false, false},   {4, "btn_check_txt", false, false},
        {14, "action_bet_txt", false, false},    {23, "bet_type_raise_short_txt", false, false},
        {7, "table_pz_all_in_txt", false, true}, {8, "table_pz_wait_for_bb_txt", false, false},
        {15, "games_tab_filter_more_ante_txt", false, false}, {16, "hh_bring_in_txt", false, false},
        {9, "", false, false},                   {30, "", false, false},
    };
    for (const Row& row : rows) {
        CAvatarElementData avatar;
        SignalCount sound(&avatar, &CAvatarElementData::signalPlayActionSound);
        avatar.SetPlayerAction(row.code, 900, false, {});
        EXPECT_EQ(avatar.GetPlayerAction(), QString::fromLatin1(row.label)) << row.code;
        EXPECT_EQ(avatar.GetIsFolded(), row.folded) << row.code;
        EXPECT_EQ(avatar.GetIsAllIn(), row.allIn) << row.code;
        EXPECT_TRUE(avatar.GetIsPlayerActionActive()) << row.code;
        EXPECT_EQ(sound.count(), 1) << row.code;
        EXPECT_EQ(avatar.GetPlayerChips(), 900);
    }

    // A draw names the discarded cards, or stands pat.
    CAvatarElementData avatar;
    SPlayerActionData discard;
    discard.m_iDiscardedCards = 2;
    avatar.SetPlayerAction(29, 900, false, discard);
    EXPECT_EQ(avatar.GetPlayerAction(), QStringLiteral("action_discard_cards_txt"));
    ASSERT_EQ(avatar.GetPlayerActionParams().size(), 1);
    EXPECT_EQ(avatar.GetPlayerActionParams()[0].toMap().value("@sDiscardCardsCount").toString(), QStringLiteral("2"));
    avatar.SetPlayerAction(29, 900, false, {});
    EXPECT_EQ(avatar.GetPlayerAction(), QStringLiteral("action_button_stand_pat_txt"));
    ASSERT_EQ(avatar.GetPlayerActionParams().size(), 1);
    EXPECT_EQ(avatar.GetPlayerActionParams()[0].toMap().value("@sDiscardCardsCount").toString(), QStringLiteral("0"));
    avatar.SetPlayerAction(3, 900, false, {});
    EXPECT_TRUE(avatar.GetPlayerActionParams().isEmpty());
}

TEST(AvatarElementData, ActionDisplayTimes)
{
    CAvatarElementData avatar;
    // The display timer is the one with the action's slot; read it through
    // what the label does when it fires.
    avatar.SetTableConfigurations(0);
    avatar.SetPlayerAction(0, 500, false, {});
    avatar.slotHidePlayerAction(); // a stray tick would hide it; with 0 no timer runs
    avatar.SetIsPlayerActionActive(true);
    avatar.SetPlayerAction(0, 500, false, {});
    EXPECT_TRUE(avatar.GetIsPlayerActionActive());
    EXPECT_EQ(avatar.findChildren<QTimer*>().size(), 3u);
    bool anyActive = false;
    for (QTimer* t : avatar.findChildren<QTimer*>())
        anyActive |= t->isActive() && t->isSingleShot() && t->interval() != 5000;
    EXPECT_FALSE(anyActive) << "a fold with display time 0 stays";

    auto displayInterval = [&avatar] {
        for (QTimer* t : avatar.findChildren<QTimer*>())
            if (t->isActive() && t->isSingleShot())
                return t->interval();
        return -1;
    };
    avatar.SetTableConfigurations(3000);
    avatar.SetPlayerAction(0, 500, false, {});
    EXPECT_EQ(displayInterval(), 3000);
    avatar.SetPlayerAction(3, 500, false, {});
    EXPECT_EQ(displayInterval(), 1000); // animations off
    SAvatarSettings settings;
    settings.m_bTableAnimations = true;
    avatar.UpdateSettings(settings);
    avatar.SetPlayerAction(25, 500, false, {});
    EXPECT_EQ(displayInterval(), 1500);
    avatar.SetPlayerAction(7, 500, false, {});
    EXPECT_EQ(displayInterval(), -1); // all-in stays

    // Without its label an action still plays its sound, moves the stack and ends the countdown.
    avatar.StartInputEvent(15);
    SignalCount sound(&avatar, &CAvatarElementData::signalPlayActionSound);
    avatar.SetPlayerAction(0, 300, true, {});
    EXPECT_EQ(sound.count(), 1);
    EXPECT_FALSE(avatar.GetIsPlayerActionActive());
    EXPECT_EQ(avatar.GetPlayerAction(), QStringLiteral("table_pz_all_in_txt"));
    EXPECT_TRUE(avatar.GetIsFolded());
    EXPECT_FALSE(avatar.GetIsAllIn());
    EXPECT_FALSE(avatar.IsCountdownRunning());
}

TEST(AvatarElementData, WinnersAddUpUnlessASidePotWasShown)
{
    CAvatarElementData avatar;
    avatar.SetBigBlind(100);
    avatar.ShowWinnerEvent(1300, 300, 2);
    avatar.ShowWinnerEvent(1500, 200, 2);
    EXPECT_EQ(avatar.GetPlayerWinnerMoney(), QStringLiteral("+ ") + Money(500));
    EXPECT_TRUE(avatar.GetIsWinner());
    EXPECT_TRUE(avatar.GetShowExposionAnimation());
    EXPECT_EQ(avatar.GetPlayerAction(), QStringLiteral("table_pz_winner_txt"));

    CAvatarElementData side;
    side.ShowSidePotWinner(1300, 300, true);
    side.ShowWinnerEvent(1500, 200, -1);
    EXPECT_EQ(side.GetPlayerWinnerMoney(), QStringLiteral("+ ") + Money(200));
    EXPECT_FALSE(side.GetShowExposionAnimation());
    side.slotHideSidePotWinnerTimeout();
    EXPECT_FALSE(side.GetIsWinner());

    // A first win of 0 shows the label without amount or animation.
    CAvatarElementData zero;
    zero.ShowWinnerEvent(1000, 0, -1);
    EXPECT_TRUE(zero.GetIsWinner());
    EXPECT_TRUE(zero.GetIsPlayerActionActive());
    EXPECT_FALSE(zero.GetShowWinnerAnimation());
    EXPECT_TRUE(zero.GetPlayerWinnerMoney().isEmpty());

    // Run it twice: the amount, but the label only per board.
    CAvatarElementData rit;
    rit.SetIsRITStarted(true);
    rit.ShowWinnerEvent(1000, 400, -1);
    EXPECT_FALSE(rit.GetPlayerWinnerMoney().isEmpty());
    EXPECT_FALSE(rit.GetIsPlayerActionActive());
    rit.ShowWinnerLabel();
    EXPECT_TRUE(rit.GetIsPlayerActionActive());

    // The next hand clears the winner state and refreshes the stack from the stored chips.
    avatar.StartEvent();
    EXPECT_FALSE(avatar.GetIsWinner());
    EXPECT_TRUE(avatar.GetPlayerWinnerMoney().isEmpty());
    EXPECT_EQ(avatar.GetAccumulatedWin(), 0);
    EXPECT_EQ(avatar.GetPlayerMoney(), Money(1500));
}

TEST(AvatarElementData, UncalledBetsAndCashOutBlink)
{
    CAvatarElementData avatar;
    avatar.SetPlayerAction(7, 0, false, {});
    avatar.UpdatePlayerUncalledBets(0);
    EXPECT_TRUE(avatar.GetIsAllIn()); // still nothing behind
    avatar.UpdatePlayerUncalledBets(250);
    EXPECT_FALSE(avatar.GetIsAllIn());
    EXPECT_EQ(avatar.GetPlayerChips(), 250);

    std::vector<bool> border;
    QObject::connect(&avatar, &CAvatarElementData::signalIsBlinkingBorderActiveChanged,
                     [&] { border.push_back(avatar.GetIsBlinkingBorderActive()); });
    avatar.UpdateAICTPlayerChips(800, 550, true);
    EXPECT_TRUE(avatar.GetIsCashout());
    EXPECT_EQ(avatar.GetPlayerWinnerMoney(), QStringLiteral("+ ") + Money(550));
    for (int i = 0; i < 3; ++i)
        avatar.slotTimeoutAICTChipsUpdateTimerTriggered();
    EXPECT_EQ(border, (std::vector<bool>{true, false, true, false}));
    avatar.slotHideCashoutWinnerTimeout();
    EXPECT_FALSE(avatar.GetIsCashout());
    EXPECT_FALSE(avatar.GetShowWinnerAnimation());
}

TEST(AvatarElementData, AllInOutsPanel)
{
    CAvatarElementData avatar;
    SGameCard a;
    a.m_iRank = 12;
    a.m_iSuit = 0;
    a.m_bAllInOutCard = true;
    SGameCard b = a;
    b.m_iSuit = 2;
    avatar.SetPlayerAllInOuts(true, 2, {a, b});
    EXPECT_TRUE(avatar.GetAllInOutsActive());
    EXPECT_EQ(avatar.GetAllInOutsCardsModel()->size(), 2);
    EXPECT_EQ(avatar.GetAllInOutsTextID(), QStringLiteral("all_in_outs_count_txt"));
    EXPECT_EQ(avatar.GetAllInOutsCount(), QStringLiteral("2"));
    avatar.SetPlayerAllInOuts(true, 1, {a});
    EXPECT_EQ(avatar.GetAllInOutsCardsModel()->size(), 1);
    EXPECT_EQ(avatar.GetAllInOutsTextID(), QStringLiteral("all_in_out_count_txt"));
    avatar.SetPlayerAllInOuts(true, 3, {}); // no cards only hides
    EXPECT_FALSE(avatar.GetAllInOutsActive());
    EXPECT_EQ(avatar.GetAllInOutsCardsModel()->size(), 1);
}

TEST(AvatarElementData, ActionCountdownAtNormalAndTurboTables)
{
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo);
        CAvatarElementData avatar;
        SAvatarSettings settings;
        settings.m_bSoundTimeOut = true;
        settings.m_bColorTimeOut = true;
        avatar.UpdateSettings(settings);
        avatar.SetIsTurbo(turbo);
        AlertLog log(avatar);
        std::vector<QString> shown;
        std::vector<int> intervals;
        QObject::connect(&avatar, &CAvatarElementData::signalPlayerTimerChanged,
                         [&] { shown.push_back(avatar.GetPlayerTimer()); });
        avatar.StartInputEvent(15);
        EXPECT_EQ(avatar.GetTimerAnimationTimeout(), 15000);
        EXPECT_EQ(avatar.GetTimerSectionAnimationTimeout(), 3000);
        int ticks = 0;
        while (avatar.IsCountdownRunning() && ticks < 100) {
            intervals.push_back(avatar.GetTickInterval());
            avatar.slotTimeoutTimerTriggered();
            ++ticks;
        }
        const int threshold = turbo ? 4 : 8;
        // Whole seconds down to the threshold, then two half ticks a second, then the closing tick.
        EXPECT_EQ(ticks, (15 - threshold) + 2 * threshold + 1);
        EXPECT_EQ(shown.size(), 16u); // "15" at the start, then each second down to "0"
        EXPECT_EQ(shown.back(), QStringLiteral("0"));
        EXPECT_EQ(log.sounds, turbo ? 1 : 2);
        EXPECT_EQ(log.alerts.back(), std::make_pair(false, false));
        EXPECT_FALSE(avatar.GetIsPlayerTimerActive());
        EXPECT_EQ(avatar.GetTickInterval(), 1000);
        // The sound flag of the turn alert is raised only in the threshold second.
        int soundFlags = 0;
        for (const auto& [show, sound] : log.alerts)
            soundFlags += sound;
        EXPECT_EQ(soundFlags, 2);
    }
}

TEST(AvatarElementData, CountdownWithoutTurboSettingEndsAfterOneHalfTick)
{
    CAvatarElementData avatar;
    AlertLog log(avatar);
    avatar.StartInputEvent(3);
    int ticks = 0;
    while (avatar.IsCountdownRunning() && ticks < 20) {
        avatar.slotTimeoutTimerTriggered();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3 + 1); // "2", "1", "0" with the turn alert at 500 ms, then the end
    ASSERT_EQ(log.alerts.size(), 2u);
    EXPECT_EQ(log.alerts[0], std::make_pair(false, false)); // both gates off
}

TEST(AvatarElementData, TimeBanksAndBackground)
{
    CAvatarElementData avatar;
    avatar.StartInputEvent(12);
    avatar.slotAppDidEnterForeground(QVariant(qlonglong(5)));
    avatar.slotTimeoutTimerTriggered();
    EXPECT_EQ(avatar.GetPlayerTimer(), QStringLiteral("6"));
    avatar.slotAppDidEnterForeground(QVariant(qlonglong(20)));
    avatar.slotTimeoutTimerTriggered();
    EXPECT_FALSE(avatar.IsCountdownRunning());

    AlertLog log(avatar);
    avatar.ShowTimeBank(true, 10);
    EXPECT_TRUE(avatar.GetIsDisconnectionTimeBankActive());
    avatar.StartInputEvent(15); // ignored during the disconnection time bank
    EXPECT_EQ(avatar.GetPlayerTimer(), QStringLiteral("10"));
    avatar.StopTimers();
    EXPECT_TRUE(log.alerts.empty()); // no turn alert for a time bank
    EXPECT_FALSE(avatar.GetIsDisconnectionTimeBankActive());

    avatar.ShowTimeBank(false, 9);
    int ticks = 0;
    while (avatar.IsCountdownRunning() && ticks < 50) {
        avatar.slotTimeoutTimerTriggered();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(log.sounds, 1);
    EXPECT_FALSE(avatar.GetIsTimeBankActive());
    EXPECT_TRUE(log.alerts.empty());
}

TEST(AvatarElementData, RunItTwiceEmotionAndIndicator)
{
    CAvatarElementData avatar;
    SignalCount start(&avatar, &CAvatarElementData::signalStartShowRITEmo);
    avatar.SetRITEmo(1, 0, "table_tab_run_it_twice_txt", 10);
    EXPECT_EQ(avatar.GetRITEmoUrl(), QUrl("qrc:/Images/RITEmo/rit_emoticon_2"));
    EXPECT_TRUE(avatar.GetEmoStateTextActive());
    EXPECT_FALSE(avatar.GetShowIndicatorTimeout()); // only kind 0 counts down
    avatar.SetRITEmo(1, 0, "", 0);
    EXPECT_EQ(start.count(), 1); // same emotion: text updated, not restarted

    avatar.SetRITEmo(0, 0, "", 3);
    EXPECT_EQ(avatar.GetIndicatorTime(), QStringLiteral("3"));
    EXPECT_EQ(avatar.GetIndicatorAnimationTimeout(), 3000);
    EXPECT_EQ(avatar.GetIndicatorSectionAnimationTimeout(), 600);
    avatar.slotIndicatorTimeoutTriggered();
    EXPECT_EQ(avatar.GetIndicatorTime(), QStringLiteral("2"));
    avatar.slotIndicatorTimeoutTriggered();
    EXPECT_EQ(avatar.GetIndicatorTime(), QStringLiteral("1"));
    EXPECT_TRUE(avatar.GetShowIndicatorTimeout());
    avatar.slotIndicatorTimeoutTriggered();
    EXPECT_FALSE(avatar.GetShowIndicatorTimeout());

    avatar.SetRITEmo(9, 0, "", 0);
    EXPECT_FALSE(avatar.GetShowRITEmo());
    EXPECT_TRUE(avatar.GetRITEmoUrl().isEmpty());
}

TEST(AvatarElementData, EmoticonCycle)
{
    CAvatarElementData avatar;
    std::vector<bool> shows;
    QObject::connect(&avatar, &CAvatarElementData::signalShowHideEmoticonAnimation,
                     [&](bool show) { shows.push_back(show); });
    avatar.SetEmoticonActive(true);
    avatar.StartEmoticonTimer(0);
    avatar.StartEmoticonTimer(800); // running: keeps the first interval
    EXPECT_EQ(shows, std::vector<bool>{true});
    bool fiveSeconds = false;
    for (QTimer* t : avatar.findChildren<QTimer*>())
        fiveSeconds |= t->isActive() && t->interval() == 5000;
    EXPECT_TRUE(fiveSeconds);
    avatar.slotTimeoutEmoticonTriggered();
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    emit avatar.signalHideEmoticon();
    EXPECT_FALSE(avatar.GetEmoticonActive());
    EXPECT_FALSE(avatar.IsEmoticonTimerRunning());
    avatar.slotTimeoutEmoticonTriggered(); // already hidden: nothing
    EXPECT_EQ(shows.size(), 2u);
}

TEST(AvatarElementData, FreeBlindsTooltipAndAnimations)
{
    ScopedTestConfig config(R"(<param name="ui.color.free.blinds.counters.tooltip.bb">#ffcc00</param>
        <param name="ui.color.free.blinds.counters.tooltip.sb">#00ccff</param>)");
    CAvatarElementData avatar;
    avatar.UpdateFreeBlindsTooltipText();
    EXPECT_EQ(avatar.GetFreeBlindsTooltipTitle(), QStringLiteral("{ref:free_blinds_table_counters_tooltip_title_txt} "));
    avatar.SetCountFreeBigBlinds(2);
    avatar.UpdateFreeBlindsTooltipText();
    EXPECT_EQ(avatar.GetFreeBlindsTooltipTitle(),
              QStringLiteral("{ref:free_blinds_table_counters_tooltip_title_txt} <font color=\"#ffcc00\">2 </font>"
                             "<img src=\"qrc:/Images/tbl_freeblind_tooltip_BB\" align=\"middle\">"));
    avatar.SetCountFreeSmallBlinds(1);
    avatar.UpdateFreeBlindsTooltipText();
    EXPECT_TRUE(avatar.GetFreeBlindsTooltipTitle().endsWith(
        QStringLiteral(" {ref:and_txt} <font color=\"#00ccff\">1 </font>"
                       "<img src=\"qrc:/Images/tbl_freeblind_tooltip_SB\" align=\"middle\">")));

    SignalCount posted(&avatar, &CAvatarElementData::signalShowPostedFreeBlinds);
    SignalCount small(&avatar, &CAvatarElementData::signalSmallBlindsChanged);
    avatar.ShowPostFreeBlinds();
    avatar.FreeBlindsChanged(true, true);
    EXPECT_EQ(posted.count() + small.count(), 0); // other animations off
    SAvatarSettings settings;
    settings.m_bOtherAnimations = true;
    avatar.UpdateSettings(settings);
    avatar.ShowPostFreeBlinds();
    avatar.FreeBlindsChanged(true, false);
    EXPECT_EQ(posted.count(), 1);
    EXPECT_EQ(small.count(), 1);
}

TEST(AvatarElementData, ResetEmptiesStackTextsAndOverlays)
{
    CAvatarElementData avatar;
    avatar.SetServiceEnableBadges(true);
    SAvatarSettings settings;
    settings.m_bEnableBadges = true;
    avatar.UpdateSettings(settings);
    SSelectedBadge badge;
    badge.m_sBadgeKey = "flop10";
    badge.m_bBadgeActive = true;
    avatar.SetBadgeNamePlateData(badge);
    EXPECT_TRUE(avatar.HasActiveBadge());
    avatar.SetMysteryBountyStartAnimation();
    avatar.SetPlayerChips(1200);
    avatar.ShowWinnerEvent(1500, 300, -1);
    avatar.StartInputEvent(10);

    avatar.ResetAvatarElement();
    EXPECT_TRUE(avatar.GetPlayerMoney().isEmpty());
    EXPECT_TRUE(avatar.GetPlayerMoneyInBB().isEmpty());
    EXPECT_TRUE(avatar.GetPlayerWinnerMoney().isEmpty());
    EXPECT_FALSE(avatar.GetIsWinner());
    EXPECT_FALSE(avatar.IsCountdownRunning());
    EXPECT_FALSE(avatar.HasActiveBadge());
    EXPECT_FALSE(avatar.GetMysteryBountyAvatarData()->GetNoteActive());
    EXPECT_EQ(avatar.GetAvatarImageURL(), QUrl("qrc:/Images/Avatars/avatar-00"));
}
