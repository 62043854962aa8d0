#include "lobby/MainLobby/LobbyUrls.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Helpers/UrlHelpers.h"

namespace LobbyUrls
{
namespace {

// Every tag a template may hold; one without a value is removed rather than
// sent literally.
const char* const kTags[] = {"platform", "clientplatform", "clienttype", "lang", "clientskin",
                             "ver",      "deviceid",       "serial",     "casino", "systemid"};

const char* const kCasinoUrlIds[] = {"kvx-game", "dezu-game", "pop-game", "live-game"};

} // namespace

std::string AppendUrlParam(const std::string& url, const std::string& param)
{
    if (param.empty())
        return url;
    if (!url.empty() && (url.back() == '?' || url.back() == '&'))
        return url + param;
    return url + AddLinkParamSep(url) + param;
}

SLoginUrl BuildLoginUrl(const SLoginUrlInput& input)
{
    SLoginUrl result;
    std::string url = input.m_sTemplate;
    if (!url.empty())
        url = AppendUrlParam(url, input.m_sAddedParams);
    if (url.empty())
        url = input.m_sFallbackUrl;
    if (input.m_bUseExplicit)
        url = input.m_sExplicitUrl;

    std::map<std::string, std::string>& params = result.m_mapParams;
    params["clientPlatform"] = input.m_sClientPlatform;
    params["clientType"] = "poker";
    params["languageCode"] = input.m_sActiveLanguage;
    params["casinoname"] = input.m_sCasinoName;
    params["systemId"] = input.m_sSystemId;

    std::map<std::string, std::string> values;
    values["platform"] = input.m_sPlatform;
    values["clientplatform"] = input.m_sClientPlatform;
    values["clienttype"] = input.m_sClientType;
    values["lang"] = strToLower(input.m_sTagLanguage);
    const std::string skin = strToLower(input.m_sCasinoSkin);
    values["clientskin"] = skin;
    if (!skin.empty())
        params["clientSkin"] = skin;
    // The version goes whole: a cut "1.2.34" would name another release.
    values["ver"] = input.m_sVersion;
    if (!input.m_sVersion.empty())
        params["clientVersion"] = input.m_sVersion;
    values["deviceid"] = input.m_sSoftSerial;
    values["serial"] = input.m_sHardSerial;
    values["casino"] = input.m_sCasinoName;
    values["systemid"] = input.m_sSystemId;

    std::map<std::string, std::string> tags;
    for (const char* tag : kTags)
        tags[tag] = URL_Encode(values[tag]);
    url = StringReplaceTags(url, tags);
    if (input.m_bForceLogoutParam)
        url = AppendUrlParam(url, "pokerForceLogout=1");
    result.m_sUrl = url;
    return result;
}

std::string GetLoginErrorString(int kind)
{
    switch (kind) {
    case 1:
    case 2:
        return "error_no_login_tp_link";
    case 3:
    case 4:
        return "error_no_login_link";
    default:
        return "error_no_login_common_error";
    }
}

std::string SelectAnsweredGameUrlId(const std::map<std::string, std::string>& pendingGames, const UrlPacksById& answer)
{
    for (const auto& [urlId, name] : pendingGames) {
        auto it = answer.find(urlId);
        if (it != answer.end() && !it->second.empty())
            return urlId;
    }
    return {};
}

bool IsCasinoAnswer(const UrlPacksById& answer)
{
    for (const char* id : kCasinoUrlIds) {
        if (answer.count(id))
            return true;
    }
    return false;
}

std::string BuildFlashGameUrl(const std::string& url, const std::map<std::string, std::string>& params,
                              const std::string& gameName, bool casinoAnswer, bool qcixIntegration)
{
    std::string result = url;
    for (const auto& [name, value] : params)
        result = AppendUrlParam(result, URL_Encode(name) + "=" + URL_Encode(value));
    result = StringReplaceTags(result, {{"gameCode", URL_Encode(gameName)}});
    if (casinoAnswer && qcixIntegration && result.find("integration=qcix") == std::string::npos)
        result = AppendUrlParam(result, "integration=qcix");
    return result;
}
std::string SideGamesHistoryUrl(const std::string& url, const std::string& gameType)
{
    static const std::string tag = "[gametype]";
    const size_t at = url.find(tag);
    if (gameType.empty() || at == std::string::npos)
        return url;
    std::string result = url;
    result.replace(at, tag.size(), URL_Encode(gameType));
    return result;
}
} // namespace LobbyUrls
