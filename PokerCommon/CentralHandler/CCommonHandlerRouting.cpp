// Routing of server messages to table windows by class id.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"

#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "notifications/TableMessages/CTableMessageNotification.h"

namespace {

// Class ids of the messages that concern one table window.
const std::set<int> s_setToTable = {
    10007, 10008, 10010, 10011, 10017, 10019, 10022, 10024, 10026, 10029, 10035, 10037, 10041, 10044, 10046,
    10051, 10053, 10058, 10059, 10060, 10064, 10065, 10075, 10076, 10077, 10078, 10080, 10081, 10082, 10083,
    10085, 10088, 10089, 10090, 10092, 10093, 10095, 20008, 20014, 20015, 20017, 20018, 20023, 20028, 20029,
    20030, 20031, 20032, 20040, 20041, 20042, 20043, 20045, 20046, 20048, 20049, 20050, 20061, 20062, 20070,
    20071, 60038, 60065, 60129, 60134, 60135, 60152, 60221, 60300, 60302, 60400, 60803, 60804, 60810, 90029,
    93005, 93006, 94004, 94007, 94101, 94203, 97001, 97003, 97100, 97200, 97308};

// Table messages that also take the lobby path (their registered Handle).
const std::set<int> s_setToLobby = {10007, 10008, 10010, 10011, 10026, 10037, 10041, 10046,
                                    20014, 20017, 20029, 20045, 20048, 60065, 60135, 60300};

// Table messages that open their table window when it is not open: none.
const std::set<int> s_setForseOpenTable = {};

} // namespace

bool CCommonHandler::CCommonTableHandler::IsTableMessage(int classId)
{
    return s_setToTable.count(classId) != 0;
}

bool CCommonHandler::CCommonTableHandler::IsLobbyMessage(int classId)
{
    return s_setToLobby.count(classId) != 0;
}

bool CCommonHandler::CCommonTableHandler::IsForseOpenTable(int classId)
{
    return s_setForseOpenTable.count(classId) != 0;
}

const std::set<int>& CCommonHandler::CCommonTableHandler::TableSet()
{
    return s_setToTable;
}

const std::set<int>& CCommonHandler::CCommonTableHandler::LobbySet()
{
    return s_setToLobby;
}

bool CCommonHandler::CCommonTableHandler::HandleTableMessage(CPokerSharedPointer<CProtoLayerCommon> message)
{
    if (!message)
        return false;
    const int classId = message->GetClassId();
    if (!IsTableMessage(classId))
        return false;
    HandleMessages(message);
    return !IsLobbyMessage(classId);
}

void CCommonHandler::CCommonTableHandler::HandleMessages(CPokerSharedPointer<CProtoLayerCommon> message)
{
    const int classId = message->GetClassId();
    const TCommandHandlers& registry = m_owner.m_mapCommandHandlers;
    const auto it = registry.find(classId);
    const long long tableCode = (it != registry.end() && it->second) ? it->second->HandleToTable(message) : -1;
    if (tableCode == CPokerBaseCommandHandler::kDeliveredByHandler) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : protobuf classId: %d delivered to its tables by its handler\n",
            "HandleMessages", classId);
        return;
    }
    if (tableCode == -1) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Error: no table found for protobuff message classId: %d !\n",
            "HandleMessages", classId);
        return;
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s : Sending protobuf classId: %d to table with code: %lld !\n",
        "HandleMessages", classId, tableCode);
    auto* notification = CTableMessageNotification::Construct(kTableMessageNotificationId, EPM_UNKNOWN, 0);
    notification->SetMessage(message);
    ToTable(classId, tableCode, CPokerSharedPointer<RIraviShareCommunication>(notification));
}

void CCommonHandler::CCommonTableHandler::ToTable(int classId, long long tableCode,
                                                  CPokerSharedPointer<RIraviShareCommunication> notification)
{
    if (m_owner.NotifyTable(notification, tableCode))
        return;
    if (!IsForseOpenTable(classId))
        return;
    // Opening a table window belongs to module creation; with the set empty
    // nothing reaches this point.
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: table %lld is not open, classId %d dropped\n", "ToTable", tableCode,
        classId);
}

bool CCommonHandler::CCommonTableHandler::AddToTableHandler(long long tableCode,
                                                            CPokerSharedPointer<RIraviShareCommunication> notification)
{
    return m_owner.NotifyTable(notification, tableCode);
}
