#pragma once

#include "PokerCommon/Protocol/Connection/SSocketDebugInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// How the heart-beat watchdog judges answers and when reconnects count as too
// many. The defaults are those applied when the server's configuration leaves
// a key out.
struct SHeartBeatReconnectConfig
{
    bool m_bEnableForceReconnect = false;
    int32_t m_iTimeLimit = 2000;          // ms: an answer this slow or slower is bad
    int32_t m_iBadCount = 3;              // bad requests that make the connection bad
    int32_t m_iBadTimeExpiration = 30000; // ms a pending request counts
    bool m_bEnableReconnectCount = false;
    int32_t m_iReconnectMaxRetriesCount = 10;
    bool m_bEnableHeartBeatReconnectCount = false;
    int32_t m_iHeartBeatReconnectMaxCount = 5;
    int64_t m_llHeartBeatReconnectMaxCountTime = 60; // seconds
    bool m_bEnableReconnectAutoRestart = false;
};

// The last measured heart-beat round trip, read once.
struct SHeartBeatRoundTripData
{
    bool m_bSet = false;
    int32_t m_iRoundTrip = 0;
};

// What is known about the last outage while logged in; each value is kept
// from its first report until cleared.
struct SClientConnectionInfo
{
    bool m_bDisconnectTimeSet = false;
    int64_t m_llDisconnectTime = 0; // ms since the epoch
    bool m_bInternetStatusSet = false;
    int32_t m_iInternetStatus = 0;
    bool m_bDisconnectFromHeartBeatSet = false;
    bool m_bDisconnectFromHeartBeat = false;
};

// Where the log files go when they are uploaded.
struct SFileUploadConfig
{
    std::string m_sFirst;
    std::string m_sSecond;
};

// Connection health bookkeeping of the data store: reconnect counts, the
// pending heart-beat requests and the outage record. Guarded by the store's
// lock like the rest of it. Every "now" is the system clock in milliseconds,
// given by the caller so that tests can fix it.
class CConnectionHealthData
{
public:
    void ResetReconnectRetriesCount() { m_iReconnectRetries = 0; }
    void AddReconnectRetry() { ++m_iReconnectRetries; }
    int32_t GetReconnectRetriesCount() const { return m_iReconnectRetries; }

    void AddHeartBeatReconnectRetry(int64_t timeMs) { m_vecHeartBeatReconnects.push_back(timeMs); }
    // Drops stamps older than now minus the configured window; a stamp exactly
    // at the limit stays.
    void RemoveExpiredHeartBeatReconnectRetry(int64_t nowMs);
    int32_t GetHeartBeatReconnectRetriesCount() const { return int32_t(m_vecHeartBeatReconnects.size()); }
    void ResetHeartBeatReconnectRetriesCount() { m_vecHeartBeatReconnects.clear(); }

    void SetHeartBeatRoundTripData(int32_t roundTrip) { m_RoundTrip = {true, roundTrip}; }
    // Copies the last round trip out and forgets it.
    void GetHeartBeatRoundTripData(SHeartBeatRoundTripData& out);

    void SetHeartBeatReconnectConfig(const SHeartBeatReconnectConfig& config) { m_Config = config; }
    SHeartBeatReconnectConfig GetHeartBeatReconnectConfig() const { return m_Config; }

    void AddHeartBeatBadRequest(int64_t requestTimeMs) { m_mapBadRequests[requestTimeMs] = -1; }
    // A fast answer clears its request; a slow one stays with its round trip.
    void CheckHeartBeatBadRequest(int64_t requestTimeMs, int32_t roundTrip);
    void RemoveExpiredHeartBeatBadRequest(int64_t nowMs);
    int32_t GetHeartBeatBadRequestCount() const { return int32_t(m_mapBadRequests.size()); }
    void ClearHeartBeatBadRequests() { m_mapBadRequests.clear(); }
    void CopyHeartBeatBadRequestsDebugInfo() { m_mapBadRequestsDebug = m_mapBadRequests; }
    std::map<int64_t, int32_t> GetHeartBeatBadRequestDebugInfo() const { return m_mapBadRequestsDebug; }
    void ClearHeartBeatBadRequestsDebugInfo() { m_mapBadRequestsDebug.clear(); }

    // The outage record: each value is recorded once until cleared; a
    // disconnect time must be positive.
    void SetClientDisconnectTime(int64_t timeMs);
    void SetClientInternetConnectionStatus(int32_t status);
    void SetDisconnectFromHeartBeat(bool fromHeartBeat);
    const SClientConnectionInfo& GetClientConnectionInfo() const { return m_ConnectionInfo; }
    void ClearClientConnectionInfo() { m_ConnectionInfo = {}; }

    // Socket events by the sequence of the socket they belong to.
    void AddSocketDebugInfo(const SSocketDebugInfo& info) { m_mapSocketDebug[info.m_iOpenSocketSequence].push_back(info); }
    const std::map<int, std::vector<SSocketDebugInfo>>& GetSocketDebugInfo() const { return m_mapSocketDebug; }
    void ClearSocketDebugInfo() { m_mapSocketDebug.clear(); }
    int GetOpenSocketSequence() const { return m_iOpenSocketSequence; }
    void SetOpenSocketSequence(int sequence) { m_iOpenSocketSequence = sequence; }
    // Host and port of the server the socket is connected to.
    const std::pair<std::string, int>& GetCurrentConnectionInfo() const { return m_CurrentConnection; }
    void SetCurrentConnectionInfo(const std::pair<std::string, int>& info) { m_CurrentConnection = info; }

    void SetFileUploadConfig(const SFileUploadConfig& config) { m_FileUpload = config; }
    SFileUploadConfig GetFileUploadConfig() const { return m_FileUpload; }
    void SetProcessingLastLogFileToUpload(bool on) { m_bProcessingLastLog = on; }
    bool GetProcessingLastLogFileToUpload() const { return m_bProcessingLastLog; }
    void SetSendLastLogFileToUpload(bool on) { m_bSendLastLog = on; }
    bool GetSendLastLogFileToUpload() const { return m_bSendLastLog; }
    void SetImportPlayerNotesThreadStarted(bool on) { m_bImportNotesStarted = on; }
    bool GetImportPlayerNotesThreadStarted() const { return m_bImportNotesStarted; }

private:
    int32_t m_iReconnectRetries = 0;
    std::vector<int64_t> m_vecHeartBeatReconnects;
    SHeartBeatRoundTripData m_RoundTrip;
    SHeartBeatReconnectConfig m_Config;
    std::map<int64_t, int32_t> m_mapBadRequests;
    std::map<int64_t, int32_t> m_mapBadRequestsDebug;
    SClientConnectionInfo m_ConnectionInfo;
    std::map<int, std::vector<SSocketDebugInfo>> m_mapSocketDebug;
    int m_iOpenSocketSequence = 0;
    std::pair<std::string, int> m_CurrentConnection{std::string(), 0};
    SFileUploadConfig m_FileUpload;
    bool m_bProcessingLastLog = false;
    bool m_bSendLastLog = false;
    bool m_bImportNotesStarted = false;
};
