// Creators and answers of the session dialogs: log-out, forced log-out, login
// errors, inactivity, nickname changes and terms and conditions.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/DialogAnswers.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/ModuleTree/CMainLobbyFocusNotification.h"
#include "notifications/Session/SessionMessages.h"

using DialogAnswers::Answer;
using DialogAnswers::ParamOf;

namespace {

enum ESessionDialogType : int
{
    kForceLogout = 2054,
    kInactivityDisconnected = 2055,
    kLoginError = 2057,
    kChangeNickname = 2061,
    kNicknameTerms = 2062,
    kLogout = 2053,
    kInactivityTimer = 2094,
    kNicknameWelcome = 2106,
    kLoginTerms = 2115,
};

// Session notifications the answers send.
constexpr EPokerNotifications kDestroyLoginModule = EPokerNotifications(154);
constexpr EPokerNotifications kForceLogoutRequest = EPokerNotifications(166);
constexpr EPokerNotifications kChangeNicknameRequest = EPokerNotifications(169);
constexpr EPokerNotifications kNicknameWelcomeClosed = EPokerNotifications(173);
constexpr EPokerNotifications kOpenChangeNicknamePopup = EPokerNotifications(174);
constexpr EPokerNotifications kClientDisconnectedInactivity = EPokerNotifications(269);
constexpr EPokerNotifications kLogoutClientModule = EPokerNotifications(594);
constexpr EPokerNotifications kPostLogoutAction = EPokerNotifications(670);
constexpr EPokerNotifications kResetInactivityTimer = EPokerNotifications(742);
constexpr EPokerNotifications kTermsAndConditions = EPokerNotifications(788);

constexpr int kLogoutInactivity = 3;

template <class T>
CPokerSharedPointer<T> New(EPokerNotifications id, EPokerModules type = EPokerModules(0), unsigned long long code = 0)
{
    return CPokerSharedPointer<T>(T::Construct(id, type, code));
}

} // namespace

bool CPokerDialogManager::CreateSessionDialog(TRequest request)
{
    switch (int(request->GetDialogId())) {
    case kLoginError: CreateLoginErrorDialog(request); return true;
    case kLogout: CreateLogoutDialog(request); return true;
    case kChangeNickname: CreateChangeNicknameDialog(request); return true;
    case kNicknameWelcome: CreateChangedNicknameWelcomePopup(request); return true;
    case kNicknameTerms: CreateTermsAndConditionsDialog(request); return true;
    // Made only by the inactivity answer itself.
    case kInactivityDisconnected: return true;
    default: return false;
    }
}

bool CPokerDialogManager::HandleSessionDialogResult(const CPokerDialogResultNotification& result, EPokerModules type,
                                                    int button)
{
    switch (int(type)) {
    case kLogout: HandleLogoutResult(button); return true;
    case kForceLogout: HandleForceDialogResult(button); return true;
    case kInactivityTimer: HandleInactivityTimerDialogResult(button); return true;
    case kChangeNickname: HandleChangeNicknameDialogResult(result, button); return true;
    case kNicknameWelcome: HandleChangeNicknameWelcomePopupResult(result, button); return true;
    case kNicknameTerms: HandleTCDialogResult(result, button); return true;
    case kLoginTerms: HandleLoginTCDialogResult(button); return true;
    default: return false;
    }
}

void CPokerDialogManager::CreateLobbyDialog(TRequest request)
{
    if (!request)
        return;
    request->SetShowOnCreate(true);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateLoginErrorDialog(TRequest request)
{
    request->SetDialogId(EPokerModules(kLoginError));
    request->SetModality(EPDM_MODAL);
    request->SetShowOnCreate(true);
    request->SetButtonMask(EPDB_OK);
    Restamp(*request);
    request->SetIcon(0);
    request->SetTimeout(0);
    MakeDialog(request, GetModuleIdentity()->m_ullModuleCode);
}

void CPokerDialogManager::CreateLogoutDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    request->SetCallToActionButton(EPDB_CANCEL);
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateChangeNicknameDialog(TRequest request)
{
    const auto& params = request->GetDialogParams();
    const std::string regulationText = ParamOf(params, "eRegulation");
    const int regulation = regulationText.empty() ? 0 : StringToInt(regulationText);
    request->SetDialogId(EPokerModules(kChangeNickname));
    request->SetModality(EPDM_MODAL);
    request->SetShowOnCreate(true);
    if (ParamOf(params, "m_bShowLocation") == "true") {
        request->SetDialogTitle("my_poker_change_nickname_dlg_title_txt");
        request->SetButtonMask(EPDB_OK);
        request->SetDialogText("my_poker_new_nickname_request_dlg_txt");
    } else {
        request->SetDialogTitle("my_poker_change_nickname_simple_dlg_title_txt");
        if (ParamOf(params, "edit_nickname") == "1") {
            request->SetButtonMask(EPDB_OK | EPDB_CANCEL);
            request->SetDialogText(" ");
        } else {
            request->SetDialogText("my_poker_change_nickname_dlg_warning_txt");
        }
    }
    request->SetIcon(2);
    request->SetCallToActionButton(EPDB_OK);
    request->AddDialogParam("EULA_nickname_dialog", regulation == 1 ? "true" : "false");
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateChangedNicknameWelcomePopup(TRequest request)
{
    const auto& params = request->GetDialogParams();
    request->SetShowOnCreate(true);
    request->SetDialogTitle("my_poker_change_nickname_simple_dlg_title_txt");
    request->SetModality(EPDM_MODAL);
    request->SetIcon(-1);
    request->SetButtonMask(EPDB_OK);
    request->SetDialogText("change_nickname_welcome_popup_txt");
    request->SetTags({{"1", ParamOf(params, "username")},
                      {"2", getPokerConfigInstance()->GetValue("ornivo.release.ProductName")},
                      {"3", ParamOf(params, "new_nickname")},
                      {"4", ParamOf(params, "is_change_allowed") == "1" ? "change_nickname_welcome_popup_link_txt" : " "}});
    MakeDialog(request, 0);
}

void CPokerDialogManager::CreateTermsAndConditionsDialog(TRequest request)
{
    request->SetShowOnCreate(true);
    MakeDialog(request, 0);
}

void CPokerDialogManager::HandleLogoutResult(int button)
{
    if (button != EPDB_OK)
        return;
    HandleClientLogout(0);
    const auto after = New<CDialogAnswerNotification>(kPostLogoutAction);
    NotifyParent(after, true);
    NotifyParent(after, false);
}

void CPokerDialogManager::HandleForceDialogResult(int button)
{
    if (button == EPDB_OK)
        NotifyParent(New<CDialogAnswerNotification>(kForceLogoutRequest, GetModuleIdentity()->m_eModuleType,
                                                    GetModuleIdentity()->m_ullModuleCode),
                     true);
}

void CPokerDialogManager::HandleInactivityTimerDialogResult(int button)
{
    if (button == EPDB_CONTINUE) {
        NotifyParent(New<CResetInactivityTimerNotification>(kResetInactivityTimer), true);
        return;
    }
    HandleClientLogout(kLogoutInactivity);
    const EPokerModules self = GetModuleIdentity()->m_eModuleType;
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    // The notice that the session ended, centred on the screen.
    TRequest notice(CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, self, code));
    notice->SetGuiEngine(m_pGuiEngine);
    notice->SetDialogId(EPokerModules(kInactivityDisconnected));
    notice->SetModality(EPDM_MODAL_FORCED);
    notice->SetButtonMask(EPDB_OK);
    notice->SetDialogText("txt_innactivity_expired_dialog_text");
    notice->SetIcon(2);
    CreateLobbyDialog(notice);
    ShowPokerDialogs();
    NotifyParent(New<CClientDisconnectedInactivityNotif>(kClientDisconnectedInactivity, self, code), true);
    NotifyParent(New<CMainLobbyFocusNotification>(EPN_MAIN_LOBBY_FOCUS), true);
    auto logout = New<CLogoutClientModuleNotification>(kLogoutClientModule, self, code);
    logout->SetInactivityLogout(true);
    logout->SetCreateForceLogoutDialog(false);
    NotifyParent(logout, true);
}

void CPokerDialogManager::HandleChangeNicknameDialogResult(const CPokerDialogResultNotification& result, int button)
{
    auto change = New<CChangeNicknameRequestNotification>(kChangeNicknameRequest, GetModuleIdentity()->m_eModuleType,
                                                           GetModuleIdentity()->m_ullModuleCode);
    if (button == EPDB_OK || button == EPDB_YES || button == EPDB_AGREE) {
        change->SetCityLocation(result.GetParam("m_sStateOrCity"));
        change->SetCountryLocation(result.GetParam("m_sComboCountry"));
        change->SetRegionLocation(result.GetParam("m_sOtherLocation"));
        if (!result.GetParam("m_sDontShowLocation").empty())
            change->SetShowLocation(!result.GetFlag("m_sDontShowLocation"));
        change->SetNewNickname(result.GetParam("m_sChangedNickname"));
        change->SetCurrentNickname(result.GetParam("m_sCurrentNickname"));
        NotifyParent(change, false);
        NotifyParent(New<CNicknameChangedWelcomeMsgClosedNotification>(kNicknameWelcomeClosed), false);
        return;
    }
    if (result.GetParam("do_not_logout_on_close") == "1") {
        NotifyParent(New<CNicknameChangedWelcomeMsgClosedNotification>(kNicknameWelcomeClosed), true);
        return;
    }
    // Closing the nickname question without a nickname ends the session.
    NotifyParent(New<CDialogAnswerNotification>(kDestroyLoginModule), false);
    HandleClientLogout(0);
    NotifyParent(New<CNicknameChangedWelcomeMsgClosedNotification>(kNicknameWelcomeClosed), false);
}

void CPokerDialogManager::HandleChangeNicknameWelcomePopupResult(const CPokerDialogResultNotification& result,
                                                                 int button)
{
    if (button == 0 && result.GetParam("open_change_nickname") == "1")
        NotifyParent(New<COpenChangeNicknamePopupNotification>(kOpenChangeNicknamePopup), true);
    else
        NotifyParent(New<CNicknameChangedWelcomeMsgClosedNotification>(kNicknameWelcomeClosed), true);
}

void CPokerDialogManager::HandleTCDialogResult(const CPokerDialogResultNotification& result, int button)
{
    if (button != EPDB_AGREE)
        return;
    auto change = New<CChangeNicknameRequestNotification>(kChangeNicknameRequest, GetModuleIdentity()->m_eModuleType,
                                                           GetModuleIdentity()->m_ullModuleCode);
    change->SetNewNickname(result.GetParam("m_sChangedNickname"));
    change->SetCurrentNickname(result.GetParam("m_sCurrentNickname"));
    NotifyParent(change, false);
}

void CPokerDialogManager::HandleLoginTCDialogResult(int button)
{
    if (button == EPDB_AGREE)
        NotifyParent(New<CDialogAnswerNotification>(kTermsAndConditions), true);
}
