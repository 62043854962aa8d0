// Promotions that pay out at the table: golden coins and the bonus zone.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Protocol/CProtoShareParser.h"
#include "notifications/TableMessages/TablePromotionNotifications.h"

#include "channel/bonuszone/bonus_zone_response.pb.h"
#include "channel/goldencoin/golden_coin_status_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

// A reward before the server's details: no type, one of it.
SMissionUIRewardData FreshReward()
{
    SMissionUIRewardData reward;
    reward.m_iType = -1;
    reward.m_iQuantity = 1;
    reward.m_iAvatarStage = -1;
    return reward;
}

} // namespace

bool CMainTableWindow::ParseTableReward(SMissionUIRewardData& reward, const gen::GrantedRewardDetails& message) const
{
    // The table keeps no names of its points kinds: the reward's own texts are shown.
    return CProtoShareParser::ParseGrantedRewards(reward, message, m_DataHolder.GetCurrency(), std::string(),
                                                  std::string());
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableGoldenCoinsStatusEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::GoldenCoinStatusEvent>(message);
    if (!event)
        return {};
    SGoldenCoinData data = m_DataHolder.GetGoldenCoinData();
    if (event->has_coin_status()) {
        const int status = static_cast<int>(event->coin_status());
        if (data.m_iCoinStatus != 0 && data.m_iCoinStatus != status)
            data.m_bStatusChanged = true;
        data.m_iCoinStatus = status;
    }
    if (event->has_name())
        data.m_sName = event->name();
    if (event->has_wait_end_time())
        data.m_llWaitEndTime = event->wait_end_time();
    if (event->has_start_time())
        data.m_llStartTime = event->start_time();
    if (event->has_coin_type())
        data.m_iCoinType = event->coin_type();
    if (event->has_coin_balance())
        data.m_iCoinBalance = event->coin_balance();
    if (event->has_coin_max_count())
        data.m_iCoinMaxCount = event->coin_max_count();
    if (event->has_terms_and_conditions())
        data.m_sTermsAndConditions = event->terms_and_conditions();
    if (event->has_not_now_available())
        data.m_bNotNowAvailable = event->not_now_available();
    if (event->has_won_prize()) {
        SMissionUIRewardData prize = FreshReward();
        ParseTableReward(prize, event->won_prize());
        data.m_WonPrize = prize;
    }
    m_DataHolder.SetGoldenCoinData(data);
    auto command = NewOwnCommand<CGoldenCoinStatusEventNotification>(TablePromotionIds::GoldenCoinStatus);
    command->SetGoldenCoinData(data);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableBonusZoneResponse(TMessagePtr message)
{
    const auto* response = ProtoMessageAs<gen::BonusZoneResponse>(message);
    if (!response || (response->has_error_code() && response->error_code() != 0))
        return {};
    SBonusZoneData data;
    if (response->has_transaction_code())
        data.m_llTransactionCode = response->transaction_code();
    if (response->has_display_name())
        data.m_sDisplayName = response->display_name();
    if (response->has_bonus_zone_timeout())
        data.m_llBonusZoneTimeout = response->bonus_zone_timeout();
    if (response->has_end_bonus_zone_timeout())
        data.m_llEndBonusZoneTimeout = response->end_bonus_zone_timeout();
    for (const gen::BonusZoneCard& card : response->bonus_zone_cards()) {
        SBonusZoneCardData out;
        out.m_sCardUrl = card.has_card_url() ? card.card_url() : std::string();
        out.m_bDrawnFromPool = card.has_is_drawn_from_pool() && card.is_drawn_from_pool();
        out.m_Reward = FreshReward();
        if (card.has_reward())
            ParseTableReward(out.m_Reward, card.reward());
        data.m_vecCards.push_back(std::move(out));
    }
    auto command = NewOwnCommand<CBonusZoneDataNotification>(TablePromotionIds::BonusZoneData);
    command->SetBonusZoneData(data);
    return command;
}
