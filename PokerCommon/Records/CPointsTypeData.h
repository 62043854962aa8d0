#pragma once

#include "PokerCommon/Records/EBalancePointsType.h"

#include <string>
#include <vector>

// The names of one kind of points.
struct SPointsLevelNames
{
    int m_iPointType = -1;
    std::string m_sLongName;
    std::string m_sShortName;
};

// The kinds of points the server names; until it sends its list the
// client's own three are used.
class CPointsTypeData
{
public:
    CPointsTypeData()
    {
        m_vecTypes = {{EBPT_AWARD_POINTS, "Award Points", "AP"},
                      {EBPT_STATUS_POINTS, "Status Points", "SP"},
                      {EBPT_LOYALTY_POINTS, "Loyalty Points", "LP"}};
    }

    // False (and `names` untouched) when the type is not listed.
    bool GetPointsTypeElem(EBalancePointsType type, SPointsLevelNames& names) const
    {
        for (const SPointsLevelNames& entry : m_vecTypes) {
            if (entry.m_iPointType == type) {
                names = entry;
                return true;
            }
        }
        return false;
    }
    // The long name of a type, empty when it is not listed.
    std::string GetPointsNameByType(EBalancePointsType type) const
    {
        SPointsLevelNames names;
        return GetPointsTypeElem(type, names) ? names.m_sLongName : std::string();
    }
    const std::vector<SPointsLevelNames>& GetPointsTypes() const { return m_vecTypes; }
    void ResetPointsTypeContainer() { m_vecTypes.clear(); }
    void PushBackPointsTypeElem(const SPointsLevelNames& names) { m_vecTypes.push_back(names); }
    int GetPointsTypesContainerSize() const { return static_cast<int>(m_vecTypes.size()); }

private:
    std::vector<SPointsLevelNames> m_vecTypes;
};
