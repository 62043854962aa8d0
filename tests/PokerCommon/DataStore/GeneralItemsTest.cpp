#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

SServerTime MakeServerTime(long long diff, long long adjust)
{
    SServerTime time;
    time.m_llTimeDiff = diff;
    time.m_llTimeAdjust = adjust;
    time.m_sTimeZoneAbbreviation = "CET";
    return time;
}

} // namespace

// Shown in server time the casino offset is added; in local time the local
// zone's offset, less the server clock's lead.
TEST(GeneralItemsTest, ConvertTimeInServerAndLocalZone)
{
    CScopedEnv tz("TZ", "EST5");
    CPokerDataHolder store;
    CPDataHolder guard(store);
    guard->SetServerTime(MakeServerTime(30, 7200));

    struct Case { bool shown; long long t; long long expected; };
    const Case cases[] = {
        {true, 1000000, 1007200},
        {true, 0, 7200},
        {false, 1000000, 1000000 - 18000 - 30},
        {false, 0, -18030},
    };
    for (const Case& c : cases) {
        guard->SetShowServerTime(c.shown);
        EXPECT_EQ(guard->GetConvertTime(c.t), c.expected) << c.shown << " " << c.t;
    }
    EXPECT_EQ(guard->GetUTCTimeDiff(100), 70);

    const long long before = std::time(nullptr) + 30;
    const long long now = guard->GetServerTimeSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr) + 30);
    // The same clock in milliseconds.
    const long long nowMs = guard->GetServerTimeMs();
    EXPECT_GE(nowMs, before * 1000);
    EXPECT_LE(nowMs, (std::time(nullptr) + 31) * 1000);
}

TEST(GeneralItemsTest, PointsTypesDefaultUntilTheServerSendsItsList)
{
    CPokerDataHolder store;
    CPDataHolder guard(store);
    struct Case { EBalancePointsType type; const char* longName; const char* shortName; };
    const Case listed[] = {
        {EBPT_AWARD_POINTS, "Award Points", "AP"},
        {EBPT_STATUS_POINTS, "Status Points", "SP"},
        {EBPT_LOYALTY_POINTS, "Loyalty Points", "LP"},
    };
    for (const Case& c : listed) {
        SPointsLevelNames names;
        ASSERT_TRUE(guard->GetPointsTypeData().GetPointsTypeElem(c.type, names)) << c.type;
        EXPECT_EQ(names.m_iPointType, c.type);
        EXPECT_EQ(names.m_sLongName, c.longName);
        EXPECT_EQ(names.m_sShortName, c.shortName);
    }
    SPointsLevelNames untouched{-7, "x", "y"};
    EXPECT_FALSE(guard->GetPointsTypeData().GetPointsTypeElem(EBPT_COINS, untouched));
    EXPECT_EQ(untouched.m_iPointType, -7);
    EXPECT_EQ(untouched.m_sLongName, "x");

    guard->GetPointsTypeData().ResetPointsTypeContainer();
    guard->GetPointsTypeData().PushBackPointsTypeElem({EBPT_COINS, "Coins", "C"});
    EXPECT_EQ(guard->GetPointsTypeData().GetPointsTypesContainerSize(), 1);
    EXPECT_EQ(guard->GetPointsTypeData().GetPointsNameByType(EBPT_COINS), "Coins");
    EXPECT_EQ(guard->GetPointsTypeData().GetPointsNameByType(EBPT_AWARD_POINTS), "");
}

TEST(GeneralItemsTest, BalancesPointsAndCurrencyRates)
{
    CPokerDataHolder store;
    CPDataHolder guard(store);
    guard->SetRealBalance(1500);
    guard->SetTournamentMoneyBalance(200);
    guard->SetFunBalance(99);
    guard->SetWalletCurrency("EUR");
    guard->SetTableRealMoneyInPlay(10);
    guard->SetBalancePointsTotal(EBPT_AWARD_POINTS, 42);
    guard->SetBalancePointsSession(EBalancePointsType(3), 5);
    guard->SetBalancePointsSession(EBPT_NONE, 5);
    EXPECT_TRUE(guard->GetRealBalanceSet());
    EXPECT_EQ(guard->GetBalancePointsSession(EBalancePointsType(3)), 0);
    EXPECT_EQ(guard->GetBalancePointsSession(EBPT_NONE), 0);
    const SPlayerBalanceInfo& info = guard->GetPlayerBalanceInfo();
    EXPECT_EQ(info.m_llRealBalance, 1500);
    EXPECT_EQ(info.m_llTournamentMoneyBalance, 200);
    EXPECT_EQ(info.m_llFunBalance, 99);
    EXPECT_EQ(info.m_arrPointsTotal[0], 42);

    guard->ClearBalanceInfo();
    EXPECT_EQ(guard->GetRealBalance(), 0);
    EXPECT_EQ(guard->GetWalletCurrency(), "");
    EXPECT_EQ(guard->GetBalancePointsTotal(EBPT_AWARD_POINTS), 0);
    EXPECT_EQ(guard->GetTournamentMoneyBalance(), 200);
    EXPECT_EQ(guard->GetTableRealMoneyInPlay(), 10);

    SAccountInfo account;
    account.m_sCurrencyCode = "GBP";
    account.m_iAvatarId = 17; // personal details are not taken from the login record
    guard->SetAccountInfo(account);
    EXPECT_EQ(guard->GetAccountInfo().m_iAvatarId, 0);
    EXPECT_DOUBLE_EQ(guard->GetCurrencyRate("GBP"), 1.0);
    EXPECT_DOUBLE_EQ(guard->GetCurrencyRate("USD"), 0.0);
    guard->SetCurrencyRate("USD", 0.8);
    EXPECT_DOUBLE_EQ(guard->GetCurrencyRate("USD"), 0.8);
}

TEST(GeneralItemsTest, TableBookkeeping)
{
    CPokerDataHolder store;
    CPDataHolder guard(store);

    // The first table of a tournament, and only it, opens the subscription.
    EXPECT_TRUE(guard->AddTournamentSubscriptionTable(9, 100));
    EXPECT_FALSE(guard->AddTournamentSubscriptionTable(9, 101));
    EXPECT_FALSE(guard->AddTournamentSubscriptionTable(9, 100));
    EXPECT_TRUE(guard->UpdateTournamentSubscriptionTableCode(9, 101, 102));
    EXPECT_FALSE(guard->UpdateTournamentSubscriptionTableCode(9, 555, 103));
    std::set<long long> tables;
    guard->GetTournamentSubscribedTables(9, tables);
    EXPECT_EQ(tables, (std::set<long long>{100, 102}));
    EXPECT_FALSE(guard->RemoveTournamentSubscriptionTable(9, 100));
    EXPECT_TRUE(guard->RemoveTournamentSubscriptionTable(9, 102));
    EXPECT_TRUE(guard->AddTournamentSubscriptionTable(9, 100));

    EXPECT_TRUE(guard->GetSpeedTableRestoreSession(5));
    guard->SetSpeedTableRestoreSession(5, false);
    EXPECT_FALSE(guard->GetSpeedTableRestoreSession(5));

    EXPECT_EQ(guard->GetTicketSavedForTable(7), -1);
    guard->AddTicketSelectedForTable(333, 7);
    EXPECT_EQ(guard->GetTicketSavedForTable(7), 333);
    guard->DeleteSavedTicketForUse(7);
    EXPECT_EQ(guard->GetTicketSavedForTable(7), -1);

    EXPECT_EQ(guard->GetSavedInnerTablePoolSetting("9", "m_eRebuyAddonInfoDialogMask"), "");
    guard->SetSavedInnerTablePoolSettings("9", {"m_eRebuyAddonInfoDialogMask", "3"}, false);
    EXPECT_EQ(guard->GetSavedInnerTablePoolSetting("9", "m_eRebuyAddonInfoDialogMask"), "3");
    EXPECT_EQ(guard->GetSavedTablePoolSetting("9", "m_eRebuyAddonInfoDialogMask"), "");

    SServiceData on;
    on.m_bEnabled = true;
    on.m_sProperties = "[{\"key\":\"type\",\"value\":\"1\"}]";
    guard->SetClientService(EPS_SPEED_TYPE, on);
    guard->SetClientService(EPS_GLOBAL_SIT_OUT, SServiceData());
    EXPECT_TRUE(guard->IsServiceEnabled(EPS_SPEED_TYPE));
    EXPECT_FALSE(guard->IsServiceEnabled(EPS_GLOBAL_SIT_OUT));
    EXPECT_FALSE(guard->IsServiceEnabled(EPS_ENABLE_SATELLITE_KALVIRA_VISUALS));
    EXPECT_EQ(guard->GetServiceConfigurationProperty(EPS_SPEED_TYPE), on.m_sProperties);
    EXPECT_EQ(guard->GetServiceConfigurationProperty(EPS_ENABLE_KO), "");
}

TEST(GeneralItemsTest, FavouritesAndJackpots)
{
    CFavoritesData favourites;
    favourites.AddFavoritesGames(1, 10, EContainerType(5));
    favourites.AddFavoritesGames(2, 10, EContainerType(7));
    favourites.AddFavoritesGames(3, 10, EContainerType(5));
    EXPECT_TRUE(favourites.RemoveFavoritesGames(10, EContainerType(5)));
    ASSERT_EQ(favourites.GetFavoriteGames().size(), 2u);
    EXPECT_EQ(favourites.GetFavoriteGames()[0].m_llCode, 2);
    EXPECT_EQ(favourites.GetFavoriteGames()[1].m_llCode, 3);
    EXPECT_FALSE(favourites.RemoveFavoritesGames(11, EContainerType(5)));

    CJackpotsData jackpots;
    SJackpotInfo info;
    info.m_llAmount = 500;
    jackpots.AddUpdateJackpot(EJT_EXTERNAL, 1, info);
    jackpots.AddUpdateJackpot(EJT_EXTERNAL, 4, info);
    jackpots.AddUpdateJackpot(EJT_EXTERNAL_VN, 1, info);
    jackpots.UpdateJackpot(EJT_EXTERNAL, 4, 900, 12);
    jackpots.UpdateJackpot(EJT_CT_RIVER, 1, 900, 12); // unknown: nothing added
    JackpotsMap out;
    out[{EJT_CT_RIVER, 0}] = SJackpotInfo();
    jackpots.GetJackpotMapByType(EJT_EXTERNAL, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ((out[{EJT_EXTERNAL, 4}].m_llAmount), 900);
    EXPECT_EQ(out.count({EJT_EXTERNAL_VN, 1}), 0u);
    EXPECT_EQ(jackpots.GetJackpotsMap().size(), 3u);
}
