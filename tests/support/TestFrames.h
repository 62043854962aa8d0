#pragma once

#include <QByteArray>
#include <cstdint>

// Wire frames as the game server writes them: 4-byte big-endian length
// (payload + 5), a flags byte, a big-endian class id, the payload.
namespace TestFrames {

QByteArray Frame(int32_t classId, const QByteArray& payload, uint8_t flags = 0);
// Payload compressed as one zlib stream, flags bit 0 set.
QByteArray CompressedFrame(int32_t classId, const QByteArray& payload);
// A zlib frame whose compressed payload is cut short by `dropBytes`.
QByteArray TruncatedCompressedFrame(int32_t classId, const QByteArray& payload, int dropBytes);
// Only the 4 length bytes, with any value.
QByteArray LengthHeader(uint32_t length);
QByteArray Zlib(const QByteArray& data);

} // namespace TestFrames
