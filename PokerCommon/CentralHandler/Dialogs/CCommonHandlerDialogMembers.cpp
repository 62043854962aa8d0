// The central handler's dialog operations; the work is done by
// CCommonHandlerDialogs over the central handler as its host.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/Dialogs/CCommonHandlerDialogs.h"
#include "PokerCommon/CentralHandler/Dialogs/CCommonHandlerDialogsHost.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"

void CCommonHandler::OpenLogInOutMessageDialog(EPokerModules dialogType,
                                               std::map<std::string, std::string> const& params)
{
    CCommonHandlerDialogsHost host(*this);
    if (!CCommonHandlerDialogs::OpenLogInOutMessageDialog(host, dialogType, params))
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: no dialog manager for dialog [%d]\n",
            "CCommonHandler::OpenLogInOutMessageDialog", int(dialogType));
}

void CCommonHandler::AddRegulationDialogParams(CPokerSharedPointer<CCreatePokerDialogNotification> dialog,
                                               long long tournamentId)
{
    if (dialog)
        CCommonHandlerDialogs::AddRegulationDialogParams(m_DataHolder, *dialog, tournamentId);
}

int CCommonHandler::GetWebComponentCardDeckType()
{
    return CCommonHandlerDialogs::GetWebComponentCardDeckType(m_DataHolder);
}
