#include "lobby/Frame/MainMenu/CMainMenuGroupsModel.h"

#include "PokerCommon/Logging/Log.h"

namespace {

void LogMerge(const char* what, int index, long long code)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [MAIN_MENU_GROUP_ITEM] %s index [%d] | code [%lld]\n",
        "ProcessNavigationContentData", what, index, code);
}

} // namespace

CMainMenuGroupItem::CMainMenuGroupItem(const CMainMenuGroupItem& other)
    : QObject(), m_llGroupCode(other.m_llGroupCode)
{
    m_Containers.CopyFrom(other.m_Containers);
}

CMainMenuGroupItem& CMainMenuGroupItem::operator=(const CMainMenuGroupItem& other)
{
    if (this != &other) {
        m_llGroupCode = other.m_llGroupCode;
        m_Containers.CopyFrom(other.m_Containers);
    }
    return *this;
}

bool CMainMenuGroupItem::SelectLobbyModule(EPokerModules module, const TModuleParams& params)
{
    const bool found = m_Containers.SelectLobbyModule(module, params);
    SetCurrentIndex(found ? m_Containers.GetSelectedIndex() : 0);
    return found;
}

QVariant CMainMenuGroupsModel::data(const QModelIndex& index, int role) const
{
    CMainMenuGroupItem* row = item(index.row());
    if (!row || role != ItemDataRole)
        return {};
    return QVariant::fromValue(row);
}

QHash<int, QByteArray> CMainMenuGroupsModel::roleNames() const
{
    return {{ItemDataRole, "itemData"}};
}

void CMainMenuGroupsModel::insert(int row, const CMainMenuGroupItem& item)
{
    row = std::clamp(row, 0, size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(m_rows.begin() + row, std::make_unique<CMainMenuGroupItem>(item));
    endInsertRows();
}

void CMainMenuGroupsModel::remove(int row)
{
    if (row < 0 || row >= size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void CMainMenuGroupsModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

bool CMainMenuGroupsModel::SelectLobbyModule(EPokerModules module, const TModuleParams& params)
{
    m_eSelectedModule = module;
    if (&params != &m_SelectedParams)
        m_SelectedParams = params;
    m_bSelectedFound = false;
    int found = 0;
    for (int row = 0; row < size(); ++row) {
        if (m_rows[size_t(row)]->SelectLobbyModule(module, m_SelectedParams)) {
            m_bSelectedFound = true;
            found = row;
        }
    }
    SetCurrentIndex(found);
    return m_bSelectedFound;
}

bool CMainMenuGroupsModel::IsModuleExists(EPokerModules module, const TModuleParams& params) const
{
    bool exists = false;
    for (const auto& row : m_rows)
        exists = row->IsModuleExists(module, params) || exists;
    return exists;
}

void CMainMenuGroupsModel::UpdateMenuItemVisibility(EPokerModules module, bool visible)
{
    m_Visibility[module] = visible;
    for (const auto& row : m_rows)
        if (row->UpdateMenuItemVisibility(module, visible))
            return;
}

void CMainMenuGroupsModel::UpdateNotificationsCount(EPokerModules module, int count)
{
    for (const auto& row : m_rows)
        if (row->UpdateNotificationsCount(module, count))
            return;
}

void CMainMenuGroupsModel::ResetNotificationCount()
{
    for (const auto& row : m_rows)
        row->ResetNotificationCount();
}

void CMainMenuGroupsModel::UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected)
{
    m_bLoggedIn = loggedIn;
    for (const auto& row : m_rows)
        row->UpdateMainMenuOnLogin(loggedIn, checkedAffected);
}

void CMainMenuGroupsModel::ParseGroupItem(CMainMenuGroupItem& item, const SLobbyNavigationGroup& group) const
{
    item.SetGroupCode(group.m_iCode);
    item.ProcessNavigationContainers(group.m_vecContainers, m_Visibility, m_bLoggedIn);
}

bool CMainMenuGroupsModel::ProcessNavigationContentData(const SLobbyNavigationContentData& content)
{
    const int count = int(content.m_vecGroups.size());
    for (int i = 0; i < count; ++i) {
        const SLobbyNavigationGroup& group = content.m_vecGroups[size_t(i)];
        if (i < size() && m_rows[size_t(i)]->GetGroupCode() == group.m_iCode) {
            if (group.m_eAction == 1 || group.m_eAction == 3) {
                ParseGroupItem(*m_rows[size_t(i)], group);
                LogMerge("update", i, group.m_iCode);
                emit dataChanged(index(i), index(i), {});
            } else {
                LogMerge("Not changed", i, group.m_iCode);
            }
            continue;
        }
        CMainMenuGroupItem fresh;
        ParseGroupItem(fresh, group);
        LogMerge(i < size() ? "insert" : "append", i, group.m_iCode);
        insert(i, fresh);
    }
    const int before = size();
    if (before > count) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [MAIN_MENU_GROUP_ITEM] finalise remove - old [%d] new [%d] \n",
            "ProcessNavigationContentData", before, count);
        while (size() > count)
            remove(size() - 1);
    } else {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
            "%s: [MAIN_MENU_GROUP_ITEM] finalise Not changed - old [%d] new [%d] \n", "ProcessNavigationContentData",
            before, count);
    }
    if (m_bSelectedFound && (m_rows.empty() || !IsModuleExists(m_eSelectedModule, m_SelectedParams)))
        emit signalSelectedModuleRemoved();
    return SelectLobbyModule(m_eSelectedModule, m_SelectedParams);
}
