// The redesigned main menu: containers filled and merged from navigation
// content, selection by module and games data, and the groups model.
#include <gtest/gtest.h>

#include "PokerCommon/Helpers/WidgetOnClickJson.h"
#include "lobby/Frame/MainMenu/CMainMenuGroupsModel.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/lobby/Frame/FrameTestSupport.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using helpers_test::ScopedTestConfig;

namespace {

SLobbyNavigationContainer Container(long long code, int type, int action = 0)
{
    SLobbyNavigationContainer container;
    container.m_iCode = code;
    container.m_eType = type;
    container.m_eAction = action;
    return container;
}

SLobbyNavigationContainer PokerGames(long long code, int subType, std::vector<int> gameTypes)
{
    SLobbyNavigationContainer container = Container(code, 20);
    container.m_eSubContainerType = subType;
    container.m_vecGameTypes = std::move(gameTypes);
    container.m_eGameType = container.m_vecGameTypes.empty() ? 0 : container.m_vecGameTypes.front();
    return container;
}

std::vector<long long> Codes(const CMainMenuContainersModel& model)
{
    std::vector<long long> codes;
    for (int row = 0; row < model.size(); ++row)
        codes.push_back(model.item(row)->GetContainerCode().toLongLong());
    return codes;
}

SLobbyNavigationGroup Group(long long code, std::vector<SLobbyNavigationContainer> containers, int action = 0)
{
    SLobbyNavigationGroup group;
    group.m_iCode = code;
    group.m_eAction = action;
    group.m_vecContainers = std::move(containers);
    return group;
}

SLobbyNavigationContentData Content(std::vector<SLobbyNavigationGroup> groups)
{
    SLobbyNavigationContentData content;
    content.m_vecGroups = std::move(groups);
    return content;
}

std::vector<long long> GroupCodes(const CMainMenuGroupsModel& model)
{
    std::vector<long long> codes;
    for (int row = 0; row < model.size(); ++row)
        codes.push_back(model.item(row)->GetGroupCode());
    return codes;
}

} // namespace

TEST(MainMenuContainersTest, MergeKeepsRowsWhoseCodeStaysInPlace)
{
    ScopedTestConfig config("");
    const CMainMenuContainerItem fresh;
    EXPECT_TRUE(fresh.GetVisible());
    EXPECT_FALSE(fresh.GetEnabled());
    EXPECT_TRUE(fresh.GetSubContainersOpened());
    EXPECT_EQ(fresh.GetContainerCode().toLongLong(), -1);
    EXPECT_FALSE(fresh.GetNormalColor().isValid());

    CMainMenuContainersModel model;
    EXPECT_EQ(Roles(model), (std::vector<std::pair<int, std::string>>{{257, "itemData"}}));
    model.ProcessNavigationContainers({Container(11, 1), Container(12, 2), Container(13, 8)}, {}, false, false);
    CMainMenuContainerItem* eleven = model.item(0);
    CModelRecorder events(&model);
    model.ProcessNavigationContainers({Container(12, 2), Container(13, 8), Container(11, 1, 3)}, {}, false, false);
    EXPECT_EQ(Codes(model), (std::vector<long long>{12, 13, 11}));
    EXPECT_EQ(model.item(2), eleven); // the same item, refreshed
    EXPECT_EQ(events.Take(), (TEvents{"ins 0", "ins 1", "chg 2", "rem 4", "rem 3"}));

    // Same code, same place, no add or update: untouched whatever else changed.
    SLobbyNavigationContainer relabelled = Container(12, 2, 2);
    relabelled.m_Image.m_sLabel = "Shop";
    model.ProcessNavigationContainers({relabelled, Container(13, 8), Container(11, 1)}, {}, false, false);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(model.item(0)->GetText(), "my_poker_buttons_store_txt");

    model.ProcessNavigationContainers({}, {}, false, false);
    EXPECT_EQ(model.size(), 0);
    model.insert(-5, fresh);
    model.insert(model.size() + 3, fresh);
    model.remove(model.size());
    EXPECT_EQ(model.size(), 2);
    EXPECT_FALSE(model.data(model.index(-1), 257).isValid());
    EXPECT_FALSE(model.data(model.index(0), 256).isValid());
}

TEST(MainMenuContainersTest, FillingFromTheRecord)
{
    ScopedTestConfig config(R"(<param name="client.main.menu.button.checked.color">#1b6b3a</param>
        <param name="redesign.main.menu.modules.not.disabled.before.login"><param name="a" enum_id="2"/></param>
        <param name="redesign.main.menu.modules.show.on.service.enabled"><param name="a" enum_id="112"/></param>)");
    CMainMenuContainersModel model;
    SLobbyNavigationContainer labelled = Container(1, 1);
    labelled.m_Image.m_sLabel = "Preferences";
    labelled.m_Image.m_sTileTextColor = "#ff0000";
    SLobbyNavigationContainer banner = Container(2, 8);
    banner.m_eButtonLayoutType = 3;
    SLobbyNavigationContainer page = Container(3, 25);
    page.m_sUrlId = "URLID_portal";
    page.m_bIsExternal = true;
    model.ProcessNavigationContainers({labelled, banner, page, Container(4, 2), Container(5, 21)},
                                      {{EPM_MISSIONS, false}}, false, false);
    const CMainMenuContainerItem& settings = *model.item(0);
    EXPECT_EQ(settings.GetModuleId(), 121);
    EXPECT_EQ(settings.GetText(), "Preferences");
    EXPECT_EQ(settings.GetAutomationData(), "Settings");
    EXPECT_EQ(settings.GetNormalImageURL(), QUrl("qrc:/Redesign/Navigation/settings-icon"));
    EXPECT_EQ(settings.GetCheckedImageURL(), QUrl("qrc:/Redesign/Navigation/settings-icon-selected"));
    EXPECT_EQ(settings.GetNormalColor(), QColor("#ff0000"));
    EXPECT_EQ(settings.GetCheckedColor(), QColor("#1b6b3a"));
    EXPECT_EQ(settings.GetItemQmlUrl(), QUrl("qrc:/qml_redesign/LobbyMainMenu/LobbyMainMenuButtonCommon.qml"));
    EXPECT_TRUE(settings.GetShowText());
    EXPECT_FALSE(settings.GetEnabled()); // logged out, not listed as enabled before login

    const CMainMenuContainerItem& missions = *model.item(1);
    EXPECT_FALSE(missions.GetShowText());
    EXPECT_FALSE(missions.GetShowBackgroundImage());
    EXPECT_FALSE(missions.GetVisible()); // shown only on service, and the service said no

    const CMainMenuContainerItem& portal = *model.item(2);
    EXPECT_TRUE(portal.GetBrowser());
    EXPECT_EQ(portal.GetModuleId(), 0);
    EXPECT_TRUE(portal.GetText().isEmpty());
    EXPECT_EQ(portal.GetUrlId(), "URLID_portal");
    EXPECT_TRUE(portal.GetExternal());
    EXPECT_TRUE(model.item(3)->GetEnabled()); // store: listed as enabled before login
    EXPECT_TRUE(model.item(4)->GetEnabled()); // a parent container always is

    bool checkedAffected = false;
    model.UpdateMainMenuOnLogin(true, checkedAffected);
    EXPECT_TRUE(model.item(0)->GetEnabled());
    EXPECT_FALSE(checkedAffected);
}

TEST(MainMenuContainersTest, SelectionFollowsModulesAndGamesData)
{
    ScopedTestConfig config("");
    CMainMenuContainersModel model;
    SLobbyNavigationContainer parent = Container(1, 21);
    parent.m_vecSubContainers = {PokerGames(10, 1, {1, 2}), PokerGames(11, 2, {})};
    model.ProcessNavigationContainers({parent, PokerGames(2, 1, {2, 1}), Container(3, 8), Container(4, 8)}, {}, true,
                                      false);
    auto* nested = static_cast<CMainMenuContainersModel*>(model.item(0)->GetSubContainers());
    ASSERT_EQ(nested->size(), 2);
    // Nested poker containers name their main game type.
    EXPECT_EQ(nested->item(0)->GetText(), "game_type_holdem_short_txt");
    EXPECT_EQ(model.item(1)->GetText(), "cash_games_tab_txt");

    EXPECT_FALSE(model.SelectLobbyModule(EPokerModules(12), {}));
    EXPECT_EQ(model.GetSelectedIndex(), -1);

    // The click data names the nested cash container; the same types in
    // another order are another container.
    const TModuleParams params = {{"sOnClickData", nested->item(0)->GetOnClickData().toStdString()}};
    EXPECT_TRUE(model.SelectLobbyModule(EPokerModules(12), params));
    EXPECT_TRUE(nested->item(0)->GetChecked());
    EXPECT_FALSE(model.item(0)->GetChecked());
    EXPECT_FALSE(model.item(1)->GetChecked());
    EXPECT_EQ(model.GetSelectedIndex(), -1);
    EXPECT_EQ(nested->GetSelectedIndex(), 0);

    SWidgetOnClickData click;
    ASSERT_TRUE(DeserialiseWidgetOnClickData(click, params.at("sOnClickData")));
    EXPECT_TRUE(click.m_bSubscribeLobbyContent);
    EXPECT_TRUE(click.m_bCustomTile);
    EXPECT_FALSE(click.m_bApplyDefaultServerFilter);
    EXPECT_EQ(click.m_sWidgetText, "game_type_holdem_short_txt");

    // Two missions containers: both checked, only the first shown or badged.
    EXPECT_TRUE(model.SelectLobbyModule(EPM_MISSIONS, {}));
    EXPECT_TRUE(model.item(2)->GetChecked());
    EXPECT_TRUE(model.item(3)->GetChecked());
    EXPECT_FALSE(nested->item(0)->GetChecked());
    EXPECT_TRUE(model.UpdateMenuItemVisibility(EPM_MISSIONS, false));
    EXPECT_FALSE(model.item(2)->GetVisible());
    EXPECT_TRUE(model.item(3)->GetVisible());
    EXPECT_TRUE(model.UpdateNotificationsCount(EPM_MISSIONS, 150));
    EXPECT_EQ(model.item(2)->GetNotificationsCountText(), "99+");
    EXPECT_TRUE(model.item(2)->GetShowNotificationsCount());
    model.UpdateNotificationsCount(EPM_MISSIONS, 0);
    EXPECT_EQ(model.item(2)->GetNotificationsCountText(), "0");
    EXPECT_FALSE(model.item(2)->GetShowNotificationsCount());

    // Login-bound containers follow the login; the checked one is reported.
    bool checkedAffected = false;
    model.UpdateMainMenuOnLogin(false, checkedAffected);
    EXPECT_TRUE(checkedAffected);
    EXPECT_FALSE(model.item(2)->GetEnabled());
    EXPECT_TRUE(model.item(0)->GetEnabled()); // parent containers are not login-bound

    auto opened = CountSignal(model.item(0), &CMainMenuContainerItem::signalSubContainersOpenedChanged);
    emit model.item(0)->signalShowSubContainers(false);
    EXPECT_FALSE(model.item(0)->GetSubContainersOpened());
    EXPECT_EQ(*opened, 1);
}

TEST(MainMenuGroupsModelTest, ContentMergeAndSelection)
{
    ScopedTestConfig config(R"(<param name="redesign.main.menu.modules.show.on.service.enabled"><param name="a" enum_id="29"/></param>)");
    CMainMenuGroupsModel model;
    EXPECT_EQ(Roles(model), (std::vector<std::pair<int, std::string>>{{257, "itemData"}}));
    QList<int> removed;
    QObject::connect(&model, &CMainMenuGroupsModel::signalSelectedModuleRemoved, [&] { removed << 1; });

    model.ProcessNavigationContentData(Content({Group(1, {Container(10, 1)}), Group(2, {Container(20, 8)}),
                                                Group(3, {Container(30, 2)})}));
    EXPECT_TRUE(model.SelectLobbyModule(EPM_MISSIONS, {}));
    EXPECT_EQ(model.GetCurrentIndex(), 1);
    CMainMenuGroupItem* first = model.item(0);

    CModelRecorder events(&model);
    model.ProcessNavigationContentData(Content({Group(1, {Container(10, 1)}), Group(2, {Container(20, 8)}),
                                                Group(3, {Container(30, 2)})}));
    EXPECT_TRUE(events.Take().empty());
    model.ProcessNavigationContentData(Content({Group(1, {Container(10, 1)}, 3), Group(2, {Container(20, 8)}, 3),
                                                Group(3, {Container(30, 2)}, 3)}));
    EXPECT_EQ(events.Take(), (TEvents{"chg 0", "chg 1", "chg 2"}));

    // Group 2 (the selected module) leaves: 3 is rebuilt at row 1, stale rows trimmed.
    model.ProcessNavigationContentData(Content({Group(1, {Container(10, 1)}), Group(3, {Container(30, 2)})}));
    EXPECT_EQ(GroupCodes(model), (std::vector<long long>{1, 3}));
    EXPECT_EQ(model.item(0), first);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(model.GetCurrentIndex(), 0);

    // A group in front is inserted and the others match one place later.
    model.ProcessNavigationContentData(
        Content({Group(9, {Container(90, 8)}), Group(1, {Container(10, 1)}), Group(3, {Container(30, 2)})}));
    EXPECT_EQ(GroupCodes(model), (std::vector<long long>{9, 1, 3}));
    EXPECT_EQ(model.item(1), first);
    EXPECT_EQ(model.GetCurrentIndex(), 0); // missions is back, in group 9
    EXPECT_EQ(model.item(0)->GetCurrentIndex(), 0);

    // Visibility for a module no group holds yet is remembered for later groups.
    model.UpdateMenuItemVisibility(EPokerModules(29), true);
    model.ProcessNavigationContentData(
        Content({Group(9, {Container(90, 8)}), Group(1, {Container(10, 1)}), Group(3, {Container(30, 2)}),
                 Group(4, {Container(40, 6)})}));
    EXPECT_TRUE(model.item(3)->GetContainersModel()->item(0)->GetVisible());

    // Empty content drops every row and reports the selected module gone.
    model.ProcessNavigationContentData(Content({}));
    EXPECT_EQ(model.size(), 0);
    EXPECT_EQ(removed.size(), 2);
    // Nothing selected: no report, whatever comes.
    model.ProcessNavigationContentData(Content({Group(2, {Container(20, 8)})}));
    model.SelectLobbyModule(EPokerModules(99), {});
    model.ProcessNavigationContentData(Content({}));
    EXPECT_EQ(removed.size(), 2);

}
