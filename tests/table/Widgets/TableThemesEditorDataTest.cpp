// The table's theme picker and editor menus: when the editor is active,
// which theme the picker selects, and the more-settings request.
#include "table/Widgets/CTableThemesEditorData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::SignalCount;

namespace {

STableThemeEditorTableData TableData(bool editor, int tableType, const char* theme = "")
{
    STableThemeEditorTableData d;
    d.m_iBackground = 1;
    d.m_iPattern = 2;
    d.m_iFelt = 3;
    d.m_eTableType = tableType;
    d.m_sTheme = theme;
    d.m_bIsEditor = editor;
    return d;
}

} // namespace

TEST(TableThemesEditorData, EditorActiveRule)
{
    ScopedTestConfig config(R"(<param name="dl.ui.color.table.themes.editor.felt.color.count">4</param>
        <param name="dl.ui.color.table.themes.editor.background.color.count">2</param>)");
    CTableThemesEditorData editor;
    EXPECT_TRUE(editor.GetFinalTableThemeChecked());
    EXPECT_FALSE(editor.GetTableThemeEditorActive() || editor.GetHasFinalTableThemeEditor() ||
                 editor.GetTableThemesMenuActive() || editor.GetShowOnlyThemes());

    editor.SetTableThemeEditorData(TableData(true, -1));
    EXPECT_FALSE(editor.GetTableThemeEditorActive());
    EXPECT_EQ(editor.GetFeltsDropdownModel()->GetCheckItemId(), 3);
    EXPECT_EQ(editor.GetPatternsDropdownModel()->GetCheckItemId(), 2);

    // Differing only in table type: not applied.
    editor.SetTableThemeEditorData(TableData(true, 0));
    EXPECT_EQ(editor.GetTableData().m_eTableType, -1);
    STableThemeEditorTableData withType = TableData(true, 0);
    withType.m_iFelt = 4;
    editor.SetTableThemeEditorData(withType);
    EXPECT_TRUE(editor.GetTableThemeEditorActive());

    SignalCount active(&editor, &CTableThemesEditorData::signalTableThemeEditorActiveChanged);
    editor.SetTableThemeType(7);
    editor.SetUpdateToMysteryBountyTheme(true);
    EXPECT_EQ(active.take(), 0);
    editor.SetShowFInalTableTheme(true);
    EXPECT_FALSE(editor.GetTableThemeEditorActive());
    EXPECT_EQ(active.take(), 1);

    // A stored choice re-applied only for the stored table type.
    editor.SetApplyingNotChangedTheme(2, {1, 1, 1});
    EXPECT_EQ(editor.GetFeltsDropdownModel()->GetCheckItemId(), 4);
    editor.SetApplyingNotChangedTheme(0, {1, 1, 2});
    EXPECT_EQ(editor.GetFeltsDropdownModel()->GetCheckItemId(), 2);
}

TEST(TableThemesEditorData, PickerSelection)
{
    ScopedTestConfig config("");
    struct SCase
    {
        const char* name;
        STableThemeEditorTableData data;
        std::vector<STableTheme> themes;
        int index;
        bool menu;
    };
    const std::vector<STableTheme> three = {{"classic", 1}, {"editor", 0}, {"neon", 2}};
    const SCase cases[] = {
        // The base lists the themes in reverse order.
        {"custom theme picks the editor entry", TableData(true, 0), three, 1, true},
        {"named theme", TableData(false, 0, "classic"), three, 2, true},
        // The shared picker never points at no theme after a refill.
        {"unknown name keeps the first", TableData(false, 0, "gold"), three, 0, true},
        {"no name picks the last", TableData(false, 0), three, 2, true},
        {"one theme, no menu", TableData(false, 0), {{"classic", 1}}, 0, false},
    };
    for (const SCase& c : cases) {
        CTableThemesEditorData editor;
        editor.SetTableThemeEditorData(c.data);
        editor.AddThemesForTableType(c.themes);
        EXPECT_EQ(editor.GetTableThemeCurrentIndex(), c.index) << c.name;
        EXPECT_EQ(editor.GetTableThemesMenuActive(), c.menu) << c.name;
    }
}

TEST(TableThemesEditorData, MoreSettingsAndTrackability)
{
    ScopedTestConfig config("");
    CTableThemesEditorData editor;
    editor.SetTableThemeEditorData(TableData(false, 3, "neon"));
    std::vector<std::pair<int, QString>> requests;
    std::vector<int> tracked;
    QObject::connect(&editor, &CTableThemesEditorData::signalThemesMoreSettingsClicked,
                     [&](int type, const QString& value) { requests.push_back({type, value}); });
    QObject::connect(&editor, &CBaseTableThemesEditorData::signalSendTrackabilityEvent,
                     [&](int source, const QVariant& value) {
                         EXPECT_EQ(source, 24);
                         tracked.push_back(value.toInt());
                     });
    editor.GetPatternsDropdownModel()->UpdateCheckedItem(-5); // nothing checked
    emit editor.signalThemesSettingsClicked();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 3);
    EXPECT_EQ(requests[0].second, QStringLiteral("background=-1;pattern=-1;felt=-1;"));
    emit editor.signalPatternsDropdownItemClicked(QVariant(2));
    EXPECT_EQ(tracked, (std::vector<int>{972, 971}));
}
