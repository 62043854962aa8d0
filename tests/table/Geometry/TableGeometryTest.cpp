// The fixed table geometry against the layout as the designers drew it: one
// row per seat place in the drawing's own columns, compared field by field
// for every table size, with and without the seven-card-stud places.
#include "table/Geometry/CTableGUIStaticData.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// seats | place | position | all-in odds | free blinds posted | LO | SE | AR |
// LA | HA | TO | NH | ER | EL ("open": settled by us, checked separately)
const char* const kDrawnSeats = R"(
| 2 | 3 | -68, -236 | 401, 470 | 12, -34 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 2 | 8 | -68, 202 | 414, 51 | 0, 156 | 1 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 1 |
| 3 | 3 | 314, 118 | 768, 125 | -127, 135 | 1 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 3 | 6 | -68, -236 | 401, 470 | 12, -35 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 3 | 10 | -449, 118 | 203, 125 | 137, 135 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 4 | 2 | 358, -31 | 813, 278 | -133, 112 | 1 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 4 | 4 | -68, -236 | 401, 470 | 12, -34 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 4 | 7 | -493, -31 | 156, 278 | 138, 112 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 4 | 9 | -68, 202 | 414, 51 | 0, 155 | 1 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 1 |
| 5 | 1 | 314, 83 | 768, 125 | -127, 110 | 1 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 5 | 3 | 314, -128 | 712, 440 | -127, 52 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 5 | 5 | -68, -236 | 401, 470 | 12, -36 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 5 | 7 | -449, -128 | 259, 440 | 141, 53 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 5 | 9 | -449, 83 | 203, 125 | 140, 110 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 6 | 1 | 314, 118 | 768, 125 | -127, 135 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 6 | 3 | 231, -183 | 712, 440 | -34, 21 | 1 | 0 | 1 | 0 | 0 | 0 | 1 | 0 | 0 |
| 6 | 5 | -68, -236 | 401, 470 | 12, -35 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 6 | 6 | -366, -183 | 259, 440 | 136, 18 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 | 1 |
| 6 | 8 | -449, 118 | 203, 125 | 139, 135 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 6 | 10 | -68, 202 | 414, 51 | 0, 155 | 1 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 1 |
| 7 | 1 | 44, 202 | 551, 51 | 12, 155 | 1 | 0 | 0 | 1 | 0 | 1 | 0 | 1 | 0 |
| 7 | 3 | 314, 118 | 768, 125 | -127, 135 | 1 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 7 | 4 | 231, -183 | 712, 440 | -34, 19 | 1 | 0 | 1 | 0 | 0 | 0 | 1 | 0 | 0 |
| 7 | 6 | -68, -236 | 401, 470 | 12, -34 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 7 | 8 | -366, -183 | 259, 440 | 135, 19 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 | 1 |
| 7 | 9 | -449, 118 | 203, 125 | 137, 135 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 7 | 10 | -179, 202 | 421, 51 | 0, 155 | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 1 |
| 8 | 1 | 314, 118 | 768, 125 | -127, 135 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 8 | 2 | 358, -31 | 814, 278 | -133, 111 | 1 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 8 | 4 | 231, -183 | 660, 470 | -33, 19 | 1 | 0 | 1 | 0 | 0 | 0 | 1 | 0 | 0 |
| 8 | 5 | -68, -236 | 401, 470 | 12, -34 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 8 | 6 | -366, -183 | 311, 470 | 135, 19 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 | 1 |
| 8 | 7 | -493, -31 | 156, 278 | 137, 111 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 8 | 9 | -449, 118 | 203, 125 | 137, 135 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 8 | 10 | -68, 202 | 421, 51 | 0, 157 | 1 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 0 |
| 9 | 1 | 44, 202 | 551, 51 | 12, 155 | 1 | 0 | 1 | 1 | 0 | 1 | 0 | 1 | 1 |
| 9 | 2 | 314, 118 | 768, 125 | -127, 135 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 9 | 3 | 358, -31 | 814, 278 | -134, 111 | 1 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 9 | 4 | 231, -183 | 660, 470 | -34, 20 | 1 | 0 | 1 | 0 | 0 | 0 | 1 | 0 | 0 |
| 9 | 5 | -68, -236 | 401, 470 | 12, -35 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 |
| 9 | 6 | -366, -183 | 311, 470 | 135, 19 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 | 1 |
| 9 | 8 | -493, -31 | 156, 278 | 137, 111 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 9 | 9 | -449, 118 | 203, 125 | 137, 135 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 |
| 9 | 10 | -179, 202 | 421, 51 | 0, 155 | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 0 |
| 10 | 1 | 44, 197 | 551, 51 | 8, 156 | 1 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 0 |
| 10 | 2 | 304, 118 | 768, 125 | -39, 135 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 10 | 3 | 348, -31 | 814, 278 | -44, 111 | 1 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 10 | 4 | 231, -183 | 660, 470 | -36, -19 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 10 | 5 | 44, -236 | open | -10, -16 | 1 | 0 | 0 | 1 | 1 | 0 | 0 | 0 | 0 |
| 10 | 6 | -179, -236 | open | 0, 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 | 0 |
| 10 | 7 | -366, -183 | 311, 470 | 135, 19 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 10 | 8 | -483, -31 | 156, 278 | 141, 111 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 10 | 9 | -439, 118 | 203, 125 | 137, 136 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 10 | 10 | -179, 197 | 421, 51 | 0, 156 | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 0 | 0 |
)";

// seats | place | bet chips | bet chips LO | bet chips hero | dealer chip |
// dealer chip hero
const char* const kDrawnChips = R"(
| 2 | 3 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 2 | 8 | -68, 142 | 1 | 0 | -104, 181 | 0 |
| 3 | 3 | 300, 93 | 0 | 0 | 303, 86 | 0 |
| 3 | 6 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 3 | 10 | -302, 93 | 1 | 0 | -336, 86 | 0 |
| 4 | 2 | 338, -32 | 0 | 0 | 311, 40 | 0 |
| 4 | 4 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 4 | 7 | -346, -32 | 1 | 0 | -345, 40 | 0 |
| 4 | 9 | -68, 142 | 1 | 0 | -104, 181 | 0 |
| 5 | 1 | 300, 83 | 0 | 0 | 270, 50 | 0 |
| 5 | 3 | 300, -70 | 0 | 0 | 221, -98 | 0 |
| 5 | 5 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 5 | 7 | -300, -70 | 1 | 0 | -251, -98 | 0 |
| 5 | 9 | -300, 83 | 1 | 0 | -300, 50 | 0 |
| 6 | 1 | 300, 93 | 0 | 0 | 303, 86 | 0 |
| 6 | 3 | 231, -92 | 0 | 0 | 163, -124 | 0 |
| 6 | 5 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 6 | 6 | -231, -92 | 1 | 0 | -192, -124 | 0 |
| 6 | 8 | -302, 93 | 1 | 0 | -336, 86 | 0 |
| 6 | 10 | -68, 142 | 1 | 0 | -104, 181 | 0 |
| 7 | 1 | 179, 142 | 0 | 0 | 2, 181 | 0 |
| 7 | 3 | 300, 93 | 0 | 0 | 303, 86 | 0 |
| 7 | 4 | 231, -92 | 0 | 0 | 163, -124 | 0 |
| 7 | 6 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 7 | 8 | -231, -92 | 1 | 0 | -192, -124 | 0 |
| 7 | 9 | -302, 93 | 1 | 0 | -336, 86 | 0 |
| 7 | 10 | -179, 142 | 1 | 0 | -33, 181 | 0 |
| 8 | 1 | 300, 93 | 0 | 0 | 303, 86 | 0 |
| 8 | 2 | 338, -32 | 0 | 0 | 311, 40 | 0 |
| 8 | 4 | 231, -92 | 0 | 0 | 163, -124 | 0 |
| 8 | 5 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 8 | 6 | -231, -92 | 1 | 0 | -192, -124 | 0 |
| 8 | 7 | -346, -32 | 1 | 0 | -345, 40 | 0 |
| 8 | 9 | -302, 93 | 1 | 0 | -336, 86 | 0 |
| 8 | 10 | -68, 142 | 1 | 0 | -104, 181 | 0 |
| 9 | 1 | 179, 142 | 0 | 0 | 2, 181 | 0 |
| 9 | 2 | 300, 93 | 0 | 0 | 303, 86 | 0 |
| 9 | 3 | 338, -32 | 0 | 0 | 311, 40 | 0 |
| 9 | 4 | 231, -92 | 0 | 0 | 163, -124 | 0 |
| 9 | 5 | 67, -98 | 0 | 1 | -102, -136 | 1 |
| 9 | 6 | -231, -92 | 1 | 0 | -192, -124 | 0 |
| 9 | 8 | -346, -32 | 1 | 0 | -345, 40 | 0 |
| 9 | 9 | -302, 93 | 1 | 0 | -336, 86 | 0 |
| 9 | 10 | -179, 142 | 1 | 0 | -33, 181 | 0 |
| 10 | 1 | 179, 152 | 0 | 0 | 2, 181 | 0 |
| 10 | 2 | 300, 93 | 0 | 0 | 303, 86 | 0 |
| 10 | 3 | 338, -32 | 0 | 0 | 311, 40 | 0 |
| 10 | 4 | 231, -92 | 0 | 0 | 163, -124 | 0 |
| 10 | 5 | open | 0 | open | open | open |
| 10 | 6 | open | 1 | open | open | open |
| 10 | 7 | -231, -92 | 1 | 0 | -192, -124 | 0 |
| 10 | 8 | -346, -32 | 1 | 0 | -345, 40 | 0 |
| 10 | 9 | -302, 93 | 1 | 0 | -336, 86 | 0 |
| 10 | 10 | -179, 152 | 1 | 0 | -33, 181 | 0 |
)";

// The places of the seven-card stud games, by row of the flagless table.
const std::map<int, std::vector<int>> kStudPlaces = {
    {2, {2, 7}}, {3, {2, 6, 10}}, {5, {1, 2, 4, 7, 9}}, {6, {1, 2, 4, 7, 9, 10}}, {7, {1, 2, 4, 6, 7, 9, 10}}};

struct SCells
{
    QStringList cells;
    bool Open(int i) const { return cells[i] == QLatin1String("open"); }
    int Int(int i) const { return cells[i].toInt(); }
    bool Bool(int i) const { return cells[i] == QLatin1String("1"); }
    QPoint Point(int i) const
    {
        const QStringList xy = cells[i].split(QLatin1Char(','));
        return QPoint(xy[0].trimmed().toInt(), xy[1].trimmed().toInt());
    }
};

std::map<int, std::vector<SCells>> ReadRows(const char* text)
{
    std::map<int, std::vector<SCells>> bySize;
    for (const QString& line : QString::fromLatin1(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList cells = line.split(QLatin1Char('|'));
        cells.removeFirst();
        cells.removeLast();
        for (QString& c : cells)
            c = c.trimmed();
        bySize[cells[0].toInt()].push_back(SCells{cells});
    }
    return bySize;
}

class TableGeometry : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(TableGeometry, SeatRowsFollowTheDrawingForEverySize)
{
    const int seats = GetParam();
    const std::vector<SCells> drawn = ReadRows(kDrawnSeats)[seats];
    ASSERT_EQ(int(drawn.size()), seats);

    for (const bool stud : {false, true}) {
        SCOPED_TRACE(stud ? "stud places" : "plain places");
        std::vector<SAvatarElementStaticData> rows;
        CTableGUIStaticData::SetAvatarElementsStaticData(seats, rows, stud);
        ASSERT_EQ(rows.size(), drawn.size());
        int heroes = 0;
        for (size_t k = 0; k < rows.size(); ++k) {
            const SCells& c = drawn[k];
            const SAvatarElementStaticData& r = rows[k];
            SCOPED_TRACE("place " + c.cells[1].toStdString());
            const auto studIt = kStudPlaces.find(seats);
            const int place = stud && studIt != kStudPlaces.end() ? studIt->second[k] : c.Int(1);
            EXPECT_EQ(r.iSeatIndex, place);
            EXPECT_EQ(r.posCoordinates, c.Point(2));
            if (!c.Open(3)) {
                EXPECT_EQ(r.allInOddsPosition, c.Point(3));
            }
            EXPECT_EQ(r.freeBlindsPostedPosition, c.Point(4));
            const std::vector<bool> flags = {r.bLeftOrientation, r.bAvatarScreenEdge, r.bAvatarOnRight,
                                             r.bLineAnimation,   r.bHeroAvatar,       r.bTopOrientation,
                                             r.bAvatarNextToHero, r.bElementOnRight,  r.bElementOnLandscapeRight};
            for (int f = 0; f < 9; ++f)
                EXPECT_EQ(flags[size_t(f)], c.Bool(5 + f)) << "flag column " << f;
            EXPECT_EQ(r.landscapePosCoordinates, QPoint(0, 0));
            EXPECT_DOUBLE_EQ(r.dAvatarScale, 1.0);
            EXPECT_DOUBLE_EQ(r.dAvatarLandscapeScale, 0.8);
            EXPECT_FALSE(r.bAllInOutsCenter || r.bAllInOutsLandscapeCenter || r.bAllInOutsOnTop ||
                         r.bAllInOutsLandscapeOnTop);
            EXPECT_EQ(r.allInOutsPosition, QPoint(0, 0));
            EXPECT_EQ(r.allInOutsLandscapePosition, QPoint(0, 0));
            heroes += r.bHeroAvatar ? 1 : 0;
        }
        EXPECT_EQ(heroes, 1);
    }
}

TEST_P(TableGeometry, ChipRowsFollowTheDrawingAndMatchTheSeats)
{
    const int seats = GetParam();
    const std::vector<SCells> drawn = ReadRows(kDrawnChips)[seats];
    ASSERT_EQ(int(drawn.size()), seats);

    std::vector<SAvatarElementStaticData> seatRows;
    CTableGUIStaticData::SetAvatarElementsStaticData(seats, seatRows, false);
    std::vector<SDealerChipStaticQMLData> dealer;
    CTableGUIStaticData::SetDealerChipStaticData(seats, dealer);
    ASSERT_EQ(dealer.size(), drawn.size());

    for (const bool stud : {false, true}) {
        for (const bool isStud : {false, true}) {
            std::vector<SChipsElementStaticData> chips;
            CTableGUIStaticData::SetChipElementsStaticData(seats, chips, stud, isStud);
            std::vector<SAvatarElementStaticData> studSeats;
            CTableGUIStaticData::SetAvatarElementsStaticData(seats, studSeats, stud);
            ASSERT_EQ(chips.size(), drawn.size());
            for (size_t k = 0; k < chips.size(); ++k) {
                const SCells& c = drawn[k];
                SCOPED_TRACE("place " + c.cells[1].toStdString());
                // Chips take the same places as the seats, stud or not.
                EXPECT_EQ(chips[k].iSeatIndex, studSeats[k].iSeatIndex);
                EXPECT_EQ(chips[k].bLeftOrientation, c.Bool(3));
                if (!c.Open(2)) {
                    EXPECT_EQ(chips[k].posCoordinates, c.Point(2));
                }
                // The hero of every kind of record is the hero seat.
                EXPECT_EQ(chips[k].bHeroAvatar, seatRows[k].bHeroAvatar);
                EXPECT_EQ(chips[k].landscapePosCoordinates, QPoint(0, 0));
            }
        }
    }
    for (size_t k = 0; k < dealer.size(); ++k) {
        const SCells& c = drawn[k];
        SCOPED_TRACE("dealer place " + c.cells[1].toStdString());
        EXPECT_EQ(dealer[k].iSeatIndex, c.Int(1)); // never the stud places
        if (!c.Open(5)) {
            EXPECT_EQ(dealer[k].posCoordinates, c.Point(5));
        }
        if (!c.Open(6)) {
            EXPECT_EQ(dealer[k].bHeroAvatar, c.Bool(6));
        }
        EXPECT_EQ(dealer[k].bHeroAvatar, seatRows[k].bHeroAvatar);
    }
}

TEST_P(TableGeometry, BuildersAppendAndKeepWhatTheVectorHeld)
{
    const int seats = GetParam();
    std::vector<SAvatarElementStaticData> once;
    CTableGUIStaticData::SetAvatarElementsStaticData(seats, once, false);
    std::vector<SAvatarElementStaticData> twice;
    CTableGUIStaticData::SetAvatarElementsStaticData(seats, twice, false);
    CTableGUIStaticData::SetAvatarElementsStaticData(seats, twice, false);
    ASSERT_EQ(twice.size(), 2 * once.size());
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin()));
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin() + std::ptrdiff_t(once.size())));

    std::vector<SDealerChipStaticQMLData> dealer(1);
    CTableGUIStaticData::SetDealerChipStaticData(seats, dealer);
    EXPECT_EQ(int(dealer.size()), seats + 1);
    EXPECT_EQ(dealer.front(), SDealerChipStaticQMLData{});
}

INSTANTIATE_TEST_SUITE_P(AllSizes, TableGeometry, ::testing::Range(2, 11));

TEST(TableGeometryEdges, SizesOutsideTwoToTenAppendNothing)
{
    for (const int size : {-3, 0, 1, 11, 100}) {
        std::vector<SAvatarElementStaticData> seats(2);
        std::vector<SChipsElementStaticData> chips;
        std::vector<SDealerChipStaticQMLData> dealer;
        CTableGUIStaticData::SetAvatarElementsStaticData(size, seats, true);
        CTableGUIStaticData::SetChipElementsStaticData(size, chips, false, true);
        CTableGUIStaticData::SetDealerChipStaticData(size, dealer);
        EXPECT_EQ(seats.size(), 2u) << size;
        EXPECT_TRUE(chips.empty()) << size;
        EXPECT_TRUE(dealer.empty()) << size;
    }
}

TEST(TableGeometryEdges, SeatsMirrorAboutTheCentreLine)
{
    for (int seats = 2; seats <= 10; ++seats) {
        std::vector<SAvatarElementStaticData> rows;
        CTableGUIStaticData::SetAvatarElementsStaticData(seats, rows, false);
        std::set<std::pair<int, int>> positions;
        for (const auto& r : rows)
            positions.insert({r.posCoordinates.x(), r.posCoordinates.y()});
        for (const auto& r : rows) {
            if (r.posCoordinates.x() == -68)
                continue;
            EXPECT_TRUE(positions.count({-135 - r.posCoordinates.x(), r.posCoordinates.y()}))
                << seats << " seats, place " << r.iSeatIndex;
        }
    }
}

TEST(TableGeometryEdges, PotsAndChipImages)
{
    const CTableGUIStaticData* data = CTableGUIStaticData::GetInstance();
    EXPECT_EQ(data, CTableGUIStaticData::GetInstance());
    EXPECT_EQ(data->GetPotPosition(0), QPoint(565, 370));
    EXPECT_EQ(data->GetPotPosition(1), QPoint(457, 370));
    EXPECT_EQ(data->GetPotPosition(2), QPoint(674, 370));
    EXPECT_EQ(data->GetPotPosition(3), QPoint(0, 0));
    EXPECT_EQ(data->GetPotPosition(-1), QPoint(0, 0));
    EXPECT_EQ(data->GetPotPosition(0), QPoint(565, 370));

    const char* const names[] = {"1",   "1c",  "1k", "1m",  "5",   "5c",  "5k",   "5m",  "10",  "10c",
                                 "10k", "25",  "25c", "25k", "50c", "50k", "100", "100k", "500", "500k"};
    for (const char* name : names)
        EXPECT_EQ(data->GetChipURL(QString::fromLatin1(name)), QUrl(QStringLiteral("chip_") + QLatin1String(name)));
    for (const char* name : {"50", "1K", "", "chip_1k", "1000"})
        EXPECT_TRUE(data->GetChipURL(QString::fromLatin1(name)).isEmpty()) << name;
}
