#include "PokerCommon/Protocol/Connection/CFrameCutter.h"

CFrameCutter::EResult CFrameCutter::Feed(const char* data, size_t count, const FrameSink& sink)
{
    if (m_bBroken)
        return EResult::BadHeader;
    m_buffer.insert(m_buffer.end(), data, data + count);
    std::vector<char> frame;
    while (m_buffer.size() - m_offset >= 4) {
        const auto* p = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_offset);
        const uint32_t length = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        if (length < kMinLength || length > kMaxLength) {
            m_uLastBadLength = length;
            m_bBroken = true;
            m_buffer.clear();
            m_buffer.shrink_to_fit();
            m_offset = 0;
            return EResult::BadHeader;
        }
        const size_t frameSize = size_t(length) + 4;
        if (m_buffer.size() - m_offset < frameSize)
            break;
        frame.assign(m_buffer.begin() + std::ptrdiff_t(m_offset), m_buffer.begin() + std::ptrdiff_t(m_offset + frameSize));
        m_offset += frameSize;
        const uint64_t generation = m_uGeneration;
        sink(frame);
        if (generation != m_uGeneration) // the sink reset the stream meanwhile
            return m_bBroken ? EResult::BadHeader : EResult::Ok;
    }
    // Keep only the incomplete tail, moved to the front once per call.
    if (m_offset == m_buffer.size()) {
        m_buffer.clear();
    } else if (m_offset > 0) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(m_offset));
    }
    m_offset = 0;
    return EResult::Ok;
}

void CFrameCutter::Reset()
{
    ++m_uGeneration;
    m_buffer.clear();
    if (m_buffer.capacity() > (1u << 20))
        m_buffer.shrink_to_fit();
    m_offset = 0;
    m_bBroken = false;
    m_uLastBadLength = 0;
}
