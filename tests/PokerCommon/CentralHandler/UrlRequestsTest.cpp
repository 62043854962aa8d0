// URL ids and temporary tokens between the store's URL-id handler, the
// central handler and the loopback game server.
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"
#include "notifications/Session/SessionMessages.h"
#include "notifications/Urls/CPokerReceivedUrlsNotification.h"
#include "tests/PokerCommon/CommandHandlers/Session/SessionHandlerFixture.h"

#include "channel/get_poker_temporary_token_request.pb.h"
#include "channel/poker_get_urls_request.pb.h"
#include "channel/poker_get_urls_response.pb.h"

namespace {

class UrlRequestsTest : public CSessionHandlerFixture
{
protected:
    bool StartRegistered()
    {
        if (!Start())
            return false;
        m_pHandler->SetClientRegistered(true);
        Subscribe({22});
        return true;
    }
    // What a module sends up the tree when it wants the URLs of ids the
    // server must resolve at run time.
    void AskAsLobby(std::initializer_list<const char*> ids, const std::string& requestId)
    {
        auto* request = new CPokerRequestUrlsNotification(EPokerNotifications(18), EPM_LOBBY_WIDGET, 0);
        request->SetModuleId(EPM_LOBBY_WIDGET);
        request->SetModuleCode(0);
        request->SetRequestId(requestId);
        for (const char* id : ids)
            request->InsertUrlId(id, true, 0);
        m_pHandler->Notify(CPokerSharedPointer<RIraviShareCommunication>(request), false);
    }
    std::vector<gen::PokerGetUrlsRequest> UrlRequests(size_t atLeast)
    {
        WaitUntil([&] { return ReceivedByPeer<gen::PokerGetUrlsRequest>(60110).size() >= atLeast; });
        return ReceivedByPeer<gen::PokerGetUrlsRequest>(60110);
    }
    static std::vector<std::string> Types(const gen::PokerGetUrlsRequest& request)
    {
        return {request.url_types().begin(), request.url_types().end()};
    }
    int Outstanding()
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        return store->GetUrlsHandler().GetRequestCounter();
    }
};

} // namespace

TEST_F(UrlRequestsTest, StartLoadsTheUrlIdListAndInstallsTheHandlerAsHost)
{
    ASSERT_TRUE(Start());
    CPDataHolder store = m_pHandler->GetDataHolder();
    const CPokerUrlsHandler& urls = store->GetUrlsHandler();
    EXPECT_EQ(urls.GetOnlineUrlIds().count("URLID_help_online"), 1u);
    EXPECT_EQ(urls.GetOfflineUrlIds().count("URLID_help_offline"), 1u);
    EXPECT_EQ(urls.GetOnlineUrlIds().count("URLID_help_offline"), 0u);
    // The session's view of the URL bookkeeping is the URL handler's own.
    EXPECT_EQ(&store->GetSessionState().GetCashier3rdPartyUrlData(), &store->GetUrlsHandler().GetCashier3rdPartyUrlData());
    EXPECT_EQ(store->GetSessionState().GetCashier3rdPartyUrlData().count("helpurl"), 1u);
}

TEST_F(UrlRequestsTest, ModuleRequestIsSentWithItsFieldsAndAnsweredFromTheResponse)
{
    ASSERT_TRUE(StartRegistered());
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->SetUrlsPrefix("bo_");
    }
    const CServerConfig config = m_pHandler->GetServerConfig();
    AskAsLobby({"URLID_promo"}, "R7");
    const auto requests = UrlRequests(1);
    ASSERT_EQ(requests.size(), 1u);
    const gen::PokerGetUrlsRequest& sent = requests[0];
    EXPECT_EQ(Types(sent), (std::vector<std::string>{"URLID_promo", "bo_URLID_promo"}));
    EXPECT_EQ(sent.casino_name(), config.m_sCasinoName);
    EXPECT_EQ(sent.client_platform(), 27);
    EXPECT_EQ(sent.skin(), config.m_sCasinoSkin);
    EXPECT_TRUE(sent.has_language_code());
    EXPECT_EQ(sent.request_id(), "R7");
    EXPECT_EQ(Outstanding(), 1);

    gen::PokerGetUrlsResponse response;
    response.set_error_code(0);
    response.set_request_id("R7");
    gen::PokerUrl* url = response.add_urls_list();
    url->set_url_type("URLID_promo");
    url->set_url("https://promo.example/page");
    url->set_priority(0);
    Push(60111, response);

    auto* answer = Received<CPokerReceivedUrlsNotification>(lobby, 22);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->GetModuleId(), EPM_LOBBY_WIDGET);
    ASSERT_EQ(answer->GetUrlMap().count("URLID_promo"), 1u);
    ASSERT_EQ(answer->GetUrlMap().at("URLID_promo").size(), 1u);
    EXPECT_EQ(answer->GetUrlMap().at("URLID_promo")[0].m_sUrl, "https://promo.example/page");
    EXPECT_EQ(Outstanding(), 0);
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_TRUE(store->GetUrlsHandler().GetRuntimeIssuers().empty());
}

// The server knows no such id: the module is still answered, with an empty
// address, and nothing stays waiting.
TEST_F(UrlRequestsTest, UnknownUrlIdErrorAnswersTheModuleWithAnEmptyUrl)
{
    ASSERT_TRUE(StartRegistered());
    AskAsLobby({"URLID_gone"}, std::string());
    const auto requests = UrlRequests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].has_request_id());

    gen::PokerGetUrlsResponse response;
    response.set_error_code(9003);
    response.set_error_message("no url for type [URLID_gone]");
    Push(60111, response);

    auto* answer = Received<CPokerReceivedUrlsNotification>(lobby, 22);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->GetUrlMap().count("URLID_gone"), 1u);
    ASSERT_EQ(answer->GetUrlMap().at("URLID_gone").size(), 1u);
    EXPECT_TRUE(answer->GetUrlMap().at("URLID_gone")[0].m_sUrl.empty());
    EXPECT_EQ(Outstanding(), 0);
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_TRUE(store->GetUrlsHandler().GetRuntimeIssuers().empty());
}

TEST_F(UrlRequestsTest, PrefixDoublesTheIdsAndAnEmptySetSendsNothing)
{
    ASSERT_TRUE(StartRegistered());
    struct Case
    {
        std::set<std::string> ids;
        std::string prefix;
        bool sent;
        std::vector<std::string> types;
    };
    const std::vector<Case> cases = {
        {{}, "p_", false, {}},
        {{"a", "b"}, "", true, {"a", "b"}},
        {{"a", "b"}, "p_", true, {"a", "b", "p_a", "p_b"}},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        std::set<std::string> ids = c.ids;
        EXPECT_EQ(m_pHandler->SendUrlIdsWithPrefix(ids, c.prefix, "X"), c.sent) << c.prefix;
        if (!c.sent)
            continue;
        ++expected;
        const auto requests = UrlRequests(expected);
        ASSERT_EQ(requests.size(), expected);
        EXPECT_EQ(Types(requests.back()), c.types) << c.prefix;
        EXPECT_EQ(std::set<std::string>(c.types.begin(), c.types.end()), ids) << "the caller's set keeps the added ids";
    }
    EXPECT_EQ(Outstanding(), int(expected));
}

// Nothing is counted for a request that could not go out, and the ids the
// handler collected are asked for again later instead of being lost.
TEST_F(UrlRequestsTest, RequestWithTheLinkDownIsNotCountedAndStaysPostponed)
{
    ASSERT_TRUE(StartRegistered());
    ASSERT_TRUE(TakeLinkDown());
    std::set<std::string> ids{"URLID_x"};
    EXPECT_FALSE(m_pHandler->SendUrlIdsWithPrefix(ids, std::string(), std::string()));
    EXPECT_EQ(Outstanding(), 0);
    CPDataHolder store = m_pHandler->GetDataHolder();
    store->GetUrlsHandler().RequestUrlIds();
    EXPECT_EQ(store->GetUrlsHandler().GetRequestCounter(), 0);
    EXPECT_EQ(store->GetUrlsHandler().GetPostponedUrlIds().count("URLID_help_offline"), 1u);
}

TEST_F(UrlRequestsTest, TemporaryTokenRequestIds)
{
    ASSERT_TRUE(StartRegistered());
    // Multiple-token handling is off in the shipped configuration: the old
    // running id unless the caller names one.
    EXPECT_TRUE(m_pHandler->SendTempTokenRequest("WebChat", "sys1", "[tt]", "URLID_chat", "given"));
    EXPECT_TRUE(m_pHandler->SendTempTokenRequest("WebChat", "sys2", "[tt]", "URLID_chat", std::string()));
    EXPECT_TRUE(m_pHandler->SendTempTokenRequest("Games", "sys3", std::string(), std::string(), std::string()));
    WaitUntil([&] { return ReceivedByPeer<gen::GetPokerTemporaryTokenRequest>(60185).size() >= 3; });
    const auto sent = ReceivedByPeer<gen::GetPokerTemporaryTokenRequest>(60185);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].request_id(), "given");
    EXPECT_EQ(sent[0].service_type(), "WebChat");
    EXPECT_EQ(sent[0].system_id(), "sys1");
    EXPECT_EQ(sent[1].request_id(), "TEMPTOKEN:1");
    EXPECT_EQ(sent[2].request_id(), "TEMPTOKEN:2");
    EXPECT_EQ(sent[2].service_type(), "Games");

    // The per-URL-id ids of the multiple-token mode count per id.
    EXPECT_EQ(m_pHandler->GetNextTemptokenRequestId("URLID_a", "[t1]"), "URLID_a;[t1]:1");
    EXPECT_EQ(m_pHandler->GetNextTemptokenRequestId("URLID_a", "[t2]"), "URLID_a;[t2]:2");
    EXPECT_EQ(m_pHandler->GetNextTemptokenRequestId("URLID_b", "[t1]"), "URLID_b;[t1]:1");
    m_pHandler->RemoveUrlIDRequestedTemptokens("URLID_a");
    EXPECT_EQ(m_pHandler->GetNextTemptokenRequestId("URLID_a", "[t1]"), "URLID_a;[t1]:1");
}

// A token that never comes: the module is answered without a URL once the
// wait is over, and the expiry job ends with the last waiting request.
TEST_F(UrlRequestsTest, UnansweredTokenRequestIsAnsweredWhenItsWaitIsOver)
{
    m_pHandler->SetTempTokenWaitForTests(300, 50);
    ASSERT_TRUE(StartRegistered());
    AskAsLobby({"URLID_chat"}, std::string());
    ASSERT_EQ(UrlRequests(1).size(), 1u);
    gen::PokerGetUrlsResponse response;
    response.set_error_code(0);
    gen::PokerUrl* url = response.add_urls_list();
    url->set_url_type("URLID_chat");
    url->set_url("https://chat.example/?t=temptoken_serviceType:chat_systemId:7");
    url->set_priority(0);
    Push(60111, response);

    WaitUntil([&] { return !ReceivedByPeer<gen::GetPokerTemporaryTokenRequest>(60185).empty(); });
    const auto tokens = ReceivedByPeer<gen::GetPokerTemporaryTokenRequest>(60185);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].service_type(), "chat");
    EXPECT_EQ(tokens[0].system_id(), "7");

    auto* answer = Received<CPokerReceivedUrlsNotification>(lobby, 22);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->GetUrlMap().count("URLID_chat"), 1u);
    EXPECT_TRUE(answer->GetUrlMap().at("URLID_chat").empty());
    EXPECT_TRUE(WaitUntil([&] { return !m_pHandler->GetTimerWorker().IsProcessorExist(EOTOT_TEMP_TOKEN_EXPIRY, EOTOT_TEMP_TOKEN_EXPIRY); }));
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_TRUE(store->GetUrlsHandler().GetTokenIssuers().empty());
}
