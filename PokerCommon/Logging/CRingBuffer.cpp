#include "PokerCommon/Logging/CRingBuffer.h"

#include <cstring>

namespace {
const char kOverwriteNotice[] = "Logger is overwriting itself the logger is skipping data \n";
// A slot that once held a huge line gives its storage back.
constexpr size_t kKeepSlotCapacity = 64 * 1024;
} // namespace

const char* CRingBuffer::OverwriteNotice()
{
    return kOverwriteNotice;
}

CRingBuffer::CRingBuffer(unsigned capacity, CPokerSharedPointer<CPokerEvent> pushEvent)
    : m_pPushEvent(std::move(pushEvent)), m_lines(capacity ? capacity : 1), m_tails(capacity ? capacity : 1),
      m_capacity(capacity ? capacity : 1)
{
}

CRingBuffer::~CRingBuffer() = default;

void CRingBuffer::Push(const char* data, size_t size, LogLineTail* tail)
{
    // The copy (and any allocation) is made before the lock; under it the
    // line only changes places with the slot's old storage, which this
    // thread keeps for its next line.
    thread_local std::string t_line;
    t_line.assign(data, size);
    LogLineTail dropped;
    CPokerEventWakeList wakes;
    std::unique_lock<CSignalSafeMutex> lock(m_mutex);
    const bool wasEmpty = m_count == 0;
    if (m_count < m_capacity) {
        m_bOverwrite = false;
        ++m_count;
    } else {
        m_bOverwrite = true;
        m_head = (m_head + 1) % m_capacity;
    }
    const size_t index = (m_head + m_count - 1) % m_capacity;
    m_lines[index].swap(t_line);
    // The slot's old tail is released after the lock.
    if (m_tails[index] || tail) {
        dropped.swap(m_tails[index]);
        if (tail)
            m_tails[index].swap(*tail);
    }
    if (m_pPushEvent && ((wasEmpty && m_bReaderAsleep.load()) || m_count == m_capacity / 2))
        m_pPushEvent->Set(wakes);
    lock.unlock();
    if (t_line.capacity() > kKeepSlotCapacity)
        std::string().swap(t_line);
}

bool CRingBuffer::PopInto(std::string& out, LogLineTail* tail)
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    return PopLocked(out, tail);
}

size_t CRingBuffer::PopBatch(std::vector<std::string>& lines, std::vector<LogLineTail>& tails, size_t max)
{
    if (lines.size() < max)
        lines.resize(max);
    if (tails.size() < max)
        tails.resize(max);
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    size_t n = 0;
    while (n < max && PopLocked(lines[n], &tails[n]))
        ++n;
    return n;
}

bool CRingBuffer::PopLocked(std::string& out, LogLineTail* tail)
{
    if (m_count == 0)
        return false;
    if (tail) {
        *tail = nullptr;
        tail->swap(m_tails[m_head]);
    }
    std::string& slot = m_lines[m_head];
    if (m_bOverwrite) {
        out.assign(kOverwriteNotice);
        out.append(slot);
        m_bOverwrite = false;
    } else {
        out.swap(slot);
    }
    if (slot.capacity() > kKeepSlotCapacity)
        std::string().swap(slot);
    m_head = (m_head + 1) % m_capacity;
    --m_count;
    return true;
}

std::string CRingBuffer::Pop()
{
    std::string line;
    PopInto(line);
    return line;
}

bool CRingBuffer::Empty()
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    return m_count == 0;
}

void CRingBuffer::SetPushEvent()
{
    if (m_pPushEvent)
        m_pPushEvent->Set();
}

int CRingBuffer::DrainFromSignal(RawLineSink sink, void* context, int maxWaitMs)
{
    if (!m_mutex.TryLockFromSignal(maxWaitMs))
        return -1;
    int handed = 0;
    while (m_count > 0) {
        const std::string& slot = m_lines[m_head];
        if (m_bOverwrite)
            sink(context, kOverwriteNotice, sizeof(kOverwriteNotice) - 1, slot.data(), slot.size());
        else
            sink(context, nullptr, 0, slot.data(), slot.size());
        m_bOverwrite = false;
        m_head = (m_head + 1) % m_capacity;
        --m_count;
        ++handed;
    }
    m_mutex.unlock();
    return handed;
}
