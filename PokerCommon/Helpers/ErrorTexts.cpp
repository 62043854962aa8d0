#include "PokerCommon/Helpers/ErrorTexts.h"

#include <map>

std::string GetDefaultErrorStringID(int code)
{
    switch (code) {
    case 2005: return "txt_poker_table_sitdown_already_sitting";
    case 2027: return "my_poker_lobby_error_dlg_system_error_txt";
    case 2118: return "restricted_for_promotions_txt";
    case 2129: return "err_rg_spain_session_limit_txt";
    case 2133: return "poker_session_timeout_logout_txt";
    case 2716: return "daily_playing_limit_error_txt";
    case 2761: return "leaderboard_registration_closed_txt";
    case 2764: return "leaderboard_is_already_full_txt";
    default: return "{ref:poker_not_supported_system_error_txt} (" + std::to_string(code) + ")";
    }
}

std::string GetTournamentRegisterResponseError(int code, bool multiEntry, bool lateRegistration)
{
    static const std::map<int, const char*> kIds = {
        {0, "poker_register_successful"},
        {6, "error_system"},
        {2027, "error_system"},
        {2036, "txt_poker_tournament_invalid_viplevel"},
        {2037, "txt_poker_tournament_register_failed"},
        {2040, "txt_poker_tournament_register_full"},
        {2041, "txt_poker_tournament_already_registered"},
        {2043, "poker_tournament_register_failed_tour_started"},
        {9514, "poker_tournament_register_failed_tour_started"},
        {2044, "txt_poker_tournament_has_ended"},
        {2045, "txt_poker_tournament_already_in_satellite"},
        {2046, "txt_poker_tournament_in_another_satellite"},
        {2047, "txt_poker_tournament_already_in_main"},
        {2050, "initial_frozen_user_err2050"},
        {2051, "final_frozen_user_err2051"},
        {2052, "txt_poker_tournament_adv_and_profile_check_fail"},
        {2116, "txt_poker_tournament_adv_and_profile_check_fail"},
        {2056, "txt_poker_tournament_invalid_password"},
        {2057, "txt_poker_player_ip_in_use_tourregister"},
        {2060, "txt_poker_tournament_restricted"},
        {2073, "txt_poker_tournament_restricted"},
        {2089, "txt_poker_tournament_restricted"},
        {2102, "txt_poker_tournament_restricted"},
        {2105, "txt_poker_tournament_restricted"},
        {2107, "txt_poker_tournament_restricted"},
        {2070, "txt_poker_fiscal_code_error_message"},
        {2071, "stake_limitation_messege"},
        {2072, "txt_poker_tournament_register_agencyrestricted"},
        {2090, "responsible_gaming_italian_temp_exclusion_txt"},
        {2091, "responsible_gaming_italian_final_exclusion_txt"},
        {2092, "responsible_gaming_italian_time_limitation_txt"},
        {2093, "responsible_gaming_italian_amount_limitation_txt"},
        {2094, "self_limitation_messege"},
        {2095, "txt_poker_errrealgamesdisabled"},
        {2097, "txt_poker_tournament_register_internalattemptingreal"},
        {2099, "poker_reject_error_message"},
        {2100, "txt_poker_tournament_register_not_enough_money"},
        {2104, "txt_poker_tournament_register_sitin_deny_conflicting_serial"},
        {2106, "tournament_self_group_not_allowed_txt"},
        {2108, "txt_poker_tournament_register_scheduleddowntime"},
        {2110, "txt_poker_tourregisterplayersrelated"},
        {2111, "txt_poker_tournament_notenoughlumits"},
        {2112, "txt_poker_tournament_badtoken"},
        {2113, "txt_poker_tournament_beginnersonly"},
        {2117, "txt_poker_country_restricted"},
        {2119, "poker_error_cant_join_games_txt"},
        {2121, "poker_tournamentregister_declined_aams_txt"},
        {2134, "txt_poker_in_self_exclusion_period"},
        {2136, "txt_poker_tournamentregister_french_vault_down"},
        {2139, "maximum_active_tables_tournaments_reached_txt"},
        {2182, "txt_poker_rg_player_under_age"},
        {2189, "error_game_activities_blocked"},
        {2444, "poker_error_no_more_seats_available_txt"},
        {2744, "poker_tournament_register_failed_no_active_token"},
        {2745, "poker_tournament_register_failed_tour_started"},
        {2746, "poker_tournament_reached_max_entries_allowed_txt"},
        {2756, "time_limit_failed_navigate_to_page_txt"},
        {2758, "time_limit_reached_time_limit_txt"},
        {8007, "txt_tournaments_not_found"},
        {9508, "poker_tournament_reached_max_reentries_allowed_txt"},
        {9509, "poker_tournament_already_has_active_entry_txt"},
    };
    if (multiEntry && (code == 2045 || code == 2047))
        return "txt_poker_tournament_already_in_satellite_multientry";
    if (lateRegistration && code == 2745)
        return "poker_tournament_register_failed_tour_started_late_reg";
    const auto it = kIds.find(code);
    return it != kIds.end() ? it->second : GetDefaultErrorStringID(code);
}

std::string GetTournamentUnregisterResponseError(int code)
{
    switch (code) {
    case 0: return "poker_unregister_successful";
    case 2042: return "error_not_reg";
    case 2043: return "txt_poker_tournament_unregister_period_is_over";
    case 2048: return "txt_poker_tournament_cannot_unregister_satelite_error";
    case 2120: return "txt_poker_tournament_unregister_failed";
    default: return GetDefaultErrorStringID(code);
    }
}

bool IsResponsibleGamingError(int code)
{
    return code == 129 || code == 737 || code == 2070 || code == 2087 || code == 2088 ||
           (code >= 2090 && code <= 2094) || (code >= 2130 && code <= 2135) || (code >= 2711 && code <= 2736);
}

bool ShowResponsibleGamingCashierOption(int code)
{
    return (code >= 2711 && code <= 2718) || code == 2724;
}

std::string GetPlayerNotesPokerErrorMessage(EPokerError code)
{
    switch (static_cast<int>(code)) {
    case 9601: return "import_notes_max_notes_count_exceeded_error";
    case 9602: return "import_notes_exceeds_file_size_error_txt";
    case 9603: return "import_notes_duplicated_nicknames_error_text";
    default: return "import_notes_corrupted_file_error_txt";
    }
}

std::string DecodeImportPlayerNotesErrorMessage(EImportPlayerNotesErrors error, const std::string& details)
{
    switch (error) {
    case EIPNE_FILE_SIZE: return "import_notes_exceeds_file_size_error_txt";
    case EIPNE_CORRUPTED_FILE: return "import_notes_corrupted_file_error_txt";
    case EIPNE_NICKNAME: return "import_notes_nickname_error_txt";
    case EIPNE_NOTE: return "import_notes_note_error_txt";
    case EIPNE_LABEL_NAME: return "import_notes_label_name_error_txt";
    case EIPNE_LABEL_COLOR: return "import_notes_label_color_error_txt";
    case EIPNE_LABELS_MAX_COUNT: return "import_notes_labels_max_count_exceeded_error_txt";
    case EIPNE_NOTES_MAX_COUNT: return "import_notes_max_notes_count_exceeded_error";
    case EIPNE_DUPLICATED_NICKNAMES:
        return "{ref:import_notes_duplicated_nicknames_error_text} {ref:notes_duplicated_nicknames_txt} " + details;
    default: return {};
    }
}

std::string GenerateWebcompFailLoadServerDebugString(const std::string& prefix, const std::string& url,
                                                     const std::string& description, int errorCode, int errorDomain)
{
    static const char* const kDomains[] = {
        "Error type is not known.",
        "Content cannot be interpreted by Qt WebEngine.",
        "Error results from a faulty network connection.",
        "Error is related to the SSL/TLS certificate.",
        "Error is related to the HTTP connection.",
        "Error is related to the FTP connection.",
        "Error is related to the DNS connection.",
    };
    std::string result = prefix + ": URL: " + url + "; errorDescription: " + description +
                         "; errorCode: " + std::to_string(errorCode) + "; errorDomain: ";
    if (errorDomain >= 0 && errorDomain <= 6)
        result += kDomains[errorDomain];
    return result;
}
