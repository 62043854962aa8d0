// The send-data handlers of table entry, seating, play, login and table
// authorisation, checked field by field in the frames the loopback game
// server receives.
#include "PokerCommon/CentralHandler/RequestBuilder.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/action_request.pb.h"
#include "channel/action_time_out_request.pb.h"
#include "channel/deals/confirm_deal_choice_request.pb.h"
#include "channel/draw5cards/select_discard_cards_request.pb.h"
#include "channel/external_jackpot_mini_game_ready_request.pb.h"
#include "channel/ingame_message_request.pb.h"
#include "channel/player_deal_me_in_request.pb.h"
#include "channel/riverjackpot/reset_river_board_request.pb.h"
#include "channel/select_show_or_muck_cards_request.pb.h"
#include "channel/auto/disable_auto_top_up_request.pb.h"
#include "channel/auto/set_auto_top_up_settings_request.pb.h"
#include "channel/authorize_request.pb.h"
#include "channel/buy_chips_request.pb.h"
#include "channel/clear_ps_ob_request.pb.h"
#include "channel/join_table_request.pb.h"
#include "channel/leave_table_request.pb.h"
#include "channel/next_speed_hand_request.pb.h"
#include "channel/poker_login_request.pb.h"
#include "channel/respin/kalvira_respin_player_request.pb.h"
#include "channel/selector_change_request.pb.h"
#include "channel/set_ps_ob_request.pb.h"
#include "channel/show_or_muck_request.pb.h"
#include "channel/sit_down_request.pb.h"
#include "channel/sit_in_request.pb.h"
#include "channel/sit_out_request.pb.h"
#include "channel/speed_fold_request.pb.h"
#include "channel/use_time_bank_request.pb.h"
#include "publisher/unsubscribe_container_request.pb.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

class TableRequestsTest : public CPeerHandlerFixture
{
protected:
    template <class TData>
    TData* Make(long long moduleCode = 0, EPokerModules type = EPM_CASH_TABLE)
    {
        TData* data = TData::Construct(type, static_cast<unsigned long long>(moduleCode));
        m_keepData.emplace_back(data);
        return data;
    }
    // Through the module tree's root, as a module's SendData ends there.
    void Send(RIraviShareCommunication* data)
    {
        for (const auto& kept : m_keepData)
            if (kept.get() == data)
                m_pHandler->SendData(kept);
    }
    // The frames of a class id once `count` of them arrived.
    template <class TMessage>
    std::vector<TMessage> Await(int classId, size_t count = 1)
    {
        EXPECT_TRUE(WaitUntil([&] { return ReceivedByPeer<TMessage>(classId).size() >= count; }, 10000))
            << "class id " << classId;
        return ReceivedByPeer<TMessage>(classId);
    }
    // Sends a sit-in for `marker` and waits for it: what was queued before it
    // has reached the peer by then. (Not a table decision, which a link still
    // coming up would refuse.)
    void Barrier(long long marker)
    {
        auto* sitIn = Make<CSendSitInRequestNotification>();
        sitIn->SetTableCode(marker);
        Send(sitIn);
        EXPECT_TRUE(WaitUntil([&] {
            for (const auto& m : ReceivedByPeer<gen::SitInRequest>(10038))
                if (m.container_code() == marker)
                    return true;
            return false;
        }, 10000));
    }
    CPokerSharedPointer<CCashTable> AddTable(long long code, long long commonGroup)
    {
        CPokerSharedPointer<CCashTable> table(new CCashTable());
        auto grid = std::make_unique<CCashTableGridInfo>();
        grid->SetCommonGroup(commonGroup);
        table->SetCashTableGridInfo(std::move(grid));
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetTable(code, table);
        return table;
    }

    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_keepData;
};

} // namespace

TEST_F(TableRequestsTest, SeatingRequestsCarryExactlyTheirFields)
{
    ASSERT_TRUE(StartConnected());
    auto* away = Make<CSendSitDownRequestNotification>();
    away->SetTableCode(501);
    away->SetSeatIndex(3);
    away->SetSixPlusCheck(true);
    Send(away);
    auto* sitting = Make<CSendSitDownRequestNotification>();
    sitting->SetTableCode(502);
    sitting->SetSeatIndex(0);
    sitting->SetPlayerSitting(true);
    Send(sitting);
    const auto sitDowns = Await<gen::SitDownRequest>(10036, 2);
    ASSERT_EQ(sitDowns.size(), 2u);
    EXPECT_EQ(sitDowns[0].container_code(), 501);
    EXPECT_EQ(sitDowns[0].seat_number(), 3);
    EXPECT_FALSE(sitDowns[0].has_notify_when_sitting());
    EXPECT_EQ(sitDowns[1].seat_number(), 0);
    EXPECT_TRUE(sitDowns[1].has_notify_when_sitting());
    EXPECT_TRUE(sitDowns[1].notify_when_sitting());

    auto* plain = Make<CSendBuyInChipsRequestNotification>();
    plain->SetTableCode(503);
    plain->SetSessionCode(77);
    plain->SetChips(1234);
    plain->SetClientTrackingID(9001);
    Send(plain);
    auto* ticket = Make<CSendBuyInChipsRequestNotification>();
    ticket->SetTableCode(504);
    ticket->SetTicketId(42);
    Send(ticket);
    const auto buys = Await<gen::BuyChipsRequest>(10006, 2);
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys[0].container_code(), 503);
    EXPECT_EQ(buys[0].session_code(), 77);
    EXPECT_EQ(buys[0].chips().val(), 1234);
    EXPECT_EQ(buys[0].chips().scale(), 2);
    EXPECT_FALSE(buys[0].has_ticket_id());
    EXPECT_EQ(buys[0].client_tracking_event_id(), 9001);
    EXPECT_EQ(buys[1].ticket_id(), 42);
    EXPECT_TRUE(buys[1].has_client_tracking_event_id());

    auto* in = Make<CSendSitInRequestNotification>();
    in->SetTableCode(505);
    in->SetSessionCode(6);
    Send(in);
    auto* out = Make<CSendSitOutRequestNotification>();
    out->SetTableCode(506);
    out->SetSessionCode(7);
    Send(out);
    const auto ins = Await<gen::SitInRequest>(10038);
    const auto outs = Await<gen::SitOutRequest>(10005);
    ASSERT_EQ(ins.size(), 1u);
    ASSERT_EQ(outs.size(), 1u);
    EXPECT_EQ(ins[0].container_code(), 505);
    EXPECT_EQ(ins[0].session_code(), 6);
    EXPECT_EQ(outs[0].container_code(), 506);
    EXPECT_EQ(outs[0].session_code(), 7);
}

TEST_F(TableRequestsTest, BettingActionsInRangeAreSentAndOthersRefused)
{
    ASSERT_TRUE(StartConnected());
    struct SCase
    {
        int code;
        long long amount;
        bool sent;
    };
    const SCase cases[] = {{74, 0, true}, {75, 100, false}, {-1, 100, false}, {0, 250, true}};
    long long table = 600;
    for (const SCase& c : cases) {
        auto* action = Make<CSendActionRequestNotification>();
        action->SetTableCode(++table);
        action->SetActionCode(c.code);
        action->SetActionSequence(int(table) + 1);
        action->SetActionAmount(c.amount);
        Send(action);
    }
    Barrier(699);
    const auto actions = ReceivedByPeer<gen::ActionRequest>(10023);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].container_code(), 601);
    EXPECT_EQ(actions[0].action_code(), 74);
    EXPECT_EQ(actions[0].action_sequence(), 602);
    ASSERT_TRUE(actions[0].has_action_amount());
    EXPECT_EQ(actions[0].action_amount().val(), 0);
    EXPECT_EQ(actions[0].action_amount().scale(), 2);
    EXPECT_EQ(actions[0].cards_size(), 0);
    EXPECT_EQ(actions[1].container_code(), 604);
    EXPECT_EQ(actions[1].action_amount().val(), 250);
}

TEST_F(TableRequestsTest, PlayRequestsCarryExactlyTheirFields)
{
    ASSERT_TRUE(StartConnected());
    auto* psob = Make<CSendPSOBRequestNotification>();
    psob->SetTableCode(701);
    psob->SetActionCode(5);
    psob->SetActionSequence(9);
    psob->SetActionAmount(300);
    Send(psob);
    auto* fold = Make<CSendSpeedFoldRequestNotification>();
    fold->SetTableCode(702);
    Send(fold);
    auto* next = Make<CSendNextSpeedHandRequestNotification>();
    next->SetTableCode(703);
    Send(next);
    auto* selector = Make<CSendSelectorChangeRequest>();
    selector->SetTableCode(704);
    selector->SetSelector(3);
    selector->SetChecked(false);
    Send(selector);
    auto* show = Make<CSendShowOrMuckRequestNotification>();
    show->SetTableCode(705);
    show->SetShowOrMuck(1);
    Send(show);
    auto* decline = Make<CSendKalviraRespinPlayerChoiceRequestNotification>();
    decline->SetTableCode(706);
    decline->SetTournamentCode(88);
    Send(decline);
    auto* accept = Make<CSendKalviraRespinPlayerChoiceRequestNotification>();
    accept->SetTableCode(707);
    accept->SetAccepted(true);
    Send(accept);
    auto* timebank = Make<CPokerActivateTimeBankRequestSendData>(708);
    timebank->SetActionNumber(4);
    Send(timebank);

    const auto psobs = Await<gen::SetPsObRequest>(60024);
    ASSERT_EQ(psobs.size(), 1u);
    EXPECT_EQ(psobs[0].container_code(), 701);
    EXPECT_EQ(psobs[0].action_code(), 5);
    EXPECT_EQ(psobs[0].action_sequence(), 9);
    EXPECT_EQ(psobs[0].action_amount().val(), 300);
    EXPECT_EQ(psobs[0].action_amount().scale(), 2);
    EXPECT_EQ(Await<gen::SpeedFoldRequest>(10068).at(0).container_code(), 702);
    EXPECT_EQ(Await<gen::NextSpeedHandRequest>(10084).at(0).container_code(), 703);
    const auto selectors = Await<gen::SelectorChangeRequest>(60064);
    EXPECT_EQ(selectors.at(0).container_code(), 704);
    EXPECT_EQ(selectors.at(0).version(), "1");
    EXPECT_EQ(selectors.at(0).selector(), 3);
    ASSERT_TRUE(selectors.at(0).has_state());
    EXPECT_EQ(selectors.at(0).state(), 0);
    const auto shows = Await<gen::ShowOrMuckRequest>(10043);
    EXPECT_EQ(shows.at(0).container_code(), 705);
    EXPECT_EQ(shows.at(0).show_or_muck(), 1);
    const auto respins = Await<gen::KalviraRespinPlayerRequest>(10096, 2);
    ASSERT_EQ(respins.size(), 2u);
    EXPECT_EQ(respins[0].container_code(), 88);
    EXPECT_EQ(respins[0].table_code(), 706);
    EXPECT_EQ(respins[0].player_choice_type(), gen::KRPCT_DECLINE);
    EXPECT_EQ(respins[1].player_choice_type(), gen::KRPCT_ACCEPT);
    const auto timebanks = Await<gen::UseTimeBankRequest>(10031);
    EXPECT_EQ(timebanks.at(0).container_code(), 708);
    EXPECT_EQ(timebanks.at(0).action_nr(), 4);
}

TEST_F(TableRequestsTest, AutoTopUpStateFollowsWhatWasSent)
{
    ASSERT_TRUE(StartConnected());
    auto* settings = Make<CSendSetAutoTopUpSettingsRequest>();
    settings->SetTableCode(801);
    settings->SetSessionCode(3);
    settings->SetDefaultStack(gen::CUSTOM_BIG_BLINDS);
    settings->SetCustomAmount(40);
    settings->SetWhenToTopUp(gen::LESS_THAN_BUY_IN_PERCENT);
    settings->SetBuyInPercentage(60);
    Send(settings);
    const auto sent = Await<gen::SetAutoTopUpSettingsRequest>(73001);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].container_code(), 801);
    EXPECT_EQ(sent[0].session_code(), 3);
    EXPECT_EQ(sent[0].default_stack(), gen::CUSTOM_BIG_BLINDS);
    EXPECT_EQ(sent[0].custom_amount(), 40);
    EXPECT_EQ(sent[0].when_to_top_up(), gen::LESS_THAN_BUY_IN_PERCENT);
    EXPECT_EQ(sent[0].buy_in_amount_percentage(), 60);
    EXPECT_TRUE(m_pHandler->GetDataHolder()->GetActiveAutoTopUpSessionState(801));

    auto* disable = Make<CSendDisableAutoTopUpRequest>();
    disable->SetTableCode(801);
    disable->SetSessionCode(3);
    Send(disable);
    const auto disabled = Await<gen::DisableAutoTopUpRequest>(73003);
    EXPECT_EQ(disabled.at(0).container_code(), 801);
    EXPECT_EQ(disabled.at(0).session_code(), 3);
    EXPECT_TRUE(m_pHandler->GetDataHolder()->CheckActiveAutoTopUpSession(801));
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetActiveAutoTopUpSessionState(801));

    // A request that cannot be encoded is not sent, and the store is not told it was.
    auto* bad = Make<CSendSetAutoTopUpSettingsRequest>();
    bad->SetTableCode(802);
    bad->SetDefaultStack(99);
    Send(bad);
    Barrier(899);
    EXPECT_EQ(ReceivedByPeer<gen::SetAutoTopUpSettingsRequest>(73001).size(), 1u);
    EXPECT_FALSE(m_pHandler->GetDataHolder()->CheckActiveAutoTopUpSession(802));
}

TEST_F(TableRequestsTest, JoinTakesTheStoredOrGroupPasswordButNeverAnEmptyOne)
{
    ASSERT_TRUE(StartConnected());
    CPokerSharedPointer<CCashTable> stored = AddTable(901, 10);
    stored->SetTablePassword("stored");
    CPokerSharedPointer<CCashTable> grouped = AddTable(902, 20);
    AddTable(903, 30);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->AddPasswordProtectedCommonGroupData(20, {-1, "group-pass"});
    }
    struct SCase
    {
        long long table;
        const char* typed;
        int joinType;
        const char* sent; // nullptr: no password field
    };
    const SCase cases[] = {
        {901, "typed", 2, "stored"},       // the stored password wins
        {902, "", -1, "group-pass"},       // the protected group's password
        {903, "typed", -1, "typed"},       // nothing stored: what the player typed
        {904, "", 1, nullptr},             // unknown table, nothing typed
    };
    for (const SCase& c : cases) {
        auto* join = Make<CSendJoinTableRequestNotification>();
        join->SetTableCode(c.table);
        join->SetTablePassword(c.typed);
        join->SetJoinType(c.joinType);
        join->SetSelectorsSuported(7);
        Send(join);
    }
    const auto joins = Await<gen::JoinTableRequest>(10040, 4);
    ASSERT_EQ(joins.size(), 4u);
    for (size_t i = 0; i < joins.size(); ++i) {
        SCOPED_TRACE(cases[i].table);
        EXPECT_EQ(joins[i].container_code(), cases[i].table);
        EXPECT_EQ(joins[i].has_password(), cases[i].sent != nullptr);
        if (cases[i].sent)
            EXPECT_EQ(joins[i].password(), cases[i].sent);
        EXPECT_EQ(joins[i].has_join_type(), cases[i].joinType != -1);
        EXPECT_EQ(joins[i].selectors_supported(), 7);
        EXPECT_EQ(joins[i].version(), "5.0");
        EXPECT_FALSE(joins[i].has_player_metadata());
    }
    // The group's password is kept on the table for the next join.
    EXPECT_EQ(grouped->GetTablePassword(), "group-pass");
}

TEST_F(TableRequestsTest, LeavingTheLastTableOfATournamentUnsubscribesIt)
{
    ASSERT_TRUE(StartConnected());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->AddTournamentSubscriptionTable(55, 1001);
        holder->AddTournamentSubscriptionTable(55, 1002);
        holder->AddTournamentSubscription(55, "CL-tour");
        holder->AddSpeedTableToRoomCode(9, 1003);
    }
    auto leave = [&](long long table, long long tournament, long long speedRoom, long long session) {
        auto* data = Make<CSendLeaveTableNotification>();
        data->SetTableCode(table);
        data->SetTournamentCode(tournament);
        data->SetSpeedRoomCode(speedRoom);
        data->SetSessionCode(session);
        Send(data);
    };
    leave(1001, 55, 0, 4);   // another table of the tournament stays open: nothing
    leave(1002, 55, 0, 5);   // the last one: unsubscribe, then leave
    leave(1003, 0, 9, -1);   // a fast-fold table leaves like a cash table
    const auto leaves = Await<gen::LeaveTableRequest>(10009, 2);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0].container_code(), 1002);
    EXPECT_EQ(leaves[0].session_code(), 5);
    EXPECT_EQ(leaves[1].container_code(), 1003);
    EXPECT_FALSE(leaves[1].has_session_code());
    const auto unsubscribes = ReceivedByPeer<gen::UnsubscribeContainerRequest>(50015);
    ASSERT_EQ(unsubscribes.size(), 1u);
    ASSERT_EQ(unsubscribes[0].container_ids_list_size(), 1);
    EXPECT_EQ(unsubscribes[0].container_ids_list(0), 55);
    EXPECT_EQ(unsubscribes[0].container_type(), 1);
    EXPECT_EQ(unsubscribes[0].request_id(), "CL-tour");
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetTournamentSubscription(55), "");
    std::set<long long> room;
    holder->GetSpeedTablesByRoomCode(9, room);
    EXPECT_EQ(room.count(1003), 0u);
}

TEST_F(TableRequestsTest, AuthorisationStoresWhatTheSeatingFlowNeeds)
{
    ASSERT_TRUE(StartConnected());
    CPokerSharedPointer<CCashTable> table = AddTable(1101, 40);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->AddPasswordProtectedCommonGroupData(41, {-1, ""});
    }
    auto authorize = [&](long long table, long long group, int seat, const char* password, const char* tracking) {
        auto* data = Make<CPokerSendAuthorizeRequest>();
        data->SetTableCode(table);
        data->SetGroupCode(group);
        data->SetSeatIndex(seat);
        data->SetPassword(password);
        data->SetClientTrackingID(tracking);
        Send(data);
    };
    authorize(1101, 0, 4, "t-pass", "track-1");
    authorize(0, 41, 0, "g-pass", "");
    authorize(0, 0, 0, "bare", "");
    const auto sent = Await<gen::AuthorizeRequest>(10013, 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].container_code(), 1101);
    EXPECT_EQ(sent[0].password(), "t-pass");
    EXPECT_EQ(sent[0].common_group(), 0);
    const QJsonObject metadata = QJsonDocument::fromJson(QByteArray::fromStdString(sent[0].player_metadata())).object();
    EXPECT_EQ(metadata.size(), 1);
    EXPECT_EQ(metadata.value("clientTrackingID").toString(), "track-1");
    EXPECT_EQ(sent[1].container_code(), 0);
    EXPECT_EQ(sent[1].common_group(), 41);
    EXPECT_FALSE(sent[1].has_player_metadata());
    EXPECT_TRUE(sent[2].has_container_code());
    EXPECT_TRUE(sent[2].has_common_group());
    EXPECT_EQ(sent[2].password(), "bare");

    EXPECT_EQ(table->GetTablePassword(), "t-pass");
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetPassProtTableSeat(1101), 4);
    SPasswordProtectedCommonGroupData group;
    ASSERT_TRUE(holder->GetPasswordProtectedCommonGroup(41, group));
    EXPECT_EQ(group.m_sPassword, "g-pass");
    EXPECT_FALSE(holder->GetPasswordProtectedCommonGroup(0, group));
}

TEST_F(TableRequestsTest, LoginRequestCarriesEveryFieldAndTheAnnouncedServices)
{
    ASSERT_TRUE(StartConnected());
    struct SCase
    {
        const char* language;
        const char* sentLanguage;
        bool username;
    };
    const SCase cases[] = {{"en", "EN", false}, {"ZH-CHT", "CH", true}, {"zh-chs", "ZH-CHS", false}};
    for (const SCase& c : cases) {
        {
            CPDataHolder holder = m_pHandler->GetDataHolder();
            holder->SetActiveLanguage(c.language);
            holder->SetSoftwareSerial("");
            holder->SetHardwareSerial("hw-1");
        }
        auto* login = Make<CPokerLoginSendData>();
        login->SetUsernameLogin(c.username);
        login->SetUsername("user-name");
        login->SetNickname("nick");
        login->SetTempToken("");
        login->SetRealMode(false);
        EXPECT_TRUE(m_pHandler->SendPokerLoginRequest(m_keepData.back()));
    }
    const auto logins = Await<gen::PokerLoginRequest>(60108, 3);
    ASSERT_EQ(logins.size(), 3u);
    const CServerConfig config = m_pHandler->GetServerConfig();
    for (size_t i = 0; i < logins.size(); ++i) {
        SCOPED_TRACE(cases[i].language);
        const gen::PokerLoginRequest& login = logins[i];
        EXPECT_EQ(login.language_code(), cases[i].sentLanguage);
        EXPECT_EQ(login.username_login(), cases[i].username);
        EXPECT_EQ(login.username_or_nickname(), cases[i].username ? "user-name" : "nick");
        EXPECT_EQ(login.casino_name(), config.m_sCasinoName);
        EXPECT_TRUE(login.has_temp_token());
        EXPECT_EQ(login.temp_token(), "");
        EXPECT_EQ(login.client_platform(), 27);
        EXPECT_EQ(login.client_version(), config.m_sClientVersion);
        EXPECT_TRUE(login.has_real_mode());
        EXPECT_FALSE(login.real_mode());
        EXPECT_TRUE(login.has_soft_serial());
        EXPECT_EQ(login.hard_serial(), "hw-1");
        EXPECT_TRUE(login.has_device_name());
        EXPECT_EQ(login.device_family(), "MacOS");
        EXPECT_EQ(login.device_type(), "PC");
        EXPECT_TRUE(login.has_os_version());
        EXPECT_EQ(login.platform_type(), 1);
        EXPECT_EQ(login.login_type(), 1);
        EXPECT_FALSE(login.has_browser());
        EXPECT_FALSE(login.has_user_agent());
        const std::vector<std::pair<int, int>> services = {{1, 3}, {0, 2}, {5, -1}, {7, 1}, {4, 1}, {6, 1}};
        ASSERT_EQ(login.supported_poker_services_size(), int(services.size()));
        for (int s = 0; s < login.supported_poker_services_size(); ++s) {
            EXPECT_EQ(int(login.supported_poker_services(s).service()), services[size_t(s)].first);
            EXPECT_EQ(login.supported_poker_services(s).version(), services[size_t(s)].second);
        }
    }
}

// Without a link a table decision is reported as not sent, and it does not
// reach the server after the reconnect.
TEST_F(TableRequestsTest, ADecisionWhileTheLinkIsDownIsNotSentNorReplayed)
{
    ASSERT_TRUE(StartConnected());
    ASSERT_TRUE(TakeLinkDown());
    RIraviServerConnection* connection = m_pHandler->GetServerConnection();
    auto* action = Make<CSendActionRequestNotification>();
    action->SetTableCode(1201);
    action->SetActionCode(1);
    EXPECT_FALSE(m_pHandler->SendActionRequest(m_keepData.back()));
    // Also straight into the connection, past the builders.
    CPokerSharedPointer<CProtoLayerCommon> raw(CProtoLayerFactory::GetObjectByClassId(10023));
    static_cast<gen::ActionRequest*>(raw->GetCommonMsg())->set_container_code(1202);
    EXPECT_FALSE(connection->Send(raw));

    ASSERT_TRUE(BringLinkBack());
    Barrier(1299);
    EXPECT_TRUE(ReceivedByPeer<gen::ActionRequest>(10023).empty());
}

TEST_F(TableRequestsTest, TableSideRequestsCarryExactlyTheirFields)
{
    ASSERT_TRUE(StartConnected());
    Send(Make<CSendRiverBoardRequest>(123));
    auto* timeOut = Make<CPokerSendActionTimeOutRequest>();
    timeOut->SetContainerCode(1301);
    timeOut->SetActionSequence(12);
    Send(timeOut);
    auto* jackpot = Make<CSendExternalJackpotMinigameReadyNotification>();
    jackpot->SetTournamentCode(77);
    jackpot->SetTableCode(1302);
    Send(jackpot);
    for (int origin : {0, 1}) {
        auto* dealMeIn = Make<CSendPlayerDealMeInRequestNotification>();
        dealMeIn->SetTableCode(1303);
        dealMeIn->SetSessionCode(8);
        dealMeIn->SetDealMeInRequestOrigin(origin);
        Send(dealMeIn);
    }
    SGameCard card;
    card.m_iSuit = gen::SPADE;
    card.m_iRank = gen::FOUR;
    card.m_bShown = false;
    auto* show = Make<CSendSelectShowOrMuckCardRequestNotification>();
    show->SetTableCode(1304);
    show->SetGameCard(card);
    Send(show);
    card.m_bShown = true;
    auto* discard = Make<CSendSelectDiscardCardRequestNotification>();
    discard->SetTableCode(1305);
    discard->SetGameCard(card);
    Send(discard);
    auto* message = Make<CPokerSendInGameMessageRequest>();
    message->SetServerActionID("action-1");
    message->SetServerButtonID("button-2");
    Send(message);
    auto* deal = Make<CSendConfirmDealChoiceRequest>();
    deal->SetTournamentCode(88);
    deal->SetTableCode(1306);
    deal->SetDealConfirmChoiceType(gen::DCCT_DECLINE);
    Send(deal);

    EXPECT_EQ(Await<gen::ResetRiverBoardRequest>(60222).at(0).container_code(), 123);
    const auto timeOuts = Await<gen::ActionTimeOutRequest>(10025);
    EXPECT_EQ(timeOuts.at(0).container_code(), 1301);
    EXPECT_EQ(timeOuts.at(0).action_sequence(), 12);
    const auto jackpots = Await<gen::ExternalJackpotMiniGameReadyRequest>(60301);
    EXPECT_EQ(jackpots.at(0).container_code(), 77);
    EXPECT_EQ(jackpots.at(0).table_code(), 1302);
    const auto dealMeIns = Await<gen::PlayerDealMeInRequest>(10079, 2);
    ASSERT_EQ(dealMeIns.size(), 2u);
    EXPECT_EQ(dealMeIns[0].container_code(), 1303);
    EXPECT_EQ(dealMeIns[0].session_code(), 8);
    EXPECT_EQ(dealMeIns[0].origin(), gen::DEAL_ME_IN_ORIGIN_DMI_BUTTON);
    EXPECT_EQ(dealMeIns[1].origin(), gen::DEAL_ME_IN_ORIGIN_BUY_CHIPS_DIALOG);
    ASSERT_EQ(dealMeIns[0].request_id().rfind("CL", 0), 0u);
    EXPECT_EQ(std::stoll(dealMeIns[1].request_id().substr(2)), std::stoll(dealMeIns[0].request_id().substr(2)) + 1);
    const auto shows = Await<gen::SelectShowOrMuckCardsRequest>(60713);
    EXPECT_EQ(shows.at(0).container_code(), 1304);
    const gen::GameCard& shown = shows.at(0).card();
    EXPECT_EQ(shown.suit(), gen::SPADE);
    EXPECT_EQ(shown.rank(), gen::FOUR);
    ASSERT_TRUE(shown.has_community_card());
    EXPECT_EQ(shown.community_card(), 0);
    ASSERT_TRUE(shown.has_is_show());
    EXPECT_FALSE(shown.is_show());
    EXPECT_FALSE(shown.has_is_discard());
    EXPECT_FALSE(shown.has_board_type());
    EXPECT_FALSE(shows.at(0).has_all());
    const auto discards = Await<gen::SelectDiscardCardsRequest>(10094);
    EXPECT_EQ(discards.at(0).container_code(), 1305);
    EXPECT_TRUE(discards.at(0).card().is_discard());
    EXPECT_FALSE(discards.at(0).card().has_is_show());
    const auto messages = Await<gen::IngameMessageRequest>(60606);
    EXPECT_EQ(messages.at(0).action_id(), "action-1");
    EXPECT_EQ(messages.at(0).button_id(), "button-2");
    const auto deals = Await<gen::ConfirmDealChoiceRequest>(97004);
    EXPECT_EQ(deals.at(0).container_code(), 88);
    EXPECT_EQ(deals.at(0).table_code(), 1306);
    EXPECT_EQ(deals.at(0).deal_confirm_choice_type(), gen::DCCT_DECLINE);
}
