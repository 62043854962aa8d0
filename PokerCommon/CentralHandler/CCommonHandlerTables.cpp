// Table actions of the lobby and the opening of cash tables and fast-fold
// pools, postponed until login when the player is not logged in.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "notifications/Table/CPokerMainLobbyTableAction.h"
#include "notifications/Table/CTableJoinNotifications.h"

#include "channel/join_speed_room_request.pb.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

constexpr int kJoinSpeedRoomRequest = 10063;

enum ETableAction : int
{
    ETA_TAKE_SEAT = 8,
    ETA_OBSERVE = 9,
};

} // namespace

bool CCommonHandler::HandleNotificationMainLobbyTableAction(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* action = dynamic_cast<CPokerMainLobbyTableAction*>(p.get());
    if (!action)
        return true;
    SMainLobbyTableActionData data;
    data.m_llTableCode = action->GetTableCode();
    data.m_iActionType = action->GetActionType();
    data.m_sClientTrackingId = action->GetClientTrackingID();
    if (const SModuleIdentity* sender = action->GetModuleIdentity())
        data.m_iCallerModule = int(sender->m_eModuleType);
    bool loggedIn = false;
    {
        CPDataHolder holder = GetDataHolder();
        loggedIn = holder->IsLoggedIn();
    }
    if (loggedIn) {
        ProcessMainLobbyTableAction(data);
    } else {
        ForceLogin(EPA_TABLE_ACTION, {{"tableCode", std::to_string(data.m_llTableCode)},
                                      {"actionType", std::to_string(data.m_iActionType)},
                                      {"callerModule", std::to_string(data.m_iCallerModule)},
                                      {"clientTrackingID", data.m_sClientTrackingId}});
    }
    return true;
}

void CCommonHandler::ProcessMainLobbyTableAction(const SMainLobbyTableActionData& data)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s - tableCode: %lld, actionType: %d\n", "ProcessMainLobbyTableAction",
        data.m_llTableCode, data.m_iActionType);
    switch (data.m_iActionType) {
    case ETA_TAKE_SEAT:
        ProcessTableTakeSeat(data);
        break;
    case ETA_OBSERVE:
        ProcessTableObserve(data);
        break;
    default:
        // Group actions (17, 19) ask the publisher first; their lookouts are
        // not part of this client yet.
        break;
    }
}

void CCommonHandler::ProcessTableTakeSeat(const SMainLobbyTableActionData& data)
{
    bool speed = false;
    {
        CPDataHolder holder = GetDataHolder();
        speed = bool(holder->GetSpeedCashTable(data.m_llTableCode));
    }
    if (speed) {
        SSpeedTableData pool;
        pool.m_llContainerCode = data.m_llTableCode;
        pool.m_sClientTrackingId = data.m_sClientTrackingId;
        ProcessOpenSpeedTable(pool);
        return;
    }
    // The store keeps no seat map yet, so no free seat is offered: the window
    // opens and the player picks the seat there.
    STableData table;
    table.m_llTableCode = data.m_llTableCode;
    table.m_iSeatIndex = 0;
    table.m_sClientTrackingId = data.m_sClientTrackingId;
    ProcessOpenTable(table, -1);
}

void CCommonHandler::ProcessTableObserve(const SMainLobbyTableActionData& data)
{
    STableData table;
    table.m_llTableCode = data.m_llTableCode;
    table.m_sClientTrackingId = data.m_sClientTrackingId;
    ProcessOpenTable(table, -1);
}

void CCommonHandler::ProcessOpenTable(const STableData& data, EJoinTableType joinType)
{
    CPDataHolder holder = GetDataHolder();
    if (holder->IsLoggedIn()) {
        OpenCashTableObject(data, true, joinType);
        return;
    }
    ForceLogin(EPA_OPEN_TABLE, {{"tableCode", std::to_string(data.m_llTableCode)},
                                {"seatIndex", std::to_string(data.m_iSeatIndex)},
                                {"clientTrackingID", data.m_sClientTrackingId}});
}

void CCommonHandler::ProcessOpenSpeedTable(SSpeedTableData& data)
{
    CPDataHolder holder = GetDataHolder();
    if (holder->IsLoggedIn()) {
        OpenSpeedTableObject(data);
        return;
    }
    ForceLogin(EPA_OPEN_TABLE, {{"tableCode", std::to_string(data.m_llContainerCode)},
                                {"clientTrackingID", data.m_sClientTrackingId}});
}

void CCommonHandler::OpenCashTableObject(const STableData& data, bool checkSixPlus, EJoinTableType joinType)
{
    CreateTable(EPM_CASH_TABLE, data);
    if (joinType == -1)
        return;
    auto* join = new CJoinTableTypeNotification();
    join->SetJoinTableType(joinType);
    join->SetCheckSixPlus(checkSixPlus);
    NotifyTable(CPokerSharedPointer<RIraviShareCommunication>(join), data.m_llTableCode);
}

void CCommonHandler::CreateTable(EPokerModules type, const STableData& data)
{
    if (CheckIfModulExist(type, data.m_llTableCode)) {
        if (data.m_iSeatIndex != 0) {
            auto* sit = new CSitDownRequestDataNotification();
            sit->SetSeatIndex(data.m_iSeatIndex);
            NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(sit), type, data.m_llTableCode, true);
            return;
        }
        NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(new CPokerPlainNotification(
                         EPokerNotifications(658), EPokerModules(-1), 0, "CTableActiveFocusNotification")),
                     type, data.m_llTableCode, true);
    }
    CreateModule(type, data.m_llTableCode, data.m_llSessionCode, data.m_iSeatIndex, data.m_sClientTrackingId);
}

void CCommonHandler::OpenSpeedTableObject(SSpeedTableData& data)
{
    // Pool passwords are not kept by the store yet; a private pool's password
    // comes with the caller's data.
    SendJoinSpeedRoomRequest(data);
}

bool CCommonHandler::SendJoinSpeedRoomRequest(const SSpeedTableData& data)
{
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerFactory::GetObjectByClassId(kJoinSpeedRoomRequest));
    ::google::protobuf::Message* message = request ? request->GetCommonMsg() : nullptr;
    if (!message || message->GetDescriptor() != gen::JoinSpeedRoomRequest::descriptor())
        return false;
    auto* body = static_cast<gen::JoinSpeedRoomRequest*>(message);
    body->set_container_code(data.m_llContainerCode);
    body->set_password(data.m_sPassword);
    body->set_restore_session(data.m_iRestoreSession);
    if (data.m_llSessionCode != -1)
        body->set_session_code(data.m_llSessionCode);
    body->set_container_type(data.m_iContainerType == 1 ? gen::TOURNAMENT : gen::CASH_TABLE);
    body->set_sit_out_b_b_enabled(true);
    if (!data.m_sClientTrackingId.empty()) {
        const QJsonObject metadata{{"clientTrackingID", QString::fromStdString(data.m_sClientTrackingId)}};
        body->set_player_metadata(QJsonDocument(metadata).toJson(QJsonDocument::Compact).toStdString());
    }
    RIraviServerConnection* connection = m_pServerConnection.load();
    return connection && connection->Send(request);
}
