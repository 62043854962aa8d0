// The received byte stream, cut into frames in arbitrary chunkings; every
// frame goes to the factory, and every message it makes to the log dump.
//
// Input: one byte that seeds the chunk sizes, then the stream.
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/Connection/CFrameCutter.h"

#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct SCutResult
{
    std::vector<std::vector<char>> frames;
    bool broken = false;
    size_t pending = 0;
};

SCutResult Cut(const char* data, size_t size, unsigned seed, bool chunked)
{
    SCutResult result;
    CFrameCutter cutter;
    std::minstd_rand random(seed + 1);
    const size_t maxChunk = 1 + seed % 97;
    size_t at = 0;
    while (at < size) {
        const size_t chunk = chunked ? std::min(size - at, 1 + size_t(random() % maxChunk)) : size - at;
        cutter.Feed(data + at, chunk, [&](const std::vector<char>& frame) { result.frames.push_back(frame); });
        at += chunk;
    }
    result.broken = cutter.IsBroken();
    result.pending = cutter.PendingBytes();
    return result;
}

void Decode(const std::vector<char>& frame)
{
    std::unique_ptr<CProtoLayerCommon> message(
        CProtoLayerFactory::GetObjectByDataBuffer(int(frame.size()), frame.data()));
    if (!message)
        return;
    const std::string now = message->DebugString();
    std::string later;
    if (auto dump = message->DebugStringLater())
        dump(later);
    if (now != later)
        std::abort(); // the two renderings of one message must agree
    (void)CProtoLayerFactory::ClassIdToLogName(message->GetClassId());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned seed = data[0];
    const char* stream = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;

    const SCutResult whole = Cut(stream, length, seed, false);
    const SCutResult chunked = Cut(stream, length, seed, true);
    // How the bytes arrive never changes what is cut out of them.
    if (whole.frames != chunked.frames || whole.broken != chunked.broken || whole.pending != chunked.pending)
        std::abort();
    // Frames are the stream's own bytes, in order, each with its length.
    size_t at = 0;
    for (const auto& frame : whole.frames) {
        if (frame.size() < 9 || at + frame.size() > length || !std::equal(frame.begin(), frame.end(), stream + at))
            std::abort();
        at += frame.size();
    }
    for (const auto& frame : whole.frames)
        Decode(frame);
    return 0;
}
