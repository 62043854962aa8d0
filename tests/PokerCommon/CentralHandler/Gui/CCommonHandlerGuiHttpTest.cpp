// HTTP requests of the GUI companion against a loopback server, and the
// routing of their answers by the kind in the JSON request id.
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGuiResults.h"
#include "PokerCommon/Protocol/Connection/CSocketNotifications.h"
#include "notifications/HttpRequests/CReceiveHttpErrorResponseNotification.h"
#include "notifications/HttpRequests/CReceiveHttpResponseNotification.h"
#include "notifications/HttpRequests/CSendHttpRequestNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/SocketDebug/CSocketDebugCheckConnectedNotification.h"
#include "notifications/Tournament/CUpdateKalviraTileColorsNotification.h"
#include "tests/PokerCommon/CentralHandler/Gui/CommonHandlerGuiTestSupport.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/TestWait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class T>
CPokerSharedPointer<T> MakeNotification(EPokerNotifications id)
{
    return CPokerSharedPointer<T>(T::Construct(id, EPM_UNKNOWN, 0));
}

CPokerSharedPointer<RIraviShareCommunication> HttpRequest(const QString& url, const std::string& id,
                                                          const std::string& header = {},
                                                          const std::string& value = {})
{
    auto n = MakeNotification<CSendHttpRequestNotification>(EPN_SEND_HTTP_REQUEST);
    n->SetUrl(url.toStdString());
    n->SetRequestId(id);
    n->SetRawHeaderType(header);
    n->SetRawHeaderValue(value);
    return n;
}

QJsonObject Json(const std::string& text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

struct GuiFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        SCommonHandlerGuiOptions options;
        options.bRegisterQmlSingleton = false;
        options.fnCreateInternetCheck = [this](QObject* parent) {
            check = new CFakeInternetCheck(parent, &internet);
            return check;
        };
        gui = std::make_unique<CCommonHandlerGui>(&central, options);
    }
    void MakeGui(SCommonHandlerGuiOptions options)
    {
        options.bRegisterQmlSingleton = false;
        options.fnCreateInternetCheck = [this](QObject* parent) {
            check = new CFakeInternetCheck(parent, &internet);
            return check;
        };
        gui = std::make_unique<CCommonHandlerGui>(&central, options);
    }
    void Instantiate()
    {
        gui->Command(MakeNotification<CPokerCreateModuleNotification>(EPN_CREATE_MODULE), true);
        ASSERT_TRUE(WaitUntil([&] { return check != nullptr; }));
    }

    CTestHttpServer server;
    CRecordingCentralHandler central;
    CRecordingGuiHost host;
    bool internet = true;
    CFakeInternetCheck* check = nullptr;
    std::unique_ptr<CCommonHandlerGui> gui;
};

} // namespace

TEST_F(GuiFixture, RequestsRunOneAtATimeInOrderAndAnswersReachTheirHandlers)
{
    server.SetResponse("/hand", 200, R"({"pokerRoomCode":"77","handId":1234,"x":1})", "application/json");
    server.SetResponse("/colors", 200,
                       R"({"tile.text.color":"#111111","tile.text.normal.color":"#222222",)"
                       R"("tile.text.special.color":"#333333","tile.text.gradient.1.color":"#444444",)"
                       R"("tile.text.gradient.2.color":"#555555","tile.text.gradient.3.color":"#666666"})");
    server.SetResponse("/probe", 200, "ok");
    const std::string colorsUrl = server.Url("/colors").toStdString();

    gui->Command(HttpRequest(server.Url("/hand"), R"({"type":0,"hand_id":1234,"is_tournament":true})",
                             "x-poker-token", "tok"),
                 true);
    gui->Command(HttpRequest(server.Url("/colors"), R"({"type":1,"url":")" + colorsUrl + R"("})", "x-only-name"), true);
    gui->Command(HttpRequest(server.Url("/probe"), R"({"type":2,"openSocketSequence":9,"url":"u"})"), true);

    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_RECEIVE_HTTP_RESPONSE) == 3; }));
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests()[0].path, "/hand");
    EXPECT_EQ(server.Requests()[1].path, "/colors");
    EXPECT_EQ(server.Requests()[2].path, "/probe");
    // The raw header goes out only with both name and value.
    EXPECT_EQ(server.Requests()[0].Header("x-poker-token"), "tok");
    EXPECT_EQ(server.Requests()[1].headers.count("x-only-name"), 0u);
    EXPECT_EQ(gui->GetWaitingRequestsCount(), 0u);

    auto answers = central.Of<CReceiveHttpResponseNotification>(EPN_RECEIVE_HTTP_RESPONSE);
    for (auto* answer : answers) {
        const QJsonObject id = Json(answer->GetRequestId());
        EXPECT_GT(id.value("requestTime").toInteger(), 1600000000000LL);
        EXPECT_GE(id.value("responseTime").toInteger(), id.value("requestTime").toInteger());
    }
    EXPECT_EQ(Json(answers[0]->GetRequestId()).value("hand_id").toInt(), 1234);

    CCommonHandlerGuiResults results(host);
    for (auto& p : central.Received())
        EXPECT_TRUE(results.HandleReceiveHttpResponseNotification(p));

    // Replayer: indented JSON whose hand_data is the body as one string.
    ASSERT_EQ(host.openedReplayers.size(), 1u);
    EXPECT_EQ(host.openedReplayers[0].room, 77);
    EXPECT_EQ(host.openedReplayers[0].hand, 1234);
    const QJsonObject replayer = Json(host.openedReplayers[0].text);
    EXPECT_TRUE(replayer.value("hand_data").isString());
    EXPECT_EQ(replayer.value("hand_data").toString(), R"({"pokerRoomCode":"77","handId":1234,"x":1})");
    EXPECT_TRUE(replayer.value("is_tournament").toBool());
    EXPECT_NE(host.openedReplayers[0].text.find('\n'), std::string::npos);

    // Tile colours: stored under the URL, missing gradient 4 empty, 138 sent.
    ASSERT_EQ(host.colors.count(colorsUrl), 1u);
    const SKalviraTextColorData& colors = host.colors[colorsUrl];
    EXPECT_EQ(colors.m_sTextColor, "#111111");
    EXPECT_EQ(colors.m_sTextGradient3Color, "#666666");
    EXPECT_EQ(colors.m_sTextGradient4Color, "");
    EXPECT_FALSE(colors.m_bRequested);

    // Socket probe: a type 10 record with the request's values.
    ASSERT_EQ(host.notified.size(), 2u);
    auto* tile = dynamic_cast<CUpdateKalviraTileColorsNotification*>(host.notified[0].get());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetUrl(), colorsUrl);
    auto* record = dynamic_cast<CSocketHandleDebugNotification*>(host.notified[1].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetDebugInfo().m_eType, ESDT_URL_OK);
    EXPECT_EQ(record->GetDebugInfo().m_iId, -1);
    EXPECT_EQ(record->GetDebugInfo().m_iOpenSocketSequence, 9);
    EXPECT_EQ(record->GetDebugInfo().m_sText2, "u");
    EXPECT_GT(record->GetDebugInfo().m_llRequestTime, 0);
    EXPECT_GE(record->GetDebugInfo().m_llResponseTime, record->GetDebugInfo().m_llRequestTime);
}

TEST_F(GuiFixture, FailedRequestsBecomeErrorAnswersAndOnlyKnownKindsAct)
{
    server.SetResponse("/missing", 404, "gone");
    gui->Command(HttpRequest(server.Url("/missing"), R"({"type":2,"openSocketSequence":4,"url":"m"})"), true);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_RECEIVE_HTTP_ERROR_RESPONSE) >= 1; }));
    auto errors = central.Of<CReceiveHttpErrorResponseNotification>(EPN_RECEIVE_HTTP_ERROR_RESPONSE);
    EXPECT_EQ(errors[0]->GetErrorId(), int(QNetworkReply::ContentNotFoundError));
    EXPECT_FALSE(errors[0]->GetErrorString().empty());

    CCommonHandlerGuiResults results(host);
    EXPECT_TRUE(results.HandleReceiveHttpErrorResponseNotification(central.Received()[0]));
    ASSERT_EQ(host.notified.size(), 1u);
    auto* record = dynamic_cast<CSocketHandleDebugNotification*>(host.notified[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetDebugInfo().m_eType, ESDT_URL_FAIL);
    EXPECT_EQ(record->GetDebugInfo().m_iId, int(QNetworkReply::ContentNotFoundError));
    EXPECT_EQ(record->GetDebugInfo().m_sText, errors[0]->GetErrorString());
    EXPECT_EQ(record->GetDebugInfo().m_iOpenSocketSequence, 4);
    EXPECT_GT(record->GetDebugInfo().m_llRequestTime, 0);

    // A failed tile-colour fetch frees the tile to ask again.
    auto colorError = MakeNotification<CReceiveHttpErrorResponseNotification>(EPN_RECEIVE_HTTP_ERROR_RESPONSE);
    colorError->SetRequestId(R"({"type":1,"url":"http://c/x.json"})");
    results.HandleReceiveHttpErrorResponseNotification(colorError);
    ASSERT_EQ(host.resetColorRequests.size(), 1u);
    EXPECT_EQ(host.resetColorRequests[0], "http://c/x.json");

    // Answers whose request id is not a typed JSON object, or of an unknown
    // kind, change nothing.
    struct SCase
    {
        const char* requestId;
    } cases[] = {{"not json"}, {""}, {R"({"hand_id":1})"}, {R"({"type":"0"})"}, {R"({"type":5})"}, {"[0]"}};
    for (const SCase& c : cases) {
        auto answer = MakeNotification<CReceiveHttpResponseNotification>(EPN_RECEIVE_HTTP_RESPONSE);
        answer->SetRequestId(c.requestId);
        answer->SetReceivedData(R"({"pokerRoomCode":1,"handId":2})");
        results.HandleReceiveHttpResponseNotification(answer);
        auto error = MakeNotification<CReceiveHttpErrorResponseNotification>(EPN_RECEIVE_HTTP_ERROR_RESPONSE);
        error->SetRequestId(c.requestId);
        results.HandleReceiveHttpErrorResponseNotification(error);
    }
    EXPECT_TRUE(host.openedReplayers.empty());
    EXPECT_EQ(host.notified.size(), 1u);
}

TEST_F(GuiFixture, UnknownAndNullNotificationsPostNothing)
{
    gui->Command(CPokerSharedPointer<RIraviShareCommunication>(), true);
    gui->Command(MakeNotification<CReceiveHttpResponseNotification>(EPokerNotifications(1)), true);
    PumpEvents(50);
    EXPECT_TRUE(central.Received().empty());
    EXPECT_EQ(gui->GetRequestThread(), nullptr);
}

TEST_F(GuiFixture, SocketDebugCheckWithoutInternetSendsOneRecordAndNoProbe)
{
    SCommonHandlerGuiOptions options;
    options.vecSocketDebugUrls = {server.Url("/p1").toStdString()};
    MakeGui(options);
    // A notification of the wrong class under id 4 sets nothing up.
    gui->Command(MakeNotification<CReceiveHttpResponseNotification>(EPN_CREATE_MODULE), true);
    PumpEvents(20);
    EXPECT_EQ(check, nullptr);
    Instantiate();

    internet = false;
    auto ask = MakeNotification<CSocketDebugCheckConnectedNotification>(EPN_SOCKET_DEBUG_CHECK_CONNECTED);
    ask->SetOpenSocketSequence(5);
    gui->Command(ask, true);
    ASSERT_TRUE(WaitUntil([&] { return central.Count(EPN_SOCKET_HANDLE_DEBUG) == 1; }));
    PumpEvents(100);
    auto records = central.Of<CSocketHandleDebugNotification>(EPN_SOCKET_HANDLE_DEBUG);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetDebugInfo().m_eType, ESDT_INTERNET_NO);
    EXPECT_EQ(records[0]->GetDebugInfo().m_iId, 1);
    EXPECT_EQ(records[0]->GetDebugInfo().m_iOpenSocketSequence, 5);
    EXPECT_TRUE(records[0]->GetDebugInfo().m_sText2.empty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GuiFixture, SocketDebugCheckWithInternetProbesEachUrlInOrder)
{
    server.SetResponse("/p1", 200, "fine");
    server.SetResponse("/p2", 503, "busy");
    SCommonHandlerGuiOptions options;
    options.vecSocketDebugUrls = {server.Url("/p1").toStdString(), server.Url("/p2").toStdString()};
    MakeGui(options);
    Instantiate();

    auto ask = MakeNotification<CSocketDebugCheckConnectedNotification>(EPN_SOCKET_DEBUG_CHECK_CONNECTED);
    ask->SetOpenSocketSequence(12);
    gui->Command(ask, true);
    ASSERT_TRUE(WaitUntil([&] {
        return central.Count(EPN_RECEIVE_HTTP_RESPONSE) == 1 && central.Count(EPN_RECEIVE_HTTP_ERROR_RESPONSE) >= 1;
    }, 5000));
    auto internetRecords = central.Of<CSocketHandleDebugNotification>(EPN_SOCKET_HANDLE_DEBUG);
    ASSERT_EQ(internetRecords.size(), 1u);
    EXPECT_EQ(internetRecords[0]->GetDebugInfo().m_eType, ESDT_INTERNET_YES);
    EXPECT_EQ(internetRecords[0]->GetDebugInfo().m_iId, 0);
    ASSERT_GE(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].path, "/p1");
    EXPECT_EQ(server.Requests()[1].path, "/p2");

    CCommonHandlerGuiResults results(host);
    for (auto& p : central.Received()) {
        if (PokerNotificationId(p) == EPN_RECEIVE_HTTP_RESPONSE)
            results.HandleReceiveHttpResponseNotification(p);
        else if (PokerNotificationId(p) == EPN_RECEIVE_HTTP_ERROR_RESPONSE)
            results.HandleReceiveHttpErrorResponseNotification(p);
    }
    ASSERT_GE(host.notified.size(), 2u);
    auto* ok = dynamic_cast<CSocketHandleDebugNotification*>(host.notified[0].get());
    auto* failed = dynamic_cast<CSocketHandleDebugNotification*>(host.notified[1].get());
    ASSERT_TRUE(ok && failed);
    EXPECT_EQ(ok->GetDebugInfo().m_eType, ESDT_URL_OK);
    EXPECT_EQ(ok->GetDebugInfo().m_sText2, server.Url("/p1").toStdString());
    EXPECT_EQ(failed->GetDebugInfo().m_eType, ESDT_URL_FAIL);
    EXPECT_EQ(failed->GetDebugInfo().m_iId, int(QNetworkReply::ServiceUnavailableError));
    EXPECT_EQ(failed->GetDebugInfo().m_sText2, server.Url("/p2").toStdString());
    EXPECT_EQ(ok->GetDebugInfo().m_iOpenSocketSequence, 12);
    EXPECT_EQ(failed->GetDebugInfo().m_iOpenSocketSequence, 12);
}
