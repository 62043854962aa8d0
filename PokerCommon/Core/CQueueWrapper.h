#pragma once

#include <deque>
#include <mutex>

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"

// Thread-safe double-ended queue whose manual-reset event is set while it has
// elements, so a worker can wait on it together with a stop event. The event
// changes under the queue's mutex, so it never says "empty" for a queue that
// holds something.
template <class T>
class CQueueWrapper
{
public:
    CQueueWrapper() : m_pEvent(new CPokerEvent(true, false)) {}
    virtual ~CQueueWrapper() = default;

    // The waiting thread is woken once the queue's mutex is free again.
    virtual void PushBack(const T& value)
    {
        CPokerEventWakeList wakes;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(value);
        m_pEvent->Set(wakes);
    }

    virtual void PushFront(const T& value)
    {
        CPokerEventWakeList wakes;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_front(value);
        m_pEvent->Set(wakes);
    }

    // A copy of the front element; on an empty queue the event is reset and
    // an empty value is returned.
    virtual T Front()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queue.empty())
        {
            m_pEvent->Reset();
            return T();
        }
        return m_queue.front();
    }

    virtual void PopFront()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queue.empty())
            return;
        m_queue.pop_front();
        if (m_queue.empty())
            m_pEvent->Reset();
    }

    virtual size_t Size()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_queue.size();
    }

    virtual void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
        m_pEvent->Reset();
    }

    virtual void SetEvent() { m_pEvent->Set(); }
    virtual void ResetEvent() { m_pEvent->Reset(); }

    // Takes the front element in one step; false when the queue is empty.
    bool TakeFront(T& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queue.empty())
        {
            m_pEvent->Reset();
            return false;
        }
        out = m_queue.front();
        m_queue.pop_front();
        if (m_queue.empty())
            m_pEvent->Reset();
        return true;
    }

    CPokerSharedPointer<CPokerEvent> GetEvent() const { return m_pEvent; }

    // A worker's loop: hands each element to handle, in order and on the
    // calling thread, until stop is set; empty elements go to skipped.
    template <class Handle, class Skipped>
    void ServeUntil(const CPokerSharedPointer<CPokerEvent>& stop, Handle&& handle, Skipped&& skipped)
    {
        CPokerEventBundle bundle;
        bundle.addEvent(m_pEvent);
        bundle.addEvent(stop);
        for (;;) {
            const int index = bundle.WaitBundle(false, POKER_INFINITE);
            if (index == 1)
                return;
            if (index != 0)
                continue;
            T entry;
            if (!TakeFront(entry) || !entry) {
                skipped();
                continue;
            }
            handle(entry);
        }
    }

private:
    std::mutex m_mutex;
    std::deque<T> m_queue;
    CPokerSharedPointer<CPokerEvent> m_pEvent;
};
