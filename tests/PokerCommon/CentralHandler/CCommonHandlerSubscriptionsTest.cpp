// Subscriptions of top-level modules and the delivery of notifications to them.
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/support/TestWait.h"

#include <atomic>

namespace {

CPokerSharedPointer<RIraviShareCommunication> Plain(int id)
{
    return CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPokerNotifications(id), EPM_UNKNOWN, 0, "Test" + std::to_string(id)));
}

const EPokerNotifications kId = EPokerNotifications(700001);

class SubscriptionsTest : public CHandlerFixture
{
protected:
    CTestTopModule* Register(EPokerModules type, long long code)
    {
        auto* module = new CTestTopModule(type, static_cast<unsigned long long>(code));
        m_pHandler->RegisterModule(type, code, CPokerSharedPointer<RIraviObject>(module));
        return module;
    }
    bool Pending(EPokerNotifications id, EPokerModules type, long long code)
    {
        const auto pending = m_pHandler->GetSubscriptions(true);
        const auto it = pending.find(id);
        return it != pending.end() && it->second.count({type, code});
    }
};

} // namespace

TEST_F(SubscriptionsTest, OnlyRegisteredModulesSubscribe)
{
    // A module not created yet cannot subscribe; it must do so after creation.
    m_pHandler->SubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    EXPECT_FALSE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));

    CTestTopModule* table = Register(EPM_CASH_TABLE, 7);
    CTestTopModule* lobby = Register(EPM_LOBBY_WIDGET, 0);
    m_pHandler->SubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    m_pHandler->SubscribeForNotification(kId, EPM_LOBBY_WIDGET, 0);
    EXPECT_TRUE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));

    // Delivery to subscribers runs on the caller's thread.
    m_pHandler->SendNotificationToSubscribers(Plain(kId));
    ASSERT_EQ(lobby->Ids().size(), 1u);
    ASSERT_EQ(table->Ids().size(), 1u);
    EXPECT_EQ(lobby->ThreadAt(0), std::this_thread::get_id());
    // Removing a pair at once leaves the others.
    m_pHandler->UnsubscribeModule(kId, EPM_LOBBY_WIDGET, 0);
    EXPECT_FALSE(m_pHandler->CheckSubscribed(kId, EPM_LOBBY_WIDGET, 0));
    EXPECT_TRUE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));
}

TEST_F(SubscriptionsTest, KeyOrderPutsTheLobbyBeforeTables)
{
    std::vector<int> calls;
    std::mutex mutex;
    // Modules that note the order in which they are called.
    class COrderModule : public CTestTopModule
    {
    public:
        COrderModule(EPokerModules type, long long code, std::vector<int>& calls, std::mutex& mutex)
            : CTestTopModule(type, static_cast<unsigned long long>(code)), m_calls(calls), m_mutex(mutex),
              m_type(int(type))
        {
        }
        void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_calls.push_back(m_type);
            }
            CTestTopModule::Notify(p, toParent);
        }

    private:
        std::vector<int>& m_calls;
        std::mutex& m_mutex;
        int m_type;
    };
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 3, CPokerSharedPointer<RIraviObject>(new COrderModule(EPM_CASH_TABLE, 3, calls, mutex)));
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(new COrderModule(EPM_LOBBY_WIDGET, 0, calls, mutex)));
    m_pHandler->SubscribeForNotification(kId, EPM_CASH_TABLE, 3);
    m_pHandler->SubscribeForNotification(kId, EPM_LOBBY_WIDGET, 0);
    m_pHandler->SendNotificationToSubscribers(Plain(kId));
    EXPECT_EQ(calls, (std::vector<int>{EPM_LOBBY_WIDGET, EPM_CASH_TABLE}));
}

TEST_F(SubscriptionsTest, UnsubscribingIsDeferredUntilTheNextDelivery)
{
    CTestTopModule* table = Register(EPM_CASH_TABLE, 7);
    const EPokerNotifications other = EPokerNotifications(700002);
    m_pHandler->SubscribeForNotification(kId, EPM_CASH_TABLE, 7);

    // Subscribe, unsubscribe, subscribe again before any delivery: still subscribed, nothing pending.
    m_pHandler->UnsubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    EXPECT_TRUE(Pending(kId, EPM_CASH_TABLE, 7));
    m_pHandler->SubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    EXPECT_FALSE(Pending(kId, EPM_CASH_TABLE, 7));
    m_pHandler->SendNotificationToSubscribers(Plain(kId));
    EXPECT_EQ(table->Ids().size(), 1u);
    EXPECT_TRUE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));

    // Unsubscribe, then a delivery of that id: this one still arrives, and the
    // module is removed right after it.
    m_pHandler->UnsubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    EXPECT_TRUE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));
    m_pHandler->SendNotificationToSubscribers(Plain(kId));
    EXPECT_EQ(table->Ids().size(), 2u);
    EXPECT_FALSE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));
    m_pHandler->SendNotificationToSubscribers(Plain(kId));
    EXPECT_EQ(table->Ids().size(), 2u);

    // A pending unsubscription is applied by the delivery of any other id...
    m_pHandler->SubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    m_pHandler->UnsubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    m_pHandler->SendNotificationToSubscribers(Plain(other));
    EXPECT_FALSE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));

    // ...or at once when a notification 0 reaches the root.
    m_pHandler->SubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    m_pHandler->UnsubscribeForNotification(kId, EPM_CASH_TABLE, 7);
    EXPECT_TRUE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));
    m_pHandler->Notify(Plain(0), false);
    EXPECT_FALSE(m_pHandler->CheckSubscribed(kId, EPM_CASH_TABLE, 7));

    // Unsubscribing what was never subscribed is harmless.
    m_pHandler->UnsubscribeForNotification(other, EPM_LOBBY_WIDGET, 0);
    m_pHandler->SendNotificationToSubscribers(Plain(kId));
    EXPECT_FALSE(m_pHandler->CheckSubscribed(other, EPM_LOBBY_WIDGET, 0));
}

TEST_F(SubscriptionsTest, QueuedDeliveryKeepsOrderAndSkipsModulesClosedMeanwhile)
{
    CTestTopModule* stays = Register(EPM_CASH_TABLE, 1);
    CTestTopModule* closes = Register(EPM_CASH_TABLE, 2);
    // The test still reads the closed module after the registry lets it go.
    const CPokerSharedPointer<RIraviObject> keepClosed = m_pHandler->GetModule(EPM_CASH_TABLE, 2);

    // Hold the client thread on a notification until the deliveries are queued.
    std::mutex gate;
    std::unique_lock<std::mutex> held(gate);
    std::atomic<bool> entered{false};
    m_pHandler->RegisterNotificationHandler(EPokerNotifications(700003), [&](const auto&) {
        entered = true;
        std::lock_guard<std::mutex> wait(gate);
        return true;
    });
    InitiateAndSettle();
    m_pHandler->Notify(Plain(700003), false);
    ASSERT_TRUE(WaitUntil([&] { return entered.load(); }));

    for (int id : {700010, 700011, 700012})
        EXPECT_TRUE(m_pHandler->NotifyModule(Plain(id), EPM_CASH_TABLE, 1));
    EXPECT_TRUE(m_pHandler->NotifyModule(Plain(700013), EPM_CASH_TABLE, 2));
    EXPECT_FALSE(m_pHandler->NotifyModule(Plain(700014), EPM_CASH_TABLE, 3)); // not registered
    m_pHandler->UnregisterModule(EPM_CASH_TABLE, 2);
    EXPECT_TRUE(m_pHandler->NotifyModule(Plain(700015), EPM_CASH_TABLE, 1));
    held.unlock();

    ASSERT_TRUE(stays->WaitFor(4));
    EXPECT_EQ(stays->Ids(), (std::vector<int>{700010, 700011, 700012, 700015}));
    EXPECT_NE(stays->ThreadAt(0), std::this_thread::get_id());
    EXPECT_TRUE(closes->Ids().empty());
}

TEST_F(SubscriptionsTest, AddressingHelpers)
{
    CTestTopModule* lobby = Register(EPM_LOBBY_WIDGET, 0);
    CTestTopModule* waiting = Register(EPM_FAST_FOLD_TABLE, 9);
    CTestTopModule* manager = Register(EPM_DIALOG_MANAGER, 0);
    InitiateAndSettle();
    lobby->Clear();   // the start's shows and connection milestone
    manager->Clear();

    // A code open only as a waiting-list window is reached through NotifyTable.
    EXPECT_TRUE(m_pHandler->NotifyTable(Plain(700020), 9));
    // Kinds outside 1..4 deliver nothing.
    EXPECT_FALSE(m_pHandler->NotifySpecificModule(Plain(700021), ENotificationToModule(0), 0));
    EXPECT_FALSE(m_pHandler->NotifySpecificModule(Plain(700021), ENotificationToModule(5), 0));
    EXPECT_TRUE(m_pHandler->NotifySpecificModule(Plain(700022), ENTM_DIALOG_MANAGER, 0));
    // No table counted open: the lobby gets it.
    m_pHandler->SendNotificationToAllTablesOrMainLobby(Plain(700023));
    ASSERT_TRUE(waiting->WaitFor(1));
    ASSERT_TRUE(manager->WaitFor(1));
    ASSERT_TRUE(lobby->WaitFor(1));
    EXPECT_EQ(waiting->Ids(), (std::vector<int>{700020}));
    EXPECT_EQ(manager->Ids(), (std::vector<int>{700022}));
    EXPECT_EQ(lobby->Ids(), (std::vector<int>{700023}));
}

TEST_F(SubscriptionsTest, FastFoldRoomAndTournamentTablesAreFoundThroughTheStore)
{
    auto record = [&](long long code, long long room, long long tournament) {
        CPokerSharedPointer<CCashTable> table(new CCashTable);
        table->SetTableCode(code);
        table->SetSpeedRoomCode(room);
        table->SetTournamentCode(tournament);
        m_pHandler->GetDataHolder()->SetTable(code, table);
        return Register(EPM_CASH_TABLE, code);
    };
    CTestTopModule* a = record(1, 70, -1);
    CTestTopModule* b = record(2, 70, -1);
    CTestTopModule* c = record(3, 71, 900);
    InitiateAndSettle();

    EXPECT_TRUE(m_pHandler->NotifySpeedTable(Plain(700030), 70));
    EXPECT_FALSE(m_pHandler->NotifySpeedTable(Plain(700031), 72));
    m_pHandler->NotifyTournamentTable(Plain(700033), 900); // tournament not in the store: nothing
    m_pHandler->GetDataHolder()->SetTournament(900, CPokerSharedPointer<CTournament>(new CTournament));
    m_pHandler->NotifyTournamentTable(Plain(700032), 900);
    ASSERT_TRUE(a->WaitFor(1));
    ASSERT_TRUE(b->WaitFor(1));
    ASSERT_TRUE(c->WaitFor(1));
    PumpEvents(30);
    EXPECT_EQ(a->Ids(), (std::vector<int>{700030}));
    EXPECT_EQ(b->Ids(), (std::vector<int>{700030}));
    EXPECT_EQ(c->Ids(), (std::vector<int>{700032}));
}
