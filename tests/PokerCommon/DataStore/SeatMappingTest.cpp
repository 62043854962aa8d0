// Seat places on the server's ten-place layout against the client's seat
// indexes, and the first free seat of a lobby table.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include <gtest/gtest.h>

namespace {

void AddTable(CPokerDataHolder& store, long long code, int gameType, int seats, const std::vector<int>& taken)
{
    CPokerSharedPointer<CCashTable> table(new CCashTable(code));
    auto grid = std::make_unique<CCashTableGridInfo>();
    grid->SetGameType(gameType);
    grid->SetSeatsCount(seats);
    table->SetCashTableGridInfo(std::move(grid));
    table->SetCashTablePlayingPlayerPlaces(taken);
    store.AddCashTable(table);
}

} // namespace

TEST(SeatMappingTest, PlacesAndIndexesOfDefaultAndStudTables)
{
    CPokerDataHolder store;
    AddTable(store, 1, 1, 6, {});  // hold'em, six seats
    AddTable(store, 2, 13, 7, {}); // razz, seven seats: stud row
    AddTable(store, 3, 1, 7, {});
    AddTable(store, 4, 5, 9, {});  // nine-seat stud: no row
    AddTable(store, 5, 5, 2, {});
    struct Case { long long table; int place; int index; };
    const Case indexes[] = {{1, 6, 3}, {1, 2, -1}, {2, 2, 1}, {2, 3, -1}, {3, 3, 1}, {3, 2, -1},
                            {4, 1, -1}, {5, 7, 1}, {99, 1, 0}, {1, 11, -1}};
    for (const Case& c : indexes)
        EXPECT_EQ(store.GetSeatIndex(c.table, c.place), c.index) << c.table << " " << c.place;
    struct PlaceCase { long long table; int seat; int place; };
    const PlaceCase places[] = {{1, 1, 1}, {1, 6, 10}, {1, 7, -1}, {4, 1, -1}, {99, 1, 0}, {5, 1, 2}};
    for (const PlaceCase& c : places)
        EXPECT_EQ(store.GetSeatPlace(c.table, c.seat), c.place) << c.table << " " << c.seat;
    EXPECT_EQ(CPokerDataHolder::GetDeafultSeatPlace(2, 2), 8);
    EXPECT_EQ(CPokerDataHolder::GetDeafultSeatIndex(11, 1), -1);
}

TEST(SeatMappingTest, FirstFreeSeatIsAPlaceOrZeroWhenNoneIsKnown)
{
    CPokerDataHolder store;
    AddTable(store, 1, 1, 10, {1, 2});
    AddTable(store, 2, 1, 6, {1});
    AddTable(store, 3, 1, 6, {1, 2}); // place 2 is not on a six-seat table
    AddTable(store, 4, 1, 2, {3, 8}); // full
    AddTable(store, 5, 5, 9, {1});    // stud without a row
    const struct { long long table; int expected; } cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 0}, {5, -1}, {77, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(store.GetTableFirstFreeSeatIndex(c.table), c.expected) << c.table;
}
