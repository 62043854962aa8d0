// The registry rows of the session's server messages: each class id names its
// handler class and the registry holds that handler, not a placeholder.
#include "PokerCommon/CommandHandlers/CPendingCommandHandler.h"
#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

namespace {

struct SRowCase
{
    int classId;
    const char* handler;
    const std::type_info& type;
};

// clang-format off
const SRowCase kRows[] = {
    {540, "CPostLoginMessageEventHandler", typeid(CPostLoginMessageEventHandler)},
    {10014, "CAuthorizeResponseHandler", typeid(CAuthorizeResponseHandler)},
    {10097, "CGamblingSessionDataEventHandler", typeid(CGamblingSessionDataEventHandler)},
    {10098, "CSelfExclusionDataEventHandler", typeid(CSelfExclusionDataEventHandler)},
    {50026, "CPokerServerTimePushHandler", typeid(CPokerServerTimePushHandler)},
    {50050, "CDSTChangedEventHandler", typeid(CDSTChangedEventHandler)},
    {50052, "CPokerSupportedServicesEventHandler", typeid(CPokerSupportedServicesEventHandler)},
    {60010, "CSideGamesAllowResponseHandler", typeid(CSideGamesAllowResponseHandler)},
    {60014, "CPokerReconnectResponseHandler", typeid(CPokerReconnectResponseHandler)},
    {60017, "CGetCurrencyRateResponseHandler", typeid(CGetCurrencyRateResponseHandler)},
    {60030, "CFunBalanceResetResponse", typeid(CFunBalanceResetResponse)},
    {60031, "CPokerFunBalanceUpdateHandler", typeid(CPokerFunBalanceUpdateHandler)},
    {60047, "CForceLogoutHandler", typeid(CForceLogoutHandler)},
    {60053, "CRGamingSessionResponseHandler", typeid(CRGamingSessionResponseHandler)},
    {60060, "CQuickDepositConfigurationEventHandler", typeid(CQuickDepositConfigurationEventHandler)},
    {60084, "CTerminateGamblingSessionResponseHandler", typeid(CTerminateGamblingSessionResponseHandler)},
    {60107, "CPokerPersonalDetailsEventHandler", typeid(CPokerPersonalDetailsEventHandler)},
    {60109, "CPokerLoginResponseHandler", typeid(CPokerLoginResponseHandler)},
    {60111, "CPokerGetURLsResponseHandler", typeid(CPokerGetURLsResponseHandler)},
    {60113, "CNotifyClientBalanceChangedEventHandler", typeid(CNotifyClientBalanceChangedEventHandler)},
    {60114, "CPlayerLoggedOutEventHandler", typeid(CPlayerLoggedOutEventHandler)},
    {60117, "CClientSettingsEventHandler", typeid(CClientSettingsEventHandler)},
    {60122, "CChangeNicknameEventHandler", typeid(CChangeNicknameEventHandler)},
    {60124, "CChangeNicknameResponseHandler", typeid(CChangeNicknameResponseHandler)},
    {60126, "CPendingEventsNotificationEventHandler", typeid(CPendingEventsNotificationEventHandler)},
    {60127, "CGamePlayAllowedEventHandler", typeid(CGamePlayAllowedEventHandler)},
    {60137, "CPublisherDiscconectedEventHandler", typeid(CPublisherDiscconectedEventHandler)},
    {60156, "CAamsExternalCodesEventHandler", typeid(CAamsExternalCodesEventHandler)},
    {60158, "CGeneralClientAlertHandler", typeid(CGeneralClientAlertHandler)},
    {60172, "CPanicButtonConfigurationEventHandler", typeid(CPanicButtonConfigurationEventHandler)},
    {60174, "CPanicButtonPressedResponseHandler", typeid(CPanicButtonPressedResponseHandler)},
    {60175, "CRGamingDialogEventHandler", typeid(CRGamingDialogEventHandler)},
    {60186, "CGetPokerTemporaryTokenResponseHandler", typeid(CGetPokerTemporaryTokenResponseHandler)},
    {60190, "CSetPlayerSettingsModeResponseHandler", typeid(CSetPlayerSettingsModeResponseHandler)},
    {60201, "CPokerClientServerHandshakeHandler", typeid(CPokerClientServerHandshakeHandler)},
    {60203, "CChangeLanguageResponseHandler", typeid(CChangeLanguageResponseHandler)},
    {60205, "CWqmGetWaitingMessagesResponseHandler", typeid(CWqmGetWaitingMessagesResponseHandler)},
    {60211, "CRgConfirmPendingDepositLimitsEventHandler", typeid(CRgConfirmPendingDepositLimitsEventHandler)},
    {60215, "CShowVqsDialogEventHandler", typeid(CShowVqsDialogEventHandler)},
    {60217, "CSubmitVqsDialogResponseHandler", typeid(CSubmitVqsDialogResponseHandler)},
    {60218, "CDynamicBalancesUpdateEventHnadler", typeid(CDynamicBalancesUpdateEventHnadler)},
    {60229, "CNicknameChangedEventHandler", typeid(CNicknameChangedEventHandler)},
    {60251, "CHeartBeatResponseHandler", typeid(CHeartBeatResponseHandler)},
    {60601, "CClientConfigurationEventHandler", typeid(CClientConfigurationEventHandler)},
    {60602, "CExtendedSessionTimerEventHandler", typeid(CExtendedSessionTimerEventHandler)},
    {60603, "CRealityCheckEventHandler", typeid(CRealityCheckEventHandler)},
    {60608, "CCloseVQSDialogEventHandler", typeid(CCloseVQSDialogEventHandler)},
    {60620, "CShowCaptchaEventHandler", typeid(CShowCaptchaEventHandler)},
    {60625, "CClientScreenCaptureEventHandler", typeid(CClientScreenCaptureEventHandler)},
    {60640, "CSetWeeklyGameTimeLimitEventHandler", typeid(CSetWeeklyGameTimeLimitEventHandler)},
    {60642, "CSetWeeklyGameTimeLimitResponseHandler", typeid(CSetWeeklyGameTimeLimitResponseHandler)},
    {60643, "CRegulationGameTimeLimitEventHandler", typeid(CRegulationGameTimeLimitEventHandler)},
    {60644, "CWeeklyGameTimeLimitWarningEventHandler", typeid(CWeeklyGameTimeLimitWarningEventHandler)},
    {60717, "COpenUrlEventHandler", typeid(COpenUrlEventHandler)},
    {60820, "CGeoComplianceEventHandler", typeid(CGeoComplianceEventHandler)},
};
// clang-format on

} // namespace

TEST(SessionHandlerRowsTest, EverySessionRowIsBuiltAndHoldsItsOwnHandler)
{
    TServerHandlerMap registry;
    ServerHandlerRegistry::Fill(registry);
    for (const SRowCase& row : kRows) {
        const SServerHandlerRow* entry = ServerHandlerRegistry::Find(row.classId);
        ASSERT_NE(entry, nullptr) << row.classId;
        EXPECT_STREQ(entry->szHandler, row.handler) << row.classId;
        EXPECT_STREQ(entry->szOwner, "session") << row.classId;
        EXPECT_TRUE(entry->bBuilt) << row.classId;
        ASSERT_TRUE(registry.count(row.classId)) << row.classId;
        const CPokerBaseCommandHandler& handler = *registry.at(row.classId);
        EXPECT_EQ(typeid(handler), row.type) << row.classId;
    }
    // No session row is left to a placeholder.
    for (const SServerHandlerRow& entry : ServerHandlerRegistry::Rows())
        if (std::strcmp(entry.szOwner, "session") == 0)
            EXPECT_TRUE(entry.bBuilt) << entry.iClassId;
    EXPECT_EQ(std::size(kRows), 55u);
}

TEST(SessionHandlerRowsTest, SessionHandlersNeverRouteToATable)
{
    TServerHandlerMap registry;
    ServerHandlerRegistry::Fill(registry);
    for (const SRowCase& row : kRows)
        EXPECT_EQ(registry.at(row.classId)->HandleToTable(CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(row.classId))), -1)
            << row.classId;
}
