// Where a page's navigation goes: the view, the system opener, a pop-up
// window or a resize.
#include "lobby/WebViews/CWebPageNavigationRequestHelper.h"
#include "platform/DesktopServices.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct SRecorder
{
    SRecorder()
    {
        previous = PokerPlatform::SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        });
        auto* helper = CWebPageNavigationRequestHelper::Instance();
        connections << QObject::connect(helper, &CWebPageNavigationRequestHelper::signalNavigated,
                                        [this](QString url) { navigated.push_back(url); });
        connections << QObject::connect(helper, &CWebPageNavigationRequestHelper::geometryChangeRequested,
                                        [this](QRect r) { sizes.push_back(r); });
        connections << QObject::connect(helper, &CWebPageNavigationRequestHelper::signalNewViewRequest,
                                        [this](QString url, int x, int y, int w, int h) {
                                            popups.push_back(url + QStringLiteral(" %1,%2 %3x%4").arg(x).arg(y).arg(w).arg(h));
                                        });
    }
    ~SRecorder()
    {
        PokerPlatform::SetUrlOpener(previous);
        for (const auto& c : connections)
            QObject::disconnect(c);
    }
    PokerPlatform::UrlOpener previous;
    QList<QMetaObject::Connection> connections;
    std::vector<QString> opened, navigated, popups;
    std::vector<QRect> sizes;
};

bool Accept(const char* url)
{
    return CWebPageNavigationRequestHelper::Instance()->acceptNavigationRequest("t", QString::fromLatin1(url));
}

} // namespace

TEST(WebPageNavigationHelper, EachKindOfLinkGoesWhereItBelongs)
{
    helpers_test::ScopedTestConfig config(
        "<param name=\"pokerbrowser.navigate.external.on.url.containing\">/external/</param>");
    SRecorder r;
    EXPECT_TRUE(Accept("https://site.test/page"));
    EXPECT_TRUE(Accept("https://site.test/page?size=800x600"));
    EXPECT_TRUE(Accept("https://site.test/page?size=800"));
    EXPECT_FALSE(Accept("https://site.test/promo?poknw=in&size=400x300&b=2&a=1"));
    EXPECT_FALSE(Accept("https://site.test/help?poknw=EX&q=1"));
    EXPECT_FALSE(Accept("https://site.test/external/terms"));
    EXPECT_TRUE(Accept("mailto:support@site.test"));
    EXPECT_FALSE(Accept("htcmd:close"));

    EXPECT_EQ(r.navigated.size(), 3u);
    EXPECT_EQ(r.sizes, std::vector<QRect>{QRect(0, 0, 800, 600)});
    EXPECT_EQ(r.popups, std::vector<QString>{"https://site.test/promo?a=1&b=2&size=400x300 0,0 400x300"});
    EXPECT_EQ(r.opened, (std::vector<QString>{"https://site.test/help?q=1", "https://site.test/external/terms",
                                              "mailto:support@site.test"}));
}

TEST(WebPageNavigationHelper, OnlyWebAndMailAddressesReachTheSystemAndPageTextIsNoPattern)
{
    helpers_test::ScopedTestConfig config("<param name=\"pokerbrowser.navigate.external.on.url.containing\">x</param>");
    SRecorder r;
    EXPECT_FALSE(Accept("file:///etc/x"));
    EXPECT_FALSE(Accept("newtab:file:///tmp/x"));
    EXPECT_TRUE(r.opened.empty());

    // A base holding pattern characters is taken literally.
    helpers_test::ScopedTestConfig none("");
    EXPECT_TRUE(Accept("https://site.test/(a+)*b?(a+)*bcmd"));
    QString startup = QStringLiteral("https://site.test/x?poknw=IN&z=1");
    EXPECT_FALSE(CWebPageNavigationRequestHelper::ParseStartupUrl(startup));
    EXPECT_EQ(startup, "https://site.test/x?z=1");
    QString external = QStringLiteral("https://site.test/x?poknw=ex");
    EXPECT_TRUE(CWebPageNavigationRequestHelper::ParseStartupUrl(external));

    CWebPageNavigationRequestHelper::Instance()->PopUpWebview("u", "width=500.9,height=400,left=10,top=20");
    CWebPageNavigationRequestHelper::Instance()->PopUpWebview("v", "width=500, height=400");
    EXPECT_EQ(r.popups, (std::vector<QString>{"u 10,20 500x400", "v 0,0 500x0"}));
}
