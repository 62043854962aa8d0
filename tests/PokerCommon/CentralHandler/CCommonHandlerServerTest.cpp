// The central handler's server side against a real TLS game-server peer on
// loopback: intake, the alive ping, held table messages, table routing and
// the JSON forwarding to web components.
#include "PokerCommon/CentralHandler/CCommonHandlerServer.h"
#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.h"
#include "PokerCommon/Logging/CLogger.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "PokerCommon/Protocol/Connection/CServerConnection.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "notifications/ServerMessages/CForwardServerCommand.h"
#include "notifications/TableMessages/CTableMessageNotification.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestFrames.h"
#include "tests/support/TestWait.h"

#include "channel/action_event.pb.h"
#include "channel/client_debug_request.pb.h"
#include "channel/client_server_handshake_request.pb.h"
#include "channel/missions_response.pb.h"
#include "channel/points_full_balance_update_event.pb.h"
#include "channel/authorize_request.pb.h"
#include "publisher/register_client_response.pb.h"
#include "publisher/tournament_players_push.pb.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;


QByteArray Payload(const ::google::protobuf::Message& message)
{
    std::string bytes;
    message.SerializePartialToString(&bytes);
    return QByteArray::fromStdString(bytes);
}

QByteArray ActionEventFrame(long long table, int sequence)
{
    gen::ActionEvent event;
    event.set_container_code(table);
    event.set_action_sequence(sequence);
    return TestFrames::Frame(10029, Payload(event));
}

QByteArray RegisterClientResponseFrame()
{
    gen::RegisterClientResponse response;
    response.set_error_code(0);
    response.set_session_id("s");
    return TestFrames::Frame(50003, Payload(response));
}

// A message object of its class id (as the factory makes them) and its body.
template <class T>
CPokerSharedPointer<CProtoLayerCommon> Make(int classId, T** body = nullptr)
{
    CPokerSharedPointer<CProtoLayerCommon> message(new CProtoLayerCommon(classId));
    if (body)
        *body = dynamic_cast<T*>(message->GetCommonMsg());
    return message;
}

std::vector<char> Bytes(const QByteArray& frame)
{
    return std::vector<char>(frame.begin(), frame.end());
}

int SequenceOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* table = dynamic_cast<CTableMessageNotification*>(p.get());
    if (!table || !table->GetMessage())
        return -1;
    auto* event = dynamic_cast<gen::ActionEvent*>(table->GetMessage()->GetCommonMsg());
    return event ? event->action_sequence() : -1;
}

} // namespace

bool ServerMessageDumpWanted(const CProtoLayerCommon& message);
bool IsServerMessageForwardable(int classId);
std::string ServerMessageToForwardJson(const CProtoLayerCommon& message);

class CommonHandlerServerTest : public CPeerHandlerFixture
{
protected:
    // Starts the handler against the peer and waits for the session opener.
    void StartAgainst(CTestGameServer& server)
    {
        ASSERT_TRUE(server.Listen());
        CServerConfig config = m_pHandler->GetServerConfig();
        config.m_vecServers = {{"localhost", server.Port()}};
        m_pHandler->SetServerConfig(config);
        m_pHandler->InitiateCommonHandler();
        ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }));
        // The start also reports the balance source; it may follow the
        // session opener, so it is awaited before a test clears the record.
        ASSERT_TRUE(WaitUntil([&] {
            const std::vector<int32_t> ids = server.ClassIds();
            return std::find(ids.begin(), ids.end(), 60004) != ids.end();
        }));
    }
};

TEST_F(CommonHandlerServerTest, StartBuildsRegistryAndThreadsInOrderAndOpensTheSession)
{
    // Constructed: the timer worker runs, the faces are installed, nothing started.
    EXPECT_EQ(GetCommonHandler() != nullptr, true);
    EXPECT_EQ(GetCommonHandlerOnTimer() != nullptr, true);
    EXPECT_TRUE(m_pHandler->GetCommandHandlers().empty());
    EXPECT_FALSE(m_pHandler->IsServerThreadRunning());
    EXPECT_FALSE(m_pHandler->IsClientThreadRunning());
    EXPECT_EQ(m_pHandler->GetServerConnection(), nullptr);

    // A module registered at start sees, while the start still holds the data
    // store's lock, the registry complete and the server thread running.
    CTestGameServer server;
    StartAgainst(server);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(m_pHandler->GetCommandHandlers().size(), 303u);
    EXPECT_TRUE(m_pHandler->IsServerThreadRunning());
    EXPECT_TRUE(m_pHandler->IsClientThreadRunning());
    EXPECT_NE(m_pHandler->GetServerConnection(), nullptr);

    // The first frame on the link is the handshake, with the casino name.
    const SReceivedFrame& first = server.Frames().front();
    ASSERT_EQ(first.classId, 60200);
    gen::ClientServerHandshakeRequest handshake;
    ASSERT_TRUE(handshake.ParseFromArray(first.payload.constData(), first.payload.size()));
    EXPECT_EQ(handshake.flag(), 1);
    EXPECT_EQ(handshake.casino_name(), m_pHandler->GetServerConfig().m_sCasinoName);
    // Then the start's note whether the balance comes from outside.
    ASSERT_TRUE(WaitUntil([&] { return server.Frames().size() >= 2; }));
    const SReceivedFrame& second = server.Frames()[1];
    ASSERT_EQ(second.classId, 60004);
    gen::ClientDebugRequest debug;
    ASSERT_TRUE(debug.ParseFromArray(second.payload.constData(), int(second.payload.size())));
    EXPECT_EQ(debug.data(), "[ ExternalBalance ]: Client uses external balance: FALSE");
    EXPECT_EQ(server.Frames().size(), 2u);
}

TEST_F(CommonHandlerServerTest, AlivePingIsAnsweredAtOnceEvenBeforeRegistration)
{
    CTestGameServer server;
    StartAgainst(server);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(m_pHandler->GetClientRegistered());
    server.ClearRecord();
    // The registration never comes here: an answer at all shows the ping did
    // not wait for it (how soon it comes depends on the machine's load).
    server.Send(TestFrames::Frame(60005, QByteArray()));
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }));
    EXPECT_EQ(server.Frames().front().classId, 60006);
    EXPECT_TRUE(server.Frames().front().payload.isEmpty());
    // Answered, not routed: nothing else went out.
    PumpEvents(30);
    EXPECT_EQ(server.ClassIds(), std::vector<int32_t>{60006});
}

TEST_F(CommonHandlerServerTest, TableMessagesWaitForRegistrationThenReachTheirTableInOrder)
{
    auto* table = new CRecordingModule;
    auto* other = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 77, CPokerSharedPointer<RIraviObject>(table));
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 78, CPokerSharedPointer<RIraviObject>(other));
    CTestGameServer server;
    StartAgainst(server);
    if (HasFatalFailure())
        return;

    server.Send(ActionEventFrame(77, 1) + ActionEventFrame(77, 2) + ActionEventFrame(99, 3));
    ASSERT_TRUE(WaitUntil([&] { return m_pHandler->GetWaitingTableQueue().Size() == 3; }));
    PumpEvents(50);
    EXPECT_EQ(table->Count(), 0u);

    // The registration answer releases them, in order; the one for a table
    // that is not open is dropped.
    server.Send(RegisterClientResponseFrame() + ActionEventFrame(77, 4) + ActionEventFrame(78, 5));
    ASSERT_TRUE(WaitUntil([&] { return table->Count() == 3 && other->Count() == 1; }));
    EXPECT_TRUE(m_pHandler->GetClientRegistered());
    EXPECT_EQ(SequenceOf(table->At(0)), 1);
    EXPECT_EQ(SequenceOf(table->At(1)), 2);
    EXPECT_EQ(SequenceOf(table->At(2)), 4);
    EXPECT_EQ(SequenceOf(other->At(0)), 5);
    auto* note = dynamic_cast<CTableMessageNotification*>(table->At(0).get());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetNotificationID(), kTableMessageNotificationId);
    EXPECT_EQ(m_pHandler->GetWaitingTableQueue().Size(), 0u);

    // A lobby message is never held; after a disconnection table messages are held again.
    m_pHandler->HandleDisconnected();
    m_pHandler->AddServerMessageToHandler(Bytes(ActionEventFrame(77, 6)));
    EXPECT_EQ(m_pHandler->GetWaitingTableQueue().Size(), 1u);
    gen::MissionsResponse missions;
    m_pHandler->AddServerMessageToHandler(Bytes(TestFrames::Frame(60179, Payload(missions))));
    EXPECT_EQ(m_pHandler->GetWaitingTableQueue().Size(), 1u);
}

TEST_F(CommonHandlerServerTest, TableRouterSetsAndDeliveries)
{
    using Router = CCommonHandler::CCommonTableHandler;
    EXPECT_EQ(Router::TableSet().size(), 86u);
    EXPECT_EQ(Router::LobbySet().size(), 16u);
    m_pHandler->InitCommandHandlersHolder();
    for (int id : Router::TableSet())
        EXPECT_EQ(m_pHandler->GetCommandHandlers().count(id), 1u) << id;
    for (int id : Router::LobbySet())
        EXPECT_TRUE(Router::IsTableMessage(id)) << id;
    for (int id : {60179, 10040, 0})
        EXPECT_FALSE(Router::IsTableMessage(id) || Router::IsLobbyMessage(id) || Router::IsForseOpenTable(id));

    // A table message for an open table goes there and not to the lobby path;
    // a lobby-set one goes on; a body without container_code goes nowhere.
    auto* table = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 5, CPokerSharedPointer<RIraviObject>(table));
    InitiateAndSettle();
    Router& router = m_pHandler->GetTableHandler();
    gen::ActionEvent* event = nullptr;
    auto action = Make<gen::ActionEvent>(10029, &event);
    event->set_container_code(5);
    EXPECT_TRUE(router.HandleTableMessage(action));
    CPokerSharedPointer<CProtoLayerCommon> join(new CProtoLayerCommon(10041));
    join->GetCommonMsg()->GetReflection()->SetInt64(
        join->GetCommonMsg(), join->GetCommonMsg()->GetDescriptor()->FindFieldByName("container_code"), 5);
    EXPECT_FALSE(router.HandleTableMessage(join));
    EXPECT_TRUE(router.HandleTableMessage(CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(10029))));
    ASSERT_TRUE(table->WaitFor(2));
    PumpEvents(30);
    EXPECT_EQ(table->Count(), 2u);
}

TEST_F(CommonHandlerServerTest, ForwardsSubscribedServerMessagesAsJson)
{
    auto* missions = new CRecordingModule;
    auto* table = new CRecordingModule;
    m_pHandler->RegisterModule(EPokerModules(500), 1, CPokerSharedPointer<RIraviObject>(missions));
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 3, CPokerSharedPointer<RIraviObject>(table));
    auto empty = Make<gen::MissionsResponse>(60179);

    // Nobody subscribed: nothing.
    m_pHandler->HandleServerCommandsSubscriptions(empty);
    EXPECT_EQ(missions->Count(), 0u);

    m_pHandler->SubscribeForNotification(EPokerNotifications(-60179), EPokerModules(500), 1);
    m_pHandler->SubscribeForNotification(EPokerNotifications(-60179), EPM_CASH_TABLE, 3);
    m_pHandler->HandleServerCommandsSubscriptions(empty);
    ASSERT_EQ(missions->Count(), 1u);
    ASSERT_EQ(table->Count(), 1u);
    EXPECT_EQ(missions->At(0).get(), table->At(0).get()); // one notification shared
    auto* forward = dynamic_cast<CForwardServerCommand*>(missions->At(0).get());
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->GetNotificationID(), EPokerNotifications(-60179));
    EXPECT_EQ(forward->GetClassId(), 60179);
    EXPECT_EQ(forward->GetJsonMsg(), R"({"classId":102,"message":{"classId":60179}})");

    // A message outside the allow-list is not handed to web pages even when subscribed.
    m_pHandler->SubscribeForNotification(EPokerNotifications(-60200), EPokerModules(500), 1);
    m_pHandler->HandleServerCommandsSubscriptions(Make<gen::ClientServerHandshakeRequest>(60200));
    EXPECT_EQ(missions->Count(), 1u);
}

TEST(ServerMessageTextTest, ForwardedJsonAndDumpsWithholdCredentials)
{
    struct Case { int classId; bool forwardable; };
    for (const Case& c : {Case{60179, true}, Case{60176, true}, Case{60631, true}, Case{60054, true},
                          Case{60282, true}, Case{60200, false}, Case{10029, false}, Case{60005, false}})
        EXPECT_EQ(IsServerMessageForwardable(c.classId), c.forwardable) << c.classId;

    gen::AuthorizeRequest* login = nullptr;
    auto authorize = Make<gen::AuthorizeRequest>(10013, &login);
    login->set_password("hunter2");
    login->set_container_code(4);
    const CProtoLayerCommon& message = *authorize;
    const std::string json = ServerMessageToForwardJson(message);
    EXPECT_NE(json.find("\"containerCode\":\"4\""), std::string::npos) << json;
    EXPECT_EQ(json.find("hunter2"), std::string::npos);
    EXPECT_EQ(json.find("password"), std::string::npos);
    EXPECT_NE(json.find("\"classId\":102"), std::string::npos);
    EXPECT_EQ(message.DebugString().find("hunter2"), std::string::npos);
}

// A forwardable server message that parsed but lacks a required field still
// reaches a subscribed page with the fields it has; writing it never throws.
TEST(ServerMessageTextTest, ForwardedJsonOfAnIncompleteMessageKeepsItsFields)
{
    gen::PointsFullBalanceUpdateEvent partial; // point_type, required, left out
    partial.mutable_point_balance()->set_val(98765);
    const QByteArray frame = TestFrames::Frame(60121, QByteArray::fromStdString(partial.SerializePartialAsString()));
    std::unique_ptr<CProtoLayerCommon> message(
        CProtoLayerFactory::GetObjectByDataBuffer(int(frame.size()), frame.constData()));
    ASSERT_NE(message, nullptr);
    ASSERT_FALSE(message->GetCommonMsg()->IsInitialized());
    ASSERT_TRUE(IsServerMessageForwardable(60121));

    testing::internal::CaptureStderr();
    std::string json;
    EXPECT_NO_THROW(json = ServerMessageToForwardJson(*message));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("FATAL"), std::string::npos) << err;
    const QJsonObject outer = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_EQ(outer.value("classId").toInt(), 102) << json;
    const QJsonObject inner = outer.value("message").toObject();
    EXPECT_EQ(inner.value("classId").toInt(), 60121) << json;
    EXPECT_EQ(inner.value("pointBalance").toObject().value("val").toVariant().toLongLong(), 98765) << json;
}

TEST(ServerMessageTextTest, DumpIsBuiltOnlyWhenItsLevelIsOnAndNotForHugePlayerLists)
{
    // Level switches act only on a started logger; 32 starts it without a streamer.
    LogStart(32, false);
    const int levels = CLogger::GetActiveLevels();
    gen::TournamentPlayersPush* small = nullptr;
    gen::TournamentPlayersPush* big = nullptr;
    auto smallMessage = Make<gen::TournamentPlayersPush>(40002, &small);
    auto bigMessage = Make<gen::TournamentPlayersPush>(40002, &big);
    for (int i = 0; i < 1000; ++i)
        small->add_tournament_players_list();
    for (int i = 0; i < 1001; ++i)
        big->add_tournament_players_list();
    const CProtoLayerCommon& smallPush = *smallMessage;
    const CProtoLayerCommon& bigPush = *bigMessage;
    auto otherMessage = Make<gen::MissionsResponse>(60179);
    const CProtoLayerCommon& other = *otherMessage;

    LogEnableLevels(LOGGER_LEVEL_EBG);
    EXPECT_TRUE(ServerMessageDumpWanted(smallPush));
    EXPECT_FALSE(ServerMessageDumpWanted(bigPush));
    EXPECT_TRUE(ServerMessageDumpWanted(other));
    LogDisableLevels(LOGGER_LEVEL_EBG);
    EXPECT_FALSE(ServerMessageDumpWanted(other));
    LogSetLevels(levels);
}

TEST_F(CommonHandlerServerTest, RequestIdsCountEachKindApart)
{
    EXPECT_EQ(m_pHandler->GetNextRequestId(), "CL1");
    EXPECT_EQ(m_pHandler->GetNextRequestId(), "CL2");
    EXPECT_EQ(m_pHandler->GetNextHtcmdRequestId(), "HTCMD:1");
    std::string wl;
    m_pHandler->GetNextWLRequestId(wl);
    EXPECT_EQ(wl, ";1");
    std::string caller = "join";
    m_pHandler->GetNextWLRequestId(caller);
    EXPECT_EQ(caller, "join;2");
    EXPECT_EQ(m_pHandler->GetNextRequestId(), "CL3");
}

TEST_F(CommonHandlerServerTest, RepeatedRequestIsAddedOnceAndRemovedByClassId)
{
    CPokerSharedPointer<CProtoLayerCommon> request(new CProtoLayerCommon(50001));
    EXPECT_TRUE(m_pHandler->AddMessageSendOnTimer(request, 30, ""));
    EXPECT_FALSE(m_pHandler->AddMessageSendOnTimer(request, 30, ""));
    EXPECT_FALSE(m_pHandler->AddMessageSendOnTimer(CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(50025)), 0, ""));
    EXPECT_TRUE(m_pHandler->RemoveMessageSendOnTimer(50001));
    EXPECT_FALSE(m_pHandler->RemoveMessageSendOnTimer(50001));
}
