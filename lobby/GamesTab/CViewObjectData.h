#pragma once

#include "PokerCommon/Records/EGamesTabs.h"
#include "notifications/LobbyContainers/EContainerType.h"

#include <string>

// The view's selected grid row.
struct SSelectedItem
{
    std::string m_sRequestId;
    long long m_llCode = 0;
    bool m_bSideEvent = false;
};

// The filter the server applies to the view's pushes.
struct SSeverFilter
{
    int m_iSubscriptionType = 1;
    EContainerType m_eContainerType = ECT_LOBBY_CONTAINERS;
    bool m_bFunMode = false;
    std::string m_sServerClientFilter;
    std::string m_sRequestId;
    std::string m_sSecondRequestId;
};

// A games-tab view as the data store keeps it: which view it is, its server
// filter and the row selected in it.
class CViewObjectData
{
public:
    CViewObjectData(EGamesTabsView view, EContainerType containerType) : m_eViewId(view)
    {
        m_ServerFilter.m_eContainerType = containerType;
    }
    virtual ~CViewObjectData() = default;

    EGamesTabsView GetViewObjectId() const { return m_eViewId; }
    bool IsCashTableContainersView() const
    {
        switch (int(m_eViewId)) {
        case 0: case 1: case 9: case 12: case 15: case 16: case 100:
            return true;
        default:
            return false;
        }
    }
    const SSeverFilter& GetServerFilter() const { return m_ServerFilter; }
    void GetSelectedItem(SSelectedItem& item) const { item = m_SelectedItem; }
    void SetSelectedItem(const std::string& requestId, long long code)
    {
        m_SelectedItem.m_sRequestId = requestId;
        m_SelectedItem.m_llCode = code;
    }

private:
    EGamesTabsView m_eViewId;
    SSeverFilter m_ServerFilter;
    SSelectedItem m_SelectedItem;
};
