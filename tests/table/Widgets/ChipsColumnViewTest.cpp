#include "table/Widgets/CSetChipsColumnView.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::vector<std::string>> Columns(long long amount)
{
    CSetChipsColumnView view(amount);
    std::vector<std::vector<std::string>> columns(4);
    for (int c = 0; c < 4; ++c)
        view.GetVectorWithChipsImages(c, columns[size_t(c)]);
    return columns;
}

std::vector<size_t> Heights(long long amount)
{
    std::vector<size_t> heights;
    for (const auto& column : Columns(amount))
        heights.push_back(column.size());
    return heights;
}

} // namespace

TEST(ChipsColumnViewTest, AmountsSplitIntoColumns)
{
    using V = std::vector<std::string>;
    const auto c1234 = Columns(1234);
    EXPECT_EQ(c1234[0], (V{"10", "1", "1", "25c"}));
    EXPECT_EQ(c1234[1], (V{"5c", "1c", "1c", "1c"}));
    EXPECT_EQ(c1234[2], (V{"1c"}));
    EXPECT_TRUE(c1234[3].empty());
    EXPECT_EQ(Columns(40)[0], (V{"25c", "10c", "5c"}));
    EXPECT_EQ(Columns(5000)[0], (V{"25", "25"}));
    EXPECT_EQ(Columns(1)[0], (V{"1c"}));

    // n chips of the largest denomination make n chips exactly.
    constexpr long long kTop = 500000000;
    struct SCase
    {
        long long amount;
        std::vector<size_t> heights;
    };
    const SCase cases[] = {
        {0, {0, 0, 0, 0}},
        {-500, {0, 0, 0, 0}},
        {9, {4, 1, 0, 0}},      // 5c and four 1c
        {40, {3, 0, 0, 0}},     // 25c, 10c, 5c
        {999999, {8, 8, 8, 3}}, // 27 chips
        {16 * kTop, {4, 4, 4, 4}},
        {17 * kTop, {8, 8, 1, 0}},
        {32 * kTop, {8, 8, 8, 8}},
        {40 * kTop, {8, 8, 8, 16}},
        // A pile of 64 shows all 64: the last column takes the rest.
        {64 * kTop, {8, 8, 8, 40}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Heights(c.amount), c.heights) << c.amount;
}

TEST(ChipsColumnViewTest, QmlPilesAndColumnNumbers)
{
    CSetChipsColumnView none(0);
    EXPECT_TRUE(none.GetDesktopQMLChipsImages().isEmpty());
    CSetChipsColumnView some(1234);
    const QVariantList piles = some.GetDesktopQMLChipsImages();
    ASSERT_EQ(piles.size(), 3);
    EXPECT_EQ(piles[0].toMap().value(QStringLiteral("chipsPile")).toList().size(), 4);
    EXPECT_EQ(piles[2].toMap().value(QStringLiteral("chipsPile")).toList().size(), 1);
    std::vector<std::string> untouched{"x"};
    some.GetVectorWithChipsImages(4, untouched);
    some.GetVectorWithChipsImages(-1, untouched);
    EXPECT_EQ(untouched, std::vector<std::string>{"x"});
}
