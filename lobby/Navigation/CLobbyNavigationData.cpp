#include "lobby/Navigation/CLobbyNavigationData.h"

CLobbyNavigationData::CLobbyNavigationData(QObject* parent) : QObject(parent)
{
    connect(this, &CLobbyNavigationData::signalBackButtonClicked, this, &CLobbyNavigationData::slotBackButtonClicked);
}

void CLobbyNavigationData::HandleSwitchLobbyModuleEvent(EPokerModules module, const TNavigationParams& params)
{
    const auto main = params.find("bMainNavigation");
    const bool mainNavigation = main != params.end() && main->second == "true";
    if (module == EPM_HOME || mainNavigation)
        m_Stack.clear();
    const bool same = !m_Stack.empty() && m_Stack.back() && !m_Stack.back()->IsDifferentData(module, params);
    if (!same)
        m_Stack.push_back(CreateBackNavigationItem(module, params));
    UpdateShowBackButton();
}

CLobbyNavigationData::TEntry CLobbyNavigationData::CreateBackNavigationItem(EPokerModules module,
                                                                            const TNavigationParams& params)
{
    switch (module) {
    case EPM_GAMES: return TEntry(new CBackNavigationGamesTab(module));
    case EPM_LEADERBOARDS: return TEntry(new CBackNavigationLeaderBoards(module));
    case EPM_MISSIONS: return TEntry(new CBackNavigationMissions(module));
    case EPM_SETTINGS: return TEntry(new CBackNavigationSettings(module, params));
    default: return TEntry(new CBackNavigationBase(module));
    }
}

void CLobbyNavigationData::UpdateShowBackButton()
{
    bool show = false;
    if (m_Stack.size() > 1) {
        show = true;
    } else if (m_Stack.size() == 1 && m_Stack.front() && m_Stack.front()->GetModuleId() == EPM_GAMES) {
        const auto* games = dynamic_cast<const CBackNavigationGamesTab*>(m_Stack.front().get());
        show = games && games->GetViewsCount() > 1;
    }
    SetShowBackButton(show);
}

CLobbyNavigationData::TEntry CLobbyNavigationData::GetCurrentBackModule() const
{
    return m_Stack.empty() ? TEntry() : m_Stack.back();
}

void CLobbyNavigationData::SetShowBackButton(bool show)
{
    if (m_bShowBackButton == show)
        return;
    m_bShowBackButton = show;
    emit signalShowBackButtonChanged();
}

void CLobbyNavigationData::slotBackButtonClicked()
{
    if (m_Stack.empty())
        return;
    if (!HandleCurrentModuleNavigation(m_Stack.back()))
        return;
    m_Stack.pop_back();
    if (!m_Stack.empty() && m_Stack.back())
        HandlePreviousModuleNavigation(m_Stack.back());
}

bool CLobbyNavigationData::HandleCurrentModuleNavigation(const TEntry& entry)
{
    if (!entry || entry->GetModuleId() != EPM_GAMES)
        return true;
    auto* games = dynamic_cast<CBackNavigationGamesTab*>(entry.get());
    if (!games || games->GetViewsCount() <= 1)
        return true;
    games->RemoveViewData();
    HandleDefaultBackNavigation(entry);
    UpdateShowBackButton();
    return false;
}

void CLobbyNavigationData::HandlePreviousModuleNavigation(const TEntry& entry)
{
    if (!entry)
        return;
    if (entry->GetModuleId() == EPM_MISSIONS && HandleMissionsBackNavigation(entry))
        return;
    HandleDefaultBackNavigation(entry);
}

bool CLobbyNavigationData::HandleMissionsBackNavigation(const TEntry& entry)
{
    const auto* missions = dynamic_cast<const CBackNavigationMissions*>(entry.get());
    if (!missions)
        return false;
    const SMissionPromoDataId id = missions->GetPromoDataId();
    if (id.m_eType == -1)
        return false;
    emit signalRequestNavigateMission(id.m_eType, QString::fromStdString(id.m_sGroupTag), id.m_iWebSegmentId,
                                      QVariant::fromValue<qlonglong>(id.m_llMissionCode),
                                      QVariant::fromValue<qlonglong>(id.m_llBasketCode));
    return true;
}

void CLobbyNavigationData::HandleDefaultBackNavigation(const TEntry& entry)
{
    if (!entry)
        return;
    QVariantMap params;
    for (const auto& [key, value] : entry->GetMapParams())
        params.insert(QString::fromStdString(key), QString::fromStdString(value));
    emit signalNavigatedLobbyTo(int(entry->GetModuleId()), entry->GetSubModule(), params);
}
