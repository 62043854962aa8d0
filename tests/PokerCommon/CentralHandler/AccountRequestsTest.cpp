// Send-data handlers of the account, lobby and promotion screens against the
// loopback game server.
#include "notifications/DataObjects/SendDataClasses.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"

#include "channel/get_poker_temporary_token_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

class AccountRequestsTest : public CPeerHandlerFixture
{
protected:
    template <class TMessage>
    std::vector<TMessage> Await(int classId, size_t atLeast)
    {
        WaitUntil([&] { return ReceivedByPeer<TMessage>(classId).size() >= atLeast; });
        return ReceivedByPeer<TMessage>(classId);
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
