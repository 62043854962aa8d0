#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>

#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "notifications/LobbyContainers/CPokerSubscribeForContainer.h"
#include "notifications/LobbyContainers/CPokerUnsubscribeForContainer.h"
#include "notifications/ModuleTree/CGuiCommandChangeContextNotification.h"
#include "notifications/ModuleTree/CGuiCommandReturnContextNotification.h"
#include "tests/PokerCommon/Core/ModuleTreeFixtures.h"

using namespace coretest;

namespace {

constexpr EPokerModules kTop = EPM_HELP_WINDOW;
constexpr EPokerModules kMid = EPM_HOME;
constexpr EPokerModules kLeaf = EPM_GAMES;
constexpr EPokerModules kLeaf2 = EPM_CASHIER;
constexpr EPokerNotifications kId = static_cast<EPokerNotifications>(50);

template <class T>
CPokerSharedPointer<RIraviModule> AsModule(const CPokerSharedPointer<T>& p)
{
    return CPokerSharedPointer<RIraviModule>(p);
}

// root -> top (2000) -> mid (10) -> leaf (12), leaf2 (14)
class ModuleTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        top = CPokerSharedPointer<CTestModule>(new CTestModule(&root, kTop, journal));
        mid = CPokerSharedPointer<CTestModule>(new CTestModule(top.get(), kMid, journal));
        leaf = CPokerSharedPointer<CTestModule>(new CTestModule(mid.get(), kLeaf, journal));
        leaf2 = CPokerSharedPointer<CTestModule>(new CTestModule(mid.get(), kLeaf2, journal));
        top->AddChild(kMid, AsModule(mid));
        mid->AddChild(kLeaf, AsModule(leaf));
        mid->AddChild(kLeaf2, AsModule(leaf2));
        root.AddTopLevel(top.get());
    }

    void TearDown() override
    {
        mid->ClearChildren();
        top->ClearChildren();
    }

    CTestRoot root;
    SJournal journal;
    CPokerSharedPointer<CTestModule> top, mid, leaf, leaf2;
};

TEST_F(ModuleTreeTest, SubscriptionPropagatesUpByModuleType)
{
    leaf->SubscribeForNotification(kId, kLeaf, 77);
    leaf->SubscribeForNotification(kId, kLeaf, 77);
    EXPECT_EQ(leaf->GetSubscriptions()[kId], (std::set<EPokerModules>{kLeaf}));
    EXPECT_EQ(mid->GetSubscriptions()[kId], (std::set<EPokerModules>{kLeaf}));
    EXPECT_EQ(top->GetSubscriptions()[kId], (std::set<EPokerModules>{kMid}));
    EXPECT_EQ(root.Subscriptions()[kId], (std::set<EPokerModules>{kTop}));

    top->Notify(MakeNotification(kId), false);
    EXPECT_EQ(journal.WhoHandled(kId), (std::vector<EPokerModules>{kTop, kMid, kLeaf}));
}

TEST_F(ModuleTreeTest, NullNotificationsAreIgnoredInBothDirections)
{
    CPokerSharedPointer<RIraviShareCommunication> none;
    leaf->Notify(none, true);
    top->Notify(none, false);
    EXPECT_TRUE(journal.HandledCopy().empty());
    EXPECT_TRUE(root.Received().empty());
}

TEST_F(ModuleTreeTest, NeverDeliveredBackToTheSendersType)
{
    leaf->SubscribeForNotification(kId, kLeaf, 0);
    leaf2->SubscribeForNotification(kId, kLeaf2, 0);
    mid->Notify(MakeNotification(kId, kLeaf), false);
    EXPECT_EQ(journal.WhoHandled(kId), (std::vector<EPokerModules>{kMid, kLeaf2}));
}

TEST_F(ModuleTreeTest, RequestRootNotificationStaysWithTheModule)
{
    leaf->SubscribeForNotification(EPN_POKER_REQUEST_ROOT, kLeaf, 0);
    top->Notify(MakeNotification(EPN_POKER_REQUEST_ROOT), false);
    EXPECT_EQ(journal.WhoHandled(EPN_POKER_REQUEST_ROOT), (std::vector<EPokerModules>{kTop}));
}

TEST_F(ModuleTreeTest, DummyReachesTheWholeSubtreeInTypeOrder)
{
    top->Notify(MakeNotification(EPN_FORCE_DUMMY), false);
    // leaf (12) before leaf2 (14): ascending module type.
    EXPECT_EQ(journal.WhoHandled(EPN_FORCE_DUMMY), (std::vector<EPokerModules>{kTop, kMid, kLeaf, kLeaf2}));
}

TEST_F(ModuleTreeTest, UnsubscriptionIsDeferredThenPropagatesUp)
{
    leaf->SubscribeForNotification(kId, kLeaf, 0);
    leaf->UnsubscribeForNotification(kId, kLeaf, 0);
    EXPECT_EQ(root.Received(), (std::vector<EPokerNotifications>{EPN_FORCE_DUMMY}));

    // Still delivered until the dummy has come round.
    top->Notify(MakeNotification(kId), false);
    EXPECT_EQ(journal.WhoHandled(kId), (std::vector<EPokerModules>{kTop, kMid, kLeaf}));

    root.Pump();
    EXPECT_EQ(leaf->GetSubscriptions().count(kId), 0u);
    EXPECT_EQ(mid->GetSubscriptions().count(kId), 0u);
    EXPECT_EQ(top->GetSubscriptions().count(kId), 0u);
    EXPECT_EQ(root.Subscriptions().count(kId), 0u);

    top->Notify(MakeNotification(kId), false);
    EXPECT_EQ(journal.WhoHandled(kId).size(), 4u); // only top handled it again
}

TEST_F(ModuleTreeTest, OtherSubscriberKeepsTheParentSubscribed)
{
    leaf->SubscribeForNotification(kId, kLeaf, 0);
    leaf2->SubscribeForNotification(kId, kLeaf2, 0);
    leaf->UnsubscribeForNotification(kId, kLeaf, 0);
    root.Pump();
    EXPECT_EQ(mid->GetSubscriptions()[kId], (std::set<EPokerModules>{kLeaf2}));
    EXPECT_EQ(top->GetSubscriptions()[kId], (std::set<EPokerModules>{kMid}));
}

TEST_F(ModuleTreeTest, SubscribingAgainBeforeTheDummyKeepsTheSubscription)
{
    leaf->SubscribeForNotification(kId, kLeaf, 0);
    leaf->UnsubscribeForNotification(kId, kLeaf, 0);
    leaf->SubscribeForNotification(kId, kLeaf, 0);
    root.Pump();
    top->Notify(MakeNotification(kId), false);
    EXPECT_EQ(journal.WhoHandled(kId), (std::vector<EPokerModules>{kTop, kMid, kLeaf}));
}

TEST_F(ModuleTreeTest, SubscriberWithNullChildPointerIsDropped)
{
    leaf->SubscribeForNotification(kId, kLeaf, 0);
    mid->AddChild(kLeaf, CPokerSharedPointer<RIraviModule>());
    top->Notify(MakeNotification(kId), false);
    EXPECT_EQ(journal.WhoHandled(kId), (std::vector<EPokerModules>{kTop, kMid}));
    EXPECT_TRUE(mid->GetSubscriptions()[kId].empty());
}

TEST_F(ModuleTreeTest, DataRequestsClimbToTheRoot)
{
    struct SRead : CPokerSharedReadData
    {
        SRead() : CPokerSharedReadData(EPRD_CLIENT_SERVICES, kLeaf, 0) {}
        std::string GetNotificationIDStr() const override { return "SRead"; }
    };
    CPokerSharedPointer<RIraviShareCommunication> read(new SRead);
    leaf->ReadData(read);
    leaf->SendData(read);
    leaf->WriteData(CPokerSharedPointer<RIraviShareCommunication>());
    EXPECT_EQ(root.DataCalls(), (std::vector<std::string>{"ReadData:SRead", "SendData:SRead", "WriteData:NULL"}));
}

struct SContainerStep
{
    bool subscribe;
    const char* requestId;
    bool subscribedAfter; // to 100, after the dummy has come round
};

TEST_F(ModuleTreeTest, ContainerRequestsKeepOneSubscriptionPerRequestSet)
{
    const SContainerStep steps[] = {
        {true, "a", true}, {true, "b", true}, {false, "a", true}, {false, "b", false},
        {true, "c", true}, {false, "never-added", true}, {false, "c", false},
    };
    for (EContainerType type : {ECT_LOBBY_CONTAINERS, ECT_TOURNAMENTS})
    {
        const EPokerNotifications update = type == ECT_LOBBY_CONTAINERS ? EPN_POKER_UPDATE_CONTAINER : EPN_TOURNAMENT_UPDATE;
        int step = 0;
        for (const SContainerStep& s : steps)
        {
            CPokerSharedPointer<RIraviShareCommunication> p;
            if (s.subscribe)
            {
                auto* n = CPokerSubscribeForContainer::Construct(EPN_POKER_SUBSCRIBE_FOR_CONTAINER, kLeaf, 0);
                n->SetContainerType(type);
                n->SetRequestId(s.requestId);
                p = CPokerSharedPointer<RIraviShareCommunication>(n);
            }
            else
            {
                auto* n = CPokerUnsubscribeForContainer::Construct(EPN_POKER_UNSUBSCRIBE_FOR_CONTAINER, kLeaf, 0);
                n->SetContainerType(type);
                n->SetRequestId(s.requestId);
                p = CPokerSharedPointer<RIraviShareCommunication>(n);
            }
            leaf->Notify(p, true);
            root.Pump();
            EXPECT_EQ(leaf->GetSubscriptions().count(update) == 1, s.subscribedAfter) << type << " step " << step;
            EXPECT_EQ(top->GetSubscriptions().count(update) == 1, s.subscribedAfter) << type << " step " << step;
            ++step;
        }
    }
    // 99 with no open request: the empty set drops the subscription.
    leaf->SubscribeForNotification(EPN_POKER_UPDATE_CONTAINER, kLeaf, 0);
    auto* n = CPokerUnsubscribeForContainer::Construct(EPN_POKER_UNSUBSCRIBE_FOR_CONTAINER, kLeaf, 0);
    leaf->Notify(CPokerSharedPointer<RIraviShareCommunication>(n), true);
    root.Pump();
    EXPECT_EQ(leaf->GetSubscriptions().count(EPN_POKER_UPDATE_CONTAINER), 0u);
    // The requests themselves climbed to the root.
    const auto received = root.Received();
    EXPECT_GE(std::count(received.begin(), received.end(), EPN_POKER_SUBSCRIBE_FOR_CONTAINER), 6);
}

// Parent delivers to a child whose reaction subscribes (child lock -> parent
// lock) while another thread subscribes through the child: with module locks
// taken in opposite orders this deadlocks.
TEST_F(ModuleTreeTest, DeliveryAndSubscriptionOnTwoThreadsDoNotDeadlock)
{
    leaf->SubscribeForNotification(kId, kLeaf, 0);
    leaf->m_onHandle = [this](CPokerSharedPointer<RIraviShareCommunication>) {
        leaf->SubscribeForNotification(static_cast<EPokerNotifications>(61), kLeaf, 0);
    };
    std::atomic<bool> stopFlag{false};
    auto deliver = std::async(std::launch::async, [&] {
        for (int i = 0; i < 3000 && !stopFlag; ++i)
            mid->Notify(MakeNotification(kId), false);
    });
    auto subscribe = std::async(std::launch::async, [&] {
        for (int i = 0; i < 3000 && !stopFlag; ++i)
        {
            leaf->SubscribeForNotification(static_cast<EPokerNotifications>(62), kLeaf, 0);
            leaf2->SubscribeForNotification(kId, kLeaf2, 0);
        }
    });
    const auto limit = std::chrono::seconds(60); // a deadlock, not a busy machine
    if (deliver.wait_for(limit) != std::future_status::ready || subscribe.wait_for(limit) != std::future_status::ready)
    {
        ADD_FAILURE() << "module locks deadlocked";
        std::_Exit(1);
    }
    EXPECT_EQ(mid->GetSubscriptions()[static_cast<EPokerNotifications>(61)], (std::set<EPokerModules>{kLeaf}));
}

// GUI commands: root -> window (2, own thread) -> mid (10) -> leaf (12)
class GuiCommandTest : public ::testing::Test
{
protected:
    CTestRoot root;
    SJournal journal;
};

TEST_F(GuiCommandTest, CommandTravelsToTheWindowThreadAndBack)
{
    CPokerSharedPointer<CTestWindow> window(new CTestWindow(&root, EPM_LOBBY_WIDGET, journal));
    CPokerSharedPointer<CTestModule> mid(new CTestModule(window.get(), kMid, journal));
    CPokerSharedPointer<CTestModule> leaf(new CTestModule(mid.get(), kLeaf, journal));
    window->AddChild(kMid, AsModule(mid));
    mid->AddChild(kLeaf, AsModule(leaf));

    auto command = MakeNotification(300, kLeaf);
    leaf->Command(command, true); // on this (the "GUI") thread
    ASSERT_TRUE(window->Drain());

    const auto commands = journal.CommandsCopy();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, kLeaf);
    EXPECT_EQ(commands[0].second, window->ThreadId());
    EXPECT_NE(commands[0].second, std::this_thread::get_id());
    EXPECT_EQ(leaf->m_lastCommand.get(), command.get());
    // The modules below the window also handle the 122 on the way down, the
    // deeper one first; the window itself and the root do not see 121/122.
    EXPECT_EQ(journal.WhoHandled(EPN_GUI_COMMAND_RETURN_CONTEXT), (std::vector<EPokerModules>{kLeaf, kMid}));
    EXPECT_TRUE(journal.WhoHandled(EPN_GUI_COMMAND_CHANGE_CONTEXT).empty());
    EXPECT_TRUE(root.Received().empty());

    window->Stop();
    mid->ClearChildren();
    window->ClearChildren();
}

TEST_F(GuiCommandTest, ContextModuleBuildsTheReturnRoute)
{
    CPokerSharedPointer<CTestModule> window(new CTestModule(&root, EPM_LOBBY_WIDGET, journal, true));
    auto* change = CGuiCommandChangeContextNotification::Construct(EPN_GUI_COMMAND_CHANGE_CONTEXT, kLeaf, 0);
    auto command = MakeNotification(300);
    change->SetNotification(command);
    change->PushModuleRoute(kLeaf);
    change->PushModuleRoute(kMid);
    CPokerSharedPointer<RIraviShareCommunication> p(change);

    bool stop = false;
    auto back = window->HandleGuiCommandNotify(p, stop);
    EXPECT_TRUE(stop);
    ASSERT_TRUE(back);
    EXPECT_EQ(PokerNotificationId(back), EPN_GUI_COMMAND_RETURN_CONTEXT);
    EXPECT_EQ(back->GetModuleIdentity()->m_eModuleType, EPM_LOBBY_WIDGET);
    auto ret = PokerStaticCast<CGuiCommandReturnContextNotification>(back);
    EXPECT_EQ(ret->GetNotification().get(), command.get());
    std::vector<EPokerModules> route;
    while (!ret->GetModuleRoute().empty())
        route.push_back(ret->PopModuleRoute());
    EXPECT_EQ(route, (std::vector<EPokerModules>{EPM_LOBBY_WIDGET, kMid, kLeaf}));

    // A module that is no context only adds itself and lets it climb.
    CPokerSharedPointer<CTestModule> plain(new CTestModule(&root, kMid, journal));
    auto* change2 = CGuiCommandChangeContextNotification::Construct(EPN_GUI_COMMAND_CHANGE_CONTEXT, kLeaf, 0);
    CPokerSharedPointer<RIraviShareCommunication> p2(change2);
    EXPECT_FALSE(plain->HandleGuiCommandNotify(p2, stop));
    EXPECT_FALSE(stop);
    EXPECT_EQ(change2->GetModuleRoute().top(), kMid);
}

TEST_F(GuiCommandTest, WithoutContextModuleTheCommandClimbsToTheRoot)
{
    CPokerSharedPointer<CTestModule> top(new CTestModule(&root, kTop, journal));
    CPokerSharedPointer<CTestModule> leaf(new CTestModule(top.get(), kLeaf, journal));
    top->AddChild(kLeaf, AsModule(leaf));
    leaf->Command(MakeNotification(300), true);
    EXPECT_EQ(root.Received(), (std::vector<EPokerNotifications>{EPN_GUI_COMMAND_CHANGE_CONTEXT}));
    EXPECT_TRUE(journal.CommandsCopy().empty());
    top->ClearChildren();
}

TEST_F(GuiCommandTest, ReturnWithWrongOrEmptyRouteIsDropped)
{
    CPokerSharedPointer<CTestModule> module(new CTestModule(&root, kMid, journal));
    for (std::vector<EPokerModules> route : {std::vector<EPokerModules>{}, {kLeaf}, {kLeaf2, kLeaf}})
    {
        auto* ret = CGuiCommandReturnContextNotification::Construct(EPN_GUI_COMMAND_RETURN_CONTEXT, kTop, 0);
        TModuleRoute stack;
        for (EPokerModules m : route)
            stack.push(m);
        ret->SetModuleRoute(stack);
        ret->SetNotification(MakeNotification(300));
        module->HandleGuiCommandReturnContext(CPokerSharedPointer<RIraviShareCommunication>(ret));
    }
    EXPECT_TRUE(journal.CommandsCopy().empty());
}

// Table window: root -> table window (300, own thread) -> layout (301)
TEST_F(GuiCommandTest, TableModulesRunSynchronousCommandsAtOnce)
{
    CPokerSharedPointer<CTestTableWindow> window(new CTestTableWindow(&root, EPM_CASH_TABLE, journal));
    CPokerSharedPointer<CTestTableModule> layout(new CTestTableModule(window.get(), EPM_TABLE_LAYOUT, journal));
    window->AddChild(EPM_TABLE_LAYOUT, AsModule(layout));

    const int table[][2] = {{EPN_CREATE_MODULE, 1}, {EPN_GUI_INITIALIZED, 1}, {270, 1}, {676, 1}, {5, 0}, {300, 0}};
    for (const auto& row : table)
    {
        const size_t before = journal.CommandsCopy().size();
        layout->Command(MakeNotification(row[0]), true);
        const auto after = journal.CommandsCopy();
        if (row[1])
        {
            ASSERT_EQ(after.size(), before + 1) << row[0];
            EXPECT_EQ(after.back().second, std::this_thread::get_id()) << row[0];
        }
        else
        {
            ASSERT_TRUE(window->Drain());
            const auto drained = journal.CommandsCopy();
            ASSERT_EQ(drained.size(), before + 1) << row[0];
            EXPECT_EQ(drained.back().second, window->ThreadId()) << row[0];
        }
    }
    window->Stop();
    window->ClearChildren();
}

TEST_F(GuiCommandTest, TableModuleStartEventStopsAtItsParentAndUnsubscriptionsApply)
{
    CPokerSharedPointer<CTestTableModule> table(new CTestTableModule(&root, EPM_CASH_TABLE, journal));
    CPokerSharedPointer<CTestTableModule> layout(new CTestTableModule(table.get(), EPM_TABLE_LAYOUT, journal));
    CPokerSharedPointer<CTestTableModule> area(new CTestTableModule(layout.get(), EPM_PLAY_ZONE_AREA_FIRST, journal));
    table->AddChild(EPM_TABLE_LAYOUT, AsModule(layout));
    layout->AddChild(EPM_PLAY_ZONE_AREA_FIRST, AsModule(area));
    root.AddTopLevel(table.get());

    area->Notify(MakeNotification(EPN_START_EVENT_COMMAND, EPM_PLAY_ZONE_AREA_FIRST), true);
    EXPECT_EQ(journal.WhoHandled(EPN_START_EVENT_COMMAND), (std::vector<EPokerModules>{EPM_TABLE_LAYOUT}));
    EXPECT_TRUE(root.Received().empty());

    area->SubscribeForNotification(kId, EPM_PLAY_ZONE_AREA_FIRST, 0);
    area->UnsubscribeForNotification(kId, EPM_PLAY_ZONE_AREA_FIRST, 0);
    root.Pump();
    EXPECT_EQ(area->GetSubscriptions().count(kId), 0u);
    EXPECT_EQ(layout->GetSubscriptions().count(kId), 0u);
    EXPECT_EQ(table->GetSubscriptions().count(kId), 0u);
    table->Notify(MakeNotification(kId), false);
    EXPECT_EQ(journal.WhoHandled(kId), (std::vector<EPokerModules>{EPM_CASH_TABLE}));

    layout->ClearChildren();
    table->ClearChildren();
}

} // namespace
