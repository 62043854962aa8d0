#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/CProtoShareParser.h"
#include "PokerCommon/Records/SMissionUIRewardData.h"
#include "PokerCommon/Records/SPrizeItem.h"
#include "PokerCommon/Records/SMysteryBountyPrizeData.h"
#include "PokerCommon/Records/SKalviraMysteryBountyInfo.h"
#include "PokerCommon/Records/SKalviraMysteryBountyWinner.h"
#include "PokerCommon/Records/SFreeBlindsData.h"

#include "protocol/channel/freeblinds/free_blind.pb.h"
#include "protocol/channel/granted_reward.pb.h"
#include "protocol/channel/kalvira_mystery_bounty_info.pb.h"
#include "protocol/channel/kalviramysterybounty/kalvira_mystery_bounty_winner.pb.h"
#include "protocol/channel/mysterybounty/mystery_bounty_prize_tier.pb.h"

#include <gtest/gtest.h>

namespace gen = com::corvalde::poker::protocols::generated;

namespace {
gen::BigDecimal Dec(long long val, int scale)
{
    return CProtoLayerFactory::I64ToBigDec(val, scale);
}
} // namespace

TEST(CProtoShareParserTest, FreeBlindCopiesOnlyWhatIsPresent)
{
    SFreeBlindsData data;
    data.m_sCurrency = "USD";
    data.m_iMinPlayers = 4;
    gen::FreeBlind onlyId;
    onlyId.set_id(42);
    CProtoShareParser::ParseFreeBlind(data, onlyId);
    EXPECT_EQ(42, data.m_iId);
    EXPECT_EQ("USD", data.m_sCurrency);
    EXPECT_EQ(4, data.m_iMinPlayers);
    EXPECT_EQ(0, data.m_iIssueDate);

    gen::FreeBlind full;
    *full.mutable_value() = Dec(125, 1);  // 12.5 -> 1250 hundredths
    full.set_currency("EUR");
    full.set_type(gen::FS_BOTH);
    full.set_issue_date(1999);
    full.set_expiration_date(-1999);
    full.set_status(gen::FS_IN_USE_WAITIG);
    full.set_min_players(6);
    full.set_description("d");
    full.set_template_code(7);
    full.set_hand_id(8);
    CProtoShareParser::ParseFreeBlind(data, full);
    EXPECT_EQ(42, data.m_iId);
    EXPECT_EQ(1250, data.m_iValue);
    EXPECT_EQ("EUR", data.m_sCurrency);
    EXPECT_EQ(2, data.m_iType);
    EXPECT_EQ(1, data.m_iIssueDate);
    EXPECT_EQ(-1, data.m_iExpirationDate);
    EXPECT_EQ(3, data.m_iStatus);
    EXPECT_EQ(6, data.m_iMinPlayers);
    EXPECT_EQ("d", data.m_sDescription);
    EXPECT_EQ(7, data.m_iTemplateCode);
    EXPECT_EQ(8, data.m_iHandId);
}

TEST(CProtoShareParserTest, MysteryBountyPrizeTier)
{
    SMysteryBountyPrizeData data;
    data.m_sCurrency = "keep";
    gen::MysteryBountyPrizeTier tier;
    tier.set_id(3);
    tier.set_prize_type(2);
    *tier.mutable_prize_value() = Dec(5, 0);
    tier.set_total_players(10);
    tier.set_players_left(4);
    CProtoShareParser::ParseMysteryBountyPrize(data, tier);
    EXPECT_EQ(3, data.m_iId);
    EXPECT_EQ(2, data.m_iPrizeType);
    EXPECT_EQ(500, data.m_iPrizeValue);
    EXPECT_EQ("keep", data.m_sCurrency);
    EXPECT_EQ(10, data.m_iTotalPlayers);
    EXPECT_EQ(4, data.m_iPlayersLeft);
}

TEST(CProtoShareParserTest, GrantedRewards)
{
    // Without a type nothing changes, even with amounts.
    SMissionUIRewardData data;
    data.m_iAmount = 11;
    gen::GrantedRewardDetails noType;
    *noType.mutable_amount() = Dec(99, 0);
    EXPECT_FALSE(CProtoShareParser::ParseGrantedRewards(data, noType, "USD", "AP", "Coins"));
    EXPECT_EQ(11, data.m_iAmount);

    // Award points: value is quantity x 100, not reward_value.
    gen::GrantedRewardDetails points;
    points.set_type(gen::RW_AWARD_POINTS);
    *points.mutable_quantity() = Dec(25, 0);
    *points.mutable_reward_value() = Dec(3, 0);
    SMissionUIRewardData p;
    EXPECT_TRUE(CProtoShareParser::ParseGrantedRewards(p, points, "USD", "AP", "Coins"));
    EXPECT_EQ(2500, p.m_iValue);
    EXPECT_EQ(25, p.m_iQuantity);
    EXPECT_EQ("AP", p.m_sPointsName);

    gen::GrantedRewardDetails coins;
    coins.set_type(gen::RW_COINS);
    *coins.mutable_quantity() = Dec(7, 0);
    SMissionUIRewardData c;
    EXPECT_TRUE(CProtoShareParser::ParseGrantedRewards(c, coins, "USD", "AP", "Coins"));
    EXPECT_EQ(700, c.m_iValue);
    EXPECT_EQ("Coins", c.m_sPointsName);

    // Tokens take the default currency only when theirs is empty.
    gen::GrantedRewardDetails tokens;
    tokens.set_type(gen::RW_TOKENS);
    tokens.set_currency("");
    SMissionUIRewardData t;
    EXPECT_TRUE(CProtoShareParser::ParseGrantedRewards(t, tokens, "USD", "AP", "Coins"));
    EXPECT_EQ("USD", t.m_sCurrency);
    tokens.set_currency("EUR");
    SMissionUIRewardData t2;
    CProtoShareParser::ParseGrantedRewards(t2, tokens, "USD", "AP", "Coins");
    EXPECT_EQ("EUR", t2.m_sCurrency);

    // Every field of a full reward.
    gen::GrantedRewardDetails full;
    full.set_type(gen::RW_AVATARS);
    *full.mutable_amount() = Dec(1234, 3);
    full.set_currency("GBP");
    full.set_random(true);
    *full.mutable_quantity() = Dec(2, 0);
    *full.mutable_reward_value() = Dec(150, 2);
    full.set_name("pack");
    full.mutable_random_reward()->set_congratulation_message("well done");
    full.set_resource_key("rk");
    full.set_avatar_stage(gen::PAS_EMOJIS);
    SMissionUIRewardData f;
    EXPECT_TRUE(CProtoShareParser::ParseGrantedRewards(f, full, "USD", "AP", "Coins"));
    EXPECT_EQ(16, f.m_iType);
    EXPECT_EQ(123, f.m_iAmount);
    EXPECT_EQ(150, f.m_iValue);
    EXPECT_EQ(2, f.m_iQuantity);
    EXPECT_EQ("GBP", f.m_sCurrency);
    EXPECT_TRUE(f.m_bRandom);
    EXPECT_EQ("pack", f.m_sName);
    EXPECT_EQ("well done", f.m_sCongratulationMessage);
    EXPECT_EQ("rk", f.m_sResourceKey);
    EXPECT_EQ(4, f.m_iAvatarStage);
    EXPECT_EQ("", f.m_sPointsName);

    // An absurd quantity of points is clamped, not overflowed.
    *points.mutable_quantity() = Dec(std::numeric_limits<long long>::max(), 0);
    SMissionUIRewardData huge;
    CProtoShareParser::ParseGrantedRewards(huge, points, "USD", "AP", "Coins");
    EXPECT_EQ(std::numeric_limits<long long>::max(), huge.m_iValue);
}

TEST(CProtoShareParserTest, KalviraPrizesInfoAndWinners)
{
    gen::PrizeItem nothing;
    SPrizeItem a;
    CProtoShareParser::ParseKMBPrize(nothing, a);
    EXPECT_EQ("common_prize_nothing_txt", a.m_sText);
    gen::PrizeItem typed;
    typed.set_prize_type(2);
    SPrizeItem b;
    CProtoShareParser::ParseKMBPrize(typed, b);
    EXPECT_EQ("", b.m_sText);

    gen::KalviraMysteryBountyInfo info;
    info.set_play_for_mystery_bounty(true);
    info.set_terms_and_conditions_url("https://t");
    info.set_elimination_type(gen::ET_ANY);
    *info.mutable_kmb_fee() = Dec(250, 2);
    auto* p1 = info.add_prize_info();
    p1->mutable_prize_item()->set_string_value("Main");
    p1->mutable_prize_item()->set_prize_type(1);
    *p1->mutable_prize_item()->mutable_numeric_value() = Dec(1000, 0);
    p1->mutable_prize_item()->set_currency("USD");
    p1->mutable_prize_item()->set_prize_count(3);
    *p1->mutable_win_probability() = Dec(125, 1);  // 12.5 % -> 12500 thousandths
    auto* skipped = info.add_prize_info();
    *skipped->mutable_win_probability() = Dec(5, 0);
    SKalviraMysteryBountyInfo rec;
    CProtoShareParser::ParseKMBInfo(info, rec);
    EXPECT_TRUE(rec.m_bValid);
    EXPECT_TRUE(rec.m_bPlayForMysteryBounty);
    EXPECT_EQ("https://t", rec.m_sTermsUrl);
    EXPECT_EQ(2, rec.m_iEliminationType);
    EXPECT_EQ(250, rec.m_iFee);
    ASSERT_EQ(1u, rec.m_vecPrizes.size());
    EXPECT_EQ("Main", rec.m_vecPrizes[0].m_sText);
    EXPECT_EQ(100000, rec.m_vecPrizes[0].m_iAmount);
    EXPECT_EQ(12500, rec.m_vecPrizes[0].m_iProbability);
    EXPECT_EQ(3, rec.m_vecPrizes[0].m_iCount);
    EXPECT_EQ("USD", rec.m_vecPrizes[0].m_sCurrency);
    CProtoShareParser::ParseKMBInfo(info, rec);
    EXPECT_EQ(2u, rec.m_vecPrizes.size());  // appended again

    gen::KalviraMysteryBountyWinner winner;
    winner.set_player_code(77);
    winner.set_seat_index(3);
    winner.set_nickname("nick");
    winner.add_prize_items()->set_prize_type(1);
    winner.add_prize_items();  // type 0: an empty draw
    winner.add_prize_items()->set_prize_type(4);
    SKalviraMysteryBountyWinner w;
    CProtoShareParser::ParseKMBWinner(winner, w);
    EXPECT_EQ(77, w.m_iPlayerCode);
    EXPECT_EQ(3, w.m_iSeatIndex);
    EXPECT_EQ("nick", w.m_sNickname);
    EXPECT_EQ(3u, w.m_vecPrizes.size());
    EXPECT_EQ(2, w.m_iPrizeCount);
    SKalviraMysteryBountyWinner absent;
    CProtoShareParser::ParseKMBWinner(gen::KalviraMysteryBountyWinner(), absent);
    EXPECT_EQ(-1, absent.m_iSeatIndex);
}

TEST(CProtoShareParserTest, WidgetContainerTypes)
{
    const int expected[] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 5, -1, -1, -1, 4, 9, 11, 4, 12, -1};
    for (int protocolValue = 0; protocolValue <= 21; ++protocolValue)
        EXPECT_EQ(expected[protocolValue], CProtoShareParser::DecodeWidgetContainerType(protocolValue)) << protocolValue;
    EXPECT_EQ(-1, CProtoShareParser::DecodeWidgetContainerType(-3));
}
