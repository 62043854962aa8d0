#include "PokerCommon/Balances/CDynamicBalances.h"

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "lobby/Styles/CPokerStyles.h"

#include <algorithm>

namespace {

std::vector<SDynamicBalanceData>::iterator FindCurrency(std::vector<SDynamicBalanceData>& list,
                                                        const std::string& currency)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const SDynamicBalanceData& d) { return d.currency == currency; });
}

void ReplaceOrAppend(std::vector<SDynamicBalanceData>& list, const SDynamicBalanceData& data)
{
    const auto it = FindCurrency(list, data.currency);
    if (it != list.end())
        *it = data;
    else
        list.push_back(data);
}

std::string FormatAmount(long long amount, const std::string& sign)
{
    // The styles record is read afresh for every text.
    const SMoneyFormatSettings& style = getPokerStylesFunction()->moneyFormat;
    return MoneyFormat(amount, style.mainFormat, sign, style.useThousandsSeparator, true, false, false);
}

} // namespace

void CDynamicBalances::UpdateBalance(EDynamicBalanceType kind, const SDynamicBalanceData& data)
{
    if (kind == EDBT_FREE_BLINDS)
        UpdateFreeBlindsBalance(data);
    else
        UpdateRegularBalance(kind, data);
}

void CDynamicBalances::UpdateRegularBalance(EDynamicBalanceType kind, const SDynamicBalanceData& data)
{
    const auto it = m_mapBalances.find(kind);
    if (it == m_mapBalances.end()) {
        m_mapBalances.emplace(kind, std::vector<SDynamicBalanceData>{data});
        return;
    }
    ReplaceOrAppend(it->second, data);
}

void CDynamicBalances::UpdateFreeBlindsBalance(const SDynamicBalanceData& data)
{
    const long long total = data.amount + data.inPlay;
    const auto it = m_mapBalances.find(EDBT_FREE_BLINDS);
    if (it == m_mapBalances.end()) {
        // A first balance of 0 or below is not stored.
        if (total > 0)
            m_mapBalances.emplace(EDBT_FREE_BLINDS, std::vector<SDynamicBalanceData>{data});
        return;
    }
    std::vector<SDynamicBalanceData>& list = it->second;
    if (total != 0) {
        ReplaceOrAppend(list, data);
        return;
    }
    // A spent balance leaves the list; the kind itself stays, possibly empty.
    const auto found = FindCurrency(list, data.currency);
    if (found != list.end())
        list.erase(found);
}

bool CDynamicBalances::FormatBalances(EDynamicBalanceType kind, std::vector<SDynamicBalanceFormattedData>& out) const
{
    const auto it = m_mapBalances.find(kind);
    if (it == m_mapBalances.end())
        return false;
    for (const SDynamicBalanceData& data : it->second)
        out.push_back(Format(data));
    return true;
}

SDynamicBalanceFormattedData CDynamicBalances::Format(const SDynamicBalanceData& data) const
{
    const std::string sign = getCurrencySymbolByCode(data.currency).toStdString();
    SDynamicBalanceFormattedData result;
    result.amount = FormatAmount(data.amount, sign);
    result.inPlay = FormatAmount(data.inPlay, sign);
    result.total = FormatAmount(data.amount + data.inPlay, sign);
    return result;
}
