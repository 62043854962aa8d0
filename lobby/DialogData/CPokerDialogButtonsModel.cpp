#include "lobby/DialogData/CPokerDialogButtonsModel.h"

CPokerDialogButtonsModel::CPokerDialogButtonsModel(QObject* parent) : TPokerListModel(parent) {}

QVariant CPokerDialogButtonsModel::data(const QModelIndex& index, int role) const
{
    const CPokerDialogButtonData* button = item(index.row());
    if (!button)
        return QVariant();
    const CPokerDialogButtonData& b = *button;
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
    if (size() >= kMaxAppended)
        return;
    TPokerListModel::append(button);
}

void CPokerDialogButtonsModel::insert(int position, const CPokerDialogButtonData& button)
{
    // Inserting inside the list has no limit; past its end it appends.
    if (position > size())
        append(button);
    else
        TPokerListModel::insert(position, button);
}

int CPokerDialogButtonsModel::RowOf(int id) const
{
    return FindRow([id](const CPokerDialogButtonData& b) { return b.GetButtonId() == id; });
}

void CPokerDialogButtonsModel::UpdateButtonVisible(int id, bool visible)
{
    const int row = RowOf(id);
    if (row < 0 || m_rows[size_t(row)]->GetVisible() == visible)
        return;
    m_rows[size_t(row)]->SetVisible(visible);
    EmitRowChanged(row);
}

void CPokerDialogButtonsModel::UpdateButtonState(int id, bool enabled)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetEnabled(enabled);
    EmitRowChanged(row);
}

bool CPokerDialogButtonsModel::GetButtonState(int id) const
{
    const int row = RowOf(id);
    return row >= 0 && item(row)->GetEnabled();
}

void CPokerDialogButtonsModel::UpdateButtonText(int id, const std::string& text)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetButtonText(QString::fromStdString(text));
    EmitRowChanged(row);
}

void CPokerDialogButtonsModel::UpdateButtonBackground(int id, const QUrl& normal, const QUrl& clicked, const QUrl& hover)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetBackgroundNormal(normal);
    m_rows[size_t(row)]->SetBackgroundClicked(clicked);
    m_rows[size_t(row)]->SetBackgroundHover(hover);
    EmitRowChanged(row);
}

void CPokerDialogButtonsModel::UpdateButtonTheme(int id, bool applyTheme, const QColor& theme)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetApplyTheme(applyTheme);
    m_rows[size_t(row)]->SetTheme(theme);
    EmitRowChanged(row);
}
