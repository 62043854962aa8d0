#pragma once
// The loyalty header icon: shown while the player has loyalty points and the
// settings allow it, hidden while a casino game runs at a table.
#include <QString>

#include "lobby/SharedQml/CBaseIconData.h"

class CLoyaltyIconData : public CBaseIconData
{
    Q_OBJECT
    Q_PROPERTY(QString sLevelText READ GetLevelText NOTIFY signalLevelTextChanged)
    Q_PROPERTY(QString sRewardText READ GetRewardText NOTIFY signalRewardTextChanged)
    Q_PROPERTY(int iProgress READ GetProgress NOTIFY signalProgressChanged)
    Q_PROPERTY(int iCurrentLevelIndex READ GetCurrentLevelIndex NOTIFY signalCurrentLevelIndexChanged)
    Q_PROPERTY(bool bCoinsEnabled READ GetCoinsEnabled NOTIFY signalCoinsEnabledChanged)

public:
    explicit CLoyaltyIconData(QObject* parent = nullptr) : CBaseIconData(parent) {}

    // Points above zero make the icon worth showing.
    void SetLoyaltyData(long long points, const QString& levelText, const QString& rewardText, int progress);
    void SetCurrentLevelIndex(int index);
    void SetSettingsData(bool showIcon, bool settingsReceived);
    void SetCasinoGameActive(bool active);
    void SetPopupLoyaltyCoinsEnable(bool enable);

    const QString& GetLevelText() const { return m_sLevelText; }
    const QString& GetRewardText() const { return m_sRewardText; }
    int GetProgress() const { return m_iProgress; }
    int GetCurrentLevelIndex() const { return m_iCurrentLevelIndex; }
    bool GetCoinsEnabled() const { return m_bCoinsEnabled; }

signals:
    void signalLevelTextChanged();
    void signalRewardTextChanged();
    void signalProgressChanged();
    void signalCurrentLevelIndexChanged();
    void signalCoinsEnabledChanged();
    void signalShowPopup(int iX, int iY, int iWidth, int iHeight);
    void signalShowTooltip(bool bShow, int iX, int iY, int iWidth, int iHeight);
    void signalLinkActivated(QString sLink);

private:
    void UpdateActive();

    QString m_sLevelText;
    QString m_sRewardText;
    int m_iProgress = 0;
    int m_iCurrentLevelIndex = 0;
    bool m_bCoinsEnabled = false;
    bool m_bHasPoints = false;
    bool m_bShowBySettings = true;
    bool m_bCasinoGameActive = false;
};
