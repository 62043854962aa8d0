#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include "PokerCommon/Logging/Log.h"

#include <algorithm>

bool CPokerDataHolder::SetDefaultLanguageCode(const std::string& code)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: sLanguageCode [%s]\n", "SetDefaultLanguageCode", code.c_str());
    if (code.empty())
        return false;
    const bool offered = std::any_of(m_vecLanguages.begin(), m_vecLanguages.end(),
                                     [&code](const auto& language) { return language.second == code; });
    if (offered)
        m_sDefaultLanguageCode = code;
    return offered;
}

bool CPokerDataHolder::HasMainMenuModule(int moduleType) const
{
    return std::any_of(m_vecMainMenuModules.begin(), m_vecMainMenuModules.end(),
                       [moduleType](const SMainMenuItemData& item) { return int(item.m_eModule) == moduleType; });
}

void CPokerDataHolder::AddBettingButton(std::map<std::string, std::string>& settings, int actionCode, int type,
                                        int value, bool writeNewValue)
{
    SBettingTypeValue& preset = m_mapBettingButtons[actionCode];
    preset.m_iValue = value;
    preset.m_iType = type;
    if (actionCode < 39 || actionCode > 46)
        return;
    const int index = actionCode - 39;
    const std::string key = std::string(index < 4 ? "settings_pre_flop_btn" : "settings_post_flop_btn") +
                            std::to_string(index % 4 + 1);
    settings[key + "_type"] = std::to_string(type);
    settings[key + "_value"] = std::to_string(value);
    if (writeNewValue)
        settings[key + "_value_new"] = std::to_string(static_cast<long long>(value) * 10);
}

bool CPokerDataHolder::GetBettingButton(int actionCode, SBettingTypeValue& preset) const
{
    const auto it = m_mapBettingButtons.find(actionCode);
    if (it == m_mapBettingButtons.end())
        return false;
    preset = it->second;
    return true;
}
