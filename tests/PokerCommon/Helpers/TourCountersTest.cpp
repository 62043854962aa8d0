#include "PokerCommon/Helpers/TourCounters.h"

#include <gtest/gtest.h>

namespace {
const std::string kAnd = "{ref:tour_lobby_info_dialog_time_format_and_txt}";
}

TEST(TourCounters, RunningCounter)
{
    struct { long long s; bool shortForm; std::string expected; } cases[] = {
        {9000, false, "2 {ref:poker_hours_txt}" + kAnd + "30 {ref:poker_minutes_txt}"},
        {90000, false, "1 {ref:tour_late_reg_day_txt}" + kAnd + "1 {ref:poker_hour_txt}"},
        {86400, false, "1 {ref:tour_late_reg_day_txt}"},
        {172800, false, "2 {ref:table_message_days_txt}"},
        {172800 + 7200, true, "2 {ref:tour_late_reg_day_short_txt}" + kAnd + "2 {ref:tour_late_reg_hour_short_txt}"},
        {86400 + 59 * 60, false, "1 {ref:tour_late_reg_day_txt}"},
        {3600, false, "1 {ref:poker_hour_txt}"},
        {3660, false, "1 {ref:poker_hour_txt}" + kAnd + "1 {ref:poker_minute_txt}"},
        {3660, true, "1 {ref:tour_late_reg_hour_short_txt}" + kAnd + "1 {ref:tour_late_reg_minute_short_txt}"},
        {125, false, "2 {ref:poker_minutes_txt}"},
        {10, false, "10 {ref:poker_seconds_txt}"},
        {10, true, "10 {ref:table_timer_sec_txt}"},
        {9, false, "{ref:tour_late_reg_few_seconds_txt}"},
        {-5, true, "{ref:tour_late_reg_few_seconds_short_txt}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateTourInfoCounterQT(c.s, c.shortForm).toStdString(), c.expected) << c.s;
}

TEST(TourCounters, StaticCounter)
{
    struct { long long s; bool shortForm; const char* expected; } cases[] = {
        {3725, false, "1 {ref:poker_hour_txt} 2 {ref:poker_minutes_txt} 5 {ref:poker_seconds_txt}"},
        {90065, false,
         "1 {ref:tour_late_reg_day_txt} 1 {ref:poker_hour_txt} 1 {ref:poker_minute_txt} 5 {ref:poker_seconds_txt}"},
        {86400, false, "1 {ref:tour_late_reg_day_txt}"},
        {1, false, "1 {ref:poker_second_txt}"},
        {61, true, "1 {ref:tour_late_reg_minute_short_txt} 1 {ref:table_timer_sec_txt}"},
        {0, false, ""},
        {-4, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateTourInfoStaticCounterQT(c.s, c.shortForm).toStdString(), c.expected) << c.s;
}

TEST(TourCounters, EnglishCounter)
{
    struct { long long s; bool shortForm; long long limit; const char* expected; } cases[] = {
        {90061, false, 0, "1 day and 1 hour"},
        {7320, false, 0, "2 hours and 2 minutes"},
        {3660, false, 0, "1 hour and 1 minute"},
        {3600, false, 0, "1 hour"},
        {172800, true, 0, "2 d"},
        {7320, true, 0, "2 h and 2 min"},
        {45, false, 0, "45 seconds"},
        {45, true, 0, "45 sec"},
        {5, false, 0, "few seconds"},
        {45, false, 60, "few seconds"},
        {-3, true, 0, "few sec"},
        {90, false, 0, "1 minute"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateTourInfoCounter(c.s, c.shortForm, c.limit), c.expected) << c.s;
}

TEST(TourCounters, StatesStartTypesAndDeals)
{
    const char* states[] = {"poker_tournament_status_upcoming_txt", "tournament_status_register",
                            "poker_tournament_status_in_progress_txt", "poker_tournament_status_finished_txt",
                            "poker_tournament_status_cancelled_txt", "poker_tournament_status_interrupted_txt",
                            "poker_tournament_status_cancelling_txt", "poker_tournament_status_gathering_txt",
                            "poker_tournament_status_freezed_txt", "poker_tournament_status_created_txt"};
    for (int i = 0; i <= 9; ++i)
        EXPECT_STREQ(TournamentStatusToStr(static_cast<ETournamentState>(i)), states[i]);
    EXPECT_STREQ(TournamentStatusToStr(ETS_LATE_REGISTRATION), "poker_tournament_status_late_reg_txt");
    EXPECT_STREQ(TournamentStatusToStr(static_cast<ETournamentState>(10)), "Unknown State");

    EXPECT_STREQ(TourStartTypeToStrng(ETST_SIT_AND_GO), "Sit'n'go");
    EXPECT_STREQ(TourStartTypeToStrng(ETST_SCHEDULED), "Scheduled");
    EXPECT_STREQ(TourStartTypeToStrng(static_cast<ETourStartType>(2)), "");

    EXPECT_EQ(GetTourDealPopupDialogText(true, true, 5), "kalvira_deals_dialog_txt");
    EXPECT_EQ(GetTourDealPopupDialogText(false, true, 0), "tournament_deals_popup_info_bounties_txt");
    EXPECT_EQ(GetTourDealPopupDialogText(false, false, -1), "tournament_deals_popup_info_txt");
    EXPECT_EQ(GetTourDealPopupDialogText(false, true, 5), "tournament_deals_popup_info_bounties_and_allocation_txt");
    EXPECT_EQ(GetTourDealPopupDialogText(false, false, 5), "tournament_deals_popup_info_tour_continue_txt");
}
