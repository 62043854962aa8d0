#pragma once

#include "PokerCommon/Records/ETournamentTypes.h"
#include "PokerCommon/Records/STournamentBreakData.h"
#include "tournament/Model/CPrizeItem.h"
#include "tournament/Model/ETournamentModelTypes.h"

#include <map>
#include <string>
#include <vector>

// Blinds and ante of the current level (hundredths).
struct STournamentLevelData
{
    long long m_llMinAmount = 0; // small blind
    long long m_llMaxAmount = 0; // big blind
    long long m_llAnte = 0;
};

// One jackpot attached to a tournament; the type is the store's jackpot
// kind (0 tournament bounty ... 7 external).
class CJackpotGridDetails
{
public:
    CJackpotGridDetails(long long code, int type, std::string name)
        : m_llCode(code), m_eType(type), m_sName(std::move(name))
    {
    }
    long long GetJackpotCode() const { return m_llCode; }
    int GetJackpotType() const { return m_eType; }
    std::string GetJackpotName() const { return m_sName; }

private:
    long long m_llCode;
    int m_eType;
    std::string m_sName;
};

// The grid record of a tournament: what the lobby lists of it. Amounts and
// chips are hundredths, dates whole seconds since the epoch.
class CTournamentGridInfo
{
public:
    CTournamentGridInfo() = default;
    virtual ~CTournamentGridInfo() = default;

    int GetMaxPlayers() const { return m_iMaxPlayers; }
    void SetMaxPlayers(int value) { m_iMaxPlayers = value; }
    int GetMinPlayers() const { return m_iMinPlayers; }
    void SetMinPlayers(int value) { m_iMinPlayers = value; }
    int GetRegisteredPlayres() const { return m_iRegisteredPlayers; }
    void SetRegisteredPlayers(int value) { m_iRegisteredPlayers = value; }
    int GetTotalPlayers() const { return m_iTotalPlayers; }
    void SetTotalPlayers(int value) { m_iTotalPlayers = value; }
    int GetTournamentState() const { return m_iState; }
    void SetTournamentState(int value) { m_iState = value; }
    int GetGameType() const { return m_iGameType; }
    void SetGameType(int value) { m_iGameType = value; }
    int GetBetType() const { return m_iBetType; }
    void SetBetType(int value) { m_iBetType = value; }
    // Bit 1 cash, bit 2 loyalty points.
    int GetBuyInType() const { return m_iBuyInType; }
    void SetBuyInType(int value) { m_iBuyInType = value; }
    int GetLevelDuration() const { return m_iLevelDuration; }
    void SetLevelDuration(int value) { m_iLevelDuration = value; }
    int GetTableSize() const { return m_iTableSize; }
    void SetTableSize(int value) { m_iTableSize = value; }
    int GetReservationCount() const { return m_iReservationCount; }
    void SetReservationCount(int value) { m_iReservationCount = value; }
    int GetMaxAddonCount() const { return m_iMaxAddonCount; }
    void SetMaxAddonCount(int value) { m_iMaxAddonCount = value; }
    int GetAddOnBreakAfterLevel() const { return m_iAddOnBreakAfterLevel; }
    void SetAddOnBreakAfterLevel(int value) { m_iAddOnBreakAfterLevel = value; }
    int GetColorIndex() const { return m_iColorIndex; }
    void SetColorIndex(int value) { m_iColorIndex = value; }
    long long GetStartStack() const { return m_llStartStack; }
    void SetStartStack(long long value) { m_llStartStack = value; }
    long long GetBuyIn() const { return m_llBuyIn; }
    void SetBuyIn(long long value) { m_llBuyIn = value; }
    long long GetBuyInFee() const { return m_llBuyInFee; }
    void SetBuyInFee(long long value) { m_llBuyInFee = value; }
    // 0 for a sit-and-go.
    long long GetStartDate() const { return m_llStartDate; }
    void SetStartDate(long long value) { m_llStartDate = value; }
    long long GetPointsCost() const { return m_llPointsCost; }
    void SetPointsCost(long long value) { m_llPointsCost = value; }
    long long GetPointsFee() const { return m_llPointsFee; }
    void SetPointsFee(long long value) { m_llPointsFee = value; }
    long long GetJackPotFee() const { return m_llJackPotFee; }
    void SetJackPotFee(long long value) { m_llJackPotFee = value; }
    long long GetPointsJackpotFee() const { return m_llPointsJackpotFee; }
    void SetPointsJackpotFee(long long value) { m_llPointsJackpotFee = value; }
    virtual long long GetAllowedVipLevels() const { return m_llAllowedVipLevels; }
    virtual void SetAllowedVipLevels(long long value) { m_llAllowedVipLevels = value; }
    long long GetCommonGroup() const { return m_llCommonGroup; }
    void SetCommonGroup(long long value) { m_llCommonGroup = value; }
    long long GetGurantedPrize() const { return m_llGuaranteedPrize; }
    void SetGurantedPrize(long long value) { m_llGuaranteedPrize = value; }
    long long GetMainEventCode() const { return m_llMainEventCode; }
    void SetMainEventCode(long long value) { m_llMainEventCode = value; }
    long long GetKnockOutFee() const { return m_llKnockOutFee; }
    void SetKnockOutFee(long long value) { m_llKnockOutFee = value; }
    long long GetPrizePool() const { return m_llPrizePool; }
    void SetPrizePool(long long value) { m_llPrizePool = value; }
    long long GetKnockOutProgressionFactor() const { return m_llKnockOutProgressionFactor; }
    void SetKnockOutProgressionFactor(long long value) { m_llKnockOutProgressionFactor = value; }
    long long GetResgistrationStartDate() const { return m_llRegistrationStartDate; }
    void SetResgistrationStartDate(long long value) { m_llRegistrationStartDate = value; }
    long long GetResgistrationEndDate() const { return m_llRegistrationEndDate; }
    void SetResgistrationEndDate(long long value) { m_llRegistrationEndDate = value; }
    bool IsRebuyAddonAllowed() const { return m_bRebuyAddonAllowed; }
    void SetRebuyAddonAllowed(bool value) { m_bRebuyAddonAllowed = value; }
    // Late registration configured, and open now.
    bool GetLateRegistration() const { return m_bLateRegistration; }
    void SetLateRegistration(bool value) { m_bLateRegistration = value; }
    bool GetLateRegistrationStatus() const { return m_bLateRegistrationStatus; }
    void SetLateRegistrationStatus(bool value) { m_bLateRegistrationStatus = value; }
    bool GetRestrictedForBeginners() const { return m_bRestrictedForBeginners; }
    void SetRestrictedForBeginners(bool value) { m_bRestrictedForBeginners = value; }
    bool GetPasswordProtected() const { return m_bPasswordProtected; }
    void SetPasswordProtected(bool value) { m_bPasswordProtected = value; }
    bool GetAttachedJackpot() const { return m_bAttachedJackpot; }
    void SetAttachedJackpot(bool value) { m_bAttachedJackpot = value; }
    bool GetSplashPotActive() const { return m_bSplashPotActive; }
    void SetSplashPotActive(bool value) { m_bSplashPotActive = value; }
    bool GetAddonConfigured() const { return m_bAddonConfigured; }
    void SetAddonConfigured(bool value) { m_bAddonConfigured = value; }
    int GetSrjType() const { return m_iSrjType; }
    void SetSrjType(int value) { m_iSrjType = value; }
    bool GetSpeedMode() const { return m_bSpeedMode; }
    void SetSpeedMode(bool value) { m_bSpeedMode = value; }
    bool GetReEntry() const { return m_bReEntry; }
    void SetReEntry(bool value) { m_bReEntry = value; }
    bool GetMultipleEntry() const { return m_bMultipleEntry; }
    void SetMultipleEntry(bool value) { m_bMultipleEntry = value; }
    bool GetShootout() const { return m_bShootout; }
    void SetShootout(bool value) { m_bShootout = value; }
    // True for real money.
    bool GetMode() const { return m_bMode; }
    void SetMode(bool value) { m_bMode = value; }
    bool IsSatellite() const { return m_bSatellite; }
    void SetSatellite(bool value) { m_bSatellite = value; }
    bool GetPrizePoolSplitFlag() const { return m_bPrizePoolSplit; }
    void SetPrizePoolSplitFlag(bool value) { m_bPrizePoolSplit = value; }
    bool HasKnockoutJackpot() const { return m_bKnockoutJackpot; }
    void SetKnockoutJackpot(bool value) { m_bKnockoutJackpot = value; }
    bool HasBountyJackpot() const { return m_bBountyJackpot; }
    void SetBountyJackpot(bool value) { m_bBountyJackpot = value; }
    bool IsPaused() const { return m_bPaused; }
    void SetIsTournyPaused(bool value) { m_bPaused = value; }
    bool GetShowAllinOdds() const { return m_bShowAllinOdds; }
    void SetShowAllinOdds(bool value) { m_bShowAllinOdds = value; }
    bool GetVariableLength() const { return m_bVariableLength; }
    void SetVariableLength(bool value) { m_bVariableLength = value; }
    bool GetEnableCasinoSidegamesDuringBreak() const { return m_bCasinoSidegamesDuringBreak; }
    void SetEnableCasinoSidegamesDuringBreak(bool value) { m_bCasinoSidegamesDuringBreak = value; }
    bool GetEnableRegisterConfirmationPopup() const { return m_bRegisterConfirmationPopup; }
    void SetEnableRegisterConfirmationPopup(bool value) { m_bRegisterConfirmationPopup = value; }
    int GetPlayersToBeDropped() const { return m_iPlayersToBeDropped; }
    void SetPlayersToBeDropped(int value) { m_iPlayersToBeDropped = value < 0 ? 0 : value; }
    int GetTournamentFinishAtLevel() const { return m_iTournamentFinishAtLevel; }
    void SetTournamentFinishAtLevel(int value) { m_iTournamentFinishAtLevel = value; }
    bool GetPlayersToBeDroppedEnabled() const { return m_bPlayersToBeDroppedEnabled; }
    void SetPlayersToBeDroppedEnabled(bool value) { m_bPlayersToBeDroppedEnabled = value; }
    void SetDefaultTournamentName(const std::string& value) { m_sDefaultName = value; }
    const std::string& GetCurrency() const { return m_sCurrency; }
    void SetCurrency(const std::string& value) { m_sCurrency = value; }
    const std::string& GetUniqueGameIdentifier() const { return m_sUniqueGameIdentifier; }
    void SetUniqueGameIdentifier(const std::string& value) { m_sUniqueGameIdentifier = value; }

    // Names by language code, with the guaranteed-amount tag filled in.
    const std::map<std::string, std::string>& GetTournamentNamesList() const { return m_mapNames; }
    void AddTournamentName(const std::string& language, const std::string& text);
    void ClearTournamentNamesList() { m_mapNames.clear(); }
    bool CheckTournamentNameExist(const std::string& language) const { return m_mapNames.count(language) > 0; }
    std::string GetTournamentNameByLanguageCode(const std::string& language) const;
    // The name in the language, else in English, else the default name.
    std::string GetTournamentName(const std::string& language) const;
    void SetRegisterConfirmPopupTranslations(const std::map<std::string, std::string>& texts) { m_mapConfirmTexts = texts; }
    // Falls back to English, then to the text id the caller translates.
    std::string GetRegisterConfirmPopupTranslation(const std::string& language) const;

    int GetStartType() const { return m_iStartType; }
    void SetStartType(int value) { m_iStartType = value; }
    int GetTourStartDelayType() const { return m_iStartDelayType; }
    void SetTourStartDelayType(int value) { m_iStartDelayType = value; }
    bool GetRespinAvailable() const { return m_bRespinAvailable; }
    void SetRespinAvailable(bool value) { m_bRespinAvailable = value; }
    int GetDelayPlayersNeededToStart() const { return m_iDelayPlayersNeededToStart; }
    void SetDelayPlayersNeededToStart(int value) { m_iDelayPlayersNeededToStart = value; }
    long long GetDelayEndTime() const { return m_llDelayEndTime; }
    void SetDelayEndTime(long long value) { m_llDelayEndTime = value; }
    long long GetOriginalStartDate() const { return m_llOriginalStartDate; }
    void SetOriginalStartDate(long long value) { m_llOriginalStartDate = value; }
    bool GetUnregisterNotAllowed() const { return m_bUnregisterNotAllowed; }
    void SetUnregisterNotAllowed(bool value) { m_bUnregisterNotAllowed = value; }
    EPrizeType GetPrizeType() const { return m_ePrizeType; }
    void SetPrizeType(EPrizeType value) { m_ePrizeType = value; }

    // Codes of the tokens accepted as buy-in, in push order.
    const std::vector<long long>& GetTournamentTokenCodes() const { return m_vecTokenCodes; }
    long long GetTournamentTokenCode(int index) const
    {
        return (index < 0 || index >= int(m_vecTokenCodes.size())) ? 0 : m_vecTokenCodes[size_t(index)];
    }
    int GetTournamentTokensSizeCode() const { return int(m_vecTokenCodes.size()); }
    void AddTournamentTokenCode(long long code) { m_vecTokenCodes.push_back(code); }
    void ClearTournamentTokenCode() { m_vecTokenCodes.clear(); }

    const std::vector<long long>& GetBingoTemplatesCodes() const { return m_vecBingoTemplates; }
    void SetBingoTemplatesCodes(const std::vector<long long>& codes) { m_vecBingoTemplates = codes; }
    const std::vector<STournamentBreakData>& GetTournamentBreaks() const { return m_vecBreaks; }
    void SetTournamentBreaks(const std::vector<STournamentBreakData>& breaks) { m_vecBreaks = breaks; }
    long long GetCurrentLevelEndTime() const { return m_llCurrentLevelEndTime; }
    void SetCurrentLevelEndTime(long long value) { m_llCurrentLevelEndTime = value; }
    long long GetPrizepoolLeft() const { return m_llPrizepoolLeft; }
    void SetPrizepoolLeft(long long value) { m_llPrizepoolLeft = value; }
    bool GetPrizepoolLeftHasExtraPrize() const { return m_bPrizepoolLeftHasExtraPrize; }
    void SetPrizepoolLeftHasExtraPrize(bool value) { m_bPrizepoolLeftHasExtraPrize = value; }
    long long GetPresumableDuration() const { return m_llPresumableDuration; }
    void SetPresumableDuration(long long value) { m_llPresumableDuration = value; }
    EPrizeType GetICMPrizeType() const { return m_eICMPrizeType; }
    void SetICMPrizeType(EPrizeType value) { m_eICMPrizeType = value; }
    bool GetDealPhase() const { return m_bDealPhase; }
    void SetDealPhase(bool value) { m_bDealPhase = value; }
    bool GetDealMade() const { return m_bDealMade; }
    void SetDealMade(bool value) { m_bDealMade = value; }

    const CPrizeItem& GetKalviraPrize() const { return m_KalviraPrize; }
    void SetKalviraPrizeString(const std::string& value) { m_KalviraPrize.SetStringValue(value); }
    void SetKalviraPrizeType(EPrizeType value) { m_KalviraPrize.SetPrizeType(value); }
    void SetKalviraPrizeAmount(long long value) { m_KalviraPrize.SetNumericValue(value); }
    void SetKalviraPrizeCurrency(const std::string& value) { m_KalviraPrize.SetCurrency(value); }

    const std::map<long long, CJackpotGridDetails>& GetJackpotData() const { return m_mapJackpots; }
    // The first name and type of a code stay.
    void AddJackpot(long long code, int type, std::string name) { m_mapJackpots.try_emplace(code, code, type, std::move(name)); }

    const std::vector<int>& GetPromoTags() const { return m_vecPromoTags; }
    void SetPromoTags(const std::vector<int>& tags) { m_vecPromoTags = tags; }
    int GetTournamentGameType() const { return m_iTournamentGameType; }
    void SetTournamentGameType(int value) { m_iTournamentGameType = value; }
    bool GetDirectRegistrationAllowed() const { return m_bDirectRegistrationAllowed; }
    void SetDirectRegistrationAllowed(bool value) { m_bDirectRegistrationAllowed = value; }
    const std::string& GetCustomTableTheme() const { return m_sCustomTableTheme; }
    void SetCustomTableTheme(const std::string& value) { m_sCustomTableTheme = value; }
    const std::string& GetAnimatedBackground() const { return m_sAnimatedBackground; }
    void SetAnimatedBackground(const std::string& value) { m_sAnimatedBackground = value; }
    const std::string& GetTilesUrl() const { return m_sTilesUrl; }
    void SetTilesUrl(const std::string& value) { m_sTilesUrl = value; }
    int GetDisplayPriority() const { return m_iDisplayPriority; }
    void SetDisplayPriority(int value) { m_iDisplayPriority = value; }
    bool GetBestStackForwardFlight() const { return m_bBestStackForwardFlight; }
    void SetBestStackForwardFlight(bool value) { m_bBestStackForwardFlight = value; }
    bool GetStackBuilderFlight() const { return m_bStackBuilderFlight; }
    void SetStackBuilderFlight(bool value) { m_bStackBuilderFlight = value; }
    int GetMainFlightRegistrations() const { return m_iMainFlightRegistrations; }
    void SetMainFlightRegistrations(int value) { m_iMainFlightRegistrations = value; }
    int GetMainFlightAllowedRegistrations() const { return m_iMainFlightAllowedRegistrations; }
    void SetMainFlightAllowedRegistrations(int value) { m_iMainFlightAllowedRegistrations = value; }
    int GetLRFreeSeats() const { return m_iLRFreeSeats; }
    void SetLRFreeSeats(int value) { m_iLRFreeSeats = value; }
    int GetLRPlayersLeft() const { return m_iLRPlayersLeft; }
    void SetLRPlayersLeft(int value) { m_iLRPlayersLeft = value; }
    int GetTournamentMaxRounds() const { return m_iTournamentMaxRounds; }
    void SetTournamentMaxRounds(int value) { m_iTournamentMaxRounds = value; }
    bool GetIsFastProgress() const { return m_bFastProgress; }
    void SetIsFastProgress(bool value) { m_bFastProgress = value; }
    bool GetIsMysteryBountyTournament() const { return m_bMysteryBounty; }
    void SetIsMysteryBountyTournament(bool value) { m_bMysteryBounty = value; }
    int GetTournamentBackgroundTheme() const { return m_iBackgroundTheme; }
    void SetTournamentBackgroundTheme(int value) { m_iBackgroundTheme = value; }
    bool GetIsBountyInTournamentMoney() const { return m_bBountyInTournamentMoney; }
    void SetIsBountyInTournamentMoney(bool value) { m_bBountyInTournamentMoney = value; }
    int GetActiveEntries() const { return m_iActiveEntries; }
    void SetActiveEntries(int value) { m_iActiveEntries = value; }
    const std::string& GetGridImageUrl() const { return m_sGridImageUrl; }
    void SetGridImageUrl(const std::string& value) { m_sGridImageUrl = value; }
    int GetMysteryBountyStartType() const { return m_iMysteryBountyStartType; }
    void SetMysteryBountyStartType(int value) { m_iMysteryBountyStartType = value; }
    int GetMysteryBountyStartAfterLevel() const { return m_iMysteryBountyStartAfterLevel; }
    void SetMysteryBountyStartAfterLevel(int value) { m_iMysteryBountyStartAfterLevel = value; }
    bool GetUseFinalTableSize() const { return m_bUseFinalTableSize; }
    void SetUseFinalTableSize(bool value) { m_bUseFinalTableSize = value; }
    int GetFinalTableSize() const { return m_iFinalTableSize; }
    void SetFinalTableSize(int value) { m_iFinalTableSize = value; }
    const std::string& GetFinalTableTheme() const { return m_sFinalTableTheme; }
    void SetFinalTableTheme(const std::string& value) { m_sFinalTableTheme = value; }
    bool GetIsFinalTable() const { return m_bIsFinalTable; }
    void SetIsFinalTable(bool value) { m_bIsFinalTable = value; }
    bool GetIsLiveTournament() const { return m_bIsLiveTournament; }
    void SetIsLiveTournament(bool value) { m_bIsLiveTournament = value; }
    const STournamentLevelData& GetCurrentLevelData() const { return m_CurrentLevel; }
    void SetCurrentLevelData(const STournamentLevelData& level) { m_CurrentLevel = level; }

    // Derived from the values above at the time of the call.
    bool IsUpcoming() const { return m_iState == ETS_UPCOMING; }
    bool IsRegistering() const { return m_iState == ETS_REGISTERING; }
    bool IsRunning() const { return m_iState == ETS_RUNNING || m_iState == ETS_GATHERING; }
    bool IsLateRegistration() const { return m_bLateRegistration && m_bLateRegistrationStatus && m_iState == ETS_RUNNING; }
    bool IsFinished() const
    {
        return m_iState == ETS_FINISHED || m_iState == ETS_CANCELLED || m_iState == ETS_INTERRUPTED ||
               m_iState == ETS_CANCELLING || m_iState == ETS_FROZEN;
    }
    bool IsPKO() const { return m_llKnockOutFee > 0; }
    bool IsMysteryBountyDay1() const { return m_bMysteryBounty && m_llMainEventCode != 0; }
    bool IsFreeRoll() const
    {
        return m_llBuyIn == 0 && m_llKnockOutFee == 0 && m_llBuyInFee == 0 && m_llPointsCost == 0 && m_llPointsFee == 0;
    }

private:
    int m_iMaxPlayers = 0;
    int m_iMinPlayers = 0;
    int m_iRegisteredPlayers = 0;
    int m_iTotalPlayers = 0;
    int m_iState = -1;
    int m_iGameType = 0;
    int m_iBetType = 0;
    int m_iBuyInType = 0;
    int m_iLevelDuration = 0;
    int m_iTableSize = 0;
    int m_iReservationCount = 0;
    int m_iMaxAddonCount = 0;
    int m_iAddOnBreakAfterLevel = 0;
    int m_iColorIndex = 0;
    long long m_llStartStack = 0;
    long long m_llBuyIn = 0;
    long long m_llBuyInFee = 0;
    long long m_llStartDate = 0;
    long long m_llPointsCost = 0;
    long long m_llPointsFee = 0;
    long long m_llJackPotFee = 0;
    long long m_llPointsJackpotFee = 0;
    long long m_llAllowedVipLevels = 0;
    long long m_llCommonGroup = 0;
    long long m_llGuaranteedPrize = 0;
    long long m_llMainEventCode = 0;
    long long m_llKnockOutFee = 0;
    long long m_llPrizePool = 0;
    long long m_llKnockOutProgressionFactor = 0;
    long long m_llRegistrationStartDate = 0;
    long long m_llRegistrationEndDate = 0;
    bool m_bRebuyAddonAllowed = false;
    bool m_bLateRegistration = false;
    bool m_bLateRegistrationStatus = false;
    bool m_bRestrictedForBeginners = false;
    bool m_bPasswordProtected = false;
    bool m_bAttachedJackpot = false;
    bool m_bSplashPotActive = false;
    bool m_bAddonConfigured = false;
    int m_iSrjType = EST_NONE;
    bool m_bSpeedMode = false;
    bool m_bReEntry = false;
    bool m_bMultipleEntry = false;
    bool m_bShootout = false;
    bool m_bMode = true;
    bool m_bSatellite = false;
    bool m_bPrizePoolSplit = false;
    bool m_bKnockoutJackpot = false;
    bool m_bBountyJackpot = false;
    bool m_bPaused = false;
    bool m_bShowAllinOdds = false;
    bool m_bVariableLength = false;
    bool m_bCasinoSidegamesDuringBreak = false;
    bool m_bRegisterConfirmationPopup = false;
    int m_iPlayersToBeDropped = 0;
    int m_iTournamentFinishAtLevel = 0;
    bool m_bPlayersToBeDroppedEnabled = false;
    std::string m_sDefaultName;
    std::string m_sCurrency;
    std::string m_sUniqueGameIdentifier;
    std::map<std::string, std::string> m_mapNames;
    std::map<std::string, std::string> m_mapConfirmTexts;
    int m_iStartType = -1;
    int m_iStartDelayType = 0;
    bool m_bRespinAvailable = false;
    int m_iDelayPlayersNeededToStart = 0;
    long long m_llDelayEndTime = 0;
    long long m_llOriginalStartDate = 0;
    bool m_bUnregisterNotAllowed = false;
    EPrizeType m_ePrizeType = EPT_NONE;
    std::vector<long long> m_vecTokenCodes;
    std::vector<long long> m_vecBingoTemplates;
    std::vector<STournamentBreakData> m_vecBreaks;
    long long m_llCurrentLevelEndTime = 0;
    long long m_llPrizepoolLeft = 0;
    bool m_bPrizepoolLeftHasExtraPrize = false;
    long long m_llPresumableDuration = 0;
    EPrizeType m_eICMPrizeType = EPT_NONE;
    bool m_bDealPhase = false;
    bool m_bDealMade = false;
    CPrizeItem m_KalviraPrize;
    std::map<long long, CJackpotGridDetails> m_mapJackpots;
    std::vector<int> m_vecPromoTags;
    int m_iTournamentGameType = ETGT_UNKNOWN;
    bool m_bDirectRegistrationAllowed = false;
    std::string m_sCustomTableTheme;
    std::string m_sAnimatedBackground;
    std::string m_sTilesUrl;
    int m_iDisplayPriority = 0;
    bool m_bBestStackForwardFlight = false;
    bool m_bStackBuilderFlight = false;
    int m_iMainFlightRegistrations = 0;
    int m_iMainFlightAllowedRegistrations = 0;
    int m_iLRFreeSeats = 0;
    int m_iLRPlayersLeft = 0;
    int m_iTournamentMaxRounds = 0;
    bool m_bFastProgress = false;
    bool m_bMysteryBounty = false;
    int m_iBackgroundTheme = 0;
    bool m_bBountyInTournamentMoney = false;
    int m_iActiveEntries = 0;
    std::string m_sGridImageUrl;
    int m_iMysteryBountyStartType = 0;
    int m_iMysteryBountyStartAfterLevel = 0;
    bool m_bUseFinalTableSize = false;
    int m_iFinalTableSize = 0;
    std::string m_sFinalTableTheme;
    bool m_bIsFinalTable = false;
    bool m_bIsLiveTournament = false;
    STournamentLevelData m_CurrentLevel;
};
