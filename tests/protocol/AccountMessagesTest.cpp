// Schemas of the account, compliance and player messages: golden bytes of what
// the client writes, the proto2 rules the readers rely on, and the round trip
// of every class id.

#include "MessageRoundTrip.h"

#include "protocol/channel/AccountMessages.h"

#include "channel/buy_chips_request.pb.h"
#include "channel/change_avatar_request.pb.h"
#include "channel/change_language_response.pb.h"
#include "channel/fun_balance_reset_request.pb.h"
#include "channel/geolocationcompliance/geo_compliance_event.pb.h"
#include "channel/regulation_game_time_limit_event.pb.h"
#include "channel/rg/panic_button_pressed_request.pb.h"
#include "channel/rg/responsible_gaming_dialog_event.pb.h"
#include "channel/rg_action.pb.h"
#include "channel/simple_toast_message_event.pb.h"
#include "channel/wqm_get_waiting_messages_response.pb.h"

#include <gtest/gtest.h>

#include <memory>

namespace gen = com::corvalde::poker::protocols::generated;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kAccountIds[] = {
    {10006, "BuyChipsRequest", "BUY_CHIPS_REQUEST"},
    {10007, "BuyChipsResponse", "BUY_CHIPS_RESPONSE"},
    {10017, "InputEvent", "INPUT_EVENT"},
    {10065, "SwitchSpeedTableEvent", "SWITCH_SPEED_TABLE_EVENT"},
    {10097, "GamblingSessionData", "GAMBLING_SESSION_DATA"},
    {10098, "SelfExclusionData", "SELF_EXCLUSION_DATA"},
    {60007, "ChangeAvatarRequest", "CHANGE_AVATAR_REQUEST"},
    {60016, "GetCurrencyRateRequest", "GET_CURRENCY_RATE_REQUEST"},
    {60017, "GetCurrencyRateResponse", "GET_CURRENCY_RATE_RESPONSE"},
    {60029, "FunBalanceResetRequest", "FUN_BALANCE_RESET_REQUEST"},
    {60030, "FunBalanceResetResponse", "FUN_BALANCE_RESET_RESPONSE"},
    {60031, "FunBalanceUpdateEvent", "FUN_BALANCE_UPDATE_EVENT"},
    {60052, "ResponsibleGamesSessionRequest", "RESPONSIBLE_GAMES_SESSION_REQUEST"},
    {60053, "ResponsibleGamesSessionResponse", "RESPONSIBLE_GAMES_SESSION_RESPONSE"},
    {60060, "QuickDepositConfigurationEvent", "QUICK_DEPOSIT_CONFIGURATION_EVENT"},
    {60062, "ContactUsRequest", "CONTACT_US_REQUEST"},
    {60063, "ContactUsResponse", "CONTACT_US_RESPONSE"},
    {60066, "FunBalanceUpdateRequest", "FUN_BALANCE_UPDATE_REQUEST"},
    {60067, "FunBalanceUpdateResponse", "FUN_BALANCE_UPDATE_RESPONSE"},
    {60083, "TerminateGamblingSessionRequest", "TERMINATE_GAMBLING_SESSION_REQUEST"},
    {60084, "TerminateGamblingSessionResponse", "TERMINATE_GAMBLING_SESSION_RESPONSE"},
    {60107, "PlayerPersonalDetailsEvent", "PLAYER_PERSONAL_DETAILS_EVENT"},
    {60113, "NotifyClientBalanceChangedEvent", "NOTIFY_CLIENT_BALANCE_CHANGED_EVENT"},
    {60120, "PlayerMessageEvent", "PLAYER_MESSAGE_EVENT"},
    {60122, "ChangeNicknameEvent", "CHANGE_NICKNAME_EVENT"},
    {60123, "ChangeNicknameRequest", "CHANGE_NICKNAME_REQUEST"},
    {60124, "ChangeNicknameResponse", "CHANGE_NICKNAME_RESPONSE"},
    {60140, "SetPlayerSettingsRequest", "SET_PLAYER_SETTINGS_REQUEST"},
    {60141, "RemovePlayerSettingsRequest", "REMOVE_PLAYER_SETTINGS_REQUEST"},
    {60142, "PlayerSettingsResponse", "PLAYER_SETTINGS_RESPONSE"},
    {60153, "ResponsibleGamingSessionTimeoutRequest", "RESPONSIBLE_GAMING_SESSION_TIMEOUT_REQUEST"},
    {60154, "VaultStatusChangedEvent", "VAULT_STATUS_CHANGED_EVENT"},
    {60155, "AamsExternalCodesRequest", "AAMS_EXTERNAL_CODES_REQUEST"},
    {60156, "AamsExternalCodesEvent", "AAMS_EXTERNAL_CODES_EVENT"},
    {60172, "PanicButtonConfigurationEvent", "PANIC_BUTTON_CONFIGURATION_EVENT"},
    {60173, "PanicButtonPressedRequest", "PANIC_BUTTON_PRESSED_REQUEST"},
    {60174, "PanicButtonPressedResponse", "PANIC_BUTTON_PRESSED_RESPONSE"},
    {60175, "ResponsibleGamingDialogEvent", "RESPONSIBLE_GAMING_DIALOG_EVENT"},
    {60184, "EmotivementEvent", "EMOTIVEMENT_EVENT"},
    {60202, "ChangeLanguageRequest", "CHANGE_LANGUAGE_REQUEST"},
    {60203, "ChangeLanguageResponse", "CHANGE_LANGUAGE_RESPONSE"},
    {60204, "WqmGetWaitingMessagesRequest", "WQM_GET_WAITING_MESSAGES_REQUEST"},
    {60205, "WqmGetWaitingMessagesResponse", "WQM_GET_WAITING_MESSAGES_RESPONSE"},
    {60211, "RgConfirmPendingDepositLimitsEvent", "RG_CONFIRM_PENDING_DEPOSIT_LIMITS_EVENT"},
    {60212, "RgConfirmPendingDepositLimitsRequest", "RG_CONFIRM_PENDING_DEPOSIT_LIMITS_REQUEST"},
    {60229, "NicknameChangedEvent", "NICKNAME_CHANGED_EVENT"},
    {60602, "ExtendedSessionTimerEvent", "EXTENDED_SESSION_TIMER_EVENT"},
    {60603, "RealityCheckEvent", "REALITY_CHECK_EVENT"},
    {60604, "RealityCheckRequest", "REALITY_CHECK_REQUEST"},
    {60605, "IngameMessageEvent", "INGAME_MESSAGE_EVENT"},
    {60606, "IngameMessageRequest", "INGAME_MESSAGE_REQUEST"},
    {60607, "PlayerTimeZoneChangeRequest", "PLAYER_TIME_ZONE_CHANGE_REQUEST"},
    {60608, "CloseVqsDialogEvent", "CLOSE_VQS_DIALOG_EVENT"},
    {60640, "SetWeeklyGameTimeLimitEvent", "SET_WEEKLY_GAME_TIME_LIMIT_EVENT"},
    {60641, "SetWeeklyGameTimeLimitRequest", "SET_WEEKLY_GAME_TIME_LIMIT_REQUEST"},
    {60642, "SetWeeklyGameTimeLimitResponse", "SET_WEEKLY_GAME_TIME_LIMIT_RESPONSE"},
    {60643, "RegulationGameTimeLimitEvent", "REGULATION_GAME_TIME_LIMIT_EVENT"},
    {60644, "WeeklyGameTimeLimitWarningEvent", "WEEKLY_GAME_TIME_LIMIT_WARNING_EVENT"},
    {60712, "GeneralTableMessageEvent", "GENERAL_TABLE_MESSAGE_EVENT"},
    {60714, "SimpleToastMessageEvent", "SIMPLE_TOAST_MESSAGE_EVENT"},
    {60820, "GeoComplianceEvent", "GEO_COMPLIANCE_EVENT"},
    {60821, "GeoDataRequest", "GEO_DATA_REQUEST"},
};

TEST(AccountSchemas, EveryClassIdRoundTripsThroughAFrame)
{
    EXPECT_EQ(std::size(kAccountIds), 62u);
    for (const auto& row : kAccountIds)
        schema_test::CheckRoundTrip(row);
}

TEST(AccountSchemas, FunBalanceResetRequestIsAnEmptyFrame)
{
    EXPECT_EQ(Hex(schema_test::FactoryFrame(60029)), "00 00 00 05 02 00 00 EA 7D");
    gen::PanicButtonPressedRequest panic;
    EXPECT_EQ(panic.SerializeAsString(), "");
    EXPECT_EQ(panic.class_id(), 60173);
}

TEST(AccountSchemas, BuyChipsRequestBytes)
{
    struct Case {
        long long ticket;
        const char* bytes;
    } cases[] = {
        {0, "08 0E 12 05 08 88 27 10 04 18 06 28 00"},
        {-5, "08 0E 12 05 08 88 27 10 04 18 06 28 00"},
        {9, "08 0E 12 05 08 88 27 10 04 18 06 20 12 28 00"},
    };
    for (const auto& c : cases) {
        gen::BuyChipsRequest request; // table 7, session 3, 25 units, first tracking id 0
        AccountMessages::FillBuyChipsRequest(request, 7, 3, 2500, c.ticket, 0);
        EXPECT_EQ(Hex(request.SerializeAsString()), c.bytes) << c.ticket;
        EXPECT_EQ(Hex(request.chips().SerializeAsString()), "08 88 27 10 04");
    }
}

TEST(AccountSchemas, AvatarAndClientActionValues)
{
    gen::ChangeAvatarRequest zero;
    AccountMessages::FillChangeAvatarRequest(zero, 0);
    EXPECT_EQ(Hex(zero.SerializeAsString()), "08 01"); // -1
    gen::ChangeAvatarRequest twelve;
    AccountMessages::FillChangeAvatarRequest(twelve, 12);
    EXPECT_EQ(Hex(twelve.SerializeAsString()), "08 18");
    EXPECT_FALSE(twelve.has_promo_avatar());

    const int expected[][2] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {7, 0}, {-1, 0}};
    for (const auto& e : expected)
        EXPECT_EQ(AccountMessages::ClientActionTypeFor(e[0]), e[1]) << e[0];
}

TEST(AccountSchemas, ComplianceStatusOutsideItsEnumerationStaysAbsent)
{
    gen::GeoComplianceEvent none;
    EXPECT_EQ(none.compliance_status(), gen::GC_UNKNOWN);
    EXPECT_EQ(static_cast<int>(none.compliance_status()), -1);

    gen::GeoComplianceEvent five;
    ASSERT_TRUE(five.ParseFromString(Bytes("08 05")));
    EXPECT_FALSE(five.has_compliance_status());
    EXPECT_EQ(Hex(five.SerializeAsString()), "08 05");

    gen::GeoComplianceEvent one;
    ASSERT_TRUE(one.ParseFromString(Bytes("08 01")));
    EXPECT_EQ(one.compliance_status(), gen::GC_REQUEST_LOCATION);
    EXPECT_TRUE(gen::GeolocationCompliance_IsValid(-1));
    EXPECT_FALSE(gen::GeolocationCompliance_IsValid(4));
    EXPECT_TRUE(gen::RgAction_IsValid(6));
    EXPECT_FALSE(gen::RgAction_IsValid(7));
}

TEST(AccountSchemas, OfferedExtensionsAreReadPackedAndWrittenUnpacked)
{
    gen::ResponsibleGamingDialogEvent event;
    ASSERT_TRUE(event.ParseFromString(Bytes("12 02 0A 14")));
    ASSERT_EQ(event.session_time_extend_size(), 2);
    EXPECT_EQ(event.session_time_extend(0), 10);
    EXPECT_EQ(event.session_time_extend(1), 20);
    EXPECT_EQ(Hex(event.SerializeAsString()), "10 0A 10 14");
}

TEST(AccountSchemas, RequiredFieldsOfEmbeddedRecordsFailTheCheckButKeepWhatWasRead)
{
    // One parameter with key "k" and the type number 11, outside the enumeration.
    gen::SimpleToastMessageEvent toast;
    EXPECT_FALSE(toast.ParseFromString(Bytes("22 05 0A 01 6B 10 0B")));
    ASSERT_TRUE(toast.ParsePartialFromString(Bytes("22 05 0A 01 6B 10 0B")));
    ASSERT_EQ(toast.tags_to_replace_size(), 1);
    EXPECT_EQ(toast.tags_to_replace(0).key(), "k");
    EXPECT_FALSE(toast.tags_to_replace(0).has_type());
    EXPECT_EQ(toast.tags_to_replace(0).type(), gen::DATE);
    EXPECT_FALSE(toast.IsInitialized());

    // A waiting message without its lifetime.
    gen::WqmGetWaitingMessagesResponse response;
    const std::string entry = Bytes("12 0E 0A 05 6C 6F 67 69 6E 1A 05 68 65 6C 6C 6F");
    EXPECT_FALSE(response.ParseFromString(entry));
    ASSERT_TRUE(response.ParsePartialFromString(entry));
    ASSERT_EQ(response.messages_size(), 1);
    EXPECT_EQ(response.messages(0).event_type(), "login");
    EXPECT_FALSE(response.messages(0).has_lifetime());
}

TEST(AccountSchemas, ClearRestoresTheClassIdAndHighFieldNumbers)
{
    gen::RegulationGameTimeLimitEvent event;
    event.set_class_id(5);
    event.set_time_limit_seconds(3600);
    event.Clear();
    EXPECT_EQ(event.class_id(), 60643);
    EXPECT_FALSE(event.has_class_id());
    EXPECT_EQ(event.ByteSizeLong(), 0u);

    gen::ChangeLanguageResponse language;
    language.set_message_seq_id(1);
    EXPECT_EQ(Hex(language.SerializeAsString()), "F0 0F 01");
    language.set_class_id(60203); // written after every other field when set
    EXPECT_EQ(Hex(language.SerializeAsString()), "F0 0F 01 F8 0F AB D6 03");
}

} // namespace
