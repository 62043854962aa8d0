#pragma once
// Bounded queue of finished log lines, oldest dropped when full. Slots keep
// their storage, so a steady stream of lines does not allocate.
#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Logging/CSignalSafeMutex.h"
#include "PokerCommon/Logging/LogTail.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

class CRingBuffer
{
public:
    CRingBuffer(unsigned capacity, CPokerSharedPointer<CPokerEvent> pushEvent);
    ~CRingBuffer();

    // The push event is set when a line lands in an empty buffer while the
    // reader sleeps (the reader empties the buffer before it sleeps again, so
    // later lines need no wake-up of their own), and when the buffer gets
    // half full. tail, when given, is taken over.
    void Push(const std::string& line) { Push(line.data(), line.size()); }
    void Push(const char* data, size_t size, LogLineTail* tail = nullptr);
    // The oldest line, behind the overwrite notice when the latest push
    // dropped one; empty when there is none. Tails are not run.
    std::string Pop();
    // As Pop, into out (reusing its storage); false when empty. With tail,
    // the line's tail (or an empty one) is moved there for the caller to run.
    bool PopInto(std::string& out, LogLineTail* tail = nullptr);
    // As PopInto for up to max lines in one step, into the first slots of
    // lines and tails (grown to max, their storage reused); the count taken.
    // Writers wait on the buffer once per batch instead of once per line.
    size_t PopBatch(std::vector<std::string>& lines, std::vector<LogLineTail>& tails, size_t max);
    bool Empty();
    void SetPushEvent();
    // The reader tells whether it sleeps without a time limit (it is taken
    // to, until it says otherwise). It sets this before its last look at
    // Empty(), so a line pushed after that look wakes it.
    void SetReaderAsleep(bool asleep) { m_bReaderAsleep.store(asleep); }

    // For crash handlers: hands every queued line (without its tail) to sink
    // without allocating or blocking on a lock the calling thread holds. Returns the number of
    // lines handed over, or -1 when the buffer could not be locked.
    typedef void (*RawLineSink)(void* context, const char* notice, size_t noticeSize,
                                const char* line, size_t lineSize);
    int DrainFromSignal(RawLineSink sink, void* context, int maxWaitMs);

    static const char* OverwriteNotice();

private:
    bool PopLocked(std::string& out, LogLineTail* tail);

    CPokerSharedPointer<CPokerEvent> m_pPushEvent;
    std::vector<std::string> m_lines;   // ring of capacity slots
    std::vector<LogLineTail> m_tails;   // a slot's tail, mostly empty
    size_t m_head = 0;                  // oldest line
    size_t m_count = 0;
    CSignalSafeMutex m_mutex;
    unsigned m_capacity;
    bool m_bOverwrite = false;
    std::atomic<bool> m_bReaderAsleep{true};
};
