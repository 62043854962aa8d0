// The table colours: every property reads its own key, the variant of the
// table style type wins when present and not empty, and nothing is cached.
#include "table/Styles/CTableStyles.h"

#include <QFile>
#include <QMetaProperty>
#include <QTextStream>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using namespace helpers_test;

namespace {

struct SColorRow
{
    std::string property;
    std::string key;
};

std::vector<SColorRow> ReadTable()
{
    std::vector<SColorRow> rows;
    QFile file(QStringLiteral(POKER_SOURCE_DIR "/table/Styles/TableColors.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#')) || cells.size() < 2)
            continue;
        rows.push_back({cells[0].toStdString(), cells[1].toStdString()});
    }
    return rows;
}

std::string Param(const std::string& key, const std::string& value)
{
    return "<param name=\"" + key + "\">" + value + "</param>\n";
}

} // namespace

TEST(TableStyles, EveryPropertyReadsItsOwnKeyAndTheStyleVariant)
{
    const std::vector<SColorRow> rows = ReadTable();
    ASSERT_EQ(rows.size(), 283u);
    ASSERT_EQ(CTableStyles::kColorCount, 283);
    std::set<std::string> keys;
    std::string items;
    for (size_t i = 0; i < rows.size(); ++i) {
        keys.insert(rows[i].key);
        items += Param(rows[i].key, QColor::fromRgb(QRgb(0x10000 + i * 97)).name().toStdString());
        // Every second key also has an "mtt" variant of its own.
        if (i % 2 == 0)
            items += Param(rows[i].key + ".mtt", QColor::fromRgb(QRgb(0x800000 + i * 89)).name().toStdString());
    }
    EXPECT_EQ(keys.size(), rows.size()) << "two properties read one key";
    ScopedTestConfig config(items);

    CTableStyles plain;
    CTableStyles mtt(QStringLiteral("mtt"), {});
    CTableStyles sng(QStringLiteral("sng"), {});
    const QMetaObject* meta = plain.metaObject();
    // bTableBoldFont comes first, then the colours in the table's order.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), int(rows.size()) + 1);
    EXPECT_STREQ(meta->property(meta->propertyOffset()).name(), "bTableBoldFont");
    for (size_t i = 0; i < rows.size(); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + 1 + int(i));
        SCOPED_TRACE(rows[i].property);
        EXPECT_EQ(property.name(), rows[i].property);
        EXPECT_FALSE(property.isWritable());
        EXPECT_FALSE(property.isConstant());
        EXPECT_TRUE(property.hasNotifySignal());
        const QColor base = QColor::fromRgb(QRgb(0x10000 + i * 97));
        const QColor variant = i % 2 == 0 ? QColor::fromRgb(QRgb(0x800000 + i * 89)) : base;
        EXPECT_EQ(property.read(&plain).value<QColor>(), base);
        EXPECT_EQ(property.read(&mtt).value<QColor>(), variant);
        EXPECT_EQ(property.read(&sng).value<QColor>(), base);
    }
}

TEST(TableStyles, NamesThatBreakTheRule)
{
    struct SCase
    {
        const char* property;
        const char* key;
        const char* signal;
    };
    const SCase cases[] = {
        {"headerColor", "dl.ui.color.table.header", "signalHeaderColorChanged"},
        {"playerNoteSelectionColor", "dl.ui.color.table.player.note.selection", "signalPlayerNoteColorSelectionChanged"},
        {"hhrNewDesignActiveTextColor", "dl.ui.color.table.hh.replayer.normal.text",
         "signalHHRNewDesignActiveTextColorChanged"},
        {"rebuyChipsButtonNormalColor", "dl.ui.color.table.rebuy.chips.normal", "signalTableRebuyChipsNormalColorChanged"},
        {"leaderboardRankDisabledText", "ui.color.table.leaderboard.rank.disabled.text.color",
         "signalLeaderboardRankDisabledTextColorChanged"},
        {"kalviraRespinCTAButtonPressedColor", nullptr, "signaKalviraRespinCTAButtonPressedColorChanged"},
        {"allInOrFoldButtonAllInPressedlColor", "ui.color.allin.or.fold.button.allin.text.pressed.color",
         "signalAllInOrFoldButtonAllInPressedlColor"},
        {"allInOrFoldButtonFoldNormalColor", "ui.color.allin.or.fold.button.fold.text.normal.color",
         "signalAllInOrFoldButtonFoldNormalColor"},
        {"quickDepositSpecialButtonDisabledColor", "dl.ui.color.table.quick.deposit.button.special.disabled",
         "signalQuickDepositSpecialButtonDisabledColorChanged"},
        {"tableTournamentInfoNormalColor", "dl.ui.color.table.table.tournament.info.normal",
         "signalTableTournamentInfoNormalColorChanged"},
    };
    std::string items;
    for (const SCase& c : cases)
        if (c.key)
            items += Param(c.key, "#123456");
    ScopedTestConfig config(items);
    CTableStyles styles;
    const QMetaObject* meta = styles.metaObject();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.property);
        const int index = meta->indexOfProperty(c.property);
        ASSERT_GE(index, 0);
        EXPECT_STREQ(meta->property(index).notifySignal().name().constData(), c.signal);
        if (c.key) {
            EXPECT_EQ(meta->property(index).read(&styles).value<QColor>(), QColor("#123456"));
        }
    }
    // Getters spelt as the table window's code calls them.
    EXPECT_EQ(styles.GetHHRNewDesignActiveTextColor(), QColor("#123456"));
    EXPECT_EQ(styles.GetTableRebuyChipsNormalColor(), QColor("#123456"));
    EXPECT_EQ(styles.GetLeaderboardRankDisabledTextColor(), QColor("#123456"));
    EXPECT_EQ(styles.GetAllInOrFoldButtonAllInPressedColor(), QColor("#123456"));
    EXPECT_GE(meta->indexOfSignal("signalCommonButtonsColorChanged()"), 0);
    EXPECT_GE(meta->indexOfSignal("signalCommonButtonsDisabledColorChanged()"), 0);
}

TEST(TableStyles, VariantLookupAndColourTexts)
{
    struct SCase
    {
        const char* name;
        const char* plainValue; // nullptr: key absent
        const char* variantValue;
        QColor expected; // for the style type "mtt"
    };
    const SCase cases[] = {
        {"variant wins", "#ff0000", "#00ff00", QColor(0, 255, 0)},
        {"empty variant falls back", "#ff0000", "", QColor(255, 0, 0)},
        {"absent variant falls back", "#ff0000", nullptr, QColor(255, 0, 0)},
        {"a variant that is no colour wins", "#ff0000", "blurple", QColor()},
        {"neither key", nullptr, nullptr, QColor()},
        {"keyword", nullptr, "steelblue", QColor("steelblue")},
        {"alpha first", nullptr, "#80112233", QColor::fromRgba(0x80112233)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string items;
        if (c.plainValue)
            items += Param("dl.ui.color.table.header", c.plainValue);
        if (c.variantValue)
            items += Param("dl.ui.color.table.header.mtt", c.variantValue);
        ScopedTestConfig config(items);
        CTableStyles mtt(QStringLiteral("mtt"), {"lottery"});
        const QColor got = mtt.GetHeaderColor();
        EXPECT_EQ(got.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(got.rgba(), c.expected.rgba());
        }
    }

    // Read anew on every use: a changed value shows at the next read.
    ScopedTestConfig config(Param("dl.ui.color.table.seatopen", "#010203"));
    CTableStyles styles(QStringLiteral("cash"), {});
    EXPECT_EQ(styles.GetSeatOpenColor(), QColor("#010203"));
    config.Config()->SetCustomNodeAttribute("dl.ui.color.table.seatopen", "#040506");
    EXPECT_EQ(styles.GetSeatOpenColor(), QColor("#040506"));
}

TEST(TableStyles, BoldFontOnlyForExactTrue)
{
    struct SCase
    {
        const char* value;
        bool bold;
    };
    for (const SCase& c : {SCase{"true", true}, SCase{"TRUE", false}, SCase{"1", false}, SCase{"", false},
                           SCase{nullptr, false}}) {
        ScopedTestConfig config(c.value ? Param("bUseBoldFontForTableElements", c.value) : std::string());
        EXPECT_EQ(CTableStyles().GetTableBoldFont(), c.bold) << (c.value ? c.value : "(absent)");
        EXPECT_EQ(CTableStyles(QStringLiteral("mtt"), {}).GetTableBoldFont(), c.bold);
    }
}

TEST(TableStyles, SelectorsChangeFilesButNeverColours)
{
    ScopedTestConfig config(Param("dl.ui.color.table.header", "#111111") +
                            Param("dl.ui.color.table.header.sng", "#222222"));
    CTableStyles styles(QStringLiteral("sng"), {"lottery", "kalvira"});
    EXPECT_EQ(styles.GetSelectors(), QStringList({"lottery", "kalvira", "sng"}));
    EXPECT_EQ(styles.GetTableStyleType(), QStringLiteral("sng"));

    table_test::SignalCount selectorSpy(&styles, &CBasePokerStyles::signalFileSelectorChanged);
    table_test::SignalCount colourSpy(&styles, &CTableStyles::signalHeaderColorChanged);
    styles.SetSelectors({"cash"});
    EXPECT_EQ(selectorSpy.count(), 1);
    EXPECT_EQ(colourSpy.count(), 0);
    EXPECT_EQ(styles.GetSelectors(), QStringList({"cash"}));
    // The colours still follow the style type given at construction.
    EXPECT_EQ(styles.GetHeaderColor(), QColor("#222222"));
    EXPECT_TRUE(CTableStyles().GetSelectors().isEmpty());
}
