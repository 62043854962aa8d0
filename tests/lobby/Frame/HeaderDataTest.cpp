// The lobby header's data: setter rules, badge, balance rows, icons and the
// icons model's feature operations.
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <cmath>

#include "lobby/Frame/Header/CHeaderIcons.h"
#include "lobby/Frame/Header/CLobbyHeaderData.h"
#include "lobby/Loyalty/CLoyaltyIconData.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/lobby/Frame/FrameTestSupport.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using helpers_test::ScopedTestConfig;

TEST(LobbyHeaderDataTest, FreshHeaderAndItsSetterRules)
{
    ScopedTestConfig config("");
    CLobbyHeaderData header;
    EXPECT_EQ(header.GetAvatarImageURL(), QUrl("qrc:/Images/Avatars/avatar-00"));
    EXPECT_TRUE(header.GetBalanceVisibility());
    EXPECT_TRUE(header.GetShowInboxUnreaMessages());
    EXPECT_TRUE(header.GetCoinsTextVisible());
    EXPECT_TRUE(header.GetPointsTextVisible());
    EXPECT_FALSE(header.GetShowAvatar());
    EXPECT_TRUE(header.GetRegulationIconsInHeader()); // "regulation.icons.in.lobby.footer" absent

    // "Always" setters emit for an equal value, the others only on a change.
    auto funMoney = CountSignal(&header, &CBaseHeaderData::signalBalanceFunMoneyAvailableChanged);
    auto tickets = CountSignal(&header, &CLobbyHeaderData::signalPlayerTicketsTextChanged);
    auto points = CountSignal(&header, &CLobbyHeaderData::signalPlayerPointsAmountChanged);
    auto nickname = CountSignal(&header, &CBaseHeaderData::signalPlayerNicknameChanged);
    for (int i = 0; i < 2; ++i) {
        header.SetBalanceFunMoneyAvailable("5");
        header.SetPlayerTicketsText("2 tickets");
        header.SetPlayerPointsAmount("40");
        header.SetPlayerNickname("Ann");
    }
    EXPECT_EQ(*funMoney, 2);
    EXPECT_EQ(*tickets, 2);
    EXPECT_EQ(*points, 1);
    EXPECT_EQ(*nickname, 1);

    // The session timer reaches the regulation widgets even unchanged.
    auto timer = CountSignal(&header, &CLobbyHeaderData::signalConnectedTimerChanged);
    header.SetConnectedTimer("00:01");
    header.GetRegulationsData()->SetConnectedTime("reset");
    header.SetConnectedTimer("00:01");
    EXPECT_EQ(*timer, 1);
    EXPECT_EQ(header.GetRegulationsData()->GetConnectedTime(), "00:01");

    // A NaN scroll offset is a change every time.
    auto scroll = CountSignal(&header, &CLobbyHeaderData::signalScrollDeltaChanged);
    emit header.signalScrollDelta(std::nan(""));
    emit header.signalScrollDelta(std::nan(""));
    EXPECT_EQ(*scroll, 2);

    auto tmPopup = CountSignal(&header, &CLobbyHeaderData::signalShowTMInfoPopup);
    header.ShowTMInfoPopup();
    header.SetTournamentMoneyEnabled(true);
    header.ShowTMInfoPopup();
    EXPECT_EQ(*tmPopup, 1);
}

TEST(LobbyHeaderDataTest, NotificationBadge)
{
    ScopedTestConfig config("");
    CLobbyHeaderData header;
    struct SCase
    {
        int count;
        bool shown;
        const char* text;
    };
    for (const SCase& c : {SCase{5, true, "5"}, SCase{0, false, ""}, SCase{150, true, "99+"}, SCase{-3, false, ""},
                           SCase{99, true, "99"}}) {
        header.UpdateNotificationsData(c.count);
        EXPECT_EQ(header.GetShowNotificationsCount(), c.shown) << c.count;
        EXPECT_EQ(header.GetNotificationsCount(), c.text) << c.count;
    }
}

TEST(LobbyHeaderDataTest, BalanceRowsAndAvatarMenu)
{
    ScopedTestConfig config("");
    CLobbyHeaderData header;
    CBalanceTooltipDataModel* casino = header.GetCasinoBalanceTooltipDataModel();
    EXPECT_EQ(Roles(*casino), (std::vector<std::pair<int, std::string>>{{258, "sBalanceRowNameText"},
                                                                        {259, "sBalanceRowAvailableText"},
                                                                        {260, "sBalanceRowInplayText"},
                                                                        {261, "sBalanceRowTotalText"}}));
    CModelRecorder events(casino);
    header.FillInCasinoBalanceDataModel("x", "5");
    const QModelIndex row = casino->index(0);
    EXPECT_EQ(casino->data(row, 258).toString(), "x");
    EXPECT_EQ(casino->data(row, 259).toString(), "5");
    EXPECT_EQ(casino->data(row, 260).toString(), "tour_na_txt");
    EXPECT_EQ(casino->data(row, 261).toString(), "5");
    EXPECT_FALSE(casino->data(row, 257).isValid());
    EXPECT_FALSE(casino->data(row, 262).isValid());
    EXPECT_FALSE(casino->data(casino->index(1), 258).isValid());
    header.ClearCasinoBalanceDataModel();
    header.ClearCasinoBalanceDataModel(); // an empty model still resets
    EXPECT_EQ(events.Take(), (TEvents{"ins 0", "reset", "reset"}));
    EXPECT_FALSE(header.GetCasinoBalanceVisibility()); // fills leave the flag to the caller

    // The avatar menu: my account hidden until the profile button is enabled.
    CDropdownMenuDataModel* menu = header.GetAvatarDropdownModel();
    ASSERT_EQ(menu->size(), 4);
    const long long ids[] = {1, 2, 4, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->item(i)->GetID(), ids[i]);
    EXPECT_FALSE(menu->item(0)->GetVisible());
    header.UpdateAvatarDropdownItemVisibility(ELHAMT_MY_ACCOUNT, true);
    EXPECT_TRUE(menu->item(0)->GetVisible());
}

TEST(LobbyHeaderDataTest, HeaderIconsFollowTheirModules)
{
    ScopedTestConfig config("");
    CLobbyHeaderData header;
    QList<int> clicks;
    QObject::connect(&header, &CBaseHeaderData::signalHeaderIconClicked, [&](int id) { clicks << id; });
    // EPM_INBOX (116) has no icon.
    header.SetHeaderIcons({{3, EPM_RANDOM_REWARD}, {0, EPM_STORE}, {1, EPokerModules(116)}, {2, EPM_VIP}});
    CIconsDataModel* icons = header.GetIconsDataModel();
    ASSERT_EQ(icons->size(), 3);
    EXPECT_EQ(icons->data(icons->index(0), CIconsDataModel::ItemIDRole).toInt(), EPM_STORE);
    EXPECT_EQ(icons->data(icons->index(1), CIconsDataModel::ItemIDRole).toInt(), EPM_VIP);
    EXPECT_EQ(icons->data(icons->index(2), CIconsDataModel::ItemIDRole).toInt(), EPM_RANDOM_REWARD);
    EXPECT_TRUE(icons->data(icons->index(0), CIconsDataModel::ActiveRole).toBool());
    EXPECT_FALSE(icons->data(icons->index(2), CIconsDataModel::ActiveRole).toBool());
    EXPECT_EQ(icons->data(icons->index(0), CIconsDataModel::ItemURLRole).toUrl(),
              QUrl("qrc:/qml/LobbyHeader/StoreIconHolder.qml"));
    auto* store = qobject_cast<CStoreIconData*>(
        icons->data(icons->index(0), CIconsDataModel::ItemDataRole).value<CBaseIconData*>());
    ASSERT_NE(store, nullptr);
    emit store->signalHeaderIconClicked(store->GetItemID());
    EXPECT_EQ(clicks, QList<int>{EPM_STORE});

    // A table header never shows the missions icon.
    class CTableHeader : public CBaseHeaderData
    {
    public:
        CTableHeader() { m_bTableHeader = true; }
    } table;
    table.SetHeaderIcons({{0, EPM_MISSIONS}, {1, EPM_VIP}});
    ASSERT_EQ(table.GetIconsDataModel()->size(), 1);
    EXPECT_EQ(table.GetIconsDataModel()->GetIcon(0)->GetItemURL(), QUrl("qrc:/qml/LobbyQML/TableHeader/VipIconHolder.qml"));
}

TEST(IconsDataModelTest, FeatureOperationsActOnTheirIcon)
{
    ScopedTestConfig config(R"(<param name="dl.pokerclient.modules.settings"><param name="bonus" show_disabled_state="true"/></param>)");
    CLobbyHeaderData header;
    CIconsDataModel* icons = header.GetIconsDataModel();
    EXPECT_EQ(Roles(*icons), (std::vector<std::pair<int, std::string>>{{257, "bActive"},
                                                                       {258, "itemURL"},
                                                                       {259, "iItemID"},
                                                                       {260, "itemData"},
                                                                       {261, "bShowNotificationsCount"},
                                                                       {262, "sNotificationsCount"}}));
    // Without the icons nothing changes and nothing is announced.
    CModelRecorder events(icons);
    header.SetBonusData(true, 0.5, "50%", {}, {});
    header.SetStoreAlertedState(true);
    EXPECT_TRUE(events.Take().empty());

    header.SetHeaderIcons({{0, EPM_VIP}, {1, EPM_BONUS}, {2, EPM_MISSIONS}, {3, EPM_STORE}});
    events.Take();
    auto* vip = qobject_cast<CVipIconData*>(icons->GetIcon(0));
    auto* bonus = qobject_cast<CBonusIconData*>(icons->GetIcon(1));
    auto* missions = qobject_cast<CMissionsIconData*>(icons->GetIcon(2));
    ASSERT_TRUE(vip && bonus && missions);

    // VIP signals its properties without a row change; bonus does both, and
    // with "show_disabled_state" stays active without an offer.
    auto progress = CountSignal(vip, &CVipIconData::signalProgressChanged);
    header.SetVipData(true, 0.25, "Gold", "25%", true, "vip_tip", {});
    EXPECT_EQ(*progress, 1);
    EXPECT_TRUE(vip->GetEliteLevel());
    header.SetBonusData(false, 0.1, "10%", {}, {});
    EXPECT_TRUE(bonus->GetActive());
    EXPECT_FALSE(bonus->GetHasActiveBonus());
    EXPECT_EQ(events.Take(), TEvents{"chg 1"});

    // The missions identifier is cleared only by the same identifier.
    SMissionPromoDataId first;
    first.m_eType = 1;
    first.m_llMissionCode = 7;
    SMissionPromoDataId other = first;
    other.m_llMissionCode = 8;
    header.SetMissionsData(true, first);
    header.SetMissionsData(false, other);
    SMissionPromoDataId out;
    header.GetMissionsPromoDataId(out);
    EXPECT_EQ(out, first);
    header.SetMissionsData(false, first);
    header.GetMissionsPromoDataId(out);
    EXPECT_EQ(out, SMissionPromoDataId());
    EXPECT_FALSE(missions->GetAlertedState());

    // Badges: the first icon with the module; a count of 0 reads "0" hidden.
    icons->append(new CStoreIconData());
    icons->GetIcon(4)->SetItemID(EPM_STORE);
    events.Take();
    struct SCase
    {
        int count;
        bool shown;
        const char* text;
    };
    for (const SCase& c : {SCase{0, false, "0"}, SCase{120, true, "99+"}, SCase{-2, false, "-2"}}) {
        icons->UpdateNotificationsCount(EPM_STORE, c.count);
        EXPECT_EQ(icons->data(icons->index(3), CIconsDataModel::NotificationsCountRole).toString(), c.text);
        EXPECT_EQ(icons->data(icons->index(3), CIconsDataModel::ShowNotificationsCountRole).toBool(), c.shown);
        EXPECT_EQ(icons->GetIcon(4)->GetNotificationsCountText(), QString());
    }
    EXPECT_EQ(events.Take(), (TEvents{"chg 3", "chg 3", "chg 3"}));

    icons->remove(-1);
    icons->remove(icons->size());
    EXPECT_TRUE(events.Take().empty());
    EXPECT_FALSE(icons->data(icons->index(5), CIconsDataModel::ItemIDRole).isValid());
}

TEST(IconsDataModelTest, RemovedIconsAreReleasedLater)
{
    ScopedTestConfig config("");
    CIconsDataModel icons;
    QPointer<CBaseIconData> icon = new CVipIconData();
    icons.append(icon);
    icons.remove(0);
    EXPECT_FALSE(icon.isNull()); // a bound delegate may still read it this turn
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(icon.isNull());
}

TEST(LobbyHeaderDataTest, NavigationAndLoyaltyCircle)
{
    ScopedTestConfig config(R"(<param name="mobile.ui.color.vip">#00ff00</param>)");
    CLobbyHeaderData header;
    SLobbyNavigationContentData content;
    content.m_vecGroups.resize(1);
    content.m_vecGroups[0].m_vecContainers.resize(2);
    content.m_vecGroups[0].m_vecContainers[0].m_eType = 7;
    content.m_vecGroups[0].m_vecContainers[1].m_eType = 3;
    header.ProcessNavigationContentData(content);
    EXPECT_TRUE(header.GetVipEnabled());
    EXPECT_FALSE(header.GetLoyaltyEnabled());
    header.ProcessNavigationContentData({});
    EXPECT_FALSE(header.GetVipEnabled());

    CLoyaltyHeaderData* circle = header.GetLoyaltyVipHeaderData();
    header.UpdateLoyaltyVipHeaderData(0.4, EPM_BONUS);
    EXPECT_DOUBLE_EQ(circle->GetProgress(), 0.4);
    EXPECT_EQ(circle->GetFullColor(), QColor("#00ff00"));
    EXPECT_FALSE(circle->GetEmptyColor().isValid());
    EXPECT_TRUE(circle->GetImage().isEmpty());
    header.UpdateLoyaltyVipHeaderData(0.5, EPM_VIP);
    EXPECT_EQ(circle->GetImage(), QUrl("qrc:/Images/LobbyRedesign/Header/loyalty-icon-elite"));
}

TEST(LobbyHeaderDataTest, UKLogoSwitchesOnlyOn)
{
    ScopedTestConfig config(R"(<param name="haveCustomLogos">true</param><param name="customLogo6Visible">true</param>)");
    CLobbyHeaderData header;
    CCustomRegulationData* custom = header.GetCustomRegulationData();
    custom->SetCustomLogo6Visible(false);
    header.SetUKLogoActive(false);
    EXPECT_FALSE(header.GetRegulationsData()->GetUKLogoActive());
    EXPECT_FALSE(custom->GetCustomLogoVisible(6));
    header.SetUKLogoActive(true);
    EXPECT_TRUE(header.GetRegulationsData()->GetUKLogoActive());
    EXPECT_TRUE(custom->GetLobbyActive());
    EXPECT_TRUE(custom->GetCustomLogoVisible(6));
    EXPECT_FALSE(custom->GetCustomLogoVisible(5));
    header.SetUKLogoActive(false);
    EXPECT_TRUE(header.GetRegulationsData()->GetUKLogoActive());
}
