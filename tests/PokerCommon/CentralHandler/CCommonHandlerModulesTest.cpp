// Creation, pre-creation, closing and destruction of top-level modules.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/HandHistory/CTableRemovedHHNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"
#include "notifications/Table/CPokerOpenedTablesNotification.h"
#include "notifications/Table/CPrecreateTableNotification.h"
#include "notifications/Tournament/CPokerOpenTournamentLobbyNotification.h"
#include "notifications/Tournament/CPrecreateTournamentLobbyNotification.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/support/TestWait.h"

#include <map>

namespace {

class ModulesTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        m_pHandler->SetModuleFactoryForTests(
            [this](EPokerModules type, long long code, RIraviObject*, CPokerSharedPointer<RIraviObject>& module) {
                if (type == EPM_LOGIN)
                    return; // no library makes it
                auto* made = new CTestTopModule(type, static_cast<unsigned long long>(code), m_iNotReady);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_made[{type, code}] = made;
                module = CPokerSharedPointer<RIraviObject>(made);
                m_keep.push_back(module); // outlives its destroy job, for the checks
            },
            [this](RIraviObject* module) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_destroyed.push_back(module);
            });
        m_pManager = new CTestTopModule(EPM_DIALOG_MANAGER, 0);
        m_pHandler->RegisterModule(EPM_DIALOG_MANAGER, 0, CPokerSharedPointer<RIraviObject>(m_pManager));
        m_pHandler->GetDataHolder()->SetMaxTablesCount(10);
        InitiateAndSettle();
        // What the start delivered (shows, the lobby's create and milestone).
        m_pManager->Clear();
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& [key, made] : m_made)
            made->Clear();
    }

    CTestTopModule* Made(EPokerModules type, long long code)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_made.find({type, code});
        return it == m_made.end() ? nullptr : it->second;
    }
    void AddTableRecord(long long code, long long tournamentCode)
    {
        CPokerSharedPointer<CCashTable> table(new CCashTable);
        table->SetTableCode(code);
        table->SetTournamentCode(tournamentCode);
        m_pHandler->GetDataHolder()->SetTable(code, table);
    }
    std::vector<RIraviObject*> Destroyed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_destroyed;
    }

    int m_iNotReady = 0;
    CTestTopModule* m_pManager = nullptr;
    std::mutex m_mutex;
    std::map<std::pair<EPokerModules, long long>, CTestTopModule*> m_made;
    std::vector<RIraviObject*> m_destroyed;
    std::vector<CPokerSharedPointer<RIraviObject>> m_keep;
};

} // namespace

TEST_F(ModulesTest, NewTableIsPrefilledSynchronouslyThenCreatedPlacedAndShownInOrder)
{
    AddTableRecord(11, -1);
    m_pHandler->GetDataHolder()->GetSettingsData().SetSetting("ShowAutoBBDialog", "false");
    m_pHandler->CreateModule(EPM_CASH_TABLE, 11, 77, 3, "track-1");
    CTestTopModule* table = Made(EPM_CASH_TABLE, 11);
    ASSERT_NE(table, nullptr);

    // The pre-create notification arrives before CreateModule returns, on this thread.
    ASSERT_GE(table->Ids().size(), 1u);
    EXPECT_EQ(table->Ids()[0], EPN_PRECREATE_TABLE);
    EXPECT_EQ(table->ThreadAt(0), std::this_thread::get_id());
    auto* precreate = dynamic_cast<CPrecreateTableNotification*>(table->At(0).get());
    ASSERT_NE(precreate, nullptr);
    EXPECT_EQ(precreate->GetRegistrationCode(), 77);
    EXPECT_EQ(precreate->GetSeatIndex(), 3);
    EXPECT_EQ(precreate->GetClientTrackingID(), "track-1");
    EXPECT_EQ(precreate->GetTournamentCode(), -1);
    EXPECT_TRUE(precreate->GetAutoCenter());
    EXPECT_FALSE(precreate->GetShowAutoBBDialog());
    EXPECT_TRUE(precreate->GetShowStopAddonRebuyDialog()); // missing setting: shown

    // Then create, geometry and show through the client thread.
    ASSERT_TRUE(table->WaitFor(4));
    EXPECT_EQ(table->Ids(), (std::vector<int>{EPN_PRECREATE_TABLE, EPN_CREATE_MODULE, EPN_POKER_SET_GEOMETRY,
                                              EPN_SHOW_MODULE}));
    EXPECT_NE(table->ThreadAt(1), std::this_thread::get_id());
    auto* show = dynamic_cast<CPokerShowModuleNotification*>(table->At(3).get());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetModuleIdentity()->m_eModuleType, EPM_CASH_TABLE);

    // Creating it again only shows it.
    m_pHandler->CreateModule(EPM_CASH_TABLE, 11);
    ASSERT_TRUE(table->WaitFor(5));
    EXPECT_EQ(table->Ids().back(), EPN_SHOW_MODULE);
    EXPECT_EQ(m_pHandler->GetTablePositioner().GetTablesCount(), 1u);

    // A negative code creates nothing.
    m_pHandler->CreateModule(EPM_CASH_TABLE, -4);
    EXPECT_EQ(Made(EPM_CASH_TABLE, -4), nullptr);
}

TEST_F(ModulesTest, CashTablesPastTheLimitAreRefusedWithTheMaxTablesDialog)
{
    m_pHandler->GetDataHolder()->SetMaxTablesCount(1);
    AddTableRecord(1, -1);
    AddTableRecord(2, -1);
    AddTableRecord(3, 555); // a tournament table
    m_pHandler->CreateModule(EPM_CASH_TABLE, 1);
    ASSERT_NE(Made(EPM_CASH_TABLE, 1), nullptr);

    m_pHandler->CreateModule(EPM_CASH_TABLE, 2);
    EXPECT_EQ(Made(EPM_CASH_TABLE, 2), nullptr);
    EXPECT_FALSE(m_pHandler->GetModule(EPM_CASH_TABLE, 2));
    ASSERT_TRUE(m_pManager->WaitFor(1));
    auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(m_pManager->At(0).get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogId(), EPokerModules(2033));
    EXPECT_EQ(dialog->GetDialogTitle(), "common_dialog_max_table_count_reached_title");
    EXPECT_EQ(dialog->GetDialogText(), "common_dialog_max_table_count_reached_text");
    EXPECT_EQ(m_pHandler->GetTablePositioner().GetTablesCount(), 1u);

    // Tournament tables and tables the store does not know open regardless.
    m_pHandler->CreateModule(EPM_CASH_TABLE, 3);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 4);
    EXPECT_NE(Made(EPM_CASH_TABLE, 3), nullptr);
    EXPECT_NE(Made(EPM_CASH_TABLE, 4), nullptr);

    // The first table hears of the new counts; it sits in at one cash and one tournament table.
    CTestTopModule* first = Made(EPM_CASH_TABLE, 1);
    ASSERT_TRUE(WaitUntil([&] {
        const auto ids = first->Ids();
        return std::count(ids.begin(), ids.end(), int(EPN_OPENED_TABLES)) >= 2;
    }));
    const auto ids = first->Ids();
    const size_t last = ids.rend() - std::find(ids.rbegin(), ids.rend(), int(EPN_OPENED_TABLES)) - 1;
    auto* opened = dynamic_cast<CPokerOpenedTablesNotification*>(first->At(last).get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetCounts().cashSitIn, 1);
    EXPECT_EQ(opened->GetCounts().tournamentSitIn, 1);
}

TEST_F(ModulesTest, TournamentLobbyIsPrefilledSynchronouslyAndOpensOnlyWhenKnown)
{
    // Unknown tournament: nothing opens, the join waits for the container.
    CPokerSharedPointer<CPokerOpenTournamentLobbyNotification> open(
        CPokerOpenTournamentLobbyNotification::Construct(EPN_OPEN_TOURNAMENT_LOBBY, EPM_UNKNOWN, 0));
    open->SetTournamentCode(42);
    open->SetClientTrackingID("t-9");
    EXPECT_TRUE(m_pHandler->HandleNotification(open));
    EXPECT_EQ(Made(EPM_TOURNAMENT_LOBBY, 42), nullptr);
    EXPECT_TRUE(m_pHandler->GetDataHolder()->HasJoinTournament(42));

    CPokerSharedPointer<CTournament> tournament(new CTournament);
    auto grid = std::make_unique<CTournamentGridInfo>();
    grid->SetDefaultTournamentName("Sunday");
    grid->SetStartDate(1700000000);
    grid->SetTournamentState(2);
    grid->SetLateRegistration(true);
    grid->SetLateRegistrationStatus(true);
    tournament->SetTournamentGridInfo(std::move(grid));
    m_pHandler->GetDataHolder()->SetTournament(42, tournament);

    EXPECT_TRUE(m_pHandler->ProcessGetAndOpenTournamentLobby(open));
    CTestTopModule* lobby = Made(EPM_TOURNAMENT_LOBBY, 42);
    ASSERT_NE(lobby, nullptr);
    ASSERT_GE(lobby->Ids().size(), 1u);
    EXPECT_EQ(lobby->Ids()[0], EPN_PRECREATE_TOURNAMENT_LOBBY);
    EXPECT_EQ(lobby->ThreadAt(0), std::this_thread::get_id());
    auto* precreate = dynamic_cast<CPrecreateTournamentLobbyNotification*>(lobby->At(0).get());
    ASSERT_NE(precreate, nullptr);
    EXPECT_EQ(precreate->GetClientTrackingID(), "t-9");
    EXPECT_EQ(precreate->GetTournamentType(), 2);
    EXPECT_EQ(precreate->GetTournamentState(), 100); // late registration running
    ASSERT_TRUE(lobby->WaitFor(3));
    EXPECT_EQ(lobby->Ids(), (std::vector<int>{EPN_PRECREATE_TOURNAMENT_LOBBY, EPN_CREATE_MODULE, EPN_SHOW_MODULE}));
}

TEST_F(ModulesTest, ClosedModuleIsAskedEveryPeriodAndDestroyedOnceReady)
{
    constexpr long long kPeriodMs = 60;
    m_pHandler->SetDestroyModuleIntervalMs(kPeriodMs);
    m_iNotReady = 3;
    AddTableRecord(5, -1);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 5);
    CTestTopModule* table = Made(EPM_CASH_TABLE, 5);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->WaitFor(4));

    const auto closedAt = CTestTopModule::Clock::now();
    m_pHandler->CloseModule(EPM_CASH_TABLE, 5);
    // Out of the registry and the positioner at once, hidden on this thread.
    EXPECT_FALSE(m_pHandler->GetModule(EPM_CASH_TABLE, 5));
    EXPECT_EQ(m_pHandler->GetTablePositioner().GetTablesCount(), 0u);
    const std::vector<int> afterClose = table->Ids();
    ASSERT_EQ(afterClose.back(), EPN_HIDE_MODULE);
    auto* hide = dynamic_cast<CHideModuleNotification*>(table->At(afterClose.size() - 1).get());
    ASSERT_NE(hide, nullptr);
    EXPECT_TRUE(hide->GetBeforeDestroy());
    EXPECT_EQ(table->ThreadAt(afterClose.size() - 1), std::this_thread::get_id());

    ASSERT_TRUE(WaitUntil([&] { return !Destroyed().empty(); }));
    const auto asks = table->ReadyAsks();
    ASSERT_EQ(asks.size(), 4u);
    // Each ask runs on a thread of its own, started when a period ran out: a
    // busy machine delays a start, so two asks may come closer together than
    // a period, but the n-th can never come before n whole periods passed.
    for (size_t i = 0; i < asks.size(); ++i) {
        EXPECT_GE(asks[i] - closedAt, std::chrono::milliseconds(kPeriodMs * static_cast<long long>(i + 1))) << i;
        if (i > 0)
            EXPECT_GE(asks[i], asks[i - 1]) << i;
    }
    EXPECT_EQ(table->Ids().back(), EPN_DESTROY_MODULE);
    EXPECT_EQ(Destroyed(), (std::vector<RIraviObject*>{table}));
    EXPECT_TRUE(WaitUntil([&] { return !m_pHandler->GetTimerWorker().IsDestroyModuleProcessorExist(); }));
    // Job ids count on and are never reused.
    EXPECT_EQ(m_pHandler->GetDestroyModuleId(), 2);
}

TEST_F(ModulesTest, ClosingTheLastTournamentLobbyFocusesTheLobbyOnlyWithoutTables)
{
    CTestTopModule* mainLobby = new CTestTopModule(EPM_LOBBY_WIDGET, 0);
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(mainLobby));
    m_pHandler->SubscribeForNotification(EPN_MAIN_LOBBY_FOCUS, EPM_LOBBY_WIDGET, 0);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 8);
    m_pHandler->CreateModule(EPM_TOURNAMENT_LOBBY, 1);
    m_pHandler->CreateModule(EPM_TOURNAMENT_LOBBY, 2);

    m_pHandler->CloseModule(EPM_TOURNAMENT_LOBBY, 1); // another lobby and a table remain
    m_pHandler->CloseModule(EPM_TOURNAMENT_LOBBY, 2); // a table remains
    m_pHandler->CloseModule(EPM_CASH_TABLE, 8);
    m_pHandler->CreateModule(EPM_TOURNAMENT_LOBBY, 3);
    m_pHandler->CloseModule(EPM_TOURNAMENT_LOBBY, 3); // the last window: focus
    m_pHandler->CloseModule(EPM_TOURNAMENT_LOBBY, 3); // not registered any more: nothing
    ASSERT_TRUE(mainLobby->WaitFor(2));
    PumpEvents(100);
    // Closing the table refreshed the balance pop-up first.
    EXPECT_EQ(mainLobby->Ids(), (std::vector<int>{EPN_OPEN_BALANCE_POPUP, EPN_MAIN_LOBBY_FOCUS}));
}

TEST_F(ModulesTest, DialogsArePlacedAgainstTheLobbyExceptTheCaptcha)
{
    auto dialogOf = [](int type) {
        CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
        dialog->SetDialogId(EPokerModules(type));
        return dialog;
    };
    std::vector<pokerRect_t> screens;
    const int primary = getDesktopInformation(screens);
    pokerPoint_t screenPosition;
    pokerSize_t screenSize;
    if (primary >= 0) {
        screenPosition = {screens[size_t(primary)].left, screens[size_t(primary)].top};
        screenSize = {screens[size_t(primary)].right - screens[size_t(primary)].left,
                      screens[size_t(primary)].bottom - screens[size_t(primary)].top};
    }

    // No lobby (the start made one; take it away): the primary screen.
    m_pHandler->UnregisterModule(EPM_LOBBY_WIDGET, 0);
    auto early = dialogOf(2033);
    m_pHandler->CalculateDialogPosition(early);
    EXPECT_EQ(early->GetParentPosition(), screenPosition);
    EXPECT_EQ(early->GetParentSize(), screenSize);

    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0,
                               CPokerSharedPointer<RIraviObject>(new CTestTopModule(EPM_LOBBY_WIDGET, 0)));
    auto common = dialogOf(2033);
    m_pHandler->CalculateDialogPosition(common);
    EXPECT_EQ(common->GetParentPosition(), (pokerPoint_t{40, 30}));
    EXPECT_EQ(common->GetParentSize(), (pokerSize_t{800, 600}));

    auto captcha = dialogOf(2114);
    m_pHandler->CalculateDialogPosition(captcha);
    EXPECT_EQ(captcha->GetParentPosition(), screenPosition);
    EXPECT_EQ(captcha->GetParentSize(), screenSize);
}

TEST_F(ModulesTest, ClosingAWatchedTableDropsItsHistoryASeatedOneKeepsIt)
{
    CTestTopModule* mainLobby = new CTestTopModule(EPM_LOBBY_WIDGET, 0);
    m_pHandler->RegisterModule(EPM_LOBBY_WIDGET, 0, CPokerSharedPointer<RIraviObject>(mainLobby));
    m_pHandler->SubscribeForNotification(EPN_TABLE_REMOVED_HH, EPM_LOBBY_WIDGET, 0);
    AddTableRecord(31, -1);
    AddTableRecord(32, 600);
    m_pHandler->GetDataHolder()->GetTable(31)->SetSeated(true);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 31);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 32);

    m_pHandler->CloseModule(EPM_CASH_TABLE, 31);
    m_pHandler->CloseModule(EPM_CASH_TABLE, 32);
    ASSERT_TRUE(mainLobby->WaitFor(3));
    PumpEvents(50);
    // Each close also refreshed the balance pop-up.
    ASSERT_EQ(mainLobby->Ids(), (std::vector<int>{EPN_OPEN_BALANCE_POPUP, EPN_TABLE_REMOVED_HH, EPN_OPEN_BALANCE_POPUP}));
    auto* removed = dynamic_cast<CTableRemovedHHNotification*>(mainLobby->At(1).get());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetTableCode(), 32);
    EXPECT_EQ(removed->GetTournamentCode(), 600);
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetTable(31)->IsSeated());
}
