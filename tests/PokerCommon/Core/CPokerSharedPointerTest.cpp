#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Core/CPokerSharedWriteData.h"

namespace {

std::atomic<int> g_destroyed{0};

// A second base in front of the notification makes the interface pointer
// differ from the object's address, so a delete through the wrong type shows.
struct SPadding
{
    virtual ~SPadding() = default;
    long long m_pad[3] = {1, 2, 3};
};

class CCountedNotification : public SPadding, public CPokerSharedNotification
{
public:
    CCountedNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
    ~CCountedNotification() override { ++g_destroyed; }
    std::string GetNotificationIDStr() const override { return "CCountedNotification"; }
    int m_value = 42;
};

struct SDefaultNotification : CPokerSharedNotification
{
    std::string GetNotificationIDStr() const override { return "SDefaultNotification"; }
};
struct SDefaultRead : CPokerSharedReadData
{
    std::string GetNotificationIDStr() const override { return "SDefaultRead"; }
};
struct SDefaultSend : CPokerSharedSendData
{
    std::string GetNotificationIDStr() const override { return "SDefaultSend"; }
};
struct SDefaultWrite : CPokerSharedWriteData
{
    std::string GetNotificationIDStr() const override { return "SDefaultWrite"; }
};

class SharedPointerTest : public ::testing::Test
{
protected:
    void SetUp() override { g_destroyed = 0; }
};

TEST_F(SharedPointerTest, NullAndDefaultPointersOwnACountBlock)
{
    CPokerSharedPointer<RIraviShareCommunication> def;
    EXPECT_TRUE(def.IsNull());
    EXPECT_TRUE(def.HasCountBlock());
    EXPECT_EQ(def.UseCount(), 1);

    CPokerSharedPointer<CCountedNotification> fromNull(static_cast<CCountedNotification*>(nullptr));
    EXPECT_TRUE(fromNull.IsNull());
    EXPECT_EQ(fromNull.UseCount(), 1);
    fromNull.Reset();
    EXPECT_FALSE(fromNull.HasCountBlock());
    fromNull.Reset(); // releasing twice does nothing
    EXPECT_EQ(g_destroyed, 0);
}

TEST_F(SharedPointerTest, ConversionsShareOneBlockAndDeleteOnceThroughTheObjectsDestructor)
{
    auto* raw = new CCountedNotification(EPN_FORCE_DUMMY, EPM_LOBBY_WIDGET, 7);
    CPokerSharedPointer<CCountedNotification> concrete(raw);
    {
        CPokerSharedPointer<RIraviShareCommunication> asRoot = concrete;
        EXPECT_EQ(concrete.UseCount(), 2);
        EXPECT_EQ(asRoot.CountBlock(), concrete.CountBlock());
        EXPECT_NE(static_cast<void*>(asRoot.get()), static_cast<void*>(raw));

        auto asNotification = PokerStaticCast<RIraviNotification>(asRoot);
        auto back = PokerStaticCast<CCountedNotification>(asNotification);
        EXPECT_EQ(back.get(), raw);
        EXPECT_EQ(back->m_value, 42);
        EXPECT_EQ(concrete.UseCount(), 4);

        concrete.Reset();
        EXPECT_EQ(g_destroyed, 0);
        EXPECT_EQ(asRoot.UseCount(), 3);
        back.Reset();
        asNotification.Reset();
        EXPECT_EQ(g_destroyed, 0);
        EXPECT_EQ(asRoot.UseCount(), 1);
        // The last holder is an interface pointer: the object must still go
        // through its own destructor.
    }
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(SharedPointerTest, AssignmentDropsTheOldReferenceFirst)
{
    CPokerSharedPointer<RIraviShareCommunication> a(new CCountedNotification(EPN_FORCE_DUMMY, EPM_UNKNOWN, 0));
    CPokerSharedPointer<RIraviShareCommunication> b(new CCountedNotification(EPN_FORCE_DUMMY, EPM_UNKNOWN, 1));
    CPokerSharedPointer<RIraviShareCommunication> c = b;
    a = b;
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(b.UseCount(), 3);
    a = a; // self-assignment keeps the object
    EXPECT_EQ(b.UseCount(), 3);
    a.Reset();
    b.Reset();
    EXPECT_EQ(g_destroyed, 1);
    c = CPokerSharedPointer<RIraviShareCommunication>();
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(SharedPointerTest, BaseDefaultsAndIdentityUpdateSeenByEveryHolder)
{
    SDefaultNotification* n = new SDefaultNotification;
    SDefaultRead* r = new SDefaultRead;
    SDefaultSend* s = new SDefaultSend;
    SDefaultWrite* w = new SDefaultWrite;
    const std::vector<std::pair<int, int>> ids = {{n->GetNotificationID(), -1},
                                                   {r->GetReadDataID(), 0},
                                                   {s->GetSendDataID(), 0},
                                                   {w->GetWriteDataID(), 0}};
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> all = {
        CPokerSharedPointer<RIraviShareCommunication>(n), CPokerSharedPointer<RIraviShareCommunication>(r),
        CPokerSharedPointer<RIraviShareCommunication>(s), CPokerSharedPointer<RIraviShareCommunication>(w)};
    for (size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_EQ(ids[i].first, ids[i].second) << i;
        EXPECT_EQ(all[i]->GetModuleIdentity()->m_eModuleType, EPM_UNKNOWN) << i;
        EXPECT_EQ(all[i]->GetModuleIdentity()->m_ullModuleCode, 0u) << i;
    }

    CPokerSharedPointer<CCountedNotification> made(new CCountedNotification(EPN_GUI_INITIALIZED, EPM_CASH_TABLE, 99));
    CPokerSharedPointer<RIraviShareCommunication> other = made;
    EXPECT_EQ(made->GetNotificationID(), 114);
    made->UpdateModuleIdentity(EPM_TOURNAMENT_LOBBY, 1234567890123ULL);
    EXPECT_EQ(other->GetModuleIdentity()->m_eModuleType, EPM_TOURNAMENT_LOBBY);
    EXPECT_EQ(other->GetModuleIdentity()->m_ullModuleCode, 1234567890123ULL);
}

TEST_F(SharedPointerTest, CopiesReleasedConcurrentlyDeleteExactlyOnce)
{
    for (int round = 0; round < 20; ++round)
    {
        CPokerSharedPointer<RIraviShareCommunication> origin(new CCountedNotification(EPN_FORCE_DUMMY, EPM_UNKNOWN, 0));
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
        {
            threads.emplace_back([copy = origin, &go]() mutable {
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < 2000; ++i)
                {
                    CPokerSharedPointer<RIraviShareCommunication> local = copy;
                    CPokerSharedPointer<RIraviShareCommunication> other(local);
                    local.Reset();
                }
            });
        }
        EXPECT_EQ(origin.UseCount(), 9);
        origin.Reset();
        go = true;
        for (auto& t : threads)
            t.join();
        EXPECT_EQ(g_destroyed, round + 1);
    }
}

} // namespace
