#pragma once
// The lobby window's root data: connection state, window sizes, the module
// background, the swipe pages, the regulation rows and the frame's signals
// both ways (QML clicks up, swipe and container positions down).
#include <QString>
#include <QUrl>

#include <map>
#include <string>

#include "PokerCommon/Core/EPokerModules.h"
#include "lobby/Frame/Root/CLobbySwipeDataModel.h"
#include "lobby/LobbyBase/CLobbyBaseData.h"
#include "lobby/SharedQml/QmlProperty.h"

class QScreen;

class CLobbyData : public CLobbyBaseData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bConnected, GetConnected, SetConnected, signalConnectedChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bRightAlignedMenuActive, GetRightAlignedMenuActive, SetRightAlignedMenuActive,
                      signalRightAlignedMenuActiveChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bLobbyAnimationsEnabled, GetLobbyAnimationsEnabled, SetLobbyAnimationsEnabled,
                      signalLobbyAnimationsEnabledChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bPortraitOrientation, GetPortraitOrientation, SetPortraitOrientation,
                      signalPortraitOrientationChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bShowChipAnimation, GetShowChipAnimation, SetShowChipAnimation,
                      signalShowChipAnimationChanged, StoreChanged, true)
    POKER_RO_PROPERTY(bool, bShowContactingSite, GetShowContactingSite, SetShowContactingSite,
                      signalShowContactingSiteChanged, StoreChanged, true)
    POKER_RW_PROPERTY(QString, sClientVersion, GetClientVersion, SetClientVersion, signalClientVersionChanged,
                      StoreChanged, {})
    POKER_RW_PROPERTY(bool, bTablesVisible, GetTablesVisible, SetTablesVisible, signalTablesVisibleChanged,
                      StoreChanged, false)
    Q_PROPERTY(CLobbySwipeDataModel* lobbySwipeDataModel READ GetLobbySwipeDataModel NOTIFY
                   signalLobbySwipeDataModelChanged)
    POKER_RW_PROPERTY(bool, bSwipeEnabled, GetSwipeEnabled, SetSwipeEnabled, signalSwipeEnabledChanged, StoreChanged,
                      false)
    POKER_RW_PROPERTY(QString, sDateTime, GetDateTime, SetDateTime, signalDateTimeChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sConnectionTrackingID, GetConnectionTrackingID, SetConnectionTrackingID,
                      signalConnectionTrackingIDChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QUrl, uBackgroundImage, GetBackgroundImage, SetBackgroundImage, signalBackgroundImageChanged,
                      StoreChanged, {})
    POKER_RW_PROPERTY(bool, bShowDownloadProgress, GetShowDownloadProgress, SetShowDownloadProgress,
                      signalShowDownloadProgressChanged, StoreChanged, false)
    POKER_RW_PROPERTY(QString, sDownloadProgress, GetDownloadProgress, SetDownloadProgress,
                      signalDownloadProgressChanged, StoreChanged, {})
    POKER_RO_PROPERTY(int, iDefaultWidth, GetDefaultWidth, SetDefaultWidth, signalDefaultWidthChanged, StoreChanged,
                      1024)
    POKER_RO_PROPERTY(int, iDefaultHeight, GetDefaultHeight, SetDefaultHeight, signalDefaultHeightChanged,
                      StoreChanged, 768)
    POKER_RO_PROPERTY(int, iMinimumWidth, GetMinimumWidth, SetMinimumWidth, signalMinimumWidthChanged, StoreChanged,
                      800)
    POKER_RO_PROPERTY(int, iMinimumHeight, GetMinimumHeight, SetMinimumHeight, signalMinimumHeightChanged,
                      StoreChanged, 620)
    POKER_RO_PROPERTY(bool, bShowOfflineContent, GetShowOfflineContent, SetShowOfflineContent,
                      signalShowOfflineContentChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bShowNavigationLogoutButton, GetShowNavigationLogoutButton, SetShowNavigationLogoutButton,
                      signalShowNavigationLogoutButtonChanged, StoreChanged, false)
    Q_PROPERTY(CRegulationsInfoData* regulationsInfoData READ GetRegulationsInfoData NOTIFY
                   signalRegulationsInfoDataChanged)

public:
    explicit CLobbyData(QObject* parent = nullptr);

    CLobbySwipeDataModel* GetLobbySwipeDataModel() { return &m_SwipeModel; }
    CRegulationsInfoData* GetRegulationsInfoData() { return &m_RegulationsInfo; }

    // "qrc:/Redesign/Backgrounds/" plus the module's base name; home for any
    // module without one.
    static QUrl GetBackgroundImageUrl(EPokerModules module);
    void UpdateModuleBackground(EPokerModules module);
    // reset: back to the current module's own background.
    void UpdateBackground(const QString& url, bool reset);
    // Shrinks the default size to an available area smaller than it.
    void FitDefaultSizeTo(int availableWidth, int availableHeight);
    void FitDefaultSizeToScreen(const QScreen* screen);

    void SetModuleContainerX(int x) { emit signalSetModuleContainerX(x); }
    void PositionSwipeViewAtIndex(int index) { emit signalPositionSwipeViewAtIndex(index); }
    void AddSwipeLobbyModule(EPokerModules module);
    bool GetLobbySwipeItemById(int id, CLobbySwipeItem& out) const { return m_SwipeModel.GetLobbySwipeItemById(id, out); }
    bool GetLobbySwipeItemByIndex(int row, CLobbySwipeItem& out) const
    {
        return m_SwipeModel.GetLobbySwipeItemByIndex(row, out);
    }
    int GetLobbySwipeItemIndex(int id) const { return m_SwipeModel.GetLobbySwipeItemIndex(id); }
    bool CheckIfSwipeItemExist(int id) const { return m_SwipeModel.CheckIfSwipeItemExist(id); }
    void SetRegulationInfoText(const QString& text) { m_RegulationsInfo.SetRegulationInfoText(text); }
    void SetRegulationURLs(const std::map<std::string, std::string>& urls) { m_RegulationsInfo.SetRegulationURLs(urls); }

signals:
    void signalLobbySwipeDataModelChanged();

    void signalPositionSwipeViewAtIndex(int iIndex);
    void signalLobbySwipeItemSetDone(int iModuleID);
    void signalSwitchSwipeModule(int iIndex);
    void signalSetModuleContainerX(int iX);
    void signalLogOutButtonClicked();
    void signalRegulationIconClicked(QString sURL);
    void signalLinkClicked(QString sLink);
    void signalMainMenuContainerClicked(int iModuleId, QString sOnClickData, QString sTrackingData);
    void signalOpenBrowser(QString sUrlId, bool bExternal);

private:
    CLobbySwipeDataModel m_SwipeModel{nullptr};
    CRegulationsInfoData m_RegulationsInfo{nullptr};
    EPokerModules m_eCurrentModule = EPM_UNKNOWN;
};
