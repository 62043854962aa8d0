// The table message handlers of the central handler: each row of the
// registry (class id, handler, the table it names), and what the handlers
// send and show, against the loopback game server.
#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.h"
#include "PokerCommon/CommandHandlers/Table/CTableFeatureHandlers.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/HandHistory/PlayerNotesNotifications.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Table/TableSideNotifications.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/TestFrames.h"
#include "tournament/Model/CTournament.h"

#include "channel/action_request.pb.h"
#include "channel/action_time_out_event.pb.h"
#include "channel/client_action_request.pb.h"
#include "channel/client_acknowledge_event.pb.h"
#include "channel/client_acknowledge_request.pb.h"
#include "channel/finish_event.pb.h"
#include "channel/freeblinds/free_blinds_event.pb.h"
#include "channel/general_table_message_event.pb.h"
#include "channel/labels/delete_label_response.pb.h"
#include "channel/labels/get_labels_response.pb.h"
#include "channel/labels/set_label_response.pb.h"
#include "channel/player_notes_response.pb.h"
#include "channel/riverjackpot/river_jackpot_opt_in_response.pb.h"
#include "channel/join_speed_room_request.pb.h"
#include "channel/leave_table_event.pb.h"
#include "channel/player_deal_me_in_response.pb.h"
#include "channel/selector_change_response.pb.h"
#include "channel/sit_down_response.pb.h"
#include "channel/sit_in_response.pb.h"
#include "channel/speed_reconnect_response.pb.h"
#include "channel/start_event.pb.h"
#include "channel/update_player_event.pb.h"
#include "publisher/register_client_response.pb.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

std::string Demangled(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

CPokerSharedPointer<CProtoLayerCommon> Message(int classId, const std::function<void(google::protobuf::Message&)>& fill)
{
    CPokerSharedPointer<CProtoLayerCommon> message(new CProtoLayerCommon(classId));
    fill(*message->GetCommonMsg());
    return message;
}

// Sets field `name` of any message by reflection.
void SetInt(google::protobuf::Message& message, const char* name, long long value)
{
    const auto* field = message.GetDescriptor()->FindFieldByName(name);
    ASSERT_NE(field, nullptr) << name;
    const auto* reflection = message.GetReflection();
    switch (field->cpp_type()) {
    case google::protobuf::FieldDescriptor::CPPTYPE_INT64: reflection->SetInt64(&message, field, value); break;
    case google::protobuf::FieldDescriptor::CPPTYPE_INT32: reflection->SetInt32(&message, field, int(value)); break;
    default: FAIL() << name;
    }
}

QByteArray Payload(const google::protobuf::Message& message)
{
    std::string bytes;
    message.SerializePartialToString(&bytes);
    return QByteArray::fromStdString(bytes);
}

} // namespace

TEST(TableMessageHandlerRowsTest, EachRowHasItsHandlerAndNamesItsTable)
{
    TServerHandlerMap registry;
    ServerHandlerRegistry::Fill(registry);
    // Class id, handler, and the table it names for a message of table 77
    // (with the error code that makes the deal-me-in answer name it).
    struct Row { int id; const char* handler; long long target; };
    const Row rows[] = {
        {10003, "CAskSitDownResponseHandler", -1},
        {10008, "CUpdatePlayerEventHandler", 77},
        {10010, "CStartEventHandler", 77},
        {10011, "CFinishEventHandler", 77},
        {10026, "CActionTimeOutResponseHandler", 77},
        {10034, "CLeaveTableEventHandler", -1},
        {10037, "CSitDownResponseHandler", 77},
        {10039, "CSitInResponseHandler", -1},
        {10042, "CLeaveTableResponseHandler", -1},
        {10067, "CSpeedReconnectResponseHandler", -1},
        {10080, "CPlayerDealMeInResponseHandler", 77},
        {20032, "CTournamentBreakWaitingForTablesEventHandler", -1},
        {60034, "CChatEventHandler", -1},
        {60040, "CHandsPlayedEventHandler", -1},
        {60065, "CSelectorChangeResponceHandler", 77},
        {60125, "CClientAcknowledgeEventHandler", -1},
        {60228, "CClientActionResponseHandler", -1},
        {73002, "CSetAutoTopUpSettingsResponseHandler", -1},
        {73004, "CDisableAutoTopupResponseHandler", -1},
        {93001, "CSubscribeFreeBlindsResponseHandler", -1},
        {93003, "CUnsubscribeFreeBlindsResponseHandler", -1},
        {60026, "CSetPlayerNotesResponseHandler", -1},
        {60028, "CPlayerNotesResponseHandler", -1},
        {97301, "CGetLabelsResponseHandler", -1},
        {97303, "CSetLabelResponseHandler", -1},
        {97305, "CDeleteLabelResponseHandler", -1},
        {97307, "CDeleteNoteResponseHandler", -1},
        {97311, "CImportNotesResponseHandler", -1},
        {60712, "CGeneralTableMessageEventHandler", -1},
        {60261, "CRiverJackpotOptInResponseHandler", -1},
        {93004, "CFreeBlindsEventHandler", -1},
    };
    for (const Row& row : rows) {
        const SServerHandlerRow* listed = ServerHandlerRegistry::Find(row.id);
        ASSERT_NE(listed, nullptr) << row.id;
        EXPECT_TRUE(listed->bBuilt) << row.id;
        EXPECT_STREQ(listed->szHandler, row.handler) << row.id;
        const auto& handler = registry.at(row.id);
        EXPECT_EQ(Demangled(typeid(*handler)), row.handler) << row.id;
        auto message = Message(row.id, [&](google::protobuf::Message& body) {
            if (body.GetDescriptor()->FindFieldByName("container_code"))
                SetInt(body, "container_code", 77);
            if (row.id == 10080)
                SetInt(body, "error_code", 2784);
        });
        EXPECT_EQ(handler->HandleToTable(message), row.target) << row.id;
    }
    // A message of another class names no table.
    auto foreign = Message(10029, [](google::protobuf::Message& body) { SetInt(body, "container_code", 77); });
    EXPECT_EQ(registry.at(10026)->HandleToTable(foreign), -1);
    EXPECT_EQ(registry.at(60065)->HandleToTable(foreign), -1);
}

class TableMessageHandlersTest : public CPeerHandlerFixture
{
protected:
    bool Open()
    {
        if (!StartConnected())
            return false;
        gen::RegisterClientResponse registered;
        registered.set_error_code(0);
        registered.set_session_id("s");
        server.Send(TestFrames::Frame(50003, Payload(registered)));
        return WaitUntil([&] { return m_pHandler->GetClientRegistered(); }, 10000);
    }
    void Receive(int classId, const google::protobuf::Message& message)
    {
        server.Send(TestFrames::Frame(classId, Payload(message)));
    }
    // A recording table window of code 77.
    CRecordingModule* OpenTable()
    {
        auto* table = new CRecordingModule;
        m_pHandler->RegisterModule(EPM_CASH_TABLE, 77, CPokerSharedPointer<RIraviObject>(table));
        return table;
    }
    template <class T>
    size_t Frames(int classId)
    {
        return ReceivedByPeer<T>(classId).size();
    }
};

TEST_F(TableMessageHandlersTest, SitInAnswersShowOnlyRealErrorsAtTheTable)
{
    ASSERT_TRUE(Open());
    CRecordingModule* table = OpenTable();
    struct Case { int error; const char* text; };
    // 0 is success, 2028 needs nothing: neither shows a dialog.
    for (int quiet : {0, 2028}) {
        gen::SitInResponse response;
        response.set_error_code(quiet);
        response.set_container_code(77);
        Receive(10039, response);
    }
    gen::SitInResponse refused;
    refused.set_error_code(5);
    refused.set_container_code(77);
    Receive(10039, refused);
    ASSERT_TRUE(WaitUntil([&] { return table->Count() >= 1; }));
    PumpEvents(100);
    ASSERT_EQ(table->Count(), 1u);
    auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(table->At(0).get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogText(), "txt_lobby_dialog_unhandled_error_text");
    EXPECT_EQ(dialog->GetTags().at("1"), "10039");
    EXPECT_EQ(dialog->GetTags().at("2"), "5");
    EXPECT_EQ(dialog->GetTags().at("3"), "77");
}

TEST_F(TableMessageHandlersTest, AcknowledgementsGoBackToTheServer)
{
    ASSERT_TRUE(Open());
    // Without a container code the request names container 0.
    gen::ClientAcknowledgeEvent ask;
    ask.set_acknowledge_code(3);
    Receive(60125, ask);
    ASSERT_TRUE(WaitUntil([&] { return Frames<gen::ClientAcknowledgeRequest>(60036) == 1; }));
    gen::ClientAcknowledgeRequest first = ReceivedByPeer<gen::ClientAcknowledgeRequest>(60036)[0];
    EXPECT_EQ(first.acknowledge_code(), 3);
    EXPECT_EQ(first.container_code(), 0);

    // A finished hand is acknowledged only under regulation type 2.
    gen::FinishEvent finish;
    finish.set_container_code(77);
    Receive(10011, finish);
    PumpEvents(100);
    EXPECT_EQ(Frames<gen::ClientAcknowledgeRequest>(60036), 1u);
    m_pHandler->GetDataHolder()->SetRegulationType(2);
    Receive(10011, finish);
    ASSERT_TRUE(WaitUntil([&] { return Frames<gen::ClientAcknowledgeRequest>(60036) == 2; }));
    gen::ClientAcknowledgeRequest second = ReceivedByPeer<gen::ClientAcknowledgeRequest>(60036)[1];
    EXPECT_EQ(second.acknowledge_code(), 1);
    EXPECT_EQ(second.container_code(), 77);
}

TEST_F(TableMessageHandlersTest, SpeedReconnectRejoinsOnlyAReasonableNumberOfSessions)
{
    ASSERT_TRUE(Open());
    struct Case { int active; std::vector<long long> sessions; size_t requests; int containerType; };
    const Case cases[] = {
        {2, {11, 12, 13}, 2, 0},   // counts differ: requests without session codes
        {2, {11, 12}, 2, 1},       // one per known session
        {0, {}, 0, 0},             // nothing to rejoin
        {100000, {}, size_t(CSpeedReconnectResponseHandler::kMaxActiveSessions), 0},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        gen::SpeedReconnectResponse response;
        response.set_container_code(900);
        response.set_active_sessions(c.active);
        for (long long session : c.sessions)
            response.add_session_codes(session);
        Receive(10067, response);
        sent += c.requests;
        ASSERT_TRUE(WaitUntil([&] { return Frames<gen::JoinSpeedRoomRequest>(10063) >= sent; })) << c.active;
        PumpEvents(50);
        const auto requests = ReceivedByPeer<gen::JoinSpeedRoomRequest>(10063);
        ASSERT_EQ(requests.size(), sent) << c.active;
        if (c.requests) {
            EXPECT_EQ(int(requests.back().container_type()), c.containerType);
            EXPECT_EQ(requests.back().has_session_code(), c.containerType == 1);
            EXPECT_EQ(requests.back().restore_session(), 1);
        }
    }
}

TEST_F(TableMessageHandlersTest, SeatMessagesKeepTheCashTableRecordInStep)
{
    ASSERT_TRUE(Open());
    CPokerSharedPointer<CCashTable> record(new CCashTable());
    record->SetTableCode(77);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetNickname("hero");
        holder->SetTable(77, record);
    }
    gen::SitDownResponse seated;
    seated.set_error_code(0);
    seated.set_container_code(77);
    Receive(10037, seated);
    // The server thread changes the record under the store's lock; so is it read.
    const auto locked = [&](bool (CCashTable::*flag)() const) {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        return ((*record).*flag)();
    };
    ASSERT_TRUE(WaitUntil([&] { return locked(&CCashTable::IsSeated); }));

    // Another player's update changes nothing; the own one sets sit-out by status.
    gen::UpdatePlayerEvent other;
    other.set_container_code(77);
    other.mutable_player()->set_nickname("Hero");
    other.mutable_player()->set_status(6);
    Receive(10008, other);
    gen::UpdatePlayerEvent own = other;
    own.mutable_player()->set_nickname("hero");
    own.mutable_player()->set_status(22); // 22 & 14 == 6
    Receive(10008, own);
    ASSERT_TRUE(WaitUntil([&] { return locked(&CCashTable::IsSittingOut); }));

    gen::SelectorChangeResponse selectors;
    selectors.set_error_code(0);
    selectors.set_container_code(77);
    selectors.add_selectors()->set_selector(3);
    Receive(60065, selectors);
    ASSERT_TRUE(WaitUntil([&] { return locked(&CCashTable::GetNextBigBlindOption); }));
}

TEST_F(TableMessageHandlersTest, LeaveEventWithoutADelayClosesAtOnce)
{
    ASSERT_TRUE(Open());
    CRecordingModule* table = OpenTable();
    gen::LeaveTableEvent leave;
    leave.set_container_code(77);
    leave.set_reason(2);
    Receive(10034, leave);
    ASSERT_TRUE(WaitUntil([&] { return table->Count() >= 1; }));
    auto* note = dynamic_cast<CPokerLeaveTableEventNotification*>(table->At(0).get());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetDelay(), 0);
    EXPECT_EQ(note->GetReason(), 2);
    EXPECT_EQ(note->GetExtraData(), "");
}

TEST_F(TableMessageHandlersTest, TableRequestsRefuseWhatTheServerMustNotGet)
{
    ASSERT_TRUE(Open());
    const auto send = [&](RIraviShareCommunication* data) {
        m_pHandler->SendData(CPokerSharedPointer<RIraviShareCommunication>(data));
    };
    for (int code : {74, 75, -1}) {
        auto* action = CSendActionRequestNotification::Construct(EPM_CASH_TABLE, 77);
        action->SetTableCode(77);
        action->SetActionCode(code);
        action->SetActionAmount(100);
        send(action);
    }
    const auto count = [&](int classId) {
        int frames = 0;
        for (const SReceivedFrame& frame : server.Frames())
            frames += frame.classId == classId ? 1 : 0;
        return frames;
    };
    ASSERT_TRUE(WaitUntil([&] { return count(10023) == 1; }));
    PumpEvents(100);
    EXPECT_EQ(ReceivedByPeer<gen::ActionRequest>(10023)[0].action_code(), 74);
    EXPECT_EQ(count(10023), 1);
}

TEST_F(TableMessageHandlersTest, NotesAndLabelsMirrorTheServer)
{
    ASSERT_TRUE(Open());
    auto* settings = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(settings));
    m_pHandler->SubscribeForNotification(EPokerNotifications(522), EPM_LOBBY_WIDGET, 0);
    m_pHandler->SubscribeForNotification(EPokerNotifications(525), EPM_LOBBY_WIDGET, 0);
    const auto store = [&] { return m_pHandler->GetDataHolder(); };
    store()->AddPlayerNote("old", SPlayerNoteData{"old", "stale", 1, {}});

    // A list of another version replaces the notes.
    gen::PlayerNotesResponse list;
    list.set_version(4);
    gen::Note* note = list.add_notes();
    note->set_nick("villain");
    note->set_note("bluffs");
    note->mutable_label()->set_id(9);
    note->mutable_label()->set_name("fish");
    Receive(60028, list);
    ASSERT_TRUE(WaitUntil([&] { return store()->GetPlayerNotesVersion() == 4; }));
    EXPECT_EQ(store()->GetPlayerNotes().count("old"), 0u);
    EXPECT_EQ(store()->GetPlayerNotes().at("villain").m_Label.m_sName, "fish");

    // A new label goes first; a known one renames the notes' label.
    gen::GetLabelsResponse labels;
    labels.add_labels()->set_id(9);
    Receive(97301, labels);
    gen::SetLabelResponse added;
    added.mutable_label()->set_id(11);
    added.mutable_label()->set_name("shark");
    Receive(97303, added);
    ASSERT_TRUE(WaitUntil([&] { return store()->GetNotesLabels().size() == 2; }));
    EXPECT_EQ(store()->GetNotesLabels().front().m_llId, 11);
    gen::SetLabelResponse renamed;
    renamed.mutable_label()->set_id(9);
    renamed.mutable_label()->set_name("whale");
    Receive(97303, renamed);
    ASSERT_TRUE(WaitUntil([&] { return store()->GetPlayerNotes().at("villain").m_Label.m_sName == "whale"; }));

    // Deleting the label clears it from the notes.
    gen::DeleteLabelResponse deleted;
    deleted.set_label_id(9);
    Receive(97305, deleted);
    ASSERT_TRUE(WaitUntil([&] { return store()->GetPlayerNotes().at("villain").m_Label.m_llId == 0; }));
    EXPECT_EQ(store()->GetNotesLabels().size(), 1u);
    EXPECT_TRUE(store()->AreNotesChanged());

    // The modules heard of each change; the list said to drop old notes.
    // The lobby hears other things too (a settings push, say): only the notes
    // notifications are looked at.
    const auto notesNews = [&] {
        std::vector<CUpdatePlayerNotesNewDataNotification*> found;
        for (size_t i = 0; i < settings->Count(); ++i)
            if (auto* news = dynamic_cast<CUpdatePlayerNotesNewDataNotification*>(settings->At(i).get()))
                found.push_back(news);
        return found;
    };
    ASSERT_TRUE(WaitUntil([&] { return !notesNews().empty() && settings->Count() >= 6; }));
    auto* first = notesNews().front();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetClearOldPlayerNotes());
}

TEST_F(TableMessageHandlersTest, GeneralTableMessagesShowServerTextEscaped)
{
    ASSERT_TRUE(Open());
    CRecordingModule* table = OpenTable();
    // An error at one table: the server's text as text, never as markup.
    gen::GeneralTableMessageEvent error;
    error.set_container_code(77);
    error.set_error_code(5);
    error.set_message("<a href='x'>claim</a> {who}");
    Receive(60712, error);
    ASSERT_TRUE(WaitUntil([&] { return table->Count() == 1; }));
    auto* shown = dynamic_cast<CCreatePokerDialogNotification*>(table->At(0).get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetDialogText().find('<'), std::string::npos);
    EXPECT_EQ(shown->GetModality(), 2);

    // A tournament message reaches each of the tournament's tables, with its
    // keys replaced (a server word escaped too).
    auto* second = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 78, CPokerSharedPointer<RIraviObject>(second));
    CPokerSharedPointer<CTournament> tournament(new CTournament(500));
    tournament->AddTournamentTable(tournament->CreateTournamentTable(77));
    tournament->AddTournamentTable(tournament->CreateTournamentTable(78));
    m_pHandler->GetDataHolder()->SetTournament(500, tournament);
    gen::GeneralTableMessageEvent news;
    news.set_container_code(500);
    news.set_error_code(0);
    news.set_message("Welcome {who}");
    gen::PlayerMessageParams* who = news.add_tags_to_replace();
    who->set_key("{who}");
    who->set_type(gen::STRING);
    who->set_text("<i>Ann</i>");
    Receive(60712, news);
    ASSERT_TRUE(WaitUntil([&] { return table->Count() == 2 && second->Count() == 1; })) << table->Count() << " " << second->Count();
    auto* welcome = dynamic_cast<CCreatePokerDialogNotification*>(second->At(0).get());
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->GetDialogText().rfind("Welcome ", 0), 0u);
    EXPECT_EQ(welcome->GetDialogText().find("<i>"), std::string::npos);
    EXPECT_NE(welcome->GetDialogText().find("Ann"), std::string::npos);
    EXPECT_TRUE(welcome->GetTags().empty());

    // An unknown tournament shows nothing.
    news.set_container_code(501);
    Receive(60712, news);
    PumpEvents(150);
    EXPECT_EQ(table->Count(), 2u);
}

TEST_F(TableMessageHandlersTest, RiverJackpotOptInReachesEveryTable)
{
    ASSERT_TRUE(Open());
    CRecordingModule* table = OpenTable();
    gen::RiverJackpotOptInResponse accepted;
    accepted.set_error_code(0);
    accepted.set_jackpot_code(31);
    accepted.set_opt_in(true);
    Receive(60261, accepted);
    gen::RiverJackpotOptInResponse refused;
    refused.set_error_code(7);
    Receive(60261, refused);
    ASSERT_TRUE(WaitUntil([&] { return table->Count() == 2; }));
    EXPECT_TRUE(m_pHandler->GetDataHolder()->GetRiverCollectionJackpotOptedIn(31));
    auto* yes = dynamic_cast<CRiverJackpotOptInResponseNotification*>(table->At(0).get());
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->GetRiverJackpotCode(), 31);
    EXPECT_TRUE(yes->GetOptedIn());
    auto* no = dynamic_cast<CRiverJackpotOptInResponseNotification*>(table->At(1).get());
    ASSERT_NE(no, nullptr);
    EXPECT_FALSE(no->GetErrorMessage().empty());
    EXPECT_EQ(no->GetRiverJackpotCode(), 0);
}

TEST_F(TableMessageHandlersTest, FreeBlindsWithAnIdAreKept)
{
    ASSERT_TRUE(Open());
    gen::FreeBlindsEvent event;
    event.add_free_blinds()->set_id(1);
    event.add_free_blinds();          // no id: ignored
    gen::FreeBlind* second = event.add_free_blinds();
    second->set_id(2);
    second->mutable_value()->set_val(150);
    second->mutable_value()->set_scale(2);
    Receive(93004, event);
    ASSERT_TRUE(WaitUntil([&] { return m_pHandler->GetDataHolder()->GetFreeBlinds().size() == 2; }));
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetFreeBlinds().at(2).m_iValue, 150);
}
