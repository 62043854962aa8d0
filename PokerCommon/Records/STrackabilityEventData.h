#pragma once

#include <string>

// One usage report on its way to the server (ClientTrackabilityEvent).
struct STrackabilityEventData
{
    int m_iSource = -1;                // ETrackabilitySource; -1: no source
    long long m_iAction = 0;
    std::string m_sTrackingData;
    long long m_iContainerCode = 0;
    std::string m_sContainerObjectName;
};
