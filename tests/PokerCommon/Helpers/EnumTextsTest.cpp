#include "PokerCommon/Helpers/EnumTexts.h"

#include <gtest/gtest.h>

namespace {
ETableActionCodes A(int v) { return static_cast<ETableActionCodes>(v); }
ETableGametype G(int v) { return static_cast<ETableGametype>(v); }
} // namespace

TEST(EnumTexts, TableActions)
{
    struct { int code; const char* name; const char* label; } cases[] = {
        {0, "fold", "btn_fold_txt"}, {1, "post_sblind", "table_pz_small_blind_txt"},
        {2, "post_bblind", "table_pz_big_blind_txt"}, {3, "call", "action_call_txt"}, {4, "check", "btn_check_txt"},
        {5, "bet", "action_bet_txt"}, {6, "raise", "bet_type_raise_short_txt"}, {7, "all_in", "table_pz_all_in_txt"},
        {8, "wait_for_bb", "table_pz_wait_for_bb_txt"}, {9, "sit_out", ""}, {10, "check_fold", "btn_fold_txt"},
        {15, "ante", "games_tab_filter_more_ante_txt"}, {16, "bring_in", "hh_bring_in_txt"},
        {18, "pass", "btn_fold_txt"}, {23, "raise_to", "bet_type_raise_short_txt"},
        {28, "speed_fold_and_watch", "btn_fold_txt"}, {29, "action_code_29", ""},
        {30, "fold_skip_to_deal", ""}, {38, "raise_to_2", ""}, {46, "post_flop_4", ""}, {52, "wait_for_bb", ""},
        {57, "sit_in", ""}, {60, "speed_fold_and_watch_on_check", ""}, {61, "action_code_61", ""},
        {66, "action_code_66", ""}, {67, "global_sit_out_next_hand_all_tables", ""}, {70, "global_deal_me_in", ""},
        {71, "action_code_71", ""}, {-1, "action_code_-1", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetTableActionString(A(c.code)), c.name) << c.code;
        EXPECT_EQ(GetActionString(A(c.code)), c.label) << c.code;
    }
}

TEST(EnumTexts, GameAndBetTypes)
{
    struct { int type; const char* l; const char* s; int cards; bool hs; bool discard; } cases[] = {
        {1, "game_type_holdem_txt", "game_type_holdem_short_txt", 2, true, false},
        {2, "game_type_omaha_txt", "game_type_omaha_txt", 4, true, false},
        {6, "game_type_5_card_draw_txt", "game_type_5_card_draw_short_txt", 5, true, true},
        {13, "game_type_razz_txt", "game_type_razz_txt", 5, false, false},
        {14, "game_type_7card_stud_hl_txt", "game_type_7card_stud_hl_short_txt", 7, false, false},
        {19, "game_type_2_7_triple_draw_txt", "game_type_2_7_triple_draw_short_txt", 5, false, true},
        {17, "", "", 0, false, false}, {7, "", "", 0, false, false}};
    for (const auto& c : cases) {
        EXPECT_STREQ(GameTypeToStr(G(c.type), false), c.l) << c.type;
        EXPECT_STREQ(GameTypeToStr(G(c.type), true), c.s) << c.type;
        EXPECT_EQ(GetNumberOfCardsForGameType(G(c.type)), c.cards) << c.type;
        EXPECT_EQ(GetHandStrengthAvailable(G(c.type)), c.hs) << c.type;
        EXPECT_EQ(GetHasDiscardCardsFeature(G(c.type)), c.discard) << c.type;
    }
    EXPECT_STREQ(BetTypeToStr(static_cast<EBetType>(3), true), "bet_type_raise_txt");
    EXPECT_STREQ(BetTypeToStr(static_cast<EBetType>(3), false), "bet_type_raise_short_txt");
    EXPECT_STREQ(BetTypeToStr(static_cast<EBetType>(2), true), "bet_type_nolimit_short_txt");
    EXPECT_STREQ(BetTypeToStr(static_cast<EBetType>(12), false), "bet_type_all_in_or_fold_txt");
    EXPECT_STREQ(BetTypeToStr(static_cast<EBetType>(4), false), "");
}

TEST(EnumTexts, SideGameNotifications)
{
    auto T = [](int v) { return static_cast<ENotificationType>(v); };
    auto M = [](int v) { return static_cast<EPokerModules>(v); };
    EXPECT_EQ(GetNotificationTypeText(T(0), M(300)), "");
    EXPECT_EQ(GetNotificationTypeText(T(0), M(333)), "poker_bingo_new_card_received_notification_txt");
    EXPECT_EQ(GetNotificationTypeText(T(0), M(329)), "missions_notifications_new_mission_txt");
    EXPECT_EQ(GetNotificationTypeText(T(12), M(323)), "river_jackpot_card_collected_notification_txt");
    EXPECT_EQ(GetNotificationTypeText(T(12), M(329)), "");
    EXPECT_EQ(GetNotificationTypeTextMissions(T(11)), "missions_notification_optin");
    EXPECT_EQ(GetNotificationTypeTextPokerBingo(T(15)), "poker_bingo_card_completed_notification_txt");
    EXPECT_EQ(DecodeKMBDescription(static_cast<EEliminationType>(2)),
              "kalvira_mystery_bounty_any_elimination_description_txt");
    EXPECT_EQ(DecodeKMBDescription(static_cast<EEliminationType>(3)), "");
}

TEST(EnumTexts, MiscTables)
{
    EXPECT_EQ(GetJackpotTypeTxt(3), "vallorin_jackpot_animation_txt");
    EXPECT_EQ(GetJackpotTypeTxt(4), "N/A");
    auto S = [](int v) { return static_cast<ESocketDebugType>(v); };
    EXPECT_EQ(GetSocketDebugTypeString(S(1)), "onConnect");
    EXPECT_EQ(GetSocketDebugTypeString(S(10)), "urlOK");
    EXPECT_EQ(GetSocketDebugTypeString(S(11)), "11");
    EXPECT_EQ(GetSocketDebugTypeString(S(-1)), "-1");

    struct { int nav; int module; } nav[] = {{1, 121}, {5, 138}, {9, 113}, {16, 143}, {17, 14}, {21, 0}, {22, 10},
                                             {24, 142}, {1000, 139}, {1001, 15}, {25, 0}, {0, 0}};
    for (const auto& c : nav)
        EXPECT_EQ(DecodeNavigationType(static_cast<ELobbyNavigationType>(c.nav)), c.module) << c.nav;

    const int weights[] = {0, 1, 0, 3, 2, 0};
    for (int s = 0; s <= 5; ++s)
        EXPECT_EQ(DecodeThrowableStatusWeight(static_cast<EPlayerTrophyStatus>(s)), weights[s]) << s;

    EXPECT_TRUE(ComapreTwoContexts(6, 2));
    EXPECT_FALSE(ComapreTwoContexts(6, 3));
    EXPECT_TRUE(ComapreTwoContexts(0, 0));
    EXPECT_EQ(GetBtnDialogTextKey(3), "custom_btn_text_3");
    EXPECT_EQ(GetDefaultNoteLabelName(1), "notes_editor_custom_label_1_txt");
    EXPECT_EQ(GetDefaultNoteLabelName(9), "");
    EXPECT_EQ(GetDefaultNoteLabelName(0), "");
}
