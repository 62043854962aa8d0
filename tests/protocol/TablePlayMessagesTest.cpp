// Schemas of the table-play messages: golden bytes of what the client writes,
// the proto2 rules the readers rely on, and the round trip of every class id.

#include "MessageRoundTrip.h"

#include "protocol/channel/TablePlayMessages.h"

#include "big_decimal.pb.h"
#include "channel/action_request.pb.h"
#include "channel/finish_event.pb.h"
#include "channel/game_card.pb.h"
#include "channel/join_table_request.pb.h"
#include "channel/join_table_response.pb.h"
#include "channel/leave_table_request.pb.h"
#include "channel/player.pb.h"
#include "channel/set_ps_ob_request.pb.h"
#include "channel/show_all_in_outs_event.pb.h"
#include "channel/sit_down_request.pb.h"
#include "channel/use_time_bank_event.pb.h"
#include "channel/use_time_bank_response.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kTablePlayIds[] = {
    {10001, "ReserveSeatEvent", "RESERVE_SEAT_EVENT"},
    {10002, "AskSitDownRequest", "ASK_SIT_DOWN_REQUEST"},
    {10003, "AskSitDownResponse", "ASK_SIT_DOWN_RESPONSE"},
    {10004, "AskSitDownEvent", "ASK_SIT_DOWN_EVENT"},
    {10005, "SitOutRequest", "SIT_OUT_REQUEST"},
    {10008, "UpdatePlayerEvent", "UPDATE_PLAYER_EVENT"},
    {10009, "LeaveTableRequest", "LEAVE_TABLE_REQUEST"},
    {10010, "StartEvent", "START_EVENT"},
    {10011, "FinishEvent", "FINISH_EVENT"},
    {10015, "LeaveWaitListNewRequest", "LEAVE_WAIT_LIST_NEW_REQUEST"},
    {10016, "PendingChipsProcessedEvent", "PENDING_CHIPS_PROCESSED_EVENT"},
    {10018, "JoinWaitListRequest", "JOIN_WAIT_LIST_REQUEST"},
    {10019, "CardsEvent", "CARDS_EVENT"},
    {10020, "LeaveWaitListNewResponse", "LEAVE_WAIT_LIST_NEW_RESPONSE"},
    {10022, "NextRoundEvent", "NEXT_ROUND_EVENT"},
    {10023, "ActionRequest", "ACTION_REQUEST"},
    {10024, "ActionResponse", "ACTION_RESPONSE"},
    {10025, "ActionTimeOutRequest", "ACTION_TIME_OUT_REQUEST"},
    {10026, "ActionTimeOutEvent", "ACTION_TIME_OUT_EVENT"},
    {10027, "StandUpEvent", "STAND_UP_EVENT"},
    {10028, "HistoryActionsEvent", "HISTORY_ACTIONS_EVENT"},
    {10029, "ActionEvent", "ACTION_EVENT"},
    {10030, "HandStrengthEvent", "HAND_STRENGTH_EVENT"},
    {10031, "UseTimeBankRequest", "USE_TIME_BANK_REQUEST"},
    {10032, "UseTimeBankResponse", "USE_TIME_BANK_RESPONSE"},
    {10033, "AutoPassRequest", "AUTO_PASS_REQUEST"},
    {10034, "LeaveTableEvent", "LEAVE_TABLE_EVENT"},
    {10035, "UseTimeBankEvent", "USE_TIME_BANK_EVENT"},
    {10036, "SitDownRequest", "SIT_DOWN_REQUEST"},
    {10037, "SitDownResponse", "SIT_DOWN_RESPONSE"},
    {10038, "SitInRequest", "SIT_IN_REQUEST"},
    {10039, "SitInResponse", "SIT_IN_RESPONSE"},
    {10040, "JoinTableRequest", "JOIN_TABLE_REQUEST"},
    {10041, "JoinTableResponse", "JOIN_TABLE_RESPONSE"},
    {10042, "LeaveTableResponse", "LEAVE_TABLE_RESPONSE"},
    {10043, "ShowOrMuckRequest", "SHOW_OR_MUCK_REQUEST"},
    {10044, "ShowOrMuckEvent", "SHOW_OR_MUCK_EVENT"},
    {10045, "CancelActionRequest", "CANCEL_ACTION_REQUEST"},
    {10046, "RequestJoinEvent", "REQUEST_JOIN_EVENT"},
    {10047, "AutoPostRequest", "AUTO_POST_REQUEST"},
    {10049, "AutoMuckRequest", "AUTO_MUCK_REQUEST"},
    {10050, "AutoMuckResponse", "AUTO_MUCK_RESPONSE"},
    {10051, "FoldAndShowCardsEvent", "FOLD_AND_SHOW_CARDS_EVENT"},
    {10053, "ShowOrMuckResponse", "SHOW_OR_MUCK_RESPONSE"},
    {10055, "JoinTableByCriteriaResponse", "JOIN_TABLE_BY_CRITERIA_RESPONSE"},
    {10060, "ChangeTableEvent", "CHANGE_TABLE_EVENT"},
    {10061, "WaitListInfoEvent", "WAIT_LIST_INFO_EVENT"},
    {10062, "JoinTableByCriteriaRequest", "JOIN_TABLE_BY_CRITERIA_REQUEST"},
    {10068, "SpeedFoldRequest", "SPEED_FOLD_REQUEST"},
    {10071, "AutoPassResponse", "AUTO_PASS_RESPONSE"},
    {10072, "ActionTimeOutResponse", "ACTION_TIME_OUT_RESPONSE"},
    {10073, "PlayerWaitingListJoinedEvent", "PLAYER_WAITING_LIST_JOINED_EVENT"},
    {10074, "JoinWaitListResponse", "JOIN_WAIT_LIST_RESPONSE"},
    {10078, "PlayerForceSitOutEvent", "PLAYER_FORCE_SIT_OUT_EVENT"},
    {10079, "PlayerDealMeInRequest", "PLAYER_DEAL_ME_IN_REQUEST"},
    {10080, "PlayerDealMeInResponse", "PLAYER_DEAL_ME_IN_RESPONSE"},
    {10081, "HideGlobalSitOutDialog", "HIDE_GLOBAL_SIT_OUT_DIALOG"},
    {10082, "AllInOddsEvent", "ALL_IN_ODDS_EVENT"},
    {10083, "NextSpeedHandEvent", "NEXT_SPEED_HAND_EVENT"},
    {10084, "NextSpeedHandRequest", "NEXT_SPEED_HAND_REQUEST"},
    {10089, "StartRabbitHuntEvent", "START_RABBIT_HUNT_EVENT"},
    {10092, "PlayersToSeeAllInOutsEvent", "PLAYERS_TO_SEE_ALL_IN_OUTS_EVENT"},
    {20052, "JoinTournamentTableRequest", "JOIN_TOURNAMENT_TABLE_REQUEST"},
    {20053, "JoinTournamentTablesResponse", "JOIN_TOURNAMENT_TABLES_RESPONSE"},
    {60023, "ClearPsObRequest", "CLEAR_PS_OB_REQUEST"},
    {60024, "SetPsObRequest", "SET_PS_OB_REQUEST"},
    {60033, "ChatRequest", "CHAT_REQUEST"},
    {60034, "ChatEvent", "CHAT_EVENT"},
    {60038, "TableAlertEvent", "TABLE_ALERT_EVENT"},
    {60040, "HandsPlayedEvent", "HANDS_PLAYED_EVENT"},
    {60074, "ReserveSimilarTableRequest", "RESERVE_SIMILAR_TABLE_REQUEST"},
    {60075, "ReserveSimilarTableResponse", "RESERVE_SIMILAR_TABLE_RESPONSE"},
    {60245, "DrawRandomRewardRequest", "DRAW_RANDOM_REWARD_REQUEST"},
    {60246, "DrawRandomRewardResponse", "DRAW_RANDOM_REWARD_RESPONSE"},
    {60630, "SetClientStorageRequest", "SET_CLIENT_STORAGE_REQUEST"},
    {60631, "SetClientStorageResponse", "SET_CLIENT_STORAGE_RESPONSE"},
    {60713, "SelectShowOrMuckCardsRequest", "SELECT_SHOW_OR_MUCK_CARDS_REQUEST"},
};

TEST(TablePlaySchemas, EveryClassIdRoundTripsThroughAFrame)
{
    EXPECT_EQ(std::size(kTablePlayIds), 77u);
    for (const auto& row : kTablePlayIds)
        schema_test::CheckRoundTrip(row);
}

TEST(TablePlaySchemas, AmountsGoOutInHundredthsAtScaleTwo)
{
    gen::BigDecimal amount;
    TablePlayMessages::SetHundredths(amount, 2500); // 25 units
    EXPECT_EQ(Hex(amount.SerializeAsString()), "08 88 27 10 04");
    TablePlayMessages::SetHundredths(amount, 0);
    EXPECT_EQ(Hex(amount.SerializeAsString()), "08 00 10 04");
}

TEST(TablePlaySchemas, ActionRequestAlwaysCarriesItsAmountAndRefusesUnknownCodes)
{
    struct Case {
        int code;
        long long amount;
        int sequence;
        bool sent;
        const char* bytes;
    } cases[] = {
        {0, 0, 12, true, "08 0A 10 00 1A 04 08 00 10 04 20 18"},
        {5, 150, 3, true, "08 0A 10 0A 1A 05 08 AC 02 10 04 20 06"},
        {74, 0, 0, true, "08 0A 10 94 01 1A 04 08 00 10 04 20 00"},
        {75, 100, 1, false, ""},
        {-1, 100, 1, false, ""},
    };
    for (const auto& c : cases) {
        gen::ActionRequest request;
        EXPECT_EQ(TablePlayMessages::FillActionRequest(request, 5, c.code, c.amount, c.sequence), c.sent)
            << c.code;
        EXPECT_EQ(Hex(request.SerializeAsString()), c.bytes) << c.code;
        EXPECT_EQ(request.cards_size(), 0);
    }
}

TEST(TablePlaySchemas, PreselectedActionCarriesAmountAtScaleTwo)
{
    gen::SetPsObRequest request;
    ASSERT_TRUE(TablePlayMessages::FillSetPsObRequest(request, 5, 3, 250, 7)); // call 2.50
    EXPECT_EQ(Hex(request.action_amount().SerializeAsString()), "08 F4 03 10 04");
    EXPECT_EQ(Hex(request.SerializeAsString()), "08 0A 10 06 1A 05 08 F4 03 10 04 20 0E");
    gen::SetPsObRequest refused;
    EXPECT_FALSE(TablePlayMessages::FillSetPsObRequest(refused, 5, 80, 0, 1));
    EXPECT_EQ(refused.ByteSizeLong(), 0u);
}

TEST(TablePlaySchemas, JoinTableRequestFixedFieldsAndOptionalOnes)
{
    gen::JoinTableRequest plain;
    TablePlayMessages::FillJoinTableRequest(plain, 5, "", TablePlayMessages::kNoJoinType);
    EXPECT_EQ(Hex(plain.SerializeAsString()), "08 0A 12 03 35 2E 30 28 04");
    EXPECT_FALSE(plain.has_password());
    EXPECT_FALSE(plain.has_join_type());
    EXPECT_FALSE(plain.has_player_metadata());

    gen::JoinTableRequest full;
    TablePlayMessages::FillJoinTableRequest(full, 5, "pw", 7);
    EXPECT_EQ(Hex(full.SerializeAsString()), "08 0A 12 03 35 2E 30 1A 02 70 77 20 0E 28 04");
}

TEST(TablePlaySchemas, SitDownAndLeaveRequestsLeaveOutWhatTheClientDoesNotSet)
{
    gen::SitDownRequest clicked;
    TablePlayMessages::FillSitDownRequest(clicked, 5, 3, false);
    EXPECT_EQ(Hex(clicked.SerializeAsString()), "08 0A 10 06");
    gen::SitDownRequest automatic;
    TablePlayMessages::FillSitDownRequest(automatic, 5, 0, true);
    EXPECT_EQ(Hex(automatic.SerializeAsString()), "08 0A 10 00 18 01");

    gen::LeaveTableRequest leave;
    TablePlayMessages::FillLeaveTableRequest(leave, 5, TablePlayMessages::kNoSessionCode);
    EXPECT_EQ(Hex(leave.SerializeAsString()), "10 0A");
    gen::LeaveTableRequest withSession;
    TablePlayMessages::FillLeaveTableRequest(withSession, 5, 9);
    EXPECT_EQ(Hex(withSession.SerializeAsString()), "10 0A 18 12");
}

TEST(TablePlaySchemas, DrawRequestIdCarriesThePoolCode)
{
    EXPECT_EQ(TablePlayMessages::DrawRandomRewardRequestId(42), "{\"template_code\":42}");
    EXPECT_EQ(TablePlayMessages::TemplateCodeFromRequestId("{\"template_code\":42}"), 42);
    EXPECT_EQ(TablePlayMessages::TemplateCodeFromRequestId(
                  TablePlayMessages::DrawRandomRewardRequestId(9000000000LL)),
              9000000000LL);
    for (const char* bad : {"", "42", "not json", "{}", "[1]", "{\"template_code\":\"42\"}",
                            "{\"template_code\":4.5}", "{\"other\":1}"})
        EXPECT_EQ(TablePlayMessages::TemplateCodeFromRequestId(bad), -1) << bad;
}

TEST(TablePlaySchemas, PlayerStatusBits)
{
    struct Case {
        int status;
        bool seated, sittingOut, inPlay, playing;
    } cases[] = {
        {0, false, false, false, false},  {6, true, true, false, false},
        {14, true, false, true, true},    {2, false, false, false, true},
        {0x16, true, true, false, false}, {0x1F, true, false, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TablePlayMessages::IsSeatedStatus(c.status), c.seated) << c.status;
        EXPECT_EQ(TablePlayMessages::IsSittingOutStatus(c.status), c.sittingOut) << c.status;
        EXPECT_EQ(TablePlayMessages::IsInPlayStatus(c.status), c.inPlay) << c.status;
        EXPECT_EQ(TablePlayMessages::CountsAsPlayingStatus(c.status), c.playing) << c.status;
    }
}

TEST(TablePlaySchemas, CardsEnumerationsAreClosed)
{
    gen::GameCard card; // the ace of spades marked to be shown
    card.set_suit(gen::SPADE);
    card.set_rank(gen::ACE);
    card.set_community_card(0);
    card.set_is_show(true);
    EXPECT_EQ(Hex(card.SerializeAsString()), "08 02 10 0C 20 00 28 01");

    gen::GameCard unknown;
    ASSERT_TRUE(unknown.ParseFromString(Bytes("08 09 10 0F 18 03")));
    EXPECT_FALSE(unknown.has_suit());
    EXPECT_FALSE(unknown.has_rank());
    EXPECT_FALSE(unknown.has_board_type());
    EXPECT_EQ(unknown.suit(), gen::DIAMOND);
    EXPECT_EQ(Hex(unknown.SerializeAsString()), "08 09 10 0F 18 03");
    EXPECT_TRUE(gen::Suit_IsValid(7));
    EXPECT_FALSE(gen::Suit_IsValid(8));
    EXPECT_TRUE(gen::Rank_IsValid(14));
    EXPECT_FALSE(gen::Rank_IsValid(15));
}

TEST(TablePlaySchemas, FieldNumbersAndTypesTheReadersRelyOn)
{
    // Plain varint player code: -1 takes ten bytes after the two-byte tag.
    gen::Player player;
    player.set_player_code(-1);
    EXPECT_EQ(Hex(player.SerializeAsString()), "C0 01 FF FF FF FF FF FF FF FF FF 01");

    gen::UseTimeBankEvent event;
    event.set_container_code(5);
    gen::UseTimeBankResponse response;
    response.set_container_code(5);
    EXPECT_EQ(Hex(event.SerializeAsString()), "18 0A");
    EXPECT_EQ(Hex(response.SerializeAsString()), "20 0A");

    // The out record has no field 1: it is kept as unknown and written back.
    gen::ShowAllInOutsEvent outs;
    ASSERT_TRUE(outs.ParseFromString(Bytes("08 05 10 06")));
    EXPECT_EQ(outs.seat(), 3);
    EXPECT_EQ(outs.GetReflection()->GetUnknownFields(outs).field_count(), 1);
    EXPECT_EQ(Hex(outs.SerializeAsString()), "10 06 08 05");

    const auto* join = gen::JoinTableResponse::descriptor();
    for (int missing : {12, 13, 24})
        EXPECT_EQ(join->FindFieldByNumber(missing), nullptr) << missing;
    EXPECT_EQ(gen::FinishEvent::descriptor()->FindFieldByName("version")->type(),
              google::protobuf::FieldDescriptor::TYPE_STRING);
    EXPECT_EQ(gen::Player::descriptor()->FindFieldByNumber(25)->name(), "splashPotRewards");
}

TEST(TablePlaySchemas, ClassIdIsADefaultNeverWrittenByTheClient)
{
    gen::ActionRequest request;
    EXPECT_EQ(request.class_id(), 10023);
    EXPECT_FALSE(request.has_class_id());
    request.set_class_id(1);
    request.set_action_code(4);
    request.Clear();
    EXPECT_EQ(request.class_id(), 10023);
    EXPECT_FALSE(request.has_class_id());
    EXPECT_EQ(request.ByteSizeLong(), 0u);

    // A received payload without field 255 still reads its class id.
    gen::JoinTableResponse parsed;
    ASSERT_TRUE(parsed.ParseFromString(Bytes("08 02")));
    EXPECT_EQ(parsed.hand_id(), 1);
    EXPECT_EQ(parsed.class_id(), 10041);
    EXPECT_FALSE(parsed.has_class_id());
}

} // namespace
