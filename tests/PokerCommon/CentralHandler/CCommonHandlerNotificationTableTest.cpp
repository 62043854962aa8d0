// The notification-id handler table: its rows, what each written member
// consumes or passes on, and the client thread's use of the result.
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/CentralHandler/NotificationHandlerTable.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/ModuleTree/CPokerCommonHandlerWrapperNotification.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/support/TestWait.h"

#include <functional>
#include <set>

namespace {

// The ids of the table, in order, as the handler table lists them.
const std::vector<int> kTableIds = {
    -60054, -2, 0, 6, 7, 9, 18, 20, 22, 26, 43, 44, 45, 48, 49, 51,
    53, 54, 55, 57, 63, 67, 68, 69, 70, 71, 74, 82, 85, 86, 87, 88,
    91, 94, 96, 98, 99, 100, 104, 112, 124, 127, 130, 134, 136, 137, 139, 144,
    149, 150, 159, 161, 166, 172, 173, 174, 175, 178, 191, 193, 197, 198, 199, 204,
    210, 211, 220, 221, 238, 249, 251, 252, 259, 260, 261, 265, 266, 269, 271, 275,
    276, 277, 278, 280, 281, 285, 296, 297, 315, 316, 317, 318, 319, 325, 326, 327,
    328, 334, 336, 337, 338, 353, 354, 355, 357, 358, 359, 360, 362, 366, 367, 368,
    369, 370, 373, 376, 377, 381, 382, 383, 384, 385, 386, 387, 393, 394, 398, 399,
    401, 402, 403, 407, 408, 411, 412, 413, 419, 433, 435, 436, 440, 464, 468, 493,
    494, 503, 524, 526, 529, 543, 547, 556, 558, 560, 567, 568, 569, 579, 586, 587,
    589, 592, 594, 595, 633, 639, 641, 662, 663, 664, 669, 670, 677, 692, 693, 700,
    704, 706, 708, 710, 719, 720, 724, 729, 734, 737, 738, 740, 742, 760, 761, 765,
    766, 778, 779, 789, 790, 795, 797, 802, 804, 807, 818, 819, 820, 821, 824, 834,
    841,
};

CPokerSharedPointer<RIraviShareCommunication> Plain(int id, EPokerModules sender = EPM_UNKNOWN, unsigned long long code = 0)
{
    return CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPokerNotifications(id), sender, code, "Test" + std::to_string(id)));
}

CPokerSharedPointer<RIraviShareCommunication> ForceClose(int dialogModule)
{
    CPokerSharedPointer<CForceCloseDialogNotification> p(
        CForceCloseDialogNotification::Construct(EPN_FORCE_CLOSE_DIALOG, EPM_UNKNOWN, 0));
    p->SetDialogModule(dialogModule);
    return p;
}

class NotificationTableTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        for (auto [type, code] : std::vector<std::pair<EPokerModules, long long>>{
                 {EPM_LOBBY_WIDGET, 0}, {EPM_CASH_TABLE, 4}, {EPM_TOURNAMENT_LOBBY, 9}, {EPM_DIALOG_MANAGER, 0}}) {
            auto* module = new CTestTopModule(type, static_cast<unsigned long long>(code));
            m_pHandler->RegisterModule(type, code, CPokerSharedPointer<RIraviObject>(module));
            m_modules[int(type)] = module;
        }
        InitiateAndSettle();
        for (auto& [type, module] : m_modules)
            module->Clear();   // the start's shows and milestone
    }
    // What each module received (markers left out), once the client queue has drained.
    std::map<int, std::vector<int>> Received()
    {
        std::map<int, std::vector<int>> result;
        for (auto& [type, module] : m_modules) {
            const int marker = m_iNextMarker++;
            m_pHandler->NotifyModule(Plain(marker), EPokerModules(type),
                                     static_cast<long long>(module->GetModuleIdentity()->m_ullModuleCode));
            CTestTopModule* target = module;
            EXPECT_TRUE(WaitUntil([&] {
                const auto ids = target->Ids();
                return std::find(ids.begin(), ids.end(), marker) != ids.end();
            }));
            for (int id : module->Ids())
                if (id < kMarkerBase)
                    result[type].push_back(id);
        }
        return result;
    }

    static constexpr int kMarkerBase = 799000;
    int m_iNextMarker = kMarkerBase;
    std::map<int, CTestTopModule*> m_modules;
};

} // namespace

TEST_F(NotificationTableTest, RowsAreTheListedIdsEachWithOneMember)
{
    const auto& rows = GetNotificationHandlerRows();
    ASSERT_EQ(rows.size(), 209u);
    std::vector<int> ids;
    std::set<std::string> members;
    for (const auto& row : rows) {
        ids.push_back(row.id);
        members.insert(row.member);
        EXPECT_TRUE(std::string(row.result) == "true" || std::string(row.result) == "false" ||
                    std::string(row.result) == "varies")
            << row.id;
    }
    EXPECT_EQ(ids, kTableIds);
    EXPECT_EQ(members.size(), 209u);
    // Rows whose flow is missing stand in for it, nothing more.
    for (const auto& row : rows) {
        if (row.pending)
            EXPECT_FALSE(m_pHandler->HandleNotification(Plain(row.id))) << row.member;
    }
    EXPECT_FALSE(m_pHandler->HandleNotification(CPokerSharedPointer<RIraviShareCommunication>()));
    EXPECT_FALSE(m_pHandler->HandleNotification(Plain(4))); // no row
    EXPECT_FALSE(m_pHandler->HandleNotification(Plain(441))); // only 433 has a row
}

TEST_F(NotificationTableTest, WrittenMembersConsumeOrPassOnAsListed)
{
    struct SCase
    {
        int id;
        std::function<CPokerSharedPointer<RIraviShareCommunication>()> make;
        std::map<int, std::vector<int>> delivered; // by module type
    };
    const std::vector<SCase> cases = {
        {0, [] { return Plain(0); }, {{2, {0}}, {300, {0}}, {1000, {0}}, {2035, {0}}}},
        {43, [] { return Plain(43); }, {{2035, {43}}}},
        {87, [] { return Plain(87); }, {}},
        {104, [] { return Plain(104); }, {{2, {104}}, {300, {104}}, {1000, {104}}, {2035, {104}}}},
        {112, [] { return Plain(112); }, {}},
        {144, [] { return Plain(144); }, {{2, {144}}}},
        {159, [] { return Plain(159); }, {{2035, {159}}}},
        {178, [] { return ForceClose(-1); }, {{2035, {178}}}},
        {178, [] { return ForceClose(300); }, {{300, {178}}}},
        {178, [] { return ForceClose(2); }, {{2, {178}}}},
        {191, [] { return Plain(191); }, {{2, {191}}}},
        {724, [] { return Plain(724); }, {{1000, {724}}}},
        {790, [] { return Plain(790); }, {{300, {790}}}},
    };
    std::map<int, std::string> results;
    for (const auto& row : GetNotificationHandlerRows())
        results[row.id] = row.result;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        const auto before = Received();
        const bool consumed = m_pHandler->HandleNotification(c.make());
        EXPECT_EQ(consumed ? "true" : "false", results.at(c.id));
        auto after = Received();
        std::map<int, std::vector<int>> added;
        for (auto& [type, ids] : after) {
            const auto& old = before.count(type) ? before.at(type) : std::vector<int>{};
            if (ids.size() > old.size())
                added[type] = std::vector<int>(ids.begin() + long(old.size()), ids.end());
        }
        EXPECT_EQ(added, c.delivered);
    }
}

TEST_F(NotificationTableTest, WrapperDeliversToTheNamedModuleOnlyWhileRegistered)
{
    auto wrap = [](int id, EPokerModules type, unsigned long long code) {
        CPokerSharedPointer<CPokerCommonHandlerWrapperNotification> wrapper(
            CPokerCommonHandlerWrapperNotification::Construct(EPN_NOTIFY_MODULE_WRAPPER, EPM_UNKNOWN, 0));
        wrapper->SetDirectionIdentity(type, code);
        wrapper->SetNotification(Plain(id));
        return wrapper;
    };
    CTestTopModule* table = m_modules[EPM_CASH_TABLE];
    EXPECT_TRUE(m_pHandler->HandleNotification(wrap(700100, EPM_CASH_TABLE, 4)));
    ASSERT_EQ(table->Ids(), (std::vector<int>{700100}));
    EXPECT_EQ(table->ThreadAt(0), std::this_thread::get_id()); // not queued again
    EXPECT_TRUE(m_pHandler->HandleNotification(wrap(700101, EPM_CASH_TABLE, 5)));
    EXPECT_EQ(table->Ids().size(), 1u);
}

TEST_F(NotificationTableTest, ClientThreadDeliversWhatTheTableDoesNotConsume)
{
    CTestTopModule* lobby = m_modules[EPM_LOBBY_WIDGET];
    for (int id : {112, 87, 26, 4})
        m_pHandler->SubscribeForNotification(EPokerNotifications(id), EPM_LOBBY_WIDGET, 0);
    // 112 is consumed; 87 (written, false), 26 (pending) and 4 (no row) go on.
    for (int id : {112, 87, 26, 4})
        m_pHandler->Notify(Plain(id), false);
    ASSERT_TRUE(lobby->WaitFor(3));
    PumpEvents(50);
    EXPECT_EQ(lobby->Ids(), (std::vector<int>{87, 26, 4}));
}

TEST_F(NotificationTableTest, CloseModuleRowsCloseTheSender)
{
    EXPECT_FALSE(m_pHandler->HandleNotification(Plain(6, EPM_TOURNAMENT_LOBBY, 9)));
    EXPECT_FALSE(m_pHandler->GetModule(EPM_TOURNAMENT_LOBBY, 9));
    EXPECT_FALSE(m_pHandler->HandleNotification(Plain(7, EPM_CASH_TABLE, 4)));
    EXPECT_FALSE(m_pHandler->GetModule(EPM_CASH_TABLE, 4));
    EXPECT_TRUE(m_pHandler->GetModule(EPM_LOBBY_WIDGET, 0));
}
