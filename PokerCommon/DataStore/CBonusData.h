#pragma once

#include <string>
#include <vector>

// One bonus of the player. Amounts and points are in hundredths.
struct SBonusData
{
    int m_iStatus = -1; // the bonus kind; 3 is the active bonus
    int m_iPointType = -1;
    std::string m_sCurrencyCode;
    long long m_llIssueDate = 0;  // seconds
    long long m_llExpiryDate = 0; // seconds
    std::string m_sIssueDate;     // display texts of the two dates
    std::string m_sExpiryDate;
    long long m_llBonusAmount = 0;
    long long m_llChunkSize = 0;
    long long m_llPointsPerChunk = 0; // points a release step needs
    long long m_llAccumulatedPoints = 0;
    long long m_llBonusCode = -1;
    int m_iPriority = 0;
    long long m_llCurrentPoints = 0; // points gathered in the current step
    int m_iPercent = 0;
    std::string m_sPointsSymbol;
};

// The player's bonuses: the current page and the earlier ones.
class CBonusData
{
public:
    const std::vector<SBonusData>& GetBonusesData() const { return m_vecBonuses; }
    std::vector<SBonusData>& GetMutableBonusesData() { return m_vecBonuses; }
    void AddToBonuses(const SBonusData& bonus) { m_vecBonuses.push_back(bonus); }
    void ClearNonPreviousBonuses() { m_vecBonuses.clear(); }
    const std::vector<SBonusData>& GetPreviousBonusesData() const { return m_vecPreviousBonuses; }
    void AddToPreviousBonuses(const SBonusData& bonus) { m_vecPreviousBonuses.push_back(bonus); }
    void ClearPreviousBonuses() { m_vecPreviousBonuses.clear(); }

private:
    std::vector<SBonusData> m_vecBonuses;
    std::vector<SBonusData> m_vecPreviousBonuses;
};
