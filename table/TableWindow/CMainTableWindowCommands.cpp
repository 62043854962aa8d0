// The commands of the table window's GUI controller.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/Table/TableWindowNotifications.h"

void CMainTableWindow::Command(TCommPtr p, bool)
{
    TCommPtr command = HandleGuiCommand(p);
    if (command)
        HandleGuiCommandNow(command);
}

void CMainTableWindow::HandleGuiCommandNow(TCommPtr p)
{
    const SModuleIdentity* identity = GetModuleIdentity();
    const auto stampAndPassUp = [&] {
        if (auto* note = dynamic_cast<RIraviNotification*>(p.get()))
            note->UpdateModuleIdentity(identity->m_eModuleType, identity->m_ullModuleCode);
        NotifyParent(p);
    };
    switch (int(PokerNotificationId(p))) {
    case TableWindowIds::CreateModule:
        CreateSubModules(p);
        return;
    case TableWindowIds::CloseButtonClicked:
    case TableWindowIds::TableActiveChanged:
    case TableSideIds::CreateDialog:
        // The worker's own handling and the dialog path take these.
        Notify(p, false);
        return;
    case TableWindowIds::TableTimeOutLeft:
        if (auto* left = dynamic_cast<CPokerTableTimeOutLeft*>(p.get()))
            m_DataHolder.SetTimeOutLeft(left->GetTimeOutLeft());
        return;
    case TableWindowIds::SendActionTimeOutRequest: {
        // Only while the server waits for this player's action.
        if (!m_DataHolder.IsSendActionTimeOUtEnabled())
            return;
        CPokerSharedPointer<CPokerSendActionTimeOutRequest> request(
            CPokerSendActionTimeOutRequest::Construct(identity->m_eModuleType, identity->m_ullModuleCode));
        request->SetActionSequence(m_DataHolder.GetCurrentHand().m_iSequenceCode);
        request->SetContainerCode(static_cast<long long>(identity->m_ullModuleCode));
        SendToParent(request);
        return;
    }
    case TableWindowIds::RequestUrls:
        PassUrlRequestUp(p);
        return;
    case 249:
    case TableWindowIds::CreateInternalBrowserWindow:
        NotifyParent(p);
        return;
    case 270:
    case 272:
    case 273:
    case 677:
        stampAndPassUp();
        return;
    default:
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "CMainTableWindow::Command Unknown notification type[%d]\n",
            int(PokerNotificationId(p)));
        return;
    }
}
