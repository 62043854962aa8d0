#pragma once
// One table theme offered for a table type: its key and its table style kind
// (an ETableStyleType value; 0 is the player's own composed theme).
#include <string>

struct STableTheme
{
    std::string m_sKey;
    int m_eType = -1;
};
