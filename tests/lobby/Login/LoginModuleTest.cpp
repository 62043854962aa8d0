// The login module between its parent and its controller, and the portal
// page's messages.
#include "tests/lobby/Login/LoginTestSupport.h"

#include "lobby/Login/CLoginWindow.h"
#include "lobby/Login/CLoginWindowMacOSGUI.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Htcmd/CPokerHtcmdNotification.h"
#include "tests/PokerCommon/Core/ModuleTreeFixtures.h"
#include "tests/support/CTestPki.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace login_test;

namespace {

// Runs the controller's commands in place instead of on the lobby's thread.
class CSyncLoginWindow : public CLoginWindow
{
public:
    using CLoginWindow::CLoginWindow;
    bool ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication>) override { return true; }
};

CPokerSharedPointer<RIraviShareCommunication> Plain(int id, EPokerModules sender = EPokerModules(0))
{
    return coretest::MakeNotification(id, sender);
}

} // namespace

TEST(LoginModule, NativeFormOnlyForTheLoginTypeAndOneControllerAtATime)
{
    helpers_test::ScopedTestConfig config("<param name=\"native.login.enabled\">true</param>");
    coretest::CTestRoot parent;
    CSyncLoginWindow login(nullptr, EPM_LOGIN);
    login.Create();
    ASSERT_NE(qobject_cast<CLoginWindowNativeGUI*>(login.GetController()), nullptr);
    CLoginWindowGUI* first = login.GetController();
    login.Create();
    EXPECT_EQ(login.GetController(), first);

    // The register-now page always opens in the portal window.
    CSyncLoginWindow registerNow(nullptr, EPokerModules(4));
    registerNow.Create();
    EXPECT_NE(qobject_cast<CLoginWindowMacOSGUI*>(registerNow.GetController()), nullptr);
}

TEST(LoginModule, CreateOrderSubscribesAndAfterALogoutSkipsTheUpdateCheck)
{
    for (const bool postLogout : {false, true}) {
        SCOPED_TRACE(postLogout);
        coretest::CTestRoot parent;
        // A module whose parent is the recording root.
        struct CRooted : CSyncLoginWindow
        {
            CRooted(RIraviObject* root) : CSyncLoginWindow(nullptr, EPM_LOGIN) { m_pParent = root; }
        } rooted(&parent);
        auto create = CreateOrder("https://localhost/login", "https://localhost/pasapi");
        PokerStaticCast<CPokerCreateLoginNotification>(create)->SetPostLogout(postLogout);
        rooted.HandleNotification(create);
        const auto subscriptions = parent.Subscriptions();
        EXPECT_EQ(subscriptions.count(EPokerNotifications(788)), 1u);
        EXPECT_EQ(subscriptions.count(EPokerNotifications(825)), 1u);
        EXPECT_EQ(subscriptions.count(EPokerNotifications(147)), postLogout ? 0u : 1u);
        EXPECT_TRUE(rooted.GetPostLogout() == postLogout);
        // The update checker (when made) lets the login go on up the tree.
        const auto received = parent.Received();
        EXPECT_EQ(std::count(received.begin(), received.end(), EPokerNotifications(147)), postLogout ? 0 : 1);
        rooted.Destroy();
        EXPECT_EQ(parent.Subscriptions().count(EPokerNotifications(788)), 0u);
        EXPECT_EQ(rooted.GetController(), nullptr);
    }
    // The controllers' queued create events run after their modules are gone
    // and report to nobody.
    PumpEvents(20);
}

TEST(LoginModule, ControllerCommandsBecomeTheGameLoginAndTheirNotifications)
{
    coretest::CTestRoot parent;
    coretest::SJournal journal;
    // The lobby module between the root and the login module.
    CPokerSharedPointer<coretest::CTestModule> lobby(new coretest::CTestModule(&parent, EPM_LOBBY_WIDGET, journal));
    CSyncLoginWindow login(lobby.get(), EPM_LOGIN);

    auto* data = CPokerLoginDataNotification::Construct(EPokerNotifications(162), EPokerModules(0), 0);
    data->SetNickOrUsername("nick");
    data->SetLoginToken("temp-token");
    data->SetUsernameLogin(false);
    data->SetRealMode(true);
    login.Command(CPokerSharedPointer<RIraviShareCommunication>(data), false);
    EXPECT_EQ(parent.DataCalls(), std::vector<std::string>{"SendData:CPokerLoginSendData"});
    EXPECT_EQ(lobby->GetSubscriptions()[EPN_HANDLE_POKER_LOGIN], std::set<EPokerModules>{EPM_LOGIN});
    login.HandleNotification(Plain(EPN_HANDLE_POKER_LOGIN));
    lobby->HandleUnsubscribers();
    EXPECT_EQ(lobby->GetSubscriptions().count(EPN_HANDLE_POKER_LOGIN), 0u);

    // Forgot password counts as a cancelled login: 176, then 161.
    login.Command(Plain(EPN_OPEN_FORGOT_PASSWORD), false);
    const auto received = parent.Received();
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[received.size() - 2], EPN_OPEN_FORGOT_PASSWORD);
    EXPECT_EQ(received.back(), EPokerNotifications(161));
}

TEST(LoginModule, GameLoginCarriesTheNameInTheRightField)
{
    for (const bool usernameLogin : {true, false}) {
        struct CParent : coretest::CTestModule
        {
            using coretest::CTestModule::CTestModule;
            void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override { sent = p; }
            CPokerSharedPointer<RIraviShareCommunication> sent;
        };
        coretest::CTestRoot root;
        coretest::SJournal journal;
        CPokerSharedPointer<CParent> lobby(new CParent(&root, EPM_LOBBY_WIDGET, journal));
        CParent& parent = *lobby;
        CSyncLoginWindow login(lobby.get(), EPM_LOGIN);
        login.SendPokerLogin(usernameLogin, "ann", "tok", true);
        ASSERT_TRUE(parent.sent);
        auto sent = PokerStaticCast<CPokerLoginSendData>(parent.sent);
        EXPECT_EQ(sent->GetUsername(), usernameLogin ? "ann" : "");
        EXPECT_EQ(sent->GetNickname(), usernameLogin ? "" : "ann");
        EXPECT_EQ(sent->GetTempToken(), "tok");
        EXPECT_EQ(sent->IsUsernameLogin(), usernameLogin);
    }
}

// --- the portal page's messages -------------------------------------------------------------

namespace {

class CRecordingPortal : public CLoginWindowGUI
{
public:
    using CLoginWindowGUI::CLoginWindowGUI;
    void SendPing() override { ++pings; }
    void SendCommandToBrowser(const QString& script) override { scripts.push_back(script); }
    void RefreshLoginPage() override {}
    void HandleResizeBrowserRequest(const QString& size) override { resized.push_back(size); }
    void SetEncryptedData(const std::string& data) override { stored = data; }
    std::string GetDecryptedData() override { return stored; }

    void Send(std::map<std::string, std::string> message)
    {
        slotHTCMDCommandReceived(QSharedPointer<std::map<std::string, std::string>>::create(message));
    }

    int pings = 0;
    std::vector<QString> scripts;
    std::vector<QString> resized;
    std::string stored;
};

} // namespace

TEST(LoginPortalBridge, RepliesAreWrittenInTheirExactForm)
{
    struct SCase
    {
        std::map<std::string, std::string> message;
        QString script;
    } cases[] = {
        {{{"classId", "23"}, {"username", "ann"}}, "handleMessage({jsonMessage:{username:'ann',classId:23}})"},
        {{{"classId", "23"},
          {"username", "a"},
          {"password", "p'q"},
          {"realmode", "1"},
          {"logintype", "2"},
          {"rememberpassword", "true"}},
         "handleMessage({jsonMessage:{rememberPassword:'true',loginType:'2',realMode:'1',password:'p\\'q',username:'a',"
         "classId:23}})"},
        {{{"classId", "26"}, {"size", "large"}}, "handleMessage({jsonMessage:{classId:27,height:'large',width:'large'}})"},
        {{{"classId", "21"}}, "handleMessage({jsonMessage:{classId:21}})"},
    };
    for (const SCase& c : cases) {
        CCommandRecorder recorder;
        CRecordingPortal portal(&recorder);
        portal.Send(c.message);
        ASSERT_EQ(portal.scripts.size(), 1u);
        EXPECT_EQ(portal.scripts[0], c.script);
    }
}

TEST(LoginPortalBridge, TokenMessagesLogInAndUnknownClassesGoUpAsCommands)
{
    CCommandRecorder recorder;
    CRecordingPortal portal(&recorder);
    portal.Send({{"classId", "7"}, {"nickname", "nick"}, {"temptoken", "t1"}, {"realMode", "true"}});
    portal.Send({{"classId", "99"}, {"Command", "openCashier"}});
    portal.Send({{"classId", "25"}, {"ExternalSessionToken", ""}});
    portal.Send({{"classId", "25"}, {"ExternalSessionToken", "ext-1"}});

    const auto logins = recorder.All(162);
    ASSERT_EQ(logins.size(), 1u);
    auto login = PokerStaticCast<CPokerLoginDataNotification>(logins[0]);
    EXPECT_EQ(login->GetNickOrUsername(), "nick");
    EXPECT_FALSE(login->GetUsernameLogin());
    EXPECT_FALSE(login->GetRealMode()); // only "1" means real money
    ASSERT_EQ(recorder.Count(EPN_POKER_HTCMD), 1u);
    EXPECT_EQ(PokerStaticCast<CPokerHtcmdNotification>(recorder.All(EPN_POKER_HTCMD)[0])->GetHtcmdData().at("Command"),
              "openCashier");
    // An empty session token never replaces a kept one.
    const auto sessions = recorder.All(58);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(PokerStaticCast<CThirdPartyLoginDataNotification>(sessions[0])->GetDataValue("ExternalSessionToken"),
              "ext-1");
}

TEST(LoginPortalBridge, SecureStorageCommandsKeepOneJsonObject)
{
    CCommandRecorder recorder;
    CRecordingPortal portal(&recorder);
    portal.stored = "{\"a\":\"b\"}";
    portal.Send({{"Command", "setEncryptedData"}, {"key", "k"}, {"data", "v\"1"}});
    EXPECT_EQ(portal.stored, "{\"a\":\"b\",\"k\":\"v\\\"1\"}");
    portal.Send({{"Command", "getEncryptedData"}, {"key", "missing"}});
    EXPECT_TRUE(portal.scripts.empty());
    portal.Send({{"Command", "getEncryptedData"}, {"key", "k"}});
    ASSERT_EQ(portal.scripts.size(), 1u);
    EXPECT_EQ(portal.scripts[0], "QVSecureStorageHandler.processEncryptedData(\"k\",\"v\\\"1\");");
}

TEST(LoginController, HideOrdersNeverWaitForEver)
{
    helpers_test::ScopedTestConfig config("<param name=\"login.hide.wait.ms\">200</param>");
    CCommandRecorder recorder;
    CRecordingPortal portal(&recorder);
    // On the GUI thread itself the hide runs at once.
    portal.Command(Plain(EPN_HIDE_MODULE), true);
    // From the module's thread while the GUI thread does not answer: the wait
    // ends at its limit instead of holding the module thread.
    std::atomic<bool> returned{false};
    std::thread module([&] {
        portal.Command(Plain(EPN_HIDE_MODULE), true);
        returned = true;
    });
    module.join();
    EXPECT_TRUE(returned);
    // The hide still happens once the GUI thread runs.
    QCoreApplication::sendPostedEvents(&portal);
}

TEST(LoginController, PingCycleSendsOneEndsWithShowAndIgnoresRestarts)
{
    struct CShowCounting : CRecordingPortal
    {
        using CRecordingPortal::CRecordingPortal;
        void Show() override { ++shows; }
        int shows = 0;
    };
    CCommandRecorder recorder;
    CShowCounting portal(&recorder);
    portal.Create();
    portal.Create(); // a second create keeps the timer and reports again
    EXPECT_EQ(recorder.Count(EPN_GUI_INITIALIZED), 2u);
    QTimer* timer = portal.GetPingTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 15000);

    portal.Send({{"classId", "3"}}); // page loaded
    portal.Send({{"classId", "2"}}); // a ping request while the cycle runs
    EXPECT_EQ(portal.pings, 1);
    EXPECT_TRUE(timer->isActive());
    // With no retries allowed, the cycle's end stops it and shows the window.
    portal.slotPingTimerTriggered();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(portal.pings, 1);
    EXPECT_EQ(portal.shows, 1);
    EXPECT_EQ(portal.GetPingCount(), 0);
}
