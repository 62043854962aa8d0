#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "notifications/Session/SessionMessages.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

#include <QPointer>
#include <QQmlApplicationEngine>

namespace {

CPokerSharedPointer<RIraviShareCommunication> Plain(int id)
{
    return CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPokerNotifications(id), EPM_UNKNOWN, 0, "Test" + std::to_string(id)));
}

class CTestReadData : public CPokerSharedReadData
{
public:
    CTestReadData() : CPokerSharedReadData(EPRD_CLIENT_SERVICES, EPM_UNKNOWN, 0) {}
    std::string GetNotificationIDStr() const override { return "CTestReadData"; }
    int m_iAnswer = 0;
};

} // namespace

using CommonHandlerTest = CHandlerFixture;

TEST_F(CommonHandlerTest, SingletonIsMadeOnceAndRemadeAfterDestroy)
{
    EXPECT_EQ(CCommonHandler::GetInstance(), m_pHandler);
    EXPECT_FALSE(m_pHandler->IsAppAlreadyRunning()); // this process never counts itself
    CCommonHandler::DestroyGlobalInstance();
    EXPECT_FALSE(CCommonHandler::HasInstance());
    m_pHandler = CCommonHandler::GetInstance();
    EXPECT_TRUE(CCommonHandler::HasInstance());
    EXPECT_FALSE(m_pHandler->IsAppAlreadyRunning());
}

// No event loop runs after a handler is gone (the application's exit, a
// test's end): what it made on this thread is deleted with it, not left to a
// deferred deletion that would never happen.
TEST_F(CommonHandlerTest, EngineAndTimersGoWithTheHandlerWithoutAnEventLoop)
{
    const QPointer<QObject> engine(m_pHandler->GetQmlEngine());
    const QPointer<QObject> login(m_pHandler->GetLoginTimer());
    const QPointer<QObject> common(m_pHandler->GetCommonTimer());
    ASSERT_TRUE(engine && login && common);
    CCommonHandler::DestroyGlobalInstance();
    m_pHandler = nullptr;
    EXPECT_TRUE(engine.isNull());
    EXPECT_TRUE(login.isNull());
    EXPECT_TRUE(common.isNull());
}

TEST_F(CommonHandlerTest, ClientThreadDeliversToSubscribedTopLevelModules)
{
    auto* lobby = new CRecordingModule;
    auto* table = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(lobby));
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 7, CPokerSharedPointer<RIraviObject>(table));
    m_pHandler->SubscribeForNotification(EPokerNotifications(96), EPM_LOBBY_WIDGET, 0);
    m_pHandler->SubscribeForNotification(EPokerNotifications(96), EPM_CASH_TABLE, 7);
    InitiateAndSettle();
    ASSERT_TRUE(m_pHandler->IsClientThreadRunning());
    lobby->Clear();   // the start's show and connection milestone

    m_pHandler->Notify(Plain(96), true);
    ASSERT_TRUE(lobby->WaitFor(1));
    ASSERT_TRUE(table->WaitFor(1));
    EXPECT_NE(lobby->ThreadAt(0), std::this_thread::get_id());
    EXPECT_EQ(lobby->At(0)->GetNotificationIDStr(), "Test96");

    // An unsubscription takes effect once a notification 0 has passed the root;
    // the 0 itself goes to every registered module.
    m_pHandler->UnsubscribeForNotification(EPokerNotifications(96), EPM_CASH_TABLE, 7);
    m_pHandler->Notify(Plain(0), true);
    ASSERT_TRUE(table->WaitFor(2));
    ASSERT_TRUE(lobby->WaitFor(2));
    m_pHandler->Notify(Plain(96), true);
    ASSERT_TRUE(lobby->WaitFor(3));
    EXPECT_EQ(table->Count(), 2u);

    // Ids nobody subscribed to, GUI commands reaching the root and null are dropped.
    m_pHandler->Notify(Plain(121), true);
    m_pHandler->Notify(CPokerSharedPointer<RIraviShareCommunication>(), true);
    m_pHandler->Notify(Plain(96), true);
    ASSERT_TRUE(lobby->WaitFor(4));
    EXPECT_EQ(lobby->At(3)->GetNotificationIDStr(), "Test96");
    EXPECT_EQ(table->Count(), 2u);
}

TEST_F(CommonHandlerTest, HandlerCanConsumeANotification)
{
    auto* lobby = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(lobby));
    m_pHandler->SubscribeForNotification(EPokerNotifications(50), EPM_LOBBY_WIDGET, 0);
    m_pHandler->SubscribeForNotification(EPokerNotifications(56), EPM_LOBBY_WIDGET, 0);
    std::atomic<int> seen{0};
    m_pHandler->RegisterNotificationHandler(EPokerNotifications(50), [&](const auto&) { ++seen; return true; });
    m_pHandler->RegisterNotificationHandler(EPokerNotifications(56), [&](const auto&) { ++seen; return false; });
    InitiateAndSettle();
    lobby->Clear();
    m_pHandler->Notify(Plain(50), true);
    m_pHandler->Notify(Plain(56), true);
    ASSERT_TRUE(lobby->WaitFor(1));
    EXPECT_EQ(lobby->At(0)->GetNotificationIDStr(), "Test56");
    EXPECT_EQ(seen.load(), 2);
}

TEST_F(CommonHandlerTest, TableAndDialogManagerDelivery)
{
    auto* fastFold = new CRecordingModule;
    auto* cash = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_FAST_FOLD_TABLE, 5, CPokerSharedPointer<RIraviObject>(fastFold));
    InitiateAndSettle();

    EXPECT_FALSE(m_pHandler->NotifyTable(Plain(3), 6));
    // The start made the dialog manager; without it there is nobody to tell.
    EXPECT_TRUE(m_pHandler->GetModule(EPM_DIALOG_MANAGER, 0));
    m_pHandler->UnregisterModule(EPM_DIALOG_MANAGER, 0);
    EXPECT_FALSE(m_pHandler->NotifyDialogManager(Plain(3)));
    EXPECT_TRUE(m_pHandler->NotifyTable(Plain(3), 5));
    ASSERT_TRUE(fastFold->WaitFor(1));

    m_pHandler->RegisterModule(EPM_CASH_TABLE, 5, CPokerSharedPointer<RIraviObject>(cash));
    EXPECT_TRUE(m_pHandler->NotifyTable(Plain(4), 5));
    ASSERT_TRUE(cash->WaitFor(1));
    EXPECT_NE(cash->ThreadAt(0), std::this_thread::get_id());
    EXPECT_EQ(fastFold->Count(), 1u);

    // Direct delivery runs on the caller's thread.
    m_pHandler->NotifyModule(Plain(5), m_pHandler->GetModule(EPM_CASH_TABLE, 5), false);
    ASSERT_EQ(cash->Count(), 2u);
    EXPECT_EQ(cash->ThreadAt(1), std::this_thread::get_id());
    m_pHandler->NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(), m_pHandler->GetModule(EPM_CASH_TABLE, 5), false);
    EXPECT_EQ(cash->Count(), 2u);
}

TEST_F(CommonHandlerTest, ReadDataRunsItsHandlerInPlaceAndUnknownIdsAreIgnored)
{
    auto* data = new CTestReadData;
    CPokerSharedPointer<RIraviShareCommunication> p(data);
    m_pHandler->ReadData(p); // no handler yet
    EXPECT_EQ(data->m_iAnswer, 0);
    m_pHandler->RegisterReadDataHandler(EPRD_CLIENT_SERVICES, [](const CPokerSharedPointer<RIraviShareCommunication>& q) {
        dynamic_cast<CTestReadData*>(q.get())->m_iAnswer = 42;
    });
    m_pHandler->ReadData(p);
    EXPECT_EQ(data->m_iAnswer, 42);
    m_pHandler->ReadData(CPokerSharedPointer<RIraviShareCommunication>());
    m_pHandler->WriteData(p); // not write data: logged and ignored
    m_pHandler->SendData(p);
}

TEST_F(CommonHandlerTest, DataHolderGuardHoldsTheRecursiveLock)
{
    CPDataHolder guard = m_pHandler->GetDataHolder();
    guard->SetMaxTablesCount(12);
    {
        CPDataHolder nested = m_pHandler->GetDataHolder(); // same thread: recursive
        EXPECT_EQ(nested->GetMaxTablesCount(), 12);
    }
    std::atomic<bool> entered{false};
    std::thread other([&] {
        CPDataHolder g = m_pHandler->GetDataHolder();
        entered = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(entered.load());
    { CPDataHolder released = std::move(guard); }
    other.join();
    EXPECT_TRUE(entered.load());
}

TEST_F(CommonHandlerTest, DeepLinksAndCommandLineCommandsWaitForTheClient)
{
    m_pHandler->ExecuteCommandlineHTCMD("");
    m_pHandler->ExecuteCommandlineHTCMD("htcmd:Command=OpenTable&TableId=3");
    m_pHandler->HandleDeepLink("pokerclient://open?table=9");
    m_pHandler->HandleDeepLink("https://elsewhere.example/x"); // not this client's scheme
    EXPECT_EQ(m_pHandler->GetPendingHtcmdCommands(),
              (std::vector<std::string>{"htcmd:Command=OpenTable&TableId=3", "pokerclient://open?table=9"}));
}

TEST_F(CommonHandlerTest, InactivityDialogOnlyWhenLoggedInAndNoServerYet)
{
    auto* lobby = new CRecordingModule;
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(lobby));
    InitiateAndSettle();
    lobby->Clear(); // the start's own notifications
    m_pHandler->InactivityTimeout();
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetLoggedIn(true);
    }
    m_pHandler->InactivityTimeout();
    ASSERT_TRUE(lobby->WaitFor(1));
    EXPECT_EQ(lobby->Count(), 1u);
    auto* dialog = dynamic_cast<CPokerShowInactivityTimerDialog*>(lobby->At(0).get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PokerNotificationId(lobby->At(0)), EPN_POKER_SHOW_INACTIVITY_TIMER_DIALOG);
    EXPECT_EQ(dialog->GetDialogText(), "txt_innactivity_timeout_dialog_text");
    EXPECT_EQ(dialog->GetIconType(), -1);
    EXPECT_EQ(dialog->GetDialogParam("bHideInfo"), "true");
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetLoggedIn(false);
    }
    m_pHandler->UnregisterModule(EPM_LOBBY_WIDGET, 0);
    // Handed to the connection, which writes it once a server answers.
    EXPECT_TRUE(m_pHandler->SendDebugToServer("hello"));
}

TEST_F(CommonHandlerTest, InactivityWarningComesHalfAMinuteBeforeTheServersLimit)
{
    struct SCase
    {
        long long limitMs;
        bool loggedIn;
        int expectedIntervalMs; // 0: no timer
    };
    const SCase cases[] = {
        {30000, true, 0},
        {-1, true, 0},
        {600000, false, 0}, // input while logged out starts nothing
        {600000, true, 570000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.limitMs);
        {
            CPDataHolder holder = m_pHandler->GetDataHolder();
            holder->SetInactivityTimer(c.limitMs);
        }
        m_pHandler->SetLoggedIn(c.loggedIn);
        m_pHandler->InactivityRestartTimer();
        EXPECT_EQ(m_pHandler->IsInactivityTimerActive(), c.expectedIntervalMs > 0);
        if (c.expectedIntervalMs > 0)
            EXPECT_EQ(m_pHandler->GetInactivityTimerIntervalMs(), c.expectedIntervalMs);
    }
    m_pHandler->SetLoggedIn(false);
}

TEST_F(CommonHandlerTest, ClosedNicknameWelcomeStartsTheHeldInactivityWarning)
{
    InitiateAndSettle();
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetInactivityTimer(600000);
        holder->GetSessionState().SetNicknameWelcomeRequested(true);
    }
    EXPECT_FALSE(m_pHandler->IsInactivityTimerActive());
    m_pHandler->HandleNotification(CPokerSharedPointer<RIraviShareCommunication>(new CPokerPlainNotification(
        EPokerNotifications(173), EPM_LOBBY_WIDGET, 0, "CNicknameChangedWelcomeMsgClosedNotification")));
    EXPECT_TRUE(m_pHandler->IsInactivityTimerActive());
    EXPECT_EQ(m_pHandler->GetInactivityTimerIntervalMs(), 570000);
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_FALSE(holder->GetSessionState().GetNicknameWelcomeRequested());
}
