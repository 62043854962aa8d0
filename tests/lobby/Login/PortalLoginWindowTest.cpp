// The web portal login window with its page played through the recording
// view: the page's token message logs in only from the operator's origin,
// replies run in the page, and the page's kept text lives in the secret service.
#include "tests/lobby/Login/LoginTestSupport.h"

#include "lobby/Login/CLoginWindowMacOSGUI.h"
#include "lobby/WebViews/CWebScriptBridge.h"
#include "platform/AppDataFolder.h"
#include "tests/support/CTestSecretService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace login_test;

namespace {

struct SPortal
{
    SPortal()
    {
        auto create = CreateOrder("https://accounts.operator.test/login", "https://accounts.operator.test/pasapi");
        PokerStaticCast<CPokerCreateLoginNotification>(create)->SetLoginUrl("https://portal.operator.test/login");
        gui.Command(create, true);
        QCoreApplication::sendPostedEvents(&gui);
        view = static_cast<platform::CRecordingWebView*>(gui.GetWebView());
    }
    void Page(const char* origin, const char* json)
    {
        emit view->signalPageMessage(QUrl(QString::fromLatin1(origin)), true, QString::fromUtf8(json));
    }

    helpers_test::ScopedTestConfig config{"<param name=\"operator-hosts\">operator.test</param>"};
    CCommandRecorder recorder;
    CLoginWindowMacOSGUI gui{&recorder};
    platform::CRecordingWebView* view = nullptr;
};

} // namespace

TEST(PortalLoginWindow, TheOperatorsPageLogsInAndAnotherOriginIsRefused)
{
    SPortal portal;
    ASSERT_NE(portal.view, nullptr);
    ASSERT_EQ(portal.view->Loads().size(), 1u);
    EXPECT_EQ(portal.view->Loads()[0], QUrl("https://portal.operator.test/login"));
    EXPECT_EQ(portal.recorder.Count(EPN_GUI_INITIALIZED), 1u);

    portal.Page("https://evil.test/", R"({"classId":8,"username":"ann","temptoken":"t"})");
    portal.Page("https://portal.operator.test/", R"({"classId":77,"Command":"openCashier"})");
    EXPECT_EQ(portal.recorder.Count(162), 0u);
    EXPECT_EQ(portal.recorder.Count(EPN_POKER_HTCMD), 0u);
    EXPECT_EQ(portal.gui.GetBridge()->RefusedCount(), 2);

    portal.Page("https://portal.operator.test/", R"({"classId":26,"size":"large"})");
    portal.Page("https://portal.operator.test/", R"({"classId":8,"username":"ann","temptoken":"t","realMode":"1"})");
    ASSERT_EQ(portal.recorder.Count(162), 1u);
    auto login = PokerStaticCast<CPokerLoginDataNotification>(portal.recorder.All(162)[0]);
    EXPECT_EQ(login->GetNickOrUsername(), "ann");
    EXPECT_TRUE(login->GetUsernameLogin());
    EXPECT_TRUE(login->GetRealMode());
    ASSERT_FALSE(portal.view->Scripts().empty());
    EXPECT_EQ(portal.view->Scripts().back(), "handleMessage({jsonMessage:{classId:27,height:'large',width:'large'}})");
}

TEST(PortalLoginWindow, ThePagesKeptTextLivesInTheSecretService)
{
    if (!CTestSecretService::ToolsInstalled())
        GTEST_SKIP() << "no secret service programs on this machine";
    ASSERT_TRUE(CTestSecretService::Instance().Start()) << CTestSecretService::Instance().Error().toStdString();
    QTemporaryDir data;
    platform::SetAppDataFolderOverride(data.path());
    {
        SPortal portal;
        portal.Page("https://portal.operator.test/", R"({"Command":"setEncryptedData","key":"device","data":"d-1 ✓"})");
    }
    SPortal later;
    later.Page("https://portal.operator.test/", R"({"Command":"getEncryptedData","key":"device"})");
    ASSERT_FALSE(later.view->Scripts().empty());
    EXPECT_EQ(later.view->Scripts().back(), QStringLiteral("QVSecureStorageHandler.processEncryptedData(\"device\",\"d-1 ✓\");"));
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::Files).isEmpty());
    platform::SetAppDataFolderOverride(QString());
}
