// The table dialogs' answers that cross the network: the buy-in chosen in the
// buy chips dialog and a tournament's rebuy and add-on answers reach the
// loopback game server as their requests.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "channel/buy_chips_request.pb.h"
#include "channel/tournament_addon_request.pb.h"
#include "channel/tournament_rebuy_request.pb.h"
#include "dialogs/BuyChips/CPokerBuyChipsDialogQMLGUI.h"
#include "dialogs/DialogManager/CPokerDialogManager.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "dialogs/Rebuy/CPokerRebuyAddonDialog.h"
#include "notifications/Dialogs/CBuyInChipsRequestDataNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "platform/ResourcesDir.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <QQmlApplicationEngine>
#include <QResource>

#include <memory>

namespace gen = com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTableCode = 4711;
constexpr long long kSessionCode = 99;

class TableDialogRequestsTest : public CPeerHandlerFixture
{
protected:
    void SetUp() override
    {
        CPeerHandlerFixture::SetUp();
        for (const char* package : {"PokerCommonWidgets.rcc", "PokerShared.rcc"})
            QResource::registerResource(PokerPlatform::ResourcePackagePath(QString::fromLatin1(package)));
        // The table window: what its dialogs send goes up to the central
        // handler; the buy-in it is handed becomes its buy chips request.
        m_Table.m_onSend = [this](CPokerSharedPointer<RIraviShareCommunication> p) { m_pHandler->SendData(p); };
        m_Table.m_onNotify = [this](CPokerSharedPointer<RIraviShareCommunication> p) {
            auto* buyIn = dynamic_cast<CBuyInChipsRequestDataNotification*>(p.get());
            if (!buyIn)
                return;
            CPokerSharedPointer<CSendBuyInChipsRequestNotification> request(
                CSendBuyInChipsRequestNotification::Construct(EPokerModules(300), kTableCode));
            request->SetTableCode(kTableCode);
            request->SetSessionCode(kSessionCode);
            request->SetChips(buyIn->GetChips());
            request->SetTicketId(buyIn->GetTicketId());
            request->SetClientTrackingID(std::stoll(buyIn->GetTrackingId()));
            m_pHandler->SendData(request);
        };
        m_pManager = std::make_unique<CPokerDialogManager>(&m_Table, kTableCode, true);
        CPokerSharedPointer<CPokerCreateModuleNotification> create(
            CPokerCreateModuleNotification::Construct(EPN_CREATE_MODULE, EPM_DIALOG_MANAGER, 0));
        create->SetGuiEngine(&m_Engine);
        m_pManager->Notify(create, false);
    }
    void TearDown() override
    {
        m_pManager.reset();
        PumpEvents(20);
        CPeerHandlerFixture::TearDown();
    }

    template <class TGui>
    TGui* Ask(EPokerModules type, const std::map<std::string, std::string>& params)
    {
        CPokerSharedPointer<CCreatePokerDialogNotification> request(
            CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPokerModules(300), kTableCode));
        request->SetDialogId(type);
        request->SetDialogParams(params);
        m_pManager->Notify(request, false);
        TGui* gui = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            for (int id : m_pManager->GetDialogIds()) {
                if (const auto dialog = m_pManager->GetDialogFromMap(id); dialog && CPokerDialogManager::TransformFromIdentity(id) == type)
                    gui = dynamic_cast<TGui*>(dialog->GetGuiLayer());
            }
            return gui && gui->GetWindow() && gui->GetWindow()->isVisible() && gui->GetFooterData();
        }, 10000));
        return gui;
    }
    void Press(CPokerWidgetDialogGui* gui, int button)
    {
        QMetaObject::invokeMethod(gui->GetFooterData(), "signalButtonClicked", Q_ARG(int, button));
    }

    QQmlApplicationEngine m_Engine;
    CRecordingParent m_Table{EPokerModules(300), kTableCode};
    std::unique_ptr<CPokerDialogManager> m_pManager;
};

} // namespace

TEST_F(TableDialogRequestsTest, SeatedPlayersBuyInReachesTheServerWithTheChosenAmount)
{
    ASSERT_TRUE(StartConnected());
    // What the table asks for once the seat is taken: a first buy-in between
    // 10.00 and 50.00.
    auto* gui = Ask<CPokerBuyChipsDialogQMLGUI>(
        EPM_DIALOG_BUY_CHIPS, {{"bIsFirstBuyIn", "1"}, {"dCurrencyRate", "1"}, {"llPlayerBalance", "9000"},
                               {"llMinTableBuyIn", "1000"}, {"llMaxTableBuyIn", "5000"}, {"llStakeHigh", "50"},
                               {"llStakeLow", "25"}, {"sTableCurrency", "EUR"}, {"sTrackingId", "314"}});
    ASSERT_NE(gui, nullptr);

    // Too much is refused in the dialog: no request leaves.
    QMetaObject::invokeMethod(gui->GetBodyDataObject(), "signalInputAmountEdited", Q_ARG(QString, QStringLiteral("70")));
    QMetaObject::invokeMethod(gui->GetBodyDataObject(), "signalInputAmountEdited", Q_ARG(QString, QStringLiteral("")));
    Press(gui, EPDB_OK);
    PumpEvents(100);
    EXPECT_TRUE(ReceivedByPeer<gen::BuyChipsRequest>(10006).empty());

    QMetaObject::invokeMethod(gui->GetBodyDataObject(), "signalInputAmountEdited", Q_ARG(QString, QStringLiteral("25.50")));
    Press(gui, EPDB_OK);
    ASSERT_TRUE(WaitUntil([&] { return !ReceivedByPeer<gen::BuyChipsRequest>(10006).empty(); }, 10000));
    const auto requests = ReceivedByPeer<gen::BuyChipsRequest>(10006);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].container_code(), kTableCode);
    EXPECT_EQ(requests[0].session_code(), kSessionCode);
    EXPECT_EQ(requests[0].client_tracking_event_id(), 314);
    EXPECT_FALSE(requests[0].has_ticket_id());
    // 25.50 typed: 2550 hundredths.
    EXPECT_EQ(requests[0].chips().val(), 2550);
    EXPECT_EQ(requests[0].chips().scale(), 2);
}

TEST_F(TableDialogRequestsTest, TournamentRebuyAndAddonAnswersReachTheServer)
{
    ASSERT_TRUE(StartConnected());
    const std::map<std::string, std::string> offer{{"llTournamentCode", "8800"}, {"llRegistrationCode", "61"},
                                                   {"bCashAllowed", "true"},      {"bFromServerEvent", "true"},
                                                   {"llRebuyAmount", "500"},      {"llAddonAmount", "500"}};
    auto* rebuy = Ask<CPokerRebuyAddonDialogGui>(EPM_DIALOG_REBUY, offer);
    ASSERT_NE(rebuy, nullptr);
    // Points are not offered: picking them changes nothing.
    rebuy->slotRebuyItemClicked(2);
    Press(rebuy, EPDB_YES);
    ASSERT_TRUE(WaitUntil([&] { return !ReceivedByPeer<gen::TournamentRebuyRequest>(20026).empty(); }, 10000));
    const auto rebuys = ReceivedByPeer<gen::TournamentRebuyRequest>(20026);
    ASSERT_EQ(rebuys.size(), 1u);
    EXPECT_EQ(rebuys[0].container_code(), 8800);
    EXPECT_EQ(rebuys[0].registration_code(), 61);
    EXPECT_EQ(rebuys[0].double_operation(), 1);
    // The table hears the answer too.
    ASSERT_TRUE(WaitUntil([&] { return m_Table.First<CPokerSharedNotification>(EPN_REBUY_REQUEST_DATA) != nullptr; }));

    // An add-on declined is only reported upwards; an accepted one is sent.
    auto* declined = Ask<CPokerRebuyAddonDialogGui>(EPM_DIALOG_ADDON, offer);
    ASSERT_NE(declined, nullptr);
    Press(declined, EPDB_NO);
    ASSERT_TRUE(WaitUntil([&] { return m_Table.First<CPokerSharedNotification>(88) != nullptr; }));
    auto* accepted = Ask<CPokerRebuyAddonDialogGui>(EPM_DIALOG_ADDON, offer);
    ASSERT_NE(accepted, nullptr);
    Press(accepted, EPDB_YES);
    ASSERT_TRUE(WaitUntil([&] { return !ReceivedByPeer<gen::TournamentAddonRequest>(20024).empty(); }, 10000));
    PumpEvents(100);
    const auto addons = ReceivedByPeer<gen::TournamentAddonRequest>(20024);
    ASSERT_EQ(addons.size(), 1u);
    EXPECT_EQ(addons[0].double_operation(), 1);
    EXPECT_EQ(addons[0].container_code(), 8800);
}
