#pragma once
// The throwables panel of one table window: the menu and its model, the
// picked throwable waiting for a target, the mission pop-up of a locked one,
// and the throws in flight, each a QML component instance it creates and
// drops. GUI thread only.
#include <QObject>
#include <QQuickItem>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <vector>

#include "PokerCommon/Records/SMissionPromoDataId.h"
#include "PokerCommon/Records/SPlayerTrophy.h"
#include "table/Models/CThrowablesModel.h"

class QQmlEngine;

class CThrowablesData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CThrowablesModel* pThrowablesModel READ GetThrowablesModel NOTIFY signalThrowablesModelChanged)
    Q_PROPERTY(bool bShowThrowables READ GetShowThrowables NOTIFY signalShowThrowablesChanged)
    Q_PROPERTY(bool bServiceEnabled READ GetServiceEnabled NOTIFY signalServiceEnabledChanged)
    Q_PROPERTY(bool bHasThrowables READ GetHasThrowables NOTIFY signalHasThrowablesChanged)
    Q_PROPERTY(bool bPopupActive READ GetPopupActive NOTIFY signalPopupActiveChanged)
    Q_PROPERTY(bool bExpandedMenu READ GetExpandedMenu NOTIFY signalExpandedMenuChanged)
    Q_PROPERTY(QString sSelectedResourceKey READ GetSelectedResourceKey NOTIFY signalSelectedResourceKeyChanged)
    Q_PROPERTY(QUrl uSelectedIconUrl READ GetSelectedIconUrl NOTIFY signalSelectedIconUrlChanged)
    Q_PROPERTY(bool bShowSelectedIcon READ GetShowSelectedIcon NOTIFY signalShowSelectedIconChanged)
    Q_PROPERTY(QString sNotificationCountText READ GetNotificationCountText NOTIFY signalNotificationCountTextChanged)
    Q_PROPERTY(bool bShowNotification READ GetShowNotification NOTIFY signalShowNotificationChanged)
    Q_PROPERTY(bool bMissionPopupActive READ GetMissionPopupActive NOTIFY signalMissionPopupActiveChanged)
    Q_PROPERTY(QQuickItem* pMissionPopupParent READ GetMissionPopupParent NOTIFY signalMissionPopupParentChanged)
    Q_PROPERTY(QString sMissionDescription READ GetMissionDescription NOTIFY signalMissionDescriptionChanged)
    Q_PROPERTY(bool bMissionPopupAlignLeft READ GetMissionPopupAlignLeft NOTIFY signalMissionPopupAlignLeftChanged)
    Q_PROPERTY(bool bShowGoToMissionButton READ GetShowGoToMissionButton NOTIFY signalShowGoToMissionButtonChanged)
    Q_PROPERTY(bool bAnimationShown READ GetAnimationShown NOTIFY signalAnimationShownChanged)

public:
    explicit CThrowablesData(QObject* parent = nullptr);
    ~CThrowablesData() override;

    void SetAnimationsPlaceholder(QObject* v) { m_pAnimationsPlaceholder = v; }
    void SetAvatarsPlaceholder(QObject* v) { m_pAvatarsPlaceholder = v; }
    void SetQMLEngine(QQmlEngine* engine) { m_pEngine = engine; }
    CThrowablesModel* GetThrowablesModel() { return &m_Model; }

    void UpdateThrowablesModel(const std::vector<SPlayerTrophy>& throwables);
    void UpdateThrowablesNotifications(int count);
    // Switching the setting off drops the throws in flight.
    void UpdateShowThrowablesSetting(bool show);
    void SetCooldownPeriod(int seconds) { m_iCooldownPeriod = seconds; }
    void PlayAnimation(int iSourceSeat, int iDestinationSeat, QString sResourceKey, bool bSelfThrowable);
    int LiveAnimationCount() const { return static_cast<int>(m_Containers.size()); }
    void ProcessOpenPopup(bool bOpen) { slotOpenPopup(bOpen); }
    void ProcessOpenMissionPoppup(bool bOpen, int iIndex, QVariant pPopupParent);
    const SMissionPromoDataId& GetMissionIdentifier() const { return m_MissionId; }
    void Hide() { HideAnimationContainers(); }
    void HideAnimationContainers();

public slots:
    // Called by name from the hero's seat.
    void ProcessCancelHit();
    void ForceClose();

public:
    bool GetShowThrowables() const { return m_bShowThrowables; }
    void SetShowThrowables(bool v);
    bool GetServiceEnabled() const { return m_bServiceEnabled; }
    void SetServiceEnabled(bool v);
    bool GetHasThrowables() const { return m_bHasThrowables; }
    void SetHasThrowables(bool v);
    bool GetPopupActive() const { return m_bPopupActive; }
    void SetPopupActive(bool v);
    bool GetExpandedMenu() const { return m_bExpandedMenu; }
    void SetExpandedMenu(bool v);
    QString GetSelectedResourceKey() const { return m_sSelectedResourceKey; }
    void SetSelectedResourceKey(const QString& v);
    QUrl GetSelectedIconUrl() const { return m_uSelectedIconUrl; }
    void SetSelectedIconUrl(const QUrl& v);
    bool GetShowSelectedIcon() const { return m_bShowSelectedIcon; }
    void SetShowSelectedIcon(bool v);
    QString GetNotificationCountText() const { return m_sNotificationCountText; }
    void SetNotificationCountText(const QString& v);
    bool GetShowNotification() const { return m_bShowNotification; }
    void SetShowNotification(bool v);
    bool GetMissionPopupActive() const { return m_bMissionPopupActive; }
    void SetMissionPopupActive(bool v);
    QQuickItem* GetMissionPopupParent() const { return m_pMissionPopupParent; }
    void SetMissionPopupParent(QQuickItem* v);
    QString GetMissionDescription() const { return m_sMissionDescription; }
    void SetMissionDescription(const QString& v);
    bool GetMissionPopupAlignLeft() const { return m_bMissionPopupAlignLeft; }
    void SetMissionPopupAlignLeft(bool v);
    bool GetShowGoToMissionButton() const { return m_bShowGoToMissionButton; }
    void SetShowGoToMissionButton(bool v);
    bool GetAnimationShown() const { return m_bAnimationShown; }
    void SetAnimationShown(bool v);

signals:
    void signalThrowablesModelChanged();
    void signalShowThrowablesChanged();
    void signalServiceEnabledChanged();
    void signalHasThrowablesChanged();
    void signalPopupActiveChanged();
    void signalExpandedMenuChanged();
    void signalSelectedResourceKeyChanged();
    void signalSelectedIconUrlChanged();
    void signalShowSelectedIconChanged();
    void signalNotificationCountTextChanged();
    void signalShowNotificationChanged();
    void signalMissionPopupActiveChanged();
    void signalMissionPopupParentChanged();
    void signalMissionDescriptionChanged();
    void signalMissionPopupAlignLeftChanged();
    void signalShowGoToMissionButtonChanged();
    void signalAnimationShownChanged();
    // Declared for QML.
    void signalShowCardsChanged();
    // From QML.
    void signalExpandButtonClicked();
    void signalSelectItem(QString sResourceKey, bool bOpenMissionPopup, int iIndex, QVariant pPopupParent);
    void signalOpenPopup(bool bOpen);
    void signalCloseMissionPopup();
    void signalGoToMissionClicked();
    void signalAnimationShown(bool bShown);
    // To the seats and the avatars area.
    void signalShowTarget();
    void signalHideTarget(int iSeatIndex);
    void signalCancelHit();
    void signalThrowableSeen(QString sResourceKey);
    void signalNavigateMission(int iPromoType, QString sGroupTag, int iSegmentId, QVariant iMissionCode,
                               QVariant iBasketMissionId);
    void signalMenuMovementStarted();
    void signalResizeRelease();
    void signalForceClose();

public slots:
    void slotExpandedButtonClicked();
    void slotSelectItem(QString sResourceKey, bool bOpenMissionPopup, int iIndex, QVariant pPopupParent);
    void slotAnimationFinished(QVariant data);
    void slotOpenPopup(bool bOpen);
    void slotCloseMissionPopup() { ProcessOpenMissionPoppup(false, -1, QVariant()); }
    void slotGoToMissionClicked();
    void slotAnimationShown(bool bShown) { SetAnimationShown(bShown); }

private:
    QObject* m_pAnimationsPlaceholder = nullptr;
    QObject* m_pAvatarsPlaceholder = nullptr;
    QQmlEngine* m_pEngine = nullptr;
    SMissionPromoDataId m_MissionId;
    CThrowablesModel m_Model;
    std::vector<QPointer<QQuickItem>> m_Containers;
    int m_iCooldownPeriod = 0;
    bool m_bShowThrowables = false;
    bool m_bServiceEnabled = false;
    bool m_bHasThrowables = false;
    bool m_bPopupActive = false;
    bool m_bExpandedMenu = false;
    QString m_sSelectedResourceKey;
    QUrl m_uSelectedIconUrl;
    bool m_bShowSelectedIcon = false;
    QString m_sNotificationCountText;
    bool m_bShowNotification = false;
    bool m_bMissionPopupActive = false;
    QQuickItem* m_pMissionPopupParent = nullptr;
    QString m_sMissionDescription;
    bool m_bMissionPopupAlignLeft = false;
    bool m_bShowGoToMissionButton = false;
    bool m_bAnimationShown = false;
};
