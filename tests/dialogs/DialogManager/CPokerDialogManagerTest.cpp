#include "dialogs/DialogManager/CDisableNotifQueueDialogManager.h"
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/PokerShareWidgetDialogs.h"

#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "dialogs/PlayerHud/CTablePlayerHudDialog.h"
#include "notifications/Dialogs/CPlayerHudDialogNotification.h"
#include "notifications/Dialogs/CPokerUpdateDialogText.h"
#include "notifications/Dialogs/CRememberBuyInNotification.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/Dialogs/CBuyInChipsRequestDataNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CDialogWriteData.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogCloseNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <memory>

namespace {

constexpr EPokerModules kPlain = EPokerModules(2050);
constexpr EPokerModules kOther = EPokerModules(2051);

// A manager under a recording parent, its worker running, whose plain
// dialogs are recording dialogs.
class DialogManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CPokerDialogManager::SetDialogFactoryForTests(
            [this](CPokerDialogManager& manager, EPokerModules, int id, unsigned long long code) {
                auto* dialog = new CRecordingDialog(&manager, id, code);
                CPokerSharedPointer<CPokerWidgetDialog> kept(dialog);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_made[id] = dialog;
                // Kept past the manager's release, to look at what it got.
                m_keep.push_back(kept);
                return kept;
            });
        m_pManager = std::make_unique<CPokerDialogManager>(&m_Parent, 77, false);
        m_pManager->Notify(CPokerSharedPointer<RIraviShareCommunication>(
                               CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0)),
                           false);
    }
    void TearDown() override
    {
        m_pManager.reset();
        m_keep.clear();
        CPokerDialogManager::SetDialogFactoryForTests(nullptr);
    }

    // Asks for a dialog and waits until the manager has made it; its id.
    int Ask(EPokerModules type, int modality, bool showOnCreate = true, bool unique = false)
    {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), 77));
        request->SetDialogId(type);
        request->SetModality(modality);
        request->SetShowOnCreate(showOnCreate);
        request->SetCreateUnique(unique);
        const size_t before = MadeCount();
        m_pManager->Notify(request, false);
        if (unique) {
            Settle();
            return 0;
        }
        EXPECT_TRUE(WaitUntil([&] { return MadeCount() > before; }));
        Settle();
        return LastMade();
    }
    int LastMade() const { return m_last; }
    size_t MadeCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_made.empty())
            m_last = std::max_element(m_made.begin(), m_made.end(), [](auto& a, auto& b) {
                         return (a.first & 0x7FFF) < (b.first & 0x7FFF);
                     })->first;
        return m_made.size();
    }
    CRecordingDialog* Made(int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_made.count(id) ? m_made[id] : nullptr;
    }
    // The worker has handled everything queued so far: a marker request for
    // a type nobody asks for comes back made.
    void Settle()
    {
        CPokerSharedPointer<CForceCloseDialogNotification> marker(
            CForceCloseDialogNotification::Construct(EPN_FORCE_CLOSE_DIALOG, EPM_UNKNOWN, 0));
        marker->SetDialogIDs({});
        m_pManager->Notify(marker, false);
        // The queue is handled in order: once the marker has left it, all
        // before it have been handled.
        ASSERT_TRUE(WaitUntil([&] { return marker.UseCount() == 1; }));
    }
    void Close(int id)
    {
        CPokerSharedPointer<CPokerDialogCloseNotification> close(
            CPokerDialogCloseNotification::Construct(EPN_DIALOG_CLOSE, EPM_UNKNOWN, 0));
        Made(id)->Answer(close);
        Settle();
    }
    void Result(int id, int button, const std::map<std::string, std::string>& params = {})
    {
        CPokerSharedPointer<CPokerDialogResultNotification> result(
            CPokerDialogResultNotification::Construct(EPN_DIALOG_RESULT, EPM_UNKNOWN, 0));
        result->SetButtonMask(button);
        result->SetDialogParams(params);
        Made(id)->Answer(result);
        Settle();
    }

    CRecordingParent m_Parent;
    std::unique_ptr<CPokerDialogManager> m_pManager;
    std::mutex m_mutex;
    std::map<int, CRecordingDialog*> m_made;
    std::vector<CPokerSharedPointer<CPokerWidgetDialog>> m_keep;
    int m_last = 0;
};

} // namespace

TEST(DialogIdsTest, CounterIsSharedByAllTypesAndIdsDecodeToTheirType)
{
    CPokerDialogManager manager(nullptr, 0);
    const int first = manager.TransformToIdentity(EPM_DIALOG_BUY_CHIPS);
    const int second = manager.TransformToIdentity(EPM_DIALOG_ONE_BUTTON_MESSAGE);
    const int third = manager.TransformToIdentity(EPM_DIALOG_BUY_CHIPS);
    EXPECT_EQ(first, int(0x40000000u | (2037u * 0x8000u)));
    EXPECT_EQ(second, int(0x40000000u | (2033u * 0x8000u + 1)));
    EXPECT_EQ(third, first + 2);
    for (int id : {first, second, third})
        EXPECT_EQ(int(CPokerDialogManager::TransformFromIdentity(id)), id == second ? 2033 : 2037);
    // A dialog id is its own answer even with nothing stored; a type needs a dialog.
    EXPECT_EQ(manager.FindDialogTransformedId(third), third);
    EXPECT_EQ(manager.FindDialogTransformedId(2037), 0);
}

TEST_F(DialogManagerTest, ModalDialogsShowOneAtATimeAndNonModalOnesWaitForThem)
{
    const int a = Ask(kPlain, EPDM_MODAL);
    const int b = Ask(kOther, EPDM_MODAL_FORCED);
    const int n = Ask(kPlain, EPDM_NONE);
    EXPECT_EQ(m_pManager->GetModalList(), (std::list<int>{a, b}));
    EXPECT_TRUE(Made(a)->IsVisible());
    EXPECT_FALSE(Made(b)->IsVisible());
    EXPECT_FALSE(Made(n)->IsVisible());
    // Asked again and again, the front modal dialog is shown once.
    EXPECT_EQ(Made(a)->Count(EPN_SHOW_MODULE), 1);

    Close(a);
    EXPECT_EQ(Made(a)->Ids().back(), EPN_DESTROY_MODULE);
    EXPECT_TRUE(Made(b)->IsVisible());
    EXPECT_FALSE(Made(n)->IsVisible());

    Close(b);
    EXPECT_TRUE(m_pManager->GetModalList().empty());
    EXPECT_TRUE(Made(n)->IsVisible());
    EXPECT_EQ(m_pManager->GetDialogIds(), (std::vector<int>{n}));
}

TEST_F(DialogManagerTest, ReplacingADialogUnderItsIdAndDestroyingItClearsBothEntries)
{
    const int id = Ask(kPlain, EPDM_MODAL, false);
    auto* replacement = new CRecordingDialog(m_pManager.get(), id, 0);
    CPokerSharedPointer<CPokerWidgetDialog> kept(replacement);
    m_pManager->InsertCreatedDialog(kept, id, EPDM_MODAL);
    m_pManager->InsertCreatedDialog(CPokerSharedPointer<CPokerWidgetDialog>(), id + 1, EPDM_MODAL);
    EXPECT_EQ(m_pManager->GetModalList(), (std::list<int>{id, id}));
    EXPECT_EQ(m_pManager->GetDialogFromMap(id).get(), replacement);

    EXPECT_TRUE(m_pManager->DestroyPokerDialog(id));
    EXPECT_TRUE(m_pManager->GetModalList().empty());
    EXPECT_EQ(replacement->Ids(), (std::vector<int>{EPN_HIDE_MODULE, EPN_DESTROY_MODULE}));
    EXPECT_FALSE(m_pManager->DestroyPokerDialog(id));
}

TEST_F(DialogManagerTest, UniqueRequestsAreDroppedAndOnlyAVisibleDuplicateComesToTheFront)
{
    const int a = Ask(kPlain, EPDM_MODAL);
    const int waiting = Ask(kOther, EPDM_MODAL);
    Ask(kPlain, EPDM_MODAL, true, true);
    Ask(kOther, EPDM_MODAL, true, true);
    EXPECT_EQ(m_pManager->GetDialogIds().size(), 2u);
    // The visible one was shown again; the one waiting its turn stays hidden.
    EXPECT_EQ(Made(a)->Count(EPN_SHOW_MODULE), 2);
    EXPECT_EQ(Made(waiting)->Count(EPN_SHOW_MODULE), 0);
}

TEST_F(DialogManagerTest, ForcedCloseKeepsTheListedTypesAndHideDropsEverythingQueued)
{
    const int keep = Ask(EPM_DIALOG_LOGOUT_MESSAGE, EPDM_MODAL);
    const int gone = Ask(kPlain, EPDM_NONE);
    CPokerSharedPointer<CForceCloseDialogNotification> order(
        CForceCloseDialogNotification::Construct(EPN_FORCE_CLOSE_ALL_DIALOGS, EPM_UNKNOWN, 0));
    order->SetDialogIDs({EPM_DIALOG_LOGOUT_MESSAGE, EPM_DIALOG_MANAGER});
    m_pManager->Notify(order, false);
    Settle();
    EXPECT_EQ(m_pManager->GetDialogIds(), (std::vector<int>{keep}));
    EXPECT_EQ(Made(gone)->Ids().back(), EPN_DESTROY_MODULE);

    CPokerSharedPointer<CPokerReadReadyToDestroy> ready(CPokerReadReadyToDestroy::Construct(EPM_UNKNOWN, 0));
    m_pManager->ReadData(ready);
    EXPECT_FALSE(ready->GetReady());

    m_pManager->Notify(CPokerSharedPointer<RIraviShareCommunication>(
                           CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0)),
                       false);
    EXPECT_TRUE(m_pManager->GetDialogIds().empty());
    EXPECT_EQ(Made(keep)->Ids().back(), EPN_DESTROY_MODULE);
    // Nothing is handled after the hide: a request now stays unanswered.
    CPokerSharedPointer<CCreatePokerDialogNotification> late(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    late->SetDialogId(kPlain);
    m_pManager->Notify(late, false);
    PumpEvents(50);
    EXPECT_TRUE(m_pManager->GetDialogIds().empty());
    m_pManager->ReadData(ready);
    EXPECT_TRUE(ready->GetReady());
}

TEST_F(DialogManagerTest, PopUpsWaitInTheirOwnQueueAndFollowOneAnother)
{
    const int first = Ask(kPlain, EPDM_NONE, false);
    const int second = Ask(kPlain, EPDM_NONE, false);
    m_pManager->AddToPopUpQueue(first);
    m_pManager->AddToPopUpQueue(second);
    m_pManager->AddToPopUpQueue(0x7FFFFFFF); // no such dialog: not queued
    EXPECT_EQ(m_pManager->GetPopUpQueue(), (std::list<int>{first, second}));
    m_pManager->ShowPokerPopUps();
    const int plain = Ask(kOther, EPDM_NONE);
    // The showing order leaves the queued pop-ups to their queue.
    EXPECT_TRUE(Made(plain)->IsVisible());
    EXPECT_TRUE(Made(first)->IsVisible());
    EXPECT_FALSE(Made(second)->IsVisible());

    Close(first);
    EXPECT_TRUE(Made(second)->IsVisible());
    EXPECT_EQ(m_pManager->GetPopUpQueue(), (std::list<int>{second}));
}

TEST_F(DialogManagerTest, TicketLowBalanceClosesTheTableOnlyWhenItsDialogGoes)
{
    const int id = Ask(EPM_DIALOG_TICKET_LOW_BALANCE, EPDM_MODAL);
    Result(id, EPDB_OK);
    EXPECT_TRUE(m_Parent.NotifiedIds().empty());
    Close(id);
    EXPECT_EQ(m_Parent.NotifiedIds(), (std::vector<int>{EPN_CLOSE_MODULE}));
}

// Answers of the money dialogs reach the window that asked, by dialog type.
TEST_F(DialogManagerTest, MoneyDialogAnswersReachTheAskingWindow)
{
    struct SCase
    {
        EPokerModules type;
        int button;
        std::map<std::string, std::string> params;
        std::vector<int> expected; // notification ids at the parent
        std::vector<bool> up;
    };
    const std::vector<SCase> cases{
        {EPM_DIALOG_OUT_OF_MONEY, EPDB_OK, {}, {EPN_TABLE_BUY_CHIPS}, {true}},
        {EPM_DIALOG_OUT_OF_MONEY, EPDB_CANCEL, {}, {EPN_TABLE_OUT_OF_MONEY_CANCEL}, {true}},
        {EPM_DIALOG_OUT_OF_MONEY, EPDB_CASHIER, {}, {}, {}},
        {EPM_DIALOG_LOW_BALANCE, EPDB_OK, {}, {EPN_CLOSE_MODULE}, {false}},
        {EPM_DIALOG_LOW_BALANCE, EPDB_QUICK_DEPOSIT, {}, {}, {}},
        {EPM_DIALOG_AUTO_TOP_UP, EPDB_OK, {{"iTopUpThreshold", "50"}}, {EPN_AUTO_TOP_UP_SAVE_SETTINGS}, {false}},
        {EPM_DIALOG_AUTO_TOP_UP, EPDB_CANCEL, {{"iTopUpThreshold", "50"}}, {}, {}},
        {EPM_DIALOG_AUTO_ADDON, EPDB_OK, {{"m_bChecked", "true"}}, {615}, {false}},
        {EPM_DIALOG_AUTO_ADDON, EPDB_OK, {{"m_bChecked", "True"}}, {}, {}},
        {EPM_DIALOG_STOP_REBUY_ADDON, EPDB_OK, {{"m_bChecked", "true"}}, {617}, {false}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        const size_t before = m_Parent.Notified().size();
        // An answer stamped with a dialog id of the type.
        CPokerSharedPointer<CPokerDialogResultNotification> result(CPokerDialogResultNotification::Construct(
            EPN_DIALOG_RESULT, EPokerModules(m_pManager->TransformToIdentity(c.type)), 0));
        result->SetButtonMask(c.button);
        result->SetDialogParams(c.params);
        m_pManager->Notify(result, false);
        Settle();
        const auto all = m_Parent.Notified();
        std::vector<int> ids;
        std::vector<bool> up;
        for (size_t i = before; i < all.size(); ++i) {
            ids.push_back(NotificationIdOf(all[i].p));
            up.push_back(all[i].up);
        }
        EXPECT_EQ(ids, c.expected);
        EXPECT_EQ(up, c.up);
    }
    auto* settings = m_Parent.First<CDialogAnswerNotification>(EPN_AUTO_TOP_UP_SAVE_SETTINGS);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetParams().at("iTopUpThreshold"), "50");
}

namespace {

// A buy chips answer as the dialog sends it, stamped with a buy chips id.
void SendBuyChipsResult(CPokerDialogManager& manager, int button, const std::map<std::string, std::string>& params)
{
    CPokerSharedPointer<CPokerDialogResultNotification> result(CPokerDialogResultNotification::Construct(
        EPN_DIALOG_RESULT, EPokerModules(manager.TransformToIdentity(EPM_DIALOG_BUY_CHIPS)), 0));
    result->SetButtonMask(button);
    result->SetDialogParams(params);
    manager.Notify(result, false);
}

std::vector<std::pair<std::string, std::string>> PoolSettings(const CRecordingParent& parent)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& written : parent.Written()) {
        if (auto* setting = dynamic_cast<CSaveTablePoolSettingNotification*>(written.get()))
            out.emplace_back(setting->GetKey(), setting->GetValue());
    }
    return out;
}

} // namespace

TEST_F(DialogManagerTest, BuyChipsAnswerBecomesTheTablesBuyInRequestAndItsRememberedSettings)
{
    SendBuyChipsResult(*m_pManager, EPDB_OK,
                       {{"llBuyInAmount", "1299.99"}, {"bIsBuyInSaved", "true"}, {"iSelectedTablesCount", "2"},
                        {"tableGroupSavedPoolKey", "pool-7"}, {"llTicketId", "55"}, {"multiTablesGroupId", "900"},
                        {"bEnableAutoTopUp", "true"}, {"iBetType", "2"}, {"iGameType", "1"}, {"bIsFunTable", "0"},
                        {"sRequestId", "r1"}, {"sTrackingId", "t1"}});
    Settle();
    EXPECT_EQ(m_Parent.NotifiedIds(),
              (std::vector<int>{EPN_BUY_IN_CHIPS_REQUEST_DATA, EPN_BUY_CHIPS_DIALOG_CLOSED, EPN_AUTO_TOP_UP_SET_ENABLE}));
    auto* request = m_Parent.First<CBuyInChipsRequestDataNotification>(EPN_BUY_IN_CHIPS_REQUEST_DATA);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetChips(), 1299);
    EXPECT_EQ(request->GetTicketId(), 55);
    EXPECT_EQ(request->GetTablesCount(), 2);
    EXPECT_TRUE(request->GetSaveBuyIn());
    EXPECT_FALSE(request->GetIsFunTable());
    EXPECT_EQ(request->GetModuleIdentity()->m_eModuleType, EPM_DIALOG_MANAGER);
    // The remembered amount is kept exactly as typed.
    EXPECT_EQ(PoolSettings(m_Parent), (std::vector<std::pair<std::string, std::string>>{
                                          {"iSelectedTablesCount", "2"},
                                          {"m_llSavedBuyIn", "1299.99"},
                                          {"m_bRememberBuyIn", "true"}}));
    auto* state = dynamic_cast<CRememberAutoTopUpLastState*>(m_Parent.Written().back().get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetMultiTablesGroupId(), 900);
    EXPECT_EQ(state->GetState(), 1);
    EXPECT_TRUE(m_Parent.First<CDialogAnswerNotification>(EPN_AUTO_TOP_UP_SET_ENABLE)->GetFlag());
}

TEST_F(DialogManagerTest, BuyChipsWithoutAUsableAmountBuysNothing)
{
    struct SCase
    {
        int button;
        std::map<std::string, std::string> params;
        std::vector<int> expected;
    };
    const std::vector<SCase> cases{
        // Cancel or the countdown's end: only the close, and the switch when present.
        {EPDB_CANCEL, {{"llBuyInAmount", "500"}}, {EPN_BUY_CHIPS_DIALOG_CLOSED}},
        {EPDB_CANCEL, {{"bEnableAutoTopUp", "false"}}, {EPN_BUY_CHIPS_DIALOG_CLOSED, EPN_AUTO_TOP_UP_SET_ENABLE}},
        {EPDB_OK, {}, {EPN_BUY_CHIPS_DIALOG_CLOSED}},
        // Amounts that are no positive number never become a request.
        {EPDB_OK, {{"llBuyInAmount", "abc"}}, {EPN_BUY_CHIPS_DIALOG_CLOSED}},
        {EPDB_OK, {{"llBuyInAmount", "-500"}}, {EPN_BUY_CHIPS_DIALOG_CLOSED}},
        {EPDB_OK, {{"llBuyInAmount", "0"}}, {EPN_BUY_CHIPS_DIALOG_CLOSED}},
        {EPDB_OK, {{"llBuyInAmount", "1e300"}}, {EPN_BUY_CHIPS_DIALOG_CLOSED}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " params " << c.params.size());
        CRecordingParent parent;
        CPokerDialogManager manager(&parent, 5);
        manager.Notify(CPokerSharedPointer<RIraviShareCommunication>(
                           CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0)),
                       false);
        SendBuyChipsResult(manager, c.button, c.params);
        ASSERT_TRUE(WaitUntil([&] { return parent.NotifiedIds().size() >= c.expected.size(); }));
        PumpEvents(20);
        EXPECT_EQ(parent.NotifiedIds(), c.expected);
        EXPECT_TRUE(PoolSettings(parent).empty());
    }
}

TEST_F(DialogManagerTest, NotRememberedBuyInForgetsTheGroupsAmount)
{
    // "True" is no "true": not remembered, and no auto top-up for the group.
    SendBuyChipsResult(*m_pManager, EPDB_OK,
                       {{"llBuyInAmount", "800"}, {"bIsBuyInSaved", "True"}, {"multiTablesGroupId", "3"}});
    Settle();
    EXPECT_EQ(PoolSettings(m_Parent), (std::vector<std::pair<std::string, std::string>>{
                                          {"iSelectedTablesCount", "1"},
                                          {"m_llSavedBuyIn", "0"},
                                          {"m_bRememberBuyIn", "false"}}));
    auto* state = dynamic_cast<CRememberAutoTopUpLastState*>(m_Parent.Written().back().get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetState(), -1);
    auto* request = m_Parent.First<CBuyInChipsRequestDataNotification>(EPN_BUY_IN_CHIPS_REQUEST_DATA);
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->GetSaveBuyIn());
    EXPECT_EQ(request->GetTicketId(), -1);
}

TEST(DialogManagerEntryTest, LobbyManagerIsCodeZeroAndTheNonQueuingOneWorksInsideNotify)
{
    CRecordingParent parent;
    std::unique_ptr<RIraviObject> lobby(PokerShareWidgetDialogs::getBaseModule(&parent, 42));
    auto* lobbyManager = dynamic_cast<CPokerDialogManager*>(lobby.get());
    ASSERT_NE(lobbyManager, nullptr);
    EXPECT_EQ(lobbyManager->GetModuleIdentity()->m_ullModuleCode, 0u);

    CPokerDialogManager::SetDialogFactoryForTests(
        [](CPokerDialogManager& manager, EPokerModules, int id, unsigned long long code) {
            return CPokerSharedPointer<CPokerWidgetDialog>(new CRecordingDialog(&manager, id, code));
        });
    CDisableNotifQueueDialogManager tournamentLobby(&parent, 9001);
    EXPECT_EQ(tournamentLobby.GetModuleIdentity()->m_ullModuleCode, 2035u);
    CPokerSharedPointer<CCreatePokerDialogNotification> request(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_TOURNAMENT_LOBBY, 9001));
    request->SetDialogId(kPlain);
    request->SetModality(EPDM_MODAL);
    tournamentLobby.Notify(request, false);
    // Made before Notify returned, as a tournament-table pop-up.
    ASSERT_EQ(tournamentLobby.GetDialogIds().size(), 1u);
    EXPECT_TRUE(request->GetTourTablePopUp());

    tournamentLobby.Notify(CPokerSharedPointer<RIraviShareCommunication>(
                               CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPM_UNKNOWN, 0)),
                           false);
    EXPECT_TRUE(tournamentLobby.GetDialogIds().empty());
    EXPECT_TRUE(tournamentLobby.IsReadyToDestroy());
    CPokerDialogManager::SetDialogFactoryForTests(nullptr);
}

namespace {

// What one answer left at the asking window: notifications (id, up, the
// answer's "iAction" and flag when it carries them) and settings written.
struct SLeft
{
    int id;
    bool up;
    std::string action;
    bool flag;
    bool operator==(const SLeft& o) const
    {
        return id == o.id && up == o.up && action == o.action && flag == o.flag;
    }
};

std::ostream& operator<<(std::ostream& out, const SLeft& left)
{
    return out << "{" << left.id << (left.up ? " up" : " down") << " action '" << left.action << "' flag "
               << left.flag << "}";
}

// A new manager under the parent, given one answer of a dialog of the type;
// returns once the answer has been handled.
std::unique_ptr<CPokerDialogManager> AnswerOnNewManager(CRecordingParent& parent, int type, int button,
                                                        const std::map<std::string, std::string>& params)
{
    auto manager = std::make_unique<CPokerDialogManager>(&parent, 5);
    manager->Notify(CPokerSharedPointer<RIraviShareCommunication>(
                        CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0)),
                    false);
    CPokerSharedPointer<CPokerDialogResultNotification> result(CPokerDialogResultNotification::Construct(
        EPN_DIALOG_RESULT, EPokerModules(manager->TransformToIdentity(EPokerModules(type))), 3));
    result->SetButtonMask(button);
    result->SetDialogParams(params);
    manager->Notify(result, false);
    // Handled once the queue let go of it.
    EXPECT_TRUE(WaitUntil([&] { return result.UseCount() == 1; }));
    return manager;
}

std::vector<std::string> WrittenSettings(const CRecordingParent& parent)
{
    std::vector<std::string> keys;
    for (const auto& written : parent.Written()) {
        if (auto* setting = dynamic_cast<CPokerApplySettingWriteData*>(written.get())) {
            EXPECT_EQ(setting->GetSettingValue(), "true");
            keys.push_back(setting->GetSettingKey());
        }
    }
    return keys;
}

} // namespace

// The table's seat, play, aid and limit dialogs: each answer becomes what
// the table window (or the lobby) acts on, and the "don't show again" boxes
// become settings.
TEST_F(DialogManagerTest, TableDialogAnswersBecomeTheTablesActionsAndSettings)
{
    const std::string t = "true";
    struct SCase
    {
        int type;
        int button;
        std::map<std::string, std::string> params;
        std::vector<SLeft> left;
        std::vector<std::string> written;
    };
    const std::vector<SCase> cases{
        // Auto big blind: the disable choice goes first, then the buy-in.
        {2068, EPDB_OK, {{"m_bChecked", t}}, {{616, false, "", false}, {EPN_TABLE_BUY_CHIPS, true, "", false}}, {}},
        {2068, EPDB_OK, {{"m_bChecked", "false"}}, {{EPN_TABLE_BUY_CHIPS, true, "", false}}, {}},
        // Check or fold, speed fold.
        {2070, EPDB_FOLD, {}, {{414, false, "0", false}}, {}},
        {2070, EPDB_CHECK, {}, {{414, false, "4", false}}, {}},
        {2071, EPDB_FOLD, {}, {{414, false, "25", false}}, {}},
        {2071, EPDB_FOLD, {{"eActionType", "59"}}, {{414, false, "25", false}}, {}},
        {2071, EPDB_FOLD, {{"eActionType", "60"}}, {{414, false, "28", false}}, {}},
        {2070, EPDB_CANCEL, {}, {}, {}},
        // Time-out question: both answers are the same action, told apart by the flag.
        {2084, EPDB_YES, {}, {{654, true, "57", true}}, {}},
        {2084, EPDB_NO, {}, {{654, true, "57", false}}, {}},
        {2084, EPDB_CANCEL, {}, {}, {}},
        // Leaving with trackability only when the page asked for it.
        {2085, EPDB_OK, {{"SendLeaveTableTrancking", t}}, {{249, true, "696", false}}, {}},
        {2085, EPDB_OK, {{"SendLeaveTableTrancking", "0"}}, {{249, true, "697", false}}, {}},
        {2085, EPDB_CANCEL, {{"SendLeaveTableTrancking", t}}, {}, {}},
        // Similar table.
        {2093, EPDB_YES, {{"table_code", "123456789012"}}, {{401, true, "", true}}, {}},
        {2093, EPDB_NO, {{"table_code", "5"}}, {{401, true, "", false}}, {}},
        // Forced sit-out.
        {2150, EPDB_OK, {}, {{EPN_TABLE_BUY_CHIPS, true, "", false}}, {}},
        {2151, EPDB_OK, {}, {{650, true, "70", false}}, {}},
        {2150, EPDB_NO, {}, {{649, false, "", false}}, {}},
        {2151, EPDB_CANCEL, {}, {}, {}},
        // "Don't show again" choices.
        {2110, EPDB_CANCEL, {{"m_bChecked", t}}, {}, {"DontShowCloseTableOnBBDialog"}},
        {2110, EPDB_OK, {{"m_bChecked", "True"}}, {}, {}},
        {2086, EPDB_CANCEL, {{"m_bChecked", t}}, {}, {"DontShowCloseWLTableMsg"}},
        {2116, EPDB_OK, {{"m_bChecked", t}}, {}, {"DontShowFreeBlindsDialog"}},
        {2063, EPDB_YES, {}, {}, {"DontShowSixPlusTableMsg"}},
        {2063, EPDB_NO, {}, {}, {}},
        {2105, EPDB_OK, {{"m_bChecked", t}}, {{393, true, "", false}}, {"DontShowSixPlusConfirmDlg"}},
        {2105, EPDB_CLOSE, {{"m_bChecked", t}}, {}, {"DontShowSixPlusConfirmDlg"}},
        // River collection.
        {2038, 0x1000000, {}, {{622, true, "", false}}, {}},
        {2038, 0x4000000, {}, {{623, true, "", false}}, {}},
        {2038, 0x2000000, {}, {{624, true, "", false}}, {}},
        {2038, EPDB_OK, {}, {}, {}},
        {2039, EPDB_CANCEL, {{"bShowPrizesTab", t}, {"m_bChecked", t}}, {{622, true, "", true}}, {}},
        {2039, EPDB_OK, {{"m_bChecked", t}}, {{627, true, "", false}}, {"DontShowResetDlg"}},
        // Promotions: points pop-ups remember the box, an inbox deletion carries it.
        {2097, EPDB_CANCEL, {{"m_bChecked", t}}, {}, {"DontShowPointsAccumulatedDlg"}},
        {2098, EPDB_OK, {{"m_bChecked", "false"}}, {}, {}},
        {2060, EPDB_YES, {{"m_bChecked", t}}, {{234, false, "", true}}, {}},
        {2060, EPDB_NO, {{"m_bChecked", t}}, {}, {}},
        // Play limits.
        {2118, EPDB_CANCEL, {}, {{EPN_FORCE_CLOSE_DIALOG, true, "", false}}, {}},
        {2119, EPDB_OK, {}, {{EPN_MAIN_LOBBY_NAVIGATE, true, "", false}}, {}},
        {2119, EPDB_CANCEL, {}, {}, {}},
        {2132, EPDB_OK, {{"dialog_id", "limit-3"}}, {{394, true, "", false}}, {}},
        {2132, EPDB_OK, {}, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        CRecordingParent parent;
        const auto manager = AnswerOnNewManager(parent, c.type, c.button, c.params);
        std::vector<SLeft> left;
        for (const auto& entry : parent.Notified()) {
            SLeft one{NotificationIdOf(entry.p), entry.up, "", false};
            if (auto* answer = dynamic_cast<CDialogAnswerNotification*>(entry.p.get())) {
                one.flag = answer->GetFlag();
                const auto it = answer->GetParams().find("iAction");
                if (it != answer->GetParams().end())
                    one.action = it->second;
            }
            left.push_back(one);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(WrittenSettings(parent), c.written);
    }
}

TEST_F(DialogManagerTest, TableDialogAnswersCarryTheTablesData)
{
    // The auto big blind's disable order names the dialog that asked.
    const int autoBB = m_pManager->TransformToIdentity(EPokerModules(2068));
    CPokerSharedPointer<CPokerDialogResultNotification> result(
        CPokerDialogResultNotification::Construct(EPN_DIALOG_RESULT, EPokerModules(autoBB), 3));
    result->SetButtonMask(EPDB_OK);
    result->SetDialogParams({{"m_bChecked", "true"}});
    m_pManager->Notify(result, false);
    Settle();
    ASSERT_EQ(m_Parent.Notified().size(), 2u);
    EXPECT_EQ(int(m_Parent.Notified()[0].p->GetModuleIdentity()->m_eModuleType), autoBB);
    EXPECT_EQ(m_Parent.Notified()[0].p->GetModuleIdentity()->m_ullModuleCode, 3u);
    // The buy-in it asks for is the auto big blind's, not a first buy-in.
    EXPECT_EQ(int(m_Parent.Notified()[1].p->GetModuleIdentity()->m_eModuleType), 2068);

    // A similar table keeps its whole 64-bit code.
    Result(Ask(EPokerModules(2093), EPDM_MODAL), EPDB_YES, {{"table_code", "123456789012"}});
    auto* sit = m_Parent.First<CDialogAnswerNotification>(401);
    ASSERT_NE(sit, nullptr);
    EXPECT_EQ(sit->GetParams().at("llTableCode"), "123456789012");

    // The game time limit warning closes itself at every table.
    Result(Ask(EPokerModules(2118), EPDM_MODAL), EPDB_OK);
    auto* close = m_Parent.First<CForceCloseDialogNotification>(EPN_FORCE_CLOSE_DIALOG);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetDialogModule(), 300);
    EXPECT_EQ(close->GetDialogIDs(), (std::vector<int>{2118}));
}

// Leaving, a declined seat or table and a confirmed close end the table only
// when their dialog goes, never while it is still on screen.
TEST_F(DialogManagerTest, TableClosingAnswersWaitForTheirDialogToGo)
{
    struct SCase
    {
        int type;
        int button;
        bool closes;
    };
    const std::vector<SCase> cases{
        {2068, EPDB_CANCEL, true}, {2068, EPDB_OK, false},   {2082, EPDB_OK, true},   {2082, EPDB_CANCEL, true},
        {2086, EPDB_OK, true},     {2086, EPDB_CANCEL, false}, {2085, EPDB_OK, true}, {2085, EPDB_CANCEL, false},
        {2093, EPDB_NO, true},     {2093, EPDB_YES, false},  {326, EPDB_OK, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        const int id = Ask(EPokerModules(c.type), EPDM_MODAL);
        Result(id, c.button);
        const auto closes = [&] {
            const std::vector<int> ids = m_Parent.NotifiedIds();
            return std::count(ids.begin(), ids.end(), int(EPN_CLOSE_MODULE));
        };
        const auto before = closes();
        Close(id);
        EXPECT_EQ(closes() - before, c.closes ? 1 : 0);
    }
}

TEST_F(DialogManagerTest, PlayerHudsAreFoundShownAndClosedBySeat)
{
    auto askHud = [&](const char* seat) {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), 77));
        request->SetDialogId(EPM_DIALOG_PLAYER_HUD);
        request->SetDialogParams({{"seat_index", seat}});
        m_pManager->Notify(request, false);
        Settle();
    };
    auto hudRequest = [&](EPokerNotifications id, int seat, bool all) {
        CPokerSharedPointer<CPlayerHudDialogNotification> request(
            CPlayerHudDialogNotification::Construct(id, EPokerModules(300), 77));
        request->SetSeatIndex(seat);
        request->SetAllDialogs(all);
        m_pManager->Notify(request, false);
        Settle();
    };
    auto huds = [&] {
        std::vector<int> seats;
        for (int id : m_pManager->GetDialogIds()) {
            if (auto* hud = dynamic_cast<CTablePlayerHudDialog*>(m_pManager->GetDialogFromMap(id).get()))
                seats.push_back(hud->GetSeatIndex());
        }
        return seats;
    };
    // Without a seat no HUD is made and no id is spent.
    const int next = m_pManager->TransformToIdentity(kPlain) & 0x7FFF;
    askHud("0");
    askHud("");
    EXPECT_TRUE(huds().empty());
    EXPECT_EQ(m_pManager->TransformToIdentity(kPlain) & 0x7FFF, next + 1);

    askHud("3");
    askHud("5");
    EXPECT_EQ(huds(), (std::vector<int>{3, 5}));
    // Seat 3 has a HUD: shown again, nothing asked; seat 4 has none: asked.
    hudRequest(EPN_PLAYER_HUD_REQUEST_OPEN, 3, false);
    EXPECT_EQ(m_Parent.First<CPlayerHudDialogNotification>(EPN_PLAYER_HUD_CHECK_OPEN), nullptr);
    hudRequest(EPN_PLAYER_HUD_REQUEST_OPEN, 4, false);
    auto* check = m_Parent.First<CPlayerHudDialogNotification>(EPN_PLAYER_HUD_CHECK_OPEN);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetSeatIndex(), 4);

    // Seat 0 without the all flag closes nothing; a seat closes its HUD.
    hudRequest(EPN_PLAYER_HUD_REQUEST_CLOSE, 0, false);
    EXPECT_EQ(huds().size(), 2u);
    hudRequest(EPN_PLAYER_HUD_REQUEST_CLOSE, 5, false);
    EXPECT_EQ(huds(), (std::vector<int>{3}));
    askHud("6");
    hudRequest(EPN_PLAYER_HUD_REQUEST_CLOSE, 0, true);
    EXPECT_TRUE(huds().empty());
    // Each HUD that went told the table.
    const std::vector<int> ids = m_Parent.NotifiedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), int(EPN_PLAYER_HUD_CLOSED)), 3);
}

// A deal or a fail-safe notice is never open twice: a later request updates
// the open dialog with what it carries.
TEST_F(DialogManagerTest, TournamentDealAndFailSafeRequestsUpdateTheOpenDialog)
{
    auto ask = [&](int type, const std::map<std::string, std::string>& params) {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), 77));
        request->SetDialogId(EPokerModules(type));
        request->SetDialogParams(params);
        m_pManager->Notify(request, false);
        Settle();
    };
    auto count = [&](int type) {
        int n = 0;
        for (int id : m_pManager->GetDialogIds())
            n += int(CPokerDialogManager::TransformFromIdentity(id)) == type;
        return n;
    };
    ask(2081, {{"playersList", "a,b"}});
    const int deal = m_pManager->FindDialogTransformedId(2081);
    ASSERT_NE(Made(deal), nullptr);
    ask(2081, {{"bAllOtherAccepted", "true"}, {"playersList", "a,b,c"}, {"unrelated", "x"}});
    EXPECT_EQ(count(2081), 1);
    auto* update = Made(deal)->Last<CPokerDialogUpdateNotification>(601);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetUpdateParams(), (TDialogParams{{"eSelfTournamentDealConfirmChoiceType", ""},
                                                        {"bAllOtherAccepted", "true"},
                                                        {"bOtherPlayerDeclined", ""},
                                                        {"playersList", "a,b,c"}}));

    ask(2083, {});
    const int failSafe = m_pManager->FindDialogTransformedId(2083);
    ASSERT_NE(Made(failSafe), nullptr);
    ask(2083, {{"m_iHandCounter", "4"}});
    EXPECT_EQ(count(2083), 1);
    auto* hands = Made(failSafe)->Last<CPokerDialogUpdateNotification>(601);
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->GetUpdateTags(), (TDialogParams{{"m_iHandCounter", "4"}}));

    // Only sitting back in answers the fail-safe notice.
    Result(failSafe, EPDB_CLOSE);
    EXPECT_EQ(m_Parent.First<CDialogAnswerNotification>(650), nullptr);
    ask(2083, {});
    Result(m_pManager->FindDialogTransformedId(2083), EPDB_SIT_BACK_IN);
    auto* back = m_Parent.First<CDialogAnswerNotification>(650);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetParams().at("iAction"), "9");
}

TEST_F(DialogManagerTest, PlayerNotesAnswersAndOneLabelEditorAtATime)
{
    // Opening the editor closes a delete confirmation, and the other way round.
    const int confirm = Ask(EPokerModules(2047), EPDM_NON_MODAL_WITH_PARENT);
    const int editor = Ask(EPokerModules(2045), EPDM_NON_MODAL_WITH_PARENT);
    EXPECT_FALSE(m_pManager->IsDialogExistingIntheMap(confirm));
    Ask(EPokerModules(2047), EPDM_NON_MODAL_WITH_PARENT);
    EXPECT_FALSE(m_pManager->IsDialogExistingIntheMap(editor));

    struct SCase
    {
        int type;
        int button;
        std::map<std::string, std::string> params;
        std::map<std::string, std::string> sent; // empty: nothing sent
        int id;
    };
    const std::vector<SCase> cases{
        {2045, EPDB_OK, {{"llLabelId", "12"}, {"sLabelName", "fish"}, {"sLabelColor", "#ff0000"}, {"iEditActionType", "5"}},
         {{"llLabelId", "12"}, {"sLabelName", "fish"}, {"sLabelColor", "#ff0000"}, {"iEditActionType", "5"}}, 560},
        {2045, EPDB_OK, {{"sLabelName", "new"}},
         {{"llLabelId", "-1"}, {"sLabelName", "new"}, {"sLabelColor", ""}, {"iEditActionType", "-1"}}, 560},
        {2045, EPDB_CANCEL, {{"llLabelId", "12"}}, {}, 560},
        {2047, EPDB_OK, {{"llLabelId", "7"}, {"sLabelName", "kept?"}},
         {{"llLabelId", "7"}, {"sLabelName", ""}, {"sLabelColor", ""}, {"iEditActionType", "3"}}, 560},
        {2047, EPDB_CANCEL, {{"llLabelId", "7"}}, {}, 560},
        {2046, EPDB_OK, {{"sNickname", "RiverRat"}}, {{"sNickname", "RiverRat"}}, 558},
        {2046, EPDB_CANCEL, {{"sNickname", "RiverRat"}}, {}, 558},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        const size_t before = m_Parent.Notified().size();
        Result(Ask(EPokerModules(c.type), EPDM_NON_MODAL_WITH_PARENT), c.button, c.params);
        const auto all = m_Parent.Notified();
        if (c.sent.empty()) {
            EXPECT_EQ(all.size(), before);
            continue;
        }
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_EQ(NotificationIdOf(all.back().p), c.id);
        EXPECT_TRUE(all.back().up);
        EXPECT_EQ(dynamic_cast<CDialogAnswerNotification*>(all.back().p.get())->GetParams(), c.sent);
    }

    // Closing the labels list closes its editor.
    const int labels = Ask(EPokerModules(2048), EPDM_NON_MODAL_WITH_PARENT);
    const int open = Ask(EPokerModules(2045), EPDM_NON_MODAL_WITH_PARENT);
    Result(labels, EPDB_CANCEL);
    EXPECT_FALSE(m_pManager->IsDialogExistingIntheMap(open));
}

TEST_F(DialogManagerTest, RememberedBuyInIsKeptOnlyWithAUsableAmount)
{
    struct SCase
    {
        bool remember;
        double amount;
        std::vector<std::pair<std::string, std::string>> written;
    };
    const std::vector<SCase> cases{
        {true, 25.5, {{"m_llSavedBuyIn", "25.500000"}, {"m_bRememberBuyIn", "true"}}},
        {false, 25.5, {{"m_llSavedBuyIn", "0"}, {"m_bRememberBuyIn", "false"}}},
        {true, -3, {{"m_llSavedBuyIn", "0"}, {"m_bRememberBuyIn", "false"}}},
        {true, std::nan(""), {{"m_llSavedBuyIn", "0"}, {"m_bRememberBuyIn", "false"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remember << " " << c.amount);
        CRecordingParent parent;
        CPokerDialogManager manager(&parent, 5);
        manager.Notify(CPokerSharedPointer<RIraviShareCommunication>(
                           CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0)),
                       false);
        CPokerSharedPointer<CRememberBuyInNotification> remember(
            CRememberBuyInNotification::Construct(EPokerNotifications(626), EPM_DIALOG_BUY_CHIPS, 5));
        remember->SetRemember(c.remember);
        remember->SetAmount(c.amount);
        manager.Notify(remember, false);
        ASSERT_TRUE(WaitUntil([&] { return parent.Written().size() >= 2; }));
        EXPECT_EQ(PoolSettings(parent), c.written);
    }
}

// Session dialogs: logging out, the inactivity warning and nickname changes.
TEST_F(DialogManagerTest, SessionDialogAnswersLogOutOrChangeTheNickname)
{
    using TIds = std::vector<std::pair<int, bool>>;
    struct SCase
    {
        int type;
        int button;
        std::map<std::string, std::string> params;
        TIds left; // notification id, sent up
    };
    const std::map<std::string, std::string> nickname{{"m_sChangedNickname", "RiverRat"},
                                                      {"m_sCurrentNickname", "player1"},
                                                      {"m_sComboCountry", "MT"},
                                                      {"m_sDontShowLocation", "true"}};
    const std::vector<SCase> cases{
        {2053, EPDB_OK, {}, {{669, true}, {670, true}, {670, false}}},
        {2053, EPDB_CANCEL, {}, {}},
        {2054, EPDB_OK, {}, {{166, true}}},
        {2054, EPDB_CANCEL, {}, {}},
        {2094, EPDB_CONTINUE, {}, {{742, true}}},
        {2094, EPDB_CANCEL, {}, {{669, true}, {269, true}, {190, true}, {594, true}}},
        {2061, EPDB_OK, nickname, {{169, false}, {173, false}}},
        {2061, EPDB_CANCEL, {{"do_not_logout_on_close", "1"}}, {{173, true}}},
        {2061, EPDB_CANCEL, {}, {{154, false}, {669, true}, {173, false}}},
        {2106, 0, {{"open_change_nickname", "1"}}, {{174, true}}},
        {2106, EPDB_OK, {{"open_change_nickname", "1"}}, {{173, true}}},
        {2062, EPDB_AGREE, nickname, {{169, false}}},
        {2062, EPDB_CANCEL, nickname, {}},
        {2115, EPDB_AGREE, {}, {{788, true}}},
        {2115, EPDB_DISAGREE, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        CRecordingParent parent;
        const auto manager = AnswerOnNewManager(parent, c.type, c.button, c.params);
        TIds left;
        for (const auto& entry : parent.Notified())
            left.emplace_back(NotificationIdOf(entry.p), entry.up);
        EXPECT_EQ(left, c.left);

        if (c.type == 2094 && c.button == EPDB_CANCEL) {
            // The player is told why, and logged out for inactivity.
            EXPECT_NE(manager->FindDialogTransformedId(2055), 0);
            EXPECT_EQ(parent.First<CPokerClientLogoutNotification>(669)->GetLogoutReason(), 3);
            auto* logout = parent.First<CLogoutClientModuleNotification>(594);
            EXPECT_TRUE(logout->GetInactivityLogout());
            EXPECT_FALSE(logout->GetCreateForceLogoutDialog());
        }
        if (c.type == 2061 && c.button == EPDB_OK) {
            auto* change = parent.First<CChangeNicknameRequestNotification>(169);
            EXPECT_EQ(change->GetNewNickname(), "RiverRat");
            EXPECT_EQ(change->GetCurrentNickname(), "player1");
            EXPECT_EQ(change->GetCountryLocation(), "MT");
            EXPECT_FALSE(change->GetShowLocation());
        }
    }
}

TEST_F(DialogManagerTest, ServerErrorCodesChooseTheErrorText)
{
    EXPECT_EQ(CPokerDialogManager::GetCommonErrorStringByErrCode(2113), "txt_poker_table_beginnersonly");
    EXPECT_EQ(CPokerDialogManager::GetCommonErrorStringByErrCode(8007), "txt_poker_container_not_found");
    EXPECT_EQ(CPokerDialogManager::GetCommonErrorStringByErrCode(4242), "");
}

// Leaving the client and closing a table after an error happen only once the
// dialog that asked has gone, in the order asked.
TEST_F(DialogManagerTest, ExitAndErrorClosesWaitForTheirDialog)
{
    struct SCase
    {
        int type;
        int button;
        std::map<std::string, std::string> params;
        std::vector<std::pair<int, unsigned long long>> onClose; // id, module code
    };
    const std::vector<SCase> cases{
        {2051, EPDB_YES, {}, {{54, 0}}},
        {2051, EPDB_NO, {}, {}},
        {2146, 0x8000000, {}, {{54, 0}}},
        {2146, EPDB_CANCEL, {}, {}},
        {2033, EPDB_OK, {{"close_table_code", "5"}, {"close_application", "true"}}, {{EPN_CLOSE_MODULE, 5}, {54, 77}}},
        {2033, EPDB_OK, {{"close_table_code", "-5"}, {"close_application", "1"}}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        const int id = Ask(EPokerModules(c.type), EPDM_MODAL);
        Result(id, c.button, c.params);
        const size_t before = m_Parent.Notified().size();
        Close(id);
        std::vector<std::pair<int, unsigned long long>> got;
        const auto all = m_Parent.Notified();
        for (size_t i = before; i < all.size(); ++i)
            got.emplace_back(NotificationIdOf(all[i].p), all[i].p->GetModuleIdentity()->m_ullModuleCode);
        EXPECT_EQ(got, c.onClose);
    }
}

// Responsible gaming: every session-end answer reaches the server, the other
// confirmations act only on their OK or Yes.
TEST_F(DialogManagerTest, ResponsibleGamingAnswersReachTheServerOrCloseTheClient)
{
    struct SCase
    {
        int type;
        int button;
        std::map<std::string, std::string> params;
        std::vector<int> up; // notifications sent up
        int sent;            // requests for the server
    };
    const std::vector<SCase> cases{
        {2074,
         0x8000,
         {{"m_bIsCashTable", "1"}, {"m_llGameCode", "88"}, {"m_llSessionCode", "9"}, {"m_iExtendTimeMinutes", "30"}},
         {},
         1},
        {2074, EPDB_CANCEL, {{"m_llGameCode", "88"}}, {}, 1},
        {2075, EPDB_OK, {{"m_llGameCode", "x"}}, {}, 1},
        {2076, EPDB_OK, {}, {468}, 0},
        {2076, EPDB_CANCEL, {}, {}, 0},
        {2077, EPDB_OK, {}, {18}, 0},
        {2077, EPDB_CANCEL, {}, {}, 0},
        {2109, 0x10000000, {{"server_dialog_id", "RC-1"}}, {}, 1},
        {2109, 0x10000, {{"server_dialog_id", "RC-1"}}, {9}, 1},
        {2130, EPDB_YES, {}, {841}, 0},
        {2130, EPDB_NO, {}, {}, 0},
        {2154, EPDB_OK, {}, {9}, 0},
        {2154, EPDB_CANCEL, {}, {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        CRecordingParent parent;
        const auto manager = AnswerOnNewManager(parent, c.type, c.button, c.params);
        std::vector<int> up;
        for (const auto& entry : parent.Notified()) {
            EXPECT_TRUE(entry.up);
            up.push_back(NotificationIdOf(entry.p));
        }
        EXPECT_EQ(up, c.up);
        ASSERT_EQ(int(parent.Sent().size()), c.sent);
        if (c.type == 2074 || c.type == 2075) {
            auto* session = dynamic_cast<CPokerSendRGExtendLogoutRequest*>(parent.Sent().front().get());
            ASSERT_NE(session, nullptr);
            const bool extend = c.button == 0x8000;
            EXPECT_EQ(session->GetExtendSession(), extend);
            EXPECT_EQ(session->GetIsCashTable(), extend);
            EXPECT_EQ(session->GetExtendTime(), extend ? 30 : 0);
            EXPECT_EQ(session->GetSessionCode(), extend ? 9 : 0);
            EXPECT_EQ(session->GetGameCode(), c.type == 2074 ? 88 : 0);
        }
        if (c.type == 2109) {
            auto* check = dynamic_cast<CPokerSendRealityCheckRequest*>(parent.Sent().front().get());
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->GetServerDialogID(), "RC-1");
            EXPECT_EQ(check->GetStopPlaying(), c.button == 0x10000);
        }
    }
}

// Tournament registration answers: what each one asks of the lobby and the
// tournament handlers, with the parameters the dialog carried.
TEST_F(DialogManagerTest, TournamentRegistrationAnswersCarryTheRegistration)
{
    using TParams = std::map<std::string, std::string>;
    struct SCase
    {
        int type;
        int button;
        TParams params;
        std::vector<std::pair<int, TParams>> up; // id and the answer's parameters
    };
    const std::vector<SCase> cases{
        {2112, EPDB_AGREE, {{"sClientTrackingID", "t-1"}, {"llTokenCode", "77"}},
         {{382, {{"sClientTrackingID", "t-1"}, {"llTokenCode", "77"}, {"iRegistrationMethod", "2"}, {"iNumberOfGames", "1"}}}}},
        {2112, EPDB_DISAGREE, {{"llTournamentBuyIn", "0"}, {"llKalviraBuyInGroup", "3"}},
         {{191, {{"iPokerModule", "12"}, {"iSubModule", "7"}}}}},
        {2112, EPDB_DISAGREE, {{"llTournamentBuyIn", "500"}, {"llKalviraBuyInGroup", "3"}},
         {{191, {{"iPokerModule", "12"}, {"iSubModule", "7"}}}, {217, {{"llBuyIn", "500"}, {"llBuyInGroupId", "3"}}}}},
        {2112, EPDB_CANCEL, {}, {}},
        {2113, EPDB_CANCEL, {}, {{308, {}}}},
        {2113, EPDB_AGREE,
         {{"llTournamentCode", "9"}, {"registrationListSize", "3"}, {"registrationItem0", "1"}, {"registrationItem2", "4"}},
         {{328, {{"llTournamentCode", "9"}, {"llTokenCode", "0"}, {"sPassword", ""}, {"registrationMethods", "1,-1,4"},
                 {"llClientTrackingID", "0"}}}}},
        {2091, EPDB_OK, {{"eRegMethod0", "2"}, {"eRegMethod2", "0"}, {"m_llContainerCode", "42"}},
         {{327, {{"llClientTrackingID", "-1"}, {"llTournamentCode", "42"}, {"registrationMethods", "2"}}}}},
        {2091, EPDB_CANCEL, {{"eRegMethod0", "2"}}, {}},
        {2108, EPDB_CANCEL, {{"regMethod", "2"}, {"xregMethod", "0"}, {"lrTournamentCode", "5"}},
         {{734, {{"llTournamentCode", "5"}, {"sRequestID", ""}, {"llTokenCode", "-1"}, {"sClientTrackingID", ""},
                 {"iActionType", "-1"}, {"iCallerModule", "-1"}, {"iDialogCreator", "-1"}, {"registrationMethods", "2,0"}}}}},
        {2092, EPDB_YES, {}, {{663, {}}}},
        {2092, EPDB_NO, {}, {{662, {}}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << c.button);
        CRecordingParent parent;
        const auto manager = AnswerOnNewManager(parent, c.type, c.button, c.params);
        std::vector<std::pair<int, TParams>> up;
        for (const auto& entry : parent.Notified()) {
            EXPECT_TRUE(entry.up);
            auto* answer = dynamic_cast<CDialogAnswerNotification*>(entry.p.get());
            up.emplace_back(NotificationIdOf(entry.p), answer ? answer->GetParams() : TParams{});
        }
        EXPECT_EQ(up, c.up);
    }
}

TEST_F(DialogManagerTest, MergedEntriesListEachEntryAndTheTotal)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> request(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), 77));
    request->SetDialogId(EPokerModules(2079));
    request->SetDialogParams({{"merged_entries_size", "2"}, {"llChips0", "1500"}, {"llChips1", "2500"}});
    m_pManager->Notify(request, false);
    Settle();
    const int id = m_pManager->FindDialogTransformedId(2079);
    ASSERT_NE(Made(id), nullptr);
    auto* made = Made(id)->Last<CCreatePokerDialogNotification>(EPN_CREATE_POKER_DIALOG);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTags().at("@EntryInfo"), "{ref:table_entry_text} #1 (1500) + {ref:table_entry_text} #2 (2500)");
    EXPECT_EQ(made->GetTags().at("@TotalChips"), "4000");
    EXPECT_EQ(made->GetDialogText(), "txt_merged_entries_text");
}

TEST_F(DialogManagerTest, EveryRequestCarriesTheAutomationParameters)
{
    const int id = Ask(kPlain, EPDM_MODAL);
    auto* made = Made(id)->Last<CCreatePokerDialogNotification>(EPN_CREATE_POKER_DIALOG);
    ASSERT_NE(made, nullptr);
    const auto& params = made->GetDialogParams();
    // Without an answer from the window, the request's own sender names it.
    EXPECT_EQ(params.at("automation_module_id"), "300");
    EXPECT_EQ(params.at("automation_module_code"), "77");
    EXPECT_EQ(params.at("automation_dialog_id"), std::to_string(int(kPlain)));
    EXPECT_EQ(params.at("automation_session_id"), "0");
    EXPECT_EQ(params.count("automation_tournaement_code"), 0u);
}

// Data for dialogs reaches the dialogs of the types it concerns, no others.
TEST_F(DialogManagerTest, DialogDataReachesOnlyTheTypesItConcerns)
{
    const int breakOffer = Ask(EPokerModules(2129), EPDM_NONE);
    const int flight = Ask(EPokerModules(2152), EPDM_NONE);
    const int plain = Ask(kPlain, EPDM_NONE);
    const int nickname = Ask(EPokerModules(2061), EPDM_NONE);
    auto send = [&](CPokerSharedPointer<RIraviShareCommunication> p) {
        m_pManager->Notify(p, false);
        Settle();
    };
    send(CPokerSharedPointer<RIraviShareCommunication>(CDialogAnswerNotification::Construct(EPN_PLAYER_BALANCE, EPM_UNKNOWN, 0)));
    EXPECT_EQ(Made(breakOffer)->Count(EPN_PLAYER_BALANCE), 1);
    EXPECT_EQ(Made(flight)->Count(EPN_PLAYER_BALANCE), 1);
    EXPECT_EQ(Made(plain)->Count(EPN_PLAYER_BALANCE), 0);

    send(CPokerSharedPointer<RIraviShareCommunication>(CDialogAnswerNotification::Construct(EPokerNotifications(65), EPM_UNKNOWN, 0)));
    EXPECT_EQ(Made(breakOffer)->Count(65), 1);
    EXPECT_EQ(Made(flight)->Count(65), 0);

    CPokerSharedPointer<CPokerUpdateDialogText> text(
        CPokerUpdateDialogText::Construct(EPN_UPDATE_POKER_DIALOG_TEXT, EPM_UNKNOWN, 0));
    text->SetDialogID(2152);
    send(text);
    EXPECT_EQ(Made(flight)->Count(EPN_UPDATE_POKER_DIALOG_TEXT), 1);
    EXPECT_EQ(Made(breakOffer)->Count(EPN_UPDATE_POKER_DIALOG_TEXT), 0);

    // A nickname changed elsewhere closes the nickname question.
    send(CPokerSharedPointer<RIraviShareCommunication>(CDialogAnswerNotification::Construct(EPokerNotifications(168), EPM_UNKNOWN, 0)));
    EXPECT_FALSE(m_pManager->IsDialogExistingIntheMap(nickname));
    EXPECT_TRUE(m_pManager->IsDialogExistingIntheMap(plain));
}
