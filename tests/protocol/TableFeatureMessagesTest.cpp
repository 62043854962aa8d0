// Schemas of the table-feature messages: golden bytes of what the client
// writes, the proto2 rules the readers rely on, and the round trip of every
// class id.

#include "MessageRoundTrip.h"

#include "protocol/channel/TableFeatureMessages.h"

#include "channel/auto/set_auto_top_up_settings_request.pb.h"
#include "channel/bingo/bingo_ticket_optin_request.pb.h"
#include "channel/bingo/bingo_tickets_codes_event.pb.h"
#include "channel/bingo/subscribe_bingo_tickets_request.pb.h"
#include "channel/goldencoin/golden_coin_not_now_event.pb.h"
#include "channel/goldencoin/golden_coin_status_event.pb.h"
#include "channel/hud/enum_hud_type.pb.h"
#include "channel/hud/hud_statistic.pb.h"
#include "channel/hud/hud_table_stats_event.pb.h"
#include "channel/respin/kalvira_respin_player_request.pb.h"
#include "channel/runittwice/run_it_twice_event.pb.h"
#include "channel/runittwice/run_it_twice_player_request.pb.h"
#include "channel/timebank/time_bank_activation_type.pb.h"
#include "channel/timebank/update_timebank_event.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kTableFeatureIds[] = {
    {10075, "TimeBankTimerStartedEvent", "TIME_BANK_TIMER_STARTED_EVENT"},
    {10076, "TimeBankTimerStoppedEvent", "TIME_BANK_TIMER_STOPPED_EVENT"},
    {10077, "UpdateTimeBankEvent", "UPDATE_TIME_BANK_EVENT"},
    {10085, "StartRunItTwiceEvent", "START_RUN_IT_TWICE_EVENT"},
    {10086, "RunItTwicePlayerRequest", "RUN_IT_TWICE_PLAYER_REQUEST"},
    {10087, "RunItTwicePlayerResponse", "RUN_IT_TWICE_PLAYER_RESPONSE"},
    {10088, "RunItTwiceStatusEvent", "RUN_IT_TWICE_STATUS_EVENT"},
    {10090, "StartAllInCashOutEvent", "START_ALL_IN_CASH_OUT_EVENT"},
    {10093, "GameRoundPhaseEvent", "GAME_ROUND_PHASE_EVENT"},
    {10094, "SelectDiscardCardsRequest", "SELECT_DISCARD_CARDS_REQUEST"},
    {10095, "KalviraRespinStatusEvent", "KALVIRA_RESPIN_STATUS_EVENT"},
    {10096, "KalviraRespinPlayerRequest", "KALVIRA_RESPIN_PLAYER_REQUEST"},
    {60152, "AvailablePreselectedActionsEvent", "AVAILABLE_PRESELECTED_ACTIONS_EVENT"},
    {60220, "JackpotConfigurationEvent", "JACKPOT_CONFIGURATION_EVENT"},
    {60221, "RiverBoardUpdateEvent", "RIVER_BOARD_UPDATE_EVENT"},
    {60222, "ResetRiverBoardRequest", "RESET_RIVER_BOARD_REQUEST"},
    {60260, "RiverJackpotOptInRequest", "RIVER_JACKPOT_OPT_IN_REQUEST"},
    {60261, "RiverJackpotOptInResponse", "RIVER_JACKPOT_OPT_IN_RESPONSE"},
    {60750, "SubscribeBingoTicketsRequest", "SUBSCRIBE_BINGO_TICKETS_REQUEST"},
    {60751, "SubscribeBingoTicketsResponse", "SUBSCRIBE_BINGO_TICKETS_RESPONSE"},
    {60752, "BingoTicketsPush", "BINGO_TICKETS_PUSH"},
    {60753, "BingoTicketsCodesEvent", "BINGO_TICKETS_CODES_EVENT"},
    {60754, "UnsubscribeBingoTicketsRequest", "UNSUBSCRIBE_BINGO_TICKETS_REQUEST"},
    {60755, "UnsubscribeBingoTicketsResponse", "UNSUBSCRIBE_BINGO_TICKETS_RESPONSE"},
    {60756, "BingoTicketOptInRequest", "BINGO_TICKET_OPT_IN_REQUEST"},
    {60757, "BingoTicketOptInResponse", "BINGO_TICKET_OPT_IN_RESPONSE"},
    {60758, "SubscribeBingoTemplatesRequest", "SUBSCRIBE_BINGO_TEMPLATES_REQUEST"},
    {60759, "SubscribeBingoTemplatesResponse", "SUBSCRIBE_BINGO_TEMPLATES_RESPONSE"},
    {60760, "BingoTemplatesCodesEvent", "BINGO_TEMPLATES_CODES_EVENT"},
    {60761, "UnsubscribeBingoTemplatesRequest", "UNSUBSCRIBE_BINGO_TEMPLATES_REQUEST"},
    {60762, "UnsubscribeBingoTemplatesResponse", "UNSUBSCRIBE_BINGO_TEMPLATES_RESPONSE"},
    {60802, "EndSplashPromotionEvent", "END_SPLASH_PROMOTION_EVENT"},
    {60803, "GiveSplashRewardEvent", "GIVE_SPLASH_REWARD_EVENT"},
    {60804, "GiveSplashRewardWinnerEvent", "GIVE_SPLASH_REWARD_WINNER_EVENT"},
    {60810, "BalanceRewardPopupEvent", "BALANCE_REWARD_POPUP_EVENT"},
    {73001, "SetAutoTopUpSettingsRequest", "SET_AUTO_TOP_UP_SETTINGS_REQUEST"},
    {73002, "SetAutoTopUpSettingsResponse", "SET_AUTO_TOP_UP_SETTINGS_RESPONSE"},
    {73003, "DisableAutoTopUpRequest", "DISABLE_AUTO_TOP_UP_REQUEST"},
    {73004, "DisableAutoTopUpResponse", "DISABLE_AUTO_TOP_UP_RESPONSE"},
    {93000, "SubscribeFreeBlindsRequest", "SUBSCRIBE_FREE_BLINDS_REQUEST"},
    {93001, "SubscribeFreeBlindsResponse", "SUBSCRIBE_FREE_BLINDS_RESPONSE"},
    {93002, "UnsubscribeFreeBlindsRequest", "UNSUBSCRIBE_FREE_BLINDS_REQUEST"},
    {93003, "UnsubscribeFreeBlindsResponse", "UNSUBSCRIBE_FREE_BLINDS_RESPONSE"},
    {93004, "FreeBlindsEvent", "FREE_BLINDS_EVENT"},
    {93005, "UpdateTableFreeBlindsBalanceEvent", "UPDATE_TABLE_FREE_BLINDS_BALANCE_EVENT"},
    {93006, "UsedFreeBlindConfirmedEvent", "USED_FREE_BLIND_CONFIRMED_EVENT"},
    {94001, "PlayerHudSettingsEvent", "PLAYER_HUD_SETTINGS_EVENT"},
    {94002, "HudSettingsChangeRequest", "HUD_SETTINGS_CHANGE_REQUEST"},
    {94003, "HudSettingsChangeResponse", "HUD_SETTINGS_CHANGE_RESPONSE"},
    {94004, "HudTableStatsEvent", "HUD_TABLE_STATS_EVENT"},
    {94005, "GetDefaultPlayerHudSettingsRequest", "GET_DEFAULT_PLAYER_HUD_SETTINGS_REQUEST"},
    {94006, "GetDefaultPlayerHudSettingsResponse", "GET_DEFAULT_PLAYER_HUD_SETTINGS_RESPONSE"},
    {94007, "HudLifeTimeStatsEvent", "HUD_LIFE_TIME_STATS_EVENT"},
    {94008, "HudLifeStatsRequest", "HUD_LIFE_STATS_REQUEST"},
    {94009, "HudLifeStatsResponse", "HUD_LIFE_STATS_RESPONSE"},
    {97200, "GoldenCoinStatusEvent", "GOLDEN_COIN_STATUS_EVENT"},
    {97201, "GoldenCoinNotNowEvent", "GOLDEN_COIN_NOT_NOW_EVENT"},
    {97308, "AnimatedMomentsEvent", "ANIMATED_MOMENTS_EVENT"},
};

TEST(TableFeatureSchemas, EveryClassIdRoundTripsThroughAFrame)
{
    EXPECT_EQ(std::size(kTableFeatureIds), 58u);
    for (const auto& row : kTableFeatureIds)
        schema_test::CheckRoundTrip(row);
}

TEST(TableFeatureSchemas, SubscriptionRequestsAreEmptyFrames)
{
    EXPECT_EQ(Hex(schema_test::FactoryFrame(60750)), "00 00 00 05 02 00 00 ED 4E");
    EXPECT_EQ(Hex(schema_test::FactoryFrame(60754)), "00 00 00 05 02 00 00 ED 52");
}

TEST(TableFeatureSchemas, OptInFromTheLobbyCarriesZeroFieldsOnTheWire)
{
    gen::BingoTicketOptInRequest request;
    request.set_code(11);
    request.set_container_code(0);
    request.set_container_type(gen::PCT_NONE);
    EXPECT_EQ(Hex(request.SerializeAsString()), "08 16 10 00 18 00");

    gen::BingoTicketsCodesEvent codes;
    codes.add_tickets_codes(1);
    codes.add_tickets_codes(2);
    EXPECT_EQ(Hex(codes.SerializeAsString()), "18 02 18 04"); // unpacked
}

TEST(TableFeatureSchemas, GoldenCoinTableCodeIsZigZagInTheEventAndPlainInTheAnswer)
{
    gen::GoldenCoinStatusEvent status;
    status.set_container_code(5);
    gen::GoldenCoinNotNowEvent notNow;
    notNow.set_container_code(5);
    EXPECT_EQ(Hex(status.SerializeAsString()), "08 0A");
    EXPECT_EQ(Hex(notNow.SerializeAsString()), "08 05");
}

TEST(TableFeatureSchemas, TimeBankPreferenceTexts)
{
    EXPECT_EQ(TableFeatureMessages::TimeBankSettingValue(gen::MANUAL), "manual");
    EXPECT_EQ(TableFeatureMessages::TimeBankSettingValue(gen::AUTOMATIC), "auto");
    EXPECT_EQ(TableFeatureMessages::TimeBankSettingValue(gen::POT_DEPENDENT), "autoWhenInvest");
    EXPECT_EQ(TableFeatureMessages::TimeBankSettingValue(3), "");
    const std::pair<const char*, int> fromSetting[] = {
        {"manual", gen::MANUAL}, {"autoWhenInvest", gen::POT_DEPENDENT},
        {"auto", gen::AUTOMATIC}, {"", gen::AUTOMATIC}, {"Manual", gen::AUTOMATIC}};
    for (const auto& [text, type] : fromSetting)
        EXPECT_EQ(TableFeatureMessages::TimeBankActivationFromSetting(text), type) << text;
}

TEST(TableFeatureSchemas, RunItTwiceChoiceOnlyForAnswersAPlayerGives)
{
    const std::pair<int, const char*> cases[] = {
        {gen::RUN_IT_ONCE, "08 0A 10 00"},  {gen::RUN_IT_TWICE, "08 0A 10 01"},
        {gen::RUN_IT_TIMEOUT, "08 0A"},     {gen::RUN_IT_NONE, "08 0A"},
        {gen::DRAWING_DEAD, "08 0A"},       {gen::AIC_CASHOUT, "08 0A 10 05"},
        {gen::NONE_FOR_ALL, "08 0A 10 06"}, {42, "08 0A"}};
    for (const auto& [choice, bytes] : cases) {
        gen::RunItTwicePlayerRequest request;
        TableFeatureMessages::FillRunItTwicePlayerRequest(request, 5, choice);
        EXPECT_EQ(Hex(request.SerializeAsString()), bytes) << choice;
    }
}

TEST(TableFeatureSchemas, RespinAnswerCarriesAllThreeFields)
{
    gen::KalviraRespinPlayerRequest declined;
    TableFeatureMessages::FillKalviraRespinPlayerRequest(declined, 5, 9, false);
    EXPECT_EQ(Hex(declined.SerializeAsString()), "08 0A 10 12 18 02");
    gen::KalviraRespinPlayerRequest accepted;
    TableFeatureMessages::FillKalviraRespinPlayerRequest(accepted, 5, 9, true);
    EXPECT_EQ(Hex(accepted.SerializeAsString()), "08 0A 10 12 18 01");
}

TEST(TableFeatureSchemas, EnumerationsAndRequiredFields)
{
    gen::HudStatistic statistic;
    EXPECT_FALSE(statistic.has_type());
    EXPECT_EQ(statistic.type(), gen::HUD_FLOP_SEEN); // first value is 1
    EXPECT_FALSE(gen::HudType_IsValid(0));
    EXPECT_TRUE(gen::HudType_IsValid(18));

    gen::HudTableStatsEvent stats;
    EXPECT_FALSE(stats.IsInitialized());
    stats.set_container_code(3);
    EXPECT_TRUE(stats.IsInitialized());

    gen::SetAutoTopUpSettingsRequest topUp;
    topUp.set_container_code(3);
    EXPECT_FALSE(topUp.IsInitialized());
    topUp.set_default_stack(gen::TABLE_MIN);
    EXPECT_TRUE(topUp.IsInitialized());

    gen::RunItTwiceStatusEvent status;
    ASSERT_TRUE(status.ParseFromString(Bytes("18 09")));
    EXPECT_FALSE(status.has_status());
    EXPECT_EQ(status.status(), gen::RIT_NONE);
}

TEST(TableFeatureSchemas, FileNamesThatDifferFromTheirMessages)
{
    EXPECT_EQ(gen::RunItTwiceStatusEvent::descriptor()->file()->name(),
              "channel/runittwice/run_it_twice_event.proto");
    EXPECT_EQ(gen::UpdateTimeBankEvent::descriptor()->file()->name(),
              "channel/timebank/update_timebank_event.proto");
    EXPECT_EQ(gen::BingoTicketOptInRequest::descriptor()->file()->name(),
              "channel/bingo/bingo_ticket_optin_request.proto");
}

} // namespace
