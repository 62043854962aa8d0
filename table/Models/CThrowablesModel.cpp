#include "table/Models/CThrowablesModel.h"

#include <QDateTime>

#include <cmath>

#include "PokerCommon/Helpers/PackImages.h"
#include "PokerCommon/Logging/Log.h"
#include "table/Models/SyncListRows.h"

QVariant CThrowablesModel::data(const QModelIndex& index, int role) const
{
    const CThrowablesItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case ImageUrlRole: return row->GetImageUrl();
    case DisabledImageUrlRole: return row->GetDisabledImageUrl();
    case ResourceKeyRole: return row->GetResourceKey();
    case CooldownActiveRole: return row->GetCooldownActive();
    case CooldownDurationRole: return row->GetCooldownDuration();
    case ShowNotificationRole: return row->GetShowNotification();
    case ShowProgressRole: return row->GetShowProgress();
    case ProgressRole: return row->GetProgress();
    case ProgressTextRole: return row->GetProgressText();
    case CooldownPercentRole: return row->GetCooldownPercent();
    default: return {};
    }
}

QHash<int, QByteArray> CThrowablesModel::roleNames() const
{
    return {{ImageUrlRole, "uImageUrl"},           {DisabledImageUrlRole, "uDisabledImageUrl"},
            {ResourceKeyRole, "sResourceKey"},     {CooldownActiveRole, "bCooldownActive"},
            {CooldownDurationRole, "iCooldownDuration"}, {ShowNotificationRole, "bShowNotification"},
            {ShowProgressRole, "bShowProgress"},   {ProgressRole, "dProgress"},
            {ProgressTextRole, "sProgressText"},   {CooldownPercentRole, "dCooldownPercent"}};
}

int64_t CThrowablesModel::Now() const { return m_Clock ? m_Clock() : QDateTime::currentSecsSinceEpoch(); }

void CThrowablesModel::ParseThrowablesData(CThrowablesItem& item, const SPlayerTrophy& trophy, unsigned int index)
{
    item.SetResourceKey(QString::fromStdString(trophy.m_sTrophyKey));
    SThrowablesUrlData urls;
    GetThrowablesUrlData(trophy.m_sTrophyKey, urls);
    item.SetImageUrl(QUrl(QString::fromStdString(urls.m_sPopupIcon)));
    item.SetDisabledImageUrl(QUrl(QString::fromStdString(urls.m_sPopupIconDisabled)));
    item.SetShowNotification(trophy.m_eStatus == 3);
    item.SetShowProgress(trophy.m_bShowProgress && trophy.m_eStatus == 1);
    const double progress = double(trophy.m_llCurrentValue) / double(trophy.m_llTriggerValue);
    item.SetProgress(progress);
    item.SetProgressText(QString::number(std::round(progress * 100), 'g', 6) + QLatin1Char('%'));
    item.SetMissionDescription(QString::fromStdString(trophy.m_sTrophyText));
    item.SetMissionIdentifier(trophy.m_MissionId);
    item.SetPopupAlignLeft(index % 6 < 3);
}

void CThrowablesModel::ProcessThrowablesData(const std::vector<SPlayerTrophy>& trophies)
{
    static const char* const kFn = "ProcessThrowablesData";
    SyncListRows(
        *this, trophies.size(),
        [&](int row, size_t i) { return item(row)->GetResourceKey() == QString::fromStdString(trophies[i].m_sTrophyKey); },
        [&](int row, size_t i) {
            // The cool-down of a kept row survives.
            if (!trophies[i].m_bUpdated)
                return false;
            ParseThrowablesData(*item(row), trophies[i], unsigned(i));
            EmitRowChanged(row);
            return true;
        },
        [&](size_t i) {
            CThrowablesItem fresh;
            ParseThrowablesData(fresh, trophies[i], unsigned(i));
            return fresh;
        },
        [&](ESyncStep step, int a, int b) {
            const char* key = size_t(a) < trophies.size() ? trophies[size_t(a)].m_sTrophyKey.c_str() : "";
            switch (step) {
            case ESyncStep::Insert:
                Log(64, 8, "%s: [THROWABLE_ITEM] insert  throwable item index [%d] | key [%s]\n", kFn, a, key);
                break;
            case ESyncStep::Update:
                Log(64, 8, "%s: [THROWABLE_ITEM] update throwable item index [%d] | key [%s]\n", kFn, a, key);
                break;
            case ESyncStep::Append:
                Log(64, 8, "%s: [THROWABLE_ITEM] append throwable item index [%d] | key [%s]\n", kFn, a, key);
                break;
            case ESyncStep::RemoveTail:
                Log(64, 8, "%s: [THROWABLE_ITEM] finalise remove throwable item - old [%d] new [%d] \n", kFn, a, b);
                break;
            case ESyncStep::TailUnchanged:
                Log(64, 8, "%s: [THROWABLE_ITEM] finalise Not changed - old [%d] new [%d] \n", kFn, a, b);
                break;
            case ESyncStep::Unchanged:
                break;
            }
        });
}

bool CThrowablesModel::GetShowProgressByIndex(int row) const { return item(row) && item(row)->GetShowProgress(); }

QString CThrowablesModel::GetMissionDescriptionByIndex(int row) const
{
    return item(row) ? item(row)->GetMissionDescription() : QString();
}

bool CThrowablesModel::GetMissionPopupAlignLeftByIndex(int row) const
{
    return item(row) && item(row)->GetPopupAlignLeft();
}

SMissionPromoDataId CThrowablesModel::GetMissionIdentifierByIndex(int row) const
{
    return item(row) ? item(row)->GetMissionIdentifier() : SMissionPromoDataId();
}

void CThrowablesModel::UpdateItemCooldownPeriod(const QString& key, int seconds)
{
    const int row = FindRow([&key](const CThrowablesItem& i) { return i.GetResourceKey() == key; });
    if (row < 0)
        return;
    CThrowablesItem* it = item(row);
    it->SetCooldownTime(Now() + seconds);
    it->SetCooldownActive(true);
    it->SetCooldownDuration(seconds * 1000);
    it->SetTotalCooldownDuration(seconds);
    it->SetCooldownPercent(1.0);
    EmitRowChanged(row);
}

void CThrowablesModel::UpdateCooldownOnOpen()
{
    const int64_t now = Now();
    for (int row = 0; row < size(); ++row) {
        CThrowablesItem* it = item(row);
        if (it->GetCooldownTime() == 0)
            continue;
        const bool wasActive = it->GetCooldownActive();
        const bool active = now < it->GetCooldownTime();
        it->SetCooldownActive(active);
        if (active) {
            const int64_t left = it->GetCooldownTime() - now;
            it->SetCooldownDuration(static_cast<int>(left * 1000));
            if (it->GetTotalCooldownDuration() > 0)
                it->SetCooldownPercent(double(left) / double(it->GetTotalCooldownDuration()));
        } else {
            it->SetCooldownDuration(0);
            it->SetCooldownTime(0);
            it->SetCooldownPercent(1.0);
        }
        if (active || active != wasActive)
            EmitRowChanged(row);
    }
}
