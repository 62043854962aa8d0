#include "table/Models/CThrowablesData.h"

#include <QDebug>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

#include "PokerCommon/Helpers/PackImages.h"
#include "lobby/SharedQml/StoreChanged.h"
#include "table/Models/CThrowablesAnimationData.h"

namespace {

const char kAnimationComponent[] =
    "qrc:/qml/TableSubmodules/TablePlayzone/TableAvatars/Throwables/ThrowablesAnimationComponent.qml";

QQuickItem* ItemOf(const QVariant& v)
{
    if (QQuickItem* item = v.value<QQuickItem*>())
        return item;
    return qobject_cast<QQuickItem*>(v.value<QObject*>());
}

} // namespace

CThrowablesData::CThrowablesData(QObject* parent) : QObject(parent)
{
    connect(this, &CThrowablesData::signalExpandButtonClicked, this, &CThrowablesData::slotExpandedButtonClicked);
    connect(this, &CThrowablesData::signalSelectItem, this, &CThrowablesData::slotSelectItem);
    connect(this, &CThrowablesData::signalOpenPopup, this, &CThrowablesData::slotOpenPopup);
    connect(this, &CThrowablesData::signalCloseMissionPopup, this, &CThrowablesData::slotCloseMissionPopup);
    connect(this, &CThrowablesData::signalGoToMissionClicked, this, &CThrowablesData::slotGoToMissionClicked);
    connect(this, &CThrowablesData::signalAnimationShown, this, &CThrowablesData::slotAnimationShown);
}

CThrowablesData::~CThrowablesData() { HideAnimationContainers(); }

void CThrowablesData::UpdateThrowablesModel(const std::vector<SPlayerTrophy>& throwables)
{
    m_Model.ProcessThrowablesData(throwables);
    SetHasThrowables(m_Model.size() > 0);
}

void CThrowablesData::UpdateThrowablesNotifications(int count)
{
    SetNotificationCountText(QString::number(count));
    SetShowNotification(count > 0);
}

void CThrowablesData::UpdateShowThrowablesSetting(bool show)
{
    if (!show && m_bShowThrowables)
        HideAnimationContainers();
    SetShowThrowables(show);
}

void CThrowablesData::HideAnimationContainers()
{
    for (const QPointer<QQuickItem>& item : m_Containers)
        if (item)
            item->deleteLater();
    m_Containers.clear();
}

void CThrowablesData::ProcessCancelHit()
{
    SetShowSelectedIcon(false);
    emit signalCancelHit();
}

void CThrowablesData::ForceClose()
{
    SetExpandedMenu(false);
    SetPopupActive(false);
    emit signalForceClose();
}

void CThrowablesData::slotExpandedButtonClicked()
{
    m_bExpandedMenu = !m_bExpandedMenu;
    emit signalExpandedMenuChanged();
}

void CThrowablesData::slotSelectItem(QString sResourceKey, bool bOpenMissionPopup, int iIndex, QVariant pPopupParent)
{
    if (m_Model.GetShowProgressByIndex(iIndex)) {
        ProcessOpenMissionPoppup(bOpenMissionPopup, iIndex, pPopupParent);
        return;
    }
    SetSelectedResourceKey(sResourceKey);
    SThrowablesUrlData urls;
    GetThrowablesUrlData(sResourceKey.toStdString(), urls);
    SetSelectedIconUrl(QUrl(QString::fromStdString(urls.m_sPopupIcon)));
    SetShowSelectedIcon(true);
    SetExpandedMenu(false);
    SetPopupActive(false);
    emit signalShowTarget();
    emit signalThrowableSeen(sResourceKey);
}

void CThrowablesData::slotOpenPopup(bool bOpen)
{
    if (bOpen)
        m_Model.UpdateCooldownOnOpen();
    else
        SetExpandedMenu(false);
    SetPopupActive(bOpen);
}

void CThrowablesData::ProcessOpenMissionPoppup(bool bOpen, int iIndex, QVariant pPopupParent)
{
    QQuickItem* parent = ItemOf(pPopupParent);
    if (parent && bOpen) {
        SetMissionPopupParent(parent);
        SetMissionDescription(m_Model.GetMissionDescriptionByIndex(iIndex));
        SetMissionPopupAlignLeft(m_Model.GetMissionPopupAlignLeftByIndex(iIndex));
        SetMissionPopupActive(true);
        m_MissionId = m_Model.GetMissionIdentifierByIndex(iIndex);
        SetShowGoToMissionButton(m_MissionId.m_eType != -1);
        return;
    }
    SetMissionPopupActive(false);
    SetMissionPopupParent(nullptr);
    SetMissionDescription(QString());
    SetMissionPopupAlignLeft(false);
    m_MissionId = SMissionPromoDataId();
    SetShowGoToMissionButton(false);
}

void CThrowablesData::slotGoToMissionClicked()
{
    emit signalNavigateMission(m_MissionId.m_eType, QString::fromStdString(m_MissionId.m_sGroupTag),
                               m_MissionId.m_iWebSegmentId, QVariant::fromValue<qint64>(m_MissionId.m_llMissionCode),
                               QVariant::fromValue<qint64>(m_MissionId.m_llBasketCode));
}

void CThrowablesData::PlayAnimation(int iSourceSeat, int iDestinationSeat, QString sResourceKey, bool bSelfThrowable)
{
    if (!m_pAnimationsPlaceholder || !m_pAvatarsPlaceholder || !m_pEngine)
        return;
    QQuickItem* holder = m_pAnimationsPlaceholder->findChild<QQuickItem*>(QStringLiteral("throwablesPlaceholder"));
    if (!holder)
        return;
    QQmlComponent component(m_pEngine, QUrl(QString::fromLatin1(kAnimationComponent)));
    if (!component.isReady()) {
        qDebug() << "Throwables Animation create errors: " << component.errorString();
        return;
    }
    QObject* created = component.create();
    QQuickItem* instance = qobject_cast<QQuickItem*>(created);
    if (!instance) {
        delete created;
        return;
    }
    m_Containers.emplace_back(instance);
    instance->setParentItem(holder);
    instance->setParent(holder);
    if (auto* animation = instance->findChild<CThrowablesAnimationData*>(QStringLiteral("ThrowablesAnimationData"))) {
        QObject* start = m_pAvatarsPlaceholder->findChild<QObject*>(QStringLiteral("avatarElementLoader%1").arg(iSourceSeat));
        QObject* end =
            m_pAvatarsPlaceholder->findChild<QObject*>(QStringLiteral("avatarElementLoader%1").arg(iDestinationSeat));
        animation->SetResourceKey(sResourceKey);
        animation->SetSelfHit(start == end);
        animation->SetAnimationContainer(instance);
        animation->SetStartSeat(start);
        animation->SetEndSeat(end);
        connect(animation, &CThrowablesAnimationData::signalAnimationFinished, this,
                &CThrowablesData::slotAnimationFinished);
    }
    if (bSelfThrowable)
        m_Model.UpdateItemCooldownPeriod(sResourceKey, m_iCooldownPeriod);
}

void CThrowablesData::slotAnimationFinished(QVariant data)
{
    QQuickItem* item = ItemOf(data);
    if (!item)
        return;
    item->setVisible(false);
    item->deleteLater();
    const auto it = std::find(m_Containers.begin(), m_Containers.end(), item);
    if (it != m_Containers.end())
        m_Containers.erase(it);
}

void CThrowablesData::SetShowThrowables(bool v)
{
    StoreChanged(this, m_bShowThrowables, v, &CThrowablesData::signalShowThrowablesChanged);
}
void CThrowablesData::SetServiceEnabled(bool v)
{
    StoreChanged(this, m_bServiceEnabled, v, &CThrowablesData::signalServiceEnabledChanged);
}
void CThrowablesData::SetHasThrowables(bool v)
{
    StoreChanged(this, m_bHasThrowables, v, &CThrowablesData::signalHasThrowablesChanged);
}
void CThrowablesData::SetPopupActive(bool v)
{
    StoreChanged(this, m_bPopupActive, v, &CThrowablesData::signalPopupActiveChanged);
}
void CThrowablesData::SetExpandedMenu(bool v)
{
    StoreChanged(this, m_bExpandedMenu, v, &CThrowablesData::signalExpandedMenuChanged);
}
void CThrowablesData::SetSelectedResourceKey(const QString& v)
{
    StoreChanged(this, m_sSelectedResourceKey, v, &CThrowablesData::signalSelectedResourceKeyChanged);
}
void CThrowablesData::SetSelectedIconUrl(const QUrl& v)
{
    StoreChanged(this, m_uSelectedIconUrl, v, &CThrowablesData::signalSelectedIconUrlChanged);
}
void CThrowablesData::SetShowSelectedIcon(bool v)
{
    StoreChanged(this, m_bShowSelectedIcon, v, &CThrowablesData::signalShowSelectedIconChanged);
}
void CThrowablesData::SetNotificationCountText(const QString& v)
{
    StoreChanged(this, m_sNotificationCountText, v, &CThrowablesData::signalNotificationCountTextChanged);
}
void CThrowablesData::SetShowNotification(bool v)
{
    StoreChanged(this, m_bShowNotification, v, &CThrowablesData::signalShowNotificationChanged);
}
void CThrowablesData::SetMissionPopupActive(bool v)
{
    StoreChanged(this, m_bMissionPopupActive, v, &CThrowablesData::signalMissionPopupActiveChanged);
}
void CThrowablesData::SetMissionPopupParent(QQuickItem* v)
{
    StoreChanged(this, m_pMissionPopupParent, v, &CThrowablesData::signalMissionPopupParentChanged);
}
void CThrowablesData::SetMissionDescription(const QString& v)
{
    StoreChanged(this, m_sMissionDescription, v, &CThrowablesData::signalMissionDescriptionChanged);
}
void CThrowablesData::SetMissionPopupAlignLeft(bool v)
{
    StoreChanged(this, m_bMissionPopupAlignLeft, v, &CThrowablesData::signalMissionPopupAlignLeftChanged);
}
void CThrowablesData::SetShowGoToMissionButton(bool v)
{
    StoreChanged(this, m_bShowGoToMissionButton, v, &CThrowablesData::signalShowGoToMissionButtonChanged);
}
void CThrowablesData::SetAnimationShown(bool v)
{
    StoreChanged(this, m_bAnimationShown, v, &CThrowablesData::signalAnimationShownChanged);
}
