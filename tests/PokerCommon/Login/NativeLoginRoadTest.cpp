// The native login road end to end: the form's credentials go to the loopback
// HTTPS account service, its temporary token comes back through the login
// module as the game login, and the central handler's login request carries it
// to the loopback game server.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "lobby/Login/CLoginWindowData.h"
#include "lobby/Login/CLoginWindow.h"
#include "lobby/Login/CLoginWindowNativeGUI.h"
#include "notifications/Downtime/CPokerCreateLoginNotification.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/support/CTestAccountService.h"

#include "channel/poker_login_request.pb.h"

#include <gtest/gtest.h>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

// The lobby between the login module and the central handler. The handler's
// own send-data row for the game login belongs to the session flow; until it
// is wired, the lobby hands the login to the request builder that row calls.
class CLobbyStandIn : public CPokerModule
{
public:
    CLobbyStandIn(CCommonHandler* handler) : CPokerModule(handler, EPM_LOBBY_WIDGET, 0, false), m_pHandler(handler) {}
    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) override { HandleGuiCommand(p); }
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        const auto* data = dynamic_cast<const RIraviSendData*>(p.get());
        if (data && data->GetSendDataID() == EPSD_POKER_LOGIN)
            m_pHandler->SendPokerLoginRequest(p);
    }

private:
    CCommonHandler* m_pHandler;
};

// Runs the controller's commands in place (no lobby thread here).
class CSyncLoginWindow : public CLoginWindow
{
public:
    using CLoginWindow::CLoginWindow;
    bool ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication>) override { return true; }
};

class NativeLoginRoad : public CPeerHandlerFixture
{
};

} // namespace

TEST_F(NativeLoginRoad, FormToAccountServiceToGameServer)
{
    helpers_test::ScopedTestConfig config("<param name=\"native.login.enabled\">true</param>");
    ASSERT_TRUE(StartConnected());
    CTestAccountService accounts;
    ASSERT_TRUE(accounts.Listen());
    accounts.AddAccount("ann", {"pässword"});

    CPokerSharedPointer<CLobbyStandIn> lobby(new CLobbyStandIn(m_pHandler));
    CPokerSharedPointer<CSyncLoginWindow> login(new CSyncLoginWindow(lobby.get(), EPM_LOGIN));
    auto* create = CPokerCreateLoginNotification::Construct(EPN_POKER_CREATE_LOGIN, EPM_LOBBY_WIDGET, 0);
    create->SetLoginAndGetTokenUrl(accounts.LoginUrl().toStdString());
    create->SetLoginPasApiUrl(accounts.ApiBaseUrl().toStdString());
    create->SetLoginParams({{"casinoname", "road"}});
    create->SetPostLogout(true);
    login->HandleNotification(CPokerSharedPointer<RIraviShareCommunication>(create));
    auto* gui = qobject_cast<CLoginWindowNativeGUI*>(login->GetController());
    ASSERT_NE(gui, nullptr);
    QCoreApplication::sendPostedEvents(gui);
    CLoginWindowData form;
    gui->SetFormData(&form);

    gui->slotLogin("ann", "pässword", {}, {}, {});
    ASSERT_TRUE(WaitUntil([&] { return !ReceivedByPeer<gen::PokerLoginRequest>(60108).empty(); }));
    const auto requests = ReceivedByPeer<gen::PokerLoginRequest>(60108);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(accounts.IssuedTokens().size(), 1u);
    EXPECT_EQ(requests[0].temp_token(), accounts.IssuedTokens()[0].second.toStdString());
    EXPECT_EQ(requests[0].username_or_nickname(), "ann");
    EXPECT_TRUE(requests[0].username_login());
    EXPECT_TRUE(requests[0].real_mode());
    login->Destroy();
}
