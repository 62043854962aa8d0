#pragma once
// A run-it-twice or all-in cash-out decision request, built by the table
// window.
#include <string>

struct STablePreferencesData
{
    int m_iTimeout = 0; // seconds to decide
    bool m_bShowRITPopup = false;
    bool m_bShowAICTPopup = false;
    std::string m_sPopupText; // translation id
    std::string m_sCashoutValue; // formatted money
    std::string m_sCashoutValueInBB;
};
