#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "ProtoFrameTestUtil.h"

#include "protocol/channel/alive_time_out_ping.pb.h"
#include "protocol/channel/authorize_request.pb.h"
#include "protocol/channel/client_server_handshake_request.pb.h"
#include "protocol/channel/get_poker_temporary_token_response.pb.h"
#include "protocol/channel/poker_login_request.pb.h"
#include "protocol/channel/poker_login_response.pb.h"
#include "protocol/channel/points_full_balance_update_event.pb.h"
#include "protocol/channel/poker_reconnect_request.pb.h"
#include "tests/support/TestFrames.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include <gtest/gtest.h>

#include <memory>

namespace gen = com::corvalde::poker::protocols::generated;
using prototest::Hex;
using prototest::ToHex;

namespace {

struct Frame {
    std::unique_ptr<char[]> bytes;
    int length = 0;
};

Frame Write(CProtoLayerCommon& object, bool compress = false)
{
    Frame f;
    char* buffer = nullptr;
    EXPECT_EQ(0, object.Serialize(f.length, buffer, compress));
    f.bytes.reset(buffer);
    return f;
}

} // namespace

// Exact frames the client writes, as the protocol documents them.
TEST(CProtoLayerCommonTest, WritesDocumentedFrames)
{
    struct Case {
        int classId;
        const char* casino;  // handshake only
        const char* expected;
    } cases[] = {
        {60005, nullptr, "00 00 00 05 02 00 00 EA 65"},
        {60006, nullptr, "00 00 00 05 02 00 00 EA 66"},
        {60200, "abc", "00 00 00 0C 02 00 00 EB 28 08 02 12 03 61 62 63"},
        {10041, nullptr, "00 00 00 05 02 00 00 27 39"},
    };
    for (const Case& c : cases) {
        if (c.classId == 10041 && !std::unique_ptr<google::protobuf::Message>(CProtoLayerCommon::NewPacket(10041)))
            continue;  // table-play schema not in this tree yet
        CProtoLayerCommon object(c.classId);
        ASSERT_NE(nullptr, object.GetCommonMsg()) << c.classId;
        if (c.casino) {
            auto* hs = dynamic_cast<gen::ClientServerHandshakeRequest*>(object.GetCommonMsg());
            ASSERT_NE(nullptr, hs);
            hs->set_flag(1);
            hs->set_casino_name(c.casino);
        }
        Frame f = Write(object);
        EXPECT_EQ(c.expected, ToHex(f.bytes.get(), f.length)) << c.classId;
    }
}

TEST(CProtoLayerCommonTest, ClassIdLivesInTheMessageAndCopiesStartOver)
{
    gen::AliveTimeOutPing* ping = dynamic_cast<gen::AliveTimeOutPing*>(CProtoLayerCommon::NewPacket(60005));
    ASSERT_NE(nullptr, ping);
    std::unique_ptr<gen::AliveTimeOutPing> owner(ping);
    EXPECT_EQ(60005, ping->GetClassId());
    const google::protobuf::Message* asBase = ping;
    ASSERT_NE(nullptr, CorvaldeExtensionsOf(asBase));
    EXPECT_EQ(60005, CorvaldeExtensionsOf(asBase)->GetClassId());

    ping->set_message_seq_id(7);
    gen::AliveTimeOutPing copy(*ping);
    EXPECT_EQ(0, copy.GetClassId());
    EXPECT_EQ(7, copy.message_seq_id());
    EXPECT_EQ(2, copy.AddRef());
    EXPECT_EQ(1, copy.Release());
    EXPECT_EQ(0, copy.Release());  // nothing deleted at zero

    gen::AliveTimeOutPing other;
    other.SetClassId(5);
    other.CopyFrom(*ping);
    other.Swap(&copy);
    EXPECT_EQ(5, other.GetClassId());
    EXPECT_EQ(60005, ping->GetClassId());
    EXPECT_EQ(0, gen::AliveTimeOutPing::default_instance().GetClassId());

    // A wrapper around the copy writes class id 0.
    CProtoLayerCommon wrapped(new gen::AliveTimeOutPing(*ping));
    EXPECT_EQ(0, wrapped.GetClassId());
    Frame f = Write(wrapped);
    EXPECT_EQ("00 00 00 08 02 00 00 00 00 F0 0F 07", ToHex(f.bytes.get(), f.length));
}

TEST(CProtoLayerCommonTest, Field255DoesNotChangeTheFrameClassId)
{
    CProtoLayerCommon object(60005);
    auto* ping = dynamic_cast<gen::AliveTimeOutPing*>(object.GetCommonMsg());
    ASSERT_NE(nullptr, ping);
    EXPECT_EQ(60005, ping->class_id());
    EXPECT_FALSE(ping->has_class_id());
    ping->set_class_id(1234);
    Frame f = Write(object);
    // 255 << 3 = 0x7F8 -> varint F8 0F; 1234 -> D2 09.
    EXPECT_EQ("00 00 00 09 02 00 00 EA 65 F8 0F D2 09", ToHex(f.bytes.get(), f.length));
}

TEST(CProtoLayerCommonTest, SerializeWithoutMessageLeavesOutputs)
{
    CProtoLayerCommon empty;
    int length = 42;
    char marker = 'x';
    char* buffer = &marker;
    EXPECT_EQ(-1, empty.Serialize(length, buffer, false));
    EXPECT_EQ(42, length);
    EXPECT_EQ(&marker, buffer);
    EXPECT_EQ(-1, empty.GetClassId());
    EXPECT_EQ(-1, empty.SetClassId(3));
    EXPECT_EQ("", empty.DebugString());
}

TEST(CProtoLayerCommonTest, ParseRejectsEmptyAndBadPayloads)
{
    CProtoLayerCommon object(60200);
    auto* hs = dynamic_cast<gen::ClientServerHandshakeRequest*>(object.GetCommonMsg());
    hs->set_flag(1);
    EXPECT_FALSE(object.Parse(0, "x"));
    EXPECT_EQ(1, hs->flag());  // untouched

    // Field 2 says 3 bytes follow, only 1 does.
    const auto truncated = Hex("08 02 12 03 61");
    EXPECT_EQ(CProtoLayerCommon::EParseResult::Malformed,
              object.ParsePayload(static_cast<int>(truncated.size()), truncated.data()));
    EXPECT_FALSE(hs->has_flag());  // nothing half-filled is left

    const auto good = Hex("08 02 12 03 61 62 63");
    EXPECT_TRUE(object.Parse(static_cast<int>(good.size()), good.data()));
    EXPECT_EQ(1, hs->flag());
    EXPECT_EQ("abc", hs->casino_name());
}

// Passwords and tokens never reach a log rendering, nested or not, in JSON or
// in the text fallback.
TEST(CProtoLayerCommonTest, DebugStringWithholdsSecrets)
{
    CProtoLayerCommon authorize(10013);
    auto* a = dynamic_cast<gen::AuthorizeRequest*>(authorize.GetCommonMsg());
    a->set_container_code(77);
    a->set_password("hunter2-secret");
    std::string text = authorize.DebugString();
    EXPECT_EQ(std::string::npos, text.find("hunter2-secret")) << text;
    EXPECT_NE(std::string::npos, text.find("77")) << text;
    EXPECT_NE(std::string::npos, text.find("\"password\"")) << text;
    EXPECT_EQ("hunter2-secret", a->password());  // the message itself is untouched

    CProtoLayerCommon login(60108);
    auto* l = dynamic_cast<gen::PokerLoginRequest*>(login.GetCommonMsg());
    l->set_temp_token("tmp-secret");
    l->set_casino_name("casino");
    text = login.DebugString();
    EXPECT_EQ(std::string::npos, text.find("tmp-secret")) << text;
    EXPECT_NE(std::string::npos, text.find("casino")) << text;

    for (int id : {60109, 60013, 60186}) {
        CProtoLayerCommon object(id);
        const auto* desc = object.GetCommonMsg()->GetDescriptor();
        const auto* field = desc->FindFieldByName("token");
        ASSERT_NE(nullptr, field) << id;
        object.GetCommonMsg()->GetReflection()->SetString(object.GetCommonMsg(), field, "tok-secret");
        text = object.DebugString();
        EXPECT_EQ(std::string::npos, text.find("tok-secret")) << id << text;
    }

    // Invalid UTF-8 makes the JSON form fail; the text fallback is masked too.
    l->set_casino_name(std::string("\xff\xfe", 2));
    text = login.DebugString();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(std::string::npos, text.find("tmp-secret")) << text;
}

// A received message may lack a required field (the factory hands it on). Its
// dump still gives every present field, masked, as JSON, and never throws:
// protobuf's own JSON writer refuses such a message and says so on stderr.
TEST(CProtoLayerCommonTest, DumpOfAMessageLackingARequiredFieldGivesItsFields)
{
    struct Case {
        const char* name;
        QByteArray payload;
        std::vector<std::string> present;
    };
    gen::PointsFullBalanceUpdateEvent partial; // point_type, required, left out
    partial.mutable_point_balance()->set_val(98765);
    partial.mutable_point_balance()->set_scale(2);
    const Case cases[] = {
        {"empty payload", QByteArray(), {"\"class_id\": 60121"}},
        {"balance only", QByteArray::fromStdString(partial.SerializePartialAsString()),
         {"\"class_id\": 60121", "\"point_balance\"", "98765"}},
    };
    for (const Case& c : cases) {
        const QByteArray frame = TestFrames::Frame(60121, c.payload);
        if (c.payload.isEmpty())
            ASSERT_EQ(frame.size(), 9) << c.name;
        std::unique_ptr<CProtoLayerCommon> message(
            CProtoLayerFactory::GetObjectByDataBuffer(int(frame.size()), frame.constData()));
        ASSERT_NE(message, nullptr) << c.name;
        ASSERT_FALSE(message->GetCommonMsg()->IsInitialized()) << c.name;

        testing::internal::CaptureStderr();
        std::string text;
        std::string later;
        EXPECT_NO_THROW(text = message->DebugString()) << c.name;
        EXPECT_NO_THROW(message->DebugStringLater()(later)) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("FATAL"), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(text, later) << c.name;
        ASSERT_FALSE(text.empty()) << c.name;
        EXPECT_EQ(text.front(), '{') << c.name << ": " << text;
        for (const std::string& field : c.present)
            EXPECT_NE(text.find(field), std::string::npos) << c.name << ": " << field << " in " << text;
    }
}

// Masking does not depend on the message being complete: a message type with
// a required field and a password, the password set and the required not.
TEST(CProtoLayerCommonTest, DumpOfAnIncompleteMessageWithholdsSecrets)
{
    google::protobuf::FileDescriptorProto file;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
        name: "incomplete_dump_test.proto" package: "dumptest" syntax: "proto2"
        message_type { name: "Login"
          field { name: "container_code" number: 1 label: LABEL_REQUIRED type: TYPE_SINT64 }
          field { name: "password" number: 2 label: LABEL_OPTIONAL type: TYPE_STRING }
          field { name: "nickname" number: 3 label: LABEL_OPTIONAL type: TYPE_STRING } })",
                                                             &file));
    google::protobuf::DescriptorPool pool;
    const google::protobuf::FileDescriptor* built = pool.BuildFile(file);
    ASSERT_NE(built, nullptr);
    google::protobuf::DynamicMessageFactory factory(&pool);
    std::unique_ptr<google::protobuf::Message> login(factory.GetPrototype(built->message_type(0))->New());
    const auto* reflection = login->GetReflection();
    reflection->SetString(login.get(), built->message_type(0)->FindFieldByName("password"), "hunter2-secret");
    reflection->SetString(login.get(), built->message_type(0)->FindFieldByName("nickname"), "river-rat");
    ASSERT_FALSE(login->IsInitialized());

    CProtoLayerCommon object(login.release());
    std::string text;
    EXPECT_NO_THROW(text = object.DebugString());
    EXPECT_EQ(text.find("hunter2-secret"), std::string::npos) << text;
    EXPECT_NE(text.find("\"password\""), std::string::npos) << text;
    EXPECT_NE(text.find("river-rat"), std::string::npos) << text;
    EXPECT_EQ(text.front(), '{') << text;
}
