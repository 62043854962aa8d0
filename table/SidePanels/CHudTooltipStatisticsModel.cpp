#include "table/SidePanels/CHudTooltipStatisticsModel.h"

QVariant CHudTooltipStatisticsModel::data(const QModelIndex& index, int role) const
{
    const CHudTooltipStatisticsItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case NameRole: return row->GetName();
    case ValueRole: return row->GetValue();
    case GroupTypeTitleRole: return row->GetGroupTypeTitle();
    case ColorRole: return row->GetColor();
    case ImageUrlRole: return row->GetImageUrl();
    case ShowImageRole: return row->GetShowImage();
    case ShowGroupTitleRole: return row->GetShowGroupTitle();
    case RawValueRole: return QVariant::fromValue<qint64>(row->GetRawValue());
    case ShortNameRole: return row->GetShortName();
    case CategoryNameRole: return row->GetCategoryName();
    case NoValueRole: return row->GetNoValue();
    case BottomGroupItemRole: return row->GetBottomGroupItem();
    default: return {};
    }
}

QHash<int, QByteArray> CHudTooltipStatisticsModel::roleNames() const
{
    return {{NameRole, "sName"},
            {ValueRole, "sValue"},
            {GroupTypeTitleRole, "sGroupTypeTitle"},
            {ColorRole, "cColor"},
            {ImageUrlRole, "uImageUrl"},
            {ShowImageRole, "bShowImage"},
            {ShowGroupTitleRole, "bShowGroupTitle"},
            {RawValueRole, "iRawValue"},
            {ShortNameRole, "sShortName"},
            {CategoryNameRole, "sCategoryName"},
            {NoValueRole, "bNoValue"},
            {BottomGroupItemRole, "bBottomGroupItem"}};
}

void CHudTooltipStatisticsModel::UpdateBottomGroupItem(int row)
{
    if (row <= 0 || row >= size())
        return;
    item(row)->SetBottomGroupItem(true);
    EmitRowChanged(row);
}
