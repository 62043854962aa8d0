#pragma once

#include "PokerCommon/Balances/CDynamicBalances.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/DataStore/CActiveSubscriptions.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"
#include "PokerCommon/DataStore/SPlayerToken.h"
#include "PokerCommon/DataStore/CCommonSettingsData.h"
#include "PokerCommon/DataStore/CLogInOutMessagesData.h"
#include "PokerCommon/DataStore/CSessionStateData.h"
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
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/DataStore/SSelfTournament.h"
#include "PokerCommon/DataStore/SStoreBookkeeping.h"
#include "PokerCommon/DataStore/Urls/CPokerUrlsHandler.h"
#include "PokerCommon/DataStore/LobbyContent/CLobbyContentData.h"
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
#include "PokerCommon/Records/CLoginSupportedCasino.h"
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
namespace com::corvalde::poker::protocols::generated {
class CashGamesPush;
class TournamentPush;
class TournamentPlayersPush;
class TournamentPlayerRegistrationsEvent;
}
class CPokerUpdateContainer;
class CPokerUpdateTournamentPlayers;

// The client's central state. Every access goes through CPDataHolder, which
// holds the store's recursive lock for as long as the caller keeps it.
class CPokerDataHolder
{
public:
    CPokerDataHolder();
    virtual ~CPokerDataHolder();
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

    // Lobby records of tables (cash tables first, then fast-fold tables) and
    // of the tables the player waits for; an empty pointer when none.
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

    // Kept whole: a time-out beyond 32 bits is not cut down.
    long long GetManualRebuyBtnTimeOut() const { return m_llManualRebuyBtnTimeOut; }
    void SetManualRebuyBtnTimeOut(long long timeOut) { m_llManualRebuyBtnTimeOut = timeOut; }

    // Addresses by URL id, from the server's URL answers.
    const UrlPacksById& GetUrls() const { return m_UrlsHandler.GetAllUrls(); }
    void SetUrls(const UrlPacksById& urls)
    {
        m_UrlsHandler.CleanAllUrls();
        m_UrlsHandler.AddUrlPackMap(urls);
    }
    // The addresses of one URL id; an id the server has not answered gives
    // its default URL, or nothing.
    std::vector<SUrlPack> GetUrls(const std::string& id) const { return m_UrlsHandler.GetUrls(id); }
    // The keeper of URL ids, their URLs, tags and waiting modules.
    CPokerUrlsHandler& GetUrlsHandler() { return m_UrlsHandler; }
    const CPokerUrlsHandler& GetUrlsHandler() const { return m_UrlsHandler; }
    // Picks the token road by the multiple-token switch.
    bool ProcessTempTokenResponse(const std::string& token, const std::string& serviceType,
                                  const std::string& placeholder, const std::string& urlId, bool multipleTokens);
    void ProcessReceivedUrls(bool multipleTokens) { m_UrlsHandler.ProcessReceivedUrls(multipleTokens); }

    // The server list and the client's fixed configuration.
    bool LoadServerConfig(const std::string& resource = ":/common/xml/poker_config.xml") { return m_ServerConfig.LoadConfig(resource); }
    const CServerConfig& GetServerConfig() const { return m_ServerConfig; }
    void SetServerConfig(const CServerConfig& config) { m_ServerConfig = config; }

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
    // An existing entry keeps its flag.
    bool HasJoinTournament(long long code) const { return m_mapJoinTournaments.count(code) > 0; }
    void AddJoinTournament(long long code, bool openRegistrationDialog) { m_mapJoinTournaments.emplace(code, openRegistrationDialog); }
    void RemoveJoinTournament(long long code) { m_mapJoinTournaments.erase(code); }
    bool GetOpenRegDialogTournament(long long code) const
    {
        const auto it = m_mapJoinTournaments.find(code);
        return it != m_mapJoinTournaments.end() && it->second;
    }
    int JoinTournamentSize() const { return int(m_mapJoinTournaments.size()); }

    // ---- registries of lobby tables and tournaments, satellite and flight
    // requests (CPokerDataHolderRegistries.cpp) -----------------------------
    // The registered table (cash tables first, then fast-fold tables), else
    // a new table of that code that is not registered.
    CPokerSharedPointer<CCashTable> CreateTable(long long code) const;
    CPokerSharedPointer<CCashTable> GetCashTable(long long code) const;
    // No effect for an empty pointer or a code already held.
    void AddCashTable(const CPokerSharedPointer<CCashTable>& table);
    void RemoveCashTable(long long code) { m_mapTables.erase(code); }
    void ClearAllCashTables() { m_mapTables.clear(); }
    void ClearAllSpeedCashTables() { m_mapSpeedCashTables.clear(); }
    void ClearAllTables() { ClearAllCashTables(); ClearAllSpeedCashTables(); }
    const std::map<long long, CPokerSharedPointer<CCashTable>>& GetAllCashTables() const { return m_mapTables; }
    void UpdateCashTableId(long long oldCode, long long newCode);
    CPokerSharedPointer<CCashTable> GetSpeedCashTableBySessionCode(long long sessionCode) const;
    CPokerSharedPointer<CCashTable> GetTableByOldTableCode(long long code) const;
    // 0 cash, 1 fast-fold, -1 neither; 5 more for a grouped game.
    int GetTableType(long long code, bool grouped) const;
    // 1 cash, 3 fast-fold, -1 neither.
    int GetTableSubType(long long code) const;
    CPokerSharedPointer<CCashTable> CreateWaitingTable(long long code) const;
    // No effect when the code is held.
    void AddWaitingTable(long long code, const CPokerSharedPointer<CCashTable>& table);
    void ClearAllWaitingTables() { m_mapWaitingTables.clear(); }
    CPokerSharedPointer<CCashTable> CreateRequestedWaitingTable() const;
    CPokerSharedPointer<CCashTable> GetRequestedWaitingTable(const std::string& requestId) const;
    void AddRequestedWaitingTable(const std::string& requestId, const CPokerSharedPointer<CCashTable>& table, int count);
    void UpdateRequestedWaitingTablesCoint(const std::string& requestId, int count);
    // One fewer expected answer; the entry goes with the last.
    void RemoveRequestedWaitingTable(const std::string& requestId);
    void ClearAllRequestedWaitingTables() { m_mapRequestedWaitingTables.clear(); }
    int GetRequestedWaitingTableCount(const std::string& requestId) const;
    // Tournament registries: 2 scheduled, 3 sit-and-go, 4 lottery sit-and-go.
    static CPokerSharedPointer<CTournament> CreateTournament(long long code) { return CPokerSharedPointer<CTournament>(new CTournament(code)); }
    CPokerSharedPointer<CTournament> GetScheduledTournament(long long code) const { return GetTournament(2, code); }
    CPokerSharedPointer<CTournament> GetSnGTournament(long long code) const { return GetTournament(3, code); }
    CPokerSharedPointer<CTournament> GetSRJTournament(long long code) const { return GetTournament(4, code); }
    void AddScheduledTournament(const CPokerSharedPointer<CTournament>& t) { AddTournamentToRegistry(2, t); }
    void AddSnGTournament(const CPokerSharedPointer<CTournament>& t) { AddTournamentToRegistry(3, t); }
    void AddSRJTournament(const CPokerSharedPointer<CTournament>& t) { AddTournamentToRegistry(4, t); }
    void RemoveScheduledTournament(long long code) { RemoveTournamentFromRegistry(2, code); }
    void RemoveSnGTournament(long long code) { RemoveTournamentFromRegistry(3, code); }
    void RemoveSRJTournament(long long code) { RemoveTournamentFromRegistry(4, code); }
    void ClearAllTournaments();
    CPokerSharedPointer<CTournament> GetTournamentByPlayerRegisterCode(long long registrationCode) const;
    CPokerSharedPointer<CTournament> GetTournamentByTableCode(long long tableCode) const;
    // 2, 3 or 4 by registry, -1 in none; 5 more for a grouped game.
    int GetTournamentType(long long code, bool grouped) const;
    int GetTournamentSubType(long long code) const;
    void AddSatellitesRequestId(const std::string& requestId, long long mainCode) { m_mapSatellitesRequests[requestId] = mainCode; }
    void AddFlightsRequestId(const std::string& requestId, long long mainCode) { m_mapFlightsRequests[requestId] = mainCode; }
    long long GetMainTournamentCodeBySatellitesRequestId(const std::string& requestId) const;
    long long GetMainTournamentCodeByFlightsRequestId(const std::string& requestId) const;
    void RemoveSatellitesRequestId(long long mainCode, std::string& requestId);
    void RemoveFlightsRequestId(long long mainCode, std::string& requestId);
    void ClearSatellitesRequestIds() { m_mapSatellitesRequests.clear(); }
    void ClearFlightsRequestIds() { m_mapFlightsRequests.clear(); }
    // Registered in a satellite of the main tournament (or, nested, in it).
    bool IsSatalliteRegistered(long long mainCode, int container, bool nested) const;

    // ---- server pushes of cash games, tournaments and their players
    // (CPokerDataHolderPushes.cpp). Each takes the store's lock per pushed
    // item, so a reader never waits for a whole push; a caller that holds a
    // guard already keeps the store locked for the whole push. ------------
    void ParseCashGamesPush(const com::corvalde::poker::protocols::generated::CashGamesPush* push,
                            const CPokerSharedPointer<CPokerUpdateContainer>& update);
    void ParseTournamentsPush(const com::corvalde::poker::protocols::generated::TournamentPush* push,
                              const CPokerSharedPointer<CPokerUpdateContainer>& update);
    void ParseTournamentPlayersPush(const com::corvalde::poker::protocols::generated::TournamentPlayersPush* push,
                                    const CPokerSharedPointer<CPokerUpdateTournamentPlayers>& update);
    // Files the player's registrations. True when the lobby shows the tokens
    // screen (module 118) and an entry was filed: the central handler then
    // asks for the tournaments of the held tokens.
    bool ParseTournamentPlayerRegistrationsEvent(
        const com::corvalde::poker::protocols::generated::TournamentPlayerRegistrationsEvent* event,
        int selectedMainModule);
    // Own-tournament summaries.
    bool UpdateSelfTournament(long long code);
    bool SelfTournamentRegistrationUpdate(long long code, bool registered, long long registrationCode, bool unregDisallowed);
    bool SelfTournamentInGameUpdate(long long code, long long registrationCode, bool inGame);
    bool GetSelfTournament(long long code, SSelfTournament& out) const;
    bool RemoveSelfTournamnet(long long code) { return m_mapSelfTournaments.erase(code) > 0; }
    void ClearSelfTournaments() { m_mapSelfTournaments.clear(); }
    const std::map<long long, SSelfTournament>& GetSelfTournamentMap() const { return m_mapSelfTournaments; }

    // ---- joins and pending requests (CPokerDataHolderJoins.cpp) ------------
    void AddJoinTable(long long tableCode, const std::string& requestId, int joinType) { m_mapJoinTables[{tableCode, requestId}] = joinType; }
    bool RemoveJoinTable(long long tableCode, const std::string& requestId, int& joinType);
    int JoinTablesSize() const { return int(m_mapJoinTables.size()); }
    void AddJoinSimilarTable(long long tableCode, int first, int second) { m_mapJoinSimilarTables.emplace(tableCode, std::make_pair(first, second)); }
    bool RemoveJoinSimilarTable(long long tableCode, int& first, int& second);
    int JoinSimilarTablesSize() const { return int(m_mapJoinSimilarTables.size()); }
    void AddTournamentJoinTable(long long tournamentCode, long long tableCode, long long secondCode,
                                const std::string& requestId, int joinType)
    {
        m_mapTournamentJoinTables[{tournamentCode, requestId}][{tableCode, secondCode}] = joinType;
    }
    bool RemoveTournamentJoinTable(long long tournamentCode, const std::string& requestId) { return m_mapTournamentJoinTables.erase({tournamentCode, requestId}) > 0; }
    bool CheckTournamentPushRequestID(long long tournamentCode, const std::string& requestId) const { return m_mapTournamentJoinTables.count({tournamentCode, requestId}) > 0; }
    const TTournamentJoinTables* GetTournamentJoinTables(long long tournamentCode, const std::string& requestId) const;
    int TournamentJoinTableSize() const { return int(m_mapTournamentJoinTables.size()); }
    void AddPassProtTableSeat(long long tableCode, int seat) { m_mapPassProtSeats[tableCode] = seat; }
    int GetPassProtTableSeat(long long tableCode) const;
    void RemovePassProtTableFromSeatMap(long long tableCode) { m_mapPassProtSeats.erase(tableCode); }
    void AddPasswordProtectedCommonGroupData(long long groupCode, const SPasswordProtectedCommonGroupData& data) { m_mapPassProtGroups[groupCode] = data; }
    void AddPasswordProtectedCommonGroup(long long groupCode, const std::string& password);
    bool GetPasswordProtectedCommonGroup(long long groupCode, SPasswordProtectedCommonGroupData& out) const;
    void RemovePasswordProtectedCommonGroup(long long groupCode) { m_mapPassProtGroups.erase(groupCode); }
    void IncrementSavedInnerPoolSettingsTableEntries(const std::string& pool);
    void RemoveSavedTableInnerPoolSettingEntry(const std::string& pool);
    bool CheckClosedTable(long long code) const { return IsClosedTable(code); }
    void AddRematchTournament(long long source, long long rematch);
    void RemoveRematchTournament(long long rematch) { m_mapRematchTournaments.erase(rematch); }
    long long GetOriginalTournamentByRematch(long long rematch) const;
    void SetActiveAutoTopUpSession(long long tableCode, bool active) { m_mapAutoTopUpSessions[tableCode] = active; }
    void UpdateActiveAutoTopUpSession(long long oldCode, long long newCode);
    bool CheckActiveAutoTopUpSession(long long tableCode) const { return m_mapAutoTopUpSessions.count(tableCode) > 0; }
    bool GetActiveAutoTopUpSessionState(long long tableCode) const;
    void RemoveActiveAutoTopUpSession(long long tableCode) { m_mapAutoTopUpSessions.erase(tableCode); }
    void ClearAutoTopUpSessions() { m_mapAutoTopUpSessions.clear(); }
    void AddTournamentTableWaitingInfo(long long tournamentCode, long long value) { m_mapTournamentTableWaiting[tournamentCode] = value; }
    // The stored value, -1 when none; the entry is removed.
    long long RemoveTournamentTableWaitingInfo(long long tournamentCode);
    void AddUnitializedWaitingTable(long long tableCode) { m_setUninitializedWaitingTables.insert(tableCode); }
    void RemoveWaitingTableAfterInitialization(long long tableCode) { m_setUninitializedWaitingTables.erase(tableCode); }
    bool GetIsWaitingTableUnitialized(long long tableCode) const { return m_setUninitializedWaitingTables.count(tableCode) > 0; }
    // Lobby records of tournament and fast-fold tables the player opens.
    void CreateCashTableFromTournament(const CPokerSharedPointer<CTournament>& tournament, long long tableCode, int speedType);
    void CreateCashTableFromSpeedRoom(const CPokerSharedPointer<CCashTable>& room, long long tableCode,
                                      long long speedSessionCode, int speedType);

    // ---- subscriptions' companions: temporary tokens, pending URLs,
    // htcmd requests, log-in time stamp ------------------------------------
    void AddTemptokenRequestData(const std::string& key, const std::string& value) { m_mapTempTokenRequests[key] = value; }
    // Read once: a found entry is erased.
    std::string GetTempTokenReuestData(const std::string& key) { return TakeOnce(m_mapTempTokenRequests, key); }
    void RemoveTemptokensRequestedData(const std::string& key) { m_mapTempTokenRequests.erase(key); }
    void AddTemptokenResponseData(const std::string& key, const std::string& value) { m_mapTempTokenResponses[key] = value; }
    std::string GetTemptokenNewValueFromResponse(const std::string& key) { return TakeOnce(m_mapTempTokenResponses, key); }
    void RemoveTemptokenResponseData(const std::string& key) { m_mapTempTokenResponses.erase(key); }
    void AddPendingURL(const std::string& url, bool flag) { m_mapPendingUrls[url] = flag; }
    void RemovePendingURL(const std::string& url) { m_mapPendingUrls.erase(url); }
    std::map<std::string, bool> GetPendingURLs() const { return m_mapPendingUrls; }
    void AddPlayHtcmdRequestedData(const std::string& key, const std::map<std::string, std::string>& params) { m_mapPlayHtcmd[key] = params; }
    bool GetPlayHtcmdRequestedData(const std::string& key, std::map<std::string, std::string>& out) const;
    void RemovePlayHtcmdRequestedData(const std::string& key) { m_mapPlayHtcmd.erase(key); }
    const std::string& GetLoginTimeStamp() const { return m_sLoginTimeStamp; }
    void SetLoginTimeStamp(const std::string& stamp) { m_sLoginTimeStamp = stamp; }

    // ---- seat places (1 to 10 on a ten-place layout) and seat indexes
    // (0-based among a table's seats) (CPokerDataHolderSeats.cpp) ----------
    static int GetDeafultSeatIndex(int seatCount, int place);
    static int GetStudSeatIndex(int seatCount, int place);
    static int GetDeafultSeatPlace(int seatCount, int seatNumber);
    static int GetStudSeatPlace(int seatCount, int seatNumber);
    // 0 for a table in neither registry or without grid information.
    int GetSeatIndex(long long tableCode, int place) const;
    int GetSeatPlace(long long tableCode, int seatNumber) const;
    // The place of the first free seat; 0 when none is known.
    int GetTableFirstFreeSeatIndex(long long tableCode) const;

    // ---- lobby content: pages, view filters, navigation ----
    CLobbyContentData& GetLobbyContentData() { return m_LobbyContent; }
    const CLobbyContentData& GetLobbyContentData() const { return m_LobbyContent; }
    // The stored rate of a currency (1 for the wallet's own); false when no
    // rate is known, so that no amount is converted with a made-up rate.
    bool FindCurrencyRate(const std::string& currency, double& rate) const;
    bool GetTournamentMoneyEnabled() const { return m_bTournamentMoneyEnabled; }
    void SetTournamentMoneyEnabled(bool enabled) { m_bTournamentMoneyEnabled = enabled; }
    const std::string& GetTournamentMoneyCurrency() const { return m_sTournamentMoneyCurrency; }
    void SetTournamentMoneyCurrency(const std::string& currency) { m_sTournamentMoneyCurrency = currency; }

    // ---- session strings used in URL tags ----
    // The password the player typed; a secret: never logged, never in a URL.
    const std::string& GetUserPass() const { return m_sUserPass; }
    void SetUserPass(const std::string& password) { m_sUserPass = password; }
    const std::string& GetSessionID() const { return m_sSessionId; }
    void SetSessionID(const std::string& id) { m_sSessionId = id; }
    const std::string& GetExternalSessionToken() const { return m_sExternalSessionToken; }
    void SetExternalSessionToken(const std::string& token) { m_sExternalSessionToken = token; }
    bool IsCasinoOnlineSupportAvailable() const { return m_bCasinoOnlineSupport; }
    void SetCasinoOnlineSupportAvailable(bool available) { m_bCasinoOnlineSupport = available; }
    const std::string& GetAdvertisecode() const { return m_sAdvertiseCode; }
    void SetAdvertisecode(const std::string& text) { m_sAdvertiseCode = text; }
    const std::string& GetBanner() const { return m_sBanner; }
    void SetBanner(const std::string& text) { m_sBanner = text; }
    const std::string& GetCreferer() const { return m_sCreferer; }
    void SetCreferer(const std::string& text) { m_sCreferer = text; }
    const std::string& GetProfile() const { return m_sProfile; }
    void SetProfile(const std::string& text) { m_sProfile = text; }
    const std::string& GetReferer() const { return m_sReferer; }
    void SetReferer(const std::string& text) { m_sReferer = text; }
    // -----------------------------------------------------------------------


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
    // The names registered by one downloader; empty when none.
    std::set<std::string> GetTypeResourcesRegistered(EPokerServices downloader) const
    {
        std::set<std::string> names;
        for (const auto& [service, name] : m_setExternalResources)
            if (service == downloader)
                names.insert(name);
        return names;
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
    // The server's current time (the local clock plus the difference), in
    // seconds and in milliseconds.
    long long GetServerTimeSeconds() const;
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
    // A new client configuration: every service goes except the lottery
    // sit-and-go service (16), which survives.
    void ResetClientServices();
    // The "trackingControl" service's list of usage-tracking actions not to
    // report: {"disableTracking": [{"sourceCode": s, "actionCodes": [...]}]};
    // an empty code list disables every action of the source.
    void ProcessTrackabilityActionsDisabled(const std::string& json);
    bool IsTrackabilityActionEnabled(int source, int action) const;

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
    // What the session's server messages store (heartbeat, regulation records, URL requests).
    CSessionStateData& GetSessionState() { return m_SessionState; }
    const CSessionStateData& GetSessionState() const { return m_SessionState; }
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
    // The largest ticket value in the player's money: current amount over
    // the ticket's rate (0 counts as 1), rounded up; 0 without tickets.
    long long GetMaxTicketsBalance() const;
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
    // The bonus screen shows its history too: a bonus list request asks for both.
    bool GetShowMoreButtonPressed() const { return m_bShowMoreButtonPressed; }
    void SetShowMoreButtonPressed(bool pressed) { m_bShowMoreButtonPressed = pressed; }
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
    CPokerUrlsHandler m_UrlsHandler{*this};
    CServerConfig m_ServerConfig;
    CLobbyContentData m_LobbyContent{*this};
    std::map<int, std::set<int>> m_mapTrackabilityDisabled;
    bool m_bTournamentMoneyEnabled = false;
    std::string m_sTournamentMoneyCurrency;
    pokerSize_t m_sDefaultTableSize{1024, 726};
    pokerSize_t m_sMinTableSize{480, 340};
    pokerSize_t m_sMaxTableSize{2560, 1815};
    int m_iMaxTablesCount = 16;
    long long m_llManualRebuyBtnTimeOut = 0;
    CCommonSettingsData m_SettingsData;
    std::map<long long, CPokerSharedPointer<CCashTable>> m_mapTables;
    std::map<long long, CPokerSharedPointer<CCashTable>> m_mapWaitingTables;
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
    double m_dCurrencyRate = 1.0;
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
    std::map<long long, std::string> m_mapTournamentSubscriptions;
    TPoolSettings m_mapPoolSettings;
    TPoolSettings m_mapInnerPoolSettings;
    std::set<std::string> m_setClearTourPlayersRequests;
    // closed tables, log-in/out messages, tournament open tables
    std::set<long long> m_setClosedTables;
    CLogInOutMessagesData m_LogInOutMessagesData;
    CSessionStateData m_SessionState{m_UrlsHandler};
    bool m_bShowMoreButtonPressed = false;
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
    // registries, pushes and request bookkeeping
    std::map<std::string, SRequestedWaitingTable> m_mapRequestedWaitingTables;
    std::map<std::string, long long> m_mapSatellitesRequests;
    std::map<std::string, long long> m_mapFlightsRequests;
    std::map<long long, SSelfTournament> m_mapSelfTournaments;
    std::map<std::pair<long long, std::string>, int> m_mapJoinTables;
    std::map<long long, std::pair<int, int>> m_mapJoinSimilarTables;
    std::map<std::pair<long long, std::string>, TTournamentJoinTables> m_mapTournamentJoinTables;
    std::map<long long, int> m_mapPassProtSeats;
    std::map<long long, SPasswordProtectedCommonGroupData> m_mapPassProtGroups;
    std::map<long long, long long> m_mapRematchTournaments;
    std::map<long long, bool> m_mapAutoTopUpSessions;
    std::map<long long, long long> m_mapTournamentTableWaiting;
    std::set<long long> m_setUninitializedWaitingTables;
    std::map<std::string, std::string> m_mapTempTokenRequests;
    std::map<std::string, std::string> m_mapTempTokenResponses;
    std::map<std::string, bool> m_mapPendingUrls;
    std::map<std::string, std::map<std::string, std::string>> m_mapPlayHtcmd;
    std::string m_sLoginTimeStamp;
    std::string m_sUserPass;
    std::string m_sSessionId;
    std::string m_sExternalSessionToken;
    bool m_bCasinoOnlineSupport = false;
    std::string m_sAdvertiseCode;
    std::string m_sBanner;
    std::string m_sCreferer;
    std::string m_sProfile;
    std::string m_sReferer;
    void AddTournamentToRegistry(int kind, const CPokerSharedPointer<CTournament>& tournament);
    void RemoveTournamentFromRegistry(int kind, long long code);
    static std::string TakeOnce(std::map<std::string, std::string>& map, const std::string& key);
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
