// The nickname change and the side-game permission as the loopback game
// server receives them.
#include "notifications/Session/SessionMessages.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/change_nickname_request.pb.h"
#include "channel/cgt/submit_vqs_dialog_request.pb.h"
#include "channel/responsible_games_session_request.pb.h"
#include "channel/side_games_allowed_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

using SessionSendDataTest = CPeerHandlerFixture;

TEST_F(SessionSendDataTest, NicknameChangeSendsFourFieldsAndIsStoredFirst)
{
    ASSERT_TRUE(StartConnected());
    CPokerSharedPointer<CSendChangeNicknameRequest> data(
        CSendChangeNicknameRequest::Construct(EPokerSendData(8), EPM_UNKNOWN, 0));
    data->SetNewNickname("Neo");
    data->SetCurrentNickname("Old");
    data->SetCountryLocation("IT");
    data->SetCityLocation("Rome");
    data->SetRegionLocation("Lazio");
    data->SetOtherLocation("not sent");
    data->SetShowLocation(true);
    m_pHandler->SendData(data);
    CPokerSharedPointer<CPokerSendSideGameAllowedRequest> side(
        CPokerSendSideGameAllowedRequest::Construct(EPokerSendData(16), EPM_UNKNOWN, 0));
    side->SetGameName("blackjack");
    m_pHandler->SendData(side);

    WaitUntil([&] { return !ReceivedByPeer<gen::SideGamesAllowedRequest>(60009).empty(); });
    const auto sent = ReceivedByPeer<gen::ChangeNicknameRequest>(60123);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nickname(), "Neo");
    EXPECT_EQ(sent[0].display_country(), "IT");
    EXPECT_EQ(sent[0].display_city(), "Rome");
    EXPECT_EQ(sent[0].display_region(), "Lazio");
    const auto sides = ReceivedByPeer<gen::SideGamesAllowedRequest>(60009);
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(sides[0].game_code(), "blackjack");
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetSessionState().GetNewNickname(), "Neo");
    EXPECT_EQ(holder->GetSessionState().GetCurrentNickname(), "Old");
}

// Without the link nothing is sent, but the store already knows the change.
TEST_F(SessionSendDataTest, NicknameIsStoredWhenOnlyTheLinkIsMissing)
{
    ASSERT_TRUE(StartConnected());
    ASSERT_TRUE(TakeLinkDown());
    CPokerSharedPointer<CSendChangeNicknameRequest> data(
        CSendChangeNicknameRequest::Construct(EPokerSendData(8), EPM_UNKNOWN, 0));
    data->SetNewNickname("Neo");
    m_pHandler->SendData(data);
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetSessionState().GetNewNickname(), "Neo");
}

TEST_F(SessionSendDataTest, SessionExtensionAndVqsAnswersForwardToTheirBuilders)
{
    ASSERT_TRUE(StartConnected());
    CPokerSharedPointer<CPokerSendRGExtendLogoutRequest> extend(
        CPokerSendRGExtendLogoutRequest::Construct(EPokerSendData(14), EPM_UNKNOWN, 0));
    extend->SetIsCashTable(false);
    extend->SetGameCode(42);
    extend->SetExtendSession(true);
    extend->SetExtendTime(15);
    extend->SetSessionCode(9);
    m_pHandler->SendData(extend);
    CPokerSharedPointer<CPokerSendVqsDialogRequest> vqs(
        CPokerSendVqsDialogRequest::Construct(EPokerSendData(17), EPM_UNKNOWN, 0));
    vqs->SetDialogId("D1");
    vqs->SetAccepted(false);
    m_pHandler->SendData(vqs);

    const auto sessions = Await<gen::ResponsibleGamesSessionRequest>(60052, 1);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].cash_table_or_tournament(), 2);
    EXPECT_EQ(sessions[0].code(), 42);
    EXPECT_EQ(sessions[0].extend_or_logout(), 1);
    EXPECT_EQ(sessions[0].minutes(), 15);
    EXPECT_EQ(sessions[0].session_code(), 9);
    const auto answers = Await<gen::SubmitVqsDialogRequest>(60216, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].dialog_id(), "D1");
    EXPECT_TRUE(answers[0].has_accept());
    EXPECT_FALSE(answers[0].accept());
}
