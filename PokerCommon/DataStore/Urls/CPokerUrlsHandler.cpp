#include "PokerCommon/DataStore/Urls/CPokerUrlsHandler.h"

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Helpers/DateTimeFormat.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Helpers/UrlHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"
#include "notifications/Urls/CPokerReceivedUrlsNotification.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {

constexpr int kLogCmn = 1;
constexpr int kLogDbg = 8;
constexpr int kLogWrn = 2;

long long SystemNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsPlaceholder(const std::string& value)
{
    return value.find("temptoken") != std::string::npos && value.find("serviceType") != std::string::npos &&
           value.find("systemId") != std::string::npos;
}

TUrlTags Overlay(TUrlTags base, const TUrlTags& over)
{
    for (const auto& [name, value] : over)
        base[name] = value;
    return base;
}

// Tags whose value is a credential of the player. They are never put into
// a URL: a URL ends up in browsers, histories and server logs.
bool IsSecretTag(const std::string& name)
{
    return name == "password" || name == "secret" || name == "logintoken";
}

} // namespace

// ---- configuration and common tags -------------------------------------------

void CPokerUrlsHandler::LoadUrlsConfig(const std::string& resource)
{
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (xml && xml->Open(QString::fromStdString(resource).toStdWString(), XML_MODE_READ)) {
        const int root = xml->GetRootTag();
        auto readIds = [&](const char* element, std::unordered_set<std::string>& ids) {
            const int node = xml->FindChildByName(root, element, false);
            const int count = node >= 0 ? xml->GetChildCount(node) : 0;
            for (int i = 0; i < count; ++i) {
                const int child = xml->GetChildAt(node, i);
                if (child < 0)
                    continue;
                std::string name;
                xml->GetAttributeValue(child, "name", name);
                ids.insert(name);
            }
        };
        readIds("online", m_setOnlineUrlIds);
        readIds("offline", m_setOfflineUrlIds);
        const int online = xml->FindChildByName(root, "online", false);
        const int count = online >= 0 ? xml->GetChildCount(online) : 0;
        for (int i = 0; i < count; ++i) {
            const int child = xml->GetChildAt(online, i);
            if (child < 0)
                continue;
            std::string name;
            std::string url;
            xml->GetAttributeValue(child, "name", name);
            xml->GetAttributeValue(child, "defaultUrl", url);
            if (!name.empty() && !url.empty())
                m_mapDefaultUrls[name].m_sUrl = url;
        }
        xml->Close();
    }
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
    LoadCashierThirdPartyUrlIds();
}

void CPokerUrlsHandler::LoadCashierThirdPartyUrlIds()
{
    m_mapCashier3rdPartyUrlData["helpurl"] = SUrlPack();
}

bool CPokerUrlsHandler::IsUrlInCashierTagsRange(const std::string& urlId)
{
    return urlId.find("cashier") != std::string::npos || urlId.find("URLID_sessionhistory") != std::string::npos;
}

bool CPokerUrlsHandler::LoggedIn() const
{
    return m_Store.IsLoggedIn();
}

void CPokerUrlsHandler::LoadCommonTags()
{
    const CPokerDataHolder& store = m_Store;
    const SAccountInfo& account = store.GetAccountInfo();
    const CServerConfig& config = store.GetServerConfig();
    const bool loggedIn = store.IsLoggedIn();
    const std::string language = ParseLanguageCode(store.GetActiveLanguage());
    std::string lower = language;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });

    TUrlTags& t = m_mapCommonTags;
    t["htcmd"] = "1";
    t["kioskcode"] = "";
    t["loginplayer"] = "0";
    t["oldserial"] = config.m_sCasinoShortName + store.GetSoftwareSerial();
    t["serial"] = "";
    t["sessionid"] = "";
    t["tcurl"] = "";
    t["realmode"] = (loggedIn ? account.m_bRealMode : !config.m_bIsFun) ? "1" : "0";
    t["currency"] = loggedIn ? account.m_sCurrencyCode : store.GetNetworkCurrency();
    t["onlinesupport"] = store.IsCasinoOnlineSupportAvailable() ? "1" : "0";
    t["helpurl"] = "";
    t["gameserver"] = "";
    t["gameport"] = "";
    t["lcid"] = "";
    t["allowdomain"] = "";
    t["username"] = account.m_sUserName.empty() ? "offline" : account.m_sUserName;
    // The login token and the stored password are credentials: they never
    // go into a URL. The tags stay, empty, so that pages still load.
    const std::pair<const char*, bool> secrets[] = {
        {"secret", !account.m_sLoginToken.empty()},
        {"logintoken", !account.m_sLoginToken.empty()},
        {"password", !store.GetUserPass().empty()},
    };
    for (const auto& [name, had] : secrets) {
        t[name] = "";
        if (had)
            Log(kLogCmn, kLogWrn, "CPokerUrlsHandler::LoadCommonTags: tag [%s] left empty, credentials stay out of URLs\n",
                name);
    }
    t["preview"] = "0";
    t["languagecode"] = language;
    t["languagecodelower"] = lower;
    t["externalsessiontoken"] = store.GetExternalSessionToken();
    t["loginexternalsessiontoken"] = store.GetExternalSessionToken();
    t["casinoName"] = config.m_sCasinoName;
    t["isNative"] = "1";
    t["pokerClientPlatform"] = config.m_sPlatform;
    t["skin"] = config.m_sCasinoSkin;
    t["clientskin"] = config.m_sCasinoSkin;
    t["advertisercode"] = store.GetAdvertisecode();
    t["banner"] = store.GetBanner();
    t["creferer"] = store.GetCreferer();
    t["profile"] = store.GetProfile();
    t["referer"] = store.GetReferer();
    t["advertiser"] = store.GetAdvertisecode();
    t["bannerid"] = store.GetBanner();
    t["profileid"] = store.GetProfile();
    t["refererurl"] = store.GetReferer();
    t["member"] = "";
    t["dlclient"] = "true";
    t["timeoffset"] = std::to_string(CalcTimezoneDiff() / 60);
}

// ---- received URLs ------------------------------------------------------------

void CPokerUrlsHandler::InsertionSortIntoUrlMap(TUrlMap& map, const std::string& urlId, const SUrlPack& pack)
{
    std::vector<SUrlPack> list;
    const auto it = map.find(urlId);
    if (it != map.end())
        list = it->second;
    for (const SUrlPack& held : list)
        if (held.SameUrl(pack))
            return;
    list.push_back(pack);
    for (size_t i = 1; i < list.size(); ++i) {
        for (size_t j = i; j > 0 && list[j - 1].m_iPriority >= list[j].m_iPriority; --j)
            std::swap(list[j - 1], list[j]);
    }
    map[urlId] = list;
}

void CPokerUrlsHandler::AddUrlId(const std::string& urlId, const SUrlPack& pack)
{
    InsertionSortIntoUrlMap(m_mapUrls, urlId, pack);
}

bool CPokerUrlsHandler::RemoveUrlId(const std::string& urlId)
{
    return m_mapUrls.erase(urlId) > 0;
}

std::vector<SUrlPack> CPokerUrlsHandler::GetUrls(const std::string& urlId) const
{
    const auto it = m_mapUrls.find(urlId);
    if (it != m_mapUrls.end() && !it->second.empty())
        return it->second;
    const auto def = m_mapDefaultUrls.find(urlId);
    if (def != m_mapDefaultUrls.end())
        return {def->second};
    return {};
}

bool CPokerUrlsHandler::GetUrls(const std::string& urlId, std::vector<SUrlPack>& out, bool replaceTags) const
{
    const auto it = m_mapUrls.find(urlId);
    if (it != m_mapUrls.end()) {
        for (const SUrlPack& pack : it->second) {
            SUrlPack copy;
            copy.m_sUrl = replaceTags ? StringReplaceTags(pack.m_sUrl, m_mapCommonTags) : pack.m_sUrl;
            copy.m_sPostParams = pack.m_sPostParams;
            out.push_back(copy);
        }
    }
    return !out.empty();
}

CPokerUrlsHandler::TUrlMap CPokerUrlsHandler::GetCurrentUrlMap() const
{
    const std::unordered_set<std::string>& ids = LoggedIn() ? m_setOnlineUrlIds : m_setOfflineUrlIds;
    TUrlMap current;
    for (const std::string& id : ids) {
        const auto it = m_mapUrls.find(id);
        if (it != m_mapUrls.end())
            current[id] = it->second;
    }
    return current;
}

int CPokerUrlsHandler::DecrementRequestCounter()
{
    if (m_iRequestCounter > 0)
        --m_iRequestCounter;
    return m_iRequestCounter;
}

// ---- requests of modules ----------------------------------------------------

void CPokerUrlsHandler::RequestUrlIds()
{
    if (m_iRequestCounter > 0)
        m_iRequestCounter = 0;
    m_bLngChangeMode = false;
    std::set<std::string> ids(m_setPostponedUrlIds.begin(), m_setPostponedUrlIds.end());
    m_setPostponedUrlIds.clear();
    const std::unordered_set<std::string>& known = LoggedIn() ? m_setOnlineUrlIds : m_setOfflineUrlIds;
    ids.insert(known.begin(), known.end());
    if (m_pHost && !m_pHost->SendUrlIdsWithPrefix(ids, m_Store.GetUrlsPrefix(), std::string()))
        m_setPostponedUrlIds.insert(ids.begin(), ids.end()); // not sent: ask again with the next answer
}

void CPokerUrlsHandler::RequestPostponedUrlIds()
{
    if (m_setPostponedUrlIds.empty() || !m_pHost)
        return;
    const std::set<std::string> ids(m_setPostponedUrlIds.begin(), m_setPostponedUrlIds.end());
    if (m_pHost->SendUrlIdsWithPrefix(ids, m_Store.GetUrlsPrefix(), std::string()))
        m_setPostponedUrlIds.clear();
}

void CPokerUrlsHandler::AddUrlPackMap(const TUrlMap& map)
{
    for (const auto& [id, list] : map)
        m_mapUrls[id] = list;
    if (m_iRequestCounter != 0)
        return;
    RequestPostponedUrlIds();
    if (m_bLngChangeMode) {
        m_bLngChangeMode = false;
        if (m_pHost)
            m_pHost->Notify(CPokerSharedPointer<RIraviShareCommunication>(new CUrlsUpdateRequiredNotification));
    }
}

void CPokerUrlsHandler::ClearLanguageChangeState()
{
    if (m_iRequestCounter > 0)
        m_iRequestCounter = 0;
    m_bLngChangeMode = false;
}

void CPokerUrlsHandler::HandleLogin()
{
    ClearLanguageChangeState();
    LoadCommonTags();
}

void CPokerUrlsHandler::ProcessRequestedUrlIds(const std::vector<SRequestUrlIdPack>& packs, EPokerModules module,
                                               long long code, const std::string& requestId)
{
    if (m_bLngChangeMode || !m_pHost || !m_pHost->IsClientRegistered()) {
        AddRequestedUrlIdsForPostpone(packs, module, code);
        return;
    }
    const bool multipleTokens = m_pHost->MultipleTempTokenHandling();
    std::set<std::string> ids;
    TTokenRequests tokenRequests;
    TUrlMap result;
    const TUrlMap current = GetCurrentUrlMap();
    for (const SRequestUrlIdPack& pack : packs) {
        if (pack.m_sUrlId.empty())
            continue;
        if (pack.m_bRuntimeIssuer) {
            InsertRuntimeIssuerUrlId(module, code, pack, ids);
            continue;
        }
        InsertModUrlReqData(module, code, pack);
        if (current.count(pack.m_sUrlId)) {
            ParseExistingUrlId(module, code, pack, result, tokenRequests, multipleTokens);
        } else if (const auto def = m_mapDefaultUrls.find(pack.m_sUrlId); def != m_mapDefaultUrls.end()) {
            std::vector<SUrlPack>& list = result[pack.m_sUrlId];
            list.push_back(def->second);
            list.front().m_sUrl = StringReplaceTags(list.front().m_sUrl, m_mapCommonTags);
        } else if (pack.m_bIdIsUrl) {
            std::vector<SUrlPack>& list = result[pack.m_sUrlId];
            list.push_back(SUrlPack());
            list.front().m_sUrl = StringReplaceTags(pack.m_sUrlId, m_mapCommonTags);
        }
    }
    NotifySubscribersForReceiveUrls(module, code, result);
    if (!ids.empty())
        m_pHost->SendUrlIdsWithPrefix(ids, m_Store.GetUrlsPrefix(), requestId);
    SendTokenRequests(tokenRequests);
}

void CPokerUrlsHandler::AddRequestedUrlIdsForPostpone(const std::vector<SRequestUrlIdPack>& packs,
                                                      EPokerModules module, long long code)
{
    for (const SRequestUrlIdPack& pack : packs) {
        if (pack.m_sUrlId.empty())
            continue;
        if (pack.m_bRuntimeIssuer) {
            // Kept, so that the module is answered when the postponed id's
            // URLs arrive.
            std::set<std::string> ignored;
            InsertRuntimeIssuerUrlId(module, code, pack, ignored);
        } else {
            InsertModUrlReqData(module, code, pack);
        }
        m_setPostponedUrlIds.insert(pack.m_sUrlId);
    }
}

void CPokerUrlsHandler::InsertModUrlReqData(EPokerModules module, long long code, const SRequestUrlIdPack& pack)
{
    std::vector<SRequestUrlIdPack>& list = m_mapModulesRequestedUrlIds[{module, code}];
    for (SRequestUrlIdPack& held : list) {
        if (held.m_sUrlId == pack.m_sUrlId) {
            held.m_mapTags = Overlay(held.m_mapTags, pack.m_mapTags);
            return;
        }
    }
    list.push_back(pack);
}

void CPokerUrlsHandler::InsertRuntimeIssuerUrlId(EPokerModules module, long long code, const SRequestUrlIdPack& pack,
                                                 std::set<std::string>& ids)
{
    if (!pack.m_bRuntimeIssuer)
        return;
    SIssuerUrlRequestData record;
    record.m_eModuleId = module;
    record.m_iModuleCode = code;
    record.m_sUrlId = pack.m_sUrlId;
    record.m_mapTags = pack.m_mapTags;
    m_mapRuntimeIssuers[pack.m_sUrlId] = record;
    ids.insert(pack.m_sUrlId);
}

TUrlTags CPokerUrlsHandler::CashierTags(const char* caller, const std::string& urlId, EPokerModules module,
                                        long long code, bool withModule) const
{
    TUrlTags tags;
    for (const auto& [key, pack] : m_mapCashier3rdPartyUrlData) {
        const std::string& url = pack.m_sUrl;
        if (url.empty()) {
            if (withModule)
                Log(kLogCmn, kLogDbg, "%s: UrlId | %s | has empty URL in the map! ( ModuleId: %d, ModuleCode: %lld ) !\n",
                    caller, urlId.c_str(), int(module), code);
            else
                Log(kLogCmn, kLogDbg, "%s: UrlId | %s | has empty URL in the map!\n", caller, urlId.c_str());
            continue;
        }
        tags[key] = URL_Encode(StringReplaceTags(url, m_mapCommonTags));
    }
    return tags;
}

void CPokerUrlsHandler::ParseExistingUrlId(EPokerModules module, long long code, const SRequestUrlIdPack& request,
                                           TUrlMap& result, TTokenRequests& tokenRequests, bool multipleTokens)
{
    const char* caller = multipleTokens ? "ParseExistingUrlId" : "ParseExistingUrlIdOld";
    SRequestUrlIdPack pack = request;
    if (IsUrlInCashierTagsRange(pack.m_sUrlId))
        pack.m_mapTags = Overlay(pack.m_mapTags, CashierTags(caller, pack.m_sUrlId, module, code, true));
    const TUrlMap current = GetCurrentUrlMap();
    const auto it = current.find(pack.m_sUrlId);
    if (it == current.end() || it->second.empty())
        return;
    const std::vector<SUrlPack>& list = it->second;
    const size_t index = pack.m_iUrlIndex < 0 ? 0 : std::min(size_t(pack.m_iUrlIndex), list.size() - 1);
    const SUrlPack& picked = list[index];

    if (multipleTokens) {
        std::map<std::string, STemptokenPack> tokens;
        if (GetTokensFromURL(picked.m_sUrl, pack.m_sUrlId, module, code, pack.m_mapTags, tokens) ||
            GetTokensFromURL(picked.m_sPostParams, pack.m_sUrlId, module, code, pack.m_mapTags, tokens)) {
            for (const auto& [name, token] : tokens) {
                AddTempTokenIssuer(token.m_sServiceType, token.m_sTokenPlaceholder, pack.m_sUrlId, module, code,
                                   pack.m_mapTags);
                tokenRequests.emplace_back(token.m_sServiceType, token.m_sSystemId);
            }
            return;
        }
    } else {
        std::string systemId;
        std::string serviceType;
        if (CheckUrlForTokenOld(picked.m_sUrl, systemId, serviceType) ||
            CheckUrlForTokenOld(picked.m_sPostParams, systemId, serviceType)) {
            AddTempTokenIssuerOld(serviceType, pack.m_sUrlId, module, code, pack.m_mapTags);
            tokenRequests.emplace_back(serviceType, systemId);
            return;
        }
    }
    result[pack.m_sUrlId].push_back(GetParsedUrlPack(pack.m_mapTags, picked, pack.m_sUrlId));
}

SUrlPack CPokerUrlsHandler::GetParsedUrlPack(const TUrlTags& tags, const SUrlPack& pack,
                                             const std::string& urlId) const
{
    SUrlPack copy = pack;
    TUrlTags map = m_mapCommonTags;
    if (IsUrlInCashierTagsRange(urlId))
        map = Overlay(map, CashierTags("GetParsedUrlPack", urlId, EPokerModules(0), 0, false));
    map = Overlay(map, tags);
    copy.m_sUrl = StringReplaceTags(copy.m_sUrl, map);
    copy.m_sPostParams = StringReplaceTags(copy.m_sPostParams, map);
    return copy;
}

void CPokerUrlsHandler::NotifySubscribersForReceiveUrls(EPokerModules module, long long code, const TUrlMap& map)
{
    if (map.empty() || !m_pHost)
        return;
    auto* notification = new CPokerReceivedUrlsNotification;
    notification->SetModuleCode(code);
    notification->SetModuleId(module);
    notification->SetUrlMap(map);
    m_pHost->Notify(CPokerSharedPointer<RIraviShareCommunication>(notification));
}

void CPokerUrlsHandler::InsertIntoRequestUrlIssuers(
    const SIssuerUrlRequestData& record, const std::string& urlId, const SUrlPack& pack,
    std::vector<std::pair<SIssuerUrlRequestData, TUrlMap>>& batches)
{
    bool matched = false;
    for (auto& [batch, map] : batches) {
        if (batch.m_eModuleId == record.m_eModuleId && batch.m_iModuleCode == record.m_iModuleCode) {
            map[urlId].push_back(pack);
            matched = true;
        }
    }
    if (!matched)
        batches.emplace_back(record, TUrlMap{{urlId, {pack}}});
}

void CPokerUrlsHandler::ProcessReceivedUrls(bool multipleTokens)
{
    std::map<std::string, STemptokenPack> tokens;
    TTokenRequests oldTokenRequests;
    bool tokenWork = false;
    std::vector<std::pair<SIssuerUrlRequestData, TUrlMap>> batches;
    for (const auto& [id, list] : m_mapUrls) {
        const auto issuer = m_mapRuntimeIssuers.find(id);
        if (issuer == m_mapRuntimeIssuers.end())
            continue;
        const SIssuerUrlRequestData record = issuer->second;
        for (const SUrlPack& pack : list) {
            if (multipleTokens) {
                if (GetTokensFromURL(pack.m_sUrl, id, record.m_eModuleId, record.m_iModuleCode, record.m_mapTags,
                                     tokens) ||
                    GetTokensFromURL(pack.m_sPostParams, id, record.m_eModuleId, record.m_iModuleCode,
                                     record.m_mapTags, tokens)) {
                    tokenWork = true;
                    continue;
                }
            } else {
                std::string systemId;
                std::string serviceType;
                if (CheckUrlForTokenOld(pack.m_sUrl, systemId, serviceType) ||
                    CheckUrlForTokenOld(pack.m_sPostParams, systemId, serviceType)) {
                    AddTempTokenIssuerOld(serviceType, id, record.m_eModuleId, record.m_iModuleCode, record.m_mapTags);
                    oldTokenRequests.emplace_back(serviceType, systemId);
                    tokenWork = true;
                    continue;
                }
            }
            InsertIntoRequestUrlIssuers(record, id, GetParsedUrlPack(record.m_mapTags, pack, id), batches);
        }
        m_mapRuntimeIssuers.erase(issuer);
    }
    for (const auto& [record, map] : batches)
        NotifySubscribersForReceiveUrls(record.m_eModuleId, record.m_iModuleCode, map);
    if (batches.empty() && !tokenWork) {
        UpdateSubscribersUrls();
        return;
    }
    for (const auto& [name, token] : tokens) {
        AddTempTokenIssuer(token.m_sServiceType, token.m_sTokenPlaceholder, token.m_sUrlId, token.m_eModuleId,
                           token.m_iModuleCode, token.m_mapTags);
        if (m_pHost)
            m_pHost->SendTempTokenRequest(token.m_sServiceType, token.m_sSystemId, token.m_sTokenPlaceholder,
                                          token.m_sUrlId, std::string());
    }
    SendTokenRequests(oldTokenRequests);
}

void CPokerUrlsHandler::UpdateSubscribersUrls()
{
    const auto requests = m_mapModulesRequestedUrlIds;
    for (const auto& [key, list] : requests) {
        ProcessRequestedUrlIds(list, key.first, key.second, std::string());
        if (LoggedIn())
            m_mapModulesRequestedUrlIds.erase(key);
    }
}

// ---- temporary tokens ----------------------------------------------------------

bool CPokerUrlsHandler::GetTokensFromURL(const std::string& url, const std::string& urlId, EPokerModules module,
                                         long long code, const TUrlTags& tags,
                                         std::map<std::string, STemptokenPack>& tokens) const
{
    bool found = false;
    for (const auto& [name, value] : GetUrlParameters(url)) {
        if (!IsPlaceholder(value))
            continue;
        STemptokenPack pack;
        pack.m_sSystemId = GetParameterFromUrl(QString::fromStdString(value), true, QStringLiteral("systemId"));
        pack.m_sServiceType = GetParameterFromUrl(QString::fromStdString(value), false, QStringLiteral("serviceType"));
        pack.m_sUrl = url;
        pack.m_sUrlId = urlId;
        pack.m_sTokenPlaceholder = value;
        pack.m_eModuleId = module;
        pack.m_iModuleCode = code;
        pack.m_mapTags = tags;
        tokens[name] = pack;
        found = true;
    }
    return found;
}

bool CPokerUrlsHandler::CheckUrlForTokenOld(const std::string& url, std::string& systemId, std::string& serviceType)
{
    for (const auto& [name, value] : GetUrlParameters(url)) {
        if (!IsPlaceholder(value))
            continue;
        systemId = GetParameterFromUrl(QString::fromStdString(value), true, QStringLiteral("systemId"));
        serviceType = GetParameterFromUrl(QString::fromStdString(value), false, QStringLiteral("serviceType"));
        return true;
    }
    return false;
}

void CPokerUrlsHandler::AddTempTokenIssuer(const std::string& serviceType, const std::string& placeholder,
                                           const std::string& urlId, EPokerModules module, long long code,
                                           const TUrlTags& tags)
{
    if (code < 0)
        return;
    if (placeholder.empty()) {
        Log(kLogCmn, kLogDbg,
            "%s: UrlId | %s | attempted to request temp token, but had no serviceType input( ModuleId: %d, "
            "ModuleCode: %lld )!\n",
            "AddTempTokenIssuer", urlId.c_str(), int(module), code);
        return;
    }
    const long long now = m_pNowMs ? m_pNowMs() : SystemNowMs();
    SIssuerUrlRequestData record;
    record.m_eModuleId = module;
    record.m_iModuleCode = code;
    record.m_sUrlId = urlId;
    record.m_mapTags = tags;
    record.m_llRequestedAtMs = now;
    m_mapTokenIssuers[serviceType].push_back(record);
    const auto it = m_mapUrlTokenIssuers.find(urlId);
    if (it == m_mapUrlTokenIssuers.end()) {
        record.m_sTokenPlaceholder = placeholder;
        record.m_iPendingTokens = 1;
        m_mapUrlTokenIssuers[urlId] = record;
    } else {
        ++it->second.m_iPendingTokens;
    }
}

void CPokerUrlsHandler::AddTempTokenIssuerOld(const std::string& serviceType, const std::string& urlId,
                                              EPokerModules module, long long code, const TUrlTags& tags)
{
    if (code < 0)
        return;
    if (serviceType.empty()) {
        Log(kLogCmn, kLogDbg,
            "%s: UrlId | %s | attempted to request temp token, but had no serviceType input( ModuleId: %d, "
            "ModuleCode: %lld )!\n",
            "AddTempTokenIssuerOld", urlId.c_str(), int(module), code);
        return;
    }
    SIssuerUrlRequestData record;
    record.m_eModuleId = module;
    record.m_iModuleCode = code;
    record.m_sUrlId = urlId;
    record.m_mapTags = tags;
    record.m_llRequestedAtMs = m_pNowMs ? m_pNowMs() : SystemNowMs();
    m_mapTokenIssuers[serviceType].push_back(record);
}

bool CPokerUrlsHandler::ProcessTempTokenResponse(const std::string& token, const std::string& placeholder,
                                                 const std::string& serviceType, const std::string& urlId)
{
    const auto it = m_mapUrlTokenIssuers.find(urlId);
    if (it == m_mapUrlTokenIssuers.end()) {
        Log(kLogCmn, kLogDbg,
            "%s: tempToken with data: URL: %s,  serviceType %s, TokenValue: %s and tokenValueInUrl: %s was not found "
            "in the tokenIssuers map!!\n",
            "ProcessTempTokenResponse", urlId.c_str(), serviceType.c_str(), "", placeholder.c_str());
        return false;
    }
    m_mapReceivedTempTokens[urlId].emplace(placeholder, token);
    const int pendingBefore = it->second.m_iPendingTokens;
    --it->second.m_iPendingTokens;
    // The token is kept for the URL; it is not handed to anyone else.
    if (pendingBefore >= 2)
        return true;

    const SIssuerUrlRequestData entry = it->second;
    TUrlMap result;
    const TUrlMap current = GetCurrentUrlMap();
    const auto urls = current.find(urlId);
    if (!entry.m_sTokenPlaceholder.empty() && urls != current.end()) {
        std::vector<SUrlPack> list = urls->second;
        const TUrlTags tags = Overlay(m_mapCommonTags, entry.m_mapTags);
        for (SUrlPack& pack : list) {
            pack.m_sUrl = StringReplaceTags(pack.m_sUrl, tags);
            pack.m_sPostParams = StringReplaceTags(pack.m_sPostParams, tags);
            for (const auto& [held, value] : m_mapReceivedTempTokens[urlId]) {
                pack.m_sUrl = StringReplaceTempTokenInUrl(pack.m_sUrl, value, held);
                pack.m_sPostParams = StringReplaceTempTokenInUrl(pack.m_sPostParams, value, held);
            }
        }
        if (entry.m_iPendingTokens == 0)
            result[urlId] = list;
    }
    if (result.empty())
        return false;
    m_mapUrlTokenIssuers.erase(urlId);
    m_mapReceivedTempTokens.erase(urlId);
    NotifySubscribersForReceiveUrls(entry.m_eModuleId, entry.m_iModuleCode, result);
    return true;
}

void CPokerUrlsHandler::ForgetUrlTokenIssuer(const std::string& urlId)
{
    const auto it = m_mapUrlTokenIssuers.find(urlId);
    if (it == m_mapUrlTokenIssuers.end())
        return;
    if (--it->second.m_iPendingTokens <= 0) {
        m_mapUrlTokenIssuers.erase(it);
        m_mapReceivedTempTokens.erase(urlId);
    }
}

bool CPokerUrlsHandler::ProcessTempTokenResponseOld(const std::string& token, const std::string& serviceType)
{
    const auto it = m_mapTokenIssuers.find(serviceType);
    if (it == m_mapTokenIssuers.end()) {
        Log(kLogCmn, kLogDbg, "%s: tempToken with data: serviceType %s TokenValue: %s was not found in the tokenIssuers map!!\n",
            "ProcessTempTokenResponseOld", serviceType.c_str(), "");
        return false;
    }
    const TUrlMap current = GetCurrentUrlMap();
    std::vector<SIssuerUrlRequestData> unanswered;
    bool answered = false;
    for (const SIssuerUrlRequestData& record : it->second) {
        const auto urls = record.m_sUrlId.empty() ? current.end() : current.find(record.m_sUrlId);
        if (urls == current.end()) {
            unanswered.push_back(record);
            continue;
        }
        std::vector<SUrlPack> list = urls->second;
        const TUrlTags tags = Overlay(m_mapCommonTags, record.m_mapTags);
        for (SUrlPack& pack : list) {
            pack.m_sUrl = StringReplaceTempTokenInUrlOld(StringReplaceTags(pack.m_sUrl, tags), token);
            pack.m_sPostParams = StringReplaceTempTokenInUrlOld(StringReplaceTags(pack.m_sPostParams, tags), token);
        }
        NotifySubscribersForReceiveUrls(record.m_eModuleId, record.m_iModuleCode, {{record.m_sUrlId, list}});
        ForgetUrlTokenIssuer(record.m_sUrlId);
        answered = true;
    }
    if (!answered)
        return false;
    // Requests whose URL could not be answered now keep waiting for the next
    // token of their service or for their expiry.
    if (unanswered.empty())
        m_mapTokenIssuers.erase(it);
    else
        it->second = unanswered;
    return true;
}

int CPokerUrlsHandler::ExpireTempTokenIssuers(long long nowMs, long long maxWaitMs)
{
    int answered = 0;
    std::set<std::string> expiredIds;
    for (auto it = m_mapTokenIssuers.begin(); it != m_mapTokenIssuers.end();) {
        std::vector<SIssuerUrlRequestData>& list = it->second;
        for (auto record = list.begin(); record != list.end();) {
            if (nowMs - record->m_llRequestedAtMs < maxWaitMs) {
                ++record;
                continue;
            }
            // The module hears that no URL comes for the id.
            NotifySubscribersForReceiveUrls(record->m_eModuleId, record->m_iModuleCode, {{record->m_sUrlId, {}}});
            expiredIds.insert(record->m_sUrlId);
            ++answered;
            record = list.erase(record);
        }
        it = list.empty() ? m_mapTokenIssuers.erase(it) : std::next(it);
    }
    for (auto it = m_mapUrlTokenIssuers.begin(); it != m_mapUrlTokenIssuers.end();) {
        if (expiredIds.count(it->first) || nowMs - it->second.m_llRequestedAtMs >= maxWaitMs) {
            if (!expiredIds.count(it->first)) {
                NotifySubscribersForReceiveUrls(it->second.m_eModuleId, it->second.m_iModuleCode, {{it->first, {}}});
                ++answered;
            }
            m_mapReceivedTempTokens.erase(it->first);
            it = m_mapUrlTokenIssuers.erase(it);
        } else {
            ++it;
        }
    }
    return answered;
}

void CPokerUrlsHandler::SendTokenRequests(const TTokenRequests& requests)
{
    if (!m_pHost)
        return;
    for (const auto& [serviceType, systemId] : requests)
        m_pHost->SendTempTokenRequest(serviceType, systemId, std::string(), std::string(), std::string());
}
