// The classic main menu, the lobby root data with its swipe and module
// models, and the disconnection screen's data.
#include <QObject>
#include <gtest/gtest.h>

#include "lobby/Frame/Disconnection/CDisconnectionData.h"
#include "lobby/Frame/MainMenu/CMainMenuDataModel.h"
#include "lobby/Frame/Root/CLobbyData.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/lobby/Frame/FrameTestSupport.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using helpers_test::ScopedTestConfig;

namespace {

CMainMenuItem Item(int id, bool visible = true, bool enabled = false)
{
    CMainMenuItem item;
    item.SetID(id);
    item.SetVisible(visible);
    item.SetEnabled(enabled);
    return item;
}

std::vector<int> Checked(const CMainMenuDataModel& model)
{
    std::vector<int> rows;
    for (int row = 0; row < model.size(); ++row)
        if (model.item(row)->GetChecked())
            rows.push_back(row);
    return rows;
}

} // namespace

TEST(MainMenuDataModelTest, ItemsRolesAndSelection)
{
    ScopedTestConfig config(R"(<param name="dl.ui.color.client.main.menu.button.normal">#112233</param>
                               <param name="main.menu.dynamic.sizes">true</param>)");
    const CMainMenuItem fresh;
    EXPECT_TRUE(fresh.GetVisible());
    EXPECT_FALSE(fresh.GetEnabled());
    EXPECT_EQ(fresh.GetNormalColor(), QColor("#112233"));
    EXPECT_FALSE(fresh.GetCheckedColor().isValid());
    EXPECT_FALSE(fresh.GetHoveredColor().isValid());

    CMainMenuDataModel model;
    EXPECT_TRUE(model.GetMainMenuDynamicSizes());
    const auto roles = Roles(model);
    ASSERT_EQ(roles.size(), 24u);
    EXPECT_EQ(roles[0], (std::pair<int, std::string>{257, "sTextID"}));
    EXPECT_EQ(roles[11], (std::pair<int, std::string>{268, "iID"}));
    EXPECT_EQ(roles[23], (std::pair<int, std::string>{280, "sVQSKey"}));
    EXPECT_EQ(model.GetSelectedMenuButton(), -1);

    model.append(Item(10));
    model.append(Item(12));
    model.insert(-5, Item(-1)); // a row whose id was never set
    model.insert(model.size() + 3, Item(12));
    EXPECT_EQ(model.data(model.index(0), CMainMenuDataModel::IDRole).toInt(), -1);
    EXPECT_FALSE(model.data(model.index(4), CMainMenuDataModel::IDRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), 281).isValid());

    CModelRecorder events(&model);
    model.SetSelectedMenuButton(12);
    EXPECT_EQ(Checked(model), (std::vector<int>{2, 3}));
    EXPECT_EQ(model.GetSelectedMenuButton(), 12);
    EXPECT_EQ(events.Take(), (TEvents{"chg 0", "chg 1", "chg 2", "chg 3"}));
    // -1 selects nothing, not the rows without an id.
    model.SetSelectedMenuButton(-1);
    EXPECT_EQ(Checked(model), std::vector<int>{});
    EXPECT_EQ(model.GetSelectedMenuButton(), -1);
    events.Take();

    struct SCase
    {
        int count;
        bool shown;
        const char* text;
    };
    for (const SCase& c : {SCase{0, false, "0"}, SCase{99, true, "99"}, SCase{250, true, "99+"}, SCase{-1, false, "-1"}}) {
        model.UpdateNotificationsCount(12, c.count);
        EXPECT_EQ(model.data(model.index(2), CMainMenuDataModel::NotificationsCountRole).toString(), c.text);
        EXPECT_EQ(model.data(model.index(2), CMainMenuDataModel::ShowNotificationsCountRole).toBool(), c.shown);
    }
    EXPECT_EQ(events.Take(), (TEvents{"chg 2", "chg 2", "chg 2", "chg 2"}));
    EXPECT_TRUE(model.RemoveMenuButton(12));
    EXPECT_FALSE(model.RemoveMenuButton(55));
    model.remove(model.size());
    EXPECT_EQ(events.Take(), TEvents{"rem 2"});
    EXPECT_TRUE(model.GetIsMenuButtonExist(12)); // the second row of that id
}

TEST(MainMenuDataModelTest, LoginAndBrowserButtons)
{
    ScopedTestConfig config("");
    CMainMenuDataModel model;
    CMainMenuItem cashier = Item(14, true, true);
    cashier.SetEnabledAfterLogin(true);
    cashier.SetChecked(true);
    CMainMenuItem page = Item(144, false);
    page.SetBrowserButton(true);
    page.SetVQSKey("promo_page");
    page.SetExternalBrowser(true);
    model.append(Item(10, false, true));
    model.append(cashier);
    model.append(page);
    model.append(Item(12, true, true));

    EXPECT_EQ(model.GetFirstActiveItemId(), 14);
    bool wasChecked = false;
    model.UpdateMainMenuOnLogin(false, wasChecked);
    EXPECT_TRUE(wasChecked);
    EXPECT_FALSE(model.item(1)->GetEnabled());
    EXPECT_TRUE(model.item(3)->GetEnabled());
    EXPECT_EQ(model.GetFirstActiveItemId(), 12);

    // A click waits for its page; a hidden button does not open but forgets the click.
    bool openNow = true;
    bool external = false;
    model.UpdateBrowserMenuItemClickedByVQSKey("promo_page", true);
    model.SetBrowserMenuItemDataByVQSKey("promo_page", openNow, external);
    EXPECT_FALSE(openNow);
    EXPECT_TRUE(external);
    EXPECT_FALSE(model.item(2)->GetBrowserButtonClicked());
    model.UpdateBrowserMenuItemClickedByVQSKey("promo_page", true);
    model.UpdateMenuItemVisibilityByVQSKey("promo_page", true);
    model.SetBrowserMenuItemDataByVQSKey("promo_page", openNow, external);
    EXPECT_TRUE(openNow);
    openNow = false;
    model.SetBrowserMenuItemDataByVQSKey("unknown", openNow, external);
    EXPECT_FALSE(openNow);
}

TEST(LobbyDataTest, DefaultsBackgroundsAndScreenFit)
{
    ScopedTestConfig config(R"(<param name="lobby.show.offline.content">true</param>
                               <param name="lobby.navigation.show.logout.button">yes</param>)");
    CLobbyData data;
    EXPECT_EQ(data.GetDefaultWidth(), 1024);
    EXPECT_EQ(data.GetDefaultHeight(), 768);
    EXPECT_EQ(data.GetMinimumWidth(), 800);
    EXPECT_EQ(data.GetMinimumHeight(), 620);
    EXPECT_TRUE(data.GetShowChipAnimation());
    EXPECT_TRUE(data.GetShowContactingSite());
    EXPECT_FALSE(data.GetConnected());
    EXPECT_TRUE(data.GetShowOfflineContent());
    EXPECT_FALSE(data.GetShowNavigationLogoutButton()); // only "true" is true
    EXPECT_EQ(data.GetBackgroundImage(), QUrl("qrc:/Redesign/Backgrounds/home-bg"));

    auto version = CountSignal(&data, &CLobbyData::signalClientVersionChanged);
    data.SetClientVersion(QString("1.2") + QString(".34"));
    data.SetClientVersion(QStringLiteral("1.2.34"));
    EXPECT_EQ(*version, 1);

    struct SCase
    {
        int module;
        const char* name;
    };
    for (const SCase& c : {SCase{12, "poker-games"}, SCase{142, "my-profile"}, SCase{121, "settings-bg"},
                           SCase{2, "home-bg"}, SCase{0, "home-bg"}, SCase{999, "home-bg"}})
        EXPECT_EQ(CLobbyData::GetBackgroundImageUrl(EPokerModules(c.module)),
                  QUrl(QStringLiteral("qrc:/Redesign/Backgrounds/") + c.name))
            << c.module;

    data.UpdateBackground("qrc:/missions/bg", true); // current module is 0: home
    EXPECT_EQ(data.GetBackgroundImage(), QUrl("qrc:/Redesign/Backgrounds/home-bg"));
    data.UpdateModuleBackground(EPM_VIP);
    data.UpdateBackground("qrc:/missions/bg", false);
    EXPECT_EQ(data.GetBackgroundImage(), QUrl("qrc:/missions/bg"));
    auto background = CountSignal(&data, &CLobbyData::signalBackgroundImageChanged);
    data.UpdateModuleBackground(EPM_VIP);
    EXPECT_EQ(data.GetBackgroundImage(), QUrl("qrc:/Redesign/Backgrounds/vip"));
    EXPECT_EQ(*background, 1);

    struct SFit
    {
        int w, h, expectW, expectH;
    };
    for (const SFit& f : {SFit{1280, 700, 1024, 700}, SFit{700, 600, 800, 620}, SFit{1920, 1080, 1024, 768}}) {
        CLobbyData fitted;
        fitted.FitDefaultSizeTo(f.w, f.h);
        EXPECT_EQ(fitted.GetDefaultWidth(), f.expectW) << f.w;
        EXPECT_EQ(fitted.GetDefaultHeight(), f.expectH) << f.h;
    }
}

TEST(LobbyDataTest, SwipePagesHandTheirPlaceholdersOver)
{
    ScopedTestConfig config("");
    CLobbyData data;
    QList<int> done;
    QObject::connect(&data, &CLobbyData::signalLobbySwipeItemSetDone, [&](int id) { done << id; });
    data.AddSwipeLobbyModule(EPM_HOME);
    data.AddSwipeLobbyModule(EPokerModules(12));
    data.AddSwipeLobbyModule(EPM_HOME);
    CLobbySwipeDataModel* swipe = data.GetLobbySwipeDataModel();
    EXPECT_EQ(Roles(*swipe), (std::vector<std::pair<int, std::string>>{{257, "moduleID"}, {258, "itemPlaceHolder"}}));

    QObject placeholder;
    EXPECT_FALSE(swipe->setData(swipe->index(1), QVariant::fromValue(&placeholder), 257));
    EXPECT_TRUE(swipe->setData(swipe->index(1), QVariant::fromValue(&placeholder), 258));
    EXPECT_TRUE(swipe->setData(swipe->index(1), 42, 258)); // not an object: kept, still reported
    EXPECT_FALSE(swipe->setData(swipe->index(3), QVariant::fromValue(&placeholder), 258));
    EXPECT_EQ(done, (QList<int>{12, 12}));
    EXPECT_FALSE(swipe->data(swipe->index(1), 258).isValid());
    CLobbySwipeItem item;
    ASSERT_TRUE(data.GetLobbySwipeItemById(12, item));
    EXPECT_EQ(item.GetPlaceHolder(), &placeholder);
    EXPECT_EQ(data.GetLobbySwipeItemIndex(EPM_HOME), 0);
    EXPECT_FALSE(data.GetLobbySwipeItemByIndex(-1, item));
    EXPECT_FALSE(data.CheckIfSwipeItemExist(13));

    CModelRecorder events(swipe);
    swipe->clear();
    swipe->clear();
    EXPECT_EQ(events.Take(), TEvents{"rem 0-2"});

    auto x = CountSignal(&data, &CLobbyData::signalSetModuleContainerX);
    data.SetModuleContainerX(-2048);
    EXPECT_EQ(*x, 1);
}

TEST(LobbyModulesDataModelTest, SelectionAndVisibility)
{
    CLobbyModulesDataModel model;
    EXPECT_EQ(Roles(model), (std::vector<std::pair<int, std::string>>{
                                {257, "modulePlaceholderURL"}, {258, "iID"}, {259, "bVisible"}, {260, "bDefaultModule"}}));
    CLobbyModuleItem games;
    games.SetID(12);
    model.append(games);
    auto selected = CountSignal(&model, &CLobbyModulesDataModel::signalSelectedModuleIndexChanged);
    model.SetSelectedModule(99);
    EXPECT_EQ(model.GetSelectedModuleIndex(), -1);
    model.SetSelectedModule(12);
    model.SetSelectedModule(12);
    EXPECT_EQ(*selected, 2);
    CModelRecorder events(&model);
    model.UpdateModulePlaceholderVisibility(12, false);
    EXPECT_EQ(events.Take(), TEvents{"chg 0"});
    EXPECT_FALSE(model.GetModuleVisible(12));
}

TEST(DisconnectionDataTest, DefaultsSetterRulesAndCountdown)
{
    ScopedTestConfig config(R"(<param name="ornivo.release.ProductName">River Poker</param>)");
    CDisconnectionData data;
    EXPECT_EQ(data.GetBrandName(), "River Poker");
    EXPECT_EQ(data.GetProgress(), 0.0);
    EXPECT_TRUE(data.GetDisconnectionText().isEmpty());
    EXPECT_FALSE(data.GetAddRestart());
    EXPECT_FALSE(data.GetAutoRestart());
    EXPECT_EQ(data.GetAutoRestartTimeoutLeft(), 5);

    auto progress = CountSignal(&data, &CDisconnectionData::signalProgressChanged);
    auto width = CountSignal(&data, &CDisconnectionData::signalParentWidthChanged);
    auto addRestart = CountSignal(&data, &CDisconnectionData::signalAddRestartChanged);
    auto text = CountSignal(&data, &CDisconnectionData::signalDisconnectionTextChanged);
    for (int i = 0; i < 2; ++i) {
        data.SetProgress(0.0);
        data.SetParentWidth(0);
        data.SetAddRestart(false);
        data.SetDisconnectionText(QString());
    }
    EXPECT_EQ(*progress, 2);
    EXPECT_EQ(*width, 2);
    EXPECT_EQ(*addRestart, 0);
    EXPECT_EQ(*text, 0);

    // A countdown that ran down starts again from its full length next time.
    data.SetAutoRestart(true);
    for (int left = 4; left >= 0; --left)
        data.SetAutoRestartTimeoutLeft(left);
    data.SetAutoRestart(false);
    EXPECT_EQ(data.GetAutoRestartTimeoutLeft(), 0);
    data.SetAutoRestart(true);
    EXPECT_EQ(data.GetAutoRestartTimeoutLeft(), CDisconnectionData::kAutoRestartTimeout);
}
