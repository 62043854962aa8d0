#include "dialogs/BuyChips/CPokerBuyChipsDialog.h"

#include "dialogs/BuyChips/CPokerBuyChipsDialogQMLGUI.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"

namespace {

int IdOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    return n ? int(n->GetNotificationID()) : -1;
}

} // namespace

CPokerBuyChipsDialog::CPokerBuyChipsDialog(RIraviObject* parent, unsigned long long code, int dialogId)
    : CPokerWidgetDialog(parent, dialogId, code)
{
}

CPokerWidgetDialogGui* CPokerBuyChipsDialog::MakeGui()
{
    return new CPokerBuyChipsDialogQMLGUI(this);
}

void CPokerBuyChipsDialog::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    switch (IdOf(p)) {
    case EPN_CREATE_POKER_DIALOG:
        if (auto* request = dynamic_cast<CCreatePokerDialogNotification*>(p.get())) {
            const auto& params = request->GetDialogParams();
            const auto it = params.find("bIsFirstBuyIn");
            // Only "1" makes a first buy-in here.
            m_bIsFirstBuyIn = it != params.end() && it->second == "1";
        }
        CPokerWidgetDialog::HandleNotification(p);
        break;
    case 28:
    case 35:
    case 60:
    case 601:
        Forward(p);
        break;
    default:
        CPokerWidgetDialog::HandleNotification(p);
    }
}

void CPokerBuyChipsDialog::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag)
{
    switch (IdOf(p)) {
    case EPN_DIALOG_RESULT: {
        Stamp(p);
        auto* result = dynamic_cast<CPokerDialogResultNotification*>(p.get());
        if (result && result->GetButtonMask() == EPDB_OK)
            HandleDialogResult(p);
        else if (m_bIsFirstBuyIn)
            // A first buy-in given up closes the table instead.
            NotifyParent(CPokerSharedPointer<RIraviShareCommunication>(
                             CCloseModuleNotification::Construct(EPN_CLOSE_MODULE, EPM_UNKNOWN, 0)),
                         false);
        else
            NotifyParent(p, false);
        break;
    }
    case EPN_DIALOG_CLOSE:
    case 604:
    case 609:
        Stamp(p);
        NotifyParent(p, false);
        break;
    case 501:
        NotifyParent(p, false);
        break;
    default:
        CPokerWidgetDialog::Command(p, flag);
    }
}
