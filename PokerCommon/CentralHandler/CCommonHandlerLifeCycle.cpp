// What the module life cycle needs beside creation and closing: the QML
// engine and timers handed to new modules, the hand-history and geolocation
// managers, the replayer handler, tournament open-table counts and the
// requests sent while modules close and the client stops.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/GeoComply/CGeoComplyManager.h"
#include "PokerCommon/HandHistory/CHHReplayerHandler.h"
#include "PokerCommon/HandHistory/CHandHistoryManager.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"
#include "notifications/Tournament/CTournamentUpdateNotification.h"
#include "notifications/WaitingList/CSendRemoveWLEntryRequestNotification.h"
#include "publisher/lobbywidgets/unsubscribe_lobby_view_filters_request.pb.h"
#include "publisher/lobbywidgets/unsubscribe_navigation_content_request.pb.h"
#include "publisher/remove_wl_entry_request.pb.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QThread>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool SendClassId(RIraviServerConnection* connection, int classId)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerCommon::CreateForClassId(classId));
    return connection && request && connection->Send(request);
}

} // namespace

void CCommonHandler::ConstructLifeCycleSide()
{
    m_pHandHistoryManager = std::make_unique<CHandHistoryManager>();
    m_pGeoComplyManager = std::make_unique<CGeoComplyManager>();
    if (OnGuiThread()) {
        // Qt objects of the GUI thread: the timers tick there, every window
        // and dialog is made on the one engine.
        m_pLoginTimer = new CQtConnectedTimer();
        m_pCommonTimer = new CQtCommonTimer();
        m_pQmlEngine = new QQmlApplicationEngine();
    }
}

std::vector<QObject*> CCommonHandler::DestroyLifeCycleSide()
{
    std::vector<QObject*> objects;
    for (QObject* object : {static_cast<QObject*>(m_pLoginTimer), static_cast<QObject*>(m_pCommonTimer),
                            static_cast<QObject*>(m_pQmlEngine)}) {
        if (object)
            objects.push_back(object);
    }
    m_pLoginTimer = nullptr;
    m_pCommonTimer = nullptr;
    m_pQmlEngine = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_replayerMutex);
        m_pHHReplayerHandler.reset();
    }
    return objects;
}

void CCommonHandler::ReleaseGuiObjects(const std::vector<QObject*>& objects)
{
    // On their own thread they go at once: no event loop may run after the
    // handler (tests, the application's exit), and a deferred deletion would
    // then never happen. Any other thread hands them to theirs.
    for (QObject* object : objects) {
        if (object->thread() == QThread::currentThread())
            delete object;
        else
            object->deleteLater();
    }
}

void CCommonHandler::SetHHReplayerHandler(std::unique_ptr<CHHReplayerHandler> handler)
{
    std::lock_guard<std::mutex> lock(m_replayerMutex);
    m_pHHReplayerHandler = std::move(handler);
}

CHHReplayerHandler* CCommonHandler::GetHHReplayerHandler()
{
    std::lock_guard<std::mutex> lock(m_replayerMutex);
    return m_pHHReplayerHandler.get();
}

void CCommonHandler::UpdateTourneyGamesReopenButton(long long tableCode, bool opened)
{
    const char* name = "UpdateTourneyGamesReopenButton";
    CPDataHolder holder = GetDataHolder();
    CPokerSharedPointer<CCashTable> table = holder->GetTable(tableCode);
    if (!table || table->GetTournamentCode() <= 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s - Table not found (%lld) \n", name, tableCode);
        return;
    }
    const long long tournamentCode = table->GetTournamentCode();
    // The player's tournament views offer reopening tables from this count.
    CTournamentPlayerRegistrations& registrations = holder->GetTournamentSelfRegistrationsData();
    if (opened)
        registrations.IncrOpenedTablesCount(tournamentCode);
    else
        registrations.DecrOpenedTablesCount(tournamentCode);
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s - MyTourneysForceUpdate (%lld) \n", name, tournamentCode);
    CPokerSharedPointer<CTournamentUpdateNotification> update(
        CTournamentUpdateNotification::Construct(EPN_TOURNAMENT_UPDATE, EPM_UNKNOWN, 0));
    update->SetRequestId("MyTourneysForceUpdate");
    update->AddContainer(tournamentCode);
    Notify(update, false);
}

bool CCommonHandler::SendRemoveWLEntryRequest(long long entryId)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerCommon::CreateForClassId(50057));
    auto* message = request ? dynamic_cast<generated::RemoveWLEntryRequest*>(request->GetCommonMsg()) : nullptr;
    RIraviServerConnection* connection = GetServerConnection();
    if (!message || !connection)
        return false;
    message->set_entry_id(entryId);
    return connection->Send(request);
}

void CCommonHandler::SendDataRemoveWLEntryRequest(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (auto* data = dynamic_cast<CSendRemoveWLEntryRequestNotification*>(p.get()))
        SendRemoveWLEntryRequest(data->GetEntryId());
}

bool CCommonHandler::SendUnsubscribeLobbyViewFiltersRequest()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s\n", "SendUnsubscribeLobbyViewFiltersRequest");
    return SendClassId(GetServerConnection(), 50096);
}

bool CCommonHandler::SendUnsubscribeLobbyNavigationContentEventRequest()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s\n", "SendUnsubscribeLobbyNavigationContentEventRequest");
    return SendClassId(GetServerConnection(), 50099);
}
