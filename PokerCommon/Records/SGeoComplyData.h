#pragma once

#include <map>
#include <string>

// The geolocation-check data the login builds from its reply.
struct SGeoComplyData
{
    std::string m_sLicense;
    std::string m_sUserId;
    std::map<std::string, std::string> m_mapCustomFields;
};
