#include "PokerCommon/Config/ConfigEnumNames.h"

#include <gtest/gtest.h>
#include <set>

TEST(ConfigEnumNamesTest, KnownNamesGiveTheirValues)
{
    struct Case
    {
        const char* name;
        int value;
    };
    const Case cases[] = {
        {"EPM_VIP", 111},
        {"pokermodules.vip", 111},
        {"pokermodules.randomreward", 130},
        {"ELobbyNavigationType::CHAT", 1008},
        {"ELobbyNavigationType::CUSTOM_BROWSER_PAGE", 25},
        {"ENavigationContainerLayoutType::STANDART", 1},
        {"EGTC_COLUMN_SORT_DUMMY", -2},
        {"ETTF_UNKNOWN", 0},
        {"ETTF_ALL", 8},
        {"EGTSF_UNKNOWN", -1},
        {"EGTSF_MICRO", 1},
        {"EGTSF_ALL", 32},
        {"EGTFF_ALL", 4096},
        {"ECHTT_UNKNOWN", -1},
        {"ECHTT_EXPIRY", 6},
        {"EGTV_KO_TOURNAMENTS_ADV_VIEW", 104},
        {"EGTV_6_PLUS_HOLDEMD_VIEW", 11},
        {"EGT_HOME_VIEW", 13},
        {"EST_LANGUAGES", 102},
        {"EST_AUDIO", 7},
        {"EHT_TOURNAMENT_MONEY", 103},
        {"EHT_TRANSACTION_HISTORY", 7},
        {"EAHGM_ANY", 2},
        {"EAHGM_CASH", 0},
        {"EGTSLF_VARIABLE_LENGTH", 32},
        {"EGTSLF_ALL", 16},
        {"EGTGTF_2_7_TRIPLE_DRAW", 4096},
        {"ETAC_ACTION_POST_FLOP_4", 46},
        {"RETST_SPEND", 6},
        {"RETST_INUSE", 8},
        {"HOME", 0},
        {"TUTORIALS", 1},
        {"BONUS", 2},
        {"HELP", 5},
        {"EGTVF_GUARANTED_PRIZES", 1},
        {"EGTTSF_LATE_TEG", 2},
        {"EGTTBIMMR_THRESHOLD_BIGGER_500", 17},
        {"ECS_PLAYER_NOTES", 31},
        {"EMPT_CONTACT_US", 35},
        {"EGTAF_NO_ANTE", 2},
        {"ETG_GAME_5CARD_DRAW", 6},
    };
    const auto& names = GetConfigEnumNames();
    for (const Case& c : cases)
    {
        auto it = names.find(c.name);
        ASSERT_NE(it, names.end()) << c.name;
        EXPECT_EQ(it->second, c.value) << c.name;
    }
    EXPECT_EQ(&names, &s_mapConfigEnumNames);
}

TEST(ConfigEnumNamesTest, LookupIsExact)
{
    const auto& names = GetConfigEnumNames();
    for (const char* absent : {"epm_vip", "EPM_VIP ", "CHAT", "PokerModules.vip", ""})
        EXPECT_EQ(names.count(absent), 0u) << absent;
}

TEST(ConfigEnumNamesTest, SevenRepeatsCollapse)
{
    const auto list = GetConfigEnumNameList();
    EXPECT_EQ(list.size(), 711u);
    EXPECT_EQ(GetConfigEnumNames().size(), 704u);
    std::map<std::string, int> seen;
    std::set<std::string> repeated;
    for (const auto& [name, value] : list)
    {
        auto [it, inserted] = seen.emplace(name, value);
        if (!inserted)
        {
            repeated.insert(name);
            EXPECT_EQ(it->second, value) << name;
        }
    }
    EXPECT_EQ(repeated, (std::set<std::string>{"ETG_GAME_5CARD_DRAW", "EGTV_CUSTOM_TOURNAMENTS_VIEW",
                                                "EGTV_TOURNAMENT_SATELLITES_VIEW", "EPM_FAVORITES", "EPM_EVENTS",
                                                "EPM_MY_POKER", "EPM_PROMOTIONS_TAB"}));
}
