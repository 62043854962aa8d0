#include "tournament/Model/CTournamentLobbyInfo.h"

#include "PokerCommon/Protocol/ICommonHandlerFaces.h"

#include <iterator>

CPrizeItem* CTournamentLobbyInfo::CreatePrizeItem(const std::string& stringValue, const std::string& stringShortValue,
                                                  long long numericValue, const std::string& currency, int place,
                                                  const std::string& nickname, EPrizeType prizeType,
                                                  const std::vector<SPokerReadTournamentPrizePlayer>& extraPrizes)
{
    m_vecPrizeItems.push_back(std::make_unique<CPrizeItem>(stringValue, stringShortValue, numericValue, currency, place,
                                                           nickname, prizeType, extraPrizes));
    return m_vecPrizeItems.back().get();
}

CPrizeItem* CTournamentLobbyInfo::GetPrizeItem(int index) const
{
    return (index < 0 || index >= int(m_vecPrizeItems.size())) ? nullptr : m_vecPrizeItems[size_t(index)].get();
}

SPokerReadTournamentPrizePlayer CTournamentLobbyInfo::PrepareTournamentPrizePlayer(const STournamentPrize& prize,
                                                                                   bool realMoney,
                                                                                   const std::string& pointsShortName) const
{
    SPokerReadTournamentPrizePlayer row;
    row.m_sNickname = prize.m_sNickname;
    row.m_ePrizeType = prize.m_ePrizeType;
    row.m_llMainEventCode = m_llMainEventCode;
    const std::string moneyCurrency = realMoney ? prize.m_sCurrency : std::string("Play");
    switch (prize.m_ePrizeType) {
    case EPT_PHYSICAL:
    case EPT_MYSTERY_BOUNTY:
    case EPT_TICKET:
    case EPT_TOKEN:
        row.m_iNumericValue = prize.m_llNumericValue;
        row.m_sCurrency = moneyCurrency;
        row.m_sStringValue = prize.m_sStringValue;
        row.m_sStringShortValue = prize.m_sStringShortValue;
        break;
    case EPT_CASH_3:
    case EPT_CASH_6:
    case EPT_CASH_7:
    case EPT_TOURNAMENT_MONEY:
        row.m_iNumericValue = prize.m_llNumericValue;
        row.m_sCurrency = moneyCurrency;
        break;
    case EPT_POINTS:
        row.m_iNumericValue = prize.m_llNumericValue;
        row.m_sCurrency = pointsShortName;
        break;
    default: // physical prizes without a value, unknown kinds
        break;
    }
    return row;
}

std::vector<SPokerReadTournamentPrizePlayer> CTournamentLobbyInfo::GeneratePrizePlayersList(
    bool realMoney, const std::string& pointsShortName) const
{
    std::vector<SPokerReadTournamentPrizePlayer> rows;
    rows.reserve(m_vecPrizeItems.size());
    for (const auto& item : m_vecPrizeItems) {
        if (!item)
            continue;
        const STournamentPrize prize(item->GetStringValue(), item->GetStringShortValue(), item->GetNumericValue(),
                                     item->GetCurrency(), item->GetPlace(), item->GetNickname(), item->GetPrizeType());
        SPokerReadTournamentPrizePlayer row = PrepareTournamentPrizePlayer(prize, realMoney, pointsShortName);
        row.m_vecExtraPrizes = item->GetExtraPrizes();
        rows.push_back(std::move(row));
    }
    return rows;
}

void CTournamentLobbyInfo::AddOrUpdateStakesInfo(IStakesInfo* info)
{
    if (!info)
        return;
    std::unique_ptr<IStakesInfo>& slot = m_mapStakes[info->GetStakeNumber()];
    if (slot.get() != info) // handing the stored object again must not delete it
        slot.reset(info);
}

IStakesInfo* CTournamentLobbyInfo::GetStakesInfo(int number) const
{
    const auto it = m_mapStakes.find(number);
    return it == m_mapStakes.end() ? nullptr : it->second.get();
}

IStakesInfo* CTournamentLobbyInfo::GetStakesInfoByIndex(int index) const
{
    if (index >= 0 && index < int(m_mapStakes.size())) {
        auto it = std::next(m_mapStakes.begin(), index);
        if (it->second)
            return it->second.get();
    }
    // A level asked for that the structure does not have: tell the server
    // what the client holds.
    std::string trace = "[TRACE LEVELS CHNAGE][Get Stakes Info By Index] stake index not found " +
                        std::to_string(index) + " | map size " + std::to_string(m_mapStakes.size()) +
                        " | dumping levels:";
    for (const auto& [number, stakes] : m_mapStakes)
        trace += " | " + std::to_string(number);
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        services->SendDebugToServer(trace);
    return nullptr;
}
