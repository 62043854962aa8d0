#pragma once

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/ModuleStates/SModuleState.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The remembered sub modules of one main module: for each sub its inside
// module and game mode, and which sub was shown last.
class CBaseModuleState
{
public:
    using TSubModules = std::vector<std::pair<int, std::pair<int, bool>>>;

    explicit CBaseModuleState(EPokerModules mainModule);
    virtual ~CBaseModuleState() = default;

    // mode is stored as mode != 0. The events module keeps one sub only.
    void SetModuleLastState(int sub, int inside, int mode);
    // Appends "main,sub,inside,mode;" per entry, the last shown sub last.
    void ToString(std::string& text) const;
    void GetDefaultmodule(SModuleState& state) const;
    // Appends (sub, (inside, mode)): the last shown sub first, then the others
    // in ascending order.
    void GetAllModules(TSubModules& modules) const;
    int GetInsideModuleBySubmodule(int sub) const;
    bool GetInsideGameModeBySubmodule(int sub) const;
    void SetAllModulesGameMode(int mode);

    int GetMainModule() const { return m_iMainModule; }
    int GetLastSubModule() const { return m_iLastSubModule; }
    const std::map<int, std::pair<int, bool>>& GetSubModules() const { return m_mapSubModules; }

private:
    int m_iMainModule;
    int m_iLastSubModule = -1;
    std::map<int, std::pair<int, bool>> m_mapSubModules;
};
