#include "lobby/Loyalty/CLoyaltyIconData.h"

#include "lobby/SharedQml/StoreChanged.h"

void CLoyaltyIconData::SetLoyaltyData(long long points, const QString& levelText, const QString& rewardText,
                                      int progress)
{
    m_bHasPoints = points > 0;
    StoreChanged(this, m_sLevelText, levelText, &CLoyaltyIconData::signalLevelTextChanged);
    StoreChanged(this, m_sRewardText, rewardText, &CLoyaltyIconData::signalRewardTextChanged);
    StoreChanged(this, m_iProgress, progress, &CLoyaltyIconData::signalProgressChanged);
    UpdateActive();
}

void CLoyaltyIconData::SetCurrentLevelIndex(int index)
{
    StoreChanged(this, m_iCurrentLevelIndex, index, &CLoyaltyIconData::signalCurrentLevelIndexChanged);
}

void CLoyaltyIconData::SetSettingsData(bool showIcon, bool /*settingsReceived*/)
{
    m_bShowBySettings = showIcon;
    UpdateActive();
}

void CLoyaltyIconData::SetCasinoGameActive(bool active)
{
    m_bCasinoGameActive = active;
    UpdateActive();
}

void CLoyaltyIconData::SetPopupLoyaltyCoinsEnable(bool enable)
{
    StoreChanged(this, m_bCoinsEnabled, enable, &CLoyaltyIconData::signalCoinsEnabledChanged);
}

void CLoyaltyIconData::UpdateActive()
{
    CBaseIconData::SetActive(m_bHasPoints && m_bShowBySettings && !m_bCasinoGameActive);
}
