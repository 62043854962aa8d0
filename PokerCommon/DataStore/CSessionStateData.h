#pragma once

#include "PokerCommon/Records/SGeoComplyData.h"
#include "PokerCommon/Records/SUrlPack.h"
#include "PokerCommon/DataStore/Urls/CPokerUrlsHandler.h"
#include "notifications/Session/SessionRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// How the heartbeat check judges answers and when reconnects count as too
// many, as the server's client configuration gives it. Defaults apply to every
// key the configuration leaves out.
struct SHeartBeatReconnectSettings
{
    bool enableForceReconnect = false;
    int32_t timeLimit = 2000;          // ms: a round trip at or above it is bad
    int32_t badCount = 3;              // pending bad requests that trigger the reaction
    int32_t badTimeExpiration = 30000; // ms: older bad requests are forgotten
    bool enableReconnectCount = false;
    int32_t reconnectMaxRetriesCount = 10;
    bool enableHeartBeatReconnectCount = false;
    int32_t heartBeatReconnectMaxCount = 5;
    int64_t heartBeatReconnectMaxCountTime = 60; // seconds
    bool enableReconnectAutoRestart = false;
    bool operator==(const SHeartBeatReconnectSettings&) const = default;
};

// Session state kept by the data store beside its other records: what the
// session's server messages store and the central handler reads. Guarded by
// the store's lock like everything else in it.
class CSessionStateData
{
public:
    // The URL request count, the language-change mode and the 3rd-party URL
    // ids live once, in the store's URL-id handler; these members reach them.
    explicit CSessionStateData(CPokerUrlsHandler& urls) : m_Urls(urls) {}

    const std::string& GetSessionID() const { return m_sSessionId; }
    void SetSessionID(const std::string& id) { m_sSessionId = id; }

    // Heartbeat.
    const SHeartBeatReconnectSettings& GetHeartBeatReconnectConfig() const { return m_HeartBeatConfig; }
    void SetHeartBeatReconnectConfig(const SHeartBeatReconnectSettings& config) { m_HeartBeatConfig = config; }
    int GetHeartBeatRoundTripData() const { return m_iLastRoundTrip; }
    void SetHeartBeatRoundTripData(int roundTrip) { m_iLastRoundTrip = roundTrip; }
    // A request sent at `requestTime` (ms since the epoch) waits for its answer.
    void AddHeartBeatRequest(uint64_t requestTime) { m_mapHeartBeatRequests[requestTime] = -1; }
    // The answer to `requestTime` arrived: a round trip below the time limit
    // clears the request, otherwise it stays as bad with its round trip.
    // False when no such request was pending.
    bool CheckHeartBeatBadRequest(uint64_t requestTime, int roundTrip);
    // Pending requests: request time -> round trip (-1 while unanswered).
    const std::map<uint64_t, int>& GetHeartBeatRequests() const { return m_mapHeartBeatRequests; }
    void ClearHeartBeatRequests() { m_mapHeartBeatRequests.clear(); }

    // Where log files are uploaded to, and the header that goes with them.
    const std::string& GetFileUploadUrl() const { return m_sFileUploadUrl; }
    const std::string& GetFileUploadHeader() const { return m_sFileUploadHeader; }
    void SetFileUploadConfig(const std::string& url, const std::string& header)
    {
        m_sFileUploadUrl = url;
        m_sFileUploadHeader = header;
    }

    // Server time: the clock check runs once per run of the client.
    bool GetLocalServerTimeCheck() const { return m_bLocalServerTimeCheck; }
    void SetLocalServerTimeCheck(bool done) { m_bLocalServerTimeCheck = done; }

    // Back-office dialogs open by their server action id.
    void AddVQSDialog(int dialogId, const std::string& actionId) { m_mapVqsDialogs[actionId] = dialogId; }
    int GetVQSDialog(const std::string& actionId) const;
    void RemoveVQSDialog(const std::string& actionId) { m_mapVqsDialogs.erase(actionId); }

    const SGamblingSessionData& GetGamblingSessionData() const { return m_GamblingSession; }
    void SetGamblingSessionData(const SGamblingSessionData& data) { m_GamblingSession = data; }
    const SSelfExclusionData& GetSelfExclusionData() const { return m_SelfExclusion; }
    void SetSelfExclusionData(const SSelfExclusionData& data) { m_SelfExclusion = data; }
    SGameTimeLimitsData& GetGameTimeLimits() { return m_GameTimeLimits; }
    void ResetGameTimeLimits() { m_GameTimeLimits = {}; }
    const SGeoComplyData& GetGeoComplyData() const { return m_GeoComply; }
    void SetGeoComplyData(const SGeoComplyData& data) { m_GeoComply = data; }

    // A nickname change in progress: what the player asked for and what the
    // nickname was when the request left.
    const std::string& GetNewNickname() const { return m_sNewNickname; }
    void SetNewNickname(const std::string& nickname) { m_sNewNickname = nickname; }
    const std::string& GetCurrentNickname() const { return m_sCurrentNickname; }
    void SetCurrentNickname(const std::string& nickname) { m_sCurrentNickname = nickname; }

    // URL requests not answered yet; never below 0.
    int GetUrlRequestCounter() const { return m_Urls.GetRequestCounter(); }
    void IncrementUrlRequestCounter() { m_Urls.IncrementRequestCounter(); }
    void DecrementUrlRequestCounter() { m_Urls.DecrementRequestCounter(); }
    bool GetUrlsHandlerLngChangeMode() const { return m_Urls.GetUrlsHandlerLngChangeMode(); }
    void SetUrlsHandlerLngChangeMode(bool mode) { m_Urls.SetUrlsHandlerLngChangeMode(mode); }

    // Device category shown beside players; real-time points accumulation.
    bool GetShowPlayersDevices() const { return m_bShowPlayersDevices; }
    void SetShowPlayersDevices(bool show) { m_bShowPlayersDevices = show; }
    bool GetPointsAccRPV() const { return m_bPointsAccRPV; }
    void SetPointsAccRPV(bool disabled) { m_bPointsAccRPV = disabled; }

    // Free-blind tickets the player has not used yet.
    int GetUnusedFreeBlindsCount() const { return m_iUnusedFreeBlinds; }
    void SetUnusedFreeBlindsCount(int count) { m_iUnusedFreeBlinds = count; }

    // The nickname welcome pop-up was asked for and not closed yet.
    bool GetNicknameWelcomeRequested() const { return m_bNicknameWelcome; }
    void SetNicknameWelcomeRequested(bool requested) { m_bNicknameWelcome = requested; }

    // 3rd-party URL ids asked for by the URL lists, with the pack each got.
    std::map<std::string, SUrlPack>& GetCashier3rdPartyUrlData() { return m_Urls.GetCashier3rdPartyUrlData(); }

private:
    CPokerUrlsHandler& m_Urls;
    std::string m_sSessionId;
    bool m_bNicknameWelcome = false;
    int m_iUnusedFreeBlinds = 0;
    bool m_bShowPlayersDevices = true;
    bool m_bPointsAccRPV = false;
    SHeartBeatReconnectSettings m_HeartBeatConfig;
    int m_iLastRoundTrip = 0;
    std::map<uint64_t, int> m_mapHeartBeatRequests;
    std::string m_sFileUploadUrl;
    std::string m_sFileUploadHeader;
    bool m_bLocalServerTimeCheck = false;
    std::map<std::string, int> m_mapVqsDialogs;
    SGamblingSessionData m_GamblingSession;
    SSelfExclusionData m_SelfExclusion;
    SGameTimeLimitsData m_GameTimeLimits;
    SGeoComplyData m_GeoComply;
    std::string m_sNewNickname;
    std::string m_sCurrentNickname;
};
