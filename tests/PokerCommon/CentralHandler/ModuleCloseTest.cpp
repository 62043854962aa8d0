// What creating and closing top-level modules hands out and settles: the
// engine and common timer of a new module, tournament open-table counts,
// hand-history files, the waiting-list entry, the replayer table and the
// log-out message that holds the stop.
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/HandHistory/CHHReplayerHandler.h"
#include "PokerCommon/HandHistory/CHandHistoryManager.h"
#include "PokerCommon/Platform/CQtCustomTimer.h"
#include "PokerCommon/Protocol/QtTimers/CQtConnectedTimer.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/HandHistory/CTableRemovedHHNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/Tournament/CTournamentUpdateNotification.h"
#include "publisher/remove_wl_entry_request.pb.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestWait.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"

#include <QDir>
#include <QQmlApplicationEngine>

#include <algorithm>
#include <map>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

class ModuleCloseTest : public CPeerHandlerFixture
{
protected:
    void SetUp() override
    {
        CPeerHandlerFixture::SetUp();
        UseRecordingModuleFactory();
        m_pHandler->GetDataHolder()->SetMaxTablesCount(10);
        m_pHandler->SetDestroyModuleIntervalMs(20);
        m_pHandler->SetDestroyWaitStepMs(10);
    }
    CTestTopModule* RegisterTop(EPokerModules type, long long code)
    {
        auto* module = new CTestTopModule(type, static_cast<unsigned long long>(code), m_iNotReady);
        m_pHandler->RegisterModule(type, code, CPokerSharedPointer<RIraviObject>(module));
        m_keep.emplace_back(m_pHandler->GetModule(type, code));
        return module;
    }
    void AddTableRecord(long long code, long long tournamentCode, bool seated = false)
    {
        CPokerSharedPointer<CCashTable> table(new CCashTable);
        table->SetTableCode(code);
        table->SetTournamentCode(tournamentCode);
        table->SetSeated(seated);
        m_pHandler->GetDataHolder()->SetTable(code, table);
    }
    static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

};

} // namespace

TEST_F(ModuleCloseTest, NewModulesGetTheEngineTheLobbyAlsoTheCommonTimerWaitingWindowsNoTableCounts)
{
    ASSERT_NE(m_pHandler->GetQmlEngine(), nullptr);
    ASSERT_NE(m_pHandler->GetCommonTimer(), nullptr);
    InitiateAndSettle();
    AddTableRecord(40, -1);
    m_pHandler->CreateModule(EPM_LOBBY_WIDGET, 0);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 40);
    m_pHandler->CreateModule(EPM_FAST_FOLD_TABLE, 41);

    CTestTopModule* lobby = Made(EPM_LOBBY_WIDGET, 0);
    CTestTopModule* waiting = Made(EPM_FAST_FOLD_TABLE, 41);
    CTestTopModule* table = Made(EPM_CASH_TABLE, 40);
    ASSERT_TRUE(lobby && waiting && table);
    ASSERT_TRUE(lobby->WaitFor(2));
    ASSERT_TRUE(table->WaitFor(4));
    ASSERT_TRUE(waiting->WaitFor(4));

    auto createOf = [](CTestTopModule* module) -> CPokerCreateModuleNotification* {
        const std::vector<int> ids = module->Ids();
        const auto it = std::find(ids.begin(), ids.end(), int(EPN_CREATE_MODULE));
        return it == ids.end() ? nullptr
                               : dynamic_cast<CPokerCreateModuleNotification*>(module->At(size_t(it - ids.begin())).get());
    };
    struct SCase
    {
        CTestTopModule* module;
        bool withTimer;
    };
    for (const SCase& c : {SCase{lobby, true}, SCase{waiting, false}, SCase{table, false}}) {
        CPokerCreateModuleNotification* create = createOf(c.module);
        ASSERT_NE(create, nullptr);
        EXPECT_EQ(create->GetGuiEngine(), m_pHandler->GetQmlEngine());
        EXPECT_EQ(create->GetQtCommonTimer(),
                  c.withTimer ? static_cast<QTimer*>(m_pHandler->GetCommonTimer()->GetTimer()) : nullptr);
    }

    // Opening the waiting window refreshed the counts: the table hears of them, the waiting window never.
    EXPECT_TRUE(WaitUntil([&] { return Has(table->Ids(), EPN_OPENED_TABLES); }));
    PumpEvents(50);
    EXPECT_FALSE(Has(waiting->Ids(), EPN_OPENED_TABLES));
}

TEST_F(ModuleCloseTest, TournamentTableWindowsAreCountedPerTournamentAndRedrawTheTournament)
{
    InitiateAndSettle();
    CTestTopModule* lobby = RegisterTop(EPM_LOBBY_WIDGET, 0);
    m_pHandler->SubscribeForNotification(EPN_TOURNAMENT_UPDATE, EPM_LOBBY_WIDGET, 0);
    AddTableRecord(51, 900);
    AddTableRecord(52, 900);
    AddTableRecord(53, -1); // a cash table changes no count

    m_pHandler->CreateModule(EPM_CASH_TABLE, 51);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 52);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 53);
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetTournamentSelfRegistrationsData().GetOpenedTablesCount(900), 2);
    m_pHandler->CloseModule(EPM_CASH_TABLE, 51);
    m_pHandler->CloseModule(EPM_CASH_TABLE, 53);
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetTournamentSelfRegistrationsData().GetOpenedTablesCount(900), 1);

    ASSERT_TRUE(lobby->WaitFor(5));
    PumpEvents(50);
    // Each table close also refreshed the balance pop-up.
    ASSERT_EQ(lobby->Ids(), (std::vector<int>{EPN_TOURNAMENT_UPDATE, EPN_TOURNAMENT_UPDATE, EPN_TOURNAMENT_UPDATE,
                                              EPN_OPEN_BALANCE_POPUP, EPN_OPEN_BALANCE_POPUP}));
    auto* update = dynamic_cast<CTournamentUpdateNotification*>(lobby->At(2).get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetRequestId(), "MyTourneysForceUpdate");
    EXPECT_EQ(update->GetContainers(), (std::vector<long long>{900}));
}

TEST_F(ModuleCloseTest, ClosingAWatchedTableDeletesItsHandFilesASeatedTableKeepsThem)
{
    InitiateAndSettle();
    CTestTopModule* lobby = RegisterTop(EPM_LOBBY_WIDGET, 0);
    m_pHandler->SubscribeForNotification(EPN_TABLE_REMOVED_HH, EPM_LOBBY_WIDGET, 0);
    CHandHistoryManager& history = m_pHandler->GetHandHistoryManager();
    // Names that would leave the player's folder are refused.
    EXPECT_FALSE(history.CreateHistory("1700000000000", "../elsewhere"));
    EXPECT_FALSE(history.CreateHistory("..", "nick"));
    ASSERT_TRUE(history.CreateHistory("1700000000000", "nick"));
    ASSERT_TRUE(history.StoreHandHystory(61, 1001, 61, true, 0, {'a', 'b'}));
    ASSERT_TRUE(history.StoreHandHystory(62, 1002, 62, false, 0, {'c'}));
    const QString watched = QString::fromStdString(history.GetSessionFolder(61, 0));
    const QString seated = QString::fromStdString(history.GetSessionFolder(62, 0));
    ASSERT_TRUE(QFile::exists(watched + "/1001"));
    ASSERT_TRUE(QFile::exists(seated + "/1002"));
    EXPECT_EQ(QFileInfo(watched + "/1001").size(), 4 + 2);

    AddTableRecord(61, -1, false);
    AddTableRecord(62, -1, true);
    m_pHandler->GetDataHolder()->AddClosedTable(61);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 61);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 62);
    m_pHandler->CloseModule(EPM_CASH_TABLE, 61);
    m_pHandler->CloseModule(EPM_CASH_TABLE, 62);

    EXPECT_FALSE(QDir(watched).exists());
    EXPECT_TRUE(QFile::exists(seated + "/1002"));
    const auto tabs = history.GetAllTabs();
    EXPECT_EQ(tabs.count(61), 0u);
    EXPECT_EQ(tabs.count(62), 1u);
    EXPECT_FALSE(m_pHandler->GetDataHolder()->IsClosedTable(61));
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetTable(62)->IsSeated());

    ASSERT_TRUE(lobby->WaitFor(3));
    PumpEvents(50);
    // Each close also refreshed the balance pop-up.
    EXPECT_EQ(lobby->Ids(), (std::vector<int>{EPN_TABLE_REMOVED_HH, EPN_OPEN_BALANCE_POPUP, EPN_OPEN_BALANCE_POPUP}));
    auto* removed = dynamic_cast<CTableRemovedHHNotification*>(lobby->At(0).get());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetTableCode(), 61);
}

TEST_F(ModuleCloseTest, ClosingAWaitingListWindowFirstAsksTheServerToDropTheEntry)
{
    ASSERT_TRUE(StartConnected());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        CPokerSharedPointer<CCashTable> record(new CCashTable);
        record->SetTableCode(77);
        holder->SetWaitingTable(77, record);
    }
    m_pHandler->CreateModule(EPM_FAST_FOLD_TABLE, 77);
    CTestTopModule* window = Made(EPM_FAST_FOLD_TABLE, 77);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->WaitFor(4));
    EXPECT_EQ(m_pHandler->GetTablePositioner().GetTablesCount(), 1u);
    server.ClearRecord();

    m_pHandler->CloseModule(EPM_FAST_FOLD_TABLE, 77);
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetWaitingTable(77));
    EXPECT_EQ(m_pHandler->GetTablePositioner().GetTablesCount(), 0u);
    EXPECT_EQ(window->Ids().back(), EPN_HIDE_MODULE);

    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }));
    const SReceivedFrame& first = server.Frames().front();
    ASSERT_EQ(first.classId, 50057);
    generated::RemoveWLEntryRequest request;
    ASSERT_TRUE(request.ParseFromArray(first.payload.constData(), int(first.payload.size())));
    EXPECT_EQ(request.entry_id(), 77);
}

TEST_F(ModuleCloseTest, ClosingTheReplayerTableKeepsItsGeometryAndEndsTheReplayer)
{
    InitiateAndSettle();
    m_pHandler->SetHHReplayerHandler(std::make_unique<CHHReplayerHandler>(880));
    m_pHandler->CreateModule(EPM_HH_REPLAYER_MODULE, 880);
    ASSERT_NE(Made(EPM_HH_REPLAYER_MODULE, 880), nullptr);

    m_pHandler->CloseModule(EPM_HH_REPLAYER_MODULE, 880);
    EXPECT_EQ(m_pHandler->GetHHReplayerHandler(), nullptr);
    pokerPoint_t position;
    pokerSize_t size;
    m_pHandler->GetTablePositioner().GetReplayerTableGeometry(position, size);
    EXPECT_EQ(position, (pokerPoint_t{40, 30}));
    EXPECT_EQ(size, (pokerSize_t{800, 600}));
}

TEST_F(ModuleCloseTest, AStoredLogoutMessageHoldsTheStopUntilItsDialogIsClosed)
{
    ASSERT_TRUE(StartConnected());
    CTestTopModule* manager = RegisterTop(EPM_DIALOG_MANAGER, 0);
    m_pHandler->CreateModule(EPM_LOBBY_WIDGET, 0);
    m_pHandler->GetDataHolder()->GetLogInOutMessagesData().AddLogInOutMessage("logout", 0, "See you");

    EXPECT_TRUE(m_pHandler->HandleNotification(CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPN_STOP_COMMON_HANDLER, EPM_UNKNOWN, 0, "CStopCommonHandlerNotification"))));

    // The link is gone, the log-out message is shown and the client still runs.
    ASSERT_TRUE(WaitUntil([&] { return !server.HasClient(); }));
    EXPECT_EQ(server.ClassIds().back(), 60112);
    ASSERT_TRUE(manager->WaitFor(1));
    auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(manager->At(0).get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogId(), EPM_DIALOG_LOGOUT_MESSAGE);
    PumpEvents(100);
    EXPECT_TRUE(m_pHandler->IsClientThreadRunning());
    EXPECT_TRUE(m_pHandler->GetModule(EPM_DIALOG_MANAGER, 0));

    // The dialog's answer finishes the stop.
    EXPECT_TRUE(m_pHandler->HandleNotification(CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPokerNotifications(57), EPM_UNKNOWN, 0, "CLogoutMsgClosedNotification"))));
    EXPECT_FALSE(m_pHandler->GetModule(EPM_DIALOG_MANAGER, 0));
    EXPECT_TRUE(Has(manager->Ids(), EPN_HIDE_MODULE));
    EXPECT_TRUE(WaitUntil([&] { return !m_pHandler->IsClientThreadRunning(); }));
}

TEST_F(ModuleCloseTest, ALotterySitAndGoTableCountsOnlyOnceItsTournamentRuns)
{
    InitiateAndSettle();
    auto addTournament = [&](long long code, int srjType, int state) {
        CPokerSharedPointer<CTournament> tournament(new CTournament);
        auto grid = std::make_unique<CTournamentGridInfo>();
        grid->SetSrjType(srjType);
        grid->SetTournamentState(state);
        tournament->SetTournamentGridInfo(std::move(grid));
        m_pHandler->GetDataHolder()->SetTournament(code, tournament);
    };
    addTournament(700, 1, ETS_REGISTERING); // lottery, not started
    addTournament(701, 1, ETS_RUNNING);     // lottery, running
    addTournament(702, 0, ETS_REGISTERING); // not a lottery
    AddTableRecord(71, 700);
    AddTableRecord(72, 701);
    AddTableRecord(73, 702);
    AddTableRecord(74, 703); // tournament the store does not know
    for (long long code : {71, 72, 73, 74})
        m_pHandler->CreateModule(EPM_CASH_TABLE, code);

    int c[9] = {};
    m_pHandler->GetTablesCounts(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    EXPECT_EQ(c[3], 3); // tournament tables sitting in: all but the lottery that has not started
    EXPECT_EQ(c[5], 3);
}
