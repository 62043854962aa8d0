#pragma once

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Records/SUrlPack.h"

#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class CPokerDataHolder;
class RIraviShareCommunication;
template <class T> class CPokerSharedPointer;

using TUrlTags = std::map<std::string, std::string>;

// A request waiting for URLs or temporary tokens.
struct SIssuerUrlRequestData
{
    EPokerModules m_eModuleId = EPokerModules(0);
    long long m_iModuleCode = -1;
    std::string m_sUrlId;
    std::string m_sTokenPlaceholder;
    TUrlTags m_mapTags;
    int32_t m_iPendingTokens = 0;
    // When the token request went out, for the expiry of unanswered ones.
    long long m_llRequestedAtMs = 0;
};

// A temporary-token placeholder found in a URL.
struct STemptokenPack
{
    std::string m_sSystemId;
    std::string m_sServiceType;
    std::string m_sUrl;
    std::string m_sUrlId;
    std::string m_sTokenPlaceholder;
    EPokerModules m_eModuleId = EPokerModules(0);
    long long m_iModuleCode = -1;
    TUrlTags m_mapTags;
};

// What the URL-id handler needs of the central handler. The central handler
// installs itself at start; without a host nothing is sent and no module is
// answered, which is what a store in a test without a handler wants.
class IPokerUrlsHandlerHost
{
public:
    virtual ~IPokerUrlsHandlerHost() = default;
    virtual bool IsClientRegistered() const = 0;
    // Asks the server for the URLs of the ids (and of the prefixed ids when
    // the prefix is not empty); false when the request could not be queued.
    virtual bool SendUrlIdsWithPrefix(const std::set<std::string>& ids, const std::string& prefix,
                                      const std::string& requestId) = 0;
    // Asks the server for a temporary token; false when nothing was queued.
    virtual bool SendTempTokenRequest(const std::string& serviceType, const std::string& systemId,
                                      const std::string& requestData, const std::string& urlId,
                                      const std::string& requestId) = 0;
    virtual void Notify(const CPokerSharedPointer<RIraviShareCommunication>& notification) = 0;
    // The "enable.multiple.temptoken.handling" switch.
    virtual bool MultipleTempTokenHandling() const = 0;
};

// Everything the client knows about URL ids: which ids exist online and
// offline, their default URLs, the URLs the server sent, the tags put into
// them, and the modules waiting for URLs or temporary tokens. A value member
// of the data store; every call runs under the store's guard.
class CPokerUrlsHandler
{
public:
    using TUrlMap = UrlPacksById;
    using TTokenRequests = std::vector<std::pair<std::string, std::string>>; // (service type, system id)
    using TModuleKey = std::pair<EPokerModules, long long>;

    explicit CPokerUrlsHandler(CPokerDataHolder& store) : m_Store(store) {}
    CPokerUrlsHandler(const CPokerUrlsHandler&) = delete;
    CPokerUrlsHandler& operator=(const CPokerUrlsHandler&) = delete;

    void SetHost(IPokerUrlsHandlerHost* host) { m_pHost = host; }

    // ---- configuration and common tags ----
    // Reads the online and offline ids and the default URLs from the URL-id
    // list resource (the path is a seam for tests).
    void LoadUrlsConfig(const std::string& resource = ":/xml/poker_urls.xml");
    void LoadCashierThirdPartyUrlIds();
    // The cashier's external-provider URL ids, one pack each; "helpurl" from the start.
    std::map<std::string, SUrlPack>& GetCashier3rdPartyUrlData() { return m_mapCashier3rdPartyUrlData; }
    static bool IsUrlInCashierTagsRange(const std::string& urlId);
    void LoadCommonTags();
    const TUrlTags& GetCommonTags() const { return m_mapCommonTags; }
    const std::unordered_set<std::string>& GetOnlineUrlIds() const { return m_setOnlineUrlIds; }
    const std::unordered_set<std::string>& GetOfflineUrlIds() const { return m_setOfflineUrlIds; }
    const std::map<std::string, SUrlPack>& GetDefaultUrls() const { return m_mapDefaultUrls; }

    // ---- received URLs ----
    void AddUrlId(const std::string& urlId, const SUrlPack& pack);
    static void InsertionSortIntoUrlMap(TUrlMap& map, const std::string& urlId, const SUrlPack& pack);
    bool RemoveUrlId(const std::string& urlId);
    void CleanAllUrls() { m_mapUrls.clear(); }
    // The id's URLs; an id the server has not answered falls back to its
    // default URL (or nothing), and no entry is created for it.
    std::vector<SUrlPack> GetUrls(const std::string& urlId) const;
    bool GetUrls(const std::string& urlId, std::vector<SUrlPack>& out, bool replaceTags) const;
    const TUrlMap& GetAllUrls() const { return m_mapUrls; }
    TUrlMap GetCurrentUrlMap() const;
    void IncrementRequestCounter() { ++m_iRequestCounter; }
    int DecrementRequestCounter();
    int GetRequestCounter() const { return m_iRequestCounter; }

    // ---- requests of modules ----
    void RequestUrlIds();
    void RequestPostponedUrlIds();
    void AddUrlPackMap(const TUrlMap& map);
    void SetUrlsHandlerLngChangeMode(bool on) { m_bLngChangeMode = on; }
    bool GetUrlsHandlerLngChangeMode() const { return m_bLngChangeMode; }
    void ClearLanguageChangeState();
    void HandleLogin();
    void ProcessRequestedUrlIds(const std::vector<SRequestUrlIdPack>& packs, EPokerModules module, long long code,
                                const std::string& requestId);
    void AddRequestedUrlIdsForPostpone(const std::vector<SRequestUrlIdPack>& packs, EPokerModules module,
                                       long long code);
    void InsertModUrlReqData(EPokerModules module, long long code, const SRequestUrlIdPack& pack);
    void InsertRuntimeIssuerUrlId(EPokerModules module, long long code, const SRequestUrlIdPack& pack,
                                  std::set<std::string>& ids);
    SUrlPack GetParsedUrlPack(const TUrlTags& tags, const SUrlPack& pack, const std::string& urlId) const;
    void NotifySubscribersForReceiveUrls(EPokerModules module, long long code, const TUrlMap& map);
    void ProcessReceivedUrls(bool multipleTokens);
    void UpdateSubscribersUrls();
    const std::unordered_set<std::string>& GetPostponedUrlIds() const { return m_setPostponedUrlIds; }
    const std::map<TModuleKey, std::vector<SRequestUrlIdPack>>& GetModulesRequestedUrlIds() const { return m_mapModulesRequestedUrlIds; }
    const std::map<std::string, SIssuerUrlRequestData>& GetRuntimeIssuers() const { return m_mapRuntimeIssuers; }

    // ---- temporary tokens ----
    bool GetTokensFromURL(const std::string& url, const std::string& urlId, EPokerModules module, long long code,
                          const TUrlTags& tags, std::map<std::string, STemptokenPack>& tokens) const;
    static bool CheckUrlForTokenOld(const std::string& url, std::string& systemId, std::string& serviceType);
    void AddTempTokenIssuer(const std::string& serviceType, const std::string& placeholder, const std::string& urlId,
                            EPokerModules module, long long code, const TUrlTags& tags);
    void AddTempTokenIssuerOld(const std::string& serviceType, const std::string& urlId, EPokerModules module,
                               long long code, const TUrlTags& tags);
    // True when the token was taken in: the waiting URLs were answered or
    // the token is held until the URL's other tokens arrive. False only when
    // nothing waits for it.
    bool ProcessTempTokenResponse(const std::string& token, const std::string& placeholder,
                                  const std::string& serviceType, const std::string& urlId);
    bool ProcessTempTokenResponseOld(const std::string& token, const std::string& serviceType);
    // Answers every request that has waited longer than the limit for its
    // token with the id and no URL, and forgets it. Returns how many
    // modules were answered.
    int ExpireTempTokenIssuers(long long nowMs, long long maxWaitMs);
    const std::map<std::string, std::vector<SIssuerUrlRequestData>>& GetTokenIssuers() const { return m_mapTokenIssuers; }
    const std::map<std::string, SIssuerUrlRequestData>& GetUrlTokenIssuers() const { return m_mapUrlTokenIssuers; }

    // Clock of the token expiry; a seam for tests.
    void SetClock(long long (*nowMs)()) { m_pNowMs = nowMs; }

private:
    bool LoggedIn() const;
    void ParseExistingUrlId(EPokerModules module, long long code, const SRequestUrlIdPack& pack, TUrlMap& result,
                            TTokenRequests& tokenRequests, bool multipleTokens);
    TUrlTags CashierTags(const char* caller, const std::string& urlId, EPokerModules module, long long code,
                         bool withModule) const;
    void SendTokenRequests(const TTokenRequests& requests);
    // Drops the waiting of a URL id answered through the service-type road.
    void ForgetUrlTokenIssuer(const std::string& urlId);
    static void InsertIntoRequestUrlIssuers(const SIssuerUrlRequestData& record, const std::string& urlId,
                                            const SUrlPack& pack,
                                            std::vector<std::pair<SIssuerUrlRequestData, TUrlMap>>& batches);

    CPokerDataHolder& m_Store;
    IPokerUrlsHandlerHost* m_pHost = nullptr;
    long long (*m_pNowMs)() = nullptr;

    bool m_bLngChangeMode = false;
    int32_t m_iRequestCounter = 0;
    std::unordered_set<std::string> m_setOnlineUrlIds;
    std::unordered_set<std::string> m_setOfflineUrlIds;
    std::map<std::string, SUrlPack> m_mapDefaultUrls;
    std::map<std::string, SUrlPack> m_mapCashier3rdPartyUrlData{{"helpurl", SUrlPack()}};
    std::map<std::string, std::vector<SIssuerUrlRequestData>> m_mapTokenIssuers;
    std::map<std::string, SIssuerUrlRequestData> m_mapUrlTokenIssuers;
    std::unordered_set<std::string> m_setPostponedUrlIds;
    TUrlMap m_mapUrls;
    TUrlTags m_mapCommonTags;
    std::map<std::string, SIssuerUrlRequestData> m_mapRuntimeIssuers;
    std::map<TModuleKey, std::vector<SRequestUrlIdPack>> m_mapModulesRequestedUrlIds;
    std::map<std::string, TUrlTags> m_mapReceivedTempTokens;
};
