#pragma once
// Back-navigation entries of the redesigned lobby: one per visited lobby
// module, with what that module needs to restore its state.
#include <map>
#include <string>
#include <vector>

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Records/SMissionPromoDataId.h"

using TNavigationParams = std::map<std::string, std::string>;

class CBackNavigationBase
{
public:
    explicit CBackNavigationBase(EPokerModules module) : m_eModule(module) {}
    virtual ~CBackNavigationBase() = default;

    EPokerModules GetModuleId() const { return m_eModule; }
    virtual int GetSubModule() const { return -1; }
    virtual TNavigationParams GetMapParams() const { return {}; }
    // Whether a visit of module with these parameters is a new entry.
    virtual bool IsDifferentData(EPokerModules module, const TNavigationParams& params) const
    {
        return module != m_eModule;
    }

private:
    EPokerModules m_eModule;
};

// The games tab keeps a stack of its views (view number, click and tracking data).
class CBackNavigationGamesTab : public CBackNavigationBase
{
public:
    struct SView
    {
        int view = -1;
        std::string clickData;
        std::string trackingData;
    };

    explicit CBackNavigationGamesTab(EPokerModules module = EPM_GAMES) : CBackNavigationBase(module) {}

    // params: "sOnClickData" and "sTrackingData".
    void AddViewData(int view, const TNavigationParams& params);
    void RemoveViewData();
    int GetViewsCount() const { return int(m_Views.size()); }

    int GetSubModule() const override { return m_Views.empty() ? -1 : m_Views.back().view; }
    TNavigationParams GetMapParams() const override;
    bool IsDifferentData(EPokerModules module, const TNavigationParams& params) const override;

private:
    std::vector<SView> m_Views;
};

class CBackNavigationLeaderBoards : public CBackNavigationBase
{
public:
    explicit CBackNavigationLeaderBoards(EPokerModules module = EPM_LEADERBOARDS) : CBackNavigationBase(module) {}
    void SetLeaderboardCode(long long code) { m_llLeaderboardCode = code; }
    TNavigationParams GetMapParams() const override
    {
        return {{"llLeaderboardCode", std::to_string(m_llLeaderboardCode)}};
    }

private:
    long long m_llLeaderboardCode = -1;
};

class CBackNavigationMissions : public CBackNavigationBase
{
public:
    explicit CBackNavigationMissions(EPokerModules module = EPM_MISSIONS) : CBackNavigationBase(module) {}
    void SetPromoDataId(const SMissionPromoDataId& id) { m_PromoDataId = id; }
    SMissionPromoDataId GetPromoDataId() const { return m_PromoDataId; }

private:
    SMissionPromoDataId m_PromoDataId;
};

class CBackNavigationSettings : public CBackNavigationBase
{
public:
    CBackNavigationSettings(EPokerModules module, TNavigationParams params)
        : CBackNavigationBase(module), m_Params(std::move(params))
    {
    }
    void SetSubModule(int subModule) { m_iSubModule = subModule; }
    int GetSubModule() const override { return m_iSubModule; }
    TNavigationParams GetMapParams() const override { return m_Params; }

private:
    TNavigationParams m_Params;
    int m_iSubModule = -1;
};
