// The lobby footer's data: its setter rules, the regulation areas fed by the
// server's URL lists, the footer buttons and the "more" menu.
#include <gtest/gtest.h>

#include "lobby/Frame/Footer/CFooterMorePopupData.h"
#include "lobby/Frame/Footer/CLobbyFooterData.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/lobby/Frame/FrameTestSupport.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using helpers_test::ScopedTestConfig;
using TUrls = std::map<std::string, std::string>;

namespace {

// The visible rows of a custom regulation model as "n" or "n|" (with separator).
std::vector<std::string> Shown(const CCustomRegulationFooterModel& model)
{
    std::vector<std::string> shown;
    for (int row = 0; row < model.size(); ++row)
        if (model.item(row)->GetVisible())
            shown.push_back(std::to_string(row + 1) + (model.item(row)->GetSeparatorVisible() ? "|" : ""));
    return shown;
}

} // namespace

TEST(CustomRegulationInfoDataTest, RowsFollowEachUrlList)
{
    ScopedTestConfig config(R"(<param name="haveCustomRegulationInfo">true</param>)");
    CCustomRegulationInfoData info;
    CCustomRegulationFooterModel& texts = *info.GetCustomRegulationFooterTextModel();
    CCustomRegulationFooterModel& logos = *info.GetCustomRegulationFooterIconModel();
    ASSERT_EQ(texts.size(), 11);
    ASSERT_EQ(logos.size(), 15);
    EXPECT_EQ(Roles(texts), (std::vector<std::pair<int, std::string>>{{257, "bVisible"},
                                                                      {258, "sTextID"},
                                                                      {259, "sURL"},
                                                                      {260, "bSeparatorVisible"},
                                                                      {261, "uImageURL"},
                                                                      {262, "bHTCMDKeyUrl"},
                                                                      {263, "bEnabled"}}));
    EXPECT_EQ(texts.item(2)->GetTextID(), "custom_regulation_info_3_txt");
    EXPECT_EQ(logos.item(2)->GetImageURL(), QUrl("qrc:/Images/regulation_logo_3"));
    EXPECT_TRUE(info.GetActive());

    // A non-empty list without any of the ids has nothing to show.
    info.SetRegulationURLs({{"URLID_other", "https://example.com"}});
    EXPECT_FALSE(info.GetActive());

    info.SetRegulationURLs({{"URLID_regulation_icon_3", "https://logo"}});
    EXPECT_EQ(Shown(logos), std::vector<std::string>{"3"});
    EXPECT_FALSE(info.GetTextModelActive());
    EXPECT_TRUE(info.GetActive());

    CModelRecorder events(&texts);
    info.SetRegulationURLs({{"URLID_regulation_info_2", "https://a/htcmd:x"},
                            {"URLID_regulation_info_3", "https://b/not_clickable"},
                            {"URLID_regulation_info_5", "HTCMD"}});
    EXPECT_EQ(Shown(texts), (std::vector<std::string>{"2|", "3", "5"}));
    EXPECT_TRUE(texts.item(1)->GetHTCMDKeyUrls());
    EXPECT_FALSE(texts.item(4)->GetHTCMDKeyUrls());
    EXPECT_FALSE(texts.item(2)->GetEnabled());
    EXPECT_EQ(events.Take(), (TEvents{"chg 1", "chg 2", "chg 4"}));
    EXPECT_TRUE(info.GetTextModelActive());

    // A later list is the whole set: it adds rows and hides the ones it lost.
    info.SetRegulationURLs({{"URLID_regulation_info_3", "https://b/not_clickable"},
                            {"URLID_regulation_info_4", "https://c"}});
    EXPECT_EQ(Shown(texts), (std::vector<std::string>{"3|", "4"}));
    EXPECT_EQ(Shown(logos), std::vector<std::string>{});

    // The twelfth info link: an empty URL keeps the text but marks it seen.
    auto url12 = CountSignal(&info, &CCustomRegulationInfoData::signalURL12Changed);
    info.SetRegulationURLs({{"URLID_regulation_info_12", ""}});
    EXPECT_EQ(*url12, 0);
    EXPECT_FALSE(info.GetCustomText9Visible());
    EXPECT_TRUE(info.GetActive());
    info.SetRegulationURLs({{"URLID_other", "x"}});
    EXPECT_TRUE(info.GetActive());
    info.SetURL12("https://twelve");
    info.SetURL12("https://twelve");
    info.SetURL12("");
    EXPECT_EQ(*url12, 2);
    EXPECT_TRUE(info.GetCustomText9Visible());
}

TEST(RegulationTextsModelTest, RowsFollowTheCurrentSet)
{
    CRegulationTextsModel model;
    EXPECT_EQ(Roles(model), (std::vector<std::pair<int, std::string>>{{257, "sText"}, {258, "sURL"}, {259, "sID"}}));
    CModelRecorder events(&model);
    model.SetRegulationsTexts({});
    EXPECT_EQ(model.Size(), 0);
    model.SetRegulationsTexts({{"URLID_regulation_text_1", "u1"}, {"URLID_regulation_text_2", "u2"},
                               {"URLID_regulation_text_10", "u10"}});
    ASSERT_EQ(model.Size(), 3);
    EXPECT_EQ(model.data(model.index(1), 259).toString(), "URLID_regulation_text_10");
    EXPECT_EQ(model.data(model.index(1), 257).toString(), "URLID_regulation_text_10");
    EXPECT_EQ(events.Take(), (TEvents{"ins 0", "ins 1", "ins 2"}));

    model.SetRegulationsTexts({{"URLID_regulation_text_1", "u1"}, {"URLID_regulation_text_2", "new"},
                               {"URLID_regulation_text_10", "u10"}});
    EXPECT_EQ(events.Take(), TEvents{"chg 2"});
    EXPECT_EQ(model.data(model.index(2), 258).toString(), "new");

    // A set that gained text 3 and lost text 10 is shown as it now stands.
    model.SetRegulationsTexts({{"URLID_regulation_text_1", "u1"}, {"URLID_regulation_text_2", "new"},
                               {"URLID_regulation_text_3", "u3"}});
    ASSERT_EQ(model.Size(), 3);
    EXPECT_EQ(model.data(model.index(2), 259).toString(), "URLID_regulation_text_3");
    EXPECT_FALSE(model.data(model.index(-1), 257).isValid());
    EXPECT_FALSE(model.data(model.index(3), 257).isValid());
}

TEST(LobbyFooterDataTest, SettersRegulationAndRelays)
{
    ScopedTestConfig config(R"(<param name="footerLinkVisible">true</param>
        <param name="regulation.icons.in.lobby.footer">true</param><param name="haveCustomLogos">true</param>
        <param name="customLogo5Visible">true</param><param name="customLogo2Visible">true</param>)");
    CLobbyFooterData footer;
    EXPECT_TRUE(footer.GetFooterLinkActive());
    EXPECT_TRUE(footer.GetCustomRegulationData()->GetLobbyActive());

    auto chatEnabled = CountSignal(&footer, &CLobbyFooterData::signalSupportChatEnabledChanged);
    auto linkActive = CountSignal(&footer, &CLobbyFooterData::signalFooterLinkActiveChanged);
    auto chatUrl = CountSignal(&footer, &CLobbyFooterData::signalChatURLChanged);
    auto textsActive = CountSignal(&footer, &CLobbyFooterData::signalRegulationTextsActiveChanged);
    for (int i = 0; i < 2; ++i) {
        footer.SetSupportChatEnabled(false);
        footer.SetFooterLinkActive(true);
        footer.SetChatURL("https://chat");
        footer.SetFooterRegulationsText({{"URLID_regulation_text_1", "u"}});
    }
    EXPECT_EQ(*chatEnabled, 2);
    EXPECT_EQ(*linkActive, 0);
    EXPECT_EQ(*chatUrl, 1);
    EXPECT_EQ(*textsActive, 1);
    footer.SetFooterRegulationsText({});
    EXPECT_FALSE(footer.GetRegulationTextsActive());

    footer.SetRegulationType(3);
    EXPECT_TRUE(footer.GetCustomRegulationData()->GetCustomLogoVisible(5));
    footer.SetRegulationType(-1);
    EXPECT_FALSE(footer.GetCustomRegulationData()->GetCustomLogoVisible(5));
    EXPECT_TRUE(footer.GetCustomRegulationData()->GetCustomLogoVisible(2));

    QStringList links;
    QObject::connect(&footer, &CLobbyFooterData::signalLinkClicked, [&](const QString& link) { links << link; });
    emit footer.GetCustomRegulationInfoData()->signalLinkClicked("https://info");
    EXPECT_EQ(links, QStringList{"https://info"});

    auto chat = CountSignal(&footer, &CLobbyFooterData::signalChatButtonClicked);
    footer.ProcessChatButtonClicked();
    EXPECT_EQ(*chat, 1);
    SSelfExclusionData exclusion;
    exclusion.m_bIsBlocked = true;
    footer.SetSelfExclusionData(exclusion);
    EXPECT_TRUE(footer.GetRegulationsData()->GetBlockPlay());
}

TEST(FooterButtonsDataModelTest, UpdatesFindTheFirstButtonOfTheirModule)
{
    CFooterButtonsDataModel model;
    EXPECT_EQ(Roles(model).size(), 16u);
    EXPECT_EQ(Roles(model).front(), (std::pair<int, std::string>{257, "eModuleId"}));
    EXPECT_EQ(Roles(model).back(), (std::pair<int, std::string>{272, "bNotificationIconActive"}));
    const auto button = [](int id, bool exclusive, const char* text) {
        CFooterButtonsItem item;
        item.SetModuleId(EPokerModules(id));
        item.SetAutoExclusive(exclusive);
        item.SetText(text);
        return item;
    };
    model.append(button(18, true, "tables"));
    model.append(button(20, true, "a"));
    model.append(button(20, false, "b"));
    model.append(button(30, false, "c"));
    CModelRecorder events(&model);

    model.UpdateGroupItemChecked(EPokerModules(99), true);
    EXPECT_TRUE(events.Take().empty());
    // An exclusive button is checked even when asked to uncheck, and
    // unchecks the other exclusive buttons.
    model.UpdateGroupItemChecked(EPokerModules(20), false);
    EXPECT_TRUE(model.data(model.index(1), CFooterButtonsDataModel::CheckedRole).toBool());
    EXPECT_EQ(events.Take(), (TEvents{"chg 1", "chg 0"}));
    model.UpdateGroupItemChecked(EPokerModules(30), true);
    EXPECT_EQ(events.Take(), TEvents{"chg 3"});

    model.UpdateSecondaryText(EPokerModules(20), 0);
    EXPECT_EQ(model.data(model.index(1), CFooterButtonsDataModel::SecondaryTextRole).toString(), "0");
    EXPECT_FALSE(model.data(model.index(1), CFooterButtonsDataModel::HasSecondaryTextRole).toBool());
    model.UpdateSecondaryText(EPokerModules(20), -4);
    EXPECT_EQ(model.data(model.index(1), CFooterButtonsDataModel::SecondaryTextRole).toString(), "-4");
    model.UpdateTablesButton(false, true);
    EXPECT_FALSE(model.data(model.index(0), CFooterButtonsDataModel::EnabledRole).toBool());
    EXPECT_EQ(events.Take(), (TEvents{"chg 1", "chg 1", "chg 0"}));

    // A slot that already holds the button is left alone.
    model.UpdateConfigurableButton(EPokerModules(30), button(30, false, "other"));
    model.UpdateConfigurableButton(EPokerModules(30), button(40, false, "d"));
    EXPECT_EQ(model.data(model.index(3), CFooterButtonsDataModel::TextRole).toString(), "d");
    EXPECT_EQ(events.Take(), TEvents{"chg 3"});
    model.remove(-1);
    model.remove(model.size());
    EXPECT_TRUE(events.Take().empty());
    const CFooterButtonsDataModel copy(model);
    EXPECT_EQ(copy.size(), 4);
}

namespace {

const char* kMenuConfig = R"(<param name="more.menu">
    <param name="b" text="promos_txt" icon="promo" actiontype="ACT_PROMOTIONS"/>
    <param name="a" text="help_txt" icon="help" actiontype="ACT_HELP" new_label_visible="true"/>
    <param name="c" text="portal_txt" actiontype="ACT_PORTAL_PAGE"/>
    <param name="d" text="misc_txt" actiontype="act_help" vqs_key="k" htcmd="htcmd:x"/>
  </param>)";

std::vector<int> Ids(const CFooterMorePopupItemsModel& model)
{
    std::vector<int> ids;
    for (int row = 0; row < model.Size(); ++row)
        ids.push_back(int(model.item(row)->GetModuleId()));
    return ids;
}

} // namespace

TEST(FooterMorePopupDataTest, BuiltFromConfigurationInNameOrder)
{
    ScopedTestConfig config(kMenuConfig);
    CFooterMorePopupData popup;
    CFooterMorePopupItemsModel& model = *popup.GetItemsModel();
    EXPECT_EQ(Roles(model).front(), (std::pair<int, std::string>{257, "sText"}));
    EXPECT_EQ(Roles(model).back(), (std::pair<int, std::string>{272, "sHTCMD"}));
    popup.SetMenuItemsConfigID("more.menu");
    popup.InitDataModel();
    // a, b; c (portal) held back at position 2; d's action differs in case: id 0.
    EXPECT_EQ(Ids(model), (std::vector<int>{2005, 15, 0}));
    const CFooterMorePopupItem& help = *model.item(0);
    EXPECT_EQ(help.GetIconNormal(), QUrl("qrc:/i/help_normal.png"));
    EXPECT_EQ(help.GetIconClicked(), QUrl("qrc:/i/help_click.png"));
    EXPECT_TRUE(help.GetNewLabel());
    EXPECT_EQ(help.GetButtonSource(), QUrl("qrc:/qml/LobbyQML/FooterMoreButton.qml"));
    EXPECT_EQ(model.item(2)->GetHTCMD(), "htcmd:x");
    EXPECT_FALSE(model.item(2)->GetIconConfigured());

    // A second build replaces the entries rather than adding copies.
    popup.InitDataModel();
    EXPECT_EQ(Ids(model), (std::vector<int>{2005, 15, 0}));

    popup.AddLateButtonEntry("ACT_PORTAL_PAGE");
    popup.AddLateButtonEntry("ACT_PORTAL_PAGE");
    popup.AddLateButtonEntry("ACT_VIP");
    EXPECT_EQ(Ids(model), (std::vector<int>{2005, 15, 133, 0}));
    popup.RemoveButtonEntry("ACT_STORE"); // absent: nothing
    popup.RemoveButtonEntry("ACT_HELP");
    EXPECT_EQ(Ids(model), (std::vector<int>{15, 133, 0}));

    CModelRecorder events(&model);
    popup.UpdateSecondaryText(EPokerModules(15), 3);
    EXPECT_EQ(model.data(model.index(0), CFooterMorePopupItemsModel::SecondaryTextRole).toString(), "3");
    EXPECT_TRUE(model.data(model.index(0), CFooterMorePopupItemsModel::HasSecondaryTextRole).toBool());
    popup.UpdateSecondaryText(EPokerModules(15), 0);
    EXPECT_FALSE(model.data(model.index(0), CFooterMorePopupItemsModel::HasSecondaryTextRole).toBool());
    popup.UpdateSecondaryText(EPokerModules(77), 1);
    EXPECT_EQ(events.Take(), (TEvents{"chg 0", "chg 0"}));
}

TEST(FooterMorePopupDataTest, ReconfiguredFromAListWithVisibility)
{
    ScopedTestConfig config(R"(<param name="main.lobby.redesign">true</param>)");
    CFooterMorePopupData popup;
    CFooterMorePopupItemsModel& model = *popup.GetItemsModel();
    const auto entry = [](const char* action, const char* text) {
        CFooterMorePopupItem item;
        item.SetAction(action);
        item.SetText(text);
        return item;
    };
    SLobbyModulesVisibilityData flags;
    flags.m_bCasinoVisible = false;
    popup.ReconfigureMenuItems({entry("ACT_CASINO", "casino"), entry("ACT_CHAT_PAGE", "chat"),
                                entry("ACT_TAKE_A_BREAK_BUTTON", "break"), entry("ACT_SETTINGS", "settings")},
                               flags);
    // The hidden casino stays as a hidden row; the hidden chat page is held back.
    EXPECT_EQ(Ids(model), (std::vector<int>{13, 2008, 121}));
    EXPECT_FALSE(model.item(0)->GetVisible());
    EXPECT_EQ(model.item(1)->GetButtonSource(),
              QUrl("qrc:/qml/LobbyQML/MainLobbyRedesign/MoreMenu/TakeABreakButtonRedesign.qml"));
    popup.AddLateButtonEntry("ACT_CHAT_PAGE");
    popup.AddLateButtonEntry("ACT_CHAT_PAGE");
    EXPECT_EQ(Ids(model), (std::vector<int>{13, 134, 2008, 121}));

    // A renamed entry redraws; a shorter list drops rows from the end.
    CModelRecorder events(&model);
    popup.ReconfigureMenuItems({entry("ACT_CASINO", "Casino!"), entry("ACT_SETTINGS", "settings")}, flags);
    EXPECT_EQ(Ids(model), (std::vector<int>{13, 121}));
    EXPECT_EQ(model.item(0)->GetText(), "Casino!");
    EXPECT_EQ(events.Take(), (TEvents{"chg 0", "chg 1", "rem 3", "rem 2"}));
}

TEST(FooterMorePopupDataTest, ActionsAndVisibilityRules)
{
    struct SCase
    {
        const char* action;
        int id;
    };
    for (const SCase& c : {SCase{"ACT_BANNER", 2011}, SCase{"ACT_WEB_EXTERNAL", 2011}, SCase{"ACT_LOGOUT", 2053},
                           SCase{"ACT_CHAT_WEB_PAGE", 135}, SCase{"ACT_POKER_BINGO", 143}, SCase{"ACT_Vip", 0},
                           SCase{"", 0}})
        EXPECT_EQ(int(CFooterMorePopupData::GetIdByAction(c.action)), c.id) << c.action;

    {
        ScopedTestConfig config("");
        EXPECT_FALSE(CFooterMorePopupData::SkipButton("ACT_PANIC"));
        EXPECT_TRUE(CFooterMorePopupData::SkipButton("ACT_POINTS_CASHOUT"));
        CFooterMorePopupData popup;
        SLobbyModulesVisibilityData flags;
        flags.m_bPanicVisible = true;
        flags.m_bRGAltVisible = true;
        CFooterMorePopupItem panic;
        panic.SetAction("ACT_PANIC");
        popup.ReconfigureMenuItems({panic}, flags);
        EXPECT_TRUE(popup.GetModuleVisibility(EPokerModules(132)));
        EXPECT_TRUE(popup.GetModuleVisibility(EPokerModules(2013)));
        EXPECT_FALSE(popup.GetModuleVisibility(EPokerModules(29)));
        EXPECT_TRUE(popup.GetModuleVisibility(EPokerModules(121)));
    }
    ScopedTestConfig config(R"(<param name="custom.panic.button.enabled">true</param>)");
    EXPECT_TRUE(CFooterMorePopupData::SkipButton("ACT_PANIC"));
    CFooterMorePopupData popup;
    SLobbyModulesVisibilityData flags;
    flags.m_bPanicVisible = true;
    CFooterMorePopupItem panic;
    panic.SetAction("ACT_PANIC");
    popup.ReconfigureMenuItems({panic}, flags);
    EXPECT_EQ(popup.GetItemsModel()->Size(), 0);
}
