#pragma once

#include <string>

// Text colours of the lottery sit-and-go tiles, from the colours file.
struct SKalviraTextColorData
{
    std::string m_sTextColor;
    std::string m_sTextNormalColor;
    std::string m_sTextSpecialColor;
    std::string m_sTextGradient1Color;
    std::string m_sTextGradient2Color;
    std::string m_sTextGradient3Color;
    std::string m_sTextGradient4Color;
    // Set while a fetch of the file is under way.
    bool m_bRequested = false;

    bool operator==(const SKalviraTextColorData&) const = default;
};
