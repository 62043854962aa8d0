// Seat places of the server's ten-place layout and the client's seat indexes.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/DataStore/CCashTable.h"

#include <vector>

namespace {

// Places of the seats in index order, by seat count (row 0 is two seats).
constexpr int kDefaultPlaces[9][10] = {
    {3, 8},
    {3, 6, 10},
    {2, 4, 7, 9},
    {1, 3, 5, 7, 9},
    {1, 3, 5, 6, 8, 10},
    {1, 3, 4, 6, 8, 9, 10},
    {1, 2, 4, 5, 6, 7, 9, 10},
    {1, 2, 3, 4, 5, 6, 8, 9, 10},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
};
constexpr int kStudPlaces[7][8] = {
    {2, 7},
    {2, 6, 10},
    {2, 4, 7, 9},
    {1, 2, 4, 7, 9},
    {1, 2, 4, 7, 9, 10},
    {1, 2, 4, 6, 7, 9, 10},
    {1, 2, 4, 5, 6, 7, 9, 10},
};

template <size_t Rows, size_t Cols>
int IndexOf(const int (&places)[Rows][Cols], int seatCount, int place)
{
    if (seatCount < 2 || seatCount > int(Rows) + 1 || place < 1 || place > 10)
        return -1;
    for (int i = 0; i < seatCount; ++i)
        if (places[seatCount - 2][i] == place)
            return i;
    return -1;
}

template <size_t Rows, size_t Cols>
int PlaceOf(const int (&places)[Rows][Cols], int seatCount, int seatNumber)
{
    if (seatCount < 2 || seatCount > int(Rows) + 1 || seatNumber < 1 || seatNumber > 10 || seatNumber > seatCount)
        return -1;
    return places[seatCount - 2][seatNumber - 1];
}

bool IsStud(int gameType)
{
    return gameType == 5 || gameType == 13 || gameType == 14;
}

} // namespace

int CPokerDataHolder::GetDeafultSeatIndex(int seatCount, int place) { return IndexOf(kDefaultPlaces, seatCount, place); }
int CPokerDataHolder::GetStudSeatIndex(int seatCount, int place) { return IndexOf(kStudPlaces, seatCount, place); }
int CPokerDataHolder::GetDeafultSeatPlace(int seatCount, int seatNumber) { return PlaceOf(kDefaultPlaces, seatCount, seatNumber); }
int CPokerDataHolder::GetStudSeatPlace(int seatCount, int seatNumber) { return PlaceOf(kStudPlaces, seatCount, seatNumber); }

int CPokerDataHolder::GetSeatIndex(long long tableCode, int place) const
{
    const CPokerSharedPointer<CCashTable> table = GetTable(tableCode);
    const CCashTableGridInfo* grid = table ? table->GetCashTableGridInfo() : nullptr;
    if (!grid)
        return 0;
    return IsStud(grid->GetGameType()) ? GetStudSeatIndex(grid->GetSeatsCount(), place)
                                       : GetDeafultSeatIndex(grid->GetSeatsCount(), place);
}

int CPokerDataHolder::GetSeatPlace(long long tableCode, int seatNumber) const
{
    const CPokerSharedPointer<CCashTable> table = GetTable(tableCode);
    const CCashTableGridInfo* grid = table ? table->GetCashTableGridInfo() : nullptr;
    if (!grid)
        return 0;
    return IsStud(grid->GetGameType()) ? GetStudSeatPlace(grid->GetSeatsCount(), seatNumber)
                                       : GetDeafultSeatPlace(grid->GetSeatsCount(), seatNumber);
}

int CPokerDataHolder::GetTableFirstFreeSeatIndex(long long tableCode) const
{
    const CPokerSharedPointer<CCashTable> table = GetTable(tableCode);
    const CCashTableGridInfo* grid = table ? table->GetCashTableGridInfo() : nullptr;
    if (!grid)
        return 0;
    const int seats = grid->GetSeatsCount();
    if (seats < 1)
        return 0;
    const std::vector<int>& places = table->GetCashTablePlayingPlayerPlaces();
    if (int(places.size()) == seats)
        return 0;
    std::vector<bool> free(size_t(seats), true);
    for (int place : places) {
        const int index = GetSeatIndex(tableCode, place);
        if (index >= 0 && index < seats)
            free[size_t(index)] = false;
    }
    for (int k = 0; k < seats; ++k)
        if (free[size_t(k)])
            return GetSeatPlace(tableCode, k + 1);
    return 0;
}
