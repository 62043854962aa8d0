#pragma once
// The addresses the main lobby builds: the login and logout pages from the
// server's templates, and the start address of a casino side game.

#include <map>
#include <string>

#include "PokerCommon/Records/SUrlPack.h"

namespace LobbyUrls
{
// Appends "name=value" or a ready parameter text with the separator the URL
// needs: none after a trailing "?" or "&", "&" once it has a query, else "?".
std::string AppendUrlParam(const std::string& url, const std::string& param);

// What the login or logout page is built from.
struct SLoginUrlInput
{
    std::string m_sTemplate;        // the server's URL with "[tag]" places
    std::string m_sAddedParams;     // configuration "login-parameters" / "logout-parameters"
    std::string m_sFallbackUrl;     // used when the template is empty
    std::string m_sExplicitUrl;     // used whatever the template when m_bUseExplicit
    bool m_bUseExplicit = false;
    std::string m_sPlatform;
    std::string m_sClientPlatform;
    std::string m_sClientType;
    std::string m_sTagLanguage;     // the page's language: active (login) or default (logout)
    std::string m_sActiveLanguage;  // "languageCode" of the parameters
    std::string m_sCasinoSkin;
    std::string m_sVersion;
    std::string m_sSoftSerial;
    std::string m_sHardSerial;
    std::string m_sCasinoName;
    std::string m_sSystemId;
    bool m_bForceLogoutParam = false; // logout page asked with the forced-logout marker
};

struct SLoginUrl
{
    std::string m_sUrl;
    std::map<std::string, std::string> m_mapParams; // the login page's parameters, not encoded
};

SLoginUrl BuildLoginUrl(const SLoginUrlInput& input);

// The text id of a login page error kind.
std::string GetLoginErrorString(int kind);

// The pending side game that a URL answer serves: the first, by URL id, that
// the answer carries URLs for. Empty when none.
std::string SelectAnsweredGameUrlId(const std::map<std::string, std::string>& pendingGames, const UrlPacksById& answer);

// True when the answer holds one of the casino game URL ids.
bool IsCasinoAnswer(const UrlPacksById& answer);

// The start address of a side game: extra parameters (encoded, in key order),
// "[gameCode]" replaced by the game's name, the integration marker for casino
// games when that integration is on.
std::string BuildFlashGameUrl(const std::string& url, const std::map<std::string, std::string>& params,
                              const std::string& gameName, bool casinoAnswer, bool qcixIntegration);
// The side-games history page for one game type: the first "[gametype]" is
// replaced by the type, encoded; without a type or a tag the URL is unchanged.
std::string SideGamesHistoryUrl(const std::string& url, const std::string& gameType);
} // namespace LobbyUrls
