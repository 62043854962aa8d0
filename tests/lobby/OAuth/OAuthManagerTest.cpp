// The OAuth login against a loopback HTTPS account service: PKCE, the state
// check, the code exchange and the user info that completes the login.
#include "lobby/OAuth/COAuthManager.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/CTestPki.h"
#include "tests/support/TestWait.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OAuthManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTestPki::Instance().TrustTestCaInClient();
        ASSERT_TRUE(server.Listen());
        server.SetResponder("/oauth/token", [](const SHttpRecordedRequest&) {
            SHttpScriptedResponse r;
            r.body = R"({"access_token":"acc tok/1","refresh_token":"ref-1"})";
            return r;
        });
        server.SetResponder("/userinfo", [](const SHttpRecordedRequest& request) {
            SHttpScriptedResponse r;
            r.body = request.Header("authorization") == "Bearer acc tok/1"
                         ? R"({"app_metadata":{"idCompte2010":"player7","contactKey":"ck"}})"
                         : "{}";
            return r;
        });
        manager.reset(COAuthManager::Instance());
        SOAuthLoginData data;
        data.sLoginUrl = server.Url("").toStdString();
        data.sClientId = "client-1";
        data.sCallback = "oauth/callback";
        data.sAuthorizeAudience = "aud";
        manager->SetOAuthLoginData(data);
        QObject::connect(manager.get(), &COAuthManager::signalOAuthProcessLogin,
                         [this](QString user, QByteArray token, QString key) {
                             logins.push_back(user + "|" + QString::fromLatin1(token) + "|" + key);
                         });
        QObject::connect(manager.get(), &COAuthManager::signalOAuthLoginError,
                         [this](QString error, QString) { errors.push_back(error); });
    }

    QUrl Callback(const QString& code, const QString& state) const
    {
        return QUrl(QStringLiteral("poker://oauth/callback?code=") + code + QStringLiteral("&state=") + state);
    }

    helpers_test::ScopedTestConfig config{"<param name=\"macos.deeplink.scheme\">poker</param>"};
    CTestHttpServer server{ETestCertKind::Good};
    std::unique_ptr<COAuthManager> manager;
    std::vector<QString> logins;
    std::vector<QString> errors;
};

} // namespace

TEST_F(OAuthManager, EveryLoginPageHasItsOwnVerifierChallengeAndState)
{
    const QUrlQuery first(QUrl(QString::fromLatin1(manager->GenerateLoginURL())));
    const QByteArray verifier = manager->GetCodeVerifier();
    EXPECT_GE(verifier.size(), 59);
    EXPECT_LE(verifier.size(), 87);
    for (const char c : verifier)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << c;
    EXPECT_EQ(first.queryItemValue("code_challenge").toLatin1(),
              QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    EXPECT_EQ(first.queryItemValue("code_challenge_method"), "S256");
    EXPECT_EQ(first.queryItemValue("redirect_uri"), "poker://oauth/callback");
    EXPECT_GE(first.queryItemValue("state").size(), 32);

    const QUrlQuery second(QUrl(QString::fromLatin1(manager->GenerateLoginURL())));
    EXPECT_NE(manager->GetCodeVerifier(), verifier);
    EXPECT_NE(second.queryItemValue("state"), first.queryItemValue("state"));
}

TEST_F(OAuthManager, ACallbackWithAnotherStateIsRefused)
{
    manager->GenerateLoginURL();
    for (const QString& state : {QStringLiteral("forged"), QString()}) {
        manager->HandleDeeplinkCallback(Callback("the-code", state));
        EXPECT_FALSE(manager->HasPendingRequest("oauthTokenRequest"));
    }
    PumpEvents(20);
    EXPECT_EQ(server.RequestCount("/oauth/token"), 0);
    EXPECT_EQ(errors, (std::vector<QString>{"invalid_state", "invalid_state"}));
    EXPECT_TRUE(logins.empty());
}

TEST_F(OAuthManager, TheRightStateExchangesTheCodeOnceAndLogsIn)
{
    const QUrlQuery page(QUrl(QString::fromLatin1(manager->GenerateLoginURL())));
    const QString state = page.queryItemValue("state");
    manager->HandleDeeplinkCallback(Callback("the-code", state));
    ASSERT_TRUE(WaitUntil([&] { return logins.size() == 1; }));
    EXPECT_EQ(logins[0], "player7|acc%20tok%2F1|ck");

    const auto& requests = server.Requests();
    ASSERT_EQ(server.RequestCount("/oauth/token"), 1);
    QUrlQuery form(QString::fromUtf8(requests[0].body));
    EXPECT_EQ(form.queryItemValue("code"), "the-code");
    EXPECT_EQ(form.queryItemValue("grant_type"), "authorization_code");
    EXPECT_EQ(form.queryItemValue("code_verifier").toLatin1(), manager->GetCodeVerifier());

    // The same callback again (a replay) is refused: the state was used up.
    manager->HandleDeeplinkCallback(Callback("the-code", state));
    PumpEvents(20);
    EXPECT_EQ(server.RequestCount("/oauth/token"), 1);
    EXPECT_EQ(errors, std::vector<QString>{"invalid_state"});
}
