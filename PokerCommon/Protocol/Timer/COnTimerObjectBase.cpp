#include "PokerCommon/Protocol/Timer/COnTimerObjectBase.h"

void COnTimerObjectBase::ProcessEvent()
{
    if (!TryToSetProcessingEventFlag())
        return;
    OnEvent();
    UnsetProcessingEventFlag();
}

bool COnTimerObjectBase::TryToSetProcessingEventFlag()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_bProcessingEvent)
        return false;
    m_bProcessingEvent = true;
    return true;
}

void COnTimerObjectBase::UnsetProcessingEventFlag()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_bProcessingEvent = false;
}

bool COnTimerObjectBase::IsProcessingEvent() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_bProcessingEvent;
}
