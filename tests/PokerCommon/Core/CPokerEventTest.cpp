#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerEventBundle.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

CPokerSharedPointer<CPokerEvent> MakeEvent(bool manual, bool initial = false)
{
    return CPokerSharedPointer<CPokerEvent>(new CPokerEvent(manual, initial));
}

long long ElapsedMs(Clock::time_point since)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - since).count();
}

TEST(PokerEventTest, SingleEventResultsTable)
{
    struct SCase
    {
        const char* name;
        bool manual;
        bool initial;
        bool set;
        std::vector<int> waits; // results of successive Wait(0)
    };
    const SCase cases[] = {
        {"auto, clear", false, false, false, {258, 258}},
        {"auto, set once", false, false, true, {0, 258, 258}},
        {"auto, initially set", false, true, false, {0, 258}},
        {"manual, clear", true, false, false, {258}},
        {"manual, set once", true, false, true, {0, 0, 0, 0}},
        {"manual, initially set", true, true, false, {0, 0}},
    };
    for (const SCase& c : cases)
    {
        CPokerEvent ev(c.manual, c.initial);
        if (c.set)
        {
            EXPECT_TRUE(ev.Set());
        }
        for (size_t i = 0; i < c.waits.size(); ++i)
            EXPECT_EQ(ev.Wait(0), c.waits[i]) << c.name << " wait " << i;
    }

    CPokerEvent manual(true, false);
    manual.Set();
    EXPECT_TRUE(manual.Reset());
    EXPECT_EQ(manual.Wait(0), 258);
}

TEST(PokerEventTest, WaitTimesOutAfterItsLimit)
{
    CPokerEvent ev(false, false);
    const auto start = Clock::now();
    EXPECT_EQ(ev.Wait(30), 258);
    EXPECT_GE(ElapsedMs(start), 30);
}

TEST(PokerEventTest, ManualResetSetWakesEveryWaiter)
{
    CPokerEvent ev(true, false);
    std::atomic<int> woken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            if (ev.Wait(60000) == 0) // 0: woken by the set, not timed out
                ++woken;
        });
    std::this_thread::sleep_for(milliseconds(30));
    const auto start = Clock::now();
    ev.Set();
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(woken, 4);
    EXPECT_LT(ElapsedMs(start), 30000);
}

TEST(PokerEventTest, AutoResetSetReleasesExactlyOneWaiter)
{
    CPokerEvent ev(false, false);
    std::atomic<int> woken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&] {
            if (ev.Wait(60000) == 0)
                ++woken;
        });
    std::this_thread::sleep_for(milliseconds(30));
    // Each set lets exactly one waiter through (whether it waits yet or not).
    for (int released = 1; released <= 3; ++released) {
        ev.Set();
        const auto start = Clock::now();
        while (woken < released && ElapsedMs(start) < 30000)
            std::this_thread::sleep_for(milliseconds(1));
        std::this_thread::sleep_for(milliseconds(50));
        EXPECT_EQ(woken, released);
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(woken, 3);
}

TEST(PokerEventBundleTest, ResultCodesTable)
{
    // Each case: events (manual?), which are set before the wait, mode, and
    // the results of successive waits with a short limit.
    struct SCase
    {
        const char* name;
        std::vector<bool> manual;
        std::vector<int> setBefore;
        bool waitAll;
        std::vector<int> results;
    };
    const SCase cases[] = {
        {"empty bundle, any", {}, {}, false, {-1}},
        {"empty bundle, all", {}, {}, true, {-1}},
        {"nothing set", {false, false}, {}, false, {258}},
        {"second set", {false, false}, {1}, false, {1, 258}},
        {"both auto set: lowest first, one consumed", {false, false}, {0, 1}, false, {0, 1, 258}},
        {"first manual stays set", {true, false}, {0, 1}, false, {0, 0, 0}},
        {"all: both set", {false, false}, {0, 1}, true, {0, 258}},
        {"all: one missing", {false, false}, {0}, true, {258}},
        {"all: manual ones stay set", {true, true}, {0, 1}, true, {0, 0}},
    };
    for (const SCase& c : cases)
    {
        CPokerEventBundle bundle;
        std::vector<CPokerSharedPointer<CPokerEvent>> events;
        for (bool m : c.manual)
        {
            events.push_back(MakeEvent(m));
            bundle.addEvent(events.back());
        }
        for (int i : c.setBefore)
            events[i]->Set();
        for (size_t i = 0; i < c.results.size(); ++i)
            EXPECT_EQ(bundle.WaitBundle(c.waitAll, 5), c.results[i]) << c.name << " wait " << i;
    }
}

TEST(PokerEventBundleTest, EmptyBundleFailsAtOnceEvenWithoutLimit)
{
    CPokerEventBundle bundle;
    const auto start = Clock::now();
    EXPECT_EQ(bundle.WaitBundle(false, POKER_INFINITE), -1);
    EXPECT_EQ(bundle.WaitBundle(true, POKER_INFINITE), -1);
    EXPECT_LT(ElapsedMs(start), 100);
}

TEST(PokerEventBundleTest, TimeoutHonoursTheLimit)
{
    CPokerEventBundle bundle;
    auto a = MakeEvent(false);
    auto b = MakeEvent(false);
    bundle.addEvent(a);
    bundle.addEvent(b);
    a->Set();
    for (bool all : {false, true})
    {
        const auto start = Clock::now();
        const int r = bundle.WaitBundle(all, 40);
        if (!all)
        {
            EXPECT_EQ(r, 0); // a was set
            continue;
        }
        EXPECT_EQ(r, 258);
        EXPECT_GE(ElapsedMs(start), 40);
        EXPECT_LT(ElapsedMs(start), 2000);
    }
    EXPECT_EQ(bundle.WaitBundle(false, 0), 258);
}

TEST(PokerEventBundleTest, WaitAllCompletesWhenEventsArriveAtDifferentTimes)
{
    CPokerEventBundle bundle;
    auto a = MakeEvent(false);
    auto b = MakeEvent(false);
    bundle.addEvent(a);
    bundle.addEvent(b);
    const auto start = Clock::now(); // before the setter can start its pause
    std::thread setter([&] {
        a->Set();
        std::this_thread::sleep_for(milliseconds(30));
        b->Set();
    });
    EXPECT_EQ(bundle.WaitBundle(true, 5000), 0);
    EXPECT_GE(ElapsedMs(start), 20);
    setter.join();
    EXPECT_EQ(a->Wait(0), 258);
    EXPECT_EQ(b->Wait(0), 258);
}

TEST(PokerEventBundleTest, SetFromAnotherThreadWakesTheRightIndex)
{
    CPokerEventBundle bundle;
    std::vector<CPokerSharedPointer<CPokerEvent>> events;
    for (int i = 0; i < 4; ++i)
    {
        events.push_back(MakeEvent(i % 2 == 0));
        bundle.addEvent(events.back());
    }
    for (int target : {3, 1, 2})
    {
        std::thread setter([&] {
            std::this_thread::sleep_for(milliseconds(10));
            events[target]->Set();
        });
        const auto start = Clock::now();
        EXPECT_EQ(bundle.WaitBundle(false, POKER_INFINITE), target);
        EXPECT_LT(ElapsedMs(start), 30000);
        setter.join();
        events[target]->Reset();
    }
}

TEST(PokerEventBundleTest, AddEventDuringAWaitIsTakenUpAtOnce)
{
    CPokerEventBundle bundle;
    auto stop = MakeEvent(false);
    auto late = MakeEvent(false);
    bundle.addEvent(stop);
    std::atomic<int> result{-100};
    // The wait's limit is far beyond what any step here takes on a busy
    // machine, so an add that waited for the running wait would show.
    std::thread waiter([&] { result = bundle.WaitBundle(false, 120000); });
    std::this_thread::sleep_for(milliseconds(20));

    const auto start = Clock::now();
    bundle.addEvent(late); // must not wait for the running wait to end
    EXPECT_LT(ElapsedMs(start), 30000);
    late->Set();
    waiter.join();
    EXPECT_EQ(result, 1);
    EXPECT_LT(ElapsedMs(start), 60000);
}

TEST(PokerEventBundleTest, IdleBundleWaitUsesNoCpu)
{
    CPokerEventBundle bundle;
    auto a = MakeEvent(true);
    auto b = MakeEvent(false);
    bundle.addEvent(a);
    bundle.addEvent(b);
    long wakeups = -1;
    std::thread waiter([&] {
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        EXPECT_EQ(bundle.WaitBundle(false, 300), 258);
        getrusage(RUSAGE_THREAD, &after);
        wakeups = after.ru_nvcsw - before.ru_nvcsw;
    });
    waiter.join();
    // A thread that polls its events goes to sleep and back hundreds of
    // times in 300 ms; a sleeping one only a handful.
    EXPECT_GE(wakeups, 0);
    EXPECT_LT(wakeups, 10);
}

TEST(PokerEventBundleTest, ManyWakeupsAcrossThreadsAreNotLost)
{
    CPokerEventBundle bundle;
    auto work = MakeEvent(false);
    auto stop = MakeEvent(true);
    bundle.addEvent(stop);
    bundle.addEvent(work);
    std::atomic<int> produced{0};
    std::atomic<int> consumed{0};
    std::thread consumer([&] {
        for (;;)
        {
            const int r = bundle.WaitBundle(false, 5000);
            if (r == 0)
                break;
            ASSERT_EQ(r, 1);
            ++consumed;
        }
    });
    for (int i = 0; i < 200; ++i)
    {
        ++produced;
        work->Set();
        while (consumed.load() < produced.load())
            std::this_thread::yield();
    }
    stop->Set();
    consumer.join();
    EXPECT_EQ(consumed, 200);
}

} // namespace
