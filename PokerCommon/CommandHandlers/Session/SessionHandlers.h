#pragma once

// The server-message handlers of the session: registration, login, client
// configuration and settings, balances, alerts, compliance, nicknames, URL
// lists, server time, time limits, responsible gaming and the back office.
// One object per class id lives in the registry; each keeps no state and runs
// on the central handler's server thread.

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"
#include "PokerCommon/Records/SUrlPack.h"
#include "notifications/Session/SessionRecords.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace com::corvalde::poker::protocols::generated {
class PostLoginMessageEvent;
}

#define POKER_SESSION_HANDLER_CLASS(Name, ...)                                                      \
    class Name : public CPokerBaseCommandHandler                                                     \
    {                                                                                                \
    public:                                                                                          \
        void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;                        \
        __VA_ARGS__                                                                                  \
    };

// connection and registration
POKER_SESSION_HANDLER_CLASS(CPokerClientServerHandshakeHandler)
POKER_SESSION_HANDLER_CLASS(CPokerReconnectResponseHandler)
POKER_SESSION_HANDLER_CLASS(CPokerSupportedServicesEventHandler)

// client configuration and settings
POKER_SESSION_HANDLER_CLASS(CClientConfigurationEventHandler,
    static void ProcessHeartBeatService();
    static void SubscribeModulesForNotifications();
    static std::set<int> GetGonfigsWithNotificationsModules();
    static void ProcessUploadLogFilesService();)
POKER_SESSION_HANDLER_CLASS(CClientSettingsEventHandler)

// session events
POKER_SESSION_HANDLER_CLASS(CAuthorizeResponseHandler)
POKER_SESSION_HANDLER_CLASS(CGetPokerTemporaryTokenResponseHandler)
POKER_SESSION_HANDLER_CLASS(CHeartBeatResponseHandler)
POKER_SESSION_HANDLER_CLASS(CForceLogoutHandler)
POKER_SESSION_HANDLER_CLASS(CPlayerLoggedOutEventHandler)
POKER_SESSION_HANDLER_CLASS(COpenUrlEventHandler)
POKER_SESSION_HANDLER_CLASS(CCloseVQSDialogEventHandler)
POKER_SESSION_HANDLER_CLASS(CClientScreenCaptureEventHandler)
POKER_SESSION_HANDLER_CLASS(CDSTChangedEventHandler)
POKER_SESSION_HANDLER_CLASS(CPendingEventsNotificationEventHandler)

// balances
POKER_SESSION_HANDLER_CLASS(CDynamicBalancesUpdateEventHnadler)
POKER_SESSION_HANDLER_CLASS(CFunBalanceResetResponse)
POKER_SESSION_HANDLER_CLASS(CGetCurrencyRateResponseHandler)
POKER_SESSION_HANDLER_CLASS(CNotifyClientBalanceChangedEventHandler)

// alerts
POKER_SESSION_HANDLER_CLASS(CGeneralClientAlertHandler,
    static CPokerSharedPointer<RIraviShareCommunication> CreateCashTablesSessionLimitDialog(
        const std::string& text, const std::string& dialogId);)

// compliance and regulation
POKER_SESSION_HANDLER_CLASS(CGeoComplianceEventHandler)
POKER_SESSION_HANDLER_CLASS(CAamsExternalCodesEventHandler)
POKER_SESSION_HANDLER_CLASS(CGamblingSessionDataEventHandler)
POKER_SESSION_HANDLER_CLASS(CGamePlayAllowedEventHandler)
POKER_SESSION_HANDLER_CLASS(CPanicButtonConfigurationEventHandler)
POKER_SESSION_HANDLER_CLASS(CPanicButtonPressedResponseHandler)
POKER_SESSION_HANDLER_CLASS(CExtendedSessionTimerEventHandler)

// nickname and language
POKER_SESSION_HANDLER_CLASS(CChangeLanguageResponseHandler)
POKER_SESSION_HANDLER_CLASS(CChangeNicknameEventHandler)
POKER_SESSION_HANDLER_CLASS(CChangeNicknameResponseHandler)
POKER_SESSION_HANDLER_CLASS(CNicknameChangedEventHandler)

// URL lists
POKER_SESSION_HANDLER_CLASS(CPokerGetURLsResponseHandler,
    static bool Get3rdPartyUrlIds(const std::string& url, std::vector<std::string>& ids);)
// Adds a pack to the list of its URL type unless an equal one is there; the
// list stays sorted by priority, packs of equal priority in arrival order.
void InsertUrlPackToMap(std::map<std::string, std::vector<SUrlPack>>& map, const std::string& urlType,
                        const SUrlPack& pack);

// server time
POKER_SESSION_HANDLER_CLASS(CPokerServerTimePushHandler)
// Whether a clock difference (seconds) is worth the clock warning; a negative
// allowance (none configured) never is.
bool ServerTimeDifferenceTooLarge(long long differenceSeconds, int allowedMinutes);

// post-login messages
POKER_SESSION_HANDLER_CLASS(CPostLoginMessageEventHandler,
    static void HandlePlayerRecap(const ::com::corvalde::poker::protocols::generated::PostLoginMessageEvent& event,
                                  SPlayerRecapDialogData& data);)

// game time limits
POKER_SESSION_HANDLER_CLASS(CRegulationGameTimeLimitEventHandler)
POKER_SESSION_HANDLER_CLASS(CSetWeeklyGameTimeLimitEventHandler)
POKER_SESSION_HANDLER_CLASS(CSetWeeklyGameTimeLimitResponseHandler,
    static std::string GetTimeLimitConfigurationText(int oldLimit, int newLimit, int nextLimit);)
POKER_SESSION_HANDLER_CLASS(CWeeklyGameTimeLimitWarningEventHandler)

// responsible gaming and quick deposit
POKER_SESSION_HANDLER_CLASS(CRGamingDialogEventHandler)
POKER_SESSION_HANDLER_CLASS(CRGamingSessionResponseHandler)
POKER_SESSION_HANDLER_CLASS(CRealityCheckEventHandler)
POKER_SESSION_HANDLER_CLASS(CRgConfirmPendingDepositLimitsEventHandler)
POKER_SESSION_HANDLER_CLASS(CSelfExclusionDataEventHandler)
POKER_SESSION_HANDLER_CLASS(CTerminateGamblingSessionResponseHandler)
POKER_SESSION_HANDLER_CLASS(CQuickDepositConfigurationEventHandler)

// publisher, captcha, back office, side games, waiting messages
POKER_SESSION_HANDLER_CLASS(CPublisherDiscconectedEventHandler)
POKER_SESSION_HANDLER_CLASS(CShowCaptchaEventHandler)
POKER_SESSION_HANDLER_CLASS(CShowVqsDialogEventHandler)
POKER_SESSION_HANDLER_CLASS(CSubmitVqsDialogResponseHandler)
POKER_SESSION_HANDLER_CLASS(CSideGamesAllowResponseHandler)
POKER_SESSION_HANDLER_CLASS(CWqmGetWaitingMessagesResponseHandler)
POKER_SESSION_HANDLER_CLASS(CSetPlayerSettingsModeResponseHandler)

// login and account
POKER_SESSION_HANDLER_CLASS(CPokerLoginResponseHandler)
POKER_SESSION_HANDLER_CLASS(CPokerPersonalDetailsEventHandler)
POKER_SESSION_HANDLER_CLASS(CPokerFunBalanceUpdateHandler)

#undef POKER_SESSION_HANDLER_CLASS
