#include "table/MultiTable/CTableMenuDataModel.h"

int CTableMenuDataModel::rowCount(const QModelIndex&) const
{
    return int(m_items.size());
}

QVariant CTableMenuDataModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_items.size())
        return {};
    const CTableMenuItem& item = m_items[index.row()];
    switch (role) {
    case TextIDRole: return item.GetTextID();
    case IDRole: return item.GetID();
    case ActiveRole: return item.GetActive();
    case IconImageURLRole: return item.GetIconImageURL();
    case CheckableRole: return item.GetCheckable();
    case CheckedRole: return item.GetChecked();
    default: return {};
    }
}

QHash<int, QByteArray> CTableMenuDataModel::roleNames() const
{
    return {{TextIDRole, "sTextID"},           {IDRole, "iID"},           {ActiveRole, "bActive"},
            {IconImageURLRole, "iconImageURL"}, {CheckableRole, "bCheckable"}, {CheckedRole, "bChecked"}};
}

void CTableMenuDataModel::append(const CTableMenuItem& item)
{
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void CTableMenuDataModel::remove(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

void CTableMenuDataModel::clear()
{
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    m_items.clear();
    endRemoveRows();
}

template <class TChange>
void CTableMenuDataModel::UpdateFirst(int id, TChange change)
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items[row].GetID() != id)
            continue;
        change(m_items[row]);
        const QModelIndex at = index(row);
        emit dataChanged(at, at, {});
        return;
    }
}

void CTableMenuDataModel::UpdateMenuItemActive(int id, bool active)
{
    UpdateFirst(id, [active](CTableMenuItem& item) { item.SetActive(active); });
}

void CTableMenuDataModel::UpdateMenuItemChecked(int id, bool checked)
{
    UpdateFirst(id, [checked](CTableMenuItem& item) { item.SetChecked(checked); });
}
