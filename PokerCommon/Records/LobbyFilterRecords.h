#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// A buy-in value of a filter in the game's, the player's, the network's and
// the regulator's currency (amounts in hundredths).
struct SFilterBuyInData
{
    long long m_iAmount = 0;
    std::string m_sCurrency;
    long long m_iAmountPlayerCurrency = 0;
    std::string m_sPlayerCurrency;
    long long m_iAmountNetworkCurrency = 0;
    std::string m_sNetworkCurrency;
    long long m_iAmountRegulationCurrency = 0;
    std::string m_sRegulationCurrency;
};

// One value of a lobby filter.
struct SFilterTypeItem
{
    int m_iFilterValueId = -1;
    bool m_bChecked = false;
    bool m_bActive = true;
    bool m_bFullListOnly = false;
    bool m_bEnabled = true;
    bool m_bCheckable = true;
    bool m_bNewLobbyOnly = false;
    bool m_bLeftOffset = false;
    bool m_bCustomHeight = false;
    bool m_bCustomColor = false;
    bool m_bStatic = false;
    int m_iMaxValue = -1;
    int m_iMinValue = -1;
    int m_iIndexRange = -1;
    std::string m_sTypeRange;
    long long m_iFilterValue = 0;
    SFilterBuyInData m_BuyInData;
    struct
    {
        int m_eType = -1;
        long long m_iValue = -1;
    } m_StartsInData;
    struct
    {
        std::set<int> m_setSeatCounts;
        std::set<int> m_setGameTypes;
        std::set<int> m_setBetTypes;
    } m_ContextData;
};

// One filter type of a games-tab view.
struct SFiltersProp
{
    int m_iDefaultValue = 0;
    std::set<int> m_bmDefaultValue; // ids of the default values of the game-and-bet-type filter
    bool m_bDynamic = false;
    int m_iAllValue = 0;
    std::string m_sFilterName;
    bool m_bActive = false;
    std::vector<SFilterTypeItem> m_vecTypes;
    std::map<int, std::string> m_mapCustomCurrencies;
};

// The filters of one lobby page, by games-tab filter type.
struct STabFiltersData
{
    int m_iId = -1;
    std::vector<int> order;
    std::map<int, SFiltersProp> data;
};
