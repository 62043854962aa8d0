#include "lobby/Styles/CTableStyleDecoder.h"
#include "lobby/Styles/CTableThemesEditorDecoder.h"

#include <gtest/gtest.h>

TEST(TableStyleDecodersTest, EditorSettingsTextRoundTrips)
{
    struct Case { const char* text; int background, pattern, felt; };
    const Case cases[] = {
        {"background=3;pattern=-1;felt=7;", 3, -1, 7},
        {"", -1, -1, -1},
        {"felt=2;background=5;", 5, -1, 2},
        {"pattern=4", -1, 4, -1},
        {"background=x;Pattern=2;felt=1;felt=9;", -1, -1, 9},
    };
    for (const Case& c : cases) {
        const STableThemeEditorSettingsData data = CTableThemesEditorDecoder::GetTableThemesEditorSettingsData(c.text);
        EXPECT_EQ(data.background, c.background) << c.text;
        EXPECT_EQ(data.pattern, c.pattern) << c.text;
        EXPECT_EQ(data.felt, c.felt) << c.text;
    }
    EXPECT_EQ(CTableThemesEditorDecoder::GetTableThemesEditorSettingsValue({3, -1, 7}), "background=3;pattern=-1;felt=7;");
}

TEST(TableStyleDecodersTest, KindsKeysAndSettings)
{
    struct Case { int editorType; const char* settingsKey; int style; };
    const Case editor[] = {
        {0, "TableThemeEditorCashTables", 2}, {1, "TableThemeEditorSpeedTables", 3},
        {2, "TableThemeEditorScheduledTours", 4}, {3, "TableThemeEditorSnGTours", 5},
        {4, "TableThemeEditorKOTours", 7}, {5, "", -1}, {-1, "", -1},
    };
    for (const Case& c : editor) {
        const auto type = ETableThemeEditorType(c.editorType);
        EXPECT_EQ(CTableThemesEditorDecoder::GetTableTypeSettingsKey(type).toStdString(), c.settingsKey);
        EXPECT_EQ(CTableThemesEditorDecoder::GetTableStyleType(type), c.style);
    }
    EXPECT_EQ(CTableStyleDecoder::GetTableStyleTypeFromKey("kalvira_arena"), ETST_KALVIRA_ARENA);
    EXPECT_EQ(CTableStyleDecoder::GetTableStyleTypeFromKey("kalvira"), ETST_KALVIRA);
    EXPECT_EQ(CTableStyleDecoder::GetTableStyleTypeFromKey("Cash"), ETST_INVALID);
    EXPECT_EQ(CTableStyleDecoder::GetTableStyleTypeFromKey(""), ETST_INVALID);
    for (int t = 1; t <= 17; ++t)
        if (t != ETST_SPECIAL)
            EXPECT_EQ(CTableStyleDecoder::GetTableStyleTypeFromKey(CTableStyleDecoder::GetTableStyleTypeKey(ETableStyleType(t))), t);
    EXPECT_EQ(CTableStyleDecoder::GetThemeSettingKey(ETST_MYSTERY_BOUNTY), "TableThemeUVOMysteryBounty");
    EXPECT_EQ(CTableStyleDecoder::GetIsEditorSettingKey(ETST_VALLORIN), "");
    EXPECT_EQ(CTableStyleDecoder::GetAutoAppliedThemeSettingKey(ETST_MONTE_CARLO), "");
    EXPECT_EQ(CTableStyleDecoder::GetTableStylesWithSettings().size(), 11u);
    for (ETableStyleType t : CTableStyleDecoder::GetTableStylesWithSettings())
        EXPECT_FALSE(CTableStyleDecoder::GetThemeSettingKey(t).empty()) << t;
}
