// The landscape-and-portrait layout data on top of the table-wide data.
#include "table/Layout/CMobileTableLayoutData.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/PropertyNotify.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::NotifyCountOfWritingTwice;
using table_test::SignalCount;

TEST(MobileTableLayoutData, ConfigurationFlagsAndTextsThatAlwaysSignal)
{
    ScopedTestConfig config(R"(<param name="client.version.visible">true</param>
        <param name="table.regulation.over.oval.visible">true</param>)");
    CMobileTableLayoutData data;
    EXPECT_TRUE(data.GetClientVersionVisible());
    EXPECT_TRUE(data.GetTableRegulationOverOvalVisible());
    EXPECT_FALSE(data.GetRegulationSessionTimerActive());

    SignalCount name(&data, &CMobileTableLayoutData::signalHeaderTableNameChanged);
    SignalCount time(&data, &CMobileTableLayoutData::signalTimeTextChanged);
    data.SetHeaderTableName("Ostrava 6");
    data.SetHeaderTableName("Ostrava 6");
    data.SetTimeText("21:04");
    data.SetTimeText("21:04");
    EXPECT_EQ(name.count(), 2);
    EXPECT_EQ(time.count(), 2);
    EXPECT_EQ(data.GetHeaderTableName(), QStringLiteral("Ostrava 6"));

    // Without the session timer the connected time is neither kept nor signalled.
    SignalCount connected(&data, &CMobileTableLayoutData::signalConnectedTimeChanged);
    data.SetConnectedTime("00:05");
    EXPECT_EQ(connected.count(), 0);
    EXPECT_TRUE(data.GetConnectedTime().isEmpty());
    data.SetRegulationSessionTimerActive(true);
    data.SetConnectedTime("00:06");
    data.SetConnectedTime("00:06");
    EXPECT_EQ(connected.count(), 2);
    EXPECT_EQ(data.GetConnectedTime(), QStringLiteral("00:06"));
}

TEST(MobileTableLayoutData, OwnMaxPlayersHidesTheBaseStore)
{
    ScopedTestConfig config("");
    CMobileTableLayoutData data;
    SignalCount own(&data, &CMobileTableLayoutData::signalMaxPlayersChanged);
    SignalCount base(&data, &CBaseTableLayoutData::signalMaxPlayersChanged);
    data.SetMaxPlayers(9);
    EXPECT_EQ(data.GetMaxPlayers(), 9);
    EXPECT_EQ(static_cast<CBaseTableLayoutData&>(data).GetMaxPlayers(), 0);
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(base.count(), 0);
    // QML reads the own one.
    EXPECT_EQ(data.property("iMaxPlayers").toInt(), 9);
}

TEST(MobileTableLayoutData, WritablePropertiesAndChildren)
{
    ScopedTestConfig config("");
    CMobileTableLayoutData data;
    struct Row
    {
        const char* name;
        QVariant value;
    };
    const Row rows[] = {
        {"bShowKalviraTheme", true},
        {"bCustomKalviraTheme", true},
        {"kalviraThemeUrl", QUrl("qrc:/Themes/kalvira_portrait")},
        {"landscapeKalviraThemeUrl", QUrl("qrc:/Themes/kalvira_landscape")},
        {"bRegulationSessionTimerActive", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NotifyCountOfWritingTwice(&data, row.name, row.value), 1) << row.name;

    SignalCount icon(&data, &CMobileTableLayoutData::signalRegulationIconClicked);
    emit data.GetRegulationsData()->signalRegulationIconClicked("https://regulator.example/");
    EXPECT_EQ(icon.count(), 1);

    data.SetRegulationURLs({{"sURL1", "https://regulator.example/one"}});
    EXPECT_EQ(data.GetCustomRegulationData()->GetRegulationURLs().value("sURL1").toString(),
              QStringLiteral("https://regulator.example/one"));

    const QMetaObject* meta = data.metaObject();
    for (const char* name : {"pRegulationsData", "pCustomRegulationData"}) {
        const QMetaProperty p = meta->property(meta->indexOfProperty(name));
        EXPECT_NE(p.read(&data).value<QObject*>(), nullptr) << name;
        EXPECT_FALSE(p.isWritable()) << name;
    }
}
