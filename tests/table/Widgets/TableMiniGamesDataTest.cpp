// The casino mini-games panel: the one game open, the client-wide count of
// running casino games, and the answers to the game's integration messages.
#include "table/Widgets/CTableMiniGamesData.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include "lobby/SharedQml/CGlobalPropertiesHelper.h"
#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

QJsonArray DefaultFeatures() { return QJsonArray{"autoplay", "closegame", "openpage", "gameround", "sound"}; }
QJsonArray NoFeatures() { return {}; }

// Each case starts with no casino game running in the client.
class TableMiniGamesTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        Reset();
        CTableMiniGamesData::SetQCIXFeatureSource(nullptr);
    }
    static void Reset()
    {
        while (CGlobalPropertiesHelper::Instance()->GetRunningCasinoGamesCount() > 0)
            CGlobalPropertiesHelper::Instance()->DecrementRunningCasinoGames();
    }
    static int Running() { return CGlobalPropertiesHelper::Instance()->GetRunningCasinoGamesCount(); }

    // Everything the object posted into the game.
    static std::vector<QString> Posts(CTableMiniGamesData& data, std::vector<QString>& out)
    {
        QObject::connect(&data, &CTableMiniGamesData::signalPostCasinoGameMessage,
                         [&out](QString m) { out.push_back(m); });
        return out;
    }
};

CTableMinigameGalleryDelegate Game(const char* code)
{
    CTableMinigameGalleryDelegate g;
    g.SetGameCode(code);
    g.SetGameName(QStringLiteral("Game ") + code);
    return g;
}

} // namespace

TEST_F(TableMiniGamesTest, OneGameAtATimeAcrossTheClient)
{
    CTableMiniGamesData data;
    data.SetMiniGamesData(true, {Game("roulette"), Game("slots")});
    EXPECT_EQ(data.GetMinigamesGalleryDataModel()->size(), 2);
    EXPECT_FALSE(data.GetMinigamesGalleryDataModel()->data(data.GetMinigamesGalleryDataModel()->index(0), 260).isValid());

    std::vector<std::pair<int, QString>> tracking;
    QObject::connect(&data, &CTableMiniGamesData::signalSendMiniGamesTracking,
                     [&](int action, QString text) { tracking.emplace_back(action, text); });
    SignalCount requests(&data, &CTableMiniGamesData::signalRequestMinigameURL);
    SignalCount url(&data, &CTableMiniGamesData::signalMiniGameURLChanged);
    emit data.signalMinigamePlayClicked("roulette");
    EXPECT_EQ(requests.count(), 1);
    data.SetMiniGameUrlData("https://casino.example/play?game=[game]&clientType=poker");
    EXPECT_EQ(data.GetMiniGameURL(), QUrl("https://casino.example/play?game=roulette&clientType=poker"));
    EXPECT_EQ(tracking, (std::vector<std::pair<int, QString>>{{734, "roulette"}, {735, "1"}}));
    EXPECT_EQ(Running(), 1);
    data.SetMiniGameUrlData("https://casino.example/play?game=[game]&clientType=poker");
    EXPECT_EQ(url.count(), 3); // the same address again goes empty and back
    EXPECT_EQ(Running(), 1);   // and still counts once

    emit data.signalMinigamePlayClicked("roulette"); // already open
    EXPECT_EQ(requests.count(), 1);

    // Another table cannot open a second game.
    CTableMiniGamesData other;
    SignalCount maximum(&other, &CTableMiniGamesData::signalMaximumCasinoGamesOpened);
    emit other.signalMinigamePlayClicked("slots");
    EXPECT_EQ(maximum.count(), 1);
    EXPECT_TRUE(other.GetCurrentGameCode().isEmpty());

    // Switching games here is allowed.
    emit data.signalMinigamePlayClicked("slots");
    EXPECT_EQ(requests.count(), 2);

    // Mini-games switched off: game closed, panel down, gallery empty.
    emit data.signalMiniGamesButtonClicked(true);
    data.SetMiniGamesData(false, {Game("roulette")});
    EXPECT_FALSE(data.GetMiniGamesPanelActive());
    EXPECT_FALSE(data.GetMiniGamesPanelVisible());
    EXPECT_TRUE(data.GetMiniGameURL().isEmpty());
    EXPECT_EQ(data.GetMinigamesGalleryDataModel()->size(), 0);
    EXPECT_EQ(Running(), 0);
}

TEST_F(TableMiniGamesTest, AGameClosedBeforeItsAddressLeavesOtherCountsAlone)
{
    CTableMiniGamesData running;
    emit running.signalMinigamePlayClicked("roulette");
    running.SetMiniGameUrlData("https://casino.example/roulette");
    ASSERT_EQ(Running(), 1);
    running.ResetMiniGameUrl();
    CTableMiniGamesData other;
    emit other.signalMinigamePlayClicked("slots");
    CTableMiniGamesData third;
    emit running.signalMinigamePlayClicked("roulette");
    running.SetMiniGameUrlData("https://casino.example/roulette");
    other.ResetMiniGameUrl(); // its address never came: nothing to give back
    EXPECT_EQ(Running(), 1);
    SignalCount maximum(&third, &CTableMiniGamesData::signalMaximumCasinoGamesOpened);
    emit third.signalMinigamePlayClicked("dice");
    EXPECT_EQ(maximum.count(), 1);
}

TEST_F(TableMiniGamesTest, ButtonClosesOrHidesTheGame)
{
    CTableMiniGamesData data;
    emit data.signalMiniGamesButtonClicked(true);
    emit data.signalMinigamePlayClicked("slots");
    data.SetMiniGameUrlData("https://casino.example/slots");
    emit data.signalMiniGamesButtonClicked(false); // close on hide by default
    EXPECT_TRUE(data.GetMiniGamesPanelVisible());
    EXPECT_FALSE(data.GetMiniGamesPanelActive());
    EXPECT_TRUE(data.GetMiniGameURL().isEmpty());
    EXPECT_EQ(Running(), 0);

    data.SetCloseGameOnWidgetClose(false);
    emit data.signalMiniGamesButtonClicked(true);
    emit data.signalMinigamePlayClicked("slots");
    data.SetMiniGameUrlData("https://casino.example/slots");
    emit data.signalMiniGamesButtonClicked(false);
    EXPECT_FALSE(data.GetMiniGamesPanelVisible());
    EXPECT_FALSE(data.GetMiniGameURL().isEmpty()); // keeps running hidden
}

TEST_F(TableMiniGamesTest, HandshakeSoundAndFeatures)
{
    CTableMiniGamesData::SetQCIXFeatureSource(&DefaultFeatures);
    CTableMiniGamesData data;
    std::vector<QString> posts;
    Posts(data, posts);
    data.SetTableActive(true);
    EXPECT_TRUE(posts.empty()); // no handshake yet

    data.HandleQCIXMessage(R"({"_type":"qcix.basic.g2wInitializationRequest","version":2})");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0], QStringLiteral(R"({"_type":"qcix.basic.w2gInitializationResponse",)"
                                       R"("features":["autoplay","closegame","openpage","gameround","sound"],"version":2})"));
    data.SetTableActive(true);
    data.SetTableActive(false);
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[1], QStringLiteral(R"({"_type":"qcix.sound.w2gSoundUpdateNotification", "mute":false,"level": 100})"));
    EXPECT_TRUE(posts[2].contains(QStringLiteral("\"mute\":true")));

    CTableMiniGamesData::SetQCIXFeatureSource(&NoFeatures);
    CTableMiniGamesData bare;
    std::vector<QString> barePosts;
    Posts(bare, barePosts);
    bare.HandleQCIXMessage(R"({"_type":"qcix.basic.g2wInitializationRequest"})");
    bare.HandleQCIXMessage(
        R"({"_type":"qcix.basic.g2wInitializationRequest","features":["switchgame","native_opensuite","sound"]})");
    ASSERT_EQ(barePosts.size(), 2u);
    EXPECT_EQ(barePosts[0], QStringLiteral(R"({"_type":"qcix.basic.w2gInitializationResponse"})"));
    EXPECT_EQ(barePosts[1], QStringLiteral(R"({"_type":"qcix.basic.w2gInitializationResponse","features":["sound"]})"));

    for (const char* junk : {"not json", "[1,2]", R"({"version":2})", "{}"})
        bare.HandleQCIXMessage(QString::fromLatin1(junk));
    EXPECT_EQ(barePosts.size(), 2u);
}

TEST_F(TableMiniGamesTest, GameMessages)
{
    CTableMiniGamesData data;
    emit data.signalMinigamePlayClicked("slots");
    data.SetMiniGameUrlData("https://casino.example/slots");
    std::vector<std::pair<int, QString>> tracking;
    QObject::connect(&data, &CTableMiniGamesData::signalSendMiniGamesTracking,
                     [&](int action, QString text) { tracking.emplace_back(action, text); });
    std::vector<QString> opened;
    QObject::connect(&data, &CTableMiniGamesData::signalOpenNewBrowserWindowCommand,
                     [&](QString url) { opened.push_back(url); });

    emit data.signalKVXPostMessageReceived(R"({"_type":"qcix.gameround.g2wGameRoundStartNotification"})");
    EXPECT_TRUE(tracking.empty()); // no bet known yet
    emit data.signalReceivedPostMessage(R"({"_type":"qcix.betupdate.g2wBetUpdateNotification","totalBet":2.5})", true);
    emit data.signalReceivedPostMessage(R"({"_type":"qcix.betupdate.g2wBetUpdateNotification","totalBet":0})", true);
    emit data.signalKVXPostMessageReceived(R"({"_type":"qcix.gameround.g2wGameRoundStartNotification"})");
    emit data.signalKVXPostMessageReceived(
        R"({"_type":"qcix.balanceupdate.g2wBalanceUpdateNotification","balance":{"winAmount":0}})");
    emit data.signalKVXPostMessageReceived(
        R"({"_type":"qcix.balanceupdate.g2wBalanceUpdateNotification","balance":{"winAmount":12.25}})");
    EXPECT_EQ(tracking, (std::vector<std::pair<int, QString>>{{736, "2.500000"}, {737, "12.250000"}}));

    emit data.signalKVXPostMessageReceived(
        R"({"_type":"qcix.openpage.g2wOpenPageCommand","url":"https://casino.example/rules/[gameType]"})");
    EXPECT_EQ(opened, std::vector<QString>{"https://casino.example/rules/slots"});

    emit data.signalKVXPostMessageReceived(R"({"_type":"qcix.closegame.g2wCloseGameResponse"})");
    EXPECT_TRUE(data.GetCurrentGameCode().isEmpty());
    EXPECT_EQ(Running(), 0);
}
