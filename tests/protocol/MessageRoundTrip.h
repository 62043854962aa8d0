#pragma once

// Shared checks for the schema tests of the account, table-play and
// table-feature messages: hex byte strings and the per-class-id round trip.

#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "protocol/CCorvaldeExtensions.h"
#include "protocol/ClassIdTable.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace schema_test {

struct SClassIdRow {
    int iClassId;
    const char* szMessage;
    const char* szLogName;
};

inline std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 0xF];
    }
    return out;
}

inline std::string Bytes(const std::string& hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// The wire frame of a payload: length (payload + 5) and class id big-endian,
// flags 2 (not compressed).
inline std::string Frame(int classId, const std::string& payload)
{
    const std::uint32_t len = static_cast<std::uint32_t>(payload.size() + 5);
    const std::uint32_t id = static_cast<std::uint32_t>(classId);
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((len >> shift) & 0xFF);
    out += '\x02';
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((id >> shift) & 0xFF);
    return out + payload;
}

// Gives every field but class_id a value that differs from its default, nested
// messages included (to a bounded depth), repeated fields two entries.
inline void FillAllFields(google::protobuf::Message& msg, int depth = 0)
{
    using google::protobuf::FieldDescriptor;
    const auto* desc = msg.GetDescriptor();
    const auto* refl = msg.GetReflection();
    for (int i = 0; i < desc->field_count(); ++i) {
        const FieldDescriptor* f = desc->field(i);
        if (f->number() == 255)
            continue;
        const int n = f->is_repeated() ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            const int v = f->number() + k + 1;
            switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                f->is_repeated() ? refl->AddInt32(&msg, f, -v) : refl->SetInt32(&msg, f, -v);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                f->is_repeated() ? refl->AddInt64(&msg, f, -(int64_t(v) << 33))
                                 : refl->SetInt64(&msg, f, -(int64_t(v) << 33));
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                f->is_repeated() ? refl->AddUInt32(&msg, f, v) : refl->SetUInt32(&msg, f, v);
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                f->is_repeated() ? refl->AddUInt64(&msg, f, v) : refl->SetUInt64(&msg, f, v);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                f->is_repeated() ? refl->AddBool(&msg, f, true) : refl->SetBool(&msg, f, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING: {
                const std::string s = f->name() + "#" + std::to_string(k);
                f->is_repeated() ? refl->AddString(&msg, f, s) : refl->SetString(&msg, f, s);
                break;
            }
            case FieldDescriptor::CPPTYPE_ENUM: {
                const auto* e = f->enum_type();
                const auto* ev = e->value(e->value_count() - 1 - (k % e->value_count()));
                f->is_repeated() ? refl->AddEnum(&msg, f, ev) : refl->SetEnum(&msg, f, ev);
                break;
            }
            case FieldDescriptor::CPPTYPE_MESSAGE: {
                google::protobuf::Message* sub =
                    f->is_repeated() ? refl->AddMessage(&msg, f) : refl->MutableMessage(&msg, f);
                if (depth < 3)
                    FillAllFields(*sub, depth + 1);
                break;
            }
            default:
                break;
            }
        }
    }
}

// The frame the client writes for a message made from a class id.
inline std::string FactoryFrame(int classId, const std::function<void(google::protobuf::Message&)>& fill = {})
{
    std::unique_ptr<CProtoLayerCommon, void (*)(CProtoLayerCommon*)> wrapper(
        CProtoLayerFactory::GetObjectByClassId(classId), CProtoLayerFactory::DeallocateObject);
    if (!wrapper || !wrapper->GetCommonMsg())
        return {};
    if (fill)
        fill(*wrapper->GetCommonMsg());
    int len = 0;
    char* buffer = nullptr;
    if (wrapper->Serialize(len, buffer, false) != 0 || !buffer)
        return {};
    std::string frame(buffer, static_cast<size_t>(len));
    CProtoLayerFactory::DeallocateMemory(len, buffer);
    return frame;
}

// One class id: made from its id by the factory with its class and default,
// every field carried through a frame and back, and the log name it is known by.
inline void CheckRoundTrip(const SClassIdRow& row)
{
    SCOPED_TRACE(std::string(row.szMessage) + " " + std::to_string(row.iClassId));
    ASSERT_TRUE(ProtocolClassIds::HasSchema(row.iClassId));
    EXPECT_STREQ(CProtoLayerFactory::ClassIdToLogName(row.iClassId), row.szLogName);

    std::unique_ptr<CProtoLayerCommon, void (*)(CProtoLayerCommon*)> made(
        CProtoLayerFactory::GetObjectByClassId(row.iClassId), CProtoLayerFactory::DeallocateObject);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->GetCommonMsg(), nullptr);
    EXPECT_EQ(made->GetClassId(), row.iClassId);
    google::protobuf::Message& sent = *made->GetCommonMsg();
    EXPECT_EQ(sent.GetDescriptor()->full_name(),
              std::string("com.corvalde.poker.protocols.generated.") + row.szMessage);

    const auto* classIdField = sent.GetDescriptor()->FindFieldByNumber(255);
    ASSERT_NE(classIdField, nullptr);
    EXPECT_EQ(classIdField->name(), "class_id");
    EXPECT_EQ(classIdField->default_value_int32(), row.iClassId);
    EXPECT_FALSE(sent.GetReflection()->HasField(sent, classIdField));
    EXPECT_EQ(sent.GetReflection()->GetInt32(sent, classIdField), row.iClassId);
    EXPECT_EQ(sent.ByteSizeLong(), 0u) << "a new message has an empty payload";

    FillAllFields(sent);
    const std::string payload = sent.SerializePartialAsString();
    int len = 0;
    char* buffer = nullptr;
    ASSERT_EQ(made->Serialize(len, buffer, false), 0);
    ASSERT_NE(buffer, nullptr);
    const std::string frame(buffer, static_cast<size_t>(len));
    CProtoLayerFactory::DeallocateMemory(len, buffer);
    EXPECT_EQ(Hex(frame), Hex(Frame(row.iClassId, payload)));

    std::unique_ptr<CProtoLayerCommon, void (*)(CProtoLayerCommon*)> received(
        CProtoLayerFactory::GetObjectByDataBuffer(static_cast<int>(frame.size()), frame.data()),
        CProtoLayerFactory::DeallocateObject);
    ASSERT_NE(received, nullptr);
    ASSERT_NE(received->GetCommonMsg(), nullptr);
    EXPECT_EQ(received->GetClassId(), row.iClassId);
    const google::protobuf::Message& got = *received->GetCommonMsg();
    EXPECT_EQ(got.GetDescriptor(), sent.GetDescriptor());
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(got, sent)) << got.DebugString();
    EXPECT_FALSE(got.GetReflection()->HasField(got, classIdField));
    EXPECT_EQ(got.GetReflection()->GetUnknownFields(got).field_count(), 0);
}

} // namespace schema_test
