#include "PokerCommon/Helpers/CurrencyHelpers.h"

#include <gtest/gtest.h>

namespace {
struct CurrencyStateGuard
{
    ~CurrencyStateGuard()
    {
        SetRegulationCurrencyCode("");
        SetPlayerCurrencyCode("");
    }
};
} // namespace

TEST(CurrencyHelpers, SignTable)
{
    struct { const char* code; QString sign; } cases[] = {
        {"USD", "$"}, {"usd", "$"}, {"aud", "$"}, {"SEK", "kr"}, {"chf", "CHF"}, {"pln", "PLN"}, {"bnd", "BND$"},
        {"brl", "R$"}, {"jpy", QString(QChar(0x00A5))}, {"cny", QString(QChar(0x00A5))},
        {"czk", QString("K") + QChar(0x010D)}, {"EUR", QString(QChar(0x20AC))}, {"gbp", QString(QChar(0x00A3))},
        {"ghs", QString("GH") + QChar(0x20B5)}, {"huf", "Ft"}, {"idr", "Rp"}, {"ils", QString(QChar(0x20AA))},
        {"inr", "Rs"}, {"krw", QString(QChar(0x20A9))}, {"mnt", QString(QChar(0x20AE))}, {"myr", "RM"},
        {"pen", "S/"}, {"php", "P"}, {"ron", "L"}, {"rub", "Rb"}, {"thb", QString(QChar(0x0E3F))}, {"veb", "Bs"},
        {"vnd", QString(QChar(0x20AB))}, {"zar", "R"}, {"lm", "lm"}, {"play", ""}, {"xyz", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(getCurrencySymbolByCode(c.code), c.sign) << c.code;
    // Unknown codes share one empty object that outlives the call.
    EXPECT_EQ(&getCurrencySymbolByCode("xyz"), &getCurrencySymbolByCode("abc"));
}

TEST(CurrencyHelpers, HtmlEncodedSymbol)
{
    EXPECT_EQ(GetHtmlEncodedCurrencySymbol("EUR"), "%E2%82%AC");
    EXPECT_EQ(GetHtmlEncodedCurrencySymbol("USD"), "%24");
    EXPECT_EQ(GetHtmlEncodedCurrencySymbol("eur"), "eur");
    EXPECT_EQ(GetHtmlEncodedCurrencySymbol("GBP"), "GBP");
}

TEST(CurrencyHelpers, RatesAndRegulation)
{
    CurrencyStateGuard guard;
    EXPECT_DOUBLE_EQ(GetGlobalCurrencyRate("never-set"), 1.0);
    SetCurrencyRate("ZZA", 0.5);
    SetCurrencyRate("ZZA", 0.25);
    EXPECT_DOUBLE_EQ(GetGlobalCurrencyRate("ZZA"), 0.25);

    SetRegulationCurrencyCode("XYZ");
    EXPECT_EQ(GetRegulationCurrencyCode(), "");
    EXPECT_DOUBLE_EQ(GetRegulationCurrencyRate(), 1.0);

    SetRegulationCurrencyCode("mnt");
    EXPECT_EQ(GetRegulationCurrencyCode(), "mnt");
    EXPECT_DOUBLE_EQ(GetRegulationCurrencyRate(), 1.0); // no rate yet
    SetCurrencyRate("MNT", 3.0);
    EXPECT_DOUBLE_EQ(GetRegulationCurrencyRate(), 1.0); // rate keys are case-sensitive
    SetCurrencyRate("mnt", 1.2);
    EXPECT_DOUBLE_EQ(GetRegulationCurrencyRate(), 1.2);

    EXPECT_EQ(GetRegulatoryValue(1000, 0.8), 1500);
    EXPECT_EQ(GetRegulatoryValue(500, 0), 500);

    SetRegulationCurrencyCode("");
    EXPECT_EQ(GetRegulationCurrencyCode(), "");
}

TEST(CurrencyHelpers, PlainState)
{
    SetNetworkCurrency("USD");
    EXPECT_EQ(GetNetworkCurrency(), "USD");
    SetTournamentMoneyEnabled(true);
    EXPECT_TRUE(GetTournamentMoneyEnabled());
    SetTournamentMoneyEnabled(false);
    EXPECT_FALSE(GetTournamentMoneyEnabled());
    SetTournamentMoneyCurrency("T$");
    EXPECT_EQ(GetTournamentMoneyCurrency(), "T$");
    SetTournamentMoneyCurrency("");
    SetTournamentMoneyName("tm_name");
    EXPECT_EQ(GetTournamentMoneyName(), "tm_name");
    SetPlayerBalanceInNetworkCurrency(true);
    EXPECT_TRUE(GetPlayerBalanceInNetworkCurrency());
    SetPlayerBalanceInNetworkCurrency(false);
}

TEST(CurrencyHelpers, Rounding)
{
    EXPECT_DOUBLE_EQ(Round(-2.5), -3);
    EXPECT_DOUBLE_EQ(Round(2.5), 3);
    EXPECT_DOUBLE_EQ(Round(2.4), 2);
    EXPECT_DOUBLE_EQ(RoundNoneExport(-2.4), -2);
    EXPECT_EQ(FloatToInt(-2.5f), -2);
    EXPECT_EQ(FloatToInt(2.5f), 3);
    EXPECT_EQ(RoundAlwaysUp(1999.95), 2000);
    EXPECT_EQ(RoundAlwaysUp(1999.05), 2000); // any fraction rounds up, not only from .1 on
    EXPECT_EQ(RoundAlwaysUp(1999.01), 2000);
    EXPECT_EQ(RoundAlwaysUp(0.1 * 3 * 100), 30);
    EXPECT_EQ(RoundAlwaysUp(1234 / 2.5), 494);
    EXPECT_EQ(RoundAlwaysUp(2.2), 3);
    EXPECT_EQ(RoundAlwaysUp(2.0), 2);
    EXPECT_EQ(RoundToNearestCent(2.5), 3);
    EXPECT_EQ(RoundToNearestCent(-2.5), -3);
    EXPECT_EQ(RoundToNearestCent(0.49999999999999994), 0);
    EXPECT_EQ(RoundToNearestCent(1249.9), 1250);
}
