#include "PokerCommon/Protocol/CProtoShareParser.h"

#include "PokerCommon/Protocol/CProtoLayerFactory.h"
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
#include "protocol/publisher/lobbywidgets/enum_widget_container_type.pb.h"
#include "protocol/publisher/prize_item.pb.h"

#include <limits>

namespace gen = com::corvalde::poker::protocols::generated;

namespace {
constexpr int kMoneyScale = 2;
constexpr int kCountScale = 0;
constexpr int kProbabilityScale = 3;
constexpr long long kMillisPerSecond = 1000;

// Points and coins are shown as hundredths of a whole count; clamp instead of
// overflowing on an absurd quantity.
long long CountToHundredths(long long count)
{
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 100;
    if (count > kLimit)
        return std::numeric_limits<long long>::max();
    if (count < -kLimit)
        return std::numeric_limits<long long>::min();
    return count * 100;
}
} // namespace

void CProtoShareParser::ParseFreeBlind(SFreeBlindsData& data, const gen::FreeBlind& message)
{
    if (message.has_id())
        data.m_iId = message.id();
    if (message.has_value())
        data.m_iValue = CProtoLayerFactory::BigDecToI64(message.value(), kMoneyScale);
    if (message.has_currency())
        data.m_sCurrency = message.currency();
    if (message.has_type())
        data.m_iType = message.type();
    // Milliseconds to seconds; C++ division truncates toward zero.
    if (message.has_issue_date())
        data.m_iIssueDate = message.issue_date() / kMillisPerSecond;
    if (message.has_expiration_date())
        data.m_iExpirationDate = message.expiration_date() / kMillisPerSecond;
    if (message.has_status())
        data.m_iStatus = message.status();
    if (message.has_min_players())
        data.m_iMinPlayers = message.min_players();
    if (message.has_description())
        data.m_sDescription = message.description();
    if (message.has_hand_id())
        data.m_iHandId = message.hand_id();
    if (message.has_template_code())
        data.m_iTemplateCode = message.template_code();
}

void CProtoShareParser::ParseMysteryBountyPrize(SMysteryBountyPrizeData& data, const gen::MysteryBountyPrizeTier& message)
{
    if (message.has_id())
        data.m_iId = message.id();
    if (message.has_prize_type())
        data.m_iPrizeType = message.prize_type();
    if (message.has_prize_value())
        data.m_iPrizeValue = CProtoLayerFactory::BigDecToI64(message.prize_value(), kMoneyScale);
    if (message.has_currency())
        data.m_sCurrency = message.currency();
    if (message.has_total_players())
        data.m_iTotalPlayers = message.total_players();
    if (message.has_players_left())
        data.m_iPlayersLeft = message.players_left();
}

bool CProtoShareParser::ParseGrantedRewards(SMissionUIRewardData& data, const gen::GrantedRewardDetails& message,
                                            const std::string& defaultCurrency, const std::string& pointsNameKind0,
                                            const std::string& pointsNameKind2)
{
    if (!message.has_type())
        return false;
    data.m_iType = message.type();
    if (message.has_currency())
        data.m_sCurrency = message.currency();
    if (message.has_name())
        data.m_sName = message.name();
    if (message.has_reward_value())
        data.m_iValue = CProtoLayerFactory::BigDecToI64(message.reward_value(), kMoneyScale);
    if (message.has_amount())
        data.m_iAmount = CProtoLayerFactory::BigDecToI64(message.amount(), kMoneyScale);
    if (message.has_quantity())
        data.m_iQuantity = CProtoLayerFactory::BigDecToI64(message.quantity(), kCountScale);
    if (message.has_avatar_stage())
        data.m_iAvatarStage = message.avatar_stage();
    if (message.has_resource_key())
        data.m_sResourceKey = message.resource_key();
    if (message.has_random())
        data.m_bRandom = message.random();
    if (message.has_random_reward() && message.random_reward().has_congratulation_message())
        data.m_sCongratulationMessage = message.random_reward().congratulation_message();

    switch (data.m_iType) {
    case gen::RW_TOKENS:
    case gen::RW_CASH_TICKETS:
    case gen::RW_CASINO_GOLDEN_CHIPS:
    case gen::RW_FREE_BLIND:
    case gen::RW_BINGO_TICKET:
        if (data.m_sCurrency.empty())
            data.m_sCurrency = defaultCurrency;
        break;
    case gen::RW_AWARD_POINTS:
        data.m_sPointsName = pointsNameKind0;
        data.m_iValue = CountToHundredths(data.m_iQuantity);
        break;
    case gen::RW_COINS:
        data.m_sPointsName = pointsNameKind2;
        data.m_iValue = CountToHundredths(data.m_iQuantity);
        break;
    default:
        break;
    }
    return true;
}

void CProtoShareParser::ParseKMBPrize(const gen::PrizeItem& message, SPrizeItem& prize)
{
    if (message.has_currency())
        prize.m_sCurrency = message.currency();
    if (message.has_numeric_value())
        prize.m_iAmount = CProtoLayerFactory::BigDecToI64(message.numeric_value(), kMoneyScale);
    if (message.has_prize_type())
        prize.m_iPrizeType = message.prize_type();
    if (message.has_prize_count())
        prize.m_iCount = message.prize_count();
    if (message.has_string_value())
        prize.m_sText = message.string_value();
    else if (prize.m_iPrizeType == 0)
        prize.m_sText = "common_prize_nothing_txt";
}

void CProtoShareParser::ParseKMBInfo(const gen::KalviraMysteryBountyInfo& message, SKalviraMysteryBountyInfo& info)
{
    info.m_bValid = true;
    if (message.has_play_for_mystery_bounty())
        info.m_bPlayForMysteryBounty = message.play_for_mystery_bounty();
    if (message.has_terms_and_conditions_url())
        info.m_sTermsUrl = message.terms_and_conditions_url();
    if (message.has_elimination_type())
        info.m_iEliminationType = message.elimination_type();
    if (message.has_kmb_fee())
        info.m_iFee = CProtoLayerFactory::BigDecToI64(message.kmb_fee(), kMoneyScale);
    for (const gen::PrizeInfo& entry : message.prize_info()) {
        if (!entry.has_prize_item())
            continue;
        SPrizeItem prize;
        ParseKMBPrize(entry.prize_item(), prize);
        if (entry.has_win_probability())
            prize.m_iProbability = CProtoLayerFactory::BigDecToI64(entry.win_probability(), kProbabilityScale);
        info.m_vecPrizes.push_back(std::move(prize));
    }
}

void CProtoShareParser::ParseKMBWinner(const gen::KalviraMysteryBountyWinner& message, SKalviraMysteryBountyWinner& winner)
{
    if (message.has_player_code())
        winner.m_iPlayerCode = message.player_code();
    if (message.has_seat_index())
        winner.m_iSeatIndex = message.seat_index();
    if (message.has_nickname())
        winner.m_sNickname = message.nickname();
    for (const gen::PrizeItem& item : message.prize_items()) {
        SPrizeItem prize;
        ParseKMBPrize(item, prize);
        if (prize.m_iPrizeType != 0)
            ++winner.m_iPrizeCount;
        winner.m_vecPrizes.push_back(std::move(prize));
    }
}

int CProtoShareParser::DecodeWidgetContainerType(int iProtocolType)
{
    switch (iProtocolType) {
    case gen::WCT_WELCOME: return 1;
    case gen::WCT_MISSION: return 2;
    case gen::WCT_LEADERBOARD: return 3;
    case gen::WCT_BANNER_BIG: return 4;
    case gen::WCT_GAME_CATEGORY: return 5;
    case gen::WCT_MTT_SERIES: return 6;
    case gen::WCT_RECOMMENDED_GAME: return 7;
    case gen::WCT_MISSION_SEGMENT: return 8;
    case gen::WCT_BANNER_FEATURED: return 9;
    case gen::WCT_CASINO_GAMES_FEATURED: return 10;
    case gen::WCT_GAME_CATEGORY_WEB: return 5;
    case gen::WCT_GAME_CATEGORY_DESKTOP: return 5;
    case gen::WCT_BANNER_BIG_DESKTOP: return 4;
    case gen::WCT_BANNER_FEATURED_DESKTOP: return 9;
    case gen::WCT_VQS_URL_BANNER: return 11;
    case gen::WCT_GAME_LOBBY_BANNER: return 4;
    case gen::WCT_KALVIRA_BIG_WINS: return 12;
    default: return -1;  // navigation and module containers, unknown values
    }
}
