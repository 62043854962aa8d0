// The session's message classes made from one table: ids, identities,
// defaults, type names and the accessors' behaviour.
#include "notifications/Session/SessionMessages.h"

#include <gtest/gtest.h>

namespace {

template <class T>
CPokerSharedPointer<T> Made(typename T::TIdEnum id, EPokerModules type, unsigned long long code)
{
    return CPokerSharedPointer<T>(T::Construct(id, type, code));
}

} // namespace

TEST(SessionMessagesTest, ConstructKeepsTheHeaderAndDefaultsTheFamilyId)
{
    auto login = Made<CPokerLoginNotification>(EPokerNotifications(160), EPokerModules(3), 77);
    EXPECT_EQ(login->GetNotificationID(), 160);
    EXPECT_EQ(login->GetModuleIdentity()->m_eModuleType, EPokerModules(3));
    EXPECT_EQ(login->GetModuleIdentity()->m_ullModuleCode, 77u);
    login->UpdateModuleIdentity(EPokerModules(2), 5);
    EXPECT_EQ(login->GetModuleIdentity()->m_ullModuleCode, 5u);

    // Default constructors: -1 for a notification, 0 for the other families.
    EXPECT_EQ(CPokerLoginNotification().GetNotificationID(), EPN_UNDEFINED);
    EXPECT_EQ(CPokerApplySettingWriteData().GetWriteDataID(), EPokerWriteData(0));
    EXPECT_EQ(CPokerLoginNotification().GetModuleIdentity()->m_ullModuleCode, 0u);
}

TEST(SessionMessagesTest, FieldsStartAtTheirDocumentedDefaults)
{
    CPokerLoginNotification login;
    EXPECT_EQ(login.GetErrorCode(), 0);
    EXPECT_FALSE(login.IsLoggedIn());
    EXPECT_TRUE(login.IsInboxTextVisible());
    EXPECT_EQ(login.GetQtLoginTimer(), nullptr);

    CPokerShowLobbyDialog lobbyDialog;
    EXPECT_EQ(lobbyDialog.GetIconType(), -1);
    EXPECT_EQ(lobbyDialog.GetDialogModality(), 2);
    EXPECT_EQ(lobbyDialog.GetDialogType(), EPokerModules(2052));
    EXPECT_EQ(lobbyDialog.GetDialogButtonMask(), 1);
    EXPECT_TRUE(lobbyDialog.GetHeaderCloseButton());

    EXPECT_EQ(CPokerTempTokenNotification().GetTempTokenRequestType(), -1);
    EXPECT_TRUE(CLogoutClientModuleNotification().GetCreateForceLogoutDialog());
    EXPECT_EQ(CPlayerDetailsNotification().GetPromoAvatarStage(), -1);
    EXPECT_EQ(CPokerRequestUrlsNotification().GetModuleCode(), -1);
    EXPECT_TRUE(CPokerApplySettingsNotification().GetDeviceCategoryEnabled());

    // A derived class keeps its base's fields and defaults.
    CPanicButtonConfigurationNotification panic;
    EXPECT_TRUE(panic.GetShowOnCreate());
    EXPECT_FALSE(panic.GetIsEnabled());
    EXPECT_EQ(panic.GetSelfExcludeTime(), 0);
}

TEST(SessionMessagesTest, TypeNamesCarryTheirLengthAndTheMostDerivedClass)
{
    struct Case
    {
        const RIraviShareCommunication* message;
        const char* name;
    };
    const CPokerSettingsServerUpdateNotification derived;
    const CPokerApplySettingsNotification base;
    const CPokerApplySettingWriteData write;
    const CRGSessionExtendedNotification extended;
    const Case cases[] = {
        {&derived, "38CPokerSettingsServerUpdateNotification"},
        {&base, "31CPokerApplySettingsNotification"},
        {&write, "27CPokerApplySettingWriteData"},
        {&extended, "30CRGSessionExtendedNotification"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message->GetNotificationIDStr(), c.name);
}

TEST(SessionMessagesTest, MapsReplaceByKeyAndCopyOnlyWhatIsMissing)
{
    CPokerShowLobbyDialog dialog;
    dialog.AddDialogParam("k", "a");
    dialog.AddDialogParam("k", "a2");
    EXPECT_EQ(dialog.GetDialogParam("k"), "a2");
    EXPECT_EQ(dialog.GetDialogParam("absent"), "");
    dialog.CopyDialogParams({{"k", "b"}, {"m", "c"}});
    EXPECT_EQ(dialog.GetDialogParamsMap(), (PokerMessageClass::TStringMap{{"k", "a2"}, {"m", "c"}}));

    CPokerRequestUrlsNotification urls;
    urls.InsertUrlId("URLID_a", false, 0);
    urls.InsertUrlId("URLID_b", true, 3);
    ASSERT_EQ(urls.GetUrlIdPacks().size(), 2u);
    EXPECT_EQ(urls.GetUrlIdPacks()[1].m_sUrlId, "URLID_b");
    EXPECT_TRUE(urls.GetUrlIdPacks()[1].m_bRuntimeIssuer);
    EXPECT_EQ(urls.GetUrlIdPacks()[1].m_iUrlIndex, 3);
    urls.ClearUrlIdPacks();
    EXPECT_TRUE(urls.GetUrlIdPacks().empty());
}

TEST(SessionMessagesTest, ReleasingTheLastPointerReleasesTheNestedMessage)
{
    CPokerSharedPointer<RIraviShareCommunication> nested(new CHandlePokerReconnectionNotification());
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPokerNotifications(592), EPokerModules(0), 0));
    dialog->SetDialogNotificationData(nested);
    EXPECT_EQ(nested.UseCount(), 2);
    dialog = CPokerSharedPointer<CCreatePokerDialogNotification>();
    EXPECT_EQ(nested.UseCount(), 1);
}

TEST(SessionMessagesTest, CasinoSwitchCarriesNoCredentials)
{
    CLoginSupportedCasino casino;
    casino.SetCasinoName("north");
    casino.SetPassword("hunter2");
    casino.SetLoginVars({{"username", "alice"}, {"Password", "hunter2"}, {"user_pwd", "x"}, {"clientSecret", "y"},
                         {"tempToken", "T-1"}});
    CReconnectToAnotherCasinoNotification reconnect;
    reconnect.SetSupportedCasino(casino);
    CAutoLoginToAnotherCasinoNotification autoLogin;
    autoLogin.SetLoginToCasino(casino);
    for (const CLoginSupportedCasino* carried : {&reconnect.GetSupportedCasino(), &autoLogin.GetLoginToCasino()}) {
        EXPECT_EQ(carried->GetCasinoName(), "north");
        EXPECT_EQ(carried->GetPassword(), "");
        EXPECT_EQ(carried->GetLoginVars(),
                  (std::map<std::string, std::string>{{"tempToken", "T-1"}, {"username", "alice"}}));
    }
}

TEST(SessionMessagesTest, ConnectionInactivityAndCaptchaClassesOfEveryFamily)
{
    // The server-time read and the captcha answer the session uses are the
    // store's data classes, with their ids.
    CPokerSharedPointer<CPokerServerTimeReadData> time(CPokerServerTimeReadData::Construct(EPokerModules(3), 7));
    EXPECT_EQ(time->GetReadDataID(), EPRD_SERVER_TIME);
    CPokerSharedPointer<CSendCaptchaResolutionRequest> captcha(
        CSendCaptchaResolutionRequest::Construct(EPokerModules(2114), 9));
    EXPECT_EQ(captcha->GetSendDataID(), EPSD_CAPTCHA_RESOLUTION);
    captcha->SetCaptchaID(1234567890123LL);
    EXPECT_EQ(captcha->GetCaptchaID(), 1234567890123LL);

    CPokerTimeZoneChangedNotification zone;
    EXPECT_TRUE(zone.IsServerTimeZone());
    CHandlePokerDisconnectionReloginNotification relogin;
    EXPECT_FALSE(relogin.IsLoggedIn());
    EXPECT_FALSE(relogin.GetForceLogout());
}

TEST(SessionMessagesTest, RegulationRequestsCarryTheirFields)
{
    auto extend = Made<CPokerSendRGExtendLogoutRequest>(EPokerSendData(14), EPokerModules(2074), 1);
    EXPECT_EQ(extend->GetSendDataID(), EPokerSendData(14));
    EXPECT_FALSE(extend->GetExtendSession());
    extend->SetSessionCode(5000000000LL);
    EXPECT_EQ(extend->GetSessionCode(), 5000000000LL);
    EXPECT_EQ(CTerminateGamblingSessionNotification().GetTerminateGamblingSessionType(), -1);
    CReadSelfExclusionData read;
    EXPECT_EQ(read.GetReadDataID(), EPokerReadData(0));
    EXPECT_FALSE(read.GetSelfExclusionData().m_bReceived);
}
