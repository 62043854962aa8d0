#include "PokerCommon/Core/CPokerEventBundle.h"

#include <algorithm>
#include <chrono>

CPokerEventBundleImpl::~CPokerEventBundleImpl()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

void CPokerEventBundleImpl::addEvent(CPokerEventImpl* event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
    // A wait in progress takes the new event into account at once.
    for (CPokerEventWaiter* waiter : m_activeWaiters)
        waiter->Wake();
}

int CPokerEventBundleImpl::WaitBundle(bool waitAll, unsigned int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    CPokerEventWaiter waiter;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_events.empty())
            return POKER_WAIT_FAILED;
        m_activeWaiters.push_back(&waiter);
    }

    std::vector<CPokerEventImpl*> registered;
    std::vector<bool> found; // waitAll: events already found set and consumed
    int result = POKER_WAIT_TIMEOUT;
    for (;;)
    {
        // Read the generation before looking at the events: a Set that lands
        // after the look bumps it and the sleep below returns at once.
        const uint64_t seen = waiter.Generation();
        std::vector<CPokerEventImpl*> events;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            events = m_events;
        }
        for (size_t i = registered.size(); i < events.size(); ++i)
        {
            if (events[i])
                events[i]->AddWaiter(&waiter);
            registered.push_back(events[i]);
        }

        bool done = false;
        if (!waitAll)
        {
            for (size_t i = 0; i < events.size(); ++i)
            {
                if (events[i] && events[i]->TryConsume())
                {
                    result = static_cast<int>(i);
                    done = true;
                    break;
                }
            }
        }
        else
        {
            found.resize(events.size(), false);
            bool all = true;
            for (size_t i = 0; i < events.size(); ++i)
            {
                if (!found[i] && events[i] && events[i]->TryConsume())
                    found[i] = true;
                all = all && found[i];
            }
            if (all)
            {
                result = POKER_WAIT_OBJECT_0;
                done = true;
            }
        }
        if (done)
            break;
        if (std::chrono::steady_clock::now() >= deadline)
        {
            result = POKER_WAIT_TIMEOUT;
            break;
        }
        waiter.SleepUntil(seen, deadline);
    }

    for (CPokerEventImpl* event : registered)
        if (event)
            event->RemoveWaiter(&waiter);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find(m_activeWaiters.begin(), m_activeWaiters.end(), &waiter);
        if (it != m_activeWaiters.end())
            m_activeWaiters.erase(it);
    }
    return result;
}

CPokerEventBundle::CPokerEventBundle() : m_pImpl(new CPokerEventBundleImpl) {}

CPokerEventBundle::~CPokerEventBundle()
{
    delete m_pImpl;
    m_pImpl = nullptr;
}

void CPokerEventBundle::addEvent(CPokerSharedPointer<CPokerEvent> event)
{
    if (!m_pImpl)
        return;
    m_pImpl->addEvent(event ? event->GetImpl() : nullptr);
}

int CPokerEventBundle::WaitBundle(bool waitAll, unsigned int milliseconds)
{
    return m_pImpl ? m_pImpl->WaitBundle(waitAll, milliseconds) : POKER_WAIT_FAILED;
}
