#pragma once
// One colour of a downloaded table-theme colour package: the name the
// package lists it under, its colour text and the package it came from.
#include <map>
#include <string>

struct SUVOColor
{
    std::string m_sName;
    std::string m_sColor;
    std::string m_sResourceName;
};

// Colours by colour id (a configuration key they override).
using TUVOColors = std::map<std::string, SUVOColor>;
