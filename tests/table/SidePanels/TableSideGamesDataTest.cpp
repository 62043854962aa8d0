// The side-games panel data: native tiles from the operator's document,
// the tile model's roles and the count that follows it.
#include "table/SidePanels/CTableSideGamesData.h"

#include <gtest/gtest.h>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

TEST(TableSideGamesData, NativeTilesFromTheDocument)
{
    const QByteArray json = R"({"sidegames":[
        {"image":"https://cdn.example/blackjack.png","image_hover":"https://cdn.example/blackjack_h.png",
         "htcmd":"htcmd:opencasinogame?id=7"},
        {"image":"","htcmd":"htcmd:opencasinogame?id=8"},
        {"image":"https://cdn.example/roulette.png","htcmd":"https://casino.example/roulette"}]})";
    const std::vector<CSideGamesNativeItem> tiles = ParseSideGamesNative(json);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(tiles[0].GetHasImageHoverUrl());
    EXPECT_FALSE(tiles[1].GetHasImageHoverUrl());
    EXPECT_EQ(tiles[1].GetSideGameCommand(), QStringLiteral("https://casino.example/roulette"));
    EXPECT_TRUE(ParseSideGamesNative(R"({"sidegames":[{"image":""}]})").empty());
    EXPECT_TRUE(ParseSideGamesNative("not json").empty());

    CTableSideGamesData data;
    EXPECT_EQ(data.GetNumberSideGames(), 1); // before any list
    data.SetSideGameNativeItems(tiles);
    data.SetSideGameNativeItems(tiles); // appended, not replaced
    EXPECT_EQ(data.GetNumberSideGames(), 4);

    CSideGamesNativeDataModel* model = data.GetSideGamesNativeModel();
    const QHash<int, QByteArray> roles = model->roleNames();
    EXPECT_EQ(roles.value(258), QByteArray("sSideGameCommand"));
    EXPECT_EQ(roles.value(261), QByteArray("bHasImageHoverUrl"));
    EXPECT_EQ(model->data(model->index(1), 261).toBool(), false);
    EXPECT_EQ(model->data(model->index(0), 259).toUrl(), QUrl("https://cdn.example/blackjack.png"));
    EXPECT_FALSE(model->data(model->index(0), 262).isValid());
    EXPECT_FALSE(model->data(model->index(9), 258).isValid());

    data.ClearSideGameNativeModel();
    EXPECT_EQ(data.GetNumberSideGames(), 0);
    EXPECT_EQ(model->rowCount(), 0);
}

TEST(TableSideGamesData, PageAndTrackingIdSignalEveryTime)
{
    CTableSideGamesData data;
    SignalCount url(&data, &CTableSideGamesData::signalSideGamesURLChanged);
    SignalCount frame(&data, &CTableSideGamesData::signalFrameAnimationActiveChanged);
    data.SetSideGamesURL(QUrl("https://casino.example/side"));
    data.SetSideGamesURL(QUrl("https://casino.example/side"));
    data.SetFrameAnimationActive(true);
    data.SetFrameAnimationActive(true);
    EXPECT_EQ(url.count(), 2);
    EXPECT_EQ(frame.count(), 1);
}
