#pragma once
// The player's dynamic balances by kind and currency, and their display texts
// for the lobby header. Owned by the data store and used under its guard.
#include <map>
#include <string>
#include <vector>

enum EDynamicBalanceType : int
{
    EDBT_FREE_BLINDS = 4,
};

struct SDynamicBalanceData
{
    std::string currency;   // as the server sends it; compared byte for byte
    long long amount = 0;   // cents
    long long inPlay = 0;   // cents
};

struct SDynamicBalanceFormattedData
{
    std::string amount;
    std::string inPlay;
    std::string total;      // amount plus in-play amount
};

class CDynamicBalances
{
public:
    using TBalances = std::map<EDynamicBalanceType, std::vector<SDynamicBalanceData>>;

    void UpdateBalance(EDynamicBalanceType kind, const SDynamicBalanceData& data);
    void UpdateFreeBlindsBalance(const SDynamicBalanceData& data);
    void UpdateRegularBalance(EDynamicBalanceType kind, const SDynamicBalanceData& data);

    // Appends the texts of every balance of the kind in stored order; false
    // when the kind was never stored.
    bool FormatBalances(EDynamicBalanceType kind, std::vector<SDynamicBalanceFormattedData>& out) const;
    SDynamicBalanceFormattedData Format(const SDynamicBalanceData& data) const;

    const TBalances& GetAllBalances() const { return m_mapBalances; }

private:
    TBalances m_mapBalances;
};
