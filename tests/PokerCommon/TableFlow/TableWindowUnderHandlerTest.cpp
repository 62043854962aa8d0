// Table windows made by the central handler for a take-seat, built offscreen
// from their QML, talking to the loopback game server, and closed again
// through hide, ready-to-destroy and destroy.
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "notifications/DataObjects/SendDataClasses.h"
#include "notifications/Table/CPokerMainLobbyTableAction.h"
#include "table/Models/CSeatData.h"
#include "table/Models/CCardsData.h"
#include "table/Models/CPotsData.h"
#include "table/Layout/CTableLayout.h"
#include "notifications/Table/TableWindowNotifications.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/TableWindow/CMainTableDesktopQMLGUI.h"
#include "table/TableWindow/CMainTableWindow.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestTableDealer.h"
#include "tests/table/TableWindow/TableWindowLifeCycleSupport.h"

#include "channel/join_table_request.pb.h"
#include "channel/leave_table_request.pb.h"
#include "channel/selector_change_request.pb.h"
#include "channel/sit_down_request.pb.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr long long kTable = 4811;

QString ScreenshotDir()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
}

// Stands in for the play zone (308), which the client has not yet: it
// reports its GUI as initialised and keeps the cards the table dealt, so the
// felt can show them.
class CPlayZoneStandIn : public CPokerTableModule
{
public:
    explicit CPlayZoneStandIn(RIraviObject* layout) : CPokerTableModule(layout, EPokerModules(308), 0, false) {}
    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        const int id = int(PokerNotificationId(p));
        if (id == 4 && m_pParent)
            m_pParent->Notify(CPokerSharedPointer<RIraviShareCommunication>(CPokerGuiInitNotification::Construct(
                                  EPokerNotifications(114), EPokerModules(308), 0)),
                              false);
        auto* cards = dynamic_cast<CCardsEventCommandNotification*>(p.get());
        if (id != 451 || !cards)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const SPlayerState& state : cards->GetPlayersState())
            for (const SGameCard& card : state.m_vecCards)
                (card.m_bCommunityCard ? m_board : m_seatCards[state.m_iSeat]).push_back(card);
    }
    void Command(CPokerSharedPointer<RIraviShareCommunication>, bool) override {}
    void SetSubscribers() override {}
    std::vector<SGameCard> Board()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_board;
    }
    std::map<int, std::vector<SGameCard>> SeatCards()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seatCards;
    }

private:
    std::mutex m_mutex;
    std::vector<SGameCard> m_board;
    std::map<int, std::vector<SGameCard>> m_seatCards;
};

} // namespace

class TableWindowUnderHandlerTest : public CPeerHandlerFixture
{
protected:
    void SetUp() override
    {
        CPeerHandlerFixture::SetUp();
        LoadTablePackages();
        m_pHandler->SetDestroyModuleIntervalMs(50);
        // The money look the styles give the client.
        static SMoneyFormatSettings money;
        money.thousandsSeparator = ",";
        money.centsSeparator = ".";
        money.mainFormat = EMF_NORMAL_NOZERO;
        money.useThousandsSeparator = true;
        SetMoneyFormatSettingsSource(&money);
    }
    void TearDown() override
    {
        CPeerHandlerFixture::TearDown();
        SetMoneyFormatSettingsSource(nullptr);
    }

    bool Connect()
    {
        if (!StartConnected())
            return false;
        server.Send(CTestTableDealer::RegisterClientResponse());
        if (!WaitUntil([&] { return m_pHandler->GetClientRegistered(); }, 10000))
            return false;
        m_pHandler->SetLoggedIn(true);
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetLoggedIn(true);
        holder->SetNickname("hero");
        return true;
    }

    // A cash table of the lobby: six seats, blinds 0.50/1.00 EUR.
    void AddLobbyTable(long long code, const std::string& name)
    {
        CPokerSharedPointer<CCashTable> table(new CCashTable());
        table->SetTableCode(code);
        table->SetSpeedMode(false);
        auto* grid = const_cast<CCashTableGridInfo*>(table->GetCashTableGridInfo());
        grid->SetTableName(name);
        grid->SetCurrency("EUR");
        grid->SetGameType(1);
        grid->SetSmallBlind(50);
        grid->SetBigBlind(100);
        grid->SetSeatsCount(CTestTableDealer::kSeats);
        grid->SetRealMode(true);
        m_pHandler->GetDataHolder()->SetTable(code, table);
    }

    // The lobby's take-seat action; returns the window the handler made.
    CPokerSharedPointer<RIraviObject> TakeSeat(long long code)
    {
        auto* action = new CPokerMainLobbyTableAction(EPM_LOBBY_WIDGET, 0);
        action->SetTableCode(code);
        action->SetActionType(8);
        m_pHandler->Notify(CPokerSharedPointer<RIraviShareCommunication>(action), true);
        CPokerSharedPointer<RIraviObject> module;
        WaitUntil([&] { return bool(module = m_pHandler->GetModule(EPM_CASH_TABLE, code)); });
        return module;
    }

    // Connects with the dealer answering, takes a seat at the lobby table and
    // waits until its window's GUI is initialised and the table joined.
    CMainTableWindow* OpenDealtTable(CTestTableDealer& dealer, CPokerSharedPointer<RIraviObject>& module)
    {
        dealer.AnswerRequests(server);
        if (!Connect())
            return nullptr;
        AddLobbyTable(kTable, "Sirius");
        module = TakeSeat(kTable);
        CMainTableWindow* window = Window(module);
        if (!window || !WaitUntil([&] { return window->IsGuiInitialized(); }) ||
            !WaitUntil([&] { return window->GetDataHolder().GetTablePlayers().size() == 5; }))
            return nullptr;
        return window;
    }

    static CMainTableWindow* Window(const CPokerSharedPointer<RIraviObject>& module)
    {
        return dynamic_cast<CMainTableWindow*>(module.get());
    }
    static QQuickWindow* QmlWindow(CMainTableWindow* window)
    {
        auto* gui = dynamic_cast<CMainTableDesktopQMLGUI*>(window->GetGui());
        return gui ? gui->GetWindow() : nullptr;
    }

    // Closes through the handler and waits until the window was destroyed.
    bool CloseAndWait(long long code, CMainTableWindow* window)
    {
        m_pHandler->CloseModule(EPM_CASH_TABLE, code);
        return WaitUntil([&] { return window->IsReadyToDestroy() && !window->GetGui() && !window->IsWorkerRunning(); });
    }

    // Shows what the store knows on the felt's seats. The play zone, which
    // does this in the client, is not built yet; the values are the server's.
    static void ShowStoreOnFelt(CMainTableWindow* window, QQuickWindow* qml, CPlayZoneStandIn& dealt)
    {
        const auto seatCards = dealt.SeatCards();
        const STableDataSnapshot store = window->GetDataHolder().Snapshot();
        for (int seat = 1; seat <= 10; ++seat) {
            QObject* item = qml->findChild<QObject*>(QStringLiteral("tableSeat%1").arg(seat));
            auto* data = item ? item->findChild<CSeatData*>(QStringLiteral("avatarElementSeatData")) : nullptr;
            if (!data)
                continue;
            const auto it = store.players.find(seat);
            SSeatData seatData;
            if (it != store.players.end()) {
                seatData.m_sNickname = QString::fromStdString(it->second.m_sNickName);
                seatData.m_llChips = it->second.m_llChips;
                seatData.m_llBigBlind = store.fields.m_BigBlind;
                seatData.m_bIsItMe = it->second.m_sNickName == store.nickName;
                seatData.m_bSittingOut = (it->second.m_iStatus & 14) == 6;
                if (const auto cards = seatCards.find(seat); cards != seatCards.end())
                    seatData.m_vecCards = cards->second;
            }
            data->SetSeatData(seatData);
            data->SetIsItMe(seatData.m_bIsItMe);
        }
        if (auto* pot = qml->findChild<CPotsData*>(QStringLiteral("tablePotsData"))) {
            pot->SetChipsAmount(QStringLiteral("\u20ac%1").arg(store.fields.m_PotAmount / 100.0, 0, 'f', 2));
            pot->SetActive(store.fields.m_PotAmount > 0);
        }
        if (auto* board = qml->findChild<CCardsData*>(QStringLiteral("tableBoardCardsData"))) {
            std::vector<SGameCard> cards = dealt.Board();
            // Without a board type the cards belong to the one normal board.
            for (SGameCard& card : cards)
                card.m_iBoardType = card.m_iBoardType < 0 ? 0 : card.m_iBoardType;
            board->AddCards(cards, false, QStringLiteral("1_"));
        }
        if (QObject* felt = qml->findChild<QObject*>(QStringLiteral("tableFeltArea")))
            felt->setProperty("dealerSeat", store.fields.m_DealerSeatIndex);
    }
};

TEST_F(TableWindowUnderHandlerTest, TakeSeatOpensAWindowWhoseRequestsReachTheServer)
{
    CTestTableDealer dealer(kTable, "hero");
    CPokerSharedPointer<RIraviObject> module;
    CMainTableWindow* window = OpenDealtTable(dealer, module);
    ASSERT_NE(window, nullptr);
    QQuickWindow* qml = QmlWindow(window);
    ASSERT_NE(qml, nullptr);
    for (const char* name : {"tableLayout", "tableLayoutData", "tableHeader", "multiTableStrip", "tableSeat6"})
        EXPECT_NE(qml->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    QObject* layoutData = qml->findChild<QObject*>(QStringLiteral("tableLayoutData"));
    ASSERT_NE(layoutData, nullptr);
    EXPECT_TRUE(WaitUntil(
        [&] { return layoutData->property("sHeaderText").toString().startsWith(QStringLiteral("Sirius | ")); }));
    EXPECT_EQ(window->WorkerStarts(), 1);

    // The join made on GUI initialised, answered by the dealer.
    ASSERT_EQ(ReceivedByPeer<gen::JoinTableRequest>(10040).size(), 1u);
    EXPECT_EQ(ReceivedByPeer<gen::JoinTableRequest>(10040)[0].container_code(), kTable);

    // Sit down, then a table setting (sit out at the next big blind).
    auto* sit = CSendSitDownRequestNotification::Construct(EPM_CASH_TABLE, kTable);
    sit->SetSeatIndex(CTestTableDealer::kHeroSeat);
    window->SendData(CPokerSharedPointer<RIraviShareCommunication>(sit));
    ASSERT_TRUE(WaitUntil([&] { return !ReceivedByPeer<gen::SitDownRequest>(10036).empty(); }));
    EXPECT_EQ(ReceivedByPeer<gen::SitDownRequest>(10036)[0].seat_number(), CTestTableDealer::kHeroSeat);
    window->SendSelectorChangeRequest(48, true);
    ASSERT_TRUE(WaitUntil([&] { return !ReceivedByPeer<gen::SelectorChangeRequest>(60064).empty(); }));
    const gen::SelectorChangeRequest selector = ReceivedByPeer<gen::SelectorChangeRequest>(60064)[0];
    EXPECT_EQ(selector.container_code(), kTable);
    EXPECT_EQ(selector.selector(), 3);
    EXPECT_EQ(selector.state(), 1);

    // Closing leaves the table on the server and ends ready to destroy.
    ASSERT_TRUE(CloseAndWait(kTable, window));
    ASSERT_TRUE(WaitUntil([&] { return !ReceivedByPeer<gen::LeaveTableRequest>(10009).empty(); }));
    EXPECT_EQ(ReceivedByPeer<gen::LeaveTableRequest>(10009)[0].container_code(), kTable);
    EXPECT_EQ(window->WorkerStarts(), 1);
    EXPECT_FALSE(m_pHandler->GetModule(EPM_CASH_TABLE, kTable));
}

TEST_F(TableWindowUnderHandlerTest, ScreenshotOfATableInTheMiddleOfAHand)
{
    CPlayZoneStandIn* playZone = nullptr;
    CTableLayout::RegisterAreaModuleFactory(EPokerModules(308), [&playZone](CTableLayout& layout) {
        playZone = new CPlayZoneStandIn(&layout);
        return CPokerSharedPointer<RIraviModule>(playZone);
    });
    CTestTableDealer dealer(kTable, "hero");
    CPokerSharedPointer<RIraviObject> module;
    CMainTableWindow* window = OpenDealtTable(dealer, module);
    CTableLayout::RegisterAreaModuleFactory(EPokerModules(308), {});
    ASSERT_NE(window, nullptr);
    ASSERT_NE(playZone, nullptr);
    CTableDataHolder& store = window->GetDataHolder();

    // Seat, buy in, sit in, as the player does.
    auto* sit = CSendSitDownRequestNotification::Construct(EPM_CASH_TABLE, kTable);
    sit->SetSeatIndex(CTestTableDealer::kHeroSeat);
    window->SendData(CPokerSharedPointer<RIraviShareCommunication>(sit));
    ASSERT_TRUE(WaitUntil([&] { return store.GetSelfStatus() == 6; }));
    auto* buy = CSendBuyInChipsRequestNotification::Construct(EPM_CASH_TABLE, kTable);
    buy->SetTableCode(kTable);
    buy->SetChips(CTestTableDealer::kBuyIn);
    window->SendData(CPokerSharedPointer<RIraviShareCommunication>(buy));
    ASSERT_TRUE(WaitUntil([&] { return store.GetSelfStatus() == 14; }));

    // The dealer plays preflop, the player checks, then the flop comes.
    for (const CTestTableDealer::SStep& step : dealer.PreflopUntilHeroActs(9001))
        server.Send(step.frame);
    ASSERT_TRUE(WaitUntil([&] { return store.GetCurrentHand().m_iSequenceCode == 8; }));
    auto* check = CSendActionRequestNotification::Construct(EPM_CASH_TABLE, kTable);
    check->SetTableCode(kTable);
    check->SetActionCode(4);
    check->SetActionSequence(8);
    window->SendData(CPokerSharedPointer<RIraviShareCommunication>(check));
    ASSERT_TRUE(WaitUntil([&] { return store.GetCurrentRoundBet() == 100; }));
    for (const CTestTableDealer::SStep& step : dealer.FlopUntilHeroActs())
        server.Send(step.frame);
    ASSERT_TRUE(WaitUntil([&] { return store.GetCurrentHand().m_iSequenceCode == 10 && playZone->Board().size() == 3; }));
    ASSERT_EQ(playZone->SeatCards()[CTestTableDealer::kHeroSeat].size(), 2u);

    QQuickWindow* qml = QmlWindow(window);
    ASSERT_NE(qml, nullptr);
    ShowStoreOnFelt(window, qml, *playZone);
    qml->resize(1024, 726);
    qml->show();
    PumpEvents(100);
    const QImage shot = qml->grabWindow();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(ScreenshotDir());
    EXPECT_TRUE(shot.save(ScreenshotDir() + QStringLiteral("/table.png")));
    ASSERT_TRUE(CloseAndWait(kTable, window));
}

TEST_F(TableWindowUnderHandlerTest, TenWindowsOpenAndClose)
{
    ASSERT_TRUE(Connect());
    constexpr int kWindows = 10;
    std::vector<CPokerSharedPointer<RIraviObject>> modules;
    for (int i = 0; i < kWindows; ++i) {
        AddLobbyTable(kTable + 100 + i, "Table " + std::to_string(i + 1));
        modules.push_back(TakeSeat(kTable + 100 + i));
        ASSERT_NE(Window(modules.back()), nullptr) << i;
    }
    for (const auto& module : modules)
        ASSERT_TRUE(WaitUntil([&] { return Window(module)->IsGuiInitialized(); }));
    ASSERT_TRUE(WaitUntil([&] { return ReceivedByPeer<gen::JoinTableRequest>(10040).size() == size_t(kWindows); }));
    for (int i = 0; i < kWindows; ++i) {
        CMainTableWindow* window = Window(modules[size_t(i)]);
        ASSERT_TRUE(CloseAndWait(kTable + 100 + i, window)) << i;
        EXPECT_EQ(window->WorkerStarts(), 1);
        EXPECT_FALSE(m_pHandler->GetModule(EPM_CASH_TABLE, kTable + 100 + i));
    }
    EXPECT_EQ(ReceivedByPeer<gen::LeaveTableRequest>(10009).size(), size_t(kWindows));
    // The last references: the windows and everything they own go now.
    modules.clear();
    PumpEvents(50);
}
