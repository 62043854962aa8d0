#pragma once

#include <string>
#include <utility>
#include <vector>

// Texts shared by the configuration store and the URL and casino code.
namespace PokerConfigConstants
{
inline const std::string casinoExcludedDevices = "casino_excluded_devices";
inline const std::string name = "name";
inline const std::string mobileQtCasinoGallery = "mobile_qt_casino_gallery";
inline const std::string mobileQtCasinoGame = "mobile_qt_casino_game";
inline const std::string mobileQtCasinoGameDezu = "mobile_qt_casino_game_dezu";
inline const std::string mobileQtCasinoGamePop = "mobile_qt_casino_game_pop";
inline const std::string pokerNativeWrappedLiveUrl = "poker_native_wrapped_live_url";
inline const std::string mobileQtCasinoGameNative = "mobile_qt_casino_game_native";
inline const std::string mobileCasinoRcTemplate = "mobile_casino_rc_template";
inline const std::string urlId = "urlid";
inline const std::string mobileMissions = "mobile_missions";
inline const std::string orientationType = "orientation_type";
inline const std::string portrait = "portrait";
inline const std::string landscape = "landscape";
// The platform a "clientplatform" attribute must name for an item to load.
inline const std::string desktop = "desktop";

// URL ids of the desktop client and their mobile counterparts.
inline const std::vector<std::pair<std::string, std::string>> urlIdPairs = {
    {"deposit", "mobile_deposit"},
    {"deposit_limit", "mobile_deposit_limit"},
    {"balance-transfer", "mobile_funds_trans"},
    {"transactions", "mobile_history"},
    {"withdraw", "mobile_withdraw"},
    {"comppoints", "mobile_mobile_comp_points"},
    {"support", "mobile_support"},
    {"responsiblegaming", "mobile_responsible"},
    {"main_promotions", "mobile_main_promotions"},
    {"bonus_terms", "mobile_bonus_terms"},
    {"history", "gamehistoryclient"},
    {"share", "mobile_share"},
    {"bank", "mobile_bank"},
    {"link_responsible", "link_responsible"},
    {"link_legal_half", "link_legal_half"},
    {"link_legal_aams", "link_legal_aams"},
    {"link_legal_18", "link_legal_18"},
    {"link_regolamento", "link_regolamento"},
    {"link_help", "link_help"},
    {"link_18", "link_18"},
    {"link_mga", "link_mga"},
    {"link_rg", "link_rg"},
    {"link_stop_spillet", "link_stop_spillet"},
    {"link_spil_med_omtanke", "link_spil_med_omtanke"},
    {"link_rofus", "link_rofus"},
    {"link_adr", "link_adr"},
    {"link_agog", "link_agog"},
    {"link_kansspel", "link_kansspel"},
    {"link_18plus", "link_18plus"},
    {"link_vergunninghouder", "link_vergunninghouder"},
    {"kvxdesktop_responsible", "kvxdesktop_responsible"},
    {"regulation_pt_self_exclusion", "regulation_pt_self_exclusion"},
    {"regulation_pt_player_protection", "regulation_pt_player_protection"},
    {"regulation_ro_onjn", "regulation_ro_onjn"},
    {"regulation_ro_rg", "regulation_ro_rg"},
    {"regulation_ro_cp", "regulation_ro_cp"},
    {"reg_se_spelpaus", "reg_se_spelpaus"},
    {"reg_se_spelgranser", "reg_se_spelgranser"},
    {"reg_se_sjalvtest", "reg_se_sjalvtest"},
    {"gambling_commission", "gambling_commission"},
    {"mobile_help", "mobile_help"},
    {"invite_friend", "invite_friend"},
};
} // namespace PokerConfigConstants
