// The buy chips dialog with its window, through the dialog manager: the
// amount the player types is held to the table's limits before the table is
// asked to buy in.
#include "dialogs/BuyChips/CPokerBuyChipsDialogQMLGUI.h"
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CBuyInChipsRequestDataNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "platform/ResourcesDir.h"
#include "tests/dialogs/DialogWindowTest.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QResource>
#include <gtest/gtest.h>

#include <memory>

namespace {

class BuyChipsDialogTest : public CDialogWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        // The money look the styles give the client.
        static SMoneyFormatSettings money;
        money.thousandsSeparator = ",";
        money.centsSeparator = ".";
        money.mainFormat = EMF_NORMAL_NOZERO;
        money.useThousandsSeparator = true;
        SetMoneyFormatSettingsSource(&money);
        CDialogWindowTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() { SetMoneyFormatSettingsSource(nullptr); }

    // What the table asks for when the player has taken a seat: a first
    // buy-in between 20.00 and 100.00 with a balance of 250.00.
    CPokerBuyChipsDialogQMLGUI* AskBuyChips()
    {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), 77));
        request->SetDialogId(EPM_DIALOG_BUY_CHIPS);
        request->SetDialogParams({{"bIsFirstBuyIn", "1"},      {"bIsFunTable", "0"},        {"dCurrencyRate", "1"},
                                  {"sPlayerCurrency", "USD"},  {"llPlayerBalance", "25000"}, {"sTableCurrency", "USD"},
                                  {"llMinTableBuyIn", "2000"}, {"llMaxTableBuyIn", "10000"}, {"llStakeLow", "50"},
                                  {"llStakeHigh", "100"},      {"iBetType", "2"},           {"iGameType", "1"},
                                  {"sTrackingId", "42"}});
        m_pManager->Notify(request, false);
        CPokerBuyChipsDialogQMLGUI* gui = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            for (int id : m_pManager->GetDialogIds()) {
                if (CPokerDialogManager::TransformFromIdentity(id) != EPM_DIALOG_BUY_CHIPS)
                    continue;
                if (const auto dialog = m_pManager->GetDialogFromMap(id))
                    gui = dynamic_cast<CPokerBuyChipsDialogQMLGUI*>(dialog->GetGuiLayer());
            }
            return gui && gui->GetWindow() && gui->GetWindow()->isVisible() && gui->GetBodyDataObject();
        }, 10000));
        return gui;
    }
    void Type(CPokerBuyChipsDialogQMLGUI* gui, const char* text)
    {
        QMetaObject::invokeMethod(gui->GetBodyDataObject(), "signalInputAmountEdited", Q_ARG(QString, QString::fromLatin1(text)));
    }
    // Presses a footer button the way its QML does.
    void Press(CPokerBuyChipsDialogQMLGUI* gui, int button)
    {
        QMetaObject::invokeMethod(gui->GetFooterData(), "signalButtonClicked", Q_ARG(int, button));
    }
    QStringList Warnings() { return m_pQml->Warnings(); }

};

} // namespace

TEST_F(BuyChipsDialogTest, ShowsTheTablesLimitsAndProposesTheMinimumWithoutQmlWarnings)
{
    CPokerBuyChipsDialogQMLGUI* gui = AskBuyChips();
    ASSERT_NE(gui, nullptr);
    CPokerBuyChipsDialogBodyData* body = gui->GetBodyDataObject();
    EXPECT_EQ(body->GetSMinBuyIn().isEmpty(), false);
    EXPECT_TRUE(body->GetSMaxBuyIn().contains(QStringLiteral("100")));
    EXPECT_EQ(gui->GetAmounts().Data().m_llSelectedBuyIn, 2000);
    EXPECT_EQ(body->GetLlPlayerMaxBuyIn().toLongLong(), 80);
    EXPECT_TRUE(body->GetBRememberBuyInVisible());
    // OK first (the call to action, reading "play"), and the cashier on the left.
    EXPECT_EQ(gui->GetCallToActionButton(), EPDB_OK);
    EXPECT_EQ(gui->GetFooterData()->GetButtonsModel()->at(0).GetButtonText(), QStringLiteral("common_games_button_play_txt"));
    EXPECT_EQ(gui->GetFooterData()->GetLeftButtonId(), EPDB_CASHIER);
    EXPECT_TRUE(gui->GetHeaderData() != nullptr);

    Type(gui, "37.5");
    // The window's fade-in ends before the picture is taken.
    PumpEvents(600);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    EXPECT_EQ(UntranslatedOrClippedTexts(gui->GetWindow()), QStringList());
    const QImage shot = gui->GetWindow()->grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/buy-chips.png")));
    EXPECT_TRUE(Warnings().isEmpty()) << Warnings().join(QStringLiteral("\n")).toStdString();
}

TEST_F(BuyChipsDialogTest, TypedAmountsOutsideTheLimitsNeverReachTheTable)
{
    CPokerBuyChipsDialogQMLGUI* gui = AskBuyChips();
    ASSERT_NE(gui, nullptr);

    // Not a number: OK is refused, the player is told why, nothing is bought.
    Type(gui, "twenty");
    Press(gui, EPDB_OK);
    ASSERT_TRUE(WaitUntil([&] {
        for (int id : m_pManager->GetDialogIds()) {
            if (CPokerDialogManager::TransformFromIdentity(id) == EPM_DIALOG_ONE_BUTTON_MESSAGE)
                return true;
        }
        return false;
    }));
    EXPECT_EQ(gui->GetBodyDataObject()->GetSErrorText(), QStringLiteral("table_buy_chips_buyin_none_error_text"));
    EXPECT_TRUE(gui->GetWindow()->isVisible());

    // Above the maximum: the maximum is selected and shown in the field.
    Type(gui, "1000");
    EXPECT_EQ(gui->GetAmounts().Data().m_llSelectedBuyIn, 10000);
    EXPECT_EQ(gui->GetBodyDataObject()->GetSInputAmount(), QStringLiteral("100.00"));

    Type(gui, "42.50");
    Press(gui, EPDB_OK);
    ASSERT_TRUE(WaitUntil([&] { return m_Parent.First<CBuyInChipsRequestDataNotification>(EPN_BUY_IN_CHIPS_REQUEST_DATA); }));
    auto* request = m_Parent.First<CBuyInChipsRequestDataNotification>(EPN_BUY_IN_CHIPS_REQUEST_DATA);
    EXPECT_EQ(request->GetChips(), 4250);
    EXPECT_EQ(request->GetTrackingId(), "42");
    EXPECT_FALSE(request->GetIsFunTable());
    // Exactly one buy-in, then the dialog went away.
    ASSERT_TRUE(WaitUntil([&] {
        for (int id : m_pManager->GetDialogIds()) {
            if (CPokerDialogManager::TransformFromIdentity(id) == EPM_DIALOG_BUY_CHIPS)
                return false;
        }
        return true;
    }));
    const std::vector<int> ids = m_Parent.NotifiedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), int(EPN_BUY_IN_CHIPS_REQUEST_DATA)), 1);
}

TEST_F(BuyChipsDialogTest, CancellingTheFirstBuyInClosesTheTable)
{
    CPokerBuyChipsDialogQMLGUI* gui = AskBuyChips();
    ASSERT_NE(gui, nullptr);
    QMetaObject::invokeMethod(gui->GetHeaderData(), "signalCloseButtonClicked");
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<int> ids = m_Parent.NotifiedIds();
        return std::count(ids.begin(), ids.end(), int(EPN_CLOSE_MODULE)) == 1;
    }));
    EXPECT_EQ(m_Parent.First<CBuyInChipsRequestDataNotification>(EPN_BUY_IN_CHIPS_REQUEST_DATA), nullptr);
}
