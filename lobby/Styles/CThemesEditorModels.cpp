#include "lobby/Styles/CThemesEditorModels.h"

#include <QJSEngine>

#include "lobby/SharedQml/StoreChanged.h"

QVariant CThemesEditorMenuDataModel::data(const QModelIndex& index, int role) const
{
    const CThemesEditorMenuItem* row = item(index.row());
    if (!row)
        return QVariant();
    switch (role) {
    case IdRole: return row->GetId();
    case ColorRole: return row->GetColor();
    case ImageUrlRole: return row->GetImageUrl();
    case CheckedRole: return row->GetChecked();
    default: return QVariant();
    }
}

QHash<int, QByteArray> CThemesEditorMenuDataModel::roleNames() const
{
    return {{IdRole, "iId"}, {ColorRole, "cColor"}, {ImageUrlRole, "uImageUrl"}, {CheckedRole, "bChecked"}};
}

void CThemesEditorMenuDataModel::UpdateCheckedItem(int id)
{
    for (int row = 0; row < size(); ++row) {
        m_rows[size_t(row)]->SetChecked(m_rows[size_t(row)]->GetId() == id);
        EmitRowChanged(row);
    }
}

int CThemesEditorMenuDataModel::GetCheckItemId() const
{
    const int row = FindRow([](const CThemesEditorMenuItem& i) { return i.GetChecked(); });
    return row < 0 ? -1 : item(row)->GetId();
}

int CThemesEditorMenuDataModel::GetItemIdByIndex(int row) const
{
    return IsRow(row) ? item(row)->GetId() : -1;
}

void CThemesEditorMenuDataModel::UpdateColorByIndex(int row, const QColor& color)
{
    if (!IsRow(row))
        return;
    m_rows[size_t(row)]->SetColor(color);
    EmitRowChanged(row);
}

CThemesEditorTableThemeItem::CThemesEditorTableThemeItem(const CThemesEditorTableThemeItem& other)
    : QObject(nullptr), m_ImageUrl(other.m_ImageUrl), m_sTableTheme(other.m_sTableTheme),
      m_bIsEditorTheme(other.m_bIsEditorTheme), m_eType(other.m_eType)
{
}

CThemesEditorTableThemeItem& CThemesEditorTableThemeItem::operator=(const CThemesEditorTableThemeItem& other)
{
    SetImageUrl(other.m_ImageUrl);
    SetTableTheme(other.m_sTableTheme);
    SetIsEditorTheme(other.m_bIsEditorTheme);
    m_eType = other.m_eType;
    return *this;
}

void CThemesEditorTableThemeItem::SetImageUrl(const QUrl& url)
{
    StoreChanged(this, m_ImageUrl, url, &CThemesEditorTableThemeItem::signalImageUrlChanged);
}

void CThemesEditorTableThemeItem::SetTableTheme(const QString& theme)
{
    StoreChanged(this, m_sTableTheme, theme, &CThemesEditorTableThemeItem::signalTableThemeChanged);
}

void CThemesEditorTableThemeItem::SetIsEditorTheme(bool value)
{
    StoreChanged(this, m_bIsEditorTheme, value, &CThemesEditorTableThemeItem::signalIsEditorThemeChanged);
}

QVariant CThemesEditorTableThemesModel::data(const QModelIndex& index, int role) const
{
    const CThemesEditorTableThemeItem* row = item(index.row());
    if (!row || role != ItemDataRole)
        return QVariant();
    auto* object = const_cast<CThemesEditorTableThemeItem*>(row);
    // The model owns its rows: QML must never collect one.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return QVariant::fromValue<QObject*>(object);
}

QHash<int, QByteArray> CThemesEditorTableThemesModel::roleNames() const
{
    return {{ItemDataRole, "tableThemeItemData"}};
}

QString CThemesEditorTableThemesModel::GetTableThemeByIndex(int row) const
{
    return IsRow(row) ? item(row)->GetTableTheme() : QString();
}

int CThemesEditorTableThemesModel::GetTableThemeTypeByIndex(int row) const
{
    return IsRow(row) ? item(row)->GetTableThemeType() : -1;
}
