// Money in play over open table windows and tournament entries, tickets held
// by tables, and the balance notifications the lobby gets.
#include "PokerCommon/DataStore/CCashTable.h"
#include "notifications/Balances/COpenBalancePopupNotification.h"
#include "notifications/Balances/CPlayerBalanceNotification.h"
#include "notifications/Balances/CPokerTicketsUpdateNotification.h"
#include "notifications/GamesTab/CPokerGamesTabRequestQSSideInfo.h"
#include "notifications/GamesTab/CPokerGamesTabSideInfoReceive.h"
#include "notifications/GamesTab/CPokerGamesTabUpdateData.h"
#include "notifications/Table/CPokerReadDataFromTable.h"
#include "notifications/Table/CPokerTableBalanceReadData.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/support/TestWait.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"

#include <algorithm>
#include <string>

namespace {

// What a table window answers about the player's money on it.
struct STableAnswer
{
    long long chips = 0;
    double rate = 1.0;
    bool tournament = false;
    bool fun = false;
    long long ticket = 0;
    long long session = -1;
};

class CBalanceTableModule : public CTestTopModule
{
public:
    CBalanceTableModule(EPokerModules type, long long code, const STableAnswer& answer)
        : CTestTopModule(type, static_cast<unsigned long long>(code)), m_Answer(answer)
    {
    }
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        if (auto* balance = dynamic_cast<CPokerTableBalanceReadData*>(p.get())) {
            balance->SetFunTable(m_Answer.fun);
            balance->SetCurrentChips(m_Answer.chips);
            balance->SetCurrency("EUR");
            balance->SetCurrencyRate(m_Answer.rate);
            balance->SetTournamentTable(m_Answer.tournament);
            balance->SetTicketId(m_Answer.ticket);
            balance->SetSessionCode(m_Answer.session);
        } else if (auto* table = dynamic_cast<CPokerReadDataFromTable*>(p.get())) {
            table->SetSessionCode(m_Answer.session);
        } else {
            CTestTopModule::ReadData(p);
        }
    }

private:
    STableAnswer m_Answer;
};

class MoneyInPlayTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        m_pHandler->SetModuleFactoryForTests(nullptr, [](RIraviObject*) {});
        m_pHandler->SetDestroyModuleIntervalMs(20);
        m_pHandler->SetDestroyWaitStepMs(10);
    }
    void TearDown() override
    {
        CHandlerFixture::TearDown();
        PumpEvents(20);
    }

    CTestTopModule* Register(EPokerModules type, long long code, const STableAnswer& answer = {})
    {
        auto* module = new CBalanceTableModule(type, code, answer);
        m_pHandler->RegisterModule(type, code, CPokerSharedPointer<RIraviObject>(module));
        m_keep.emplace_back(m_pHandler->GetModule(type, code));
        return module;
    }
    // A lobby that hears the balance, tickets and games-tab notifications.
    CTestTopModule* Lobby()
    {
        // Settled first: the start's own lobby hears nothing more once replaced.
        InitiateAndSettle();
        CTestTopModule* lobby = Register(EPM_LOBBY_WIDGET, 0);
        for (EPokerNotifications id : {EPN_PLAYER_BALANCE, EPN_TICKETS_UPDATE, EPN_GAMES_TAB_UPDATE_DATA,
                                       EPN_GAMES_TAB_SIDE_INFO_RECEIVE, EPN_GAMES_TAB_REQUEST_QS_SIDE_INFO})
            m_pHandler->SubscribeForNotification(id, EPM_LOBBY_WIDGET, 0);
        return lobby;
    }
    CPokerSharedPointer<STicketData> AddTicket(long long id, int status, long long amount, const std::string& name = "t")
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        CPokerSharedPointer<STicketData> ticket = holder->CreateTicket(id);
        ticket->m_iStatus = status;
        ticket->m_llCurrentAmount = amount;
        ticket->m_sName = name;
        ticket->m_sCurrency = "EUR";
        return ticket;
    }
    // The notifications of one id the module got, in arrival order.
    template <class T>
    static std::vector<T*> Received(CTestTopModule* module, EPokerNotifications id)
    {
        std::vector<T*> found;
        const std::vector<int> ids = module->Ids();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == int(id))
                found.push_back(dynamic_cast<T*>(module->At(i).get()));
        return found;
    }

    std::vector<CPokerSharedPointer<RIraviObject>> m_keep;
};

TEST_F(MoneyInPlayTest, TableMoneyInPlayConvertsRealTablesKeepsPlayMoneyAndLeavesTournamentAndTicketTablesOut)
{
    CTestTopModule* lobby = Lobby();
    CPokerSharedPointer<STicketData> ticket = AddTicket(9, 1, 5000);
    struct SCase
    {
        long long code;
        STableAnswer answer;
    };
    const SCase tables[] = {
        {1, {1000, 2.0}},                        // 500
        {2, {1001, 2.0}},                        // 500.5 -> 501
        {3, {2001, 20.0}},                       // 100.05 -> 101: any fraction raises
        {4, {700, 3.0, false, true}},            // play money, never converted
        {5, {9000, 1.0, true}},                  // tournament table
        {6, {300, 1.0, false, false, 9, 77}},    // paid by ticket 9
        {7, {450, 0.0}},                         // a table without a rate counts its chips as they are
    };
    for (const SCase& c : tables)
        Register(EPM_CASH_TABLE, c.code, c.answer);
    // Other windows are never asked.
    Register(EPM_TOURNAMENT_LOBBY, 8, {100000, 1.0});

    m_pHandler->UpdateTotalTableMoneyInPlay();
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_EQ(holder->GetTableRealMoneyInPlay(), 500 + 501 + 101 + 450);
        EXPECT_EQ(holder->GetFunMoneyInPlay(), 700);
        EXPECT_EQ(ticket->m_mapInPlaySessions, (std::map<long long, long long>{{77, 300}}));
        EXPECT_TRUE(ticket->m_bInPlay);
    }
    // The ticket now in use is announced with the counts and its row.
    ASSERT_TRUE(lobby->WaitFor(1));
    auto updates = Received<CPokerTicketsUpdateNotification>(lobby, EPN_TICKETS_UPDATE);
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_NE(updates[0], nullptr);
    EXPECT_EQ(updates[0]->GetTableTicketCount(), 1);
    ASSERT_EQ(updates[0]->GetTicketsData().size(), 1u);
    EXPECT_EQ(updates[0]->GetTicketsData()[0].llCode, 9);
    EXPECT_EQ(updates[0]->GetTicketsData()[0].iStatus, 7); // active and in use
}

TEST_F(MoneyInPlayTest, TicketStaysInUseUntilItsLastTableReleasesItAndUnknownTicketsAreIgnored)
{
    CTestTopModule* lobby = Lobby();
    CPokerSharedPointer<STicketData> ticket = AddTicket(4, 1, 2000);
    m_pHandler->UpdateTicketAmountInPlayOnTable(4, 10, 500);
    m_pHandler->UpdateTicketAmountInPlayOnTable(4, 11, 700);
    m_pHandler->UpdateTicketAmountInPlayOnTable(99, 12, 700);
    m_pHandler->UpdateTicketAmountInPlayOnTable(4, 10, 0); // busted at one table
    EXPECT_TRUE(ticket->m_bInPlay);
    EXPECT_EQ(ticket->m_mapInPlaySessions, (std::map<long long, long long>{{11, 700}}));
    m_pHandler->UpdateTicketAmountInPlayOnTable(4, 11, 0);
    EXPECT_FALSE(ticket->m_bInPlay);
    EXPECT_TRUE(ticket->m_mapInPlaySessions.empty());
    // Two uses and the last release are announced; the partial release and the unknown ticket are not.
    ASSERT_TRUE(lobby->WaitFor(3));
    PumpEvents(50);
    EXPECT_EQ(Received<CPokerTicketsUpdateNotification>(lobby, EPN_TICKETS_UPDATE).size(), 3u);
}

TEST_F(MoneyInPlayTest, ClosingATicketTableReleasesItsSessionAndRecomputesTheBalances)
{
    CTestTopModule* lobby = Lobby();
    CPokerSharedPointer<STicketData> ticket = AddTicket(4, 1, 2000);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        ticket->m_mapInPlaySessions = {{77, 300}, {88, 100}};
        ticket->m_bInPlay = true;
        holder->SetRealBalance(10000);
    }
    Register(EPM_CASH_TABLE, 21, {300, 1.0, false, false, 4, 77});
    Register(EPM_CASH_TABLE, 22, {100, 1.0, false, false, 4, 88});
    Register(EPM_CASH_TABLE, 23, {2500, 1.0});
    Register(EPM_CASH_TABLE, 24, {1500, 1.0});

    m_pHandler->CloseModule(EPM_CASH_TABLE, 21);
    EXPECT_EQ(ticket->m_mapInPlaySessions, (std::map<long long, long long>{{88, 100}}));
    EXPECT_TRUE(ticket->m_bInPlay);
    m_pHandler->CloseModule(EPM_CASH_TABLE, 24);
    m_pHandler->CloseModule(EPM_CASH_TABLE, 22);
    EXPECT_TRUE(ticket->m_mapInPlaySessions.empty());
    EXPECT_FALSE(ticket->m_bInPlay);
    EXPECT_EQ(m_pHandler->GetDataHolder()->GetTableRealMoneyInPlay(), 2500);

    // Each close sent the balance and refreshed the pop-up with what is left.
    ASSERT_TRUE(WaitUntil([&] { return Received<CPlayerBalanceNotification>(lobby, EPN_PLAYER_BALANCE).size() == 3; }));
    ASSERT_TRUE(WaitUntil([&] { return Received<COpenBalancePopupNotification>(lobby, EPN_OPEN_BALANCE_POPUP).size() == 3; }));
    const auto balances = Received<CPlayerBalanceNotification>(lobby, EPN_PLAYER_BALANCE);
    const auto popups = Received<COpenBalancePopupNotification>(lobby, EPN_OPEN_BALANCE_POPUP);
    const long long expectedTable[] = {2500 + 1500, 2500, 2500};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(balances[i], nullptr);
        ASSERT_NE(popups[i], nullptr);
        EXPECT_EQ(balances[i]->GetTableRealMoneyInPlay(), expectedTable[i]) << i;
        EXPECT_EQ(popups[i]->GetRealMoneyInPlay(), expectedTable[i]) << i;
        EXPECT_EQ(popups[i]->GetAvailableRealMoney(), 10000);
        EXPECT_FALSE(popups[i]->ShouldOpenPopUp());
    }
    // Ticket 4 held 300 and 100, then 100 after the first close (chips of
    // table 22 re-recorded), then nothing.
    EXPECT_EQ(balances[0]->GetTicketsInPlayBalance(), 100);
    EXPECT_EQ(balances[2]->GetTicketsInPlayBalance(), 0);
    EXPECT_EQ(balances[2]->GetTicketsAvailableBalance(), 2000);
}

TEST_F(MoneyInPlayTest, TournamentMoneyInPlayCountsOnlyTournamentsNotStartedConvertingOtherCurrencies)
{
    struct SEntry
    {
        long long code;
        int method;
        double rate;
    };
    struct STour
    {
        long long code;
        bool grid;
        int state;
        int srjType;
        bool real;
        std::string currency;
        long long buyIn, fee, knockOut, jackpot;
        std::vector<SEntry> entries;
    };
    const std::vector<STour> tournaments = {
        // wallet currency, two re-entries: one entry's cost
        {1, true, 1, 0, true, "USD", 1000, 100, 50, 10, {{11, 0, 1.0}, {12, 0, 1.0}}},
        // other currency: each entry converted and rounded up
        {2, true, 0, 0, true, "EUR", 1000, 0, 0, 0, {{21, 0, 0.9}, {22, 0, 0.8}}},
        // gathering still counts
        {3, true, 7, 0, true, "USD", 200, 0, 0, 0, {{31, 0, 1.0}}},
        // running: nothing
        {4, true, 2, 0, true, "USD", 5000, 0, 0, 0, {{41, 0, 1.0}}},
        // lottery sit-and-go created but not running: counts, as play money
        {5, true, 9, 1, false, "USD", 300, 20, 0, 0, {{51, 0, 1.0}}},
        // lottery sit-and-go finished: nothing
        {6, true, 3, 1, false, "USD", 300, 0, 0, 0, {{61, 0, 1.0}}},
        // paid with points only: not a cash registration
        {7, true, 1, 0, true, "USD", 800, 0, 0, 0, {{71, 1, 1.0}}},
        // no grid record: skipped
        {8, false, 1, 0, true, "USD", 900, 0, 0, 0, {{81, 0, 1.0}}},
    };
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetWalletCurrency("USD");
        for (const STour& t : tournaments) {
            CPokerSharedPointer<CTournament> tournament(new CTournament(t.code));
            if (t.grid) {
                tournament->CreateTournamentGridInfo();
                CTournamentGridInfo* grid = tournament->GetTournamentGridInfo();
                grid->SetTournamentState(t.state);
                grid->SetSrjType(t.srjType);
                grid->SetMode(t.real);
                grid->SetCurrency(t.currency);
                grid->SetBuyIn(t.buyIn);
                grid->SetBuyInFee(t.fee);
                grid->SetKnockOutFee(t.knockOut);
                grid->SetJackPotFee(t.jackpot);
            }
            holder->SetTournament(t.code, tournament);
            CTournamentPlayerRegistrations& registrations = holder->GetTournamentSelfRegistrationsData();
            for (const SEntry& e : t.entries) {
                ITournamentSelfEntry* entry = registrations.CreateTournamentSelfRegistration(e.code);
                entry->SetSelfEntryRegMethod(e.method);
                entry->SetCurrencyRate(e.rate);
                registrations.AddOrUpdateTournamentRegistration(t.code, entry);
            }
        }
    }
    m_pHandler->UpdateTotalTournamentMoneyInPlay();
    CPDataHolder holder = m_pHandler->GetDataHolder();
    // 1160 + (1000/0.9 -> 1112) + (1000/0.8 = 1250) + 200
    EXPECT_EQ(holder->GetTournamentRealMoneyInPlay(), 1160 + 1112 + 1250 + 200);
    EXPECT_EQ(holder->GetFunMoneyInPlay(), 320);
}

TEST_F(MoneyInPlayTest, LobbyBalanceCarriesTheStoreTicketSumsAndThePopupRows)
{
    CTestTopModule* lobby = Lobby();
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetRealBalance(12345);
        holder->SetTournamentMoneyBalance(222);
        holder->SetFunBalance(50000);
        holder->SetBalancePointsTotal(EBPT_AWARD_POINTS, 77);
        holder->SetBalancePointsTotal(EBPT_COINS, 88);
        holder->SetTableRealMoneyInPlay(1000);
        holder->SetTableFunMoneyInPlay(300);
        holder->SetTournFunMoneyInPlay(20);
        holder->SetTournamentRealMoneyInPlay(400);
        holder->SetWalletCurrency("GBP");
        holder->SetCurrencyRate(1.25);
        holder->GetPointsTypeData().PushBackPointsTypeElem({EBPT_COINS, "Gold Coins", "GC"});
        SServiceData service;
        service.m_bEnabled = true;
        holder->SetClientService(EPS_ALLOW_CASH_TICKET_BUYIN, service);
    }
    AddTicket(30, 1, 1500, "B")->m_mapInPlaySessions = {{5, 200}, {6, 300}};
    AddTicket(20, 1, 700, "A");
    AddTicket(40, 4, 9999, "declined"); // not active: counted nowhere

    m_pHandler->UpdateLobbyBalanceInfo();
    ASSERT_TRUE(WaitUntil([&] {
        return !Received<CPlayerBalanceNotification>(lobby, EPN_PLAYER_BALANCE).empty() &&
               !Received<COpenBalancePopupNotification>(lobby, EPN_OPEN_BALANCE_POPUP).empty();
    }));
    CPlayerBalanceNotification* balance = Received<CPlayerBalanceNotification>(lobby, EPN_PLAYER_BALANCE)[0];
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->GetRealBalance(), 12345);
    EXPECT_EQ(balance->GetTournamentMoneyBalance(), 222);
    EXPECT_EQ(balance->GetFunBalance(), 50000);
    EXPECT_EQ(balance->GetPointsBalance(), 77);
    EXPECT_EQ(balance->GetCoinsBalance(), 88);
    EXPECT_EQ(balance->GetTableRealMoneyInPlay(), 1000);
    EXPECT_EQ(balance->GetFunMoneyInPlay(), 320);
    EXPECT_EQ(balance->GetTournamentRealMoneyInPlay(), 400);
    EXPECT_EQ(balance->GetTotalMoneyInPlay(), 1400);
    EXPECT_EQ(balance->GetWalletCurrency(), "GBP");
    EXPECT_DOUBLE_EQ(balance->GetCurrencyRate(), 1.25);
    EXPECT_EQ(balance->GetCoinsShortName(), "GC");
    EXPECT_EQ(balance->GetCoinsLongName(), "Gold Coins");
    EXPECT_EQ(balance->GetTicketsAvailableBalance(), 2200);
    EXPECT_EQ(balance->GetTicketsInPlayBalance(), 500);

    COpenBalancePopupNotification* popup = Received<COpenBalancePopupNotification>(lobby, EPN_OPEN_BALANCE_POPUP)[0];
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ShouldOpenPopUp());
    EXPECT_EQ(popup->GetAvailableRealMoney(), 12345);
    EXPECT_EQ(popup->GetRealMoneyInPlay(), 1000);
    EXPECT_EQ(popup->GetTournamentRealMoneyInPlay(), 400);
    EXPECT_EQ(popup->GetAvailablePlayMoney(), 50000);
    EXPECT_EQ(popup->GetPlayMoneyInPlay(), 320);
    EXPECT_EQ(popup->GetWalletCurrency(), "GBP");
    EXPECT_EQ(popup->GetTournamentMoneyBalance(), 222);
    const std::vector<STicketsData>& rows = popup->GetTickets();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_llKey, 20);
    EXPECT_EQ(rows[0].m_sName, "A");
    EXPECT_EQ(rows[0].m_llAvailableAmount, 700);
    EXPECT_EQ(rows[0].m_llInPlayAmount, 0);
    EXPECT_EQ(rows[1].m_llKey, 30);
    EXPECT_EQ(rows[1].m_sCurrency, "EUR");
    EXPECT_EQ(rows[1].m_llInPlayAmount, 500);

    // Without the ticket buy-in service the pop-up lists no tickets.
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetClientService(EPS_ALLOW_CASH_TICKET_BUYIN, SServiceData());
    }
    m_pHandler->UpdateLobbyBalanceInfo();
    ASSERT_TRUE(WaitUntil([&] { return Received<COpenBalancePopupNotification>(lobby, EPN_OPEN_BALANCE_POPUP).size() == 2; }));
    EXPECT_TRUE(Received<COpenBalancePopupNotification>(lobby, EPN_OPEN_BALANCE_POPUP)[1]->GetTickets().empty());
}

TEST_F(MoneyInPlayTest, LobbyBalanceAsksForFreshSideInformationOfTheSelectedRow)
{
    struct SCase
    {
        EGamesTabsView view;
        long long selected;
        int expectedId; // 0: nothing
    };
    const SCase cases[] = {
        {EGTV_CASH_TABLE_QS_VIEW, 55, EPN_GAMES_TAB_REQUEST_QS_SIDE_INFO},
        {EGTV_TOURNAMENT_ADV_VIEW, 66, EPN_GAMES_TAB_SIDE_INFO_RECEIVE},
        {EGTV_CASH_TABLE_ADV_VIEW, 0, 0},
    };
    CTestTopModule* lobby = Lobby();
    size_t expectedCount = 0;
    for (const SCase& c : cases) {
        CPokerSharedPointer<CViewObjectData> view(new CViewObjectData(c.view, ECT_TOURNAMENTS));
        view->SetSelectedItem("req", c.selected);
        m_pHandler->GetDataHolder()->SetSelectedViewObj(view);
        m_pHandler->UpdateLobbyBalanceInfo();
        expectedCount += c.expectedId ? 3 : 2; // 641, 28 and the side request
        ASSERT_TRUE(lobby->WaitFor(expectedCount)) << c.view;
        PumpEvents(20);
        ASSERT_EQ(lobby->Ids().size(), expectedCount) << c.view;
        if (!c.expectedId)
            continue;
        const int last = lobby->Ids().back();
        EXPECT_EQ(last, c.expectedId);
        if (auto* qs = dynamic_cast<CPokerGamesTabRequestQSSideInfo*>(lobby->At(expectedCount - 1).get()))
            EXPECT_EQ(qs->GetGroupId(), c.selected);
        else if (auto* side = dynamic_cast<CPokerGamesTabSideInfoReceive*>(lobby->At(expectedCount - 1).get())) {
            EXPECT_EQ(side->GetGameValue(), c.selected);
            EXPECT_EQ(side->GetContainerType(), ECT_TOURNAMENTS);
        } else
            ADD_FAILURE() << "no side request for view " << c.view;
    }
}

TEST_F(MoneyInPlayTest, ClosingATableInACashTablesViewRedrawsOnlyThatRow)
{
    CTestTopModule* lobby = Lobby();
    for (long long code : {31, 32, 33}) {
        CPokerSharedPointer<CCashTable> table(new CCashTable);
        table->SetTableCode(code);
        m_pHandler->GetDataHolder()->SetTable(code, table);
        Register(EPM_CASH_TABLE, code, {100, 1.0});
    }
    m_pHandler->GetDataHolder()->SetSelectedViewObj(
        CPokerSharedPointer<CViewObjectData>(new CViewObjectData(EGTV_CASH_SPEED_VIEW, ECT_LOBBY_CONTAINERS)));
    m_pHandler->CloseModule(EPM_CASH_TABLE, 31);
    // A tournament view is not redrawn.
    m_pHandler->GetDataHolder()->SetSelectedViewObj(
        CPokerSharedPointer<CViewObjectData>(new CViewObjectData(EGTV_TOURNAMENT_ADV_VIEW, ECT_TOURNAMENTS)));
    m_pHandler->CloseModule(EPM_CASH_TABLE, 32);

    ASSERT_TRUE(WaitUntil([&] {
        return Received<CPlayerBalanceNotification>(lobby, EPN_PLAYER_BALANCE).size() == 2 &&
               !Received<CPokerGamesTabUpdateData>(lobby, EPN_GAMES_TAB_UPDATE_DATA).empty();
    }));
    PumpEvents(50);
    const auto updates = Received<CPokerGamesTabUpdateData>(lobby, EPN_GAMES_TAB_UPDATE_DATA);
    ASSERT_EQ(updates.size(), 1u);
    ASSERT_NE(updates[0], nullptr);
    EXPECT_EQ(updates[0]->GetViewId(), EGTV_CASH_SPEED_VIEW);
    EXPECT_EQ(updates[0]->GetGames(), (std::vector<long long>{31}));
}

} // namespace

namespace {

TEST_F(MoneyInPlayTest, TicketRowsLeaveIssuedTicketsOutAndSortUsableFirstTokensBeforeTicketsLargerAmountFirst)
{
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->GetTokensMap()[500] = SPlayerToken{70, "token", 500, 2000000, "unused"};
    }
    AddTicket(1, 0, 100);                       // issued: not listed
    AddTicket(2, -1, 100);                      // no status: "other", visual 7
    AddTicket(3, 1, 300)->m_llGamingContext = 0x3; // both table kinds: visual 12
    AddTicket(4, 1, 900)->m_llGamingContext = 0x42; // fast-fold and bit 6: visual 11
    AddTicket(5, 6, 100);                       // spent
    for (long long id : {3, 4})
        m_pHandler->GetDataHolder()->GetTicketByCode(id)->m_llExpirationTime = 5000000;

    const std::vector<STicketsShowData> rows = m_pHandler->GenerateTicketsShowData();
    struct SRow
    {
        long long code;
        int kind, status, visual;
        bool notUsable;
    };
    // Usable token (status 0) first; usable tickets of one expiry by amount;
    // then "other", then spent.
    const SRow expected[] = {
        {500, 0, 0, 0, true}, {4, 1, 0, 11, false}, {3, 1, 0, 12, false}, {2, 1, 2, 7, true}, {5, 1, 6, 7, true},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].llCode, expected[i].code) << i;
        EXPECT_EQ(rows[i].eTicketType, expected[i].kind) << i;
        EXPECT_EQ(rows[i].iStatus, expected[i].status) << i;
        EXPECT_EQ(rows[i].iVisualType, expected[i].visual) << i;
        EXPECT_EQ(rows[i].bNotUsable, expected[i].notUsable) << i;
    }
    EXPECT_EQ(rows[1].llExpiration, 5000);
}

} // namespace
