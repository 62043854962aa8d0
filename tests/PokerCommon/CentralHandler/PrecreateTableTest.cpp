// Table pre-creation through a registered recording module, with a TLS
// game-server peer where requests go to the wire.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "lobby/Styles/CTableThemesEditorDecoder.h"
#include "notifications/Table/CPrecreateTableNotification.h"
#include "notifications/Table/ECustomTableTypes.h"
#include "publisher/subscribe_container_request.pb.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestWait.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"
#include "tournament/Model/CTournamentPlayerRegistrations.h"

#include <atomic>
#include <gtest/gtest.h>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

class PrecreateTableTest : public CPeerHandlerFixture
{
protected:
    // A table record with a grid row (and a side panel when sideMin/Max >= 0).
    CPokerSharedPointer<CCashTable> AddTable(long long code, long long tournamentCode = -1, bool waiting = false)
    {
        CPokerSharedPointer<CCashTable> table(new CCashTable);
        table->SetTableCode(code);
        table->SetTournamentCode(tournamentCode);
        table->SetCashTableGridInfo(std::make_unique<CCashTableGridInfo>());
        CPDataHolder guard = m_pHandler->GetDataHolder();
        if (waiting)
            guard->SetWaitingTable(code, table);
        else
            guard->SetTable(code, table);
        return table;
    }
    CTournamentGridInfo& AddTournament(long long code)
    {
        CPokerSharedPointer<CTournament> tournament(new CTournament(code));
        tournament->CreateTournamentGridInfo();
        m_pHandler->GetDataHolder()->SetTournament(code, tournament);
        m_vecTournaments.push_back(tournament);
        return *tournament->GetTournamentGridInfo();
    }
    void EnableService(EPokerServices service, const std::string& properties = std::string())
    {
        SServiceData data;
        data.m_bEnabled = true;
        data.m_sProperties = properties;
        m_pHandler->GetDataHolder()->SetClientService(service, data);
    }
    // Pre-creates the table for a module registered for it and returns what
    // the module got, synchronously and on this thread.
    CPrecreateTableNotification* Precreate(long long code, EPokerModules type = EPM_CASH_TABLE, long long session = 0)
    {
        auto* module = new CTestTopModule(type, code);
        CPokerSharedPointer<RIraviObject> keep(module);
        m_pHandler->RegisterModule(type, code, keep);
        m_pHandler->PrecreateTable(type, code, session, 0, "track");
        m_pHandler->UnregisterModule(type, code);
        if (module->Ids().size() != 1 || module->ThreadAt(0) != std::this_thread::get_id()) {
            ADD_FAILURE() << "notifications received: " << module->Ids().size();
            return nullptr;
        }
        m_vecKeep.push_back(module->At(0));
        return dynamic_cast<CPrecreateTableNotification*>(module->At(0).get());
    }
    // Starts the handler against the peer and forgets what it wrote at start.
    void Connect()
    {
        ASSERT_TRUE(StartConnected());
        PumpEvents(50);
        server.ClearRecord();
    }
    std::vector<generated::SubscribeContainerRequest> Subscriptions()
    {
        return ReceivedByPeer<generated::SubscribeContainerRequest>(50013);
    }
    std::vector<CPokerSharedPointer<CTournament>> m_vecTournaments;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_vecKeep;
};

} // namespace

// Every id of the set is present; stored entries are handed over as stored.
TEST_F(PrecreateTableTest, RegulationUrlsFollowTheLoginState)
{
    {
        CPDataHolder guard = m_pHandler->GetDataHolder();
        UrlPacksById urls;
        urls["URLID_regulation_2_offline"] = {SUrlPack{1, "https://reg.example/2", "_blank"}};
        urls["gamstop"] = {SUrlPack{0, "https://gamstop.example", ""}, SUrlPack{1, "https://g2.example", ""}};
        urls["unrelated"] = {SUrlPack{0, "https://x.example", ""}};
        guard->SetUrls(urls);
    }
    struct Case { bool loggedIn; std::vector<std::string> ids; };
    const Case cases[] = {
        {false, {"URLID_regulation_1_offline", "URLID_regulation_2_offline", "URLID_regulation_3_offline",
                 "URLID_regulation_4_offline", "URLID_regulation_5_offline"}},
        {true, {"URLID_regulation_1_online", "URLID_regulation_2_online", "URLID_regulation_3_online",
                "URLID_regulation_4_online", "URLID_regulation_5_online", "gamstop", "uk_gambling_commission"}},
    };
    for (const Case& c : cases) {
        m_pHandler->GetDataHolder()->SetLoggedIn(c.loggedIn);
        const UrlPacksById result = m_pHandler->GetRegulationUrls();
        std::vector<std::string> ids;
        for (const auto& [id, packs] : result)
            ids.push_back(id);
        std::vector<std::string> expected = c.ids;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ids, expected) << c.loggedIn;
        if (!c.loggedIn) {
            ASSERT_EQ(result.at("URLID_regulation_2_offline").size(), 1u);
            EXPECT_EQ(result.at("URLID_regulation_2_offline")[0].m_sUrl, "https://reg.example/2");
            EXPECT_EQ(result.at("URLID_regulation_2_offline")[0].m_sTarget, "_blank");
            EXPECT_TRUE(result.at("URLID_regulation_1_offline").empty());
        } else {
            ASSERT_EQ(result.at("gamstop").size(), 2u);
            EXPECT_EQ(result.at("gamstop")[1].m_sUrl, "https://g2.example");
        }
    }
}

TEST_F(PrecreateTableTest, LoyaltyShortNameComesFromThePointsList)
{
    EXPECT_EQ(m_pHandler->GetLumtsShortName(), "AP");
    {
        CPDataHolder guard = m_pHandler->GetDataHolder();
        guard->GetPointsTypeData().ResetPointsTypeContainer();
        guard->GetPointsTypeData().PushBackPointsTypeElem({EBPT_STATUS_POINTS, "Status", "ST"});
    }
    EXPECT_EQ(m_pHandler->GetLumtsShortName(), "");
    m_pHandler->GetDataHolder()->GetPointsTypeData().PushBackPointsTypeElem({EBPT_AWARD_POINTS, "Lumits", "LM"});
    EXPECT_EQ(m_pHandler->GetLumtsShortName(), "LM");
}

TEST_F(PrecreateTableTest, SeatCountAndWaitingListWindow)
{
    AddTable(1, -1, true);                                  // waiting list, grid without seats
    AddTable(2, -1, true)->GetCashTableGridInfo()->SetSeatsCount(9);
    AddTable(3);                                            // cash table without seats
    struct Case { long long code; EPokerModules type; int maxPlayers; bool defined; };
    const Case cases[] = {
        {1, EPM_FAST_FOLD_TABLE, 6, false},
        {2, EPM_FAST_FOLD_TABLE, 9, true},
        {3, EPM_CASH_TABLE, -1, false},
    };
    for (const Case& c : cases) {
        CPrecreateTableNotification* n = Precreate(c.code, c.type);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetMaxPlayers(), c.maxPlayers) << c.code;
        EXPECT_EQ(n->GetSeatsNumberDefined(), c.defined) << c.code;
        EXPECT_EQ(n->GetWaitingTableFlag(), c.type == EPM_FAST_FOLD_TABLE);
    }
    // Without a record only the player's fields travel.
    m_pHandler->GetDataHolder()->SetNickname("Ann");
    CPrecreateTableNotification* n = Precreate(404);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetNickName(), "Ann");
    EXPECT_EQ(n->GetTournamentCode(), -1);
    EXPECT_EQ(n->GetMaxPlayers(), -1);
}

TEST_F(PrecreateTableTest, BuyInLimitsPreferTheSidePanel)
{
    struct Case { long long sideMin, sideMax; bool side; long long expMin, expMax; };
    const Case cases[] = {
        {0, 0, true, 100, 1000},
        {0, 500, true, 100, 500},
        {200, 0, true, 200, 1000},
        {200, 800, true, 200, 800},
        {0, 0, false, 100, 1000},
    };
    long long code = 10;
    for (const Case& c : cases) {
        CPokerSharedPointer<CCashTable> table = AddTable(++code);
        table->GetCashTableGridInfo()->SetMinChips(100);
        table->GetCashTableGridInfo()->SetMaxChips(1000);
        if (c.side) {
            auto side = std::make_unique<CCashTableSideInfo>();
            side->SetMinBuyIn(c.sideMin);
            side->SetMaxBuyIn(c.sideMax);
            table->SetCashTableSideInfo(std::move(side));
        }
        CPrecreateTableNotification* n = Precreate(code);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetMinBuyIn(), c.expMin) << c.sideMin << "/" << c.sideMax;
        EXPECT_EQ(n->GetMaxBuyIn(), c.expMax) << c.sideMin << "/" << c.sideMax;
    }
}

// The grid, the record and the store reach their fields; a fast-fold table
// is filed under its room, and a saved ticket is handed out once.
TEST_F(PrecreateTableTest, CashTableFieldsFastFoldRoomAndSavedTicket)
{
    CPokerSharedPointer<CCashTable> table = AddTable(21);
    table->SetSpeedRoomCode(500);
    table->SetGamingContext(0x24);
    table->SetTicketCurrency("EUR");
    CCashTableGridInfo& grid = *table->GetCashTableGridInfo();
    grid.SetGameType(1);
    grid.SetBetType(2);
    grid.SetSmallBlind(50);
    grid.SetBigBlind(100);
    grid.SetSeatsCount(6);
    grid.SetRealMode(true);
    grid.SetSpeedMode(true);
    grid.SetTableName("Blitz");
    grid.SetCommonGroup(77);
    CPokerSharedPointer<CCashTable> room = AddTable(500);
    room->GetCashTableGridInfo()->SetMaxEntries(4);
    {
        CPDataHolder guard = m_pHandler->GetDataHolder();
        guard->AddTicketSelectedForTable(9001, 500); // fast-fold: kept under the room
        guard->GetFavoritesData().AddFavoritesGames(1, 77, EContainerType(5));
        guard->SetSpeedTableRestoreSession(31, false);
        SServerTime time;
        time.m_llTimeDiff = 5;
        time.m_llTimeAdjust = 3600;
        guard->SetServerTime(time);
    }
    EnableService(EPS_GLOBAL_SIT_OUT);
    CPrecreateTableNotification* n = Precreate(21, EPM_CASH_TABLE, 31);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetTableName(), "Blitz");
    EXPECT_EQ(n->GetTableGametype(), 1);
    EXPECT_EQ(n->GetTableBetType(), 2);
    EXPECT_EQ(n->GetSmalBllind(), 50);
    EXPECT_EQ(n->GetBigBlind(), 100);
    EXPECT_FALSE(n->GetIsFunTable());
    EXPECT_TRUE(n->IsSpeedMode());
    EXPECT_FALSE(n->GetIsGlobalSitOutActivated()); // fast-fold tables never
    EXPECT_TRUE(n->GetIsFavorites());
    EXPECT_FALSE(n->GetSpeedTableRestoreSession());
    EXPECT_EQ(n->GetMaxEntries(), 4);
    EXPECT_EQ(n->GetGamingContext(), 0x24);
    EXPECT_EQ(n->GetTicketCurrency(), "EUR");
    EXPECT_EQ(n->GetTimeOffset(), 3605);
    EXPECT_EQ(n->GetTicketIdToUse(), 9001);
    std::set<long long> tables;
    m_pHandler->GetDataHolder()->GetSpeedTablesByRoomCode(500, tables);
    EXPECT_EQ(tables, std::set<long long>{21});

    n = Precreate(21, EPM_CASH_TABLE, 31);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetTicketIdToUse(), -1);

    // A plain cash table gets the global sit-out, a tournament table does not.
    grid.SetSpeedMode(false);
    n = Precreate(21);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->GetIsGlobalSitOutActivated());
}

TEST_F(PrecreateTableTest, RememberedBuyInFollowsThePoolKey)
{
    CCashTableGridInfo& grid = *AddTable(31)->GetCashTableGridInfo();
    grid.SetGameType(1);
    grid.SetBetType(2);
    grid.SetSmallBlind(50);
    grid.SetBigBlind(100);
    grid.SetSeatsCount(6);
    EXPECT_EQ(m_pHandler->GenerateTablePoolKey(31, false), "11506");
    CCashTableGridInfo& limit = *AddTable(32)->GetCashTableGridInfo();
    limit.SetGameType(5);
    limit.SetBetType(0);
    limit.SetMinBet(20);
    limit.SetMaxBet(40);
    limit.SetSmallBlind(10);
    limit.SetBigBlind(20);
    limit.SetSeatsCount(8);
    EXPECT_EQ(m_pHandler->GenerateTablePoolKey(32, false), "5608");

    struct Case { const char* json; long long saved; bool remember; };
    const Case cases[] = {
        {R"([{"code":"5608","m_llSavedBuyIn":"1","m_bRememberBuyIn":"true"},)"
         R"({"code":"11506","m_llSavedBuyIn":"2500","m_bRememberBuyIn":"true"}])", 2500, true},
        {R"([{"code":"11506","m_llSavedBuyIn":"700","m_bRememberBuyIn":"yes"}])", 700, false},
        {R"([{"code":"11506","m_llSavedBuyIn":"abc","m_bRememberBuyIn":"true"}])", 0, true},
        {R"([{"code":"999","m_llSavedBuyIn":"2500","m_bRememberBuyIn":"true"}])", 0, false},
        {nullptr, 0, false},
    };
    for (const Case& c : cases) {
        CCommonSettingsData& settings = m_pHandler->GetDataHolder()->GetSettingsData();
        if (c.json)
            settings.SetSetting("table_json_data", c.json);
        else
            settings.SetSettingsMap({});
        CPrecreateTableNotification* n = Precreate(31);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetSavedBuyIn(), c.saved) << (c.json ? c.json : "none");
        EXPECT_EQ(n->GetRememberBuyIn(), c.remember) << (c.json ? c.json : "none");
    }
}

TEST_F(PrecreateTableTest, TournamentTableStructureAndEntry)
{
    CTournamentGridInfo& grid = AddTournament(9);
    grid.SetSrjType(2);
    grid.SetBuyIn(1000);
    grid.SetBuyInFee(100);
    grid.SetKnockOutFee(10);
    grid.SetJackPotFee(1);
    grid.SetMode(true);
    grid.SetStartType(0);
    AddTable(41, 9);
    AddTable(42, 9);

    CPrecreateTableNotification* n = Precreate(41);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetTournamentCode(), 9);
    EXPECT_EQ(n->GetTournamentBuyIn(), 1111);
    EXPECT_EQ(n->GetSRJType(), 2);               // service 41 off: wild stays wild
    EXPECT_EQ(n->GetRebuyAddonInfoDialogMask(), 15);
    EXPECT_FALSE(n->GetIsFunTable());
    EXPECT_TRUE(n->GetIsPKOTournament());

    EnableService(EPS_ENABLE_SATELLITE_KALVIRA_VISUALS);
    // The entry's remembered mask, under its registration code.
    m_pHandler->GetDataHolder()->SetSavedInnerTablePoolSettings("77", {"m_eRebuyAddonInfoDialogMask", "3"}, false);
    n = Precreate(42, EPM_CASH_TABLE, 77);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetSRJType(), 1);
    EXPECT_EQ(n->GetRebuyAddonInfoDialogMask(), 3);
    EXPECT_EQ(n->GetRegistrationCode(), 77);
    // The tournament now knows both tables.
    EXPECT_NE(m_vecTournaments[0]->GetTournamentTable(41), nullptr);
    EXPECT_NE(m_vecTournaments[0]->GetTournamentTable(42), nullptr);
}

TEST_F(PrecreateTableTest, FirstTournamentTableSubscribesToTheTournamentOnce)
{
    Connect();
    AddTournament(9);
    AddTable(51, 9);
    AddTable(52, 9);
    ASSERT_NE(Precreate(51), nullptr);
    ASSERT_NE(Precreate(52), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !Subscriptions().empty(); }));
    PumpEvents(100);
    const auto subscriptions = Subscriptions();
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0].subscription_type(), 15);
    EXPECT_EQ(subscriptions[0].container_type(), 1);
    ASSERT_EQ(subscriptions[0].container_ids_list_size(), 1);
    EXPECT_EQ(subscriptions[0].container_ids_list(0), 9);

    CPDataHolder guard = m_pHandler->GetDataHolder();
    const std::string requestId = guard->GetTournamentSubscription(9);
    EXPECT_EQ(subscriptions[0].request_id(), requestId);
    SActiveSubscription active;
    ASSERT_TRUE(guard->GetActiveSubscriptions().GetActiveSubscription(requestId, active));
    EXPECT_EQ(active.m_eType, EAST_OTHER);
    EXPECT_TRUE(active.m_pUnsubscribeRequest);
    EXPECT_TRUE(guard->IsRequestIdToClearTourPlayers(requestId));
    std::set<long long> tables;
    guard->GetTournamentSubscribedTables(9, tables);
    EXPECT_EQ(tables, (std::set<long long>{51, 52}));
}

namespace {

// Tries to take the store's lock from another thread while it is notified.
class CLockProbeModule : public CTestTopModule
{
public:
    CLockProbeModule(CCommonHandler* handler, long long code) : CTestTopModule(EPM_CASH_TABLE, code), m_pHandler(handler) {}
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override
    {
        std::thread other([this] {
            CPDataHolder guard = m_pHandler->GetDataHolder();
            m_bOtherGotLock = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_bLockedDuringDelivery = !m_bOtherGotLock;
        // The lock is recursive: the window may read the store again.
        m_bReentered = m_pHandler->GetDataHolder().OwnsLock();
        CTestTopModule::Notify(p, toParent);
        m_pOther = std::move(other);
    }
    CCommonHandler* m_pHandler;
    std::thread m_pOther;
    std::atomic<bool> m_bOtherGotLock{false};
    bool m_bLockedDuringDelivery = false;
    bool m_bReentered = false;
};

} // namespace

TEST_F(PrecreateTableTest, StoreStaysLockedDuringDelivery)
{
    AddTable(61);
    auto* module = new CLockProbeModule(m_pHandler, 61);
    CPokerSharedPointer<RIraviObject> keep(module);
    m_pHandler->RegisterModule(EPM_CASH_TABLE, 61, keep);
    m_pHandler->PrecreateTable(EPM_CASH_TABLE, 61, 0, 0, "");
    module->m_pOther.join();
    m_pHandler->UnregisterModule(EPM_CASH_TABLE, 61);
    EXPECT_TRUE(module->m_bLockedDuringDelivery);
    EXPECT_TRUE(module->m_bReentered);
    EXPECT_TRUE(module->m_bOtherGotLock);
}

TEST_F(PrecreateTableTest, ThemeEditorChoicesAndSettingsThemes)
{
    AddTable(71);
    CCommonSettingsData& settings = m_pHandler->GetDataHolder()->GetSettingsData();
    settings.SetSetting("TableThemeEditorCashTables", "felt=7;background=3;");
    settings.SetSetting("TableThemeUVOCash", "blue");
    settings.SetSetting("IsEditorThemeCash", "true");
    settings.SetSetting("TableThemeUVOKO", "red");
    settings.SetSetting("TableThemeUVOMonteCarlo", "ignored"); // no settings kind
    CPrecreateTableNotification* n = Precreate(71);
    ASSERT_NE(n, nullptr);
    const STableThemeEditorTableData& editor = n->GetTableThemeEditorData();
    EXPECT_EQ(editor.m_eTableType, ETTET_CASH_TABLES);
    EXPECT_EQ(editor.m_iBackground, 3);
    EXPECT_EQ(editor.m_iPattern, -1);
    EXPECT_EQ(editor.m_iFelt, 7);
    EXPECT_EQ(editor.m_sTheme, "blue");
    EXPECT_TRUE(editor.m_bIsEditor);
    EXPECT_EQ(n->GetSettingsThemes(), (std::map<ETableStyleType, std::string>{{ETST_CASH, "blue"}, {ETST_KO, "red"}}));
}

TEST_F(PrecreateTableTest, CustomAvatarCodes)
{
    struct Case { int index; int code; int type; int expected; };
    const Case cases[] = {
        {1, 5, ECTT_VALLORIN, 2000}, {3, 5, ECTT_VALLORIN, 2001}, {5, 5, ECTT_VALLORIN, 2002},
        {7, 5, ECTT_VALLORIN, 2003}, {9, 5, ECTT_VALLORIN, 2004}, {2, 5, ECTT_VALLORIN, 5},
        {3, 5, ECTT_ZEMRA, 1000},    {6, 5, ECTT_ZEMRA, 1001},    {10, 5, ECTT_ZEMRA, 1002},
        {1, 5, ECTT_ZEMRA, 5},       {3, 5, ECTT_NONE, 5},        {1, 8, 4, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCommonHandler::CheckForCustomAvatarCode(c.index, c.code, ECustomTableTypes(c.type)), c.expected)
            << c.index << " " << c.type;
}

TEST_F(PrecreateTableTest, ThemeEditorTypeOfTables)
{
    AddTable(81);                                              // cash
    AddTable(82)->GetCashTableGridInfo()->SetSpeedMode(true);  // fast-fold
    AddTable(83)->SetCashTableGridInfo(nullptr);               // no grid
    AddTable(84, -1, true);                                    // waiting list only
    AddTable(85, 700);                                         // tournament unknown
    AddTournament(701).SetStartType(0);
    AddTable(86, 701);
    AddTournament(702).SetStartType(1);
    AddTable(87, 702);
    CTournamentGridInfo& ko = AddTournament(703);
    ko.SetStartType(1);
    ko.SetKnockOutFee(50);
    AddTable(88, 703);
    CTournamentGridInfo& mystery = AddTournament(704);
    mystery.SetStartType(0);
    mystery.SetKnockOutFee(50);
    mystery.SetIsMysteryBountyTournament(true);
    AddTable(89, 704);
    AddTournament(705).SetStartType(2);
    AddTable(90, 705);
    struct Case { long long code; int expected; };
    const Case cases[] = {{81, 0}, {82, 1}, {83, -1}, {84, 0}, {85, 2}, {86, 3}, {87, 2}, {88, 4},
                          {89, 3}, {90, -1}, {999, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(m_pHandler->GetTableThemeEditorType(c.code), c.expected) << c.code;
}

TEST_F(PrecreateTableTest, SpeedPokerTypeFromServiceConfiguration)
{
    struct Case { const char* properties; int expected; };
    const Case cases[] = {
        {R"([{"key":"type","value":"1"}])", 1},
        {R"([{"key":"other","value":"1"},{"key":"type","value":"0"}])", 0},
        {R"([{"key":"type","value":"2"}])", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EnableService(EPS_SPEED_TYPE, c.properties);
        EXPECT_EQ(m_pHandler->GetSpeedPokerTypeFromConfiguration(), c.expected) << c.properties;
    }
}
