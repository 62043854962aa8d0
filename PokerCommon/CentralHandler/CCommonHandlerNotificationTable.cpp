// The notification-id handler table of the client thread, and those of its
// members that belong to module delivery, creation and closing.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/NotificationHandlerTable.h"

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/ModuleTree/CPokerCommonHandlerWrapperNotification.h"

#include <algorithm>

const std::vector<SNotificationHandlerRow>& GetNotificationHandlerRows()
{
    static const std::vector<SNotificationHandlerRow> rows = [] {
        std::vector<SNotificationHandlerRow> list = {
#define POKER_NOTIFICATION_HANDLER(id, member, result, owner) {id, #member, #result, owner, false},
#define POKER_NOTIFICATION_PENDING(id, member, result, owner) {id, #member, #result, owner, true},
#include "PokerCommon/CentralHandler/NotificationHandlerRows.def"
#undef POKER_NOTIFICATION_HANDLER
#undef POKER_NOTIFICATION_PENDING
        };
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return list;
    }();
    return rows;
}

void CCommonHandler::InitNotificationHandlers()
{
    // Filled once, before the worker threads exist; read without a lock afterwards.
#define POKER_NOTIFICATION_ROW(id, member)                                                                     \
    m_mapNotificationHandlers[EPokerNotifications(id)] = [this](const CPokerSharedPointer<RIraviShareCommunication>& p) { \
        return member(p);                                                                                      \
    };
#define POKER_NOTIFICATION_HANDLER(id, member, result, owner) POKER_NOTIFICATION_ROW(id, member)
#define POKER_NOTIFICATION_PENDING(id, member, result, owner) POKER_NOTIFICATION_ROW(id, member)
    std::lock_guard<std::mutex> lock(m_handlersMutex);
#include "PokerCommon/CentralHandler/NotificationHandlerRows.def"
#undef POKER_NOTIFICATION_HANDLER
#undef POKER_NOTIFICATION_PENDING
#undef POKER_NOTIFICATION_ROW
}

bool CCommonHandler::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (!p) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "CCommonHandler::HandleNotification:: NULL pointer! \n");
        return false;
    }
    auto* notification = dynamic_cast<RIraviNotification*>(p.get());
    if (notification)
        LogNotification(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleNotification",
                        PokerStaticCast<RIraviNotification>(p), "");
    const EPokerNotifications id = PokerNotificationId(p);
    TNotificationHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_handlersMutex);
        const auto it = m_mapNotificationHandlers.find(id);
        if (it == m_mapNotificationHandlers.end())
            return false;
        handler = it->second;
    }
    return handler(p);
}

bool CCommonHandler::NotificationRowPending(const char* member, const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: notification [%d] not handled here yet, passed on to subscribers\n",
        member, int(PokerNotificationId(p)));
    return false;
}

// Members whose flows are not built yet.
#define POKER_NOTIFICATION_HANDLER(id, member, result, owner)
#define POKER_NOTIFICATION_PENDING(id, member, result, owner)                                                  \
    bool CCommonHandler::member(CPokerSharedPointer<RIraviShareCommunication> p)                              \
    {                                                                                                          \
        return NotificationRowPending(#member, p);                                                             \
    }
#include "PokerCommon/CentralHandler/NotificationHandlerRows.def"
#undef POKER_NOTIFICATION_HANDLER
#undef POKER_NOTIFICATION_PENDING

// ---- members written here ---------------------------------------------------

bool CCommonHandler::HandleNotificationPokerCommonHandlerDirtyWrapperDoNotUse(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* wrapper = dynamic_cast<CPokerCommonHandlerWrapperNotification*>(p.get());
    if (!wrapper)
        return true;
    const SModuleIdentity& target = wrapper->GetDirectionIdentity();
    NotifyModule(wrapper->GetNotification(), target.m_eModuleType, static_cast<long long>(target.m_ullModuleCode),
                 false);
    return true;
}

bool CCommonHandler::HandleNotificationForceDummy(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyAllModules(p, EPM_UNKNOWN);
    return false;
}

bool CCommonHandler::HandleNotificationCloseModule(CPokerSharedPointer<RIraviShareCommunication> p)
{
    if (const SModuleIdentity* identity = p ? p->GetModuleIdentity() : nullptr)
        CloseModule(identity->m_eModuleType, static_cast<long long>(identity->m_ullModuleCode));
    return false;
}

bool CCommonHandler::HandleNotificationCloseTheModule(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return HandleNotificationCloseModule(p);
}

bool CCommonHandler::HandleNotificationUpdatePokerDialogText(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyModule(p, EPM_DIALOG_MANAGER, 0);
    return false;
}

bool CCommonHandler::HandleDownloadLogsNotification(CPokerSharedPointer<RIraviShareCommunication>)
{
    return false;
}

bool CCommonHandler::HandleNotificationClientSettingsUpdate(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyAllModules(p, EPM_UNKNOWN);
    return false;
}

bool CCommonHandler::HandleRequestRestartApplicationNotification(CPokerSharedPointer<RIraviShareCommunication>)
{
    // Restart requests are dropped.
    return true;
}

bool CCommonHandler::HandleNotificationOpenMobileCasinoGame(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyMainLobby(p);
    return true;
}

bool CCommonHandler::HandleNotificationShowLoginModule(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyModule(p, EPM_DIALOG_MANAGER, 0);
    return false;
}

bool CCommonHandler::HandleForceCloseDialogNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* request = dynamic_cast<CForceCloseDialogNotification*>(p.get());
    if (!request)
        return true;
    if (request->GetDialogModule() == -1)
        NotifyModule(p, EPM_DIALOG_MANAGER, 0);
    else if (request->GetDialogModule() == EPM_CASH_TABLE)
        NotifyAllTables(p);
    else
        NotifyMainLobby(p);
    return true;
}

bool CCommonHandler::HandleNotificationMainLobbyNavigate(CPokerSharedPointer<RIraviShareCommunication> p)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "Try to delegate EPN_MAIN_LOBBY_NAVIGATE to MainLobby\n");
    NotifyMainLobby(p);
    return false;
}

bool CCommonHandler::HandleNotificationTournamentLobbyOpen(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return OpenTournamentLobby(p, EPM_TOURNAMENT_LOBBY);
}

bool CCommonHandler::HandleNotificationStopCommonHandler(CPokerSharedPointer<RIraviShareCommunication>)
{
    StopCommonHandler();
    return true;
}

bool CCommonHandler::HandleNotificationHeaderNavigationHistoryChanged(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyAllModules(p, EPM_TOURNAMENT_LOBBY);
    return false;
}

bool CCommonHandler::HandleUpdateEmoticonMenuNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    NotifyAllTables(p);
    return true;
}
