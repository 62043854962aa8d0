#include "tests/support/TestFrames.h"

#include <zlib.h>

namespace TestFrames {

QByteArray LengthHeader(uint32_t length)
{
    QByteArray out(4, '\0');
    out[0] = char((length >> 24) & 0xff);
    out[1] = char((length >> 16) & 0xff);
    out[2] = char((length >> 8) & 0xff);
    out[3] = char(length & 0xff);
    return out;
}

QByteArray Frame(int32_t classId, const QByteArray& payload, uint8_t flags)
{
    QByteArray out = LengthHeader(uint32_t(payload.size()) + 5);
    out.append(char(flags));
    const uint32_t id = uint32_t(classId);
    out.append(char((id >> 24) & 0xff));
    out.append(char((id >> 16) & 0xff));
    out.append(char((id >> 8) & 0xff));
    out.append(char(id & 0xff));
    out.append(payload);
    return out;
}

QByteArray Zlib(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(int(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
              uLong(data.size()), Z_DEFAULT_COMPRESSION);
    out.resize(int(size));
    return out;
}

QByteArray CompressedFrame(int32_t classId, const QByteArray& payload)
{
    return Frame(classId, Zlib(payload), 1);
}

QByteArray TruncatedCompressedFrame(int32_t classId, const QByteArray& payload, int dropBytes)
{
    QByteArray z = Zlib(payload);
    z.chop(dropBytes);
    return Frame(classId, z, 1);
}

} // namespace TestFrames
