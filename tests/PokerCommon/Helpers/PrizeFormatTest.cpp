#include "PokerCommon/Helpers/PrizeFormat.h"

#include <QVariantMap>
#include <gtest/gtest.h>

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Records/SPrizeItem.h"
#include "PokerCommon/Records/SPokerReadTournamentPrizePlayer.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

using namespace helpers_test;

namespace {
const std::string kEuro = "\xE2\x82\xAC";
const std::string kPound = "\xC2\xA3";

class PrizeFormatTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetPlayerCurrencyCode("");
        SetTournamentMoneyEnabled(false);
        SetTournamentMoneyCurrency("");
        SetNetworkCurrency("");
    }
    ScopedTestConfig m_config{""};
    ScopedMoneySettings m_settings{SettingsA()};
};
} // namespace

TEST_F(PrizeFormatTest, KalviraPrizeFormatShortensLargePrizes)
{
    struct { long long amount; const char* expected; } cases[] = {
        {12345678, "$123K"}, {199999999, "$1M"}, {250000000, "$2M"}, {10000000, "$100K"},
        {99999999, "$999K"}, {100000000, "$1M"}, {9999999, "$99,999.99"}, {500, "$5"}};
    for (const auto& c : cases)
        EXPECT_EQ(KalviraPrizeFormat(c.amount, EMF_NORMAL_NOZERO, "$", true), c.expected) << c.amount;
    // The separator is written even without a sign.
    SMoneyFormatSettings s = SettingsA();
    s.currencySignSeparator = "_";
    s.currencySignFront = false;
    ScopedMoneySettings sep(s);
    EXPECT_EQ(KalviraPrizeFormat(12345678, EMF_NORMAL_NOZERO, "", true), "123K_");
    EXPECT_EQ(KalviraPrizeFormat(12345678, EMF_NORMAL_NOZERO, "$", true), "123K_$");
}

TEST_F(PrizeFormatTest, KalviraPrizeFormatConverts)
{
    ScopedTestConfig config(kShowInPlayerCurrency);
    SetPlayerCurrencyCode("EUR");
    SetCurrencyRate("GBP", 2.0);
    // K or M is chosen after conversion, full form or not before it.
    EXPECT_EQ(KalviraPrizeFormat(20000000, EMF_NORMAL_NOZERO, kPound, true), kEuro + "100K");
    EXPECT_EQ(KalviraPrizeFormat(300000000, EMF_NORMAL_NOZERO, kPound, true), kEuro + "1M");
    EXPECT_EQ(KalviraPrizeFormat(9999999, EMF_NORMAL_NOZERO, kPound, true), kEuro + "50,000");
}

TEST_F(PrizeFormatTest, KalviraPrizeString)
{
    struct Case
    {
        EPrizeType type;
        long long amount;
        bool classic;
        const char* id;
        const char* line1;
        const char* line2;
    } cases[] = {
        {EPT_PHYSICAL, 500, true, "kalvira_prize_tile_physical_txt", "Car", "keep"},
        {EPT_PHYSICAL_8, 500, false, "kalvira_tile_prize_physical_new_qml_txt", "Car", "keep"},
        {EPT_TICKET, 500, true, "kalvira_prize_tile_cash_ticket_txt", "$5", "$5"},
        {EPT_TOKEN, 500, false, "kalvira_tile_prize_cash_ticket_line1_new_qml_txt", "kalvira_tile_token_win_txt", "$5"},
        {EPT_TICKET, 0, true, "kalvira_prize_tile_cash_ticket_txt", "", "keep"},
        {EPT_TICKET, 0, false, "kalvira_tile_prize_cash_ticket_line1_new_qml_txt", "{ref:common_games_token_txt}", "keep"},
        {EPT_CASH, 500, true, "kalvira_prize_tile_number_txt", "$5", "keep"},
        {EPT_CASH, 500, false, "kalvira_tile_prize_number_new_qml_txt", " $5", "keep"},
    };
    for (const auto& c : cases) {
        std::string id, line1 = "x", line2 = "keep";
        GetKalviraPrizeString(c.type, c.amount, "USD", "Car", id, line1, line2, c.classic);
        EXPECT_EQ(id, c.id) << c.type;
        EXPECT_EQ(line1, c.line1) << c.type;
        EXPECT_EQ(line2, c.line2) << c.type;
    }
    // Tournament money uses its own sign.
    SetTournamentMoneyCurrency("T$");
    std::string id, line1, line2;
    GetKalviraPrizeString(EPT_TOURNAMENT_MONEY, 500, "USD", "", id, line1, line2, true);
    EXPECT_EQ(line1, "T$5");
}

TEST_F(PrizeFormatTest, KalviraPrizeValue)
{
    EXPECT_EQ(GetKalviraPrizeValue(EPT_PHYSICAL, "Car", 500, "USD", false), "Car");
    EXPECT_EQ(GetKalviraPrizeValue(EPT_PHYSICAL_8, "Car", 500, "USD", false), "$5");
    EXPECT_EQ(GetKalviraPrizeValue(EPT_TICKET, "", 0, "USD", false), "common_games_freeroll_txt");
    EXPECT_EQ(GetKalviraPrizeValue(EPT_TOKEN, "", 150, "USD", false), "$1.50 {ref:common_games_token_txt}");
    SetTournamentMoneyCurrency("T$");
    EXPECT_EQ(GetKalviraPrizeValue(EPT_TOURNAMENT_MONEY, "", 150, "USD", false), "T$1.50");
}

TEST_F(PrizeFormatTest, KMBPrizeFormattedValue)
{
    SPrizeItem prize;
    prize.m_iAmount = 500;
    prize.m_sCurrency = "USD";
    prize.m_sText = "Watch";
    QString text;
    QList<QVariant> args;

    prize.m_iPrizeType = 0;
    GetKMBPrizeFormattedValue(prize, text, args);
    EXPECT_EQ(text, "{ref:common_prize_nothing_txt}");
    prize.m_iPrizeType = 8;
    GetKMBPrizeFormattedValue(prize, text, args);
    EXPECT_EQ(text, "Watch");
    prize.m_iPrizeType = 1;
    GetKMBPrizeFormattedValue(prize, text, args);
    EXPECT_EQ(text, "$5");
    EXPECT_TRUE(args.isEmpty());

    prize.m_iPrizeType = 10;
    GetKMBPrizeFormattedValue(prize, text, args);
    EXPECT_EQ(text, "{ref:kalvira_tile_token_win_txt}");
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(args[0].toMap().value("@amount").toString(), "$5");
    prize.m_iAmount = 0;
    GetKMBPrizeFormattedValue(prize, text, args);
    EXPECT_EQ(text, "{ref:common_games_token_txt}");
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[1].toMap().value("@amount").toString(), "");
}

TEST_F(PrizeFormatTest, ExtraPrizeAsString)
{
    SPokerReadTournamentPrizePlayer row;
    row.m_sCurrency = "USD";
    row.m_iNumericValue = 250;
    struct Case
    {
        EPrizeType type;
        const char* first;
        const char* second;
        const char* expected;
    } cases[] = {
        {EPT_TICKET, "one", "two", "two"}, {EPT_TOKEN, "one", "", "one"}, {EPT_TICKET, "", "", "$2.50"},
        {EPT_PHYSICAL, "one", "two", "two"}, {EPT_PHYSICAL, "one", "", "one"}, {EPT_CASH, "one", "two", "one"},
        {EPT_CASH, "", "", "$2.50"}, {EPT_POINTS, "", "", "USD2.50"}, {EPT_POINTS, "pts", "", "pts"}};
    for (const auto& c : cases) {
        row.m_ePrizeType = c.type;
        row.m_sStringValue = c.first;
        row.m_sStringShortValue = c.second;
        EXPECT_EQ(GetExtraPrizeAsString(row).toStdString(), c.expected) << c.type << c.first << c.second;
    }
}

TEST_F(PrizeFormatTest, ReplaceGtdTag)
{
    EXPECT_EQ(ReplaceGtdTag("[gtd_amount] GTD, [gtd_amount]!", 1000000, "USD", EPT_CASH), "$10,000 GTD, $10,000!");
}

TEST_F(PrizeFormatTest, TournamentMoneyFormat)
{
    SMoneyFormatSettings s = SettingsA();
    ScopedMoneySettings settings(s);
    SetTournamentMoneyEnabled(true);
    SetNetworkCurrency("USD");
    SetTournamentMoneyCurrency("T$");

    SMoneyFormatData d;
    EXPECT_EQ(d.m_eFormat, EMF_NORMAL_NOZERO);
    EXPECT_TRUE(d.m_bUseThousandsSeparator);
    d.m_eFormat = EMF_NORMAL;
    d.m_llAmount = 1000;
    d.m_llTournamentMoney = 400;
    d.m_sCurrency = "USD";
    d.m_sSourceCurrency = "USD";
    EXPECT_EQ(TournamentMoneyFormat(d), "T$4.00 + $6.00");
    EXPECT_EQ(d.m_llRemainingAmount, 600);
    EXPECT_FALSE(d.m_bPaidWithTournamentMoney);

    SMoneyFormatData br = d;
    br.m_bLineBreak = true;
    EXPECT_EQ(TournamentMoneyFormat(br), "T$4.00 +<br/>$6.00");

    SMoneyFormatData full = d;
    full.m_llTournamentMoney = 1000;
    EXPECT_EQ(TournamentMoneyFormat(full), "T$10.00");
    EXPECT_TRUE(full.m_bPaidWithTournamentMoney);

    // Conversion of the remainder, appended or alone.
    SMoneyFormatData conv = d;
    conv.m_sTargetCurrency = "GBP";
    conv.m_dCurrencyRate = 0.8;
    EXPECT_EQ(TournamentMoneyFormat(conv), "T$4.00 + $6.00 (" + kPound + "7.50)");
    EXPECT_TRUE(conv.m_bConvertedAppended);
    SMoneyFormatData only = conv;
    only.m_bConvertedAppended = false;
    only.m_bConvertedOnly = true;
    EXPECT_EQ(TournamentMoneyFormat(only), "T$4.00 + " + kPound + "7.50");

    // Another source currency ignores tournament money.
    SMoneyFormatData other = d;
    other.m_sSourceCurrency = "EUR";
    other.m_sTargetCurrency = "GBP";
    other.m_dCurrencyRate = 0.8;
    EXPECT_EQ(TournamentMoneyFormat(other), "$10.00 (" + kPound + "12.50)");
    EXPECT_TRUE(other.m_bConvertedAppended);
    other.m_bConvertedAppended = false;
    other.m_bConvertedOnly = true;
    EXPECT_EQ(TournamentMoneyFormat(other), kPound + "12.50");
    EXPECT_FALSE(other.m_bConvertedAppended);
}

TEST_F(PrizeFormatTest, TournamentMoneyToPlayerBalance)
{
    std::string text = "$5";
    FormatTournamentMoneyToPlayerBalance(text, 100, false, false, false);
    EXPECT_EQ(text, "$5"); // disabled
    SetTournamentMoneyEnabled(true);
    SetTournamentMoneyCurrency("T$");
    struct { bool br; bool front; const char* expected; } cases[] = {
        {false, false, "$5 | T$1"}, {false, true, "T$1 | $5"}, {true, false, "$5<br/>T$1"}, {true, true, "T$1<br/>$5"}};
    for (const auto& c : cases) {
        text = "$5";
        FormatTournamentMoneyToPlayerBalance(text, 100, c.br, false, c.front);
        EXPECT_EQ(text, c.expected);
    }
    text = "$5";
    FormatTournamentMoneyToPlayerBalance(text, 0, false, false, false);
    EXPECT_EQ(text, "$5");
    FormatTournamentMoneyToPlayerBalance(text, 0, false, true, false);
    EXPECT_EQ(text, "$5 | T$0");
}

TEST_F(PrizeFormatTest, BingoWinProbability)
{
    struct { long long p; const char* expected; } cases[] = {
        {12345, "12.345%"}, {5, "0.005%"}, {0, "< 0.001%"}, {100000, "100.000%"}, {1234567, "1,234.567%"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetBingoPokerWinProbability(c.p), c.expected) << c.p;
}

TEST_F(PrizeFormatTest, ExternalBalance)
{
    struct Case
    {
        const char* reply;
        long long amount;
        const char* currency;
    } cases[] = {
        {"ok(12.34,'EUR')", 1234, "EUR"},
        {"(12.5,'USD')", 1250, "USD"},
        {"(12.,'USD')", 1200, "USD"},
        {"(.5,'USD')", 50, "USD"},
        {"(.,'EUR')", -1, "EUR"},
        {"(5,'EUR')", 77, "keep"},
        {"no bracket", 77, "keep"},
        {"(12.34 no comma", 77, "keep"},
        {"(12.34,EUR)", 1234, "keep"},
    };
    for (const auto& c : cases) {
        long long amount = 77;
        std::string currency = "keep";
        GetExternalBalance(c.reply, amount, currency);
        EXPECT_EQ(amount, c.amount) << c.reply;
        EXPECT_EQ(currency, c.currency) << c.reply;
    }
}
