// The forced sit-out countdown with its window: the body's three buttons
// become the table's actions through the dialog manager, and the countdown
// ends the dialog without an answer (the server sits the player out).
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "dialogs/ForcedSitOut/CPokerForcedSitOutDialog.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "tests/dialogs/DialogWindowTest.h"

namespace {

class ForcedSitOutDialogTest : public CDialogWindowTest
{
protected:
    void TearDown() override
    {
        CDialogWindowTest::TearDown();
        CPokerWidgetDialogGui::SetTickIntervalMs(1000);
    }
    // What the table asks for when the server says the player is about to be sat out.
    CPokerForcedSitOutDialogQMLGUI* Open(EPokerModules type, long long seconds)
    {
        Ask(type, {}, seconds);
        return WaitForDialogWindow<CPokerForcedSitOutDialogQMLGUI>(*m_pManager, type);
    }
};

} // namespace

TEST_F(ForcedSitOutDialogTest, OutOfChipsShowsItsCountdownAndSittingOutEverywhereIsNoAnswer)
{
    CPokerForcedSitOutDialogQMLGUI* gui = Open(EPM_DIALOG_FORCED_SIT_OUT, 30);
    ASSERT_NE(gui, nullptr);
    CPokerForcedSitOutDialogBodyData* body = gui->GetBodyDataObject();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetCAButtonText(), QStringLiteral("dialog_buy_chips_btn_txt"));
    EXPECT_EQ(body->GetBodyText(), QStringLiteral("dialog_out_of_chips_text_txt"));
    EXPECT_EQ(body->GetTimeOutLeft(), gui->GetTimeOutLeft());
    // Only the body answers: no close button, no countdown in the header, no footer.
    EXPECT_FALSE(gui->GetHeaderData()->GetCloseButtonVisible());
    EXPECT_FALSE(gui->GetHeaderData()->GetTimerVisible());
    EXPECT_EQ(gui->GetFooterData(), nullptr);
    EXPECT_EQ(m_pManager->GetModalList().size(), 1u);
    EXPECT_EQ(gui->GetWindow()->modality(), Qt::ApplicationModal);

    PumpEvents(400);
    EXPECT_EQ(UntranslatedOrClippedTexts(gui->GetWindow()), QStringList());
    EXPECT_TRUE(SaveDialogScreenshot(gui->GetWindow(), "forced-sit-out"));

    QMetaObject::invokeMethod(body, "signalSitOutAllTablesButtonClicked");
    ASSERT_TRUE(WaitUntil([&] { return Gone(EPM_DIALOG_FORCED_SIT_OUT); }));
    ASSERT_TRUE(WaitUntil([&] { return m_Parent.First<CDialogAnswerNotification>(654) != nullptr; }));
    auto* sitOut = m_Parent.First<CDialogAnswerNotification>(654);
    EXPECT_EQ(sitOut->GetParams().at("iAction"), "67");
    EXPECT_TRUE(sitOut->GetFlag());
    PumpEvents(50);
    // No buy-in and no leave: the sit-out was no answer of the dialog.
    EXPECT_EQ(m_Parent.NotifiedIds(), (std::vector<int>{654}));
    EXPECT_TRUE(Warnings().isEmpty()) << Warnings().toStdString();
}

TEST_F(ForcedSitOutDialogTest, EachButtonBecomesItsTableAction)
{
    struct SCase
    {
        EPokerModules type;
        const char* signal;
        int expected;
        const char* caText;
    };
    const std::vector<SCase> cases{
        {EPM_DIALOG_FORCED_SIT_OUT, "signalCAButtonClicked", EPN_TABLE_BUY_CHIPS, "dialog_buy_chips_btn_txt"},
        {EPM_DIALOG_FORCED_SIT_OUT_TOURNAMENT, "signalCAButtonClicked", 650, "dialog_back_to_play_btn_txt"},
        {EPM_DIALOG_FORCED_SIT_OUT_TOURNAMENT, "signalLeaveTableButtonClicked", 649, "dialog_back_to_play_btn_txt"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.signal);
        const size_t before = m_Parent.Notified().size();
        CPokerForcedSitOutDialogQMLGUI* gui = Open(c.type, 30);
        ASSERT_NE(gui, nullptr);
        ASSERT_NE(gui->GetBodyDataObject(), nullptr);
        EXPECT_EQ(gui->GetBodyDataObject()->GetCAButtonText(), QLatin1String(c.caText));
        QMetaObject::invokeMethod(gui->GetBodyDataObject(), c.signal);
        ASSERT_TRUE(WaitUntil([&] { return m_Parent.Notified().size() > before && Gone(c.type); }));
        EXPECT_EQ(NotificationIdOf(m_Parent.Notified()[before].p), c.expected);
    }
}

TEST_F(ForcedSitOutDialogTest, TheCountdownClosesTheDialogWithoutAnAnswer)
{
    CPokerWidgetDialogGui::SetTickIntervalMs(10);
    CPokerForcedSitOutDialogQMLGUI* gui = Open(EPM_DIALOG_FORCED_SIT_OUT_TOURNAMENT, 3);
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return Gone(EPM_DIALOG_FORCED_SIT_OUT_TOURNAMENT); }));
    PumpEvents(50);
    EXPECT_TRUE(m_Parent.NotifiedIds().empty());
}
