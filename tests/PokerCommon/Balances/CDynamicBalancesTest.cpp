#include "PokerCommon/Balances/CDynamicBalances.h"

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

#include <gtest/gtest.h>

using namespace helpers_test;

namespace {

const std::string kEuro = "\xE2\x82\xAC";
const std::string kPound = "\xC2\xA3";

SDynamicBalanceData Balance(const std::string& currency, long long amount, long long inPlay = 0)
{
    return SDynamicBalanceData{currency, amount, inPlay};
}

std::vector<std::string> Currencies(const CDynamicBalances& balances, int kind)
{
    std::vector<std::string> out;
    const auto it = balances.GetAllBalances().find(EDynamicBalanceType(kind));
    if (it != balances.GetAllBalances().end())
        for (const SDynamicBalanceData& d : it->second)
            out.push_back(d.currency + ":" + std::to_string(d.amount) + "/" + std::to_string(d.inPlay));
    return out;
}

class DynamicBalancesTest : public ::testing::Test
{
protected:
    ScopedTestConfig m_config{""};
    ScopedMoneySettings m_money{SettingsA()}; // "$1,234.56", whole amounts without cents
    CDynamicBalances m_balances;
};

} // namespace

TEST_F(DynamicBalancesTest, FirstFreeBlindsBalanceIsStoredOnlyWhenPositive)
{
    std::vector<SDynamicBalanceFormattedData> out;
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", 0, 0));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", -100, 0));
    EXPECT_TRUE(m_balances.GetAllBalances().empty());
    EXPECT_FALSE(m_balances.FormatBalances(EDBT_FREE_BLINDS, out));
    EXPECT_TRUE(out.empty());

    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", 500));
    EXPECT_EQ(Currencies(m_balances, 4), (std::vector<std::string>{"EUR:500/0"}));
}

TEST_F(DynamicBalancesTest, FreeBlindsReplaceAppendAndRemove)
{
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", 500));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", 300, 200));
    std::vector<SDynamicBalanceFormattedData> out;
    ASSERT_TRUE(m_balances.FormatBalances(EDBT_FREE_BLINDS, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].amount, kEuro + "3");
    EXPECT_EQ(out[0].inPlay, kEuro + "2");
    EXPECT_EQ(out[0].total, kEuro + "5");

    // A negative total for a new currency is appended once the kind exists.
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("GBP", -100));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("USD", 1250, 0));
    EXPECT_EQ(Currencies(m_balances, 4), (std::vector<std::string>{"EUR:300/200", "GBP:-100/0", "USD:1250/0"}));

    // A total of 0 removes the currency; the later ones move up.
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", 100, -100));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("CHF", 0, 0)); // not stored: nothing changes
    EXPECT_EQ(Currencies(m_balances, 4), (std::vector<std::string>{"GBP:-100/0", "USD:1250/0"}));

    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("GBP", 0));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("USD", 0));
    out.clear();
    EXPECT_TRUE(m_balances.FormatBalances(EDBT_FREE_BLINDS, out)); // the kind stays, empty
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(m_balances.GetAllBalances().count(EDBT_FREE_BLINDS), 1u);
}

TEST_F(DynamicBalancesTest, RegularKindsKeepOrderOfFirstArrival)
{
    const EDynamicBalanceType kind = EDynamicBalanceType(2);
    m_balances.UpdateBalance(kind, Balance("USD", 100));
    m_balances.UpdateBalance(kind, Balance("GBP", 0)); // the regular rule stores zero balances
    m_balances.UpdateBalance(kind, Balance("USD", 700, 50));
    EXPECT_EQ(Currencies(m_balances, 2), (std::vector<std::string>{"USD:700/50", "GBP:0/0"}));

    m_balances.UpdateBalance(EDynamicBalanceType(1), Balance("EUR", 1));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", 1));
    std::vector<int> kinds;
    for (const auto& entry : m_balances.GetAllBalances())
        kinds.push_back(entry.first);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 4}));

    std::vector<SDynamicBalanceFormattedData> out(1); // appended to, not replaced
    ASSERT_TRUE(m_balances.FormatBalances(kind, out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].amount, "$7");
    EXPECT_EQ(out[1].inPlay, "$0.50");
    EXPECT_EQ(out[1].total, "$7.50");
    EXPECT_EQ(out[2].total, kPound + "0");
    EXPECT_FALSE(m_balances.FormatBalances(EDynamicBalanceType(3), out));
}

TEST_F(DynamicBalancesTest, CurrencyCodesAreExactButSymbolsIgnoreCase)
{
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("EUR", 123456));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("eur", 100));
    m_balances.UpdateBalance(EDBT_FREE_BLINDS, Balance("XYZ", 250)); // no symbol
    std::vector<SDynamicBalanceFormattedData> out;
    ASSERT_TRUE(m_balances.FormatBalances(EDBT_FREE_BLINDS, out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].amount, kEuro + "1,234.56");
    EXPECT_EQ(out[1].amount, kEuro + "1");
    EXPECT_EQ(out[2].amount, "2.50");
}

TEST_F(DynamicBalancesTest, FormatFollowsTheStylesRecord)
{
    const SDynamicBalanceData data = Balance("EUR", 123400, 56);
    SMoneyFormatSettings settings = SettingsB(); // "1.234,56 €" with the sign behind
    settings.mainFormat = EMF_NORMAL;
    settings.useThousandsSeparator = false;
    ScopedMoneySettings styles(settings);
    const SDynamicBalanceFormattedData texts = m_balances.Format(data);
    EXPECT_EQ(texts.amount, "1234,00<span>&nbsp;</span>" + kEuro);
    EXPECT_EQ(texts.inPlay, "0,56<span>&nbsp;</span>" + kEuro);
    EXPECT_EQ(texts.total, "1234,56<span>&nbsp;</span>" + kEuro);
}
