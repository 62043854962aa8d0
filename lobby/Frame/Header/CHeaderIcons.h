#pragma once
// The header feature icons other than loyalty (lobby/Loyalty): each adds the
// state its icon-holder QML draws. Every setter stores and signals only on a
// change.
#include <QString>
#include <QVariantList>

#include "PokerCommon/Records/SMissionPromoDataId.h"
#include "lobby/SharedQml/CBaseIconData.h"
#include "lobby/SharedQml/QmlProperty.h"

class CCasinoIconData : public CBaseIconData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bCasinoFreeSpinsActive, GetCasinoFreeSpinsActive, SetCasinoFreeSpinsActive,
                      signalCasinoFreeSpinsActiveChanged, StoreChanged, false)
public:
    explicit CCasinoIconData(QObject* parent = nullptr) : CBaseIconData(parent) {}
};

class CVipIconData : public CBaseIconData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bEliteLevel, GetEliteLevel, SetEliteLevel, signalEliteLevelChanged, StoreChanged, false)
    POKER_RW_PROPERTY(double, dProgress, GetProgress, SetProgress, signalProgressChanged, StoreChanged, 0.0)
    POKER_RW_PROPERTY(QString, sProgressPercentText, GetProgressPercentText, SetProgressPercentText,
                      signalProgressPercentTextChanged, StoreChanged, {})
    POKER_RW_PROPERTY(bool, bHasActiveVip, GetHasActiveVip, SetHasActiveVip, signalHasActiveVipChanged, StoreChanged,
                      false)
    POKER_RW_PROPERTY(QString, sTooltipTextID, GetTooltipTextID, SetTooltipTextID, signalTooltipTextIDChanged,
                      StoreChanged, {})
    POKER_RW_PROPERTY(QVariantList, tooltipTextParams, GetTooltipTextParams, SetTooltipTextParams,
                      signalTooltipTextParamsChanged, StoreChanged, {})
public:
    explicit CVipIconData(QObject* parent = nullptr) : CBaseIconData(parent) {}
};

class CMissionsIconData : public CBaseIconData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bAlertedState, GetAlertedState, SetAlertedState, signalAlertedStateChanged, StoreChanged,
                      false)
public:
    explicit CMissionsIconData(QObject* parent = nullptr) : CBaseIconData(parent) {}

    void SetNotificationPromoDataId(const SMissionPromoDataId& id) { m_PromoDataId = id; }
    const SMissionPromoDataId& GetNotificationPromoDataId() const { return m_PromoDataId; }
    void ResetNotificationPromoDataId() { m_PromoDataId = SMissionPromoDataId(); }

private:
    SMissionPromoDataId m_PromoDataId;
};

class CBonusIconData : public CBaseIconData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bHasActiveBonus, GetHasActiveBonus, SetHasActiveBonus, signalHasActiveBonusChanged,
                      StoreChanged, false)
    POKER_RW_PROPERTY(double, dProgress, GetProgress, SetProgress, signalProgressChanged, StoreChanged, 0.0)
    POKER_RW_PROPERTY(QString, sProgressPercentText, GetProgressPercentText, SetProgressPercentText,
                      signalProgressPercentTextChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QVariantList, tooltipTextParams, GetTooltipTextParams, SetTooltipTextParams,
                      signalTooltipTextParamsChanged, StoreChanged, {})
public:
    explicit CBonusIconData(QObject* parent = nullptr) : CBaseIconData(parent) {}
};

class CStoreIconData : public CBaseIconData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bAlertedState, GetAlertedState, SetAlertedState, signalAlertedStateChanged, StoreChanged,
                      false)
public:
    explicit CStoreIconData(QObject* parent = nullptr) : CBaseIconData(parent) {}
};

class CRandomRewardIconData : public CBaseIconData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bRandomRewardActive, GetRandomRewardActive, SetRandomRewardActive,
                      signalRandomRewardActiveChanged, StoreChanged, false)
public:
    explicit CRandomRewardIconData(QObject* parent = nullptr) : CBaseIconData(parent) {}
};
