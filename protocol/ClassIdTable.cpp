#include "protocol/ClassIdTable.h"

#include <algorithm>

namespace ProtocolClassIds {

namespace {
template <class Entry>
const Entry* Lookup(std::span<const Entry> entries, int iClassId)
{
    auto it = std::lower_bound(entries.begin(), entries.end(), iClassId,
                               [](const Entry& e, int id) { return e.iClassId < id; });
    return (it != entries.end() && it->iClassId == iClassId) ? &*it : nullptr;
}
} // namespace

std::span<const SClassIdFactoryEntry> SchemaEntries()
{
    return {Generated::g_aFactory, Generated::g_nFactory};
}

std::span<const SClassIdNameEntry> ListedEntries()
{
    return {Generated::g_aNames, Generated::g_nNames};
}

::google::protobuf::Message* Create(int iClassId)
{
    const SClassIdFactoryEntry* e = Lookup(SchemaEntries(), iClassId);
    return e ? e->pfnCreate() : nullptr;
}

bool HasSchema(int iClassId)
{
    return Lookup(SchemaEntries(), iClassId) != nullptr;
}

const SClassIdNameEntry* Find(int iClassId)
{
    return Lookup(ListedEntries(), iClassId);
}

const char* LogName(int iClassId)
{
    const SClassIdNameEntry* e = Find(iClassId);
    return e ? e->szLogName : "";
}

} // namespace ProtocolClassIds
