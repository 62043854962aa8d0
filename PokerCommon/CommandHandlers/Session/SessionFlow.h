#pragma once

// The central handler's session operations that the session's server-message
// handlers call but that belong to the central handler's session flow (login
// completion, logout, registration and URL requests, dialogs of the
// responsible-gaming flow, ...). The central handler installs them at start;
// a slot left empty is logged as waiting and answers false or nothing, so a
// handler runs up to that point and no further.

#include "PokerCommon/Balances/CDynamicBalances.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Records/SGeoComplyData.h"

#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

using TSessionNotification = CPokerSharedPointer<RIraviShareCommunication>;
using TSessionSettings = std::map<std::string, std::string>;

#define POKER_SESSION_FLOW_SLOTS(X)                                                                  \
    X(SendRegisterClientRequest, bool())                                                             \
    X(CreateRegisterClientRequest, CPokerSharedPointer<CProtoLayerCommon>())                         \
    X(SendServerTimeRequest, bool())                                                                 \
    X(SendPublisherDebugInfo, void())                                                                \
    X(SendRegisterLoggedInClientRequest, bool(const std::string&, bool))                             \
    X(OnPublisherConnect, void())                                                                    \
    X(OnPublisherDisconnect, void())                                                                 \
    X(StartTournamentTimingUpdate, void())                                                           \
    X(LoadUrlsHandlerCommonTags, void())                                                             \
    X(ProcessRequestUrlsNotification, void(TSessionNotification))                                   \
    X(RequestUrlIds, void())                                                                         \
    X(SendLobbyRedesignSubscriptions, void())                                                        \
    X(SendPendingRecommendedGamesSubscription, void())                                               \
    X(HandleReconnectDebugInfo, void())                                                              \
    X(OnReconnectAccepted, void())                                                                   \
    X(HandleLogOut, void(bool, bool))                                                                \
    X(OnDisconnect, void())                                                                          \
    X(SendMessagesToServerOnTimerAfterLogin, void())                                                 \
    X(SendUrlIds, bool(const std::set<std::string>&, const std::string&))                            \
    X(SendErrorCodeDebugInfo, void(int, int, bool))                                                  \
    X(RemoveUrlIDRequestedTemptokens, void(const std::string&))                                      \
    X(ProcessTempTokenResponse, bool(const std::string&, const std::string&, const std::string&,     \
                                     const std::string&))                                            \
    X(CheckQuickDeposit, void())                                                                     \
    X(OpenLogInOutMessageDialog, void(int, const TSessionSettings&))                                 \
    X(UpdateDynamicBalances, void(const std::vector<SDynamicBalanceFormattedData>&))                 \
    X(UpdateCasinoBalance, void(const std::string&, long long, const std::string&, long long))       \
    X(ExecutePostponedActionsAfterLoginBalanceUpdate, void())                                        \
    X(UpdateTicketCurrency, void())                                                                  \
    X(RedrawGamesTabAmounts, void())                                                                 \
    X(UpdateAAMSCodes, void(long long, bool))                                                        \
    X(FillRegulationDialogParams, void(TSessionNotification, long long))                             \
    X(CheckIfChangeNicknamePossible, bool())                                                         \
    X(RefreshAllActiveSubscriptions, void())                                                         \
    X(RefreshAllUrls, void())                                                                        \
    X(SendWebComponentClientPreferencesEvent, void(const TSessionSettings&))                         \
    X(KeepSameSettingForBothSettingsMode, void(const std::string&, const std::string&))              \
    X(ProcessNewSettings, void(const TSessionSettings&))                                             \
    X(ProcessGamesTabKalviraSavedFilter, void(const std::string&))                                   \
    X(ProcessGamesTabSettings, void(const std::string&, const std::string&, bool))                   \
    X(HandleClientLanguage, void(TSessionSettings&))                                                 \
    X(SendPromoHookSubscribe, void())                                                                \
    X(SendRemovePlayerSettingsRequest, void(const std::string&))                                     \
    X(SendSubscribeBingoTemplateRequest, void())                                                     \
    X(SendSubscribeNotificationsRequest, bool(const std::set<int>&))                                 \
    X(ProcessExternalDownloaderSettings, void(const TSessionSettings&))                              \
    X(HandleExternalDownloaderClientServices, void())                                                \
    X(UpdateViewObjectsSupportedServices, void())                                                    \
    X(ProcessTrackabilityActionsDisabled, void(const std::string&))                                  \
    X(SubscribeSelectedViewFilterData, void())                                                       \
    X(OnLoginComplete, void())                                                                       \
    X(SendVideoCardInfoToServer, void())                                                             \
    X(RemoveCloseLoginModuleOnTimer, void())                                                         \
    X(CreateLastLoginSessionDialog, void(long long))                                                 \
    X(UpdateLobbyContentVipLevel, void())                                                            \
    X(OnPanicButtonPressedResponse, void())                                                          \
    X(ShowRGamingExtendLogoutDialog, void(bool, long long, const std::string&,                      \
                                          const std::vector<long long>&, long long))                 \
    X(ShowRGamingSessionExtendedDialog, void())                                                      \
    X(ShowRGamingSessionExtendFailedDialog, void())                                                  \
    X(ShowRGamingErrorDialog, void(const std::string&, int))                                         \
    X(ProcessGamblingSessionNotFoundError, void())                                                   \
    X(ProcessAuthorizedTable, void(long long, const std::string&))                                   \
    X(ProcessAuthorizedCommonGroup, void(long long, const std::string&))                             \
    X(GeoComplyInitialized, bool())                                                                  \
    X(GeoComplyUpdateLicense, void(const SGeoComplyData&))                                           \
    X(GeoComplyRequestLocation, void())                                                              \
    X(GeoComplyInitializeClient, void(const SGeoComplyData&))

struct SSessionFlow
{
#define POKER_SESSION_FLOW_MEMBER(name, signature) std::function<signature> name;
    POKER_SESSION_FLOW_SLOTS(POKER_SESSION_FLOW_MEMBER)
#undef POKER_SESSION_FLOW_MEMBER
};

namespace SessionFlow {

// Replaces the installed operations (the central handler at start, tests).
void Install(const SSessionFlow& flow);
// A copy of what is installed.
SSessionFlow Installed();
// Logs that `operation` was asked for and is not installed.
void LogWaiting(const char* operation);

template <class R, class... P, class... A>
R Call(const std::function<R(P...)>& slot, const char* name, A&&... args)
{
    if (slot)
        return slot(std::forward<A>(args)...);
    LogWaiting(name);
    if constexpr (!std::is_void_v<R>)
        return R{};
}

} // namespace SessionFlow

// Calls one operation of the installed session flow.
#define POKER_SESSION_FLOW(name, ...) SessionFlow::Call(SessionFlow::Installed().name, #name, ##__VA_ARGS__)
