#pragma once

#include <mutex>
#include <vector>

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"

class CPokerEventBundleImpl
{
public:
    CPokerEventBundleImpl() = default;
    virtual ~CPokerEventBundleImpl();
    virtual void addEvent(CPokerEventImpl* event);
    // 0..n-1: the lowest-index event found set (only it is consumed);
    // with waitAll, 0 once every event has been found set; 258 on time-out;
    // -1 for a bundle without events.
    virtual int WaitBundle(bool waitAll, unsigned int milliseconds);

private:
    std::vector<CPokerEventImpl*> m_events;
    std::mutex m_mutex;
    // Threads currently inside WaitBundle, woken when an event is added.
    std::vector<CPokerEventWaiter*> m_activeWaiters;
};

class CPokerEventBundle
{
public:
    CPokerEventBundle();
    virtual ~CPokerEventBundle();
    // The bundle keeps only the raw implementation: the caller keeps the
    // event alive for as long as the bundle is used.
    virtual void addEvent(CPokerSharedPointer<CPokerEvent> event);
    virtual int WaitBundle(bool waitAll, unsigned int milliseconds);

private:
    CPokerEventBundle(const CPokerEventBundle&) = delete;
    CPokerEventBundle& operator=(const CPokerEventBundle&) = delete;

    CPokerEventBundleImpl* m_pImpl;
};
