#include "lobby/Frame/Header/CIconsDataModel.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/NotificationsCount.h"
#include "lobby/Frame/Header/CHeaderIcons.h"
#include "lobby/Loyalty/CLoyaltyIconData.h"

bool GetHeaderIconShowDisabledState(const char* feature)
{
    const SPokerConfigItem& node = (*HelpersConfig())["dl.pokerclient.modules.settings"];
    return node[feature].GetCustomAttribute("show_disabled_state") == "true";
}

CIconsDataModel::~CIconsDataModel()
{
    beginResetModel();
    for (CBaseIconData* icon : std::as_const(m_Icons))
        Release(icon);
    m_Icons.clear();
    endResetModel();
}

int CIconsDataModel::rowCount(const QModelIndex&) const
{
    return size();
}

QVariant CIconsDataModel::data(const QModelIndex& index, int role) const
{
    const CBaseIconData* icon = GetIcon(index.row());
    if (!icon)
        return {};
    switch (role) {
    case ActiveRole: return icon->GetActive();
    case ItemURLRole: return icon->GetItemURL();
    case ItemIDRole: return icon->GetItemID();
    case ItemDataRole: return QVariant::fromValue(const_cast<CBaseIconData*>(icon));
    case ShowNotificationsCountRole: return icon->GetShowNotificationsCount();
    case NotificationsCountRole: return icon->GetNotificationsCountText();
    default: return {};
    }
}

QHash<int, QByteArray> CIconsDataModel::roleNames() const
{
    return {{ActiveRole, "bActive"},
            {ItemURLRole, "itemURL"},
            {ItemIDRole, "iItemID"},
            {ItemDataRole, "itemData"},
            {ShowNotificationsCountRole, "bShowNotificationsCount"},
            {NotificationsCountRole, "sNotificationsCount"}};
}

void CIconsDataModel::Release(CBaseIconData* icon)
{
    if (!icon)
        return;
    icon->disconnect();
    icon->deleteLater();
}

void CIconsDataModel::append(CBaseIconData* icon)
{
    if (!icon)
        return;
    beginInsertRows(QModelIndex(), size(), size());
    m_Icons.append(icon);
    endInsertRows();
}

void CIconsDataModel::remove(int row)
{
    if (row < 0 || row >= size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    CBaseIconData* icon = m_Icons.takeAt(row);
    endRemoveRows();
    Release(icon);
}

void CIconsDataModel::clear()
{
    beginResetModel();
    const QList<CBaseIconData*> icons = std::exchange(m_Icons, {});
    endResetModel();
    for (CBaseIconData* icon : icons)
        Release(icon);
}

int CIconsDataModel::GetIconIndex(EPokerModules module) const
{
    for (int row = 0; row < size(); ++row)
        if (m_Icons[row]->GetItemID() == int(module))
            return row;
    return -1;
}

template <typename T>
T* CIconsDataModel::Find(EPokerModules module, int* row) const
{
    const int found = GetIconIndex(module);
    if (row)
        *row = found;
    return found < 0 ? nullptr : qobject_cast<T*>(m_Icons[found]);
}

void CIconsDataModel::EmitRowChanged(int row)
{
    emit dataChanged(index(row), index(row), {});
}

void CIconsDataModel::SetStoreAlertedState(bool alerted)
{
    if (auto* icon = Find<CStoreIconData>(EPM_STORE))
        icon->SetAlertedState(alerted);
}

void CIconsDataModel::SetMissionsData(bool alerted, const SMissionPromoDataId& id)
{
    auto* icon = Find<CMissionsIconData>(EPM_MISSIONS);
    if (!icon)
        return;
    icon->SetAlertedState(alerted);
    if (alerted)
        icon->SetNotificationPromoDataId(id);
    else if (IsSameMissionPromoDataId(icon->GetNotificationPromoDataId(), id))
        icon->ResetNotificationPromoDataId();
}

void CIconsDataModel::GetMissionsPromoDataId(SMissionPromoDataId& out) const
{
    if (auto* icon = Find<CMissionsIconData>(EPM_MISSIONS))
        out = icon->GetNotificationPromoDataId();
}

void CIconsDataModel::SetRandomRewardData(bool active, const QString& text, const QVariantList& params)
{
    int row = -1;
    auto* icon = Find<CRandomRewardIconData>(EPM_RANDOM_REWARD, &row);
    if (!icon)
        return;
    icon->SetActive(GetHeaderIconShowDisabledState("randomReward") || active);
    icon->SetRandomRewardActive(active);
    icon->SetItemText(text);
    icon->SetItemTextParams(params);
    EmitRowChanged(row);
}

void CIconsDataModel::SetVipData(bool elite, double progress, const QString& itemText, const QString& percentText,
                                 bool hasActiveVip, const QString& tooltipTextId, const QVariantList& tooltipParams)
{
    auto* icon = Find<CVipIconData>(EPM_VIP);
    if (!icon)
        return;
    icon->SetItemText(itemText);
    icon->SetEliteLevel(elite);
    icon->SetProgressPercentText(percentText);
    icon->SetProgress(progress);
    icon->SetHasActiveVip(hasActiveVip);
    icon->SetTooltipTextID(tooltipTextId);
    icon->SetTooltipTextParams(tooltipParams);
}

void CIconsDataModel::SetBonusData(bool hasActiveBonus, double progress, const QString& percentText,
                                   const QVariantList& itemTextParams, const QVariantList& tooltipParams)
{
    int row = -1;
    auto* icon = Find<CBonusIconData>(EPM_BONUS, &row);
    if (!icon)
        return;
    icon->SetActive(GetHeaderIconShowDisabledState("bonus") || hasActiveBonus);
    icon->SetHasActiveBonus(hasActiveBonus);
    icon->SetItemTextParams(itemTextParams);
    icon->SetProgressPercentText(percentText);
    icon->SetProgress(progress);
    icon->SetTooltipTextParams(tooltipParams);
    EmitRowChanged(row);
}

void CIconsDataModel::SetPopupLoyaltyCoinsEnable(bool enable)
{
    if (auto* icon = Find<CLoyaltyIconData>(EPM_LOYALTY))
        icon->SetPopupLoyaltyCoinsEnable(enable);
}

void CIconsDataModel::SetLoyaltyData(long long points, const QString& levelText, const QString& rewardText,
                                     int progress)
{
    auto* icon = Find<CLoyaltyIconData>(EPM_LOYALTY);
    if (!icon)
        return;
    connect(icon, &CBaseIconData::signalActiveChanged, this, &CIconsDataModel::slotLoyaltyActiveChanged,
            Qt::UniqueConnection);
    icon->SetLoyaltyData(points, levelText, rewardText, progress);
}

void CIconsDataModel::SetLoyaltyCurrentLevelIndex(int index)
{
    if (auto* icon = Find<CLoyaltyIconData>(EPM_LOYALTY))
        icon->SetCurrentLevelIndex(index);
}

void CIconsDataModel::UpdateLoyaltySettings(bool show)
{
    if (auto* icon = Find<CLoyaltyIconData>(EPM_LOYALTY))
        icon->SetSettingsData(show, true);
}

void CIconsDataModel::SetCasinoData(bool freeSpinsActive)
{
    int row = -1;
    if (auto* icon = Find<CCasinoIconData>(EPM_CASINO_GAMES, &row)) {
        icon->SetCasinoFreeSpinsActive(freeSpinsActive);
        EmitRowChanged(row);
    }
}

void CIconsDataModel::SetCasinoIconActive(bool active)
{
    int row = -1;
    if (auto* icon = Find<CCasinoIconData>(EPM_CASINO_GAMES, &row)) {
        icon->SetActive(active);
        EmitRowChanged(row);
    }
}

void CIconsDataModel::SetCasinoGameActive(bool active)
{
    int row = -1;
    if (auto* icon = Find<CLoyaltyIconData>(EPM_LOYALTY, &row)) {
        icon->SetCasinoGameActive(active);
        EmitRowChanged(row);
    }
}

void CIconsDataModel::UpdateNotificationsCount(int moduleType, int count)
{
    const int row = GetIconIndex(EPokerModules(moduleType));
    if (row < 0)
        return;
    m_Icons[row]->SetNotificationsCountText(FormatLobbyNotificationsCount(count));
    m_Icons[row]->SetShowNotificationsCount(count > 0);
    EmitRowChanged(row);
}

void CIconsDataModel::ResetNotificationCount()
{
    for (int row = 0; row < size(); ++row) {
        m_Icons[row]->SetNotificationsCountText(QString());
        m_Icons[row]->SetShowNotificationsCount(false);
        EmitRowChanged(row);
    }
}

void CIconsDataModel::slotLoyaltyActiveChanged()
{
    int row = -1;
    if (Find<CLoyaltyIconData>(EPM_LOYALTY, &row))
        EmitRowChanged(row);
}
