#pragma once

#include <cstddef>
#include <span>

namespace google::protobuf {
class Message;
}
class CCorvaldeExtensions;

// The protocol's class ids. Both tables are generated at build time:
// the factory rows from the schemas (field 255 "class_id" defaults), the name
// rows from protocol/ClassIds.tsv. Sorted by class id.
struct SClassIdFactoryEntry {
    int iClassId;
    // New heap message; *ppExtensions receives its class-id part.
    ::google::protobuf::Message* (*pfnCreate)(CCorvaldeExtensions** ppExtensions);
    const char* szMessage;
};

struct SClassIdNameEntry {
    int iClassId;
    const char* szMessage;
    const char* szLogName;
    const char* szArea;  // protocol-message area that defines the schema
};

namespace ProtocolClassIds {

// A new heap message of the class the id names (class id in the message
// object still 0), or null for an id without a schema.
::google::protobuf::Message* Create(int iClassId, CCorvaldeExtensions** ppExtensions = nullptr);

// "JOIN_TABLE_REQUEST" style name of a listed id; "" for any other id.
const char* LogName(int iClassId);

// The listed entry of an id, or null.
const SClassIdNameEntry* Find(int iClassId);

bool HasSchema(int iClassId);

std::span<const SClassIdFactoryEntry> SchemaEntries();
std::span<const SClassIdNameEntry> ListedEntries();

namespace Generated {
extern const SClassIdFactoryEntry g_aFactory[];
extern const std::size_t g_nFactory;
extern const SClassIdNameEntry g_aNames[];
extern const std::size_t g_nNames;
} // namespace Generated

} // namespace ProtocolClassIds
