// Schemas of the promotion, bonus, leaderboard and inbox messages: declared
// defaults, the closed enumerations, and the round trip of every class id.

#include "MessageRoundTrip.h"

#include "channel/completion_event.pb.h"
#include "channel/inbox/inbox_message_request.pb.h"
#include "channel/leaderboards/leaderboard_subscription.pb.h"
#include "channel/promo_message_event.pb.h"
#include "channel/promotion_animation_event.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kPromotionIds[] = {
    {10021, "UpdateMarketingMessagesRequest", "UPDATE_MARKETING_MESSAGES_REQUEST"},
    {50089, "SubscribeNotificationsRequest", "SUBSCRIBE_NOTIFICATIONS_REQUEST"},
    {50090, "NotificationsEvent", "NOTIFICATIONS_EVENT"},
    {50091, "UnsubscribeNotificationsRequest", "UNSUBSCRIBE_NOTIFICATIONS_REQUEST"},
    {50092, "NotificationsSeenRequest", "NOTIFICATIONS_SEEN_REQUEST"},
    {50093, "NotificationsSeenResponse", "NOTIFICATIONS_SEEN_RESPONSE"},
    {50100, "SubscribeBadgesRequest", "SUBSCRIBE_BADGES_REQUEST"},
    {50101, "SubscribeBadgesResponse", "SUBSCRIBE_BADGES_RESPONSE"},
    {50102, "BadgesEvent", "BADGES_EVENT"},
    {50103, "UnsubscribeBadgesRequest", "UNSUBSCRIBE_BADGES_REQUEST"},
    {50104, "SelectBadgeRequest", "SELECT_BADGE_REQUEST"},
    {50105, "SelectBadgeResponse", "SELECT_BADGE_RESPONSE"},
    {50106, "PromotionAnimationEvent", "PROMOTION_ANIMATION_EVENT"},
    {60012, "MarketingMessageEvent", "MARKETING_MESSAGE_EVENT"},
    {60048, "PromoLevelMessagesRequest", "PROMO_LEVEL_MESSAGES_REQUEST"},
    {60049, "PromoLevelMessagesResponse", "PROMO_LEVEL_MESSAGES_RESPONSE"},
    {60050, "BonusListRequest", "BONUS_LIST_REQUEST"},
    {60051, "BonusListResponse", "BONUS_LIST_RESPONSE"},
    {60054, "VipLevelChangedEvent", "VIP_LEVEL_CHANGED_EVENT"},
    {60055, "MarketingMessageClickRequest", "MARKETING_MESSAGE_CLICK_REQUEST"},
    {60091, "PlayerTokensEvent", "PLAYER_TOKENS_EVENT"},
    {60092, "InactiveTokensRequest", "INACTIVE_TOKENS_REQUEST"},
    {60093, "PlayerSatelliteSeatsRequest", "PLAYER_SATELLITE_SEATS_REQUEST"},
    {60094, "PlayerSatelliteSeatsEvent", "PLAYER_SATELLITE_SEATS_EVENT"},
    {60118, "ModifyLobbyNotificationRequest", "MODIFY_LOBBY_NOTIFICATION_REQUEST"},
    {60119, "ModifyLobbyNotificationResponse", "MODIFY_LOBBY_NOTIFICATION_RESPONSE"},
    {60143, "SubscribeLobbyNotificationRequest", "SUBSCRIBE_LOBBY_NOTIFICATION_REQUEST"},
    {60144, "SubscribeLobbyNotificationResponse", "SUBSCRIBE_LOBBY_NOTIFICATION_RESPONSE"},
    {60145, "LobbyNotificationEvent", "LOBBY_NOTIFICATION_EVENT"},
    {60146, "InboxMessagesRequest", "INBOX_MESSAGES_REQUEST"},
    {60147, "InboxMessagesResponse", "INBOX_MESSAGES_RESPONSE"},
    {60148, "InboxMessageDetailsRequest", "INBOX_MESSAGE_DETAILS_REQUEST"},
    {60149, "InboxMessageDetailsResponse", "INBOX_MESSAGE_DETAILS_RESPONSE"},
    {60150, "InboxDeleteMessageRequest", "INBOX_DELETE_MESSAGE_REQUEST"},
    {60151, "InboxDeleteMessageResponse", "INBOX_DELETE_MESSAGE_RESPONSE"},
    {60157, "JackpotMessageEvent", "JACKPOT_MESSAGE_EVENT"},
    {60213, "ReorderBonusRequest", "REORDER_BONUS_REQUEST"},
    {60214, "ReorderBonusResponse", "REORDER_BONUS_RESPONSE"},
    {60280, "FreeSpinsEvent", "FREE_SPINS_EVENT"},
    {60281, "FreeSpinsRequest", "FREE_SPINS_REQUEST"},
    {60282, "FreeSpinsResponse", "FREE_SPINS_RESPONSE"},
    {60300, "ExternalJackpotWinEvent", "EXTERNAL_JACKPOT_WIN_EVENT"},
    {60301, "ExternalJackpotMiniGameReadyRequest", "EXTERNAL_JACKPOT_MINI_GAME_READY_REQUEST"},
    {60302, "ExternalJackpotMiniGameReadyResponse", "EXTERNAL_JACKPOT_MINI_GAME_READY_RESPONSE"},
    {60650, "PromotionalHookEvent", "PROMOTIONAL_HOOK_EVENT"},
    {60651, "PromotionalHookActionRequest", "PROMOTIONAL_HOOK_ACTION_REQUEST"},
    {60652, "PromotionalHookActionResponse", "PROMOTIONAL_HOOK_ACTION_RESPONSE"},
    {60653, "SubscribePromotionalHookRequest", "SUBSCRIBE_PROMOTIONAL_HOOK_REQUEST"},
    {60654, "SubscribePromotionalHookResponse", "SUBSCRIBE_PROMOTIONAL_HOOK_RESPONSE"},
    {60655, "UnsubscribePromotionalHookRequest", "UNSUBSCRIBE_PROMOTIONAL_HOOK_REQUEST"},
    {60701, "GetLeaderboardsRequest", "GET_LEADERBOARDS_REQUEST"},
    {60702, "GetLeaderboardsResponse", "GET_LEADERBOARDS_RESPONSE"},
    {60703, "SubscribeLeaderboardsRequest", "SUBSCRIBE_LEADERBOARDS_REQUEST"},
    {60704, "SubscribeLeaderboardsResponse", "SUBSCRIBE_LEADERBOARDS_RESPONSE"},
    {60705, "OptInLeaderboardRequest", "OPT_IN_LEADERBOARD_REQUEST"},
    {60706, "OptInLeaderboardResponse", "OPT_IN_LEADERBOARD_RESPONSE"},
    {60707, "LeaderboardTabInfoPush", "LEADERBOARD_TAB_INFO_PUSH"},
    {60708, "UnsubscribeLeaderboardsRequest", "UNSUBSCRIBE_LEADERBOARDS_REQUEST"},
    {60709, "UnsubscribeLeaderboardsResponse", "UNSUBSCRIBE_LEADERBOARDS_RESPONSE"},
    {60710, "GetTableLeaderboardRequest", "GET_TABLE_LEADERBOARD_REQUEST"},
    {60711, "TableLeaderboardEvent", "TABLE_LEADERBOARD_EVENT"},
    {60715, "ResetLeaderboardRequest", "RESET_LEADERBOARD_REQUEST"},
    {60716, "ResetLeaderboardResponse", "RESET_LEADERBOARD_RESPONSE"},
    {90018, "TablePromoEvent", "TABLE_PROMO_EVENT"},
    {90019, "SubscribeTablePromoRequest", "SUBSCRIBE_TABLE_PROMO_REQUEST"},
    {90020, "SubscribeTablePromoResponse", "SUBSCRIBE_TABLE_PROMO_RESPONSE"},
    {90021, "UnsubscribeTablePromoRequest", "UNSUBSCRIBE_TABLE_PROMO_REQUEST"},
    {90022, "UnsubscribeTablePromoResponse", "UNSUBSCRIBE_TABLE_PROMO_RESPONSE"},
    {90024, "PromoListEvent", "PROMO_LIST_EVENT"},
    {90027, "PromoMessageEvent", "PROMO_MESSAGE_EVENT"},
    {94100, "BonusZoneRequest", "BONUS_ZONE_REQUEST"},
    {94101, "BonusZoneResponse", "BONUS_ZONE_RESPONSE"},
    {94102, "BonusZoneRewardRequest", "BONUS_ZONE_REWARD_REQUEST"},
    {94103, "BonusZoneRewardResponse", "BONUS_ZONE_REWARD_RESPONSE"},
    {94200, "PlayerTrophiesEvent", "PLAYER_TROPHIES_EVENT"},
    {94201, "PlayerTrophySeenRequest", "PLAYER_TROPHY_SEEN_REQUEST"},
    {94202, "PlayThrowableRequest", "PLAY_THROWABLE_REQUEST"},
    {94203, "PlayThrowableEvent", "PLAY_THROWABLE_EVENT"},
    {97300, "GetLabelsRequest", "GET_LABELS_REQUEST"},
    {97301, "GetLabelsResponse", "GET_LABELS_RESPONSE"},
    {97302, "SetLabelRequest", "SET_LABEL_REQUEST"},
    {97303, "SetLabelResponse", "SET_LABEL_RESPONSE"},
    {97304, "DeleteLabelRequest", "DELETE_LABEL_REQUEST"},
    {97305, "DeleteLabelResponse", "DELETE_LABEL_RESPONSE"},
    {97309, "ReorderLabelRequest", "REORDER_LABEL_REQUEST"},
};

TEST(PromotionMessages, EveryClassIdRoundTripsThroughTheFactory)
{
    for (const auto& row : kPromotionIds)
        schema_test::CheckRoundTrip(row);
}

TEST(PromotionMessages, InboxRequestCountDefaultsTo500)
{
    gen::InboxMessagesRequest request;
    EXPECT_EQ(request.max_message_count(), 500);
    EXPECT_EQ(request.SerializeAsString(), "") << "a default is not written";
    request.set_target_date(0);
    request.set_max_message_count(-1);
    // target_date is plain int64, the count zig-zag sint32.
    EXPECT_EQ(Hex(request.SerializeAsString()), "08 00 10 01");
    request.set_max_message_count(50);
    EXPECT_EQ(Hex(request.SerializeAsString()), "08 00 10 64");
}

TEST(PromotionMessages, EnumerationsReadTheirFirstValueAndSetUnknownNumbersAside)
{
    struct SCase {
        const char* what;
        std::function<bool(const std::string&)> parsesAndHas;
        const char* listed;
        const char* unlisted;
    };
    const SCase cases[] = {
        {"PromotionalBackground",
         [](const std::string& b) { gen::CompletionEvent m; return m.ParseFromString(b) && m.has_background(); },
         "90 01 05", "90 01 00"},
        {"PromotionalBackground 6",
         [](const std::string& b) { gen::CompletionEvent m; return m.ParseFromString(b) && m.has_background(); },
         "90 01 01", "90 01 06"},
        {"PromotionVisualType",
         [](const std::string& b) { gen::CompletionEvent m; return m.ParseFromString(b) && m.has_visual_type(); },
         "C0 01 03", "C0 01 04"},
        {"PromoMessageType",
         [](const std::string& b) { gen::PromoMessageEvent m; return m.ParseFromString(b) && m.has_promo_message_type(); },
         "40 03", "40 04"},
        {"PromoMessageType 0",
         [](const std::string& b) { gen::PromoMessageEvent m; return m.ParseFromString(b) && m.has_promo_message_type(); },
         "40 01", "40 00"},
        {"PromotionAnimationType",
         [](const std::string& b) { gen::PromotionAnimationEvent m; return m.ParseFromString(b) && m.has_promotion_animation_type(); },
         "10 01", "10 02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.parsesAndHas(Bytes(c.listed)));
        EXPECT_FALSE(c.parsesAndHas(Bytes(c.unlisted)));
    }

    gen::CompletionEvent event;
    EXPECT_EQ(event.background(), gen::PB_REGULAR);
    EXPECT_EQ(event.visual_type(), gen::PVT_BASIC);
    ASSERT_TRUE(event.ParseFromString(Bytes("90 01 00")));
    EXPECT_EQ(event.background(), gen::PB_REGULAR);
    EXPECT_EQ(Hex(event.SerializeAsString()), "90 01 00") << "an unlisted number is written out again";

    gen::PromoMessageEvent message;
    EXPECT_EQ(message.promo_message_type(), gen::PMT_KALVIRA_ARENA);
    gen::PromotionAnimationEvent animation;
    EXPECT_EQ(animation.promotion_animation_type(), gen::PAT_NONE);
}

TEST(PromotionMessages, LeaderboardSubscriptionEntry)
{
    gen::LBSubscription entry;
    EXPECT_FALSE(entry.IsInitialized()) << "code and subscription type are required";
    entry.set_leaderboard_code(7);
    entry.set_subscription_type(gen::LBST_TAB);
    EXPECT_TRUE(entry.IsInitialized());
    EXPECT_EQ(entry.subscription_type(), gen::LBST_TAB);
}

} // namespace
