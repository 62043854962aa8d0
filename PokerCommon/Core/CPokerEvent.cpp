#include "PokerCommon/Core/CPokerEvent.h"

#include <algorithm>
#include <chrono>

CPokerEventImpl::CPokerEventImpl(bool manualReset, bool initialState) : m_pState(new SPokerEventState)
{
    m_pState->m_bManualReset = manualReset;
    m_pState->m_bInitialState = initialState;
    m_pState->m_bSignalled.store(initialState);
}

CPokerEventImpl::~CPokerEventImpl()
{
    delete m_pState;
    m_pState = nullptr;
}

bool CPokerEventImpl::Set()
{
    // The waiters are woken after the lock is released, so none wakes into
    // it; the list's references keep them alive until then.
    CPokerEventWakeList wakes;
    return Set(wakes);
}

bool CPokerEventImpl::Set(CPokerEventWakeList& wakes)
{
    if (!m_pState)
        return false;
    std::lock_guard<std::mutex> lock(m_pState->m_mutex);
    // Already set: every waiter was woken when it was set, or has looked at
    // it since, so there is no one to wake.
    if (m_pState->m_bSignalled.load(std::memory_order_relaxed))
        return true;
    m_pState->m_bSignalled.store(true);
    // Every waiter re-checks: a manual-reset event satisfies all of them, an
    // automatic one only the first to consume it.
    if (m_pState->m_iWaiting > 0)
        m_pState->m_condition.notify_all();
    for (const auto& waiter : m_pState->m_waiters)
        wakes.Add(waiter);
    return true;
}

bool CPokerEventImpl::Reset()
{
    if (!m_pState)
        return false;
    m_pState->m_bSignalled.store(false);
    return true;
}

int CPokerEventImpl::Wait(unsigned int milliseconds)
{
    if (!m_pState)
        return POKER_WAIT_ABANDONED;
    std::unique_lock<std::mutex> lock(m_pState->m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    ++m_pState->m_iWaiting;
    const bool signalled = m_pState->m_condition.wait_until(lock, deadline, [this] { return TryConsume(); });
    --m_pState->m_iWaiting;
    return signalled ? POKER_WAIT_OBJECT_0 : POKER_WAIT_TIMEOUT;
}

bool CPokerEventImpl::TryConsume()
{
    if (!m_pState)
        return false;
    if (m_pState->m_bManualReset)
        return m_pState->m_bSignalled.load();
    bool expected = true;
    return m_pState->m_bSignalled.compare_exchange_strong(expected, false);
}

void CPokerEventImpl::AddWaiter(const std::shared_ptr<CPokerEventWaiter>& waiter)
{
    if (!m_pState)
        return;
    std::lock_guard<std::mutex> lock(m_pState->m_mutex);
    m_pState->m_waiters.push_back(waiter);
}

void CPokerEventImpl::RemoveWaiter(CPokerEventWaiter* waiter)
{
    if (!m_pState)
        return;
    std::lock_guard<std::mutex> lock(m_pState->m_mutex);
    auto& waiters = m_pState->m_waiters;
    auto it = std::find_if(waiters.begin(), waiters.end(),
                           [waiter](const std::shared_ptr<CPokerEventWaiter>& w) { return w.get() == waiter; });
    if (it != waiters.end())
        waiters.erase(it);
}

CPokerEvent::CPokerEvent(bool manualReset, bool initialState) : m_pImpl(new CPokerEventImpl(manualReset, initialState)) {}

CPokerEvent::~CPokerEvent()
{
    delete m_pImpl;
    m_pImpl = nullptr;
}

bool CPokerEvent::Set()
{
    return m_pImpl ? m_pImpl->Set() : false;
}

bool CPokerEvent::Set(CPokerEventWakeList& wakes)
{
    return m_pImpl ? m_pImpl->Set(wakes) : false;
}

bool CPokerEvent::Reset()
{
    return m_pImpl ? m_pImpl->Reset() : false;
}

int CPokerEvent::Wait(unsigned int milliseconds)
{
    return m_pImpl ? m_pImpl->Wait(milliseconds) : POKER_WAIT_FAILED;
}
