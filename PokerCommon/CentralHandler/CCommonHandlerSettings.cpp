// Settings changed by modules: stored, sent to the server and announced.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/Logging/Log.h"

void CCommonHandler::WriteDataApplySetting(const std::string& key, const std::string& value)
{
    CPDataHolder holder = GetDataHolder();
    std::string current;
    if (holder->GetSettingsData().GetSetting(key, current) && current == value)
        return;
    ProcessNewSettings(key, value);
    holder->GetSettingsData().SetSetting(key, value);
    if (!holder->IsLoggedIn()) {
        // Kept, and sent once the player has logged in.
        m_mapSettingsKeptForLogin[key] = value;
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [%s] kept until login\n", "WriteDataApplySetting", key.c_str());
        return;
    }
    if (SendSetPlayerSettingsRequest(key, value))
        KeepSameSettingForBothSettingsMode(key, value);
    if (key == "timeBank_CashTables" || key == "timeBank_Tournaments")
        SendSetClientSettingsRequest();
    Notify(CPokerSharedPointer<RIraviShareCommunication>(
               new CPokerPlainNotification(EPokerNotifications(104), EPokerModules(0), 0, "CSettingsUpdateNotification")),
           false);
}

void CCommonHandler::SendSettingsKeptForLogin()
{
    std::map<std::string, std::string> kept;
    {
        CPDataHolder holder = GetDataHolder();
        kept.swap(m_mapSettingsKeptForLogin);
        // What the store holds now wins over a value kept earlier.
        for (auto& [key, value] : kept)
            holder->GetSettingsData().GetSetting(key, value);
    }
    if (kept.empty())
        return;
    if (SendSetPlayerSettingsRequest(kept)) {
        for (const auto& [key, value] : kept)
            KeepSameSettingForBothSettingsMode(key, value);
    }
    if (kept.count("timeBank_CashTables") || kept.count("timeBank_Tournaments"))
        SendSetClientSettingsRequest();
}
