#pragma once

#include "PokerCommon/Protocol/Timer/EOnTimerObjectTypes.h"

#include <mutex>

// Base of every timed job: makes sure one job never runs twice at once.
class COnTimerObjectBase
{
public:
    COnTimerObjectBase(EOnTimerObjectTypes type, long long identity) : m_eType(type), m_iIdentity(identity) {}
    virtual ~COnTimerObjectBase() = default;

    // The job's work, on a job thread.
    virtual void OnEvent() = 0;

    // Entry of a job thread: runs OnEvent unless it is already running.
    void ProcessEvent();
    bool TryToSetProcessingEventFlag();
    void UnsetProcessingEventFlag();
    bool IsProcessingEvent() const;

    EOnTimerObjectTypes GetType() const { return m_eType; }
    long long GetIndentity() const { return m_iIdentity; }

private:
    EOnTimerObjectTypes m_eType;
    long long m_iIdentity;
    mutable std::recursive_mutex m_mutex;
    bool m_bProcessingEvent = false;
};
