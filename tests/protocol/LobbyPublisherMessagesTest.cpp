// Schemas of the lobby publisher: golden bytes of what the client writes, the
// proto2 rules its readers rely on, and the round trip of every class id.

#include "MessageRoundTrip.h"

#include "protocol/publisher/PublisherMessages.h"

#include "publisher/banners_push.pb.h"
#include "publisher/client_filter.pb.h"
#include "publisher/common_group_container_lookout_request.pb.h"
#include "publisher/condition.pb.h"
#include "publisher/container_lookout_by_common_group_request.pb.h"
#include "publisher/container_lookout_by_filter_request.pb.h"
#include "publisher/container_lookout_by_name_request.pb.h"
#include "publisher/container_lookout_result.pb.h"
#include "publisher/enum_start_delay_type.pb.h"
#include "publisher/get_containers_request.pb.h"
#include "publisher/jackpot_detailed_info.pb.h"
#include "publisher/lobbywidgets/game_category_data.pb.h"
#include "publisher/lobbywidgets/lobby_content_event.pb.h"
#include "publisher/lobbywidgets/lobby_view_filters_event.pb.h"
#include "publisher/lobbywidgets/subscribe_lobby_content_request.pb.h"
#include "publisher/money.pb.h"
#include "publisher/point_info.pb.h"
#include "publisher/quick_seat_container_request.pb.h"
#include "publisher/quickseat_info_response.pb.h"
#include "publisher/register_client_request.pb.h"
#include "publisher/register_logged_in_client_request.pb.h"
#include "publisher/remove_wl_entry_request.pb.h"
#include "publisher/search_container_request.pb.h"
#include "publisher/subscribe_container_request.pb.h"
#include "publisher/subscribe_filter_request.pb.h"
#include "publisher/subscribe_lobby_information_request.pb.h"
#include "publisher/table_quick_join_request.pb.h"
#include "publisher/translation.pb.h"
#include "publisher/unsubscribe_container_request.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
namespace pm = PublisherMessages;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kPublisherIds[] = {
    {30001, "CashGamesPush", "CASH_GAMES_PUSH"},
    {50001, "RegisterClientRequest", "REGISTER_CLIENT_REQUEST"},
    {50002, "RegisterLoggedInClientRequest", "REGISTER_LOGGED_IN_CLIENT_REQUEST"},
    {50003, "RegisterClientResponse", "REGISTER_CLIENT_RESPONSE"},
    {50004, "RegisterLoggedInClientResponse", "REGISTER_LOGGED_IN_CLIENT_RESPONSE"},
    {50006, "RemoveContainerPush", "REMOVE_CONTAINER_PUSH"},
    {50008, "GetContainersRequest", "GET_CONTAINERS_REQUEST"},
    {50009, "GetContainersResponse", "GET_CONTAINERS_RESPONSE"},
    {50010, "SubscribeNodeRequest", "SUBSCRIBE_NODE_REQUEST"},
    {50011, "SubscribeNodeResponse", "SUBSCRIBE_NODE_RESPONSE"},
    {50012, "SubscribeNodePauseRequest", "SUBSCRIBE_NODE_PAUSE_REQUEST"},
    {50013, "SubscribeContainerRequest", "SUBSCRIBE_CONTAINER_REQUEST"},
    {50014, "SubscribeContainerResponse", "SUBSCRIBE_CONTAINER_RESPONSE"},
    {50015, "UnsubscribeContainerRequest", "UNSUBSCRIBE_CONTAINER_REQUEST"},
    {50017, "SubscribeFilterRequest", "SUBSCRIBE_FILTER_REQUEST"},
    {50018, "SubscribeFilterResponse", "SUBSCRIBE_FILTER_RESPONSE"},
    {50019, "SubscribeSimilarRequest", "SUBSCRIBE_SIMILAR_REQUEST"},
    {50020, "SubscribeSimilarResponse", "SUBSCRIBE_SIMILAR_RESPONSE"},
    {50021, "UnsubscribeSimilarRequest", "UNSUBSCRIBE_SIMILAR_REQUEST"},
    {50022, "UnsubscribeFilterRequest", "UNSUBSCRIBE_FILTER_REQUEST"},
    {50023, "JackpotPush", "JACKPOT_PUSH"},
    {50024, "JackpotUpdatePush", "JACKPOT_UPDATE_PUSH"},
    {50025, "ServerTimeRequest", "SERVER_TIME_REQUEST"},
    {50026, "ServerTimePush", "SERVER_TIME_PUSH"},
    {50028, "BannersPush", "BANNERS_PUSH"},
    {50031, "QuickseatInfoRequest", "QUICKSEAT_INFO_REQUEST"},
    {50032, "QuickseatInfoResponse", "QUICKSEAT_INFO_RESPONSE"},
    {50033, "ContainerLookoutRequest", "CONTAINER_LOOKOUT_REQUEST"},
    {50034, "ContainerLookoutResponse", "CONTAINER_LOOKOUT_RESPONSE"},
    {50035, "PromotionalInfoPush", "PROMOTIONAL_INFO_PUSH"},
    {50037, "CommonGroupContainerLookoutRequest", "COMMON_GROUP_CONTAINER_LOOKOUT_REQUEST"},
    {50038, "SubscribeLobbyInformationRequest", "SUBSCRIBE_LOBBY_INFORMATION_REQUEST"},
    {50039, "UnsubscribeLobbyInformationRequest", "UNSUBSCRIBE_LOBBY_INFORMATION_REQUEST"},
    {50040, "SubscribeLobbyInformationResponse", "SUBSCRIBE_LOBBY_INFORMATION_RESPONSE"},
    {50041, "LobbyInformationPush", "LOBBY_INFORMATION_PUSH"},
    {50045, "ContainerLookoutByNameRequest", "CONTAINER_LOOKOUT_BY_NAME_REQUEST"},
    {50048, "ContainerLookoutByFilterRequest", "CONTAINER_LOOKOUT_BY_FILTER_REQUEST"},
    {50049, "ContainerLookoutByCommonGroupRequest", "CONTAINER_LOOKOUT_BY_COMMON_GROUP_REQUEST"},
    {50051, "SearchContainerRequest", "SEARCH_CONTAINER_REQUEST"},
    {50052, "SupportedServicesEvent", "SUPPORTED_SERVICES_EVENT"},
    {50053, "QuickSeatContainerRequest", "QUICK_SEAT_CONTAINER_REQUEST"},
    {50054, "TableQuickJoinRequest", "TABLE_QUICK_JOIN_REQUEST"},
    {50055, "TableQuickJoinResponse", "TABLE_QUICK_JOIN_RESPONSE"},
    {50056, "TableQuickJoinEvent", "TABLE_QUICK_JOIN_EVENT"},
    {50057, "RemoveWLEntryRequest", "REMOVE_W_L_ENTRY_REQUEST"},
    {50058, "RemoveWLEntryResponse", "REMOVE_W_L_ENTRY_RESPONSE"},
    {50059, "UnsubscribeFilterEvent", "UNSUBSCRIBE_FILTER_EVENT"},
    {50060, "UnsubscribeContainerEvent", "UNSUBSCRIBE_CONTAINER_EVENT"},
    {50086, "SubscribeLobbyContentRequest", "SUBSCRIBE_LOBBY_CONTENT_REQUEST"},
    {50087, "LobbyContentEvent", "LOBBY_CONTENT_EVENT"},
    {50088, "UnsubscribeLobbyContentRequest", "UNSUBSCRIBE_LOBBY_CONTENT_REQUEST"},
    {50094, "SubscribeLobbyViewFiltersRequest", "SUBSCRIBE_LOBBY_VIEW_FILTERS_REQUEST"},
    {50095, "LobbyViewFiltersEvent", "LOBBY_VIEW_FILTERS_EVENT"},
    {50096, "UnsubscribeLobbyViewFiltersRequest", "UNSUBSCRIBE_LOBBY_VIEW_FILTERS_REQUEST"},
    {50097, "SubscribeNavigationContentRequest", "SUBSCRIBE_NAVIGATION_CONTENT_REQUEST"},
    {50098, "NavigationContentEvent", "NAVIGATION_CONTENT_EVENT"},
    {50099, "UnsubscribeNavigationContentRequest", "UNSUBSCRIBE_NAVIGATION_CONTENT_REQUEST"},
};

const std::string kAbcMetadata = "{\"clientTrackingID\":\"abc\"}";

} // namespace

TEST(LobbyPublisherSchemas, EveryClassIdRoundTripsThroughAFrame)
{
    EXPECT_EQ(std::size(kPublisherIds), 57u);
    for (const auto& row : kPublisherIds)
        schema_test::CheckRoundTrip(row);
}

TEST(LobbyPublisherSchemas, RequestsWithoutFieldsAreEmptyFrames)
{
    struct {
        int iClassId;
        const char* szFrame;
    } const cases[] = {
        {50025, "00 00 00 05 02 00 00 C3 69"}, // server time: 9 bytes, length 5
        {50012, "00 00 00 05 02 00 00 C3 5C"},
        {50094, "00 00 00 05 02 00 00 C3 AE"},
        {50096, "00 00 00 05 02 00 00 C3 B0"},
        {50097, "00 00 00 05 02 00 00 C3 B1"},
        {50099, "00 00 00 05 02 00 00 C3 B3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(schema_test::FactoryFrame(c.iClassId)), c.szFrame) << c.iClassId;
}

TEST(LobbyPublisherSchemas, RegistrationRequestsCarryTheFixedValues)
{
    gen::RegisterClientRequest request;
    pm::FillRegisterClientRequest(request, {"cs", "en", "fun", "1", "n", "s"});
    // short name, "EN", preview false, beginner false, fun true, platform 27,
    // version, client services true, casino name and skin.
    EXPECT_EQ(Hex(request.SerializeAsString()),
              "0A 02 63 73 12 02 45 4E 20 00 40 00 48 01 50 36 5A 01 31 68 01 72 01 6E 7A 01 73");
    EXPECT_TRUE(request.IsInitialized());

    gen::RegisterClientRequest real;
    pm::FillRegisterClientRequest(real, {"cs", "ZH-CHT", "real", "", "", ""});
    EXPECT_EQ(real.language_code(), "CH");
    EXPECT_FALSE(real.is_fun());
    EXPECT_FALSE(real.has_nick_name());
    EXPECT_FALSE(real.has_session_id());
    EXPECT_FALSE(real.has_client_type());
    EXPECT_FALSE(real.has_subscibe_lobby_content_request());

    gen::RegisterLoggedInClientRequest loggedIn;
    pm::FillRegisterLoggedInClientRequest(loggedIn, "Nick", false);
    EXPECT_EQ(Hex(loggedIn.SerializeAsString()), "0A 04 4E 69 63 6B 10 00");
}

TEST(LobbyPublisherSchemas, ContainerTypeOfEachRequestFromTheContainerKind)
{
    struct {
        int iKind, iGet, iSubscribe, iFilter, iGroups, iByGroup, iByName;
    } const cases[] = {
        {-1, 1, 1, 1, -1, -1, 0}, {0, 0, 0, 0, 0, -1, 0}, {1, 0, 0, 0, 0, -1, 0},
        {2, 1, 1, 1, 1, -1, 1},   {3, 1, 1, 1, 1, -1, 1}, {4, 1, 1, 1, 1, -1, 1},
        {5, 1, 0, 1, 0, 0, 1},    {6, 1, 0, 1, 0, 0, 1},  {7, 1, 1, 1, 1, 1, 1},
        {8, 1, 1, 1, 1, 1, 1},    {9, 1, 1, 1, 1, -1, 1}, {10, 1, 1, 1, -1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iKind);
        EXPECT_EQ(pm::GetContainersContainerType(c.iKind), c.iGet);
        EXPECT_EQ(pm::SubscriptionContainerType(c.iKind), c.iSubscribe);
        EXPECT_EQ(pm::FilterSubscriptionContainerType(c.iKind), c.iFilter);
        EXPECT_EQ(pm::CommonGroupLookoutContainerType(c.iKind), c.iGroups);
        EXPECT_EQ(pm::LookoutByCommonGroupContainerType(c.iKind), c.iByGroup);
        EXPECT_EQ(pm::LookoutByNameContainerType(c.iKind), c.iByName);
    }
}

TEST(LobbyPublisherSchemas, GetContainersRequestBytesAndTrackingMetadata)
{
    gen::GetContainersRequest request;
    pm::FillGetContainersRequest(request, {5, -1}, 3, 3, "CL1", "abc");
    // ids unpacked and zigzag, mask 3, sit-and-go kind as tournaments (1),
    // request id, then the tracking object.
    EXPECT_EQ(request.SerializeAsString(),
              Bytes("08 0A 08 01 10 06 18 02 22 03 43 4C 31 2A 1A") + kAbcMetadata);

    gen::GetContainersRequest untracked;
    pm::FillGetContainersRequest(untracked, {7}, 15, 1, "HTCMD:1", "");
    EXPECT_FALSE(untracked.has_player_metadata());
    EXPECT_EQ(untracked.container_type(), 0);
    EXPECT_EQ(pm::PlayerMetadata(""), "");
}

TEST(LobbyPublisherSchemas, ContainerSubscriptionsSortCodesAndNameMinusOneWhenEmpty)
{
    gen::SubscribeContainerRequest subscribe;
    pm::FillSubscribeContainerRequest(subscribe, {9, 2, 9, 4}, 7, 7, "CL3");
    EXPECT_EQ(Hex(subscribe.SerializeAsString()), "08 04 08 08 08 12 10 0E 18 02 22 03 43 4C 33");

    gen::UnsubscribeContainerRequest unsubscribe;
    pm::FillUnsubscribeContainerRequest(unsubscribe, {}, 5, "CL2");
    EXPECT_EQ(Hex(unsubscribe.SerializeAsString()), "08 01 10 00 1A 03 43 4C 32");
}

TEST(LobbyPublisherSchemas, FilterSubscriptionLeavesOutAMissingSubContainerKind)
{
    gen::SubscribeFilterRequest request;
    pm::FillSubscribeFilterRequest(request, 1, 2, false, "", "CL4", -1);
    EXPECT_EQ(Hex(request.SerializeAsString()), "08 02 10 02 1A 02 0A 00 20 00 2A 03 43 4C 34");
    EXPECT_FALSE(request.filter().has_condition());
    EXPECT_TRUE(request.IsInitialized());

    gen::SubscribeFilterRequest speed;
    pm::FillSubscribeFilterRequest(speed, 3, 1, true, "@start_type@=0 and @srj@=false", "CL5", 3);
    EXPECT_EQ(speed.sub_container_type(), 3);
    EXPECT_EQ(speed.container_type(), 0);
    EXPECT_EQ(speed.filter().value(), "@start_type@=0 and @srj@=false");
}

TEST(LobbyPublisherSchemas, LookoutRequests)
{
    gen::ContainerLookoutByNameRequest byName;
    pm::FillContainerLookoutByNameRequest(byName, "T", 1, "joinSimilar", "");
    EXPECT_EQ(byName.SerializeAsString(), Bytes("08 00 12 01 54 1A 0B") + "joinSimilar");
    pm::FillContainerLookoutByNameRequest(byName, "T", 2, "tourInfoByName", "abc");
    EXPECT_EQ(byName.container_type(), 1);
    EXPECT_EQ(byName.player_metadata(), kAbcMetadata);

    gen::ContainerLookoutByCommonGroupRequest byGroup;
    pm::FillContainerLookoutByCommonGroupRequest(byGroup, {3, 9, true}, "observeMostMatchingTable", true, "");
    EXPECT_EQ(byGroup.common_group().container_type(), -1);
    EXPECT_EQ(byGroup.SerializeAsString(),
              Bytes("0A 18") + "observeMostMatchingTable" + Bytes("12 06 08 01 10 06 18 01 18 01"));

    gen::CommonGroupContainerLookoutRequest groups;
    pm::FillCommonGroupContainerLookoutRequest(groups, {{11, 5, false}, {12, 7, true}}, "CL6", "");
    ASSERT_EQ(groups.common_groups_list_size(), 2);
    EXPECT_EQ(Hex(groups.common_groups_list(0).SerializeAsString()), "08 00 10 16 18 00");
    EXPECT_EQ(Hex(groups.common_groups_list(1).SerializeAsString()), "08 02 10 18 18 01");
    EXPECT_FALSE(groups.has_player_metadata());
    EXPECT_FALSE(groups.has_message_seq_id());

    gen::ContainerLookoutByFilterRequest byFilter;
    pm::FillContainerLookoutByFilterRequest(byFilter, 2, "quick_seat_sng_group:open_lobby", 17, "1=1", false);
    EXPECT_EQ(byFilter.SerializeAsString(), Bytes("0A 1F") + "quick_seat_sng_group:open_lobby" +
                                                Bytes("10 04 18 00 22 05 0A 03") + "1=1" + Bytes("28 22"));
}

TEST(LobbyPublisherSchemas, LookoutAnswersGoToTheActionTheirIdNames)
{
    using A = pm::ELookoutAction;
    struct {
        const char* szId;
        A eAction;
    } const cases[] = {
        {"CL7", A::Favourites},
        {"quick_seat_cash_table_group:1;password:pw;", A::CashTableGroup},
        {"quick_seat_speed_table_group:0;", A::SpeedTableGroup},
        {"x quick_seat_promoted_group:17;ticketId:-1", A::PromotedGroup},
        {"quick_seat_sng_group:open_lobby", A::SngGroup},
        {"quick_seat_scheduled_tournament:", A::ScheduledTournament},
        {"htcmdContainerRequest;Tour", A::HtcmdQuickSeat},
        {"ajoinSimilarb", A::JoinSimilar},
        {"tourInfoByName", A::OpenTournamentLobby},
        {"xtourInfoByName", A::Recommended},
        {"findSimilarTournament", A::OpenTournamentLobby},
        {"takeSeatMostMatchingTable;4", A::TakeSeat},
        {"observeMostMatchingTable", A::ObserveTable},
        {"regMostMatchingTournament", A::RegisterTournament},
        {"regMostMatchingTournament;1", A::Recommended},
        {"lobbyMostMatchingTournament", A::LobbyTournament},
        {"HTCMD:3", A::HtcmdPlayTournament},
        {"CL8", A::Recommended},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pm::ClassifyLookoutRequestId(c.szId, "CL7"), c.eAction) << c.szId;
    // The favourites id is tested first, whatever it looks like.
    EXPECT_EQ(pm::ClassifyLookoutRequestId("joinSimilar", "joinSimilar"), A::Favourites);
    EXPECT_EQ(pm::ClassifyLookoutRequestId("", ""), A::Recommended);

    gen::ContainerLookoutResult result;
    result.set_error_code(0);
    EXPECT_FALSE(pm::IsLookoutFind(result));
    result.set_container_id(5);
    EXPECT_TRUE(pm::IsLookoutFind(result));
    result.set_error_code(8007);
    EXPECT_FALSE(pm::IsLookoutFind(result));
    EXPECT_FALSE(result.IsInitialized()); // container_type and sub_container_type are required
}

TEST(LobbyPublisherSchemas, FilterTextsAndOrderStatement)
{
    EXPECT_EQ(pm::FilterAmountText(1250), "12.500000");
    EXPECT_EQ(pm::FilterAmountText(0), "0.000000");
    EXPECT_EQ(pm::FilterAmountText(100), "1.000000");
    EXPECT_EQ(pm::FilterAmountText(-5), "-0.050000");
    EXPECT_EQ(pm::PremiumTablesOrderStatement({}), "");
    EXPECT_EQ(pm::PremiumTablesOrderStatement({"Gold", "VIP"}),
              "@table_name@ like '%Gold%' or @table_name@ like '%VIP%'");
    // A name that would close the literal or widen the match is left out.
    EXPECT_EQ(pm::PremiumTablesOrderStatement({"Gold", "x' or '1'='1", "50%", "a_b", "back\\slash", "", "VIP"}),
              "@table_name@ like '%Gold%' or @table_name@ like '%VIP%'");
    EXPECT_EQ(pm::PremiumTablesOrderStatement({"x'"}), "");
}

TEST(LobbyPublisherSchemas, SearchFromTheGamesTab)
{
    gen::SearchContainerRequest request;
    pm::SSearchContainerValues values;
    values.iSubContainerType = -1;
    values.sRequestId = "quick_seat_promoted_group:4;ticketId:-1";
    values.bWatch = true;
    values.vTokens = {3, 1};
    pm::FillSearchContainerRequest(request, values);
    EXPECT_TRUE(request.has_filter());
    EXPECT_EQ(request.filter().value(), "");
    EXPECT_FALSE(request.has_sub_container_type());
    EXPECT_FALSE(request.has_order_by_statement());
    EXPECT_FALSE(request.has_player_metadata());
    EXPECT_EQ(request.action(), 1);
    EXPECT_TRUE(request.has_fun());
    // tokens: plain int64, unpacked, field 19.
    ASSERT_EQ(request.tokens_size(), 2);
    EXPECT_EQ(request.tokens(0), 3);
    gen::SearchContainerRequest tokensOnly;
    tokensOnly.add_tokens(3);
    tokensOnly.add_tokens(1);
    EXPECT_EQ(Hex(tokensOnly.SerializeAsString()), "98 01 03 98 01 01");

    gen::SearchContainerRequest byName;
    EXPECT_FALSE(pm::FillSearchByTournamentName(byName, "Sunday's", "HTCMD:1", ""));
    EXPECT_EQ(byName.ByteSizeLong(), 0u);
    EXPECT_TRUE(pm::FillSearchByTournamentName(byName, "Big%20One", "HTCMD:2", "abc"));
    EXPECT_EQ(byName.filter().value(), "@tournament_name@ like '%Big One%'");
    EXPECT_EQ(byName.sub_container_type(), 2);
    EXPECT_FALSE(byName.fun());
    EXPECT_EQ(byName.request_id(), "HTCMD:2");
    EXPECT_EQ(byName.player_metadata(), kAbcMetadata);
}

namespace {

std::string Conditions(const google::protobuf::RepeatedPtrField<gen::Condition>& list)
{
    std::string out;
    for (const auto& c : list)
        out += (out.empty() ? "" : " ") + std::to_string(c.operator_()) + ":" + c.value();
    return out;
}

} // namespace

TEST(LobbyPublisherSchemas, QuickSeatWebCommandSearch)
{
    struct {
        pm::SQuickSeatCommand command;
        const char *szRequestId, *szFirst, *szSecond, *szTotal, *szPlayers;
        int iSub;
    } const cases[] = {
        {{"cash", "holdem", "nolimit", "EUR", "", "200", "", ""}, "htcmdContainerRequest", "1:100", "1:200", "", "", 1},
        {{"cash", "omaha", "", "", "", "200", "6", ""}, "htcmdContainerRequest", "1:100", "1:200", "", "1:6", 1},
        {{"toursng", "", "", "", "%3E%3D10", "50", "9", ""}, "htcmdContainerRequest;Tour", "", "", "7:10", "1:9", 2},
        {{"toursng", "", "", "", "%3E5", "", "", ""}, "htcmdContainerRequest;Tour", "", "", "2:5", "", 2},
        {{"toursched", "", "", "", "%3C%3D20", "", "9", ""}, "htcmdContainerRequest;Tour", "", "", "6:20", "", 4},
        {{"toursched", "", "", "", "5%7C20", "", "9", ""}, "htcmdContainerRequest;Tour", "", "", "2:5 3:20", "", 4},
        {{"toursched", "", "", "", "%257C15", "", "", ""}, "htcmdContainerRequest;Tour", "", "", "2:15 3:15", "", 4},
        {{"toursng", "", "", "", "%3D10", "", "", ""}, "htcmdContainerRequest;Tour", "", "", "1:10", "", 2},
        {{"toursng", "", "", "", "", "2%7C4", "", ""}, "htcmdContainerRequest;Tour", "1:2", "1:4", "", "", 2},
        {{"speed", "", "", "", "", "abc", "", ""}, "htcmdContainerRequest", "", "", "", "", 3},
        {{"speed", "", "", "", "", "5%7C", "", ""}, "htcmdContainerRequest", "", "", "", "", 3},
        {{"other", "", "", "", "", "25x", "", ""}, "htcmdContainerRequest", "1:12", "1:25", "", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.sGameMode + " " + c.command.sBuyIn + " " + c.command.sStakes);
        gen::SearchContainerRequest request;
        ASSERT_TRUE(pm::FillHtcmdSearchContainerRequest(request, c.command, "USD", 12345));
        EXPECT_EQ(request.request_id(), c.szRequestId);
        EXPECT_EQ(request.sub_container_type(), c.iSub);
        EXPECT_EQ(Conditions(request.first()), c.szFirst);
        EXPECT_EQ(Conditions(request.second()), c.szSecond);
        EXPECT_EQ(Conditions(request.total_buy_in()), c.szTotal);
        EXPECT_EQ(Conditions(request.players()), c.szPlayers);
        EXPECT_FALSE(request.fun());
        EXPECT_TRUE(request.has_fun());
        EXPECT_EQ(request.player_currency(), "USD");
        EXPECT_EQ(request.player_balance().val(), 12345);
        EXPECT_EQ(request.player_balance().scale(), 2);
        EXPECT_EQ(request.buy_in_size(), 0);
    }

    gen::SearchContainerRequest mapped;
    ASSERT_TRUE(pm::FillHtcmdSearchContainerRequest(mapped, {"cash", "27tripledraw", "potlimit", "", "", "", "", "abc"}, "", 0));
    EXPECT_EQ(mapped.game_type(), 19);
    EXPECT_EQ(mapped.bet_type(), 1);
    EXPECT_FALSE(mapped.has_currency());
    EXPECT_EQ(mapped.player_metadata(), kAbcMetadata);
    gen::SearchContainerRequest unknown;
    ASSERT_TRUE(pm::FillHtcmdSearchContainerRequest(unknown, {"cash", "bridge", "fixed", "", "", "", "", ""}, "", 0));
    EXPECT_TRUE(unknown.has_game_type());
    EXPECT_EQ(unknown.game_type(), 0);
    EXPECT_FALSE(unknown.has_bet_type());
    // -1 goes out as zigzag 1.
    gen::SearchContainerRequest other;
    ASSERT_TRUE(pm::FillHtcmdSearchContainerRequest(other, {"x", "", "", "", "", "", "", ""}, "", 0));
    EXPECT_EQ(other.sub_container_type(), -1);

    gen::SearchContainerRequest none;
    EXPECT_FALSE(pm::FillHtcmdSearchContainerRequest(none, {"", "holdem", "", "", "", "200", "", ""}, "", 0));
    EXPECT_EQ(none.ByteSizeLong(), 0u);
}

TEST(LobbyPublisherSchemas, TableQuickJoinWritesOnlyWhatTheCallerGave)
{
    gen::TableQuickJoinRequest plain;
    pm::FillTableQuickJoinRequest(plain, {}, -1, {}, false, 0, "");
    // fun, the (empty) request id, chips 0 at scale 2 and ticket 0.
    EXPECT_EQ(Hex(plain.SerializeAsString()), "10 00 5A 00 8A 01 04 08 00 10 04 90 01 00");

    pm::SQuickJoinValues values;
    values.sRequestId = "joinSimilar;1";
    values.sFilter = "@common_group@=5 and @seats@=2";
    values.sTrackingId = "abc";
    values.bFun = true;
    values.iGameType = 1;
    values.iBetType = 2;
    values.iNumberOfTables = 2;
    values.iChips = 1050;
    values.iFreeBlindsTemplate = 77;
    values.sPassword = "pw";
    gen::TableQuickJoinRequest full;
    pm::FillTableQuickJoinRequest(full, values, 3, {"Gold"}, true, 2000, "EUR");
    EXPECT_EQ(full.sub_container_type(), 3);
    EXPECT_EQ(full.game_type(), 1);
    EXPECT_EQ(full.bet_type(), 2);
    EXPECT_EQ(full.filter().value(), values.sFilter);
    EXPECT_EQ(full.order_by_statement().value(), "@table_name@ like '%Gold%'");
    EXPECT_EQ(full.player_balance().val(), 2000);
    EXPECT_EQ(full.player_currency(), "EUR");
    EXPECT_EQ(full.number_of_tables(), 2);
    EXPECT_EQ(full.fb_template_code(), 77);
    EXPECT_FALSE(full.has_ticket_id());
    EXPECT_EQ(full.password(), "pw");
    EXPECT_EQ(full.chips().val(), 1050);
    EXPECT_EQ(full.player_metadata(), kAbcMetadata);
    EXPECT_FALSE(full.has_currency());
    EXPECT_EQ(full.first_size() + full.second_size() + full.players_size(), 0);
    EXPECT_FALSE(full.has_action());

    gen::TableQuickJoinRequest sng;
    pm::FillTableQuickJoinRequest(sng, {}, 2, {}, true, 0, "");
    EXPECT_FALSE(sng.has_sub_container_type());
    EXPECT_FALSE(sng.has_player_currency());
}

TEST(LobbyPublisherSchemas, SmallRequests)
{
    gen::SubscribeLobbyInformationRequest info;
    pm::FillSubscribeLobbyInformationRequest(info, "CL9");
    EXPECT_EQ(Hex(info.SerializeAsString()), "08 02 12 03 43 4C 39");

    // An entry id beyond 32 bits keeps every bit.
    gen::RemoveWLEntryRequest remove;
    remove.set_entry_id(0x123456789LL);
    EXPECT_EQ(Hex(remove.SerializeAsString()), "08 92 9E AB B4 24");
}

TEST(LobbyPublisherSchemas, DefaultsEnumerationsAndRequiredFields)
{
    EXPECT_EQ(gen::LobbyContentEvent().lobby_content_type(), gen::LCT_HOME);
    EXPECT_EQ(gen::SubscribeLobbyContentRequest().lobby_content_type(), gen::LCT_HOME);
    EXPECT_EQ(gen::LobbyViewFiltersEvent().action(), gen::LUA_UNKNOWN);
    EXPECT_TRUE(gen::PokerGameType_IsValid(19));
    EXPECT_FALSE(gen::PokerGameType_IsValid(20));
    EXPECT_TRUE(gen::BetType_IsValid(12));
    EXPECT_FALSE(gen::BetType_IsValid(13));
    EXPECT_TRUE(gen::StartDelayType_IsValid(2));
    EXPECT_FALSE(gen::StartDelayType_IsValid(3));
    EXPECT_FALSE(gen::JackpotType_IsValid(9));

    // An enumeration number outside the list goes to the unknown fields.
    gen::GameCategoryData category;
    ASSERT_TRUE(category.ParseFromString(Bytes("10 0D 18 06")));
    EXPECT_FALSE(category.has_bet_type());
    EXPECT_EQ(category.feature_type(), gen::FT_REGULAR);
    gen::JackpotDetailedInfo jackpot;
    ASSERT_TRUE(jackpot.ParsePartialFromString(Bytes("28 09")));
    EXPECT_FALSE(jackpot.has_jackpot_type());

    gen::Money money;
    money.mutable_amount()->set_val(5);
    EXPECT_FALSE(money.IsInitialized());
    money.set_currency_code("EUR");
    EXPECT_TRUE(money.IsInitialized());
    gen::PointInfo point;
    point.set_long_name("Award Points");
    EXPECT_FALSE(point.IsInitialized());

    gen::ClientFilter filter;
    filter.set_value("");
    EXPECT_TRUE(filter.IsInitialized());
    filter.mutable_condition()->add_base_conditions()->set_operator_(1);
    EXPECT_FALSE(filter.IsInitialized()); // no operator, comparison without left
    filter.mutable_condition()->set_operator_(1);
    EXPECT_FALSE(filter.IsInitialized());
    filter.mutable_condition()->mutable_base_conditions(0)->set_left("@seats@");
    EXPECT_TRUE(filter.IsInitialized());
    gen::Condition condition;
    EXPECT_TRUE(condition.IsInitialized());

    gen::BannersPush banners;
    banners.add_banner_info_list()->set_name("b");
    EXPECT_FALSE(banners.IsInitialized());

    gen::QuickseatInfoResponse catalogue;
    catalogue.set_error_code(0);
    EXPECT_TRUE(catalogue.IsInitialized());
    auto* stake = catalogue.add_quickseat_type_info_list()->add_quickseat_gametype_info_list();
    stake->set_gametype(1);
    auto* leaf = stake->add_quickseat_subtype_info_list();
    leaf->set_subtype(0);
    auto* currency = leaf->add_quickseat_currency_info_list();
    currency->set_currency("EUR");
    currency->add_quickseat_stake_info_list()->mutable_first()->set_val(1);
    catalogue.mutable_quickseat_type_info_list(0)->set_sub_container_type(1);
    EXPECT_FALSE(catalogue.IsInitialized()); // the stake lacks second
    currency->mutable_quickseat_stake_info_list(0)->mutable_second()->set_val(2);
    EXPECT_TRUE(catalogue.IsInitialized());

    gen::QuickSeatContainerRequest quickSeat;
    quickSeat.set_request_id("r");
    quickSeat.set_fun(false);
    quickSeat.mutable_filter();
    EXPECT_TRUE(quickSeat.IsInitialized());
    quickSeat.mutable_min_buyin()->mutable_amount();
    EXPECT_FALSE(quickSeat.IsInitialized());
}

TEST(LobbyPublisherSchemas, TranslationsByClientLanguage)
{
    google::protobuf::RepeatedPtrField<gen::Translation> list;
    auto add = [&](const char* lang, const char* value) {
        auto* t = list.Add();
        t->set_lang(lang);
        t->set_value(value);
    };
    add("EN", "Sunday");
    add("DE", "Sonntag");
    add("CH", "zh");
    add("DE", "Sonntag!");
    EXPECT_EQ(pm::TranslatedText(list, "de", "own"), "Sonntag!");
    EXPECT_EQ(pm::TranslatedText(list, "zh-cht", "own"), "zh");
    EXPECT_EQ(pm::TranslatedText(list, "FR", "own"), "Sunday");
    list.RemoveLast();
    list.DeleteSubrange(0, 1);
    EXPECT_EQ(pm::TranslatedText(list, "FR", "own"), "own");
}

TEST(LobbyPublisherSchemas, TournamentBuyInFilter)
{
    struct Case
    {
        pm::STournamentBuyInFilter buyIn;
        const char* expression;
        int rowTypes;
    };
    const Case cases[] = {
        {{false, true, 1100, "EUR", false, 0},
         "@allowed_buyin_types@=2 and @buyInFeeJackpotFee@=11.000000 and @currency@='EUR'", 1},
        {{true, false, 0, "", true, 250}, "@allowed_buyin_types@=5 and @buy_in_points@=250", 6},
        {{true, true, 5, "USD", true, 1},
         "@allowed_buyin_types@=7 and @buyInFeeJackpotFee@=0.050000 and @currency@='USD' and @buy_in_points@=1", 7},
        {{false, false, 0, "", false, 0}, "", 0},
        // A currency that would close the quoted literal gives no filter at all.
        {{false, true, 100, "EUR' or '1'='1", false, 0}, "", 1},
        {{false, true, 100, "%", false, 0}, "", 1},
    };
    for (const Case& c : cases) {
        int rowTypes = -1;
        EXPECT_EQ(pm::TournamentBuyInFilterExpression(c.buyIn, rowTypes), c.expression) << c.expression;
        EXPECT_EQ(rowTypes, c.rowTypes) << c.expression;
    }
}
