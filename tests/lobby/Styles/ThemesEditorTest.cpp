// The table-theme editor's data object: drop-downs from the configuration,
// clicks, colour overrides of downloaded packages and the theme picker.
#include "lobby/Styles/CBaseTableThemesEditorData.h"

#include <gtest/gtest.h>

#include "lobby/Styles/CCardsStaticData.h"
#include "lobby/Styles/CTableStyleDecoder.h"
#include "lobby/Styles/CTableThemesEditorDecoder.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using namespace helpers_test;

namespace {

const char* const kEditorConfig = R"(
    <param name="dl.ui.color.table.themes.editor.felt.color.count">20</param>
    <param name="dl.ui.color.table.themes.editor.background.color.count">2</param>
    <param name="dl.ui.color.table.themes.editor.felt.color.3">#0B5D2A</param>
    <param name="dl.ui.color.table.themes.editor.felt.color.4">#1E3F8A</param>
    <param name="dl.ui.color.table.themes.editor.background.color.1">#101010</param>
    <param name="dl.ui.color.table.themes.editor.background.color.2">#202020</param>)";

STableTheme Theme(const char* key, int type)
{
    return STableTheme{key, type};
}

} // namespace

TEST(ThemesEditor, DropdownsComeFromTheConfiguration)
{
    ScopedTestConfig config(kEditorConfig);
    CBaseTableThemesEditorData editor;
    EXPECT_EQ(editor.GetPatternsDropdownModel()->size(), 12);
    EXPECT_EQ(editor.GetPatternsDropdownModel()->item(6)->GetImageUrl().toString(),
              "qrc:/Images/TableThemesEditor/thumb-pattern-07");
    EXPECT_EQ(editor.GetBackgroundsDropdownModel()->size(), 2);
    CThemesEditorMenuDataModel* felts = editor.GetFeltsDropdownModel();
    ASSERT_EQ(felts->size(), 20);
    EXPECT_EQ(felts->item(2)->GetColor(), QColor("#0B5D2A"));
    EXPECT_FALSE(felts->item(18)->GetColor().isValid()); // no colour id beyond 18
    EXPECT_EQ(felts->GetCheckItemId(), -1);
    EXPECT_FALSE(editor.GetFeltColor().isValid());

    ScopedTestConfig none("");
    CBaseTableThemesEditorData empty;
    EXPECT_EQ(empty.GetFeltsDropdownModel()->size(), 0);
    EXPECT_EQ(empty.GetFeltsDropdownModel()->GetCheckItemId(), -1);
}

TEST(ThemesEditor, ClicksCheckOneRowAndSetColoursAndPatterns)
{
    ScopedTestConfig config(kEditorConfig);
    CBaseTableThemesEditorData editor;
    CModelRecorder felts(editor.GetFeltsDropdownModel());
    int feltSignals = 0, patternSignals = 0;
    QObject::connect(&editor, &CBaseTableThemesEditorData::signalFeltColorChanged, [&] { ++feltSignals; });
    QObject::connect(&editor, &CBaseTableThemesEditorData::signalPatternImageChanged, [&] { ++patternSignals; });

    emit editor.signalFeltsDropdownItemClicked(3);
    EXPECT_EQ(editor.GetFeltsDropdownModel()->GetCheckItemId(), 3);
    EXPECT_EQ(felts.Take().size(), 20u); // every row announced
    EXPECT_EQ(editor.GetFeltColor(), QColor("#0B5D2A"));
    EXPECT_EQ(feltSignals, 1);
    emit editor.signalFeltsDropdownItemClicked(3);
    EXPECT_EQ(feltSignals, 1); // same colour: no signal

    emit editor.signalPatternsDropdownItemClicked(2);
    EXPECT_EQ(editor.GetPatternImage().toString(), "qrc:/Images/TableThemesEditor/pattern-02");
    EXPECT_EQ(editor.GetPatternImageMenu().toString(), "qrc:/Images/TableThemesEditor/thumb-pattern-02");
    editor.signalPatternsDropdownItemClicked(13);
    EXPECT_TRUE(editor.GetPatternImage().isEmpty());
    EXPECT_TRUE(editor.GetPatternImageMenu().isEmpty());
    EXPECT_EQ(editor.GetPatternsDropdownModel()->GetCheckItemId(), -1);
    EXPECT_EQ(patternSignals, 2);

    // A downloaded package's colour overrides the configuration, and goes when dropped.
    TUVOColors colors{{CTableThemesEditorDecoder::GetFeltColorId(3), SUVOColor{"felt3", "#AA0000", "pkg"}}};
    editor.SetUVOColors(colors);
    EXPECT_EQ(editor.GetFeltColor(), QColor("#AA0000"));
    EXPECT_EQ(editor.GetFeltsDropdownModel()->item(2)->GetColor(), QColor("#AA0000"));
    editor.SetUVOColors({});
    EXPECT_EQ(editor.GetFeltColor(), QColor("#0B5D2A"));
}

TEST(ThemesEditor, ThemePickerOrderMovesAndRefills)
{
    ScopedTestConfig config("");
    CBaseTableThemesEditorData editor;
    editor.AddThemesForTableType({Theme("default", 1), Theme("", 0), Theme("ko", 7)});
    ASSERT_EQ(editor.GetTableThemesModelSize(), 3);
    EXPECT_EQ(editor.GetTableThemeByIndex(0), "ko"); // reversed
    EXPECT_EQ(editor.GetThemeTypeByIndex(0), 7);
    CThemesEditorTableThemesModel* model = editor.GetTableThemesModel();
    EXPECT_EQ(model->item(0)->GetImageUrl().toString(), "qrc:/Images/TableThemesEditor/st-thumb-ko");
    EXPECT_TRUE(model->item(1)->GetIsEditorTheme());
    EXPECT_EQ(model->item(1)->GetTableTheme(), "");
    EXPECT_EQ(model->item(1)->GetImageUrl().toString(), "qrc:/Images/TableThemesEditor/st-thumb-editor");
    EXPECT_EQ(model->item(2)->GetImageUrl().toString(), "qrc:/Images/TableThemesEditor/st-thumb-default");

    int moves = 0;
    QObject::connect(&editor, &CBaseTableThemesEditorData::signalTableThemeCurrentIndexChanged, [&] { ++moves; });
    emit editor.signalDecrementTableThemeCurrentIndex(); // at row 0
    EXPECT_EQ(moves, 0);
    emit editor.signalMoveTableThemeCurrentIndex(2);
    emit editor.signalIncrementTableThemeCurrentIndex(); // at the last row
    emit editor.signalMoveTableThemeCurrentIndex(7);
    EXPECT_EQ(editor.GetTableThemeCurrentIndex(), 2);
    EXPECT_EQ(moves, 1);

    // A refill with fewer themes brings the picker back inside the list.
    model->clear();
    editor.AddThemesForTableType({Theme("cash", 2)});
    EXPECT_EQ(editor.GetTableThemesModelSize(), 1);
    EXPECT_EQ(editor.GetTableThemeCurrentIndex(), 0);
    EXPECT_EQ(editor.GetTableThemeByIndex(editor.GetTableThemeCurrentIndex()), "cash");

    int source = 0;
    QVariant value;
    QObject::connect(&editor, &CBaseTableThemesEditorData::signalSendTrackabilityEvent, [&](int s, const QVariant& v) {
        source = s;
        value = v;
    });
    editor.SendTrackabilityEvent(5);
    EXPECT_EQ(source, 24);
    EXPECT_EQ(value.toInt(), 5);
}

TEST(CardsStaticData, TableOfCardImages)
{
    const CCardsStaticData classic(false);
    const CCardsStaticData redesign(true);
    EXPECT_EQ(classic.size(), 631);
    struct SCase
    {
        const char* key;
        const char* classic;
        const char* redesign;
    };
    const SCase cases[] = {
        {"1_s10", "qrc:/Images/1_s10", "qrc:/Images/1_s10"},
        {"4c_0_ca", "qrc:/Images/4c_0_ca", "qrc:/Images/4c_0_ca"},
        {"-0x", "qrc:/Images/CardsBack/card-back-0", "qrc:/Redesign/Images/CardsBack/card-back-0"},
        {"-3x", "qrc:/Images/CardsBack/card-back-3", "qrc:/Redesign/Images/CardsBack/card-back-3"},
        {"card_cover", "qrc:/Images/card_cover", "qrc:/Images/card_cover"},
        {"1_s1", "", ""},
        {"1_S10", "", ""},
        {"1_sA", "", ""},
        {"-6x", "", ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(classic.GetCardURL(c.key).toString().toStdString(), c.classic) << c.key;
        EXPECT_EQ(redesign.GetCardURL(c.key).toString().toStdString(), c.redesign) << c.key;
    }
    // A miss leaves the table as it was.
    EXPECT_EQ(classic.size(), 631);
    EXPECT_EQ(&CCardsStaticData::GetInstance(), &CCardsStaticData::GetInstance());
}

TEST(TableStyleDecoder, WeightsThumbnailsAndColourIds)
{
    struct SCase
    {
        int type;
        const char* themeKey;
        int sorting;
        int initial;
        const char* image;
    };
    const SCase cases[] = {
        {0, "", 0, -1, "st-thumb-editor"},      {0, "x", 0, -1, "st-thumb-default"},
        {7, "ko", 1, -1, "st-thumb-ko"},        {7, "cash", 1, -1, "st-thumb-default"},
        {8, "mystery_bounty", 3, 3, "st-thumb-mystery"},
        {11, "zemra", 1, -1, "st-thumb-kalvira"}, {13, "sixplus", 1, -1, "st-thumb-6plus"},
        {14, "whatever", 2, 2, "st-thumb-special"}, {15, "other", 4, 4, "st-thumb-montecarlo"},
        {16, "", 4, 4, "st-thumb-vegas"},        {17, "all_in_or_fold", 1, 5, "st-thumb-default"},
        {-1, "", 1, -1, "st-thumb-default"},     {99, "", 1, -1, "st-thumb-default"},
    };
    for (const SCase& c : cases) {
        const auto type = ETableStyleType(c.type);
        EXPECT_EQ(CTableStyleDecoder::GetTableStyleSortingWeight(type), c.sorting) << c.type;
        EXPECT_EQ(CTableStyleDecoder::GetTableStyleInitialSelectionWeight(type), c.initial) << c.type;
        EXPECT_EQ(CTableStyleDecoder::GetTableStyleButtonImage(type, c.themeKey).toString().toStdString(),
                  std::string("qrc:/Images/TableThemesEditor/") + c.image)
            << c.type << " " << c.themeKey;
    }
    EXPECT_EQ(CTableThemesEditorDecoder::GetBackgroundColorId(10), "dl.ui.color.table.themes.editor.background.color.10");
    EXPECT_EQ(CTableThemesEditorDecoder::GetFeltColorId(18), "dl.ui.color.table.themes.editor.felt.color.18");
    for (int id : {0, 19, -1}) {
        EXPECT_EQ(CTableThemesEditorDecoder::GetBackgroundColorId(id), "");
        EXPECT_EQ(CTableThemesEditorDecoder::GetFeltColorId(id), "");
    }
    EXPECT_EQ(CTableThemesEditorDecoder::GetPatternImageSettings(7), "qrc:/Images/TableThemesEditor/thumb-pattern-07");
    EXPECT_EQ(CTableThemesEditorDecoder::GetPatternImageTable(12), "qrc:/Images/TableThemesEditor/pattern-12");
    EXPECT_EQ(CTableThemesEditorDecoder::GetPatternImageTable(13), "");
    EXPECT_EQ(CTableThemesEditorDecoder::GetTableTypeLabel(ETTET_KO_TOURS),
              "{ref:poker_game_attribute_knockout_txt} {ref:btn_sidepanel_tables_txt}");
    EXPECT_EQ(CTableThemesEditorDecoder::GetTableTypeLabel(ETableThemeEditorType(5)), "");
}
