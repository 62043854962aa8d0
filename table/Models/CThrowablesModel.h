#pragma once
// The throwables menu: one row per throwable in the order given, with its
// icons, the mission progress of locked ones and the cool-down after the
// player's own throw. GUI thread only.
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <vector>

#include "PokerCommon/Records/SPlayerTrophy.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CThrowablesItem
{
public:
    void SetResourceKey(const QString& v) { m_sResourceKey = v; }
    QString GetResourceKey() const { return m_sResourceKey; }
    void SetImageUrl(const QUrl& v) { m_uImageUrl = v; }
    QUrl GetImageUrl() const { return m_uImageUrl; }
    void SetDisabledImageUrl(const QUrl& v) { m_uDisabledImageUrl = v; }
    QUrl GetDisabledImageUrl() const { return m_uDisabledImageUrl; }
    void SetCooldownTime(int64_t v) { m_llCooldownTime = v; }
    int64_t GetCooldownTime() const { return m_llCooldownTime; }
    void SetCooldownActive(bool v) { m_bCooldownActive = v; }
    bool GetCooldownActive() const { return m_bCooldownActive; }
    void SetCooldownDuration(int v) { m_iCooldownDuration = v; }
    int GetCooldownDuration() const { return m_iCooldownDuration; }
    void SetShowNotification(bool v) { m_bShowNotification = v; }
    bool GetShowNotification() const { return m_bShowNotification; }
    void SetShowProgress(bool v) { m_bShowProgress = v; }
    bool GetShowProgress() const { return m_bShowProgress; }
    void SetProgress(double v) { m_dProgress = v; }
    double GetProgress() const { return m_dProgress; }
    void SetProgressText(const QString& v) { m_sProgressText = v; }
    QString GetProgressText() const { return m_sProgressText; }
    void SetMissionDescription(const QString& v) { m_sMissionDescription = v; }
    QString GetMissionDescription() const { return m_sMissionDescription; }
    void SetMissionIdentifier(const SMissionPromoDataId& v) { m_MissionId = v; }
    const SMissionPromoDataId& GetMissionIdentifier() const { return m_MissionId; }
    void SetPopupAlignLeft(bool v) { m_bPopupAlignLeft = v; }
    bool GetPopupAlignLeft() const { return m_bPopupAlignLeft; }
    void SetTotalCooldownDuration(int v) { m_iTotalCooldownDuration = v; }
    int GetTotalCooldownDuration() const { return m_iTotalCooldownDuration; }
    void SetCooldownPercent(double v) { m_dCooldownPercent = v; }
    double GetCooldownPercent() const { return m_dCooldownPercent; }

private:
    QString m_sResourceKey;
    QUrl m_uImageUrl;
    QUrl m_uDisabledImageUrl;
    int64_t m_llCooldownTime = 0; // seconds since the epoch; 0: none
    bool m_bCooldownActive = false;
    int m_iCooldownDuration = 0;  // ms left
    bool m_bShowNotification = false;
    bool m_bShowProgress = false;
    double m_dProgress = 0;
    QString m_sProgressText;
    QString m_sMissionDescription;
    SMissionPromoDataId m_MissionId;
    bool m_bPopupAlignLeft = false;
    int m_iTotalCooldownDuration = 0; // s
    double m_dCooldownPercent = 0;
};

class CThrowablesModel : public TPokerListModel<CThrowablesItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        ImageUrlRole = Qt::UserRole + 1,
        DisabledImageUrlRole,
        ResourceKeyRole,
        CooldownActiveRole,
        CooldownDurationRole,
        ShowNotificationRole,
        ShowProgressRole,
        ProgressRole,
        ProgressTextRole,
        CooldownPercentRole,
    };

    explicit CThrowablesModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows in line with the list row by row; cool-downs survive updates.
    void ProcessThrowablesData(const std::vector<SPlayerTrophy>& trophies);
    static void ParseThrowablesData(CThrowablesItem& item, const SPlayerTrophy& trophy, unsigned int index);
    bool GetShowProgressByIndex(int row) const;
    QString GetMissionDescriptionByIndex(int row) const;
    bool GetMissionPopupAlignLeftByIndex(int row) const;
    SMissionPromoDataId GetMissionIdentifierByIndex(int row) const;
    void UpdateItemCooldownPeriod(const QString& key, int seconds);
    void UpdateCooldownOnOpen();

    // Seconds since the epoch; tests set their own clock.
    void SetClockForTest(std::function<int64_t()> clock) { m_Clock = std::move(clock); }

private:
    int64_t Now() const;

    std::function<int64_t()> m_Clock;
};
