#pragma once

#include <string>

// One note label. Two labels with server ids compare by id; otherwise by
// name and then colour (bytewise), so that labels made locally and not yet
// known to the server still sort and match.
struct SNotesLabel
{
    long long m_llId = 0;   // server id; 0 when the label has none
    int m_iNameCode = 0;    // predefined label text 1..8 (translation id); 0 for an own name
    std::string m_sName;    // UTF-8
    std::string m_sColor;   // colour text

    bool operator<(const SNotesLabel& other) const
    {
        if (m_llId > 0 && other.m_llId > 0)
            return m_llId < other.m_llId;
        if (m_sName != other.m_sName)
            return m_sName < other.m_sName;
        return m_sColor < other.m_sColor;
    }
    bool operator==(const SNotesLabel& other) const { return !(*this < other) && !(other < *this); }
    bool operator!=(const SNotesLabel& other) const { return !(*this == other); }
};
