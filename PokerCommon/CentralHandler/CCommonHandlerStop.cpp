// The ordered stop of the central handler.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Connection/CServerConnection.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"

std::vector<CCommonHandler::TModuleKey> CCommonHandler::GetModulesToCloseAtStop()
{
    std::vector<TModuleKey> list;
    const unsigned long tables = m_TablePositioner.GetTablesCount();
    for (unsigned long i = 0; i < tables; ++i)
        list.emplace_back(EPM_CASH_TABLE, m_TablePositioner.GetTableCode(i));
    const std::vector<TModuleKey> registered = GetModuleKeys();
    for (const TModuleKey& key : registered) {
        if (key.first == EPM_FAST_FOLD_TABLE)
            list.push_back(key);
    }
    for (const TModuleKey& key : registered) {
        if (key.first == EPM_TOURNAMENT_LOBBY)
            list.push_back(key);
    }
    list.emplace_back(EPM_LOBBY_WIDGET, 0);
    if (m_ModulesHolder.Get(EPM_HELP_WINDOW, 0, -1))
        list.emplace_back(EPM_HELP_WINDOW, 0);
    return list;
}

void CCommonHandler::StopCommonHandler()
{
    const char* name = "StopCommonHandler";
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: START STOP COMMON HANDLER\n", name);

    StoreSettingsOnServerAtClose();

    // Jobs that would keep talking to the server.
    GetTimerWorker().RemoveProcessor(EOTOT_SEND_MESSAGE, 50025);
    GetTimerWorker().RemoveProcessor(EOTOT_ZMR_KALVIRA_JACKPOT_UPDATE, -11000);

    for (const TModuleKey& key : GetModulesToCloseAtStop())
        CloseModule(key.first, key.second);

    StoreSpecialToTheServer();

    SendPokerLogoutRequest(0);

    // Only the destroy jobs of the modules just closed go on.
    GetTimerWorker().RemoveAllProcessorsExcept({EOTOT_DESTROY_MODULE});

    StopServerThread();

    // Requests still queued are written by the close, before the link goes.
    if (RIraviServerConnection* connection = m_pServerConnection.exchange(nullptr)) {
        connection->CloseConnection();
        CServerConnection::DeleteInstance();
    }

    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: FINISH STOP COMMON HANDLER\n", name);
    ExecuteAfterLogoutMessageCondition();
}

void CCommonHandler::ExecuteAfterLogoutMessageCondition()
{
    CloseModule(EPM_DIALOG_MANAGER, 0);
    if (m_bClientThreadRunning.load()) {
        // The client thread ends on the exit event and then ends the application.
        m_bStopRequested = true;
        SetExitEvent();
    } else {
        TerminateApplication();
    }
}

void CCommonHandler::StoreSpecialToTheServer()
{
    // Table positions and the remembered lobby screens survive on the
    // server as player settings.
    std::map<std::string, std::string> settings;
    std::string positions;
    m_TablePositioner.StoreSettings(positions);
    settings[CTablePositioner::s_strSettingsKey] = positions;
    std::string modulesState;
    m_RememberModuleLastState.StoreSettings(modulesState);
    settings[CRememberModuleLastState::s_strSettingsKey] = modulesState;
    SendSetPlayerSettingsRequest(settings);
}
