#include "PokerCommon/Helpers/MoneyFormat.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

using namespace helpers_test;

namespace {
const std::string kEuro = "\xE2\x82\xAC";

struct MoneyCase
{
    long long amount;
    EMoneyFormat format;
    const char* sign;
    bool thousands;
    const char* expected;
};

class MoneyFormatTest : public ::testing::Test
{
protected:
    ScopedTestConfig m_config{""};

    void TearDown() override
    {
        SetPlayerCurrencyCode("");
        SetRegulationCurrencyCode("");
        SetTournamentMoneyCurrency("");
    }
};
} // namespace

TEST_F(MoneyFormatTest, SettingsAExamples)
{
    ScopedMoneySettings settings(SettingsA());
    const MoneyCase cases[] = {
        {123456, EMF_NORMAL, "$", true, "$1,234.56"},
        {123456, EMF_NORMAL, "$", false, "$1234.56"},
        {99999, EMF_NORMAL, "$", true, "$999.99"},
        {123456789, EMF_NORMAL, "$", true, "$1,234,567.89"},
        {100000000, EMF_NORMAL, "$", true, "$1,000,000.00"},
        {123400, EMF_NORMAL_NOZERO, "$", true, "$1,234"},
        {123450, EMF_NORMAL_NOZERO, "$", true, "$1,234.50"},
        {123450, EMF_ROUND, "$", true, "$1,235"},
        {99950, EMF_ROUND, "$", true, "$1,000"},
        {123499, EMF_COMPACT, "$", true, "$1,234"},
        {123450, EMF_NORMAL_TRIM, "$", true, "$1,234.5"},
        {123405, EMF_NORMAL_TRIM, "$", true, "$1,234.05"},
        {-150, EMF_NORMAL, "$", true, "-$1.50"},
        {5, EMF_NORMAL, "", true, "0.05"},
        {100, EMF_NORMAL_NOZERO, "$", true, "$1"},
        {101, EMF_NORMAL_NOZERO, "$", true, "$1.01"},
        {110, EMF_NORMAL_TRIM, "$", true, "$1.1"},
        {100, EMF_NORMAL_TRIM, "$", true, "$1"},
        {123456, EMF_NORMAL_FIXED, "$", true, "$1,234.56"},
        {100005, EMF_NORMAL, "$", true, "$1,000.05"},
        {123456, static_cast<EMoneyFormat>(9), "$", true, "$"},
        {-123456, static_cast<EMoneyFormat>(-1), "$", true, "-$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoneyFormat(c.amount, c.format, c.sign, c.thousands, true, false, false), c.expected)
            << c.amount << " format " << c.format;
}

TEST_F(MoneyFormatTest, SettingsBSeparatorsAndSpaces)
{
    ScopedMoneySettings settings(SettingsB());
    EXPECT_EQ(MoneyFormat(123456, EMF_NORMAL, kEuro, true, true, false, false), "1.234,56<span>&nbsp;</span>" + kEuro);
    EXPECT_EQ(MoneyFormat(123456, EMF_NORMAL, kEuro, true, true, true, false), "1.234,56 " + kEuro);
    EXPECT_EQ(MoneyFormat(123456, EMF_NORMAL, kEuro, true, true, false, true), "1.234,56" + kEuro);
    EXPECT_EQ(MoneyFormat(123456, EMF_NORMAL, kEuro, true, true, true, true), "1.234,56" + kEuro);
    EXPECT_EQ(MoneyFormat(-150, EMF_NORMAL, kEuro, true, true, true, false), "-1,50 " + kEuro);
    // No sign: no sign separator either.
    EXPECT_EQ(MoneyFormat(150, EMF_NORMAL, "", true, true, false, false), "1,50");
}

TEST_F(MoneyFormatTest, NoSeparatorsConfigured)
{
    SMoneyFormatSettings none;
    none.currencySignFront = true;
    ScopedMoneySettings settings(none);
    EXPECT_EQ(MoneyFormat(123456, EMF_NORMAL, "$", true, true, false, false), "$123456");
}

TEST_F(MoneyFormatTest, ConversionToPlayerCurrency)
{
    ScopedMoneySettings settings(SettingsA());
    SetPlayerCurrencyCode("EUR");
    SetCurrencyRate("USD", 1.1);
    {
        ScopedTestConfig off("<param name=\"show.client.amounts.in.player.currency\">false</param>");
        EXPECT_EQ(MoneyFormat(1100, EMF_NORMAL, "$", true, true, false, false), "$11.00");
    }
    ScopedTestConfig config(kShowInPlayerCurrency);
    EXPECT_EQ(MoneyFormat(1100, EMF_NORMAL, "$", true, true, false, false), kEuro + "10.00");
    EXPECT_EQ(MoneyFormat(1100, EMF_NORMAL, "$", true, false, false, false), "$11.00");
    EXPECT_EQ(MoneyFormat(-1100, EMF_NORMAL, "$", true, true, false, false), "-" + kEuro + "10.00");
    // Superscript markup is kept around the player's sign.
    EXPECT_EQ(MoneyFormat(1100, EMF_NORMAL, "<sup>$</sup>", true, true, false, false),
              "<sup>" + kEuro + "</sup>10.00");
    EXPECT_EQ(MoneyFormat(1100, EMF_NORMAL, "<sup style=\"font-size:small;\">$</sup>", true, true, false, false),
              "<sup style=\"font-size:small;\">" + kEuro + "</sup>10.00");
    // The tournament-money sign is never converted.
    SetTournamentMoneyCurrency("$");
    EXPECT_EQ(MoneyFormat(1100, EMF_NORMAL, "$", true, true, false, false), "$11.00");
    SetTournamentMoneyCurrency("");
    // The player's own sign is not converted.
    EXPECT_EQ(MoneyFormat(1100, EMF_NORMAL, kEuro, true, true, false, false), kEuro + "11.00");
}

TEST_F(MoneyFormatTest, ConversionTakesFirstCodeWithTheSign)
{
    ScopedMoneySettings settings(SettingsA());
    SetPlayerCurrencyCode("EUR");
    ScopedTestConfig config(kShowInPlayerCurrency);
    SetCurrencyRate("DKK", 0.0);
    SetCurrencyRate("NOK", 2.0);
    // DKK comes first in code order and has rate 0: no conversion.
    EXPECT_EQ(MoneyFormat(1000, EMF_NORMAL, "kr", true, true, false, false), "kr10.00");
    SetCurrencyRate("DKK", 4.0);
    EXPECT_EQ(MoneyFormat(1000, EMF_NORMAL, "kr", true, true, false, false), kEuro + "2.50");
    // Rounded to the nearest cent, halves away from zero: 1001 / 4 = 250.25.
    EXPECT_EQ(MoneyFormat(1002, EMF_NORMAL, "kr", true, true, false, false), kEuro + "2.51");
}

TEST_F(MoneyFormatTest, ConvertedAmount)
{
    ScopedMoneySettings settings(SettingsA());
    EXPECT_EQ(GetConvertedAmount(1000, "GBP", "USD", 0.8, true, false, false), " (\xC2\xA3" "12.50)");
    EXPECT_EQ(GetConvertedAmount(1000, "GBP", "USD", 0.8, false, false, false), "(\xC2\xA3" "12.50)");
    EXPECT_EQ(GetConvertedAmount(1000, "GBP", "USD", 0.8, false, true, false), "\xC2\xA3" "12.50");
    EXPECT_EQ(GetConvertedAmount(1000, "USD", "USD", 0.8, true, false, false), "");
    EXPECT_EQ(GetConvertedAmount(1000, "GBP", "USD", 0, true, false, false), "");
    // Unknown target sign: no-zero format.
    EXPECT_EQ(GetConvertedAmount(1000, "XXX", "USD", 1.0, false, true, false), "10");
    {
        ScopedTestConfig config(kShowInPlayerCurrency);
        EXPECT_EQ(GetConvertedAmount(1000, "GBP", "USD", 0.8, true, false, false), "");
    }

    // Regulation currency set.
    SetRegulationCurrencyCode("RON");
    SetCurrencyRate("RON", 1.2);
    EXPECT_EQ(GetConvertedAmount(1000, "GBP", "USD", 0.8, true, false, false), " (L15)");
    EXPECT_EQ(GetConvertedAmount(1000, "GBP", "RON", 0.8, true, false, false), "");
    // Ignoring the regulation falls back to the plain conversion.
    EXPECT_EQ(GetConvertedAmount(1000, "GBP", "USD", 0.8, true, false, true), " (\xC2\xA3" "12.50)");
}

TEST_F(MoneyFormatTest, RegulatoryConvertedPlayerBalance)
{
    ScopedMoneySettings settings(SettingsA());
    std::string text = "x";
    SetRegulatoryConvertedPlayerBalance(text, 1000, "USD");
    EXPECT_EQ(text, "x");
    SetRegulationCurrencyCode("HUF");
    SetRegulatoryConvertedPlayerBalance(text, 1000, "HUF");
    EXPECT_EQ(text, "x");
    SetRegulatoryConvertedPlayerBalance(text, 1000, "USD"); // no rate stored: 1.0
    EXPECT_EQ(text, "x (Ft10)");
    SetCurrencyRate("HUF", 3.5);
    text = "y";
    SetRegulatoryConvertedPlayerBalance(text, 1001, "USD");
    EXPECT_EQ(text, "y (Ft35.04)");
    SetCurrencyRate("HUF", 0.0);
    text = "z";
    SetRegulatoryConvertedPlayerBalance(text, 1001, "USD");
    EXPECT_EQ(text, "z");
}

TEST_F(MoneyFormatTest, StakesAndAbbreviations)
{
    SMoneyFormatSettings s = SettingsA();
    s.thousandsSeparator = ".";
    ScopedMoneySettings settings(s);
    struct { long long amount; const char* expected; } cases[] = {
        {150000, "1.5K"}, {105000, "1.05K"}, {2500000, "25K"}, {120500000, "1.205M"}, {300000000, "3M"},
        {100000, "1K"}, {100100000, "1.001M"}, {99999999, "999.999K"}, {99999, "999.99"}};
    for (const auto& c : cases)
        EXPECT_EQ(StakesAmountFormat(c.amount, EMF_NORMAL, "", true), c.expected) << c.amount;
    EXPECT_EQ(StakesAmountFormat(150000, EMF_NORMAL, "$", true), "$1.5K");
    // Negative amounts always go through the main formatter.
    EXPECT_EQ(StakesAmountFormat(-150000, EMF_NORMAL, "$", true), "-$1.500.00");

    EXPECT_EQ(AbbreviationAmountFormat(12345, 2), "12.3K");
    EXPECT_EQ(AbbreviationAmountFormat(1234567, 2), "1.2M");
    EXPECT_EQ(AbbreviationAmountFormat(999, 2), "999");
}

TEST_F(MoneyFormatTest, StakesWithSpaceSeparator)
{
    SMoneyFormatSettings s = SettingsA();
    s.thousandsSeparator = kNbspMarkup;
    ScopedMoneySettings settings(s);
    EXPECT_EQ(StakesAmountFormat(150000, EMF_NORMAL, "", true), "1 5K");
}

TEST_F(MoneyFormatTest, SuffixTags)
{
    struct { long long place; const char* id; } cases[] = {
        {1, "position_first_txt"}, {2, "position_second_txt"}, {3, "position_third_txt"}, {4, "position_fourth_txt"},
        {11, "position_fourth_txt"}, {12, "position_fourth_txt"}, {13, "position_fourth_txt"},
        {20, "position_fourth_txt"}, {21, "position_first_txt"}, {22, "position_second_txt"},
        {101, "position_first_txt"}, {111, "position_fourth_txt"}, {0, "position_fourth_txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetSuffixTag(c.place), QString(c.id)) << c.place;
}

TEST_F(MoneyFormatTest, AmountInBigBlinds)
{
    ScopedMoneySettings settings(SettingsA());
    EXPECT_EQ(ConvertAmountInBB(200, 500, true, true, true), " (2.50 {ref:table_amounts_in_bigblind_txt})");
    EXPECT_EQ(ConvertAmountInBB(200, 500, true, false, false), "2.50<span>&nbsp;</span>{ref:table_amounts_in_bigblind_txt}");
    EXPECT_EQ(ConvertAmountInBB(200, 400, false, false, false), "2");
    EXPECT_EQ(ConvertAmountInBB(0, 500, false, false, false), "0");
}

TEST_F(MoneyFormatTest, ParseMoneyValue)
{
    const QJsonObject o = QJsonDocument::fromJson(R"({"a":12.345,"b":"12.5","c":"x" })").object();
    EXPECT_EQ(ParseMoneyValue(o, "a"), 1235);
    EXPECT_EQ(ParseMoneyValue(o, "b"), 1250);
    EXPECT_EQ(ParseMoneyValue(o, "c"), 0);
    EXPECT_EQ(ParseMoneyValue(o, "missing"), 0);
}
