// The ordered stop of the central handler.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Client/SingleInstanceCheck.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/GeoComply/CGeoComplyManager.h"
#include "PokerCommon/HandHistory/CHHReplayerHandler.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Connection/CServerConnection.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// How often a destroy job asks its module once the client stops.
constexpr long long kStopDestroyIntervalMs = 50;
} // namespace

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
    if (CHHReplayerHandler* replayer = GetHHReplayerHandler())
        list.emplace_back(EPM_HH_REPLAYER_MODULE, replayer->GetHHReplayerTableCode());
    if (m_ModulesHolder.Get(EPM_HELP_WINDOW, 0, -1))
        list.emplace_back(EPM_HELP_WINDOW, 0);
    return list;
}

void CCommonHandler::StopCommonHandler()
{
    const char* name = "StopCommonHandler";
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: START STOP COMMON HANDLER\n", name);

    if (getPokerConfigInstance()->GetValueAsBool("geo.comply.enabled", false))
        m_pGeoComplyManager->UninitializeGeoComplyClient();

    StorePlayerNotes();

    StoreSettingsOnServerAtClose();

    ProcessLoyaltyMissionsUnsubscribe();
    ProcessLeaderboardsUnsubscribe();
    SendUnsubscribeLobbyViewFiltersRequest();
    SendUnsubscribeLobbyNavigationContentEventRequest();

    // Jobs that would keep talking to the server.
    GetTimerWorker().RemoveProcessor(EOTOT_SEND_MESSAGE, 50025);
    GetTimerWorker().RemoveProcessor(EOTOT_ZMR_KALVIRA_JACKPOT_UPDATE, -11000);

    // A module hidden for good is ready at once: its destroy job need not
    // wait a whole period at the stop.
    m_llDestroyModuleIntervalMs = std::min(m_llDestroyModuleIntervalMs.load(), kStopDestroyIntervalMs);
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

    bool logoutMessage = false;
    {
        CPDataHolder holder = GetDataHolder();
        logoutMessage = holder->GetLogInOutMessagesData().CheckIfMessageTypeExists("logout");
    }
    if (logoutMessage) {
        // The dialog's answer (notification 57) goes on with the last steps.
        OpenLogInOutMessageDialog(EPM_DIALOG_LOGOUT_MESSAGE, {});
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: FINISH STOP COMMON HANDLER\n", name);
    ExecuteAfterLogoutMessageCondition();
}

void CCommonHandler::ExecuteAfterLogoutMessageCondition()
{
    const char* name = "ExecuteAfterLogoutMessageCondition";
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "ExecuteAfterLogoutMessageCondition Enter\n");
    CloseModule(EPM_DIALOG_MANAGER, 0);
    CloseApplicationChecker();

    // A module that never says it is ready is not waited for forever.
    CTimerWorker& worker = GetTimerWorker();
    const size_t jobs = worker.ObjectsCount();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "START WAIT FOR DESTROY PROCESSORS (%d)\n", int(jobs));
    // The bound stays (2 * jobs + 1) steps; the wait ends as soon as the
    // last destroy job is done.
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(m_llDestroyWaitStepMs.load() * static_cast<long long>(2 * jobs + 1));
    const auto slice = std::chrono::milliseconds(std::min(m_llDestroyWaitStepMs.load(), kStopDestroyIntervalMs / 5));
    while (worker.IsDestroyModuleProcessorExist() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(slice);
    worker.StopWorkerThread();

    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: WE ARE FINISHED! \n", name);
    if (m_bClientThreadRunning.load()) {
        // The client thread ends on the exit event and then ends the application.
        m_bStopRequested = true;
        SetExitEvent();
    } else {
        TerminateApplication();
    }
}

bool CCommonHandler::HandleNotificationLogoutMessageClosed(CPokerSharedPointer<RIraviShareCommunication>)
{
    ExecuteAfterLogoutMessageCondition();
    return true;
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
