#include "PokerCommon/CentralHandler/Dialogs/CCommonHandlerDialogsHost.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"

void CCommonHandlerDialogsHost::CalculateDialogPosition(CPokerSharedPointer<RIraviShareCommunication> dialog)
{
    m_Handler.CalculateDialogPosition(dialog);
}

bool CCommonHandlerDialogsHost::NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type,
                                             long long code, bool queued)
{
    return m_Handler.NotifyModule(p, type, code, queued);
}

CPDataHolder CCommonHandlerDialogsHost::GetDataHolder()
{
    return m_Handler.GetDataHolder();
}
