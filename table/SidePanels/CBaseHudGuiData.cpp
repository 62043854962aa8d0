#include "table/SidePanels/CBaseHudGuiData.h"

#include <iterator>

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "table/SidePanels/CHudDecoder.h"

namespace {

constexpr int kRunStatistic = 2;

bool KalviraGameType(int type) { return type == 3 || type == 5; }

} // namespace

CBaseHudGuiData::CBaseHudGuiData(QObject* parent) : QObject(parent)
{
    connect(this, &CBaseHudGuiData::signalGameTypeClicked, this, &CBaseHudGuiData::slotGameTypeClicked);
}

void CBaseHudGuiData::InitializeGameTypeMenu()
{
    for (const int id : {1, 2, 4, 3, 5}) {
        CDropdownMenuItem item(id, CHudDecoder::GetLifetimeGameTypeText(id));
        item.SetVisible(false);
        m_GameTypesModel.append(item);
    }
}

void CBaseHudGuiData::SelectGameType(int type)
{
    SetGameTypesButtonValue(CHudDecoder::GetLifetimeGameTypeText(type));
    m_GameTypesModel.UpdateCheckedItemAndUnselectOthers(type);
}

void CBaseHudGuiData::UpdatePopupStatisticsData()
{
    const long long checked = m_GameTypesModel.GetCheckItemId();
    for (const STableHudLifetimeGuiData& record : m_LifetimeRecords) {
        if (record.m_eGameType == checked) {
            SetPopupStatisticsData(record.m_Data);
            return;
        }
    }
}

void CBaseHudGuiData::slotGameTypeClicked(int type)
{
    SelectGameType(type);
    UpdatePopupStatisticsData();
}

void CBaseHudGuiData::UpdateGameTypeMenuItemVisibility(int type)
{
    // Once shown, a game type is never shown again by this road.
    if (!m_GameTypesShown.insert(type).second)
        return;
    m_GameTypesModel.UpdateItemVisibilityByID(type, true);
}

void CBaseHudGuiData::SetHudLifetimeData(const std::vector<STableHudLifetimeGuiData>& records, bool updatePopup)
{
    if (&records != &m_LifetimeRecords)
        m_LifetimeRecords = records;
    for (const STableHudLifetimeGuiData& record : m_LifetimeRecords) {
        const bool known = !record.m_Data.m_bStatisticsUnknown || record.m_eGameType == m_eTableHudGameType;
        if (known && (m_bKalviraService || !KalviraGameType(record.m_eGameType)))
            UpdateGameTypeMenuItemVisibility(record.m_eGameType);
    }
    if (updatePopup)
        UpdatePopupStatisticsData();
}

void CBaseHudGuiData::SetServiceEnableKalvira(bool enabled)
{
    m_bKalviraService = enabled;
    if (enabled)
        return;
    m_GameTypesModel.UpdateItemVisibilityByID(3, false);
    m_GameTypesModel.UpdateItemVisibilityByID(5, false);
    if (KalviraGameType(static_cast<int>(m_GameTypesModel.GetCheckItemId()))) {
        SelectGameType(1);
        UpdatePopupStatisticsData();
    }
}

void CBaseHudGuiData::SetPopupStatisticsData(const STableHudGuiData& data)
{
    CHudTooltipStatisticsModel* groups[] = {&m_HudNamePlateStatisticsModel, &m_HudMainStatisticsModel,
                                            &m_HudFlopStatisticsModel, &m_HudTurnStatisticsModel,
                                            &m_HudRiverStatisticsModel};
    for (CHudTooltipStatisticsModel* model : groups)
        model->clear();
    SetNoServerData(data.m_bStatisticsUnknown);
    SetHandsCount(QString::fromStdString(AbbreviationAmountFormat(data.m_iHandsPlayed, 2)));
    SetHandsNeeded(data.m_iHandsNeeded);
    SetHandsNeededText(data.m_iHandsNeeded == 1 ? QStringLiteral("hud_Needed_Hand_txt")
                                                : QStringLiteral("hud_Needed_Hands_txt"));
    bool anyCategory = false;
    for (const STableHudStatisticGuiData& s : data.m_vecStatistics) {
        if (s.m_eType == kRunStatistic)
            continue;
        anyCategory |= s.m_eCategory != -1;
        CHudTooltipStatisticsItem item;
        item.SetColor(QColor(QString::fromStdString(s.m_sColor)));
        item.SetImageUrl(QUrl(s.m_sImageUrl.empty() ? CHudDecoder::DecodeHudCategoryUrl(s.m_eCategory)
                                                    : QString::fromStdString(s.m_sImageUrl)));
        item.SetName(QString::fromStdString(s.m_sName));
        item.SetShortName(QString::fromStdString(s.m_sShortName));
        item.SetCategoryName(QString::fromStdString(s.m_sCategoryName));
        const bool noValue = data.m_bStatisticsUnknown || s.m_bNoValue;
        item.SetNoValue(noValue);
        if (noValue) {
            item.SetValue(QStringLiteral("tour_na_txt"));
            item.SetCategoryName(QStringLiteral("-"));
        } else {
            item.SetValue(QString::fromStdString(s.m_sValue) + QLatin1Char('%'));
        }
        item.SetRawValue(s.m_llRawValue / 100);
        if (s.m_iGroup >= 0 && s.m_iGroup < int(std::size(groups)))
            groups[s.m_iGroup]->append(item);
    }
    SetShowNeededHands(!anyCategory && data.m_iHandsNeeded > 0);
}

void CBaseHudGuiData::SetShowNeededHands(bool v)
{
    StoreChanged(this, m_bShowNeededHands, v, &CBaseHudGuiData::signalShowNeededHandsChanged);
}
void CBaseHudGuiData::SetNoServerData(bool v)
{
    StoreChanged(this, m_bNoServerData, v, &CBaseHudGuiData::signalNoServerDataChanged);
}
void CBaseHudGuiData::SetHandsCount(const QString& v)
{
    StoreChanged(this, m_sHandsCount, v, &CBaseHudGuiData::signalHandsCountChanged);
}
void CBaseHudGuiData::SetHandsNeeded(int v)
{
    StoreChanged(this, m_iHandsNeeded, v, &CBaseHudGuiData::signalHandsNeededChanged);
}
void CBaseHudGuiData::SetHandsNeededText(const QString& v)
{
    StoreChanged(this, m_sHandsNeededText, v, &CBaseHudGuiData::signalHandsNeededTextChanged);
}
void CBaseHudGuiData::SetHeaderText(const QString& v)
{
    StoreChanged(this, m_sHeaderText, v, &CBaseHudGuiData::signalHeaderTextChanged);
}
void CBaseHudGuiData::SetGameTypesButtonValue(const QString& v)
{
    StoreChanged(this, m_sGameTypesButtonValue, v, &CBaseHudGuiData::signalGameTypesButtonValueChanged);
}
