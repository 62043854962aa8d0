#pragma once

#include <string>

// The server's clock as the last server-time push gave it.
struct SServerTime
{
    long long m_llTimeDiff = 0;   // server clock minus local clock, whole seconds
    long long m_llTimeAdjust = 0; // casino time offset from UTC, seconds
    std::string m_sTimeZoneAbbreviation;
    std::string m_sTimeZoneName;
    bool m_bApplyEbsOffset = false;
};
