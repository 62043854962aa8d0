#include "PokerCommon/Logging/CRingBuffer.h"
#include "PokerCommon/Logging/CSignalSafeMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {
const std::string kNotice = "Logger is overwriting itself the logger is skipping data \n";
}

TEST(RingBuffer, KeepsOrderAndSetsThePushEvent)
{
    CPokerSharedPointer<CPokerEvent> event(new CPokerEvent(true, false));
    CRingBuffer buffer(4, event);
    EXPECT_TRUE(buffer.Empty());
    EXPECT_EQ(buffer.Pop(), "");
    buffer.Push(std::string("a\n"));
    EXPECT_EQ(event->Wait(0), POKER_WAIT_OBJECT_0);
    buffer.Push(std::string("b\n"));
    EXPECT_EQ(buffer.Pop(), "a\n");
    EXPECT_EQ(buffer.Pop(), "b\n");
    EXPECT_TRUE(buffer.Empty());
}

TEST(RingBuffer, FullBufferDropsTheOldestAndAnnouncesIt)
{
    CPokerSharedPointer<CPokerEvent> event(new CPokerEvent(true, false));
    CRingBuffer buffer(10000, event);
    for (int i = 1; i <= 10001; ++i)
        buffer.Push(std::to_string(i) + "\n");
    // Line 1 is gone; the next line taken carries the notice.
    EXPECT_EQ(buffer.Pop(), kNotice + "2\n");
    EXPECT_EQ(buffer.Pop(), "3\n");

    // A push that finds room again clears the notice.
    buffer.Push(std::string("x\n"));   // 9999 lines: fits, notice cleared
    buffer.Push(std::string("y\n"));   // 10000 lines: fits
    buffer.Push(std::string("z\n"));   // full: drops 4
    EXPECT_EQ(buffer.Pop(), kNotice + "5\n");
    std::string line;
    int count = 1;
    while (buffer.PopInto(line))
        ++count;
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(line, "z\n");
}

TEST(RingBuffer, SignalDrainHandsOverEveryLineOnce)
{
    CPokerSharedPointer<CPokerEvent> event(new CPokerEvent(true, false));
    CRingBuffer buffer(3, event);
    for (const char* l : {"1\n", "2\n", "3\n", "4\n"})
        buffer.Push(std::string(l));
    static std::vector<std::string> seen;
    seen.clear();
    int n = buffer.DrainFromSignal(
        [](void*, const char* notice, size_t ns, const char* line, size_t ls) {
            seen.push_back(std::string(notice ? notice : "", ns) + std::string(line, ls));
        },
        nullptr, 10);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{kNotice + "2\n", "3\n", "4\n"}));
    EXPECT_TRUE(buffer.Empty());
}

TEST(SignalSafeMutex, NeverWaitsOnItsOwnThreadAndBoundsTheWait)
{
    // Bounds far beyond what any wait here needs: a try that waited for its
    // bound would show as a test an order of magnitude slower, whatever the
    // load of the machine.
    constexpr int kLongBoundMs = 60000;
    constexpr auto kFarBelowTheBound = std::chrono::seconds(20);

    CSignalSafeMutex m;
    m.lock();
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(m.TryLockFromSignal(kLongBoundMs)); // held by this thread: at once
    EXPECT_LT(std::chrono::steady_clock::now() - t0, kFarBelowTheBound);
    m.unlock();

    // Held briefly by another thread: the try succeeds once it is released.
    std::atomic<bool> held{false};
    std::thread holder([&] {
        m.lock();
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m.unlock();
    });
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(m.TryLockFromSignal(kLongBoundMs));
    m.unlock();
    holder.join();

    // Held for good by another thread: gives up after the bound.
    std::atomic<bool> release{false};
    held = false;
    std::thread keeper([&] {
        m.lock();
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m.unlock();
    });
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(m.TryLockFromSignal(30));
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(waited, std::chrono::milliseconds(30)); // it did retry
    EXPECT_LT(waited, kFarBelowTheBound);
    release = true;
    keeper.join();
}
