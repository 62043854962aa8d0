#include "PokerCommon/Core/CPokerModulesHolder.h"

CPokerModulesHolder::CPokerModulesHolder(const CPokerModulesHolder& other) : m_modules(other.m_modules) {}

CPokerModulesHolder::~CPokerModulesHolder()
{
    TModules released;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        released.swap(m_modules);
    }
    // Modules are destroyed outside the lock: a module's destructor may
    // reach back into the central handler.
}

CPokerSharedPointer<RIraviObject> CPokerModulesHolder::New(EPokerModules type, long long code,
                                                           CPokerSharedPointer<RIraviObject> module)
{
    CPokerSharedPointer<RIraviObject> replaced;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto& slot = m_modules[TKey(type, code)];
    replaced = slot;
    slot = module;
    return slot;
}

void CPokerModulesHolder::AddToMap(EPokerModules type, long long code, CPokerSharedPointer<RIraviObject> module)
{
    New(type, code, module);
}

CPokerSharedPointer<RIraviObject> CPokerModulesHolder::Get(EPokerModules type, long long code, long long)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_modules.find(TKey(type, code));
    return it == m_modules.end() ? CPokerSharedPointer<RIraviObject>() : it->second;
}

CPokerSharedPointer<RIraviObject> CPokerModulesHolder::Delete(EPokerModules type, long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_modules.find(TKey(type, code));
    if (it == m_modules.end())
        return CPokerSharedPointer<RIraviObject>();
    CPokerSharedPointer<RIraviObject> module = it->second;
    m_modules.erase(it);
    return module;
}

CPokerModulesHolder::SIterator CPokerModulesHolder::Begin()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    SIterator it;
    it.m_pSnapshot = std::make_shared<CPokerModulesHolder>(*this);
    if (!m_modules.empty())
    {
        it.m_eType = static_cast<EPokerModules>(m_modules.begin()->first.first);
        it.m_llCode = m_modules.begin()->first.second;
    }
    return it;
}

CPokerModulesHolder::SIterator CPokerModulesHolder::End()
{
    return SIterator();
}

CPokerModulesHolder::SIterator CPokerModulesHolder::Next(EPokerModules type, long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    SIterator next;
    auto it = m_modules.upper_bound(TKey(type, code));
    if (it != m_modules.end())
    {
        next.m_eType = static_cast<EPokerModules>(it->first.first);
        next.m_llCode = it->first.second;
    }
    return next;
}

CPokerModulesHolder::SIterator CPokerModulesHolder::Next(const SIterator& position)
{
    CPokerModulesHolder& source = position.m_pSnapshot ? *position.m_pSnapshot : *this;
    SIterator next = source.Next(position.m_eType, position.m_llCode);
    next.m_pSnapshot = position.m_pSnapshot;
    return next;
}

bool CPokerModulesHolder::Empty()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_modules.empty();
}

size_t CPokerModulesHolder::Size()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_modules.size();
}

void CPokerModulesHolder::UpdateModuleIdentity(EPokerModules oldType, long long oldCode, EPokerModules newType,
                                               long long newCode)
{
    CPokerSharedPointer<RIraviObject> replaced;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_modules.find(TKey(oldType, oldCode));
    if (it == m_modules.end())
        return;
    CPokerSharedPointer<RIraviObject> module = it->second;
    m_modules.erase(it);
    if (!module)
        return;
    auto& slot = m_modules[TKey(newType, newCode)];
    replaced = slot;
    slot = module;
}

void CPokerModulesHolder::ForEach(
    const std::function<void(EPokerModules, long long, CPokerSharedPointer<RIraviObject>)>& fn)
{
    for (SIterator it = Begin(); it != End(); it = Next(it))
        fn(it.m_eType, it.m_llCode, it.m_pSnapshot->Get(it.m_eType, it.m_llCode, -1));
}
