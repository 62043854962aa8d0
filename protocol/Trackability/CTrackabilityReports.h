#pragma once

#include "PokerCommon/Records/STrackabilityEventData.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace google::protobuf {
class Message;
}
namespace com::corvalde::poker::protocols::generated {
class ClientTrackabilityEvent;
}

// Reports raised before login wait here until the login completes. Appended by
// the notification handling and emptied by the login completion, which can run
// on different threads, so it is locked; and bounded, so a client that never
// logs in does not grow it without end (the oldest reports go first).
class CTrackabilityReportQueue {
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit CTrackabilityReportQueue(std::size_t capacity = kDefaultCapacity);

    // False when the queue was full and its oldest report was dropped.
    bool Push(const STrackabilityEventData& report);
    // Every held report in arrival order; the queue is left empty.
    std::vector<STrackabilityEventData> TakeAll();
    std::size_t Size() const;
    std::size_t DroppedCount() const;

private:
    const std::size_t m_nCapacity;
    mutable std::mutex m_mutex;
    std::deque<STrackabilityEventData> m_reports;
    std::size_t m_nDropped = 0;
};

// Fills a ClientTrackabilityEvent from a report: source and action always,
// the texts when not empty, the container code when above 0. A source outside
// the enumeration still goes on the wire unchanged (as an unknown field),
// never through the generated setter, whose debug check would abort.
void FillClientTrackabilityEvent(const STrackabilityEventData& report,
                                 com::corvalde::poker::protocols::generated::ClientTrackabilityEvent& message);

// Sets a singular or appends to a repeated enum field by number: a value the
// enumeration defines is stored in the field; any other value is cleared from
// the field and kept among the unknown fields, so it is written unchanged.
// Returns whether the value was a defined one. False also for a field that is
// not an enum.
bool SetEnumFieldValue(google::protobuf::Message& message, int iFieldNumber, int iValue);
