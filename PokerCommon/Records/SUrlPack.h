#pragma once

#include <map>
#include <string>
#include <vector>

// One address of a URL id, as the server's URL list gives it.
struct SUrlPack
{
    int32_t m_iIndex = 0;
    std::string m_sUrl; // UTF-8; empty means no address
    std::string m_sTarget;
};

using UrlPacksById = std::map<std::string, std::vector<SUrlPack>>;
