#include "lobby/DialogData/CPokerDialogData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "lobby/SharedQml/StoreChanged.h"

CPokerDialogData::CPokerDialogData(QObject* parent)
    : CAutomationData(parent),
      m_sFadeColor(QColor::fromString(QString::fromStdString(HelpersConfig()->GetValue("ui.color.dialog.popup.fade.color"))))
{
}

using D = CPokerDialogData;

void D::SetHeaderQmlUrl(const QUrl& url) { StoreChanged(this, m_sHeaderQmlUrl, url, &D::signalHeaderQmlUrlChanged); }
void D::SetBodyQmlUrl(const QUrl& url) { StoreChanged(this, m_sBodyQmlUrl, url, &D::signalBodyQmlUrlChanged); }
void D::SetFooterQmlUrl(const QUrl& url) { StoreChanged(this, m_sFooterQmlUrl, url, &D::signalFooterQmlUrlChanged); }

void D::SetParent(QQuickItem* parent)
{
    m_pParent = parent;
    emit signalParentChanged();
}

void D::SetVisible(bool visible) { StoreAlways(this, m_bVisible, visible, &D::signalVisibleChanged); }
void D::SetParentVisible(bool visible) { StoreChanged(this, m_bParentVisible, visible, &D::signalParentVisibleChanged); }
void D::SetMobileModal(bool modal) { StoreAlways(this, m_bMobileModal, modal, &D::signalMobileModalChanged); }
void D::SetNonModalWithParent(bool value) { StoreAlways(this, m_bNonModalWithParent, value, &D::signalNonModalWithParentChanged); }
void D::SetParentWidth(int width) { StoreAlways(this, m_iParentWidth, width, &D::signalParentWidthChanged); }
void D::SetParentHeight(int height) { StoreAlways(this, m_iParentHeight, height, &D::signalParentHeightChanged); }
void D::SetTakeScreenshot(bool take) { StoreAlways(this, m_bTakeScreenshot, take, &D::signalTakeScreenshotChanged); }
void D::SetHeaderIconVisible(bool visible) { StoreChanged(this, m_bHeaderIconVisible, visible, &D::signalHeaderIconVisibleChanged); }

void D::SetBackgroundUrl(const QUrl& url)
{
    StoreAlways(this, m_uBackgroundUrl, url, &D::signalBackgroundUrlChanged);
    SetHasCustomBackground(!m_uBackgroundUrl.isEmpty());
}

void D::SetBackgroundBorderUrl(const QUrl& url) { StoreAlways(this, m_uBackgroundBorderUrl, url, &D::signalBackgroundBorderUrlChanged); }
void D::SetHasCustomBackground(bool value) { StoreChanged(this, m_bHasCustomBackground, value, &D::signalHasCustomBackgroundChanged); }
void D::SetShouldCutBackgroundImage(bool value) { StoreChanged(this, m_bShouldCutBackgroundImage, value, &D::signalShouldCutBackgroundImageChanged); }
void D::SetOpacity(double opacity) { StoreAlways(this, m_dOpacity, opacity, &D::signalOpacityChanged); }
void D::SetEnableOpacityAnimation(bool enable) { StoreAlways(this, m_bEnableOpacityAnimation, enable, &D::signalEnableOpacityAnimationChanged); }
void D::SetFadeColor(const QColor& color) { StoreChanged(this, m_sFadeColor, color, &D::signalFadeColorChanged); }
void D::SetFadeOpacity(double opacity) { StoreChanged(this, m_dFadeOpacity, opacity, &D::signalFadeOpacityChanged); }
void D::SetCustomBackgroundImage(bool value) { StoreChanged(this, m_bCustomBackgroundImage, value, &D::signalCustomBackgroundImageChanged); }
void D::SetBackgroundImageUrl(const QUrl& url) { StoreChanged(this, m_uBackgroundImageUrl, url, &D::signalBackgroundImageUrlChanged); }
void D::SetIsOnTable(bool value) { StoreChanged(this, m_bIsOnTable, value, &D::signalIsOnTableChanged); }
void D::SetHasBorder(bool value) { StoreChanged(this, m_bHasBorder, value, &D::signalHasBorderChanged); }
void D::SetCloseFromTaskBarEnabled(bool value) { StoreChanged(this, m_bCloseFromTaskBarEnabled, value, &D::signalCloseFromTaskBarEnabledChanged); }
void D::SetPopIconActive(bool value) { StoreChanged(this, m_bPopIconActive, value, &D::signalPopIconActiveChanged); }
void D::SetPopIconURL(const QUrl& url) { StoreChanged(this, m_uPopIconURL, url, &D::signalPopIconURLChanged); }
