#include "table/Layout/CTableLayoutData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "lobby/SharedQml/StoreChanged.h"

CTableLayoutData::CTableLayoutData(QObject* parent) : CBaseTableLayoutData(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bCustomPanicButtonActive = config->GetValueAsBool("custom.panic.button.enabled", false);
    m_bRegulationSessionTimerActive = config->GetValueAsBool("regulation.session.timer.table", false);
    m_bDateAndTimeActive = config->GetValueAsBool("show.date.and.time.on.table", false);
    connect(&m_RegulationsData, &CRegulationsData::signalRegulationIconClicked, this,
            &CTableLayoutData::signalRegulationIconClicked);
    connect(&m_RegulationsData, &CRegulationsData::signalBlockPlayingClicked, this,
            &CTableLayoutData::signalBlockPlayingClicked);
    connect(&m_TableThemesEditorData, &CTableThemesEditorData::signalThemesMoreSettingsClicked, this,
            &CTableLayoutData::signalThemesMoreSettingsClicked);
    connect(&m_TableThemesEditorData, &CBaseTableThemesEditorData::signalSendTrackabilityEvent, this,
            &CTableLayoutData::signalSendTrackabilityEvent);
    connect(&m_TableThemesEditorData, &CBaseTableThemesEditorData::signalThemeButtonClicked, this,
            &CTableLayoutData::signalThemeButtonClicked);
}

void CTableLayoutData::SetIsFavorites(bool v)
{
    m_bIsFavorites = v;
    SetFavoriteImage(QUrl(v ? QStringLiteral("qrc:/Images/Common/add_fav_icon_full")
                            : QStringLiteral("qrc:/Images/Common/add_fav_icon")));
    emit signalIsFavoritesChanged();
}

void CTableLayoutData::SetConnectedTime(const QString& v)
{
    if (m_bRegulationSessionTimerActive)
        StoreAlways(this, m_sConnectedTime, v, &CTableLayoutData::signalConnectedTimeChanged);
}

void CTableLayoutData::HandleUpdateFinalTableTheme(bool bShowFinalTableTheme, bool bHasFinalTableThemeEditor)
{
    SetFinalTableThemeActive(true);
    SetShowFinalTableTheme(bShowFinalTableTheme);
    m_TableThemesEditorData.SetShowFInalTableTheme(bShowFinalTableTheme);
    m_TableThemesEditorData.SetHasFinalTableThemeEditor(bHasFinalTableThemeEditor);
}

void CTableLayoutData::SetRegulationType(int eRegulation, bool bTable)
{
    m_RegulationsData.SetRegulationType(eRegulation, bTable, false);
}

void CTableLayoutData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    m_CustomRegulationData.SetRegulationURLs(urls);
    m_TableCustomRegulationInfoData.SetRegulationURLs(urls);
    m_RegulationsData.SetRegulationURLs(urls);
}

void CTableLayoutData::SetItalianRegulationInfoTooltipText(const QString& text)
{
    m_RegulationsData.SetItalianRegulationInfoTooltipText(text);
}

void CTableLayoutData::SetTableThemeEditorData(const STableThemeEditorTableData& data)
{
    m_TableThemesEditorData.SetTableThemeEditorData(data);
}

void CTableLayoutData::SetUVOColors(const TUVOColors& colors)
{
    m_TableThemesEditorData.SetUVOColors(colors);
}

void CTableLayoutData::SetApplyingNotChangedTheme(int eTableType, const STableThemeEditorSettingsData& settings)
{
    m_TableThemesEditorData.SetApplyingNotChangedTheme(eTableType, settings);
}

void CTableLayoutData::SetTableThemeType(int eTableTheme)
{
    m_TableThemesEditorData.SetTableThemeType(eTableTheme);
}

void CTableLayoutData::SetUpdateToMysteryBountyTheme(bool v)
{
    m_TableThemesEditorData.SetUpdateToMysteryBountyTheme(v);
}

void CTableLayoutData::AddThemesForTableType(std::vector<STableTheme> themes)
{
    m_TableThemesEditorData.AddThemesForTableType(std::move(themes));
}

QString CTableLayoutData::GetTableThemeByIndex(int row) const
{
    return m_TableThemesEditorData.GetTableThemeByIndex(row);
}

int CTableLayoutData::GetThemeTypeByIndex(int row) const
{
    return m_TableThemesEditorData.GetThemeTypeByIndex(row);
}

void CTableLayoutData::SetTableThemeUrl(const QUrl& v)
{
    StoreChanged(this, m_tableThemeUrl, v, &CTableLayoutData::signalTableThemeUrlChanged);
}
void CTableLayoutData::SetTableImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uTableImageUrl, v, &CTableLayoutData::signalTableImageUrlChanged);
}
void CTableLayoutData::SetFavoriteImage(const QUrl& v)
{
    StoreChanged(this, m_favoriteImageUrl, v, &CTableLayoutData::signalFavoritsImageChanged);
}
void CTableLayoutData::SetActiveFavButton(bool v)
{
    StoreChanged(this, m_bActive, v, &CTableLayoutData::signalActiveFavButtonChanged);
}
void CTableLayoutData::SetHeaderText(const QString& v)
{
    StoreChanged(this, m_sHeaderText, v, &CTableLayoutData::signalHeaderTextChanged);
}
void CTableLayoutData::SetMultiTableAlert(bool v)
{
    StoreChanged(this, m_bMultiTableAlert, v, &CTableLayoutData::signalMultiTableAlertChanged);
}
void CTableLayoutData::SetActivePositionerButtons(bool v)
{
    StoreChanged(this, m_bActivePositionerButtons, v, &CTableLayoutData::signalActivePositionerButtonsChanged);
}
void CTableLayoutData::SetPanicButtonActive(bool v)
{
    StoreChanged(this, m_bPanicButtonActive, v, &CTableLayoutData::signalPanicButtonActiveChanged);
}
void CTableLayoutData::SetCustomPanicButtonActive(bool v)
{
    StoreChanged(this, m_bCustomPanicButtonActive, v, &CTableLayoutData::signalCustomPanicButtonActiveChanged);
}
void CTableLayoutData::SetShowKalviraTheme(bool v)
{
    StoreChanged(this, m_bShowKalviraTheme, v, &CTableLayoutData::signalShowKalviraThemeChanged);
}
void CTableLayoutData::SetCustomKalviraTheme(bool v)
{
    StoreChanged(this, m_bCustomKalviraTheme, v, &CTableLayoutData::signalCustomKalviraThemeChanged);
}
void CTableLayoutData::SetKalviraThemeUrl(const QUrl& v)
{
    StoreChanged(this, m_kalviraThemeUrl, v, &CTableLayoutData::signalKalviraThemeUrlChanged);
}
void CTableLayoutData::SetKalviraImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uKalviraImageUrl, v, &CTableLayoutData::signalKalviraImageUrlChanged);
}
void CTableLayoutData::SetRGButtonActive(bool v)
{
    StoreChanged(this, m_bRGButtonActive, v, &CTableLayoutData::signalRGButtonActiveChanged);
}
void CTableLayoutData::SetRGURL(const QString& v)
{
    StoreChanged(this, m_sRGURL, v, &CTableLayoutData::signalRGURLChanged);
}
void CTableLayoutData::SetRegulationSessionTimerActive(bool v)
{
    StoreChanged(this, m_bRegulationSessionTimerActive, v, &CTableLayoutData::signalRegulationSessionTimerActiveChanged);
}
void CTableLayoutData::SetDateAndTimeActive(bool v)
{
    StoreChanged(this, m_bDateAndTimeActive, v, &CTableLayoutData::signalDateAndTimeActiveChanged);
}
void CTableLayoutData::SetDateAndTime(const QString& v)
{
    StoreChanged(this, m_sDateAndTime, v, &CTableLayoutData::signalDateAndTimeChanged);
}
void CTableLayoutData::SetShowFeltsTutorialNewFeature(bool v)
{
    StoreChanged(this, m_bShowFeltsTutorialNewFeature, v, &CTableLayoutData::signalShowFeltsTutorialNewFeatureChanged);
}
void CTableLayoutData::SetFinalTableThemeActive(bool v)
{
    StoreChanged(this, m_bFinalTableThemeActive, v, &CTableLayoutData::signalFinalTableThemeActiveChanged);
}
void CTableLayoutData::SetShowFinalTableTheme(bool v)
{
    StoreChanged(this, m_bShowFinalTableTheme, v, &CTableLayoutData::signalShowFinalTableThemeChanged);
}
void CTableLayoutData::SetShowTableThemesMenuOnTable(bool v)
{
    StoreChanged(this, m_bShowTableThemesMenuOnTable, v, &CTableLayoutData::signalShowTableThemesMenuOnTableChanged);
}
