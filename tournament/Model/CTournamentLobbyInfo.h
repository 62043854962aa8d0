#pragma once

#include "notifications/Tournament/SMTTPrizesData.h"
#include "PokerCommon/Records/SMysteryBountyPrizeData.h"
#include "PokerCommon/Records/SPokerReadTournamentPrizePlayer.h"
#include "tournament/Model/CPrizeItem.h"
#include "tournament/Model/CStakesInfo.h"
#include "tournament/Model/CTournamentTimesInfo.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The tournament lobby's record of a tournament: rebuy and add-on terms,
// levels, breaks, prizes and bounty figures. Amounts are hundredths; times
// are milliseconds where a getter says so, else seconds.
class CTournamentLobbyInfo
{
public:
    CTournamentLobbyInfo() = default;
    virtual ~CTournamentLobbyInfo() = default;
    CTournamentLobbyInfo(const CTournamentLobbyInfo&) = delete;
    CTournamentLobbyInfo& operator=(const CTournamentLobbyInfo&) = delete;

    bool IsSatellite() const { return m_bSatellite; }
    void SetSatellite(bool value) { m_bSatellite = value; }
    bool IsOnBreak() const { return m_bOnBreak; }
    void SetOnBreak(bool value) { m_bOnBreak = value; }
    bool IsNextBreakAddon() const { return m_bNextBreakAddon; }
    void SetNextBreakAddon(bool value) { m_bNextBreakAddon = value; }
    bool GetIsAdvancedTimeBank() const { return m_bAdvancedTimeBank; }
    void SetIsAdvancedTimeBank(bool value) { m_bAdvancedTimeBank = value; }
    int GetRebuyMethod() const { return m_iRebuyMethod; }
    void SetRebuyMethod(int value) { m_iRebuyMethod = value; }
    int GetPaidPlaces() const { return m_iPaidPlaces; }
    void SetPaidPlaces(int value) { m_iPaidPlaces = value; }
    int GetBuyInsCount() const { return m_iBuyInsCount; }
    void SetBuyInsCount(int value) { m_iBuyInsCount = value; }
    int GetLevelsCount() const { return m_iLevelsCount; }
    void SetLevelsCount(int value) { m_iLevelsCount = value; }
    int GetCurrentLevelNumber() const { return m_iCurrentLevelNumber; }
    void SetCurrentLevelNumber(int value) { m_iCurrentLevelNumber = value; }
    int GetCurrentRound() const { return m_iCurrentRound; }
    void SetCurrentRound(int value) { m_iCurrentRound = value; }
    int GetMaxRebuyCount() const { return m_iMaxRebuyCount; }
    void SetMaxRebuyCount(int value) { m_iMaxRebuyCount = value; }
    int GetNextBreakDuration() const { return m_iNextBreakDuration; }
    void SetNextBreakDuration(int value) { m_iNextBreakDuration = value; }
    int GetBreakType() const { return m_iBreakType; }
    void SetBreakType(int value) { m_iBreakType = value; }
    int GetBreakTime() const { return m_iBreakTime; }
    void SetBreakTime(int value) { m_iBreakTime = value; }
    int GetBreakDuration() const { return m_iBreakDuration; }
    void SetBreakDuration(int value) { m_iBreakDuration = value; }
    int GetRebuyUntilLevel() const { return m_iRebuyUntilLevel; }
    void SetRebuyUntilLevel(int value) { m_iRebuyUntilLevel = value; }
    int GetRebuysCount() const { return m_iRebuysCount; }
    void SetRebuysCount(int value) { m_iRebuysCount = value; }
    int GetTotalAddonsCount() const { return m_iTotalAddonsCount; }
    void SetTotalAddonsCount(int value) { m_iTotalAddonsCount = value; }
    int GetAddOnMethod() const { return m_iAddOnMethod; }
    void SetAddOnMethod(int value) { m_iAddOnMethod = value; }
    long long GetMainEventCode() const { return m_llMainEventCode; }
    void SetMainEventCode(long long value) { m_llMainEventCode = value; }
    long long GetPrizePool() const { return m_llPrizePool; }
    void SetPrizePool(long long value) { m_llPrizePool = value; }
    long long GetBuyInsAmount() const { return m_llBuyInsAmount; }
    void SetBuyInsAmount(long long value) { m_llBuyInsAmount = value; }
    long long GetPrizeSeed() const { return m_llPrizeSeed; }
    void SetPrizeSeed(long long value) { m_llPrizeSeed = value; }
    long long GetPrizeGuaranteedWin() const { return m_llPrizeGuaranteedWin; }
    void SetPrizeGuaranteedWin(long long value) { m_llPrizeGuaranteedWin = value; }
    long long GetTotalChips() const { return m_llTotalChips; }
    void SetTotalChips(long long value) { m_llTotalChips = value; }
    long long GetRebuyThresholdLevel() const { return m_llRebuyThresholdLevel; }
    void SetRebuyThresholdLevel(long long value) { m_llRebuyThresholdLevel = value; }
    long long GetRebuyCost() const { return m_llRebuyCost; }
    void SetRebuyCost(long long value) { m_llRebuyCost = value; }
    long long GetRebuyPointsAmout() const { return m_llRebuyPointsAmount; }
    void SetRebuyPointsAmout(long long value) { m_llRebuyPointsAmount = value; }
    long long GetRebuyCostFee() const { return m_llRebuyCostFee; }
    void SetRebuyCostFee(long long value) { m_llRebuyCostFee = value; }
    long long GetRebuyChips() const { return m_llRebuyChips; }
    void SetRebuyChips(long long value) { m_llRebuyChips = value; }
    long long GetAddonCost() const { return m_llAddonCost; }
    void SetAddonCost(long long value) { m_llAddonCost = value; }
    long long GetAddonCostFee() const { return m_llAddonCostFee; }
    void SetAddonCostFee(long long value) { m_llAddonCostFee = value; }
    long long GetAddonChips() const { return m_llAddonChips; }
    void SetAddonChips(long long value) { m_llAddonChips = value; }
    long long GetRebuyThresholdFixed() const { return m_llRebuyThresholdFixed; }
    void SetRebuyThresholdFixed(long long value) { m_llRebuyThresholdFixed = value; }
    long long GetAddonPointsAmount() const { return m_llAddonPointsAmount; }
    void SetAddonPointsAmount(long long value) { m_llAddonPointsAmount = value; }
    // Milliseconds.
    long long GetNextLevelTimeStart() const { return m_llNextLevelStartTime; }
    void SetNextLevelStartTime(long long value) { m_llNextLevelStartTime = value; }
    long long GetNextBreak() { return m_llNextBreak; }
    void SetNextBreak(long long value) { m_llNextBreak = value; }
    long long GetRegularPrizePool() const { return m_llRegularPrizePool; }
    void SetRegularPrizePool(long long value) { m_llRegularPrizePool = value; }
    long long GetBountyPrizePool() const { return m_llBountyPrizePool; }
    void SetBountyPrizePool(long long value) { m_llBountyPrizePool = value; }
    long long GetLargestBounty() const { return m_llLargestBounty; }
    void SetLargestBounty(long long value) { m_llLargestBounty = value; }
    long long GetSmallestBounty() const { return m_llSmallestBounty; }
    void SetSmallestBounty(long long value) { m_llSmallestBounty = value; }
    long long GetAverageBounty() const { return m_llAverageBounty; }
    void SetAverageBounty(long long value) { m_llAverageBounty = value; }
    // Milliseconds.
    long long GetCurrentLevelTimeStart() const { return m_llCurrentLevelStartTime; }
    void SetCurrentLevelStartTime(long long value) { m_llCurrentLevelStartTime = value; }
    long long GetFinalTableTimeBankAdditional() const { return m_llFinalTableTimeBankAdditional; }
    void SetFinalTableTimeBankAdditional(long long value) { m_llFinalTableTimeBankAdditional = value; }
    long long GetFirstPlacePrizeValue() const { return m_llFirstPlacePrizeValue; }
    void SetFirstPlacePrizeValue(long long value) { m_llFirstPlacePrizeValue = value; }
    long long GetMainEventStartDate() const { return m_llMainEventStartDate; }
    void SetMainEventStartDate(long long value) { m_llMainEventStartDate = value; }
    long long GetAddOnBreakDuration() const { return m_llAddOnBreakDuration; }
    void SetAddOnBreakDuration(long long value) { m_llAddOnBreakDuration = value; }
    long long GetTimeBankDuration() const { return m_llTimeBankDuration; }
    void SetTimeBankDuration(long long value) { m_llTimeBankDuration = value; }
    long long GetFinalTableTimeBankDuration() const { return m_llFinalTableTimeBankDuration; }
    void SetFinalTableTimeBankDuration(long long value) { m_llFinalTableTimeBankDuration = value; }
    // Milliseconds.
    long long GetBreakEndTime() const { return m_llBreakEndTime; }
    void SetBreakEndTIme(long long value) { m_llBreakEndTime = value; }
    long long GetLREndTime() const { return m_llLREndTime; }
    void SetLREndTime(long long value) { m_llLREndTime = value; }
    const std::string& GetMainEventName() const { return m_sMainEventName; }
    void SetMainEventName(const std::string& value) { m_sMainEventName = value; }
    // The regulator's external code of the tournament (Italian ADM code).
    const std::string& GetExternalCode() const { return m_sExternalCode; }
    void SetExternalCode(const std::string& code) { m_sExternalCode = code; }

    // Prize list by place.
    CPrizeItem* CreatePrizeItem(const std::string& stringValue, const std::string& stringShortValue,
                                long long numericValue, const std::string& currency, int place,
                                const std::string& nickname, EPrizeType prizeType,
                                const std::vector<SPokerReadTournamentPrizePlayer>& extraPrizes);
    void ClearPrizeItems() { m_vecPrizeItems.clear(); }
    CPrizeItem* GetPrizeItem(int index) const;
    size_t GetPrizeItemsSize() const { return m_vecPrizeItems.size(); }
    SPokerReadTournamentPrizePlayer PrepareTournamentPrizePlayer(const STournamentPrize& prize, bool realMoney,
                                                                 const std::string& pointsShortName) const;
    // One row per prize item, first place first.
    std::vector<SPokerReadTournamentPrizePlayer> GeneratePrizePlayersList(bool realMoney,
                                                                          const std::string& pointsShortName) const;

    // Configured breaks.
    void AddTournamentBreak(long long start, long long end) { m_vecBreaks.push_back(std::make_unique<CTournamentBreak>(start, end)); }
    void ClearTournamentBreaks() { m_vecBreaks.clear(); }
    CTournamentBreak* GetTournamentBreakByIndex(int index) const
    {
        return (index < 0 || index >= int(m_vecBreaks.size())) ? nullptr : m_vecBreaks[size_t(index)].get();
    }
    size_t GetTournamentBreaksSize() const { return m_vecBreaks.size(); }

    const std::vector<SMysteryBountyPrizeData>& GetMysteryBountyPrizes() const { return m_vecMysteryBountyPrizes; }
    void AddMysteryBountyPrize(const SMysteryBountyPrizeData& prize) { m_vecMysteryBountyPrizes.push_back(prize); }
    void ResetMysteryBountyPrizes() { m_vecMysteryBountyPrizes.clear(); }

    // Blind levels by level number; the record owns them.
    IStakesInfo* CreateStakesInfo() const { return new CStakesInfo(); }
    void AddOrUpdateStakesInfo(IStakesInfo* info);
    void ClearStakesInfo() { m_mapStakes.clear(); }
    // Null when the level has none.
    IStakesInfo* GetStakesInfo(int number) const;
    // Null, with a trace to the server, when there is no level at the position.
    IStakesInfo* GetStakesInfoByIndex(int index) const;
    size_t GetStakesInfoSize() const { return m_mapStakes.size(); }

    const SMTTPrizesData& GetMTTPrizesData() const { return m_MTTPrizes; }
    void SetMTTPrizesData(const SMTTPrizesData& data) { m_MTTPrizes = data; }
    const SMTTPayoutData& GetMTTPayoutData() const { return m_MTTPayout; }
    void SetMTTPayoutData(const SMTTPayoutData& data) { m_MTTPayout = data; }
    int GetTournamentDealAllocation() const { return m_iDealAllocation; }
    void SetTournamentDealAllocation(int value) { m_iDealAllocation = value; }
    int GetDealPrizeDistribution() const { return m_iDealPrizeDistribution; }
    void SetDealPrizeDistribution(int value) { m_iDealPrizeDistribution = value; }

private:
    bool m_bSatellite = false;
    bool m_bOnBreak = false;
    bool m_bNextBreakAddon = false;
    bool m_bAdvancedTimeBank = false;
    int m_iRebuyMethod = 0;
    int m_iPaidPlaces = 0;
    int m_iBuyInsCount = 0;
    int m_iLevelsCount = 0;
    int m_iCurrentLevelNumber = 0;
    int m_iCurrentRound = 0;
    int m_iMaxRebuyCount = 0;
    int m_iNextBreakDuration = 0;
    int m_iBreakType = 0;
    int m_iBreakTime = 0;
    int m_iBreakDuration = 0;
    int m_iRebuyUntilLevel = 0;
    int m_iRebuysCount = 0;
    int m_iTotalAddonsCount = 0;
    int m_iAddOnMethod = 0;
    long long m_llMainEventCode = 0;
    long long m_llPrizePool = 0;
    long long m_llBuyInsAmount = 0;
    long long m_llPrizeSeed = 0;
    long long m_llPrizeGuaranteedWin = 0;
    long long m_llTotalChips = 0;
    long long m_llRebuyThresholdLevel = 0;
    long long m_llRebuyCost = 0;
    long long m_llRebuyPointsAmount = 0;
    long long m_llRebuyCostFee = 0;
    long long m_llRebuyChips = 0;
    long long m_llAddonCost = 0;
    long long m_llAddonCostFee = 0;
    long long m_llAddonChips = 0;
    long long m_llRebuyThresholdFixed = 0;
    long long m_llAddonPointsAmount = 0;
    long long m_llNextLevelStartTime = 0;
    long long m_llNextBreak = 0;
    long long m_llRegularPrizePool = 0;
    long long m_llBountyPrizePool = 0;
    long long m_llLargestBounty = 0;
    long long m_llSmallestBounty = 0;
    long long m_llAverageBounty = 0;
    long long m_llCurrentLevelStartTime = 0;
    long long m_llFinalTableTimeBankAdditional = 0;
    long long m_llFirstPlacePrizeValue = 0;
    long long m_llMainEventStartDate = 0;
    long long m_llAddOnBreakDuration = 0;
    long long m_llTimeBankDuration = 0;
    long long m_llFinalTableTimeBankDuration = 0;
    long long m_llBreakEndTime = 0;
    long long m_llLREndTime = 0;
    std::string m_sMainEventName;
    std::string m_sExternalCode;
    std::vector<std::unique_ptr<CPrizeItem>> m_vecPrizeItems;
    std::vector<std::unique_ptr<CTournamentBreak>> m_vecBreaks;
    std::vector<SMysteryBountyPrizeData> m_vecMysteryBountyPrizes;
    std::map<int, std::unique_ptr<IStakesInfo>> m_mapStakes;
    SMTTPrizesData m_MTTPrizes;
    SMTTPayoutData m_MTTPayout;
    int m_iDealAllocation = 0;
    int m_iDealPrizeDistribution = 0;
};
