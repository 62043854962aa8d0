// Client configuration, settings and balances from the loopback server.
#include "PokerCommon/CommandHandlers/Session/SessionHandlers.h"
#include "PokerCommon/Protocol/Timer/CTimerWorker.h"
#include "notifications/Session/SessionMessages.h"
#include "tests/PokerCommon/CommandHandlers/Session/SessionHandlerFixture.h"

#include "channel/cgt/dynamic_balances_update_event.pb.h"
#include "channel/client_configuration_event.pb.h"
#include "channel/friends/client_settings_event.pb.h"
#include "channel/get_currency_rate_response.pb.h"
#include "channel/set_player_settings_request.pb.h"

namespace {

gen::ClientConfiguration* AddService(gen::ClientConfigurationEvent& event, const std::string& id, bool enabled,
                                     const std::string& properties = {})
{
    gen::ClientConfiguration* entry = event.add_client_configurations();
    entry->set_id(id);
    entry->set_enabled(enabled);
    if (!properties.empty())
        entry->set_properties(properties);
    return entry;
}

void SetAmount(gen::BigDecimal* amount, long long hundredths)
{
    amount->set_val(hundredths);
    amount->set_scale(2);
}

} // namespace

class SessionConfigurationTest : public CSessionHandlerFixture
{
protected:
    bool HeartBeatJob() { return m_pHandler->GetTimerWorker().IsProcessorExist(EOTOT_HEARTBEAT_CONNECTION_CHECK, 12); }
    SHeartBeatReconnectConfig HeartBeatConfig()
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        return store->GetConnectionHealth().GetHeartBeatReconnectConfig();
    }
};

TEST_F(SessionConfigurationTest, ServicesAreReplacedExceptTheLotterySwitch)
{
    ASSERT_TRUE(Start());
    Subscribe({399});
    LogIn();
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        SServiceData kept;
        kept.m_bEnabled = true;
        kept.m_sID = "enableKalvira";
        store->SetClientService(EPS_ENABLE_KALVIRA, kept);
        store->SetClientService(EPS_ENABLE_HUD, kept);
    }
    gen::ClientConfigurationEvent event;
    AddService(event, "enableRabbitHunt", true, "{\"a\":1}");
    AddService(event, "", true);                                // no id: skipped
    event.add_client_configurations()->set_id("enableBadges"); // no enabled flag: skipped
    AddService(event, "enableCashout", false);
    Push(60601, event);
    ASSERT_NE(Received<CClientSupportedServicesEventNotification>(lobby, 399), nullptr);
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_TRUE(store->IsServiceEnabled(EPS_ENABLE_KALVIRA));
    EXPECT_FALSE(store->IsServiceExist(EPS_ENABLE_HUD));
    EXPECT_TRUE(store->IsServiceEnabled(EPS_ENABLE_RABBIT_HUNT));
    EXPECT_EQ(store->GetServiceConfigurationProperty(EPS_ENABLE_RABBIT_HUNT), "{\"a\":1}");
    EXPECT_FALSE(store->IsServiceExist(EPS_ENABLE_BADGES));
    EXPECT_TRUE(store->IsServiceExist(EPS_ENABLE_CASHOUT));
    EXPECT_FALSE(store->IsServiceEnabled(EPS_ENABLE_CASHOUT));
}

TEST_F(SessionConfigurationTest, HeartbeatCheckFollowsItsService)
{
    struct Case
    {
        const char* name;
        bool enabled;
        std::string properties;
        bool job;
        bool forceReconnect;
        int badCount;
        int timeLimit;
    };
    const Case cases[] = {
        {"JSON true reads true", true, R"({"requestTime":3000,"badCount":4,"enableForceReconnect":true})", true, true, 4,
         2000},
        {"text true reads true", true, R"({"enableForceReconnect":"true","timeLimit":900})", true, true, 3, 900},
        {"other texts read false", true, R"({"enableForceReconnect":"yes"})", true, false, 3, 2000},
        {"request time 0 switches the check off", true, R"({"requestTime":0})", false, false, 3, 2000},
        {"service off", false, R"({"badCount":9})", false, false, 3, 2000},
    };
    ASSERT_TRUE(Start());
    Subscribe({399});
    LogIn();
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gen::ClientConfigurationEvent event;
        AddService(event, "heartBeatConnectionCheck", c.enabled, c.properties);
        Push(60601, event);
        ASSERT_NE(Received<CClientSupportedServicesEventNotification>(lobby, 399, seen++), nullptr);
        EXPECT_EQ(HeartBeatJob(), c.job);
        if (!c.enabled)
            continue;
        const SHeartBeatReconnectConfig config = HeartBeatConfig();
        EXPECT_EQ(config.m_bEnableForceReconnect, c.forceReconnect);
        EXPECT_EQ(config.m_iBadCount, c.badCount);
        EXPECT_EQ(config.m_iTimeLimit, c.timeLimit);
        // Keys left out take their defaults, whatever was stored before.
        EXPECT_EQ(config.m_iBadTimeExpiration, 30000);
        EXPECT_EQ(config.m_llHeartBeatReconnectMaxCountTime, 60);
    }
}

TEST_F(SessionConfigurationTest, BeforeLoginOnlyTheServicesChange)
{
    ASSERT_TRUE(Start());
    Subscribe({399});
    gen::ClientConfigurationEvent event;
    AddService(event, "heartBeatConnectionCheck", true, R"({"requestTime":3000})");
    Push(60601, event);
    ASSERT_NE(Received<CClientSupportedServicesEventNotification>(lobby, 399), nullptr);
    EXPECT_FALSE(HeartBeatJob());
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_TRUE(store->IsServiceEnabled(EPS_HEART_BEAT_CONNECTION_CHECK));
}

TEST_F(SessionConfigurationTest, ServerSettingsAreMergedStoredAndAnnounced)
{
    ASSERT_TRUE(Start());
    Subscribe({105});
    LogIn();
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->GetSettingsData().SetSetting("localOnly", "kept");
        store->GetSettingsData().SetSetting("runItTwiceType", "2");
    }
    gen::ClientSettingsEvent event;
    const auto add = [&](const std::string& key, const std::string& value) {
        gen::KeyValuePair* pair = event.add_player_settings();
        pair->set_key(key);
        pair->set_value(value);
    };
    add("audioVolume", "40");
    add("games_cash_filter", "x");
    add("LanguageSection", "xx-not-offered");
    event.add_player_settings()->set_key("noValue");
    gen::TimeBankPlayerSettings* timeBank = event.add_time_bank_player_settings();
    timeBank->set_container_type(gen::TOURNAMENT);
    timeBank->set_time_bank_activation_type(gen::POT_DEPENDENT);
    event.set_disable_device_category(true);
    event.set_player_settings_mode(gen::EPSM_GRINDER_MODE);
    Push(60117, event);
    auto* update = Received<CPokerSettingsServerUpdateNotification>(lobby, 105);
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->GetDeviceCategoryEnabled());
    auto* settingsUpdate = Received<CSettingsUpdateNotification>(lobby, 104);
    ASSERT_NE(settingsUpdate, nullptr);
    EXPECT_EQ(settingsUpdate->GetPlayerSettingsMode(), 1);
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        const auto& settings = store->GetSettingsData().GetSettingsMap();
        EXPECT_EQ(settings.at("audioVolume"), "40");
        EXPECT_EQ(settings.at("localOnly"), "kept");
        EXPECT_EQ(settings.at("timeBank_Tournaments"), "autoWhenInvest");
        EXPECT_EQ(settings.count("games_cash_filter"), 0u);
        EXPECT_EQ(settings.count("noValue"), 0u);
        EXPECT_NE(settings.count("LanguageSection") ? settings.at("LanguageSection") : "", "xx-not-offered");
        EXPECT_EQ(store->GetPlayerSettingsMode(), 1);
        EXPECT_FALSE(store->GetSessionState().GetShowPlayersDevices());
    }
    EXPECT_TRUE(Called("ProcessGamesTabSettings"));
    EXPECT_TRUE(Called("HandleClientLanguage"));
    EXPECT_TRUE(Called("SendPromoHookSubscribe"));
    // The server did not know one of the feature keys: it gets the local value.
    EXPECT_TRUE(WaitUntil([&] {
        const auto ids = server.ClassIds();
        return std::count(ids.begin(), ids.end(), int(gen::SetPlayerSettingsRequest().class_id())) >= 1;
    }));
}

class SessionBalanceTest : public CSessionHandlerFixture
{
};

TEST_F(SessionBalanceTest, CasinoBalanceChangesOnlyWhenTheMessageCarriesIt)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, long long>> entries;
        bool casinoUpdate;
        long long real;
    };
    const Case cases[] = {
        {"poker balance only", {{"POKER_GAMING_BALANCE", 12345}}, false, 12345},
        {"casino parts add up", {{"RINGFENCED_REAL_BALANCE", 100}, {"REAL_WINNINGS_BALANCE", 50}}, true, 12345},
        {"free blinds only", {{"FREE_BLIND", 300}}, false, 12345},
    };
    std::vector<std::tuple<std::string, long long, std::string, long long>> casino;
    m_flow.UpdateCasinoBalance = [&](const std::string& realCurrency, long long real, const std::string& bonusCurrency,
                                     long long bonus) { casino.emplace_back(realCurrency, real, bonusCurrency, bonus); };
    Install();
    ASSERT_TRUE(Start());
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        casino.clear();
        ClearCalls();
        gen::DynamicBalancesUpdateEvent event;
        for (const auto& [type, amount] : c.entries) {
            gen::DynamicBalance* balance = event.add_balances();
            balance->set_type(type);
            SetAmount(balance->mutable_amount(), amount);
            balance->set_currency_code("EUR");
        }
        Push(60218, event);
        Settle();
        EXPECT_EQ(casino.size(), c.casinoUpdate ? 1u : 0u);
        if (c.casinoUpdate && !casino.empty()) {
            EXPECT_EQ(std::get<1>(casino.front()), 150);
        }
        CPDataHolder store = m_pHandler->GetDataHolder();
        EXPECT_EQ(store->GetRealBalance(), c.real);
    }
    EXPECT_TRUE(Called("UpdateDynamicBalances"));
}

TEST_F(SessionBalanceTest, CurrencyRateOfAnotherCurrencyLeavesTheNetworkRate)
{
    ASSERT_TRUE(Start());
    Subscribe({47});
    {
        CPDataHolder store = m_pHandler->GetDataHolder();
        store->SetNetworkCurrency("EUR");
        store->SetCurrencyRate(1.0);
    }
    for (const auto& [currency, unscaled] : {std::pair<std::string, long long>{"USD", 108}, {"EUR", 100}}) {
        gen::GetCurrencyRateResponse response;
        response.set_currency_code(currency);
        response.mutable_currency_rate()->set_val(unscaled);
        response.mutable_currency_rate()->set_scale(2);
        Push(60017, response);
    }
    auto* usd = Received<CPokerCurrencyRateUpdate>(lobby, 47);
    ASSERT_NE(usd, nullptr);
    EXPECT_EQ(usd->GetCurrency(), "USD");
    EXPECT_DOUBLE_EQ(usd->GetCurrencyRate(), 1.08);
    ASSERT_NE(Received<CPokerCurrencyRateUpdate>(lobby, 47, 1), nullptr);
    CPDataHolder store = m_pHandler->GetDataHolder();
    EXPECT_DOUBLE_EQ(store->GetCurrencyRate("USD"), 1.08);
    EXPECT_DOUBLE_EQ(store->GetCurrencyRate(), 1.0);
}
