// Creators and answers of the tournament table dialogs (flight, deal,
// rematch, shoot-out fail-safe) and of the player notes dialogs.
#include "dialogs/DialogManager/CPokerDialogManager.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/Table/TableSideNotifications.h"

namespace {

enum ETournamentNotesDialogType : int
{
    kTourRematch = 2080,
    kConfirmDeal = 2081,
    kShootOutFailSafe = 2083,
    kFlightConfirmation = 2152,
    kAddPlayerNote = 2044,
    kEditLabel = 2045,
    kDeleteNoteDialog = 2046,
    kDeleteLabel = 2047,
    kPlayerNoteLabels = 2048,
};

constexpr EPokerNotifications kDeletePlayerNote = EPokerNotifications(558);
constexpr EPokerNotifications kEditPlayerNoteLabels = EPokerNotifications(560);
constexpr EPokerNotifications kTableActionButton = EPokerNotifications(650);
constexpr int kActionSitBackIn = 9;
constexpr int kEditActionDelete = 3;

constexpr int kButtonAccept = 0x40000;
constexpr int kButtonDecline = 0x80000;

CPokerSharedPointer<CDialogAnswerNotification> Answer(EPokerNotifications id, EPokerModules type = EPM_UNKNOWN,
                                                      unsigned long long code = 0)
{
    return CPokerSharedPointer<CDialogAnswerNotification>(CDialogAnswerNotification::Construct(id, type, code));
}

std::string ParamOf(const std::map<std::string, std::string>& params, const char* key)
{
    const auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

} // namespace

bool CPokerDialogManager::CreateTournamentOrNotesDialog(TRequest request)
{
    switch (int(request->GetDialogId())) {
    case kFlightConfirmation: CreateFlightTournamentDialog(request); return true;
    case kConfirmDeal: CreateTournamentConfirmDealDialog(request); return true;
    case kTourRematch: CreateTourRematchDialog(request); return true;
    case kShootOutFailSafe: CreateTournamentTableShootOutFailSafeDialog(request); return true;
    case kAddPlayerNote: CreateAddPlayerNoteDialog(request); return true;
    case kPlayerNoteLabels: CreatePlayerNoteLabelsDialog(request); return true;
    case kEditLabel: CreateEditLabelDialog(request); return true;
    case kDeleteLabel: CreateDeletePlayerNoteLabelDialog(request); return true;
    default: return false;
    }
}

bool CPokerDialogManager::HandleTournamentOrNotesDialogResult(const CPokerDialogResultNotification& result,
                                                              EPokerModules type, int button)
{
    switch (int(type)) {
    case kShootOutFailSafe: HandleTableFailSafeShootOutResult(button); return true;
    case kEditLabel: HandleEditLabelDialogResult(result, button); return true;
    case kDeleteLabel: HandleDeletePlayerNoteLabelDialogResult(result, button); return true;
    case kDeleteNoteDialog: HandleDeletePlayerNoteDialogResult(result, button); return true;
    case kPlayerNoteLabels: HandlePlayerNoteLabelsDialogResult(); return true;
    default: return false;
    }
}

// --- Tournament table -------------------------------------------------------------

void CPokerDialogManager::CreateFlightTournamentDialog(TRequest request)
{
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_CANCEL | EPDB_AGREE);
    request->SetCallToActionButton(EPDB_AGREE);
    MakeDialog(request, GetModuleIdentity()->m_ullModuleCode);
}

void CPokerDialogManager::CreateTournamentConfirmDealDialog(TRequest request)
{
    if (FindDialogTransformedId(kConfirmDeal)) {
        // One deal at a time: the open one takes the players' new answers.
        CPokerSharedPointer<CPokerDialogUpdateNotification> update(new CPokerDialogUpdateNotification(
            TableSideIds::DialogUpdate, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode));
        update->SetDialogId(kConfirmDeal);
        for (const char* key : {"eSelfTournamentDealConfirmChoiceType", "bAllOtherAccepted", "bOtherPlayerDeclined",
                                "playersList"})
            update->AddUpdateParam(key, ParamOf(request->GetDialogParams(), key));
        NotifyDialogByRealId(EPokerModules(kConfirmDeal), update, false);
        request->SetShowOnCreate(false);
        return;
    }
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(kButtonAccept | kButtonDecline);
    request->SetCallToActionButton(kButtonAccept);
    request->SetShowOnTop(true);
    MakeDialog(request, GetModuleIdentity()->m_ullModuleCode);
}

void CPokerDialogManager::CreateTourRematchDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetButtonMask(EPDB_NO | EPDB_YES | EPDB_CASHIER);
    request->SetDialogTitle("table_tourny_finished_txt");
    request->SetModality(EPDM_MODAL);
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreateTournamentTableShootOutFailSafeDialog(TRequest request)
{
    const std::string hands = ParamOf(request->GetDialogParams(), "m_iHandCounter");
    if (FindDialogTransformedId(kShootOutFailSafe)) {
        CPokerSharedPointer<CPokerDialogUpdateNotification> update(new CPokerDialogUpdateNotification(
            TableSideIds::DialogUpdate, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode));
        update->SetDialogId(kShootOutFailSafe);
        update->SetUpdateTags({{"m_iHandCounter", hands}});
        NotifyDialogByRealId(EPokerModules(kShootOutFailSafe), update, false);
        request->SetShowOnCreate(false);
        return;
    }
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    request->SetIcon(-1);
    request->SetModality(EPDM_NONE);
    request->SetButtonMask(EPDB_SIT_BACK_IN | EPDB_CLOSE);
    request->SetDialogText("txt_table_shootout_failsafe");
    request->SetDialogTitle(std::string());
    if (!hands.empty()) {
        auto tags = request->GetTags();
        tags["m_iHandCounter"] = hands;
        request->SetTags(tags);
    }
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::HandleTableFailSafeShootOutResult(int button)
{
    if (button != EPDB_SIT_BACK_IN)
        return;
    auto back = Answer(kTableActionButton, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode);
    back->SetParams({{"iAction", std::to_string(kActionSitBackIn)}});
    NotifyParent(back, true);
}

// --- Player notes -------------------------------------------------------------------

void CPokerDialogManager::CreateAddPlayerNoteDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    request->SetDialogTitle("notes_editor_new_player_note_txt");
    request->SetModality(EPDM_NON_MODAL_WITH_PARENT);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreatePlayerNoteLabelsDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    request->SetDialogTitle("notes_editor_player_note_labels_txt");
    request->SetModality(EPDM_NON_MODAL_WITH_PARENT);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateEditLabelDialog(TRequest request)
{
    // One label editor at a time.
    DestroyAllDialogsByType(EPokerModules(kDeleteLabel));
    DestroyAllDialogsByType(EPokerModules(kEditLabel));
    request->SetShowOnCreate(true);
    request->SetModality(EPDM_NON_MODAL_WITH_PARENT);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateDeletePlayerNoteLabelDialog(TRequest request)
{
    DestroyAllDialogsByType(EPokerModules(kDeleteLabel));
    DestroyAllDialogsByType(EPokerModules(kEditLabel));
    request->SetCallToActionButton(EPDB_CANCEL);
    request->SetDialogText("notes_editor_delete_label_dialog_txt");
    request->SetModality(EPDM_NON_MODAL_WITH_PARENT);
    request->SetButtonMask(EPDB_OK | EPDB_CANCEL);
    request->SetShowOnCreate(true);
    MakeDialog(request, 0);
}

void CPokerDialogManager::HandleEditLabelDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_OK)
        return;
    auto edit = Answer(kEditPlayerNoteLabels);
    edit->SetParams({{"llLabelId", std::to_string(StringToInt64(result.GetParam("llLabelId")))},
                     {"sLabelName", result.GetParam("sLabelName")},
                     {"sLabelColor", result.GetParam("sLabelColor")},
                     {"iEditActionType", std::to_string(StringToInt(result.GetParam("iEditActionType")))}});
    NotifyParent(edit, true);
}

void CPokerDialogManager::HandleDeletePlayerNoteLabelDialogResult(const CPokerDialogResultNotification& result,
                                                                  int button)
{
    if (button != EPDB_OK)
        return;
    auto remove = Answer(kEditPlayerNoteLabels);
    remove->SetParams({{"llLabelId", std::to_string(StringToInt64(result.GetParam("llLabelId")))},
                       {"sLabelName", ""},
                       {"sLabelColor", ""},
                       {"iEditActionType", std::to_string(kEditActionDelete)}});
    NotifyParent(remove, true);
}

void CPokerDialogManager::HandleDeletePlayerNoteDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_OK || !GetParent())
        return;
    auto remove = Answer(kDeletePlayerNote);
    remove->SetParams({{"sNickname", result.GetParam("sNickname")}});
    NotifyParent(remove, true);
}

void CPokerDialogManager::HandlePlayerNoteLabelsDialogResult()
{
    // The editors belong to the list: they go with it.
    DestroyAllDialogsByType(EPokerModules(kDeleteLabel));
    DestroyAllDialogsByType(EPokerModules(kEditLabel));
}
