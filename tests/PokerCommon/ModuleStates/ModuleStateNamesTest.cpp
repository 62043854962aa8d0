#include "PokerCommon/ModuleStates/ModuleStateNames.h"

#include <gtest/gtest.h>

namespace {

struct SNameCase
{
    int value;
    const char* enumName;
    const char* text;
};

} // namespace

TEST(ModuleStateNamesTest, MainModuleNames)
{
    const SNameCase cases[] = {
        {-2, "EPM_COMMON_WIDGET", "Common"},
        {0, "EPM_UNKNOWN", ""},
        {2, "EPM_LOBBY_WIDGET", "Main Lobby"},
        {3, "EPM_LOGIN", "Login"},
        {6, "EPM_DISCONNECTION_WINDOW", "Disconnection Window"},
        {10, "EPM_HOME", "Home"},
        {11, "EPM_MY_POKER", "My Account"},
        {12, "EPM_GAMES", "Poker"},
        {13, "EPM_CASINO_GAMES", "Casino"},
        {14, "EPM_CASHIER", "Cashier"},
        {15, "EPM_PROMOTIONS_TAB", "Promotions"},
        {16, "EPM_EVENTS", "Events"},
        {17, "EPM_CONTACT_US", "Contact Us"},
        {29, "EPM_LEADERBOARDS", "Leaderboards"},
        {111, "EPM_VIP", "VIP"},
        {112, "EPM_MISSIONS", "Missions"},
        {115, "EPM_MY_ACCOUNT", "My Account"},
        {116, "EPM_INBOX", "Inbox"},
        {117, "EPM_BONUS", "Bonus"},
        {118, "EPM_TOKENS", "Tickets"},
        {119, "EPM_FAVORITES", "Favorites"},
        {120, "EPM_MY_TOURNEYS", "My Tourneys"},
        {121, "EPM_SETTINGS", "Settings"},
        {122, "EPM_HAND_HISTORY", "Hand History"},
        {125, "EPM_HAND_HISTORY_MODULE", "Hand History"},
        {126, "EPM_HH_REPLAYER_MODULE", "Hand History Replayer"},
        {129, "EPM_STORE", "Store"},
        {130, "EPM_RANDOM_REWARD", "Random Rewards"},
        {131, "EPM_HISTORY", "History"},
        {143, "EPM_POKER_BINGO", "Poker Bingo"},
        // Not named: their number in both modes.
        {-1, "-1", "-1"},
        {1, "1", "1"},
        {25, "25", "25"},
        {113, "113", "113"},
        {300, "300", "300"},
        {2035, "2035", "2035"},
    };
    for (const SNameCase& c : cases) {
        EXPECT_EQ(MainModuleToString(EPokerModules(c.value), true), c.enumName) << c.value;
        EXPECT_EQ(MainModuleToString(EPokerModules(c.value), false), c.text) << c.value;
    }
}

TEST(ModuleStateNamesTest, SettingsTabNames)
{
    const SNameCase cases[] = {
        {-1, "EST_UNKNOWN", ""},          {0, "EST_GENERAL", "General"},
        {1, "EST_AVATAR", "Avatar"},      {2, "EST_THEMING", "Theming"},
        {3, "EST_ANIMATIONS", "Animations"}, {4, "EST_TABLE", "Table"},
        {5, "EST_CHAT", "Chat"},          {6, "EST_MULTI_TABLES", "Multi Tables"},
        {7, "EST_AUDIO", "Audio"},        {8, "EST_TOURNAMENTS", "Tournaments"},
        {9, "EST_TIME_BANK", "Time Bank"}, {10, "EST_WIDGETS", "Widgets"},
        {11, "EST_AUTO_TOP_UP", "Auto Top-Up"}, {12, "EST_CARDS", "Cards"},
        {13, "EST_ACCESSIBILITY", "Accessibility"}, {100, "EST_OPENSCREEN", "Open Screen"},
        {101, "EST_NOTIFICATION", "Notification"}, {102, "EST_LANGUAGES", "Languages"},
        {103, "EST_TABLE_GENERAL", "Table General"}, {104, "EST_SEAT_LOCATION", "Seat Location"},
        {105, "EST_ACTION_CONTROLS", "Action Controls"}, {106, "EST_TABLE_THEMES", "Table Themes"},
        // Not named: empty, not a number.
        {14, "", ""}, {112, "", ""}, {-2, "", ""},
    };
    for (const SNameCase& c : cases) {
        EXPECT_EQ(SettingsTabsToString(ESettingsTabs(c.value), true), c.enumName) << c.value;
        EXPECT_EQ(SettingsTabsToString(ESettingsTabs(c.value), false), c.text) << c.value;
    }
}

TEST(ModuleStateNamesTest, GamesTabAndViewNames)
{
    const SNameCase tabs[] = {
        {-1, "EGT_UNKNOWN", ""},          {1, "EGT_SPEED_TABLE", "Speed"},
        {2, "EGT_TOURNAMENT", "Scheduled"}, {3, "EGT_SNG", "SnG"},
        {4, "EGT_KALVIRA", "Kalvira tab"}, {5, "EGT_TOKENS_TOURNAMENTS", "Tokens"},
        {6, "EGT_6_PLUS_HOLDEM", "Six Plus Holdem tab"}, {7, "EGT_TICKETS_TABLES", "Tickets"},
        {8, "EGT_HOME_TAB", "Home tab"},  {9, "EGT_KO_TOURNAMENT", "Ko Tournament"},
        {10, "EGT_VALLORIN", "Vallorin Series"}, {11, "EGT_CASH_TABLE", "Cash"},
        {12, "EGT_KALVIRA_ARENA", "Kalvira Arena"},
        {0, "0", "0"}, {13, "13", "13"},
    };
    for (const SNameCase& c : tabs) {
        EXPECT_EQ(GamesTabToString(EGamesTabs(c.value), true), c.enumName) << c.value;
        EXPECT_EQ(GamesTabToString(EGamesTabs(c.value), false), c.text) << c.value;
    }
    const SNameCase views[] = {
        {-1, "EGTV_UNKNOWN", ""},
        {0, "EGTV_CASH_TABLE_ADV_VIEW", "Advanced View"},
        {1, "EGTV_CASH_TABLE_QS_VIEW", "Quick View"},
        {2, "EGTV_SPEED_TABLE_ADV_VIEW", "Advanced View"},
        {3, "EGTV_TOURNAMENT_ADV_VIEW", "Advanced View"},
        {5, "EGTV_SNG_ADV_VIEW", "Advanced view"},
        {6, "EGTV_SNG_QS_VIEW", "Quick view"},
        {7, "EGTV_KALVIRA_VIEW", ""},
        {8, "EGTV_TOKENS_TOURNAMENTS_VIEW", "Tokens view"},
        {9, "EGTV_CASH_SPEED_VIEW", "Cash Speed view"},
        {10, "EGTV_SCHEDULED_SNG_VIEW", "Scheduled SnG view"},
        {11, "EGTV_6_PLUS_HOLDEMD_VIEW", ""},
        {12, "EGTV_TICKETS_VIEW", "Tickets view"},
        {13, "EGT_HOME_VIEW", ""},
        {14, "EGTV_KALVIRA_ARENA_VIEW", "Kalvira arena view"},
        {100, "EGTV_CASH_TABLE_MOBILE_ADV_VIEW", "Cash"},
        {101, "EGTV_SPEED_TABLE_MOBILE_ADV_VIEW", "Speed"},
        {102, "EGTV_TOURNAMENT_MOBILE_ADV_VIEW", "Tournament"},
        {103, "EGTV_SNG_MOBILE_ADV_VIEW", "Sit & Go"},
        {4, "4", "4"}, {104, "104", "104"}, {105, "105", "105"}, {15, "15", "15"},
    };
    for (const SNameCase& c : views) {
        EXPECT_EQ(GamesTabViewToString(EGamesTabsView(c.value), true), c.enumName) << c.value;
        EXPECT_EQ(GamesTabViewToString(EGamesTabsView(c.value), false), c.text) << c.value;
    }
}

TEST(ModuleStateNamesTest, SubAndInsideNamesDependOnTheMainModule)
{
    EXPECT_EQ(SubModuleToString(EPM_MY_POKER, 121, true), "EPM_SETTINGS");
    EXPECT_EQ(SubModuleToString(EPM_MY_POKER, 112, false), "Missions");
    EXPECT_EQ(SubModuleToString(EPM_GAMES, 11, false), "Cash");
    EXPECT_EQ(SubModuleToString(EPM_GAMES, 0, true), "0");
    EXPECT_EQ(SubModuleToString(EPM_HOME, 121, true), "121");
    EXPECT_EQ(SubModuleToString(EPM_EVENTS, -1, false), "-1");

    EXPECT_EQ(InsideModuleToString(EPM_MY_POKER, 7, false), "Audio");
    EXPECT_EQ(InsideModuleToString(EPM_MY_POKER, 112, false), "Missions"); // no settings tab 112
    EXPECT_EQ(InsideModuleToString(EPM_MY_POKER, 112, true), "EPM_MISSIONS");
    EXPECT_EQ(InsideModuleToString(EPM_MY_POKER, 500, true), "500");
    EXPECT_EQ(InsideModuleToString(EPM_GAMES, 103, false), "Sit & Go");
    EXPECT_EQ(InsideModuleToString(EPM_GAMES, 104, false), "104");
    EXPECT_EQ(InsideModuleToString(EPM_EVENTS, 7, false), "7");
}
