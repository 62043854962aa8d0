#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "PokerCommon/Core/RIraviObject.h"

// Registry of the top-level modules, keyed by (module type, module code).
// Every operation runs under one recursive lock; pointers handed out are
// copies that stay valid after the lock is released.
class CPokerModulesHolder
{
public:
    using TKey = std::pair<int32_t, long long>;
    using TModules = std::map<TKey, CPokerSharedPointer<RIraviObject>>;

    // Position of a walk. Begin() carries a snapshot of the registry taken
    // under the lock; the walk fetches and advances through the snapshot, so
    // changes made meanwhile do not disturb it. The snapshot is released with
    // the last record that shares it.
    struct SIterator
    {
        std::shared_ptr<CPokerModulesHolder> m_pSnapshot;
        EPokerModules m_eType = EPM_UNKNOWN;
        long long m_llCode = -1;

        bool operator==(const SIterator& o) const { return m_eType == o.m_eType && m_llCode == o.m_llCode; }
        bool operator!=(const SIterator& o) const { return !(*this == o); }
    };

    CPokerModulesHolder() = default;
    // Copies the other's map; callers copy only while holding its lock.
    CPokerModulesHolder(const CPokerModulesHolder& other);
    CPokerModulesHolder& operator=(const CPokerModulesHolder&) = delete;
    ~CPokerModulesHolder();

    CPokerSharedPointer<RIraviObject> New(EPokerModules type, long long code, CPokerSharedPointer<RIraviObject> module);
    void AddToMap(EPokerModules type, long long code, CPokerSharedPointer<RIraviObject> module);
    CPokerSharedPointer<RIraviObject> Get(EPokerModules type, long long code, long long unused = -1);
    CPokerSharedPointer<RIraviObject> Delete(EPokerModules type, long long code);

    SIterator Begin();
    SIterator End();
    // The key after (type, code), whether or not that key is registered;
    // the end key (0, -1) when there is none. The record keeps no snapshot.
    SIterator Next(EPokerModules type, long long code);
    // Advances a walk, keeping its snapshot.
    SIterator Next(const SIterator& position);

    bool Empty();
    size_t Size();
    void UpdateModuleIdentity(EPokerModules oldType, long long oldCode, EPokerModules newType, long long newCode);

    // Calls fn for every module of a snapshot, in key order.
    void ForEach(const std::function<void(EPokerModules, long long, CPokerSharedPointer<RIraviObject>)>& fn);

private:
    std::recursive_mutex m_mutex;
    TModules m_modules;
};
