// Alerts and time-limit warnings that pick their table windows, and the
// server thread that never waits on a table window while doing so.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "notifications/Session/SessionMessages.h"
#include "notifications/Table/CPokerReadActiveFocusTableData.h"
#include "tests/PokerCommon/CommandHandlers/Session/SessionHandlerFixture.h"

#include "channel/general_client_alert.pb.h"
#include "channel/rg/panic_button_pressed_response.pb.h"
#include "channel/weekly_game_time_limit_warning_event.pb.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>

namespace {

// A table window that answers whether it has the focus; when given a gate it
// answers only once the gate opens (at most 5 s), as a window busy waiting
// for the server thread would.
class CFocusTable : public CTestTopModule
{
public:
    struct SGate
    {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };

    CFocusTable(long long code, bool focused, std::shared_ptr<SGate> gate)
        : CTestTopModule(EPM_CASH_TABLE, static_cast<unsigned long long>(code)), m_bFocused(focused),
          m_pGate(std::move(gate))
    {
    }
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        auto* focus = dynamic_cast<CPokerReadActiveFocusTableData*>(p.get());
        if (!focus)
            return CTestTopModule::ReadData(p);
        if (m_pGate) {
            std::unique_lock<std::mutex> lock(m_pGate->mutex);
            if (!m_pGate->opened.wait_for(lock, std::chrono::seconds(5), [&] { return m_pGate->open; }))
                m_bTimedOut = true;
        }
        focus->SetActiveFocus(m_bFocused);
    }
    bool TimedOut() const { return m_bTimedOut; }

private:
    bool m_bFocused;
    std::shared_ptr<SGate> m_pGate;
    std::atomic<bool> m_bTimedOut{false};
};

} // namespace

class SessionTableChoiceTest : public CSessionHandlerFixture
{
protected:
    // A table window and, for the store, its lobby record (tournament code
    // above 0 for a tournament table).
    CFocusTable* OpenTable(long long code, bool focused, long long tournament = -1,
                           std::shared_ptr<CFocusTable::SGate> gate = nullptr)
    {
        auto* table = new CFocusTable(code, focused, std::move(gate));
        m_pHandler->RegisterModule(EPM_CASH_TABLE, code, CPokerSharedPointer<RIraviObject>(table));
        CPokerSharedPointer<CCashTable> record(new CCashTable());
        record->SetTableCode(code);
        record->SetTournamentCode(tournament);
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->SetTable(code, record);
        return table;
    }
    void Alert(int kind, const std::string& text, const std::string& dialogId = {})
    {
        gen::GeneralClientAlertEvent alert;
        alert.set_message_id(kind);
        alert.set_message(text);
        if (!dialogId.empty())
            alert.set_dialog_id(dialogId);
        Push(60158, alert);
    }
    void Warning(int seconds)
    {
        gen::WeeklyGameTimeLimitWarningEvent warning;
        warning.set_remaining_time_sec(seconds);
        Push(60644, warning);
    }
};

TEST_F(SessionTableChoiceTest, SessionLimitAlertGoesToEveryCashTable)
{
    ASSERT_TRUE(Start());
    std::vector<CFocusTable*> cash = {OpenTable(1, false), OpenTable(2, true), OpenTable(3, false)};
    CFocusTable* tournament = OpenTable(4, false, 99);
    Alert(4, "limit reached", "D-1");
    Settle();
    for (CFocusTable* table : cash) {
        auto* dialog = Received<CCreatePokerDialogNotification>(table, 592);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDialogId(), EPokerModules(2132));
        EXPECT_EQ(dialog->GetDialogText(), "limit reached");
        EXPECT_EQ(dialog->GetDialogParameter("dialog_id"), "D-1");
        EXPECT_EQ(dialog->GetDialogParameter("m_iDialogViewType"), "188");
        EXPECT_EQ(dialog->GetModality(), 2);
    }
    EXPECT_EQ(CountOf(tournament, 592), 0u);
    EXPECT_EQ(CountOf(lobby, 592), 0u);
    EXPECT_EQ(CountOf(lobby, 190), 0u);
}

TEST_F(SessionTableChoiceTest, SessionLimitAlertWithoutCashTablesFocusesTheLobby)
{
    ASSERT_TRUE(Start());
    OpenTable(4, true, 99);
    Alert(4, "limit reached");
    auto* dialog = Received<CCreatePokerDialogNotification>(lobby, 592);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogParameter("dialog_id"), "");
    EXPECT_NE(Received<CPokerSharedNotification>(lobby, 190), nullptr);
}

TEST_F(SessionTableChoiceTest, FocusedTableAlertNeverHoldsTheServerThreadWithTenTablesOpen)
{
    ASSERT_TRUE(Start());
    auto gate = std::make_shared<CFocusTable::SGate>();
    // The gate opens when the server thread handles the frame behind the alert.
    m_flow.OnPanicButtonPressedResponse = [gate] {
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->open = true;
        gate->opened.notify_all();
    };
    Install();
    std::vector<CFocusTable*> tables;
    for (long long code = 1; code <= 10; ++code)
        tables.push_back(OpenTable(code, code == 7, -1, gate));
    Alert(3, "look here");
    Push(60174, gen::PanicButtonPressedResponse());
    auto* dialog = Received<CCreatePokerDialogNotification>(tables[6], 592);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDialogId(), EPokerModules(2131));
    EXPECT_EQ(dialog->GetDialogText(), "look here");
    for (CFocusTable* table : tables)
        EXPECT_FALSE(table->TimedOut()) << table->GetModuleIdentity()->m_ullModuleCode;
    EXPECT_EQ(CountOf(lobby, 592), 0u);
}

TEST_F(SessionTableChoiceTest, FocusedTableAlertAtATournamentTableGoesToTheLobby)
{
    ASSERT_TRUE(Start());
    CFocusTable* tournament = OpenTable(5, true, 42);
    Alert(3, "look here");
    ASSERT_NE(Received<CCreatePokerDialogNotification>(lobby, 592), nullptr);
    EXPECT_EQ(CountOf(tournament, 592), 0u);
}

TEST_F(SessionTableChoiceTest, TimeLimitWarningReachesTheFocusedTableOrAll)
{
    ASSERT_TRUE(Start());
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->SetNickname("Ace");
    }
    CFocusTable* first = OpenTable(1, false);
    CFocusTable* second = OpenTable(2, true);
    Warning(300);
    auto* warning = Received<CWeeklyGameTimeLimitWarningNotification>(second, 833);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->GetTimeLeft(), "5 {ref:poker_minutes_txt}");
    EXPECT_EQ(warning->GetNickname(), "Ace");
    EXPECT_FALSE(warning->GetGameTimeExpired());
    Warning(0);
    auto* expired = Received<CWeeklyGameTimeLimitWarningNotification>(first, 833);
    ASSERT_NE(expired, nullptr);
    EXPECT_TRUE(expired->GetGameTimeExpired());
    Settle();
    EXPECT_EQ(CountOf(first, 833), 1u);
    EXPECT_EQ(CountOf(second, 833), 2u);
}

TEST(SessionTimeLimitTextTest, ConfirmationTextsAndTimeAmounts)
{
    struct Case
    {
        int oldLimit, newLimit, nextLimit;
        const char* text;
    };
    const Case texts[] = {
        {0, 5400, 0, "time_limit_first_time_configured_txt"}, {7200, 3600, 0, "time_limit_first_time_decrease_txt"},
        {3600, 3600, 7200, "time_limit_first_time_increase_txt"}, {3600, 7200, 0, "time_limit_first_time_decrease_txt"},
        {3600, 3600, 0, ""},
    };
    for (const Case& c : texts)
        EXPECT_EQ(CSetWeeklyGameTimeLimitResponseHandler::GetTimeLimitConfigurationText(c.oldLimit, c.newLimit,
                                                                                        c.nextLimit),
                  c.text)
            << c.oldLimit << " " << c.newLimit << " " << c.nextLimit;
}
