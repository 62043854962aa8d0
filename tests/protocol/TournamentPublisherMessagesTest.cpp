// Schemas of the tournament publisher: pushes parsed through the factory with
// their required fields, the closed enumerations of the grid record, the
// player metadata of a push, and the round trip of every class id.

#include "MessageRoundTrip.h"

#include "protocol/publisher/TournamentPublisherMessages.h"

#include "publisher/lobbywidgets/additional_widget_game_details.pb.h"
#include "publisher/tournament.pb.h"
#include "publisher/tournament_grid.pb.h"
#include "publisher/tournament_push.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
namespace tp = TournamentPublisherMessages;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kPublisherIds[] = {
    {40001, "TournamentPush", "TOURNAMENT_PUSH"},
    {40002, "TournamentPlayersPush", "TOURNAMENT_PLAYERS_PUSH"},
    {40003, "TournamentTablesPush", "TOURNAMENT_TABLES_PUSH"},
    {40005, "GetTournamentSatelliteResponse", "GET_TOURNAMENT_SATELLITE_RESPONSE"},
    {40006, "GetTournamentSatelliteRequest", "GET_TOURNAMENT_SATELLITE_REQUEST"},
    {40007, "GetTournamentTablesRequest", "GET_TOURNAMENT_TABLES_REQUEST"},
    {40008, "GetTournamentTablesResponse", "GET_TOURNAMENT_TABLES_RESPONSE"},
    {40009, "SrjTournamentAvailabilityRequest", "SRJ_TOURNAMENT_AVAILABILITY_REQUEST"},
    {40010, "SrjTournamentAvailabilityResponse", "SRJ_TOURNAMENT_AVAILABILITY_RESPONSE"},
    {50005, "TreeViewPush", "TREE_VIEW_PUSH"},
    {50027, "StatsInfoPush", "STATS_INFO_PUSH"},
    {50029, "TournamentPrizeStructureRequest", "TOURNAMENT_PRIZE_STRUCTURE_REQUEST"},
    {50030, "TournamentPrizeStructureResponse", "TOURNAMENT_PRIZE_STRUCTURE_RESPONSE"},
    {50036, "LastMinuteSatelliteWarningOffsetsPush", "LAST_MINUTE_SATELLITE_WARNING_OFFSETS_PUSH"},
    {50044, "TreeViewMobilePush", "TREE_VIEW_MOBILE_PUSH"},
    {50046, "TokensTournamentLookoutRequest", "TOKENS_TOURNAMENT_LOOKOUT_REQUEST"},
    {50047, "TokensTournamentLookoutResponse", "TOKENS_TOURNAMENT_LOOKOUT_RESPONSE"},
    {50050, "DstChangedEvent", "DST_CHANGED_EVENT"},
    {50081, "SubscribeKalviraTabRequest", "SUBSCRIBE_KALVIRA_TAB_REQUEST"},
    {50082, "SubscribeKalviraTabResponse", "SUBSCRIBE_KALVIRA_TAB_RESPONSE"},
    {50083, "UnsubscribeKalviraTabRequest", "UNSUBSCRIBE_KALVIRA_TAB_REQUEST"},
    {50084, "UnsubscribeKalviraTabResponse", "UNSUBSCRIBE_KALVIRA_TAB_RESPONSE"},
    {50085, "KalviraTabPush", "KALVIRA_TAB_PUSH"},
};

TEST(TournamentPublisherMessages, EveryClassIdRoundTripsThroughTheFactory)
{
    for (const auto& row : kPublisherIds)
        schema_test::CheckRoundTrip(row);
}

using Received = std::unique_ptr<CProtoLayerCommon, void (*)(CProtoLayerCommon*)>;

Received Receive(int classId, const std::string& payload)
{
    const std::string frame = schema_test::Frame(classId, payload);
    return Received(CProtoLayerFactory::GetObjectByDataBuffer(static_cast<int>(frame.size()), frame.data()),
                    CProtoLayerFactory::DeallocateObject);
}

TEST(TournamentPublisherMessages, PushWithoutRequiredFieldsIsStillHandedOn)
{
    // One Tournament {container_id 5, empty grid record}, request_id "r1".
    Received full = Receive(40001, Bytes("0A 04 08 0A 12 00 12 02 72 31"));
    ASSERT_NE(full, nullptr);
    const auto* push = dynamic_cast<const gen::TournamentPush*>(full->GetCommonMsg());
    ASSERT_NE(push, nullptr);
    EXPECT_TRUE(push->IsInitialized());
    EXPECT_EQ(push->request_id(), "r1");
    ASSERT_EQ(push->tournaments_list_size(), 1);
    EXPECT_EQ(push->tournaments_list(0).container_id(), 5);
    EXPECT_TRUE(push->tournaments_list(0).has_tournament_grid());
    EXPECT_FALSE(push->tournaments_list(0).has_tournament_lobby());

    // No request_id and a Tournament without container_id: the parse fails
    // its required-field check, yet the message comes with what was read.
    Received partial = Receive(40001, Bytes("0A 02 12 00"));
    ASSERT_NE(partial, nullptr);
    const auto* broken = dynamic_cast<const gen::TournamentPush*>(partial->GetCommonMsg());
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->IsInitialized());
    EXPECT_FALSE(broken->has_request_id());
    EXPECT_EQ(broken->request_id(), "");
    ASSERT_EQ(broken->tournaments_list_size(), 1);
    EXPECT_TRUE(broken->tournaments_list(0).has_tournament_grid());

    // An empty payload gives the message with every field absent.
    Received empty = Receive(40001, "");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetCommonMsg()->ByteSizeLong(), 0u);
}

TEST(TournamentPublisherMessages, GridEnumerationsAreClosed)
{
    gen::TournamentGrid grid;
    // srj_type (58) 7 is not a lottery variant: set aside and written again.
    ASSERT_TRUE(grid.ParseFromString(Bytes("D0 03 07")));
    EXPECT_FALSE(grid.has_srj_type());
    EXPECT_EQ(grid.srj_type(), gen::ORDINARY_TOURNAMENT);
    EXPECT_EQ(Hex(grid.SerializeAsString()), "D0 03 07");
    ASSERT_TRUE(grid.ParseFromString(Bytes("D0 03 03")));
    EXPECT_EQ(grid.srj_type(), gen::ZEMRA_SAGA_KALVIRA);

    // background_theme (86) 100 is the client's own theme, never a wire value.
    ASSERT_TRUE(grid.ParseFromString(Bytes("B0 05 64")));
    EXPECT_FALSE(grid.has_background_theme());
    ASSERT_TRUE(grid.ParseFromString(Bytes("B0 05 09")));
    EXPECT_EQ(grid.background_theme(), gen::TCS_RESORT_LIVE_TOURNAMENT);

    // TS_NONE (10) is a listed state.
    gen::AdditionalWidgetGameDetails details;
    ASSERT_TRUE(details.ParseFromString(Bytes("70 0A")));
    ASSERT_TRUE(details.has_status());
    EXPECT_EQ(details.status(), gen::TS_NONE);
    ASSERT_TRUE(details.ParseFromString(Bytes("70 0B")));
    EXPECT_FALSE(details.has_status());
}

TEST(TournamentPublisherMessages, PlayerMetadataCarriesTheTrackingId)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clientTrackingID":"abc-1"})", "abc-1"},
        {R"({"other":1,"clientTrackingID":"7"})", "7"},
        {"{}", ""},
        {"plain text", ""},
        {"", ""},
        {R"({"clientTrackingID":7})", ""},
        {R"(["clientTrackingID"])", ""},
    };
    for (const auto& [metadata, tracking] : cases)
        EXPECT_EQ(tp::TrackingIdFromPlayerMetadata(metadata), tracking) << metadata;

    EXPECT_EQ(tp::PlayerMetadataForTrackingId(""), "");
    EXPECT_EQ(tp::PlayerMetadataForTrackingId("x\"y"), R"({"clientTrackingID":"x\"y"})");
    EXPECT_EQ(tp::TrackingIdFromPlayerMetadata(tp::PlayerMetadataForTrackingId("x\"y")), "x\"y");
}

} // namespace
