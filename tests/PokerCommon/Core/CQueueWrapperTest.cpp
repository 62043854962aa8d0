#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Core/CQueueWrapper.h"

namespace {

TEST(QueueWrapperTest, EventFollowsTheQueueContents)
{
    CQueueWrapper<std::wstring> q;
    auto ev = q.GetEvent();
    EXPECT_EQ(ev->Wait(0), 258);
    EXPECT_EQ(q.Front(), L"");

    q.PushBack(L"b");
    q.PushFront(L"a");
    q.PushBack(L"c");
    EXPECT_EQ(q.Size(), 3u);
    EXPECT_EQ(ev->Wait(0), 0);
    EXPECT_EQ(ev->Wait(0), 0); // manual reset: stays set while not empty

    std::vector<std::wstring> seen;
    while (q.Size() > 0)
    {
        seen.push_back(q.Front());
        q.PopFront();
    }
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(ev->Wait(0), 258);
    q.PopFront(); // nothing on an empty queue
    EXPECT_EQ(q.Size(), 0u);

    q.PushBack(L"x");
    q.Clear();
    EXPECT_EQ(q.Size(), 0u);
    EXPECT_EQ(ev->Wait(0), 258);

    q.SetEvent();
    EXPECT_EQ(ev->Wait(0), 0);
    EXPECT_EQ(q.Front(), L""); // a stray set on an empty queue is cleared by Front
    EXPECT_EQ(ev->Wait(0), 258);
}

TEST(QueueWrapperTest, ConsumerThreadReceivesEveryItemInOrder)
{
    CQueueWrapper<int> q;
    CPokerSharedPointer<CPokerEvent> stop(new CPokerEvent(true, false));
    CPokerEventBundle bundle;
    bundle.addEvent(stop);
    bundle.addEvent(q.GetEvent());
    std::vector<int> got;
    std::thread consumer([&] {
        for (;;)
        {
            int value = 0;
            if (q.TakeFront(value))
            {
                got.push_back(value);
                continue;
            }
            if (bundle.WaitBundle(false, 5000) == 0 && q.Size() == 0)
                break;
        }
    });
    std::vector<std::thread> producers;
    for (int p = 0; p < 3; ++p)
        producers.emplace_back([&q, p] {
            for (int i = 0; i < 500; ++i)
                q.PushBack(p * 1000 + i);
        });
    for (auto& t : producers)
        t.join();
    stop->Set();
    consumer.join();
    ASSERT_EQ(got.size(), 1500u);
    int last[3] = {-1, -1, -1};
    for (int v : got)
    {
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}

} // namespace
