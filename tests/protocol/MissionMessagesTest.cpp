// Schemas of the mission and random-reward messages: the byte forms the
// records must have on the wire, the mission identifier rules, and the round
// trip of every class id.

#include "MessageRoundTrip.h"

#include "protocol/channel/MissionMessages.h"

#include "channel/common_mission.pb.h"
#include "channel/mission_detailed_info.pb.h"
#include "channel/mission_identifier.pb.h"
#include "channel/mission_short_info.pb.h"
#include "channel/mission_tab_info.pb.h"
#include "channel/random_reward_pool.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;
namespace mm = MissionMessages;
using schema_test::Bytes;
using schema_test::Hex;

namespace {

const schema_test::SClassIdRow kMissionIds[] = {
    {60037, "PointsBalanceUpdateEvent", "POINTS_BALANCE_UPDATE_EVENT"},
    {60121, "PointsFullBalanceUpdateEvent", "POINTS_FULL_BALANCE_UPDATE_EVENT"},
    {60176, "CompletionEvent", "COMPLETION_EVENT"},
    {60177, "MissionsStatusEvent", "MISSIONS_STATUS_EVENT"},
    {60178, "MissionsRequest", "MISSIONS_REQUEST"},
    {60179, "MissionsResponse", "MISSIONS_RESPONSE"},
    {60180, "MissionsProgressRequest", "MISSIONS_PROGRESS_REQUEST"},
    {60181, "MissionsProgressResponse", "MISSIONS_PROGRESS_RESPONSE"},
    {60182, "ClaimMissionRewardRequest", "CLAIM_MISSION_REWARD_REQUEST"},
    {60183, "ClaimMissionRewardResponse", "CLAIM_MISSION_REWARD_RESPONSE"},
    {60206, "SubscribeMissionsProgressRequest", "SUBSCRIBE_MISSIONS_PROGRESS_REQUEST"},
    {60207, "SubscribeMissionsProgressResponse", "SUBSCRIBE_MISSIONS_PROGRESS_RESPONSE"},
    {60208, "UnsubscribeMissionsProgressRequest", "UNSUBSCRIBE_MISSIONS_PROGRESS_REQUEST"},
    {60209, "UnsubscribeMissionsProgressResponse", "UNSUBSCRIBE_MISSIONS_PROGRESS_RESPONSE"},
    {60210, "MissionProgressEvent", "MISSION_PROGRESS_EVENT"},
    {60223, "StartMissionRequest", "START_MISSION_REQUEST"},
    {60224, "StartMissionResponse", "START_MISSION_RESPONSE"},
    {60230, "MissionUnlockMessageEvent", "MISSION_UNLOCK_MESSAGE_EVENT"},
    {60240, "RandomRewardPoolsRequest", "RANDOM_REWARD_POOLS_REQUEST"},
    {60241, "RandomRewardPoolsResponse", "RANDOM_REWARD_POOLS_RESPONSE"},
    {60242, "RandomRewardTicketsRequest", "RANDOM_REWARD_TICKETS_REQUEST"},
    {60243, "RandomRewardTicketsResponse", "RANDOM_REWARD_TICKETS_RESPONSE"},
    {60244, "RandomRewardTicketsEvent", "RANDOM_REWARD_TICKETS_EVENT"},
    {60247, "ClaimRandomRewardRequest", "CLAIM_RANDOM_REWARD_REQUEST"},
    {60248, "RandomRewardConfigurationRequest", "RANDOM_REWARD_CONFIGURATION_REQUEST"},
    {60249, "RandomRewardConfigurationResponse", "RANDOM_REWARD_CONFIGURATION_RESPONSE"},
    {60500, "CoinsExpirationEvent", "COINS_EXPIRATION_EVENT"},
    {60610, "AwardPointsConversionRangeRequest", "AWARD_POINTS_CONVERSION_RANGE_REQUEST"},
    {60611, "AwardPointsConversionRangeResponse", "AWARD_POINTS_CONVERSION_RANGE_RESPONSE"},
    {60612, "AwardPointsConversionRequest", "AWARD_POINTS_CONVERSION_REQUEST"},
    {60613, "AwardPointsConversionResponse", "AWARD_POINTS_CONVERSION_RESPONSE"},
    {90013, "MissionTabsEvent", "MISSION_TABS_EVENT"},
    {90023, "MissionsPromoTagsEvent", "MISSIONS_PROMO_TAGS_EVENT"},
    {90025, "MissionNotificationEvent", "MISSION_NOTIFICATION_EVENT"},
};

TEST(MissionMessages, EveryClassIdRoundTripsThroughTheFactory)
{
    for (const auto& row : kMissionIds)
        schema_test::CheckRoundTrip(row);
}

TEST(MissionMessages, RecordsOnTheWire)
{
    gen::MissionIdentifier identifier;
    identifier.set_mission_code(-1);
    EXPECT_EQ(Hex(identifier.SerializeAsString()), "10 01");

    gen::MissionShortInfo shortInfo;
    shortInfo.set_code(-1);
    EXPECT_EQ(Hex(shortInfo.SerializeAsString()), "08 FF FF FF FF FF FF FF FF FF 01");

    gen::MissionTabInfo tab;
    tab.add_promo_tags(-1);
    tab.add_promo_tags(1);
    EXPECT_EQ(Hex(tab.SerializeAsString()), "38 01 38 02");

    gen::MissionDetailedInfo detailed;
    detailed.add_mission_tabs(5);
    detailed.add_mission_tabs(6);
    EXPECT_EQ(Hex(detailed.SerializeAsString()), "E0 01 05 E0 01 06");
    gen::MissionDetailedInfo packed;
    ASSERT_TRUE(packed.ParseFromString(Bytes("E2 01 02 05 06")));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(detailed, packed));
}

TEST(MissionMessages, EmptyRecordsReadTheirDefaults)
{
    gen::MissionShortInfo shortInfo;
    EXPECT_EQ(shortInfo.SerializeAsString(), "");
    ASSERT_TRUE(shortInfo.ParseFromString(""));
    EXPECT_EQ(shortInfo.status(), gen::NEW);
    gen::MissionIdentifier identifier;
    EXPECT_EQ(identifier.type(), gen::TP_GROUP_MISSION);
    gen::CommonMission mission;
    EXPECT_EQ(mission.background(), gen::PB_REGULAR);
    EXPECT_EQ(mission.lobby_type(), gen::PG_NOT_FOUND);
    gen::RandomRewardPool pool;
    EXPECT_EQ(pool.rr_type(), gen::SPIN_A_WHEEL);
}

TEST(MissionMessages, IdentifierNamesOneMissionByItsType)
{
    auto read = [](const char* hex) {
        gen::MissionIdentifier identifier;
        EXPECT_TRUE(identifier.ParseFromString(Bytes(hex))) << hex;
        return mm::ReadMissionIdentifier(identifier);
    };
    // type TP_MISSION, mission_code 5
    const mm::SMissionId mission = read("08 01 10 0A");
    // the same mission with a group tag "x" beside it
    EXPECT_TRUE(mm::SameMission(mission, read("08 01 10 0A 1A 01 78")));
    EXPECT_FALSE(mm::SameMission(mission, read("08 01 10 0C")));
    // mission_code without a type names nothing
    EXPECT_FALSE(mm::SameMission(read("10 0A"), read("10 0A")));
    // groups by tag, byte for byte
    EXPECT_TRUE(mm::SameMission(read("08 00 1A 02 61 62"), read("1A 02 61 62 08 00")));
    EXPECT_FALSE(mm::SameMission(read("08 00 1A 02 61 62"), read("08 00 1A 02 61 42")));
    // a group of groups matches nothing, whatever its id
    EXPECT_FALSE(mm::SameMission(read("08 03 28 07"), read("08 03 28 07")));
    // web missions by segment, baskets by basket id
    EXPECT_TRUE(mm::SameMission(read("08 02 20 09"), read("08 02 20 09")));
    EXPECT_TRUE(mm::SameMission(read("08 04 30 09"), read("08 04 30 09")));
    EXPECT_FALSE(mm::SameMission(read("08 04 30 09"), read("08 02 20 09")));
}

TEST(MissionMessages, IdentifierFilledWithTypeAndItsKeyOnly)
{
    struct SCase { mm::SMissionId id; const char* bytes; };
    const SCase cases[] = {
        {{gen::TP_MISSION, "tag", 5, 3, 4}, "08 01 10 0A"},
        {{gen::TP_GROUP_MISSION, "ab", 5, 3, 4}, "08 00 1A 02 61 62"},
        {{gen::TP_WEB_MISSION, "", 5, 3, 4}, "08 02 20 03"},
        {{gen::TP_GROUP_OF_GROUPS, "ab", 5, 3, 4}, "08 03"},
        {{gen::TP_BASKET_MISSION, "", 5, 3, 4}, "08 04 30 04"},
        {{std::nullopt, "ab", 5, 3, 4}, ""},
    };
    for (const auto& c : cases) {
        gen::MissionIdentifier identifier;
        mm::FillMissionIdentifier(identifier, c.id);
        EXPECT_EQ(Hex(identifier.SerializeAsString()), c.bytes);
        EXPECT_FALSE(identifier.has_group_of_groups_id());
    }
}

} // namespace
