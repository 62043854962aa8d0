// The class-id tables against the agreed list, and a round trip of every
// message whose schema exists: built from its class id, filled, written as a
// frame, checked against protoc's own raw decoding, and read back.
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "protocol/CCorvaldeExtensions.h"
#include "protocol/ClassIdTable.h"

#include <QProcess>
#include <QStandardPaths>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

std::string LogNameRule(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])))
            out += '_';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    }
    return out;
}

} // namespace

TEST(ClassIdTableTest, ListHasTheProtocolsIdsAndNames)
{
    const auto listed = ProtocolClassIds::ListedEntries();
    EXPECT_EQ(606u, listed.size());
    std::set<std::string> names;
    int previous = -1;
    for (const SClassIdNameEntry& e : listed) {
        EXPECT_LT(previous, e.iClassId) << "not sorted or duplicated at " << e.iClassId;
        previous = e.iClassId;
        EXPECT_TRUE(names.insert(e.szMessage).second) << e.szMessage << " listed twice";
        EXPECT_EQ(LogNameRule(e.szMessage), e.szLogName) << e.iClassId;
    }
    // A few fixed points of the list.
    ASSERT_NE(nullptr, ProtocolClassIds::Find(540));
    EXPECT_STREQ("PostLoginMessageEvent", ProtocolClassIds::Find(540)->szMessage);
    EXPECT_STREQ("ImportNotesResponse", listed.back().szMessage);
    EXPECT_EQ(97311, listed.back().iClassId);
    EXPECT_STREQ("GetPlayingPlayersResponse", ProtocolClassIds::Find(60078)->szMessage);
}

// Every schema id is a listed id with the listed class (the build refuses
// otherwise; this keeps the promise visible) and makes that class.
TEST(ClassIdTableTest, SchemaIdsMakeTheirListedClass)
{
    std::map<std::string, std::vector<std::string>> openByArea;
    int previous = -1;
    for (const SClassIdFactoryEntry& e : ProtocolClassIds::SchemaEntries()) {
        EXPECT_LT(previous, e.iClassId);
        previous = e.iClassId;
        const SClassIdNameEntry* listed = ProtocolClassIds::Find(e.iClassId);
        ASSERT_NE(nullptr, listed) << e.iClassId;
        EXPECT_STREQ(listed->szMessage, e.szMessage);
        std::unique_ptr<Message> m(CProtoLayerCommon::NewPacket(e.iClassId));
        ASSERT_NE(nullptr, m) << e.iClassId;
        EXPECT_EQ(std::string(e.szMessage), m->GetDescriptor()->name());
        EXPECT_EQ(e.iClassId, CorvaldeExtensionsOf(m.get())->GetClassId());
        const FieldDescriptor* f = m->GetDescriptor()->FindFieldByNumber(255);
        ASSERT_NE(nullptr, f);
        EXPECT_EQ(e.iClassId, f->default_value_int32());
    }
    for (const SClassIdNameEntry& e : ProtocolClassIds::ListedEntries())
        if (!ProtocolClassIds::HasSchema(e.iClassId))
            openByArea[e.szArea].push_back(std::to_string(e.iClassId) + " " + e.szMessage);
    std::size_t open = 0;
    for (const auto& [area, ids] : openByArea)
        open += ids.size();
    std::cout << "[ class ids ] " << ProtocolClassIds::SchemaEntries().size() << " with schema, " << open
              << " open\n";
    for (const auto& [area, ids] : openByArea)
        std::cout << "[ class ids ]   area " << area << ": " << ids.size() << " open\n";
    EXPECT_EQ(606u, ProtocolClassIds::SchemaEntries().size() + open);
}

namespace {

// Deterministic values whose raw encoding the test can write down by itself.
struct Filler {
    int counter = 1;

    static std::string Str(int n) { return "v" + std::to_string(n); }  // 'v' can never start a message

    void Fill(Message& m, int depth)
    {
        const Reflection* r = m.GetReflection();
        const auto* d = m.GetDescriptor();
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                if (depth >= 2)
                    continue;
                Message* sub = f->is_repeated() ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
                Fill(*sub, depth + 1);
                continue;
            }
            const int n = counter++ % 50 + 1;
            switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                f->is_repeated() ? r->AddInt32(&m, f, n) : r->SetInt32(&m, f, n);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                f->is_repeated() ? r->AddInt64(&m, f, n) : r->SetInt64(&m, f, n);
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                f->is_repeated() ? r->AddUInt32(&m, f, n) : r->SetUInt32(&m, f, n);
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                f->is_repeated() ? r->AddUInt64(&m, f, n) : r->SetUInt64(&m, f, n);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                f->is_repeated() ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                f->is_repeated() ? r->AddString(&m, f, Str(n)) : r->SetString(&m, f, Str(n));
                break;
            case FieldDescriptor::CPPTYPE_ENUM: {
                const auto* v = f->enum_type()->value(f->enum_type()->value_count() - 1);
                f->is_repeated() ? r->AddEnum(&m, f, v) : r->SetEnum(&m, f, v);
                break;
            }
            default:  // floating point: the protocol has none
                ADD_FAILURE() << f->full_name() << " has an unexpected type";
            }
        }
    }
};

// What `protoc --decode_raw` prints for a message, derived from the wire rules
// (zig-zag for sint, varint for the rest), not from protobuf's serializer.
void Expect(const Message& m, const std::string& indent, std::string& out)
{
    const Reflection* r = m.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    r->ListFields(m, &fields);  // by field number, as written on the wire
    for (const FieldDescriptor* f : fields) {
        const int count = f->is_repeated() ? r->FieldSize(m, f) : 1;
        for (int i = 0; i < count; ++i) {
            const std::string key = indent + std::to_string(f->number());
            auto rep = [&](auto getRep, auto getOne) { return f->is_repeated() ? getRep(i) : getOne(); };
            std::string value;
            switch (f->type()) {
            case FieldDescriptor::TYPE_SINT32:
            case FieldDescriptor::TYPE_SINT64: {
                const long long v = rep([&](int k) { return f->type() == FieldDescriptor::TYPE_SINT32 ? (long long)r->GetRepeatedInt32(m, f, k) : r->GetRepeatedInt64(m, f, k); },
                                        [&] { return f->type() == FieldDescriptor::TYPE_SINT32 ? (long long)r->GetInt32(m, f) : r->GetInt64(m, f); });
                value = std::to_string(v >= 0 ? 2 * v : -2 * v - 1);
                break;
            }
            case FieldDescriptor::TYPE_INT32:
                value = std::to_string(rep([&](int k) { return r->GetRepeatedInt32(m, f, k); }, [&] { return r->GetInt32(m, f); }));
                break;
            case FieldDescriptor::TYPE_INT64:
                value = std::to_string(rep([&](int k) { return r->GetRepeatedInt64(m, f, k); }, [&] { return r->GetInt64(m, f); }));
                break;
            case FieldDescriptor::TYPE_UINT32:
                value = std::to_string(rep([&](int k) { return r->GetRepeatedUInt32(m, f, k); }, [&] { return r->GetUInt32(m, f); }));
                break;
            case FieldDescriptor::TYPE_UINT64:
                value = std::to_string(rep([&](int k) { return r->GetRepeatedUInt64(m, f, k); }, [&] { return r->GetUInt64(m, f); }));
                break;
            case FieldDescriptor::TYPE_BOOL:
                value = "1";
                break;
            case FieldDescriptor::TYPE_ENUM:
                value = std::to_string(rep([&](int k) { return r->GetRepeatedEnumValue(m, f, k); }, [&] { return r->GetEnumValue(m, f); }));
                break;
            case FieldDescriptor::TYPE_STRING:
            case FieldDescriptor::TYPE_BYTES:
                value = "\"" + rep([&](int k) { return r->GetRepeatedString(m, f, k); }, [&] { return r->GetString(m, f); }) + "\"";
                break;
            case FieldDescriptor::TYPE_MESSAGE: {
                const Message& sub = f->is_repeated() ? r->GetRepeatedMessage(m, f, i) : r->GetMessage(m, f);
                if (sub.ByteSizeLong() == 0) {
                    out += key + ": \"\"\n";
                } else {
                    out += key + " {\n";
                    Expect(sub, indent + "  ", out);
                    out += indent + "}\n";
                }
                continue;
            }
            default:
                ADD_FAILURE() << f->full_name();
            }
            out += key + ": " + value + "\n";
        }
    }
}

void PutVarint(std::string& out, unsigned long long v)
{
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// One `protoc --decode_raw` run over all payloads, each wrapped as field
// i + 1 of an outer message (written by hand here).
std::string DecodeRawAll(const QString& protoc, const std::vector<std::string>& payloads)
{
    std::string outer;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        PutVarint(outer, ((i + 1) << 3) | 2);
        PutVarint(outer, payloads[i].size());
        outer += payloads[i];
    }
    QProcess p;
    p.start(protoc, {"--decode_raw"});
    if (!p.waitForStarted(10000))
        return "<protoc did not start>";
    p.write(outer.data(), static_cast<qint64>(outer.size()));
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

} // namespace

TEST(ClassIdTableTest, EveryMessageRoundTripsThroughTheFactory)
{
    const QString protoc = QStandardPaths::findExecutable("protoc");
    ASSERT_FALSE(protoc.isEmpty()) << "protoc is needed as the decoding oracle";
    Filler filler;
    struct Written {
        const SClassIdFactoryEntry* entry;
        std::unique_ptr<CProtoLayerCommon> object;
        std::vector<char> frame;
        std::string expected;
    };
    std::vector<Written> written;
    std::vector<std::string> payloads;
    for (const SClassIdFactoryEntry& e : ProtocolClassIds::SchemaEntries()) {
        SCOPED_TRACE(e.szMessage);
        std::unique_ptr<CProtoLayerCommon> out(CProtoLayerFactory::GetObjectByClassId(e.iClassId));
        ASSERT_TRUE(out);
        filler.Fill(*out->GetCommonMsg(), 0);

        int length = 0;
        char* raw = nullptr;
        ASSERT_EQ(0, out->Serialize(length, raw, false));
        std::vector<char> frame(raw, raw + length);
        CProtoLayerFactory::DeallocateMemory(length, raw);
        ASSERT_GE(length, 9);
        const auto u = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(frame[i])); };
        EXPECT_EQ(static_cast<unsigned>(length - 4), (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3));
        EXPECT_EQ(2u, u(4));
        EXPECT_EQ(static_cast<unsigned>(e.iClassId), (u(5) << 24) | (u(6) << 16) | (u(7) << 8) | u(8));

        const std::string field = std::to_string(written.size() + 1);
        std::string expected;
        if (length == 9) {
            expected = field + ": \"\"\n";
        } else {
            expected = field + " {\n";
            Expect(*out->GetCommonMsg(), "  ", expected);
            expected += "}\n";
        }
        payloads.emplace_back(frame.data() + 9, frame.size() - 9);
        written.push_back({&e, std::move(out), std::move(frame), std::move(expected)});
    }

    const std::string decoded = DecodeRawAll(protoc, payloads);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const Written& w = written[i];
        SCOPED_TRACE(w.entry->szMessage);
        EXPECT_EQ(w.expected, decoded.substr(pos, w.expected.size()));
        pos += w.expected.size();
        std::unique_ptr<CProtoLayerCommon> in(
            CProtoLayerFactory::GetObjectByDataBuffer(static_cast<int>(w.frame.size()), w.frame.data()));
        ASSERT_TRUE(in);
        EXPECT_EQ(w.entry->iClassId, in->GetClassId());
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*w.object->GetCommonMsg(), *in->GetCommonMsg()));
    }
    EXPECT_EQ(decoded.size(), pos);
}
