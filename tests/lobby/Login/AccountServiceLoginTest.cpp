// The login window's account-service requests and replies against the
// loopback HTTPS account service.
#include "tests/lobby/Login/LoginTestSupport.h"

#include "platform/CookieStore.h"
#include "tests/support/CTestPki.h"

#include <QNetworkCookieJar>

#include <gtest/gtest.h>

using namespace login_test;

namespace {

constexpr const char* kNativeConfig = "<param name=\"native.login.enabled\">true</param>\n"
                                      "<param name=\"login.pasApi.request.timeout.ms\">1500</param>\n";

class AccountServiceLogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTestPki::Instance().TrustTestCaInClient();
        ASSERT_TRUE(service.Listen());
        service.AddAccount("ann", {"s3cret pass+word"});
    }

    CPokerSharedPointer<CPokerLoginDataNotification> LoginAndWait(SNativeLogin& login, const QString& user,
                                                                   const QString& password)
    {
        login.gui->slotLogin(user, password, {}, {}, {});
        EXPECT_TRUE(WaitUntil([&] { return !login.gui->HasPendingRequest(CLoginWindowGUI::kLoginRequest); }));
        const auto logins = login.Logins();
        return logins.empty() ? CPokerSharedPointer<CPokerLoginDataNotification>() : logins.back();
    }

    helpers_test::ScopedTestConfig config{kNativeConfig};
    CTestAccountService service;
};

} // namespace

TEST_F(AccountServiceLogin, AcceptedLoginHandsTheIssuedTokenToTheModule)
{
    SNativeLogin login(service);
    const auto data = LoginAndWait(login, "  ann ", "s3cret pass+word");
    ASSERT_TRUE(data);
    ASSERT_EQ(service.IssuedTokens().size(), 1u);
    EXPECT_EQ(data->GetNickOrUsername(), "ann");
    EXPECT_EQ(data->GetLoginToken(), service.IssuedTokens()[0].second.toStdString());
    EXPECT_TRUE(data->GetUsernameLogin());
    EXPECT_TRUE(data->GetRealMode());
    EXPECT_FALSE(login.form.GetSignInAnimationActive());
    EXPECT_TRUE(login.recorder.DialogTexts().empty());

    // The form in order, the password percent-encoded ("+" and space).
    const std::vector<QByteArray> bodies = service.Bodies(CTestAccountService::kLoginPath);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], "responseType=json&serviceType=GamePlay&realMode=1&clientPlatform=download&username=ann&"
                         "password=s3cret%20pass%2Bword&clientType=desktop&casinoname=testcasino&systemId=7");
    // Nothing the server's debug channel got carries the password or token.
    for (const auto& p : login.recorder.All(163)) {
        const std::string text = PokerStaticCast<CSendLoginDebugInfoNotification>(p)->GetDebugMessage();
        EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
        EXPECT_EQ(text.find(service.IssuedTokens()[0].second.toStdString()), std::string::npos) << text;
    }
}

TEST_F(AccountServiceLogin, RefusalsShowTheirTextAndNeverLogIn)
{
    struct SCase
    {
        const char* user;
        STestAccount account;
        const char* text;
    } cases[] = {
        {"wrong", {"other"}, "native_login_incorrect_credentials_txt"},
        {"locked", {"pw", 22, true}, "native_login_account_temp_locked_txt"},
        {"closed", {"pw", 23, true}, "native_login_account_closed_txt"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.user);
        service.AddAccount(c.user, c.account);
        SNativeLogin login(service);
        EXPECT_FALSE(LoginAndWait(login, c.user, "pw"));
        ASSERT_EQ(login.recorder.DialogTexts(), std::vector<std::string>{c.text});
        auto dialog = PokerStaticCast<CCreatePokerDialogNotification>(login.recorder.All(EPN_CREATE_POKER_DIALOG)[0]);
        EXPECT_EQ(int(dialog->GetDialogId()), 2022);
        EXPECT_EQ(dialog->GetTags().count(std::string(c.user) == "wrong" ? "@errorCode" : "@supportMail"), 1u);
    }
    // The locked and closed accounts did get tokens; neither was used.
    EXPECT_EQ(service.IssuedTokens().size(), 2u);
}

TEST_F(AccountServiceLogin, TransportFailuresShowAnErrorAndLeaveTheWayOpen)
{
    struct SCase
    {
        const char* name;
        bool hang;
        int status;
        QByteArray body;
    } cases[] = {{"hung request", true, 0, {}}, {"server error", false, 500, "<html>oops</html>"},
                 {"empty reply", false, 200, {}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        service.SetLoginHangs(c.hang);
        service.SetLoginFailure(c.status, c.body);
        SNativeLogin login(service);
        EXPECT_FALSE(LoginAndWait(login, "ann", "s3cret pass+word"));
        EXPECT_EQ(login.recorder.DialogTexts().size(), 1u);
        EXPECT_FALSE(login.form.GetSignInAnimationActive());

        // The next attempt is not blocked by the failed one.
        service.SetLoginHangs(false);
        service.SetLoginFailure(0, {});
        EXPECT_TRUE(LoginAndWait(login, "ann", "s3cret pass+word"));
    }
}

TEST_F(AccountServiceLogin, DemandedTermsAreShownAcceptedAndTheLoginReplayed)
{
    STestAccount account{"pw"};
    account.demandTerms = true;
    service.AddAccount("tom", account);
    SNativeLogin login(service);
    EXPECT_FALSE(LoginAndWait(login, "tom", "pw"));
    ASSERT_TRUE(WaitUntil([&] { return login.recorder.Count(EPN_CREATE_POKER_DIALOG) == 1; }));
    auto terms = PokerStaticCast<CCreatePokerDialogNotification>(login.recorder.All(EPN_CREATE_POKER_DIALOG)[0]);
    EXPECT_EQ(int(terms->GetDialogId()), 2115);
    EXPECT_EQ(terms->GetDialogText(), "The terms of play.");
    EXPECT_EQ(login.gui->GetTermVersionReference(), "tc-7");

    // The player agrees: the dialog manager's 788 reaches the controller.
    login.gui->Command(CPokerSharedPointer<RIraviShareCommunication>(
                           CTermsAndConditionsNotification::Construct(EPokerNotifications(788), EPokerModules(0), 0)),
                       true);
    ASSERT_TRUE(WaitUntil([&] { return login.Logins().size() == 1; }));
    const auto validations = service.Forms("/pasapi/ValidateLoginSession.php");
    ASSERT_EQ(validations.size(), 1u);
    EXPECT_EQ(validations[0].queryItemValue("termVersionReference"), "tc-7");
    EXPECT_EQ(validations[0].queryItemValue("accept"), "1");
    EXPECT_EQ(service.RequestCount(CTestAccountService::kLoginPath), 2);
}

TEST_F(AccountServiceLogin, DemandedPasswordChangeOpensItsPage)
{
    STestAccount account{"pw"};
    account.demandPasswordChange = true;
    service.AddAccount("pat", account);
    SNativeLogin login(service);
    EXPECT_FALSE(LoginAndWait(login, "pat", "pw"));
    EXPECT_TRUE(login.form.GetChangePasswordActive());
}

TEST_F(AccountServiceLogin, DemandedBirthDateIsValidatedOrAskedFor)
{
    STestAccount account{"pw"};
    account.demandBirthday = true;
    service.AddAccount("bea", account);
    {
        // No birth date given: the player is asked, nothing empty is sent.
        SNativeLogin login(service);
        EXPECT_FALSE(LoginAndWait(login, "bea", "pw"));
        EXPECT_EQ(login.recorder.DialogTexts(), std::vector<std::string>{"native_login_birthdate_required_txt"});
        EXPECT_EQ(service.RequestCount("/pasapi/ValidateLoginSession.php"), 0);
    }
    helpers_test::ScopedTestConfig withBirthday(std::string(kNativeConfig) + R"(<param name="native.login.parameters">
  <param name="birthdayValidation">true</param>
</param>)");
    SNativeLogin login(service);
    login.gui->slotLogin("bea", "pw", "7", "3", "1990");
    ASSERT_TRUE(WaitUntil([&] { return login.Logins().size() == 1; }));
    const auto validations = service.Forms("/pasapi/ValidateLoginSession.php");
    ASSERT_EQ(validations.size(), 1u);
    EXPECT_EQ(validations[0].queryItemValue("birthdate"), "1990-3-7");
}

TEST_F(AccountServiceLogin, ServiceCookiesKeepTheirOwnAttributes)
{
    helpers_test::ScopedTestConfig cookies(std::string(kNativeConfig) +
                                           "<param name=\"login.pasApi.cookies.save.on.disk\">true</param>");
    QNetworkCookieJar jar;
    platform::SetClientCookieJar(&jar);
    SNativeLogin login(service);
    ASSERT_TRUE(LoginAndWait(login, "ann", "s3cret pass+word"));
    const QList<QNetworkCookie> stored = jar.cookiesForUrl(QUrl(service.ApiBaseUrl()));
    platform::SetClientCookieJar(nullptr);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].name(), "pas_login");
    EXPECT_EQ(stored[0].value(), "ann");
    EXPECT_TRUE(stored[0].isHttpOnly());
    EXPECT_TRUE(stored[0].isSecure());
}

TEST_F(AccountServiceLogin, CredentialsNeverTravelOverPlainHttp)
{
    CTestHttpServer plain;
    ASSERT_TRUE(plain.Listen());
    plain.SetResponse("/login", 200, "{}");
    CCommandRecorder recorder;
    CLoginWindowNativeGUI gui(&recorder);
    gui.Command(CreateOrder(plain.Url("/login"), plain.Url("/pasapi")), true);
    QCoreApplication::sendPostedEvents(&gui);
    gui.SendLoginAndGetTempTokenNetworkRequest({{"username", "ann"}, {"password", "pw"}});
    PumpEvents(50);
    EXPECT_EQ(plain.RequestCount("/login"), 0);
    EXPECT_EQ(recorder.Count(EPN_CREATE_POKER_DIALOG), 1u);
}

TEST_F(AccountServiceLogin, LoginFormFollowsTheLoginType)
{
    struct SCase
    {
        std::map<std::string, std::string> params;
        std::vector<std::pair<QString, QString>> expected;
    } cases[] = {
        {{{"username", "a"}, {"password", "p"}, {"type", "3"}}, {{"username", "a"}, {"sessionToken", "p"}}},
        {{{"username", "a"}, {"password", "p"}, {"type", "4"}}, {{"username", "a"}, {"externalToken", "p"}}},
        {{{"username", "a"}, {"password", "p"}, {"type", "03"}}, {{"username", "a"}, {"password", "p"}}},
        {{{"sessionToken", "s"}, {"token", "t"}, {"type", "1"}}, {{"sessionToken", "s"}, {"sessionToken", "t"}}},
        {{{"temptoken", "x"}, {"password", ""}}, {{"password", ""}}},
        {{{"temptoken", "x"}}, {{"sessionToken", "x"}}},
    };
    for (const SCase& c : cases) {
        SNativeLogin login(service);
        const size_t before = service.Forms(CTestAccountService::kLoginPath).size();
        login.gui->SendLoginAndGetTempTokenNetworkRequest(c.params);
        // A second request while the first is under way is dropped.
        login.gui->SendLoginAndGetTempTokenNetworkRequest({{"username", "other"}});
        ASSERT_TRUE(WaitUntil([&] { return !login.gui->HasPendingRequest(CLoginWindowGUI::kLoginRequest); }));
        const auto forms = service.Forms(CTestAccountService::kLoginPath);
        ASSERT_EQ(forms.size(), before + 1);
        auto items = forms.back().queryItems(QUrl::FullyDecoded);
        items.erase(items.begin(), items.begin() + 4);
        items.resize(items.size() - 3); // clientType, casinoname, systemId
        const QList<std::pair<QString, QString>> expected(c.expected.begin(), c.expected.end());
        EXPECT_EQ(items, expected);
        EXPECT_EQ(login.gui->GetLastLoginParameters(), c.params);
    }
}
