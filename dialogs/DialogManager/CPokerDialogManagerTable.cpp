// Creators and answers of the dialogs a player meets at a table: seat and
// play questions, the forced sit-out, table preferences, the player HUD, the
// river collection and the play limits.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/DialogAnswers.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/ForcedSitOut/CPokerForcedSitOutDialog.h"
#include "dialogs/PlayerHud/CTablePlayerHudDialog.h"
#include "dialogs/TablePreferences/CTablePreferencesDialog.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Dialogs/CPlayerHudDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"

#include <algorithm>

using DialogAnswers::Answer;
using DialogAnswers::ParamOf;

namespace {

// Dialog types of this file.
enum ETableDialogType : int
{
    kGwlInternalServerError = 326,
    kRiverCollectionOverview = 2038,
    kRiverBoardReset = 2039,
    kActiveSplashPots = 2041,
    kSixPlusNotice = 2063,
    kAutoBB = 2068,
    kCheckFold = 2070,
    kSpeedFold = 2071,
    kLeaveTable = 2082,
    kTableTimeOut = 2084,
    kCloseCurrentModule = 2085,
    kCloseWaitingListTable = 2086,
    kPassword = 2088,
    kPendingEvents = 2089,
    kTablePassword = 2090,
    kTournamentPassword = 2091,
    kJoinSimilar = 2093,
    kSixPlusStartGame = 2105,
    kCloseTableOnBB = 2110,
    kFreeBlinds = 2116,
    kGameTimeLimitWarning = 2118,
    kGameTimeLimitNotSet = 2119,
    kCasinoSideGamesBreak = 2129,
    kCashTablesSessionLimit = 2132,
};

// What the answers ask of the table window and the lobby.
constexpr EPokerNotifications kTrackability = EPokerNotifications(249);
constexpr EPokerNotifications kSixPlusStartDialogResult = EPokerNotifications(393);
constexpr EPokerNotifications kCashTablesSessionLimitResult = EPokerNotifications(394);
constexpr EPokerNotifications kAskSitDown = EPokerNotifications(401);
constexpr EPokerNotifications kFoldOnCheckResult = EPokerNotifications(414);
constexpr EPokerNotifications kDisableAutoBBDialog = EPokerNotifications(616);
constexpr EPokerNotifications kShowRiverCollectionOverview = EPokerNotifications(622);
constexpr EPokerNotifications kShowRiverCollectionInfo = EPokerNotifications(623);
constexpr EPokerNotifications kShowRiverCollectionPrizes = EPokerNotifications(624);
constexpr EPokerNotifications kRiverBoardResetRequest = EPokerNotifications(627);
constexpr EPokerNotifications kCloseButtonClicked = EPokerNotifications(649);
constexpr EPokerNotifications kTableActionButton = EPokerNotifications(650);
constexpr EPokerNotifications kTableCommonButtonAction = EPokerNotifications(654);


// Table action codes the answers set.
constexpr int kActionFold = 0;
constexpr int kActionCheck = 4;
constexpr int kActionSpeedFold = 25;
constexpr int kActionSpeedFoldOnDemand = 28;
constexpr int kActionTimeOutAnswer = 57;
constexpr int kActionBackToPlay = 70;

// Buttons of the river collection dialogs.
constexpr int kButtonOverview = 0x1000000;
constexpr int kButtonPrizes = 0x2000000;
constexpr int kButtonInfo = 0x4000000;

// Where the weekly game time limit is set: my poker's account page.
constexpr int kMyPokerModule = 11;
constexpr int kGameTimeLimitPage = 139;

// Digits only, at most maxDigits of them (so the value fits its type).
bool IsDecimal(const std::string& text, size_t maxDigits)
{
    return !text.empty() && text.size() <= maxDigits
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// --- Shared steps ---------------------------------------------------------------

void CPokerDialogManager::SendParent(TNotification p) const
{
    if (RIraviObject* parent = GetParent())
        parent->SendData(p);
}

void CPokerDialogManager::CloseOnDestroy(EPokerModules type)
{
    AddNotificationOnDestroy(type, TNotification(CCloseModuleNotification::Construct(EPN_CLOSE_MODULE, EPM_UNKNOWN, 0)));
}

bool CPokerDialogManager::CreateTableDialog(TRequest request)
{
    switch (int(request->GetDialogId())) {
    case kAutoBB: CreateAutoBBDialog(request); return true;
    case kCheckFold:
    case kSpeedFold: CreateCheckFoldDialog(request); return true;
    case kTableTimeOut: CreateTableTimeOutDialog(request); return true;
    case kPendingEvents: CreatePendingEventDialog(request); return true;
    case kLeaveTable: CreateLeaveTableDialog(request); return true;
    case kJoinSimilar: CreateJoinSimilarDialog(request); return true;
    case kPassword:
    case kTablePassword:
    case kTournamentPassword: CreatePokerPasswordDialog(request); return true;
    case EPM_DIALOG_FORCED_SIT_OUT:
    case EPM_DIALOG_FORCED_SIT_OUT_TOURNAMENT: CreateForcedSitOutDialog(request); return true;
    case EPM_DIALOG_PLAYER_HUD: CreateTablePlayerHudDialog(request); return true;
    case kRiverCollectionOverview:
    case kCasinoSideGamesBreak: CreateShownPlainDialog(request); return true;
    case kActiveSplashPots:
        request->SetButtonMask(EPDB_OK);
        request->SetCallToActionButton(EPDB_OK);
        CreateShownPlainDialog(request);
        return true;
    case kCashTablesSessionLimit: CreateCashTablesSessionLimitDialog(request); return true;
    default: break;
    }
    if (request->GetDialogId() >= EPM_DIALOG_TABLE_PREFERENCES_FIRST
        && request->GetDialogId() <= EPM_DIALOG_TABLE_PREFERENCES_LAST) {
        CreateTablePreferencesDialog(request);
        return true;
    }
    return false;
}

bool CPokerDialogManager::HandleTableDialogResult(const CPokerDialogResultNotification& result, EPokerModules type,
                                                  int button)
{
    switch (int(type)) {
    case kAutoBB: HandleAutoBBDialogResult(result, button); return true;
    case kCheckFold:
    case kSpeedFold: HandleCheckFoldDialogResult(result, button, type); return true;
    case kTableTimeOut: HandleTableTimeoutDialogResult(button); return true;
    case kPendingEvents: HandlePendingEventsDialogResult(button); return true;
    case kLeaveTable: HandleLeaveTableDialogResult(); return true;
    case kCloseTableOnBB: HandleCloseTableOnBBDialogResult(result); return true;
    case kCloseWaitingListTable: HandleCloseWaitingListTableDlgDialogResult(result, button); return true;
    case kCloseCurrentModule: HandleCloseCurrentModuleDlgDialogResult(result, button); return true;
    case kJoinSimilar: HandleJoinSimilarDialogResult(result, button); return true;
    case kTablePassword: HandleTablePasswordDialogResult(result, button); return true;
    case EPM_DIALOG_FORCED_SIT_OUT:
    case EPM_DIALOG_FORCED_SIT_OUT_TOURNAMENT: HandleForcedSitOutDialogResult(result, button); return true;
    case kFreeBlinds: HandleFreeBlindsDialogResult(result); return true;
    case kSixPlusNotice: HandleSixPlusNotificationResult(button); return true;
    case kSixPlusStartGame: HandleSixPlusStartGameResult(result, button); return true;
    case kGwlInternalServerError: HandleGWLInternelServerErrorDialogResult(); return true;
    case kRiverCollectionOverview: HandleRiverCollectionDialogResult(button); return true;
    case kRiverBoardReset: HandleRiverCollectionResetDialogResult(result, button); return true;
    case kGameTimeLimitWarning: HandleGameTimeLimitWarningDialogResult(); return true;
    case kGameTimeLimitNotSet: HandleGameTimeLimitNotSetDialogResult(button); return true;
    case kCashTablesSessionLimit: HandleCashTablesSessionLimitDialogResult(result); return true;
    default: return false;
    }
}

// --- Seat and play: creators ------------------------------------------------------

void CPokerDialogManager::CreateAutoBBDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    request->SetHeaderCloseButton(false);
    request->SetExtended(true);
    request->AddDialogParam("m_sDialogExtendedText", "mobile_seat_reserved_for_txt");
    request->SetIcon(1);
    Restamp(*request);
    request->SetTimeout(30);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_OK | EPDB_CANCEL);
    request->AddDialogParam("m_bCheckBox_State", "false");
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreateCheckFoldDialog(TRequest request)
{
    request->SetDialogTitle(std::string());
    request->SetDialogText("my_poker_check_fold_dlg_txt");
    request->SetShowOnCreate(true);
    request->SetIcon(2);
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_FOLD | EPDB_CHECK);
    request->SetCallToActionButton(EPDB_CHECK);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateTableTimeOutDialog(TRequest request)
{
    request->SetDialogTitle("my_poker_table_time_out_title");
    request->SetDialogText("my_poker_table_time_out_txt");
    request->SetShowOnCreate(true);
    request->SetIcon(2);
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_NO | EPDB_YES);
    request->SetCallToActionButton(EPDB_YES);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreatePendingEventDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    request->SetIcon(1);
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_YES);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateLeaveTableDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    request->SetIcon(-1);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_OK);
    Restamp(*request);
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreateJoinSimilarDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_NO | EPDB_YES);
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreatePokerPasswordDialog(TRequest request)
{
    // The password dialog's own body belongs to the player dialogs; until it
    // exists the request's texts and buttons are shown as they come.
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreateForcedSitOutDialog(TRequest request)
{
    const EPokerModules type = request->GetDialogId();
    request->SetModality(EPDM_MODAL);
    request->SetShowOnCreate(true);
    request->SetHideTimeout(true);
    if (type == EPM_DIALOG_FORCED_SIT_OUT) {
        request->SetDialogTitle("dialog_out_of_chips_title_txt");
        request->SetDialogText("dialog_out_of_chips_text_txt");
    } else {
        request->SetDialogTitle("my_poker_table_time_out_title");
        request->SetDialogText("dialog_time_out_text_txt");
    }
    const int id = TransformToIdentity(type);
    TDialog dialog(new CPokerForcedSitOutDialog(this, id));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

// --- Seat and play: answers -------------------------------------------------------

void CPokerDialogManager::HandleAutoBBDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_OK) {
        // Declined or timed out: the seat is given up with the dialog.
        CloseOnDestroy(EPokerModules(kAutoBB));
        return;
    }
    auto buy = Answer(EPN_TABLE_BUY_CHIPS, EPokerModules(kAutoBB));
    if (result.GetFlag("m_bChecked"))
        NotifyParent(Answer(kDisableAutoBBDialog, result.GetModuleIdentity()->m_eModuleType,
                            result.GetModuleIdentity()->m_ullModuleCode),
                     false);
    NotifyParent(buy, true);
}

void CPokerDialogManager::HandleCheckFoldDialogResult(const CPokerDialogResultNotification& result, int button,
                                                      EPokerModules type)
{
    int action = -1;
    if (button == EPDB_CHECK) {
        action = kActionCheck;
    } else if (button == EPDB_FOLD) {
        if (int(type) == kCheckFold)
            action = kActionFold;
        else {
            const std::string kind = result.GetParam("eActionType");
            action = !kind.empty() && StringToInt(kind) == 60 ? kActionSpeedFoldOnDemand : kActionSpeedFold;
        }
    }
    if (action < 0)
        return;
    auto answer = Answer(kFoldOnCheckResult, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode);
    answer->SetParams({{"iAction", std::to_string(action)}});
    NotifyParent(answer, false);
}

void CPokerDialogManager::HandleTableTimeoutDialogResult(int button)
{
    if (button != EPDB_YES && button != EPDB_NO)
        return;
    auto answer = Answer(kTableCommonButtonAction);
    answer->SetParams({{"iAction", std::to_string(kActionTimeOutAnswer)}});
    answer->SetFlag(button == EPDB_YES);
    NotifyParent(answer, true);
}

void CPokerDialogManager::HandlePendingEventsDialogResult(int button)
{
    if (button != EPDB_YES)
        return;
    // The acknowledgement request (send-data 10) has no builder yet.
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: no acknowledgement request to send\n",
        "HandlePendingEventsDialogResult");
}

void CPokerDialogManager::HandleLeaveTableDialogResult()
{
    CloseOnDestroy(EPokerModules(kLeaveTable));
}

void CPokerDialogManager::HandleCloseTableOnBBDialogResult(const CPokerDialogResultNotification& result)
{
    if (result.GetFlag("m_bChecked"))
        WriteDontShowSetting("DontShowCloseTableOnBBDialog");
}

void CPokerDialogManager::HandleCloseWaitingListTableDlgDialogResult(const CPokerDialogResultNotification& result,
                                                                     int button)
{
    if (result.GetFlag("m_bChecked"))
        WriteDontShowSetting("DontShowCloseWLTableMsg");
    if (button == EPDB_OK)
        CloseOnDestroy(EPokerModules(kCloseWaitingListTable));
}

void CPokerDialogManager::HandleCloseCurrentModuleDlgDialogResult(const CPokerDialogResultNotification& result,
                                                                  int button)
{
    if (button != EPDB_OK)
        return;
    CloseOnDestroy(EPokerModules(kCloseCurrentModule));
    const std::string tracking = result.GetParam("SendLeaveTableTrancking");
    if (tracking.empty())
        return;
    auto track = Answer(kTrackability);
    track->SetParams({{"iSource", "11"}, {"iAction", tracking == "true" ? "696" : "697"}});
    NotifyParent(track, true);
}

void CPokerDialogManager::HandleJoinSimilarDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_YES && button != EPDB_NO)
        return;
    auto sit = Answer(kAskSitDown, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode);
    sit->SetParams({{"llTableCode", std::to_string(StringToInt64(result.GetParam("table_code")))}});
    sit->SetFlag(button == EPDB_YES);
    NotifyParent(sit, true);
    if (button == EPDB_NO)
        CloseOnDestroy(EPokerModules(kJoinSimilar));
}

void CPokerDialogManager::HandleTablePasswordDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_OK)
        return;
    const std::string password = result.GetParam("m_sPassword");
    const std::string container = result.GetParam("m_llContainerCode");
    if (password.empty() || container.empty())
        return;
    // Codes that are not plain decimal numbers ("12abc" reads as 12) would
    // authorise at a table no one chose.
    const std::string group = result.GetParam("m_llGroupCode");
    const std::string seat = result.GetParam("m_iSeatIndex");
    const long long tableCode = IsDecimal(container, 18) ? StringToInt64(container) : 0;
    if (tableCode <= 0 || (!group.empty() && !IsDecimal(group, 18)) || (!seat.empty() && !IsDecimal(seat, 9))) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: table, group or seat is not a number\n",
            "HandleTablePasswordDialogResult");
        return;
    }
    auto authorize = CPokerSendAuthorizeRequest::Construct(GetModuleIdentity()->m_eModuleType,
                                                           GetModuleIdentity()->m_ullModuleCode);
    authorize->SetPassword(password);
    authorize->SetTableCode(tableCode);
    authorize->SetGroupCode(group.empty() ? 0 : StringToInt64(group));
    authorize->SetSeatIndex(seat.empty() ? 0 : StringToInt(seat));
    authorize->SetClientTrackingID(result.GetParam("clientTrackingID"));
    SendParent(TNotification(authorize));
}

void CPokerDialogManager::HandleForcedSitOutDialogResult(const CPokerDialogResultNotification& result, int button)
{
    const EPokerModules type = TransformFromIdentity(int(result.GetModuleIdentity()->m_eModuleType));
    if (button == EPDB_OK && type == EPM_DIALOG_FORCED_SIT_OUT) {
        auto buy = Answer(EPN_TABLE_BUY_CHIPS, EPokerModules(kAutoBB));
        buy->SetFlag(false); // not the initial buy-in
        NotifyParent(buy, true);
    } else if (button == EPDB_OK) {
        auto back = Answer(kTableActionButton);
        back->SetParams({{"iAction", std::to_string(kActionBackToPlay)}});
        NotifyParent(back, true);
    } else if (button == EPDB_NO) {
        NotifyParent(Answer(kCloseButtonClicked), false);
    }
}

void CPokerDialogManager::HandleFreeBlindsDialogResult(const CPokerDialogResultNotification& result)
{
    if (result.GetFlag("m_bChecked"))
        WriteDontShowSetting("DontShowFreeBlindsDialog");
}

void CPokerDialogManager::HandleSixPlusNotificationResult(int button)
{
    if (button == EPDB_YES)
        WriteDontShowSetting("DontShowSixPlusTableMsg");
}

void CPokerDialogManager::HandleSixPlusStartGameResult(const CPokerDialogResultNotification& result, int button)
{
    if (button == EPDB_OK || button == EPDB_CANCEL) {
        auto answer = Answer(kSixPlusStartDialogResult, GetModuleIdentity()->m_eModuleType,
                             GetModuleIdentity()->m_ullModuleCode);
        CDialogAnswerNotification::TParams params = result.GetDialogParams();
        params["iButton"] = std::to_string(button);
        answer->SetParams(params);
        NotifyParent(answer, true);
    }
    if (result.GetFlag("m_bChecked"))
        WriteDontShowSetting("DontShowSixPlusConfirmDlg");
}

void CPokerDialogManager::HandleGWLInternelServerErrorDialogResult()
{
    if (GetParent())
        CloseOnDestroy(EPokerModules(kGwlInternalServerError));
}

// --- Table features, aids and limits ------------------------------------------------

void CPokerDialogManager::CreateTablePreferencesDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    const int id = TransformToIdentity(request->GetDialogId());
    TDialog dialog(new CTablePreferencesDialog(this, id, GetModuleIdentity()->m_ullModuleCode));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::CreateTablePlayerHudDialog(TRequest request)
{
    const auto& params = request->GetDialogParams();
    const auto seatText = params.find("seat_index");
    const int seat = seatText == params.end() ? -1 : StringToInt(seatText->second);
    // Without a seat there is no HUD to show, and no id is spent.
    if (seat <= 0)
        return;
    request->SetShowOnCreate(true);
    request->AddDialogParam("m_iDialogViewType", "132");
    const int id = TransformToIdentity(EPM_DIALOG_PLAYER_HUD);
    TDialog dialog(new CTablePlayerHudDialog(this, id, GetModuleIdentity()->m_ullModuleCode, seat));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
}

void CPokerDialogManager::CreateShownPlainDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateCashTablesSessionLimitDialog(TRequest request)
{
    // One session limit notice at a time: the newest replaces an open one.
    if (const int open = FindDialogTransformedId(kCashTablesSessionLimit))
        DestroyPokerDialog(open);
    MakeDialog(request, 0);
}

void CPokerDialogManager::HandleRiverCollectionDialogResult(int button)
{
    if (!GetParent())
        return;
    EPokerNotifications id;
    switch (button) {
    case kButtonOverview: id = kShowRiverCollectionOverview; break;
    case kButtonInfo: id = kShowRiverCollectionInfo; break;
    case kButtonPrizes: id = kShowRiverCollectionPrizes; break;
    default: return;
    }
    NotifyParent(Answer(id, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode), true);
}

void CPokerDialogManager::HandleRiverCollectionResetDialogResult(const CPokerDialogResultNotification& result,
                                                                int button)
{
    if (button == EPDB_CANCEL) {
        auto overview = Answer(kShowRiverCollectionOverview, GetModuleIdentity()->m_eModuleType,
                               GetModuleIdentity()->m_ullModuleCode);
        overview->SetFlag(result.GetFlag("bShowPrizesTab"));
        NotifyParent(overview, true);
    } else if (button == EPDB_OK) {
        NotifyParent(Answer(kRiverBoardResetRequest), true);
        if (result.GetFlag("m_bChecked"))
            WriteDontShowSetting("DontShowResetDlg");
    }
}

void CPokerDialogManager::HandleGameTimeLimitWarningDialogResult()
{
    // The warning is shown at every table: all of them close it.
    CPokerSharedPointer<CForceCloseDialogNotification> close(CForceCloseDialogNotification::Construct(
        EPN_FORCE_CLOSE_DIALOG, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode));
    close->SetDialogModule(300);
    close->SetDialogIDs({kGameTimeLimitWarning});
    NotifyParent(close, true);
}

void CPokerDialogManager::HandleGameTimeLimitNotSetDialogResult(int button)
{
    if (button != EPDB_OK)
        return;
    auto navigate = Answer(EPN_MAIN_LOBBY_NAVIGATE);
    navigate->SetParams({{"iPokerModule", std::to_string(kMyPokerModule)},
                         {"iMainModule", std::to_string(kGameTimeLimitPage)}});
    NotifyParent(navigate, true);
}

void CPokerDialogManager::HandleCashTablesSessionLimitDialogResult(const CPokerDialogResultNotification& result)
{
    const std::string dialogId = result.GetParam("dialog_id");
    if (dialogId.empty())
        return;
    auto answer = Answer(kCashTablesSessionLimitResult, GetModuleIdentity()->m_eModuleType,
                         GetModuleIdentity()->m_ullModuleCode);
    answer->SetParams({{"dialog_id", dialogId}});
    NotifyParent(answer, true);
}

void CPokerDialogManager::ProcessPlayerHudRequestOpenDialogNotification(const TNotification& request)
{
    auto* open = dynamic_cast<CPlayerHudDialogNotification*>(request.get());
    if (!open || open->GetSeatIndex() <= 0)
        return;
    for (int id : GetDialogIds()) {
        if (TransformFromIdentity(id) != EPM_DIALOG_PLAYER_HUD)
            continue;
        const TDialog dialog = GetDialogFromMap(id);
        auto* hud = dynamic_cast<CTablePlayerHudDialog*>(dialog.get());
        if (hud && hud->GetSeatIndex() == open->GetSeatIndex()) {
            hud->Notify(TNotification(CPokerShowModuleNotification::Construct(
                            EPN_SHOW_MODULE, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode)),
                        false);
            return;
        }
    }
    CPokerSharedPointer<CPlayerHudDialogNotification> check(
        CPlayerHudDialogNotification::Construct(EPN_PLAYER_HUD_CHECK_OPEN, EPM_UNKNOWN, 0));
    check->SetSeatIndex(open->GetSeatIndex());
    NotifyParent(check, true);
}

void CPokerDialogManager::ProcessPlayerHudRequestCloseDialogNotification(const TNotification& request)
{
    auto* close = dynamic_cast<CPlayerHudDialogNotification*>(request.get());
    if (!close || GetDialogIds().empty())
        return;
    if (close->GetAllDialogs()) {
        DestroyAllDialogsByType(EPM_DIALOG_PLAYER_HUD);
        return;
    }
    if (close->GetSeatIndex() <= 0)
        return;
    for (int id : GetDialogIds()) {
        if (TransformFromIdentity(id) != EPM_DIALOG_PLAYER_HUD)
            continue;
        const TDialog dialog = GetDialogFromMap(id);
        auto* hud = dynamic_cast<CTablePlayerHudDialog*>(dialog.get());
        if (hud && hud->GetSeatIndex() == close->GetSeatIndex()) {
            Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, Close hud dialog by seat index [%d]\n",
                "ProcessPlayerHudRequestCloseDialogNotification", close->GetSeatIndex());
            DestroyPokerDialog(id);
            return;
        }
    }
}
