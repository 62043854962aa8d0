#pragma once

#include <list>
#include <map>
#include <string>

struct SHeartBeatRoundTripData
{
    bool m_bSet = false;
    int m_iRoundTrip = 0; // milliseconds
};

// Limits of the heartbeat check, from the "heartBeatConnectionCheck" service.
struct SHeartBeatReconnectConfig
{
    bool m_bForceReconnectEnabled = false;
    int m_iTimeLimit = 0;          // a round trip this long (ms) or longer is bad
    int m_iBadCount = 0;           // bad requests that trigger action
    int m_iBadTimeExpiration = 0;  // ms a bad request counts
    bool m_bReconnectCountEnabled = false;
    int m_iReconnectMaxRetries = 0;
    bool m_bHeartBeatReconnectCountEnabled = false;
    int m_iHeartBeatReconnectMaxCount = 0;
    long long m_llHeartBeatReconnectWindowSeconds = 0;
    bool m_bReconnectAutoRestartEnabled = false;
};

struct SFileUploadConfig
{
    std::string m_sFirst;
    std::string m_sSecond;
};

// Counters and time-stamped lists of the connection's health checks; the
// decisions are the session logic's. Times are milliseconds of the system
// clock; the clock is a seam for tests. Callers hold the store's guard.
class CConnectionHealthData
{
public:
    using TClock = long long (*)();

    void SetClock(TClock clock) { m_pClock = clock; }

    void ResetReconnectRetriesCount() { m_iReconnectRetries = 0; }
    void AddReconnectRetry() { ++m_iReconnectRetries; }
    int GetReconnectRetriesCount() const { return m_iReconnectRetries; }

    void AddHeartBeatReconnectRetry(long long stampMs) { m_listHeartBeatReconnects.push_back(stampMs); }
    void RemoveExpiredHeartBeatReconnectRetry();
    int GetHeartBeatReconnectRetriesCount() const { return int(m_listHeartBeatReconnects.size()); }
    void ResetHeartBeatReconnectRetriesCount() { m_listHeartBeatReconnects.clear(); }

    void SetHeartBeatRoundTripData(int roundTripMs) { m_RoundTrip = {true, roundTripMs}; }
    // Each measured round trip is read once.
    void GetHeartBeatRoundTripData(SHeartBeatRoundTripData& out)
    {
        out = m_RoundTrip;
        m_RoundTrip = {};
    }
    void SetHeartBeatReconnectConfig(const SHeartBeatReconnectConfig& config) { m_Config = config; }
    SHeartBeatReconnectConfig GetHeartBeatReconnectConfig() const { return m_Config; }

    void AddHeartBeatBadRequest(long long stampMs) { m_mapBadRequests[stampMs] = -1; }
    // A fast answer clears its request; a slow one stays with its round trip.
    void CheckHeartBeatBadRequest(long long stampMs, int roundTripMs);
    void RemoveExpiredHeartBeatBadRequest();
    int GetHeartBeatBadRequestCount() const { return int(m_mapBadRequests.size()); }
    void ClearHeartBeatBadRequests() { m_mapBadRequests.clear(); }
    void CopyHeartBeatBadRequestsDebugInfo() { m_mapBadRequestsDebug = m_mapBadRequests; }
    std::map<long long, int> GetHeartBeatBadRequestDebugInfo() const { return m_mapBadRequestsDebug; }
    void ClearHeartBeatBadRequestsDebugInfo() { m_mapBadRequestsDebug.clear(); }

    void SetFileUploadConfig(const SFileUploadConfig& config) { m_FileUpload = config; }
    SFileUploadConfig GetFileUploadConfig() const { return m_FileUpload; }
    void SetProcessingLastLogFileToUpload(bool on) { m_bProcessingLastLog = on; }
    bool GetProcessingLastLogFileToUpload() const { return m_bProcessingLastLog; }
    void SetSendLastLogFileToUpload(bool on) { m_bSendLastLog = on; }
    bool GetSendLastLogFileToUpload() const { return m_bSendLastLog; }
    void SetImportPlayerNotesThreadStarted(bool on) { m_bImportNotesStarted = on; }
    bool GetImportPlayerNotesThreadStarted() const { return m_bImportNotesStarted; }

private:
    long long Now() const;

    TClock m_pClock = nullptr;
    int m_iReconnectRetries = 0;
    std::list<long long> m_listHeartBeatReconnects;
    SHeartBeatRoundTripData m_RoundTrip;
    SHeartBeatReconnectConfig m_Config;
    std::map<long long, int> m_mapBadRequests;
    std::map<long long, int> m_mapBadRequestsDebug;
    SFileUploadConfig m_FileUpload;
    bool m_bProcessingLastLog = false;
    bool m_bSendLastLog = false;
    bool m_bImportNotesStarted = false;
};
