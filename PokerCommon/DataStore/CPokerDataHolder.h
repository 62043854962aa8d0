#pragma once

#include "PokerCommon/Balances/CDynamicBalances.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/DataStore/CActiveSubscriptions.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"
#include "PokerCommon/DataStore/SPlayerToken.h"
#include "PokerCommon/DataStore/CCommonSettingsData.h"
#include "PokerCommon/DataStore/CLogInOutMessagesData.h"
#include "PokerCommon/DataStore/CConnectionHealthData.h"
// General items: account, balances, server time, services, promotions, pools.
#include "PokerCommon/DataStore/CBonusData.h"
#include "PokerCommon/DataStore/CFavoritesData.h"
#include "PokerCommon/Records/CJackpotsData.h"
#include "PokerCommon/Records/CPointsTypeData.h"
#include "PokerCommon/DataStore/SAccountInfo.h"
#include "PokerCommon/DataStore/SPlayerBalanceInfo.h"
#include "PokerCommon/DataStore/SServerTime.h"
#include "PokerCommon/Records/PokerGeometry.h"
#include "PokerCommon/DataStore/SRegulationData.h"
#include "PokerCommon/Records/SFreeBlindsData.h"
#include "PokerCommon/Records/SUrlPack.h"
// player notes
#include "PokerCommon/Records/SPlayerNoteData.h"
// money in play
#include "PokerCommon/DataStore/STicketData.h"
#include "lobby/GamesTab/CViewObjectData.h"
#include "PokerCommon/Helpers/EPokerServices.h"
#include "PokerCommon/Records/EGamesTabs.h"
#include "PokerCommon/GamesTab/EGamesTabTourSpeedLimitsRanges.h"
#include "notifications/Tournament/SKalviraTextColorData.h"
// missions, lobby notification groups, leaderboard listeners
#include "PokerCommon/DataStore/Missions/CMissionsDataHolder.h"
#include "PokerCommon/Records/SNotificationData.h"
#include "PokerCommon/Records/SLeaderboardSubscriptionInfo.h"
// start-up configuration
#include "PokerCommon/DataStore/CLoginSupportedCasino.h"
#include "PokerCommon/DataStore/SBettingTypeValue.h"
#include "PokerCommon/Client/ClientFeatures.h"

#include <map>
#include <set>
#include <string>
#include <mutex>
#include <utility>
#include <vector>

class CCashTable;
class CPDataHolder;

// The client's central state. Every access goes through CPDataHolder, which
// holds the store's recursive lock for as long as the caller keeps it.
class CPokerDataHolder
{
public:
    CPokerDataHolder() = default;
    virtual ~CPokerDataHolder() = default;
    CPokerDataHolder(const CPokerDataHolder&) = delete;
    CPokerDataHolder& operator=(const CPokerDataHolder&) = delete;

    // Table window sizes.
    pokerSize_t GetDefaultTableWindowSize() const { return m_sDefaultTableSize; }
    pokerSize_t GetMinTableWindowSize() const { return m_sMinTableSize; }
    pokerSize_t GetMaxTableWindowSize() const { return m_sMaxTableSize; }
    void SetDefaultTableWindowSize(int width, int height) { m_sDefaultTableSize = {width, height}; }
    void SetMinTableWindowSize(int width, int height) { m_sMinTableSize = {width, height}; }
    void SetMaxTableWindowSize(int width, int height) { m_sMaxTableSize = {width, height}; }

    // Limit on open cash tables.
    int GetMaxTablesCount() const { return m_iMaxTablesCount; }
    void SetMaxTablesCount(int count) { m_iMaxTablesCount = count; }

    CCommonSettingsData& GetSettingsData() { return m_SettingsData; }
    const CCommonSettingsData& GetSettingsData() const { return m_SettingsData; }

    // Lobby records of tables and of the tables the player waits for; an
    // empty pointer when the store holds none.
    CPokerSharedPointer<CCashTable> GetTable(long long code) const;
    CPokerSharedPointer<CCashTable> GetWaitingTable(long long code) const;
    void SetTable(long long code, const CPokerSharedPointer<CCashTable>& table);
    // The table of a container code and the player's session code: the
    // container itself when it is a table, else the fast-fold table of that
    // session, else the table where the player's tournament entry of that
    // session sits; -1 when none.
    long long GetTableByContainerAndSessionCodes(long long containerCode, long long sessionCode) const;
    void RemoveTable(long long code);
    void SetWaitingTable(long long code, const CPokerSharedPointer<CCashTable>& table);
    void RemoveWaitingTable(long long code);

    long long GetManualRebuyBtnTimeOut() const { return m_llManualRebuyBtnTimeOut; }
    void SetManualRebuyBtnTimeOut(long long timeOut) { m_llManualRebuyBtnTimeOut = timeOut; }

    // Addresses by URL id, from the server's URL list.
    const UrlPacksById& GetUrls() const { return m_mapUrls; }
    void SetUrls(const UrlPacksById& urls) { m_mapUrls = urls; }
    // The addresses of one URL id; an id the store does not know yet is
    // added with no address, so that it is asked of the server.
    std::vector<SUrlPack> GetUrls(const std::string& id) { return m_mapUrls[id]; }

    bool IsLoggedIn() const { return m_bLoggedIn; }
    void SetLoggedIn(bool loggedIn) { m_bLoggedIn = loggedIn; }

    // Regulation in force and the player's regulator codes.
    const SRegulationData& GetRegulationData() const { return m_RegulationData; }
    // Types outside -1..6 are stored as 0 (no regulation).
    void SetRegulationType(int type) { m_RegulationData.m_iRegulationType = (type >= -1 && type <= 6) ? type : 0; }
    void SetCF(const std::string& cf) { m_RegulationData.m_sCF = cf; }
    void SetNCF(const std::string& ncf) { m_RegulationData.m_sNCF = ncf; }

    // Italian participation codes by tournament, room or table code. Get
    // leaves `codes` untouched when the store holds none for the code.
    void AddAamsCode(long long code, const std::string& text) { m_mapAamsCodes[code].push_back(text); }
    void SetAamsCodes(long long code, const std::vector<std::string>& codes) { m_mapAamsCodes[code] = codes; }
    void GetAamsCodes(long long code, std::vector<std::string>& codes) const
    {
        const auto it = m_mapAamsCodes.find(code);
        if (it != m_mapAamsCodes.end())
            codes = it->second;
    }
    void RemoveAamsCodes(long long code) { m_mapAamsCodes.erase(code); }

    // Server subscriptions the client holds open, by request id.
    CActiveSubscriptions& GetActiveSubscriptions() { return m_ActiveSubscriptions; }

    // Codes of tournaments whose lobby waits for the tournament's container.
    bool HasJoinTournament(long long code) const { return m_mapJoinTournaments.count(code) > 0; }
    void AddJoinTournament(long long code, bool openRegistrationDialog) { m_mapJoinTournaments[code] = openRegistrationDialog; }
    void RemoveJoinTournament(long long code) { m_mapJoinTournaments.erase(code); }

    // ---- tournaments: lists by container, own entries, tokens, timings ----
    // (CPokerDataHolderTournaments.cpp)
    // Container kinds of the tournament lists: 2 scheduled, 3 sit-and-go,
    // 4 lottery sit-and-go; any other kind means every tournament.
    // An empty pointer when the store holds none.
    CPokerSharedPointer<CTournament> GetTournament(long long code) const { return GetTournament(-1, code); }
    CPokerSharedPointer<CTournament> GetTournament(int containerKind, long long code) const;
    // Keeps the tournament and files it by its grid record: lottery type 1
    // or more into 4, else start type 0 into 3, else 2. A tournament without
    // a grid record is in no container list until it is filed again.
    void SetTournament(long long code, const CPokerSharedPointer<CTournament>& tournament);
    void AddTournamentToContainer(int containerKind, const CPokerSharedPointer<CTournament>& tournament);
    void RemoveTournament(long long code);
    std::vector<long long> GetTournamentCodes(int containerKind) const;
    // The player's own entries per tournament.
    CTournamentPlayerRegistrations& GetTournamentSelfRegistrationsData() { return m_TournamentSelfRegistrations; }
    const CTournamentPlayerRegistrations& GetTournamentSelfRegistrationsData() const { return m_TournamentSelfRegistrations; }
    // True when an own entry of the tournament is in game and not dropped out.
    bool HasTournamentSelfActiveEntry(long long tournamentCode) const;
    // True when the tournament's players list holds the player in game.
    bool GetTournamentSelfPlayerActive(const CPokerSharedPointer<CTournament>& tournament) const;
    // Tournaments recommended in a tournament's lobby: (code, flag) pairs.
    using TRecommendedTournaments = std::vector<std::pair<long long, bool>>;
    bool GetRecommendedTournamentsData(long long code, TRecommendedTournaments& list) const;
    void SetRecommendedTournamentsData(long long code, const TRecommendedTournaments& list) { m_mapRecommendedTournaments[code] = list; }
    void RemoveRecommendedTournamentsData(long long code) { m_mapRecommendedTournaments.erase(code); }
    // The player's tokens by user token code.
    std::map<long long, SPlayerToken>& GetTokensMap() { return m_mapTokens; }
    const std::map<long long, SPlayerToken>& GetTokensMap() const { return m_mapTokens; }
    int GetTokensCount() const { return int(m_mapTokens.size()); }
    void ClearTokens() { m_mapTokens.clear(); }
    // Seconds since the tournament countdowns were last pushed to the lobbies.
    int GetTourTimingInterval() const { return m_iTourTimingInterval; }
    void SetTourTimingInterval(int seconds) { m_iTourTimingInterval = seconds; }
    // -----------------------------------------------------------------------

    // Player settings to store on the server when the client closes.
    const std::map<std::string, std::string>& GetSettingsStoredOnClose() const { return m_mapSettingsStoredOnClose; }
    void SetSettingStoredOnClose(const std::string& key, const std::string& value) { m_mapSettingsStoredOnClose[key] = value; }

    // The player's dynamic balances.
    CDynamicBalances& GetDynamicBalances() { return m_DynamicBalances; }
    const CDynamicBalances& GetDynamicBalances() const { return m_DynamicBalances; }

    // Text colours of the lottery sit-and-go tiles, by colours file URL.
    void AddKalviraTextColorData(const std::string& url, const SKalviraTextColorData& data) { m_mapKalviraTextColors[url] = data; }
    // False (and `data` untouched) when the URL has no record.
    bool GetKalviraTextColorData(const std::string& url, SKalviraTextColorData& data) const
    {
        const auto it = m_mapKalviraTextColors.find(url);
        if (it == m_mapKalviraTextColors.end())
            return false;
        data = it->second;
        return true;
    }
    // Marks the URL's colours as asked for (creating an empty record) or clears the mark.
    void SetKalviraTextColorRequested(const std::string& url, bool requested) { m_mapKalviraTextColors[url].m_bRequested = requested; }

    // Resource packages registered by the external downloaders.
    void AddExternalResourceRegistered(EPokerServices downloader, const std::string& name) { m_setExternalResources.emplace(downloader, name); }
    void RemoveExternalResourceRegistered(EPokerServices downloader, const std::string& name) { m_setExternalResources.erase({downloader, name}); }
    bool IsExternalResourceRegistered(EPokerServices downloader, const std::string& name) const
    {
        return m_setExternalResources.count({downloader, name}) > 0;
    }

    // Whether the log upload thread was started in this run of the client.
    bool GetFileUploadThreadStarted() const { return m_bFileUploadThreadStarted; }
    void SetFileUploadThreadStarted(bool started) { m_bFileUploadThreadStarted = started; }

    // Which games-tab views have their view object in the store. Whoever
    // creates or drops a view's object records it here.
    bool HasGamesTabViewObject(EGamesTabsView view) const { return m_setGamesTabViewObjects.count(view) > 0; }
    void SetGamesTabViewObject(EGamesTabsView view, bool held)
    {
        if (held)
            m_setGamesTabViewObjects.insert(view);
        else
            m_setGamesTabViewObjects.erase(view);
    }

    // ---- general items: account, balances, server time, services,
    // promotions, table pools (CPokerDataHolderGeneral.cpp) ----------------
    // Account. SetAccountInfo keeps the personal details (region to avatar
    // URL) and takes only the login part of the record.
    const SAccountInfo& GetAccountInfo() const { return m_AccountInfo; }
    void SetAccountInfo(const SAccountInfo& info);
    void UpdateAccountDetails(const std::string& region, const std::string& countryName, const std::string& countryCode,
                              const std::string& city, int vipLevel, int avatarId, const std::string& avatarUrl,
                              bool changeNicknameAllowed);
    const std::string& GetNickname() const { return m_AccountInfo.m_sNickname; }
    void SetNickname(const std::string& nickname) { m_AccountInfo.m_sNickname = nickname; }
    void ChangeAvatar(int avatarId) { m_AccountInfo.m_iAvatarId = avatarId; }
    void ChangePromoAvatar(const std::string& key) { m_AccountInfo.m_sPromoAvatarId = key; }
    void ChangePromoAvatarStage(int stage) { m_AccountInfo.m_ePromoAvatarStage = stage; }

    // Languages: the active one, else the default code.
    const std::string& GetActiveLanguage() const { return m_sActiveLanguage.empty() ? m_sDefaultLanguageCode : m_sActiveLanguage; }
    void SetActiveLanguage(const std::string& code) { m_sActiveLanguage = code; }
    const std::string& GetDefaultLanguageCode() const { return m_sDefaultLanguageCode; }
    void SetDefaultLanguageCodeValue(const std::string& code) { m_sDefaultLanguageCode = code; }

    // Balances, in hundredths.
    const SPlayerBalanceInfo& GetPlayerBalanceInfo() const { return m_BalanceInfo; }
    long long GetRealBalance() const { return m_BalanceInfo.m_llRealBalance; }
    void SetRealBalance(long long amount) { m_BalanceInfo.m_llRealBalance = amount; m_bRealBalanceSet = true; }
    bool GetRealBalanceSet() const { return m_bRealBalanceSet; }
    void SetRealBalanceSet(bool set) { m_bRealBalanceSet = set; }
    long long GetFunBalance() const { return m_BalanceInfo.m_llFunBalance; }
    void SetFunBalance(long long amount) { m_BalanceInfo.m_llFunBalance = amount; }
    long long GetTournamentMoneyBalance() const { return m_BalanceInfo.m_llTournamentMoneyBalance; }
    void SetTournamentMoneyBalance(long long amount) { m_BalanceInfo.m_llTournamentMoneyBalance = amount; }
    void SetTableRealMoneyInPlay(long long amount) { m_BalanceInfo.m_llTableRealMoneyInPlay = amount; }
    long long GetTableRealMoneyInPlay() const { return m_BalanceInfo.m_llTableRealMoneyInPlay; }
    void SetTournamentRealMoneyInPlay(long long amount) { m_BalanceInfo.m_llTournamentRealMoneyInPlay = amount; }
    long long GetTournamentRealMoneyInPlay() const { return m_BalanceInfo.m_llTournamentRealMoneyInPlay; }
    void SetTableFunMoneyInPlay(long long amount) { m_BalanceInfo.m_llTableFunMoneyInPlay = amount; }
    void SetTournFunMoneyInPlay(long long amount) { m_BalanceInfo.m_llTournamentFunMoneyInPlay = amount; }
    long long GetFunMoneyInPlay() const { return m_BalanceInfo.m_llTableFunMoneyInPlay + m_BalanceInfo.m_llTournamentFunMoneyInPlay; }
    long long GetTotalMoneyInPlay() const { return m_BalanceInfo.m_llTableRealMoneyInPlay + m_BalanceInfo.m_llTournamentRealMoneyInPlay; }
    const std::string& GetWalletCurrency() const { return m_BalanceInfo.m_sWalletCurrency; }
    void SetWalletCurrency(const std::string& currency) { m_BalanceInfo.m_sWalletCurrency = currency; }
    const std::string& GetNetworkCurrency() const { return m_sNetworkCurrency; }
    void SetNetworkCurrency(const std::string& currency) { m_sNetworkCurrency = currency; }
    // Points of types 0 to 2; other types are ignored and read as 0.
    void SetBalancePointsSession(EBalancePointsType type, long long value);
    long long GetBalancePointsSession(EBalancePointsType type) const;
    void SetBalancePointsTotal(EBalancePointsType type, long long value);
    long long GetBalancePointsTotal(EBalancePointsType type) const;
    // Zeroes the balances, the wallet currency and the points; money in
    // play and tournament money stay.
    void ClearBalanceInfo();

    // Exchange rates: the wallet's single rate, and rates by currency. An
    // unknown currency is 1.0 when it is the account's own, else 0.0.
    double GetCurrencyRate() const { return m_dCurrencyRate; }
    void SetCurrencyRate(double rate) { m_dCurrencyRate = rate; }
    double GetCurrencyRate(const std::string& currency) const;
    void SetCurrencyRate(const std::string& currency, double rate) { m_mapCurrencyRates[currency] = rate; }

    // The server's clock.
    const SServerTime& GetServerTime() const { return m_ServerTime; }
    void SetServerTime(const SServerTime& time) { m_ServerTime = time; }
    bool IsServerTimeShown() const { return m_bServerTimeShown; }
    void SetShowServerTime(bool shown) { m_bServerTimeShown = shown; }
    // The server's current time in seconds (the local clock plus the difference).
    long long GetServerTimeMs() const;
    long long GetUTCTimeDiff(long long t) const { return t - m_ServerTime.m_llTimeDiff; }
    // A server time (seconds) moved into the zone the player sees times in.
    long long GetConvertTime(long long t) const;

    // Client services the server switched on.
    const ClientServicesMap& GetClientServices() const { return m_mapClientServices; }
    void SetClientServices(const ClientServicesMap& services) { m_mapClientServices = services; }
    void SetClientService(EPokerServices service, const SServiceData& data) { m_mapClientServices[service] = data; }
    bool IsServiceExist(EPokerServices service) const { return m_mapClientServices.count(service) > 0; }
    // False for a service the server did not send.
    bool IsServiceEnabled(EPokerServices service) const;
    // The service's configuration text, empty for an unknown service.
    std::string GetServiceConfigurationProperty(EPokerServices service) const;

    // Responsible gaming and promotions.
    bool GetPanicButton() const { return m_bPanicButton; }
    void SetPanicButton(bool enabled) { m_bPanicButton = enabled; }
    long long GetSelfExcludeTime() const { return m_llSelfExcludeTime; }
    void SetSelfExcludeTime(long long time) { m_llSelfExcludeTime = time; }
    bool GetPromotionsRestricted() const { return m_bPromotionsRestricted; }
    void SetPromotionsRestricted(bool restricted) { m_bPromotionsRestricted = restricted; }
    const std::string& GetCasinoSideGamesDuringBreakData() const { return m_sCasinoSideGamesDuringBreak; }
    void SetCasinoSideGamesDuringBreakData(const std::string& data) { m_sCasinoSideGamesDuringBreak = data; }
    bool GetHasMinigameURLID() const { return m_bHasMinigameURLID; }
    void SetHasMinigameURLID(bool has) { m_bHasMinigameURLID = has; }
    CPointsTypeData& GetPointsTypeData() { return m_PointsTypeData; }
    const CPointsTypeData& GetPointsTypeData() const { return m_PointsTypeData; }
    CBonusData& GetMyPokerMutableBonusData() { return m_BonusData; }
    const CBonusData& GetMyPokerBonusData() const { return m_BonusData; }
    CFavoritesData& GetFavoritesData() { return m_FavoritesData; }
    const CFavoritesData& GetFavoritesData() const { return m_FavoritesData; }
    CJackpotsData& GetJackpotsData() { return m_JackpotsData; }
    const CJackpotsData& GetJackpotsData() const { return m_JackpotsData; }

    // Tickets the player chose for a table or waiting entry; -1 when none.
    void AddTicketSelectedForTable(long long ticket, long long tableCode) { m_mapSavedTickets[tableCode] = ticket; }
    long long GetTicketSavedForTable(long long tableCode) const;
    void DeleteSavedTicketForUse(long long tableCode) { m_mapSavedTickets.erase(tableCode); }

    // Fast-fold sessions being restored; a session never set restores.
    void SetSpeedTableRestoreSession(long long code, bool restore) { m_mapSpeedRestoreSessions[code] = restore; }
    bool GetSpeedTableRestoreSession(long long code) const;
    // Fast-fold tables by room; tournament tables by tournament, with the
    // request id of the tournament's container subscription.
    bool AddSpeedTableToRoomCode(long long roomCode, long long tableCode) { return AddToCodeSet(m_mapSpeedRoomTables, roomCode, tableCode); }
    bool RemoveSpeedTableFromRoomCode(long long roomCode, long long tableCode) { return RemoveFromCodeSet(m_mapSpeedRoomTables, roomCode, tableCode); }
    bool GetSpeedTablesByRoomCode(long long roomCode, std::set<long long>& tables) const { return GetCodeSet(m_mapSpeedRoomTables, roomCode, tables); }
    void AddTournamentSubscription(long long tournamentCode, const std::string& requestId) { m_mapTournamentSubscriptions[tournamentCode] = requestId; }
    std::string GetTournamentSubscription(long long tournamentCode) const;
    void RemoveTournamentSubscription(long long tournamentCode) { m_mapTournamentSubscriptions.erase(tournamentCode); }
    // True exactly for the tournament's first table.
    bool AddTournamentSubscriptionTable(long long tournamentCode, long long tableCode) { return AddToCodeSet(m_mapTournamentTables, tournamentCode, tableCode); }
    // True when the tournament has no table left.
    bool RemoveTournamentSubscriptionTable(long long tournamentCode, long long tableCode) { return RemoveFromCodeSet(m_mapTournamentTables, tournamentCode, tableCode); }
    bool UpdateTournamentSubscriptionTableCode(long long tournamentCode, long long oldCode, long long newCode);
    bool GetTournamentSubscribedTables(long long tournamentCode, std::set<long long>& tables) const { return GetCodeSet(m_mapTournamentTables, tournamentCode, tables); }

    // Password-protected table groups and the seat wanted at a protected table.
    struct SPasswordProtectedCommonGroupData
    {
        int m_iViewId = -1;
        std::string m_sPassword;
    };
    void AddPasswordProtectedCommonGroupData(long long group, const SPasswordProtectedCommonGroupData& data) { m_mapProtectedGroups[group] = data; }
    // Sets the password of a known group only.
    void AddPasswordProtectedCommonGroup(long long group, const std::string& password)
    {
        const auto it = m_mapProtectedGroups.find(group);
        if (it != m_mapProtectedGroups.end())
            it->second.m_sPassword = password;
    }
    bool GetPasswordProtectedCommonGroup(long long group, SPasswordProtectedCommonGroupData& out) const
    {
        const auto it = m_mapProtectedGroups.find(group);
        if (it == m_mapProtectedGroups.end())
            return false;
        out = it->second;
        return true;
    }
    void AddPassProtTableSeat(long long tableCode, int seat) { m_mapProtectedTableSeats[tableCode] = seat; }
    int GetPassProtTableSeat(long long tableCode) const
    {
        const auto it = m_mapProtectedTableSeats.find(tableCode);
        return it == m_mapProtectedTableSeats.end() ? 0 : it->second;
    }
    // Whether auto top-up is on for a table, as last asked of the server.
    void SetActiveAutoTopUpSession(long long tableCode, bool active) { m_mapAutoTopUpSessions[tableCode] = active; }
    bool CheckActiveAutoTopUpSession(long long tableCode) const { return m_mapAutoTopUpSessions.count(tableCode) > 0; }
    bool GetActiveAutoTopUpSessionState(long long tableCode) const
    {
        const auto it = m_mapAutoTopUpSessions.find(tableCode);
        return it != m_mapAutoTopUpSessions.end() && it->second;
    }

    // Choices saved per table pool (by pool key), and per inner pool of
    // tournament and fast-fold tables; empty when none.
    void SetSavedTablePoolSettings(const std::string& pool, const std::pair<std::string, std::string>& setting) { m_mapPoolSettings[pool][setting.first] = setting.second; }
    std::string GetSavedTablePoolSetting(const std::string& pool, const std::string& name) const { return FindPoolSetting(m_mapPoolSettings, pool, name); }
    void SetSavedInnerTablePoolSettings(const std::string& pool, const std::pair<std::string, std::string>& setting, bool) { m_mapInnerPoolSettings[pool][setting.first] = setting.second; }
    std::string GetSavedInnerTablePoolSetting(const std::string& pool, const std::string& name) const { return FindPoolSetting(m_mapInnerPoolSettings, pool, name); }
    // Container subscriptions whose answer replaces the tournament players' lists.
    void AddRequestIdToClearTourPlayers(const std::string& requestId) { m_setClearTourPlayersRequests.insert(requestId); }
    bool IsRequestIdToClearTourPlayers(const std::string& requestId) const { return m_setClearTourPlayersRequests.count(requestId) > 0; }
    void RemoveRequestIdToClearTourPlayers(const std::string& requestId) { m_setClearTourPlayersRequests.erase(requestId); }
    // -----------------------------------------------------------------------

    // ---- closed tables, log-in/out messages, tournament open tables --------
    // (module closing and stop)
    // Codes of table windows closed in this run.
    void AddClosedTable(long long code) { m_setClosedTables.insert(code); }
    void RemoveClosedTable(long long code) { m_setClosedTables.erase(code); }
    bool IsClosedTable(long long code) const { return m_setClosedTables.count(code) > 0; }
    CLogInOutMessagesData& GetLogInOutMessagesData() { return m_LogInOutMessagesData; }
    // Reconnect counts, heart-beat requests and the outage record.
    CConnectionHealthData& GetConnectionHealth() { return m_ConnectionHealth; }
    // -----------------------------------------------------------------------

    // ---- games-tab attribute badges: tournament speed limits, bingo templates
    // Level-duration limits by key; a key never configured reads 0.
    void CreateGamesTabTourSpeedLimitsRange(int key, int value) { m_mapTourSpeedLimits[key] = value; }
    int GetGamesTabTourSpeedLimitsRange(EGamesTabTourSpeedLimitsRanges key) const
    {
        const auto it = m_mapTourSpeedLimits.find(int(key));
        return it == m_mapTourSpeedLimits.end() ? 0 : it->second;
    }
    // Codes of the poker bingo templates the player plays.
    void SetBingoTemplatesCodes(const std::set<long long>& codes) { m_setBingoTemplatesCodes = codes; }
    const std::set<long long>& GetBingoTemplatesCodes() const { return m_setBingoTemplatesCodes; }
    void ClearBingoTemplatesCodes() { m_setBingoTemplatesCodes.clear(); }
    // -----------------------------------------------------------------------

    // ---- money in play: tickets, quick deposit, external balance, selected
    // games-tab view --------------------------------------------------------
    // The player's cash-game tickets by ticket id.
    std::map<long long, CPokerSharedPointer<STicketData>>& GetTicketsMap() { return m_mapTickets; }
    const std::map<long long, CPokerSharedPointer<STicketData>>& GetTicketsMap() const { return m_mapTickets; }
    // The ticket of that id; a new one holding the id is filed when absent.
    CPokerSharedPointer<STicketData> CreateTicket(long long ticketId)
    {
        CPokerSharedPointer<STicketData>& ticket = m_mapTickets[ticketId];
        if (!ticket) {
            ticket = CPokerSharedPointer<STicketData>(new STicketData);
            ticket->m_llTicketId = ticketId;
        }
        return ticket;
    }
    CPokerSharedPointer<STicketData> GetTicketByCode(long long ticketId) const
    {
        const auto it = m_mapTickets.find(ticketId);
        return it == m_mapTickets.end() ? CPokerSharedPointer<STicketData>() : it->second;
    }
    int GetTicketsCount() const { return int(m_mapTickets.size()); }
    void ClearTickets() { m_mapTickets.clear(); }
    // Quick deposit: the server's configuration and the last state sent.
    long long GetQDTreshHold() const { return m_llQDTreshHold; }
    void SetQDTreshHold(long long amount) { m_llQDTreshHold = amount; }
    bool GetQDEnabled() const { return m_bQDEnabled; }
    void SetQDEnabled(bool enabled) { m_bQDEnabled = enabled; }
    bool GetQDButtonAlertMode() const { return m_bQDButtonAlertMode; }
    void SetQDButtonAlertMode(bool alert) { m_bQDButtonAlertMode = alert; }
    bool GetQDOpenWindow() const { return m_bQDOpenWindow; }
    void SetQDOpenWindow(bool open) { m_bQDOpenWindow = open; }
    bool GetQDOpenWindowAfterLogin() const { return m_bQDOpenWindowAfterLogin; }
    void SetQDOpenWindowAfterLogin(bool open) { m_bQDOpenWindowAfterLogin = open; }
    bool GetQDOpenWindowOpened() const { return m_bQDOpenWindowOpened; }
    void SetQDOpenWindowOpened(bool opened) { m_bQDOpenWindowOpened = opened; }
    bool GetQDLastEnabled() const { return m_bQDLastEnabled; }
    void SetQDLastEnabled(bool enabled) { m_bQDLastEnabled = enabled; }
    bool GetQDLastAlert() const { return m_bQDLastAlert; }
    void SetQDLastAlert(bool alert) { m_bQDLastAlert = alert; }
    // Seconds between two fetches of the external balance.
    int GetExterbalBalanceInterval() const { return m_iExternalBalanceInterval; }
    void SetExterbalBalanceInterval(int seconds) { m_iExternalBalanceInterval = seconds; }
    // The games-tab view selected in the lobby; empty when none.
    CPokerSharedPointer<CViewObjectData> GetSelectedViewObj() const { return m_pSelectedViewObj; }
    void SetSelectedViewObj(const CPokerSharedPointer<CViewObjectData>& view) { m_pSelectedViewObj = view; }
    // -----------------------------------------------------------------------

    // Whether the player opted in to a river collection jackpot, by its code.
    void UpdateRiverCollectionJackpotOptedIn(long long jackpotCode, bool optedIn) { m_mapRiverJackpotOptIns[jackpotCode] = optedIn; }
    bool GetRiverCollectionJackpotOptedIn(long long jackpotCode) const
    {
        const auto it = m_mapRiverJackpotOptIns.find(jackpotCode);
        return it != m_mapRiverJackpotOptIns.end() && it->second;
    }
    // The player's free blinds by id: a known id is updated, a new one added.
    void CreateFreeBlind(const SFreeBlindsData& blind) { m_mapFreeBlinds[blind.m_iId] = blind; }
    const std::map<long long, SFreeBlindsData>& GetFreeBlinds() const { return m_mapFreeBlinds; }
    void ClearFreeBlinds() { m_mapFreeBlinds.clear(); }
    // Hands the player has played, as the server last counted them.
    void SetHandsPlayed(int hands) { m_iHandsPlayed = hands; }
    int GetHandsPlayed() const { return m_iHandsPlayed; }

    // ---- player notes: notes by nickname, version, changed flag, labels ----
    void AddPlayerNote(const std::string& nickname, const SPlayerNoteData& note) { m_mapPlayerNotes[nickname] = note; }
    void DeletePlayerNote(const std::string& nickname) { m_mapPlayerNotes.erase(nickname); }
    void SetPlayerNotes(const TPlayerNotesMap& notes) { m_mapPlayerNotes = notes; }
    const TPlayerNotesMap& GetPlayerNotes() const { return m_mapPlayerNotes; }
    void ClearPlayerNotes() { m_mapPlayerNotes.clear(); }
    // Tells the notes writer that the local notes file must be stored again.
    void SetNotesChange(bool changed) { m_bNotesChanged = changed; }
    bool AreNotesChanged() const { return m_bNotesChanged; }
    // -1 until the server or the local file reports one.
    void SetPlayerNotesVersion(int version) { m_iPlayerNotesVersion = version; }
    int GetPlayerNotesVersion() const { return m_iPlayerNotesVersion; }
    // Labels in display order.
    void AddNotesLabel(const SNotesLabel& label) { m_vecNotesLabels.push_back(label); }
    void ClearNotesLabels() { m_vecNotesLabels.clear(); }
    const std::vector<SNotesLabel>& GetNotesLabels() const { return m_vecNotesLabels; }
    // Action 3 deletes the label of the id; action 5 puts a new label first
    // and returns true, or updates a known one and returns false.
    bool EditPlayerNoteLabels(long long id, int action, const std::string& name, int translationId,
                              const std::string& color);
    // Copies the label into every note that carries its id.
    void UpdatePlayerNotesLabel(const SNotesLabel& label);
    // Clears the label of every note that carries the id; the notes-changed
    // flag tells whether any note changed.
    bool DeletePlayerNotesLabel(long long id);
    void SetUseDefaultColors(bool useDefault) { m_bNotesUseDefaultColors = useDefault; }
    bool GetUseDefaultColors() const { return m_bNotesUseDefaultColors; }
    // -----------------------------------------------------------------------

    // ---- missions, lobby notification groups, leaderboard listeners,
    // fast-fold room records (CPokerDataHolderMissions.cpp) ----------------
    CMissionsDataHolder& GetMissionDataHolder() { return m_MissionsDataHolder; }
    // Lobby notifications by group.
    TNotificationGroups GetNotifications() const { return m_mapNotificationGroups; }
    void SetNotifications(const TNotificationGroups& groups) { m_mapNotificationGroups = groups; }
    void ClearNotifications() { m_mapNotificationGroups.clear(); }
    // Copies the group's notifications into out; false when the group is absent.
    bool GetNotificationsByType(ENotificationGroupType group, std::vector<SNotificationData>& out) const;
    // Listeners per leaderboard code. Add: true when the code is new; remove:
    // true when the code lost its last listener and was dropped.
    bool AddLeaderboardSubscription(long long code, const SLeaderboardSubscriptionInfo& info);
    bool RemoveLeaderboardSubscription(long long code, const SLeaderboardSubscriptionInfo& info);
    const std::map<long long, SLeaderboardSubscriptionInfo>& GetLeaderboardSubscription() const { return m_mapLeaderboardSubscriptions; }
    // Fast-fold room records by room code; empty pointer when unknown.
    CPokerSharedPointer<CCashTable> GetSpeedCashTable(long long code) const;
    // No effect for an empty pointer or a code already held.
    void AddSpeedCashTable(const CPokerSharedPointer<CCashTable>& table);
    void RemoveSpeedCashTable(long long code) { m_mapSpeedCashTables.erase(code); }
    // -----------------------------------------------------------------------

    // ---- start-up configuration: languages, serials, nickname limits,
    // settings mode, main menu, supported casinos, timers
    // (CPokerDataHolderStartup.cpp) -----------------------------------------
    // Languages offered, as (name, code) pairs in configuration order.
    void AddLanugage(const std::string& code, const std::string& name) { m_vecLanguages.emplace_back(name, code); }
    const std::vector<std::pair<std::string, std::string>>& GetLanguages() const { return m_vecLanguages; }
    // Stores the code only when it is non-empty and an offered language.
    bool SetDefaultLanguageCode(const std::string& code);
    const std::string& GetRegistryFolder() const { return m_sRegistryFolder; }
    void SetRegistryFolder(const std::string& folder) { m_sRegistryFolder = folder; }
    const std::string& GetSoftwareSerial() const { return m_sSoftwareSerial; }
    void SetSoftwareSerial(const std::string& serial) { m_sSoftwareSerial = serial; }
    const std::string& GetHardwareSerial() const { return m_sHardwareSerial; }
    void SetHardwareSerial(const std::string& serial) { m_sHardwareSerial = serial; }
    int GetExternalBalanceType() const { return m_iExternalBalanceType; }
    void SetExternalBalanceType(int type) { m_iExternalBalanceType = type; }
    // -1 when not configured.
    int GetMinNicknameLength() const { return m_iMinNicknameLength; }
    void SetMinNicknameLength(int length) { m_iMinNicknameLength = length; }
    int GetMaxNicknameLength() const { return m_iMaxNicknameLength; }
    void SetMaxNicknameLength(int length) { m_iMaxNicknameLength = length; }
    // 0 normal, 1 grinder.
    int GetPlayerSettingsMode() const { return m_iPlayerSettingsMode; }
    void SetPlayerSettingsMode(int mode) { m_iPlayerSettingsMode = mode; }
    bool GetLoadPokerModuleOnEnter() const { return m_bLoadPokerModuleOnEnter; }
    void SetLoadPokerModuleOnEnter(bool load) { m_bLoadPokerModuleOnEnter = load; }
    int GetHHReplayerNotifTimeOut() const { return m_iHHReplayerNotifTimeOut; }
    void SetHHReplayerNotifTimeOut(int timeOut) { m_iHHReplayerNotifTimeOut = timeOut; }
    // Main-menu modules in menu order; invisible lobby modules apart.
    void AddMainMenuModule(const SMainMenuItemData& item) { m_vecMainMenuModules.push_back(item); }
    void AddInvisibleLobbyModule(const SMainMenuItemData& item) { m_vecInvisibleLobbyModules.push_back(item); }
    const std::vector<SMainMenuItemData>& GetMainMenuRow() const { return m_vecMainMenuModules; }
    const std::vector<SMainMenuItemData>& GetInvisibleLobbyModules() const { return m_vecInvisibleLobbyModules; }
    bool HasMainMenuModule(int moduleType) const;
    // Casinos the login can switch to, by casino name.
    void SetLoginSupportedCasinos(const std::map<std::string, CLoginSupportedCasino>& casinos) { m_mapLoginSupportedCasinos = casinos; }
    const std::map<std::string, CLoginSupportedCasino>& GetLoginSupportedCasinos() const { return m_mapLoginSupportedCasinos; }
    // Inactivity limit in milliseconds; 0 when none is configured.
    long long GetInactivityTimer() const { return m_llInactivityTimerMs; }
    void SetInactivityTimer(long long ms) { m_llInactivityTimerMs = ms; }
    // Seconds to wait for the answer to the before-logout message.
    int GetSecWaitForBeforelogoutmsgResponse() const { return m_iSecWaitForBeforeLogoutResponse; }
    void SetSecWaitForBeforelogoutmsgResponse(int seconds) { m_iSecWaitForBeforeLogoutResponse = seconds; }
    const std::string& GetUrlsPrefix() const { return m_sUrlsPrefix; }
    void SetUrlsPrefix(const std::string& prefix) { m_sUrlsPrefix = prefix; }
    // Betting button presets by table action code. The eight button codes
    // (39-46) also write their type and value keys into settings, and with
    // writeNewValue the "_new" key (value x 10).
    void AddBettingButton(std::map<std::string, std::string>& settings, int actionCode, int type, int value,
                          bool writeNewValue);
    bool GetBettingButton(int actionCode, SBettingTypeValue& preset) const;
    // -----------------------------------------------------------------------

private:
    friend class CPDataHolder;

    std::recursive_mutex m_Mutex;
    pokerSize_t m_sDefaultTableSize;
    pokerSize_t m_sMinTableSize;
    pokerSize_t m_sMaxTableSize;
    int m_iMaxTablesCount = 0;
    long long m_llManualRebuyBtnTimeOut = 0;
    CCommonSettingsData m_SettingsData;
    std::map<long long, CPokerSharedPointer<CCashTable>> m_mapTables;
    std::map<long long, CPokerSharedPointer<CCashTable>> m_mapWaitingTables;
    UrlPacksById m_mapUrls;
    bool m_bLoggedIn = false;
    SRegulationData m_RegulationData;
    std::map<long long, std::vector<std::string>> m_mapAamsCodes;
    CActiveSubscriptions m_ActiveSubscriptions;
    std::map<long long, bool> m_mapJoinTournaments;
    // tournaments
    std::map<long long, CPokerSharedPointer<CTournament>> m_mapTournaments;
    std::map<int, std::set<long long>> m_mapTournamentContainers;
    CTournamentPlayerRegistrations m_TournamentSelfRegistrations;
    std::map<long long, TRecommendedTournaments> m_mapRecommendedTournaments;
    std::map<long long, SPlayerToken> m_mapTokens;
    int m_iTourTimingInterval = 15;
    std::map<std::string, std::string> m_mapSettingsStoredOnClose;
    CDynamicBalances m_DynamicBalances;
    std::map<std::string, SKalviraTextColorData> m_mapKalviraTextColors;
    std::set<std::pair<EPokerServices, std::string>> m_setExternalResources;
    bool m_bFileUploadThreadStarted = false;
    std::set<EGamesTabsView> m_setGamesTabViewObjects;
    // general items
    using TCodeSets = std::map<long long, std::set<long long>>;
    using TPoolSettings = std::map<std::string, std::map<std::string, std::string>>;
    static bool AddToCodeSet(TCodeSets& sets, long long key, long long code);
    static bool RemoveFromCodeSet(TCodeSets& sets, long long key, long long code);
    static bool GetCodeSet(const TCodeSets& sets, long long key, std::set<long long>& out);
    static std::string FindPoolSetting(const TPoolSettings& pools, const std::string& pool, const std::string& name);
    SAccountInfo m_AccountInfo;
    std::string m_sActiveLanguage;
    std::string m_sDefaultLanguageCode;
    SPlayerBalanceInfo m_BalanceInfo;
    bool m_bRealBalanceSet = false;
    std::string m_sNetworkCurrency;
    double m_dCurrencyRate = 0.0;
    std::map<std::string, double> m_mapCurrencyRates;
    SServerTime m_ServerTime;
    bool m_bServerTimeShown = ServerTimeShownByDefault();
    static bool ServerTimeShownByDefault();
    ClientServicesMap m_mapClientServices;
    bool m_bPanicButton = false;
    long long m_llSelfExcludeTime = 0;
    bool m_bPromotionsRestricted = false;
    std::string m_sCasinoSideGamesDuringBreak;
    bool m_bHasMinigameURLID = false;
    CPointsTypeData m_PointsTypeData;
    CBonusData m_BonusData;
    CFavoritesData m_FavoritesData;
    CJackpotsData m_JackpotsData;
    std::map<long long, long long> m_mapSavedTickets;
    std::map<long long, bool> m_mapSpeedRestoreSessions;
    TCodeSets m_mapSpeedRoomTables;
    TCodeSets m_mapTournamentTables;
    std::map<long long, SPasswordProtectedCommonGroupData> m_mapProtectedGroups;
    std::map<long long, int> m_mapProtectedTableSeats;
    std::map<long long, bool> m_mapAutoTopUpSessions;
    std::map<long long, std::string> m_mapTournamentSubscriptions;
    TPoolSettings m_mapPoolSettings;
    TPoolSettings m_mapInnerPoolSettings;
    std::set<std::string> m_setClearTourPlayersRequests;
    // closed tables, log-in/out messages, tournament open tables
    std::set<long long> m_setClosedTables;
    CLogInOutMessagesData m_LogInOutMessagesData;
    CConnectionHealthData m_ConnectionHealth;
    // money in play: tickets, quick deposit, external balance, selected view
    std::map<long long, CPokerSharedPointer<STicketData>> m_mapTickets;
    long long m_llQDTreshHold = 0;
    bool m_bQDEnabled = false;
    bool m_bQDButtonAlertMode = false;
    bool m_bQDOpenWindow = false;
    bool m_bQDOpenWindowAfterLogin = false;
    bool m_bQDOpenWindowOpened = false;
    bool m_bQDLastEnabled = false;
    bool m_bQDLastAlert = false;
    int m_iExternalBalanceInterval = 0;
    CPokerSharedPointer<CViewObjectData> m_pSelectedViewObj;
    // games-tab attribute badges
    std::map<int, int> m_mapTourSpeedLimits;
    std::set<long long> m_setBingoTemplatesCodes;
    // player notes
    TPlayerNotesMap m_mapPlayerNotes;
    bool m_bNotesChanged = false;
    int m_iPlayerNotesVersion = -1;
    int m_iHandsPlayed = 0;
    std::map<long long, SFreeBlindsData> m_mapFreeBlinds;
    std::map<long long, bool> m_mapRiverJackpotOptIns;
    std::vector<SNotesLabel> m_vecNotesLabels;
    bool m_bNotesUseDefaultColors = false;
    // missions, lobby notification groups, leaderboard listeners, fast-fold rooms
    CMissionsDataHolder m_MissionsDataHolder;
    TNotificationGroups m_mapNotificationGroups;
    std::map<long long, SLeaderboardSubscriptionInfo> m_mapLeaderboardSubscriptions;
    std::map<long long, CPokerSharedPointer<CCashTable>> m_mapSpeedCashTables;
    // start-up configuration
    std::vector<std::pair<std::string, std::string>> m_vecLanguages;
    std::string m_sRegistryFolder;
    std::string m_sSoftwareSerial;
    std::string m_sHardwareSerial;
    int m_iExternalBalanceType = 0;
    int m_iMinNicknameLength = -1;
    int m_iMaxNicknameLength = -1;
    int m_iPlayerSettingsMode = 0;
    bool m_bLoadPokerModuleOnEnter = false;
    int m_iHHReplayerNotifTimeOut = -1;
    std::vector<SMainMenuItemData> m_vecMainMenuModules;
    std::vector<SMainMenuItemData> m_vecInvisibleLobbyModules;
    std::map<std::string, CLoginSupportedCasino> m_mapLoginSupportedCasinos;
    long long m_llInactivityTimerMs = 0;
    int m_iSecWaitForBeforeLogoutResponse = 0;
    std::string m_sUrlsPrefix;
    std::map<int, SBettingTypeValue> m_mapBettingButtons;
};

// Guard over the data store: locks its recursive mutex on construction and
// unlocks it on destruction. Movable, not copyable.
class CPDataHolder
{
public:
    explicit CPDataHolder(CPokerDataHolder& holder) : m_pHolder(&holder), m_Lock(holder.m_Mutex) {}
    CPDataHolder(CPDataHolder&&) noexcept = default;
    CPDataHolder& operator=(CPDataHolder&&) noexcept = default;
    CPDataHolder(const CPDataHolder&) = delete;
    CPDataHolder& operator=(const CPDataHolder&) = delete;

    CPokerDataHolder* operator->() const { return m_pHolder; }
    CPokerDataHolder& operator*() const { return *m_pHolder; }
    CPokerDataHolder* Get() const { return m_pHolder; }
    bool OwnsLock() const { return m_Lock.owns_lock(); }

private:
    CPokerDataHolder* m_pHolder;
    std::unique_lock<std::recursive_mutex> m_Lock;
};
