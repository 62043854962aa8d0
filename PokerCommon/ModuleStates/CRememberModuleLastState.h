#pragma once

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/ModuleStates/CBaseModuleState.h"
#include "PokerCommon/Records/EGamesTabs.h"
#include "PokerCommon/ModuleStates/SModuleState.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class CCommonHandler;
class CPDataHolder;

// Which lobby screen the player saw last, per main module, and the screen the
// lobby opens after login. Travels as one text among the player's settings.
// Every public operation is serialised by the object's own lock; those that
// read the player's settings take the data store's guard before it.
class CRememberModuleLastState
{
public:
    static const std::string s_strSettingsKey;      // "modulesState"
    static const std::string s_strOldSettingsKey;   // "modulesLstState"

    // Whether the data store holds the games-tab view object of a view.
    using TViewObjectCheck = std::function<bool(EGamesTabsView)>;

    explicit CRememberModuleLastState(CCommonHandler* handler);
    ~CRememberModuleLastState();
    CRememberModuleLastState(const CRememberModuleLastState&) = delete;
    CRememberModuleLastState& operator=(const CRememberModuleLastState&) = delete;

    bool LoadSettings(const std::string& text);
    bool StoreSettings(std::string& text);
    void UpdateDafaultAfterLoginModule();
    // mode: 1 real money, 0 play money, -1 keep the remembered mode.
    void SetModuleLastState(EPokerModules main, int sub, int inside, int mode);
    void ConvertInternalModules(EPokerModules main, int& sub, int& inside, int& mode);
    void AddModuleToAll(const SModuleState& state);
    bool GetDefaultModule(EPokerModules& main, int& sub, int& inside, bool& mode) const;
    size_t GetAllSubModules(EPokerModules main, CBaseModuleState::TSubModules& modules) const;
    std::string GetDebugString(EPokerModules main, int sub, int inside, bool mode) const;
    void ClearModules();
    void ClearDefaultState();
    void ClearAllModules();

    // The games-tab view check; the central handler installs its own. Without
    // one no view object counts as present.
    void SetViewObjectCheck(TViewObjectCheck check);

    SModuleState GetDefaultState() const;
    SModuleState GetLastState() const;
    bool GetRememberFlag() const;
    size_t GetModulesCount() const;

private:
    CBaseModuleState* FindModule(int main) const;
    bool ViewObjectExists(int view) const;
    int ReadSettingAsInt(const std::string& key) const;
    std::optional<CPDataHolder> StoreGuard() const;

    CCommonHandler* m_pCommonHandler;
    std::map<int, std::unique_ptr<CBaseModuleState>> m_mapModules;
    SModuleState m_DefaultState;
    SModuleState m_LastState;
    bool m_bRememberLast = false;

    TViewObjectCheck m_fnViewObjectCheck;
    mutable std::recursive_mutex m_Mutex;
};
