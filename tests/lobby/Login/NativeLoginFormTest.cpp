// The native login form: its field rules, the form data's page states, and
// the remembered credentials in the real secret service.
#include "tests/lobby/Login/LoginTestSupport.h"

#include "platform/AppDataFolder.h"
#include "platform/SecureStorage.h"
#include "tests/support/CTestPki.h"
#include "tests/support/CTestSecretService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace login_test;

namespace {

constexpr const char* kLimits = R"(<param name="native.login.enabled">true</param>
<param name="native.login.parameters">
  <param name="usernameMinLength">3</param>
  <param name="usernameMaxLength">8</param>
  <param name="usernameAllowedSymbols">abcdefghijklmnopqrstuvwxyz0123456789</param>
  <param name="passwordMinLength">4</param>
  <param name="passwordMaxLength">10</param>
  <param name="passwordAllowedSymbols"></param>
  <param name="loginType">1</param>
  <param name="birthdayValidation">true</param>
  <param name="rememberPasswordVisible">true</param>
  <param name="casinoSupportEmail">help@example.test</param>
</param>)";

struct SFormCase
{
    const char* name;
    const char* config;
    QString user, password, day, month, year;
    const char* refusal; // nullptr: the login goes out
    std::map<std::string, std::string> tags;
};

class NativeLoginForm : public ::testing::TestWithParam<SFormCase>
{
};

} // namespace

TEST_P(NativeLoginForm, RefusesWhatItsRulesRefuseAndSendsTheRest)
{
    const SFormCase& c = GetParam();
    helpers_test::ScopedTestConfig config(c.config);
    CTestPki::Instance().TrustTestCaInClient();
    CTestAccountService service;
    ASSERT_TRUE(service.Listen());
    SNativeLogin login(service, "");
    login.gui->slotLogin(c.user, c.password, c.day, c.month, c.year);
    if (c.refusal) {
        ASSERT_EQ(login.recorder.DialogTexts(), std::vector<std::string>{c.refusal});
        auto dialog = PokerStaticCast<CCreatePokerDialogNotification>(login.recorder.All(EPN_CREATE_POKER_DIALOG)[0]);
        if (!c.tags.empty())
            EXPECT_EQ(dialog->GetTags(), c.tags);
        EXPECT_FALSE(login.gui->HasPendingRequest(CLoginWindowGUI::kLoginRequest));
        EXPECT_FALSE(login.form.GetSignInAnimationActive());
    } else {
        EXPECT_TRUE(login.recorder.DialogTexts().empty());
        EXPECT_TRUE(login.gui->HasPendingRequest(CLoginWindowGUI::kLoginRequest));
        EXPECT_TRUE(login.form.GetSignInAnimationActive());
        ASSERT_TRUE(WaitUntil([&] { return service.RequestCount(CTestAccountService::kLoginPath) == 1; }));
        const QUrlQuery form = service.Forms(CTestAccountService::kLoginPath)[0];
        EXPECT_EQ(form.queryItemValue("username"), c.user.trimmed());
        EXPECT_EQ(form.queryItemValue("password"), c.password.trimmed());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NativeLoginForm,
    ::testing::Values(
        SFormCase{"unconfigured_sensible_name", "", "Zoë O'Neil", "pa ss", "", "", "", nullptr, {}},
        SFormCase{"unconfigured_empty_user", "", "  ", "pw", "", "", "", "native_login_invalid_username_length_txt",
                  {{"@minLength", "1"}, {"@maxLength", "254"}}},
        SFormCase{"unconfigured_empty_password", "", "ann", "", "", "", "",
                  "native_login_invalid_password_min_max_length_txt", {}},
        SFormCase{"short_user", kLimits, "ab", "pass", "1", "2", "1990", "native_login_invalid_username_length_txt",
                  {{"@minLength", "3"}, {"@maxLength", "8"}}},
        SFormCase{"user_bad_character", kLimits, "Ann", "pass", "1", "2", "1990",
                  "native_login_username_invalid_characters_txt", {{"@errorCode", "0"}}},
        SFormCase{"password_no_allowed_set", kLimits, "ann", "pass", "1", "2", "1990",
                  "native_login_password_invalid_characters_txt", {}},
        SFormCase{"thirtieth_february", kLimits, "ann", "pass", "30", "2", "1990", "native_login_invalid_birthdate_txt",
                  {}},
        SFormCase{"non_numeric_day", kLimits, "ann", "pass", "x", "2", "1990", "native_login_invalid_birthdate_txt",
                  {}}),
    [](const ::testing::TestParamInfo<SFormCase>& info) { return std::string(info.param.name); });

TEST(NativeLoginFormData, KindChoiceIsExclusiveAndSignalsInOrder)
{
    CLoginWindowData data;
    EXPECT_TRUE(data.GetEmailVisible());
    EXPECT_FALSE(data.GetUsernameChecked() || data.GetNicknameChecked() || data.GetEmailChecked());

    std::vector<std::string> order;
    QObject::connect(&data, &CLoginWindowData::signalUsernameCheckedChanged, [&] { order.push_back("user"); });
    QObject::connect(&data, &CLoginWindowData::signalNicknameCheckedChanged, [&] { order.push_back("nick"); });
    QObject::connect(&data, &CLoginWindowData::signalEmailCheckedChanged, [&] { order.push_back("mail"); });
    data.SetUsernameChecked(true);
    data.SetNicknameChecked(true);
    order.clear();
    emit data.signalEmailChecked();
    EXPECT_EQ(order, (std::vector<std::string>{"user", "nick", "mail"}));
    EXPECT_TRUE(data.GetEmailChecked());
    EXPECT_FALSE(data.GetUsernameChecked() || data.GetNicknameChecked());
    order.clear();
    emit data.signalEmailChecked();
    EXPECT_TRUE(order.empty());

    int forgot = 0, change = 0, text = 0;
    QObject::connect(&data, &CLoginWindowData::signalForgotPasswordActiveChanged, [&] { ++forgot; });
    QObject::connect(&data, &CLoginWindowData::signalChangePasswordActiveChanged, [&] { ++change; });
    QObject::connect(&data, &CLoginWindowData::signalUsernameTextChanged, [&] { ++text; });
    data.SetForgotPasswordActive(true);
    emit data.signalShowInitialLoginPage();
    EXPECT_EQ(forgot, 2);
    EXPECT_EQ(change, 0);
    data.SetUsernameText("a");
    data.SetUsernameText("a");
    EXPECT_EQ(text, 1);
}

TEST(NativeLoginCredentials, RememberedOnlyAfterTheServiceAcceptedThemAndReadBack)
{
    if (!CTestSecretService::ToolsInstalled())
        GTEST_SKIP() << "no secret service programs on this machine";
    ASSERT_TRUE(CTestSecretService::Instance().Start()) << CTestSecretService::Instance().Error().toStdString();
    QTemporaryDir data;
    platform::SetAppDataFolderOverride(data.path());
    helpers_test::ScopedTestConfig config(R"(<param name="native.login.enabled">true</param>
<param name="native.login.parameters">
  <param name="loginType">1</param>
  <param name="rememberPasswordVisible">true</param>
</param>)");
    CTestPki::Instance().TrustTestCaInClient();
    CTestAccountService service;
    ASSERT_TRUE(service.Listen());
    service.AddAccount("zoë", {"pässwörd"});
    const std::string casino = "casino" + std::to_string(QCoreApplication::applicationPid());

    {
        SNativeLogin refused(service, casino);
        refused.form.SetRememberPasswordChecked(true);
        refused.gui->slotLogin("zoë", "wrong", {}, {}, {});
        ASSERT_TRUE(WaitUntil([&] { return refused.recorder.Count(EPN_CREATE_POKER_DIALOG) == 1; }));
    }
    {
        // Nothing was kept from the refused attempt.
        SNativeLogin fresh(service, casino);
        EXPECT_TRUE(fresh.form.GetUsernameText().isEmpty());
        fresh.form.SetRememberPasswordChecked(true);
        fresh.gui->slotLogin("zoë", "pässwörd", {}, {}, {});
        ASSERT_TRUE(WaitUntil([&] { return fresh.Logins().size() == 1; }));
    }
    SNativeLogin next(service, casino);
    EXPECT_EQ(next.form.GetUsernameText(), QStringLiteral("zoë"));
    EXPECT_EQ(next.form.GetPasswordText(), QStringLiteral("pässwörd"));
    EXPECT_TRUE(next.form.GetRememberPasswordChecked());
    EXPECT_TRUE(next.form.GetUsernameChecked());
    // Kept in the secret service, not in a file of ours.
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::Files).isEmpty());
    platform::SetAppDataFolderOverride(QString());
}
