// The mystery-bounty panel: a mystery-bounty tournament's prize pool and the
// lottery sit-and-go bounty with its winners.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Protocol/CProtoShareParser.h"
#include "notifications/TableMessages/MysteryBountyTableNotifications.h"

#include "channel/kalviramysterybounty/kalvira_mystery_bounty_elimination_event.pb.h"
#include "channel/kalviramysterybounty/kalvira_mystery_bounty_info_event.pb.h"
#include "channel/mysterybounty/mystery_bounty_prize_event.pb.h"

#include <set>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

// A tier not yet known: what the message leaves out stays "unknown" (-1).
SMysteryBountyPrizeData FreshTier(const gen::MysteryBountyPrizeTier& message, bool mainPrize)
{
    SMysteryBountyPrizeData tier;
    tier.m_iId = -1;
    tier.m_iPrizeValue = -1;
    tier.m_iTotalPlayers = -1;
    tier.m_iPlayersLeft = -1;
    CProtoShareParser::ParseMysteryBountyPrize(tier, message);
    tier.m_bMainPrize = mainPrize;
    return tier;
}

} // namespace

CMainTableWindow::TNotificationPtr CMainTableWindow::TableMysteryBountyPrizeEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::MysteryBountyPrizeEvent>(message);
    if (!event)
        return {};
    // The phase starts once per table. The theme of the phase is the table
    // layout's to apply; this window only records that the phase began.
    if (m_DataHolder.GetTournamentGameType() != 0 && !m_DataHolder.GetMysteryBountyPhaseStarted())
        m_DataHolder.SetMysteryBountyPhaseStarted(true);

    SMysteryBountyData data;
    data.m_bValid = true;
    data.m_bPlayAnimation = event->has_play_animation() && event->play_animation();
    std::set<long long> latest;
    if (event->has_main_prize()) {
        const SMysteryBountyPrizeData tier = FreshTier(event->main_prize(), true);
        latest.insert(tier.m_iId);
        m_DataHolder.AddMysteryBountyPrize(tier);
    }
    for (const auto& entry : event->tiers()) {
        const SMysteryBountyPrizeData tier = FreshTier(entry, false);
        latest.insert(tier.m_iId);
        m_DataHolder.AddMysteryBountyPrize(tier);
    }
    std::vector<SMysteryBountyPrizeData> tiers = m_DataHolder.GetMysteryBountyPrizes();
    if (tiers.empty())
        return {};
    for (SMysteryBountyPrizeData& tier : tiers) {
        tier.m_bLatest = latest.count(tier.m_iId) > 0;
        if (data.m_sCurrency.empty())
            data.m_sCurrency = tier.m_sCurrency;
        // A tier without its value or its count of prizes left adds nothing.
        if (tier.m_iPrizeValue >= 0 && tier.m_iPlayersLeft >= 0)
            data.m_llTotalValue += tier.m_iPrizeValue * tier.m_iPlayersLeft;
    }
    data.m_vecPrizes = std::move(tiers);
    auto command = NewOwnCommand<CMysteryBountyDataNotification>(MysteryBountyTableIds::MysteryBountyData);
    command->SetMysteryBountyData(data);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableKalviraMysteryBountyInfoEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::KalviraMysteryBountyInfoEvent>(message);
    if (!event)
        return {};
    STableKalviraMysteryBountyData data;
    data.m_bOptedIn = event->has_is_opted_in() && event->is_opted_in();
    if (event->has_kalvira_mystery_bounty_info())
        CProtoShareParser::ParseKMBInfo(event->kalvira_mystery_bounty_info(), data.m_Info);
    auto command =
        NewOwnCommand<CKalviraMysteryBountyDataNotification>(MysteryBountyTableIds::KalviraMysteryBountyData);
    command->SetMysteryBountyData(data);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableKalviraMysteryBountyEliminationEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::KalviraMysteryBountyEliminationEvent>(message);
    if (!event)
        return {};
    std::vector<SKalviraMysteryBountyWinner> winners;
    for (const auto& entry : event->bounty_winners()) {
        SKalviraMysteryBountyWinner winner;
        CProtoShareParser::ParseKMBWinner(entry, winner);
        winners.push_back(std::move(winner));
    }
    auto command = NewOwnCommand<CKalviraMysteryBountyEliminationNotification>(
        MysteryBountyTableIds::KalviraMysteryBountyElimination);
    command->SetWinners(winners);
    return command;
}
