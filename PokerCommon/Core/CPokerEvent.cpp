#include "PokerCommon/Core/CPokerEvent.h"

#include <algorithm>
#include <chrono>

CPokerEventImpl::CPokerEventImpl(bool manualReset, bool initialState) : m_pState(new SPokerEventState)
{
    m_pState->m_bManualReset = manualReset;
    m_pState->m_bInitialState = initialState;
    m_pState->m_bSignalled = initialState;
}

CPokerEventImpl::~CPokerEventImpl()
{
    delete m_pState;
    m_pState = nullptr;
}

bool CPokerEventImpl::Set()
{
    if (!m_pState)
        return false;
    std::lock_guard<std::mutex> lock(m_pState->m_mutex);
    m_pState->m_bSignalled = true;
    // Every waiter re-checks: a manual-reset event satisfies all of them, an
    // automatic one only the first to take the mutex.
    m_pState->m_condition.notify_all();
    for (CPokerEventWaiter* waiter : m_pState->m_waiters)
        waiter->Wake();
    return true;
}

bool CPokerEventImpl::Reset()
{
    if (!m_pState)
        return false;
    std::lock_guard<std::mutex> lock(m_pState->m_mutex);
    m_pState->m_bSignalled = false;
    return true;
}

int CPokerEventImpl::Wait(unsigned int milliseconds)
{
    if (!m_pState)
        return POKER_WAIT_ABANDONED;
    std::unique_lock<std::mutex> lock(m_pState->m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    const bool signalled =
        m_pState->m_condition.wait_until(lock, deadline, [this] { return m_pState->m_bSignalled; });
    if (!signalled)
        return POKER_WAIT_TIMEOUT;
    if (!m_pState->m_bManualReset)
        m_pState->m_bSignalled = false;
    return POKER_WAIT_OBJECT_0;
}

bool CPokerEventImpl::TryConsume()
{
    if (!m_pState)
        return false;
    std::lock_guard<std::mutex> lock(m_pState->m_mutex);
    if (!m_pState->m_bSignalled)
        return false;
    if (!m_pState->m_bManualReset)
        m_pState->m_bSignalled = false;
    return true;
}

void CPokerEventImpl::AddWaiter(CPokerEventWaiter* waiter)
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
    auto it = std::find(waiters.begin(), waiters.end(), waiter);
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

bool CPokerEvent::Reset()
{
    return m_pImpl ? m_pImpl->Reset() : false;
}

int CPokerEvent::Wait(unsigned int milliseconds)
{
    return m_pImpl ? m_pImpl->Wait(milliseconds) : POKER_WAIT_FAILED;
}
