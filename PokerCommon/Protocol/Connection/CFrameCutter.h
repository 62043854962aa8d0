#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Cuts the received byte stream into whole frames (4-byte big-endian length,
// then that many bytes). The length is checked when the header arrives: below
// 5 or above 16 MiB the stream is broken and everything after it is ignored
// until Reset (the link is to be dropped). Work is linear in the bytes fed.
class CFrameCutter
{
public:
    static constexpr uint32_t kMinLength = 5;
    static constexpr uint32_t kMaxLength = 16u * 1024u * 1024u;

    enum class EResult
    {
        Ok,
        BadHeader,
    };

    using FrameSink = std::function<void(const std::vector<char>& frame)>;

    // Hands every complete frame, length field included, to the sink in stream
    // order; an incomplete tail waits for more.
    EResult Feed(const char* data, size_t count, const FrameSink& sink);
    // Forgets a partial frame (link dropped or new link).
    void Reset();
    bool IsBroken() const { return m_bBroken; }
    size_t PendingBytes() const { return m_buffer.size() - m_offset; }
    uint32_t LastBadLength() const { return m_uLastBadLength; }

private:
    std::vector<char> m_buffer;
    size_t m_offset = 0;
    bool m_bBroken = false;
    uint32_t m_uLastBadLength = 0;
    uint64_t m_uGeneration = 0;
};
