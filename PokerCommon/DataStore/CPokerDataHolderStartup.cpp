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
