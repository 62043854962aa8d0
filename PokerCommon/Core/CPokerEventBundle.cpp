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
    // One waiter and scratch lists per thread, reused by every wait: a thread
    // is in at most one wait at a time.
    thread_local const std::shared_ptr<CPokerEventWaiter> t_waiter = std::make_shared<CPokerEventWaiter>();
    thread_local std::vector<CPokerEventImpl*> t_events;
    thread_local std::vector<CPokerEventImpl*> t_registered;
    thread_local std::vector<bool> t_found;
    CPokerEventWaiter* waiter = t_waiter.get();
    std::vector<CPokerEventImpl*>& events = t_events;
    std::vector<CPokerEventImpl*>& registered = t_registered;
    std::vector<bool>& found = t_found; // waitAll: events already found set and consumed
    registered.clear();
    found.clear();

    // An event already set is taken without registering anywhere.
    uint64_t seen = waiter->Generation();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_events.empty())
            return POKER_WAIT_FAILED;
        events = m_events;
        m_activeWaiters.push_back(waiter);
    }
    int result = POKER_WAIT_TIMEOUT;
    bool first = true;
    for (;;)
    {
        if (!first)
        {
            // Read the generation before looking at the events: a Set that
            // lands after the look bumps it and the sleep below returns at once.
            seen = waiter->Generation();
            std::lock_guard<std::mutex> lock(m_mutex);
            events = m_events;
        }
        bool done = false;
        // Registration comes after the first look at the events, and only
        // when that look found nothing: the look is repeated once registered.
        for (int pass = first ? 0 : 1; pass < 2 && !done; ++pass)
        {
            if (pass == 1)
            {
                for (size_t i = registered.size(); i < events.size(); ++i)
                {
                    if (events[i])
                        events[i]->AddWaiter(t_waiter);
                    registered.push_back(events[i]);
                }
            }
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
        }
        first = false;
        if (done)
            break;
        if (std::chrono::steady_clock::now() >= deadline)
        {
            result = POKER_WAIT_TIMEOUT;
            break;
        }
        waiter->SleepUntil(seen, deadline);
    }

    for (CPokerEventImpl* event : registered)
        if (event)
            event->RemoveWaiter(waiter);
    registered.clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find(m_activeWaiters.begin(), m_activeWaiters.end(), waiter);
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
