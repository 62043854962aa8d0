#include "lobby/Frame/Root/CLobbySwipeDataModel.h"

QVariant CLobbySwipeDataModel::data(const QModelIndex& index, int role) const
{
    const CLobbySwipeItem* row = item(index.row());
    if (!row || role != ModuleIDRole)
        return {};
    return int(row->GetModuleId());
}

bool CLobbySwipeDataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CLobbySwipeItem* row = item(index.row());
    if (!row)
        return false;
    if (role != ItemPlaceHolderRole)
        return TPokerListModel::setData(index, value, role);
    QObject* placeholder = value.value<QObject*>();
    if (placeholder)
        row->SetPlaceHolder(placeholder);
    emit signalLobbySwipeItemSetDone(int(row->GetModuleId()));
    return true;
}

QHash<int, QByteArray> CLobbySwipeDataModel::roleNames() const
{
    return {{ModuleIDRole, "moduleID"}, {ItemPlaceHolderRole, "itemPlaceHolder"}};
}

void CLobbySwipeDataModel::clear()
{
    if (size() == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, size() - 1);
    m_rows.clear();
    endRemoveRows();
}

bool CLobbySwipeDataModel::GetLobbySwipeItemById(int moduleId, CLobbySwipeItem& out) const
{
    const int row = GetLobbySwipeItemIndex(moduleId);
    if (row < 0)
        return false;
    out = *m_rows[size_t(row)];
    return true;
}

bool CLobbySwipeDataModel::GetLobbySwipeItemByIndex(int row, CLobbySwipeItem& out) const
{
    if (!IsRow(row))
        return false;
    out = *m_rows[size_t(row)];
    return true;
}

int CLobbySwipeDataModel::GetLobbySwipeItemIndex(int moduleId) const
{
    return FindRow([moduleId](const CLobbySwipeItem& row) { return int(row.GetModuleId()) == moduleId; });
}

QVariant CLobbyModulesDataModel::data(const QModelIndex& index, int role) const
{
    const CLobbyModuleItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case PlaceholderURLRole: return row->GetModulePlaceholderURL();
    case IDRole: return row->GetID();
    case VisibleRole: return row->GetVisible();
    case DefaultModuleRole: return row->GetDefaultModule();
    default: return {};
    }
}

QHash<int, QByteArray> CLobbyModulesDataModel::roleNames() const
{
    return {{PlaceholderURLRole, "modulePlaceholderURL"},
            {IDRole, "iID"},
            {VisibleRole, "bVisible"},
            {DefaultModuleRole, "bDefaultModule"}};
}

void CLobbyModulesDataModel::SetSelectedModuleIndex(int index)
{
    m_iSelectedModuleIndex = index;
    emit signalSelectedModuleIndexChanged();
}

void CLobbyModulesDataModel::SetSelectedModule(int id)
{
    const int row = RowOf(id);
    if (row >= 0)
        SetSelectedModuleIndex(row);
}

void CLobbyModulesDataModel::UpdateModulePlaceholderVisibility(int id, bool visible)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetVisible(visible);
    EmitRowChanged(row);
}

bool CLobbyModulesDataModel::GetModuleVisible(int id) const
{
    const int row = RowOf(id);
    return row >= 0 && m_rows[size_t(row)]->GetVisible();
}
