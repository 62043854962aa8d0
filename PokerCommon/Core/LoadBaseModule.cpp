#include "PokerCommon/Core/LoadBaseModule.h"

#include <map>
#include <mutex>

namespace {

std::mutex s_factoriesMutex;

std::map<EPokerModules, SBaseModuleFactory>& Factories()
{
    static std::map<EPokerModules, SBaseModuleFactory> factories;
    return factories;
}

SBaseModuleFactory FactoryOf(EPokerModules type)
{
    std::lock_guard<std::mutex> lock(s_factoriesMutex);
    const auto it = Factories().find(type);
    return it == Factories().end() ? SBaseModuleFactory{} : it->second;
}

} // namespace

void RegisterBaseModuleFactory(EPokerModules type, SBaseModuleFactory factory)
{
    std::lock_guard<std::mutex> lock(s_factoriesMutex);
    if (factory.create || factory.destroy)
        Factories()[type] = factory;
    else
        Factories().erase(type);
}

void LoadBaseModule(EPokerModules type, long long code, RIraviObject* parent, CPokerSharedPointer<RIraviObject>& module)
{
    module = CPokerSharedPointer<RIraviObject>();
    const SBaseModuleFactory factory = FactoryOf(type);
    if (factory.create)
        module = factory.create(parent, code);
}

void DestroyBaseModule(RIraviObject* module)
{
    if (!module)
        return;
    auto* asModule = dynamic_cast<RIraviModule*>(module);
    if (!asModule)
        return;
    const SBaseModuleFactory factory = FactoryOf(asModule->GetModuleIdentity()->m_eModuleType);
    if (factory.destroy)
        factory.destroy(module);
}

void PrepareDestroyBaseModule(EPokerModules, long long, RIraviObject*) {}

void LoadModule(EPokerModules) {}

void UnloadModule(EPokerModules) {}
