#pragma once

#include <map>
#include <string>
#include <utility>

// Kinds of jackpots, as the server numbers them.
enum EJackpotType : int
{
    EJT_NONE = -1,
    EJT_TRN_BOUNTY = 0,
    EJT_TRN_KNOCKOUT = 1,
    EJT_TRN_WINNING = 2,
    EJT_TRN_SRJ = 3,
    EJT_CT_BAD_BEAT = 4,
    EJT_CT_HAND_OUTCOME = 5,
    EJT_CT_RIVER = 6,
    EJT_EXTERNAL = 7,
    EJT_EXTERNAL_VN = 8,
};

// One jackpot; the amount in hundredths.
struct SJackpotInfo
{
    long long m_llAmount = 0;
    std::string m_sCurrency;
    std::string m_sName;
    int m_eJackpotType = -1;
    long long m_llGuaranteedHitTime = 0; // milliseconds since the epoch, 0 for none
};

// Jackpots by kind and order within the kind.
using JackpotsMap = std::map<std::pair<EJackpotType, int>, SJackpotInfo>;

class CJackpotsData
{
public:
    const JackpotsMap& GetJackpotsMap() const { return m_mapJackpots; }
    void AddUpdateJackpot(EJackpotType type, int order, const SJackpotInfo& info) { m_mapJackpots[{type, order}] = info; }
    // Only an existing jackpot is updated.
    void UpdateJackpot(EJackpotType type, int order, long long amount, long long hitTime)
    {
        const auto it = m_mapJackpots.find({type, order});
        if (it == m_mapJackpots.end())
            return;
        it->second.m_llAmount = amount;
        it->second.m_llGuaranteedHitTime = hitTime;
    }
    void ClearJackpotData() { m_mapJackpots.clear(); }
    // Copies the jackpots of one kind into `out`; its other entries stay.
    void GetJackpotMapByType(EJackpotType type, JackpotsMap& out) const
    {
        for (const auto& [key, info] : m_mapJackpots)
            if (key.first == type)
                out[key] = info;
    }

private:
    JackpotsMap m_mapJackpots;
};
