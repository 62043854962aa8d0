#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One URL of a URL id, as the server's URL answer gives it.
struct SUrlPack
{
    int32_t m_iPriority = 0;   // lists are kept in ascending priority
    std::string m_sUrl;        // UTF-8; empty means no address
    std::string m_sTarget;     // browser target a caller chose, e.g. "_blank"
    std::string m_sPostParams; // the part after the bar in the server's text
    bool m_bWithPrefix = false; // the answer's type carried the URL-id prefix
    std::string m_sRequestId;  // request id of the answer that brought it

    bool SameUrl(const SUrlPack& other) const
    {
        return m_iPriority == other.m_iPriority && m_sUrl == other.m_sUrl && m_sPostParams == other.m_sPostParams &&
               m_bWithPrefix == other.m_bWithPrefix;
    }
};

using UrlPacksById = std::map<std::string, std::vector<SUrlPack>>;

// One URL id a module asks for.
struct SRequestUrlIdPack
{
    int32_t m_iUrlIndex = 0;      // past the end means the last URL
    bool m_bRuntimeIssuer = false; // ask the server now, answer only this module
    bool m_bIdIsUrl = false;      // with no URL known, the id text is the URL
    std::string m_sUrlId;
    std::map<std::string, std::string> m_mapTags; // set over the common tags
};
