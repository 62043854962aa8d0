// The server's URL lists: packs by URL type and priority, 3rd-party ids.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"

#include "channel/poker_get_urls_response.pb.h"

#include <algorithm>

namespace gen = ::com::corvalde::poker::protocols::generated;
using namespace SessionHandlers;

namespace {

constexpr int kUrlsResponseClassId = 60111;
constexpr int kNoSuchUrlError = 9003;

// The URL type named in an error text: between the first "[" and "]".
std::string UrlTypeOfError(const std::string& text)
{
    const size_t open = text.find('[');
    const size_t start = open == std::string::npos ? 0 : open + 1;
    const size_t close = text.find(']', start);
    return text.substr(start, close == std::string::npos ? std::string::npos : close - start);
}

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
}

} // namespace

void InsertUrlPackToMap(std::map<std::string, std::vector<SUrlPack>>& map, const std::string& urlType,
                        const SUrlPack& pack)
{
    std::vector<SUrlPack>& list = map[urlType];
    if (std::any_of(list.begin(), list.end(), [&](const SUrlPack& other) { return other.SameUrl(pack); }))
        return;
    list.push_back(pack);
    // Packs of equal priority keep the order they came in, however often the
    // list is sorted again.
    std::stable_sort(list.begin(), list.end(),
                     [](const SUrlPack& a, const SUrlPack& b) { return a.m_iPriority < b.m_iPriority; });
}

bool CPokerGetURLsResponseHandler::Get3rdPartyUrlIds(const std::string& url, std::vector<std::string>& ids)
{
    static const std::string kMarker = "=[3rdp_";
    if (url.size() <= 6 || url.find(kMarker) == std::string::npos)
        return false;
    size_t from = 0;
    while (true) {
        const size_t start = url.find(kMarker, from);
        if (start == std::string::npos)
            break;
        const size_t close = url.find(']', start);
        if (close == std::string::npos)
            break;
        const size_t semicolon = url.find(';', start);
        const size_t end = std::min(close, semicolon);
        ids.push_back(url.substr(start + 2, end - start - 2));
        from = end;
    }
    return true;
}

void CPokerGetURLsResponseHandler::Handle(CPokerSharedPointer<CProtoLayerCommon> message)
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    CPDataHolder store = central->GetDataHolder();
    CSessionStateData& state = store->GetSessionState();
    state.DecrementUrlRequestCounter();
    const gen::PokerGetUrlsResponse* body = BodyAs<gen::PokerGetUrlsResponse>(message);
    if (!body)
        return;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Enter!\n", "Handle");
    if (body->error_code() == kNoSuchUrlError) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleGetUrlResponse:: %s\n", body->error_message().c_str());
        UrlPacksById urls = store->GetUrls();
        urls[UrlTypeOfError(body->error_message())].push_back(SUrlPack{});
        store->SetUrls(urls);
        Notify(Make<CProcessReceivedUrlsNotification>(20));
        return;
    }
    if (body->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleGetUrlResponse:: Handle error[ %d ]! \n", body->error_code());
        // The error was not handled here: the report says so.
        POKER_SESSION_FLOW(SendErrorCodeDebugInfo, kUrlsResponseClassId, body->error_code(), true);
        return;
    }
    const bool keepHtcmd = Config().GetValueAsBool("dl.pokerclient.default.htcmd_in_url.enable", false);
    const std::string& prefix = store->GetUrlsPrefix();
    std::map<std::string, SUrlPack>& thirdParty = state.GetCashier3rdPartyUrlData();
    UrlPacksById stored = store->GetUrls();
    UrlPacksById received;
    for (const gen::PokerUrl& entry : body->urls_list()) {
        const std::string& text = entry.url();
        if (text.find(' ') != std::string::npos)
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Url with space in it!!!\n[%s]!\n", "Handle", text.c_str());
        SUrlPack pack;
        const size_t bar = text.find('|');
        const bool split = bar != std::string::npos && bar + 1 < text.size();
        pack.m_sUrl = split ? text.substr(0, bar) : text;
        pack.m_sPostParams = split ? text.substr(bar + 1) : std::string();
        if (split && !keepHtcmd &&
            (pack.m_sUrl.find("Cashier") != std::string::npos || pack.m_sUrl.find("Register") != std::string::npos))
            ReplaceFirst(pack.m_sUrl, "htcmd=1", "htcmd=0");

        std::vector<std::string> ids;
        std::set<std::string> request;
        if (Get3rdPartyUrlIds(text, ids))
            for (const std::string& id : ids)
                if (thirdParty.emplace(id, SUrlPack{}).second) {
                    request.insert(id);
                    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : request 3rd arty urlid [%s]!\n", "Handle",
                        id.c_str());
                }
        if (!request.empty())
            POKER_SESSION_FLOW(SendUrlIds, request, std::string());

        pack.m_iPriority = entry.priority();
        pack.m_sRequestId = body->request_id();
        std::string key = entry.url_type();
        if (!prefix.empty()) {
            std::vector<SUrlPack>& storedList = stored[key.rfind(prefix, 0) == 0 ? key.substr(prefix.size()) : key];
            if (key.rfind(prefix, 0) == 0) {
                // A back-office address displaces the generic ones.
                pack.m_bWithPrefix = true;
                key = key.substr(prefix.size());
                storedList.erase(std::remove_if(storedList.begin(), storedList.end(),
                                                [](const SUrlPack& p) { return !p.m_bWithPrefix; }),
                                 storedList.end());
            } else if (std::any_of(storedList.begin(), storedList.end(),
                                   [](const SUrlPack& p) { return p.m_bWithPrefix; })) {
                continue;
            }
        }
        InsertUrlPackToMap(received, key, pack);
        const auto known = thirdParty.find(key);
        if (known != thirdParty.end()) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : received 3rd arty urlid [%s] url [%s] post params[%s] !\n",
                "Handle", key.c_str(), pack.m_sUrl.c_str(), pack.m_sPostParams.c_str());
            known->second = pack;
        }
    }
    for (const auto& [type, list] : received)
        stored[type] = list;
    store->SetUrls(stored);
    Notify(Make<CProcessReceivedUrlsNotification>(20));
}
