#include "table/Models/CThrowablesModel.h"

#include <QDateTime>

#include <cmath>

#include "PokerCommon/Helpers/PackImages.h"
#include "PokerCommon/Logging/Log.h"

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
    for (size_t i = 0; i < trophies.size(); ++i) {
        const SPlayerTrophy& trophy = trophies[i];
        const int row = static_cast<int>(i);
        if (row < size()) {
            if (item(row)->GetResourceKey() != QString::fromStdString(trophy.m_sTrophyKey)) {
                CThrowablesItem fresh;
                ParseThrowablesData(fresh, trophy, unsigned(i));
                Log(64, 8, "%s: [THROWABLE_ITEM] insert  throwable item index [%d] | key [%s]\n", kFn, row,
                    trophy.m_sTrophyKey.c_str());
                insert(row, fresh);
            } else if (trophy.m_bUpdated) {
                ParseThrowablesData(*item(row), trophy, unsigned(i));
                Log(64, 8, "%s: [THROWABLE_ITEM] update throwable item index [%d] | key [%s]\n", kFn, row,
                    trophy.m_sTrophyKey.c_str());
                EmitRowChanged(row);
            }
            continue;
        }
        CThrowablesItem fresh;
        ParseThrowablesData(fresh, trophy, unsigned(i));
        Log(64, 8, "%s: [THROWABLE_ITEM] append throwable item index [%d] | key [%s]\n", kFn, row,
            trophy.m_sTrophyKey.c_str());
        append(fresh);
    }
    const int wanted = static_cast<int>(trophies.size());
    if (size() > wanted) {
        Log(64, 8, "%s: [THROWABLE_ITEM] finalise remove throwable item - old [%d] new [%d] \n", kFn, size(), wanted);
        while (size() > wanted)
            remove(size() - 1);
    } else {
        Log(64, 8, "%s: [THROWABLE_ITEM] finalise Not changed - old [%d] new [%d] \n", kFn, size(), wanted);
    }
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
