#include "lobby/SharedQml/CDropdownMenuDataModel.h"

CDropdownMenuDataModel::CDropdownMenuDataModel(const CDropdownMenuDataModel& other)
    : TPokerListModel(nullptr), m_bExclusive(other.m_bExclusive),
      m_bPositionViewAtSelectedIndex(other.m_bPositionViewAtSelectedIndex)
{
    CopyRowsFrom(other);
}

CDropdownMenuDataModel& CDropdownMenuDataModel::operator=(const CDropdownMenuDataModel& other)
{
    if (this != &other) {
        CopyRowsFrom(other);
        m_bExclusive = other.m_bExclusive;
        m_bPositionViewAtSelectedIndex = other.m_bPositionViewAtSelectedIndex;
    }
    return *this;
}

QVariant CDropdownMenuDataModel::data(const QModelIndex& index, int role) const
{
    const CDropdownMenuItem* row = item(index.row());
    if (!row)
        return QVariant();
    switch (role) {
    case IdRole: return QVariant::fromValue<qlonglong>(row->GetID());
    case TextRole: return row->GetText();
    case TextParamsRole: return row->GetTextParams();
    case EnabledRole: return row->GetEnabled();
    case CheckedRole: return row->GetChecked();
    case VisibleRole: return row->GetVisible();
    case NotificationRole: return row->GetNotification();
    default: return QVariant();
    }
}

QHash<int, QByteArray> CDropdownMenuDataModel::roleNames() const
{
    return {{IdRole, "iID"},           {TextRole, "sText"},     {TextParamsRole, "textParams"},
            {EnabledRole, "bEnabled"}, {CheckedRole, "bChecked"}, {VisibleRole, "bVisible"},
            {NotificationRole, "bNotification"}};
}

QList<CDropdownMenuItem> CDropdownMenuDataModel::GetDropdownItemsList() const
{
    QList<CDropdownMenuItem> items;
    items.reserve(size());
    for (const auto& row : m_rows)
        items.append(*row);
    return items;
}

int CDropdownMenuDataModel::RowOf(long long id) const
{
    return FindRow([id](const CDropdownMenuItem& i) { return i.GetID() == id; });
}

template <typename Rule>
void CDropdownMenuDataModel::ForEachRowAnnounced(Rule rule)
{
    for (int row = 0; row < size(); ++row) {
        rule(row, *m_rows[size_t(row)]);
        EmitRowChanged(row);
    }
}

void CDropdownMenuDataModel::RemoveById(long long id)
{
    remove(RowOf(id));
}

bool CDropdownMenuDataModel::RemoveItemByTextId(const QString& text)
{
    const int row = FindRow([&text](const CDropdownMenuItem& i) { return i.GetText() == text; });
    if (row < 0)
        return false;
    remove(row);
    return true;
}

bool CDropdownMenuDataModel::ItemExist(int id) const
{
    return RowOf(static_cast<long long>(id)) >= 0;
}

int CDropdownMenuDataModel::GetCheckItemIndex() const
{
    return FindRow([](const CDropdownMenuItem& i) { return i.GetChecked(); });
}

long long CDropdownMenuDataModel::GetCheckItemId() const
{
    const int row = GetCheckItemIndex();
    return row < 0 ? -1 : item(row)->GetID();
}

QString CDropdownMenuDataModel::GetCheckedItemText(long long id) const
{
    const int row = RowOf(id);
    return row < 0 ? QString() : item(row)->GetText();
}

void CDropdownMenuDataModel::UpdateCheckedItemAndUnselectOthers(long long id)
{
    ForEachRowAnnounced([this, id](int row, CDropdownMenuItem& i) {
        if (i.GetID() == id && m_bPositionViewAtSelectedIndex)
            emit signalUpdateListViewPosition(row);
        i.SetChecked(i.GetID() == id);
    });
}

void CDropdownMenuDataModel::UpdateCheckedItemAndSelectOthers(long long id)
{
    ForEachRowAnnounced([id](int, CDropdownMenuItem& i) { i.SetChecked(i.GetID() != id); });
}

void CDropdownMenuDataModel::UpdateCheckedItem(long long id)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetChecked(!m_rows[size_t(row)]->GetChecked());
    EmitRowChanged(row);
}

void CDropdownMenuDataModel::UpdateCheckedItemByIndex(int chosen)
{
    // Compared unsigned: a negative argument matches no row.
    const unsigned int target = static_cast<unsigned int>(chosen);
    ForEachRowAnnounced([this, target, chosen](int row, CDropdownMenuItem& i) {
        const bool match = static_cast<unsigned int>(row) == target;
        if (match && m_bPositionViewAtSelectedIndex)
            emit signalUpdateListViewPosition(chosen);
        i.SetChecked(match);
    });
}

void CDropdownMenuDataModel::UpdateItemsValues(int mask)
{
    const long long wide = mask;
    ForEachRowAnnounced([wide](int, CDropdownMenuItem& i) { i.SetChecked((i.GetID() & wide) != 0); });
}

void CDropdownMenuDataModel::UpdateTextById(long long id, const QString& text)
{
    const int row =
        FindRow([id, &text](const CDropdownMenuItem& i) { return i.GetID() == id && i.GetText() != text; });
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetText(text);
    EmitRowChanged(row);
}

void CDropdownMenuDataModel::UpdateItemVisibilityUp(long long id)
{
    ForEachRowAnnounced([id](int, CDropdownMenuItem& i) { i.SetVisible(i.GetID() >= id); });
}

void CDropdownMenuDataModel::UpdateItemVisibilityDown(long long id)
{
    ForEachRowAnnounced([id](int, CDropdownMenuItem& i) { i.SetVisible(i.GetID() <= id); });
}

void CDropdownMenuDataModel::UpdateItemVisibilityByID(long long id, bool visible)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetVisible(visible);
    EmitRowChanged(row);
}

void CDropdownMenuDataModel::SetVisibleItems(long long mask)
{
    for (int row = 0; row < size(); ++row) {
        CDropdownMenuItem& i = *m_rows[size_t(row)];
        const bool visible = (i.GetID() & mask) != 0;
        if (visible == i.GetVisible())
            continue;
        i.SetVisible(visible);
        EmitRowChanged(row);
    }
}

void CDropdownMenuDataModel::UpdateItemNotification(long long id, bool notification)
{
    const int row = RowOf(id);
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetNotification(notification);
    EmitRowChanged(row);
}
