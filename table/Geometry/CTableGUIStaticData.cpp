#include "table/Geometry/CTableGUIStaticData.h"

#include <array>
#include <initializer_list>

namespace {

#define GEOMETRY_POINT(x, y) QPoint(x, y)

struct SSeatRow
{
    int iSeats;
    int iPlace;
    QPoint pos, allInOdds, freeBlindsPosted;
    bool lo, se, ar, la, ha, to, nh, er, el;
};

struct SChipRow
{
    int iSeats;
    int iPlace;
    QPoint betChips;
    bool lo;
    QPoint dealerChip;
    bool ha;
};

struct SStudPlaces
{
    int iSeats;
    std::array<int, CTableGUIStaticData::kMaxSeats> places;
};

const SSeatRow kSeatRows[] = {
#define SEAT_ROW(seats, place, pos, odds, fb, lo, se, ar, la, ha, to, nh, er, el)                      \
    {seats, place, GEOMETRY_POINT pos, GEOMETRY_POINT odds, GEOMETRY_POINT fb, lo, se, ar, la, ha, to, nh, er, el},
#include "table/Geometry/TableSeatLayout.def"
#undef SEAT_ROW
};

const SChipRow kChipRows[] = {
#define CHIP_ROW(seats, place, chips, lo, dealer, ha) {seats, place, GEOMETRY_POINT chips, lo, GEOMETRY_POINT dealer, ha},
#include "table/Geometry/TableSeatLayout.def"
#undef CHIP_ROW
};

const SStudPlaces kStudPlaces[] = {
#define STUD_PLACES(seats, ...) {seats, {__VA_ARGS__}},
#include "table/Geometry/TableSeatLayout.def"
#undef STUD_PLACES
};

// The place of the k-th row of a table size; with the stud flag the sizes
// that have stud places renumber their rows, the others keep theirs.
int PlaceOf(int iSeats, int k, int iPlace, bool bIsIt7Stud)
{
    if (!bIsIt7Stud)
        return iPlace;
    for (const SStudPlaces& stud : kStudPlaces)
        if (stud.iSeats == iSeats)
            return stud.places[static_cast<size_t>(k)];
    return iPlace;
}

bool ValidSize(int iSeats)
{
    return iSeats >= CTableGUIStaticData::kMinSeats && iSeats <= CTableGUIStaticData::kMaxSeats;
}

// Appends make(row, k) for the k-th row of a table size, in table order.
template <typename Row, size_t N, typename Record, typename Make>
void AppendRows(const Row (&rows)[N], int iSeats, std::vector<Record>& vec, Make make)
{
    if (!ValidSize(iSeats))
        return;
    int k = 0;
    for (const Row& row : rows)
        if (row.iSeats == iSeats)
            vec.push_back(make(row, k++));
}

} // namespace

CTableGUIStaticData* CTableGUIStaticData::GetInstance()
{
    static CTableGUIStaticData s_instance;
    return &s_instance;
}

CTableGUIStaticData::CTableGUIStaticData()
{
    InitChips();
    InitPotsPositions();
}

void CTableGUIStaticData::SetAvatarElementsStaticData(int iMaxPlayers, std::vector<SAvatarElementStaticData>& vec,
                                                      bool bIsIt7Stud)
{
    AppendRows(kSeatRows, iMaxPlayers, vec, [&](const SSeatRow& row, int k) {
        SAvatarElementStaticData d;
        d.posCoordinates = row.pos;
        d.allInOddsPosition = row.allInOdds;
        d.bLeftOrientation = row.lo;
        d.bAvatarScreenEdge = row.se;
        d.bAvatarOnRight = row.ar;
        d.iSeatIndex = PlaceOf(iMaxPlayers, k, row.iPlace, bIsIt7Stud);
        d.bLineAnimation = row.la;
        d.bHeroAvatar = row.ha;
        d.freeBlindsPostedPosition = row.freeBlindsPosted;
        d.bTopOrientation = row.to;
        d.bAvatarNextToHero = row.nh;
        d.bElementOnRight = row.er;
        d.bElementOnLandscapeRight = row.el;
        return d;
    });
}

void CTableGUIStaticData::SetChipElementsStaticData(int iMaxPlayers, std::vector<SChipsElementStaticData>& vec,
                                                    bool bIsIt7Stud, bool /*bIsStud*/)
{
    AppendRows(kChipRows, iMaxPlayers, vec, [&](const SChipRow& row, int k) {
        SChipsElementStaticData d;
        d.posCoordinates = row.betChips;
        d.bLeftOrientation = row.lo;
        d.iSeatIndex = PlaceOf(iMaxPlayers, k, row.iPlace, bIsIt7Stud);
        d.bHeroAvatar = row.ha;
        return d;
    });
}

void CTableGUIStaticData::SetDealerChipStaticData(int iMaxPlayers, std::vector<SDealerChipStaticQMLData>& vec)
{
    AppendRows(kChipRows, iMaxPlayers, vec, [](const SChipRow& row, int) {
        SDealerChipStaticQMLData d;
        d.posCoordinates = row.dealerChip;
        d.iSeatIndex = row.iPlace;
        d.bHeroAvatar = row.ha;
        return d;
    });
}

QPoint CTableGUIStaticData::GetPotPosition(int iPot) const
{
    const auto it = m_mapPotPositions.find(iPot);
    return it == m_mapPotPositions.end() ? QPoint(0, 0) : it->second;
}

QUrl CTableGUIStaticData::GetChipURL(const QString& sDenomination) const
{
    const auto it = m_mapChipURLs.find(sDenomination);
    return it == m_mapChipURLs.end() ? QUrl() : it->second;
}

void CTableGUIStaticData::InitChips()
{
    // No plain "50": the chip columns never break an amount into it.
    for (const char* name : {"1", "1c", "1k", "1m", "5", "5c", "5k", "5m", "10", "10c", "10k", "25", "25c", "25k",
                             "50c", "50k", "100", "100k", "500", "500k"})
        m_mapChipURLs.emplace(QString::fromLatin1(name), QUrl(QStringLiteral("chip_") + QLatin1String(name)));
}

void CTableGUIStaticData::InitPotsPositions()
{
#define POT_ROW(pot, pos) m_mapPotPositions.emplace(pot, GEOMETRY_POINT pos);
#include "table/Geometry/TableSeatLayout.def"
#undef POT_ROW
}
