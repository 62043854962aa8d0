// The pattern every table message class follows, the envelope of a server
// message, and the package names of custom themes.
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "notifications/Table/CustomThemeNotifications.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/TableMessages/CTableMessageNotification.h"
#include "notifications/TableMessages/TableCommandNotifications.h"

#include <gtest/gtest.h>

TEST(TableMessageFamilyTest, ClassesNameThemselvesAndStartAtTheirDefaults)
{
    CPokerSharedPointer<CTableMessageNotification> envelope(
        CTableMessageNotification::Construct(kTableMessageNotificationId, EPokerModules(0), 0));
    EXPECT_EQ(envelope->GetNotificationIDStr(), "25CTableMessageNotification");
    EXPECT_EQ(envelope->GetNotificationID(), kTableMessageNotificationId);
    EXPECT_FALSE(envelope->GetTableMessage());

    CActionEventCommandNotification defaults;
    EXPECT_EQ(int(defaults.GetNotificationID()), -1);
    EXPECT_EQ(defaults.GetNotificationIDStr(), "31CActionEventCommandNotification");
    EXPECT_EQ(defaults.GetActionCode(), -1);
    defaults.SetActionCode(-7);
    EXPECT_EQ(defaults.GetActionCode(), -1);
    defaults.SetActionCode(0);
    EXPECT_EQ(defaults.GetActionCode(), 0);

    CJoinTableCommandNotification joined;
    EXPECT_TRUE(joined.GetTurnDirectionClockwise());
    EXPECT_TRUE(joined.GetNeedToSitDown());
    EXPECT_EQ(joined.GetUsePoints(), -1);
    CPokerLeaveTableEventNotification leaving;
    EXPECT_EQ(leaving.GetDelay(), 0);
}

TEST(TableMessageFamilyTest, EnvelopeSharesTheMessageAndDropsTheOneItHeld)
{
    CPokerSharedPointer<CProtoLayerCommon> first(new CProtoLayerCommon(10029));
    CPokerSharedPointer<CProtoLayerCommon> second(new CProtoLayerCommon(10010));
    CTableMessageNotification envelope(kTableMessageNotificationId, EPokerModules(0), 0);
    envelope.SetMessage(first);
    EXPECT_EQ(first.UseCount(), 2);
    EXPECT_EQ(envelope.GetTableMessage().get(), first.get());
    envelope.SetMessage(second);
    EXPECT_EQ(first.UseCount(), 1);
    EXPECT_EQ(envelope.GetTableMessage()->GetClassId(), 10010);
}

TEST(TableMessageFamilyTest, ThemePackageNamesArePlainAndListedInTheManifest)
{
    const std::set<std::string> manifest = {"felt_blue", "cards-4color", "..", "a/b"};
    struct Case { const char* json; std::vector<std::string> names; };
    const Case cases[] = {
        {R"(["felt_blue","cards-4color"])", {"felt_blue", "cards-4color"}},
        {R"(["felt_blue","unknown"])", {"felt_blue"}},
        {R"(["..","a/b","../../etc/passwd","felt_blue.rcc"])", {}},
        {R"([7, null, "felt_blue"])", {"felt_blue"}},
        {R"({"felt_blue":1})", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomThemePackageNames(c.json, manifest), c.names) << c.json;
}
