// Answers of the responsible-gaming dialogs: session end and its extension,
// forced logout, panic, self-exclusion, reality check, end of the gambling
// session and downtime. Each goes to the server or closes the client.
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/DialogAnswers.h"

#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/Session/SessionMessages.h"

#include <stdexcept>
#include <string>

using DialogAnswers::Answer;
using DialogAnswers::ParamOf;

namespace {

enum EResponsibleGamingDialogType : int
{
    kSessionEnd = 2074,
    kForcedLogout = 2075,
    kPanicConfirm = 2076,
    kSelfExclusionConfirm = 2077,
    kRealityCheck = 2109,
    kTerminateSession = 2130,
    kDowntime = 2154,
};

constexpr EPokerNotifications kCloseCommonHandler = EPokerNotifications(9);
constexpr EPokerNotifications kRequestUrls = EPokerNotifications(18);
constexpr EPokerNotifications kTablePanic = EPokerNotifications(468);
constexpr EPokerNotifications kTerminateGamblingSession = EPokerNotifications(841);
constexpr EPokerSendData kRGExtendLogout = EPokerSendData(14);

constexpr int kButtonExtend = 0x8000;
constexpr int kButtonLogOut = 0x10000;

// A code as the server wants it: 0, with a log line, when it is no number.
template <class T>
T ReadCode(const std::string& text, const char* what, const char* handler)
{
    try {
        return T(std::stoll(text));
    } catch (const std::exception& error) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "CPokerDialogManager::%s: %s exception: %s\n", handler, what,
            error.what());
        return T(0);
    }
}

} // namespace

bool CPokerDialogManager::CreateResponsibleGamingDialog(TRequest request)
{
    if (int(request->GetDialogId()) != kSessionEnd)
        return false;
    CreateShowRGExtendSessionDialog(request);
    return true;
}

bool CPokerDialogManager::HandleResponsibleGamingDialogResult(const CPokerDialogResultNotification& result,
                                                              EPokerModules type, int button)
{
    switch (int(type)) {
    case kSessionEnd: HandleRGSessionDialogResult(result, button); return true;
    case kForcedLogout: HandleRGForceLogoutSessionDialogResult(result); return true;
    case kPanicConfirm: HandleRGPanicConfirmationDialogResult(button); return true;
    case kSelfExclusionConfirm: HandleSelfExclusionConfirmationDialogResult(button); return true;
    case kRealityCheck: HandleRealityCheckDialogResult(result); return true;
    case kTerminateSession: HandleTerminateSessionDialogResult(button); return true;
    case kDowntime: HandleDowntimeManagementDialogResult(button); return true;
    default: return false;
    }
}

void CPokerDialogManager::CreateShowRGExtendSessionDialog(TRequest request)
{
    // The extension choices' own body belongs to the player dialogs; until
    // it exists the request's texts and buttons show as they come.
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    request->SetShowOnCreate(true);
    MakeDialog(request, requesterCode);
}

void CPokerDialogManager::HandleRGSessionDialogResult(const CPokerDialogResultNotification& result, int button)
{
    const char* handler = "HandleRGSessionDialogResult";
    auto session = CPokerSharedPointer<CPokerSendRGExtendLogoutRequest>(CPokerSendRGExtendLogoutRequest::Construct(
        kRGExtendLogout, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode));
    session->SetIsCashTable(result.GetParam("m_bIsCashTable") == "1");
    session->SetGameCode(ReadCode<long long>(result.GetParam("m_llGameCode"), "m_llGameCode", handler));
    session->SetSessionCode(ReadCode<long long>(result.GetParam("m_llSessionCode"), "m_llSessionCode", handler));
    session->SetExtendTime(ReadCode<int>(result.GetParam("m_iExtendTimeMinutes"), "m_iExtendTimeMinutes", handler));
    // Cancel and closing the dialog end the session.
    session->SetExtendSession(button == kButtonExtend);
    SendParent(session);
}

void CPokerDialogManager::HandleRGForceLogoutSessionDialogResult(const CPokerDialogResultNotification& result)
{
    auto session = CPokerSharedPointer<CPokerSendRGExtendLogoutRequest>(CPokerSendRGExtendLogoutRequest::Construct(
        kRGExtendLogout, GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode));
    session->SetIsCashTable(result.GetParam("m_bIsCashTable") == "1");
    session->SetGameCode(ReadCode<long long>(result.GetParam("m_llGameCode"), "m_llGameCode",
                                             "HandleRGForceLogoutSessionDialogResult"));
    SendParent(session);
}

void CPokerDialogManager::HandleRGPanicConfirmationDialogResult(int button)
{
    if (button == EPDB_OK)
        NotifyParent(Answer(kTablePanic), true);
}

void CPokerDialogManager::HandleSelfExclusionConfirmationDialogResult(int button)
{
    if (button != EPDB_OK)
        return;
    auto urls = CPokerSharedPointer<CPokerRequestUrlsNotification>(
        CPokerRequestUrlsNotification::Construct(kRequestUrls, EPokerModules(-1), 0));
    urls->InsertUrlId("panic_button_page", true, 0);
    urls->SetModuleId(EPokerModules(-1));
    urls->SetModuleCode(0);
    NotifyParent(urls, true);
}

void CPokerDialogManager::HandleRealityCheckDialogResult(const CPokerDialogResultNotification& result)
{
    const int button = result.GetButtonMask();
    if (GetParent()) {
        auto check = CPokerSharedPointer<CPokerSendRealityCheckRequest>(CPokerSendRealityCheckRequest::Construct(
            GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode));
        check->SetServerDialogID(result.GetParam("server_dialog_id"));
        check->SetStopPlaying(button == kButtonLogOut);
        SendParent(check);
    }
    if (button == kButtonLogOut)
        NotifyParent(Answer(kCloseCommonHandler), true);
}

void CPokerDialogManager::HandleTerminateSessionDialogResult(int button)
{
    if (button != EPDB_YES)
        return;
    auto terminate = CPokerSharedPointer<CTerminateGamblingSessionNotification>(
        CTerminateGamblingSessionNotification::Construct(kTerminateGamblingSession, EPokerModules(0), 0));
    terminate->SetTerminateGamblingSessionType(1);
    terminate->SetIsFromDialog(true);
    NotifyParent(terminate, true);
}

void CPokerDialogManager::HandleDowntimeManagementDialogResult(int button)
{
    if (button == EPDB_OK)
        NotifyParent(Answer(kCloseCommonHandler), true);
}
