// Creators and answers of the tournament table dialogs (flight, deal,
// rematch, shoot-out fail-safe) and of the player notes dialogs.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/DialogAnswers.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/Table/TableSideNotifications.h"

#include <algorithm>
#include <vector>

using DialogAnswers::Answer;
using DialogAnswers::ParamOf;

namespace {

enum ETournamentNotesDialogType : int
{
    kTourRematch = 2080,
    kConfirmDeal = 2081,
    kShootOutFailSafe = 2083,
    kFlightConfirmation = 2152,
    kTourRegSuccess = 2023,
    kTournamentWelcome = 2024,
    kKalviraRegistration = 2067,
    kMultiEntryCloseTable = 2078,
    kMergedEntries = 2079,
    kTournamentPassword = 2091,
    kUnregisterSnG = 2092,
    kLateRegistration = 2108,
    kTicketRegisterConfirmation = 2112,
    kTournamentRegisterConfirmation = 2113,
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

// What the tournament registration answers ask of the lobby and the tournament handlers.
constexpr EPokerNotifications kMainLobbyNavigate = EPokerNotifications(191);
constexpr EPokerNotifications kKalviraCreateDialog = EPokerNotifications(217);
constexpr EPokerNotifications kTournamentConfirmationCancelled = EPokerNotifications(308);
constexpr EPokerNotifications kRegisterTournamentAfterPassword = EPokerNotifications(327);
constexpr EPokerNotifications kRegisterTournamentAfterConfirmation = EPokerNotifications(328);
constexpr EPokerNotifications kGamesTabJoinKalvira = EPokerNotifications(369);
constexpr EPokerNotifications kTournamentRegisterConfirm = EPokerNotifications(382);
constexpr EPokerNotifications kDisableMergedEntriesDialog = EPokerNotifications(618);
constexpr EPokerNotifications kStopCommonHandler = EPokerNotifications(662);
constexpr EPokerNotifications kUnregisterAllSnG = EPokerNotifications(663);
constexpr EPokerNotifications kLateRegistrationConfirmed = EPokerNotifications(734);
constexpr int kRegistrationByTicket = 2;
constexpr int kLobbyGames = 12;
constexpr int kLobbyGamesKalvira = 7;

// Registration methods as one comma-separated list, in order.
std::string JoinMethods(const std::vector<int>& methods)
{
    std::string text;
    for (int method : methods)
        text += (text.empty() ? "" : ",") + std::to_string(method);
    return text;
}

constexpr int kButtonAccept = 0x40000;
constexpr int kButtonDecline = 0x80000;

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
    case kMergedEntries: CreateMergedEntriesDialog(request); return true;
    case kMultiEntryCloseTable: CreateCloseMultiEntryTableDialog(request); return true;
    case kKalviraRegistration:
        // The registration body belongs to the tournament dialogs; shown as requested until then.
        request->SetShowOnCreate(true);
        MakeDialog(request, 0);
        return true;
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
    case kTicketRegisterConfirmation: HandleTicketRegisterConfirmationDialogResult(result, button); return true;
    case kTournamentRegisterConfirmation: HandleTournamentRegisterConfirmationDialogResult(result, button); return true;
    case kTournamentPassword: HandleTournamentPasswordDialogResult(result, button); return true;
    case kKalviraRegistration: HandleKalviraRegistrationDialogResult(result, button); return true;
    case kLateRegistration: HandleLRRegistrationDialogResult(result, button); return true;
    case kUnregisterSnG:
        NotifyParent(Answer(button == EPDB_YES ? kUnregisterAllSnG : kStopCommonHandler), true);
        return true;
    case kTournamentWelcome:
        if (result.GetFlag("m_bChecked"))
            WriteDontShowSetting("DontShowWelcomeMessageDialog");
        return true;
    case kTourRegSuccess:
        if (result.GetFlag("m_bChecked"))
            WriteDontShowSetting("DontShowRegSuccessDialog");
        return true;
    case kMergedEntries:
        if (result.GetFlag("m_bChecked"))
            NotifyParent(Answer(kDisableMergedEntriesDialog, result.GetModuleIdentity()->m_eModuleType,
                                result.GetModuleIdentity()->m_ullModuleCode),
                         false);
        return true;
    case kMultiEntryCloseTable:
        AddNotificationOnDestroy(EPokerModules(kMultiEntryCloseTable),
                                 TNotification(CDialogAnswerNotification::Construct(EPN_CLOSE_MODULE, EPokerModules(0), 0)));
        return true;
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

// --- Tournament registration -----------------------------------------------------------

void CPokerDialogManager::CreateMergedEntriesDialog(TRequest request)
{
    const auto& params = request->GetDialogParams();
    const int count = StringToInt(ParamOf(params, "merged_entries_size"));
    std::string entries;
    long long total = 0;
    for (int i = 0; i < count; ++i) {
        if (!entries.empty())
            entries += " + ";
        const std::string chips = ParamOf(params, ("llChips" + std::to_string(i)).c_str());
        if (chips.empty())
            continue;
        entries += "{ref:table_entry_text} #" + std::to_string(i + 1) + " (" + chips + ")";
        total += std::max(0LL, StringToInt64(chips));
    }
    request->SetShowOnCreate(true);
    request->SetIcon(1);
    request->SetModality(EPDM_NONE);
    request->SetButtonMask(EPDB_OK);
    request->SetDialogText("txt_merged_entries_text");
    request->SetDialogTitle(std::string());
    request->AddDialogParam("m_sCheckboxText", "table_dont_show_again_txt");
    auto tags = request->GetTags();
    tags["@EntryInfo"] = entries;
    tags["@TotalChips"] = std::to_string(total);
    request->SetTags(tags);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateCloseMultiEntryTableDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    request->SetIcon(-1);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_OK);
    request->SetDialogText("my_poker_met_close_table_dlg_txt");
    request->SetDialogTitle(std::string());
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::HandleTicketRegisterConfirmationDialogResult(const CPokerDialogResultNotification& result,
                                                                       int button)
{
    auto code = [&](const char* key) {
        const std::string text = result.GetParam(key);
        return text.empty() ? 0LL : StringToInt64(text);
    };
    if (button == EPDB_AGREE) {
        auto confirm = Answer(kTournamentRegisterConfirm);
        confirm->SetParams({{"sClientTrackingID", result.GetParam("sClientTrackingID")},
                            {"llTokenCode", std::to_string(code("llTokenCode"))},
                            {"iRegistrationMethod", std::to_string(kRegistrationByTicket)},
                            {"iNumberOfGames", "1"}});
        NotifyParent(confirm, true);
    } else if (button == EPDB_DISAGREE) {
        const long long buyIn = code("llTournamentBuyIn");
        const long long group = code("llKalviraBuyInGroup");
        auto navigate = Answer(kMainLobbyNavigate);
        navigate->SetParams({{"iPokerModule", std::to_string(kLobbyGames)}, {"iSubModule", std::to_string(kLobbyGamesKalvira)}});
        NotifyParent(navigate, true);
        if (buyIn > 0 && group > 0) {
            auto kalvira = Answer(kKalviraCreateDialog);
            kalvira->SetParams({{"llBuyIn", std::to_string(buyIn)}, {"llBuyInGroupId", std::to_string(group)}});
            NotifyParent(kalvira, true);
        }
    }
}

void CPokerDialogManager::HandleTournamentRegisterConfirmationDialogResult(
    const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_AGREE) {
        NotifyParent(Answer(kTournamentConfirmationCancelled), true);
        return;
    }
    auto code = [&](const char* key) {
        const std::string text = result.GetParam(key);
        return text.empty() ? 0LL : StringToInt64(text);
    };
    std::vector<int> methods;
    const long long count = StringToInt64(result.GetParam("registrationListSize"));
    // The list is the server's: a count beyond any real list is cut.
    for (long long i = 0; i < std::min(count, 64LL); ++i)
        methods.push_back(StringToInt(result.GetParam("registrationItem" + std::to_string(i))));
    auto registration = Answer(kRegisterTournamentAfterConfirmation);
    registration->SetParams({{"llTournamentCode", std::to_string(code("llTournamentCode"))},
                             {"llTokenCode", std::to_string(code("llTokenCode"))},
                             {"sPassword", result.GetParam("sPassword")},
                             {"registrationMethods", JoinMethods(methods)},
                             {"llClientTrackingID", std::to_string(code("llClientTrackingID"))}});
    NotifyParent(registration, true);
}

void CPokerDialogManager::HandleTournamentPasswordDialogResult(const CPokerDialogResultNotification& result,
                                                               int button)
{
    if (button != EPDB_OK)
        return;
    CDialogAnswerNotification::TParams params{
        {"llClientTrackingID", std::to_string(StringToInt64(result.GetParam("clientTrackingID")))}};
    if (!result.GetParam("m_sPassword").empty())
        params["sPassword"] = result.GetParam("m_sPassword");
    if (!result.GetParam("m_llContainerCode").empty())
        params["llTournamentCode"] = std::to_string(StringToInt64(result.GetParam("m_llContainerCode")));
    std::vector<int> methods;
    for (int i = 0;; ++i) {
        const std::string method = result.GetParam("eRegMethod" + std::to_string(i));
        if (method.empty())
            break;
        methods.push_back(StringToInt(method));
    }
    params["registrationMethods"] = JoinMethods(methods);
    auto registration = Answer(kRegisterTournamentAfterPassword);
    registration->SetParams(params);
    NotifyParent(registration, true);
}

void CPokerDialogManager::HandleKalviraRegistrationDialogResult(const CPokerDialogResultNotification& result,
                                                                int button)
{
    if (button != EPDB_OK)
        return;
    auto join = Answer(kGamesTabJoinKalvira);
    join->SetParams({{"llBuyIn", std::to_string(StringToInt64(result.GetParam("iBuyinGroupId")))},
                     {"iNumberGames", std::to_string(StringToInt(result.GetParam("iNumberGames")))},
                     {"bRememberBuyIn", result.GetFlag("bRememberBuyIn") ? "true" : "false"},
                     {"sClientTrackingID", result.GetParam("sClientTrackingID")},
                     {"bOptInKMB", result.GetFlag("bOptInKMB") ? "true" : "false"}});
    NotifyParent(join, true);
}

void CPokerDialogManager::HandleLRRegistrationDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (!GetParent())
        return;
    auto confirmed = Answer(kLateRegistrationConfirmed, GetModuleIdentity()->m_eModuleType,
                            GetModuleIdentity()->m_ullModuleCode);
    confirmed->SetFlag(button == EPDB_OK);
    std::vector<int> methods;
    for (const auto& [key, value] : result.GetDialogParams()) {
        if (key.find("regMethod") != std::string::npos)
            methods.push_back(StringToInt(value));
    }
    confirmed->SetParams({{"llTournamentCode", std::to_string(StringToInt64(result.GetParam("lrTournamentCode")))},
                          {"sRequestID", result.GetParam("sRequestID")},
                          {"llTokenCode", std::to_string(StringToInt64(result.GetParam("llTokenCode")))},
                          {"sClientTrackingID", result.GetParam("clientTrackingID")},
                          {"iActionType", std::to_string(StringToInt(result.GetParam("actionType")))},
                          {"iCallerModule", std::to_string(StringToInt(result.GetParam("callerModule")))},
                          {"iDialogCreator", std::to_string(StringToInt(result.GetParam("dialogCreatorId")))},
                          {"registrationMethods", JoinMethods(methods)}});
    NotifyParent(confirmed, true);
}
