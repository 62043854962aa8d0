#include "lobby/SharedQml/CRadioButtonsDataModel.h"

QVariant CRadioButtonsDataModel::data(const QModelIndex& index, int role) const
{
    const CRadioButtonItem* row = item(index.row());
    if (!row)
        return QVariant();
    switch (role) {
    case IdRole: return row->GetID();
    case TextRole: return row->GetText();
    case CheckedRole: return row->GetChecked();
    case EnabledRole: return row->GetEnabled();
    default: return QVariant();
    }
}

QHash<int, QByteArray> CRadioButtonsDataModel::roleNames() const
{
    return {{IdRole, "llID"}, {TextRole, "sText"}, {CheckedRole, "bChecked"}, {EnabledRole, "bEnabled"}};
}

void CRadioButtonsDataModel::UpdateRadioButtonsCheckedState(long long id)
{
    const QVariant chosen = QVariant::fromValue<qlonglong>(id);
    for (int row = 0; row < size(); ++row) {
        CRadioButtonItem& button = *m_rows[size_t(row)];
        const bool checked = button.GetID() == chosen;
        if (checked == button.GetChecked())
            continue;
        button.SetChecked(checked);
        EmitRowChanged(row);
    }
}

long long CRadioButtonsDataModel::GetCheckedButtonID() const
{
    const int row = FindRow([](const CRadioButtonItem& b) { return b.GetChecked(); });
    return row < 0 ? -1 : item(row)->GetID().toLongLong();
}
