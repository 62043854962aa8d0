#include "lobby/Frame/Footer/CFooterButtonsDataModel.h"

QVariant CFooterButtonsDataModel::data(const QModelIndex& index, int role) const
{
    const CFooterButtonsItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case ModuleIdRole: return int(row->GetModuleId());
    case TextRole: return row->GetText();
    case SecondaryTextRole: return row->GetSecodaryText();
    case EnabledRole: return row->GetEnabled();
    case CheckedRole: return row->GetChecked();
    case HasSecondaryTextRole: return row->GetHasSecodaryText();
    case IsHighlightingRole: return row->GetIsHighlighting();
    case AutoExclusiveRole: return row->GetAutoExclusive();
    case NormalImageRole: return row->GetNormalImage();
    case DisableImageRole: return row->GetDisableImage();
    case ClickImageRole: return row->GetClickImage();
    case SpecialImageRole: return row->GetSpecialImage();
    case IsMoreMenuRole: return row->GetMoreMenu();
    case CheckedImageRole: return row->GetCheckedImage();
    case QuickDepositRole: return row->GetQuickDeposit();
    case NotificationIconActiveRole: return row->GetNotificationIconActive();
    default: return {};
    }
}

QHash<int, QByteArray> CFooterButtonsDataModel::roleNames() const
{
    return {{ModuleIdRole, "eModuleId"},
            {TextRole, "sText"},
            {SecondaryTextRole, "sSecodaryText"},
            {EnabledRole, "bEnabled"},
            {CheckedRole, "bChecked"},
            {HasSecondaryTextRole, "bHasSecondaryText"},
            {IsHighlightingRole, "bIsHighlighting"},
            {AutoExclusiveRole, "bAutoExclusive"},
            {NormalImageRole, "uNormalImage"},
            {DisableImageRole, "uDisableImage"},
            {ClickImageRole, "uClickImage"},
            {SpecialImageRole, "uSpecialImage"},
            {IsMoreMenuRole, "bIsMoreMenu"},
            {CheckedImageRole, "uCheckedImage"},
            {QuickDepositRole, "bQuickDeposit"},
            {NotificationIconActiveRole, "bNotificationIconActive"}};
}

void CFooterButtonsDataModel::UpdateGroupItemChecked(EPokerModules id, bool checked)
{
    const int found = RowOf(id);
    if (found < 0)
        return;
    CFooterButtonsItem& button = *m_rows[size_t(found)];
    button.SetChecked(checked || button.GetAutoExclusive());
    EmitRowChanged(found);
    if (!button.GetAutoExclusive())
        return;
    for (int row = 0; row < size(); ++row) {
        CFooterButtonsItem& other = *m_rows[size_t(row)];
        if (row == found || !other.GetAutoExclusive() || other.GetModuleId() == id)
            continue;
        other.SetChecked(false);
        EmitRowChanged(row);
    }
}

void CFooterButtonsDataModel::UpdateSecondaryText(EPokerModules id, int value)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetSecodaryText(QString::number(value));
    m_rows[size_t(row)]->SetHasSecodaryText(value > 0);
    EmitRowChanged(row);
}

void CFooterButtonsDataModel::UpdateTablesButton(bool enabled, bool highlighting)
{
    const int row = RowOf(EPokerModules(18));
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetEnabled(enabled);
    m_rows[size_t(row)]->SetIsHighlighting(highlighting);
    EmitRowChanged(row);
}

void CFooterButtonsDataModel::UpdateConfigurableButton(EPokerModules id, const CFooterButtonsItem& item)
{
    const int row = RowOf(id);
    if (row < 0 || item.GetModuleId() == id)
        return;
    *m_rows[size_t(row)] = item;
    EmitRowChanged(row);
}

void CFooterButtonsDataModel::UpdateNotificationIconActive(EPokerModules id, bool active)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetNotificationIconActive(active);
    EmitRowChanged(row);
}
