// Creators and answers of the promotion pop-ups: bonus and token credited.
#include "dialogs/DialogManager/CPokerDialogManager.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "dialogs/BonusToken/CBonusTokenPopup.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"

void CPokerDialogManager::CreateBonusTokenRecievedPopupDialog(TRequest request)
{
    const EPokerModules type = request->GetDialogId();
    // The redesigned lobby tells of bonuses in its own notifications.
    if (type == EPM_DIALOG_BONUS_ISSUED && getPokerConfigInstance()->GetValueAsBool("main.lobby.redesign", false))
        return;
    request->SetDialogTitle(type == EPM_DIALOG_BONUS_ISSUED ? "txt_dialog_bonus_recieved_title_txt"
                                                            : "txt_dialog_token_recieved_title_txt");
    request->SetShowOnCreate(true);
    request->AddDialogParam("m_sCheckboxText", "table_dont_show_again_txt");
    request->AddDialogParam("m_bCheckBox_State", "false");
    request->SetButtonMask(0);
    request->SetModality(EPDM_NONE);
    Restamp(*request);
    request->SetExtended(true);
    const int id = TransformToIdentity(type);
    TDialog dialog(new CBonusTokenPopup(this, id, int(type)));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::HandleBonusTokenIssuedDialogResult(const CPokerDialogResultNotification& result,
                                                            EPokerModules type)
{
    if (result.GetFlag("m_bChecked"))
        WriteDontShowSetting(type == EPM_DIALOG_BONUS_ISSUED ? "DontShowBonusIssuedDlg" : "DontShowTokenIssuedDlg");
}
