// Browser targets and resource names that server or page text hands a table.
#include "notifications/Session/SessionMessages.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "table/TableWindow/CMainTableWindow.h"
#include "table/TableWindow/TableLinkPolicy.h"
#include "tests/support/TestWait.h"
#include "tests/table/TableWindow/TableWindowLifeCycleSupport.h"

#include <gtest/gtest.h>

namespace {

bool OperatorHost(const std::string& host)
{
    return host == "poker.example.com" || host == "www.example.com";
}

} // namespace

TEST(TableLinkPolicyTest, BrowserTargetsAndResourceNames)
{
    TableLinkPolicy::SetOperatorHostCheck(&OperatorHost);
    struct SCase
    {
        const char* target;
        bool allowed;
    };
    const SCase targets[] = {
        {"URLID_casino_minigame", true},
        {"https://poker.example.com/promo?x=1", true},
        {"http://www.example.com/", true},
        {"HTTPS://POKER.EXAMPLE.COM/a", true},
        {"https://evil.example.org/", false},
        {"https://poker.example.com.evil.org/", false},
        {"https://user:pw@poker.example.com/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://poker.example.com/", false},
        {"", false},
    };
    for (const SCase& c : targets)
        EXPECT_EQ(TableLinkPolicy::IsAllowedBrowserTarget(c.target), c.allowed) << c.target;
    TableLinkPolicy::SetOperatorHostCheck(nullptr);
    EXPECT_FALSE(TableLinkPolicy::IsAllowedBrowserTarget("https://poker.example.com/"));

    const SCase names[] = {{"waves_01", true}, {"night-sky", true}, {"../../etc", false}, {"a/b", false},
                           {"a.b", false},     {"", false},          {"x y", false},      {"c:\\x", false}};
    for (const SCase& c : names)
        EXPECT_EQ(TableLinkPolicy::IsSafeResourceName(c.target), c.allowed) << c.target;
}

TEST(TableLinkPolicyTest, TableWindowPassesOnlyAllowedBrowserWindowsUp)
{
    TableLinkPolicy::SetOperatorHostCheck(&OperatorHost);
    CRecordingTableParent parent;
    CMainTableWindow window(&parent, 42);
    for (const char* url : {"https://poker.example.com/rules", "https://phish.example.net/login", "URLID_rules"}) {
        auto* browser = CCreateInternalBrowserWindowNotification::Construct(
            TableWindowIds::CreateInternalBrowserWindow, EPokerModules(0), 0);
        browser->SetBrowserUrl(url);
        window.Notify(CPokerSharedPointer<RIraviShareCommunication>(browser), true);
    }
    const auto passed = parent.NotifiedAs<CCreateInternalBrowserWindowNotification>(787);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[0]->GetBrowserUrl(), "https://poker.example.com/rules");
    EXPECT_EQ(passed[1]->GetBrowserUrl(), "URLID_rules");
    TableLinkPolicy::SetOperatorHostCheck(nullptr);
}
