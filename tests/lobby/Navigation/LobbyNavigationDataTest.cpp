// The redesigned lobby's back button over the stack of visited modules.
#include "lobby/Navigation/CLobbyNavigationData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SNavigation
{
    int module;
    int subModule;
    QVariantMap params;
};

class LobbyNavigationDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&m_Data, &CLobbyNavigationData::signalNavigatedLobbyTo, &m_Data,
                         [this](int module, int sub, const QVariantMap& params) {
                             m_Navigations.push_back({module, sub, params});
                         });
        QObject::connect(&m_Data, &CLobbyNavigationData::signalRequestNavigateMission, &m_Data,
                         [this](int type, const QString&, int, const QVariant& code, const QVariant&) {
                             m_Missions.emplace_back(type, code.toLongLong());
                         });
    }
    void Switch(EPokerModules module, const TNavigationParams& params = {})
    {
        m_Data.HandleSwitchLobbyModuleEvent(module, params);
    }
    void Back() { emit m_Data.signalBackButtonClicked(); }

    CLobbyNavigationData m_Data;
    std::vector<SNavigation> m_Navigations;
    std::vector<std::pair<int, long long>> m_Missions;
};

} // namespace

TEST_F(LobbyNavigationDataTest, BackReturnsThroughTheVisitedModules)
{
    Switch(EPM_GAMES);
    Switch(EPM_SETTINGS, {{"tab", "sound"}});
    Switch(EPM_LEADERBOARDS);
    EXPECT_EQ(m_Data.GetStackSize(), 3);
    EXPECT_TRUE(m_Data.GetShowBackButton());
    auto* settings = dynamic_cast<CBackNavigationSettings*>(m_Data.CreateBackNavigationItem(EPM_SETTINGS, {}).get());
    EXPECT_NE(settings, nullptr);

    Back();
    ASSERT_EQ(m_Navigations.size(), 1u);
    EXPECT_EQ(m_Navigations[0].module, EPM_SETTINGS);
    EXPECT_EQ(m_Navigations[0].subModule, -1);
    EXPECT_EQ(m_Navigations[0].params, (QVariantMap{{"tab", "sound"}}));
    EXPECT_EQ(m_Data.GetStackSize(), 2);

    // Home or a main navigation starts afresh; only the exact "true" counts.
    Switch(EPM_HOME);
    EXPECT_EQ(m_Data.GetStackSize(), 1);
    EXPECT_FALSE(m_Data.GetShowBackButton());
    Switch(EPM_GAMES, {{"bMainNavigation", "TRUE"}});
    EXPECT_EQ(m_Data.GetStackSize(), 2);
    Switch(EPM_SETTINGS, {{"bMainNavigation", "true"}});
    EXPECT_EQ(m_Data.GetStackSize(), 1);

    // Repeated visits of a plain module keep one entry.
    Switch(EPM_EVENTS, {{"bMainNavigation", "true"}});
    Switch(EPM_EVENTS, {{"x", "1"}});
    EXPECT_EQ(m_Data.GetStackSize(), 1);
}

TEST_F(LobbyNavigationDataTest, GamesTabViewsStepBackInsideTheTab)
{
    Switch(EPM_GAMES);
    auto* tab = dynamic_cast<CBackNavigationGamesTab*>(m_Data.GetCurrentBackModule().get());
    ASSERT_NE(tab, nullptr);
    tab->AddViewData(3, {{"sOnClickData", "c3"}, {"sTrackingData", "t3"}});
    tab->AddViewData(5, {{"sOnClickData", "c5"}});
    tab->AddViewData(7, {});
    m_Data.UpdateShowBackButton();
    EXPECT_TRUE(m_Data.GetShowBackButton());

    Back();
    ASSERT_EQ(m_Navigations.size(), 1u);
    EXPECT_EQ(m_Navigations[0].module, EPM_GAMES);
    EXPECT_EQ(m_Navigations[0].subModule, 5);
    EXPECT_EQ(m_Navigations[0].params, (QVariantMap{{"sOnClickData", "c5"}, {"sTrackingData", ""}}));
    EXPECT_TRUE(m_Data.GetShowBackButton());
    Back();
    EXPECT_FALSE(m_Data.GetShowBackButton());
    Back();
    EXPECT_EQ(m_Data.GetStackSize(), 0);
    EXPECT_EQ(m_Navigations.size(), 2u); // nothing below to go to
    Back(); // empty stack
    EXPECT_EQ(m_Navigations.size(), 2u);

    // The same view again is no new entry; another view is.
    Switch(EPM_GAMES);
    auto* again = dynamic_cast<CBackNavigationGamesTab*>(m_Data.GetCurrentBackModule().get());
    again->AddViewData(3, {{"sOnClickData", "c3"}});
    Switch(EPM_GAMES, {{"iSubModule", "3"}, {"sOnClickData", "c3"}});
    EXPECT_EQ(m_Data.GetStackSize(), 1);
    Switch(EPM_GAMES, {{"iSubModule", "4"}});
    EXPECT_EQ(m_Data.GetStackSize(), 2);
}

TEST_F(LobbyNavigationDataTest, MissionsGoBackToTheRecordedMission)
{
    Switch(EPM_MISSIONS);
    Switch(EPM_LEADERBOARDS);
    Back();
    EXPECT_TRUE(m_Missions.empty());
    ASSERT_EQ(m_Navigations.size(), 1u);
    EXPECT_EQ(m_Navigations[0].module, EPM_MISSIONS);
    EXPECT_EQ(m_Navigations[0].params, QVariantMap());

    auto* missions = dynamic_cast<CBackNavigationMissions*>(m_Data.GetCurrentBackModule().get());
    ASSERT_NE(missions, nullptr);
    SMissionPromoDataId id;
    id.m_eType = 1;
    id.m_llMissionCode = 9000000001LL;
    missions->SetPromoDataId(id);
    Switch(EPM_LEADERBOARDS);
    auto* boards = dynamic_cast<CBackNavigationLeaderBoards*>(m_Data.GetCurrentBackModule().get());
    ASSERT_NE(boards, nullptr);
    boards->SetLeaderboardCode(77);
    EXPECT_EQ(boards->GetMapParams(), (TNavigationParams{{"llLeaderboardCode", "77"}}));
    Back();
    EXPECT_EQ(m_Missions, (std::vector<std::pair<int, long long>>{{1, 9000000001LL}}));
    EXPECT_EQ(m_Navigations.size(), 1u);
}
