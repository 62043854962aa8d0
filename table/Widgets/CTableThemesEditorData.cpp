#include "table/Widgets/CTableThemesEditorData.h"

#include "lobby/SharedQml/StoreChanged.h"

CTableThemesEditorData::CTableThemesEditorData(QObject* parent) : CBaseTableThemesEditorData(parent)
{
    connect(this, &CTableThemesEditorData::signalThemesSettingsClicked, this,
            &CTableThemesEditorData::slotMoreSettingsClicked);
}

void CTableThemesEditorData::SetTableThemeEditorData(const STableThemeEditorTableData& data)
{
    // The table type takes no part: a record differing only there is ignored.
    const STableThemeEditorTableData& old = m_TableData;
    if (data.m_iBackground == old.m_iBackground && data.m_iPattern == old.m_iPattern && data.m_iFelt == old.m_iFelt &&
        data.m_bIsEditor == old.m_bIsEditor && data.m_sTheme == old.m_sTheme &&
        data.m_bShowOnlyThemes == old.m_bShowOnlyThemes)
        return;
    m_TableData = data;
    SetShowOnlyThemes(data.m_bShowOnlyThemes);
    UpdateFeltsDropdownItemChecked(data.m_iFelt);
    UpdateBackgroundsDropdownItemChecked(data.m_iBackground);
    UpdatePatternsDropdownItemChecked(data.m_iPattern);
    UpdateThemeType();
    UpdateTableThemeCurrentIndex();
}

void CTableThemesEditorData::SetApplyingNotChangedTheme(int eTableType, const STableThemeEditorSettingsData& settings)
{
    if (eTableType == m_TableData.m_eTableType)
        SetDataToUI(settings);
}

void CTableThemesEditorData::SetDataToUI(const STableThemeEditorSettingsData& settings)
{
    UpdateFeltsDropdownItemChecked(settings.felt);
    UpdateBackgroundsDropdownItemChecked(settings.background);
    UpdatePatternsDropdownItemChecked(settings.pattern);
}

void CTableThemesEditorData::AddThemesForTableType(std::vector<STableTheme> themes)
{
    GetTableThemesModel()->clear();
    SetTableThemeCurrentIndex(-1);
    CBaseTableThemesEditorData::AddThemesForTableType(std::move(themes));
    SetTableThemesMenuActive(GetTableThemesModel()->size() >= 2);
    UpdateTableThemeCurrentIndex();
}

void CTableThemesEditorData::UpdateTableThemeCurrentIndex()
{
    const int size = GetTableThemesModel()->size();
    if (m_TableData.m_bIsEditor) {
        for (int row = 0; row < size; ++row)
            if (GetThemeTypeByIndex(row) == 0) {
                SetTableThemeCurrentIndex(row);
                return;
            }
    } else if (!m_TableData.m_sTheme.empty()) {
        const QString name = QString::fromStdString(m_TableData.m_sTheme);
        for (int row = 0; row < size; ++row)
            if (GetTableThemeByIndex(row) == name) {
                SetTableThemeCurrentIndex(row);
                return;
            }
    } else {
        SetTableThemeCurrentIndex(size - 1);
    }
}

void CTableThemesEditorData::SetShowFInalTableTheme(bool bShow)
{
    m_bShowFinalTableTheme = bShow;
    UpdateThemeType();
}

void CTableThemesEditorData::UpdateThemeType()
{
    SetTableThemeEditorActive(m_TableData.m_bIsEditor && !m_bShowFinalTableTheme && m_TableData.m_eTableType != -1);
}

void CTableThemesEditorData::slotMoreSettingsClicked()
{
    STableThemeEditorSettingsData settings;
    settings.background = GetBackgroundsDropdownModel()->GetCheckItemId();
    settings.pattern = GetPatternsDropdownModel()->GetCheckItemId();
    settings.felt = GetFeltsDropdownModel()->GetCheckItemId();
    emit signalThemesMoreSettingsClicked(
        m_TableData.m_eTableType,
        QString::fromStdString(CTableThemesEditorDecoder::GetTableThemesEditorSettingsValue(settings)));
    SendTrackabilityEvent(kTrackMoreSettings);
}

void CTableThemesEditorData::ProcessFeltsDropdownItemClicked(QVariant id)
{
    CBaseTableThemesEditorData::ProcessFeltsDropdownItemClicked(id);
    SendTrackabilityEvent(kTrackMenuItem);
}

void CTableThemesEditorData::ProcessPatternsDropdownItemClicked(QVariant id)
{
    CBaseTableThemesEditorData::ProcessPatternsDropdownItemClicked(id);
    SendTrackabilityEvent(kTrackMenuItem);
}

void CTableThemesEditorData::ProcessBackgroundsDropdownItemClicked(QVariant id)
{
    CBaseTableThemesEditorData::ProcessBackgroundsDropdownItemClicked(id);
    SendTrackabilityEvent(kTrackMenuItem);
}

void CTableThemesEditorData::SetTableThemeEditorActive(bool v)
{
    StoreChanged(this, m_bEditorActive, v, &CTableThemesEditorData::signalTableThemeEditorActiveChanged);
}
void CTableThemesEditorData::SetFinalTableThemeChecked(bool v)
{
    StoreChanged(this, m_bFinalTableThemeChecked, v, &CTableThemesEditorData::signalFinalTableThemeCheckedChanged);
}
void CTableThemesEditorData::SetHasFinalTableThemeEditor(bool v)
{
    StoreChanged(this, m_bHasFinalTableThemeEditor, v, &CTableThemesEditorData::signalHasFinalTableThemeEditorChanged);
}
void CTableThemesEditorData::SetTableThemesMenuActive(bool v)
{
    StoreChanged(this, m_bThemesMenuActive, v, &CTableThemesEditorData::signalTableThemesMenuActiveChanged);
}
void CTableThemesEditorData::SetShowOnlyThemes(bool v)
{
    StoreChanged(this, m_bShowOnlyThemes, v, &CTableThemesEditorData::signalShowOnlyThemesChanged);
}
