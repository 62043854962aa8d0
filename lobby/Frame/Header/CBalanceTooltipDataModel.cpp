#include "lobby/Frame/Header/CBalanceTooltipDataModel.h"

QVariant CBalanceTooltipDataModel::data(const QModelIndex& index, int role) const
{
    const CBalanceTooltipRowDelegate* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case BalanceRowNameRole: return row->GetBalanceRowNameText();
    case BalanceRowAvailableRole: return row->GetBalanceRowAvailableText();
    case BalanceRowInplayRole: return row->GetBalanceRowInplayText();
    case BalanceRowTotalRole: return row->GetBalanceRowTotalText();
    default: return {};
    }
}

QHash<int, QByteArray> CBalanceTooltipDataModel::roleNames() const
{
    return {{BalanceRowNameRole, "sBalanceRowNameText"},
            {BalanceRowAvailableRole, "sBalanceRowAvailableText"},
            {BalanceRowInplayRole, "sBalanceRowInplayText"},
            {BalanceRowTotalRole, "sBalanceRowTotalText"}};
}
