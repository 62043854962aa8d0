#pragma once

// Shared checks for the schema tests of the account, table-play and
// table-feature messages: hex byte strings and the per-class-id round trip.

#include "protocol/CCorvaldeExtensions.h"
#include "protocol/ClassIdTable.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstdint>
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

// One class id: made from its id with its class and default, every field
// carried through a frame and back, the log name the Part gives.
inline void CheckRoundTrip(const SClassIdRow& row)
{
    SCOPED_TRACE(std::string(row.szMessage) + " " + std::to_string(row.iClassId));
    ASSERT_TRUE(ProtocolClassIds::HasSchema(row.iClassId));
    EXPECT_STREQ(ProtocolClassIds::LogName(row.iClassId), row.szLogName);

    std::unique_ptr<google::protobuf::Message> sent(ProtocolClassIds::Create(row.iClassId));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->GetDescriptor()->full_name(),
              std::string("com.corvalde.poker.protocols.generated.") + row.szMessage);
    ASSERT_NE(CorvaldeExtensionsOf(sent.get()), nullptr);

    const auto* classIdField = sent->GetDescriptor()->FindFieldByNumber(255);
    ASSERT_NE(classIdField, nullptr);
    EXPECT_EQ(classIdField->name(), "class_id");
    EXPECT_EQ(classIdField->default_value_int32(), row.iClassId);
    EXPECT_FALSE(sent->GetReflection()->HasField(*sent, classIdField));
    EXPECT_EQ(sent->GetReflection()->GetInt32(*sent, classIdField), row.iClassId);
    EXPECT_EQ(sent->ByteSizeLong(), 0u) << "a new message has an empty payload";

    FillAllFields(*sent);
    const std::string payload = sent->SerializePartialAsString();
    const std::string frame = Frame(row.iClassId, payload);

    // Read the frame back as the receiving side does: length, flags, id, payload.
    ASSERT_GE(frame.size(), 9u);
    const auto u8 = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(frame[i])); };
    const std::uint32_t len = (u8(0) << 24) | (u8(1) << 16) | (u8(2) << 8) | u8(3);
    const int id = static_cast<int>((u8(5) << 24) | (u8(6) << 16) | (u8(7) << 8) | u8(8));
    ASSERT_EQ(len, frame.size() - 4);
    ASSERT_EQ(u8(4), 2u);
    ASSERT_EQ(id, row.iClassId);

    std::unique_ptr<google::protobuf::Message> received(ProtocolClassIds::Create(id));
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(received->ParsePartialFromString(frame.substr(9)));
    EXPECT_EQ(received->GetDescriptor(), sent->GetDescriptor());
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*received, *sent))
        << received->DebugString();
    EXPECT_FALSE(received->GetReflection()->HasField(*received, classIdField));
    EXPECT_EQ(received->GetReflection()->GetUnknownFields(*received).field_count(), 0);
}

} // namespace schema_test
