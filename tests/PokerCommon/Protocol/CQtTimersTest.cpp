// The central handler's one-second tickers on the GUI thread.
#include "PokerCommon/Helpers/SessionTime.h"
#include "PokerCommon/Platform/CQtCustomTimer.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"
#include "tests/support/TestWait.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(CQtTimersTest, StartThenStopFromAnotherThreadRunInOrder)
{
    CQtConnectedTimer timer;
    SetConnectedTime(5);
    std::thread worker([&] {
        timer.StartTimer();
        timer.StopTimer();
    });
    worker.join();
    PumpEvents(30);
    EXPECT_FALSE(timer.GetTimer()->isActive());
    EXPECT_EQ(GetConnectedTime(), 0);
}

TEST(CQtTimersTest, TimersTickOnceASecond)
{
    CQtConnectedTimer connected;
    CQtCommonTimer common;
    std::vector<qint64> ticks;
    std::vector<qint64> wall;
    QObject::connect(common.GetTimer(), &CQtCustomTimer::signalTimeTick, [&](qint64 value) {
        ticks.push_back(value);
        wall.push_back(QDateTime::currentMSecsSinceEpoch());
    });
    SetConnectedTime(0);
    connected.StartTimer();
    common.StartTimer();
    ASSERT_TRUE(WaitUntil([&] { return !ticks.empty() && GetConnectedTime() == 1; }, 1600));
    EXPECT_LE(std::abs(ticks[0] - wall[0]), 5);
    // A second start changes nothing; a stop resets the connected counter.
    connected.StartTimer();
    PumpEvents(20);
    EXPECT_EQ(GetConnectedTime(), 1);
    connected.StopTimer();
    common.StopTimer();
    PumpEvents(20);
    EXPECT_EQ(GetConnectedTime(), 0);
    EXPECT_FALSE(common.GetTimer()->isActive());
    EXPECT_EQ(ticks.size(), 1u);
}

} // namespace
