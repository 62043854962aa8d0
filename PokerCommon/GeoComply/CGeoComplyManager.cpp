#include "PokerCommon/GeoComply/CGeoComplyManager.h"

#include <QLibrary>

CGeoComplyManager::CGeoComplyManager() = default;

CGeoComplyManager::~CGeoComplyManager()
{
    UninitializeGeoComplyClient();
}

bool CGeoComplyManager::IsInitialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bInitialized;
}

void CGeoComplyManager::UninitializeGeoComplyClient()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bInitialized)
        return;
    if (m_pClient && m_fnDeleteClient)
        m_fnDeleteClient(m_pClient);
    m_pClient = nullptr;
    m_fnDeleteClient = nullptr;
    if (m_pLibrary)
        m_pLibrary->unload();
    m_pLibrary.reset();
    m_bInitialized = false;
}
