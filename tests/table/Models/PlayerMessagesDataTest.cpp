// The player-messages area's data: which setters compare, and moving a
// message between places leaves the texts alone.
#include "table/Models/CPlayerMessagesData.h"

#include <gtest/gtest.h>

#include "tests/table/PropertyNotify.h"
#include "tests/table/SignalCount.h"

using table_test::NotifyCountOfWritingTwice;
using table_test::SignalCount;

TEST(PlayerMessagesData, SettersAndPlaces)
{
    const QVariantList params{QVariantMap{{QStringLiteral("@time"), QStringLiteral("05:00")}}};
    struct SCase
    {
        const char* property;
        QVariant value;
        int notifications;
    };
    for (const SCase& c : {SCase{"playerMessage1TextParams", params, 2}, SCase{"playerMessage2TextParams", params, 2},
                           SCase{"sPlayerMessage1TextID", QStringLiteral("table_tournament_break_start_txt"), 1},
                           SCase{"urlMessageIcon", QUrl("qrc:/Images/tbl_break_icon"), 1},
                           SCase{"sBreakCounter1Text", QStringLiteral("4"), 1},
                           SCase{"bPlayerPopupMessageActive", true, 1}}) {
        CPlayerMessagesData data;
        EXPECT_EQ(NotifyCountOfWritingTwice(&data, c.property, c.value), c.notifications) << c.property;
    }

    CPlayerMessagesData data;
    SignalCount phase(&data, &CPlayerMessagesData::signalGameRoundPhaseTextParamsChanged);
    data.SetGameRoundPhaseTextParams(params);
    data.SetGameRoundPhaseTextParams(QVariantList{QVariantMap{{QStringLiteral("@time"), QStringLiteral("05:00")}}});
    EXPECT_EQ(phase.count(), 1);

    // First line to pop-up: only the place flags change.
    data.SetPlayerMessage1TextID("table_tournament_starting_time_txt");
    data.SetPlayerMessage1TextParams(params);
    data.SetPlayerMessage1Active(true);
    data.SetPopupMessageActive(true);
    data.SetBreakMessageActive(false);
    data.SetPlayerMessage1Active(false);
    data.SetPlayerMessage2Active(false);
    EXPECT_EQ(data.GetPlayerMessage1TextID(), QStringLiteral("table_tournament_starting_time_txt"));
    EXPECT_EQ(data.GetPlayerMessage1TextParams(), params);

    SignalCount geometry(&data, &CPlayerMessagesData::signalUpdateTableGeometry);
    data.UpdateTableGeometry();
    data.UpdateTableGeometry();
    EXPECT_EQ(geometry.count(), 2);
}
