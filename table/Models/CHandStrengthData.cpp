#include "table/Models/CHandStrengthData.h"

#include "lobby/SharedQml/StoreChanged.h"

QVariant CHandStrengthDataModel::data(const QModelIndex& index, int role) const
{
    const CHandStrengthItem* d = item(index.row());
    if (!d)
        return {};
    switch (role) {
    case TextIdRole: return d->GetTextId();
    case TextParamsRole: return d->GetListTextParam();
    case ImageUrlRole: return d->GetImageUrl();
    case LoadImageRole: return d->GetLoadImage();
    default: return {};
    }
}

QHash<int, QByteArray> CHandStrengthDataModel::roleNames() const
{
    return {{TextIdRole, "sTextId"}, {TextParamsRole, "listTextParams"}, {ImageUrlRole, "uImageUrl"},
            {LoadImageRole, "bLoadImg"}};
}

void CHandStrengthDataModel::AddHandStrengthItem(const CHandStrengthItem& newItem)
{
    if (size() > 0 && item(0)->GetBoardType() == 0 && newItem.GetBoardType() != 0)
        clear();
    const int row = FindRow([&](const CHandStrengthItem& d) { return d.GetBoardType() == newItem.GetBoardType(); });
    if (row < 0) {
        append(newItem);
        return;
    }
    item(row)->SetTextId(newItem.GetTextId());
    item(row)->SetListTextParam(newItem.GetListTextParam());
    EmitRowChanged(row);
}

void CHandStrengthData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CHandStrengthData::signalActiveChanged); }
void CHandStrengthData::SetDoubleBoardActive(bool v)
{
    StoreChanged(this, m_bDoubleBoardActive, v, &CHandStrengthData::signalDoubleBoardActiveChanged);
}
void CHandStrengthData::SetLowerBoardActive(bool v)
{
    StoreChanged(this, m_bLowerBoardActive, v, &CHandStrengthData::signalLowerBoardActiveChanged);
}
