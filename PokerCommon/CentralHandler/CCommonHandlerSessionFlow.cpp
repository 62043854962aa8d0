// The session operations the server-message handlers call back into: filled
// with this handler's members at construction, emptied at destruction.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/CentralHandler/RequestBuilder.h"
#include "PokerCommon/CentralHandler/TableRequests.h"

#include "PokerCommon/CommandHandlers/Session/SessionFlow.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/GeoComply/CGeoComplyManager.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Session/SessionMessages.h"

#include "channel/badges/subscribe_badges_request.pb.h"
#include "channel/bingo/subscribe_bingo_templates_request.pb.h"
#include "channel/bonus_list_request.pb.h"
#include "channel/notifications/subscribe_notifications_request.pb.h"
#include "channel/promo_level_messages_request.pb.h"
#include "channel/promotionalhook/subscribe_promotional_hook_request.pb.h"
#include "channel/random_reward_configuration_request.pb.h"
#include "channel/random_reward_tickets_request.pb.h"
#include "channel/subscribe_lobby_notification_request.pb.h"
#include "publisher/lobbywidgets/subscribe_lobby_view_filters_request.pb.h"

#include <QDateTime>

#include <string>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

constexpr int kPromoLevelMessagesRequest = 60048;
constexpr int kPromoLevelMessagesVersion = 4;
constexpr int kBonusListRequest = 60050;
constexpr int kSubscribeLobbyNotificationRequest = 60143;
constexpr int kRandomRewardTicketsRequest = 60242;
constexpr int kRandomRewardConfigurationRequest = 60248;
constexpr int kSubscribeLobbyViewFiltersRequest = 50094;
constexpr int kSubscribeBadgesRequest = 50100;
constexpr int kSubscribePromotionalHookRequest = 60653;
constexpr int kSubscribeBingoTemplatesRequest = 60758;
constexpr int kSubscribeNotificationsRequest = 50089;
constexpr int kTournamentTimingJobIdentity = 0;
constexpr long long kTournamentTimingPeriodMs = 1000;
constexpr int kUpdateCasinoBalanceNotification = 731;
constexpr int kGenericDialog = 2022;
constexpr int kInfoIcon = 2;
constexpr int kOkButton = 1;

template <class TMessage>
bool SendEmpty(RIraviServerConnection* connection, int classId)
{
    return BuildServerRequest<TMessage>(connection, classId, [](TMessage&) {});
}

} // namespace

void CCommonHandler::InstallSessionFlow()
{
    SSessionFlow flow;
    flow.SendRegisterClientRequest = [this] { return SendRegisterClientRequest(); };
    flow.CreateRegisterClientRequest = [this] { return CreateRegisterClientRequest(); };
    flow.SendServerTimeRequest = [this] { return SendServerTimeRequest(); };
    flow.SendPublisherDebugInfo = [this] { SendPublisherDebugInfo(); };
    flow.SendRegisterLoggedInClientRequest = [this](const std::string& nickname, bool beginner) {
        return SendRegisterLoggedInClientRequest(nickname, beginner);
    };
    flow.OnPublisherConnect = [this] { OnPublisherConnect(); };
    flow.StartTournamentTimingUpdate = [this] { StartTournamentTimingUpdate(); };
    flow.LoadUrlsHandlerCommonTags = [this] {
        CPDataHolder holder = GetDataHolder();
        holder->GetUrlsHandler().LoadCommonTags();
    };
    flow.ProcessRequestUrlsNotification = [this](TSessionNotification p) { ProcessRequestedUrls(p); };
    flow.RequestUrlIds = [this] { RequestAllUrlIds(); };
    flow.RefreshAllUrls = [this] { RequestAllUrlIds(); };
    flow.HandleReconnectDebugInfo = [this] { HandleReconnectDebugInfo(); };
    flow.OnReconnectAccepted = [this] { OnReconnectAccepted(); };
    flow.HandleLogOut = [this](bool forced, bool forceLogoutFlag) { HandleLogOut(forced, forceLogoutFlag); };
    flow.SendMessagesToServerOnTimerAfterLogin = [this] { SendMessagesToServerOnTimerAfterLogin(); };
    flow.SendErrorCodeDebugInfo = [this](int classId, int errorCode, bool unhandled) {
        TableRequests::SendErrorCodeDebugInfo(*this, classId, errorCode, !unhandled);
    };
    flow.ProcessTempTokenResponse = [this](const std::string& token, const std::string& serviceType,
                                           const std::string& placeholder, const std::string& urlId) {
        const bool multiple = getPokerConfigInstance()->GetValueAsBool("enable.multiple.temptoken.handling", false);
        CPDataHolder holder = GetDataHolder();
        return holder->ProcessTempTokenResponse(token, serviceType, placeholder, urlId, multiple);
    };
    flow.OpenLogInOutMessageDialog = [this](int dialogType, const TSessionSettings& params) {
        OpenLogInOutMessageDialog(EPokerModules(dialogType), params);
    };
    flow.UpdateCasinoBalance = [this](const std::string& fencedCurrency, long long fenced,
                                      const std::string& bonusCurrency, long long bonus) {
        UpdateCasinoBalance(fencedCurrency, fenced, bonusCurrency, bonus);
    };
    flow.ExecutePostponedActionsAfterLoginBalanceUpdate = [this] { ExecutePostponedActionsAfterLoginBalanceUpdate(); };
    flow.FillRegulationDialogParams = [this](TSessionNotification p, long long containerCode) {
        AddRegulationDialogParams(CPokerSharedPointer<CCreatePokerDialogNotification>(p), containerCode);
    };
    flow.CheckIfChangeNicknamePossible = [this] { return CheckIfChangeNicknamePossible(); };
    flow.RefreshAllActiveSubscriptions = [this] { RefreshAllActiveSubscriptions(); };
    flow.SendPromoHookSubscribe = [this] {
        SendEmpty<gen::SubscribePromotionalHookRequest>(m_pServerConnection.load(), kSubscribePromotionalHookRequest);
    };
    flow.SendSubscribeBingoTemplateRequest = [this] {
        SendEmpty<gen::SubscribeBingoTemplatesRequest>(m_pServerConnection.load(), kSubscribeBingoTemplatesRequest);
    };
    flow.SendSubscribeNotificationsRequest = [this](const std::set<int>& groups) {
        return SendSubscribeNotificationsRequest(groups);
    };
    flow.ProcessTrackabilityActionsDisabled = [this](const std::string& json) {
        CPDataHolder holder = GetDataHolder();
        holder->ProcessTrackabilityActionsDisabled(json);
    };
    flow.ProcessNewSettings = [this](const TSessionSettings& settings) { ProcessNewSettings(settings); };
    flow.KeepSameSettingForBothSettingsMode = [this](const std::string& key, const std::string& value) {
        KeepSameSettingForBothSettingsMode(key, value);
    };
    flow.SendRemovePlayerSettingsRequest = [this](const std::string& key) { SendRemovePlayerSettingsRequest(key); };
    flow.OnLoginComplete = [this] { OnLoginComplete(); };
    flow.SendVideoCardInfoToServer = [this] { SendVideoCardInfoToServer(); };
    flow.RemoveCloseLoginModuleOnTimer = [this] { RemoveCloseLoginModuleOnTimer(); };
    flow.OnPanicButtonPressedResponse = [this] { OnPanicButtonPressedResponse(); };
    flow.ShowRGamingExtendLogoutDialog = [this](bool isCashTable, long long gameCode, const std::string& message,
                                                const std::vector<long long>& extendTimes, long long sessionCode) {
        ShowRGamingExtendLogoutDialog(isCashTable, gameCode, message, extendTimes, sessionCode);
    };
    flow.ShowRGamingSessionExtendedDialog = [this] { ShowRGamingSessionExtendedDialog(); };
    flow.ShowRGamingSessionExtendFailedDialog = [this] { ShowRGamingSessionExtendFailedDialog(); };
    flow.ShowRGamingErrorDialog = [this](const std::string& text, int withCashier) {
        ShowRGamingErrorDialog(text, withCashier != 0);
    };
    flow.GeoComplyInitialized = [this] { return m_pGeoComplyManager && m_pGeoComplyManager->GetGeoComplyInitialized(); };
    SessionFlow::Install(flow);
}

void CCommonHandler::UninstallSessionFlow()
{
    SessionFlow::Install(SSessionFlow());
}

void CCommonHandler::SendPublisherDebugInfo()
{
    std::pair<std::string, int> server;
    {
        CPDataHolder holder = GetDataHolder();
        server = holder->GetConnectionHealth().GetCurrentConnectionInfo();
    }
    const std::string text = "debug_server_connection_info " +
                             QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toStdString() +
                             " " + server.first + ":" + std::to_string(server.second);
    if (!SendDebugToServer(text))
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "SendDebugToServer failed \n");
}

void CCommonHandler::StartTournamentTimingUpdate()
{
    // The worker keeps one job per type and identity, so repeated
    // registrations leave one.
    if (m_pTimerWorker->IsProcessorExist(EOTOT_TOURNAMENT_TIMING_UPDATE, kTournamentTimingJobIdentity))
        return;
    SOnTimerObjectParams params;
    params.m_eType = EOTOT_TOURNAMENT_TIMING_UPDATE;
    params.m_iIdentity = kTournamentTimingJobIdentity;
    params.m_iInterval = kTournamentTimingPeriodMs;
    m_pTimerWorker->AddProcessor(params);
}

void CCommonHandler::ProcessRequestedUrls(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* request = dynamic_cast<CPokerRequestUrlsNotification*>(p.get());
    if (!request)
        return;
    CPDataHolder holder = GetDataHolder();
    holder->GetUrlsHandler().ProcessRequestedUrlIds(request->GetUrlIdPacks(), request->GetModuleId(),
                                                    request->GetModuleCode(), request->GetRequestId());
}

void CCommonHandler::RequestAllUrlIds()
{
    CPDataHolder holder = GetDataHolder();
    holder->GetUrlsHandler().RequestUrlIds();
}

void CCommonHandler::SendMessagesToServerOnTimerAfterLogin()
{
    RIraviServerConnection* connection = m_pServerConnection.load();
    BuildServerRequest<gen::PromoLevelMessagesRequest>(
        connection, kPromoLevelMessagesRequest,
        [](gen::PromoLevelMessagesRequest& request) { request.set_version(kPromoLevelMessagesVersion); });
    BuildServerRequest<gen::BonusListRequest>(connection, kBonusListRequest,
                                              [](gen::BonusListRequest& request) { request.set_history_only(false); });
}

bool CCommonHandler::SendSubscribeLobbyNotificationRequest()
{
    return BuildServerRequest<gen::SubscribeLobbyNotificationRequest>(
        m_pServerConnection.load(), kSubscribeLobbyNotificationRequest,
        [](gen::SubscribeLobbyNotificationRequest& request) {
            for (gen::LobbyNotificationSection section : {gen::INBOX, gen::TOKEN, gen::MISSION}) {
                gen::LobbyNotificationAction* action = request.add_sections();
                action->set_section_type(section);
                action->set_action(gen::SUBSCRIBE);
            }
        });
}

void CCommonHandler::SendLoginRewardAndBadgeRequests()
{
    RIraviServerConnection* connection = m_pServerConnection.load();
    SendEmpty<gen::RandomRewardTicketsRequest>(connection, kRandomRewardTicketsRequest);
    SendEmpty<gen::RandomRewardConfigurationRequest>(connection, kRandomRewardConfigurationRequest);
    if (getPokerConfigInstance()->GetValueAsBool("main.lobby.redesign", false)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s ENTER\n", "SendSubscribeLobbyViewFiltersRequest");
        SendEmpty<gen::SubscribeLobbyViewFiltersRequest>(connection, kSubscribeLobbyViewFiltersRequest);
    }
    SendEmpty<gen::SubscribeBadgesRequest>(connection, kSubscribeBadgesRequest);
}

void CCommonHandler::UpdateCasinoBalance(const std::string& fencedCurrency, long long fenced,
                                         const std::string& bonusCurrency, long long bonus)
{
    if (!getPokerConfigInstance()->GetValueAsBool("casinoBalancesEnabled", false))
        return;
    CPokerSharedPointer<CUpdateCasinoBalanceNotification> update(CUpdateCasinoBalanceNotification::Construct(
        EPokerNotifications(kUpdateCasinoBalanceNotification), EPokerModules(-1), 0));
    update->SetCasinoRingFencedFundsCurrency(fencedCurrency);
    update->SetCasinoRingFencedFunds(fenced);
    update->SetCasinoBonusesCurrency(bonusCurrency);
    update->SetCasinoBonusesBalance(bonus);
    NotifyMainLobby(CPokerSharedPointer<RIraviShareCommunication>(update));
}

bool CCommonHandler::CheckIfChangeNicknamePossible()
{
    int cashSitIn = 0, cashSitOut = 0, cashNextBB = 0, tourSitIn = 0, tourSitOut = 0, tourNextBB = 0;
    int fastSitIn = 0, fastNextBB = 0, fastSitOut = 0;
    GetTablesCounts(cashSitIn, cashSitOut, cashNextBB, tourSitIn, tourSitOut, tourNextBB, fastSitIn, fastNextBB,
                    fastSitOut);
    if (cashSitIn + cashSitOut + cashNextBB + fastSitIn + fastNextBB + fastSitOut > 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s player is sitting on table \n", "CheckIfChangeNicknamePossible");
        return false;
    }
    CPDataHolder holder = GetDataHolder();
    const std::vector<long long> registered =
        holder->GetTournamentSelfRegistrationsData().GetAllRegisteredTournamentsCodes();
    if (!registered.empty()) {
        for (long long code : registered)
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s player is registered in tournament %lld \n",
                "CheckIfChangeNicknamePossible", code);
        return false;
    }
    return true;
}

bool CCommonHandler::SendSubscribeNotificationsRequest(const std::set<int>& groups)
{
    return BuildServerRequest<gen::SubscribeNotificationsRequest>(
        m_pServerConnection.load(), kSubscribeNotificationsRequest, [&](gen::SubscribeNotificationsRequest& request) {
            for (int group : groups) {
                if (!gen::NotificationGroupType_IsValid(group))
                    return false;
                request.add_notification_types(gen::NotificationGroupType(group));
            }
            return true;
        });
}

void CCommonHandler::OnPanicButtonPressedResponse()
{
    ShowResponsibleGamingDialog(
        {kGenericDialog, 2, kInfoIcon, kOkButton, "responsible_gaming_italian_temp_exclusion_txt", true, {}});
}
