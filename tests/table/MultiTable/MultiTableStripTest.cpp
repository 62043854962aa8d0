// The strip of open tables: entries with their countdown and cards, and the
// model's selection, removal with pending codes and code changes.
#include "table/MultiTable/CMultiTablePanelDataModel.h"
#include "table/MultiTable/CTableMenuDataModel.h"
#include "tests/table/SignalCount.h"


#include <gtest/gtest.h>

namespace {

void Tick(CTableMultiTableItemData& item, const char* slot, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(&item, slot, Qt::DirectConnection);
}

CTableMultiTableItemData* Table(long long code, EPokerModules type = EPokerModules(300))
{
    auto* item = new CTableMultiTableItemData();
    item->SetItemCode(QVariant::fromValue(code));
    item->SetModuleID(type);
    item->SetActive(true);
    return item;
}

} // namespace

TEST(MultiTableStripEntryTest, CountdownEndsOnTheLastSecondAndBlinksAtItsStart)
{
    CTableMultiTableItemData item;
    std::vector<bool> animation;
    QObject::connect(&item, &CTableMultiTableItemData::signalStartStopColoredTimerAnimation,
                     [&animation](bool start) { animation.push_back(start); });
    table_test::SignalCount length(&item, &CTableMultiTableItemData::signalTimerAnimationTimeoutChanged);
    item.SetActionTimeout(5);
    EXPECT_EQ(item.GetTimerAnimationTimeout(), 5000);
    EXPECT_EQ(item.GetTimerSectionAnimationTimeout(), 1000);
    EXPECT_EQ(animation, std::vector<bool>{true});
    EXPECT_TRUE(item.GetIsPlayerTimerActive());

    // Blinking: off, on, off, on, off, on, then off and stopped.
    std::vector<bool> visible;
    for (int i = 0; i < 7; ++i) {
        Tick(item, "slotBlinkingTimerTriggered");
        visible.push_back(item.GetIsPlayerTimerVisible());
    }
    EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true, false, true, false}));

    // Five seconds end on the fifth tick.
    Tick(item, "slotTimeoutTimerTriggered", 4);
    EXPECT_TRUE(item.GetIsPlayerTimerActive());
    Tick(item, "slotTimeoutTimerTriggered");
    EXPECT_FALSE(item.GetIsPlayerTimerActive());
    EXPECT_EQ(animation, (std::vector<bool>{true, false}));

    // The same length again: no new length signals; 0 stops everything.
    item.SetActionTimeout(5);
    EXPECT_EQ(length.count(), 1);
    item.SetActionTimeout(0);
    EXPECT_FALSE(item.GetIsPlayerTimerActive());
    EXPECT_FALSE(item.GetIsPlayerTimerVisible());
    EXPECT_FALSE(animation.back());

    item.SetTimerAnimationTimeout(1003);
    EXPECT_EQ(item.GetTimerSectionAnimationTimeout(), 200);
}

TEST(MultiTableStripEntryTest, CardsAddUpExceptInDrawGames)
{
    const QList<QVariant> two{QStringLiteral("sa"), QStringLiteral("hk")};
    const QList<QVariant> flop{QStringLiteral("d2")};
    CTableMultiTableItemData holdem;
    table_test::SignalCount changed(&holdem, &CTableMultiTableItemData::signalCardsChanged);
    holdem.SetCards(two, 1);
    holdem.SetCards(two, 1);
    EXPECT_EQ(changed.count(), 1);
    holdem.SetCards(flop, 1);
    EXPECT_EQ(holdem.GetCards().size(), 3);
    holdem.SetCards({}, 1);
    EXPECT_TRUE(holdem.GetCards().isEmpty());
    EXPECT_FALSE(holdem.GetCardsActive());

    CTableMultiTableItemData draw;
    draw.SetCards(two, 6);
    draw.SetCards(flop, 6);
    EXPECT_EQ(draw.GetCards(), QVariantList(flop));
}

TEST(MultiTableStripModelTest, SelectionAndJoinPlusOne)
{
    CMultiTablePanelDataModel model;
    auto* cash = Table(11);
    auto* waiting = Table(12, EPokerModules(325));
    waiting->SetIsWaitingTable(true);
    auto* tournament = Table(13);
    tournament->SetIsTournament(true);
    tournament->SetTournamentCode(QVariant::fromValue(900LL));
    auto* lottery = Table(14);
    lottery->SetIsTournament(true);
    lottery->SetIsKalvira(true);
    auto* fastFold = Table(15);
    fastFold->SetGameType(2);
    for (auto* item : {cash, waiting, tournament, lottery, fastFold})
        model.append(item);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(0), CMultiTablePanelDataModel::ItemDataRole).value<CBaseMultiTableItemData*>(), cash);

    struct SCase
    {
        long long code;
        int type;
        bool joinPlusOne;
    };
    const SCase cases[] = {{11, 300, true}, {12, 325, false}, {13, 300, false}, {14, 300, true}, {15, 300, false}};
    for (const SCase& c : cases) {
        std::vector<long long> codes;
        const auto connection = QObject::connect(&model, &CMultiTablePanelDataModel::signalUpdateCurrentTableCode,
                                                 [&codes](int64_t_ code, int) { codes.push_back(code); });
        model.SelectTableByCode(c.code, EPokerModules(c.type));
        QObject::disconnect(connection);
        EXPECT_EQ(model.GetJoinPlusOneItemActive(), c.joinPlusOne) << c.code;
        EXPECT_EQ(codes, std::vector<long long>{c.code});
        EXPECT_TRUE(model.IsTableSelected());
    }
    // The type must match: a waiting table is not selected as a table.
    model.SelectTableByCode(12, EPokerModules(300));
    EXPECT_FALSE(waiting->GetSelected());
    EXPECT_FALSE(model.IsTableSelected());
}

TEST(MultiTableStripModelTest, RemovalsWaitForTheirTable)
{
    CMultiTablePanelDataModel model;
    // Removed before it was added: the entry comes, the code is no longer pending.
    EXPECT_FALSE(model.RemoveTableByCode(21, EPokerModules(300)));
    EXPECT_TRUE(model.IsPendingRemoval(21));
    model.append(Table(21));
    EXPECT_FALSE(model.IsPendingRemoval(21));
    EXPECT_EQ(model.size(), 1);

    // A waiting table that becomes the pending table is removed at once.
    auto* placeholder = Table(-5, EPokerModules(325));
    placeholder->SetIsWaitingTable(true);
    model.append(placeholder);
    EXPECT_FALSE(model.RemoveTableByCode(22, EPokerModules(300)));
    model.UpdateTableData(-5, 22, false, false);
    EXPECT_FALSE(model.IsPendingRemoval(22));
    EXPECT_EQ(model.size(), 1);

    // A code change nobody has keeps the new code pending.
    EXPECT_FALSE(model.RemoveTableByCode(23, EPokerModules(300)));
    model.UpdateTableData(99, 23, false, false);
    EXPECT_TRUE(model.IsPendingRemoval(23));

    // Removing the selected entry asks for the table focus.
    model.SelectTableByCode(21, EPokerModules(300));
    table_test::SignalCount focus(&model, &CMultiTablePanelDataModel::signalRequestTableFocus);
    EXPECT_TRUE(model.RemoveTableByCode(21, EPokerModules(300)));
    EXPECT_EQ(focus.count(), 1);
    EXPECT_EQ(model.size(), 0);
    EXPECT_EQ(model.GetHHReplayerTableCode(), -1);
}

TEST(TableMenuDataModelTest, ItemsChangeByIdOnlyTheFirst)
{
    CTableMenuDataModel menu;
    for (int id : {0, 4, 4, 9}) {
        CTableMenuItem item;
        item.SetID(id);
        item.SetTextID(QStringLiteral("item_%1").arg(id));
        item.SetCheckable(id == 9);
        menu.append(item);
    }
    ASSERT_EQ(menu.size(), 4);
    int changes = 0;
    QObject::connect(&menu, &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    menu.UpdateMenuItemActive(4, true);
    EXPECT_TRUE(menu.data(menu.index(1), CTableMenuDataModel::ActiveRole).toBool());
    EXPECT_FALSE(menu.data(menu.index(2), CTableMenuDataModel::ActiveRole).toBool());
    menu.UpdateMenuItemActive(4, true); // the same state still reports its row
    menu.UpdateMenuItemChecked(7, true); // an id nobody has: nothing
    EXPECT_EQ(changes, 2);
    menu.UpdateMenuItemChecked(9, true);
    EXPECT_TRUE(menu.data(menu.index(3), CTableMenuDataModel::CheckedRole).toBool());
    EXPECT_FALSE(menu.data(menu.index(3), 263).isValid());
    EXPECT_FALSE(menu.data(menu.index(-1), CTableMenuDataModel::IDRole).isValid());
    EXPECT_EQ(menu.roleNames().value(CTableMenuDataModel::TextIDRole), QByteArray("sTextID"));
    menu.remove(7);
    menu.remove(0);
    EXPECT_EQ(menu.size(), 3);
    menu.clear();
    EXPECT_EQ(menu.rowCount(), 0);
}
