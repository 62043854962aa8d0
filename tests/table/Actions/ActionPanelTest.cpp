// The action panel: buttons for the server's request to act, the presses it
// sends up, the bet amount, the presets and the time bank.
#include "tests/table/Actions/ActionPanelFixture.h"

#include "table/Actions/ActionPanelRules.h"
#include "table/Actions/ActionRequestFromButton.h"

#include "tests/table/SignalCount.h"

#include <gtest/gtest.h>

#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "tests/support/TestWait.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <tuple>

using namespace ActionPanelRules;

namespace {

struct SOffer
{
    int code;
    std::vector<std::pair<long long, long long>> choices;
};

CInputEventNotification* Input(int sequence, const std::vector<SOffer>& offers, long long min = 0, long long max = 0)
{
    auto* input = CInputEventNotification::Construct(TableCommandIds::InputEvent, EPokerModules(0), 0);
    input->SetSelfEntry(true);
    input->SetActionSequence(sequence);
    input->SetSliderMin(min);
    input->SetSliderMax(max);
    for (const SOffer& offer : offers)
        for (const auto& [low, high] : offer.choices)
            input->AddActionCode(offer.code, {low, high, 0});
    return input;
}

QList<QVariant> Request(const std::vector<SOffer>& offers)
{
    QList<QVariant> list;
    for (const SOffer& offer : offers) {
        QList<QVariant> buttons;
        for (const auto& [low, high] : offer.choices)
            buttons.append(QVariantMap{{"minAmount", low}, {"maxAmount", high}});
        list.append(QVariantMap{{"action", offer.code}, {"buttons", buttons}});
    }
    return list;
}

} // namespace

// --- data objects -----------------------------------------------------------

TEST(ActionButtonDataTest, AmountDrivesHasAmountAndLineHeightAndNotifiesOnlyOnChange)
{
    CActionButtonDesktopData button;
    table_test::SignalCount amountSpy(&button, &CActionButtonDesktopData::signalActionAmountChanged);
    button.SetActionAmount(QVariant::fromValue<long long>(250));
    EXPECT_TRUE(button.GetHasAmount());
    EXPECT_DOUBLE_EQ(button.GetLineHeight(), 0.8);
    button.SetActionAmount(QVariant::fromValue<long long>(250));
    EXPECT_EQ(amountSpy.count(), 1);
    button.SetActionAmount(QVariant::fromValue<long long>(0));
    EXPECT_FALSE(button.GetHasAmount());
    EXPECT_DOUBLE_EQ(button.GetLineHeight(), 1.0);
    EXPECT_EQ(amountSpy.count(), 2);
}

TEST(ActionButtonDataTest, FieldTextUpdatesVisibleTextFirstAndSliderValueAlwaysNotifies)
{
    CActionButtonSliderAreaData slider;
    std::vector<std::string> order;
    QObject::connect(&slider, &CActionButtonSliderAreaData::signalTexFieldValueVisibleChanged,
                     [&] { order.push_back("visible"); });
    QObject::connect(&slider, &CActionButtonSliderAreaData::signalTexFieldValueChanged, [&] { order.push_back("value"); });
    slider.SetTexFieldValue("12.50");
    EXPECT_EQ(order, (std::vector<std::string>{"visible", "value"}));
    EXPECT_EQ(slider.GetTexFieldValueVisible(), "12.50");

    table_test::SignalCount valueSpy(&slider, qOverload<>(&CActionButtonSliderAreaData::signalSliderValueChanged));
    slider.SetSliderValue(QVariant::fromValue<long long>(0));
    slider.SetSliderValue(QVariant::fromValue<long long>(0));
    EXPECT_EQ(valueSpy.count(), 2);
}

// The countdown is driven tick by tick, as its timer would.
TEST(ActionButtonDataTest, TimeBankCountsDownToZeroAndSubtractsTimeInBackground)
{
    CActionButtonTimeBankData timeBank;
    timeBank.SetTickInterval(3600 * 1000); // no real tick during the test
    timeBank.SetTimerTimeout(2);
    timeBank.StartTimer();
    EXPECT_TRUE(timeBank.GetTimeBankRunning());
    timeBank.slotTimerTriggered();
    EXPECT_EQ(timeBank.GetActionAmountTxt(), "1");
    EXPECT_TRUE(timeBank.GetTimeBankRunning());
    timeBank.slotTimerTriggered();
    EXPECT_EQ(timeBank.GetActionAmountTxt(), "0");
    EXPECT_FALSE(timeBank.GetTimeBankRunning());
    EXPECT_FALSE(timeBank.IsTimerActive());

    timeBank.SetTimerTimeout(7);
    timeBank.slotAppDidEnterForeground(10); // stopped: nothing changes
    EXPECT_EQ(timeBank.GetTimerTimeout(), 7);
    timeBank.StartTimer();
    timeBank.slotAppDidEnterForeground(10);
    EXPECT_EQ(timeBank.GetTimerTimeout(), 0);
}

// --- which control each offered action takes --------------------------------

struct SLayoutCase
{
    const char* name;
    std::vector<SOffer> offers;
    bool four;
    // control, code, text id, amount, background
    std::vector<std::tuple<EActionButtonsType, int, QString, long long, QString>> buttons;
};

class ActionLayoutTest : public ::testing::TestWithParam<SLayoutCase>
{
};

TEST_P(ActionLayoutTest, PlacesEachOfferedAction)
{
    const SLayoutCase& c = GetParam();
    const SRequestLayout layout = LayOutRequest(Request(c.offers), 0, false, 0);
    EXPECT_EQ(layout.fourButtons, c.four);
    ASSERT_EQ(layout.buttons.size(), c.buttons.size());
    for (size_t i = 0; i < c.buttons.size(); ++i) {
        const auto& [type, code, text, amount, background] = c.buttons[i];
        EXPECT_EQ(layout.buttons[i].type, type) << i;
        EXPECT_EQ(layout.buttons[i].actionCode, code) << i;
        EXPECT_EQ(layout.buttons[i].textId, text) << i;
        EXPECT_EQ(layout.buttons[i].amount, amount) << i;
        EXPECT_EQ(layout.buttons[i].background.toString(), background) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Offers, ActionLayoutTest,
    ::testing::Values(
        SLayoutCase{"FoldCheckBet",
                    {{0, {{0, 0}}}, {4, {{0, 0}}}, {5, {{100, 4900}}}},
                    false,
                    {{EABT_ACTION_BUTTON_POS2, 58, "{ref:table_action_fold_txt}", 0, "tbl_button_pos1"},
                     {EABT_ACTION_BUTTON_POS3, 4, "table_action_check_txt", 0, "tbl_button_pos2"},
                     {EABT_ACTION_BUTTON_POS4, 5, "table_action_bet_new_txt", 100, "tbl_button_pos3"}}},
        SLayoutCase{"FoldCallRaiseTwoChoices",
                    {{0, {{0, 0}}}, {3, {{100, 100}}}, {23, {{200, 200}, {400, 4900}}}},
                    true,
                    {{EABT_ACTION_BUTTON_POS1, 0, "{ref:table_action_fold_txt}", 0, "tbl_button_pos1"},
                     {EABT_ACTION_BUTTON_POS2, 3, "table_action_call_new_txt", 100, "tbl_button_pos2"},
                     {EABT_ACTION_BUTTON_POS3, 23, "table_action_raise_to_new_txt", 200, "tbl_button_pos2"},
                     {EABT_ACTION_BUTTON_POS4, 23, "table_action_raise_to_new_txt", 400, "tbl_button_pos3"}}},
        SLayoutCase{"CallAndAllIn",
                    {{3, {{300, 300}}}, {7, {{900, 900}}}},
                    false,
                    {{EABT_ACTION_BUTTON_POS3, 3, "table_action_call_new_txt", 300, "tbl_button_pos2"},
                     {EABT_ACTION_BUTTON_POS4, 7, "table_action_all_in_new_txt", 900, "tbl_button_pos3"}}},
        SLayoutCase{"CompleteIsSentAsBetAndRaiseHasNoButton",
                    {{6, {{0, 0}}}, {37, {{50, 50}}}},
                    false,
                    {{EABT_ACTION_BUTTON_POS4, 5, "table_action_complete_new_txt", 50, "tbl_button_pos3"}}},
        SLayoutCase{"SpeedFoldWithCheckKeepsItsImage",
                    {{4, {{0, 0}}}, {25, {{0, 0}}}},
                    false,
                    {{EABT_ACTION_BUTTON_POS3, 4, "table_action_check_txt", 0, "tbl_button_pos2"},
                     {EABT_SPEED_FOLD, 59, "table_action_speed_fold_new_txt", 0, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionLayoutTextTest, FoldAndDiscardTexts)
{
    EXPECT_EQ(GetFoldButtonText(2, false), "{ref:table_action_fold_txt}");
    EXPECT_EQ(GetFoldButtonText(2, true), "{ref:table_action_fold_txt}<br/>{ref:table_action_show_txt} <b>2</b>");
    EXPECT_EQ(GetDiscardCardsButtonText(0), "action_button_stand_pat_txt");
    EXPECT_EQ(GetDiscardCardsButtonText(1), "{ref:common_discard_txt}<br/>1 {ref:common_card_txt}");
    EXPECT_EQ(GetDiscardCardsButtonText(3), "{ref:common_discard_txt}<br/>3 {ref:common_cards_txt}");
    EXPECT_EQ(LayOutRequest(Request({{6, {{0, 0}}}}), 0, false, 0).unknownCodes, std::vector<int>{6});
}

// --- slider and presets ------------------------------------------------------

TEST(ActionSliderTest, PositionsAreBlindStepsAndTheTopIsTheMaximum)
{
    const SSlider slider{100, 4900, 100};
    EXPECT_EQ(slider.Positions(), 48);
    EXPECT_EQ(slider.AmountFromStep(1), 200);
    EXPECT_EQ(slider.AmountFromStep(48), 4900);
    EXPECT_EQ(slider.StepFromAmount(250), 2);
    const SSlider uneven{100, 450, 100};
    EXPECT_EQ(uneven.Positions(), 4);
    EXPECT_EQ(uneven.AmountFromStep(4), 450);
}

struct SPresetCase
{
    int type;
    long long value;
    SPresetContext context;
    long long amount;
};

class PresetAmountTest : public ::testing::TestWithParam<SPresetCase>
{
};

TEST_P(PresetAmountTest, Amount)
{
    const SPresetCase& c = GetParam();
    EXPECT_EQ(CalculateBettingButtonAmount(c.type, c.value, c.context), c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, PresetAmountTest,
    ::testing::Values(SPresetCase{EBB_BIG_BLIND, 250, {0, 10000, 0, 0, 200, false}, 500},
                      SPresetCase{EBB_OF_POT, 5000, {0, 10000, 1000, 300, 100, false}, 650},
                      SPresetCase{EBB_POT, 0, {0, 1200, 1200, 300, 100, true}, 1200},
                      SPresetCase{EBB_OF_POT, 15000, {0, 1200, 1200, 0, 100, true}, 1200},
                      SPresetCase{EBB_POT, 0, {0, 500, 1000, 300, 100, false}, 1300},
                      SPresetCase{EBB_ALLIN, 0, {100, 4900, 0, 0, 100, false}, 4900},
                      SPresetCase{EBB_DISABLE, 0, {100, 4900, 0, 0, 100, false}, 0}));

TEST(PresetLabelTest, HundredPercentOfPotReadsPotOnlyInLaterRounds)
{
    EXPECT_EQ(BettingButtonLabel(EBB_OF_POT, 43, 10000), "table_betting_pot_txt");
    EXPECT_EQ(BettingButtonLabel(EBB_OF_POT, 39, 10000), "table_betting_btn_of_po_new_qmlt_txt");
    EXPECT_EQ(BettingButtonLabel(EBB_BIG_BLIND, 39, 250), "table_betting_btn_bb_new_qml_txt");
    EXPECT_EQ(BettingButtonLabel(9, 39, 0), "");
}

// --- the controller ----------------------------------------------------------

class ActionPanelTest : public ::testing::Test, public CActionPanelFixtureBase
{
protected:
    void SetUp() override
    {
        SActionPanelTableInfo info;
        info.tableCode = 4711;
        info.bigBlind = 100;
        info.smallBlind = 50;
        info.betType = 2;
        info.gameType = 1;
        m_pPanel->SetTableInfo(info);
    }
    std::vector<const CTableActionButtonNotification*> Presses()
    {
        return m_receiver.All<CTableActionButtonNotification>();
    }
    void Press(EActionButtonsType type)
    {
        CActionButtonDesktopData* button = Button(type);
        ASSERT_NE(button, nullptr);
        emit button->signalActionButtonPressed(button->GetSequenceNumber(), button->GetActionId(),
                                               button->GetActionAmount());
        QCoreApplication::sendPostedEvents(m_pPanel);
    }
};

TEST_F(ActionPanelTest, RequestShowsButtonsAndAPressSendsOneActionPerRequest)
{
    Send(Input(8, {{0, {{0, 0}}}, {3, {{100, 100}}}, {5, {{200, 4900}}}}, 200, 4900));
    EXPECT_FALSE(Button(EABT_ACTION_BUTTON_POS1)->GetVisible());
    EXPECT_TRUE(Button(EABT_ACTION_BUTTON_POS2)->GetVisible());
    EXPECT_EQ(Button(EABT_ACTION_BUTTON_POS3)->GetActionId(), 3);
    EXPECT_EQ(Button(EABT_ACTION_BUTTON_POS3)->GetActionAmountValue(), 100);
    EXPECT_EQ(Button(EABT_ACTION_BUTTON_POS4)->GetSequenceNumber(), 8);
    EXPECT_TRUE(Button(EABT_SLIDER_AREA)->GetVisible());
    EXPECT_TRUE(m_pPanel->PanelData()->GetActionButtons());

    // A double click: one request, two debug lines.
    CActionButtonDesktopData* call = Button(EABT_ACTION_BUTTON_POS3);
    emit call->signalActionButtonPressed(8, 3, QVariant::fromValue<long long>(100));
    emit call->signalActionButtonPressed(8, 3, QVariant::fromValue<long long>(100));
    QCoreApplication::sendPostedEvents(m_pPanel);
    ASSERT_EQ(Presses().size(), 1u);
    EXPECT_EQ(Presses()[0]->GetButtonAction(), 3);
    EXPECT_EQ(Presses()[0]->GetActionSequence(), 8);
    EXPECT_EQ(Presses()[0]->GetActionAmount(), 100);
    const auto lines = m_receiver.DebugLines();
    const auto count = [&](const std::string& tail) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(tail) != std::string::npos; });
    };
    EXPECT_EQ(count(" | sending."), 1);
    EXPECT_EQ(count(" previous sequence:8 | No action request - sequence is the same."), 1);
    // The accepted press hid the panel.
    EXPECT_FALSE(call->GetVisible());
    EXPECT_FALSE(Button(EABT_SLIDER_AREA)->GetVisible());

    // Wrong codes send only the debug line; show is not sequenced.
    m_pPanel->ProcessActionButton(9, 75, 0, "slotButton");
    m_pPanel->ProcessActionButton(9, -3, 0, "slotButton");
    EXPECT_EQ(Presses().size(), 1u);
    EXPECT_NE(m_receiver.DebugLines().back().find(" | No action request - wrong action id."), std::string::npos);
    m_pPanel->ProcessActionButton(8, 33, 1, "slotButton");
    m_pPanel->ProcessActionButton(8, 33, 1, "slotButton");
    EXPECT_EQ(Presses().size(), 3u);
}

TEST_F(ActionPanelTest, NewHandAllowsTheSameSequenceAgain)
{
    Send(Input(5, {{0, {{0, 0}}}, {4, {{0, 0}}}}));
    Press(EABT_ACTION_BUTTON_POS3);
    ASSERT_EQ(Presses().size(), 1u);
    Send(CStartEventCommandNotification::Construct(TableCommandIds::StartEvent, EPokerModules(0), 0));
    Send(Input(5, {{0, {{0, 0}}}, {4, {{0, 0}}}}));
    Press(EABT_ACTION_BUTTON_POS3);
    EXPECT_EQ(Presses().size(), 2u);
}

TEST_F(ActionPanelTest, FoldOnCheckIsSentWithoutHidingThePanel)
{
    Send(Input(3, {{0, {{0, 0}}}, {4, {{0, 0}}}}));
    Press(EABT_ACTION_BUTTON_POS2);
    ASSERT_EQ(Presses().size(), 1u);
    EXPECT_EQ(Presses()[0]->GetButtonAction(), 58);
    EXPECT_TRUE(Button(EABT_ACTION_BUTTON_POS3)->GetVisible());
}

TEST_F(ActionPanelTest, SliderFieldAndPresetsSizeTheBetButton)
{
    m_pPanel->SetBettingButtons({QVariantMap{{"action", 39}, {"type", EBB_BIG_BLIND}, {"value", 250}},
                                 QVariantMap{{"action", 40}, {"type", EBB_OF_POT}, {"value", 10000}},
                                 QVariantMap{{"action", 41}, {"type", EBB_DISABLE}, {"value", 0}},
                                 QVariantMap{{"action", 43}, {"type", EBB_MAX}, {"value", 0}}});
    Send(Input(10, {{0, {{0, 0}}}, {4, {{0, 0}}}, {5, {{100, 4900}}}}, 100, 4900));
    CActionButtonDesktopData* bet = Button(EABT_ACTION_BUTTON_POS4);
    auto* slider = m_pPanel->SliderArea();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetSliderMax().toLongLong(), 48);

    // Pre-flop presets: 2.5 big blinds; a pot of nothing is out of range.
    EXPECT_EQ(Button(EABT_BETTING_BUTTON_POS1)->GetActionId(), 39);
    EXPECT_EQ(Button(EABT_BETTING_BUTTON_POS1)->GetActionAmountValue(), 250);
    EXPECT_TRUE(Button(EABT_BETTING_BUTTON_POS1)->GetEnabled());
    EXPECT_FALSE(Button(EABT_BETTING_BUTTON_POS2)->GetEnabled());
    EXPECT_EQ(Button(EABT_BETTING_BUTTON_POS3)->GetActionId(), -1);
    EXPECT_TRUE(Button(EABT_BETTING_BUTTON_POS4)->GetVisible());

    // A preset fills the amount and acts not.
    Press(EABT_BETTING_BUTTON_POS1);
    EXPECT_EQ(bet->GetActionAmountValue(), 250);
    EXPECT_EQ(slider->GetSliderValue().toLongLong(), 2);
    EXPECT_TRUE(Presses().empty());

    emit slider->signalSliderValueChanged(3.0);
    EXPECT_EQ(bet->GetActionAmountValue(), 400);
    emit slider->signalTextFieldChanged("12.34", false);
    EXPECT_EQ(bet->GetActionAmountValue(), 1234);
    EXPECT_EQ(slider->GetSliderValue().toLongLong(), 12);
    emit slider->signalTextFieldChanged("99999", false);
    EXPECT_EQ(bet->GetActionAmountValue(), 4900);

    emit slider->signalTextFieldEnterPressed(false);
    ASSERT_EQ(Presses().size(), 1u);
    EXPECT_EQ(Presses()[0]->GetButtonAction(), 5);
    EXPECT_EQ(Presses()[0]->GetActionSequence(), 10);
    EXPECT_EQ(Presses()[0]->GetActionAmount(), 4900);
}

TEST_F(ActionPanelTest, KeysPressTheButtonsTheyName)
{
    Send(Input(4, {{0, {{0, 0}}}, {4, {{0, 0}}}, {5, {{100, 4900}}}}, 100, 4900));
    std::vector<int> wheel;
    QObject::connect(m_pPanel, &CTableActionButtonsPanelGui::signalLayoutMouseWheelEvent,
                     [&](int direction) { wheel.push_back(direction); });
    m_pPanel->slotKeyPressed(Qt::Key_Up);
    m_pPanel->slotKeyPressed(Qt::Key_Left);
    EXPECT_EQ(wheel, (std::vector<int>{1, -1}));
    // Button 0 is hidden in the three-button layout: F3 names the bet.
    m_pPanel->slotKeyPressed(Qt::Key_F3);
    ASSERT_EQ(Presses().size(), 1u);
    EXPECT_EQ(Presses()[0]->GetButtonAction(), 5);
    EXPECT_EQ(Presses()[0]->GetActionAmount(), 100);
    EXPECT_NE(m_receiver.DebugLines().back().find("source:key_" + std::to_string(Qt::Key_F3)), std::string::npos);
}

TEST_F(ActionPanelTest, TimeBankIsOfferedStartedCountedAndStopped)
{
    CActionButtonTimeBankData* timeBank = m_pPanel->TimeBank();
    ASSERT_NE(timeBank, nullptr);
    timeBank->SetTickInterval(3600 * 1000); // ticks come from the test
    struct SOfferCase
    {
        int state;
        int seconds;
        bool visible;
        bool enabled;
    };
    for (const SOfferCase& c : {SOfferCase{0, 30, false, true}, SOfferCase{1, 0, false, true},
                                SOfferCase{2, 30, true, false}, SOfferCase{1, 30, true, true}}) {
        Send(CStartEventCommandNotification::Construct(TableCommandIds::StartEvent, EPokerModules(0), 0));
        auto* input = Input(1, {{0, {{0, 0}}}, {4, {{0, 0}}}});
        input->SetTimeBankState(c.state);
        input->SetTimeBankLeft(c.seconds);
        Send(input);
        EXPECT_EQ(timeBank->GetVisible(), c.visible) << c.state << "/" << c.seconds;
        if (c.visible) {
            EXPECT_EQ(timeBank->GetEnabled(), c.enabled) << c.state;
            EXPECT_EQ(timeBank->GetActionAmountTxt(), "30");
        }
    }

    emit timeBank->signalActivateTimeBank();
    EXPECT_TRUE(timeBank->GetCheckableVisible());
    EXPECT_EQ(m_receiver.All<CUseTimebankRequestNotification>().size(), 1u);

    auto started = [](long long seconds, int type, bool self) {
        auto* n = CTimeBankTimerStartedEventNotification::Construct(TableCommandIds::TimeBankStarted,
                                                                    EPokerModules(0), 0);
        n->SetTimeLeft(seconds);
        n->SetTimebankTimerType(type);
        n->SetSelfPlayer(self);
        return n;
    };
    Send(started(20, 1, true)); // a disconnection timer
    Send(started(20, 0, false)); // someone else's
    EXPECT_FALSE(timeBank->GetTimeBankRunning());

    Send(started(3, 0, true));
    EXPECT_TRUE(timeBank->GetTimeBankRunning());
    EXPECT_FALSE(timeBank->GetCheckableVisible());
    std::vector<QString> shown;
    for (int tick = 0; tick < 3; ++tick) {
        timeBank->slotTimerTriggered();
        shown.push_back(timeBank->GetActionAmountTxt());
    }
    EXPECT_EQ(shown, (std::vector<QString>{"2", "1", "0"}));
    EXPECT_FALSE(timeBank->GetTimeBankRunning());
    EXPECT_TRUE(timeBank->GetVisible());

    Send(CTimeBankTimerStoppedEventNotification::Construct(TableCommandIds::TimeBankStopped, EPokerModules(0), 0));
    EXPECT_FALSE(timeBank->GetVisible());
}

TEST(ActionRequestFromButtonTest, CodesTheWindowAnswersItselfMakeNoRequest)
{
    CTableActionButtonNotification press(ActionPanelIds::ActionButton, EPokerModules(313), 0);
    press.SetActionSequence(7);
    press.SetActionAmount(300);
    for (int code : {9, 33, 34, 58, 59, 60, 70, 73}) {
        press.SetButtonAction(code);
        EXPECT_EQ(MakeActionRequest(press, EPokerModules(2), 4711, 0), nullptr) << code;
    }
    press.SetButtonAction(25);
    std::unique_ptr<CSendActionRequestNotification> fold(MakeActionRequest(press, EPokerModules(2), 4711, 9));
    ASSERT_NE(fold, nullptr);
    EXPECT_EQ(fold->GetActionCode(), 0);
    EXPECT_EQ(fold->GetActionSequence(), 9);
    EXPECT_EQ(fold->GetTableCode(), 4711);
    press.SetButtonAction(5);
    std::unique_ptr<CSendActionRequestNotification> bet(MakeActionRequest(press, EPokerModules(2), 4711, 3));
    EXPECT_EQ(bet->GetActionCode(), 5);
    EXPECT_EQ(bet->GetActionSequence(), 7);
    EXPECT_EQ(bet->GetActionAmount(), 300);
}

TEST_F(ActionPanelTest, SittingOutShowsIAmBackAndNoRequestButtons)
{
    auto update = [](int status) {
        auto* n = CUpdatePlayerEventCommandNotification::Construct(TableCommandIds::UpdatePlayer, EPokerModules(0), 0);
        SPlayer self;
        self.m_bIsSelf = true;
        self.m_iStatus = status;
        n->SetPlayers(self);
        return n;
    };
    Send(update(6));
    CActionButtonDesktopData* back = Button(EABT_I_AM_BACK);
    EXPECT_TRUE(back->GetVisible());
    EXPECT_EQ(back->GetActionId(), 9);
    EXPECT_EQ(back->GetTextId(), "table_action_i_am_back_txt");

    Send(Input(2, {{0, {{0, 0}}}, {3, {{100, 100}}}}, 0, 0));
    EXPECT_FALSE(Button(EABT_ACTION_BUTTON_POS3)->GetVisible());

    Send(update(14));
    EXPECT_FALSE(back->GetVisible());
    Send(Input(3, {{0, {{0, 0}}}, {3, {{100, 100}}}}, 0, 0));
    EXPECT_TRUE(Button(EABT_ACTION_BUTTON_POS3)->GetVisible());

    // The show-or-muck offer turns two positions into show and muck.
    Send(CShowOrMuckEventCommandNotification::Construct(TableCommandIds::ShowOrMuckEvent, EPokerModules(0), 0));
    EXPECT_EQ(Button(EABT_ACTION_BUTTON_POS2)->GetActionId(), 33);
    EXPECT_EQ(Button(EABT_ACTION_BUTTON_POS3)->GetActionId(), 34);
    EXPECT_TRUE(Button(EABT_ACTION_BUTTON_POS2)->GetVisible());
}

// The table's thread waits for the GUI thread to forget its QML objects.
TEST_F(ActionPanelTest, HideFromTheTablesThreadWaitsForTheGuiThread)
{
    std::atomic<bool> returned{false};
    std::thread table([&] {
        m_pPanel->Command(CPokerSharedPointer<RIraviShareCommunication>(
                              CHideModuleNotification::Construct(EPN_HIDE_MODULE, EPokerModules(313), 0)),
                          true);
        returned = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return returned.load(); }));
    table.join();
    EXPECT_EQ(Button(EABT_ACTION_BUTTON_POS1), nullptr);
    EXPECT_EQ(m_pPanel->SliderArea(), nullptr);
}
