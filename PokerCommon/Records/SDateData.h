#pragma once

#include <string>

// A date as the promotion screens keep it: the raw moment and its display form.
struct SDateData
{
    long long m_llRawTime = -1;       // seconds since the epoch, -1 when none
    long long m_llLocalTime = 0;      // the moment on the local clock
    long long m_llDisplayTime = 0;    // the moment to display
    bool m_bServerTimeShown = false;  // append the zone label
    std::string m_sServerTimeText;    // the zone label
};
