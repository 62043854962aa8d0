#include "dialogs/BuyChips/CBuyChipsAmounts.h"

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/StringHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const std::string* Find(const CBuyChipsAmounts::TParams& params, const std::string& key)
{
    const auto it = params.find(key);
    return it == params.end() ? nullptr : &it->second;
}

// Any number but 0 (an empty text reads as -1, and counts).
bool Flag(const std::string& value)
{
    return StringToInt(value) != 0;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

long long CeilDiv(long long numerator, long long denominator)
{
    if (denominator <= 0)
        return 0;
    return static_cast<long long>(std::ceil(double(numerator) / double(denominator)));
}

} // namespace

void CBuyChipsAmounts::ReadBuyChipsParams(const TParams& params)
{
    SBuyChipsData data;
    auto read = [&](const char* key, auto&& apply) {
        if (const std::string* value = Find(params, key))
            apply(*value);
    };
    read("bIsFirstBuyIn", [&](const std::string& v) { data.m_bIsFirstBuyIn = Flag(v); });
    read("bIsFunTable", [&](const std::string& v) { data.m_bIsFunTable = Flag(v); });
    read("dCurrencyRate", [&](const std::string& v) { data.m_dCurrencyRate = data.m_dActiveRate = StringToDouble(v); });
    read("sPlayerCurrency", [&](const std::string& v) { data.m_sPlayerCurrency = v; });
    read("llPlayerBalance", [&](const std::string& v) {
        data.m_llRawPlayerBalance = StringToInt64(v);
        data.m_llPlayerBalance = RoundAlwaysUp(double(data.m_llRawPlayerBalance) * data.m_dCurrencyRate);
    });
    read("sTableCurrency", [&](const std::string& v) { data.m_sTableCurrency = v; });
    read("llMinTableBuyIn", [&](const std::string& v) { data.m_llMinTableBuyIn = StringToInt64(v); });
    read("llMaxTableBuyIn", [&](const std::string& v) { data.m_llMaxTableBuyIn = StringToInt64(v); });
    read("llCustomBuyIn", [&](const std::string& v) { data.m_llCustomBuyIn = StringToInt64(v); });
    read("bIsSavedBuyInChecked", [&](const std::string& v) {
        data.m_bIsSavedBuyInChecked = Flag(v);
        if (const std::string* saved = Find(params, "llSavedBuyIn");
            saved && data.m_bIsSavedBuyInChecked && data.m_bIsFirstBuyIn)
            data.m_llCustomBuyIn = StringToInt64(*saved);
    });
    read("tableGroupSavedPoolKey", [&](const std::string& v) { data.m_sTableGroupSavedPoolKey = v; });
    read("multiTablesGroupId", [&](const std::string& v) { data.m_sMultiTablesGroupId = v; });
    read("forceEnableOptionKey", [&](const std::string& v) { data.m_sForceEnableOptionKey = v; });
    read("bEnableAutoTopUp", [&](const std::string& v) { data.m_bEnableAutoTopUp = Flag(v); });
    read("eBuyInType", [&](const std::string& v) { data.m_eBuyInType = StringToInt(v); });
    read("llSelectedTicketToUse", [&](const std::string& v) { data.m_llSelectedTicketId = StringToInt64(v); });
    read("bHideTickets", [&](const std::string& v) { data.m_bHideTickets = Flag(v); });
    read("bMultipleTables", [&](const std::string& v) { data.m_bMultipleTables = Flag(v); });
    read("sTablesCountDefaultText", [&](const std::string& v) {
        data.m_sTablesCountText = v;
        data.m_iTablesCount = StringToInt(v);
    });
    read("iMaxTablesCount", [&](const std::string& v) { data.m_iMaxTablesCount = StringToInt(v); });
    std::vector<STicketInfo> tickets;
    read("iTicketSize", [&](const std::string& v) { tickets = ReadTicketsData(StringToInt(v), params); });
    read("sQuickJoinFilter", [&](const std::string& v) { data.m_sQuickJoinFilter = v; });
    read("iBetType", [&](const std::string& v) { data.m_iBetType = StringToInt(v); });
    read("iGameType", [&](const std::string& v) { data.m_iGameType = StringToInt(v); });
    read("sRequestId", [&](const std::string& v) { data.m_sRequestId = v; });
    read("sTrackingId", [&](const std::string& v) { data.m_sTrackingId = v; });
    read("llAnte", [&](const std::string& v) { data.m_llAnte = StringToInt64(v); });
    read("llStakeLow", [&](const std::string& v) { data.m_llStakeLow = StringToInt64(v); });
    read("llStakeHigh", [&](const std::string& v) { data.m_llStakeHigh = StringToInt64(v); });
    read("buy_chips_advanced_checked", [&](const std::string& v) { data.m_bAdvancedChecked = v == "true"; });
    read("player_settings_mode", [&](const std::string& v) { data.m_bPlayerSettingsMode = v == "1"; });
    read("bInitialBuyChips", [&](const std::string& v) { data.m_bInitialBuyChips = v == "true"; });
    read("sPassword", [&](const std::string& v) { data.m_sPassword = v; });
    m_Data = data;
    m_vecTickets = tickets;
    m_bRememberChecked = data.m_bIsSavedBuyInChecked;
    m_bAutoTopUpChecked = data.m_bEnableAutoTopUp;
}

std::vector<STicketInfo> CBuyChipsAmounts::ReadTicketsData(int count, const TParams& params)
{
    std::vector<STicketInfo> tickets;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        auto text = [&](const char* key) {
            const std::string* value = Find(params, key + n);
            return value ? *value : std::string();
        };
        STicketInfo ticket;
        ticket.m_llTicketId = Find(params, "ticket_id" + n) ? StringToInt64(text("ticket_id")) : 0;
        ticket.m_sName = text("ticket_name");
        ticket.m_sCurrency = text("ticket_currency");
        ticket.m_dCurrencyRate = Find(params, "ticket_currency_rate" + n) ? StringToDouble(text("ticket_currency_rate")) : 1.0;
        ticket.m_llCurrentAmount = Find(params, "ticket_amount_current" + n) ? StringToInt64(text("ticket_amount_current")) : 0;
        ticket.m_llMinAmount = Find(params, "ticket_amount_min" + n) ? StringToInt64(text("ticket_amount_min")) : 0;
        ticket.m_llMaxAmount = Find(params, "ticket_amount_max" + n) ? StringToInt64(text("ticket_amount_max")) : 0;
        tickets.push_back(ticket);
    }
    return tickets;
}

const STicketInfo* CBuyChipsAmounts::FindTicket(long long id) const
{
    for (const STicketInfo& ticket : m_vecTickets) {
        if (ticket.m_llTicketId == id)
            return &ticket;
    }
    return nullptr;
}

bool CBuyChipsAmounts::SelectMethod(long long ticketId)
{
    if (ticketId <= 0) {
        m_Data.m_dActiveRate = m_Data.m_dCurrencyRate;
        m_Data.m_llActiveMaxBuyIn = m_Data.m_llMaxTableBuyIn;
        m_Data.m_llActiveMinBuyIn = m_Data.m_llMinTableBuyIn;
        m_bTicketChecked = false;
        UpdateMaxAndCustomAmount(false);
        return true;
    }
    m_Data.m_llSelectedTicketId = ticketId;
    m_bTicketChecked = true;
    const STicketInfo* ticket = FindTicket(ticketId);
    if (!ticket)
        return false;
    m_Data.m_dActiveRate = ticket->m_dCurrencyRate;
    m_Data.m_llActiveMaxBuyIn = ticket->m_llMaxAmount;
    m_Data.m_llActiveMinBuyIn = ticket->m_llMinAmount;
    UpdateMaxAndCustomAmount(true);
    return true;
}

void CBuyChipsAmounts::UpdateMaxAndCustomAmount(bool ticket)
{
    SBuyChipsData& d = m_Data;
    long long proposal = d.m_llActiveMinBuyIn;
    if (d.m_bIsSavedBuyInChecked && d.m_llActiveMinBuyIn <= d.m_llCustomBuyIn && d.m_llCustomBuyIn <= d.m_llActiveMaxBuyIn)
        proposal = d.m_llCustomBuyIn;
    if (ticket || d.m_bPlayerSettingsMode)
        proposal = d.m_llActiveMaxBuyIn;
    d.m_llCustomAmount = proposal;
    d.m_llSelectedBuyIn = proposal;
    m_bMaximumChecked = d.m_llActiveMaxBuyIn == proposal || (ticket && !d.m_bIsSavedBuyInChecked);
    UpdateTotalBuyIn();
}

void CBuyChipsAmounts::SetSelectedBuyIn(long long amount)
{
    m_Data.m_llSelectedBuyIn = std::max(std::min(amount, m_Data.m_llActiveMaxBuyIn), m_Data.m_llActiveMinBuyIn);
    UpdateTotalBuyIn();
}

long long CBuyChipsAmounts::GetSliderStep() const
{
    return m_Data.m_iGameType == 15 ? m_Data.m_llAnte : m_Data.m_llStakeHigh;
}

long long CBuyChipsAmounts::GetPositionStep() const
{
    const long long step = GetSliderStep();
    return step < 2 ? 1 : step;
}

long long CBuyChipsAmounts::SliderPositionOf(long long amount) const
{
    return CeilDiv(amount - m_Data.m_llActiveMinBuyIn, GetPositionStep());
}

void CBuyChipsAmounts::SetSelectedBuyInFromSliderOffset(long long position)
{
    SetSelectedBuyIn(m_Data.m_llActiveMinBuyIn + position * GetSliderStep());
}

void CBuyChipsAmounts::MaxButton()
{
    SetSelectedBuyIn(m_Data.m_llActiveMinBuyIn +
                     GetSliderStep() * int(CeilDiv(m_Data.m_llActiveMaxBuyIn - m_Data.m_llActiveMinBuyIn, GetPositionStep())));
}

void CBuyChipsAmounts::IncreaseAmount()
{
    SetSelectedBuyIn(m_Data.m_llActiveMinBuyIn + GetSliderStep() * (int(SliderPositionOf(m_Data.m_llSelectedBuyIn)) + 1));
}

void CBuyChipsAmounts::DecreaseAmount()
{
    SetSelectedBuyIn(m_Data.m_llActiveMinBuyIn + GetSliderStep() * (int(SliderPositionOf(m_Data.m_llSelectedBuyIn)) - 1));
}

std::optional<long long> CBuyChipsAmounts::ParseTypedAmount(const std::string& text, const std::string& thousands,
                                                             const std::string& cents)
{
    std::string plain = ReplaceAll(text, thousands, std::string());
    plain = ReplaceAll(plain, cents, ".");
    // Spaces around the number are no part of it.
    const size_t first = plain.find_first_not_of(" \t");
    const size_t last = plain.find_last_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    plain = plain.substr(first, last - first + 1);
    // Digits with at most one point and at most two digits after it.
    size_t points = 0;
    size_t digits = 0;
    size_t decimals = 0;
    for (char c : plain) {
        if (c == '.') {
            ++points;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (points)
                ++decimals;
        } else {
            return std::nullopt;
        }
    }
    if (points > 1 || digits == 0 || decimals > 2)
        return std::nullopt;
    const size_t point = plain.find('.');
    const std::string whole = point == std::string::npos ? plain : plain.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : plain.substr(point + 1);
    fraction.resize(2, '0');
    // Whole units beyond this would overflow in cents.
    const std::string trimmed = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    if (trimmed.size() > 15)
        return std::nullopt;
    const long long units = trimmed.empty() ? 0 : std::stoll(trimmed);
    return units * 100 + std::stoll(fraction);
}

CBuyChipsAmounts::ETyped CBuyChipsAmounts::InputAmountEdited(const std::string& text, const std::string& thousands,
                                                             const std::string& cents)
{
    const std::optional<long long> typed = ParseTypedAmount(text, thousands, cents);
    if (!typed) {
        // Nothing selected: OK stays refused until a number is typed.
        m_Data.m_llSelectedBuyIn = 0;
        m_Data.m_llCustomAmount = 0;
        UpdateTotalBuyIn();
        return ETyped::NotANumber;
    }
    ETyped outcome = ETyped::Selected;
    long long value = *typed;
    if (value < m_Data.m_llActiveMinBuyIn) {
        value = m_Data.m_llActiveMinBuyIn;
        outcome = ETyped::RaisedToMinimum;
    }
    if (value > m_Data.m_llActiveMaxBuyIn) {
        value = m_Data.m_llActiveMaxBuyIn;
        outcome = ETyped::LoweredToMaximum;
    }
    m_Data.m_llCustomAmount = *typed;
    SetSelectedBuyIn(value);
    return outcome;
}

bool CBuyChipsAmounts::VerifyContent() const
{
    const SBuyChipsData& d = m_Data;
    return d.m_llSelectedBuyIn != 0 && d.m_llActiveMinBuyIn <= d.m_llSelectedBuyIn &&
           d.m_llSelectedBuyIn <= d.m_llActiveMaxBuyIn;
}

std::string CBuyChipsAmounts::ErrorTextId() const
{
    std::string text = "table_buy_chips_buyin_none_error_text";
    if (m_bMaximumChecked)
        return text;
    const long long custom = m_Data.m_llCustomAmount;
    if (custom > m_Data.m_llActiveMaxBuyIn)
        text = "table_buy_chips_above_maximum_buyin_error_text";
    if (custom < m_Data.m_llActiveMinBuyIn)
        text = "table_buy_chips_bellow_minimum_buyin_error_text";
    if (custom == 0)
        text = "table_buy_chips_buyin_none_error_text";
    return text;
}

bool CBuyChipsAmounts::GetBuyButtonState() const
{
    long long funds = m_Data.m_llPlayerBalance;
    if (m_bTicketChecked && m_Data.m_llSelectedTicketId > 0) {
        const STicketInfo* ticket = FindTicket(m_Data.m_llSelectedTicketId);
        if (!ticket)
            return false;
        funds = RoundAlwaysUp(double(ticket->m_llCurrentAmount) * ticket->m_dCurrencyRate);
    }
    const long long need = m_Data.m_bMultipleTables ? m_Data.m_llTotalBuyIn : m_Data.m_llActiveMinBuyIn;
    return funds >= need;
}

void CBuyChipsAmounts::UpdateTotalBuyIn()
{
    m_Data.m_llTotalBuyIn =
        m_Data.m_iTablesCount * (m_bMaximumChecked ? m_Data.m_llActiveMaxBuyIn : m_Data.m_llCustomAmount);
}

CBuyChipsAmounts::TParams CBuyChipsAmounts::BuildResultParams() const
{
    const SBuyChipsData& d = m_Data;
    TParams params;
    params["llBuyInAmount"] = std::to_string(d.m_llSelectedBuyIn);
    params["bEnableAutoTopUp"] = m_bAutoTopUpChecked ? "true" : "false";
    if (d.m_bIsFirstBuyIn)
        params["bIsBuyInSaved"] = m_bRememberChecked ? "true" : "false";
    if (m_bTicketChecked)
        params["llTicketId"] = std::to_string(d.m_llSelectedTicketId);
    if (!d.m_sQuickJoinFilter.empty())
        params["sQuickJoinFilter"] = d.m_sQuickJoinFilter;
    if (d.m_bMultipleTables) {
        params["iSelectedTablesCount"] = d.m_sTablesCountText;
        params["tableGroupSavedPoolKey"] = d.m_sTableGroupSavedPoolKey;
        params["multiTablesGroupId"] = d.m_sMultiTablesGroupId;
    }
    params["iBetType"] = std::to_string(d.m_iBetType);
    params["iGameType"] = std::to_string(d.m_iGameType);
    params["sRequestId"] = d.m_sRequestId;
    params["sTrackingId"] = d.m_sTrackingId;
    params["sPassword"] = d.m_sPassword;
    params["bIsFunTable"] = d.m_bIsFunTable ? "1" : "0";
    return params;
}
