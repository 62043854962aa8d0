#pragma once

// A betting button's preset: its type and value.
struct SBettingTypeValue
{
    int m_iType = -1;
    int m_iValue = 0;
};
