#include "PokerCommon/DataStore/CCommonSettingsData.h"

bool CCommonSettingsData::GetSetting(const std::string& key, std::string& value) const
{
    const auto it = m_mapSettings.find(key);
    if (it == m_mapSettings.end())
        return false;
    value = it->second;
    return true;
}

void CCommonSettingsData::SetSetting(const std::string& key, const std::string& value)
{
    m_mapSettings[key] = value;
}

bool CCommonSettingsData::RemoveSetting(const std::string& key)
{
    return m_mapSettings.erase(key) > 0;
}
