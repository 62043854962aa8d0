// The main lobby module's life cycle against a recording parent and window
// controller: what is handled at once, what waits for the worker, the hide
// and the destroy.
#include "lobby/MainLobby/CMainLobby.h"

#include "notifications/LobbyWindow/CLobbyExitbtnClickedNotification.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCheckModulIfReadyToCloseNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerMainLobbySelectedModuleReadData.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "tests/PokerCommon/Core/ModuleTreeFixtures.h"
#include "tests/support/TestWait.h"

#include <gtest/gtest.h>

namespace {

using coretest::CTestRoot;
using coretest::MakeNotification;
using TNotification = CPokerSharedPointer<RIraviShareCommunication>;

// The ids of what reached an object, from any thread.
class CIdRecord
{
public:
    void Add(const TNotification& p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.push_back(int(PokerNotificationId(p)));
    }
    std::vector<int> Ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_ids;
};

class CRecordingGui : public RIraviCommandObject, public CIdRecord
{
public:
    void Command(TNotification p, bool) override { Add(p); }
};

// A sub-module that records what reaches it.
class CRecordingChild : public CPokerModule, public CIdRecord
{
public:
    CRecordingChild(RIraviObject* parent, EPokerModules type) : CPokerModule(parent, type, 0, false) {}
    void HandleNotification(TNotification p) override { Add(p); }
    void Command(TNotification, bool) override {}
};

class CTestLobby : public CMainLobby
{
public:
    using CMainLobby::CMainLobby;
    void AddChild(EPokerModules type, CPokerSharedPointer<RIraviModule> child)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_mapChildModules[type] = std::move(child);
    }
};

class MainLobbyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMainLobby::SetGuiFactory([this](RIraviCommandObject*, bool) {
            auto gui = std::make_shared<CRecordingGui>();
            m_gui = gui;
            return gui;
        });
        m_lobby.SetQueueHandler([this](CMainLobby&, const TNotification& p) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queued.push_back(int(PokerNotificationId(p)));
        });
    }
    void TearDown() override
    {
        // As in the client: the worker has ended before the lobby goes.
        Hide();
        CMainLobby::SetGuiFactory({});
    }

    std::vector<int> Queued()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_queued;
    }
    void Deliver(const TNotification& p) { m_lobby.Notify(p, false); }
    void Create()
    {
        Deliver(TNotification(CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_UNKNOWN, 0)));
    }
    void Hide() { Deliver(TNotification(CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0))); }
    bool ReadyToDestroy()
    {
        CPokerSharedPointer<CPokerReadReadyToDestroy> ready(CPokerReadReadyToDestroy::Construct(EPM_UNKNOWN, 0));
        m_lobby.ReadData(ready);
        return ready->GetReady();
    }

    CTestRoot m_root;
    CTestLobby m_lobby{&m_root, 0};
    std::weak_ptr<CRecordingGui> m_gui;
    std::mutex m_mutex;
    std::vector<int> m_queued;
};

TEST_F(MainLobbyTest, QueueWaitsForTheWindowThenDrainsInArrivalOrderUntilTheHide)
{
    Deliver(MakeNotification(EPN_SERVER_TIME));
    Create();
    Deliver(MakeNotification(EPN_PLAYER_BALANCE));
    auto gui = m_gui.lock();
    ASSERT_TRUE(gui);
    EXPECT_EQ(gui->Ids(), std::vector<int>{EPN_CREATE_MODULE});
    EXPECT_FALSE(m_lobby.IsWorkerRunning());
    EXPECT_TRUE(Queued().empty());

    // Every id of the creation list reached the parent, 93 only under its key.
    const auto subscribed = m_root.Subscriptions();
    for (int id : CMainLobby::CreateSubscriptionIds())
        EXPECT_TRUE(subscribed.count(EPokerNotifications(id))) << id;
    EXPECT_EQ(subscribed.size(), CMainLobby::CreateSubscriptionIds().size());
    EXPECT_FALSE(subscribed.count(EPN_LOBBY_NOTIFICATIONS_UPDATE));

    // The window reports itself ready on the GUI thread.
    m_lobby.Command(MakeNotification(EPN_GUI_INITIALIZED), false);
    m_lobby.Command(MakeNotification(EPN_GUI_INITIALIZED), false);
    const std::vector<int> expected{EPN_SERVER_TIME, EPN_CREATE_MODULE, EPN_PLAYER_BALANCE};
    ASSERT_TRUE(WaitUntil([&] { return Queued().size() >= expected.size(); }));
    EXPECT_EQ(Queued(), expected);

    EXPECT_FALSE(ReadyToDestroy());
    Hide();
    EXPECT_TRUE(ReadyToDestroy());
    EXPECT_FALSE(m_lobby.IsWorkerRunning());
    EXPECT_EQ(gui->Ids().back(), EPN_HIDE_MODULE);
    // Only the kept ids stay subscribed.
    std::set<int> left;
    for (const auto& [id, who] : m_root.Subscriptions())
        left.insert(int(id));
    EXPECT_EQ(left, (std::set<int>{48, 155, 501}));

    // Nothing drains the queue any more, and no worker starts again.
    Deliver(MakeNotification(EPN_SERVER_TIME));
    m_lobby.Command(MakeNotification(EPN_GUI_INITIALIZED), false);
    EXPECT_FALSE(m_lobby.IsWorkerRunning());
    EXPECT_EQ(Queued(), expected);
    // A second hide joins nothing and keeps the answer.
    Hide();
    EXPECT_TRUE(ReadyToDestroy());
}

TEST_F(MainLobbyTest, DestroyReachesSubModulesAndWindowThenDropsThem)
{
    auto* login = new CRecordingChild(&m_lobby, EPM_LOGIN);
    CPokerSharedPointer<RIraviModule> loginHolder(login);
    auto* myPoker = new CRecordingChild(&m_lobby, EPM_MY_POKER);
    CPokerSharedPointer<RIraviModule> myPokerHolder(myPoker);
    m_lobby.AddChild(EPM_LOGIN, loginHolder);
    m_lobby.AddChild(EPM_MY_POKER, myPokerHolder);
    Create();

    // 181 removes the login module at once.
    Deliver(MakeNotification(181));
    EXPECT_EQ(login->Ids(), (std::vector<int>{EPN_HIDE_MODULE, EPN_DESTROY_MODULE}));

    Hide();
    Deliver(TNotification(CDestroyModuleNotification::Construct(EPN_DESTROY_MODULE, EPM_UNKNOWN, 0)));
    EXPECT_EQ(myPoker->Ids(), (std::vector<int>{EPN_HIDE_MODULE, EPN_DESTROY_MODULE}));
    EXPECT_EQ(login->Ids().size(), 2u);
    // The controller is released: later events reach no window.
    EXPECT_TRUE(m_gui.expired());
    EXPECT_FALSE(m_lobby.GetGui());
    Deliver(MakeNotification(EPN_PLAYER_BALANCE));
}

TEST_F(MainLobbyTest, AnswersItsOwnReadDataAndPassesTheRestUp)
{
    struct SCase
    {
        EPokerModules current;
        EPokerModules myPoker;
        EPokerModules answer;
    };
    for (const SCase& c : {SCase{EPM_MY_POKER, EPokerModules(12), EPokerModules(12)},
                           SCase{EPM_HOME, EPokerModules(12), EPM_HOME},
                           SCase{EPM_UNKNOWN, EPM_UNKNOWN, EPM_UNKNOWN}}) {
        m_lobby.SetCurrentModule(c.current);
        m_lobby.SetMyPokerCurrentModule(c.myPoker);
        CPokerSharedPointer<CPokerMainLobbySelectedModuleReadData> selected(
            CPokerMainLobbySelectedModuleReadData::Construct(EPRD_MAIN_LOBBY_SELECTED_MODULE, EPM_UNKNOWN, 0));
        m_lobby.ReadData(selected);
        EXPECT_EQ(selected->GetSelectedModule(), c.answer) << int(c.current);
    }
    EXPECT_TRUE(m_root.DataCalls().empty());

    class CUnknownRead : public CPokerSharedReadData
    {
    public:
        CUnknownRead() : CPokerSharedReadData(EPokerReadData(1), EPM_UNKNOWN, 0) {}
        std::string GetNotificationIDStr() const override { return "CUnknownRead"; }
    };
    m_lobby.ReadData(TNotification(new CUnknownRead));
    EXPECT_EQ(m_root.DataCalls(), std::vector<std::string>{"ReadData:CUnknownRead"});

    // Always ready to close.
    CPokerSharedPointer<CPokerCheckModulIfReadyToCloseNotification> check(
        CPokerCheckModulIfReadyToCloseNotification::Construct(EPokerNotifications(10), EPM_UNKNOWN, 0));
    Deliver(check);
    EXPECT_TRUE(check->GetIfReadyToClose());
}

TEST_F(MainLobbyTest, OwnRequestsGoUpUnhandledAndEmptyPointersAreIgnored)
{
    Create();
    m_lobby.Command(MakeNotification(EPN_GUI_INITIALIZED), false);
    m_lobby.Notify(TNotification(), false);
    m_lobby.Notify(MakeNotification(18), true);
    Deliver(MakeNotification(EPN_SERVER_TIME));
    ASSERT_TRUE(WaitUntil([&] { return Queued().size() >= 2; }));
    EXPECT_EQ(Queued(), (std::vector<int>{EPN_CREATE_MODULE, EPN_SERVER_TIME}));
    EXPECT_EQ(m_root.Received(), std::vector<EPokerNotifications>{EPokerNotifications(18)});
}

TEST_F(MainLobbyTest, NavigationSwitchesTheFrameAndHeldNotificationsFollowCreateAndShow)
{
    // The test keeps every module it made, so it can look at them after the lobby let go.
    std::vector<CPokerSharedPointer<RIraviModule>> holders;
    std::vector<CRecordingChild*> made;
    for (EPokerModules type : {EPM_HOME, EPM_MY_POKER})
        CMainLobby::RegisterSubModuleFactory(type, [&made, &holders, type](CMainLobby& lobby) {
            made.push_back(new CRecordingChild(&lobby, type));
            holders.emplace_back(made.back());
            return holders.back();
        });
    Create();
    // Held before the module exists, for a type without a factory too.
    m_lobby.NotifyModuleWhenCreated(EPM_HOME, MakeNotification(EPN_PLAYER_BALANCE));
    m_lobby.NotifyModuleWhenCreated(EPM_HOME, MakeNotification(EPN_SERVER_TIME));
    m_lobby.NotifyModuleWhenCreated(EPokerModules(77), MakeNotification(EPN_SERVER_TIME));

    CMainLobby::SSwitchRequest toHome;
    toHome.m_eTarget = EPM_HOME;
    m_lobby.SwitchModule(toHome);
    ASSERT_EQ(made.size(), 1u);
    CRecordingChild* home = made[0];
    EXPECT_EQ(home->Ids(), (std::vector<int>{EPN_CREATE_MODULE, EPN_SHOW_MODULE, EPN_PLAYER_BALANCE, EPN_SERVER_TIME}));
    EXPECT_EQ(m_lobby.GetCurrentModule(), EPM_HOME);
    EXPECT_EQ(m_lobby.HeldNotificationCount(EPM_HOME), 0u);

    // Once made, a module gets its notifications at once; the same switch again does nothing.
    m_lobby.NotifyModuleWhenCreated(EPM_HOME, MakeNotification(EPN_TICKETS_UPDATE));
    m_lobby.SwitchModule(toHome);
    EXPECT_EQ(home->Ids().size(), 5u);

    CMainLobby::SSwitchRequest toMyPoker;
    toMyPoker.m_eTarget = EPM_MY_POKER;
    m_lobby.SwitchModule(toMyPoker);
    EXPECT_TRUE(m_lobby.IsMyPokerSelected());
    EXPECT_EQ(home->Ids().back(), EPN_SHOW_MODULE); // hidden: show with show false
    ASSERT_EQ(made.size(), 2u);
    m_lobby.SwitchModule(toMyPoker);
    EXPECT_FALSE(m_lobby.IsMyPokerSelected());

    // Back to an existing module: no second creation.
    m_lobby.SwitchModule(toHome);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(home->Ids().back(), EPN_SHOW_MODULE);

    // A module nobody provides: the frame still changes, its held notifications stay.
    CMainLobby::SSwitchRequest toUnknown;
    toUnknown.m_eTarget = EPokerModules(77);
    m_lobby.SwitchModule(toUnknown);
    EXPECT_EQ(m_lobby.GetCurrentModule(), EPokerModules(77));
    EXPECT_EQ(m_lobby.HeldNotificationCount(EPokerModules(77)), 1u);

    // Read data 65 names what navigation shows.
    CPokerSharedPointer<CPokerMainLobbySelectedModuleReadData> selected(
        CPokerMainLobbySelectedModuleReadData::Construct(EPRD_MAIN_LOBBY_SELECTED_MODULE, EPM_UNKNOWN, 0));
    m_lobby.ReadData(selected);
    EXPECT_EQ(selected->GetSelectedModule(), EPokerModules(77));

    // Destroying a sub-module hides it first.
    m_lobby.DestroyModule(EPM_HOME);
    const std::vector<int> ids = home->Ids();
    EXPECT_EQ(std::vector<int>(ids.end() - 2, ids.end()), (std::vector<int>{EPN_HIDE_MODULE, EPN_DESTROY_MODULE}));
    for (EPokerModules type : {EPM_HOME, EPM_MY_POKER})
        CMainLobby::RegisterSubModuleFactory(type, {});
}

TEST_F(MainLobbyTest, WindowCommandsMoveToTheWorkerAndGoWhereTheirIdSays)
{
    auto* games = new CRecordingChild(&m_lobby, EPokerModules(12));
    CPokerSharedPointer<RIraviModule> gamesHolder(games);
    m_lobby.AddChild(EPokerModules(12), gamesHolder);
    auto* myPoker = new CRecordingChild(&m_lobby, EPM_MY_POKER);
    CPokerSharedPointer<RIraviModule> myPokerHolder(myPoker);
    m_lobby.AddChild(EPM_MY_POKER, myPokerHolder);
    // Made on the worker thread, looked at from the test's.
    std::mutex headersMutex;
    std::vector<CRecordingChild*> madeHeaders;
    CMainLobby::RegisterSubModuleFactory(EPokerModules(25), [&](CMainLobby& lobby) {
        std::lock_guard<std::mutex> lock(headersMutex);
        madeHeaders.push_back(new CRecordingChild(&lobby, EPokerModules(25)));
        return CPokerSharedPointer<RIraviModule>(madeHeaders.back());
    });
    auto headers = [&] {
        std::lock_guard<std::mutex> lock(headersMutex);
        return madeHeaders;
    };
    Create();
    m_lobby.Command(MakeNotification(EPN_GUI_INITIALIZED), false);
    auto receivedUp = [&](int id) {
        for (EPokerNotifications received : m_root.Received()) {
            if (int(received) == id)
                return true;
        }
        return false;
    };

    CPokerSharedPointer<CLobbyExitbtnClickedNotification> exit(
        CLobbyExitbtnClickedNotification::Construct(EPokerNotifications(53), EPM_UNKNOWN, 0));
    exit->AddParam("LogOutOnly", "true");
    m_lobby.Command(exit, false);
    ASSERT_TRUE(WaitUntil([&] { return receivedUp(53); }));
    EXPECT_TRUE(m_lobby.IsLogoutMessagePending());

    TNotification htcmd = MakeNotification(EPN_POKER_HTCMD);
    m_lobby.Command(htcmd, false);
    ASSERT_TRUE(WaitUntil([&] { return receivedUp(EPN_POKER_HTCMD); }));
    EXPECT_EQ(htcmd->GetModuleIdentity()->m_eModuleType, EPM_LOBBY_WIDGET);

    m_lobby.Command(MakeNotification(48), false);
    ASSERT_TRUE(WaitUntil([&] { return !games->Ids().empty(); }));
    EXPECT_EQ(games->Ids(), std::vector<int>{48});

    m_lobby.Command(MakeNotification(247), false);
    ASSERT_TRUE(WaitUntil([&] { return !myPoker->Ids().empty(); }));
    EXPECT_EQ(games->Ids().back(), 247);

    // The window asks for its header twice: one header is made.
    for (int i = 0; i < 2; ++i)
        m_lobby.Command(TNotification(CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPokerModules(25), 0)),
                        false);
    ASSERT_TRUE(WaitUntil([&] { return !headers().empty() && !headers()[0]->Ids().empty(); }));
    // An unknown command is dropped; it passes the queue after the header's second request.
    m_lobby.Command(MakeNotification(9999), false);
    m_lobby.Command(MakeNotification(67), false);
    ASSERT_TRUE(WaitUntil([&] { return receivedUp(67); }));
    EXPECT_EQ(headers().size(), 1u);
    EXPECT_EQ(headers()[0]->Ids(), std::vector<int>{EPN_CREATE_MODULE});
    EXPECT_FALSE(receivedUp(9999));
    CMainLobby::RegisterSubModuleFactory(EPokerModules(25), {});
}

} // namespace
