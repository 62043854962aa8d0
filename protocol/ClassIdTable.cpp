#include "protocol/ClassIdTable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ProtocolClassIds {

namespace {

// Every received frame looks its class id up twice (log name and factory), so
// the sorted tables get a small open-addressing index, built once.
class CIndex {
public:
    CIndex()
    {
        const std::size_t n = std::max(Generated::g_nNames, Generated::g_nFactory);
        std::size_t size = 64;
        while (size < 4 * n)
            size *= 2;
        m_slots.assign(size, SSlot{});
        m_mask = size - 1;
        for (std::size_t i = 0; i < Generated::g_nNames; ++i)
            Slot(Generated::g_aNames[i].iClassId).nameIndex = static_cast<std::int32_t>(i);
        for (std::size_t i = 0; i < Generated::g_nFactory; ++i)
            if (Generated::g_aFactory[i].pfnCreate)
                Slot(Generated::g_aFactory[i].iClassId).factoryIndex = static_cast<std::int32_t>(i);
    }

    const SClassIdNameEntry* Name(int id) const
    {
        const SSlot* s = Find(id);
        return (s && s->nameIndex >= 0) ? &Generated::g_aNames[s->nameIndex] : nullptr;
    }

    const SClassIdFactoryEntry* Factory(int id) const
    {
        const SSlot* s = Find(id);
        return (s && s->factoryIndex >= 0) ? &Generated::g_aFactory[s->factoryIndex] : nullptr;
    }

private:
    struct SSlot {
        int id = 0;
        bool used = false;
        std::int32_t nameIndex = -1;
        std::int32_t factoryIndex = -1;
    };

    std::size_t Hash(int id) const { return (static_cast<std::uint32_t>(id) * 2654435761u) & m_mask; }

    SSlot& Slot(int id)
    {
        for (std::size_t i = Hash(id);; i = (i + 1) & m_mask) {
            SSlot& s = m_slots[i];
            if (!s.used) {
                s.used = true;
                s.id = id;
                return s;
            }
            if (s.id == id)
                return s;
        }
    }

    const SSlot* Find(int id) const
    {
        for (std::size_t i = Hash(id);; i = (i + 1) & m_mask) {
            const SSlot& s = m_slots[i];
            if (!s.used)
                return nullptr;
            if (s.id == id)
                return &s;
        }
    }

    std::vector<SSlot> m_slots;
    std::size_t m_mask = 0;
};

const CIndex& Index()
{
    static const CIndex index;
    return index;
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

::google::protobuf::Message* Create(int iClassId, CCorvaldeExtensions** ppExtensions)
{
    const SClassIdFactoryEntry* e = Index().Factory(iClassId);
    return e ? e->pfnCreate(ppExtensions) : nullptr;
}

bool HasSchema(int iClassId)
{
    return Index().Factory(iClassId) != nullptr;
}

const SClassIdNameEntry* Find(int iClassId)
{
    return Index().Name(iClassId);
}

const char* LogName(int iClassId)
{
    const SClassIdNameEntry* e = Find(iClassId);
    return e ? e->szLogName : "";
}

} // namespace ProtocolClassIds
