#include "dialogs/BuyChips/CBuyChipsAmounts.h"

#include <gtest/gtest.h>

namespace {

// A cash table of 0.50/1.00 with buy-ins between 20 and 100, a balance of 250.
CBuyChipsAmounts Table(CBuyChipsAmounts::TParams extra = {})
{
    CBuyChipsAmounts::TParams params{{"bIsFirstBuyIn", "1"},     {"dCurrencyRate", "1"},
                                     {"llPlayerBalance", "25000"}, {"llMinTableBuyIn", "2000"},
                                     {"llMaxTableBuyIn", "10000"}, {"llStakeLow", "50"},
                                     {"llStakeHigh", "100"},       {"sTableCurrency", "USD"},
                                     {"iBetType", "2"},            {"iGameType", "1"},
                                     {"sRequestId", "req-1"},      {"sTrackingId", "trk-1"}};
    for (const auto& [key, value] : extra)
        params[key] = value;
    CBuyChipsAmounts amounts;
    amounts.ReadBuyChipsParams(params);
    amounts.SelectMethod(amounts.Data().m_llSelectedTicketId);
    return amounts;
}

} // namespace

TEST(BuyChipsAmountsTest, TypedTextBecomesCentsOnlyWhenItIsAPlainAmount)
{
    struct SCase
    {
        const char* text;
        const char* thousands;
        const char* cents;
        std::optional<long long> cents_value;
    };
    const SCase cases[] = {
        {"50", ",", ".", 5000},
        {"50.5", ",", ".", 5050},
        {"1,234.56", ",", ".", 123456},
        {"1.234,56", ".", ",", 123456},
        {" 20 ", ",", ".", 2000},
        {".75", ",", ".", 75},
        {"", ",", ".", std::nullopt},
        {"abc", ",", ".", std::nullopt},
        {"-20", ",", ".", std::nullopt},
        {"1e5", ",", ".", std::nullopt},
        {"20.5.1", ",", ".", std::nullopt},
        {"20.555", ",", ".", std::nullopt},
        {"99999999999999999999", ",", ".", std::nullopt},
        {"nan", ",", ".", std::nullopt},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CBuyChipsAmounts::ParseTypedAmount(c.text, c.thousands, c.cents), c.cents_value);
    }
}

TEST(BuyChipsAmountsTest, TypedAmountsAreHeldToTheTablesLimits)
{
    using E = CBuyChipsAmounts::ETyped;
    struct SCase
    {
        const char* text;
        E outcome;
        long long selected;
        bool verified;
    };
    const SCase cases[] = {
        {"55.25", E::Selected, 5525, true},
        {"5", E::RaisedToMinimum, 2000, true},
        {"500", E::LoweredToMaximum, 10000, true},
        {"lots", E::NotANumber, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CBuyChipsAmounts amounts = Table();
        EXPECT_EQ(amounts.InputAmountEdited(c.text, ",", "."), c.outcome);
        EXPECT_EQ(amounts.Data().m_llSelectedBuyIn, c.selected);
        EXPECT_EQ(amounts.VerifyContent(), c.verified);
    }
}

TEST(BuyChipsAmountsTest, ProposalSliderAndButtonsStayWithinTheLimits)
{
    CBuyChipsAmounts amounts = Table();
    // No remembered amount: the minimum is proposed.
    EXPECT_EQ(amounts.Data().m_llSelectedBuyIn, 2000);
    EXPECT_EQ(amounts.SliderPositionOf(10000), 80);
    amounts.SetSelectedBuyInFromSliderOffset(30);
    EXPECT_EQ(amounts.Data().m_llSelectedBuyIn, 5000);
    amounts.IncreaseAmount();
    EXPECT_EQ(amounts.Data().m_llSelectedBuyIn, 5100);
    amounts.SetSelectedBuyInFromSliderOffset(500);
    EXPECT_EQ(amounts.Data().m_llSelectedBuyIn, 10000);
    amounts.DecreaseAmount();
    amounts.MinButton();
    amounts.DecreaseAmount();
    EXPECT_EQ(amounts.Data().m_llSelectedBuyIn, 2000);

    // A remembered amount within the limits is proposed; outside them it is not.
    EXPECT_EQ(Table({{"bIsSavedBuyInChecked", "1"}, {"llSavedBuyIn", "6000"}}).Data().m_llSelectedBuyIn, 6000);
    EXPECT_EQ(Table({{"bIsSavedBuyInChecked", "1"}, {"llSavedBuyIn", "60000"}}).Data().m_llSelectedBuyIn, 2000);
    // The settings mode proposes the maximum.
    EXPECT_EQ(Table({{"player_settings_mode", "1"}}).Data().m_llSelectedBuyIn, 10000);
}

TEST(BuyChipsAmountsTest, RefusedAmountsSayWhyByTheCustomAmount)
{
    struct SCase
    {
        long long custom;
        bool maximumChecked;
        const char* text;
    };
    const SCase cases[] = {
        {50000, false, "table_buy_chips_above_maximum_buyin_error_text"},
        {500, false, "table_buy_chips_bellow_minimum_buyin_error_text"},
        {0, false, "table_buy_chips_buyin_none_error_text"},
        {50000, true, "table_buy_chips_buyin_none_error_text"},
    };
    for (const SCase& c : cases) {
        CBuyChipsAmounts amounts = Table();
        amounts.Data().m_llCustomAmount = c.custom;
        amounts.m_bMaximumChecked = c.maximumChecked;
        EXPECT_EQ(amounts.ErrorTextId(), c.text);
    }
    // With the maximum below the minimum, a custom amount is both: below wins.
    CBuyChipsAmounts odd = Table({{"llMinTableBuyIn", "5000"}, {"llMaxTableBuyIn", "3000"}});
    odd.m_bMaximumChecked = false;
    odd.Data().m_llCustomAmount = 4000;
    EXPECT_EQ(odd.ErrorTextId(), "table_buy_chips_bellow_minimum_buyin_error_text");
    EXPECT_FALSE(odd.VerifyContent());
}

TEST(BuyChipsAmountsTest, TicketsAndBalanceDecideTheBuyButton)
{
    // Paying with a ticket proposes the ticket's maximum.
    CBuyChipsAmounts ticket = Table({{"iTicketSize", "1"}, {"ticket_id0", "31"}, {"ticket_amount_current0", "4000"},
                                     {"ticket_amount_min0", "1000"}, {"ticket_amount_max0", "4000"},
                                     {"llSelectedTicketToUse", "31"}});
    EXPECT_TRUE(ticket.m_bTicketChecked);
    EXPECT_EQ(ticket.Data().m_llSelectedBuyIn, 4000);
    EXPECT_TRUE(ticket.GetBuyButtonState());
    EXPECT_EQ(ticket.BuildResultParams().at("llTicketId"), "31");
    // A ticket id that names no ticket leaves no funds.
    ticket.Data().m_llSelectedTicketId = 32;
    EXPECT_FALSE(ticket.GetBuyButtonState());
    // A balance below the minimum cannot buy in.
    EXPECT_FALSE(Table({{"llPlayerBalance", "1500"}}).GetBuyButtonState());
}

TEST(BuyChipsAmountsTest, OkAnswerCarriesTheChosenAmountAndTheTablesData)
{
    CBuyChipsAmounts amounts = Table({{"sQuickJoinFilter", ""}, {"sPassword", "pw"}});
    amounts.InputAmountEdited("42", ",", ".");
    amounts.m_bRememberChecked = true;
    const CBuyChipsAmounts::TParams params = amounts.BuildResultParams();
    EXPECT_EQ(params, (CBuyChipsAmounts::TParams{{"llBuyInAmount", "4200"},
                                                 {"bEnableAutoTopUp", "false"},
                                                 {"bIsBuyInSaved", "true"},
                                                 {"iBetType", "2"},
                                                 {"iGameType", "1"},
                                                 {"sRequestId", "req-1"},
                                                 {"sTrackingId", "trk-1"},
                                                 {"sPassword", "pw"},
                                                 {"bIsFunTable", "0"}}));
    // Not a first buy-in: nothing about remembering.
    EXPECT_EQ(Table({{"bIsFirstBuyIn", "0"}}).BuildResultParams().count("bIsBuyInSaved"), 0u);
}
