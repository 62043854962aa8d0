// Send-data handlers of the account, lobby and promotion screens against the
// loopback game server.
#include "PokerCommon/DataStore/CCashTable.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/bonus_list_request.pb.h"
#include "channel/cgt/submit_vqs_dialog_request.pb.h"
#include "channel/client_acknowledge_request.pb.h"
#include "channel/client_action_request.pb.h"
#include "channel/client_debug_request.pb.h"
#include "channel/freeblinds/subscribe_free_blinds_request.pb.h"
#include "channel/freeblinds/unsubscribe_free_blinds_request.pb.h"
#include "channel/get_poker_temporary_token_request.pb.h"
#include "channel/inbox/inbox_delete_message_request.pb.h"
#include "channel/inbox/inbox_message_request.pb.h"
#include "channel/notifications/notifications_seen_request.pb.h"
#include "channel/player_game_list_request.pb.h"
#include "channel/promo_level_messages_request.pb.h"
#include "channel/reorder_bonus_request.pb.h"
#include "channel/responsible_games_session_request.pb.h"
#include "channel/rg/rg_confirm_pending_deposit_limits_request.pb.h"
#include "channel/add_player_game_request.pb.h"
#include "channel/side_games_allowed_request.pb.h"
#include "channel/tokens/inactive_tokens_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

class AccountRequestsTest : public CPeerHandlerFixture
{
protected:
    // The client debug texts the server received, in order.
    std::vector<std::string> DebugTexts()
    {
        std::vector<std::string> texts;
        for (const auto& request : ReceivedByPeer<gen::ClientDebugRequest>(60004))
            texts.push_back(request.data());
        return texts;
    }
    bool HasDebugText(const std::string& text)
    {
        const auto texts = DebugTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

} // namespace

TEST_F(AccountRequestsTest, TemporaryTokenSendDataGoesOutWithEmptyRequestData)
{
    ASSERT_TRUE(StartConnected());
    CPokerSharedPointer<CSendTempTokenRequest> data(CSendTempTokenRequest::Construct(EPM_UNKNOWN, 0));
    data->SetServiceType("WebChat");
    data->SetSystemId("sys");
    m_pHandler->SendData(data);
    const auto sent = Await<gen::GetPokerTemporaryTokenRequest>(60185, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].service_type(), "WebChat");
    EXPECT_EQ(sent[0].system_id(), "sys");
    EXPECT_EQ(sent[0].request_id(), "TEMPTOKEN:1");
}

TEST_F(AccountRequestsTest, PromotionLevelAndBonusListRequests)
{
    ASSERT_TRUE(StartConnected());
    EXPECT_TRUE(m_pHandler->SendPromoLevelMessagesRequest(-1, false));
    EXPECT_TRUE(m_pHandler->SendPromoLevelMessagesRequest(3, false));
    const auto promo = Await<gen::PromoLevelMessagesRequest>(60048, 2);
    ASSERT_EQ(promo.size(), 2u);
    EXPECT_EQ(promo[0].version(), 4);
    EXPECT_TRUE(HasDebugText("Sending 60048 Reason 3"));
    EXPECT_FALSE(HasDebugText("Sending 60048 Reason -1"));

    // The current list while the history is open brings the history too.
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetShowMoreButtonPressed(true);
    }
    auto current = Data<CSendBonusDataNotification>();
    current->SetHistoryOnly(false);
    m_pHandler->SendData(current);
    auto history = Data<CSendBonusDataNotification>();
    history->SetHistoryOnly(true);
    m_pHandler->SendData(history);
    const auto bonus = Await<gen::BonusListRequest>(60050, 3);
    ASSERT_EQ(bonus.size(), 3u);
    EXPECT_FALSE(bonus[0].history_only());
    EXPECT_TRUE(bonus[0].has_request_id());
    EXPECT_EQ(bonus[0].request_id(), "");
    EXPECT_TRUE(bonus[1].history_only());
    EXPECT_EQ(bonus[1].request_id(), "historyOnly");
    EXPECT_TRUE(bonus[2].history_only());

    auto vip = Data<CSendVipDataNotification>();
    vip->SetReason(7);
    m_pHandler->SendData(vip);
    EXPECT_EQ(Await<gen::PromoLevelMessagesRequest>(60048, 3).size(), 3u);
    WaitUntil([&] { return HasDebugText("Sending 60048 Reason 7"); });
    EXPECT_TRUE(HasDebugText("Sending 60048 Reason 7"));
}

// With the repeat flag the result is the timer registration's, also while
// nothing can go out now; a second registration for the class is refused.
TEST_F(AccountRequestsTest, RepeatedRequestsRegisterOnceEvenWhileDisconnected)
{
    ASSERT_TRUE(StartConnected());
    ASSERT_TRUE(TakeLinkDown());
    EXPECT_FALSE(m_pHandler->SendPromoLevelMessagesRequest(-1, false));
    EXPECT_TRUE(m_pHandler->SendPromoLevelMessagesRequest(-1, true));
    EXPECT_FALSE(m_pHandler->SendPromoLevelMessagesRequest(-1, true));
    EXPECT_TRUE(m_pHandler->SendBonusListRequest(false, true));
    EXPECT_TRUE(m_pHandler->RemoveMessageSendOnTimer(60048));
    EXPECT_TRUE(m_pHandler->RemoveMessageSendOnTimer(60050));
}

TEST_F(AccountRequestsTest, SeenNotificationsNameEachEntryByItsGroup)
{
    ASSERT_TRUE(StartConnected());
    auto entry = [](int kind) {
        SNotificationData n;
        n.m_llIdentifier = 11;
        n.m_sKey = "pack-1";
        n.m_MissionPromoId.m_eType = kind;
        n.m_MissionPromoId.m_sGroupTag = "tag";
        n.m_MissionPromoId.m_llMissionCode = 22;
        n.m_MissionPromoId.m_iWebSegmentId = 33;
        n.m_MissionPromoId.m_llBasketCode = 44;
        return n;
    };
    SSeenNotificationsData missions{NGT_MISSIONS, {entry(0), entry(1), entry(2), entry(3), entry(4)}};
    SSeenNotificationsData avatars{NGT_AVATAR_PACKS, {entry(-1)}};
    SSeenNotificationsData tokens{NGT_TOKENS, {entry(-1)}};
    SSeenNotificationsData none{NGT_UNKNOWN, {entry(-1)}};
    SSeenNotificationsData empty{NGT_BONUS, {}};
    auto data = Data<CSendNotificationsSeenRequest>();
    data->SetSeenNotifications({missions, none, empty, avatars, tokens});
    m_pHandler->SendData(data);
    const auto sent = Await<gen::NotificationsSeenRequest>(50092, 3);
    ASSERT_EQ(sent.size(), 3u);

    ASSERT_EQ(sent[0].notification_group_type(), gen::NGT_MISSIONS);
    ASSERT_EQ(sent[0].notification_identifier_size(), 5);
    const auto mission = [&](int i) { return sent[0].notification_identifier(i).mission_identifier(); };
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(sent[0].notification_identifier(i).has_identifier());
        EXPECT_EQ(int(mission(i).type()), i);
    }
    EXPECT_EQ(mission(0).group_tag(), "tag");
    EXPECT_FALSE(mission(0).has_mission_code());
    EXPECT_EQ(mission(1).mission_code(), 22);
    EXPECT_FALSE(mission(1).has_group_tag());
    EXPECT_EQ(mission(2).segment_id(), 33);
    EXPECT_EQ(mission(4).basket_mission_id(), 44);
    const gen::MissionIdentifier& groupOfGroups = mission(3);
    EXPECT_FALSE(groupOfGroups.has_group_tag() || groupOfGroups.has_mission_code() || groupOfGroups.has_segment_id() ||
                 groupOfGroups.has_basket_mission_id() || groupOfGroups.has_group_of_groups_id());

    EXPECT_EQ(sent[1].notification_group_type(), gen::NGT_AVATAR_PACKS);
    EXPECT_EQ(sent[1].notification_identifier(0).key(), "pack-1");
    EXPECT_FALSE(sent[1].notification_identifier(0).has_identifier());
    EXPECT_EQ(sent[2].notification_group_type(), gen::NGT_TOKENS);
    EXPECT_EQ(sent[2].notification_identifier(0).identifier(), 11);
    EXPECT_FALSE(sent[2].notification_identifier(0).has_key());
}

TEST_F(AccountRequestsTest, AccountRequestFields)
{
    ASSERT_TRUE(StartConnected());
    EXPECT_TRUE(m_pHandler->SendReorderBonusRequest(5, 1700000000, 2));
    EXPECT_TRUE(m_pHandler->SendInboxMessagesRequest(1234, 20));
    EXPECT_TRUE(m_pHandler->SendInboxMessagesDeleteRequest(77, 999));
    EXPECT_TRUE(m_pHandler->SendRGamingSessionRequest(true, 100, false, 30, 200));
    EXPECT_TRUE(m_pHandler->SendRGamingSessionRequest(false, 101, true, 0, -1));
    EXPECT_TRUE(m_pHandler->SendRgConfirmPendingDepositLimitsRequest(2));
    EXPECT_TRUE(m_pHandler->SendVqsDialogRequest("dlg", true));
    for (int action : {0, 4, 2, -1})
        EXPECT_TRUE(m_pHandler->SendClientActionRequest(action));
    auto ack = Data<CPokerSendClientAckRequest>();
    ack->SetAckCode(3);
    ack->SetGameCode(-1);
    m_pHandler->SendData(ack);
    auto ackForGame = Data<CPokerSendClientAckRequest>();
    ackForGame->SetAckCode(4);
    ackForGame->SetGameCode(55);
    m_pHandler->SendData(ackForGame);
    auto bonus = Data<CPokerSendActivateBonusRequest>();
    bonus->SetBonusCode(8);
    bonus->SetBonusIssueDate(10);
    bonus->SetBonusPriority(1);
    m_pHandler->SendData(bonus);
    m_pHandler->SendData(Data<CSendInactiveTokensRequest>());

    const auto reorder = Await<gen::ReorderBonusRequest>(60213, 2);
    ASSERT_EQ(reorder.size(), 2u);
    EXPECT_EQ(reorder[0].bonus_code(), 5);
    EXPECT_EQ(reorder[0].issue_date(), 1700000000000LL);
    EXPECT_EQ(reorder[0].priority(), 2);
    EXPECT_EQ(reorder[1].issue_date(), 10000);
    const auto inbox = Await<gen::InboxMessagesRequest>(60146, 1);
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].target_date(), 1234);
    EXPECT_EQ(inbox[0].max_message_count(), 20);
    const auto removed = Await<gen::InboxDeleteMessageRequest>(60150, 1);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].id(), 77);
    EXPECT_EQ(removed[0].create_date(), 999);
    const auto sessions = Await<gen::ResponsibleGamesSessionRequest>(60052, 2);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].cash_table_or_tournament(), 1);
    EXPECT_EQ(sessions[0].extend_or_logout(), 0);
    EXPECT_EQ(sessions[0].minutes(), 30);
    EXPECT_EQ(sessions[0].session_code(), 200);
    EXPECT_EQ(sessions[1].cash_table_or_tournament(), 2);
    EXPECT_EQ(sessions[1].extend_or_logout(), 1);
    EXPECT_TRUE(sessions[1].has_minutes());
    EXPECT_EQ(sessions[1].session_code(), -1);
    const auto deposit = Await<gen::RgConfirmPendingDepositLimitsRequest>(60212, 1);
    ASSERT_EQ(deposit.size(), 1u);
    EXPECT_EQ(deposit[0].action(), 2);
    const auto vqs = Await<gen::SubmitVqsDialogRequest>(60216, 1);
    ASSERT_EQ(vqs.size(), 1u);
    EXPECT_EQ(vqs[0].dialog_id(), "dlg");
    EXPECT_TRUE(vqs[0].accept());
    const auto actions = Await<gen::ClientActionRequest>(60227, 4);
    ASSERT_EQ(actions.size(), 4u);
    const int expected[] = {0, 0, 2, 0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(int(actions[i].action()), expected[i]) << i;
        EXPECT_EQ(actions[i].request_id(), "ClientActionRequest");
    }
    const auto acks = Await<gen::ClientAcknowledgeRequest>(60036, 2);
    ASSERT_EQ(acks.size(), 2u);
    EXPECT_EQ(acks[0].acknowledge_code(), 3);
    EXPECT_FALSE(acks[0].has_container_code());
    EXPECT_EQ(acks[1].container_code(), 55);
    EXPECT_EQ(Await<gen::InactiveTokensRequest>(60092, 1).size(), 1u);
}

TEST_F(AccountRequestsTest, ReportTexts)
{
    ASSERT_TRUE(StartConnected());
    m_pHandler->SendLoginDebugInfo("mypokerlogin", "ok");
    m_pHandler->SendLoginDebugInfo("PokerLogin", "denied");
    m_pHandler->SendLoginDebugInfo("", "x");
    const std::vector<std::string> wanted = {
        "debug_login_message: Component: mypokerlogin returned message: ok",
        "debug_message: Component: PokerLogin message: denied",
        "debug_message: Component: no_component_defined message: x",
    };
    WaitUntil([&] { return HasDebugText(wanted.back()); });
    for (const std::string& text : wanted)
        EXPECT_TRUE(HasDebugText(text)) << text;
}

TEST_F(AccountRequestsTest, FreeBlindsAndFavouriteListRequests)
{
    ASSERT_TRUE(StartConnected());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        SFreeBlindsData blind;
        blind.m_iId = 4;
        holder->CreateFreeBlind(blind);
    }
    m_pHandler->SendData(Data<CSendSubscribeFreeBlindsRequest>());
    m_pHandler->SendData(Data<CSendFavoritesGameListRequest>());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetFreeBlinds().size(), 1u);
    }
    m_pHandler->SendData(Data<CSendUnsubscribeFreeBlindsRequest>());
    EXPECT_EQ(Await<gen::SubscribeFreeBlindsRequest>(93000, 1).size(), 1u);
    EXPECT_EQ(Await<gen::PlayerGameListRequest>(60170, 1).size(), 1u);
    EXPECT_EQ(Await<gen::UnsubscribeFreeBlindsRequest>(93002, 1).size(), 1u);
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_TRUE(holder->GetFreeBlinds().empty());
}

// A tournament lobby asking while logged out gets the login screen, and the
// request waits for the login; any other sender's request goes at once.
TEST_F(AccountRequestsTest, AddFavouriteFromATournamentLobbyWaitsForTheLogin)
{
    ASSERT_TRUE(StartConnected());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetLoggedIn(false);
        CPokerSharedPointer<CCashTable> table = holder->CreateTable(700);
        table->SetSpeedMode(false);
        table->GetCashTableGridInfo()->SetCommonGroup(31);
        holder->AddCashTable(table);
    }
    auto fromLobby = Data<CPokerAddFavouritesReq>(EPokerModules(1000));
    fromLobby->SetGame(700);
    fromLobby->SetGameType(EContainerType(5));
    m_pHandler->SendData(fromLobby);
    auto fromGamesTab = Data<CPokerAddFavouritesReq>();
    fromGamesTab->SetGame(700);
    fromGamesTab->SetGameType(EContainerType(5));
    m_pHandler->SendData(fromGamesTab);
    const auto added = Await<gen::AddPlayerGameRequest>(60166, 1);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].player_game().game_id(), "31");
    EXPECT_EQ(m_pHandler->GetPostponedActionsCount(), 1u);
}

TEST_F(AccountRequestsTest, ComplianceAndReportRowsForwardToTheirBuilders)
{
    ASSERT_TRUE(StartConnected());
    auto handled = Data<CPokerSendErrorCodeDebugInfoData>();
    handled->SetClassId(60050);
    handled->SetErrorCode(12);
    handled->SetHandledError(true);
    m_pHandler->SendData(handled);
    auto unhandled = Data<CPokerSendErrorCodeDebugInfoData>();
    unhandled->SetClassId(60050);
    unhandled->SetErrorCode(12);
    m_pHandler->SendData(unhandled);
    auto login = Data<CSendLoginDebugInfoToServer>();
    login->SetDebugComponent("mypokerlogin");
    login->SetDebugMessage("ok");
    m_pHandler->SendData(login);
    auto action = Data<CPokerSendClientActionRequest>();
    action->SetClientActionType(3);
    m_pHandler->SendData(action);
    auto deposit = Data<CPokerConfirmPendingDepositSendData>();
    deposit->SetAction(1);
    m_pHandler->SendData(deposit);

    const auto actions = Await<gen::ClientActionRequest>(60227, 1);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].action(), gen::CAT_ADD_FAVORITE);
    const auto deposits = Await<gen::RgConfirmPendingDepositLimitsRequest>(60212, 1);
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_EQ(deposits[0].action(), 1);
    WaitUntil([&] { return HasDebugText("debug_login_message: Component: mypokerlogin returned message: ok"); });
    EXPECT_TRUE(HasDebugText("debug_handled_error Err 12 was handled, classId: 60050"));
    EXPECT_TRUE(HasDebugText("debug_unhandled_error Err 12 wasn't handled, classId: 60050"));
    EXPECT_TRUE(HasDebugText("debug_login_message: Component: mypokerlogin returned message: ok"));
}
