// The lobby publisher's pages, view filters and navigation menu, merged in
// the store from their events after a trip through the wire format.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "tests/PokerCommon/DataStore/StorePushTestSupport.h"

#include "publisher/lobbywidgets/additional_widget_game_details.pb.h"
#include "publisher/lobbywidgets/filter_data.pb.h"
#include "publisher/lobbywidgets/game_category_data.pb.h"
#include "publisher/lobbywidgets/image_data.pb.h"
#include "publisher/lobbywidgets/lobby_content_event.pb.h"
#include "publisher/lobbywidgets/lobby_games_filter_value.pb.h"
#include "publisher/lobbywidgets/lobby_view_filters_event.pb.h"
#include "publisher/lobbywidgets/lobby_widget.pb.h"
#include "publisher/lobbywidgets/navigation_container.pb.h"
#include "publisher/lobbywidgets/navigation_content_event.pb.h"
#include "publisher/lobbywidgets/navigation_group.pb.h"
#include "publisher/lobbywidgets/view_filter.pb.h"
#include "publisher/lobbywidgets/widget_container.pb.h"

#include <gtest/gtest.h>

using namespace StorePush;

namespace {

class LobbyContentTest : public ::testing::Test
{
protected:
    int Apply(const gen::LobbyContentEvent& event)
    {
        const auto decoded = OverTheWire(50087, event);
        EXPECT_NE(decoded->As<gen::LobbyContentEvent>(), nullptr);
        return Content().ParseLobbyContentEvent(decoded->As<gen::LobbyContentEvent>());
    }
    void Apply(const gen::LobbyViewFiltersEvent& event)
    {
        const auto decoded = OverTheWire(50095, event);
        ASSERT_NE(decoded->As<gen::LobbyViewFiltersEvent>(), nullptr);
        Content().ParseLobbyViewFiltersEvent(decoded->As<gen::LobbyViewFiltersEvent>());
    }
    void Apply(const gen::NavigationContentEvent& event)
    {
        const auto decoded = OverTheWire(50098, event);
        ASSERT_NE(decoded->As<gen::NavigationContentEvent>(), nullptr);
        Content().ParseLobbyNavigationContent(decoded->As<gen::NavigationContentEvent>());
    }
    SLobbyContentData Read(int page)
    {
        SLobbyContentData out;
        EXPECT_TRUE(Content().ReadLobbyContentType(page, out, false));
        return out;
    }
    CLobbyContentData& Content() { return m_Store.GetLobbyContentData(); }

    CPokerDataHolder m_Store;
};

gen::LobbyWidget* Widget(gen::LobbyContentEvent& event, gen::LobbyWidgetType type, long long position)
{
    gen::LobbyWidget* widget = event.add_lobby_widgets();
    widget->set_lobby_widget_type(type);
    widget->set_position(position);
    return widget;
}

gen::WidgetContainer* Container(gen::LobbyWidget* widget, long long code, long long position)
{
    gen::WidgetContainer* container = widget->add_widget_containers();
    container->set_code(code);
    container->set_position(position);
    return container;
}

} // namespace

TEST_F(LobbyContentTest, PageMergesWidgetsByTypeAndContainersByCodeAndReadsSorted)
{
    gen::LobbyContentEvent event;
    event.set_lobby_content_type(gen::LCT_CASH);
    gen::LobbyWidget* banners = Widget(event, gen::LWT_BANNER, 2);
    gen::WidgetContainer* banner = Container(banners, 10, 3);
    banner->set_type(gen::WCT_BANNER_BIG_DESKTOP);
    banner->add_tags("a");
    banner->mutable_image_data()->set_action("open:cash");
    Container(banners, 11, 1)->set_type(gen::WCT_BANNER_BIG);
    Container(banners, 12, 2)->set_type(gen::WCT_BANNER_BIG);
    Widget(event, gen::LWT_WELCOME, 1);
    EXPECT_EQ(Apply(event), 4);

    SLobbyContentData page = Read(4);
    ASSERT_EQ(page.m_vecWidgets.size(), 2u);
    EXPECT_EQ(page.m_vecWidgets[0].m_eWidgetType, int(gen::LWT_WELCOME)); // sorted by position
    const std::vector<SWidgetContainerData>& containers = page.m_vecWidgets[1].m_vecContainers;
    ASSERT_EQ(containers.size(), 3u);
    EXPECT_EQ(containers[0].m_iCode, 11);
    EXPECT_EQ(containers[2].m_eType, 4); // a desktop big banner is a big banner
    EXPECT_EQ(containers[2].m_Trackability.m_iActionId, 841);
    EXPECT_EQ(containers[2].m_Trackability.m_sLabel, "open:cash");

    // Update without tags keeps them; a remove keeps the order of the rest;
    // removing what is not there changes nothing.
    gen::LobbyContentEvent update;
    update.set_lobby_content_type(gen::LCT_CASH);
    gen::LobbyWidget* changed = Widget(update, gen::LWT_BANNER, 2);
    Container(changed, 10, 3)->set_text("new text");
    Container(changed, 12, 2)->set_action(gen::LUA_REMOVE);
    Container(changed, 99, 0)->set_action(gen::LUA_REMOVE);
    Widget(update, gen::LWT_HALL_OF_FAME, 0)->set_action(gen::LUA_REMOVE);
    Apply(update);
    page = Read(4);
    ASSERT_EQ(page.m_vecWidgets.size(), 2u);
    const std::vector<SWidgetContainerData>& after = page.m_vecWidgets[1].m_vecContainers;
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].m_sText, "new text");
    EXPECT_EQ(after[1].m_setTags, (std::set<std::string>{"a"}));

    // Action 1 replaces the page's widgets; a later event without action
    // clears them again.
    gen::LobbyContentEvent add;
    add.set_lobby_content_type(gen::LCT_CASH);
    add.set_action(gen::LUA_ADD);
    Widget(add, gen::LWT_FEATURED, 5);
    Apply(add);
    page = Read(4);
    ASSERT_EQ(page.m_vecWidgets.size(), 1u);
    EXPECT_EQ(page.m_vecWidgets[0].m_eAction, 3);
    gen::LobbyContentEvent bare;
    bare.set_lobby_content_type(gen::LCT_CASH);
    Apply(bare);
    EXPECT_TRUE(Read(4).m_vecWidgets.empty());

    SLobbyContentData untouched;
    untouched.m_eAction = 42;
    EXPECT_FALSE(Content().ReadLobbyContentType(3, untouched, false));
    EXPECT_EQ(untouched.m_eAction, 42);
}

TEST_F(LobbyContentTest, RecommendedGameResetsOnANewKindAndChecksAffordabilityOnlyWithAKnownRate)
{
    m_Store.SetWalletCurrency("EUR");
    m_Store.SetRealBalance(1000);
    m_Store.SetCurrencyRate("USD", 2.0);

    gen::LobbyContentEvent event;
    event.set_lobby_content_type(gen::LCT_HOME);
    gen::LobbyWidget* featured = Widget(event, gen::LWT_FEATURED, 1);
    struct Case { long long code; const char* currency; long long buyIn; bool insufficient; bool unknown; };
    const Case cases[] = {
        {1, "EUR", 1500, true, false},  // own currency, too little
        {2, "USD", 1500, false, false}, // 1000 EUR are 2000 USD
        {3, "XYZ", 1, false, true},     // no rate: cannot tell
    };
    for (const Case& c : cases) {
        gen::WidgetContainer* game = Container(featured, c.code, c.code);
        game->set_type(gen::WCT_RECOMMENDED_GAME);
        gen::GameCategoryData* data = game->mutable_game_category_data();
        data->set_sub_container_type(1);
        data->set_feature_type(gen::FT_SPEED);
        data->set_recommended_game_type(gen::RecommendedGameType(2));
        gen::AdditionalWidgetGameDetails* details = data->mutable_additional_widget_game_details();
        details->set_currency(c.currency);
        SetAmount(details->mutable_buy_in_amount(), c.buyIn);
        details->set_start_date(1'700'000'123'456LL);
    }
    Apply(event);
    const SLobbyContentData page = Read(1);
    ASSERT_EQ(page.m_vecWidgets.size(), 1u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SWidgetContainerData& c = page.m_vecWidgets[0].m_vecContainers[i];
        EXPECT_EQ(c.m_bInsufficientBalance, cases[i].insufficient) << cases[i].currency;
        EXPECT_EQ(c.m_bBalanceUnknown, cases[i].unknown) << cases[i].currency;
        EXPECT_EQ(c.m_eSubContainerType, 3);       // cash with the fast-fold feature
        EXPECT_EQ(c.m_iStartDate, 1'700'000'123LL); // whole seconds
        EXPECT_EQ(c.m_Trackability.m_iActionId, 807 + 4 + 2);
        EXPECT_EQ(c.m_Trackability.m_sLabel, "SCT_SPEED_ROOM");
    }

    // Another kind of recommended game: the container starts afresh.
    gen::LobbyContentEvent change;
    change.set_lobby_content_type(gen::LCT_HOME);
    gen::WidgetContainer* game = Container(Widget(change, gen::LWT_FEATURED, 1), 1, 1);
    game->set_type(gen::WCT_RECOMMENDED_GAME);
    game->mutable_game_category_data()->set_sub_container_type(2);
    Apply(change);
    const SLobbyContentData changed = Read(1);
    const SWidgetContainerData& reset = changed.m_vecWidgets[0].m_vecContainers[0];
    EXPECT_EQ(reset.m_eSubContainerType, 2);
    EXPECT_EQ(reset.m_sCurrency, "");
    EXPECT_EQ(reset.m_iStartDate, 0);
}

TEST_F(LobbyContentTest, ViewFiltersDecodeTheirTypesAndReachTheGameCategoryTiles)
{
    gen::LobbyContentEvent content;
    content.set_lobby_content_type(gen::LCT_SNG);
    gen::WidgetContainer* tile = Container(Widget(content, gen::LWT_GAME_CATEGORIES, 1), 5, 1);
    tile->set_type(gen::WCT_GAME_CATEGORY);
    tile->mutable_game_category_data()->set_sub_container_type(2);
    Apply(content);

    gen::LobbyViewFiltersEvent event;
    gen::ViewFilter* view = event.add_view_filters();
    view->set_lobby_content_type(gen::LCT_SNG);
    gen::FilterData* currencies = view->add_filters();
    currencies->set_type(gen::LGFT_CURRENCY);
    for (const char* text : {"EUR", "CAD", "AUD", "NZD"})
        currencies->add_filter_values()->set_text(text);
    gen::FilterData* buyIns = view->add_filters();
    buyIns->set_type(gen::LGFT_MIN_BUY_IN);
    for (long long amount : {1000, 500}) {
        gen::LobbyGamesFilterValue* value = buyIns->add_filter_values();
        value->set_number(amount);
        value->set_text("EUR");
    }
    view->add_filters()->set_type(gen::LGFT_MORE); // no client type: dropped
    Apply(event);

    STabFiltersData filters;
    Content().GetFiltersByLobbyType(3, filters);
    const SFiltersProp& currency = filters.data.at(6);
    ASSERT_EQ(currency.m_vecTypes.size(), 3u);
    EXPECT_EQ(currency.m_mapCustomCurrencies, (std::map<int, std::string>{{16, "CAD"}, {32, "AUD"}}));
    const SFiltersProp& slider = filters.data.at(51);
    ASSERT_EQ(slider.m_vecTypes.size(), 3u); // a zero value leads the sit-and-go slider
    const long long expected[] = {0, 500, 1000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slider.m_vecTypes[size_t(i)].m_iFilterValueId, i);
        EXPECT_EQ(slider.m_vecTypes[size_t(i)].m_iFilterValue, expected[i]);
    }
    EXPECT_EQ(filters.data.count(-1), 0u);
    EXPECT_EQ(Read(3).m_vecWidgets[0].m_vecContainers[0].m_Filters.data.count(51), 1u);
}

TEST_F(LobbyContentTest, NavigationMergesNestedContainersAndReadsThemSorted)
{
    gen::NavigationContentEvent event;
    for (long long code : {7, 3}) {
        gen::NavigationGroup* group = event.add_navigation_groups();
        group->set_code(code);
        group->set_position(code);
        for (long long inner : {2, 1}) {
            gen::NavigationContainer* container = group->add_navigation_containers();
            container->set_code(code * 10 + inner);
            container->set_position(inner);
            container->set_sub_container_type(1);
            container->add_tags("t");
            gen::NavigationContainer* sub = container->add_subcontainers();
            sub->set_code(1);
            sub->set_position(9);
        }
    }
    Apply(event);

    gen::NavigationContentEvent update;
    gen::NavigationGroup* group = update.add_navigation_groups();
    group->set_code(3);
    gen::NavigationContainer* container = group->add_navigation_containers();
    container->set_code(31);
    container->mutable_image_data()->set_label("Cash");
    gen::NavigationContainer* removed = container->add_subcontainers();
    removed->set_code(1);
    removed->set_action(gen::LUA_REMOVE);
    update.add_navigation_groups()->set_code(99); // new, no position
    Apply(update);

    SLobbyNavigationContentData out;
    Content().ReadLobbyNavigationContent(out);
    ASSERT_EQ(out.m_vecGroups.size(), 3u);
    EXPECT_EQ(out.m_vecGroups[0].m_iCode, 99); // position -1 first
    EXPECT_EQ(out.m_vecGroups[1].m_iCode, 3);
    const SLobbyNavigationContainer& first = out.m_vecGroups[1].m_vecContainers[0];
    EXPECT_EQ(first.m_iCode, 31);
    EXPECT_EQ(first.m_Image.m_sLabel, "Cash");
    EXPECT_EQ(first.m_setTags, (std::set<std::string>{"t"})); // kept
    EXPECT_TRUE(first.m_vecSubContainers.empty());
    EXPECT_EQ(first.m_Trackability.m_iActionId, 801);
    EXPECT_EQ(first.m_Trackability.m_sCategory, "navigationcontainers");

    gen::NavigationContentEvent reset;
    reset.set_action(gen::LUA_RESET);
    Apply(reset);
    Content().ReadLobbyNavigationContent(out);
    EXPECT_TRUE(out.m_vecGroups.empty());
    EXPECT_EQ(out.m_eAction, 4);
}
