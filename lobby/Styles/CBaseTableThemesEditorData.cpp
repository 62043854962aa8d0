#include "lobby/Styles/CBaseTableThemesEditorData.h"

#include <algorithm>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "lobby/Styles/CTableStyleDecoder.h"
#include "lobby/Styles/CTableThemesEditorDecoder.h"

using E = CBaseTableThemesEditorData;

CBaseTableThemesEditorData::CBaseTableThemesEditorData(QObject* parent) : QObject(parent)
{
    connect(this, &E::signalFeltsDropdownItemClicked, this, &E::slotFeltsDropdownItemClicked);
    connect(this, &E::signalPatternsDropdownItemClicked, this, &E::slotPatternsDropdownItemClicked);
    connect(this, &E::signalBackgroundsDropdownItemClicked, this, &E::slotBackgroundsDropdownItemClicked);
    connect(this, &E::signalMoveTableThemeCurrentIndex, this, &E::slotMoveTableThemeCurrentIndex);
    connect(this, &E::signalIncrementTableThemeCurrentIndex, this, &E::slotIncrementTableThemeCurrentIndex);
    connect(this, &E::signalDecrementTableThemeCurrentIndex, this, &E::slotDecrementTableThemeCurrentIndex);

    for (int id = 1; id <= 12; ++id) {
        CThemesEditorMenuItem pattern;
        pattern.SetId(id);
        pattern.SetImageUrl(QUrl(CTableThemesEditorDecoder::GetPatternImageSettings(id)));
        m_Patterns.append(pattern);
    }
    FillColorMenu(m_Backgrounds, "dl.ui.color.table.themes.editor.background.color.count", false);
    FillColorMenu(m_Felts, "dl.ui.color.table.themes.editor.felt.color.count", true);
}

void E::FillColorMenu(CThemesEditorMenuDataModel& model, const char* countKey, bool felts)
{
    const int count = HelpersConfig()->GetValueAsInt(countKey, -1);
    for (int id = 1; id <= count; ++id) {
        CThemesEditorMenuItem item;
        item.SetId(id);
        item.SetColor(ParseColor(felts ? DecodeFeltColor(id) : DecodeBackgroundColor(id)));
        model.append(item);
    }
}

QColor E::ParseColor(const std::string& text) const
{
    return QColor::fromString(QString::fromStdString(text));
}

std::string E::GetColorById(const std::string& id) const
{
    const auto it = m_UVOColors.find(id);
    if (it != m_UVOColors.end())
        return it->second.m_sColor;
    return id.empty() ? std::string() : HelpersConfig()->GetValue(id);
}

std::string E::DecodeFeltColor(int id) const
{
    return GetColorById(CTableThemesEditorDecoder::GetFeltColorId(id));
}

std::string E::DecodeBackgroundColor(int id) const
{
    return GetColorById(CTableThemesEditorDecoder::GetBackgroundColorId(id));
}

void E::SetBackgroundColor(const QColor& color) { StoreChanged(this, m_BackgroundColor, color, &E::signalBackgroundColorChanged); }
void E::SetFeltColor(const QColor& color) { StoreChanged(this, m_FeltColor, color, &E::signalFeltColorChanged); }
void E::SetPatternImage(const QUrl& url) { StoreChanged(this, m_PatternImage, url, &E::signalPatternImageChanged); }
void E::SetPatternImageMenu(const QUrl& url) { StoreChanged(this, m_PatternImageMenu, url, &E::signalPatternImageMenuChanged); }
void E::SetTableThemesModelSize(int size) { StoreChanged(this, m_iTableThemesModelSize, size, &E::signalTableThemesModelSizeChanged); }
void E::SetTableThemeCurrentIndex(int index) { StoreChanged(this, m_iTableThemeCurrentIndex, index, &E::signalTableThemeCurrentIndexChanged); }

void E::SetUVOColors(const TUVOColors& colors)
{
    if (&colors != &m_UVOColors)
        m_UVOColors = colors;
    for (int row = 0; row < m_Backgrounds.size(); ++row)
        m_Backgrounds.UpdateColorByIndex(row, ParseColor(DecodeBackgroundColor(m_Backgrounds.GetItemIdByIndex(row))));
    for (int row = 0; row < m_Felts.size(); ++row)
        m_Felts.UpdateColorByIndex(row, ParseColor(DecodeFeltColor(m_Felts.GetItemIdByIndex(row))));
    SetFeltColor(ParseColor(DecodeFeltColor(m_Felts.GetCheckItemId())));
    SetBackgroundColor(ParseColor(DecodeBackgroundColor(m_Backgrounds.GetCheckItemId())));
}

void E::AddThemesForTableType(std::vector<STableTheme> themes)
{
    std::reverse(themes.begin(), themes.end());
    for (const STableTheme& theme : themes) {
        CThemesEditorTableThemeItem item;
        item.SetTableThemeType(theme.m_eType);
        if (theme.m_eType != ETST_NONE) {
            item.SetTableTheme(QString::fromStdString(theme.m_sKey));
            item.SetImageUrl(CTableStyleDecoder::GetTableStyleButtonImage(ETableStyleType(theme.m_eType), theme.m_sKey));
        } else {
            item.SetImageUrl(QUrl(QStringLiteral("qrc:/Images/TableThemesEditor/st-thumb-editor")));
            item.SetIsEditorTheme(true);
        }
        m_TableThemes.append(item);
    }
    SetTableThemesModelSize(m_TableThemes.size());
    // A refill with fewer themes would leave the picker pointing past its end.
    if (m_iTableThemeCurrentIndex >= m_TableThemes.size() || m_iTableThemeCurrentIndex < 0)
        SetTableThemeCurrentIndex(0);
}

void E::MoveTableThemeCurrentIndex(int index)
{
    if (index < 0 || index >= m_TableThemes.rowCount() || index == m_iTableThemeCurrentIndex)
        return;
    m_iTableThemeCurrentIndex = index;
    emit signalTableThemeCurrentIndexChanged();
}

void E::UpdateFeltsDropdownItemChecked(long long id)
{
    SetFeltColor(ParseColor(DecodeFeltColor(int(id))));
    m_Felts.UpdateCheckedItem(int(id));
}

void E::UpdateBackgroundsDropdownItemChecked(long long id)
{
    SetBackgroundColor(ParseColor(DecodeBackgroundColor(int(id))));
    m_Backgrounds.UpdateCheckedItem(int(id));
}

void E::UpdatePatternsDropdownItemChecked(long long id)
{
    SetPatternImage(QUrl(CTableThemesEditorDecoder::GetPatternImageTable(int(id))));
    SetPatternImageMenu(QUrl(CTableThemesEditorDecoder::GetPatternImageSettings(int(id))));
    m_Patterns.UpdateCheckedItem(int(id));
}

void E::ProcessFeltsDropdownItemClicked(QVariant id)
{
    m_bStoredChoices = false;
    UpdateFeltsDropdownItemChecked(id.toInt());
}

void E::ProcessPatternsDropdownItemClicked(QVariant id)
{
    m_bStoredChoices = false;
    UpdatePatternsDropdownItemChecked(id.toInt());
}

void E::ProcessBackgroundsDropdownItemClicked(QVariant id)
{
    m_bStoredChoices = false;
    UpdateBackgroundsDropdownItemChecked(id.toInt());
}
