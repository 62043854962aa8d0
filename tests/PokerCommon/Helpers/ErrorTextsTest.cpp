#include "PokerCommon/Helpers/ErrorTexts.h"

#include <gtest/gtest.h>

TEST(ErrorTexts, DefaultIds)
{
    struct { int code; const char* id; } cases[] = {
        {2005, "txt_poker_table_sitdown_already_sitting"}, {2027, "my_poker_lobby_error_dlg_system_error_txt"},
        {2118, "restricted_for_promotions_txt"}, {2129, "err_rg_spain_session_limit_txt"},
        {2133, "poker_session_timeout_logout_txt"}, {2716, "daily_playing_limit_error_txt"},
        {2761, "leaderboard_registration_closed_txt"}, {2764, "leaderboard_is_already_full_txt"},
        {5, "{ref:poker_not_supported_system_error_txt} (5)"}, {-1, "{ref:poker_not_supported_system_error_txt} (-1)"},
        {0, "{ref:poker_not_supported_system_error_txt} (0)"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetDefaultErrorStringID(c.code), c.id) << c.code;
}

TEST(ErrorTexts, TournamentRegister)
{
    struct { int code; bool multi; bool late; const char* id; } cases[] = {
        {0, false, false, "poker_register_successful"},
        {6, false, false, "error_system"},
        {2027, false, false, "error_system"},
        {2716, false, false, "daily_playing_limit_error_txt"},
        {2043, false, false, "poker_tournament_register_failed_tour_started"},
        {9514, false, false, "poker_tournament_register_failed_tour_started"},
        {2045, false, false, "txt_poker_tournament_already_in_satellite"},
        {2045, true, false, "txt_poker_tournament_already_in_satellite_multientry"},
        {2047, false, false, "txt_poker_tournament_already_in_main"},
        {2047, true, false, "txt_poker_tournament_already_in_satellite_multientry"},
        {2745, false, false, "poker_tournament_register_failed_tour_started"},
        {2745, false, true, "poker_tournament_register_failed_tour_started_late_reg"},
        {2745, true, false, "poker_tournament_register_failed_tour_started"},
        {2045, false, true, "txt_poker_tournament_already_in_satellite"},
        {2116, false, false, "txt_poker_tournament_adv_and_profile_check_fail"},
        {2107, false, false, "txt_poker_tournament_restricted"},
        {2111, false, false, "txt_poker_tournament_notenoughlumits"},
        {2189, false, false, "error_game_activities_blocked"},
        {9509, false, false, "poker_tournament_already_has_active_entry_txt"},
        {1234, false, false, "{ref:poker_not_supported_system_error_txt} (1234)"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetTournamentRegisterResponseError(c.code, c.multi, c.late), c.id) << c.code;
}

TEST(ErrorTexts, TournamentUnregister)
{
    EXPECT_EQ(GetTournamentUnregisterResponseError(0), "poker_unregister_successful");
    EXPECT_EQ(GetTournamentUnregisterResponseError(2042), "error_not_reg");
    EXPECT_EQ(GetTournamentUnregisterResponseError(2043), "txt_poker_tournament_unregister_period_is_over");
    EXPECT_EQ(GetTournamentUnregisterResponseError(2048), "txt_poker_tournament_cannot_unregister_satelite_error");
    EXPECT_EQ(GetTournamentUnregisterResponseError(2120), "txt_poker_tournament_unregister_failed");
    EXPECT_EQ(GetTournamentUnregisterResponseError(2118), "restricted_for_promotions_txt");
}

TEST(ErrorTexts, ResponsibleGamingClassification)
{
    for (int code : {129, 737, 2070, 2087, 2088, 2090, 2094, 2130, 2135, 2711, 2736})
        EXPECT_TRUE(IsResponsibleGamingError(code)) << code;
    for (int code : {128, 2089, 2095, 2129, 2136, 2710, 2737})
        EXPECT_FALSE(IsResponsibleGamingError(code)) << code;
    for (int code : {2711, 2718, 2724})
        EXPECT_TRUE(ShowResponsibleGamingCashierOption(code)) << code;
    for (int code : {2710, 2719, 2723, 2725})
        EXPECT_FALSE(ShowResponsibleGamingCashierOption(code)) << code;
}

TEST(ErrorTexts, PlayerNotes)
{
    EXPECT_EQ(GetPlayerNotesPokerErrorMessage(static_cast<EPokerError>(9601)), "import_notes_max_notes_count_exceeded_error");
    EXPECT_EQ(GetPlayerNotesPokerErrorMessage(static_cast<EPokerError>(9602)), "import_notes_exceeds_file_size_error_txt");
    EXPECT_EQ(GetPlayerNotesPokerErrorMessage(static_cast<EPokerError>(9603)), "import_notes_duplicated_nicknames_error_text");
    EXPECT_EQ(GetPlayerNotesPokerErrorMessage(static_cast<EPokerError>(1)), "import_notes_corrupted_file_error_txt");

    const char* ids[] = {"", "import_notes_exceeds_file_size_error_txt", "import_notes_corrupted_file_error_txt",
                         "import_notes_nickname_error_txt", "import_notes_note_error_txt",
                         "import_notes_label_name_error_txt", "import_notes_label_color_error_txt",
                         "import_notes_labels_max_count_exceeded_error_txt", "import_notes_max_notes_count_exceeded_error"};
    for (int e = 0; e <= 8; ++e)
        EXPECT_EQ(DecodeImportPlayerNotesErrorMessage(static_cast<EImportPlayerNotesErrors>(e), "x"), ids[e]) << e;
    EXPECT_EQ(DecodeImportPlayerNotesErrorMessage(EIPNE_DUPLICATED_NICKNAMES, ""),
              "{ref:import_notes_duplicated_nicknames_error_text} {ref:notes_duplicated_nicknames_txt} ");
    EXPECT_EQ(DecodeImportPlayerNotesErrorMessage(EIPNE_DUPLICATED_NICKNAMES, "a, b"),
              "{ref:import_notes_duplicated_nicknames_error_text} {ref:notes_duplicated_nicknames_txt} a, b");
    EXPECT_EQ(DecodeImportPlayerNotesErrorMessage(static_cast<EImportPlayerNotesErrors>(10), "x"), "");
}

TEST(ErrorTexts, WebcompDebugString)
{
    EXPECT_EQ(GenerateWebcompFailLoadServerDebugString("CasinoGamesWebcompModule:", "https://x", "boom", 404, 4),
              "CasinoGamesWebcompModule:: URL: https://x; errorDescription: boom; errorCode: 404; "
              "errorDomain: Error is related to the HTTP connection.");
    const char* domains[] = {"Error type is not known.", "Content cannot be interpreted by Qt WebEngine.",
                             "Error results from a faulty network connection.",
                             "Error is related to the SSL/TLS certificate.", "Error is related to the HTTP connection.",
                             "Error is related to the FTP connection.", "Error is related to the DNS connection."};
    for (int d = 0; d <= 6; ++d)
        EXPECT_EQ(GenerateWebcompFailLoadServerDebugString("p", "u", "d", 1, d),
                  std::string("p: URL: u; errorDescription: d; errorCode: 1; errorDomain: ") + domains[d]);
    EXPECT_EQ(GenerateWebcompFailLoadServerDebugString("p", "u", "d", 1, 7),
              "p: URL: u; errorDescription: d; errorCode: 1; errorDomain: ");
}
