#pragma once

#include "PokerCommon/Records/LobbyContentRecords.h"
#include "PokerCommon/Records/LobbyFilterRecords.h"

#include <map>
#include <vector>

class CPokerDataHolder;
namespace com::corvalde::poker::protocols::generated {
class LobbyContentEvent;
class LobbyWidget;
class WidgetContainer;
class LobbyViewFiltersEvent;
class FilterData;
class NavigationContentEvent;
class NavigationGroup;
class NavigationContainer;
}

// The lobby publisher's content kept by the store: the widgets of each
// lobby page, each page's view filters, and the navigation menu. Records are
// keyed by their code (or type, for widgets); an action 2 removes the keyed
// entry, 1 and 4 on an event first clear what it carries, and anything else
// merges field by field. A value member of the store; callers hold the
// store's guard.
class CLobbyContentData
{
public:
    explicit CLobbyContentData(CPokerDataHolder& store) : m_Store(store) {}
    CLobbyContentData(const CLobbyContentData&) = delete;
    CLobbyContentData& operator=(const CLobbyContentData&) = delete;

    // ---- pages and widgets ----
    // The event's page, or -1 when it names none.
    int ParseLobbyContentEvent(const com::corvalde::poker::protocols::generated::LobbyContentEvent* event);
    // A copy of the page with widgets and containers sorted by position;
    // false (out untouched) for a page never received.
    bool ReadLobbyContentType(int type, SLobbyContentData& out, bool updateBuyIns);
    void ClearLobbyContentType(int type) { m_mapLobbyContent.erase(type); }
    int GetActiveSubscriptionType() const { return m_eActiveSubscriptionType; }
    void SetActiveSubscriptionType(int type) { m_eActiveSubscriptionType = type; }
    // Whether the player's real balance covers the container's buy-in; a
    // game in a currency without a known rate is marked as unknown.
    void UpdateAffordability(SWidgetContainerData& container) const;
    static int GetFeatureTrackabilityAction(int page, int containerType, int recommendedGameType);

    // ---- view filters ----
    void ParseLobbyViewFiltersEvent(const com::corvalde::poker::protocols::generated::LobbyViewFiltersEvent* event);
    // Copies the page's filters into `out`; unknown pages leave it as it is.
    void GetFiltersByLobbyType(int type, STabFiltersData& out) const;
    void ClearLobbyViewFilters() { m_mapLobbyViewFilters.clear(); }
    static int GetFilterType(int protocolFilterType);

    // ---- navigation ----
    void ParseLobbyNavigationContent(const com::corvalde::poker::protocols::generated::NavigationContentEvent* event);
    // The sorted groups, followed by the locally configured menu groups.
    void ReadLobbyNavigationContent(SLobbyNavigationContentData& out) const;

private:
    void ParseLobbyWidgetData(const com::corvalde::poker::protocols::generated::LobbyWidget& widget,
                              SLobbyWidgetData& data);
    void ParseWidgetContainerData(const com::corvalde::poker::protocols::generated::WidgetContainer& container,
                                  SWidgetContainerData& data);
    static bool IsRGTypeChanged(const com::corvalde::poker::protocols::generated::WidgetContainer& container,
                                const SWidgetContainerData& data);
    bool UpdateWidgetViewFilters(const SWidgetContainerData& container, STabFiltersData& filters) const;
    void HandleWidgetTrackingData(SWidgetContainerData& data) const;
    void ParseGamesFiltersData(const com::corvalde::poker::protocols::generated::FilterData& filter,
                               STabFiltersData& set, int subContainer) const;
    static void ParseNavigationGroupData(const com::corvalde::poker::protocols::generated::NavigationGroup& group,
                                         SLobbyNavigationGroup& data);
    static void ParseNavigationContainers(const com::corvalde::poker::protocols::generated::NavigationContainer& container,
                                          std::vector<SLobbyNavigationContainer>& list);
    static void ParseNavigationContainerData(
        const com::corvalde::poker::protocols::generated::NavigationContainer& container,
        SLobbyNavigationContainer& data);

    CPokerDataHolder& m_Store;
    std::map<int, SLobbyContentData> m_mapLobbyContent;
    std::map<int, STabFiltersData> m_mapLobbyViewFilters;
    int m_eActiveSubscriptionType = -1;
    std::vector<SLobbyNavigationGroup> m_vecNavigationGroups;
    int m_eNavigationAction = 0;
};
