#pragma once

#include <map>
#include <string>
#include <vector>

// One address of a URL id, as the server's URL list gives it.
struct SUrlPack
{
    int32_t m_iIndex = 0; // the server's priority: lower comes first
    std::string m_sUrl; // UTF-8; empty means no address
    std::string m_sTarget;
    std::string m_sPostParams{}; // what followed the first '|' of the server's text
    bool m_bPrefixed = false;  // came under the back-office prefix of its URL id
    std::string m_sRequestId{};
};

using UrlPacksById = std::map<std::string, std::vector<SUrlPack>>;
