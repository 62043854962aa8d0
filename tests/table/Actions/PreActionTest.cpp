// The pre-action boxes: the server's offer becomes boxes, ticks go up, and a
// tick survives the server's updates by the sequence rule.
#include "tests/table/Actions/ActionPanelFixture.h"
#include "tests/table/Actions/PreActionFixture.h"

#include "PokerCommon/Helpers/MoneyFormat.h"

#include <gtest/gtest.h>

namespace {

struct SOffer
{
    int code;
    std::vector<std::pair<long long, int>> variants; // amount, selector state
};

QList<QVariant> Offer(const std::vector<SOffer>& offers)
{
    QList<QVariant> list;
    for (const SOffer& offer : offers) {
        QList<QVariant> buttons;
        for (const auto& [amount, state] : offer.variants)
            buttons.append(QVariantMap{{"minAmount", amount}, {"maxAmount", amount}, {"selectorState", state}});
        list.append(QVariantMap{{"action", offer.code}, {"buttons", buttons}});
    }
    return list;
}

} // namespace

class PreActionTest : public ::testing::Test
{
protected:
    PreActionTest() : m_pGui(new CTablePSOBButtonsGui(&m_receiver))
    {
        m_pGui->AttachDataRoot(m_tree.Root());
        m_pGui->SetBigBlind(100);
    }
    ~PreActionTest() override { delete m_pGui; }

    void Show(const std::vector<SOffer>& offers)
    {
        m_pGui->SetPSOB(Offer(offers));
        QCoreApplication::sendPostedEvents(m_pGui);
    }
    void Click(int slot, bool checked)
    {
        CTablePSOBButtonData* box = m_pGui->Slot(slot);
        emit box->signalPSOBButtonPressed(box, checked, box->GetActionId(), box->GetAmount());
    }
    std::vector<std::tuple<bool, int, long long>> Sent()
    {
        std::vector<std::tuple<bool, int, long long>> sent;
        for (const auto* choice : m_receiver.All<CTablePSOBNotification>())
            sent.emplace_back(choice->GetChecked(), choice->GetButtonAction(), choice->GetActionAmount());
        return sent;
    }

    CPanelRequestRecorder m_receiver;
    CPreActionDataTree m_tree;
    CTablePSOBButtonsGui* m_pGui;
};

TEST_F(PreActionTest, OfferFillsTheBoxesOfEachAction)
{
    Show({{0, {{0, 0}}}, {3, {{200, 0}}}, {5, {{400, 0}, {800, 1}}}, {11, {{0, 0}}}, {99, {{0, 0}}}});
    struct SBox
    {
        int slot;
        int code;
        const char* text;
        long long amount;
        bool checked;
    };
    for (const SBox& b : {SBox{0, 0, "btn_fold_txt", 0, false}, SBox{1, 3, "table_psob_call_new_qml_txt", 200, false},
                          SBox{2, 5, "table_psob_bet_new_qml_txt", 400, false},
                          SBox{3, 11, "table_action_call_any_txt", 0, false},
                          SBox{4, 5, "table_psob_bet_new_qml_txt", 800, true}}) {
        CTablePSOBButtonData* box = m_pGui->Slot(b.slot);
        EXPECT_TRUE(box->GetVisible()) << b.slot;
        EXPECT_EQ(box->GetActionId(), b.code) << b.slot;
        EXPECT_EQ(box->GetTextId(), b.text) << b.slot;
        EXPECT_EQ(box->GetAmount().toLongLong(), b.amount) << b.slot;
        EXPECT_EQ(box->GetChecked(), b.checked) << b.slot;
    }
    EXPECT_EQ(m_pGui->Slot(1)->GetAmountInBB(), ConvertAmountInBB(100, 200, true, false, false));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PreActionTest, OneTickAtATimeAndTheFoldChoiceMovesBetweenCheckFoldAndFold)
{
    Show({{10, {{0, 0}}}, {4, {{0, 0}}}, {11, {{0, 0}}}});
    Click(1, true);
    Click(0, true);
    EXPECT_TRUE(m_pGui->Slot(0)->GetChecked());
    EXPECT_FALSE(m_pGui->Slot(1)->GetChecked());
    EXPECT_EQ(Sent(), (std::vector<std::tuple<bool, int, long long>>{{true, 4, 0}, {true, 10, 0}}));

    // A bet came in: fold replaces check/fold, the server says unticked.
    Show({{0, {{0, 0}}}, {3, {{200, 0}}}, {11, {{0, 0}}}});
    EXPECT_TRUE(m_pGui->Slot(0)->GetChecked());
    EXPECT_EQ(std::get<1>(Sent().back()), 0);
    EXPECT_TRUE(std::get<0>(Sent().back()));
    EXPECT_TRUE(m_pGui->CheckedMap().at(0).second);
}

TEST_F(PreActionTest, ATickedCallOfAnotherAmountStartsFromTheServersState)
{
    Show({{0, {{0, 0}}}, {3, {{200, 0}}}});
    Click(1, true);
    const size_t sent = Sent().size();
    Show({{0, {{0, 0}}}, {3, {{400, 0}}}});
    EXPECT_FALSE(m_pGui->Slot(1)->GetChecked());
    EXPECT_EQ(Sent().size(), sent);
}

TEST_F(PreActionTest, OwnTurnAndHandEndClearTheBoxes)
{
    Show({{10, {{0, 0}}}, {4, {{0, 0}}}});
    Click(0, true);
    auto* input = CInputEventNotification::Construct(TableCommandIds::InputEvent, EPokerModules(0), 0);
    input->SetSelfEntry(true);
    m_pGui->Command(CPokerSharedPointer<RIraviShareCommunication>(input), true);
    QCoreApplication::sendPostedEvents(m_pGui);
    EXPECT_FALSE(m_pGui->Slot(0)->GetVisible());
    EXPECT_FALSE(m_pGui->Slot(1)->GetVisible());
    EXPECT_FALSE(m_pGui->CheckedMap().empty()); // the turn keeps the choices

    m_pGui->Command(CPokerSharedPointer<RIraviShareCommunication>(CFinishEventCommandNotification::Construct(
                        TableCommandIds::FinishEvent, EPokerModules(0), 0)),
                    true);
    QCoreApplication::sendPostedEvents(m_pGui);
    EXPECT_TRUE(m_pGui->CheckedMap().empty());

    m_pGui->ProcessPSOBAction(true, 75, 0);
    m_pGui->ProcessPSOBAction(true, -1, 0);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PreActionTest, WaitForBigBlindFollowsTheServersSelectorAndSendsTheToggle)
{
    auto selector = [](bool on) {
        auto* n = CChangeSelectorNotification::Construct(TableCommandIds::ChangeSelector, EPokerModules(0), 0);
        n->AddSelector(2, on);
        return n;
    };
    auto send = [&](RIraviShareCommunication* n) {
        m_pGui->Command(CPokerSharedPointer<RIraviShareCommunication>(n), true);
        QCoreApplication::sendPostedEvents(m_pGui);
    };
    Show({{10, {{0, 0}}}, {4, {{0, 0}}}});
    send(selector(true));
    CTableWaitForBBButtonData* wait = m_pGui->WaitForBB();
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->GetVisible());
    EXPECT_TRUE(wait->GetChecked());
    EXPECT_EQ(wait->GetWaitForBBText(), "table_unchecked_wait_for_bb");
    EXPECT_FALSE(m_pGui->Slot(0)->GetVisible()); // the option replaces the boxes

    emit wait->signalWaitForBBButton(false);
    const auto toggles = m_receiver.All<CTableCommonButtonActionNotification>();
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_FALSE(toggles[0]->GetChecked());
    EXPECT_EQ(toggles[0]->GetAction(), 52);

    // Sitting out: no option, whatever the server's selector says.
    auto* update = CUpdatePlayerEventCommandNotification::Construct(TableCommandIds::UpdatePlayer, EPokerModules(0), 0);
    SPlayer self;
    self.m_bIsSelf = true;
    self.m_iStatus = 6;
    update->SetPlayers(self);
    send(update);
    send(selector(true));
    EXPECT_FALSE(wait->GetVisible());
    EXPECT_FALSE(wait->GetChecked());
}
