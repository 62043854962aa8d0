#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "ProtoFrameTestUtil.h"

#include "protocol/channel/alive_time_out_ping.pb.h"
#include "protocol/channel/client_action_response.pb.h"
#include "protocol/channel/client_server_handshake_request.pb.h"
#include "protocol/channel/client_trackability_event.pb.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <limits>
#include <memory>

namespace gen = com::corvalde::poker::protocols::generated;
using prototest::Hex;

namespace {

std::unique_ptr<CProtoLayerCommon> Read(const std::vector<char>& frame)
{
    return std::unique_ptr<CProtoLayerCommon>(
        CProtoLayerFactory::GetObjectByDataBuffer(static_cast<int>(frame.size()), frame.data()));
}

// zlib's own one-shot compressor, independent of the code under test.
std::vector<char> Zlib(const std::vector<char>& data)
{
    uLongf size = compressBound(data.size());
    std::vector<char> out(size);
    EXPECT_EQ(Z_OK, compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                              reinterpret_cast<const Bytef*>(data.data()), data.size(), Z_DEFAULT_COMPRESSION));
    out.resize(size);
    return out;
}

std::vector<char> FrameOf(int flags, int classId, const std::vector<char>& payload)
{
    const auto len = static_cast<std::uint32_t>(payload.size() + 5);
    std::vector<char> f = {char(len >> 24), char(len >> 16), char(len >> 8), char(len), char(flags),
                           char(classId >> 24), char(classId >> 16), char(classId >> 8), char(classId)};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

} // namespace

TEST(CProtoLayerFactoryTest, ReadsDocumentedFrames)
{
    auto ping = Read(Hex("00 00 00 05 02 00 00 EA 65"));
    ASSERT_TRUE(ping);
    EXPECT_EQ(60005, ping->GetClassId());
    EXPECT_NE(nullptr, dynamic_cast<gen::AliveTimeOutPing*>(ping->GetCommonMsg()));

    auto hs = Read(Hex("00 00 00 0C 02 00 00 EB 28 08 02 12 03 61 62 63"));
    ASSERT_TRUE(hs);
    EXPECT_EQ(60200, hs->GetClassId());
    auto* msg = dynamic_cast<gen::ClientServerHandshakeRequest*>(hs->GetCommonMsg());
    ASSERT_NE(nullptr, msg);
    EXPECT_EQ(1, msg->flag());
    EXPECT_EQ("abc", msg->casino_name());
    EXPECT_FALSE(msg->has_class_id());

    // The length field is not read: the size passed in rules.
    auto lying = Read(Hex("00 00 00 63 02 00 00 EB 28 08 02"));
    ASSERT_TRUE(lying);
    EXPECT_EQ(1, dynamic_cast<gen::ClientServerHandshakeRequest*>(lying->GetCommonMsg())->flag());
    EXPECT_FALSE(dynamic_cast<gen::ClientServerHandshakeRequest*>(lying->GetCommonMsg())->has_casino_name());
}

TEST(CProtoLayerFactoryTest, RejectsShortFramesAndUnknownIds)
{
    const auto eight = Hex("00 00 00 04 02 00 00 EA");
    EXPECT_EQ(nullptr, CProtoLayerFactory::GetObjectByDataBuffer(8, eight.data()));
    EXPECT_EQ(nullptr, CProtoLayerFactory::GetObjectByDataBuffer(0, eight.data()));
    EXPECT_EQ(nullptr, CProtoLayerFactory::GetObjectByDataBuffer(-5, eight.data()));
    for (int id : {0, 2, 1000, 99999, -1}) {
        EXPECT_EQ(nullptr, Read(FrameOf(2, id, {}))) << id;
        EXPECT_EQ(nullptr, CProtoLayerFactory::GetObjectByClassId(id)) << id;
        EXPECT_EQ(nullptr, CProtoLayerCommon::NewPacket(id)) << id;
    }
    std::unique_ptr<CProtoLayerCommon> made(CProtoLayerFactory::GetObjectByClassId(60005));
    ASSERT_TRUE(made);
    EXPECT_EQ(60005, made->GetClassId());
}

TEST(CProtoLayerFactoryTest, CompressedFrames)
{
    const auto payload = Hex("08 02 12 03 61 62 63");
    const auto deflated = Zlib(payload);

    // Flags 3 (and 1): inflated, then parsed.
    for (int flags : {3, 1}) {
        auto obj = Read(FrameOf(flags, 60200, deflated));
        ASSERT_TRUE(obj) << flags;
        EXPECT_EQ("abc", dynamic_cast<gen::ClientServerHandshakeRequest*>(obj->GetCommonMsg())->casino_name());
    }
    // Trailing bytes after the zlib stream are ignored.
    auto trailing = deflated;
    trailing.push_back('\x01');
    trailing.push_back('\x02');
    EXPECT_TRUE(Read(FrameOf(3, 60200, trailing)));
    // Flags 1 with an empty payload: the message with its defaults.
    auto empty = Read(FrameOf(1, 60200, {}));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(dynamic_cast<gen::ClientServerHandshakeRequest*>(empty->GetCommonMsg())->has_flag());

    // Not a zlib stream, a stream cut short, and a bad checksum are dropped.
    EXPECT_EQ(nullptr, Read(FrameOf(3, 60200, payload)));
    auto cut = deflated;
    cut.resize(cut.size() - 5);
    EXPECT_EQ(nullptr, Read(FrameOf(3, 60200, cut)));
    auto badSum = deflated;
    badSum.back() ^= 0x55;
    EXPECT_EQ(nullptr, Read(FrameOf(3, 60200, badSum)));
    // A zlib stream sent uncompressed is handed to the parser as it is; those
    // bytes are no valid message here, so the frame is dropped.
    EXPECT_EQ(nullptr, Read(FrameOf(2, 60200, deflated)));

    // What the writer compresses inflates (with zlib's own inflater) to the
    // plain encoding.
    CProtoLayerCommon hs(60200);
    auto* m = dynamic_cast<gen::ClientServerHandshakeRequest*>(hs.GetCommonMsg());
    m->set_flag(1);
    m->set_casino_name("abc");
    int length = 0;
    char* raw = nullptr;
    ASSERT_EQ(0, hs.Serialize(length, raw, true));
    std::unique_ptr<char[]> frame(raw);
    EXPECT_EQ(3, frame[4]);
    const int payloadLen = length - 9;
    EXPECT_EQ(payloadLen + 5, (uint8_t(frame[0]) << 24) | (uint8_t(frame[1]) << 16) | (uint8_t(frame[2]) << 8) | uint8_t(frame[3]));
    std::vector<char> back(64);
    uLongf backLen = back.size();
    ASSERT_EQ(Z_OK, uncompress(reinterpret_cast<Bytef*>(back.data()), &backLen,
                               reinterpret_cast<const Bytef*>(frame.get() + 9), payloadLen));
    back.resize(backLen);
    EXPECT_EQ(payload, back);

    // An empty message compressed: flags 3, no payload.
    CProtoLayerCommon pong(60006);
    ASSERT_EQ(0, pong.Serialize(length, raw, true));
    frame.reset(raw);
    EXPECT_EQ("00 00 00 05 03 00 00 EA 66", prototest::ToHex(frame.get(), length));
}

TEST(CProtoLayerFactoryTest, DeCompressKeepsItsContractAndItsBound)
{
    const std::vector<char> text(1000, 'q');
    const auto deflated = Zlib(text);
    std::vector<std::uint8_t> out = {9};
    bool complete = false;
    ASSERT_TRUE(CProtoLayerCommon::DeCompress(deflated.data(), deflated.size(), out, &complete));
    EXPECT_TRUE(complete);
    ASSERT_EQ(1001u, out.size());  // appended, not replaced
    EXPECT_EQ(9, out[0]);
    EXPECT_EQ('q', out[1000]);

    // Cut short: what was inflated so far, not marked complete.
    out.clear();
    ASSERT_TRUE(CProtoLayerCommon::DeCompress(deflated.data(), deflated.size() - 4, out, &complete));
    EXPECT_FALSE(complete);

    // Raw deflate and gzip are not accepted.
    const auto notZlib = Hex("1F 8B 08 00 00 00 00 00");
    out.clear();
    EXPECT_FALSE(CProtoLayerCommon::DeCompress(notZlib.data(), notZlib.size(), out));

    // 17 MiB of zeros deflates to a few KiB; inflating it is refused.
    const std::vector<char> bomb(17u * 1024 * 1024, 0);
    const auto small = Zlib(bomb);
    ASSERT_LT(small.size(), 100u * 1024);
    out.clear();
    EXPECT_FALSE(CProtoLayerCommon::DeCompress(small.data(), small.size(), out));
    EXPECT_LE(out.size(), CProtoLayerCommon::kMaxInflatedSize);
    EXPECT_EQ(nullptr, Read(FrameOf(3, 60200, small)));
    // Exactly the bound is still fine.
    const std::vector<char> atBound(CProtoLayerCommon::kMaxInflatedSize, 0);
    const auto atBoundZ = Zlib(atBound);
    out.clear();
    EXPECT_TRUE(CProtoLayerCommon::DeCompress(atBoundZ.data(), atBoundZ.size(), out, &complete));
    EXPECT_TRUE(complete);
    EXPECT_EQ(CProtoLayerCommon::kMaxInflatedSize, out.size());

    // The encoder's stream is one zlib stream zlib itself reads back.
    std::vector<std::uint8_t> z;
    ASSERT_TRUE(CProtoLayerCommon::EncodeCompressed(text.data(), text.size(), z));
    EXPECT_EQ(0x78, z[0]);
    std::vector<char> back(2000);
    uLongf backLen = back.size();
    ASSERT_EQ(Z_OK, uncompress(reinterpret_cast<Bytef*>(back.data()), &backLen, z.data(), z.size()));
    EXPECT_EQ(1000u, backLen);
}

// Bytes that protobuf cannot read never come out as a half-filled message;
// a complete payload that only lacks a required field is handed on.
TEST(CProtoLayerFactoryTest, BadPayloadsAreDropped)
{
    // Handshake: field 1 ok, then field 2 claims 9 bytes, 1 follows.
    EXPECT_EQ(nullptr, Read(FrameOf(2, 60200, Hex("08 02 12 09 61"))));
    // A varint that never ends.
    EXPECT_EQ(nullptr, Read(FrameOf(2, 60200, Hex("08 FF FF FF"))));
    // Wire type 7 does not exist.
    EXPECT_EQ(nullptr, Read(FrameOf(2, 60200, Hex("0F 01"))));
    // Field number 0 is invalid.
    EXPECT_EQ(nullptr, Read(FrameOf(2, 60200, Hex("00 01"))));

    // ClientActionResponse: required error_code (1) present, request_id (2) absent.
    auto partial = Read(FrameOf(2, 60228, Hex("08 05")));
    ASSERT_TRUE(partial);
    auto* resp = dynamic_cast<gen::ClientActionResponse*>(partial->GetCommonMsg());
    ASSERT_NE(nullptr, resp);
    EXPECT_EQ(5, resp->error_code());
    EXPECT_FALSE(resp->IsInitialized());
}

// A closed enum: a value outside it is kept among the unknown fields and the
// field reads as absent; nothing aborts.
TEST(CProtoLayerFactoryTest, UnknownEnumValueReadsAsAbsent)
{
    // source (1) = 77, action (2) = 3.
    auto obj = Read(FrameOf(2, 92000, Hex("08 4D 10 03")));
    ASSERT_TRUE(obj);
    auto* ev = dynamic_cast<gen::ClientTrackabilityEvent*>(obj->GetCommonMsg());
    ASSERT_NE(nullptr, ev);
    EXPECT_FALSE(ev->has_source());
    EXPECT_EQ(3, ev->action());
    EXPECT_FALSE(ev->GetReflection()->GetUnknownFields(*ev).empty());
}

TEST(CProtoLayerFactoryTest, BigDecimalConversions)
{
    using BD = CProtoLayerFactory::BigDecimal;
    auto make = [](bool hasVal, long long val, bool hasScale, int scale) {
        BD b;
        if (hasVal)
            b.set_val(val);
        if (hasScale)
            b.set_scale(scale);
        return b;
    };
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    struct Case {
        BD amount;
        int target;
        long long expected;
    } cases[] = {
        {make(true, 12345, true, 3), 2, 1234},
        {make(true, -12345, true, 3), 2, -1234},
        {make(true, 7, true, 0), 2, 700},
        {make(true, 5, false, 0), 2, 5},
        {make(false, 0, true, 3), 2, 0},
        {make(true, 150, true, 2), 0, 1},
        {make(true, 3, true, -3), 0, 3000},
        {make(true, 1250, true, 2), 2, 1250},
        // Beyond 2^53 the value keeps every digit.
        {make(true, 9007199254740993LL, true, 2), 2, 9007199254740993LL},
        {make(true, 9007199254740993LL, true, 3), 2, 900719925474099LL},
        {make(true, kMax, true, 0), 0, kMax},
        {make(true, kMin, true, 1), 0, kMin / 10},
        // Out of range: clamped, never undefined.
        {make(true, kMax, true, 0), 2, kMax},
        {make(true, -5, true, -30), 0, kMin},
        {make(true, 5, true, std::numeric_limits<int>::min()), 2, kMax},
        {make(true, 5, true, std::numeric_limits<int>::max()), -2, 0},
        {make(true, 1, true, 40), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CProtoLayerFactory::BigDecToI64(c.amount, c.target)) << c.amount.ShortDebugString();

    EXPECT_DOUBLE_EQ(12.345, CProtoLayerFactory::BigDecToDouble(make(true, 12345, true, 3), 0));
    EXPECT_DOUBLE_EQ(5.0, CProtoLayerFactory::BigDecToDouble(make(true, 5, false, 0), 3));
    EXPECT_DOUBLE_EQ(0.0, CProtoLayerFactory::BigDecToDouble(make(false, 0, true, -400), 0));

    const BD zero = CProtoLayerFactory::I64ToBigDec(0, 2);
    EXPECT_TRUE(zero.has_val());
    EXPECT_TRUE(zero.has_scale());
    std::string wire;
    ASSERT_TRUE(zero.SerializeToString(&wire));
    EXPECT_EQ(Hex("08 00 10 04"), std::vector<char>(wire.begin(), wire.end()));
    const BD neg = CProtoLayerFactory::I64ToBigDec(-1250, 2);
    ASSERT_TRUE(neg.SerializeToString(&wire));
    // sint64 -1250 zig-zags to 2499 = C3 13.
    EXPECT_EQ(Hex("08 C3 13 10 04"), std::vector<char>(wire.begin(), wire.end()));
}

TEST(CProtoLayerFactoryTest, LogNames)
{
    struct Case {
        int id;
        const char* name;
    } cases[] = {
        {20050, "TOURNAMENT_S_R_J_PRIZE_EVENT"},
        {10040, "JOIN_TABLE_REQUEST"},
        {50085, "KALVIRA_TAB_PUSH"},
        {50057, "REMOVE_W_L_ENTRY_REQUEST"},
        {60400, "TOURNAMENT_K_O_EVENT"},
        {10029, "ACTION_EVENT"},
        {60078, "GET_PLAYING_PLAYERS_RESPONSE"},
        {60632, "CLIENT_STORAGE_REQUEST"},
        {60158, "GENERAL_CLIENT_ALERT_EVENT"},
        {92000, "CLIENT_TRACKABILITY_EVENT"},
        {2, ""},
        {0, ""},
        {99999, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.name, CProtoLayerFactory::ClassIdToLogName(c.id)) << c.id;
}
