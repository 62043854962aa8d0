// Schemas of the tournament messages: what the client writes into its
// registration requests (bytes worked out from the field numbers and types),
// how it reads the answers, the proto2 rules its readers rely on, and the
// round trip of every class id.

#include "MessageRoundTrip.h"

#include "protocol/channel/TournamentMessages.h"

#include "big_decimal.pb.h"
#include "channel/enum_tournament_dropout_event_type.pb.h"
#include "channel/registration_entry.pb.h"
#include "channel/rematch/get_table_configuration_request.pb.h"
#include "channel/srj_registration_request.pb.h"
#include "channel/srj_registration_response.pb.h"
#include "channel/tournament_drop_out_event.pb.h"
#include "channel/tournament_register_request.pb.h"
#include "channel/tournament_register_response.pb.h"
#include "channel/tournament_registerd_with_cash_event.pb.h"
#include "channel/tournament_unregister_request.pb.h"
#include "channel/unsubscribe_flights_grid_request.pb.h"
#include "channel/unsubscribe_satellites_grid_request.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
namespace tmsg = TournamentMessages;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kTournamentIds[] = {
    {10058, "EndHandForHandEvent", "END_HAND_FOR_HAND_EVENT"},
    {10059, "StartHandForHandEvent", "START_HAND_FOR_HAND_EVENT"},
    {20001, "TournamentRegisterResponse", "TOURNAMENT_REGISTER_RESPONSE"},
    {20002, "TournamentWaitingForAddOnEvent", "TOURNAMENT_WAITING_FOR_ADD_ON_EVENT"},
    {20003, "TournamentRegisterRequest", "TOURNAMENT_REGISTER_REQUEST"},
    {20004, "TournamentsCurrencyRateRequest", "TOURNAMENTS_CURRENCY_RATE_REQUEST"},
    {20005, "TournamentsCurrencyRateResponse", "TOURNAMENTS_CURRENCY_RATE_RESPONSE"},
    {20007, "TournamentEarlyRebuyDoneEvent", "TOURNAMENT_EARLY_REBUY_DONE_EVENT"},
    {20008, "TournamentPlayerRebuyCountEvent", "TOURNAMENT_PLAYER_REBUY_COUNT_EVENT"},
    {20009, "TournamentEarlyRebuyAvailabilityEvent", "TOURNAMENT_EARLY_REBUY_AVAILABILITY_EVENT"},
    {20010, "TournamentStakeChangeUpcomingEvent", "TOURNAMENT_STAKE_CHANGE_UPCOMING_EVENT"},
    {20011, "TournamentUnregisterRequest", "TOURNAMENT_UNREGISTER_REQUEST"},
    {20012, "TournamentUnregisterResponse", "TOURNAMENT_UNREGISTER_RESPONSE"},
    {20013, "TournamentUnregisterEvent", "TOURNAMENT_UNREGISTER_EVENT"},
    {20014, "TournamentBreakEvent", "TOURNAMENT_BREAK_EVENT"},
    {20015, "TournamentAskRebuyEvent", "TOURNAMENT_ASK_REBUY_EVENT"},
    {20016, "TournamentCancelledEvent", "TOURNAMENT_CANCELLED_EVENT"},
    {20017, "TournamentAddonDoneResponse", "TOURNAMENT_ADDON_DONE_RESPONSE"},
    {20018, "TournamentAddonDoneEvent", "TOURNAMENT_ADDON_DONE_EVENT"},
    {20020, "TournamentTimingsEvent", "TOURNAMENT_TIMINGS_EVENT"},
    {20021, "TournamentStartedNewEvent", "TOURNAMENT_STARTED_NEW_EVENT"},
    {20022, "TournamentStakeChangeEvent", "TOURNAMENT_STAKE_CHANGE_EVENT"},
    {20023, "TournamentBreakUpcomingEvent", "TOURNAMENT_BREAK_UPCOMING_EVENT"},
    {20024, "TournamentAddonRequest", "TOURNAMENT_ADDON_REQUEST"},
    {20025, "TournamentAddonResponse", "TOURNAMENT_ADDON_RESPONSE"},
    {20026, "TournamentRebuyRequest", "TOURNAMENT_REBUY_REQUEST"},
    {20027, "TournamentRebuyResponse", "TOURNAMENT_REBUY_RESPONSE"},
    {20028, "TournamentAskAddonEvent", "TOURNAMENT_ASK_ADDON_EVENT"},
    {20029, "TournamentDropOutEvent", "TOURNAMENT_DROP_OUT_EVENT"},
    {20030, "TournamentWaitingForRebuyEvent", "TOURNAMENT_WAITING_FOR_REBUY_EVENT"},
    {20031, "TournamentRebuyDoneEvent", "TOURNAMENT_REBUY_DONE_EVENT"},
    {20032, "TournamentBreakWaitingForTablesEvent", "TOURNAMENT_BREAK_WAITING_FOR_TABLES_EVENT"},
    {20033, "TournamentPlayerRegistrationsEvent", "TOURNAMENT_PLAYER_REGISTRATIONS_EVENT"},
    {20034, "TournamentStartUpcomingEvent", "TOURNAMENT_START_UPCOMING_EVENT"},
    {20035, "TournamentStopRebuyAddonEvent", "TOURNAMENT_STOP_REBUY_ADDON_EVENT"},
    {20036, "TournamentRegisterdWithCashEvent", "TOURNAMENT_REGISTERD_WITH_CASH_EVENT"},
    {20037, "TournamentInterruptedEvent", "TOURNAMENT_INTERRUPTED_EVENT"},
    {20038, "TournamentOpenWqmSessionRequest", "TOURNAMENT_OPEN_WQM_SESSION_REQUEST"},
    {20039, "TournamentOpenWqmSessionResponse", "TOURNAMENT_OPEN_WQM_SESSION_RESPONSE"},
    {20040, "TournamentTableRoundWonEvent", "TOURNAMENT_TABLE_ROUND_WON_EVENT"},
    {20041, "TournamentTableWaitingForNextRoundEvent", "TOURNAMENT_TABLE_WAITING_FOR_NEXT_ROUND_EVENT"},
    {20042, "TournamentTableFailSafeInProgressEvent", "TOURNAMENT_TABLE_FAIL_SAFE_IN_PROGRESS_EVENT"},
    {20043, "TournamentTableFailSafeCancelledEvent", "TOURNAMENT_TABLE_FAIL_SAFE_CANCELLED_EVENT"},
    {20045, "TournamentRegEntryMergeUpcomingEvent", "TOURNAMENT_REG_ENTRY_MERGE_UPCOMING_EVENT"},
    {20046, "TournamentRegEntryMergedEvent", "TOURNAMENT_REG_ENTRY_MERGED_EVENT"},
    {20047, "TournamentFinishedEvent", "TOURNAMENT_FINISHED_EVENT"},
    {20048, "TournamentMovingToFinalTableEvent", "TOURNAMENT_MOVING_TO_FINAL_TABLE_EVENT"},
    {20049, "TournamentWaitingForBalancingEvent", "TOURNAMENT_WAITING_FOR_BALANCING_EVENT"},
    {20050, "TournamentSRJPrizeEvent", "TOURNAMENT_S_R_J_PRIZE_EVENT"},
    {20051, "TournamentRegisterEvent", "TOURNAMENT_REGISTER_EVENT"},
    {20059, "SrjRegistrationRequest", "SRJ_REGISTRATION_REQUEST"},
    {20060, "SrjRegistrationResponse", "SRJ_REGISTRATION_RESPONSE"},
    {20061, "TournamentTableFinalRoundPrizeEvent", "TOURNAMENT_TABLE_FINAL_ROUND_PRIZE_EVENT"},
    {20062, "TournamentTableCurrentRoundEvent", "TOURNAMENT_TABLE_CURRENT_ROUND_EVENT"},
    {20070, "KalviraMysteryBountyInfoEvent", "KALVIRA_MYSTERY_BOUNTY_INFO_EVENT"},
    {20071, "KalviraMysteryBountyEliminationEvent", "KALVIRA_MYSTERY_BOUNTY_ELIMINATION_EVENT"},
    {50071, "SubscribeSatellitesGridRequest", "SUBSCRIBE_SATELLITES_GRID_REQUEST"},
    {50072, "SubscribeSatellitesGridResponse", "SUBSCRIBE_SATELLITES_GRID_RESPONSE"},
    {50073, "UnsubscribeSatellitesGridRequest", "UNSUBSCRIBE_SATELLITES_GRID_REQUEST"},
    {50074, "UnsubscribeSatellitesGridResponse", "UNSUBSCRIBE_SATELLITES_GRID_RESPONSE"},
    {50075, "SatellitesGridPush", "SATELLITES_GRID_PUSH"},
    {50076, "SubscribeFlightsGridRequest", "SUBSCRIBE_FLIGHTS_GRID_REQUEST"},
    {50077, "SubscribeFlightsGridResponse", "SUBSCRIBE_FLIGHTS_GRID_RESPONSE"},
    {50078, "UnsubscribeFlightsGridRequest", "UNSUBSCRIBE_FLIGHTS_GRID_REQUEST"},
    {50079, "UnsubscribeFlightsGridResponse", "UNSUBSCRIBE_FLIGHTS_GRID_RESPONSE"},
    {50080, "FlightsGridPush", "FLIGHTS_GRID_PUSH"},
    {60128, "TournamentRematchRequest", "TOURNAMENT_REMATCH_REQUEST"},
    {60129, "TournamentRematchPlayerStatusEvent", "TOURNAMENT_REMATCH_PLAYER_STATUS_EVENT"},
    {60130, "GetTableConfigurationRequest", "GET_TABLE_CONFIGURATION_REQUEST"},
    {60131, "GetTableConfigurationResponse", "GET_TABLE_CONFIGURATION_RESPONSE"},
    {60132, "GetTournamentConfigurationRequest", "GET_TOURNAMENT_CONFIGURATION_REQUEST"},
    {60133, "GetTournamentConfigurationResponse", "GET_TOURNAMENT_CONFIGURATION_RESPONSE"},
    {60134, "TournamentOfferRematchEvent", "TOURNAMENT_OFFER_REMATCH_EVENT"},
    {60135, "TournamentRematchStatusEvent", "TOURNAMENT_REMATCH_STATUS_EVENT"},
    {60159, "CompletedTournamentsRequest", "COMPLETED_TOURNAMENTS_REQUEST"},
    {60160, "CompletedTournamentsResponse", "COMPLETED_TOURNAMENTS_RESPONSE"},
    {60215, "ShowVqsDialogEvent", "SHOW_VQS_DIALOG_EVENT"},
    {60216, "SubmitVqsDialogRequest", "SUBMIT_VQS_DIALOG_REQUEST"},
    {60217, "SubmitVqsDialogResponse", "SUBMIT_VQS_DIALOG_RESPONSE"},
    {60218, "DynamicBalancesUpdateEvent", "DYNAMIC_BALANCES_UPDATE_EVENT"},
    {60219, "CashGameTicketsEvent", "CASH_GAME_TICKETS_EVENT"},
    {60400, "TournamentKOEvent", "TOURNAMENT_K_O_EVENT"},
    {97001, "DealStateEvent", "DEAL_STATE_EVENT"},
    {97002, "DealChoiceRequest", "DEAL_CHOICE_REQUEST"},
    {97003, "ConfirmDealEvent", "CONFIRM_DEAL_EVENT"},
    {97004, "ConfirmDealChoiceRequest", "CONFIRM_DEAL_CHOICE_REQUEST"},
    {97100, "MysteryBountyPrizeEvent", "MYSTERY_BOUNTY_PRIZE_EVENT"},
};

TEST(TournamentMessages, EveryClassIdRoundTripsThroughTheFactory)
{
    for (const auto& row : kTournamentIds)
        schema_test::CheckRoundTrip(row);
}

struct SRegisterCase {
    const char* name;
    std::int64_t code;
    std::vector<int> methods;
    std::int64_t token;
    std::string password;
    std::int64_t tracking;
    const char* bytes;
};

TEST(TournamentMessages, RegisterRequestCarriesOnlyWhatTheClientSets)
{
    const SRegisterCase cases[] = {
        // 1234 zig-zags to 2468; entries hold only the method; -1 leaves an empty entry;
        // the tracking id goes out even when 0; no password, no token.
        {"methods", 1234, {0, 2, -1}, 0, "", 0, "08 A4 13 32 02 28 00 32 02 28 02 32 00 38 00"},
        {"ticket", 1234, {2}, 7, "pw", 42, "08 A4 13 1A 02 70 77 28 0E 32 02 28 02 38 54"},
        {"no methods", 1, {}, 0, "", 0, "08 02 38 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gen::TournamentRegisterRequest request;
        tmsg::FillTournamentRegisterRequest(request, c.code, c.methods, c.token, c.password, c.tracking);
        EXPECT_EQ(Hex(request.SerializeAsString()), c.bytes);
        EXPECT_FALSE(request.has_registration_method());
        EXPECT_FALSE(request.has_number_of_entries());
        EXPECT_FALSE(request.has_class_id());
    }
}

TEST(TournamentMessages, RegisterRequestFrameCarriesItsClassId)
{
    const std::string frame = schema_test::FactoryFrame(20003, [](google::protobuf::Message& m) {
        tmsg::FillTournamentRegisterRequest(dynamic_cast<gen::TournamentRegisterRequest&>(m), 1,
                                          {1}, 0, "", 0);
    });
    EXPECT_EQ(Hex(frame), "00 00 00 0D 02 00 00 4E 23 08 02 32 02 28 01 38 00");
}

TEST(TournamentMessages, TrackingEventIdIsAPositiveDecimalOrZero)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0}, {"abc", 0}, {"12x", 0}, {"-5", 0}, {"0", 0}, {" 7", 0}, {"42", 42},
        {"9223372036854775807", INT64_MAX}, {"9223372036854775808", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(tmsg::TrackingEventId(text), expected) << text;
}

TEST(TournamentMessages, UnregisterAndGridRequests)
{
    gen::TournamentUnregisterRequest plain;
    tmsg::FillTournamentUnregisterRequest(plain, 5, {});
    EXPECT_EQ(Hex(plain.SerializeAsString()), "08 0A");

    gen::TournamentUnregisterRequest multi;
    tmsg::FillTournamentUnregisterRequest(multi, 5, {2, -1});
    EXPECT_EQ(Hex(multi.SerializeAsString()), "08 0A 1A 02 28 02 1A 00");
    EXPECT_FALSE(multi.has_password());

    gen::UnsubscribeFlightsGridRequest flights;
    tmsg::FillUnsubscribeFlightsGridRequest(flights, 300);
    EXPECT_EQ(Hex(flights.SerializeAsString()), "08 D8 04");
    gen::UnsubscribeSatellitesGridRequest satellites;
    tmsg::FillUnsubscribeSatellitesGridRequest(satellites, -1);
    EXPECT_EQ(Hex(satellites.SerializeAsString()), "08 01");
}

TEST(TournamentMessages, RegisterResponseReading)
{
    // Entries: no code, 5, no code, 0 with auto_reg, no code.
    gen::TournamentRegisterResponse response;
    ASSERT_TRUE(response.ParseFromString(Bytes("08 02 1A 00 1A 02 08 05 1A 00 1A 04 08 00 48 01 1A 00")));
    EXPECT_EQ(tmsg::AnsweredTournamentCode(response), 1);
    EXPECT_EQ(tmsg::RegisterResponseErrorCodes(response), (std::vector<int>{0, 5, 5, 0, 0}));
    EXPECT_TRUE(tmsg::IsAutomaticRegistration(response));
    EXPECT_TRUE(tmsg::ShowsAutomaticRegistration(response));
    response.set_show_reg_message(false);
    EXPECT_FALSE(tmsg::ShowsAutomaticRegistration(response));

    // auto_reg on an entry whose error code is absent does not count.
    gen::TournamentRegisterResponse silent;
    ASSERT_TRUE(silent.ParseFromString(Bytes("1A 02 48 01")));
    EXPECT_FALSE(tmsg::IsAutomaticRegistration(silent));
    EXPECT_EQ(tmsg::AnsweredTournamentCode(silent), tmsg::kNoTournamentCode);
    silent.set_container_code(0);
    EXPECT_EQ(tmsg::AnsweredTournamentCode(silent), tmsg::kNoTournamentCode);

    // 2123 (reg 4), 2066 (no reg code), then an entry without a code after it
    // carrying 2066 on with reg 9, then 2123 again with reg 6.
    gen::TournamentRegisterResponse refused;
    ASSERT_TRUE(refused.ParseFromString(Bytes("08 02 1A 05 08 CB 10 10 08 1A 03 08 92 10 1A 02 10 12 "
                                               "1A 05 08 CB 10 10 0C")));
    EXPECT_EQ(tmsg::RegisterResponseErrorCodes(refused), (std::vector<int>{2123, 2066, 2066, 2123}));
    EXPECT_EQ(tmsg::RegisterResponseFailures(refused),
              (std::map<int, std::int64_t>{{2066, 9}, {2123, 6}}));
    EXPECT_TRUE(tmsg::RegisterResponseFailures(response).count(5));
    EXPECT_EQ(tmsg::RegisterResponseFailures(response).at(5), -1);

    gen::RegistrationEntry entry;
    EXPECT_TRUE(tmsg::EntrySucceeded(entry));
    EXPECT_EQ(tmsg::EntryRegistrationMethod(entry), -1);
    entry.set_error_code(2139);
    EXPECT_FALSE(tmsg::EntrySucceeded(entry));
    entry.set_registration_method(gen::RM_POINTS);
    EXPECT_EQ(tmsg::EntryRegistrationMethod(entry), 1);
}

TEST(TournamentMessages, WholeChips)
{
    struct SCase { const char* bytes; std::int64_t chips; };
    const SCase cases[] = {
        {"", 0},                    // absent amount
        {"08 F2 C0 01 10 04", 123}, // 12345 at scale 2, truncated
        {"08 1E", 0},               // 15 without a scale stays 15 hundredths
        {"08 1E 10 00", 15},        // 15 at scale 0
        {"08 09 10 04", 0},         // -5 at scale 2: not positive
    };
    for (const auto& c : cases) {
        gen::BigDecimal amount;
        ASSERT_TRUE(amount.ParseFromString(Bytes(c.bytes))) << c.bytes;
        EXPECT_EQ(tmsg::WholeChips(amount), c.chips) << c.bytes;
    }
}

TEST(TournamentMessages, LotteryRegistrationRequest)
{
    gen::SrjRegistrationRequest groups;
    tmsg::FillSrjRegistrationRequest(groups, 7, {30, 10}, -1, 1, {}, "holdem", false);
    EXPECT_EQ(Hex(groups.SerializeAsString()), "08 14 08 3C 18 02 22 03 43 4C 37 38 00");

    gen::SrjRegistrationRequest ticket;
    tmsg::FillSrjRegistrationRequest(ticket, 8, {}, gen::RM_TOKEN, 1, {99}, "g", true);
    EXPECT_EQ(Hex(ticket.SerializeAsString()), "10 02 18 02 22 03 43 4C 38 28 C6 01 32 01 67 38 01");

    gen::SrjRegistrationRequest nothing;
    tmsg::FillSrjRegistrationRequest(nothing, 9, {}, -1, 2, {}, "", false);
    EXPECT_EQ(nothing.game_code_names_size(), 0);
    EXPECT_EQ(nothing.request_id(), "CL9");
}

TEST(TournamentMessages, LotteryRegistrationEntryTournament)
{
    gen::SrjRegistrationResponse response;
    gen::RegistrationEntry own;
    own.set_tournament_code(77);
    gen::RegistrationEntry bare;
    EXPECT_EQ(tmsg::SrjEntryTournamentCode(response, bare), -1);
    response.set_tournament_code(55);
    EXPECT_EQ(tmsg::SrjEntryTournamentCode(response, bare), 55);
    EXPECT_EQ(tmsg::SrjEntryTournamentCode(response, own), 77);
    // tournament_code of an entry is plain int64, not zig-zag.
    EXPECT_EQ(Hex(own.SerializeAsString()), "40 4D");
}

TEST(TournamentMessages, ClosedEnumerationsKeepUnknownNumbers)
{
    gen::RegistrationEntry entry;
    ASSERT_TRUE(entry.ParseFromString(Bytes("28 09")));
    EXPECT_FALSE(entry.has_registration_method());
    EXPECT_EQ(entry.registration_method(), gen::RM_REAL_MONEY);
    EXPECT_EQ(Hex(entry.SerializeAsString()), "28 09");

    gen::TournamentDropOutEvent dropOut;
    ASSERT_TRUE(dropOut.ParseFromString(Bytes("A8 01 05")));
    EXPECT_EQ(dropOut.event_type(), gen::ETDET_MAIN_TOURNAMENT_MAX_ENTRIES_REACHED);
    ASSERT_TRUE(dropOut.ParseFromString(Bytes("A8 01 06")));
    EXPECT_FALSE(dropOut.has_event_type());
}

TEST(TournamentMessages, RepeatedCodesAreWrittenUnpackedAndReadEitherWay)
{
    gen::TournamentRegisterdWithCashEvent event;
    event.add_tournaments_list(1);
    event.add_tournaments_list(2);
    EXPECT_EQ(Hex(event.SerializeAsString()), "08 02 08 04");
    gen::TournamentRegisterdWithCashEvent packed;
    ASSERT_TRUE(packed.ParseFromString(Bytes("0A 02 02 04")));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(event, packed));
}

TEST(TournamentMessages, ConfigurationRequestNeedsItsCode)
{
    gen::GetTableConfigurationRequest request;
    EXPECT_FALSE(request.IsInitialized());
    request.set_container_code(3);
    EXPECT_TRUE(request.IsInitialized());
    EXPECT_EQ(Hex(request.SerializeAsString()), "08 06");
}

} // namespace
