#pragma once
// The back button of the redesigned lobby: a stack of the lobby modules
// visited since the last reset (oldest first), whether the button shows, and
// where a click goes, told to the lobby window by signals. GUI thread only.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <vector>

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "lobby/Navigation/CBackNavigation.h"

class CLobbyNavigationData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bShowBackButton READ GetShowBackButton NOTIFY signalShowBackButtonChanged)

public:
    using TEntry = CPokerSharedPointer<CBackNavigationBase>;

    explicit CLobbyNavigationData(QObject* parent = nullptr);

    // A switch of the lobby to a module; home or a main navigation
    // ("bMainNavigation" = "true") starts the stack afresh.
    void HandleSwitchLobbyModuleEvent(EPokerModules module, const TNavigationParams& params);
    static TEntry CreateBackNavigationItem(EPokerModules module, const TNavigationParams& params);
    void UpdateShowBackButton();
    // The top entry, or an empty pointer.
    TEntry GetCurrentBackModule() const;
    int GetStackSize() const { return int(m_Stack.size()); }

    bool GetShowBackButton() const { return m_bShowBackButton; }
    void SetShowBackButton(bool show);

signals:
    void signalShowBackButtonChanged();
    void signalBackButtonClicked();
    void signalNavigatedLobbyTo(int iModule, int iSubModule, QVariantMap params);
    void signalRequestNavigateMission(int iPromoType, QString sGroupTag, int iSegmentId, QVariant iMissionCode,
                                      QVariant iBasketMissionId);
    void signalSettingsSwitchTab(int iTabId, QVariantMap params);

protected slots:
    void slotBackButtonClicked();

protected:
    bool HandleCurrentModuleNavigation(const TEntry& entry);
    void HandlePreviousModuleNavigation(const TEntry& entry);
    bool HandleMissionsBackNavigation(const TEntry& entry);
    void HandleDefaultBackNavigation(const TEntry& entry);

private:
    std::vector<TEntry> m_Stack;
    bool m_bShowBackButton = false;
};
