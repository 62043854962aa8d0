#pragma once
// The lobby window's header: the shared header plus tickets, coins and
// points, the pop-up totals, inbox and logo, the window buttons, the avatar
// menu and the VIP/loyalty circle around the avatar.
#include "PokerCommon/Records/LobbyContentRecords.h"
#include "lobby/Frame/Header/CBaseHeaderData.h"
#include "lobby/Loyalty/CLoyaltyHeaderData.h"
#include "lobby/SharedQml/CDropdownMenuDataModel.h"

// Item ids of the avatar menu.
enum ELobbyHeaderAvatarMenuType
{
    ELHAMT_MY_ACCOUNT = 1,
    ELHAMT_MY_PROFILE = 2,
    ELHAMT_SETTINGS = 3,
    ELHAMT_CHANGE_AVATAR = 4,
};

class CLobbyHeaderData : public CBaseHeaderData
{
    Q_OBJECT
    POKER_RW_PROPERTY(QString, sPlayerTicketsValue, GetPlayerTicketsText, SetPlayerTicketsText,
                      signalPlayerTicketsTextChanged, StoreAlways, {})
    POKER_RW_PROPERTY(QString, sPlayerCoinsTextLabel, GetPlayerCoinsTextLabel, SetPlayerCoinsTextLabel,
                      signalPlayerCoinsTextLabelChanged, StoreAlways, {})
    POKER_RW_PROPERTY(QString, sPlayerCoinsValue, GetPlayerCoinsText, SetPlayerCoinsText,
                      signalPlayerCoinsTextChanged, StoreAlways, {})
    POKER_RW_PROPERTY(QString, sPlayerPointsValue, GetPlayerPointsText, SetPlayerPointsText,
                      signalPlayerPointsTextChanged, StoreAlways, {})
    POKER_RW_PROPERTY(QString, sPlayerPointsAmount, GetPlayerPointsAmount, SetPlayerPointsAmount,
                      signalPlayerPointsAmountChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sBalanceTotalMoneyInPlay, GetBalanceTotalMoneyInPlay, SetBalanceTotalMoneyInPlay,
                      signalBalanceTotalMoneyInPlayChanged, StoreAlways, {})
    POKER_RW_PROPERTY(QString, sBalanceTotalBalanceTotal, GetBalanceTotalBalanceTotal, SetBalanceTotalBalanceTotal,
                      signalsBalanceTotalBalanceTotalChanged, StoreAlways, {})
    POKER_RW_PROPERTY(QString, sBalanceFunMoneyInPlay, GetBalanceFunMoneyInPlay, SetBalanceFunMoneyInPlay,
                      signalBalanceFunMoneyInPlayChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sBalanceFunMoneyTotal, GetBalanceFunMoneyTotal, SetBalanceFunMoneyTotal,
                      signalBalanceFunMoneyTotalChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sInboxUnreadMessText, GetInboxUnreadMessText, SetInboxUnreadMessText,
                      signalsInboxUnreadMessTextChanged, StoreAlways, {})
    POKER_RW_PROPERTY(QString, sLogoBannerURL, GetLogoBannerURL, SetLogoBannerURL, signalLogoBannerURLChanged,
                      StoreChanged, {})
    POKER_RW_PROPERTY(bool, bChangeNicknameEnabled, GetChangeNicknameEnabled, SetChangeNicknameEnabled,
                      signalChangeNicknameEnabledChanged, StoreAlways, false)
    POKER_RW_PROPERTY(bool, bBlanaceVisible, GetBalanceVisibility, SetBalanceVisibility, signalBlanaceVisibleChanged,
                      StoreAlways, true)
    POKER_RW_PROPERTY(bool, bShowInboxUnreaMessages, GetShowInboxUnreaMessages, SetShowInboxUnreaMessages,
                      signalShowInboxUnreaMessagesChanged, StoreAlways, true)
    POKER_RW_PROPERTY(bool, bCoinsTextVisible, GetCoinsTextVisible, SetCoinsTextVisible, signalCoinsTextVisibleChanged,
                      StoreAlways, true)
    POKER_RW_PROPERTY(bool, bPointsTextVisible, GetPointsTextVisible, SetPointsTextVisible,
                      signalPointsTextVisibleChanged, StoreAlways, true)
    POKER_RW_PROPERTY(bool, bShowAvatar, GetShowAvatar, SetShowAvatar, signalShowAvatarChanged, StoreAlways, false)
    Q_PROPERTY(bool bClientVersionVisible READ GetClientVersionVisible NOTIFY signalClientVersionVisibleChanged)
    POKER_RW_PROPERTY(bool, bPointsCashoutModuleEnabled, GetPointsCashoutModuleEnabled, SetPointsCashoutModuleEnabled,
                      signalPointsCashoutModuleEnabledChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bRegulationIconsInHeader, GetRegulationIconsInHeader, SetRegulationIconsInHeader,
                      signalRegulationIconsInHeaderChanged, StoreChanged, true)
    POKER_RW_PROPERTY(bool, bRegulationSessionTimerActive, GetRegulationSessionTimerActive,
                      SetRegulationSessionTimerActive, signalRegulationSessionTimerActiveChanged, StoreChanged, false)
    Q_PROPERTY(QString sConnectedTimer READ GetConnectedTimer WRITE SetConnectedTimer NOTIFY signalConnectedTimerChanged)
    POKER_RW_PROPERTY(bool, bCrashAvailable, GetCrashAvailableEnabled, SetCrashAvailableEnabled,
                      signalCrashAvailableChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bMyProfileButtonEnabled, GetMyProfileButtonEnabled, SetMyProfileButtonEnabled,
                      signalMyProfileButtonEnabledChanged, StoreChanged, false)
    POKER_RW_PROPERTY(QString, sConnectionTrackingID, GetConnectionTrackingID, SetConnectionTrackingID,
                      signalConnectionTrackingIDChanged, StoreChanged, {})
    Q_PROPERTY(CLoyaltyHeaderData* loyaltyVipHeaderData READ GetLoyaltyVipHeaderData NOTIFY
                   signalLoyaltyVipHeaderDataChanged)
    POKER_RO_PROPERTY(double, dScrollDelta, GetScrollDelta, SetScrollDelta, signalScrollDeltaChanged, StoreChanged,
                      0.0)
    POKER_RO_PROPERTY(bool, bExpandedAvatar, GetExpandedAvatar, SetExpandedAvatar, signalExpandedAvatarChanged,
                      StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowBalanceLabel, GetShowBalanceLabel, SetShowBalanceLabel, signalShowBalanceLabelChanged,
                      StoreChanged, false)
    POKER_RO_PROPERTY(bool, bLoyaltyVipEnabled, GetLoyaltyVipEnabled, SetLoyaltyVipEnabled,
                      signalLoyaltyVipEnabledChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bShowAvatarNotification, GetShowAvatarNotification, SetShowAvatarNotification,
                      signalShowAvatarNotificationChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowTicketsButton, GetShowTicketsButton, SetShowTicketsButton,
                      signalShowTicketsButtonChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowInboxButton, GetShowInboxButton, SetShowInboxButton, signalShowInboxButtonChanged,
                      StoreChanged, false)
    POKER_RO_PROPERTY(bool, bLobbyWindowMaximized, GetLobbyWindowMaximized, SetLobbyWindowMaximized,
                      signalLobbyWindowMaximizedChanged, StoreChanged, false)
    Q_PROPERTY(CDropdownMenuDataModel* pAvatarDropdownModel READ GetAvatarDropdownModel CONSTANT)

public:
    explicit CLobbyHeaderData(QObject* parent = nullptr);

    bool GetClientVersionVisible() const { return m_bClientVersionVisible; }
    const QString& GetConnectedTimer() const { return m_sConnectedTimer; }
    // Stores on a change; the regulation widgets get the text every time.
    void SetConnectedTimer(const QString& text);
    CLoyaltyHeaderData* GetLoyaltyVipHeaderData() { return &m_LoyaltyHeaderData; }
    CDropdownMenuDataModel* GetAvatarDropdownModel() { return &m_AvatarMenu; }

    void SetVipEnabled(bool enabled) { m_bVipEnabled = enabled; }
    bool GetVipEnabled() const { return m_bVipEnabled; }
    void SetLoyaltyEnabled(bool enabled) { m_bLoyaltyEnabled = enabled; }
    bool GetLoyaltyEnabled() const { return m_bLoyaltyEnabled; }

    void UpdateAvatarDropdownItemVisibility(ELobbyHeaderAvatarMenuType item, bool visible)
    {
        m_AvatarMenu.UpdateItemVisibilityByID(item, visible);
    }
    void UpdateAvatarDropdownItemNotification(ELobbyHeaderAvatarMenuType item, bool notification)
    {
        m_AvatarMenu.UpdateItemNotification(item, notification);
    }
    void UpdateIconsNotificationsCount(EPokerModules module, int count)
    {
        GetIconsDataModel()->UpdateNotificationsCount(int(module), count);
    }
    void RestIconsNotificationsCount() { GetIconsDataModel()->ResetNotificationCount(); }
    // Colours, progress and (for VIP and loyalty) the image of the avatar circle.
    void UpdateLoyaltyVipHeaderData(double progress, EPokerModules module);
    // Which of VIP and loyalty the navigation offers; stored without a signal.
    void ProcessNavigationContentData(const SLobbyNavigationContentData& content);
    void ShowTMInfoPopup();

    void SetLoyaltyCurrentLevelIndex(int index) override;

public slots:
    void slotScrollDelta(double delta) { SetScrollDelta(delta); }

signals:
    void signalClientVersionVisibleChanged();
    void signalConnectedTimerChanged();
    void signalLoyaltyVipHeaderDataChanged();

    void signalShowTMInfoPopup();
    void signalCloseButtonClicked();
    void signalMinimizeButtonClicked();
    void signalMaximizeButtonClicked();
    void signalResizeButtonClicked();
    void signalLoginButtonClicked();
    void signalCashierButtonClicked();
    void signalMyProfileButtonClicked();
    void signalMyProfileRedesignButtonClicked();
    void signalChangeAvatarButtonClicked();
    void signalSettingsButtonClicked();
    void signalChangeNicknameButtonClicked();
    void signalInboxButtonClicked();
    void signalTicketsTextClicked();
    void signalCoinsTextClicked();
    void signalPointsTextClicked();
    void signalCrashTest();
    void signalScrollDelta(double dScrollDelta);
    void signalLogoClicked();
    void signalAvatarDropdownModelClicked(QString sText, QVariant iId);

private:
    void InitialiseAvatarDropdownModel();

    bool m_bClientVersionVisible = false;
    QString m_sConnectedTimer;
    bool m_bVipEnabled = false;
    bool m_bLoyaltyEnabled = false;
    CLoyaltyHeaderData m_LoyaltyHeaderData{nullptr};
    CDropdownMenuDataModel m_AvatarMenu{nullptr};
};

// The header of an internal lobby page: title, back title and back button.
class CLobbyInternalHeaderData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bActive, GetActive, SetActive, signalActiveChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowAvatarBalance, GetShowAvatarBalance, SetShowAvatarBalance,
                      signalShowAvatarBalanceChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bWelcomeWidgetFound, GetWelcomeWidgetFound, SetWelcomeWidgetFound,
                      signalWelcomeWidgetFoundChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bHomeIsCurrentModule, GetHomeIsCurrentModule, SetHomeIsCurrentModule,
                      signalHomeIsCurrentModuleChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowBackTitle, GetShowBackTitle, SetShowBackTitle, signalShowBackTitleChanged,
                      StoreChanged, false)
    POKER_RO_PROPERTY(bool, bExpandedAvatarShowTitle, GetExpandedAvatarShowTitle, SetExpandedAvatarShowTitle,
                      signalExpandedAvatarShowTitleChanged, StoreChanged, false)
    POKER_RW_PROPERTY(QString, sTitle, GetTitle, SetTitle, signalTitleChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QString, sBackTitle, GetBackTitle, SetBackTitle, signalBackTitleChanged, StoreChanged, {})

public:
    explicit CLobbyInternalHeaderData(QObject* parent = nullptr);

signals:
    void signalBackButtonClicked();
};
