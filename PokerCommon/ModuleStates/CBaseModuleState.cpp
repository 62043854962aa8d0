#include "PokerCommon/ModuleStates/CBaseModuleState.h"

namespace {

void AppendRecord(std::string& text, int main, int sub, int inside, bool mode)
{
    text += std::to_string(main);
    text += ',';
    text += std::to_string(sub);
    text += ',';
    text += std::to_string(inside);
    text += ',';
    text += mode ? '1' : '0';
    text += ';';
}

} // namespace

CBaseModuleState::CBaseModuleState(EPokerModules mainModule) : m_iMainModule(mainModule) {}

void CBaseModuleState::SetModuleLastState(int sub, int inside, int mode)
{
    if (m_iMainModule == EPM_EVENTS)
        m_mapSubModules.clear();
    m_iLastSubModule = sub;
    m_mapSubModules[sub] = {inside, mode != 0};
}

void CBaseModuleState::ToString(std::string& text) const
{
    for (const auto& [sub, value] : m_mapSubModules) {
        if (sub != m_iLastSubModule)
            AppendRecord(text, m_iMainModule, sub, value.first, value.second);
    }
    const auto last = m_mapSubModules.find(m_iLastSubModule);
    if (last != m_mapSubModules.end())
        AppendRecord(text, m_iMainModule, last->first, last->second.first, last->second.second);
}

void CBaseModuleState::GetDefaultmodule(SModuleState& state) const
{
    state.m_iMainModule = m_iMainModule;
    const auto last = m_mapSubModules.find(m_iLastSubModule);
    if (last == m_mapSubModules.end())
        return;
    state.m_iSubModule = last->first;
    state.m_iInsideModule = last->second.first;
    state.m_bGameMode = last->second.second;
}

void CBaseModuleState::GetAllModules(TSubModules& modules) const
{
    const auto last = m_mapSubModules.find(m_iLastSubModule);
    if (last != m_mapSubModules.end())
        modules.push_back(*last);
    for (const auto& entry : m_mapSubModules) {
        if (entry.first != m_iLastSubModule)
            modules.push_back(entry);
    }
}

int CBaseModuleState::GetInsideModuleBySubmodule(int sub) const
{
    const auto it = m_mapSubModules.find(sub);
    return it == m_mapSubModules.end() ? -1 : it->second.first;
}

bool CBaseModuleState::GetInsideGameModeBySubmodule(int sub) const
{
    const auto it = m_mapSubModules.find(sub);
    return it == m_mapSubModules.end() ? true : it->second.second;
}

void CBaseModuleState::SetAllModulesGameMode(int mode)
{
    for (auto& entry : m_mapSubModules)
        entry.second.second = mode != 0;
}
