// Creators and answers of the general lobby dialogs: leaving the client,
// leaving the casino games, server error dialogs, the basic dialog with a
// cashier button and the permission requests.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/DialogAnswers.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"

#include <map>

using DialogAnswers::Answer;
using DialogAnswers::ParamOf;

namespace {

enum ELobbyDialogType : int
{
    kCasinoGamesExit = 2020,
    kBaseDialog = 2022,
    kCommonError = 2033,
    kLobbyExit = 2051,
    kErrorSpecific = 2095,
    kNotEnoughMoneyError = 2140,
    kLobbyExitRandomRewards = 2146,
    kPermissionFirst = 2148,
    kPermissionLast = 2149,
};

constexpr EPokerNotifications kExitConfirmed = EPokerNotifications(54);
constexpr EPokerNotifications kCashierInitData = EPokerNotifications(141);
constexpr EPokerNotifications kDestroyCasinoGameModule = EPokerNotifications(715);
constexpr EPokerNotifications kGoToAppSettings = EPokerNotifications(764);

constexpr int kButtonExit = 0x8000000;
constexpr int kButtonAppSettings = 0x20000000;
// A call to action that no footer button has: neither answer is suggested.
constexpr int kNoCallToAction = int(0x80000000u);
constexpr EPokerModules kCashTable = EPokerModules(300);

} // namespace

std::string CPokerDialogManager::GetCommonErrorStringByErrCode(int code)
{
    static const std::map<int, std::string> texts{
        {2036, "txt_poker_jointable_illegalviplevel"}, {2071, "stake_limit_msg_txt"},
        {2097, "txt_poker_internalaccounterror"},      {2113, "txt_poker_table_beginnersonly"},
        {2114, "txt_poker_switchtoreal_disabled"},     {2117, "txt_poker_country_restricted"},
        {2133, "poker_session_timeout_logout_txt"},    {2716, "daily_playing_limit_error_txt"},
        {8007, "txt_poker_container_not_found"},
    };
    const auto it = texts.find(code);
    return it == texts.end() ? std::string() : it->second;
}

bool CPokerDialogManager::CreateLobbyGeneralDialog(TRequest request)
{
    switch (int(request->GetDialogId())) {
    case kLobbyExit: CreateLobbyExitDialog(request); return true;
    case kLobbyExitRandomRewards: CreateLobbyRRExitDialog(request); return true;
    case kErrorSpecific: CreateErrorSpecificDialog(request); return true;
    default: return false;
    }
}

bool CPokerDialogManager::HandleLobbyGeneralDialogResult(const CPokerDialogResultNotification& result,
                                                         EPokerModules type, int button)
{
    switch (int(type)) {
    case kLobbyExit: HandleLobbyExitDialogResult(button); return true;
    case kLobbyExitRandomRewards: HandleLobbyRRExitDialogResult(button); return true;
    case kCasinoGamesExit: HandleCasinoGamesExitResult(button); return true;
    case kCommonError:
    case kNotEnoughMoneyError: ProcessErrorDialogCustomParams(result, type); return true;
    case kBaseDialog: HandleBaseDialogResult(button); return true;
    case kPermissionFirst:
    case kPermissionLast: HandlePermissionDialogResult(button); return true;
    default: return false;
    }
}

void CPokerDialogManager::CreateLobbyExitDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetDialogTitle("exit_dialog_title");
    // The open tables' counts (read-data 26) are not served yet: unanswered,
    // they read as none open.
    request->SetDialogText("exit_dialog_txt");
    request->SetShowOnCreate(true);
    request->SetIcon(2);
    Restamp(*request);
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(EPDB_NO | EPDB_YES);
    request->SetCallToActionButton(kNoCallToAction);
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::CreateLobbyRRExitDialog(TRequest request)
{
    request->SetDialogTitle("exit_dialog_title");
    request->SetModality(EPDM_MODAL);
    request->SetButtonMask(kButtonExit | EPDB_CANCEL);
    request->SetShowOnCreate(true);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateErrorSpecificDialog(TRequest request)
{
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    const auto& params = request->GetDialogParams();
    request->SetModality(EPDM_NONE);
    const std::string codeText = ParamOf(params, "error_code");
    if (codeText.empty()) {
        request->SetDialogText("txt_lobby_dialog_unhandled_undefined_error_text");
    } else {
        const std::string known = GetCommonErrorStringByErrCode(StringToInt(codeText));
        if (!known.empty()) {
            request->SetDialogText(known);
        } else {
            const std::string text = ParamOf(params, "error_text");
            request->SetDialogText("txt_lobby_dialog_unhandled_error_text");
            request->SetTags({{"%1", ParamOf(params, "classID")}, {"%2", codeText}, {"%3", text.empty() ? " " : text}});
        }
        // The error report to the server (send-data 19) has no builder yet.
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s: error %d shown\n", "CreateErrorSpecificDialog",
            StringToInt(codeText));
    }
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::HandleLobbyExitDialogResult(int button)
{
    // The client exits once the question itself has gone.
    if (button == EPDB_YES)
        AddNotificationOnDestroy(EPokerModules(kLobbyExit), Answer(kExitConfirmed));
}

void CPokerDialogManager::HandleLobbyRRExitDialogResult(int button)
{
    if (button == kButtonExit)
        AddNotificationOnDestroy(EPokerModules(kLobbyExitRandomRewards), Answer(kExitConfirmed));
}

void CPokerDialogManager::HandleCasinoGamesExitResult(int button)
{
    if (button & EPDB_OK)
        NotifyParent(Answer(kDestroyCasinoGameModule), false);
}

void CPokerDialogManager::ProcessErrorDialogCustomParams(const CPokerDialogResultNotification& result,
                                                         EPokerModules type)
{
    const std::string table = result.GetParam("close_table_code");
    if (!table.empty() && StringToInt64(table) > 0)
        AddNotificationOnDestroy(type, TNotification(CCloseModuleNotification::Construct(
                                           EPN_CLOSE_MODULE, kCashTable, (unsigned long long)StringToInt64(table))));
    if (result.GetFlag("close_application"))
        AddNotificationOnDestroy(EPokerModules(kCommonError), Answer(kExitConfirmed, GetModuleIdentity()->m_eModuleType,
                                                                     GetModuleIdentity()->m_ullModuleCode));
}

void CPokerDialogManager::HandleBaseDialogResult(int button)
{
    if (button == EPDB_CASHIER)
        NotifyParent(Answer(kCashierInitData), true);
}

void CPokerDialogManager::HandlePermissionDialogResult(int button)
{
    if (button == kButtonAppSettings)
        NotifyParent(Answer(kGoToAppSettings), true);
}
