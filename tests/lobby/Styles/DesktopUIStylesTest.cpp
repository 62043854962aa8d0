// The styles colour singleton against its table: every property reads its
// own configuration key, the key families and the names that break the
// naming rule are as the table gives them.
#include "lobby/Styles/CPokerDesktopUIStyles.h"

#include <QFile>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTextStream>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

using namespace helpers_test;

namespace {

struct SColorRow
{
    std::string property;
    std::string key;
    std::string getter; // only where the rule does not give it
    std::string signal;
};

std::vector<SColorRow> ReadTable()
{
    std::vector<SColorRow> rows;
    QFile file(QStringLiteral(POKER_SOURCE_DIR "/lobby/Styles/DesktopUIColors.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char('\t'));
        if (cells.size() < 2)
            continue;
        SColorRow row{cells[0].toStdString(), cells[1].toStdString(), {}, {}};
        if (cells.size() >= 4) {
            row.getter = cells[2].toStdString();
            row.signal = cells[3].toStdString();
        }
        rows.push_back(row);
    }
    return rows;
}

// The rule: signal + property without a leading "s" before a capital, first
// letter capital, + Changed.
std::string RuleSignal(const std::string& property)
{
    std::string stem = property;
    if (stem.size() > 1 && stem[0] == 's' && std::isupper(static_cast<unsigned char>(stem[1])))
        stem = stem.substr(1);
    stem[0] = char(std::toupper(static_cast<unsigned char>(stem[0])));
    return "signal" + stem + "Changed";
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

TEST(DesktopUIStyles, TableHoldsTheFamiliesAndIrregularNames)
{
    const std::vector<SColorRow> rows = ReadTable();
    ASSERT_EQ(rows.size(), 552u);
    int dlColor = 0, dlColorClient = 0, uiColor = 0, uiColorClient = 0, dlUi = 0, client = 0, irregular = 0;
    std::set<std::string> keys, properties;
    bool clientSeen = false;
    for (const SColorRow& row : rows) {
        keys.insert(row.key);
        properties.insert(row.property);
        irregular += row.getter.empty() ? 0 : 1;
        if (StartsWith(row.key, "dl.ui.color.")) {
            ++dlColor;
            dlColorClient += StartsWith(row.key, "dl.ui.color.client.") ? 1 : 0;
        } else if (StartsWith(row.key, "ui.color.")) {
            ++uiColor;
            uiColorClient += StartsWith(row.key, "ui.color.client.") ? 1 : 0;
        } else if (StartsWith(row.key, "dl.ui.")) {
            ++dlUi;
        } else if (StartsWith(row.key, "client.")) {
            ++client;
        }
        // "client." keys belong exactly to these properties, which come last.
        const bool clientProperty = StartsWith(row.property, "clientRedesign") ||
                                    StartsWith(row.property, "clientTableRedesign") ||
                                    StartsWith(row.property, "kalviraRegisterDialog");
        EXPECT_EQ(StartsWith(row.key, "client."), clientProperty) << row.property;
        EXPECT_TRUE(!clientSeen || clientProperty) << row.property << " after the client keys";
        clientSeen = clientSeen || clientProperty;
    }
    EXPECT_EQ(keys.size(), 552u);
    EXPECT_EQ(properties.size(), 552u);
    EXPECT_EQ(dlColor, 140);
    EXPECT_EQ(dlColorClient, 75);
    EXPECT_EQ(uiColor, 137);
    EXPECT_EQ(uiColorClient, 24);
    EXPECT_EQ(dlUi, 12);
    EXPECT_EQ(client, 263);
    EXPECT_EQ(irregular, 52);
}

TEST(DesktopUIStyles, EveryPropertyReadsItsOwnKeyUnderItsOwnNames)
{
    const std::vector<SColorRow> rows = ReadTable();
    ASSERT_EQ(rows.size(), size_t(CPokerDesktopUIStyles::kColorCount));
    // A different colour under every key.
    std::string items;
    for (size_t i = 0; i < rows.size(); ++i)
        items += "<param name=\"" + rows[i].key + "\">" + QColor::fromRgb(QRgb(0x10000 + i * 97)).name().toStdString() +
                 "</param>\n";
    ScopedTestConfig config(items);

    CPokerDesktopUIStyles styles;
    const QMetaObject* meta = styles.metaObject();
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), int(rows.size()));
    std::set<QRgb> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + int(i));
        const SColorRow& row = rows[i];
        EXPECT_EQ(property.name(), row.property) << "declaration order at " << i;
        EXPECT_FALSE(property.isWritable()) << row.property;
        EXPECT_FALSE(property.isConstant()) << row.property;
        const std::string signal = property.notifySignal().name().toStdString();
        EXPECT_EQ(signal, row.signal.empty() ? RuleSignal(row.property) : row.signal) << row.property;
        const QColor color = property.read(&styles).value<QColor>();
        EXPECT_EQ(color, QColor::fromRgb(QRgb(0x10000 + i * 97))) << row.property << " reads " << row.key;
        seen.insert(color.rgb());
    }
    EXPECT_EQ(seen.size(), rows.size());

    // Spellings the QML relies on, as declared getters.
    EXPECT_EQ(styles.GetTourLobbyButtonTextDisabledColor(), styles.GetColor("dl.ui.color.disabled"));
    EXPECT_EQ(styles.GetButtonTextNormalColor(), styles.GetColor("dl.ui.color.button.normal"));
    EXPECT_EQ(styles.GetClientRedesignGamesTabFeaturedCollapsedTitleEndtColor(),
              styles.GetColor("client.games.tab.featured.collapsed.title.end.color"));
    const int basket = meta->indexOfProperty("clientRedesignMissionsBasketGroupDisabledColor");
    ASSERT_GE(basket, 0);
    EXPECT_STREQ(meta->property(basket).notifySignal().name().constData(),
                 "signalClientRedesignMissionsBasketGroupDisabledColor");
}

TEST(DesktopUIStyles, ColourTextsAndSettingFlags)
{
    ScopedTestConfig config(R"(<param name="dl.ui.color.primary">#80FF0000</param>
        <param name="dl.ui.color.secondary">not a colour</param>
        <param name="dl.ui.color.vip">steelblue</param>
        <param name="settings.screen.config">
            <param name="sound">true</param><param name="hud">True</param><param name="look">1</param>
            <param name="tables"></param>
        </param>)");
    CPokerDesktopUIStyles styles;
    const QColor primary = styles.GetPrimaryColor();
    EXPECT_EQ(primary.alpha(), 128); // eight digits: alpha first
    EXPECT_EQ(primary.rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_FALSE(styles.GetSecondaryColor().isValid());
    EXPECT_FALSE(styles.GetHeaderVipColor().isValid()); // absent key
    EXPECT_EQ(styles.GetVipColor(), QColor("steelblue"));

    struct SCase
    {
        const char* id;
        bool visible;
    };
    for (const SCase& c : {SCase{"sound", true}, SCase{"hud", false}, SCase{"look", false},
                           SCase{"tables", false}, SCase{"missing", false}})
        EXPECT_EQ(styles.GetSettingVisible(c.id), c.visible) << c.id;
    ScopedTestConfig none("");
    EXPECT_FALSE(styles.GetSettingVisible("sound"));
}

TEST(DesktopUIStyles, OneInstanceKeptByCppWhateverEngineAsks)
{
    QQmlEngine engine;
    CPokerDesktopUIStyles* first = CPokerDesktopUIStyles::qmlInstance(&engine, nullptr);
    EXPECT_EQ(first, CPokerDesktopUIStyles::qmlInstance(nullptr, nullptr));
    EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
    EXPECT_EQ(first->parent(), nullptr);
}
