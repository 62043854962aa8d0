// The table window's handlers of single server messages: what reaches the
// store, the parts, the parent and the dialog manager.
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "tests/support/TestWait.h"
#include "tests/table/TableWindow/TableWindowTestSupport.h"

#include "channel/action_event.pb.h"
#include "channel/buy_chips_response.pb.h"
#include "channel/input_event.pb.h"
#include "channel/join_table_response.pb.h"
#include "channel/next_round_event.pb.h"
#include "channel/player_force_sit_out_event.pb.h"
#include "channel/show_or_muck_event.pb.h"
#include "channel/sit_down_response.pb.h"
#include "channel/timebank/time_bank_timer_started_event.pb.h"

#include <gtest/gtest.h>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTable = 5150;

// The window's parent: records what goes up the tree.
class CRecordingParent : public RIraviObject
{
public:
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool) override { Record(m_notified, p); }
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override { Record(m_sent, p); }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}

    std::vector<CPokerSharedPointer<RIraviShareCommunication>> Sent() { return Copy(m_sent); }
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> Notified() { return Copy(m_notified); }

private:
    using TList = std::vector<CPokerSharedPointer<RIraviShareCommunication>>;
    void Record(TList& list, const CPokerSharedPointer<RIraviShareCommunication>& p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        list.push_back(p);
    }
    TList Copy(const TList& list)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return list;
    }
    std::mutex m_mutex;
    TList m_sent;
    TList m_notified;
};

gen::BigDecimal Amount(long long val, int scale = 2)
{
    gen::BigDecimal amount;
    amount.set_val(val);
    amount.set_scale(scale);
    return amount;
}

CPokerSharedPointer<CProtoLayerCommon> Message(int classId, const google::protobuf::Message& body)
{
    CPokerSharedPointer<CProtoLayerCommon> message(new CProtoLayerCommon(classId));
    message->GetCommonMsg()->CopyFrom(body);
    return message;
}

class TableMessageDispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pDialogs = new CRecordingAreaModule(&m_window, kTable);
        m_window.AttachChildModule(EPM_DIALOG_MANAGER, CPokerSharedPointer<RIraviModule>(m_pDialogs));
        m_window.StartWorker();
        Store().SetNickName("hero");
        Store().SetSelfSeatIndex(3);
        Store().SetTableGameType(1);
    }
    void TearDown() override { m_window.StopWorker(); }

    CTableDataHolder& Store() { return m_window.GetDataHolder(); }
    template <class T>
    T* Handle(int classId, const google::protobuf::Message& body)
    {
        m_last = m_window.HandleTableMessages(Message(classId, body));
        return dynamic_cast<T*>(m_last.get());
    }

    CRecordingParent m_parent;
    CMainTableWindow m_window{&m_parent, kTable};
    CRecordingAreaModule* m_pDialogs = nullptr;
    CMainTableWindow::TNotificationPtr m_last;
};

} // namespace

TEST_F(TableMessageDispatchTest, ShowOrMuckIsOfferedUnlessThePlayerMucksAutomatically)
{
    gen::ShowOrMuckEvent event;
    event.set_time(7);
    event.set_type(-3);
    struct Case { bool autoMuck; bool showMuck; size_t answers; };
    const Case cases[] = {{false, true, 0}, {false, false, 0}, {true, false, 1}, {true, true, 2}};
    for (const Case& c : cases) {
        Store().SetAutoMuck(c.autoMuck);
        Store().SetEnableShowMuck(c.showMuck);
        auto* command = Handle<CShowOrMuckEventCommandNotification>(10044, event);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->GetTime(), 7);
        EXPECT_EQ(command->GetMuckType(), -1);
        EXPECT_EQ(m_parent.Sent().size(), c.answers) << c.autoMuck << c.showMuck;
    }
    auto* answer = dynamic_cast<CSendShowOrMuckRequestNotification*>(m_parent.Sent().back().get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->GetTableCode(), kTable);
    EXPECT_EQ(answer->GetShowOrMuck(), 0);
}

TEST_F(TableMessageDispatchTest, BuyChipsKeepsTheCurrencyRateFraction)
{
    gen::BuyChipsResponse response;
    response.set_error_code(0);
    *response.mutable_currency_rate() = Amount(12345, 4);
    response.set_is_player_playing(true);
    auto* command = Handle<CBuyChipsResponceCommandNotification>(10007, response);
    ASSERT_NE(command, nullptr);
    EXPECT_DOUBLE_EQ(Store().GetCurrencyRate(), 1.2345);
    EXPECT_DOUBLE_EQ(command->GetCurrencyRate(), 1.2345);
    ASSERT_TRUE(WaitUntil([&] { return m_pDialogs->CountOf(601) == 1; }));
    auto* update = As<CPokerDialogUpdateNotification>(m_pDialogs->Last(601));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetUpdateParams().at("dCurrencyRate"), "1.2345");
}

TEST_F(TableMessageDispatchTest, ServerTextsInDialogsAreEscaped)
{
    gen::BuyChipsResponse refused;
    refused.set_error_code(2025);
    refused.set_error_message("<img src=x onerror=alert(1)>");
    Handle<CBuyChipsResponceCommandNotification>(10007, refused);
    gen::SitDownResponse sit;
    sit.set_error_code(2147);
    sit.set_extra_data("<b>hogging</b>");
    EXPECT_EQ(Handle<CSitDownResponceCommandNotification>(10037, sit), nullptr);
    EXPECT_FALSE(m_last);
    ASSERT_TRUE(WaitUntil([&] { return m_pDialogs->CountOf(592) == 2; }));
    m_window.StopWorker();
    // Both dialogs: the buy-chips one first, the sit-down one last.
    auto* sitDialog = As<CCreatePokerDialogNotification>(m_pDialogs->Last(592));
    ASSERT_NE(sitDialog, nullptr);
    EXPECT_EQ(sitDialog->GetDialogText(), "cannot_rejoin_table_reason_hogging_timeout_txt");
    EXPECT_EQ(sitDialog->GetTags().at("2").find('<'), std::string::npos);
}

TEST_F(TableMessageDispatchTest, SingleMessageConversions)
{
    gen::PlayerForceSitOutEvent sitOut;
    sitOut.set_time_to_act(15000);
    auto* forced = Handle<CPlayerForceSitOutEventNotification>(10078, sitOut);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->GetTimeToAct(), 15);
    EXPECT_EQ(forced->GetReasonSeatOutEvent(), -1);

    gen::ActionEvent action;
    action.set_action_sequence(4);
    action.set_seat_index(5);
    action.set_action_code(-7);
    auto* acted = Handle<CActionEventCommandNotification>(10029, action);
    ASSERT_NE(acted, nullptr);
    EXPECT_EQ(acted->GetActionCode(), -1);
    EXPECT_FALSE(acted->IsSelfEntry());
    gen::ActionEvent noSequence;
    noSequence.set_seat_index(5);
    noSequence.set_action_code(3);
    auto* empty = Handle<CActionEventCommandNotification>(10029, noSequence);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetActionCode(), -1);
    EXPECT_EQ(empty->GetSeatIndex(), 0);

    gen::TimeBankTimerStartedEvent started;
    started.set_container_code(kTable);
    started.set_seat_index(3);
    started.set_timebank(30999);
    auto* timer = Handle<CTimeBankTimerStartedEventNotification>(10075, started);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetTimeLeft(), 30);
    EXPECT_TRUE(timer->GetSelfPlayer());

    gen::NextRoundEvent round;
    round.set_round_no(2);
    gen::Pot* kept = round.add_pots();
    *kept->mutable_sum() = Amount(500);
    gen::Pot* returned = round.add_pots();
    returned->set_pot(1);
    *returned->mutable_sum() = Amount(80);
    returned->set_is_returned_to_player(true);
    for (long long amount : {40, 80}) {
        gen::UncalledBet* bet = round.add_uncalled_bets();
        bet->set_seat_index(2);
        *bet->mutable_amount() = Amount(amount);
    }
    auto* next = Handle<CNextRoundEventCommandNotification>(10022, round);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->GetPots().size(), 1u);
    EXPECT_EQ(next->GetPots()[0].m_iIndex, 0);
    EXPECT_EQ(Store().GetPotAmount(), 500);
    EXPECT_EQ(next->GetUncalledBets().at(2), 80);
}

TEST_F(TableMessageDispatchTest, InputEventAdaptsTheActionsToTheTable)
{
    const auto input = [](const std::vector<int>& codes) {
        gen::InputEvent event;
        event.set_seat_index(3);
        event.set_action_sequence(9);
        for (int code : codes)
            event.add_actions()->set_action_code(code);
        return event;
    };
    const auto codesOf = [](CInputEventNotification* command) {
        std::vector<int> codes;
        for (const auto& [code, list] : command->GetActionCodes())
            codes.push_back(code);
        return codes;
    };
    struct Case { int gameType; bool speed; long long tournament; std::vector<int> offered; std::vector<int> shown; };
    const Case cases[] = {
        {1, false, -1, {0, 3, 4, 5, 7}, {0, 4, 5}},
        {1, false, -1, {0, 3, 7, 23}, {0, 3, 23}},
        {1, true, -1, {0, 3, 5}, {3, 5, 25}},
        {5, false, -1, {0, 16, 6, 5}, {0, 5}},
    };
    for (const Case& c : cases) {
        Store().SetTableGameType(c.gameType);
        Store().SetSpeedMode(c.speed);
        Store().SetTournamentCode(c.tournament);
        auto* command = Handle<CInputEventNotification>(10017, input(c.offered));
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(codesOf(command), c.shown) << c.gameType;
    }
    // Another seat's turn neither arms the time-out nor asks for focus.
    Store().SetSendActionTimeOutEnabled(false);
    gen::InputEvent other = input({0});
    other.set_seat_index(4);
    Handle<CInputEventNotification>(10017, other);
    EXPECT_FALSE(Store().IsSendActionTimeOUtEnabled());
}

TEST_F(TableMessageDispatchTest, LeaveEventClosesAtOnceOrCountsDown)
{
    CPokerSharedPointer<CPokerLeaveTableEventNotification> now(
        CPokerLeaveTableEventNotification::Construct(TableSideIds::LeaveTableEvent, EPokerModules(0), 0));
    m_window.Notify(CPokerSharedPointer<RIraviShareCommunication>(now), false);
    ASSERT_TRUE(WaitUntil([&] { return !m_parent.Notified().empty(); }));
    auto* close = dynamic_cast<CCloseModuleNotification*>(m_parent.Notified().back().get());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetModuleIdentity()->m_ullModuleCode, static_cast<unsigned long long>(kTable));

    CPokerSharedPointer<CPokerLeaveTableEventNotification> later(
        CPokerLeaveTableEventNotification::Construct(TableSideIds::LeaveTableEvent, EPokerModules(0), 0));
    later->SetDelay(5);
    later->SetExtraData("x");
    m_window.Notify(CPokerSharedPointer<RIraviShareCommunication>(later), false);
    ASSERT_TRUE(WaitUntil([&] { return m_pDialogs->CountOf(592) == 1; }));
    auto* dialog = As<CCreatePokerDialogNotification>(m_pDialogs->Last(592));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(int(dialog->GetDialogId()), 2082);
    EXPECT_EQ(dialog->GetTimeout(), 5);
    EXPECT_EQ(m_parent.Notified().size(), 1u);
}

TEST_F(TableMessageDispatchTest, JoinAnswersWithoutSuccessShowTheirError)
{
    gen::JoinTableResponse join;
    gen::Player* seated = join.add_players();
    seated->set_nickname("villain");
    seated->set_seat_index(2);
    // Without an error code the snapshot is applied.
    ASSERT_NE(Handle<CJoinTableCommandNotification>(10041, join), nullptr);
    EXPECT_EQ(Store().GetSitDownPlayers(), 1);
    // A refusal keeps the table as it was and is shown.
    struct Case { int error; const char* text; };
    const Case cases[] = {{2095, "table_real_game_disabled_error_txt"}, {2097, "txt_poker_internalaccounterror"}, {2027, nullptr}};
    int dialogs = 0;
    for (const Case& c : cases) {
        join.set_error_code(c.error);
        join.mutable_players(0)->set_seat_index(5);
        auto* command = Handle<CJoinTableCommandNotification>(10041, join);
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->GetPlayers().empty());
        EXPECT_TRUE(Store().IsSeatIndexExists(2));
        ASSERT_TRUE(WaitUntil([&] { return m_pDialogs->CountOf(592) == ++dialogs; })) << c.error;
        auto* dialog = As<CCreatePokerDialogNotification>(m_pDialogs->Last(592));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(int(dialog->GetDialogId()), 2085);
        if (c.text)
            EXPECT_EQ(dialog->GetDialogText(), c.text);
        else
            EXPECT_FALSE(dialog->GetDialogText().empty());
    }
}
