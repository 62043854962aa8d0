// A hand against the loopback game server played through the action panel:
// the server's requests to act become buttons, and the presses become the
// action requests the server receives.
#include "table/Actions/ActionRequestFromButton.h"
#include "tests/PokerCommon/TableFlow/TableWindowPeerFixture.h"
#include "tests/table/Actions/ActionPanelFixture.h"
#include "tests/table/Actions/PreActionFixture.h"

#include "channel/action_request.pb.h"
#include "channel/set_ps_ob_request.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTable = 4712;

} // namespace

class ActionPanelAgainstServerTest : public CTableWindowPeerFixture, public RIraviCommandObject
{
protected:
    ActionPanelAgainstServerTest() : CTableWindowPeerFixture(kTable, {448, 449, 451, 454, 457, 469, 473}) {}

    void SetUp() override
    {
        CTableWindowPeerFixture::SetUp();
        Store().SetTableGameType(1);
        Store().SetCurrency("EUR");
        Store().SetSmallBlind(50);
        Store().SetBigBlind(100);
        Store().SetMaxPlayers(6);
        m_pPanel = new CTableActionButtonsPanelGui(this);
        m_pPanel->AttachDataRoot(m_tree.Root());
        SActionPanelTableInfo info;
        info.tableCode = kTable;
        info.smallBlind = 50;
        info.bigBlind = 100;
        info.betType = 2;
        info.gameType = 1;
        m_pPanel->SetTableInfo(info);
        m_pPreActions = new CTablePSOBButtonsGui(this);
        m_pPreActions->AttachDataRoot(m_preTree.Root());
        m_pPreActions->SetBigBlind(100);
    }
    void TearDown() override
    {
        delete m_pPanel;
        delete m_pPreActions;
        CTableWindowPeerFixture::TearDown();
    }

    // The table window's part for a press: the server's action request.
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        const int sequence = Store().GetCurrentHand().m_iSequenceCode;
        if (const auto* choice = dynamic_cast<const CTablePSOBNotification*>(p.get())) {
            m_pWindow->SendData(CPokerSharedPointer<RIraviShareCommunication>(
                MakePreActionRequest(*choice, EPM_CASH_TABLE, kTable, sequence)));
            return;
        }
        const auto* press = dynamic_cast<const CTableActionButtonNotification*>(p.get());
        if (!press)
            return;
        ++m_iPresses;
        if (auto* request =
                MakeActionRequest(*press, EPM_CASH_TABLE, kTable, Store().GetCurrentHand().m_iSequenceCode))
            m_pWindow->SendData(CPokerSharedPointer<RIraviShareCommunication>(request));
    }

    std::vector<int> Applied(size_t before, size_t more)
    {
        WaitUntil([&] { return m_applied.Count() >= before + more; }, 10000);
        std::vector<int> ids = m_applied.Ids();
        return std::vector<int>(ids.begin() + std::min(before, ids.size()), ids.end());
    }
    void Play(const std::vector<CTestTableDealer::SStep>& steps)
    {
        for (const CTestTableDealer::SStep& step : steps) {
            const size_t before = m_applied.Count();
            server.Send(step.frame);
            ASSERT_EQ(Applied(before, 1), std::vector<int>{step.classId}) << step.what;
        }
    }
    // What the layout hands the panel: the window's latest notification of the id.
    void Forward(int id)
    {
        m_pPanel->Command(m_pArea->Last(id), true);
        m_pPreActions->Command(m_pArea->Last(id), true);
        QCoreApplication::sendPostedEvents(m_pPanel);
        QCoreApplication::sendPostedEvents(m_pPreActions);
    }
    void SeatHero()
    {
        ASSERT_TRUE(Open());
        size_t before = m_applied.Count();
        SendAsWindow<CSendJoinTableRequestNotification>();
        ASSERT_EQ(Applied(before, 1), std::vector<int>{10041});
        before = m_applied.Count();
        SendAsWindow<CSendSitDownRequestNotification>(CTestTableDealer::kHeroSeat);
        ASSERT_EQ(Applied(before, 2), (std::vector<int>{10037, 10008}));
        before = m_applied.Count();
        SendAsWindow<CSendBuyInChipsRequestNotification>(CTestTableDealer::kBuyIn);
        ASSERT_EQ(Applied(before, 3), (std::vector<int>{10007, 10008, 10008}));
        Forward(448);
    }
    void Press(EActionButtonsType type)
    {
        CActionButtonDesktopData* button = m_pPanel->GetActionButtonData(type);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetVisible());
        emit button->signalActionButtonPressed(button->GetSequenceNumber(), button->GetActionId(),
                                               button->GetActionAmount());
        QCoreApplication::sendPostedEvents(m_pPanel);
    }
    template <class TData>
    void SendAsWindow(long long chipsOrSeat = -1)
    {
        auto* data = TData::Construct(EPM_CASH_TABLE, kTable);
        data->SetTableCode(kTable);
        if constexpr (requires { data->SetSeatIndex(1); }) {
            data->SetSeatIndex(static_cast<int>(chipsOrSeat));
        } else if constexpr (requires { data->SetChips(1LL); }) {
            data->SetChips(chipsOrSeat);
        }
        m_pWindow->SendData(CPokerSharedPointer<RIraviShareCommunication>(data));
    }

    CActionPanelDataTree m_tree;
    CPreActionDataTree m_preTree;
    CTableActionButtonsPanelGui* m_pPanel = nullptr;
    CTablePSOBButtonsGui* m_pPreActions = nullptr;
    int m_iPresses = 0;
};

TEST_F(ActionPanelAgainstServerTest, CheckThenPresetAndSliderBetReachTheServerWithTheirAmounts)
{
    SeatHero();
    ASSERT_FALSE(HasFatalFailure());
    size_t before = 0;

    // Preflop: fold (on check), check and a bet of one big blind.
    Play(m_dealer.PreflopUntilHeroActs(9001));
    ASSERT_FALSE(HasFatalFailure());
    Forward(449);
    Forward(469);
    auto* fold = m_pPanel->GetActionButtonData(EABT_ACTION_BUTTON_POS2);
    EXPECT_EQ(fold->GetActionId(), 58);
    EXPECT_EQ(m_pPanel->GetActionButtonData(EABT_ACTION_BUTTON_POS3)->GetActionId(), 4);
    EXPECT_EQ(m_pPanel->GetActionButtonData(EABT_ACTION_BUTTON_POS4)->GetActionAmountValue(), 100);
    EXPECT_EQ(m_pPanel->SliderArea()->GetSliderMax().toLongLong(), 48);

    before = m_applied.Count();
    Press(EABT_ACTION_BUTTON_POS3);
    ASSERT_EQ(Applied(before, 2), (std::vector<int>{10024, 10029}));
    EXPECT_FALSE(m_pPanel->GetActionButtonData(EABT_ACTION_BUTTON_POS3)->GetVisible());

    // Flop: half the pot from the later-round preset, then one slider step.
    m_pPanel->SetBettingButtons({QVariantMap{{"action", 43}, {"type", EBB_OF_POT}, {"value", 5000}}});
    Play(m_dealer.FlopUntilHeroActs());
    ASSERT_FALSE(HasFatalFailure());
    Forward(454);
    Forward(451);
    Forward(469);
    CActionButtonDesktopData* preset = m_pPanel->GetActionButtonData(EABT_BETTING_BUTTON_POS1);
    EXPECT_EQ(preset->GetActionId(), 43);
    EXPECT_EQ(preset->GetActionAmountValue(), 150); // half of 300
    EXPECT_TRUE(preset->GetEnabled());
    Press(EABT_BETTING_BUTTON_POS1);
    EXPECT_EQ(m_pPanel->GetActionButtonData(EABT_ACTION_BUTTON_POS4)->GetActionAmountValue(), 150);
    emit m_pPanel->SliderArea()->signalSliderValueChanged(1.0);
    EXPECT_EQ(m_pPanel->GetActionButtonData(EABT_ACTION_BUTTON_POS4)->GetActionAmountValue(), 200);

    before = m_applied.Count();
    Press(EABT_ACTION_BUTTON_POS4);
    ASSERT_EQ(Applied(before, 2), (std::vector<int>{10024, 10029}));
    EXPECT_EQ(Store().GetPlayerChips(), 4700);

    const std::vector<gen::ActionRequest> actions = ReceivedByPeer<gen::ActionRequest>(10023);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].action_code(), 4);
    EXPECT_EQ(actions[0].action_sequence(), 8);
    EXPECT_EQ(actions[1].action_code(), 5);
    EXPECT_EQ(actions[1].action_sequence(), 10);
    EXPECT_EQ(actions[1].action_amount().val(), 200);
    EXPECT_EQ(actions[1].action_amount().scale(), 2);
    EXPECT_EQ(m_iPresses, 2);

    // The rest of the hand; the finish leaves no button up.
    Play(m_dealer.TurnToFinish(9001));
    ASSERT_FALSE(HasFatalFailure());
    Forward(457);
    for (int type = EABT_ACTION_BUTTON_POS1; type <= EABT_ACTION_BUTTON_POS4; ++type)
        EXPECT_FALSE(m_pPanel->GetActionButtonData(EActionButtonsType(type))->GetVisible()) << type;
}

TEST_F(ActionPanelAgainstServerTest, PreActionTickedBeforeTheTurnIsSentAndGivesWayToTheButtons)
{
    SeatHero();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<CTestTableDealer::SStep> preflop = m_dealer.PreflopUntilHeroActs(9001);
    const CTestTableDealer::SStep heroToAct = preflop.back();
    preflop.pop_back();
    Play(preflop);
    ASSERT_FALSE(HasFatalFailure());
    Forward(449);

    // Nothing to call for the big blind: check/fold, check and call any.
    Play({{60152, m_dealer.PreselectedActions(7, 0), "pre-actions"}});
    ASSERT_FALSE(HasFatalFailure());
    Forward(473);
    CTablePSOBButtonData* check = m_pPreActions->Slot(1);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->GetVisible());
    EXPECT_EQ(check->GetActionId(), 4);
    EXPECT_EQ(m_pPreActions->Slot(0)->GetActionId(), 10);
    EXPECT_EQ(m_pPreActions->Slot(3)->GetActionId(), 11);

    emit check->signalPSOBButtonPressed(check, true, 4, check->GetAmount());
    ASSERT_TRUE(WaitUntil([&] { return ReceivedByPeer<gen::SetPsObRequest>(60024).size() == 1; }, 10000));
    const gen::SetPsObRequest request = ReceivedByPeer<gen::SetPsObRequest>(60024)[0];
    EXPECT_EQ(request.action_code(), 4);
    EXPECT_EQ(request.container_code(), kTable);
    EXPECT_TRUE(check->GetChecked());

    // The turn comes: the boxes go, the action buttons come.
    Play({heroToAct});
    ASSERT_FALSE(HasFatalFailure());
    Forward(469);
    for (int slot = 0; slot < CTablePSOBButtonsGui::kSlots; ++slot)
        EXPECT_FALSE(m_pPreActions->Slot(slot)->GetVisible()) << slot;
    EXPECT_TRUE(m_pPanel->GetActionButtonData(EABT_ACTION_BUTTON_POS3)->GetVisible());
}
