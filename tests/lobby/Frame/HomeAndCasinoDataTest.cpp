// The classic home page's data with its rotating jackpots, and the casino
// module's gallery data.
#include <gtest/gtest.h>

#include "lobby/Frame/Casino/CCasinoGamesData.h"
#include "lobby/Frame/Home/CHomeData.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/lobby/Frame/FrameTestSupport.h"
#include "tests/lobby/SharedQml/ModelRecorder.h"

using helpers_test::ScopedTestConfig;

namespace {

CHomeData::TJackpots Jackpots(int count)
{
    CHomeData::TJackpots list;
    for (int i = 1; i <= count; ++i)
        list.emplace_back(QStringLiteral("J%1").arg(i), QStringLiteral("$%1").arg(i * 1000));
    return list;
}

QStringList Shown(const CJackpotsDataModel& model)
{
    QStringList names;
    for (int row = 0; row < model.size(); ++row)
        names << model.item(row)->GetJackpotName();
    return names;
}

void TurnPage(CHomeData& home)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&home, "slotJackpotSwitchTimeout"));
}

} // namespace

TEST(HomeDataTest, ButtonsFromConfigurationAndSetterRules)
{
    ScopedTestConfig config(R"(<param name="dl.ui.login.button.font.pixel.size">18</param>
                               <param name="dl.ui.register.button.font.bold">true</param>
                               <param name="registerNowVisible">True</param>)");
    CHomeData home;
    EXPECT_EQ(home.GetLoginButtonData()->GetFontPixelSize(), 18);
    EXPECT_EQ(home.GetLoginButtonData()->GetVerticalCenterOffset(), -1);
    EXPECT_FALSE(home.GetLoginButtonData()->GetFontBold());
    EXPECT_TRUE(home.GetRegisterButtonData()->GetFontBold());
    EXPECT_FALSE(home.GetRegisterNowVisible()); // only "true"

    auto loggedIn = CountSignal(&home, &CHomeData::signalLoggedInChanged);
    auto beginner = CountSignal(&home, &CHomeData::signalIsBeginnerChanged);
    auto bold = CountSignal(home.GetLoginButtonData(), &CHomeCommonButtonData::signalFontBoldChanged);
    for (int i = 0; i < 2; ++i) {
        home.SetLoggedIn(false);
        home.SetIsBeginner(true);
        home.GetLoginButtonData()->SetFontBold(false);
    }
    EXPECT_EQ(*loggedIn, 2);
    EXPECT_EQ(*beginner, 1);
    EXPECT_EQ(*bold, 2);
    EXPECT_EQ(Roles(*home.GetJackpotsDataModel()),
              (std::vector<std::pair<int, std::string>>{{257, "sJackpotName"}, {258, "sJackpotAmount"}}));
}

TEST(HomeDataTest, JackpotsTurnInPagesOfThree)
{
    ScopedTestConfig config("");
    CHomeData home;
    const CJackpotsDataModel& model = *home.GetJackpotsDataModel();

    home.SetJackpotData(true, Jackpots(3));
    EXPECT_EQ(Shown(model), (QStringList{"J1", "J2", "J3"}));
    ASSERT_NE(home.GetSwitchTimer(), nullptr);
    EXPECT_FALSE(home.GetSwitchTimer()->isActive());
    EXPECT_EQ(home.GetSwitchTimer()->interval(), 10000);

    home.SetJackpotData(true, Jackpots(4));
    EXPECT_TRUE(home.GetSwitchTimer()->isActive());
    EXPECT_EQ(Shown(model), (QStringList{"J1", "J2", "J3"}));
    TurnPage(home);
    EXPECT_EQ(Shown(model), QStringList{"J4"});
    TurnPage(home);
    EXPECT_EQ(Shown(model), (QStringList{"J1", "J2", "J3"}));

    home.SetJackpotData(true, Jackpots(6));
    TurnPage(home);
    EXPECT_EQ(Shown(model), (QStringList{"J4", "J5", "J6"}));
    // A new list mid-rotation starts again at the first page.
    home.SetJackpotData(true, Jackpots(5));
    EXPECT_EQ(Shown(model), (QStringList{"J1", "J2", "J3"}));
    EXPECT_EQ(model.data(model.index(0), 258).toString(), "$1000");
    EXPECT_FALSE(model.data(model.index(3), 257).isValid());
    EXPECT_FALSE(model.data(model.index(0), 259).isValid());

    home.SetJackpotData(false, {});
    EXPECT_FALSE(home.GetSwitchTimer()->isActive());
    EXPECT_FALSE(home.GetJackpotHolderActive());
    EXPECT_EQ(model.size(), 0);
}

TEST(CasinoGamesDataTest, GalleryAndSetterRules)
{
    CCasinoGamesData data;
    CCasinoGalleryGamesModel& gallery = *data.GetCasinoGalleryGamesModel();
    EXPECT_EQ(Roles(gallery),
              (std::vector<std::pair<int, std::string>>{{257, "sID"}, {258, "sGameName"}, {259, "uGameImage"}}));
    const auto game = [](const char* id) {
        CCasinoGalleryGameItem item;
        item.SetID(id);
        item.SetGameName(QStringLiteral("Game %1").arg(id));
        item.SetGameImage(QUrl(QStringLiteral("https://img/%1.png").arg(id)));
        return item;
    };
    data.AddCasinoGames({{"slots", {game("a"), game("b")}}, {"table", {game("a")}}});
    EXPECT_EQ(gallery.size(), 3); // a game in two categories is listed twice
    data.AddCasinoGames({{"slots", {game("c")}}});
    ASSERT_EQ(gallery.size(), 1);
    EXPECT_EQ(gallery.data(gallery.index(0), 258).toString(), "Game c");
    data.AddCasinoGames({});
    EXPECT_EQ(gallery.size(), 0);

    auto tracking = CountSignal(&data, &CCasinoGamesData::signalClientTrackingIDChanged);
    auto page = CountSignal(&data, &CCasinoGamesData::signalCasinoGamesPageUrlChanged);
    for (int i = 0; i < 2; ++i) {
        data.SetClientTrackingID("470");
        data.SetCasinoGamesPageUrl("https://casino");
    }
    EXPECT_EQ(*tracking, 2);
    EXPECT_EQ(*page, 1);
    {
        QObject navigation;
        data.SetLobbyNavigationData(&navigation);
        EXPECT_EQ(data.GetLobbyNavigationData(), &navigation);
    }
    EXPECT_EQ(data.GetLobbyNavigationData(), nullptr);

    const CCasinoGameData game_page;
    EXPECT_TRUE(game_page.GetShowLoadingAnimation());
    EXPECT_FALSE(game_page.GetHasActiveTables());
}
