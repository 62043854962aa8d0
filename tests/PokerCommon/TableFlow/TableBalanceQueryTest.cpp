// The money in play counted over real table windows that answer the balance
// query from their own stores.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/Table/CPokerTableBalanceReadData.h"
#include "table/TableWindow/CMainTableWindow.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct STableStore
{
    long long code;
    long long chips;
    double rate;
    long long tournament;
    bool fun;
    long long ticket;
};

} // namespace

class TableBalanceQueryTest : public CHandlerFixture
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
        for (const auto& window : m_windows) {
            m_pHandler->UnregisterModule(EPM_CASH_TABLE, window->GetModuleIdentity()->m_ullModuleCode);
            window->StopWorker();
        }
        m_keep.clear();
        CHandlerFixture::TearDown();
    }
    CMainTableWindow* Open(const STableStore& s)
    {
        auto* window = new CMainTableWindow(m_pHandler, s.code);
        m_keep.emplace_back(window);
        CTableDataHolder& store = window->GetDataHolder();
        store.SetPlayerChips(s.chips);
        store.SetCurrency("EUR");
        store.SetCurrencyRate(s.rate);
        store.SetTournamentCode(s.tournament);
        store.SetFunTable(s.fun);
        store.SetTicketId(s.ticket);
        store.SetSessionCode(s.code * 10);
        m_pHandler->RegisterModule(EPM_CASH_TABLE, s.code, m_keep.back());
        m_windows.push_back(window);
        return window;
    }
    std::vector<CPokerSharedPointer<RIraviObject>> m_keep;
    std::vector<CMainTableWindow*> m_windows;
};

TEST_F(TableBalanceQueryTest, WindowsAnswerFromTheirStoresAndOnlyRealMoneyCashTablesWithoutTicketCount)
{
    const STableStore tables[] = {
        {61, 1000, 2.0, -1, false, -1}, // 500 in the player's currency
        {62, 300, 1.0, -1, false, 0},   // no ticket: counted
        {63, 900, 1.0, 4400, false, -1}, // a tournament table: left out
        {64, 700, 1.0, -1, true, -1},   // play money
        {65, 400, 1.0, -1, false, 12},  // paid by a ticket
    };
    for (const STableStore& t : tables)
        Open(t);

    // What one window answers, field by field.
    CPokerSharedPointer<CPokerTableBalanceReadData> query(CPokerTableBalanceReadData::Construct(EPokerModules(0), 0));
    m_windows[2]->ReadData(CPokerSharedPointer<RIraviShareCommunication>(query));
    EXPECT_EQ(query->GetCurrentChips(), 900);
    EXPECT_EQ(query->GetCurrency(), "EUR");
    EXPECT_TRUE(query->IsTournamentTable());
    EXPECT_FALSE(query->IsFunTable());
    EXPECT_EQ(query->GetTicketId(), -1);
    EXPECT_EQ(query->GetSessionCode(), 630);

    m_pHandler->UpdateTotalTableMoneyInPlay();
    CPDataHolder holder = m_pHandler->GetDataHolder();
    EXPECT_EQ(holder->GetTableRealMoneyInPlay(), 500 + 300);
    EXPECT_EQ(holder->GetFunMoneyInPlay(), 700);
}
