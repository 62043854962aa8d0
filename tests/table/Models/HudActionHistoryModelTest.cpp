// The HUD's decoder tables and the action history of a hand: rounds, runs
// of equal actions with their count, colours from the configuration.
#include "table/Models/CHudActionHistoryModel.h"
#include "table/SidePanels/CHudDecoder.h"

#include <gtest/gtest.h>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::SignalCount;

TEST(HudDecoder, TablesAndBounds)
{
    EXPECT_TRUE(CHudDecoder::DecodeHudCategoryTooltip(5).isEmpty());
    EXPECT_EQ(CHudDecoder::DecodeHudCategoryUrl(5), QStringLiteral("qrc:/Images/tableHUD/tbl_hud-central-icon-4"));
    for (int category : {0, 3, 8, 19})
        EXPECT_TRUE(CHudDecoder::DecodeHudCategoryUrl(category).isEmpty()) << category;
    EXPECT_TRUE(CHudDecoder::DecodeHudGroupTypeTitle(0).isEmpty());
    struct Group
    {
        int type, group;
    };
    for (const Group g : {Group{1, -1}, Group{19, -1}, Group{2, 0}, Group{7, 1}, Group{11, 2}, Group{15, 3}, Group{18, 4}})
        EXPECT_EQ(CHudDecoder::DecodeHudStatisticGroupType(g.type), g.group) << g.type;
    struct Game
    {
        int table, hud;
    };
    for (const Game g : {Game{16, 1}, Game{18, 2}, Game{3, 2}, Game{19, 0}, Game{0, 0}})
        EXPECT_EQ(CHudDecoder::GetTableHudGameType(g.table), g.hud) << g.table;
    EXPECT_TRUE(CHudDecoder::GetRoundName(0).isEmpty());
    EXPECT_TRUE(CHudDecoder::GetRoundName(5).isEmpty());
    EXPECT_TRUE(CHudDecoder::DecodeHudStatisticGameTypeTitle(1).isEmpty());

    ScopedTestConfig config(R"(<param name="ui.color.hud.action.history.bet.raise.color">#e04040</param>
        <param name="ui.color.hud.category.run.image.text.neutral.color">#202020</param>)");
    EXPECT_EQ(CHudDecoder::GetActionColor(23), QStringLiteral("#e04040"));
    EXPECT_TRUE(CHudDecoder::GetActionColor(10).isEmpty());
    EXPECT_TRUE(CHudDecoder::GetActionColor(-1).isEmpty());
    EXPECT_EQ(CHudDecoder::DecodeHudRunImageTextColor(5), QStringLiteral("#202020"));
}

TEST(HudActionHistoryModel, RunsOfEqualActionsPerRound)
{
    ScopedTestConfig config(R"(<param name="ui.color.hud.action.history.call.check.color">#40c040</param>)");
    CHudActionHistoryModel model;
    for (int round = 1; round <= 4; ++round)
        model.AddRound(round);
    ASSERT_EQ(model.size(), 4);
    EXPECT_EQ(model.at(1)->GetName(), QStringLiteral("table_flop_txt"));
    CHudActionHistoryItemData* flopItem = model.at(1);
    CHudActionHistoryRoundModel* flop = flopItem->GetRoundActionsModel();

    SignalCount rows(flop, &QAbstractItemModel::rowsInserted);
    SignalCount changed(flop, &QAbstractItemModel::dataChanged);
    model.AddAction(2, 4);
    model.AddAction(2, 4);
    model.AddAction(2, 4);
    ASSERT_EQ(flop->size(), 1);
    EXPECT_EQ(flop->at(0).GetActionCounter(), 3);
    EXPECT_EQ(flop->data(flop->index(0), 257).toString(), QStringLiteral("{ref:btn_check_txt}(3)"));
    EXPECT_EQ(flop->at(0).GetActionColor(), QColor("#40c040"));
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(changed.count(), 2);

    model.AddAction(2, 5);
    model.AddAction(2, 4); // only the last entry is compared
    EXPECT_EQ(flop->size(), 3);
    EXPECT_EQ(flop->at(2).GetActionString(), QStringLiteral("btn_check_txt"));

    // An action without a text id still makes an entry, without colour.
    model.AddAction(3, 9);
    EXPECT_TRUE(model.at(2)->GetRoundActionsModel()->at(0).GetActionString().isEmpty());
    EXPECT_FALSE(model.at(2)->GetRoundActionsModel()->at(0).GetActionColor().isValid());

    // Rounds not in the list take nothing.
    model.AddAction(0, 4);
    model.AddAction(5, 4);
    int entries = 0;
    for (int r = 0; r < model.size(); ++r)
        entries += model.at(r)->GetRoundActionsModel()->size();
    EXPECT_EQ(entries, 4);

    // The rows hand out the addresses they keep.
    EXPECT_EQ(model.data(model.index(1), 257).value<CHudActionHistoryItemData*>(), flopItem);
    EXPECT_FALSE(model.data(model.index(1), 258).isValid());

    model.SetActions({SActionHistoryData{1, {3, 3}}, SActionHistoryData{4, {0}}});
    EXPECT_EQ(model.at(0)->GetRoundActionsModel()->at(0).GetActionString(), QStringLiteral("{ref:action_call_txt}(2)"));
    EXPECT_EQ(model.at(3)->GetRoundActionsModel()->size(), 1);

    SignalCount reset(&model, &QAbstractItemModel::modelReset);
    model.clear();
    model.clear();
    EXPECT_EQ(reset.count(), 2);
}
