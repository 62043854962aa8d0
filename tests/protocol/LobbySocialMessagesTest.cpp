// Schemas of the lobby, social and notes messages: golden bytes of what the
// client writes, the proto2 rules its readers rely on, and the round trip of
// every class id.

#include "MessageRoundTrip.h"

#include "protocol/channel/LobbySocialMessages.h"

#include "channel/add_player_game_request.pb.h"
#include "channel/avatarsandemoji/play_table_animation_event.pb.h"
#include "channel/avatarsandemoji/player_avatar_and_emoji_pack_data.pb.h"
#include "channel/favorite_tournament_group.pb.h"
#include "channel/friends/client_settings_event.pb.h"
#include "channel/friends/set_client_settings_request.pb.h"
#include "channel/get_grid_filters_request.pb.h"
#include "channel/get_playing_players_responce.pb.h"
#include "channel/group_of_groups.pb.h"
#include "channel/import_notes_request.pb.h"
#include "channel/join_speed_room_request.pb.h"
#include "channel/join_speed_room_response.pb.h"
#include "channel/past_game_history_request.pb.h"
#include "channel/player_game.pb.h"
#include "channel/recommended_games_event.pb.h"
#include "channel/remove_player_game_request.pb.h"
#include "channel/selector_change_request.pb.h"
#include "channel/set_player_notes_request.pb.h"
#include "channel/side_games_allowed_request.pb.h"
#include "channel/speed_game_history_event.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
namespace ls = LobbySocialMessages;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kSocialIds[] = {
    {10012, "SubscribeTableSideInfoRequest", "SUBSCRIBE_TABLE_SIDE_INFO_REQUEST"},
    {10056, "HhSessionRequest", "HH_SESSION_REQUEST"},
    {10057, "HhSessionResponse", "HH_SESSION_RESPONSE"},
    {10063, "JoinSpeedRoomRequest", "JOIN_SPEED_ROOM_REQUEST"},
    {10064, "JoinSpeedRoomResponse", "JOIN_SPEED_ROOM_RESPONSE"},
    {10069, "SpeedGameHistoryEvent", "SPEED_GAME_HISTORY_EVENT"},
    {10070, "SubscribeTableSideInfoResponse", "SUBSCRIBE_TABLE_SIDE_INFO_RESPONSE"},
    {60008, "UnsubscribeTableSideInfoRequest", "UNSUBSCRIBE_TABLE_SIDE_INFO_REQUEST"},
    {60009, "SideGamesAllowedRequest", "SIDE_GAMES_ALLOWED_REQUEST"},
    {60010, "SideGamesAllowedResponse", "SIDE_GAMES_ALLOWED_RESPONSE"},
    {60019, "BuddyAddContainerEvent", "BUDDY_ADD_CONTAINER_EVENT"},
    {60020, "SearchUsersRequest", "SEARCH_USERS_REQUEST"},
    {60021, "SearchUsersResponse", "SEARCH_USERS_RESPONSE"},
    {60022, "BuddyRemoveContainerEvent", "BUDDY_REMOVE_CONTAINER_EVENT"},
    {60025, "SetPlayerNotesRequest", "SET_PLAYER_NOTES_REQUEST"},
    {60026, "SetPlayerNotesResponse", "SET_PLAYER_NOTES_RESPONSE"},
    {60027, "PlayerNotesRequest", "PLAYER_NOTES_REQUEST"},
    {60028, "PlayerNotesResponse", "PLAYER_NOTES_RESPONSE"},
    {60032, "SideTableInfoEvent", "SIDE_TABLE_INFO_EVENT"},
    {60039, "BuddiesContainersEvent", "BUDDIES_CONTAINERS_EVENT"},
    {60041, "FavoritesRemoveRequest", "FAVORITES_REMOVE_REQUEST"},
    {60042, "FavoritesRemoveResponse", "FAVORITES_REMOVE_RESPONSE"},
    {60043, "FavoritesAddRequest", "FAVORITES_ADD_REQUEST"},
    {60044, "FavoritesAddResponse", "FAVORITES_ADD_RESPONSE"},
    {60045, "FavoritesListRequest", "FAVORITES_LIST_REQUEST"},
    {60046, "FavoritesListResponse", "FAVORITES_LIST_RESPONSE"},
    {60056, "HhTunnelRequest", "HH_TUNNEL_REQUEST"},
    {60057, "HhTunnelResponse", "HH_TUNNEL_RESPONSE"},
    {60058, "PastGameHistoryRequest", "PAST_GAME_HISTORY_REQUEST"},
    {60059, "PastGameHistoryResponse", "PAST_GAME_HISTORY_RESPONSE"},
    {60061, "QuickChatMessageListEvent", "QUICK_CHAT_MESSAGE_LIST_EVENT"},
    {60064, "SelectorChangeRequest", "SELECTOR_CHANGE_REQUEST"},
    {60065, "SelectorChangeResponse", "SELECTOR_CHANGE_RESPONSE"},
    {60068, "AddGridFiltersRequest", "ADD_GRID_FILTERS_REQUEST"},
    {60069, "AddGridFiltersResponse", "ADD_GRID_FILTERS_RESPONSE"},
    {60070, "DeleteGridFiltersRequest", "DELETE_GRID_FILTERS_REQUEST"},
    {60071, "DeleteGridFiltersResponse", "DELETE_GRID_FILTERS_RESPONSE"},
    {60072, "GetGridFiltersRequest", "GET_GRID_FILTERS_REQUEST"},
    {60073, "GetGridFiltersResponse", "GET_GRID_FILTERS_RESPONSE"},
    {60076, "UnsubscribeTableSideInfoResponse", "UNSUBSCRIBE_TABLE_SIDE_INFO_RESPONSE"},
    {60077, "GetPlayingPlayersRequest", "GET_PLAYING_PLAYERS_REQUEST"},
    {60078, "GetPlayingPlayersResponse", "GET_PLAYING_PLAYERS_RESPONSE"},
    {60079, "GetSharingDataRequest", "GET_SHARING_DATA_REQUEST"},
    {60080, "GetSharingDataResponse", "GET_SHARING_DATA_RESPONSE"},
    {60081, "GetSharingImageRequest", "GET_SHARING_IMAGE_REQUEST"},
    {60082, "GetSharingImageResponse", "GET_SHARING_IMAGE_RESPONSE"},
    {60095, "ModifyFriendsRequest", "MODIFY_FRIENDS_REQUEST"},
    {60096, "ModifyFriendsResponse", "MODIFY_FRIENDS_RESPONSE"},
    {60103, "SearchPlayersRequest", "SEARCH_PLAYERS_REQUEST"},
    {60104, "SearchPlayersResponse", "SEARCH_PLAYERS_RESPONSE"},
    {60115, "SetClientSettingsRequest", "SET_CLIENT_SETTINGS_REQUEST"},
    {60116, "SetClientSettingsResponse", "SET_CLIENT_SETTINGS_RESPONSE"},
    {60117, "ClientSettingsEvent", "CLIENT_SETTINGS_EVENT"},
    {60127, "GamePlayAllowedEvent", "GAME_PLAY_ALLOWED_EVENT"},
    {60161, "RecommendedGamesEvent", "RECOMMENDED_GAMES_EVENT"},
    {60162, "SubscribeRecommendedGamesRequest", "SUBSCRIBE_RECOMMENDED_GAMES_REQUEST"},
    {60163, "SubscribeRecommendedGamesResponse", "SUBSCRIBE_RECOMMENDED_GAMES_RESPONSE"},
    {60164, "UnsubscribeRecommendedGamesRequest", "UNSUBSCRIBE_RECOMMENDED_GAMES_REQUEST"},
    {60165, "UnsubscribeRecommendedGamesResponse", "UNSUBSCRIBE_RECOMMENDED_GAMES_RESPONSE"},
    {60166, "AddPlayerGameRequest", "ADD_PLAYER_GAME_REQUEST"},
    {60167, "AddPlayerGameResponse", "ADD_PLAYER_GAME_RESPONSE"},
    {60168, "RemovePlayerGameRequest", "REMOVE_PLAYER_GAME_REQUEST"},
    {60169, "RemovePlayerGameResponse", "REMOVE_PLAYER_GAME_RESPONSE"},
    {60170, "PlayerGameListRequest", "PLAYER_GAME_LIST_REQUEST"},
    {60171, "PlayerGameListResponse", "PLAYER_GAME_LIST_RESPONSE"},
    {60187, "GetRecommendedGamesRequest", "GET_RECOMMENDED_GAMES_REQUEST"},
    {60188, "GetRecommendedGamesResponse", "GET_RECOMMENDED_GAMES_RESPONSE"},
    {90028, "PlayerAvatarsAndEmojisPacksEvent", "PLAYER_AVATARS_AND_EMOJIS_PACKS_EVENT"},
    {90029, "PlayTableAnimationEvent", "PLAY_TABLE_ANIMATION_EVENT"},
    {97306, "DeleteNoteRequest", "DELETE_NOTE_REQUEST"},
    {97307, "DeleteNoteResponse", "DELETE_NOTE_RESPONSE"},
    {97310, "ImportNotesRequest", "IMPORT_NOTES_REQUEST"},
    {97311, "ImportNotesResponse", "IMPORT_NOTES_RESPONSE"},
};

} // namespace

TEST(LobbySocialSchemas, EveryClassIdRoundTripsThroughAFrame)
{
    EXPECT_EQ(std::size(kSocialIds), 73u);
    for (const auto& row : kSocialIds)
        schema_test::CheckRoundTrip(row);
}

TEST(LobbySocialSchemas, WireFormsOfSingleFields)
{
    // grid_filter_type -1 travels as the varint 1 (zigzag).
    gen::GetGridFiltersRequest grid;
    grid.set_grid_filter_type(-1);
    EXPECT_EQ(Hex(grid.SerializeAsString()), "08 01");

    // tokens: one tag per element; a packed run parses to the same list.
    gen::FavoriteTournamentGroup group;
    group.add_tokens(1);
    group.add_tokens(-2);
    EXPECT_EQ(Hex(group.SerializeAsString()), "48 02 48 03");
    gen::FavoriteTournamentGroup packed;
    ASSERT_TRUE(packed.ParseFromString(Bytes("4A 02 02 03")));
    ASSERT_EQ(packed.tokens_size(), 2);
    EXPECT_EQ(packed.tokens(0), 1);
    EXPECT_EQ(packed.tokens(1), -2);

    // container_code of the animation event is plain int64.
    gen::PlayTableAnimationEvent animation;
    animation.set_container_code(5);
    EXPECT_EQ(Hex(animation.SerializeAsString()), "08 05");

    // After a login: the mini-games question holds that one field.
    EXPECT_EQ(Hex(schema_test::FactoryFrame(60009,
                                            [](google::protobuf::Message& m) {
                                                static_cast<gen::SideGamesAllowedRequest&>(m).set_game_code(
                                                    "miniGames;");
                                            })),
              "00 00 00 11 02 00 00 EA 69 0A 0A 6D 69 6E 69 47 61 6D 65 73 3B");
}

TEST(LobbySocialSchemas, PlayerGameKindsBothWays)
{
    struct {
        int iKind, iSent;
    } const sending[] = {{0, gen::CASH_TABLE_GROUP}, {1, gen::CASH_TABLE_GROUP}, {5, gen::CASH_TABLE_GROUP},
                         {2, gen::TOURNAMENT_GROUP}, {3, gen::TOURNAMENT_GROUP}, {4, gen::TOURNAMENT_GROUP},
                         {7, gen::TOURNAMENT_GROUP}, {6, gen::F_TOURNAMENT},     {8, gen::F_TOURNAMENT},
                         {9, gen::F_TOURNAMENT},     {-1, gen::F_TOURNAMENT},    {12, gen::F_TOURNAMENT}};
    for (const auto& c : sending)
        EXPECT_EQ(ls::PlayerGameTypeForContainerKind(c.iKind), c.iSent) << c.iKind;

    struct {
        int iType, iKind;
    } const reading[] = {{gen::SIDE_GAME, -1},          {gen::CASH_TABLE_GROUP, 5},   {gen::TOURNAMENT_GROUP, 7},
                         {gen::F_TOURNAMENT, 2},        {gen::QS_SCHEDULED_TOURNAMENT, 7}, {gen::QS_KALVIRA, 9},
                         {gen::QS_SPEED_CASH_TABLE, 6}, {gen::QS_SNG_TOURNAMENT, 8},  {gen::QS_CASH_TABLE, 5},
                         {gen::BANNER_URL, -1}};
    for (const auto& c : reading) {
        gen::PlayerGame game;
        game.set_game_type(static_cast<gen::PlayerGameType>(c.iType));
        EXPECT_EQ(ls::ContainerKindForPlayerGame(game), c.iKind) << c.iType;
    }
    EXPECT_EQ(ls::ContainerKindForPlayerGame(gen::PlayerGame()), -1);

    gen::AddPlayerGameRequest add;
    ls::FillAddPlayerGameRequest(add, "CL1", 42, 5);
    // request id (1), then the entry (2): CASH_TABLE_GROUP and "42".
    EXPECT_EQ(Hex(add.SerializeAsString()), "0A 03 43 4C 31 12 06 08 01 12 02 34 32");
    gen::RemovePlayerGameRequest remove;
    ls::FillRemovePlayerGameRequest(remove, ls::AutoRemoveRequestId("CL2"), 42, 7);
    // fields in the opposite order: the entry (1), then the request id (2).
    EXPECT_EQ(remove.SerializeAsString(), Bytes("0A 06 08 02 12 02 34 32 12 10") + "favAutoRemoveCL2");
}

TEST(LobbySocialSchemas, ClientSettingsBothWays)
{
    struct {
        std::map<std::string, std::string> settings;
        bool bDevices;
        bool bSent;
        const char* szBytes;
    } const cases[] = {
        // cash table MANUAL, then tournaments AUTOMATIC for a value differing only in case
        {{{"timeBank_CashTables", "manual"}, {"timeBank_Tournaments", "Manual"}}, false, true,
         "12 04 08 00 10 00 12 04 08 01 10 01"},
        {{{"timeBank_Tournaments", "autoWhenInvest"}}, false, true, "12 04 08 01 10 02"},
        {{{"ShowMyDeviceCategory", "true"}, {"ShowOthersDeviceCategory", "TRUE"}}, true, true, "18 01 20 00"},
        {{{"ShowMyDeviceCategory", "1"}}, true, true, "18 00"},
        {{{"ShowMyDeviceCategory", "true"}}, false, false, ""},
        {{}, true, false, ""},
    };
    for (const auto& c : cases) {
        gen::SetClientSettingsRequest request;
        EXPECT_EQ(ls::FillSetClientSettingsRequest(request, c.settings, c.bDevices), c.bSent);
        EXPECT_EQ(Hex(request.SerializeAsString()), c.szBytes);
        EXPECT_FALSE(request.has_disable_friend_search());
    }

    gen::TimeBankPlayerSettings entry;
    std::string key, value;
    entry.set_container_type(gen::TOURNAMENT);
    EXPECT_FALSE(ls::TimeBankSettingFromEntry(entry, key, value));
    entry.set_time_bank_activation_type(gen::POT_DEPENDENT);
    ASSERT_TRUE(ls::TimeBankSettingFromEntry(entry, key, value));
    EXPECT_EQ(key, "timeBank_Tournaments");
    EXPECT_EQ(value, "autoWhenInvest");

    // Absent or unknown settings mode reads as the classic mode.
    gen::ClientSettingsEvent event;
    ASSERT_TRUE(event.ParseFromString(Bytes("40 05")));
    EXPECT_FALSE(event.has_player_settings_mode());
    EXPECT_EQ(event.player_settings_mode(), gen::EPSM_CLASSIC_MODE);
    EXPECT_FALSE(event.disable_friend_search());
}

TEST(LobbySocialSchemas, NotesCarryTheCodesAndTheLabel)
{
    ls::SSetNoteValues lobby;
    lobby.sNickname = "Bob";
    lobby.sText = "tight";
    lobby.label = {7, "red", "#f00", 0};
    gen::SetPlayerNotesRequest request;
    ls::FillSetPlayerNotesRequest(request, lobby);
    // -1 in the three codes, no translation id for 0, default-labels flag false.
    EXPECT_EQ(request.SerializeAsString(), Bytes("08 01 12 03") + "Bob" + Bytes("22 05") + "tight" +
                                               Bytes("30 01 38 01 4A 0D 08 07 12 03") + "red" + Bytes("1A 04") +
                                               "#f00" + Bytes("50 00"));
    EXPECT_FALSE(request.has_is_buddy());
    EXPECT_FALSE(request.has_color());
    EXPECT_FALSE(request.has_buddy_code());

    ls::SSetNoteValues table = lobby;
    table.label.iTranslationId = 3;
    table.iContainerCode = 100;
    table.iSessionCode = 55;
    gen::SetPlayerNotesRequest atTable;
    ls::FillSetPlayerNotesRequest(atTable, table);
    EXPECT_EQ(atTable.label().translation_id(), 3);
    EXPECT_EQ(atTable.tournament_registration_code(), -1);

    gen::ImportNotesRequest import;
    ls::AddImportedNote(import, "Ann", "loose", {9, "blue", "#00f", -2});
    ASSERT_EQ(import.notes_size(), 1);
    EXPECT_EQ(import.notes(0).SerializeAsString(), Bytes("0A 03") + "Ann" + Bytes("1A 05") + "loose" +
                                                        Bytes("2A 0C 12 04") + "blue" + Bytes("1A 04") + "#00f");
}

TEST(LobbySocialSchemas, AvatarPacksAnimationsAndRecommendations)
{
    gen::PlayerAvatarAndEmojiPackData pack;
    EXPECT_EQ(ls::ReachedPromoAvatarStage(pack), -1);
    auto addStage = [&](gen::PromoAvatarStage stage, gen::PromoAvatarStageStatus status) {
        auto* entry = pack.add_promo_avatar_stages();
        entry->set_stage(stage);
        entry->set_status(status);
    };
    addStage(gen::PAS_TABLE_ANIMATION, gen::PASS_COMPLETED);
    addStage(gen::PAS_3D_AVATAR, gen::PASS_COMPLETED);
    addStage(gen::PAS_EMOJIS, gen::PASS_IN_PROGRESS);
    EXPECT_EQ(ls::ReachedPromoAvatarStage(pack), 2); // last completed in list order

    gen::PlayTableAnimationEvent event;
    event.set_container_code(9);
    auto* win = event.add_play_table_animations();
    win->set_animation_type(gen::TAT_WIN);
    win->add_seat_indexes(1);
    win->add_seat_indexes(4);
    auto* untyped = event.add_play_table_animations();
    untyped->add_seat_indexes(6);
    EXPECT_EQ(untyped->animation_type(), gen::TAT_WIN); // reads as the first value, yet is skipped
    auto* lose = event.add_play_table_animations();
    lose->set_animation_type(gen::TAT_LOSE);
    lose->add_seat_indexes(4);
    const std::map<int, int> expected = {{1, gen::TAT_WIN}, {4, gen::TAT_LOSE}};
    EXPECT_EQ(ls::TableAnimationsBySeat(event), expected);

    gen::PlayTableAnimationEvent noTable;
    EXPECT_FALSE(noTable.IsInitialized());

    gen::RecommendedGamesEvent games;
    EXPECT_EQ(ls::RecommendedTemplateCode(games), "RG1");
    games.set_rg_template_code(-3);
    EXPECT_EQ(ls::RecommendedTemplateCode(games), "-3");

    EXPECT_EQ(ls::ShareTypeOnWire(1), 1);
    EXPECT_EQ(ls::ShareTypeOnWire(2), 1);
    EXPECT_EQ(ls::ShareTypeOnWire(3), 3);
    EXPECT_EQ(ls::ShareTypeOnWire(4), 4);
}

TEST(LobbySocialSchemas, SelectorsAndSpeedRooms)
{
    struct {
        int iAction, iSelector;
    } const actions[] = {{52, 2}, {48, 3}, {68, 3}, {71, 4}, {72, 5}, {49, -1}};
    for (const auto& c : actions)
        EXPECT_EQ(ls::SelectorForTableAction(c.iAction), c.iSelector) << c.iAction;

    gen::SelectorChangeRequest off;
    ls::FillSelectorChangeRequest(off, 12, 2, false);
    EXPECT_EQ(Hex(off.SerializeAsString()), "08 18 12 01 31 18 04 20 00");

    ls::SSpeedRoomJoin lobby;
    lobby.iContainerCode = 7;
    gen::JoinSpeedRoomRequest request;
    ls::FillJoinSpeedRoomRequest(request, lobby);
    // room, empty password, new join, no session, cash table, sit-out flag.
    EXPECT_EQ(Hex(request.SerializeAsString()), "08 0E 12 00 18 00 28 00 30 01");

    ls::SSpeedRoomJoin reconnect{7, gen::TOURNAMENT, true, 99, "pw", "abc"};
    gen::JoinSpeedRoomRequest again;
    ls::FillJoinSpeedRoomRequest(again, reconnect);
    EXPECT_EQ(again.session_code(), 99);
    EXPECT_EQ(again.restore_session(), 1);
    EXPECT_EQ(again.container_type(), gen::TOURNAMENT);
    EXPECT_EQ(again.player_metadata(), "{\"clientTrackingID\":\"abc\"}");

    gen::JoinSpeedRoomResponse response;
    response.set_error_code(5);
    response.set_table_code(1);
    EXPECT_FALSE(ls::JoinSpeedRoomSucceeded(response));
    response.set_s_p_session_code(2);
    EXPECT_TRUE(ls::JoinSpeedRoomSucceeded(response));
    EXPECT_EQ(response.table_type(), 0);
}

TEST(LobbySocialSchemas, RequiredFieldsDefaultsAndNames)
{
    gen::GetPlayingPlayersResponse players;
    players.set_error_code(0);
    players.set_container_code(1);
    EXPECT_FALSE(players.IsInitialized()); // class_id is required here
    players.set_class_id(60078);
    EXPECT_TRUE(players.IsInitialized());
    players.add_playing_players_list();
    EXPECT_FALSE(players.IsInitialized()); // a player without nick_name

    gen::PastGameHistoryRequest history;
    EXPECT_FALSE(history.IsInitialized());
    EXPECT_NE(gen::PastGameHistoryRequest::descriptor()->FindFieldByName("filterType"), nullptr);

    EXPECT_EQ(gen::GroupOfGroups().background(), gen::PB_REGULAR);
    EXPECT_EQ(gen::GetPlayingPlayersResponse::descriptor()->file()->name(),
              "channel/get_playing_players_responce.proto");
    EXPECT_EQ(gen::SetClientSettingsRequest::descriptor()->file()->name(),
              "channel/friends/set_client_settings_request.proto");

    // A stored hand record is the serialised message and reads back whole.
    gen::SpeedGameHistoryEvent hand;
    hand.set_poker_room_code(5);
    hand.set_last_game_code(77);
    hand.add_cards("Ah");
    hand.mutable_small_blind()->set_val(50);
    hand.mutable_small_blind()->set_scale(2);
    EXPECT_EQ(hand.SerializeAsString(), Bytes("10 0A 20 9A 01 5A 02") + "Ah" + Bytes("AA 01 04 08 64 10 04"));
    gen::SpeedGameHistoryEvent back;
    ASSERT_TRUE(back.ParseFromString(hand.SerializeAsString()));
    EXPECT_EQ(back.last_game_code(), 77);
}
