#include "table/Widgets/CMenuDropDownDataModel.h"

QVariant CMenuDropDownDataModel::data(const QModelIndex& index, int role) const
{
    const CMenuDropDownButtonDelegate* d = item(index.row());
    if (!d)
        return {};
    switch (role) {
    case TextIdRole: return d->GetOptionsMenuButtonTextId();
    case ButtonIdRole: return d->GetButtonID();
    case ParamsListRole: return d->GetOptionParamsList();
    case EnabledRole: return d->GetMenuOptionEnabled();
    case CheckedRole: return d->GetMenuOptionChecked();
    case SeparatorRole: return d->GetSeparator();
    default: return {};
    }
}

QHash<int, QByteArray> CMenuDropDownDataModel::roleNames() const
{
    return {{TextIdRole, "optionsMenuButtonTextId"},  {ButtonIdRole, "optionsMenuButtonId"},
            {ParamsListRole, "optionsMenuButtonParamsList"}, {EnabledRole, "optionsMenuButtonEnabled"},
            {CheckedRole, "optionsMenuButtonChecked"}, {SeparatorRole, "optionsMenuSeparatorRole"}};
}

std::vector<CMenuDropDownButtonDelegate> CMenuDropDownDataModel::GetMenuDropDownList() const
{
    std::vector<CMenuDropDownButtonDelegate> list;
    for (int row = 0; row < size(); ++row)
        list.push_back(*item(row));
    return list;
}

void CMenuDropDownDataModel::SetDropDownButtonChecked(int iButtonID, bool bChecked)
{
    const int row = FindRow([&](const CMenuDropDownButtonDelegate& d) {
        return d.GetButtonID() == iButtonID && d.GetMenuOptionChecked() != bChecked;
    });
    if (row < 0)
        return;
    item(row)->SetMenuOptionChecked(bChecked);
    EmitRowChanged(row);
}

void CMenuDropDownDataModel::SetDropDownButtonDisabled(int iButtonID, bool bDisabled)
{
    const int row = FindRow([&](const CMenuDropDownButtonDelegate& d) {
        return d.GetButtonID() == iButtonID && d.GetMenuOptionEnabled() == bDisabled;
    });
    if (row < 0)
        return;
    item(row)->SetMenuOptionEnabled(!bDisabled);
    EmitRowChanged(row);
}
