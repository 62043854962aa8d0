#include "lobby/DialogData/CPokerDialogButtonsModel.h"

CPokerDialogButtonsModel::CPokerDialogButtonsModel(QObject* parent) : QAbstractListModel(parent) {}

int CPokerDialogButtonsModel::rowCount(const QModelIndex&) const
{
    return size();
}

QVariant CPokerDialogButtonsModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= size())
        return QVariant();
    const CPokerDialogButtonData& b = m_Buttons.at(row);
    switch (role) {
    case ButtonIdRole: return b.GetButtonId();
    case CallToActionRole: return b.GetCallToAction();
    case ButtonTextRole: return b.GetButtonText();
    case EnabledRole: return b.GetEnabled();
    case AutomationDataRole: return b.GetAutomationData();
    case BackgroundNormalRole: return b.GetBackgroundNormal();
    case BackgroundHoverRole: return b.GetBackgroundHover();
    case BackgroundClickedRole: return b.GetBackgroundClicked();
    case ApplyThemeRole: return b.GetApplyTheme();
    case ThemeRole: return b.GetTheme();
    case VisibleRole: return b.GetVisible();
    case ButtonWidthRole: return b.GetButtonWidth();
    default: return QVariant();
    }
}

QHash<int, QByteArray> CPokerDialogButtonsModel::roleNames() const
{
    return {{ButtonIdRole, "buttonId"},
            {CallToActionRole, "callToAction"},
            {ButtonTextRole, "buttonText"},
            {EnabledRole, "bEnabled"},
            {AutomationDataRole, "sAutomationData"},
            {BackgroundNormalRole, "urlBackgroundNormal"},
            {BackgroundHoverRole, "urlBackgroundHover"},
            {BackgroundClickedRole, "urlBackgroundClicked"},
            {ApplyThemeRole, "bApplyTheme"},
            {ThemeRole, "cTheme"},
            {VisibleRole, "bVisible"},
            {ButtonWidthRole, "iButtonWidth"}};
}

void CPokerDialogButtonsModel::append(const CPokerDialogButtonData& button)
{
    const int n = size();
    if (n >= kMaxAppended)
        return;
    beginInsertRows(QModelIndex(), n, n);
    m_Buttons.append(button);
    endInsertRows();
}

void CPokerDialogButtonsModel::insert(int position, const CPokerDialogButtonData& button)
{
    if (position < 0)
        position = 0;
    if (position > size()) {
        append(button);
        return;
    }
    beginInsertRows(QModelIndex(), position, position);
    m_Buttons.insert(position, button);
    endInsertRows();
}

void CPokerDialogButtonsModel::clear()
{
    beginResetModel();
    m_Buttons.clear();
    endResetModel();
}

int CPokerDialogButtonsModel::FindRow(int id) const
{
    for (int row = 0; row < size(); ++row) {
        if (m_Buttons.at(row).GetButtonId() == id)
            return row;
    }
    return -1;
}

void CPokerDialogButtonsModel::EmitRowChanged(int row)
{
    emit dataChanged(index(row), index(row), {});
}

void CPokerDialogButtonsModel::UpdateButtonVisible(int id, bool visible)
{
    const int row = FindRow(id);
    if (row < 0 || m_Buttons[row].GetVisible() == visible)
        return;
    m_Buttons[row].SetVisible(visible);
    EmitRowChanged(row);
}

void CPokerDialogButtonsModel::UpdateButtonState(int id, bool enabled)
{
    const int row = FindRow(id);
    if (row < 0)
        return;
    m_Buttons[row].SetEnabled(enabled);
    EmitRowChanged(row);
}

bool CPokerDialogButtonsModel::GetButtonState(int id) const
{
    const int row = FindRow(id);
    return row >= 0 && m_Buttons.at(row).GetEnabled();
}

void CPokerDialogButtonsModel::UpdateButtonText(int id, const std::string& text)
{
    const int row = FindRow(id);
    if (row < 0)
        return;
    m_Buttons[row].SetButtonText(QString::fromStdString(text));
    EmitRowChanged(row);
}

void CPokerDialogButtonsModel::UpdateButtonBackground(int id, const QUrl& normal, const QUrl& clicked, const QUrl& hover)
{
    const int row = FindRow(id);
    if (row < 0)
        return;
    m_Buttons[row].SetBackgroundNormal(normal);
    m_Buttons[row].SetBackgroundClicked(clicked);
    m_Buttons[row].SetBackgroundHover(hover);
    EmitRowChanged(row);
}

void CPokerDialogButtonsModel::UpdateButtonTheme(int id, bool applyTheme, const QColor& theme)
{
    const int row = FindRow(id);
    if (row < 0)
        return;
    m_Buttons[row].SetApplyTheme(applyTheme);
    m_Buttons[row].SetTheme(theme);
    EmitRowChanged(row);
}
