// The inflate helper against plain zlib on the same bytes.
#include "PokerCommon/Protocol/CProtoLayerCommon.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

enum class EReference { Complete, Truncated, Corrupt, TooBig };

// zlib on its own: one stream, whatever follows it ignored.
EReference Inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        std::abort();
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = uInt(size);
    std::vector<uint8_t> chunk(1 << 16);
    EReference result = EReference::Truncated;
    for (;;) {
        stream.next_out = chunk.data();
        stream.avail_out = uInt(chunk.size());
        const int rc = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        if (out.size() > CProtoLayerCommon::kMaxInflatedSize) {
            result = EReference::TooBig;
            break;
        }
        if (rc == Z_STREAM_END) {
            result = EReference::Complete;
            break;
        }
        if (rc == Z_BUF_ERROR || (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            result = EReference::Truncated;
            break;
        }
        if (rc != Z_OK) {
            result = EReference::Corrupt;
            break;
        }
    }
    inflateEnd(&stream);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> expected;
    const EReference reference = Inflate(data, size, expected);

    std::vector<uint8_t> out;
    bool complete = false;
    const bool ok = CProtoLayerCommon::DeCompress(data, size, out, &complete);
    switch (reference) {
    case EReference::Complete:
        if (!ok || !complete || out != expected)
            std::abort();
        break;
    case EReference::Truncated:
        // What could be inflated, and the news that the end was not reached.
        if (!ok || complete || out != expected)
            std::abort();
        break;
    case EReference::Corrupt:
    case EReference::TooBig:
        if (ok)
            std::abort();
        break;
    }
    if (out.size() > CProtoLayerCommon::kMaxInflatedSize)
        std::abort();
    return 0;
}
