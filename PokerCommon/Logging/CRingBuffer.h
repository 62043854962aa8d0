#pragma once
// Bounded queue of finished log lines, oldest dropped when full. Slots keep
// their storage, so a steady stream of lines does not allocate.
#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Logging/CSignalSafeMutex.h"

#include <cstddef>
#include <string>
#include <vector>

class CRingBuffer
{
public:
    CRingBuffer(unsigned capacity, CPokerSharedPointer<CPokerEvent> pushEvent);
    ~CRingBuffer();

    void Push(const std::string& line) { Push(line.data(), line.size()); }
    void Push(const char* data, size_t size);
    // The oldest line, behind the overwrite notice when the latest push
    // dropped one; empty when there is none.
    std::string Pop();
    // As Pop, into out (reusing its storage); false when empty.
    bool PopInto(std::string& out);
    bool Empty();
    void SetPushEvent();

    // For crash handlers: hands every queued line to sink without allocating
    // or blocking on a lock the calling thread holds. Returns the number of
    // lines handed over, or -1 when the buffer could not be locked.
    typedef void (*RawLineSink)(void* context, const char* notice, size_t noticeSize,
                                const char* line, size_t lineSize);
    int DrainFromSignal(RawLineSink sink, void* context, int maxWaitMs);

    static const char* OverwriteNotice();

private:
    CPokerSharedPointer<CPokerEvent> m_pPushEvent;
    std::vector<std::string> m_lines;   // ring of capacity slots
    size_t m_head = 0;                  // oldest line
    size_t m_count = 0;
    CSignalSafeMutex m_mutex;
    unsigned m_capacity;
    bool m_bOverwrite = false;
};
