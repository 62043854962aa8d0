// The session against loopback game servers: the login road, the heart-beat
// watchdog, drops and reconnects, a refused reconnect, logout, "htcmd"
// commands and take seat. The registry's own session handlers answer the
// servers and call back into the central handler's installed session flow.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"
#include "PokerCommon/Sound/CSoundManager.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Htcmd/CPokerHtcmdNotification.h"
#include "notifications/Session/SessionMessages.h"
#include "notifications/Table/CPokerMainLobbyTableAction.h"
#include "platform/DesktopServices.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestSessionPeer.h"

#include "channel/activity_report_request.pb.h"
#include "channel/client_debug_request.pb.h"
#include "channel/client_trackability_event.pb.h"
#include "channel/error_info.pb.h"
#include "channel/get_poker_temporary_token_request.pb.h"
#include "channel/heart_beat_request.pb.h"
#include "channel/heart_beat_response.pb.h"
#include "channel/join_speed_room_request.pb.h"
#include "channel/poker_login_request.pb.h"
#include "channel/poker_login_response.pb.h"
#include "channel/poker_reconnect_request.pb.h"
#include "channel/poker_reconnect_response.pb.h"
#include "channel/remove_player_settings_request.pb.h"
#include "channel/set_player_settings_request.pb.h"
#include "channel/friends/set_client_settings_request.pb.h"
#include "publisher/register_client_request.pb.h"
#include "publisher/register_logged_in_client_request.pb.h"
#include "publisher/subscribe_container_request.pb.h"
#include "publisher/unsubscribe_container_request.pb.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <random>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

std::vector<int32_t> ClassIdsOf(const CTestGameServer& server, int connection)
{
    std::vector<int32_t> ids;
    for (const SReceivedFrame& frame : server.Frames()) {
        if (frame.connection == connection)
            ids.push_back(frame.classId);
    }
    return ids;
}

std::vector<std::string> DebugTexts(const CTestGameServer& server, const std::string& prefix)
{
    std::vector<std::string> texts;
    for (const SReceivedFrame& frame : server.Frames()) {
        gen::ClientDebugRequest request;
        if (frame.classId == 60004 && request.ParseFromArray(frame.payload.constData(), int(frame.payload.size())) &&
            request.data().rfind(prefix, 0) == 0)
            texts.push_back(request.data());
    }
    return texts;
}

} // namespace

class SessionFlowTest : public CPeerHandlerFixture
{
protected:
    // Starts against [server, second] and waits for the registration answer.
    bool StartSession()
    {
        if (!server.Listen() || !second.Listen())
            return false;
        CServerConfig config = m_pHandler->GetServerConfig();
        config.m_vecServers = {{"localhost", server.Port()}, {"localhost", second.Port()}};
        m_pHandler->SetServerConfig(config);
        InitiateAndSettle();
        return WaitUntil([&] { return m_pHandler->GetClientRegistered(); }, 10000);
    }

    // What the login module sends with the player's temporary token.
    bool LogIn()
    {
        CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerFactory::GetObjectByClassId(60108));
        auto* body = dynamic_cast<gen::PokerLoginRequest*>(request->GetCommonMsg());
        body->set_temp_token("temp-token");
        body->set_username_login(true);
        m_pHandler->GetServerConnection()->Send(request);
        return WaitUntil([&] { return m_pHandler->IsLoggedIn(); }, 10000);
    }

    CTestGameServer& Current() { return second.HasClient() ? second : server; }
    // The client starts at a random server of its list.
    CTestGameServer& First() { return second.AcceptTimes().empty() ? server
                                      : server.AcceptTimes().empty() ? second
                                      : server.AcceptTimes().front() < second.AcceptTimes().front() ? server : second; }
    CTestGameServer& Other(CTestGameServer& one) { return &one == &server ? second : server; }

    // The frames of one class id both servers received, parsed.
    template <class TMessage>
    std::vector<TMessage> Received(int classId)
    {
        std::vector<TMessage> out;
        for (CTestGameServer* peerServer : {&server, &second}) {
            for (const SReceivedFrame& frame : peerServer->Frames()) {
                TMessage message;
                if (frame.classId == classId &&
                    message.ParseFromArray(frame.payload.constData(), int(frame.payload.size())))
                    out.push_back(message);
            }
        }
        return out;
    }

    CTestGameServer second;
    CTestSessionPeer peer{server};
    CTestSessionPeer secondPeer{second};
};

TEST_F(SessionFlowTest, LoginRoadSendsItsRequestsInOrder)
{
    ASSERT_TRUE(StartSession());
    // Before login: a fast-fold pool asked for waits for the session.
    auto pool = CPokerSharedPointer<CCashTable>(new CCashTable());
    pool->SetSpeedMode(true);
    pool->SetTableCode(4401);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetTable(4401, pool);
        holder->AddSpeedCashTable(pool);
    }
    SSpeedTableData wanted;
    wanted.m_llContainerCode = 4401;
    wanted.m_sClientTrackingId = "lobby-7";
    m_pHandler->ProcessOpenSpeedTable(wanted);
    EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 1u);

    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::JoinSpeedRoomRequest>(10063).size() == 1; }));
    // The machine's hardware details are due a while after the login.
    // (registered by the login's handling, which may finish after the join).
    EXPECT_TRUE(WaitUntil([&] { return m_pHandler->GetTimerWorker().IsProcessorExist(EOTOT_CLIENT_SPEC, 60015); }));
    // The road: handshake, registration, login; then the login's own
    // requests in their order: waiting messages, promotion-level messages,
    // bonus list, lobby notification sections, the logged-in registration,
    // what waited for the login, random rewards and badges.
    const std::vector<int32_t> roadIds{60200, 50001, 60108, 60204, 60048, 60050, 60143,
                                       50002, 10063, 60242, 60248, 50100};
    ASSERT_TRUE(WaitUntil([&] {
        const auto ids = ClassIdsOf(First(), 1);
        return std::find(ids.begin(), ids.end(), 50100) != ids.end();
    }));
    std::vector<int32_t> road;
    for (int32_t id : ClassIdsOf(First(), 1)) {
        if (std::find(roadIds.begin(), roadIds.end(), id) != roadIds.end())
            road.push_back(id);
    }
    EXPECT_EQ(road, roadIds);
    const auto registration = Received<gen::RegisterClientRequest>(50001).front();
    EXPECT_EQ(registration.client_platform(), 27);
    EXPECT_TRUE(registration.subscribe_client_services());
    EXPECT_EQ(Received<gen::RegisterLoggedInClientRequest>(50002).front().nick_name(), "nick1");
    const auto join = Received<gen::JoinSpeedRoomRequest>(10063).front();
    EXPECT_EQ(join.container_code(), 4401);
    EXPECT_EQ(join.player_metadata(), "{\"clientTrackingID\":\"lobby-7\"}");
    EXPECT_FALSE(join.has_session_code());
    EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 0u);
}

struct SHeartBeatCase
{
    bool forceReconnect;
};

class HeartBeatWatchdogTest : public SessionFlowTest, public ::testing::WithParamInterface<SHeartBeatCase>
{
};

TEST_P(HeartBeatWatchdogTest, UnansweredBeatsMakeTheConnectionBad)
{
    for (CTestSessionPeer* each : {&peer, &secondPeer}) {
        each->Options().m_sHeartBeatProperties = std::string("{\"requestTime\":40,\"badCount\":3,") +
                                                 "\"badTimeExpiration\":600000,\"enableForceReconnect\":" +
                                                 (GetParam().forceReconnect ? "true}" : "false}");
        each->Options().m_bAnswerHeartBeats = false;
    }
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());

    CTestGameServer& first = First();
    CTestGameServer& next = Other(first);
    if (GetParam().forceReconnect) {
        // Three beats unanswered, then the next run drops the link and the
        // client restores its session on the next server.
        ASSERT_TRUE(WaitUntil([&] { return !ClassIdsOf(next, 1).empty(); }, 10000));
        const auto beats = ClassIdsOf(first, 1);
        EXPECT_EQ(std::count(beats.begin(), beats.end(), 60250), 3);
        EXPECT_EQ(ClassIdsOf(next, 1).front(), 60013);
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetConnectionHealth().GetHeartBeatReconnectRetriesCount(), 1);
    } else {
        // Only reported: the link stays and the beats go on.
        ASSERT_TRUE(WaitUntil([&] { return !DebugTexts(first, "debug_bad_heart_beat_info ").empty(); }, 10000));
        ASSERT_TRUE(WaitUntil([&] {
            const auto ids = ClassIdsOf(first, 1);
            return std::count(ids.begin(), ids.end(), 60250) >= 5;
        }, 10000));
        EXPECT_EQ(next.AcceptedCount(), 0);
        const std::string report = DebugTexts(first, "debug_bad_heart_beat_info ").front();
        EXPECT_NE(report.find("nick1;"), std::string::npos);
        EXPECT_NE(report.find("config[enabled=false;limit=2000;count=3];bad requests[3];"), std::string::npos);
    }
}

TEST_F(SessionFlowTest, AnsweredBeatsKeepTheConnection)
{
    peer.Options().m_sHeartBeatProperties = "{\"requestTime\":20,\"enableForceReconnect\":true,\"badCount\":2}";
    secondPeer.Options().m_sHeartBeatProperties = peer.Options().m_sHeartBeatProperties;
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    CTestGameServer& first = First();
    ASSERT_TRUE(WaitUntil([&] {
        const auto ids = ClassIdsOf(first, 1);
        return std::count(ids.begin(), ids.end(), 60250) >= 10;
    }, 10000));
    EXPECT_EQ(Other(first).AcceptedCount(), 0);
    // Every beat after the first carries the round trip measured before it.
    const auto beats = Received<gen::HeartBeatRequest>(60250);
    EXPECT_TRUE(std::any_of(beats.begin() + 1, beats.end(), [](const auto& beat) { return beat.has_roundtrip_time(); }));
}

INSTANTIATE_TEST_SUITE_P(ForceReconnect, HeartBeatWatchdogTest,
                         ::testing::Values(SHeartBeatCase{true}, SHeartBeatCase{false}));

TEST_F(SessionFlowTest, DropsAtRandomPointsRestoreTheSessionOnTheNextServer)
{
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    std::mt19937 random(12345);
    int sent = 0;
    std::vector<std::string> afterDrops;
    for (int round = 0; round < 8; ++round) {
        CTestGameServer& from = Current();
        CTestGameServer& to = &from == &server ? second : server;
        const int connectionsBefore = to.AcceptedCount();
        // Some traffic, then the drop at a random moment of it.
        for (int i = random() % 4; i > 0; --i)
            m_pHandler->SendDebugToServer("traffic-" + std::to_string(sent++));
        PumpEvents(int(random() % 30));
        from.ResetClients();
        ASSERT_TRUE(WaitUntil([&] { return !m_pHandler->GetServerConnection()->isConnected(); }, 10000));
        // Requests made while the link is down wait for the restored session.
        for (int i = 0; i < 2; ++i) {
            afterDrops.push_back("queued-" + std::to_string(round) + "-" + std::to_string(i));
            m_pHandler->SendDebugToServer(afterDrops.back());
        }
        ASSERT_TRUE(WaitUntil([&] { return to.AcceptedCount() > connectionsBefore; }, 10000)) << round;
        ASSERT_TRUE(WaitUntil([&] { return m_pHandler->GetClientRegistered(); }, 10000)) << round;
        // On the new link: the reconnect request first, the registration after it.
        const std::vector<int32_t> ids = ClassIdsOf(to, to.AcceptedCount());
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), 60013) << round;
        const auto reconnect = std::find(ids.begin(), ids.end(), 60013);
        EXPECT_NE(std::find(reconnect, ids.end(), 50001), ids.end()) << round;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 60200), 0) << round;
        EXPECT_TRUE(m_pHandler->IsLoggedIn());
    }
    ASSERT_TRUE(WaitUntil([&] {
        return DebugTexts(server, "queued-").size() + DebugTexts(second, "queued-").size() >= afterDrops.size();
    }));
    std::vector<std::string> seen = DebugTexts(server, "queued-");
    const std::vector<std::string> more = DebugTexts(second, "queued-");
    seen.insert(seen.end(), more.begin(), more.end());
    std::sort(seen.begin(), seen.end());
    std::sort(afterDrops.begin(), afterDrops.end());
    EXPECT_EQ(seen, afterDrops); // each once: none lost, none doubled
    // Traffic sent before a drop may die with the link but is never doubled.
    std::vector<std::string> traffic = DebugTexts(server, "traffic-");
    const std::vector<std::string> moreTraffic = DebugTexts(second, "traffic-");
    traffic.insert(traffic.end(), moreTraffic.begin(), moreTraffic.end());
    std::sort(traffic.begin(), traffic.end());
    EXPECT_EQ(std::adjacent_find(traffic.begin(), traffic.end()), traffic.end());
    // The reconnect request names the session.
    const auto reconnects = Received<gen::PokerReconnectRequest>(60013);
    ASSERT_FALSE(reconnects.empty());
    EXPECT_EQ(reconnects.front().token(), "session-token-1");
    EXPECT_EQ(reconnects.front().nick_name(), "nick1");
}

TEST_F(SessionFlowTest, RefusedReconnectStartsOverLoggedOut)
{
    peer.Options().m_bAcceptReconnect = false;
    secondPeer.Options().m_bAcceptReconnect = false;
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    // The drop comes once the login road's last request has gone out.
    ASSERT_TRUE(WaitUntil([&] {
        const auto sent = ClassIdsOf(First(), 1);
        return std::find(sent.begin(), sent.end(), 50002) != sent.end();
    }));
    CTestGameServer& next = Other(First());
    First().ResetClients();
    ASSERT_TRUE(WaitUntil([&] {
        const auto ids = ClassIdsOf(next, 1);
        return std::find(ids.begin(), ids.end(), 60200) != ids.end();
    }, 10000));
    ASSERT_TRUE(WaitUntil([&] { return !m_pHandler->IsLoggedIn(); }));
    // The outage reports (60004) may go in between.
    std::vector<int32_t> ids = ClassIdsOf(next, 1);
    ids.erase(std::remove(ids.begin(), ids.end(), 60004), ids.end());
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], 60013);
    EXPECT_EQ(ids[1], 60200);
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_FALSE(holder->IsLoggedIn());
}

TEST_F(SessionFlowTest, LogoutEndsTheSessionLocallyEvenWithoutTheServer)
{
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(m_pHandler->SendPokerLogoutRequest(1));
    EXPECT_FALSE(m_pHandler->IsLoggedIn());
    ASSERT_TRUE(WaitUntil([&] {
        const auto ids = ClassIdsOf(First(), 1);
        return std::find(ids.begin(), ids.end(), 60112) != ids.end();
    }));
    // The login screen asked for when the link opened may still be on its
    // way through the client queue; it must not reach the module below.
    SettleClientQueue();
    // A forced logout keeps the login screen shut until the block is lifted.
    auto* login = new CRecordingModule;
    constexpr EPokerModules kLoginType = EPokerModules(3);
    m_pHandler->RegisterModule(kLoginType, 0, CPokerSharedPointer<RIraviObject>(login));
    m_pHandler->SubscribeForNotification(EPokerNotifications(165), kLoginType, 0);
    m_pHandler->HandleLogOut(true, false);
    m_pHandler->ForceLogin(EPA_HTCMD, {{"Command", "playtournament"}, {"isHtcmd", "true"}});
    EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 1u);
    // Other pushes (a settings update, say) may reach the module too; only
    // the login screen's order counts here.
    const auto loginScreens = [&] {
        size_t count = 0;
        for (size_t i = 0; i < login->Count(); ++i) {
            auto* note = dynamic_cast<CPokerSharedNotification*>(login->At(i).get());
            count += note && int(note->GetNotificationID()) == 165;
        }
        return count;
    };
    PumpEvents(100);
    EXPECT_EQ(loginScreens(), 0u);
    m_pHandler->SetForcedLogoutBlock(false);
    m_pHandler->HandleLogOut(false, false);
    ASSERT_TRUE(WaitUntil([&] { return loginScreens() == 1; }));
    m_pHandler->UnregisterModule(kLoginType, 0);
}

TEST_F(SessionFlowTest, CommandLineAndForwardedDeepLinkOpenTheirTables)
{
    auto pool = CPokerSharedPointer<CCashTable>(new CCashTable());
    pool->SetSpeedMode(true);
    pool->SetTableCode(501);
    auto other = CPokerSharedPointer<CCashTable>(new CCashTable());
    other->SetSpeedMode(true);
    other->SetTableCode(502);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetTable(501, pool);
        holder->AddSpeedCashTable(pool);
        holder->SetTable(502, other);
        holder->AddSpeedCashTable(other);
    }
    m_pHandler->ExecuteCommandlineHTCMD("htcmd:opentablebycode?code=501&clientTrackingID=cmd");
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    // The start command ran once the publisher accepted the registration,
    // before the login: it waited for the login and ran after it.
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::JoinSpeedRoomRequest>(10063).size() == 1; }));
    EXPECT_EQ(Received<gen::JoinSpeedRoomRequest>(10063)[0].container_code(), 501);

    // A link another instance forwarded runs at once now.
    m_pHandler->HandleDeepLink("pokerclient:///opentablebycode?code=502");
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::JoinSpeedRoomRequest>(10063).size() == 2; }));
    EXPECT_EQ(Received<gen::JoinSpeedRoomRequest>(10063)[1].container_code(), 502);
    EXPECT_TRUE(m_pHandler->GetPendingHtcmdCommands().empty());
}

TEST_F(SessionFlowTest, MoneyMovingCommandsFromOutsideWaitForThePlayer)
{
    UseRecordingModuleFactory();
    ASSERT_TRUE(StartSession());
    CTestTopModule* manager = Made(EPM_DIALOG_MANAGER, 0);
    ASSERT_NE(manager, nullptr);
    manager->Clear();
    const std::map<std::string, std::string> play{{"Command", "playtournament"}, {"code", "9"}};

    // From the client itself it goes straight to the login gate.
    m_pHandler->HandleHtcmd(play, EHtcmdOrigin::Client);
    EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 1u);
    m_pHandler->ClearPostponedActions();

    // From a deep link, a page or the command line: a confirmation first,
    // nothing else.
    size_t asked = 0;
    for (EHtcmdOrigin origin : {EHtcmdOrigin::DeepLink, EHtcmdOrigin::WebPage, EHtcmdOrigin::CommandLine}) {
        m_pHandler->HandleHtcmd(play, origin);
        ASSERT_TRUE(manager->WaitFor(++asked));
        EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 0u);
    }
    auto confirmationId = [&](size_t i) {
        auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(manager->At(i).get());
        return dialog ? dialog->GetDialogParams().at("confirmationId") : std::string();
    };
    const std::string first = confirmationId(0);
    EXPECT_FALSE(m_pHandler->ConfirmHtcmd("HTCMDCONFIRM:999", true));
    EXPECT_TRUE(m_pHandler->ConfirmHtcmd(first, false));
    EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 0u);
    EXPECT_FALSE(m_pHandler->ConfirmHtcmd(first, true)); // answered once
    EXPECT_TRUE(m_pHandler->ConfirmHtcmd(confirmationId(1), true));
    EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 1u);
}

TEST_F(SessionFlowTest, NavigationCommandsOpenOnlyWebAddressesWithEncodedParameters)
{
    std::vector<QUrl> opened;
    PokerPlatform::SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    struct SCase
    {
        std::map<std::string, std::string> command;
        const char* expected; // nullptr: nothing opened
    };
    const std::vector<SCase> cases{
        {{{"Command", "navigateurl"}, {"url", "https%3A%2F%2Fshop.example%2Fpage"}, {"a", "1&b=2"}},
         "https://shop.example/page?a=1%26b%3D2"},
        {{{"Command", "navigateurl"}, {"url", "javascript:alert(1)//http://x"}}, nullptr},
        {{{"Command", "navigateurl"}, {"url", "file:///etc/passwd"}}, nullptr},
        {{{"Command", "//goToExternalPage"}, {"pageUrl", "http%3A%2F%2Flive.example%2F"}}, "http://live.example/"},
        {{{"Command", "//goToExternalPage"}, {"pageUrl", "myapp://open"}}, nullptr},
    };
    for (const SCase& c : cases) {
        opened.clear();
        m_pHandler->HandleHtcmd(c.command, EHtcmdOrigin::WebPage);
        if (c.expected) {
            ASSERT_EQ(opened.size(), 1u) << c.expected;
            EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded).toStdString(), c.expected);
        } else {
            EXPECT_TRUE(opened.empty()) << c.command.begin()->second;
        }
    }
    PokerPlatform::SetUrlOpener({});
}

TEST_F(SessionFlowTest, TakeSeatOpensTheRightTable)
{
    UseRecordingModuleFactory();
    auto cash = CPokerSharedPointer<CCashTable>(new CCashTable());
    cash->SetTableCode(7001);
    auto pool = CPokerSharedPointer<CCashTable>(new CCashTable());
    pool->SetSpeedMode(true);
    pool->SetTableCode(7002);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetTable(7001, cash);
        holder->SetTable(7002, pool);
        holder->AddSpeedCashTable(pool);
    }
    ASSERT_TRUE(StartSession());
    // Before login the lobby's action waits for the session.
    auto* early = new CPokerMainLobbyTableAction(EPM_LOBBY_WIDGET, 0);
    early->SetTableCode(7002);
    early->SetActionType(8);
    early->SetClientTrackingID("tile-3");
    m_pHandler->Notify(CPokerSharedPointer<RIraviShareCommunication>(early), true);
    ASSERT_TRUE(WaitUntil([&] { return m_pHandler->GetPostponedActionsCount() == 1; }));
    ASSERT_TRUE(LogIn());
    // The fast-fold pool is joined with a join request for that pool.
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::JoinSpeedRoomRequest>(10063).size() == 1; }));
    const auto join = Received<gen::JoinSpeedRoomRequest>(10063)[0];
    EXPECT_EQ(join.container_code(), 7002);
    EXPECT_TRUE(join.sit_out_b_b_enabled());
    EXPECT_EQ(join.player_metadata(), "{\"clientTrackingID\":\"tile-3\"}");

    // A cash table opens its window; a second take seat only brings it forward.
    for (int i = 0; i < 2; ++i) {
        auto* action = new CPokerMainLobbyTableAction(EPM_LOBBY_WIDGET, 0);
        action->SetTableCode(7001);
        action->SetActionType(8);
        m_pHandler->Notify(CPokerSharedPointer<RIraviShareCommunication>(action), true);
    }
    ASSERT_TRUE(WaitUntil([&] { return Made(EPM_CASH_TABLE, 7001) != nullptr; }));
    ASSERT_TRUE(WaitUntil([&] {
        const auto ids = Made(EPM_CASH_TABLE, 7001)->Ids();
        return std::count(ids.begin(), ids.end(), 658) == 1;
    }));
    EXPECT_EQ(Received<gen::JoinSpeedRoomRequest>(10063).size(), 1u);
}

TEST_F(SessionFlowTest, SettingsChangedWhileLoggedOutAreSentAtLogin)
{
    ASSERT_TRUE(StartSession());
    m_pHandler->WriteDataApplySetting("timeBank_Tournaments", "manual");
    m_pHandler->WriteDataApplySetting("soundVolume", "3");
    PumpEvents(50);
    EXPECT_TRUE(Received<gen::SetPlayerSettingsRequest>(60140).empty());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        std::string value;
        EXPECT_TRUE(holder->GetSettingsData().GetSetting("soundVolume", value));
        EXPECT_EQ(value, "3");
    }
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::SetPlayerSettingsRequest>(60140).size() == 1; }));
    const auto sent = Received<gen::SetPlayerSettingsRequest>(60140)[0];
    EXPECT_EQ(sent.request_id(), "RequestApplySettings");
    ASSERT_EQ(sent.player_settings_size(), 2);
    EXPECT_EQ(sent.player_settings(0).key(), "soundVolume");
    EXPECT_EQ(sent.player_settings(1).key(), "timeBank_Tournaments");
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::SetClientSettingsRequest>(60115).size() == 1; }));
    const auto client = Received<gen::SetClientSettingsRequest>(60115)[0];
    ASSERT_EQ(client.time_bank_player_settings_size(), 1);
    EXPECT_EQ(client.time_bank_player_settings(0).container_type(), gen::TOURNAMENT);
    EXPECT_EQ(client.time_bank_player_settings(0).time_bank_activation_type(), gen::MANUAL);

    // Logged in: a change goes at once, the same value again sends nothing.
    m_pHandler->WriteDataApplySetting("soundVolume", "4");
    m_pHandler->WriteDataApplySetting("soundVolume", "4");
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::SetPlayerSettingsRequest>(60140).size() == 2; }));
    PumpEvents(50);
    EXPECT_EQ(Received<gen::SetPlayerSettingsRequest>(60140).size(), 2u);
    EXPECT_EQ(Received<gen::SetPlayerSettingsRequest>(60140)[1].request_id(), "RequestApplySetting");
}

namespace {

SActiveSubscription Subscription(const std::string& requestId, EActiveSubscriptionType type)
{
    SActiveSubscription entry;
    entry.m_eType = type;
    entry.m_pSubscribeRequest = CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerFactory::GetObjectByClassId(50013));
    entry.m_pUnsubscribeRequest = CPokerSharedPointer<CProtoLayerCommon>(CProtoLayerFactory::GetObjectByClassId(50015));
    auto* subscribe = dynamic_cast<gen::SubscribeContainerRequest*>(entry.m_pSubscribeRequest->GetCommonMsg());
    subscribe->set_request_id(requestId);
    subscribe->set_subscription_type(1);
    subscribe->set_container_type(2);
    auto* unsubscribe = dynamic_cast<gen::UnsubscribeContainerRequest*>(entry.m_pUnsubscribeRequest->GetCommonMsg());
    unsubscribe->set_request_id(requestId);
    unsubscribe->set_container_type(2);
    return entry;
}

} // namespace

TEST_F(SessionFlowTest, EarlierLoginSubscriptionsCloseAtLoginAndStayWhileTheyCannotBeClosed)
{
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->GetActiveSubscriptions().AddActiveSubscription("CL-a", Subscription("CL-a", EAST_FROM_EARLIER_LOGIN));
        holder->GetActiveSubscriptions().AddActiveSubscription("CL-b", Subscription("CL-b", EAST_RECOMMENDED_GAMES));
        holder->GetActiveSubscriptions().AddActiveSubscription("CL-c", Subscription("CL-c", EAST_FROM_EARLIER_LOGIN));
    }
    // No connection yet: nothing can be closed, so nothing is forgotten.
    m_pHandler->UnsubscribeActiveSubscriptions(EAST_FROM_EARLIER_LOGIN);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetActiveSubscriptions().Size(), 3u);
    }
    ASSERT_TRUE(StartSession());
    // The publisher's acceptance reopened all three.
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::UnsubscribeContainerRequest>(50015).size() == 3; }))
        << Received<gen::UnsubscribeContainerRequest>(50015).size();
    ASSERT_TRUE(LogIn());
    // The login closed the two of the earlier login, in request-id order.
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::UnsubscribeContainerRequest>(50015).size() == 5; }));
    const auto closed = Received<gen::UnsubscribeContainerRequest>(50015);
    EXPECT_EQ(closed[3].request_id(), "CL-a");
    EXPECT_EQ(closed[4].request_id(), "CL-c");
    CPDataHolder holder = m_pHandler->GetDataHolder();
    SActiveSubscription left;
    EXPECT_EQ(holder->GetActiveSubscriptions().Size(), 1u);
    EXPECT_TRUE(holder->GetActiveSubscriptions().GetActiveSubscription("CL-b", left));
}

TEST_F(SessionFlowTest, WebPagesSendOnlyAllowedServerCommandsAndTrackingDataIsReported)
{
    ASSERT_TRUE(StartSession());
    struct SCase
    {
        int classId;
        std::string json;
        bool sent;
    };
    const std::vector<SCase> cases{
        {60609, "{\"millisecondsFromLastAction\": \"1500\", \"unknownField\": 1}", true},
        {60609, "not json", false},
        {60204, "", true},
        {60112, "{}", false}, // logout: not on the allow-list
        {60108, "{\"tempToken\": \"x\"}", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(m_pHandler->SendServerCommand(c.classId, c.json), c.sent) << c.classId << " " << c.json;
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::ActivityReportRequest>(60609).size() == 1; }));
    EXPECT_EQ(Received<gen::ActivityReportRequest>(60609)[0].milliseconds_from_last_action(), 1500);

    // Tracking data of any command, even an unknown one, is reported once.
    m_pHandler->HandleHtcmd({{"Command", "nosuchcommand"}, {"pokertrackingdata", "banner-12"}}, EHtcmdOrigin::WebPage);
    m_pHandler->HandleHtcmd({{"Command", "nosuchcommand"}, {"pokertrackingdata", ""}}, EHtcmdOrigin::WebPage);
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::ClientTrackabilityEvent>(92000).size() == 1; }));
    PumpEvents(50);
    const auto events = Received<gen::ClientTrackabilityEvent>(92000);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source(), gen::CTS_LICENSEE_CUSTOM_TRACKING);
    EXPECT_EQ(events[0].tracking_data(), "banner-12");
    EXPECT_FALSE(events[0].has_container_code());
    const auto frames = ClassIdsOf(First(), 1);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 60112), 0);
}

TEST_F(SessionFlowTest, SupportChatTokenOnlyForTheClientsOwnViews)
{
    ASSERT_TRUE(StartSession());
    const std::map<std::string, std::string> ask{{"Command", "GetTempToken"}, {"origin", "OnlineSupportChat"}};
    struct SCase
    {
        std::map<std::string, std::string> command;
        EHtcmdOrigin origin;
        bool asked;
    };
    const std::vector<SCase> cases{
        {ask, EHtcmdOrigin::DeepLink, false},
        {ask, EHtcmdOrigin::CommandLine, false},
        {{{"Command", "GetTempToken"}, {"origin", "onlinesupportchat"}}, EHtcmdOrigin::WebPage, false},
        {{{"Command", "GetTempToken"}}, EHtcmdOrigin::WebPage, false},
        {ask, EHtcmdOrigin::WebPage, true},
    };
    size_t expected = 0;
    for (const SCase& c : cases) {
        m_pHandler->HandleHtcmd(c.command, c.origin);
        expected += c.asked ? 1 : 0;
    }
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::GetPokerTemporaryTokenRequest>(60185).size() == expected; }));
    PumpEvents(50);
    const auto requests = Received<gen::GetPokerTemporaryTokenRequest>(60185);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].service_type(), "WebChat");
    EXPECT_EQ(requests[0].request_id(), "TEMPTOKEN:1");
}

TEST(SessionCountLimitText, ListsTablesAndRegistrationsWithEscapedNames)
{
    EXPECT_EQ(CCommonHandler::GetSessionCountLimitReachedError(nullptr), "maximum_active_tables_tournaments_reached_txt");
    gen::ErrorInfo info;
    info.set_cash_tables_count(2);
    gen::ContainerErrorInfo* tournament = info.add_containers_info();
    tournament->set_container_code(77);
    tournament->set_name("Sunday <b>\"Big\"</b> & Co");
    gen::ContainerErrorInfo* kalvira = info.add_containers_info();
    kalvira->set_container_code(78);
    kalvira->set_name("K");
    kalvira->set_srj_type(1);
    gen::ContainerErrorInfo* plain = info.add_containers_info();
    plain->set_container_code(79);
    plain->set_srj_type(-1);
    EXPECT_EQ(CCommonHandler::GetSessionCountLimitReachedError(&info),
              "{ref:maximum_active_tables_tournaments_registrations_txt}2 {ref:cash_tables_txt}<br/>"
              "3 {ref:tournament_registrations_txt}<br/>"
              "<a href=\"htcmd:opentourbycode?code=77\">Sunday &lt;b&gt;&quot;Big&quot;&lt;/b&gt; &amp; Co</a> (77)<br/>"
              "<a href=\"htcmd:openkalviratablebycode?code=78\">K</a> (78)<br/>"
              "<a href=\"htcmd:opentourbycode?code=79\"></a> (79)<br/>"
              "{ref:active_tables_tournaments_registrations_txt}");
}

TEST_F(SessionFlowTest, ResponsibleGamingErrorsPickTheirDialogs)
{
    UseRecordingModuleFactory();
    auto pool = CPokerSharedPointer<CCashTable>(new CCashTable());
    pool->SetTableCode(900);
    pool->SetSpeedRoomCode(5000);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetTable(900, pool);
    }
    ASSERT_TRUE(StartSession());
    CTestTopModule* manager = Made(EPM_DIALOG_MANAGER, 0);
    ASSERT_NE(manager, nullptr);
    manager->Clear();
    struct SCase
    {
        int code;
        long long game;
        int dialog;
        int buttons;
        const char* gameParam; // nullptr: none
    };
    const std::vector<SCase> cases{
        {2130, 900, 2075, 1, "5000"}, // a fast-fold table is named by its room
        {2131, 12, 2074, 0x8008, "12"},
        {737, 12, 2033, 1, nullptr},
        {2715, 12, 2022, 1 | 16, nullptr},
        {2719, 12, 2022, 1, nullptr},
        {2724, 12, 2022, 1 | 16, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        m_pHandler->ProcessRGamingErrors(cases[i].code, "server says no", true, cases[i].game, 0);
        ASSERT_TRUE(manager->WaitFor(i + 1)) << cases[i].code;
        auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(manager->At(i).get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(int(dialog->GetDialogId()), cases[i].dialog) << cases[i].code;
        EXPECT_EQ(dialog->GetButtonMask(), cases[i].buttons) << cases[i].code;
        if (cases[i].gameParam)
            EXPECT_EQ(dialog->GetDialogParams().at("m_llGameCode"), cases[i].gameParam) << cases[i].code;
    }
    auto* extend = dynamic_cast<CCreatePokerDialogNotification*>(manager->At(1).get());
    EXPECT_EQ(extend->GetDialogParams().at("listExtendTimeSize"), "0");
}

// A logged-in session with nothing to do but heart-beats keeps its threads
// asleep. The figure is recorded; the bound is wide on purpose (the target
// is well under one percent), so a loaded machine does not fail it.
TEST_F(SessionFlowTest, IdleSessionSleepsBetweenBeats)
{
    peer.Options().m_sHeartBeatProperties = "{\"requestTime\":250}";
    secondPeer.Options().m_sHeartBeatProperties = peer.Options().m_sHeartBeatProperties;
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    PumpEvents(200);
    const auto cpuNow = [] {
        timespec spent{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
        return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
    };
    QElapsedTimer wall;
    const double before = cpuNow();
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(4000, &loop, &QEventLoop::quit);
    loop.exec();
    const double share = (cpuNow() - before) / (double(wall.elapsed()) / 1000.0);
    const auto beats = Received<gen::HeartBeatRequest>(60250);
    EXPECT_GE(beats.size(), 5u);
    RecordProperty("idle_cpu_percent_of_one_core", std::to_string(share * 100.0));
    std::printf("idle logged-in session: %.3f%% of one core over %.1f s (%zu beats)\n", share * 100.0,
                double(wall.elapsed()) / 1000.0, beats.size());
    EXPECT_LT(share, 0.25);
}

TEST_F(SessionFlowTest, TrackabilityReportsWaitForTheLoginAndSkipDisabledActions)
{
    ASSERT_TRUE(StartSession());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->ProcessTrackabilityActionsDisabled(R"({"disableTracking":[{"sourceCode":7,"actionCodes":[2]}]})");
    }
    const auto report = [&](int source, long long action, const std::string& data) {
        CPokerSharedPointer<CPokerTrackabilityNotification> note(
            CPokerTrackabilityNotification::Construct(EPokerNotifications(249), EPM_LOBBY_WIDGET, 0));
        note->SetSource(source);
        note->SetAction(action);
        note->SetTrackingData(data);
        m_pHandler->HandleTrackabilityNotification(CPokerSharedPointer<RIraviShareCommunication>(note));
    };
    report(7, 1, "held-1");
    report(7, 2, "disabled");
    report(-1, 1, "no source");
    report(7, 3, "held-2");
    EXPECT_EQ(m_pHandler->GetHeldTrackabilityEventsCount(), 2u);
    PumpEvents(50);
    EXPECT_TRUE(Received<gen::ClientTrackabilityEvent>(92000).empty());

    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::ClientTrackabilityEvent>(92000).size() == 2; }));
    EXPECT_EQ(m_pHandler->GetHeldTrackabilityEventsCount(), 0u);
    report(7, 4, "live");
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::ClientTrackabilityEvent>(92000).size() == 3; }));
    const auto events = Received<gen::ClientTrackabilityEvent>(92000);
    EXPECT_EQ(events[0].tracking_data(), "held-1");
    EXPECT_EQ(events[1].tracking_data(), "held-2");
    EXPECT_EQ(events[2].tracking_data(), "live");
    EXPECT_EQ(events[2].action(), 4);
}

TEST_F(SessionFlowTest, ScannedProgramsAreMatchedWarnedAndReported)
{
    UseRecordingModuleFactory();
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    CCommonHandler::TScanProgramList inhibited{{"helper", {"HASH-H"}}, {"spy", {}}};
    CCommonHandler::TScanProgramList watched{{"notes", {"HASH-N"}}};
    m_pHandler->SetScanProgramLists(inhibited, true, watched, false);
    struct SCase
    {
        const char* path;
        const char* identifier;
        std::set<std::string> warnings;
        std::set<std::string> reports;
    };
    const std::vector<SCase> cases{
        {"Spy.exe", "", {"spy"}, {"spy"}},
        {"renamed.app", "HASH-H", {"helper"}, {"helper"}}, // matched by identifier
        {"Notes", "", {}, {"notes"}},                      // reported, no warning
        {"editor.exe", "HASH-X", {}, {}},
    };
    for (const SCase& c : cases) {
        std::set<std::string> warnings;
        std::set<std::string> reports;
        m_pHandler->HandleScanProcessReporting(c.path, c.identifier, warnings, reports);
        EXPECT_EQ(warnings, c.warnings) << c.path;
        EXPECT_EQ(reports, c.reports) << c.path;
    }
    auto* warned = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 1, CPokerSharedPointer<RIraviObject>(warned));
    m_pHandler->SubscribeForNotification(EPokerNotifications(720), EPM_LOBBY_WIDGET, 1);
    m_pHandler->HandleScanProcessReport(ESPT_PROCESS_STARTED, {"spy"}, {"spy", "notes"});
    m_pHandler->HandleScanProcessReport(ESPT_ALREADY_RUNNING, {"spy"}, {}); // no warning for this type
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::ClientTrackabilityEvent>(92000).size() == 1; }));
    const auto event = Received<gen::ClientTrackabilityEvent>(92000)[0];
    EXPECT_EQ(int(event.source()), 19);
    EXPECT_EQ(event.action(), 760);
    EXPECT_EQ(event.tracking_data(), "notes;spy");
    ASSERT_TRUE(warned->WaitFor(1));
    SettleClientQueue();
    // Other broadcasts may reach the module too; only the warnings count.
    std::vector<COpenScanProcessesWarningDialogNotification*> warnings;
    for (size_t i = 0; i < warned->Count(); ++i) {
        if (auto* warning = dynamic_cast<COpenScanProcessesWarningDialogNotification*>(warned->At(i).get()))
            warnings.push_back(warning);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->GetWarningPopupPrograms(), std::vector<std::string>{"spy"});
    m_pHandler->UnregisterModule(EPM_LOBBY_WIDGET, 1);
}

TEST_F(SessionFlowTest, ChangedSettingsReachTheSoundsAndMirroredOnesBothModes)
{
    ASSERT_TRUE(StartSession());
    ASSERT_TRUE(LogIn());
    // The server's settings push after the login has been handled once its
    // promotional-hook subscription went out.
    ASSERT_TRUE(WaitUntil([&] {
        const auto ids = ClassIdsOf(First(), 1);
        return std::find(ids.begin(), ids.end(), 60653) != ids.end();
    }));
    // Each settings push also drops the old module-state key at the server.
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::RemovePlayerSettingsRequest>(60141).size() == 1; }));
    const auto removed = Received<gen::RemovePlayerSettingsRequest>(60141)[0];
    EXPECT_EQ(removed.request_id(), "RequestRemoveSettings");
    ASSERT_EQ(removed.keys_to_remove_list_size(), 1);
    EXPECT_EQ(removed.keys_to_remove_list(0).key(), CRememberModuleLastState::s_strOldSettingsKey);
    EXPECT_FALSE(removed.keys_to_remove_list(0).has_value());
    SettleClientQueue();
    const size_t before = Received<gen::SetPlayerSettingsRequest>(60140).size();
    CSoundManager& sounds = m_pHandler->GetSoundManager();
    // Switches are on only for exactly "true".
    struct SCase
    {
        const char* key;
        const char* value;
        std::function<bool()> state;
        bool expected;
    };
    const std::vector<SCase> cases{
        {"audioSoundEnabled", "true", [&] { return sounds.GetSoundSettingsSound(); }, true},
        {"audioSoundEnabled", "True", [&] { return sounds.GetSoundSettingsSound(); }, false},
        {"audioLobbySoundEnabled", "true", [&] { return sounds.GetSoundSettingsLobbySounds(); }, true},
        {"audioTableSoundEnabled", "", [&] { return sounds.GetSoundSettingsTableSounds(); }, false},
        {"PlaySoundTimeout", "true", [&] { return sounds.GetSoundSettingsAlert(); }, true},
        {"audioVolume", "40", [&] { return sounds.GetSoundSettingsVolume() == 0.4; }, true},
        {"audioVolume", "loud", [&] { return sounds.GetSoundSettingsVolume() == 0.4; }, true}, // kept
    };
    for (const SCase& c : cases) {
        m_pHandler->ProcessNewSettings(c.key, c.value);
        EXPECT_EQ(c.state(), c.expected) << c.key << "=" << c.value;
    }

    // A mirrored key goes to the other mode as well, once; others only once.
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetPlayerSettingsMode(gen::EPSM_CLASSIC_MODE);
    }
    m_pHandler->WriteDataApplySetting("ShowHudNewFeature", "true");
    m_pHandler->WriteDataApplySetting("soundVolume", "7");
    ASSERT_TRUE(WaitUntil([&] { return Received<gen::SetPlayerSettingsRequest>(60140).size() == before + 3; }));
    PumpEvents(50);
    const auto sent = Received<gen::SetPlayerSettingsRequest>(60140);
    ASSERT_EQ(sent.size(), before + 3);
    EXPECT_EQ(sent[before].player_settings(0).key(), "ShowHudNewFeature");
    EXPECT_EQ(sent[before].player_settings_mode(), gen::EPSM_CLASSIC_MODE);
    EXPECT_EQ(sent[before + 1].player_settings(0).key(), "ShowHudNewFeature");
    EXPECT_EQ(sent[before + 1].player_settings_mode(), gen::EPSM_GRINDER_MODE);
    EXPECT_EQ(sent[before + 2].player_settings(0).key(), "soundVolume");
}
