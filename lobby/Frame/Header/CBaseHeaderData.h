#pragma once
// What every window header shows: avatar, nickname, headline balance and its
// regulatory figure, the balance pop-up rows, the notification badge,
// tournament money, regulation data and the feature icons. It relays the
// header QML's clicks to the controller; amounts arrive formatted.
#include <QList>
#include <QUrl>
#include <QVariantList>

#include <map>
#include <string>

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Records/SMissionPromoDataId.h"
#include "lobby/Frame/Header/CBalanceTooltipDataModel.h"
#include "lobby/Frame/Header/CIconsDataModel.h"
#include "lobby/LobbyBase/CLobbyBaseData.h"
#include "lobby/Regulations/CRegulationsData.h"
#include "lobby/SharedQml/QmlProperty.h"

class CBaseHeaderData : public CLobbyBaseHeaderData
{
    Q_OBJECT
    POKER_RW_PROPERTY(QUrl, avatarImageURL, GetAvatarImageURL, SetAvatarImageURL, signalAvatarImageURLChanged,
                      StoreChanged, QUrl(QStringLiteral("qrc:/Images/Avatars/avatar-00")))
    POKER_RW_PROPERTY(QString, sPlayerNickname, GetPlayerNickname, SetPlayerNickname, signalPlayerNicknameChanged,
                      StoreChanged, {})
    POKER_RW_PROPERTY(QString, sPlayerBalanceValue, GetPlayerBalanceValue, SetPlayerBalanceValue,
                      signalPlayerBalanceValueChanged, StoreChanged, {})
    POKER_RO_PROPERTY(bool, bRegulatoryBalanceActive, GetRegulatoryBalanceActive, SetRegulatoryBalanceActive,
                      signalRegulatoryBalanceActiveChanged, StoreChanged, false)
    POKER_RO_PROPERTY(QString, sRegulationBalanceValue, GetRegulationBalanceValue, SetRegulationBalanceValue,
                      signalRegulationBalanceValueChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sBalanceFunMoneyAvailable, GetBalanceFunMoneyAvailable, SetBalanceFunMoneyAvailable,
                      signalBalanceFunMoneyAvailableChanged, StoreAlways, {})
    Q_PROPERTY(CIconsDataModel* iconsDataModel READ GetIconsDataModel NOTIFY signalIconsDataModelChanged)
    POKER_RW_PROPERTY(bool, bBalancePopupOpened, GetBalancePopupOpened, SetBalancePopupOpened,
                      signalBalancePopupOpenedChanged, StoreChanged, false)
    Q_PROPERTY(CBalanceTooltipDataModel* balanceTooltipDataModel READ GetBalanceTooltipDataModel NOTIFY
                   signalBalanceTooltipDataModelChanged)
    Q_PROPERTY(CBalanceTooltipDataModel* casinoBalanceTooltipDataModel READ GetCasinoBalanceTooltipDataModel NOTIFY
                   signalCasinoBalanceTooltipDataModelChanged)
    Q_PROPERTY(CBalanceTooltipDataModel* freeBlindsBalancesTooltipDataModel READ
                   GetFreeBlindsBalancesTooltipDataModel NOTIFY signalFreeBlindsBalancesTooltipDataModelChanged)
    POKER_RW_PROPERTY(QString, sBalanceTotalRealBalance, GetBalanceTotalRealBalance, SetBalanceTotalRealBalance,
                      signalBalanceTotalRealBalanceChanged, StoreChanged, {})
    POKER_RW_PROPERTY(bool, bCasinoBlanaceVisible, GetCasinoBalanceVisibility, SetCasinoBalanceVisibility,
                      signalCainoBlanaceVisibleChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bFreeBlindsBalancesVisible, GetFreeBlindsBalancesVisible, SetFreeBlindsBalancesVisible,
                      signalFreeBlindsBalancesVisibleChanged, StoreChanged, false)
    Q_PROPERTY(CRegulationsData* pRegulationsData READ GetRegulationsData NOTIFY signalRegulationsDataChanged)
    Q_PROPERTY(CCustomRegulationData* pCustomRegulationData READ GetCustomRegulationData NOTIFY
                   signalCustomRegulationDataChanged)
    POKER_RW_PROPERTY(bool, bMayRequestPlayMoney, GetMayRequestPlayMoney, SetMayRequestPlayMoney,
                      signalMayRequestPlayMoneyChanged, StoreChanged, false)
    Q_PROPERTY(bool bShowPlayMoney READ GetShowPlayMoney NOTIFY signalShowPlayMoneyChanged)
    POKER_RO_PROPERTY(bool, bShowPromoAvatarNotification, GetShowPromoAvatarNotification,
                      SetShowPromoAvatarNotification, signalShowPromoAvatarNotificationChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowNotificationsCount, GetShowNotificationsCount, SetShowNotificationsCount,
                      signalShowNotificationsCountChanged, StoreChanged, false)
    POKER_RO_PROPERTY(QString, sNotificationsCount, GetNotificationsCount, SetNotificationsCount,
                      signalNotificationsCountChanged, StoreChanged, {})
    POKER_RO_PROPERTY(bool, bTournamentMoneyEnabled, GetTournamentMoneyEnabled, SetTournamentMoneyEnabled,
                      signalTournamentMoneyEnabledChanged, StoreChanged, false)
    POKER_RO_PROPERTY(QString, sTournamentMoneyBalanceValue, GetTournamentMoneyBalanceValue,
                      SetTournamentMoneyBalanceValue, signalTournamentMoneyBalanceValueChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QString, sTournamentMoneyCurrency, GetTournamentMoneyCurrency, SetTournamentMoneyCurrency,
                      signalTournamentMoneyCurrencyChanged, StoreChanged, {})
    POKER_RO_PROPERTY(bool, bTournamentMoneyInfoActive, GetTournamentMoneyInfoActive, SetTournamentMoneyInfoActive,
                      signalTournamentMoneyInfoActiveChanged, StoreChanged, false)

public:
    explicit CBaseHeaderData(QObject* parent = nullptr);
    ~CBaseHeaderData() override = default;

    CIconsDataModel* GetIconsDataModel() { return &m_IconsModel; }
    CBalanceTooltipDataModel* GetBalanceTooltipDataModel() { return &m_BalanceRows; }
    CBalanceTooltipDataModel* GetCasinoBalanceTooltipDataModel() { return &m_CasinoRows; }
    CBalanceTooltipDataModel* GetFreeBlindsBalancesTooltipDataModel() { return &m_FreeBlindsRows; }
    CRegulationsData* GetRegulationsData() { return &m_RegulationsData; }
    CCustomRegulationData* GetCustomRegulationData() { return &m_CustomRegulationData; }
    bool GetShowPlayMoney() const { return m_bShowPlayMoney; }

    void SetPromoAvatarMissionId(const SMissionPromoDataId& id) { m_PromoAvatarMissionId = id; }
    const SMissionPromoDataId& GetPromoAvatarMissionId() const { return m_PromoAvatarMissionId; }

    void FillInBalanceDataModel(const QString& name, const QString& available, const QString& inPlay,
                                const QString& total);
    void ClearBalanceDataModel() { m_BalanceRows.clear(); }
    void FillInCasinoBalanceDataModel(const QString& name, const QString& available);
    void ClearCasinoBalanceDataModel() { m_CasinoRows.clear(); }
    void FillInFreeBlindsBalancesDataModel(const QString& name, const QString& available, const QString& inPlay,
                                           const QString& total);
    void ClearFreeBlindsBalancesDataModel() { m_FreeBlindsRows.clear(); }

    // A count above 0 shows the badge; the text turns "99+" from 100.
    void UpdateNotificationsData(int count);
    void ClearNotificationsData();

    void SetRegulationType(int type, bool tableRegulations);
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);
    // True turns the UK logo and the lobby's custom logos on; false changes nothing.
    void SetUKLogoActive(bool active);

    // One icon per entry, in ascending key order (the display position).
    void SetHeaderIcons(const std::map<int, EPokerModules>& icons);
    void CreateHeaderIcon(EPokerModules module);

    void SetStoreAlertedState(bool alerted) { m_IconsModel.SetStoreAlertedState(alerted); }
    void SetMissionsData(bool alerted, const SMissionPromoDataId& id) { m_IconsModel.SetMissionsData(alerted, id); }
    void GetMissionsPromoDataId(SMissionPromoDataId& out) const { m_IconsModel.GetMissionsPromoDataId(out); }
    void SetRandomRewardData(bool active, const QString& text, const QVariantList& params)
    {
        m_IconsModel.SetRandomRewardData(active, text, params);
    }
    void SetVipData(bool elite, double progress, const QString& itemText, const QString& percentText,
                    bool hasActiveVip, const QString& tooltipTextId, const QVariantList& tooltipParams)
    {
        m_IconsModel.SetVipData(elite, progress, itemText, percentText, hasActiveVip, tooltipTextId, tooltipParams);
    }
    void SetBonusData(bool hasActiveBonus, double progress, const QString& percentText,
                      const QVariantList& itemTextParams, const QVariantList& tooltipParams)
    {
        m_IconsModel.SetBonusData(hasActiveBonus, progress, percentText, itemTextParams, tooltipParams);
    }
    void SetLoyaltyData(long long points, const QString& levelText, const QString& rewardText, int progress)
    {
        m_IconsModel.SetLoyaltyData(points, levelText, rewardText, progress);
    }
    void SetPopupLoyaltyCoinsEnable(bool enable) { m_IconsModel.SetPopupLoyaltyCoinsEnable(enable); }
    void UpdateLoyaltySettings(bool show) { m_IconsModel.UpdateLoyaltySettings(show); }
    void SetCasinoData(bool freeSpinsActive) { m_IconsModel.SetCasinoData(freeSpinsActive); }
    void SetCasinoIconActive(bool active) { m_IconsModel.SetCasinoIconActive(active); }

public slots:
    virtual void SetLoyaltyCurrentLevelIndex(int index) { m_IconsModel.SetLoyaltyCurrentLevelIndex(index); }

signals:
    void signalIconsDataModelChanged();
    void signalBalanceTooltipDataModelChanged();
    void signalCasinoBalanceTooltipDataModelChanged();
    void signalFreeBlindsBalancesTooltipDataModelChanged();
    void signalRegulationsDataChanged();
    void signalCustomRegulationDataChanged();
    void signalShowPlayMoneyChanged();

    void signalRegulationIconClicked(QString sURL);
    void signalHeaderIconClicked(int iModule);
    void signalShowPopup(int iX, int iY, int iWidth, int iHeight);
    void signalShowTooltip(bool bShow, int iX, int iY, int iWidth, int iHeight);
    void signalRequestBalancePopup(bool bOpened);
    void signalLinkActivated(QString link);
    void signalPlayerAvatarClicked();
    void signalRequestPlayMoney();
    void signalShowHideBalanceClicked(bool bHideBalance);
    void signalBlockPlayingClicked(bool bPlayerBlocked);

protected:
    // Set by the table's header: no missions icon, table icon components.
    bool m_bTableHeader = false;

private:
    CIconsDataModel m_IconsModel{nullptr};
    CBalanceTooltipDataModel m_BalanceRows{nullptr};
    CBalanceTooltipDataModel m_CasinoRows{nullptr};
    CBalanceTooltipDataModel m_FreeBlindsRows{nullptr};
    CRegulationsData m_RegulationsData{nullptr};
    CCustomRegulationData m_CustomRegulationData{nullptr};
    bool m_bShowPlayMoney = false;
    SMissionPromoDataId m_PromoAvatarMissionId;
};
