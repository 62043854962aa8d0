// URL lists, the server clock and the small session events.
#include "PokerCommon/CommandHandlers/Session/OperatorHosts.h"
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"
#include "notifications/Downtime/CServerTimeNotification.h"
#include "notifications/Session/SessionMessages.h"
#include "platform/DesktopServices.h"
#include "tests/PokerCommon/CommandHandlers/Session/SessionHandlerFixture.h"

#include "channel/cgt/show_vqs_dialog_event.pb.h"
#include "channel/force_log_out_event.pb.h"
#include "channel/heart_beat_response.pb.h"
#include "channel/open_url_event.pb.h"
#include "channel/poker_get_urls_response.pb.h"
#include "channel/publisher_disconnected_event.pb.h"
#include "publisher/server_time_push.pb.h"

#include <QDateTime>

namespace {

SUrlPack Pack(int priority, const std::string& url)
{
    SUrlPack pack;
    pack.m_iPriority = priority;
    pack.m_sUrl = url;
    return pack;
}

std::vector<std::string> UrlsOf(const std::vector<SUrlPack>& packs)
{
    std::vector<std::string> urls;
    for (const SUrlPack& pack : packs)
        urls.push_back(pack.m_sUrl);
    return urls;
}

} // namespace

TEST(SessionUrlPackTest, EqualPrioritiesKeepTheirOrderWhateverIsAddedLater)
{
    std::map<std::string, std::vector<SUrlPack>> map;
    for (const SUrlPack& pack : {Pack(1, "a"), Pack(1, "b"), Pack(0, "first"), Pack(1, "c"), Pack(2, "last")})
        InsertUrlPackToMap(map, "cashier", pack);
    EXPECT_EQ(UrlsOf(map["cashier"]), (std::vector<std::string>{"first", "a", "b", "c", "last"}));
    // The same pack again (another request id) is not added twice.
    SUrlPack again = Pack(1, "b");
    again.m_sRequestId = "R2";
    InsertUrlPackToMap(map, "cashier", again);
    EXPECT_EQ(map["cashier"].size(), 5u);
}

TEST(SessionUrlPackTest, ThirdPartyPlaceholders)
{
    struct Case
    {
        const char* url;
        bool found;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"https://x/?x=[3rdp_pay];y=[3rdp_help]", true, {"3rdp_pay", "3rdp_help"}},
        {"https://x/?x=[3rdp_a;b]", true, {"3rdp_a"}},
        {"https://x/?x=[3rdp_a", true, {}},
        {"https://x/plain", false, {}},
        {"=[3rd", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ids;
        EXPECT_EQ(CPokerGetURLsResponseHandler::Get3rdPartyUrlIds(c.url, ids), c.found) << c.url;
        EXPECT_EQ(ids, c.ids) << c.url;
    }
}

TEST(SessionServerTimeTest, ClockWarningThreshold)
{
    struct Case
    {
        long long difference;
        int allowedMinutes;
        bool warn;
    };
    const Case cases[] = {
        {0, -1, false},                     // no allowance configured: no warning
        {100000, -1, false},
        {300, 5, false},
        {301, 5, true},
        {-301, 5, true},
        {3000000000LL, 40000000, true},     // 40,000,000 minutes do not fit 32 bits in seconds
        {2000000000LL, 40000000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerTimeDifferenceTooLarge(c.difference, c.allowedMinutes), c.warn)
            << c.difference << " " << c.allowedMinutes;
}

class SessionEventTest : public CSessionHandlerFixture
{
protected:
    void TearDown() override
    {
        PokerPlatform::SetUrlOpener({});
        SetOperatorHostsForTests(std::string());
        CSessionHandlerFixture::TearDown();
    }
};

TEST_F(SessionEventTest, UrlListsAreStoredByTypeAndAnnounced)
{
    ASSERT_TRUE(Start());
    Subscribe({20});
    std::vector<std::set<std::string>> requested;
    m_flow.SendUrlIds = [&](const std::set<std::string>& ids, const std::string&) {
        requested.push_back(ids);
        return true;
    };
    Install();
    gen::PokerGetUrlsResponse response;
    response.set_error_code(0);
    const auto add = [&](const std::string& type, const std::string& url, int priority) {
        gen::PokerUrl* entry = response.add_urls_list();
        entry->set_url_type(type);
        entry->set_url(url);
        entry->set_priority(priority);
    };
    add("URLID_cashier", "https://c.example/Cashier?htcmd=1&a=htcmd=1|p=1", 1);
    add("URLID_help", "https://h.example/a/b|", 0);
    add("URLID_pay", "https://p.example/?x=[3rdp_pay]", 0);
    Push(60111, response);
    ASSERT_NE(Received<CProcessReceivedUrlsNotification>(lobby, 20), nullptr);
    CPDataHolder store = m_pHandler->GetDataHolder();
    const std::vector<SUrlPack> cashier = store->GetUrls("URLID_cashier");
    ASSERT_EQ(cashier.size(), 1u);
    EXPECT_EQ(cashier[0].m_sUrl, "https://c.example/Cashier?htcmd=0&a=htcmd=1");
    EXPECT_EQ(cashier[0].m_sPostParams, "p=1");
    const std::vector<SUrlPack> help = store->GetUrls("URLID_help");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].m_sUrl, "https://h.example/a/b|");
    EXPECT_EQ(help[0].m_sPostParams, "");
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0], std::set<std::string>{"3rdp_pay"});
}

TEST_F(SessionEventTest, ServerTimeIsStoredAndAnnouncedWhenItChanges)
{
    ASSERT_TRUE(Start());
    Subscribe({24});
    gen::ServerTimePush push;
    const long long now = QDateTime::currentSecsSinceEpoch();
    push.set_db_time((now + 3600) * 1000);
    push.set_casino_time_offset(-5);
    push.set_casino_tz_name("Eastern");
    Push(50026, push);
    auto* time = Received<CServerTimeNotification>(lobby, 24);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetTimeAdjust(), -18000);
    EXPECT_NEAR(time->GetTimeDiff(), 3600, 2);
    EXPECT_EQ(time->GetTimeZoneName(), "Eastern");
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_EQ(store->GetServerTime().m_llTimeAdjust, -18000);
    // The warning is off by default and the clock check is left for later.
    EXPECT_FALSE(store->GetSessionState().GetLocalServerTimeCheck());
}

TEST_F(SessionEventTest, SystemBrowserOpensOnlyOperatorHttpsPages)
{
    std::vector<std::string> opened;
    PokerPlatform::SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
    SetOperatorHostsForTests("operator.example");
    ASSERT_TRUE(Start());
    Subscribe({592});
    for (const char* url : {"https://cashier.operator.example/deposit", "http://cashier.operator.example/deposit",
                            "https://operator.example.evil.test/", "javascript:alert(1)",
                            "https://user@operator.example/"}) {
        gen::OpenUrlEvent event;
        event.set_url(url);
        event.set_actiontype(gen::OUAT_EXTERNAL_BROWSER);
        Push(60717, event);
    }
    // Without an action the address is shown in the pop-up dialog.
    gen::OpenUrlEvent popup;
    popup.set_url("https://operator.example/promo");
    Push(60717, popup);
    auto* dialog = Received<CCreatePokerDialogNotification>(lobby, 592);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogId(), EPokerModules(2029));
    EXPECT_EQ(dialog->GetDialogText(), "https://operator.example/promo");
    EXPECT_EQ(dialog->GetDialogParameter("m_iDialogViewType"), "292");
    EXPECT_EQ(opened, std::vector<std::string>{"https://cashier.operator.example/deposit"});
}

TEST_F(SessionEventTest, HeartbeatAnswerClearsAFastRequestAndKeepsASlowOne)
{
    ASSERT_TRUE(Start());
    const long long now = QDateTime::currentMSecsSinceEpoch();
    const long long fast = now - 10;
    const long long slow = now - 60000;
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->GetConnectionHealth().AddHeartBeatBadRequest(fast);
        store->GetConnectionHealth().AddHeartBeatBadRequest(slow);
    }
    for (long long time : {fast, slow}) {
        gen::HeartBeatResponse answer;
        answer.set_request_time(uint64_t(time));
        Push(60251, answer);
    }
    std::map<int64_t, int32_t> pending;
    ASSERT_TRUE(WaitUntil([&] {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->GetConnectionHealth().CopyHeartBeatBadRequestsDebugInfo();
        pending = store->GetConnectionHealth().GetHeartBeatBadRequestDebugInfo();
        return pending.count(fast) == 0 && pending.count(slow) && pending.at(slow) != -1;
    }));
    EXPECT_EQ(pending.size(), 1u);
    EXPECT_GE(pending.at(slow), 60000);
    // The last round trip waits for the next beat.
    CPDataHolder store = m_pHandler->GetDataHolder();
    SHeartBeatRoundTripData roundTrip;
    store->GetConnectionHealth().GetHeartBeatRoundTripData(roundTrip);
    EXPECT_TRUE(roundTrip.m_bSet);
    EXPECT_GE(roundTrip.m_iRoundTrip, 60000);
}

TEST_F(SessionEventTest, ForcedLogoutTellsTheModulesAndFocusesTheLobby)
{
    ASSERT_TRUE(Start());
    Subscribe({669, 594, 269});
    Push(60047, gen::ForceLogOutEvent());
    auto* logout = Received<CPokerClientLogoutNotification>(lobby, 669);
    ASSERT_NE(logout, nullptr);
    EXPECT_EQ(logout->GetModuleIdentity()->m_eModuleType, EPokerModules(-2));
    EXPECT_NE(Received<CLogoutClientModuleNotification>(lobby, 594), nullptr);
    EXPECT_NE(Received<CClientDisconnectedInactivityNotif>(lobby, 269), nullptr);
    EXPECT_NE(Received<CPokerSharedNotification>(lobby, 190), nullptr);
}

TEST_F(SessionEventTest, LostPublisherRegistersAgainAtTheDefaultIntervalWhenNoneIsSet)
{
    m_flow.CreateRegisterClientRequest = [] {
        return CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(50001));
    };
    Install();
    ASSERT_TRUE(Start());
    CServerConfig config = m_pHandler->GetServerConfig();
    config.m_iPublisherReconnectionRequestTimeOut = 0;
    m_pHandler->SetServerConfig(config);
    Push(60137, gen::PublisherDisconnectedEvent());
    ASSERT_TRUE(WaitCalled("SendRegisterClientRequest"));
    EXPECT_TRUE(m_pHandler->GetTimerWorker().IsProcessorExist(EOTOT_SEND_MESSAGE, 50001));
    const std::vector<std::string> calls = Calls();
    EXPECT_LT(std::find(calls.begin(), calls.end(), "OnPublisherDisconnect"),
              std::find(calls.begin(), calls.end(), "SendRegisterClientRequest"));
}

TEST_F(SessionEventTest, BackOfficeHtmlIsShownWithoutTheScriptBridge)
{
    ASSERT_TRUE(Start());
    Subscribe({42});
    gen::ShowVqsDialogEvent html;
    html.set_dialog_type(gen::VDT_OTHER);
    html.set_message("<p>bonus</p></html>");
    Push(60215, html);
    gen::ShowVqsDialogEvent empty;
    empty.set_dialog_type(gen::VDT_OTHER);
    Push(60215, empty); // nothing to show
    gen::ShowVqsDialogEvent bonus;
    bonus.set_dialog_id("B-1");
    Push(60215, bonus);
    auto* shown = Received<CPokerShowLobbyDialog>(lobby, 42);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetDialogType(), EPokerModules(2052));
    EXPECT_EQ(shown->GetDialogParam("dialog_type_view"), "dialog_type_browser");
    EXPECT_EQ(shown->GetDialogParam("dialog_browser_script_bridge"), "false");
    auto* second = Received<CPokerShowLobbyDialog>(lobby, 42, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDialogType(), EPokerModules(2104));
    EXPECT_EQ(second->GetDialogParam("dialog_btn"), "dialog_ok");
    EXPECT_EQ(second->GetDialogParam("dialog_id"), "B-1");
    EXPECT_EQ(second->GetDialogParam("dialog_type_view"), "");
    Settle();
    EXPECT_EQ(CountOf(lobby, 42), 2u);
}
