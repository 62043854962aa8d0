// The gate between pages and the client: only the operator's https origins,
// only the main frame, only allow-listed class ids and commands.
#include "lobby/WebViews/CWebScriptBridge.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct SMessageCase
{
    const char* name;
    const char* origin;
    bool mainFrame;
    const char* text;
    bool delivered;
};

class WebScriptBridge : public ::testing::TestWithParam<SMessageCase>
{
};

} // namespace

TEST_P(WebScriptBridge, DeliversOnlyAllowedPagesAndClasses)
{
    const SMessageCase& c = GetParam();
    helpers_test::ScopedTestConfig config("<param name=\"operator-hosts\">operator.test, login.example</param>");
    platform::CRecordingWebView view;
    CWebScriptBridge bridge(&view);
    std::vector<CWebScriptBridge::TCommand> delivered;
    QObject::connect(&bridge, &CWebScriptBridge::signalCommandReceived,
                     [&](QSharedPointer<CWebScriptBridge::TCommand> command) { delivered.push_back(*command); });
    emit view.signalPageMessage(QUrl(QString::fromLatin1(c.origin)), c.mainFrame, QString::fromUtf8(c.text));
    EXPECT_EQ(delivered.size(), c.delivered ? 1u : 0u);
    EXPECT_EQ(bridge.RefusedCount(), c.delivered ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebScriptBridge,
    ::testing::Values(
        SMessageCase{"portal_token_login", "https://portal.operator.test/login", true,
                     R"({"classId":7,"nickname":"ann","temptoken":"t"})", true},
        SMessageCase{"htcmd_text", "https://login.example/", true, "htcmd:loginsuccess?classId=25", true},
        SMessageCase{"other_origin", "https://evil.test/", true, R"({"classId":7})", false},
        SMessageCase{"lookalike_host", "https://operator.test.evil.test/", true, R"({"classId":7})", false},
        SMessageCase{"plain_http", "http://portal.operator.test/", true, R"({"classId":7})", false},
        SMessageCase{"sub_frame", "https://portal.operator.test/", false, R"({"classId":7})", false},
        SMessageCase{"class_off_the_list", "https://portal.operator.test/", true, R"({"classId":99})", false},
        SMessageCase{"command_off_the_list", "https://portal.operator.test/", true,
                     R"({"Command":"openFile","path":"/etc/passwd"})", false},
        SMessageCase{"no_class_no_command", "https://portal.operator.test/", true, R"({"a":"b"})", false}),
    [](const ::testing::TestParamInfo<SMessageCase>& info) { return std::string(info.param.name); });

TEST(WebScriptBridgeLinks, OnlyWebAndMailLinksLeaveForTheSystemBrowser)
{
    helpers_test::ScopedTestConfig config("<param name=\"operator-hosts\">operator.test</param>");
    platform::CRecordingWebView view;
    CWebScriptBridge bridge(&view);
    std::vector<QUrl> opened;
    int commands = 0;
    QObject::connect(&bridge, &CWebScriptBridge::signalExternalLink, [&](QUrl url) { opened.push_back(url); });
    QObject::connect(&bridge, &CWebScriptBridge::signalCommandReceived, [&] { ++commands; });
    const QUrl origin(QStringLiteral("https://portal.operator.test/"));
    for (const char* link : {"https://help.operator.test/faq", "mailto:support@operator.test", "file:///etc/passwd",
                             "newtab:file:///tmp/x", "javascript:alert(1)"})
        emit view.signalNavigationRequested(QUrl(QString::fromLatin1(link)), origin, true);
    emit view.signalNavigationRequested(QUrl(QStringLiteral("htcmd:portalReady?classId=3")), origin, true);
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl("https://help.operator.test/faq"), QUrl("mailto:support@operator.test")}));
    EXPECT_EQ(commands, 1);
}

TEST(WebScriptBridgeLinks, OnlyTheCommandWordClosesAndMessagesStayWhole)
{
    helpers_test::ScopedTestConfig config("<param name=\"operator-hosts\">operator.test</param>");
    platform::CRecordingWebView view;
    CWebScriptBridge bridge(&view);
    bridge.SetAllowedCommands({"goToLobby", "login", "sendMessage"});
    int closes = 0;
    std::vector<QRect> sizes;
    std::vector<CWebScriptBridge::TCommand> commands;
    QObject::connect(&bridge, &CWebScriptBridge::signalCloseBrowserWindow, [&] { ++closes; });
    QObject::connect(&bridge, &CWebScriptBridge::signalCustomResizeCallback, [&](QRect r) { sizes.push_back(r); });
    QObject::connect(&bridge, &CWebScriptBridge::signalCommandReceived,
                     [&](QSharedPointer<CWebScriptBridge::TCommand> c) { commands.push_back(*c); });
    const QUrl origin(QStringLiteral("https://portal.operator.test/"));
    const auto navigate = [&](const char* link, const QUrl& from) {
        emit view.signalNavigationRequested(QUrl(QString::fromLatin1(link)), from, true);
    };
    navigate("htcmd:goToLobby?target=ExitPage&classId=2", origin);
    navigate("htcmd:login?next=close&classId=3", origin);
    EXPECT_EQ(closes, 0);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].at("target"), "ExitPage");

    navigate("htcmd:resize?size=800x600", origin);
    navigate("htcmd:close", QUrl("https://evil.test/"));
    navigate("htcmd:CLOSE", origin);
    EXPECT_EQ(sizes, std::vector<QRect>{QRect(0, 0, 800, 600)});
    EXPECT_EQ(closes, 1);

    navigate("htcmd:sendMessage?message=%7B%22classId%22%3A3%2C%22note%22%3A%22a%3Ab%2Cc%22%7D", origin);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[2].at("Command"), "sendMessage");
    EXPECT_EQ(commands[2].at("classId"), "3");
    EXPECT_EQ(commands[2].at("note"), "a:b,c");
}
