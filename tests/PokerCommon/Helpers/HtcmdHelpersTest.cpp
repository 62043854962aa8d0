#include "PokerCommon/Helpers/HtcmdHelpers.h"

#include <climits>
#include <gtest/gtest.h>

using Map = std::map<std::string, std::string>;

TEST(HtcmdHelpers, ParseWorkedExamples)
{
    struct { const char* text; Map expected; } cases[] = {
        {"htcmd:clientviewselection?view=myaccount&subview=store",
         {{"Command", "clientviewselection"}, {"subview", "store"}, {"view", "myaccount"}}},
        {"htcmd://goToHomePage", {{"Command", "//goToHomePage"}}},
        {"htcmd:openurl?url=page?x=1", {{"Command", "openurl"}, {"url", "page"}, {"x", "1"}}},
        {"htcmd:help%5Cx=1", {{"Command", "help"}, {"x", "1"}}},
        {"x=1%5cy=2", {{"x=1%5cy", "2"}}},
        {"htcmd:a?k=1&k=2", {{"Command", "a"}, {"k", "2"}}},
        {"htcmd:foo=bar", {{"htcmd:foo", "bar"}}},
        {"a=b=", {{"a", "b="}}},
        {"htcmd:", {}},
        {"HTCMD:help", {}},
        {"=abc", {}},
        {"?&a=1&&b=2?", {{"a", "1"}, {"b", "2"}}},
        {"htcmd:x?flag&a=1", {{"Command", "x"}, {"a", "1"}}},
        {"htcmd:x?name=J\xC3\xA9r\xC3\xB4me", {{"Command", "x"}, {"name", "J\xC3\xA9r\xC3\xB4me"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseHtcmdToMap(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(HtcmdHelpers, RemoveCommandWhiteSpaces)
{
    struct { const char* in; bool url; const char* out; } cases[] = {
        {R"({"a":"1", "b":"2"})", false, R"({"a":"1","b":"2"})"},
        {R"({"a":"x, y","b":"z"})", false, R"({"a":"x,","b":"z"})"},
        {R"({"a":1, "b":[1, 2], "c":"x"})", false, R"({"a":1,"b":[1,"c":"x"})"},
        {"a, b, c", false, "a, b, c"},
        {"%7B%22a%22:%221%22, %22b%22:%222%22%7D", true, "%7B%22a%22:%221%22,%22b%22:%222%22%7D"},
    };
    for (const auto& c : cases) {
        QString s = QString::fromUtf8(c.in);
        RemoveCommandWhiteSpaces(s, c.url);
        EXPECT_EQ(s.toStdString(), c.out) << c.in;
    }
}

TEST(HtcmdHelpers, PrintStringMapParamsFormat)
{
    EXPECT_EQ(PrintStringMapParams({}), "");
    EXPECT_EQ(PrintStringMapParams({{"Command", "open"}, {"view", "1"}}),
              "{ \n\"Command\": \"open\", \n\"view\": \"1\", \n }\n");
}

TEST(HtcmdHelpers, PrintStringMapParamsRedactsSecrets)
{
    const std::string out = PrintStringMapParams({
        {"Password", "hunter2"},
        {"temptoken", "abcdef123456"},
        {"sessionId", "s3cr3t"},
        {"data", R"({"user":"bob","password":"hunter2","lang":"en"})"},
        {"enc", "%7B%22user%22%3A%22bob%22%2C%22Token%22%3A%22tok999%22%7D"},
        {"broken", R"({"user":"bob","password":"pw77")"},
        {"url", "https%3A%2F%2Fx.example%2Fp%3Fa%3D1%26loginToken%3Dzz88"},
        {"lang", "en"},
    });
    for (const char* secret : {"hunter2", "abcdef123456", "3456", "s3cr3t", "tok999", "pw77", "zz88"})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret << " in " << out;
    EXPECT_NE(out.find("\"lang\": \"en\""), std::string::npos);
    EXPECT_NE(out.find("bob"), std::string::npos);
}

TEST(HtcmdHelpers, TrackingIds)
{
    EXPECT_EQ(GetClientTrackingIDFromHTCMD({{"clientTrackingID", "42"}}), "42");
    EXPECT_EQ(GetClientTrackingIDFromHTCMD({{"clienttrackingid", "42"}}), "");
    struct { const char* in; long long out; } cases[] = {
        {"", 0}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"42x", 42}, {" 7", 7}, {"99999999999999999999", LLONG_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(GetClientTrackingIDAsInt64(c.in), c.out) << c.in;
}

TEST(HtcmdHelpers, DeeplinkStore)
{
    EXPECT_EQ(GetDeeplinkHTCMD(), QString());
    SetDeeplinkHTCMD("htcmd:x");
    EXPECT_EQ(GetDeeplinkHTCMD(), "htcmd:x");
    SetDeeplinkHTCMD(QString());
    EXPECT_TRUE(GetDeeplinkHTCMD().isEmpty());
}
