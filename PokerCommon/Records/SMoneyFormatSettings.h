#pragma once

#include <string>

#include "PokerCommon/Helpers/EMoneyFormat.h"

// Money display settings, children of the configuration entry "formatters".
struct SMoneyFormatSettings
{
    std::string thousandsSeparator;
    std::string centsSeparator;
    std::string currencySignSeparator;
    bool currencySignFront = true;
    EMoneyFormat mainFormat = EMF_NORMAL_NOZERO;
    EMoneyFormat kalviraFormat = EMF_NORMAL_NOZERO;
    bool useThousandsSeparator = false;
};

// The value "space" of a separator setting is kept as this markup.
inline constexpr const char* kNbspMarkup = "<span>&nbsp;</span>";
