#pragma once
// What a click on a lobby content unit (a poker games container, a tile)
// asks the games lobby to show. Its JSON form is WidgetOnClickJson.h.
#include <set>
#include <string>
#include <vector>

struct SWidgetOnClickData
{
    std::set<std::string> m_setTags;
    std::vector<int> m_vecAllGameTypes;
    int m_eMainGameType = 0;
    int m_eBetType = -1;
    int m_eFeatureType = 0;
    std::string m_sWidgetText;
    int m_eSubContainerType = -1;
    std::string m_sFiltersData;
    bool m_bHtcmdTags = false;
    std::string m_sCustomServerFilter;
    bool m_bSubscribeLobbyContent = false;
    bool m_bApplyDefaultServerFilter = false;
    bool m_bCustomTile = false;

    bool operator==(const SWidgetOnClickData&) const = default;
};
