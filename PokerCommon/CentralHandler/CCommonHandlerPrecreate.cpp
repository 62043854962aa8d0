// Pre-filling new table windows.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Helpers/JsonHelpers.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Table/CPrecreateTableNotification.h"

namespace {

// A dialog switch that is on unless the setting says otherwise.
bool SettingIsTrue(const CCommonSettingsData& settings, const std::string& key, bool& exists)
{
    std::string value;
    exists = settings.GetSetting(key, value);
    return value == "true";
}

} // namespace

std::string CCommonHandler::GetLumtsShortName()
{
    CPDataHolder holder = GetDataHolder();
    SPointsLevelNames names;
    return holder->GetPointsTypeData().GetPointsTypeElem(EBPT_AWARD_POINTS, names) ? names.m_sShortName : std::string();
}

UrlPacksById CCommonHandler::GetRegulationUrls()
{
    static const char* const kOnline[] = {"URLID_regulation_1_online", "URLID_regulation_2_online",
                                          "URLID_regulation_3_online", "URLID_regulation_4_online",
                                          "URLID_regulation_5_online", "uk_gambling_commission",
                                          "gamstop"};
    static const char* const kOffline[] = {"URLID_regulation_1_offline", "URLID_regulation_2_offline",
                                           "URLID_regulation_3_offline", "URLID_regulation_4_offline",
                                           "URLID_regulation_5_offline"};
    CPDataHolder holder = GetDataHolder();
    const UrlPacksById& stored = holder->GetUrls();
    UrlPacksById result;
    auto collect = [&](const auto& ids) {
        for (const char* id : ids) {
            const auto it = stored.find(id);
            result[id] = it == stored.end() ? std::vector<SUrlPack>() : it->second;
        }
    };
    if (holder->IsLoggedIn())
        collect(kOnline);
    else
        collect(kOffline);
    return result;
}

std::string CCommonHandler::GenerateTablePoolKey(long long tableCode, bool inner)
{
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<CCashTable> table = holder->GetTable(tableCode);
    if (!table)
        return std::string();
    if (inner) {
        if (table->GetTournamentCode() > 0)
            return std::to_string(table->GetTournamentCode());
        if (table->GetSpeedRoomCode() > 0)
            return std::to_string(table->GetSpeedRoomCode());
        return std::string();
    }
    // The grid's game type, stakes and seats are not in the store yet.
    return std::string();
}

void CCommonHandler::PrecreateTable(EPokerModules type, long long code, long long sessionCode, int seatIndex,
                                    const std::string& clientTrackingId)
{
    // The whole fill and the delivery run under the data store's lock.
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<CPrecreateTableNotification> precreate(
        CPrecreateTableNotification::Construct(EPN_PRECREATE_TABLE, EPM_UNKNOWN, 0));
    const CCommonSettingsData& settings = holder->GetSettingsData();
    bool exists = false;

    precreate->SetRegistrationCode(sessionCode);
    precreate->SetManualRebuyBtnTimeOut(holder->GetManualRebuyBtnTimeOut());
    precreate->SetHHReplayerFlag(type == EPM_HH_REPLAYER_MODULE);
    precreate->SetWaitingTableFlag(type == EPM_FAST_FOLD_TABLE);
    precreate->SetSeatIndex(seatIndex);
    precreate->SetClientTrackingID(clientTrackingId);
    precreate->SetAutoCenter(true);
    const bool dontShowCloseWL = SettingIsTrue(settings, "DontShowCloseWLTableMsg", exists);
    if (exists)
        precreate->SetShowCloseWLDialog(!dontShowCloseWL);

    CPokerSharedPointer<CCashTable> table;
    if (type == EPM_FAST_FOLD_TABLE) {
        table = holder->GetWaitingTable(code);
        precreate->SetMaxPlayers(6);
    } else {
        table = holder->GetTable(code);
    }
    if (table) {
        precreate->SetTournamentCode(table->GetTournamentCode());
        precreate->SetSpeedMode(table->GetSpeedMode());
        precreate->SetIsGlobalSitOutActivated(false);
        precreate->SetSpeedRoomCode(table->GetSpeedRoomCode());
        precreate->SetSitoutSpeedTable(table->IsSitoutSpeedTable());

        // The buy-in the player asked to remember for this kind of table.
        std::string savedJson;
        settings.GetSetting("table_json_data", savedJson);
        const std::string poolKey = GenerateTablePoolKey(code, false);
        const std::string savedBuyIn = GetVarValueByKeyFromJsonArray(savedJson, "code", poolKey, "m_llSavedBuyIn");
        const std::string remember = GetVarValueByKeyFromJsonArray(savedJson, "code", poolKey, "m_bRememberBuyIn");
        precreate->SetSavedBuyIn(StringToInt64(savedBuyIn));
        precreate->SetRememberBuyIn(remember == "true");

        const bool showStop = SettingIsTrue(settings, "ShowStopAddonRebuyDialog", exists);
        precreate->SetShowStopAddonRebuyDialog(!exists || showStop);
        const bool showAutoBB = SettingIsTrue(settings, "ShowAutoBBDialog", exists);
        precreate->SetShowAutoBBDialog(!exists || showAutoBB);
        const bool dontWelcome = SettingIsTrue(settings, "DontShowWelcomeMessageDialog", exists);
        if (exists)
            precreate->SetShowTourWelcomeDialog(!dontWelcome);
        const bool dontCloseOnBB = SettingIsTrue(settings, "DontShowCloseTableOnBBDialog", exists);
        if (exists)
            precreate->SetShowCloseTableOnBBDialog(!dontCloseOnBB);
        std::string dropout;
        if (settings.GetSetting("ShowDropoutDialogs", dropout))
            precreate->SetShowDropoutMessage(dropout != "false");
    }
    NotifyModule(precreate, type, code, false);
}
