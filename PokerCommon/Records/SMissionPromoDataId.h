#pragma once

#include <cstdint>
#include <string>
#include <tuple>

// The identity of one mission promotion: its type and the key of that type
// (group tag of a group, mission code of a single mission, segment id of a
// web mission, basket code of a basket). Type -1 names nothing.
struct SMissionPromoDataId
{
    int32_t m_eType = -1; // ETablePromoType: 0 group, 1 mission, 2 web, 3 group of groups, 4 basket
    std::string m_sGroupTag;
    int32_t m_iWebSegmentId = -1;
    long long m_llMissionCode = -1;
    long long m_llBasketCode = -1;

    bool operator==(const SMissionPromoDataId& other) const
    {
        return std::tie(m_eType, m_sGroupTag, m_iWebSegmentId, m_llMissionCode, m_llBasketCode) ==
               std::tie(other.m_eType, other.m_sGroupTag, other.m_iWebSegmentId, other.m_llMissionCode,
                        other.m_llBasketCode);
    }
};

// Whether two identifiers name the same promotion: types 0, 1 and 4, and 2
// compare by the key of their type; any other type never matches, the empty
// identifier included.
inline bool IsSameMissionPromoDataId(const SMissionPromoDataId& a, const SMissionPromoDataId& b)
{
    if (a.m_eType != b.m_eType)
        return false;
    switch (a.m_eType) {
    case 0: return a.m_sGroupTag == b.m_sGroupTag;
    case 1: return a.m_llMissionCode == b.m_llMissionCode;
    case 4: return a.m_llBasketCode == b.m_llBasketCode;
    case 2: return a.m_iWebSegmentId == b.m_iWebSegmentId;
    default: return false;
    }
}
