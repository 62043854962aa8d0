#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Records/CJackpotsData.h"
#include "PokerCommon/Records/CPointsTypeData.h"
#include "PokerCommon/Records/SUrlPack.h"
#include "PokerCommon/Records/ETableStyleType.h"
#include "notifications/Table/STableThemeEditorTableData.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class QTimer;

// Everything a new table window needs before its first request (id 404),
// delivered synchronously before its create notification. Enumerated fields
// are held as their 32-bit values; the comment names the enumeration.
class CPrecreateTableNotification : public CPokerSharedNotification
{
public:
    static CPrecreateTableNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPrecreateTableNotification(id, type, code);
    }
    static void Destruct(CPrecreateTableNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPrecreateTableNotification"; }

    virtual void SetTableName(const std::string& value) { m_sTableName = value; }
    virtual const std::string& GetTableName() const { return m_sTableName; }
    virtual void SetTableCode(long long value) { m_sTableCode = std::to_string(value); }
    virtual const std::string& GetTableCode() const { return m_sTableCode; }
    virtual void SetNickName(const std::string& value) { m_sNickName = value; }
    virtual const std::string& GetNickName() const { return m_sNickName; }
    virtual void SetCurrency(const std::string& value) { m_sCurrency = value; }
    virtual const std::string& GetCurrency() const { return m_sCurrency; }
    virtual void SetPlayerCurrency(const std::string& value) { m_sPlayerCurrency = value; }
    virtual const std::string& GetPlayerCurrency() const { return m_sPlayerCurrency; }
    virtual void SetLumitsCurrencyShort(const std::string& value) { m_sLumitsCurrencyShort = value; }
    virtual const std::string& GetLumitsCurrencyShort() const { return m_sLumitsCurrencyShort; }
    virtual void SetTableGameType(int value) { m_eTableGameType = value; }  // ETableGametype
    virtual int GetTableGametype() const { return m_eTableGameType; }
    virtual void SetTableBetType(int value) { m_eTableBetType = value; }  // EBetType
    virtual int GetTableBetType() const { return m_eTableBetType; }
    virtual void SetTourneyType(int value) { m_eTourneyType = value; }  // ETourStartType
    virtual int GetTourneyType() const { return m_eTourneyType; }
    virtual void SetCommonGroup(long long value) { m_llCommonGroup = value; }
    virtual long long GetCommonGroup() const { return m_llCommonGroup; }
    virtual void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    virtual long long GetTournamentCode() const { return m_llTournamentCode; }
    virtual void SetTournamentBuyIn(long long value) { m_llTournamentBuyIn = value; }
    virtual long long GetTournamentBuyIn() const { return m_llTournamentBuyIn; }
    virtual void SetTournamentPlayersLeftToStart(int value) { m_iTournamentPlayersLeftToStart = value; }
    virtual int GetTournamentPlayersLeftToStart() const { return m_iTournamentPlayersLeftToStart; }
    virtual void SetMinBuyIn(long long value) { m_llMinBuyIn = value; }
    virtual long long GetMinBuyIn() const { return m_llMinBuyIn; }
    virtual void SetMaxBuyIn(long long value) { m_llMaxBuyIn = value; }
    virtual long long GetMaxBuyIn() const { return m_llMaxBuyIn; }
    virtual void SetMinBet(long long value) { m_llMinBet = value; }
    virtual long long GetMinBet() const { return m_llMinBet; }
    virtual void SetMaxBet(long long value) { m_llMaxBet = value; }
    virtual long long GetMaxBet() const { return m_llMaxBet; }
    virtual void SetTicketIdToUse(long long value) { m_llTicketIdToUse = value; }
    virtual long long GetTicketIdToUse() const { return m_llTicketIdToUse; }
    virtual void SetSeatIndex(int value) { m_iSeatIndex = value; }
    virtual int GetSeatIndex() const { return m_iSeatIndex; }
    virtual void SetSpeedMode(bool value) { m_bSpeedMode = value; }
    virtual bool IsSpeedMode() const { return m_bSpeedMode; }
    virtual void SetSpeedTableRestoreSession(bool value) { m_bSpeedTableRestoreSession = value; }
    virtual bool GetSpeedTableRestoreSession() const { return m_bSpeedTableRestoreSession; }
    virtual void SetVirtualSpeedTable(bool value) { m_bVirtualSpeedTable = value; }
    virtual bool IsVirtualSpeedTable() const { return m_bVirtualSpeedTable; }
    virtual void SetSitoutSpeedTable(bool value) { m_bSitoutSpeedTable = value; }
    virtual bool IsSitoutSpeedTable() const { return m_bSitoutSpeedTable; }
    virtual void SetShootoutMode(bool value) { m_bShootoutMode = value; }
    virtual bool IsShootoutMode() const { return m_bShootoutMode; }
    virtual void SetSRJType(int value) { m_eSRJType = value; }  // ESrjType
    virtual int GetSRJType() const { return m_eSRJType; }
    virtual void SetSmallBlind(long long value) { m_llSmallBlind = value; }
    virtual long long GetSmalBllind() const { return m_llSmallBlind; }
    virtual void SetBigBlind(long long value) { m_llBigBlind = value; }
    virtual long long GetBigBlind() const { return m_llBigBlind; }
    virtual void SetRealBalance(long long value) { m_llRealBalance = value; }
    virtual long long GetRealBalance() const { return m_llRealBalance; }
    virtual void SetTournamentMoneyBalance(long long value) { m_llTournamentMoneyBalance = value; }
    virtual long long GetTournamentMoneyBalance() const { return m_llTournamentMoneyBalance; }
    virtual void SetFunBalance(long long value) { m_llFunBalance = value; }
    virtual long long GetFunBalance() const { return m_llFunBalance; }
    virtual void SetRememberBuyIn(bool value) { m_bRememberBuyIn = value; }
    virtual bool GetRememberBuyIn() const { return m_bRememberBuyIn; }
    virtual void SetSavedBuyIn(long long value) { m_llSavedBuyIn = value; }
    virtual long long GetSavedBuyIn() const { return m_llSavedBuyIn; }
    virtual void SetShowAutoBBDialog(bool value) { m_bShowAutoBBDialog = value; }
    virtual bool GetShowAutoBBDialog() const { return m_bShowAutoBBDialog; }
    virtual void SetShowBuyInDialog(bool value) { m_bShowBuyInDialog = value; }
    virtual bool GetShowBuyInDialog() const { return m_bShowBuyInDialog; }
    virtual void SetShowTourWelcomeDialog(bool value) { m_bShowTourWelcomeDialog = value; }
    virtual bool GetShowTourWelcomeDialog() const { return m_bShowTourWelcomeDialog; }
    virtual void SetShowCloseTableOnBBDialog(bool value) { m_bShowCloseTableOnBBDialog = value; }
    virtual bool GetShowCloseTableOnBBDialog() const { return m_bShowCloseTableOnBBDialog; }
    virtual void SetShowCloseWLDialog(bool value) { m_bShowCloseWLDialog = value; }
    virtual bool GetShowCloseWLDialog() const { return m_bShowCloseWLDialog; }
    virtual void SetRebuyAddonInfoDialogMask(int value) { m_eRebuyAddonInfoDialogMask = value; }  // ERebuyAddonInfoDialogMask
    virtual int GetRebuyAddonInfoDialogMask() const { return m_eRebuyAddonInfoDialogMask; }
    virtual void SetMaxRebuyCount(int value) { m_iMaxRebuyCount = value; }
    virtual int GetMaxRebuyCount() const { return m_iMaxRebuyCount; }
    virtual void SetMaxAddonCount(int value) { m_iMaxAddonCount = value; }
    virtual int GetMaxAddonCount() const { return m_iMaxAddonCount; }
    virtual void SetRebuyCount(long long value) { m_llRebuyCount = value; }
    virtual long long GetRebuyCount() const { return m_llRebuyCount; }
    virtual void SetAddonCount(long long value) { m_llAddonCount = value; }
    virtual long long GetAddonCount() const { return m_llAddonCount; }
    virtual void SetRegistrationCode(long long value) { m_llRegistrationCode = value; }
    virtual long long GetRegistrationCode() const { return m_llRegistrationCode; }
    virtual void SetSpeedRoomCode(long long value) { m_llSpeedRoomCode = value; }
    virtual long long GetSpeedRoomCode() const { return m_llSpeedRoomCode; }
    virtual void SetRebuyThresholdFixed(long long value) { m_llRebuyThresholdFixed = value; }
    virtual long long GetRebuyThresholdFixed() const { return m_llRebuyThresholdFixed; }
    virtual void SetRebuyThresholdLevel(long long value) { m_llRebuyThresholdLevel = value; }
    virtual long long GetRebuyThresholdLevel() const { return m_llRebuyThresholdLevel; }
    virtual void SetAnte(long long value) { m_llAnte = value; }
    virtual long long GetAnte() const { return m_llAnte; }
    virtual void SetBringIn(long long value) { m_llBringIn = value; }
    virtual long long GetBringIn() const { return m_llBringIn; }
    virtual void SetRebuyMethod(int value) { m_iRebuyMethod = value; }
    virtual int GetRebuyMethod() const { return m_iRebuyMethod; }
    virtual void SetRebuyAmount(long long value) { m_llRebuyAmount = value; }
    virtual long long GetRebuyAmount() const { return m_llRebuyAmount; }
    virtual long long GetRebuyChips() const { return m_llRebuyChips; }
    virtual void SetRebuyChips(long long value) { m_llRebuyChips = value; }
    virtual void SetRebuyPointsAmount(long long value) { m_llRebuyPointsAmount = value; }
    virtual long long GetRebuyPointsAmount() const { return m_llRebuyPointsAmount; }
    virtual void SetRebuyFee(long long value) { m_llRebuyFee = value; }
    virtual long long GetRebuyFee() const { return m_llRebuyFee; }
    virtual void SetManualRebuyBtnTimeOut(long long value) { m_llManualRebuyBtnTimeOut = value; }
    virtual long long GetManualRebuyBtnTimeOut() const { return m_llManualRebuyBtnTimeOut; }
    virtual void SetLevel(int value) { m_iLevel = value; }
    virtual int GetLevel() const { return m_iLevel; }
    virtual void SetFunTable(bool value) { m_bFunTable = value; }
    virtual bool GetIsFunTable() const { return m_bFunTable; }
    virtual void SetTableUrls(const UrlPacksById& value) { m_mapTableUrls = value; }
    virtual const UrlPacksById& GetTableUrls() const { return m_mapTableUrls; }
    virtual void SetBonusPercent(int value) { m_iBonusPercent = value; }
    virtual int GetBonusPercent() const { return m_iBonusPercent; }
    virtual void SetBonusNextRelease(const std::string& value) { m_sBonusNextRelease = value; }
    virtual const std::string& GetBonusNextRelease() const { return m_sBonusNextRelease; }
    virtual void SetPointsSymbol(const std::string& value) { m_sPointsSymbol = value; }
    virtual const std::string& GetPointsSymbol() const { return m_sPointsSymbol; }
    virtual void SetActiveBonus(bool value) { m_bActiveBonus = value; }
    virtual bool GetActiveBonus() const { return m_bActiveBonus; }
    virtual int GetMaxPlayers() const { return m_iMaxPlayers; }
    virtual void SetMaxPlayers(int value) { m_iMaxPlayers = value; }
    virtual void SetMinPlayers(int value) { m_iMinPlayers = value; }
    virtual int GetMinPlayers() const { return m_iMinPlayers; }
    virtual int GetMaxEntries() const { return m_iMaxEntries; }
    virtual void SetMaxEntries(int value) { m_iMaxEntries = value; }
    virtual void SetRegMethod(int value) { m_eRegMethod = value; }  // ERegistrationMethod
    virtual int GetRegMethod() const { return m_eRegMethod; }
    virtual void SetTourCurrencyRate(double value) { m_dTourCurrencyRate = value; }
    virtual double GetTourCurrencyRate() const { return m_dTourCurrencyRate; }
    virtual void SetTurbo(bool value) { m_bTurbo = value; }
    virtual bool GetTurbo() const { return m_bTurbo; }
    virtual void SetSupportsRiT(bool value) { m_bSupportsRiT = value; }
    virtual bool GetSupportsRiT() const { return m_bSupportsRiT; }
    virtual bool GetSupportAICT() const { return m_bSupportAICT; }
    virtual void SetSupportAICT(bool value) { m_bSupportAICT = value; }
    virtual void SetPanicButtonEnabled(bool value) { m_bPanicButtonEnabled = value; }
    virtual bool GetPanicButtonEnabled() const { return m_bPanicButtonEnabled; }
    virtual void SetPanicSelfExcludeTime(long long value) { m_llPanicSelfExcludeTime = value; }
    virtual long long GetPanicSelfExcludeTime() const { return m_llPanicSelfExcludeTime; }
    virtual void SetIsFavorites(bool value) { m_bIsFavorites = value; }
    virtual bool GetIsFavorites() const { return m_bIsFavorites; }
    virtual void SetAutoCenter(bool value) { m_bAutoCenter = value; }
    virtual bool GetAutoCenter() const { return m_bAutoCenter; }
    virtual void SetHHReplayerFlag(bool value) { m_bHHReplayerFlag = value; }
    virtual bool GetHHReplayerFlag() const { return m_bHHReplayerFlag; }
    virtual void SetClientVersion(const std::string& value) { m_sClientVersion = value; }
    virtual const std::string& GetClientVersion() const { return m_sClientVersion; }
    virtual void SetRegulation(int value) { m_eRegulation = value; }  // ERegulation
    virtual int GetRegulation() const { return m_eRegulation; }
    virtual void SetNCG(const std::string& value) { m_sNCG = value; }
    virtual const std::string& GetNCG() const { return m_sNCG; }
    virtual void SetCF(const std::string& value) { m_sCF = value; }
    virtual const std::string& GetCF() const { return m_sCF; }
    virtual void SetParticipationADM(const std::string& value) { m_sParticipationADM = value; }
    virtual const std::string& GetParticipationADM() const { return m_sParticipationADM; }
    virtual void SetADM(const std::string& value) { m_sADM = value; }
    virtual const std::string& GetADM() const { return m_sADM; }
    virtual void SetAutoTopUpChecked(bool value) { m_bAutoTopUpChecked = value; }
    virtual bool GetAutoTopUpChecked() const { return m_bAutoTopUpChecked; }
    virtual void SetAutoTopUpRememberedState(int value) { m_eAutoTopUpRememberedState = value; }  // ETableAutoTopUpState
    virtual int GetAutoTopUpRememberedState() const { return m_eAutoTopUpRememberedState; }
    virtual void SetTheme(int value) { m_iTheme = value; }
    virtual int GetTheme() const { return m_iTheme; }
    virtual void SetAddonMethod(int value) { m_iAddonMethod = value; }
    virtual int GetAddonMethod() const { return m_iAddonMethod; }
    virtual long long GetAddonChips() const { return m_llAddonChips; }
    virtual void SetAddonChips(long long value) { m_llAddonChips = value; }
    virtual void SetShowStopAddonRebuyDialog(bool value) { m_bShowStopAddonRebuyDialog = value; }
    virtual bool GetShowStopAddonRebuyDialog() const { return m_bShowStopAddonRebuyDialog; }
    virtual void SetShowMergedEntriesDialog(bool value) { m_bShowMergedEntriesDialog = value; }
    virtual bool GetShowMergedEntriesDialog() const { return m_bShowMergedEntriesDialog; }
    virtual bool IsTournyPaused() const { return m_bTournyPaused; }
    virtual void SetIsTournyPaused(bool value) { m_bTournyPaused = value; }
    virtual void SetUsePoints(int value) { m_iUsePoints = value; }
    virtual int GetUsePoints() const { return m_iUsePoints; }
    virtual void SetPointsString(const std::string& value) { m_sPointsString = value; }
    virtual const std::string& GetPointsString() const { return m_sPointsString; }
    virtual void SetLoginTimer(QTimer* value) { m_pLoginTimer = value; }
    virtual QTimer* GetLoginTimer() const { return m_pLoginTimer; }
    virtual void SetCommonTimer(QTimer* value) { m_pCommonTimer = value; }
    virtual QTimer* GetCommonTimer() const { return m_pCommonTimer; }
    virtual void SetShowDropoutMessage(bool value) { m_bShowDropoutMessage = value; }
    virtual bool GetShowDropoutMessage() const { return m_bShowDropoutMessage; }
    virtual void SetGamingContext(long long value) { m_llGamingContext = value; }
    virtual long long GetGamingContext() const { return m_llGamingContext; }
    virtual void SetShowAllInOdds(bool value) { m_bShowAllInOdds = value; }
    virtual bool GetShowAllInOdds() const { return m_bShowAllInOdds; }
    virtual const std::string& GetStartTournamentMessage() const { return m_sStartTournamentMessage; }
    virtual void SetStartTournamentMessage(const std::string& value) { m_sStartTournamentMessage = value; }
    virtual const std::map<std::string, std::string>& GetStartTournamentMessageTags() const { return m_mapStartTournamentMessageTags; }
    virtual void SetStartTournamentMessageTags(const std::map<std::string, std::string>& value) { m_mapStartTournamentMessageTags = value; }
    virtual void SetWaitingTableFlag(bool value) { m_bWaitingTableFlag = value; }
    virtual bool GetWaitingTableFlag() const { return m_bWaitingTableFlag; }
    virtual void SetAvatarIDFromAccInfo(int value) { m_iAvatarIDFromAccInfo = value; }
    virtual int GetAvatarIDFromAccInfo() const { return m_iAvatarIDFromAccInfo; }
    virtual void SetPromoAvatarKey(const std::string& value) { m_sPromoAvatarKey = value; }
    virtual const std::string& GetPromoAvatarKey() const { return m_sPromoAvatarKey; }
    virtual void SetPromoAvatarStage(int value) { m_ePromoAvatarStage = value; }  // EPromoAvatarStage
    virtual int GetPromoAvatarStage() const { return m_ePromoAvatarStage; }
    virtual void SetWaitingTableDefinedProperties(const std::set<std::string>& value) { m_setWaitingTableDefinedProperties = value; }
    virtual const std::set<std::string>& GetWaitingTableDefinedProperties() const { return m_setWaitingTableDefinedProperties; }
    virtual void SetWaitingTableDefinedPropertiesWithValues(const std::map<std::string, int>& value) { m_mapWaitingTableDefinedPropertiesWithValues = value; }
    virtual const std::map<std::string, int>& GetWaitingTableDefinedPropertiesWithValues() const { return m_mapWaitingTableDefinedPropertiesWithValues; }
    virtual void SetTicketCurrency(const std::string& value) { m_sTicketCurrency = value; }
    virtual const std::string& GetTicketCurrency() const { return m_sTicketCurrency; }
    virtual void SetSeatsNumberDefined(bool value) { m_bSeatsNumberDefined = value; }
    virtual bool GetSeatsNumberDefined() const { return m_bSeatsNumberDefined; }
    virtual bool GetHasTournamentLobbyInfo() const { return m_bHasTournamentLobbyInfo; }
    virtual void SetHasTournamentLobbyInfo(bool value) { m_bHasTournamentLobbyInfo = value; }
    virtual void SetActiveLanguage(const std::string& value) { m_sActiveLanguage = value; }
    virtual const std::string& GetActiveLanguage() const { return m_sActiveLanguage; }
    virtual void SetIsPKOTournament(bool value) { m_bIsPKOTournament = value; }
    virtual bool GetIsPKOTournament() const { return m_bIsPKOTournament; }
    virtual void SetPKOTournamnetProgressionFactor(long long value) { m_llPKOTournamnetProgressionFactor = value; }
    virtual long long GetPKOTournamnetProgressionFactor() const { return m_llPKOTournamnetProgressionFactor; }
    virtual int GetAddonBreakAfterLevel() const { return m_iAddonBreakAfterLevel; }
    virtual void SetAddonBreakAfterLevel(int value) { m_iAddonBreakAfterLevel = value; }
    virtual bool GetAddonConfigured() const { return m_bAddonConfigured; }
    virtual void SetAddonConfigured(bool value) { m_bAddonConfigured = value; }
    virtual void SetPlayersNickNames(const std::vector<std::string>& value) { m_vecPlayersNickNames = value; }
    virtual const std::vector<std::string>& GetPlayersNickNames() const { return m_vecPlayersNickNames; }
    virtual void SetCustomTableType(int value) { m_eCustomTableType = value; }  // ECustomTableTypes
    virtual int GetCustomTableType() const { return m_eCustomTableType; }
    virtual void SetClientTrackingID(const std::string& value) { m_sClientTrackingID = value; }
    virtual const std::string& GetClientTrackingID() const { return m_sClientTrackingID; }
    virtual void SetTimeOffset(long long value) { m_llTimeOffset = value; }
    virtual long long GetTimeOffset() const { return m_llTimeOffset; }
    virtual void SetJackpotsMap(const JackpotsMap& value) { m_mapJackpots = value; }
    virtual const JackpotsMap& GetJackpotsMap() const { return m_mapJackpots; }
    virtual void SetIsGlobalSitOutActivated(bool value) { m_bIsGlobalSitOutActivated = value; }
    virtual bool GetIsGlobalSitOutActivated() const { return m_bIsGlobalSitOutActivated; }
    virtual const std::string& GetUniqueGameIdentifier() const { return m_sUniqueGameIdentifier; }
    virtual void SetUniqueGameIdentifier(const std::string& value) { m_sUniqueGameIdentifier = value; }
    virtual long long GetCashoutFee() const { return m_llCashoutFee; }
    virtual void SetCashoutFee(long long value) { m_llCashoutFee = value; }
    virtual const std::string& GetCustomTableThemeGrid() const { return m_sCustomTableThemeGrid; }
    virtual void SetCustomTableThemeGrid(const std::string& value) { m_sCustomTableThemeGrid = value; }
    virtual const std::string& GetAnimatedBackground() const { return m_sAnimatedBackground; }
    virtual void SetAnimatedBackground(const std::string& value) { m_sAnimatedBackground = value; }
    virtual const std::string& GetCustomTableThemeSettings() const { return m_sCustomTableThemeSettings; }
    virtual void SetCustomTableThemeSettings(const std::string& value) { m_sCustomTableThemeSettings = value; }
    virtual bool GetPromotionsRestricted() const { return m_bPromotionsRestricted; }
    virtual void SetPromotionsRestricted(bool value) { m_bPromotionsRestricted = value; }
    virtual int GetTournamentGameType() const { return m_eTournamentGameType; }
    virtual void SetTournamentGameType(int value) { m_eTournamentGameType = value; }  // ETournamentGameType
    virtual long long GetMainEventCode() const { return m_llMainEventCode; }
    virtual void SetMainEventCode(long long value) { m_llMainEventCode = value; }
    virtual bool GetBestStackForwardFlight() const { return m_bBestStackForwardFlight; }
    virtual void SetBestStackForwardFlight(bool value) { m_bBestStackForwardFlight = value; }
    virtual bool GetStackBuilderFlight() const { return m_bStackBuilderFlight; }
    virtual void SetStackBuilderFlight(bool value) { m_bStackBuilderFlight = value; }
    virtual int GetTournamentMaxRounds() const { return m_iTournamentMaxRounds; }
    virtual void SetTournamentMaxRounds(int value) { m_iTournamentMaxRounds = value; }
    virtual bool GetIsFastProgress() const { return m_bIsFastProgress; }
    virtual void SetIsFastProgress(bool value) { m_bIsFastProgress = value; }
    virtual bool GetEnableCasinoSidegamesDuringBreak() const { return m_bEnableCasinoSidegamesDuringBreak; }
    virtual void SetEnableCasinoSidegamesDuringBreak(bool value) { m_bEnableCasinoSidegamesDuringBreak = value; }
    virtual bool GetIsBountyInTournamentMoney() const { return m_bIsBountyInTournamentMoney; }
    virtual void SetIsBountyInTournamentMoney(bool value) { m_bIsBountyInTournamentMoney = value; }
    virtual void SetCasinoSideGamesDuringBreakData(const std::string& value) { m_sCasinoSideGamesDuringBreakData = value; }
    virtual const std::string& GetCasinoSideGamesDuringBreakData() const { return m_sCasinoSideGamesDuringBreakData; }
    virtual void SetPointsTypeData(const std::vector<SPointsLevelNames>& value) { m_vecPointsTypeData = value; }
    virtual const std::vector<SPointsLevelNames>& GetPointsTypeData() const { return m_vecPointsTypeData; }
    virtual const STableThemeEditorTableData& GetTableThemeEditorData() const { return m_TableThemeEditorData; }
    virtual void SetTableThemeEditorData(const STableThemeEditorTableData& value) { m_TableThemeEditorData = value; }
    virtual bool GetMysteryBountyTournament() const { return m_bMysteryBountyTournament; }
    virtual void SetMysteryBountyTournament(bool value) { m_bMysteryBountyTournament = value; }
    virtual bool GetMysteryBountyPhaseStarted() const { return m_bMysteryBountyPhaseStarted; }
    virtual void SetMysteryBountyPhaseStarted(bool value) { m_bMysteryBountyPhaseStarted = value; }
    virtual bool GetModifyWildKalviraVisual() const { return m_bModifyWildKalviraVisual; }
    virtual void SetModifyWildKalviraVisual(bool value) { m_bModifyWildKalviraVisual = value; }
    virtual long long GetAddonAmount() const { return m_llAddonAmount; }
    virtual void SetAddonAmount(long long value) { m_llAddonAmount = value; }
    virtual long long GetAddonPointsAmount() const { return m_llAddonPointsAmount; }
    virtual void SetAddonPointsAmount(long long value) { m_llAddonPointsAmount = value; }
    virtual long long GetAddonFee() const { return m_llAddonFee; }
    virtual void SetAddonFee(long long value) { m_llAddonFee = value; }
    virtual void SetRespinAvailable(bool value) { m_bRespinAvailable = value; }
    virtual bool GetRespinAvailable() const { return m_bRespinAvailable; }
    virtual void SetAnonymousTable(bool value) { m_bAnonymousTable = value; }
    virtual bool GetAnonymousTable() const { return m_bAnonymousTable; }
    virtual bool GetHasMinigameURLID() const { return m_bHasMinigameURLID; }
    virtual void SetHasMinigameURLID(bool value) { m_bHasMinigameURLID = value; }
    virtual void SetUseFinalTableSize(bool value) { m_bUseFinalTableSize = value; }
    virtual bool GetUseFinalTableSize() const { return m_bUseFinalTableSize; }
    virtual void SetFinalTableSize(int value) { m_iFinalTableSize = value; }
    virtual int GetFinalTableSize() const { return m_iFinalTableSize; }
    virtual void SetIsFinalTable(bool value) { m_bIsFinalTable = value; }
    virtual bool GetIsFinalTable() const { return m_bIsFinalTable; }
    virtual void SetFinalTableTheme(const std::string& value) { m_sFinalTableTheme = value; }
    virtual const std::string& GetFinalTableTheme() const { return m_sFinalTableTheme; }
    virtual void SetSettingsThemes(const std::map<ETableStyleType, std::string>& value) { m_mapSettingsThemes = value; }
    virtual const std::map<ETableStyleType, std::string>& GetSettingsThemes() const { return m_mapSettingsThemes; }

protected:
    CPrecreateTableNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sTableName{};
    std::string m_sTableCode{};
    std::string m_sNickName{};
    std::string m_sCurrency{};
    std::string m_sPlayerCurrency{};
    std::string m_sLumitsCurrencyShort{};
    int m_eTableGameType = 0;
    int m_eTableBetType = -1;
    int m_eTourneyType = -1;
    long long m_llCommonGroup = 0;
    long long m_llTournamentCode = -1;
    long long m_llTournamentBuyIn = 0;
    int m_iTournamentPlayersLeftToStart = 0;
    long long m_llMinBuyIn = 0;
    long long m_llMaxBuyIn = 0;
    long long m_llMinBet = 0;
    long long m_llMaxBet = 0;
    long long m_llTicketIdToUse = -1;
    int m_iSeatIndex = 0;
    bool m_bSpeedMode = false;
    bool m_bSpeedTableRestoreSession = true;
    bool m_bVirtualSpeedTable = false;
    bool m_bSitoutSpeedTable = false;
    bool m_bShootoutMode = false;
    int m_eSRJType = -1;
    long long m_llSmallBlind = 0;
    long long m_llBigBlind = 0;
    long long m_llRealBalance = 0;
    long long m_llTournamentMoneyBalance = 0;
    long long m_llFunBalance = 0;
    bool m_bRememberBuyIn = false;
    long long m_llSavedBuyIn = 0;
    bool m_bShowAutoBBDialog = true;
    bool m_bShowBuyInDialog = true;
    bool m_bShowTourWelcomeDialog = true;
    bool m_bShowCloseTableOnBBDialog = true;
    bool m_bShowCloseWLDialog = false;
    int m_eRebuyAddonInfoDialogMask = 15;
    int m_iMaxRebuyCount = 0;
    int m_iMaxAddonCount = 0;
    long long m_llRebuyCount = 0;
    long long m_llAddonCount = 0;
    long long m_llRegistrationCode = 0;
    long long m_llSpeedRoomCode = -1;
    long long m_llRebuyThresholdFixed = 0;
    long long m_llRebuyThresholdLevel = 0;
    long long m_llAnte = 0;
    long long m_llBringIn = 0;
    int m_iRebuyMethod = 0;
    long long m_llRebuyAmount = 0;
    long long m_llRebuyChips = 0;
    long long m_llRebuyPointsAmount = 0;
    long long m_llRebuyFee = 0;
    long long m_llManualRebuyBtnTimeOut = 0;
    int m_iLevel = 0;
    bool m_bFunTable = false;
    UrlPacksById m_mapTableUrls{};
    int m_iBonusPercent = 0;
    std::string m_sBonusNextRelease{};
    std::string m_sPointsSymbol{};
    bool m_bActiveBonus = false;
    int m_iMaxPlayers = -1;
    int m_iMinPlayers = -1;
    int m_iMaxEntries = 0;
    int m_eRegMethod = -1;
    double m_dTourCurrencyRate = 0.0;
    bool m_bTurbo = false;
    bool m_bSupportsRiT = false;
    bool m_bSupportAICT = false;
    bool m_bPanicButtonEnabled = false;
    long long m_llPanicSelfExcludeTime = 0;
    bool m_bIsFavorites = false;
    bool m_bAutoCenter = true;
    bool m_bHHReplayerFlag = false;
    std::string m_sClientVersion{};
    int m_eRegulation = 0;
    std::string m_sNCG{};
    std::string m_sCF{};
    std::string m_sParticipationADM{};
    std::string m_sADM{};
    bool m_bAutoTopUpChecked = false;
    int m_eAutoTopUpRememberedState = -1;
    int m_iTheme = 0;
    int m_iAddonMethod = 0;
    long long m_llAddonChips = 0;
    bool m_bShowStopAddonRebuyDialog = true;
    bool m_bShowMergedEntriesDialog = true;
    bool m_bTournyPaused = false;
    int m_iUsePoints = -1;
    std::string m_sPointsString{};
    QTimer* m_pLoginTimer = nullptr;
    QTimer* m_pCommonTimer = nullptr;
    bool m_bShowDropoutMessage = true;
    long long m_llGamingContext = 0;
    bool m_bShowAllInOdds = false;
    std::string m_sStartTournamentMessage{};
    std::map<std::string, std::string> m_mapStartTournamentMessageTags{};
    bool m_bWaitingTableFlag = false;
    int m_iAvatarIDFromAccInfo = 0;
    std::string m_sPromoAvatarKey{};
    int m_ePromoAvatarStage = -1;
    std::set<std::string> m_setWaitingTableDefinedProperties{};
    std::map<std::string, int> m_mapWaitingTableDefinedPropertiesWithValues{};
    std::string m_sTicketCurrency{};
    bool m_bSeatsNumberDefined = false;
    bool m_bHasTournamentLobbyInfo = false;
    std::string m_sActiveLanguage{};
    bool m_bIsPKOTournament = false;
    long long m_llPKOTournamnetProgressionFactor = 0;
    int m_iAddonBreakAfterLevel = -1;
    bool m_bAddonConfigured = false;
    std::vector<std::string> m_vecPlayersNickNames{};
    int m_eCustomTableType = -1;
    std::string m_sClientTrackingID{};
    long long m_llTimeOffset = 0;
    JackpotsMap m_mapJackpots{};
    bool m_bIsGlobalSitOutActivated = false;
    std::string m_sUniqueGameIdentifier{};
    long long m_llCashoutFee = 0;
    std::string m_sCustomTableThemeGrid{};
    std::string m_sAnimatedBackground{};
    std::string m_sCustomTableThemeSettings{};
    bool m_bPromotionsRestricted = false;
    int m_eTournamentGameType = -1;
    long long m_llMainEventCode = -1;
    bool m_bBestStackForwardFlight = false;
    bool m_bStackBuilderFlight = false;
    int m_iTournamentMaxRounds = 0;
    bool m_bIsFastProgress = false;
    bool m_bEnableCasinoSidegamesDuringBreak = false;
    bool m_bIsBountyInTournamentMoney = false;
    std::string m_sCasinoSideGamesDuringBreakData{};
    std::vector<SPointsLevelNames> m_vecPointsTypeData{};
    STableThemeEditorTableData m_TableThemeEditorData{};
    bool m_bMysteryBountyTournament = false;
    bool m_bMysteryBountyPhaseStarted = false;
    bool m_bModifyWildKalviraVisual = false;
    long long m_llAddonAmount = 0;
    long long m_llAddonPointsAmount = 0;
    long long m_llAddonFee = 0;
    bool m_bRespinAvailable = false;
    bool m_bAnonymousTable = false;
    bool m_bHasMinigameURLID = false;
    bool m_bUseFinalTableSize = false;
    int m_iFinalTableSize = 0;
    bool m_bIsFinalTable = false;
    std::string m_sFinalTableTheme{};
    std::map<ETableStyleType, std::string> m_mapSettingsThemes{};
};
