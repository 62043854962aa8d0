#pragma once

#include "PokerCommon/Records/LobbyFilterRecords.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Usage-tracking fields attached to a lobby container.
struct SLobbyTrackabilityData
{
    long long m_iId = -1;
    long long m_iActionId = 0;
    std::string m_sLabel;
    long long m_iCode = 0;
    std::string m_sCategory;
};

// Texts and images shared by widget and navigation containers.
struct SLobbyImageData
{
    std::string m_sLabel;
    std::string m_sImageAction;
    std::string m_sPortraitImageUrl;
    std::string m_sLandscapeImageUrl;
    std::string m_sBackgroundImageUrl;
    std::string m_sBackgroundClickImageUrl;
    std::string m_sTileTextColor;
    std::string m_sClickTextColor;
    std::string m_sImageUrl;
    std::string m_sSelectImageUrl;
    std::string m_sDisabledImageUrl;
};

// One container of a lobby widget (a tile, a banner, a recommended game).
struct SWidgetContainerData
{
    long long m_iCode = 0;
    int m_eType = -1; // EWidgetContainerType
    std::string m_sText;
    long long m_iPosition = -1;
    int m_eTileType = 0;
    long long m_iContainerIdentifier = 0;
    std::set<std::string> m_setTags;
    int m_eMissionType = -1;
    std::string m_sMissionGroupTag;
    int m_iMissionSegmentId = -1;
    long long m_iMissionCode = -1;
    long long m_iBasketMissionId = -1;
    SLobbyImageData m_Image;
    int m_eSubContainerType = -1;
    int m_eGameType = 0;
    std::vector<int> m_vecGameTypes;
    int m_eBetType = -1;
    int m_eFeatureType = 0;
    int m_iCurrentPlayersCount = 0;
    int m_iCurrentTablesCount = 0;
    int m_eRecommendedGameType = 0;
    long long m_iDetailsId = 0;
    long long m_iMinStake = 0;
    long long m_iMaxStake = 0;
    long long m_iAnte = 0;
    long long m_iBuyInAmount = 0;
    long long m_iBuyInPoints = 0;
    std::string m_sCurrency;
    int m_iSeatsCount = 0;
    int m_iMinPlayers = 0;
    int m_iRegistrationMethod = 0;
    int m_iNumberSelfEntries = 0;
    long long m_iStartDate = 0;   // seconds
    long long m_iLateRegDate = 0; // seconds
    int m_eStatus = -1;
    int m_eSrjType = -1;
    int m_eStartDelayType = 0;
    bool m_bRespinAvailable = false;
    std::string m_sGameName;
    std::string m_sTilesUrl;
    bool m_bWildServiceEnabled = false;
    bool m_bInsufficientBalance = false;
    // The balance check could not be made: no exchange rate is known for
    // the game's currency.
    bool m_bBalanceUnknown = false;
    bool m_bNoTickets = false;
    long long m_iTournamentMoneyBalance = 0;
    std::map<int, int> m_mapPlayerTickets;
    int m_eAction = 0; // LobbyUnitAction
    STabFiltersData m_Filters;
    int m_eLobbyContentType = -1;
    int m_eLobbyWidgetType = -1;
    SLobbyTrackabilityData m_Trackability;
    bool m_bShowLabel = false;
    std::string m_sUrlId;
    std::string m_sUrl;
};

// One widget of a lobby page.
struct SLobbyWidgetData
{
    int m_eWidgetType = -1;
    int m_ePinned = -1;
    long long m_iPosition = -1;
    std::vector<SWidgetContainerData> m_vecContainers;
    bool m_bVqsUrlEnabled = false;
    int m_eAction = 0;
    bool m_bShowAdditionalGameDetails = false;
    int m_eLobbyContentType = -1;
    std::string m_sName;
    int m_iNotificationType = -1;
};

// One lobby page: 1 home, 2 scheduled tournaments, 3 sit-and-go, 4 cash,
// 5 lottery sit-and-go, 6 fast-fold.
struct SLobbyContentData
{
    int m_eLobbyContentType = -1;
    std::vector<SLobbyWidgetData> m_vecWidgets;
    int m_eAction = 0;
};

// One entry of the lobby's navigation menu, nested to any depth.
struct SLobbyNavigationContainer
{
    long long m_iCode = 0;
    int m_eAction = 0;
    int m_eType = 0;
    SLobbyImageData m_Image;
    std::set<std::string> m_setTags;
    int m_eSubContainerType = -1;
    int m_eGameType = 0;
    std::vector<int> m_vecGameTypes;
    int m_eBetType = -1;
    int m_eFeatureType = 0;
    long long m_iPosition = -1;
    int m_eButtonLayoutType = 0;
    SLobbyTrackabilityData m_Trackability;
    std::vector<SLobbyNavigationContainer> m_vecSubContainers;
    std::string m_sUrlId;
    bool m_bIsExternal = false;
};

struct SLobbyNavigationGroup
{
    long long m_iCode = 0;
    long long m_iPosition = -1;
    int m_eAction = 0;
    std::vector<SLobbyNavigationContainer> m_vecContainers;
};

// What the lobby's menu models read.
struct SLobbyNavigationContentData
{
    std::vector<SLobbyNavigationGroup> m_vecGroups;
    int m_eAction = 0;
};
