// The splash-pot sequence of one table window, driven by QML's finished signals.
#include "table/Models/CSplashRewardsData.h"

#include <QVariantMap>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names of the signals the object sent to QML, in order.
struct Requests
{
    explicit Requests(CSplashRewardsData& data)
    {
        QObject::connect(&data, &CSplashRewardsData::signalPlayStartAnimation, [this] { log.push_back("start"); });
        QObject::connect(&data, &CSplashRewardsData::signalPlaySeatsRewardsAnimation, [this] { log.push_back("seats"); });
        QObject::connect(&data, &CSplashRewardsData::signalStartSplashThemeAnimation, [this] { log.push_back("theme"); });
        QObject::connect(&data, &CSplashRewardsData::signalResetSplashThemeAnimation, [this] { log.push_back("reset"); });
        QObject::connect(&data, &CSplashRewardsData::signalShowRewardNotEligibleMessage,
                         [this] { log.push_back("not-eligible"); });
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> log;
};

SSplashRewardData Splash(bool seats, bool winner)
{
    SSplashRewardData d;
    d.m_sStartMessageText = "splash_start_txt";
    d.m_mapStartMessageTags = {{"b", "2"}, {"a", "1"}};
    d.m_sStartMessageImageUrl = "qrc:/Images/Splash/start";
    if (winner)
        d.m_sWinnerImageUrl = "qrc:/Images/Splash/winner";
    if (seats)
        d.m_vecSeatsRewards.push_back(SSeatRewardData{3, {}});
    return d;
}

} // namespace

TEST(SplashRewardsData, StartThenSeatsThenWinnerReward)
{
    CSplashRewardsData data;
    Requests requests(data);
    data.SetSplashRewardsData(Splash(true, true));
    EXPECT_EQ(requests.take(), (std::vector<std::string>{"theme", "start"}));
    const QVariantList params = data.GetStartInfoMessageParams();
    ASSERT_EQ(params.size(), 2);
    EXPECT_EQ(params[0].toMap(), (QVariantMap{{"a", QStringLiteral("1")}}));
    EXPECT_EQ(params[1].toMap(), (QVariantMap{{"b", QStringLiteral("2")}}));

    data.SetSplashRewardsData(Splash(false, false)); // second in the hand: ignored
    EXPECT_TRUE(requests.take().empty());
    EXPECT_TRUE(data.GetHasSeatsRewards());

    emit data.signalStartInfoAnimationFinished();
    EXPECT_EQ(requests.take(), std::vector<std::string>{"seats"});
    EXPECT_FALSE(data.GetShowWinnerReward());
    emit data.signalSeatsRewardsAnimationFinished();
    EXPECT_TRUE(data.GetShowWinnerReward());
    EXPECT_EQ(data.GetShowWinnerRewardDelay(), 1450);

    data.ResetOnStartHand();
    EXPECT_EQ(requests.take(), std::vector<std::string>{"reset"});
    EXPECT_FALSE(data.GetShowWinnerReward());
    data.ResetOnStartHand(); // a hand without splash data
    EXPECT_TRUE(requests.take().empty());
}

TEST(SplashRewardsData, WinnerRewardWithoutSeatsAndFromReopen)
{
    CSplashRewardsData data;
    data.SetSplashRewardsData(Splash(false, true));
    emit data.signalStartInfoAnimationFinished();
    EXPECT_EQ(data.GetShowWinnerRewardDelay(), 1850);
    EXPECT_TRUE(data.GetShowWinnerReward());

    CSplashRewardsData reopened;
    Requests requests(reopened);
    SSplashRewardData splash = Splash(false, true);
    splash.m_bFromReopen = true;
    reopened.SetSplashRewardsData(splash);
    EXPECT_EQ(requests.take(), std::vector<std::string>{"theme"});
    EXPECT_TRUE(reopened.GetShowWinnerReward());
    EXPECT_EQ(reopened.GetShowWinnerRewardDelay(), 0);
}

TEST(SplashRewardsData, NotEligibleMessage)
{
    CSplashRewardsData data;
    Requests requests(data);
    SSplashRewardData splash = Splash(false, false);
    splash.m_sStartMessageText.clear();
    splash.m_sNotEligibleMessage = "splash_not_opted_in_txt";
    data.SetSplashRewardsData(splash);
    EXPECT_EQ(requests.take(), (std::vector<std::string>{"theme", "start", "not-eligible"}));
    emit data.signalHideStartInfoAnimationFinished();
    EXPECT_EQ(requests.take(), std::vector<std::string>{"not-eligible"});

    // The winners event resets the winner reward: its seats' animation leads to none.
    data.SetWinnerRewardsData({SSeatRewardData{2, {}}}, QString());
    EXPECT_EQ(requests.take(), std::vector<std::string>{"seats"});
    EXPECT_TRUE(data.GetShowWinnerAnimation());
    emit data.signalSeatsRewardsAnimationFinished();
    EXPECT_FALSE(data.GetShowWinnerReward());
    EXPECT_TRUE(requests.take().empty());
}
