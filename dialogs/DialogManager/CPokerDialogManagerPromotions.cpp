// Creators and answers of the promotion pop-ups: bonus and token credited.
#include "dialogs/DialogManager/CPokerDialogManager.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "dialogs/BonusToken/CBonusTokenPopup.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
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

namespace {

enum EPromotionDialogType : int
{
    kInboxConfirmDelete = 2060,
    kFavoritesRemoved = 2064,
    kPointsAccumulated = 2097,
    kPointsConverted = 2098,
};

constexpr EPokerNotifications kInboxConfirmDeleteMessage = EPokerNotifications(234);

} // namespace

bool CPokerDialogManager::CreatePromotionDialog(TRequest request)
{
    switch (int(request->GetDialogId())) {
    case kInboxConfirmDelete:
        request->SetDialogTitle("my_poker_inbox_confirm_delete_dlg_title_txt");
        request->SetDialogText("my_poker_inbox_confirm_delete_dlg_txt");
        request->AddDialogParam("m_sCheckboxText", "table_dont_show_again_txt");
        request->AddDialogParam("m_bCheckBox_State", "false");
        request->SetShowOnCreate(true);
        request->SetIcon(2);
        Restamp(*request);
        request->SetModality(EPDM_MODAL);
        request->SetButtonMask(EPDB_NO | EPDB_YES);
        // Deleting is never the suggested answer.
        request->SetCallToActionButton(EPDB_NO);
        MakeDialog(request, 0);
        return true;
    case kFavoritesRemoved:
        request->SetDialogTitle("my_poker_favorites_removed_dlg_title_txt");
        request->SetDialogText("my_poker_favorites_removed_dlg_txt");
        request->SetShowOnCreate(true);
        request->SetIcon(1);
        Restamp(*request);
        request->SetModality(EPDM_MODAL);
        request->SetButtonMask(EPDB_OK);
        request->SetTimeout(30);
        MakeDialog(request, 0);
        return true;
    default:
        return false;
    }
}

bool CPokerDialogManager::HandlePromotionDialogResult(const CPokerDialogResultNotification& result, EPokerModules type,
                                                      int button)
{
    switch (int(type)) {
    case kInboxConfirmDelete:
        if (button == EPDB_OK || button == EPDB_YES || button == EPDB_AGREE) {
            auto remove = CPokerSharedPointer<CDialogAnswerNotification>(CDialogAnswerNotification::Construct(
                kInboxConfirmDeleteMessage, EPokerModules(0), GetModuleIdentity()->m_ullModuleCode));
            remove->SetFlag(result.GetFlag("m_bChecked"));
            NotifyParent(remove, false);
        }
        return true;
    case kPointsAccumulated:
    case kPointsConverted:
        if (result.GetFlag("m_bChecked"))
            WriteDontShowSetting(int(type) == kPointsAccumulated ? "DontShowPointsAccumulatedDlg"
                                                                 : "DontShowPointsConvertedDlg");
        return true;
    default:
        return false;
    }
}
