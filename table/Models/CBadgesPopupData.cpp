#include "table/Models/CBadgesPopupData.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Helpers/PackImages.h"
#include "PokerCommon/Logging/Log.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "table/Models/SyncListRows.h"

namespace {

constexpr int kLocked = 1;
constexpr int kUnlocked = 2;
constexpr int kAllTables = 1;

QString PlainAmount(int64_t hundredths)
{
    return QString::fromStdString(MoneyFormat(hundredths, EMoneyFormat(1), std::string(), false, true, false, false));
}

} // namespace

int CBadgesPopupModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant CBadgesPopupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= size())
        return {};
    const CBadgePopupItem& item = m_Items[static_cast<size_t>(index.row())];
    switch (role) {
    case NameRole: return item.GetName();
    case DescriptionRole: return item.GetDescription();
    case ImageUrlRole: return item.GetImageUrl();
    case EnabledRole: return item.GetEnable();
    case BadgeKeyRole: return item.GetBadgeKey();
    case SelectedRole: return item.GetSelected();
    case NoBadgeRole: return item.GetNoBadge();
    case CheckedOnTableRole: return item.GetCheckedOnTable();
    case LoadProgressRole: return item.GetLoadProgress();
    case ProgressPercentRole: return item.GetProgressPercent();
    default: return {};
    }
}

QHash<int, QByteArray> CBadgesPopupModel::roleNames() const
{
    return {{NameRole, "sName"},           {DescriptionRole, "sDescription"},   {ImageUrlRole, "uImageUrl"},
            {EnabledRole, "bEnabled"},     {BadgeKeyRole, "sBadgeKey"},         {SelectedRole, "bSelected"},
            {NoBadgeRole, "bNoBadge"},     {CheckedOnTableRole, "bCheckedOnTable"},
            {LoadProgressRole, "bLoadProgress"}, {ProgressPercentRole, "dProgressPercent"}};
}

void CBadgesPopupModel::append(const CBadgePopupItem& item) { insert(size(), item); }

void CBadgesPopupModel::insert(int pos, const CBadgePopupItem& item)
{
    pos = std::clamp(pos, 0, size());
    beginInsertRows(QModelIndex(), pos, pos);
    m_Items.insert(m_Items.begin() + pos, item);
    endInsertRows();
}

void CBadgesPopupModel::remove(int index)
{
    if (index < 0 || index >= size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_Items.erase(m_Items.begin() + index);
    endRemoveRows();
}

void CBadgesPopupModel::clear()
{
    beginResetModel();
    m_Items.clear();
    endResetModel();
}

void CBadgesPopupModel::UpdateItemAtIndex(int index)
{
    if (index < 0 || index >= size())
        return;
    emit dataChanged(this->index(index), this->index(index));
}

void CBadgesPopupModel::ProcessAvailableBadges(const std::vector<SAvailableBadgeData>& badges, int eBadgeTableType)
{
    static const char* const kFn = "ProcessAvailableBadges";
    SyncListRows(
        *this, badges.size(),
        [&](int row, size_t i) { return m_Items[size_t(row)].GetBadgeKey() == QString::fromStdString(badges[i].m_sBadgeKey); },
        [&](int row, size_t i) {
            if (!badges[i].m_bUpdated)
                return false;
            ParseBadgeData(m_Items[size_t(row)], badges[i], eBadgeTableType);
            UpdateItemAtIndex(row);
            return true;
        },
        [&](size_t i) {
            CBadgePopupItem item;
            ParseBadgeData(item, badges[i], eBadgeTableType);
            return item;
        },
        [&](ESyncStep step, int a, int b) {
            const char* key = size_t(a) < badges.size() ? badges[size_t(a)].m_sBadgeKey.c_str() : "";
            switch (step) {
            case ESyncStep::Append:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: append games container widget index [%d] | badge key [%s]\n",
                    kFn, a, key);
                break;
            case ESyncStep::Insert:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: insert badges list index [%d] | badge key [%s]\n", kFn, a,
                    key);
                break;
            case ESyncStep::Update:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: update badges list index [%d] | badge key [%s]\n", kFn, a,
                    key);
                break;
            case ESyncStep::Unchanged:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Not changed badges list index [%d] | badge key [%s]\n", kFn,
                    a, key);
                break;
            case ESyncStep::RemoveTail:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: finalise remove badges list indexes - old [%zu] new [%zu] \n",
                    kFn, size_t(a), size_t(b));
                break;
            case ESyncStep::TailUnchanged:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: finalise Not changed - old [%zu] new [%zu] \n", kFn,
                    size_t(a), size_t(b));
                break;
            }
        });
}

void CBadgesPopupModel::ParseBadgeData(CBadgePopupItem& item, const SAvailableBadgeData& badge,
                                       int eBadgeTableType) const
{
    item.SetBadgeKey(QString::fromStdString(badge.m_sBadgeKey));
    item.SetName(QString::fromStdString(badge.m_sName));
    item.SetDescription(QString::fromStdString(badge.m_sDescription));
    item.SetEnable(!badge.m_bEmpty);
    item.SetNoBadge(badge.m_bNoBadge);
    item.SetRawBadgeData(badge);
    item.SetCheckedOnTable(badge.m_setTableTypes.count(eBadgeTableType) != 0);
    item.SetProgressPercent(badge.m_iProgress / 100.0);
    item.SetLoadProgress(badge.m_llCurrentValue > 0 && badge.m_iStatus == kLocked);
    UpdateBadgeUrl(item);
}

void CBadgesPopupModel::UpdateBadgeUrl(CBadgePopupItem& item) const
{
    const SAvailableBadgeData& badge = item.GetRawBadgeData();
    QString url = QStringLiteral("qrc:/Images/Badges/badge-button-none");
    if (badge.m_bNoBadge) {
        // stays "none"
    } else if (badge.m_bEmpty) {
        url = QStringLiteral("qrc:/Images/Badges/badge-button-empty");
    } else if (m_RegisteredBadges.count(badge.m_sBadgeKey) != 0) {
        // Only registered packages name a folder, so the key is a known one.
        SBadgeUrlData urls;
        GetBadgeUrlData(badge.m_sBadgeKey, urls);
        url = QString::fromStdString(badge.m_iStatus == kUnlocked ? urls.m_sTableMenuBadge
                                                                   : urls.m_sTableMenuBadgeInactive);
    }
    item.SetImageUrl(QUrl(url));
}

void CBadgesPopupModel::SetRegisteredBadges(const std::set<std::string>& badges)
{
    m_RegisteredBadges = badges;
    for (int row = 0; row < size(); ++row) {
        UpdateBadgeUrl(m_Items[static_cast<size_t>(row)]);
        UpdateItemAtIndex(row);
    }
}

int CBadgesPopupModel::SelectBadgeKey(const QString& key, bool bNoBadge)
{
    if (m_Items.empty())
        return 0;
    int last = -1;
    for (int row = 0; row < size(); ++row) {
        CBadgePopupItem& item = m_Items[static_cast<size_t>(row)];
        item.SetSelected(bNoBadge ? item.GetNoBadge() : item.GetBadgeKey() == key);
        if (item.GetSelected())
            last = row;
        UpdateItemAtIndex(row);
    }
    return last < 0 ? 0 : last;
}

void CBadgesPopupModel::GetRawBadgeData(const QString& key, SAvailableBadgeData& out) const
{
    for (const CBadgePopupItem& item : m_Items) {
        if (item.GetBadgeKey() == key) {
            out = item.GetRawBadgeData();
            return;
        }
    }
}

bool CBadgesPopupModel::GetSelectedBadgeKey(QString& out) const
{
    for (const CBadgePopupItem& item : m_Items) {
        if (item.GetSelected()) {
            out = item.GetBadgeKey();
            return true;
        }
    }
    return false;
}

CBadgesPopupData::CBadgesPopupData(QObject* parent) : QObject(parent)
{
    connect(this, &CBadgesPopupData::signalBadgeClicked, this, &CBadgesPopupData::slotBadgeClicked);
    connect(this, &CBadgesPopupData::signalLeftButtonClicked, this, &CBadgesPopupData::slotLeftButtonClicked);
    connect(this, &CBadgesPopupData::signalRightButtonClicked, this, &CBadgesPopupData::slotRightButtonClicked);
    connect(this, &CBadgesPopupData::signalSocialMediaShareClicked, this,
            &CBadgesPopupData::slotSocialMediaShareClicked);
}

void CBadgesPopupData::ProcessAvailableBadges(const std::vector<SAvailableBadgeData>& badges)
{
    m_Model.ProcessAvailableBadges(badges, m_eBadgeTableType);
    SetEnablePopup(!badges.empty());
    UpdateInfoPanel();
}

void CBadgesPopupData::UpdateInfoPanel()
{
    QString key;
    if (!m_Model.GetSelectedBadgeKey(key)) {
        SetInfoPanelDescription(QStringLiteral("poker_please_select_badge_txt"));
        SetLoadProgress(false);
        SetEnableLeftButton(false);
        SetEnableRightButton(false);
        SetLoadInfoButtons(false);
        return;
    }
    m_Model.GetRawBadgeData(key, m_Selected);
    const SAvailableBadgeData& b = m_Selected;
    // The description is server text shown as rich text.
    QString description;
    if (b.m_bNoBadge) {
        description = QStringLiteral("{ref:poker_no_badge_txt}<br>{ref:poker_select_badge_txt}");
    } else {
        description = QString::fromStdString(b.m_sDescription).toHtmlEscaped();
        if (b.m_iStatus == kUnlocked)
            description += QStringLiteral("<br>{ref:poker_select_badge_txt}");
    }
    SetInfoPanelDescription(description);
    if (b.m_iStatus == kLocked && b.m_llCurrentValue > 0) {
        QString progress = PlainAmount(b.m_llCurrentValue) + QStringLiteral(" / ") + PlainAmount(b.m_llTriggerValue);
        if (b.m_iProgress > 0)
            progress += QStringLiteral(" (%1%)").arg(b.m_iProgress);
        SetProgressText(progress);
        SetLoadProgress(true);
    } else {
        SetProgressText(QString());
        SetLoadProgress(false);
    }
    SetProgressPercent(b.m_iProgress / 100.0);
    switch (m_eBadgeTableType) {
    case 2: SetLeftButtonText(QStringLiteral("kalviras_txt")); break;
    case 3: SetLeftButtonText(QStringLiteral("settings_main_tournaments_tab_txt")); break;
    case 4: SetLeftButtonText(QStringLiteral("table_cash_txt")); break;
    default: SetLeftButtonText(QString()); break;
    }
    SetEnableLeftButton(b.m_setTableTypes.count(m_eBadgeTableType) == 0);
    const bool everywhere = b.m_setTableTypes.count(2) && b.m_setTableTypes.count(3) && b.m_setTableTypes.count(4);
    SetEnableRightButton(!everywhere);
    SetLoadInfoButtons(b.m_bNoBadge || b.m_iStatus == kUnlocked);
    SetSocialMediaShareActive(m_bSocialSharing && b.m_iStatus == kUnlocked);
}

void CBadgesPopupData::slotBadgeClicked(QString sBadgeKey, bool bNoBadge)
{
    SetCurrentBadgeIndex(m_Model.SelectBadgeKey(sBadgeKey, bNoBadge));
    UpdateInfoPanel();
}

void CBadgesPopupData::slotLeftButtonClicked()
{
    emit signalApplyBadge(QString::fromStdString(m_Selected.m_sBadgeKey), m_eBadgeTableType);
}

void CBadgesPopupData::slotRightButtonClicked()
{
    emit signalApplyBadge(QString::fromStdString(m_Selected.m_sBadgeKey), kAllTables);
}

void CBadgesPopupData::slotSocialMediaShareClicked()
{
    const QJsonObject request{{QStringLiteral("badge_key"), QString::fromStdString(m_Selected.m_sBadgeKey)},
                              {QStringLiteral("badge_name"), QString::fromStdString(m_Selected.m_sName)}};
    emit signalSocialMediaBadgeShareClicked(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
}

// A NaN always counts as a change.
void CBadgesPopupData::SetProgressPercent(double v)
{
    if (v == m_dProgressPercent && !std::isnan(v))
        return;
    m_dProgressPercent = v;
    emit signalProgressPercentChanged();
}

void CBadgesPopupData::SetEnablePopup(bool v)
{
    StoreChanged(this, m_bEnablePopup, v, &CBadgesPopupData::signalEnablePopupChanged);
}
void CBadgesPopupData::SetLoadInfoButtons(bool v)
{
    StoreChanged(this, m_bLoadInfoButtons, v, &CBadgesPopupData::signalLoadInfoButtonsChanged);
}
void CBadgesPopupData::SetSocialMediaShareActive(bool v)
{
    StoreChanged(this, m_bSocialMediaShareActive, v, &CBadgesPopupData::signalSocialMediaShareActiveChanged);
}
void CBadgesPopupData::SetEnableLeftButton(bool v)
{
    StoreChanged(this, m_bEnableLeftButton, v, &CBadgesPopupData::signalEnableLeftButtonChanged);
}
void CBadgesPopupData::SetEnableRightButton(bool v)
{
    StoreChanged(this, m_bEnableRightButton, v, &CBadgesPopupData::signalEnableRightButtonChanged);
}
void CBadgesPopupData::SetLoadProgress(bool v)
{
    StoreChanged(this, m_bLoadProgress, v, &CBadgesPopupData::signalLoadProgressChanged);
}
void CBadgesPopupData::SetInfoPanelDescription(const QString& v)
{
    StoreChanged(this, m_sInfoPanelDescription, v, &CBadgesPopupData::signalInfoPanelDescriptionChanged);
}
void CBadgesPopupData::SetLeftButtonText(const QString& v)
{
    StoreChanged(this, m_sLeftButtonText, v, &CBadgesPopupData::signalLeftButtonTextChanged);
}
void CBadgesPopupData::SetRightButtonText(const QString& v)
{
    StoreChanged(this, m_sRightButtonText, v, &CBadgesPopupData::signalRightButtonTextChanged);
}
void CBadgesPopupData::SetProgressText(const QString& v)
{
    StoreChanged(this, m_sProgressText, v, &CBadgesPopupData::signalProgressTextChanged);
}
void CBadgesPopupData::SetCurrentBadgeIndex(int v)
{
    StoreChanged(this, m_iCurrentBadgeIndex, v, &CBadgesPopupData::signalCurrentBadgeIndexChanged);
}
