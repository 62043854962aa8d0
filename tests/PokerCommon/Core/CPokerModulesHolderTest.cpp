#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "PokerCommon/Core/CPokerModulesHolder.h"
#include "notifications/ModuleTree/CPokerTableModule.h"
#include "PokerCommon/Client/ClientWiring.h"
#include "PokerCommon/Core/LoadBaseModule.h"
#include "lobby/MainLobby/PokerLobbyWidget.h"
#include "tests/PokerCommon/Core/ModuleTreeFixtures.h"

using namespace coretest;

namespace {

std::atomic<int> g_deleted{0};

class CCountedObject : public RIraviObject
{
public:
    ~CCountedObject() override { ++g_deleted; }
    void Notify(CPokerSharedPointer<RIraviShareCommunication>, bool) override {}
    void WriteData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SendData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
};

CPokerSharedPointer<RIraviObject> MakeObject()
{
    return CPokerSharedPointer<RIraviObject>(new CCountedObject);
}

std::vector<std::pair<int, long long>> Walk(CPokerModulesHolder& holder)
{
    std::vector<std::pair<int, long long>> keys;
    for (auto it = holder.Begin(); it != holder.End(); it = holder.Next(it))
    {
        EXPECT_TRUE(it.m_pSnapshot->Get(it.m_eType, it.m_llCode, -1));
        keys.emplace_back(it.m_eType, it.m_llCode);
    }
    return keys;
}

class ModulesHolderTest : public ::testing::Test
{
protected:
    void SetUp() override { g_deleted = 0; }
};

TEST_F(ModulesHolderTest, RegisterFindReplaceDelete)
{
    CPokerModulesHolder holder;
    EXPECT_TRUE(holder.Empty());
    auto a = MakeObject();
    auto got = holder.New(EPM_CASH_TABLE, 5, a);
    EXPECT_EQ(got.get(), a.get());
    EXPECT_EQ(a.UseCount(), 3); // a, got, the registry

    EXPECT_EQ(holder.Get(EPM_CASH_TABLE, 5, -1).get(), a.get());
    EXPECT_EQ(holder.Get(EPM_CASH_TABLE, 5, 12345).get(), a.get()); // third argument not looked at
    EXPECT_TRUE(holder.Get(EPM_CASH_TABLE, 6).IsNull());
    EXPECT_TRUE(holder.Get(EPM_FAST_FOLD_TABLE, 5).IsNull());
    EXPECT_EQ(holder.Size(), 1u);

    holder.AddToMap(EPM_CASH_TABLE, 5, MakeObject());
    EXPECT_EQ(a.UseCount(), 2); // replaced: the registry let go of it
    got.Reset();
    a.Reset();
    EXPECT_EQ(g_deleted, 1);

    auto removed = holder.Delete(EPM_CASH_TABLE, 5);
    EXPECT_FALSE(removed.IsNull());
    EXPECT_EQ(g_deleted, 1); // the caller's copy keeps it alive
    removed.Reset();
    EXPECT_EQ(g_deleted, 2);
    auto missing = holder.Delete(EPM_CASH_TABLE, 5);
    EXPECT_TRUE(missing.IsNull());
    EXPECT_TRUE(missing.HasCountBlock());
    EXPECT_TRUE(holder.Empty());
}

TEST_F(ModulesHolderTest, WalkFollowsKeyOrderOverASnapshot)
{
    CPokerModulesHolder holder;
    EXPECT_TRUE(holder.Begin() == holder.End());

    holder.New(EPM_TOURNAMENT_LOBBY, 7, MakeObject());
    holder.New(EPM_CASH_TABLE, 20, MakeObject());
    holder.New(EPM_CASH_TABLE, -3, MakeObject());
    holder.New(EPM_LOBBY_WIDGET, 0, MakeObject());
    const std::vector<std::pair<int, long long>> expected = {{2, 0}, {300, -3}, {300, 20}, {1000, 7}};
    EXPECT_EQ(Walk(holder), expected);

    // Changes during a walk do not disturb it; the next walk sees them.
    std::vector<std::pair<int, long long>> seen;
    for (auto it = holder.Begin(); it != holder.End(); it = holder.Next(it))
    {
        seen.emplace_back(it.m_eType, it.m_llCode);
        holder.Delete(it.m_eType, it.m_llCode);
        holder.New(EPM_HELP_WINDOW, static_cast<long long>(seen.size()), MakeObject());
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Walk(holder), (std::vector<std::pair<int, long long>>{{2000, 1}, {2000, 2}, {2000, 3}, {2000, 4}}));

    // Next of a key that is not registered, and of the last key.
    auto n = holder.Next(EPM_HELP_WINDOW, 2);
    EXPECT_EQ(n.m_eType, EPM_HELP_WINDOW);
    EXPECT_EQ(n.m_llCode, 3);
    auto between = holder.Next(EPM_CASH_TABLE, 0);
    EXPECT_EQ(between.m_eType, EPM_HELP_WINDOW);
    EXPECT_EQ(between.m_llCode, 1);
    EXPECT_TRUE(holder.Next(EPM_HELP_WINDOW, 4) == holder.End());
    EXPECT_EQ(holder.End().m_eType, EPM_UNKNOWN);
    EXPECT_EQ(holder.End().m_llCode, -1);
}

TEST_F(ModulesHolderTest, UpdateModuleIdentityMovesOrReplaces)
{
    CPokerModulesHolder holder;
    auto a = MakeObject();
    auto b = MakeObject();
    holder.New(EPM_CASH_TABLE, 1, a);
    holder.New(EPM_CASH_TABLE, 2, b);

    holder.UpdateModuleIdentity(EPM_CASH_TABLE, 99, EPM_CASH_TABLE, 3); // missing: nothing
    EXPECT_EQ(holder.Size(), 2u);

    holder.UpdateModuleIdentity(EPM_CASH_TABLE, 1, EPM_FAST_FOLD_TABLE, 10);
    EXPECT_TRUE(holder.Get(EPM_CASH_TABLE, 1).IsNull());
    EXPECT_EQ(holder.Get(EPM_FAST_FOLD_TABLE, 10).get(), a.get());

    holder.UpdateModuleIdentity(EPM_CASH_TABLE, 2, EPM_FAST_FOLD_TABLE, 10); // onto an occupied key
    EXPECT_EQ(holder.Get(EPM_FAST_FOLD_TABLE, 10).get(), b.get());
    EXPECT_EQ(holder.Size(), 1u);
    EXPECT_EQ(a.UseCount(), 1);

    holder.New(EPM_HELP_WINDOW, 1, CPokerSharedPointer<RIraviObject>());
    holder.UpdateModuleIdentity(EPM_HELP_WINDOW, 1, EPM_HELP_WINDOW, 2); // entry without object is dropped
    EXPECT_EQ(holder.Size(), 1u);
}

TEST_F(ModulesHolderTest, ConcurrentUseFromSeveralThreads)
{
    CPokerModulesHolder holder;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&holder, t] {
            for (int i = 0; i < 300; ++i)
            {
                holder.New(EPM_CASH_TABLE, t * 1000 + i % 10, MakeObject());
                holder.Get(EPM_CASH_TABLE, t * 1000 + (i + 3) % 10);
                holder.ForEach([](EPokerModules, long long, CPokerSharedPointer<RIraviObject> m) {
                    EXPECT_FALSE(m.IsNull());
                });
                if (i % 3 == 0)
                    holder.Delete(EPM_CASH_TABLE, t * 1000 + i % 10);
            }
        });
    for (auto& t : threads)
        t.join();
    const size_t left = holder.Size();
    const int created = 4 * 300;
    EXPECT_EQ(static_cast<size_t>(created - g_deleted.load()), left);
}

// The loader knows no module library itself: it makes what the factory
// registered from above makes, runs that factory's destroy hook, and makes
// nothing once the factory is removed.
TEST(LoadBaseModuleTest, UsesTheFactoryRegisteredFromAbove)
{
    static SJournal journal;
    static std::atomic<int> destroyed{0};
    destroyed = 0;
    RegisterBaseModuleFactory(EPM_LOGIN,
                              {[](RIraviObject* parent, long long) {
                                   return CPokerSharedPointer<RIraviObject>(
                                       new CTestModule(parent, EPM_LOGIN, journal));
                               },
                               [](RIraviObject*) { ++destroyed; }});
    CTestRoot root;
    CPokerSharedPointer<RIraviObject> module;
    LoadBaseModule(EPM_LOGIN, 4, &root, module);
    ASSERT_FALSE(module.IsNull());
    auto* made = dynamic_cast<CTestModule*>(module.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetParent(), &root);
    DestroyBaseModule(module.get());
    EXPECT_EQ(destroyed.load(), 1);

    RegisterBaseModuleFactory(EPM_LOGIN, {});
    CPokerSharedPointer<RIraviObject> none;
    LoadBaseModule(EPM_LOGIN, 4, &root, none);
    EXPECT_TRUE(none.IsNull());
    DestroyBaseModule(module.get());
    EXPECT_EQ(destroyed.load(), 1);
}

TEST(LoadBaseModuleTest, FactoryTable)
{
    WireClientLayers(); // the module libraries' factories, as at start-up
    CTestRoot root;
    struct SCase
    {
        EPokerModules type;
        long long code;
        EPokerModules expectedType;
        unsigned long long expectedCode;
        bool context;
    };
    const SCase cases[] = {
        {EPM_HH_REPLAYER_MODULE, 11, EPM_CASH_TABLE, 11, true},
        {EPM_CASH_TABLE, 12, EPM_CASH_TABLE, 12, true},
        {EPM_FAST_FOLD_TABLE, 13, EPM_CASH_TABLE, 13, true},
        {EPM_TOURNAMENT_LOBBY, 555, EPM_TOURNAMENT_LOBBY, 555, true},
        {EPM_HELP_WINDOW, 3, EPM_HELP_WINDOW, 3, false},
        {EPM_DIALOG_MANAGER, 9, EPM_DIALOG_MANAGER, 0, false},
    };
    for (const SCase& c : cases)
    {
        CPokerSharedPointer<RIraviObject> module;
        LoadBaseModule(c.type, c.code, &root, module);
        ASSERT_FALSE(module.IsNull()) << c.type;
        EXPECT_EQ(module.UseCount(), 1) << c.type;
        auto* m = dynamic_cast<CPokerModule*>(module.get());
        ASSERT_NE(m, nullptr) << c.type;
        EXPECT_EQ(m->GetModuleIdentity()->m_eModuleType, c.expectedType) << c.type;
        EXPECT_EQ(m->GetModuleIdentity()->m_ullModuleCode, c.expectedCode) << c.type;
        EXPECT_EQ(m->IsGuiCommandContext(), c.context) << c.type;
        EXPECT_EQ(m->GetParent(), &root) << c.type;
        EXPECT_EQ(c.type == EPM_TOURNAMENT_LOBBY || c.type == EPM_HELP_WINDOW || c.type == EPM_DIALOG_MANAGER,
                  dynamic_cast<CPokerTableModule*>(module.get()) == nullptr)
            << c.type;
        DestroyBaseModule(module.get()); // empty hooks: the module stays usable
        EXPECT_EQ(module.UseCount(), 1) << c.type;
    }

    CPokerSharedPointer<RIraviObject> first, second;
    LoadBaseModule(EPM_CASH_TABLE, 1, &root, first);
    LoadBaseModule(EPM_CASH_TABLE, 1, &root, second);
    EXPECT_NE(first.get(), second.get());

    CPokerSharedPointer<RIraviObject> none(MakeObject());
    LoadBaseModule(EPM_LOGIN, 1, &root, none);
    EXPECT_TRUE(none.IsNull());
    EXPECT_TRUE(none.HasCountBlock());
    DestroyBaseModule(nullptr);
    CCountedObject notAModule;
    DestroyBaseModule(&notAModule);
}

TEST(LoadBaseModuleTest, MainLobbyIsSharedNotOwnedTwice)
{
    WireClientLayers();
    CTestRoot root;
    CPokerSharedPointer<RIraviObject> a, b;
    LoadBaseModule(EPM_LOBBY_WIDGET, 0, &root, a);
    LoadBaseModule(EPM_LOBBY_WIDGET, 0, &root, b);
    ASSERT_FALSE(a.IsNull());
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(PokerLobbyWidget::getBaseModule(&root, 0), a.get());
    // One count block for every holder: the lobby is deleted once.
    EXPECT_EQ(a.CountBlock(), b.CountBlock());
    EXPECT_EQ(a.UseCount(), 3); // a, b and the lobby library
    auto* lobby = dynamic_cast<CPokerModule*>(a.get());
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->GetModuleIdentity()->m_eModuleType, EPM_LOBBY_WIDGET);
    EXPECT_TRUE(lobby->IsGuiCommandContext());

    DestroyBaseModule(a.get());
    EXPECT_EQ(a.UseCount(), 2);
    b.Reset();
    EXPECT_EQ(a.UseCount(), 1);
    a.Reset(); // the last holder deletes it (a double delete shows under the sanitizers)

    CPokerSharedPointer<RIraviObject> again;
    LoadBaseModule(EPM_LOBBY_WIDGET, 4, &root, again);
    ASSERT_FALSE(again.IsNull());
    EXPECT_EQ(dynamic_cast<CPokerModule*>(again.get())->GetModuleIdentity()->m_ullModuleCode, 4u);
    DestroyBaseModule(again.get());
    EXPECT_EQ(again.UseCount(), 1);
}

} // namespace
