// The desktop table window's frame data on top of the table-wide data.
#include "table/Layout/CTableLayoutData.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

#include <vector>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::SignalCount;

TEST(DesktopTableLayoutData, FavouriteStarAndConfiguration)
{
    ScopedTestConfig config(R"(<param name="custom.panic.button.enabled">true</param>
        <param name="show.date.and.time.on.table">true</param>)");
    CTableLayoutData data;
    EXPECT_TRUE(data.GetCustomPanicButtonActive());
    EXPECT_TRUE(data.GetDateAndTimeActive());
    EXPECT_FALSE(data.GetRegulationSessionTimerActive());
    EXPECT_TRUE(data.GetFavoriteImage().isEmpty()); // before any favourite call

    SignalCount favourite(&data, &CTableLayoutData::signalIsFavoritesChanged);
    SignalCount image(&data, &CTableLayoutData::signalFavoritsImageChanged);
    data.SetIsFavorites(true);
    data.SetIsFavorites(true);
    EXPECT_EQ(favourite.count(), 2);
    EXPECT_EQ(image.count(), 1);
    EXPECT_EQ(data.GetFavoriteImage(), QUrl("qrc:/Images/Common/add_fav_icon_full"));
    data.SetIsFavorites(false);
    EXPECT_EQ(data.GetFavoriteImage(), QUrl("qrc:/Images/Common/add_fav_icon"));

    // Without the regulation session timer the connected time stays empty.
    data.SetConnectedTime("00:12");
    EXPECT_TRUE(data.GetConnectedTime().isEmpty());
    data.SetRegulationSessionTimerActive(true);
    SignalCount connected(&data, &CTableLayoutData::signalConnectedTimeChanged);
    data.SetConnectedTime("00:13");
    data.SetConnectedTime("00:13");
    EXPECT_EQ(connected.count(), 2);
    EXPECT_EQ(data.GetConnectedTime(), QStringLiteral("00:13"));

    // The QML name bActive is the favourite button's.
    const QMetaObject* meta = data.metaObject();
    const QMetaProperty active = meta->property(meta->indexOfProperty("bActive"));
    EXPECT_STREQ(active.notifySignal().name().constData(), "signalActiveFavButtonChanged");
}

TEST(DesktopTableLayoutData, FinalTableThemeAndChildren)
{
    ScopedTestConfig config("");
    CTableLayoutData data;
    SignalCount show(&data, &CTableLayoutData::signalShowFinalTableThemeChanged);
    data.HandleUpdateFinalTableTheme(false, false);
    EXPECT_TRUE(data.GetFinalTableThemeActive());
    EXPECT_FALSE(data.GetShowFinalTableTheme());
    EXPECT_EQ(show.count(), 0);
    data.HandleUpdateFinalTableTheme(true, true);
    EXPECT_TRUE(data.GetTableThemesEditorData()->GetHasFinalTableThemeEditor());

    // The editor turns off while the final-table theme shows.
    STableThemeEditorTableData editor;
    editor.m_bIsEditor = true;
    editor.m_eTableType = 0;
    editor.m_iFelt = 1;
    data.SetTableThemeEditorData(editor);
    EXPECT_FALSE(data.GetTableThemesEditorData()->GetTableThemeEditorActive());
    data.HandleUpdateFinalTableTheme(false, true);
    EXPECT_TRUE(data.GetTableThemesEditorData()->GetTableThemeEditorActive());

    // Regulation links reach the custom links child; forwarded clicks once.
    data.SetRegulationURLs({{"URLID_table_regulation_info_1", "https://regulator.example/"}});
    EXPECT_TRUE(data.GetTableCustomRegulationInfoData()->GetActive());
    SignalCount icon(&data, &CTableLayoutData::signalRegulationIconClicked);
    SignalCount more(&data, &CTableLayoutData::signalThemesMoreSettingsClicked);
    emit data.GetRegulationsData()->signalRegulationIconClicked("https://regulator.example/");
    emit data.GetTableThemesEditorData()->signalThemesSettingsClicked();
    EXPECT_EQ(icon.count(), 1);
    EXPECT_EQ(more.count(), 1);

    // The children are fixed for the object's life.
    const QMetaObject* meta = data.metaObject();
    for (const char* name : {"pRegulationsData", "pCustomRegulationData", "pTableCustomRegulationInfoData",
                             "tableThemesEditorData"}) {
        const QMetaProperty p = meta->property(meta->indexOfProperty(name));
        EXPECT_NE(p.read(&data).value<QObject*>(), nullptr) << name;
        EXPECT_FALSE(p.isWritable()) << name;
    }
}
