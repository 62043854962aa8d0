// The central handler with its GUI companion: commands back from the
// companion, the result rows of the notification table, the log upload
// thread, the games-tab view check and the data store's balances.
#include "PokerCommon/CentralHandler/CCommonHandlerNotifications.h"
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGuiResults.h"
#include "notifications/HttpRequests/CSendHttpRequestNotification.h"
#include "notifications/ResourcePackages/CExternalResourceRegisteredNotification.h"
#include "notifications/Tournament/CUpdateKalviraTileColorsNotification.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/TestWait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <future>

namespace {

CPokerSharedPointer<RIraviShareCommunication> Plain(int id)
{
    return CPokerSharedPointer<RIraviShareCommunication>(
        new CPokerPlainNotification(EPokerNotifications(id), EPM_UNKNOWN, 0, "Test" + std::to_string(id)));
}

// The companion belongs to the application object and outlives the
// handler; each test removes its own so none piles up across tests.
class GuiWiringTest : public CHandlerFixture
{
protected:
    void TearDown() override
    {
        QPointer<CCommonHandlerGui> gui = m_pHandler ? m_pHandler->GetCommonHandlerGui() : nullptr;
        CHandlerFixture::TearDown();
        delete gui.data();
    }
    CTestTopModule* Subscribed(EPokerNotifications id, long long code = 99)
    {
        auto* module = new CTestTopModule(EPM_CASH_TABLE, static_cast<unsigned long long>(code));
        m_pHandler->RegisterModule(EPM_CASH_TABLE, code, CPokerSharedPointer<RIraviObject>(module));
        m_pHandler->SubscribeForNotification(id, EPM_CASH_TABLE, static_cast<unsigned long long>(code));
        return module;
    }
    static size_t CountOf(CTestTopModule* module, int id)
    {
        const std::vector<int> ids = module->Ids();
        return size_t(std::count(ids.begin(), ids.end(), id));
    }
};

} // namespace

TEST_F(GuiWiringTest, CommandsQueueForTheClientThreadAndTheCompanionIsMadeOnce)
{
    InitiateAndSettle();
    CCommonHandlerGui* gui = m_pHandler->GetCommonHandlerGui();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->parent(), QCoreApplication::instance());
    m_pHandler->InitCommonHandlerGui();
    EXPECT_EQ(m_pHandler->GetCommonHandlerGui(), gui);
    // The set-up event runs on the GUI thread and makes the timers.
    EXPECT_TRUE(WaitUntil([&] { return gui->GetInternetTimer() && gui->GetLoginCreatedTimer(); }));

    const EPokerNotifications id = EPokerNotifications(700101);
    CTestTopModule* module = Subscribed(id);
    m_pHandler->Command(CPokerSharedPointer<RIraviShareCommunication>(), true);
    m_pHandler->Command(Plain(id), true);
    ASSERT_TRUE(WaitUntil([&] { return CountOf(module, id) == 1; }));
    // Queued: delivered by the client thread, and the empty command brought nothing.
    const std::vector<int> ids = module->Ids();
    const size_t at = size_t(std::find(ids.begin(), ids.end(), int(id)) - ids.begin());
    EXPECT_NE(module->ThreadAt(at), std::this_thread::get_id());
    PumpEvents(50);
    EXPECT_EQ(CountOf(module, id), 1u);
}

TEST_F(GuiWiringTest, TileColoursFetchedOverHttpReachTheStoreAndTheSubscribers)
{
    CTestHttpServer server;
    ASSERT_TRUE(server.Listen());
    server.SetResponse("/colors.json", 200,
                       R"({"tile.text.color":"#111111","tile.text.normal.color":"#222222",)"
                       R"("tile.text.special.color":"#333333","tile.text.gradient.1.color":"#444444"})",
                       "application/json");
    const std::string url = server.Url("/colors.json").toStdString();

    InitiateAndSettle();
    CTestTopModule* module = Subscribed(EPN_UPDATE_KALVIRA_TILE_COLORS);
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetKalviraTextColorRequested(url, true);
    }

    CPokerSharedPointer<CSendHttpRequestNotification> request(
        CSendHttpRequestNotification::Construct(EPN_SEND_HTTP_REQUEST, EPM_UNKNOWN, 0));
    request->SetUrl(url);
    QJsonObject id;
    id["type"] = 1;
    id["url"] = QString::fromStdString(url);
    request->SetRequestId(QJsonDocument(id).toJson(QJsonDocument::Compact).toStdString());
    m_pHandler->GetCommonHandlerGui()->Command(request, true);

    ASSERT_TRUE(WaitUntil([&] { return CountOf(module, EPN_UPDATE_KALVIRA_TILE_COLORS) == 1; }));
    EXPECT_EQ(server.RequestCount("/colors.json"), 1);

    SKalviraTextColorData stored;
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        ASSERT_TRUE(holder->GetKalviraTextColorData(url, stored));
    }
    SKalviraTextColorData expected;
    expected.m_sTextColor = "#111111";
    expected.m_sTextNormalColor = "#222222";
    expected.m_sTextSpecialColor = "#333333";
    expected.m_sTextGradient1Color = "#444444";
    EXPECT_EQ(stored, expected); // missing colours empty, requested mark cleared

    const std::vector<int> ids = module->Ids();
    const size_t at = size_t(std::find(ids.begin(), ids.end(), int(EPN_UPDATE_KALVIRA_TILE_COLORS)) - ids.begin());
    auto* update = dynamic_cast<CUpdateKalviraTileColorsNotification*>(module->At(at).get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetUrl(), url);
    EXPECT_EQ(update->GetKalviraTextColorData(), expected);
}

TEST_F(GuiWiringTest, ResultRowsOfTheTable)
{
    InitiateAndSettle();
    CCommonHandlerGui* gui = m_pHandler->GetCommonHandlerGui();
    ASSERT_NE(gui, nullptr);
    CTestTopModule* module = Subscribed(EPN_EXTERNAL_RESOURCE_REGISTERED);

    // Registrations are recorded in the store and still reach the subscribers.
    auto registered = [&](bool unregister) {
        CPokerSharedPointer<CExternalResourceRegisteredNotification> n(
            CExternalResourceRegisteredNotification::Construct(EPN_EXTERNAL_RESOURCE_REGISTERED, EPM_UNKNOWN, 0));
        n->SetDownloaderType(EPokerServices(35));
        n->SetRccName("translations_de");
        n->SetUnregister(unregister);
        return n;
    };
    auto isRegistered = [&] {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        return holder->IsExternalResourceRegistered(EPokerServices(35), "translations_de");
    };
    m_pHandler->Command(registered(false), false);
    ASSERT_TRUE(WaitUntil([&] { return CountOf(module, EPN_EXTERNAL_RESOURCE_REGISTERED) == 1; }));
    EXPECT_TRUE(isRegistered());
    m_pHandler->Command(registered(true), false);
    ASSERT_TRUE(WaitUntil([&] { return CountOf(module, EPN_EXTERNAL_RESOURCE_REGISTERED) == 2; }));
    EXPECT_FALSE(isRegistered());

    // The login module's creation goes on to the companion and ends there.
    EXPECT_TRUE(m_pHandler->HandleNotification(Plain(EPN_POKER_CREATE_LOGIN)));
    EXPECT_TRUE(WaitUntil([&] { return gui->IsLoginModuleCreated(); }));

    // An empty answer of a foreign kind is consumed without effect.
    EXPECT_TRUE(m_pHandler->HandleNotification(Plain(EPN_RECEIVE_HTTP_RESPONSE)));
    EXPECT_FALSE(m_pHandler->HandleNotification(Plain(EPN_UPLOAD_FILE_RESPONSE)));
}

TEST_F(GuiWiringTest, CompanionOutlivingTheHandlerNoLongerCallsIt)
{
    InitiateAndSettle();
    QPointer<CCommonHandlerGui> gui = m_pHandler->GetCommonHandlerGui();
    ASSERT_TRUE(gui);
    CCommonHandler::DestroyGlobalInstance();
    m_pHandler = nullptr;
    ASSERT_TRUE(gui);
    // An answer after the handler's end goes nowhere instead of into freed memory.
    CTestHttpServer server;
    ASSERT_TRUE(server.Listen());
    server.SetResponse("/late", 200, "{}", "application/json");
    CPokerSharedPointer<CSendHttpRequestNotification> request(
        CSendHttpRequestNotification::Construct(EPN_SEND_HTTP_REQUEST, EPM_UNKNOWN, 0));
    request->SetUrl(server.Url("/late").toStdString());
    request->SetRequestId(R"({"type":1,"url":"x"})");
    gui->Command(request, true);
    ASSERT_TRUE(WaitUntil([&] { return server.RequestCount("/late") == 1; }));
    PumpEvents(100);
    delete gui.data();
}

TEST_F(GuiWiringTest, LogUploadThreadStartsOnceAndEndsWithTheClientStop)
{
    EXPECT_FALSE(m_pHandler->IsLogUploadThreadStarted());
    m_pHandler->StartLogFilesToUploadThread();
    ASSERT_TRUE(m_pHandler->IsLogUploadThreadStarted());
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        EXPECT_TRUE(holder->GetFileUploadThreadStarted());
    }
    m_pHandler->StartLogFilesToUploadThread();
    EXPECT_TRUE(m_pHandler->IsLogUploadThreadStarted());

    // Finished log files are taken from the queue.
    CLogUploadQueuePtr queue = m_pHandler->GetLogUploadQueue();
    queue->PushBack(L"Poker_a.log");
    queue->PushBack(L"");
    ASSERT_TRUE(WaitUntil([&] { return queue->Size() == 0; }));

    // The client stop ends it: a name put in afterwards stays.
    m_pHandler->SetExitEvent();
    EXPECT_TRUE(WaitUntil([&] {
        if (queue->Size() == 0)
            queue->PushBack(L"Poker_b.log");
        PumpEvents(30);
        return queue->Size() == 1;
    }));
}

TEST_F(GuiWiringTest, ViewObjectCheckReadsTheStoreAndSteersTheRememberedDefault)
{
    EXPECT_FALSE(m_pHandler->CheckViewObjectExists(EGTV_KALVIRA_VIEW));
    std::atomic<bool> done{false};
    std::future<bool> other;
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetGamesTabViewObject(EGTV_KALVIRA_VIEW, true);
        // Under a guard this thread already holds.
        EXPECT_TRUE(m_pHandler->CheckViewObjectExists(EGTV_KALVIRA_VIEW));
        // Another thread waits for the guard.
        other = std::async(std::launch::async, [&] {
            const bool exists = m_pHandler->CheckViewObjectExists(EGTV_KALVIRA_VIEW);
            done = true;
            return exists;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(done.load());
    }
    EXPECT_TRUE(other.get());
    EXPECT_FALSE(m_pHandler->CheckViewObjectExists(EGTV_SNG_ADV_VIEW));

    // The remembered states ask the handler: a games-tab default opening on
    // a view without its object falls back to the games-tab home.
    helpers_test::ScopedTestConfig config("<param name=\"main.lobby.redesign\">false</param>");
    auto defaultGameSection = [&](int section) {
        {
            CPDataHolder holder = m_pHandler->GetDataHolder();
            holder->GetSettingsData().SetSetting("DefaultOpeningScreen", std::to_string(int(EPM_GAMES)));
            holder->GetSettingsData().SetSetting("DefaultGameSection", std::to_string(section));
        }
        CRememberModuleLastState& states = m_pHandler->GetRememberModuleLastState();
        states.ClearDefaultState();
        states.UpdateDafaultAfterLoginModule();
        return states.GetDefaultState().m_iSubModule;
    };
    const int home = defaultGameSection(EGT_HOME_VIEW);
    EXPECT_NE(defaultGameSection(EGTV_KALVIRA_VIEW), home);
    m_pHandler->GetDataHolder()->SetGamesTabViewObject(EGTV_KALVIRA_VIEW, false);
    EXPECT_EQ(defaultGameSection(EGTV_KALVIRA_VIEW), home);
}

TEST_F(GuiWiringTest, DynamicBalancesLiveInTheStore)
{
    SDynamicBalanceData free;
    free.currency = "EUR";
    free.amount = 1250;
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->GetDynamicBalances().UpdateBalance(EDBT_FREE_BLINDS, free);
    }
    CPDataHolder holder = m_pHandler->GetDataHolder();
    const CPokerDataHolder& store = *holder;
    std::vector<SDynamicBalanceFormattedData> texts;
    ASSERT_TRUE(store.GetDynamicBalances().FormatBalances(EDBT_FREE_BLINDS, texts));
    EXPECT_EQ(texts.size(), 1u);
}
