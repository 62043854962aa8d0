// The store's one lock shared by the server, client and GUI threads (run
// this under the thread sanitizer build), and a fresh store's values.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/LobbyContainers/CPokerUpdateContainer.h"
#include "tests/PokerCommon/DataStore/StorePushTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace StorePush;

TEST(StoreLockTest, FreshStoreStartsWithItsDocumentedValues)
{
    CPokerDataHolder store;
    CPDataHolder guard(store);
    EXPECT_EQ(guard->GetMinNicknameLength(), -1);
    EXPECT_EQ(guard->GetMaxNicknameLength(), -1);
    EXPECT_EQ(guard->GetAccountInfo().m_ePromoAvatarStage, -1);
    EXPECT_EQ(guard->GetPlayerNotesVersion(), -1);
    EXPECT_EQ(guard->GetMaxTablesCount(), 16);
    EXPECT_DOUBLE_EQ(guard->GetCurrencyRate(), 1.0);
    EXPECT_EQ(guard->GetDefaultTableWindowSize(), (pokerSize_t{1024, 726}));
    EXPECT_EQ(guard->GetMinTableWindowSize(), (pokerSize_t{480, 340}));
    EXPECT_EQ(guard->GetMaxTableWindowSize(), (pokerSize_t{2560, 1815}));
    EXPECT_EQ(guard->GetServerConfig().m_eClientPlatformId, 27);
    EXPECT_TRUE(guard->GetUrls().empty());
}

TEST(StoreLockTest, NestedGuardsOnOneThreadAndTablesOutliveTheStore)
{
    CPokerSharedPointer<CCashTable> kept;
    {
        auto store = std::make_unique<CPokerDataHolder>();
        CPDataHolder outer(*store);
        CPDataHolder inner(*store); // the lock is recursive
        inner->AddCashTable(CPokerSharedPointer<CCashTable>(new CCashTable(3)));
        kept = outer->GetTable(3);
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetTableCode(), 3);
}

// The server thread applies cash pushes, the client thread keeps join and
// URL bookkeeping, the GUI thread copies one row: every copy is consistent
// (each push writes blinds in the ratio 1:2) and nothing is lost.
TEST(StoreLockTest, ServerClientAndGuiThreadsShareTheStoreThroughTheGuard)
{
    CPokerDataHolder store;
    constexpr int kPushes = 200;
    constexpr int kTables = 20;
    std::atomic<bool> serverDone{false};

    std::thread server([&] {
        for (int round = 1; round <= kPushes; ++round) {
            gen::CashGamesPush push;
            push.set_request_id("grid");
            for (int code = 1; code <= kTables; ++code)
                AddCashTable(push, code, false, 2 * round);
            store.ParseCashGamesPush(&push, CPokerSharedPointer<CPokerUpdateContainer>(new CPokerUpdateContainer));
        }
        serverDone = true;
    });
    std::thread client([&] {
        for (int i = 0; i < kPushes; ++i) {
            CPDataHolder guard(store);
            guard->AddJoinTable(i, "req-" + std::to_string(i), 1);
            guard->GetUrlsHandler().AddUrlId("game", SUrlPack{i, "https://g/" + std::to_string(i), "", "", false, ""});
            int type = 0;
            if (i % 2)
                guard->RemoveJoinTable(i - 1, "req-" + std::to_string(i - 1), type);
        }
    });

    int reads = 0;
    long long lastBigBlind = 0;
    while (!serverDone || reads == 0) {
        CPDataHolder guard(store);
        if (CPokerSharedPointer<CCashTable> table = guard->GetTable(kTables)) {
            const CCashTableGridInfo* grid = table->GetCashTableGridInfo();
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->GetBigBlind(), 2 * grid->GetSmallBlind());
            EXPECT_GE(grid->GetBigBlind(), lastBigBlind); // pushes arrive in order
            lastBigBlind = grid->GetBigBlind();
        }
        ++reads;
    }
    server.join();
    client.join();

    CPDataHolder guard(store);
    EXPECT_EQ(guard->GetAllCashTables().size(), size_t(kTables));
    EXPECT_EQ(guard->GetTable(1)->GetCashTableGridInfo()->GetBigBlind(), 2 * kPushes);
    EXPECT_EQ(guard->JoinTablesSize(), kPushes / 2);
    EXPECT_EQ(guard->GetUrls("game").size(), size_t(kPushes));
}
