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
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    connected.StartTimer();
    common.StartTimer();
    ASSERT_TRUE(WaitUntil([&] { return !ticks.empty() && GetConnectedTime() >= 1; }));
    EXPECT_EQ(connected.GetTimer()->interval(), 1000);
    EXPECT_EQ(common.GetTimer()->interval(), 1000);
    // The tick carries its moment: a second (less a coarse timer's 5 %) after
    // the start, and no later than the listener heard it.
    EXPECT_GE(ticks[0], started + 950);
    EXPECT_LE(ticks[0], wall[0]);
    // A second start changes nothing (a restart would have reset the counter);
    // a stop resets it.
    connected.StartTimer();
    PumpEvents(20);
    EXPECT_GE(GetConnectedTime(), 1);
    connected.StopTimer();
    common.StopTimer();
    const qint64 stopped = QDateTime::currentMSecsSinceEpoch();
    PumpEvents(20);
    EXPECT_EQ(GetConnectedTime(), 0);
    EXPECT_FALSE(common.GetTimer()->isActive());
    // Never more than one tick a second, however long the test took.
    EXPECT_LE(qint64(ticks.size()), (stopped - started) / 950);
}

} // namespace
