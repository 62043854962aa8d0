#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "notifications/Tournament/SMTTPrizesData.h"
#include "PokerCommon/Records/SMysteryBountyPrizeData.h"
#include "PokerCommon/Records/SPokerReadTournamentPrizePlayer.h"
#include "PokerCommon/Records/STournamentBreakData.h"

#include <string>
#include <utility>
#include <vector>

// One blind level as the tournament lobby shows it (hundredths, seconds).
struct SPrecreateStakesInfo
{
    int m_iStakeNumber = 0;
    long long m_llMinAmount = 0;
    long long m_llMaxAmount = 0;
    long long m_llAnte = 0;
    long long m_llLevelDuration = 0;
    long long m_llTimeBankAdditionalSeconds = 0;
};

// Everything a new tournament lobby needs before its first request (id 284),
// delivered synchronously before its create notification. Times are seconds;
// counts of seconds left are never negative unless stated.
class CPrecreateTournamentLobbyNotification : public CPokerSharedNotification
{
public:
    static CPrecreateTournamentLobbyNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPrecreateTournamentLobbyNotification(id, type, code);
    }
    static void Destruct(CPrecreateTournamentLobbyNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPrecreateTournamentLobbyNotification"; }

    const std::string& GetClientTrackingID() const { return m_sClientTrackingID; }
    void SetClientTrackingID(const std::string& value) { m_sClientTrackingID = value; }
    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    const std::vector<std::pair<long long, bool>>& GetRecommendedTournamentsList() const { return m_vecRecommendedTournamentsList; }
    void SetRecommendedTournamentsList(const std::vector<std::pair<long long, bool>>& value) { m_vecRecommendedTournamentsList = value; }
    long long GetUntilAddonTime() const { return m_llUntilAddonTime; }
    void SetUntilAddonTime(long long value) { m_llUntilAddonTime = value; }
    long long GetNextStakeChangeTime() const { return m_llNextStakeChangeTime; }
    void SetNextStakeChangeTime(long long value) { m_llNextStakeChangeTime = value; }
    long long GetUntilBreakTime() const { return m_llUntilBreakTime; }
    void SetUntilBreakTime(long long value) { m_llUntilBreakTime = value; }
    bool GetFinalTable() const { return m_bFinalTable; }
    void SetFinalTable(bool value) { m_bFinalTable = value; }
    bool GetIsSpeed() const { return m_bIsSpeed; }
    void SetIsSpeed(bool value) { m_bIsSpeed = value; }
    long long GetLargestStack() const { return m_llLargestStack; }
    void SetLargestStack(long long value) { m_llLargestStack = value; }
    long long GetSmallestStack() const { return m_llSmallestStack; }
    void SetSmallestStack(long long value) { m_llSmallestStack = value; }
    long long GetAverageStack() const { return m_llAverageStack; }
    void SetAverageStack(long long value) { m_llAverageStack = value; }
    int GetTournamentType() const { return m_iTournamentType; }
    void SetTournamentType(int value) { m_iTournamentType = value; }
    const std::string& GetTournamentName() const { return m_sTournamentName; }
    void SetTournamentName(const std::string& value) { m_sTournamentName = value; }
    const std::vector<int>& GetVectorAttributes() const { return m_vecVectorAttributes; }
    void SetVectorAttributes(const std::vector<int>& value) { m_vecVectorAttributes = value; }
    int GetTournamentState() const { return m_iTournamentState; }
    void SetTournamentState(int value) { m_iTournamentState = value; }
    int GetGameType() const { return m_iGameType; }
    void SetGameType(int value) { m_iGameType = value; }
    int GetBetType() const { return m_iBetType; }
    void SetBetType(int value) { m_iBetType = value; }
    const std::string& GetTimeZoneShortName() const { return m_sTimeZoneShortName; }
    void SetTimeZoneShortName(const std::string& value) { m_sTimeZoneShortName = value; }
    long long GetTimeOffset() const { return m_llTimeOffset; }
    void SetTimeOffset(long long value) { m_llTimeOffset = value; }
    long long GetStartTime() const { return m_llStartTime; }
    void SetStartTime(long long value) { m_llStartTime = value; }
    long long GetOriginalStartTime() const { return m_llOriginalStartTime; }
    void SetOriginalStartTime(long long value) { m_llOriginalStartTime = value; }
    int GetPlayersLeftToStart() const { return m_iPlayersLeftToStart; }
    void SetPlayersLeftToStart(int value) { m_iPlayersLeftToStart = value; }
    bool GetIsMET() const { return m_bIsMET; }
    void SetIsMET(bool value) { m_bIsMET = value; }
    bool GetReEntry() const { return m_bReEntry; }
    void SetReEntry(bool value) { m_bReEntry = value; }
    bool GetShootoutMode() const { return m_bShootoutMode; }
    void SetShootoutMode(bool value) { m_bShootoutMode = value; }
    bool GetIsPKOTournament() const { return m_bIsPKOTournament; }
    void SetIsPKOTournament(bool value) { m_bIsPKOTournament = value; }
    long long GetKnockOutProgressionFactor() const { return m_llKnockOutProgressionFactor; }
    void SetKnockOutProgressionFactor(long long value) { m_llKnockOutProgressionFactor = value; }
    int GetTournamentGameType() const { return m_iTournamentGameType; }
    void SetTournamentGameType(int value) { m_iTournamentGameType = value; }
    bool GetBestStackForwardFlight() const { return m_bBestStackForwardFlight; }
    void SetBestStackForwardFlight(bool value) { m_bBestStackForwardFlight = value; }
    bool GetStackBuilderFlight() const { return m_bStackBuilderFlight; }
    void SetStackBuilderFlight(bool value) { m_bStackBuilderFlight = value; }
    bool GetMysteryBountyTournament() const { return m_bMysteryBountyTournament; }
    void SetMysteryBountyTournament(bool value) { m_bMysteryBountyTournament = value; }
    bool GetIsMysteryBountyDay1() const { return m_bIsMysteryBountyDay1; }
    void SetIsMysteryBountyDay1(bool value) { m_bIsMysteryBountyDay1 = value; }
    bool GetDirectRegistrationAllowed() const { return m_bDirectRegistrationAllowed; }
    void SetDirectRegistrationAllowed(bool value) { m_bDirectRegistrationAllowed = value; }
    int GetLRFreeSeats() const { return m_iLRFreeSeats; }
    void SetLRFreeSeats(int value) { m_iLRFreeSeats = value; }
    int GetLRPlayersLeft() const { return m_iLRPlayersLeft; }
    void SetLRPlayersLeft(int value) { m_iLRPlayersLeft = value; }
    int GetPlayersToBeDropped() const { return m_iPlayersToBeDropped; }
    void SetPlayersToBeDropped(int value) { m_iPlayersToBeDropped = value; }
    bool GetPlayersToBeDroppedEnabled() const { return m_bPlayersToBeDroppedEnabled; }
    void SetPlayersToBeDroppedEnabled(bool value) { m_bPlayersToBeDroppedEnabled = value; }
    int GetTournamentFinishAtLevel() const { return m_iTournamentFinishAtLevel; }
    void SetTournamentFinishAtLevel(int value) { m_iTournamentFinishAtLevel = value; }
    int GetTourStartDelayType() const { return m_iTourStartDelayType; }
    void SetTourStartDelayType(int value) { m_iTourStartDelayType = value; }
    long long GetDelayEndTime() const { return m_llDelayEndTime; }
    void SetDelayEndTime(long long value) { m_llDelayEndTime = value; }
    int GetDelayPlayersNeededToStart() const { return m_iDelayPlayersNeededToStart; }
    void SetDelayPlayersNeededToStart(int value) { m_iDelayPlayersNeededToStart = value; }
    long long GetPresumableDuration() const { return m_llPresumableDuration; }
    void SetPresumableDuration(long long value) { m_llPresumableDuration = value; }
    int GetTournamentBackgroundTheme() const { return m_iTournamentBackgroundTheme; }
    void SetTournamentBackgroundTheme(int value) { m_iTournamentBackgroundTheme = value; }
    const std::string& GetSatelliteMainTourName() const { return m_sSatelliteMainTourName; }
    void SetSatelliteMainTourName(const std::string& value) { m_sSatelliteMainTourName = value; }
    long long GetLateRegEndTime() const { return m_llLateRegEndTime; }
    void SetLateRegEndTime(long long value) { m_llLateRegEndTime = value; }
    long long GetRegistrationStartDate() const { return m_llRegistrationStartDate; }
    void SetRegistrationStartDate(long long value) { m_llRegistrationStartDate = value; }
    bool GetPromotionsRestricted() const { return m_bPromotionsRestricted; }
    void SetPromotionsRestricted(bool value) { m_bPromotionsRestricted = value; }
    long long GetLREndTime() const { return m_llLREndTime; }
    void SetLREndTime(long long value) { m_llLREndTime = value; }
    long long GetConvertedLREndTime() const { return m_llConvertedLREndTime; }
    void SetConvertedLREndTime(long long value) { m_llConvertedLREndTime = value; }
    long long GetLREndTimeStamp() const { return m_llLREndTimeStamp; }
    void SetLREndTimeStamp(long long value) { m_llLREndTimeStamp = value; }
    long long GetRunning() const { return m_llRunning; }
    void SetRunning(long long value) { m_llRunning = value; }
    long long GetRemainingStart() const { return m_llRemainingStart; }
    void SetRemainingStart(long long value) { m_llRemainingStart = value; }
    long long GetRemainingRegOpen() const { return m_llRemainingRegOpen; }
    void SetRemainingRegOpen(long long value) { m_llRemainingRegOpen = value; }
    long long GetRemainingRegEnd() const { return m_llRemainingRegEnd; }
    void SetRemainingRegEnd(long long value) { m_llRemainingRegEnd = value; }
    bool GetShowServerTime() const { return m_bShowServerTime; }
    void SetShowServerTime(bool value) { m_bShowServerTime = value; }
    int GetMaxAddonCount() const { return m_iMaxAddonCount; }
    void SetMaxAddonCount(int value) { m_iMaxAddonCount = value; }
    bool GetRegisteredFromSattelite() const { return m_bRegisteredFromSattelite; }
    void SetRegisteredFromSattelite(bool value) { m_bRegisteredFromSattelite = value; }
    bool GetIsSelfPlayerPlaying() const { return m_bIsSelfPlayerPlaying; }
    void SetIsSelfPlayerPlaying(bool value) { m_bIsSelfPlayerPlaying = value; }
    int GetActiveEntriesCount() const { return m_iActiveEntriesCount; }
    void SetActiveEntriesCount(int value) { m_iActiveEntriesCount = value; }
    int GetTotalEntriesCount() const { return m_iTotalEntriesCount; }
    void SetTotalEntriesCount(int value) { m_iTotalEntriesCount = value; }
    int GetBuyinTypes() const { return m_iBuyinTypes; }
    void SetBuyinTypes(int value) { m_iBuyinTypes = value; }
    const std::string& GetCurrencyCash() const { return m_sCurrencyCash; }
    void SetCurrencyCash(const std::string& value) { m_sCurrencyCash = value; }
    const std::string& GetCurrencyLumits() const { return m_sCurrencyLumits; }
    void SetCurrencyLumits(const std::string& value) { m_sCurrencyLumits = value; }
    long long GetBuyinCash() const { return m_llBuyinCash; }
    void SetBuyinCash(long long value) { m_llBuyinCash = value; }
    long long GetFeeCash() const { return m_llFeeCash; }
    void SetFeeCash(long long value) { m_llFeeCash = value; }
    long long GetJackpotFee() const { return m_llJackpotFee; }
    void SetJackpotFee(long long value) { m_llJackpotFee = value; }
    long long GetBountyFee() const { return m_llBountyFee; }
    void SetBountyFee(long long value) { m_llBountyFee = value; }
    bool GetJackpotTypeKnockout() const { return m_bJackpotTypeKnockout; }
    void SetJackpotTypeKnockout(bool value) { m_bJackpotTypeKnockout = value; }
    bool GetJackpotTypeBounty() const { return m_bJackpotTypeBounty; }
    void SetJackpotTypeBounty(bool value) { m_bJackpotTypeBounty = value; }
    long long GetBuyinLumits() const { return m_llBuyinLumits; }
    void SetBuyinLumits(long long value) { m_llBuyinLumits = value; }
    long long GetFeeLumits() const { return m_llFeeLumits; }
    void SetFeeLumits(long long value) { m_llFeeLumits = value; }
    long long GetJackpotFeeLumits() const { return m_llJackpotFeeLumits; }
    void SetJackpotFeeLumits(long long value) { m_llJackpotFeeLumits = value; }
    bool GetHasToken() const { return m_bHasToken; }
    void SetHasToken(bool value) { m_bHasToken = value; }
    bool GetLRAllowed() const { return m_bLRAllowed; }
    void SetLRAllowed(bool value) { m_bLRAllowed = value; }
    int GetTournamentPrizeType() const { return m_iTournamentPrizeType; }
    void SetTournamentPrizeType(int value) { m_iTournamentPrizeType = value; }
    bool GetUnregisterNotAllowed() const { return m_bUnregisterNotAllowed; }
    void SetUnregisterNotAllowed(bool value) { m_bUnregisterNotAllowed = value; }
    const std::string& GetPlayerCurrency() const { return m_sPlayerCurrency; }
    void SetPlayerCurrency(const std::string& value) { m_sPlayerCurrency = value; }
    bool GetHasActiveEntry() const { return m_bHasActiveEntry; }
    void SetHasActiveEntry(bool value) { m_bHasActiveEntry = value; }
    int GetRegisteredEntriesCount() const { return m_iRegisteredEntriesCount; }
    void SetRegisteredEntriesCount(int value) { m_iRegisteredEntriesCount = value; }
    int GetActiveRegisteredEntriesCount() const { return m_iActiveRegisteredEntriesCount; }
    void SetActiveRegisteredEntriesCount(int value) { m_iActiveRegisteredEntriesCount = value; }
    bool GetPlayerLoggedIn() const { return m_bPlayerLoggedIn; }
    void SetPlayerLoggedIn(bool value) { m_bPlayerLoggedIn = value; }
    int GetTableSize() const { return m_iTableSize; }
    void SetTableSize(int value) { m_iTableSize = value; }
    int GetTourTokensCount() const { return m_iTourTokensCount; }
    void SetTourTokensCount(int value) { m_iTourTokensCount = value; }
    long long GetFunBalance() const { return m_llFunBalance; }
    void SetFunBalance(long long value) { m_llFunBalance = value; }
    long long GetPointsBalance() const { return m_llPointsBalance; }
    void SetPointsBalance(long long value) { m_llPointsBalance = value; }
    bool GetMode() const { return m_bMode; }
    void SetMode(bool value) { m_bMode = value; }
    double GetCurrencyRate() const { return m_dCurrencyRate; }
    void SetCurrencyRate(double value) { m_dCurrencyRate = value; }
    bool GetQDAlertState() const { return m_bQDAlertState; }
    void SetQDAlertState(bool value) { m_bQDAlertState = value; }
    bool GetQDEnabledState() const { return m_bQDEnabledState; }
    void SetQDEnabledState(bool value) { m_bQDEnabledState = value; }
    long long GetBalance() const { return m_llBalance; }
    void SetBalance(long long value) { m_llBalance = value; }
    long long GetTournamentMoneyBalance() const { return m_llTournamentMoneyBalance; }
    void SetTournamentMoneyBalance(long long value) { m_llTournamentMoneyBalance = value; }
    int GetRegulation() const { return m_iRegulation; }
    void SetRegulation(int value) { m_iRegulation = value; }
    const std::string& GetURL1() const { return m_sURL1; }
    void SetURL1(const std::string& value) { m_sURL1 = value; }
    const std::string& GetURL2() const { return m_sURL2; }
    void SetURL2(const std::string& value) { m_sURL2 = value; }
    const std::string& GetURL3() const { return m_sURL3; }
    void SetURL3(const std::string& value) { m_sURL3 = value; }
    const std::string& GetURL4() const { return m_sURL4; }
    void SetURL4(const std::string& value) { m_sURL4 = value; }
    const std::string& GetURL5() const { return m_sURL5; }
    void SetURL5(const std::string& value) { m_sURL5 = value; }
    const std::string& GetCF() const { return m_sCF; }
    void SetCF(const std::string& value) { m_sCF = value; }
    const std::string& GetNCG() const { return m_sNCG; }
    void SetNCG(const std::string& value) { m_sNCG = value; }
    int GetRegAvailableTokensCount() const { return m_iRegAvailableTokensCount; }
    void SetRegAvailableTokensCount(int value) { m_iRegAvailableTokensCount = value; }
    long long GetRegisterTokenCode() const { return m_llRegisterTokenCode; }
    void SetRegisterTokenCode(long long value) { m_llRegisterTokenCode = value; }
    bool GetInFavorites() const { return m_bInFavorites; }
    void SetInFavorites(bool value) { m_bInFavorites = value; }
    int GetUnregDisallowedCount() const { return m_iUnregDisallowedCount; }
    void SetUnregDisallowedCount(int value) { m_iUnregDisallowedCount = value; }
    long long GetStartStack() const { return m_llStartStack; }
    void SetStartStack(long long value) { m_llStartStack = value; }
    long long GetRegistrationEndDate() const { return m_llRegistrationEndDate; }
    void SetRegistrationEndDate(long long value) { m_llRegistrationEndDate = value; }
    int GetMinEntrants() const { return m_iMinEntrants; }
    void SetMinEntrants(int value) { m_iMinEntrants = value; }
    int GetMaxEntrants() const { return m_iMaxEntrants; }
    void SetMaxEntrants(int value) { m_iMaxEntrants = value; }
    int GetTotalPlayers() const { return m_iTotalPlayers; }
    void SetTotalPlayers(int value) { m_iTotalPlayers = value; }
    bool GetLateRegAllowed() const { return m_bLateRegAllowed; }
    void SetLateRegAllowed(bool value) { m_bLateRegAllowed = value; }
    bool GetAddonConfigured() const { return m_bAddonConfigured; }
    void SetAddonConfigured(bool value) { m_bAddonConfigured = value; }
    const std::string& GetActiveLanguage() const { return m_sActiveLanguage; }
    void SetActiveLanguage(const std::string& value) { m_sActiveLanguage = value; }
    int GetAddOnBreakAfterLevel() const { return m_iAddOnBreakAfterLevel; }
    void SetAddOnBreakAfterLevel(int value) { m_iAddOnBreakAfterLevel = value; }
    bool GetLateRegistrationActive() const { return m_bLateRegistrationActive; }
    void SetLateRegistrationActive(bool value) { m_bLateRegistrationActive = value; }
    bool GetSatellite() const { return m_bSatellite; }
    void SetSatellite(bool value) { m_bSatellite = value; }
    long long GetMainTourCode() const { return m_llMainTourCode; }
    void SetMainTourCode(long long value) { m_llMainTourCode = value; }
    bool GetIsBountyInTournamentMoney() const { return m_bIsBountyInTournamentMoney; }
    void SetIsBountyInTournamentMoney(bool value) { m_bIsBountyInTournamentMoney = value; }
    int GetMysteryBountyStartType() const { return m_iMysteryBountyStartType; }
    void SetMysteryBountyStartType(int value) { m_iMysteryBountyStartType = value; }
    int GetMysteryBountyStartAfterLevel() const { return m_iMysteryBountyStartAfterLevel; }
    void SetMysteryBountyStartAfterLevel(int value) { m_iMysteryBountyStartAfterLevel = value; }
    const std::vector<STournamentBreakData>& GetTournamentBreaks() const { return m_vecTournamentBreaks; }
    void SetTournamentBreaks(const std::vector<STournamentBreakData>& value) { m_vecTournamentBreaks = value; }
    bool GetUseFinalTableSize() const { return m_bUseFinalTableSize; }
    void SetUseFinalTableSize(bool value) { m_bUseFinalTableSize = value; }
    int GetFinalTableSize() const { return m_iFinalTableSize; }
    void SetFinalTableSize(int value) { m_iFinalTableSize = value; }
    bool GetIsLiveTournament() const { return m_bIsLiveTournament; }
    void SetIsLiveTournament(bool value) { m_bIsLiveTournament = value; }
    int GetCountEntriesPlayingInSatellites() const { return m_iCountEntriesPlayingInSatellites; }
    void SetCountEntriesPlayingInSatellites(int value) { m_iCountEntriesPlayingInSatellites = value; }
    const std::string& GetParticipationADM() const { return m_sParticipationADM; }
    void SetParticipationADM(const std::string& value) { m_sParticipationADM = value; }
    const std::string& GetADM() const { return m_sADM; }
    void SetADM(const std::string& value) { m_sADM = value; }
    const std::string& GetDescription() const { return m_sDescription; }
    void SetDescription(const std::string& value) { m_sDescription = value; }
    long long GetActualStartTime() const { return m_llActualStartTime; }
    void SetActualStartTime(long long value) { m_llActualStartTime = value; }
    long long GetActualEndTime() const { return m_llActualEndTime; }
    void SetActualEndTime(long long value) { m_llActualEndTime = value; }
    int GetLREndLevel() const { return m_iLREndLevel; }
    void SetLREndLevel(int value) { m_iLREndLevel = value; }
    int GetPrizeType() const { return m_iPrizeType; }
    void SetPrizeType(int value) { m_iPrizeType = value; }
    int GetMaxReEntryCount() const { return m_iMaxReEntryCount; }
    void SetMaxReEntryCount(int value) { m_iMaxReEntryCount = value; }
    int GetMaxMultiEntryCount() const { return m_iMaxMultiEntryCount; }
    void SetMaxMultiEntryCount(int value) { m_iMaxMultiEntryCount = value; }
    int GetLateRegLevels() const { return m_iLateRegLevels; }
    void SetLateRegLevels(int value) { m_iLateRegLevels = value; }
    int GetMaxReBuyCount() const { return m_iMaxReBuyCount; }
    void SetMaxReBuyCount(int value) { m_iMaxReBuyCount = value; }
    int GetTotalAddonsCount() const { return m_iTotalAddonsCount; }
    void SetTotalAddonsCount(int value) { m_iTotalAddonsCount = value; }
    bool GetOnBreak() const { return m_bOnBreak; }
    void SetOnBreak(bool value) { m_bOnBreak = value; }
    int GetRebuysCount() const { return m_iRebuysCount; }
    void SetRebuysCount(int value) { m_iRebuysCount = value; }
    int GetPlacesPaid() const { return m_iPlacesPaid; }
    void SetPlacesPaid(int value) { m_iPlacesPaid = value; }
    long long GetAverageBounty() const { return m_llAverageBounty; }
    void SetAverageBounty(long long value) { m_llAverageBounty = value; }
    long long GetSmallestBounty() const { return m_llSmallestBounty; }
    void SetSmallestBounty(long long value) { m_llSmallestBounty = value; }
    long long GetLargestBounty() const { return m_llLargestBounty; }
    void SetLargestBounty(long long value) { m_llLargestBounty = value; }
    const std::vector<SPokerReadTournamentPrizePlayer>& GetPrizePlayersList() const { return m_vecPrizePlayersList; }
    void SetPrizePlayersList(const std::vector<SPokerReadTournamentPrizePlayer>& value) { m_vecPrizePlayersList = value; }
    long long GetTotalPrizePool() const { return m_llTotalPrizePool; }
    void SetTotalPrizePool(long long value) { m_llTotalPrizePool = value; }
    long long GetRegularPrizePool() const { return m_llRegularPrizePool; }
    void SetRegularPrizePool(long long value) { m_llRegularPrizePool = value; }
    long long GetBountyPrizePool() const { return m_llBountyPrizePool; }
    void SetBountyPrizePool(long long value) { m_llBountyPrizePool = value; }
    int GetRebuyUntilLevel() const { return m_iRebuyUntilLevel; }
    void SetRebuyUntilLevel(int value) { m_iRebuyUntilLevel = value; }
    int GetBreakTime() const { return m_iBreakTime; }
    void SetBreakTime(int value) { m_iBreakTime = value; }
    int GetBreakDuration() const { return m_iBreakDuration; }
    void SetBreakDuration(int value) { m_iBreakDuration = value; }
    int GetNextBreakDuration() const { return m_iNextBreakDuration; }
    void SetNextBreakDuration(int value) { m_iNextBreakDuration = value; }
    long long GetNextBreak() const { return m_llNextBreak; }
    void SetNextBreak(long long value) { m_llNextBreak = value; }
    int GetRebuyMethod() const { return m_iRebuyMethod; }
    void SetRebuyMethod(int value) { m_iRebuyMethod = value; }
    long long GetRebuyCost() const { return m_llRebuyCost; }
    void SetRebuyCost(long long value) { m_llRebuyCost = value; }
    long long GetRebuyCostFee() const { return m_llRebuyCostFee; }
    void SetRebuyCostFee(long long value) { m_llRebuyCostFee = value; }
    long long GetRebuyChips() const { return m_llRebuyChips; }
    void SetRebuyChips(long long value) { m_llRebuyChips = value; }
    long long GetRebuyPointsAmount() const { return m_llRebuyPointsAmount; }
    void SetRebuyPointsAmount(long long value) { m_llRebuyPointsAmount = value; }
    long long GetRebuyThresholdFixed() const { return m_llRebuyThresholdFixed; }
    void SetRebuyThresholdFixed(long long value) { m_llRebuyThresholdFixed = value; }
    long long GetRebuyThresholdLevel() const { return m_llRebuyThresholdLevel; }
    void SetRebuyThresholdLevel(long long value) { m_llRebuyThresholdLevel = value; }
    int GetAddonMethod() const { return m_iAddonMethod; }
    void SetAddonMethod(int value) { m_iAddonMethod = value; }
    long long GetAddonPointsAmount() const { return m_llAddonPointsAmount; }
    void SetAddonPointsAmount(long long value) { m_llAddonPointsAmount = value; }
    long long GetAddonCost() const { return m_llAddonCost; }
    void SetAddonCost(long long value) { m_llAddonCost = value; }
    long long GetAddonCostFee() const { return m_llAddonCostFee; }
    void SetAddonCostFee(long long value) { m_llAddonCostFee = value; }
    long long GetAddonChips() const { return m_llAddonChips; }
    void SetAddonChips(long long value) { m_llAddonChips = value; }
    long long GetTimeBankDuration() const { return m_llTimeBankDuration; }
    void SetTimeBankDuration(long long value) { m_llTimeBankDuration = value; }
    long long GetFinalTableTimeBankDuration() const { return m_llFinalTableTimeBankDuration; }
    void SetFinalTableTimeBankDuration(long long value) { m_llFinalTableTimeBankDuration = value; }
    int GetBreakTypeMask() const { return m_iBreakTypeMask; }
    void SetBreakTypeMask(int value) { m_iBreakTypeMask = value; }
    int GetBreakType() const { return m_iBreakType; }
    void SetBreakType(int value) { m_iBreakType = value; }
    int GetCurrentStakeNumber() const { return m_iCurrentStakeNumber; }
    void SetCurrentStakeNumber(int value) { m_iCurrentStakeNumber = value; }
    long long GetNextLevelIn() const { return m_llNextLevelIn; }
    void SetNextLevelIn(long long value) { m_llNextLevelIn = value; }
    long long GetCurrentLevelStartTime() const { return m_llCurrentLevelStartTime; }
    void SetCurrentLevelStartTime(long long value) { m_llCurrentLevelStartTime = value; }
    long long GetAddOnBreakDuration() const { return m_llAddOnBreakDuration; }
    void SetAddOnBreakDuration(long long value) { m_llAddOnBreakDuration = value; }
    long long GetEndBreakTime() const { return m_llEndBreakTime; }
    void SetEndBreakTime(long long value) { m_llEndBreakTime = value; }
    long long GetEndBreakRemainingTime() const { return m_llEndBreakRemainingTime; }
    void SetEndBreakRemainingTime(long long value) { m_llEndBreakRemainingTime = value; }
    const SMTTPrizesData& GetMTTPrizesData() const { return m_MTTPrizesData; }
    void SetMTTPrizesData(const SMTTPrizesData& value) { m_MTTPrizesData = value; }
    const SMTTPayoutData& GetMTTPayoutData() const { return m_MTTPayoutData; }
    void SetMTTPayoutData(const SMTTPayoutData& value) { m_MTTPayoutData = value; }
    bool GetIsAdvancedTimeBank() const { return m_bIsAdvancedTimeBank; }
    void SetIsAdvancedTimeBank(bool value) { m_bIsAdvancedTimeBank = value; }
    const std::vector<SMysteryBountyPrizeData>& GetMysteryBountyPrizes() const { return m_vecMysteryBountyPrizes; }
    void SetMysteryBountyPrizes(const std::vector<SMysteryBountyPrizeData>& value) { m_vecMysteryBountyPrizes = value; }

    // The player's places: still in the game, and finished.
    void PushRank(int place) { m_vecRanks.push_back(place); }
    const std::vector<int>& GetRanks() const { return m_vecRanks; }
    void PushFinishedRank(int place) { m_vecFinishedRanks.push_back(place); }
    const std::vector<int>& GetFinishedRanks() const { return m_vecFinishedRanks; }
    // Registration method of each own entry, in entry order.
    void AddRegistration(int method) { m_vecRegistrations.push_back(method); }
    const std::vector<int>& GetRegistrations() const { return m_vecRegistrations; }
    void AddStakesInfo(int number, long long minAmount, long long maxAmount, long long ante, long long levelDuration,
                       long long timeBankAdditionalSeconds)
    {
        m_vecStakes.push_back({number, minAmount, maxAmount, ante, levelDuration, timeBankAdditionalSeconds});
    }
    const std::vector<SPrecreateStakesInfo>& GetStakesInfo() const { return m_vecStakes; }

protected:
    CPrecreateTournamentLobbyNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sClientTrackingID;
    long long m_llTournamentCode = -1;
    std::vector<std::pair<long long, bool>> m_vecRecommendedTournamentsList;
    long long m_llUntilAddonTime = 0;
    long long m_llNextStakeChangeTime = 0;
    long long m_llUntilBreakTime = 0;
    bool m_bFinalTable = false;
    bool m_bIsSpeed = false;
    long long m_llLargestStack = 0;
    long long m_llSmallestStack = 0;
    long long m_llAverageStack = 0;
    int m_iTournamentType = 0;
    std::string m_sTournamentName;
    std::vector<int> m_vecVectorAttributes;
    int m_iTournamentState = -1;
    int m_iGameType = 0;
    int m_iBetType = 0;
    std::string m_sTimeZoneShortName;
    long long m_llTimeOffset = 0;
    long long m_llStartTime = 0;
    long long m_llOriginalStartTime = 0;
    int m_iPlayersLeftToStart = 0;
    bool m_bIsMET = false;
    bool m_bReEntry = false;
    bool m_bShootoutMode = false;
    bool m_bIsPKOTournament = false;
    long long m_llKnockOutProgressionFactor = 0;
    int m_iTournamentGameType = -1;
    bool m_bBestStackForwardFlight = false;
    bool m_bStackBuilderFlight = false;
    bool m_bMysteryBountyTournament = false;
    bool m_bIsMysteryBountyDay1 = false;
    bool m_bDirectRegistrationAllowed = false;
    int m_iLRFreeSeats = 0;
    int m_iLRPlayersLeft = 0;
    int m_iPlayersToBeDropped = 0;
    bool m_bPlayersToBeDroppedEnabled = false;
    int m_iTournamentFinishAtLevel = 0;
    int m_iTourStartDelayType = 0;
    long long m_llDelayEndTime = 0;
    int m_iDelayPlayersNeededToStart = 0;
    long long m_llPresumableDuration = 0;
    int m_iTournamentBackgroundTheme = 0;
    std::string m_sSatelliteMainTourName;
    long long m_llLateRegEndTime = 0;
    long long m_llRegistrationStartDate = 0;
    bool m_bPromotionsRestricted = false;
    long long m_llLREndTime = 0;
    long long m_llConvertedLREndTime = 0;
    long long m_llLREndTimeStamp = 0;
    long long m_llRunning = 0;
    long long m_llRemainingStart = 0;
    long long m_llRemainingRegOpen = 0;
    long long m_llRemainingRegEnd = 0;
    bool m_bShowServerTime = false;
    int m_iMaxAddonCount = 0;
    bool m_bRegisteredFromSattelite = false;
    bool m_bIsSelfPlayerPlaying = false;
    int m_iActiveEntriesCount = 0;
    int m_iTotalEntriesCount = 0;
    int m_iBuyinTypes = 0;
    std::string m_sCurrencyCash;
    std::string m_sCurrencyLumits;
    long long m_llBuyinCash = 0;
    long long m_llFeeCash = 0;
    long long m_llJackpotFee = 0;
    long long m_llBountyFee = 0;
    bool m_bJackpotTypeKnockout = false;
    bool m_bJackpotTypeBounty = false;
    long long m_llBuyinLumits = 0;
    long long m_llFeeLumits = 0;
    long long m_llJackpotFeeLumits = 0;
    bool m_bHasToken = false;
    bool m_bLRAllowed = false;
    int m_iTournamentPrizeType = 0;
    bool m_bUnregisterNotAllowed = false;
    std::string m_sPlayerCurrency;
    bool m_bHasActiveEntry = false;
    int m_iRegisteredEntriesCount = 0;
    int m_iActiveRegisteredEntriesCount = 0;
    bool m_bPlayerLoggedIn = false;
    int m_iTableSize = 0;
    int m_iTourTokensCount = 0;
    long long m_llFunBalance = 0;
    long long m_llPointsBalance = 0;
    bool m_bMode = true;
    double m_dCurrencyRate = 1.0;
    bool m_bQDAlertState = false;
    bool m_bQDEnabledState = false;
    long long m_llBalance = 0;
    long long m_llTournamentMoneyBalance = 0;
    int m_iRegulation = 0;
    std::string m_sURL1;
    std::string m_sURL2;
    std::string m_sURL3;
    std::string m_sURL4;
    std::string m_sURL5;
    std::string m_sCF;
    std::string m_sNCG;
    int m_iRegAvailableTokensCount = 0;
    long long m_llRegisterTokenCode = -1;
    bool m_bInFavorites = false;
    int m_iUnregDisallowedCount = 0;
    long long m_llStartStack = 0;
    long long m_llRegistrationEndDate = 0;
    int m_iMinEntrants = 0;
    int m_iMaxEntrants = 0;
    int m_iTotalPlayers = 0;
    bool m_bLateRegAllowed = false;
    bool m_bAddonConfigured = false;
    std::string m_sActiveLanguage;
    int m_iAddOnBreakAfterLevel = 0;
    bool m_bLateRegistrationActive = false;
    bool m_bSatellite = false;
    long long m_llMainTourCode = 0;
    bool m_bIsBountyInTournamentMoney = false;
    int m_iMysteryBountyStartType = 0;
    int m_iMysteryBountyStartAfterLevel = 0;
    std::vector<STournamentBreakData> m_vecTournamentBreaks;
    bool m_bUseFinalTableSize = false;
    int m_iFinalTableSize = 0;
    bool m_bIsLiveTournament = false;
    int m_iCountEntriesPlayingInSatellites = 0;
    std::string m_sParticipationADM;
    std::string m_sADM;
    std::string m_sDescription;
    long long m_llActualStartTime = 0;
    long long m_llActualEndTime = 0;
    int m_iLREndLevel = 0;
    int m_iPrizeType = 0;
    int m_iMaxReEntryCount = 0;
    int m_iMaxMultiEntryCount = 0;
    int m_iLateRegLevels = 0;
    int m_iMaxReBuyCount = 0;
    int m_iTotalAddonsCount = 0;
    bool m_bOnBreak = false;
    int m_iRebuysCount = 0;
    int m_iPlacesPaid = 0;
    long long m_llAverageBounty = 0;
    long long m_llSmallestBounty = 0;
    long long m_llLargestBounty = 0;
    std::vector<SPokerReadTournamentPrizePlayer> m_vecPrizePlayersList;
    long long m_llTotalPrizePool = 0;
    long long m_llRegularPrizePool = 0;
    long long m_llBountyPrizePool = 0;
    int m_iRebuyUntilLevel = 0;
    int m_iBreakTime = 0;
    int m_iBreakDuration = 0;
    int m_iNextBreakDuration = 0;
    long long m_llNextBreak = 0;
    int m_iRebuyMethod = 0;
    long long m_llRebuyCost = 0;
    long long m_llRebuyCostFee = 0;
    long long m_llRebuyChips = 0;
    long long m_llRebuyPointsAmount = 0;
    long long m_llRebuyThresholdFixed = 0;
    long long m_llRebuyThresholdLevel = 0;
    int m_iAddonMethod = 0;
    long long m_llAddonPointsAmount = 0;
    long long m_llAddonCost = 0;
    long long m_llAddonCostFee = 0;
    long long m_llAddonChips = 0;
    long long m_llTimeBankDuration = 0;
    long long m_llFinalTableTimeBankDuration = 0;
    int m_iBreakTypeMask = 0;
    int m_iBreakType = 0;
    int m_iCurrentStakeNumber = 0;
    long long m_llNextLevelIn = 0;
    long long m_llCurrentLevelStartTime = 0;
    long long m_llAddOnBreakDuration = 0;
    long long m_llEndBreakTime = 0;
    long long m_llEndBreakRemainingTime = 0;
    SMTTPrizesData m_MTTPrizesData;
    SMTTPayoutData m_MTTPayoutData;
    bool m_bIsAdvancedTimeBank = false;
    std::vector<SMysteryBountyPrizeData> m_vecMysteryBountyPrizes;
    std::vector<int> m_vecRanks;
    std::vector<int> m_vecFinishedRanks;
    std::vector<int> m_vecRegistrations;
    std::vector<SPrecreateStakesInfo> m_vecStakes;
};
