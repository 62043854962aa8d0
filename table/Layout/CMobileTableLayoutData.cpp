#include "table/Layout/CMobileTableLayoutData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "lobby/SharedQml/StoreChanged.h"

CMobileTableLayoutData::CMobileTableLayoutData(QObject* parent) : CBaseTableLayoutData(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bClientVersionVisible = config->GetValueAsBool("client.version.visible", false);
    m_bRegulationSessionTimerActive = config->GetValueAsBool("regulation.session.timer.table", false);
    m_bTableRegulationOverOvalVisible = config->GetValueAsBool("table.regulation.over.oval.visible", false);
    connect(&m_RegulationsData, &CRegulationsData::signalRegulationIconClicked, this,
            &CMobileTableLayoutData::signalRegulationIconClicked);
}

void CMobileTableLayoutData::SetRegulationType(int eRegulation, bool bTable)
{
    m_RegulationsData.SetRegulationType(eRegulation, bTable, false);
}

void CMobileTableLayoutData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    m_CustomRegulationData.SetRegulationURLs(urls);
    m_RegulationsData.SetRegulationURLs(urls);
}

void CMobileTableLayoutData::SetItalianRegulationInfoTooltipText(const QString& text)
{
    m_RegulationsData.SetItalianRegulationInfoTooltipText(text);
}

void CMobileTableLayoutData::SetHeaderTableName(const QString& v)
{
    StoreAlways(this, m_sHeaderTableName, v, &CMobileTableLayoutData::signalHeaderTableNameChanged);
}
void CMobileTableLayoutData::SetHeaderMoreInfo(const QString& v)
{
    StoreAlways(this, m_sHeaderMoreInfo, v, &CMobileTableLayoutData::signalHeaderMoreInfoChanged);
}
void CMobileTableLayoutData::SetTimeText(const QString& v)
{
    StoreAlways(this, m_sTimeText, v, &CMobileTableLayoutData::signalTimeTextChanged);
}
void CMobileTableLayoutData::SetVersionText(const QString& v)
{
    StoreAlways(this, m_sVersionText, v, &CMobileTableLayoutData::signalVersionTextChanged);
}
void CMobileTableLayoutData::SetMaxPlayers(int v)
{
    StoreChanged(this, m_iMaxPlayers, int32_t(v), &CMobileTableLayoutData::signalMaxPlayersChanged);
}
void CMobileTableLayoutData::SetZEMRAKalvira(bool v)
{
    StoreChanged(this, m_bZEMRAKalvira, v, &CMobileTableLayoutData::signalZEMRAKalviraChanged);
}
void CMobileTableLayoutData::SetShowKalviraTheme(bool v)
{
    StoreChanged(this, m_bShowKalviraTheme, v, &CMobileTableLayoutData::signalShowKalviraThemeChanged);
}
void CMobileTableLayoutData::SetCustomKalviraTheme(bool v)
{
    StoreChanged(this, m_bCustomKalviraTheme, v, &CMobileTableLayoutData::signalCustomKalviraThemeChanged);
}
void CMobileTableLayoutData::SetKalviraThemeUrl(const QUrl& v)
{
    StoreChanged(this, m_kalviraThemeUrl, v, &CMobileTableLayoutData::signalKalviraThemeUrlChanged);
}
void CMobileTableLayoutData::SetLandscapeKalviraThemeUrl(const QUrl& v)
{
    StoreChanged(this, m_landscapeKalviraThemeUrl, v, &CMobileTableLayoutData::signalLandscapeKalviraThemeUrlChanged);
}
void CMobileTableLayoutData::SetKalviraImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uKalviraImageUrl, v, &CMobileTableLayoutData::signalKalviraImageUrlChanged);
}
void CMobileTableLayoutData::SetLandscapeKalviraImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uLandscapeKalviraImageUrl, v, &CMobileTableLayoutData::signalLandscapeKalviraImageUrlChanged);
}
void CMobileTableLayoutData::SetLandscapeThemeUrl(const QUrl& v)
{
    StoreChanged(this, m_uLandscapeThemeUrl, v, &CMobileTableLayoutData::signalLandscapeThemeUrlChanged);
}
void CMobileTableLayoutData::SetLandscapeImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uLandscapeImageUrl, v, &CMobileTableLayoutData::signalLandscapeImageUrlChanged);
}
void CMobileTableLayoutData::SetPortraitThemeUrl(const QUrl& v)
{
    StoreChanged(this, m_uPortraitThemeUrl, v, &CMobileTableLayoutData::signalPortraitThemeUrlChanged);
}
void CMobileTableLayoutData::SetPortraitImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uPortraitImageUrl, v, &CMobileTableLayoutData::signalPortraitImageUrlChanged);
}
void CMobileTableLayoutData::SetConnectedTime(const QString& v)
{
    if (m_bRegulationSessionTimerActive)
        StoreAlways(this, m_sConnectedTime, v, &CMobileTableLayoutData::signalConnectedTimeChanged);
}
void CMobileTableLayoutData::SetRegulationSessionTimerActive(bool v)
{
    StoreChanged(this, m_bRegulationSessionTimerActive, v,
                 &CMobileTableLayoutData::signalRegulationSessionTimerActiveChanged);
}
void CMobileTableLayoutData::SetTableRegulationOverOvalVisible(bool v)
{
    StoreChanged(this, m_bTableRegulationOverOvalVisible, v,
                 &CMobileTableLayoutData::signalTableRegulationOverOvalVisibleChanged);
}
void CMobileTableLayoutData::SetShowFinalTableTheme(bool v)
{
    StoreChanged(this, m_bShowFinalTableTheme, v, &CMobileTableLayoutData::signalShowFinalTableThemeChanged);
}
