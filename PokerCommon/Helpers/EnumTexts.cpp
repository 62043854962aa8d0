#include "PokerCommon/Helpers/EnumTexts.h"

namespace {

struct SActionTexts
{
    const char* name;
    const char* label;
};

const SActionTexts kActions[] = {
    {"fold", "btn_fold_txt"},                    // 0
    {"post_sblind", "table_pz_small_blind_txt"},
    {"post_bblind", "table_pz_big_blind_txt"},
    {"call", "action_call_txt"},
    {"check", "btn_check_txt"},
    {"bet", "action_bet_txt"},                   // 5
    {"raise", "bet_type_raise_short_txt"},
    {"all_in", "table_pz_all_in_txt"},
    {"wait_for_bb", "table_pz_wait_for_bb_txt"},
    {"sit_out", ""},
    {"check_fold", "btn_fold_txt"},              // 10
    {"call_any", "action_call_txt"},
    {"bet_any", "action_bet_txt"},
    {"raise_any", "bet_type_raise_short_txt"},
    {"bet_pot", "action_bet_txt"},
    {"ante", "games_tab_filter_more_ante_txt"},  // 15
    {"bring_in", "hh_bring_in_txt"},
    {"submit", ""},
    {"pass", "btn_fold_txt"},
    {"ready_for_game", ""},
    {"action_in", ""},                           // 20
    {"action_out", ""},
    {"action_bid", ""},
    {"raise_to", "bet_type_raise_short_txt"},
    {"challenge", ""},
    {"speed_fold", "btn_fold_txt"},              // 25
    {"fold_any_bet", ""},
    {"check_speed_fold", ""},
    {"speed_fold_and_watch", "btn_fold_txt"},
    {nullptr, ""},                               // 29
    {"fold_skip_to_deal", ""},                   // 30
    {"last", ""},
    {"use_timebank", ""},
    {"show", ""},
    {"muck", ""},
    {"small_bet", ""},                           // 35
    {"big_bet", ""},
    {"complete", ""},
    {"raise_to_2", ""},
    {"pre_flop_1", ""},
    {"pre_flop_2", ""},                          // 40
    {"pre_flop_3", ""},
    {"pre_flop_4", ""},
    {"post_flop_1", ""},
    {"post_flop_2", ""},
    {"post_flop_3", ""},                         // 45
    {"post_flop_4", ""},
    {"sit_out_next_hand", ""},
    {"sit_out_next_bb", ""},
    {"sit_out_next_hand_all_tables", ""},
    {"sit_out_next_bb_all_tables", ""},          // 50
    {"sit_in_all_tables", ""},
    {"wait_for_bb", ""},
    {"auto_rebuy", ""},
    {"auto_addon", ""},
    {"auto_early_rebuy", ""},                    // 55
    {"auto_double_rebuy", ""},
    {"sit_in", ""},
    {"fold_on_check", ""},
    {"speed_fold_on_check", ""},
    {"speed_fold_and_watch_on_check", ""},       // 60
    {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, // 61-66
    {"global_sit_out_next_hand_all_tables", ""}, // 67
    {"global_sit_out_next_bb_all_tables", ""},
    {"global_sit_in", ""},
    {"global_deal_me_in", ""},                   // 70
};
constexpr int kActionCount = static_cast<int>(sizeof(kActions) / sizeof(kActions[0]));

struct SGameTypeInfo
{
    int type;
    const char* longId;
    const char* shortId;
    int cards;
    bool handStrength;
    bool discard;
};

const SGameTypeInfo kGameTypes[] = {
    {1, "game_type_holdem_txt", "game_type_holdem_short_txt", 2, true, false},
    {2, "game_type_omaha_txt", "game_type_omaha_txt", 4, true, false},
    {3, "game_type_omaha_hl_txt", "game_type_omaha_hl_txt", 4, true, false},
    {4, "game_type_5card_stud_txt", "game_type_5card_stud_short_txt", 5, false, false},
    {5, "game_type_7card_stud_txt", "game_type_7card_stud_short_txt", 7, false, false},
    {6, "game_type_5_card_draw_txt", "game_type_5_card_draw_short_txt", 5, true, true},
    {13, "game_type_razz_txt", "game_type_razz_txt", 5, false, false},
    {14, "game_type_7card_stud_hl_txt", "game_type_7card_stud_hl_short_txt", 7, false, false},
    {15, "game_type_soko_txt", "game_type_soko_txt", 5, false, false},
    {16, "poker_game_type_6holdem_txt", "poker_game_type_6holdem_txt", 2, true, false},
    {18, "game_type_omaha_5cards_txt", "game_type_omaha_5cards_txt", 5, true, false},
    {19, "game_type_2_7_triple_draw_txt", "game_type_2_7_triple_draw_short_txt", 5, false, true},
};

const SGameTypeInfo* GameType(ETableGametype type)
{
    for (const SGameTypeInfo& info : kGameTypes)
        if (info.type == static_cast<int>(type))
            return &info;
    return nullptr;
}

} // namespace

std::string GetTableActionString(ETableActionCodes code)
{
    const int value = static_cast<int>(code);
    if (value >= 0 && value < kActionCount && kActions[value].name)
        return kActions[value].name;
    return "action_code_" + std::to_string(value);
}

std::string GetActionString(ETableActionCodes code)
{
    const int value = static_cast<int>(code);
    return value >= 0 && value < kActionCount ? kActions[value].label : "";
}

const char* GameTypeToStr(ETableGametype type, bool shortForm)
{
    const SGameTypeInfo* info = GameType(type);
    return info ? (shortForm ? info->shortId : info->longId) : "";
}

const char* BetTypeToStr(EBetType type, bool shortForm)
{
    switch (static_cast<int>(type)) {
    case 0: return shortForm ? "bet_type_limit_short_txt" : "bet_type_limit_txt";
    case 1: return shortForm ? "bet_type_potlimit_short_txt" : "bet_type_potlimit_txt";
    case 2: return shortForm ? "bet_type_nolimit_short_txt" : "bet_type_nolimit_txt";
    case 3: return shortForm ? "bet_type_raise_txt" : "bet_type_raise_short_txt";
    case 12: return shortForm ? "bet_type_all_in_or_fold_short_txt" : "bet_type_all_in_or_fold_txt";
    default: return "";
    }
}

int GetNumberOfCardsForGameType(ETableGametype type)
{
    const SGameTypeInfo* info = GameType(type);
    return info ? info->cards : 0;
}

bool GetHandStrengthAvailable(ETableGametype type)
{
    const SGameTypeInfo* info = GameType(type);
    return info && info->handStrength;
}

bool GetHasDiscardCardsFeature(ETableGametype type)
{
    const SGameTypeInfo* info = GameType(type);
    return info && info->discard;
}

QString GetNotificationTypeText(ENotificationType type, EPokerModules module)
{
    switch (static_cast<int>(module)) {
    case 329: return GetNotificationTypeTextMissions(type);
    case 323: return GetNotificationTypeTextRiverJackpot(type);
    case 333: return GetNotificationTypeTextPokerBingo(type);
    default: return {};
    }
}

QString GetNotificationTypeTextMissions(ENotificationType type)
{
    switch (static_cast<int>(type)) {
    case 0: return QStringLiteral("missions_notifications_new_mission_txt");
    case 1: return QStringLiteral("mission_unlocked_popup_header_mission");
    case 2: return QStringLiteral("missions_notifications_mission_completed_txt");
    case 3: return QStringLiteral("missions_notifications_task_unlock_txt");
    case 4: return QStringLiteral("missions_notifications_task_completed_txt");
    case 5: return QStringLiteral("claim_your_reward_txt");
    case 10: return QStringLiteral("missions_notification_step_completed");
    case 11: return QStringLiteral("missions_notification_optin");
    default: return {};
    }
}

QString GetNotificationTypeTextRiverJackpot(ENotificationType type)
{
    switch (static_cast<int>(type)) {
    case 12: return QStringLiteral("river_jackpot_card_collected_notification_txt");
    case 13: return QStringLiteral("river_jackpot_board_reset_notification_txt");
    default: return {};
    }
}

QString GetNotificationTypeTextPokerBingo(ENotificationType type)
{
    switch (static_cast<int>(type)) {
    case 0: return QStringLiteral("poker_bingo_new_card_received_notification_txt");
    case 14: return QStringLiteral("poker_bingo_combo_completed_notification_txt");
    case 15: return QStringLiteral("poker_bingo_card_completed_notification_txt");
    default: return {};
    }
}

QString DecodeKMBDescription(EEliminationType type)
{
    switch (static_cast<int>(type)) {
    case 1: return QStringLiteral("kalvira_mystery_bounty_first_elimination_description_txt");
    case 2: return QStringLiteral("kalvira_mystery_bounty_any_elimination_description_txt");
    default: return {};
    }
}

std::string GetJackpotTypeTxt(int type)
{
    switch (type) {
    case 1: return "daily_jackpot_animation_txt";
    case 2: return "weekly_jackpot_animation_txt";
    case 3: return "vallorin_jackpot_animation_txt";
    default: return "N/A";
    }
}

QString GetSocketDebugTypeString(ESocketDebugType type)
{
    static const char* const kNames[] = {"onConnect", "onError", "onPeerVerifyError", "onSslErrors",
                                         "onReconnect", "onHeartBeatDisconnect", "internetNo", "internetYes",
                                         "urlFail", "urlOK"};
    const int value = static_cast<int>(type);
    if (value >= 1 && value <= 10)
        return QString::fromLatin1(kNames[value - 1]);
    return QString::number(value);
}

EPokerModules DecodeNavigationType(ELobbyNavigationType type)
{
    static const int kModules[] = {121, 129, 130, 131, 138, 29, 111, 112, 113, 116, 117, 118,
                                   119, 120, 140, 143, 14,  115, 13,  12,  0,   10,  141, 142};
    const int value = static_cast<int>(type);
    if (value >= 1 && value <= 24)
        return static_cast<EPokerModules>(kModules[value - 1]);
    if (value == 1000)
        return static_cast<EPokerModules>(139);
    if (value == 1001)
        return static_cast<EPokerModules>(15);
    return EPM_UNKNOWN;
}

int DecodeThrowableStatusWeight(EPlayerTrophyStatus status)
{
    switch (static_cast<int>(status)) {
    case 1: return 1;
    case 3: return 3;
    case 4: return 2;
    default: return 0;
    }
}

bool ComapreTwoContexts(long long have, long long need)
{
    return (need & ~have) == 0;
}

std::string GetBtnDialogTextKey(int n)
{
    return "custom_btn_text_" + std::to_string(n);
}

std::string GetDefaultNoteLabelName(int n)
{
    if (n < 1 || n > 8)
        return {};
    return "notes_editor_custom_label_" + std::to_string(n) + "_txt";
}

void LogNotification(ELoggerModules module, ELoggerLevels level, const char* name,
                     CPokerSharedPointer<RIraviNotification> notification, const char* text)
{
    if (!notification || static_cast<int>(notification->GetNotificationID()) == 250)
        return;
    // Every routed notification passes here: build nothing for a line that is not written.
    if (!LogWanted(module, level))
        return;
    const SModuleIdentity* identity = notification->GetModuleIdentity();
    const std::string className = notification->GetNotificationIDStr();
    Log(module, level, "%s: notificationID = %s module id[%d] code[%lld] %s\n", name ? name : "", className.c_str(),
        identity ? static_cast<int>(identity->m_eModuleType) : 0,
        identity ? static_cast<long long>(identity->m_ullModuleCode) : 0LL, text ? text : "");
}
