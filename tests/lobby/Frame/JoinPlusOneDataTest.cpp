// The join-plus-one view's data and the tile model it holds.
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "lobby/Frame/JoinPlusOne/CJoinPlusOneData.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/lobby/Frame/FrameTestSupport.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using helpers_test::ScopedTestConfig;

namespace {

SWidgetContainerData Tile(long long code, int type = 5, int recommended = 0, int lottery = -1)
{
    SWidgetContainerData container;
    container.m_iCode = code;
    container.m_eType = type;
    container.m_eRecommendedGameType = recommended;
    container.m_eSrjType = lottery;
    container.m_sTilesUrl = "tile" + std::to_string(code);
    return container;
}

std::vector<long long> Codes(const CFeaturesWidgetDataModel& model)
{
    std::vector<long long> codes;
    for (int row = 0; row < model.size(); ++row)
        codes.push_back(model.GetTile(row)->GetWidgetCode().toLongLong());
    return codes;
}

} // namespace

TEST(JoinPlusOneDataTest, BalanceRules)
{
    {
        ScopedTestConfig config("");
        CJoinPlusOneData data;
        data.SetPlayerRealBalance("$10.00");
        EXPECT_EQ(data.GetPlayerRealBalance(), "$10.00");
        EXPECT_FALSE(data.GetPlayerRealBalanceActive());
    }
    ScopedTestConfig config(R"(<param name="show.compliance.player.balance">true</param>)");
    CJoinPlusOneData data;
    auto balance = CountSignal(&data, &CJoinPlusOneData::signalPlayerRealBalanceChanged);
    data.SetPlayerRealBalance("$10.00");
    data.SetPlayerRealBalance("$10.00");
    EXPECT_EQ(*balance, 1);
    EXPECT_TRUE(data.GetPlayerRealBalanceActive());
    data.SetPlayerRealBalance("");
    EXPECT_FALSE(data.GetPlayerRealBalanceActive());
}

TEST(JoinPlusOneDataTest, TilesFollowTheContainersAndRelayTheirClicks)
{
    ScopedTestConfig config("");
    CJoinPlusOneData data;
    CFeaturesWidgetDataModel& tiles = *data.GetFeaturesModel();
    EXPECT_EQ(Roles(tiles), (std::vector<std::pair<int, std::string>>{{257, "itemData"}}));

    // The jackpot given before any tile reaches the lottery tiles built later.
    data.UpdateZEMRAJackpotAmount("$50,000");
    data.ParseData({Tile(1), Tile(2, 7, 1), Tile(3, 7, 1, 2)});
    ASSERT_EQ(tiles.size(), 3);
    auto* lottery = qobject_cast<CRecommendedGameWidgetData*>(tiles.GetTile(2));
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(lottery->GetJackpotAmount(), "$50,000");
    EXPECT_TRUE(qobject_cast<CRecommendedGameWidgetData*>(tiles.GetTile(1))->GetJackpotAmount().isEmpty());

    QList<int> cashGames;
    int cashier = 0;
    QObject::connect(&data, &CJoinPlusOneData::signalRGStaticCashGameClicked,
                     [&](int sub, const QVariant&, const QString&, const QString&) { cashGames << sub; });
    QObject::connect(&data, &CJoinPlusOneData::signalCashierButtonClicked, [&] { ++cashier; });
    emit tiles.GetTile(1)->signalRGStaticCashGameClicked(1, 2, "{}", "{}");
    emit lottery->signalCashierButtonClicked();
    emit lottery->signalOpenTournamentLobby(3, "{}"); // the view has no such signal: not relayed
    EXPECT_EQ(cashGames, QList<int>{1});
    EXPECT_EQ(cashier, 1);

    // Same code: kept; a recommended tile whose kind changed is replaced;
    // a new code is inserted in front; the surplus is trimmed from the end.
    QPointer<CFeaturesWidgetBaseData> first = tiles.GetTile(0);
    CModelRecorder events(&tiles);
    data.ParseData({Tile(1), Tile(2, 7, 3), Tile(9)});
    EXPECT_EQ(Codes(tiles), (std::vector<long long>{1, 2, 9}));
    EXPECT_EQ(tiles.GetTile(0), first.data());
    EXPECT_EQ(events.Take(), (TEvents{"rem 1", "ins 1", "ins 2", "rem 3"}));

    SKalviraTextColorData colors;
    colors.m_sTextColor = "#ffcc00";
    data.ParseData({Tile(1), Tile(2, 7, 3), Tile(3, 7, 1, 2)});
    data.SetKalviraTextColorData("https://cdn/tile3/colors.json", colors);
    EXPECT_EQ(qobject_cast<CRecommendedGameWidgetData*>(tiles.GetTile(2))->GetTextColor(), "#ffcc00");
    EXPECT_TRUE(qobject_cast<CRecommendedGameWidgetData*>(tiles.GetTile(1))->GetTextColor().isEmpty());

    auto tableExists = CountSignal(&data, &CJoinPlusOneData::signalCurrentTableExistChanged);
    data.ClearItems();
    EXPECT_EQ(*tableExists, 0);
    EXPECT_EQ(tiles.size(), 0);
    EXPECT_FALSE(first.isNull()); // released on the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}
