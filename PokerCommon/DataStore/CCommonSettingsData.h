#pragma once

#include <map>
#include <string>

// The player's common settings: setting key -> text value. Used under the
// data store's guard.
class CCommonSettingsData
{
public:
    // Copies the value into `value` and returns true when the key exists;
    // otherwise leaves `value` as it was.
    bool GetSetting(const std::string& key, std::string& value) const;
    void SetSetting(const std::string& key, const std::string& value);
    bool RemoveSetting(const std::string& key);

    const std::map<std::string, std::string>& GetSettingsMap() const { return m_mapSettings; }
    void SetSettingsMap(const std::map<std::string, std::string>& settings) { m_mapSettings = settings; }

    // The settings as loaded, the state a reset returns to.
    const std::map<std::string, std::string>& GetSystemSettings() const { return m_mapSystemSettings; }
    void SetSystemSettings(const std::map<std::string, std::string>& settings) { m_mapSystemSettings = settings; }

private:
    std::map<std::string, std::string> m_mapSettings;
    std::map<std::string, std::string> m_mapSystemSettings;
};
