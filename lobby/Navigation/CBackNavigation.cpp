#include "lobby/Navigation/CBackNavigation.h"

#include "PokerCommon/Helpers/StringHelpers.h"

namespace {

std::string Param(const TNavigationParams& params, const char* key)
{
    const auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

} // namespace

void CBackNavigationGamesTab::AddViewData(int view, const TNavigationParams& params)
{
    m_Views.push_back({view, Param(params, "sOnClickData"), Param(params, "sTrackingData")});
}

void CBackNavigationGamesTab::RemoveViewData()
{
    if (!m_Views.empty())
        m_Views.pop_back();
}

TNavigationParams CBackNavigationGamesTab::GetMapParams() const
{
    const SView top = m_Views.empty() ? SView() : m_Views.back();
    return {{"sOnClickData", top.clickData}, {"sTrackingData", top.trackingData}};
}

bool CBackNavigationGamesTab::IsDifferentData(EPokerModules module, const TNavigationParams& params) const
{
    const SView top = m_Views.empty() ? SView() : m_Views.back();
    const std::string subModule = Param(params, "iSubModule");
    const int view = subModule.empty() ? -1 : StringToInt(subModule);
    return module != GetModuleId() || view != top.view || Param(params, "sOnClickData") != top.clickData ||
           Param(params, "sTrackingData") != top.trackingData;
}
