#include "PokerCommon/ModuleStates/CRememberModuleLastState.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/ModuleStates/ModuleStateNames.h"
#include "PokerCommon/ModuleStates/SettingsNumberReader.h"

const std::string CRememberModuleLastState::s_strSettingsKey = "modulesState";
const std::string CRememberModuleLastState::s_strOldSettingsKey = "modulesLstState";

namespace {

using TLock = std::lock_guard<std::recursive_mutex>;

const SModuleState kEmptyState{0, -1, -1, true};

const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

const char* ModeText(bool real)
{
    return real ? "real" : "fun";
}

const char* ModeText(int mode)
{
    return mode == -1 ? "NA" : ModeText(mode == 1);
}

std::string MainName(int main)
{
    return MainModuleToString(EPokerModules(main), true);
}

std::string SubName(int main, int sub)
{
    return SubModuleToString(EPokerModules(main), sub, true);
}

std::string InsideName(int main, int inside)
{
    return InsideModuleToString(EPokerModules(main), inside, true);
}

// The section of the games tab that a view belongs to; false for a view
// without one.
bool GamesSectionOfView(int view, int& section)
{
    switch (view) {
    case EGTV_CASH_TABLE_ADV_VIEW:
    case EGTV_CASH_TABLE_QS_VIEW:
    case EGTV_CASH_TABLE_MOBILE_ADV_VIEW:
        section = EGT_CASH_TABLE;
        return true;
    case EGTV_SPEED_TABLE_ADV_VIEW:
    case EGTV_SPEED_TABLE_MOBILE_ADV_VIEW:
        section = EGT_SPEED_TABLE;
        return true;
    case EGTV_TOURNAMENT_ADV_VIEW:
    case EGTV_TOURNAMENT_MOBILE_ADV_VIEW:
        section = EGT_TOURNAMENT;
        return true;
    case EGTV_SNG_ADV_VIEW:
    case EGTV_SNG_QS_VIEW:
    case EGTV_SNG_MOBILE_ADV_VIEW:
        section = EGT_SNG;
        return true;
    case EGTV_KALVIRA_VIEW:
        section = EGT_KALVIRA;
        return true;
    case EGTV_6_PLUS_HOLDEMD_VIEW:
        section = EGT_6_PLUS_HOLDEM;
        return true;
    case EGT_HOME_VIEW:
        section = EGT_HOME_TAB;
        return true;
    case EGTV_KALVIRA_ARENA_VIEW:
        section = EGT_KALVIRA_ARENA;
        return true;
    case EGTV_KO_TOURNAMENTS_ADV_VIEW:
        section = EGT_KO_TOURNAMENT;
        return true;
    case EGTV_VALLORIN_ADV_VIEW:
        section = EGT_VALLORIN;
        return true;
    default:
        return false;
    }
}

void AppendRecord(std::string& text, const SModuleState& state)
{
    text += std::to_string(state.m_iMainModule) + ',' + std::to_string(state.m_iSubModule) + ',' +
            std::to_string(state.m_iInsideModule) + ',' + (state.m_bGameMode ? '1' : '0') + ';';
}

} // namespace

CRememberModuleLastState::CRememberModuleLastState(CCommonHandler* handler)
    : m_pCommonHandler(handler), m_DefaultState(kEmptyState), m_LastState(kEmptyState)
{
}

CRememberModuleLastState::~CRememberModuleLastState() = default;

void CRememberModuleLastState::SetViewObjectCheck(TViewObjectCheck check)
{
    TLock lock(m_Mutex);
    m_fnViewObjectCheck = std::move(check);
}

CBaseModuleState* CRememberModuleLastState::FindModule(int main) const
{
    const auto it = m_mapModules.find(main);
    return it == m_mapModules.end() ? nullptr : it->second.get();
}

bool CRememberModuleLastState::ViewObjectExists(int view) const
{
    return m_fnViewObjectCheck ? m_fnViewObjectCheck(EGamesTabsView(view)) : false;
}

std::optional<CPDataHolder> CRememberModuleLastState::StoreGuard() const
{
    // The data store's guard is always taken before the object's own lock,
    // in the order of callers that already hold the store.
    if (!m_pCommonHandler)
        return std::nullopt;
    return m_pCommonHandler->GetDataHolder();
}

int CRememberModuleLastState::ReadSettingAsInt(const std::string& key) const
{
    std::string value;
    if (m_pCommonHandler) {
        CPDataHolder holder = m_pCommonHandler->GetDataHolder();
        holder->GetSettingsData().GetSetting(key, value);
    }
    return StringToInt(value);
}

bool CRememberModuleLastState::LoadSettings(const std::string& text)
{
    static const char* kName = "LoadSettings";
    TLock lock(m_Mutex);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: settings = %s\n", kName, text.c_str());
    ClearModules();

    size_t pos = 0;
    m_bRememberLast = ReadSettingsNumber(text, pos) != 0;
    bool defaultSet = false;
    while (pos < text.size()) {
        int values[4];
        int count = 0;
        while (count < 4 && pos < text.size())
            values[count++] = ReadSettingsNumber(text, pos);
        if (count < 4)
            break; // cut short by the end of the text
        const SModuleState state{values[0], values[1], values[2], values[3] != 0};
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
            "2. %s: Remeber last = %s; Loaded module -- Main = %s; Sub = %s, Inside = %s, Mode = %s\n", kName,
            BoolText(m_bRememberLast), MainName(state.m_iMainModule).c_str(),
            SubName(state.m_iMainModule, state.m_iSubModule).c_str(),
            InsideName(state.m_iMainModule, state.m_iInsideModule).c_str(), state.m_bGameMode ? "true" : "else");
        if (state.m_iMainModule == 0)
            continue;
        if (!defaultSet && m_bRememberLast) {
            m_DefaultState = state;
            m_LastState = state;
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "3. %s: Default \n", kName);
        }
        defaultSet = true;
        AddModuleToAll(state);
    }
    return true;
}

bool CRememberModuleLastState::StoreSettings(std::string& text)
{
    const std::optional<CPDataHolder> store = StoreGuard();
    TLock lock(m_Mutex);
    UpdateDafaultAfterLoginModule();
    text += m_bRememberLast ? "1;" : "0;";
    m_DefaultState = m_bRememberLast ? m_LastState : kEmptyState;
    AppendRecord(text, m_DefaultState);
    for (const auto& entry : m_mapModules)
        entry.second->ToString(text);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: settings = %s\n", "StoreSettings", text.c_str());
    return !text.empty();
}

void CRememberModuleLastState::UpdateDafaultAfterLoginModule()
{
    static const char* kName = "UpdateDafaultAfterLoginModule";
    const std::optional<CPDataHolder> store = StoreGuard();
    TLock lock(m_Mutex);
    int screen = ReadSettingAsInt("DefaultOpeningScreen");
    int game = ReadSettingAsInt("DefaultGameSection");
    const int myPoker = ReadSettingAsInt("DefaultMyPokerSection");
    m_bRememberLast = screen == 0;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: Remeber = %s; Screen = %s; Game = %s, MyPoker = %s\n", kName,
        BoolText(m_bRememberLast), MainName(screen).c_str(),
        GamesTabViewToString(EGamesTabsView(game), true).c_str(), MainName(myPoker).c_str());

    if (screen != 0) {
        m_DefaultState = {0, 0, -1, true};
        if (screen == EPM_GAMES) {
            if (HelpersConfig()->GetValueAsBool("main.lobby.redesign", false)) {
                screen = 0;
                game = -1;
            } else if (!ViewObjectExists(game)) {
                game = EGT_HOME_VIEW;
            }
        }
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "2. %s: Default main = %s, sub = %s, inside = %s, mode = %s\n", kName,
        MainName(m_DefaultState.m_iMainModule).c_str(),
        SubName(m_DefaultState.m_iMainModule, m_DefaultState.m_iSubModule).c_str(),
        InsideName(m_DefaultState.m_iMainModule, m_DefaultState.m_iInsideModule).c_str(),
        ModeText(m_DefaultState.m_bGameMode));

    // A remembered default stands.
    if (m_bRememberLast && m_DefaultState.m_iMainModule != 0)
        return;

    m_DefaultState.m_iMainModule = screen == 0 ? int(EPM_HOME) : screen;
    if (m_DefaultState.m_iMainModule == EPM_GAMES)
        m_DefaultState.m_iSubModule = game;
    else if (m_DefaultState.m_iMainModule == EPM_MY_POKER)
        m_DefaultState.m_iSubModule = myPoker;
    int mode = -1;
    ConvertInternalModules(EPokerModules(m_DefaultState.m_iMainModule), m_DefaultState.m_iSubModule,
                           m_DefaultState.m_iInsideModule, mode);
    if (mode != -1)
        m_DefaultState.m_bGameMode = mode == 1;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "3. %s: Default main = %s, sub = %s, inside = %s, mode = %s\n", kName,
        MainName(m_DefaultState.m_iMainModule).c_str(),
        SubName(m_DefaultState.m_iMainModule, m_DefaultState.m_iSubModule).c_str(),
        InsideName(m_DefaultState.m_iMainModule, m_DefaultState.m_iInsideModule).c_str(),
        ModeText(m_DefaultState.m_bGameMode));
    AddModuleToAll(m_DefaultState);
}

void CRememberModuleLastState::SetModuleLastState(EPokerModules main, int sub, int inside, int mode)
{
    static const char* kName = "SetModuleLastState";
    TLock lock(m_Mutex);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: Remeber = %s; Main = %s; Sub = %s, Inside = %s, Mode = %s\n",
        kName, BoolText(m_bRememberLast), MainName(main).c_str(), SubName(main, sub).c_str(),
        InsideName(main, inside).c_str(), ModeText(mode));
    ConvertInternalModules(main, sub, inside, mode);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "2. %s: Remeber = %s; Main = %s; Sub = %s, Inside = %s, Mode = %s\n",
        kName, BoolText(m_bRememberLast), MainName(main).c_str(), SubName(main, sub).c_str(),
        InsideName(main, inside).c_str(), ModeText(mode));

    if (main != m_LastState.m_iMainModule)
        m_LastState = kEmptyState;
    m_LastState.m_iMainModule = main;
    if (sub != -1)
        m_LastState.m_iSubModule = sub;
    if (inside != -1)
        m_LastState.m_iInsideModule = inside;
    if (mode != -1)
        m_LastState.m_bGameMode = mode == 1;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "3. %s: Last main = %s, sub = %s, inside = %s, mode = %s\n", kName,
        MainName(m_LastState.m_iMainModule).c_str(),
        SubName(m_LastState.m_iMainModule, m_LastState.m_iSubModule).c_str(),
        InsideName(m_LastState.m_iMainModule, m_LastState.m_iInsideModule).c_str(),
        ModeText(m_LastState.m_bGameMode));
    AddModuleToAll(m_LastState);
}

void CRememberModuleLastState::ConvertInternalModules(EPokerModules main, int& sub, int& inside, int& mode)
{
    static const char* kName = "ConvertInternalModules";
    TLock lock(m_Mutex);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: Remeber = %s; Main = %s; Sub = %s, Inside = %s\n", kName,
        BoolText(m_bRememberLast), MainName(main).c_str(), SubName(main, sub).c_str(),
        InsideName(main, inside).c_str());

    if (main == EPM_MY_POKER) {
        switch (sub) {
        case EPM_VIP:
        case EPM_MY_ACCOUNT:
        case EPM_INBOX:
        case EPM_BONUS:
        case EPM_TOKENS:
        case EPM_FAVORITES:
        case EPM_MY_TOURNEYS:
        case EPM_HAND_HISTORY:
        case EPM_STORE:
        case EPM_HISTORY:
        case EPM_POKER_BINGO:
            inside = -1;
            break;
        case EPM_SETTINGS:
            break;
        default:
            if (const CBaseModuleState* state = FindModule(EPM_MY_POKER)) {
                if (sub == -1)
                    sub = state->GetLastSubModule();
                inside = state->GetInsideModuleBySubmodule(sub);
            }
            if (sub == -1)
                sub = EPM_SETTINGS;
            if (inside == -1)
                inside = EST_GENERAL;
            break;
        }
    } else if (main == EPM_GAMES) {
        const CBaseModuleState* state = FindModule(EPM_GAMES);
        const int view = sub;
        int section = 0;
        if (GamesSectionOfView(view, section)) {
            inside = view;
            sub = section;
        } else {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "XXX. %s: Strange games tab sub view received - sub = %d\n",
                kName, view);
            if (state) {
                sub = state->GetLastSubModule();
                inside = state->GetInsideModuleBySubmodule(sub);
            } else {
                inside = view;
            }
        }
        if (mode == -1 && state)
            mode = state->GetInsideGameModeBySubmodule(sub) ? 1 : 0;
    } else if (main == EPM_EVENTS && sub == -1) {
        if (const CBaseModuleState* state = FindModule(EPM_EVENTS)) {
            sub = state->GetLastSubModule();
            inside = state->GetInsideModuleBySubmodule(sub);
        }
    }

    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "2. %s: Remeber = %s; Main = %s; Sub = %s, Inside = %s\n", kName,
        BoolText(m_bRememberLast), MainName(main).c_str(), SubName(main, sub).c_str(),
        InsideName(main, inside).c_str());
}

void CRememberModuleLastState::AddModuleToAll(const SModuleState& state)
{
    static const char* kName = "AddModuleToAll";
    TLock lock(m_Mutex);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: Module -- main = %s, sub = %s, inside = %s, mode = %s\n", kName,
        MainName(state.m_iMainModule).c_str(), SubName(state.m_iMainModule, state.m_iSubModule).c_str(),
        InsideName(state.m_iMainModule, state.m_iInsideModule).c_str(), ModeText(state.m_bGameMode));
    std::unique_ptr<CBaseModuleState>& module = m_mapModules[state.m_iMainModule];
    if (!module)
        module = std::make_unique<CBaseModuleState>(EPokerModules(state.m_iMainModule));
    module->SetModuleLastState(state.m_iSubModule, state.m_iInsideModule, state.m_bGameMode ? 1 : 0);
    // The games tab keeps one game mode for all its sections.
    if (state.m_iMainModule == EPM_GAMES)
        module->SetAllModulesGameMode(state.m_bGameMode ? 1 : 0);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "2. %s: Added\n", kName);
}

bool CRememberModuleLastState::GetDefaultModule(EPokerModules& main, int& sub, int& inside, bool& mode) const
{
    TLock lock(m_Mutex);
    main = EPokerModules(m_DefaultState.m_iMainModule);
    sub = m_DefaultState.m_iSubModule;
    inside = m_DefaultState.m_iInsideModule;
    mode = m_DefaultState.m_bGameMode;
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: Last main = %s, sub = %s, inside = %s, mode = %s\n",
        "GetDefaultModule", MainName(main).c_str(), SubName(main, sub).c_str(), InsideName(main, inside).c_str(),
        ModeText(mode));
    return true;
}

size_t CRememberModuleLastState::GetAllSubModules(EPokerModules main, CBaseModuleState::TSubModules& modules) const
{
    static const char* kName = "GetAllSubModules";
    TLock lock(m_Mutex);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "1. %s: requested module = %s\n", kName, MainName(main).c_str());
    if (const CBaseModuleState* state = FindModule(main))
        state->GetAllModules(modules);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "2. %s: modules count = %lu\n", kName,
        static_cast<unsigned long>(modules.size()));
    for (const auto& entry : modules) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "3. %s: sub = %s, inside = %s, mode = %s\n", kName,
            SubName(main, entry.first).c_str(), InsideName(main, entry.second.first).c_str(),
            ModeText(entry.second.second));
    }
    return modules.size();
}

std::string CRememberModuleLastState::GetDebugString(EPokerModules main, int sub, int inside, bool) const
{
    std::string text = MainModuleToString(main, false);
    const std::string subName = SubModuleToString(main, sub, false);
    if (!subName.empty())
        text += " - " + subName;
    if (inside != -1) {
        const std::string insideName = InsideModuleToString(main, inside, false);
        if (!insideName.empty())
            text += " " + insideName;
    }
    return text;
}

void CRememberModuleLastState::ClearModules()
{
    TLock lock(m_Mutex);
    m_mapModules.clear();
}

void CRememberModuleLastState::ClearDefaultState()
{
    TLock lock(m_Mutex);
    m_DefaultState = {0, 0, -1, true};
}

void CRememberModuleLastState::ClearAllModules() {}

SModuleState CRememberModuleLastState::GetDefaultState() const
{
    TLock lock(m_Mutex);
    return m_DefaultState;
}

SModuleState CRememberModuleLastState::GetLastState() const
{
    TLock lock(m_Mutex);
    return m_LastState;
}

bool CRememberModuleLastState::GetRememberFlag() const
{
    TLock lock(m_Mutex);
    return m_bRememberLast;
}

size_t CRememberModuleLastState::GetModulesCount() const
{
    TLock lock(m_Mutex);
    return m_mapModules.size();
}
