#pragma once
// Root data object of a generic dialog: which QML the header, body and footer
// loaders show, the background, border, fade and opacity, and how an
// embedded dialog relates to the item it is shown in. Declared by the dialog
// QML ("pokerDialogData"); program code fills it. Read-only in QML.
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include "lobby/SharedQml/CAutomationData.h"

class CPokerDialogData : public CAutomationData
{
    Q_OBJECT
    Q_PROPERTY(QUrl sHeaderQmlUrl READ GetHeaderQmlUrl NOTIFY signalHeaderQmlUrlChanged)
    Q_PROPERTY(QUrl sBodyQmlUrl READ GetBodyQmlUrl NOTIFY signalBodyQmlUrlChanged)
    Q_PROPERTY(QUrl sFooterQmlUrl READ GetFooterQmlUrl NOTIFY signalFooterQmlUrlChanged)
    Q_PROPERTY(QQuickItem* pParent READ GetParent NOTIFY signalParentChanged)
    Q_PROPERTY(bool bVisible READ GetVisible NOTIFY signalVisibleChanged)
    Q_PROPERTY(bool bParentVisible READ GetParentVisible NOTIFY signalParentVisibleChanged)
    Q_PROPERTY(bool bMobileModal READ GetMobileModal NOTIFY signalMobileModalChanged)
    Q_PROPERTY(bool bNonModalWithParent READ GetNonModalWithParent NOTIFY signalNonModalWithParentChanged)
    Q_PROPERTY(int iParentWidth READ GetParentWidth NOTIFY signalParentWidthChanged)
    Q_PROPERTY(int iParentHeight READ GetParentHeight NOTIFY signalParentHeightChanged)
    Q_PROPERTY(bool bTakeScreenshot READ GetTakeScreenshot NOTIFY signalTakeScreenshotChanged)
    Q_PROPERTY(bool bHeaderIconVisible READ GetHeaderIconVisible NOTIFY signalHeaderIconVisibleChanged)
    Q_PROPERTY(QUrl uBackgroundUrl READ GetBackgroundUrl NOTIFY signalBackgroundUrlChanged)
    Q_PROPERTY(QUrl uBackgroundBorderUrl READ GetBackgroundBorderUrl NOTIFY signalBackgroundBorderUrlChanged)
    Q_PROPERTY(bool bHasCustomBackground READ GetHasCustomBackground NOTIFY signalHasCustomBackgroundChanged)
    Q_PROPERTY(bool bShouldCutBackgroundImage READ ShouldCutBackgroundImage NOTIFY signalShouldCutBackgroundImageChanged)
    Q_PROPERTY(double dOpacity READ GetOpacity NOTIFY signalOpacityChanged)
    Q_PROPERTY(bool bEnableOpacityAnimation READ GetEnableOpacityAnimation NOTIFY signalEnableOpacityAnimationChanged)
    Q_PROPERTY(QColor sFadeColor READ GetFadeColor NOTIFY signalFadeColorChanged)
    Q_PROPERTY(double dFadeOpacity READ GetFadeOpacity NOTIFY signalFadeOpacityChanged)
    Q_PROPERTY(bool bCustomBackgroundImage READ GetCustomBackgroundImage NOTIFY signalCustomBackgroundImageChanged)
    Q_PROPERTY(QUrl uBackgroundImageUrl READ GetBackgroundImageUrl NOTIFY signalBackgroundImageUrlChanged)
    Q_PROPERTY(bool bIsOnTable READ GetIsOnTable NOTIFY signalIsOnTableChanged)
    Q_PROPERTY(bool bHasBorder READ GetHasBorder NOTIFY signalHasBorderChanged)
    Q_PROPERTY(bool bCloseFromTaskBarEnabled READ GetCloseFromTaskBarEnabled NOTIFY signalCloseFromTaskBarEnabledChanged)
    Q_PROPERTY(bool bPopIconActive READ GetPopIconActive NOTIFY signalPopIconActiveChanged)
    Q_PROPERTY(QUrl uPopIconURL READ GetPopIconURL NOTIFY signalPopIconURLChanged)

public:
    // Reads the fade colour ("ui.color.dialog.popup.fade.color") once.
    explicit CPokerDialogData(QObject* parent = nullptr);

    const QUrl& GetHeaderQmlUrl() const { return m_sHeaderQmlUrl; }
    void SetHeaderQmlUrl(const QUrl& url);
    const QUrl& GetBodyQmlUrl() const { return m_sBodyQmlUrl; }
    void SetBodyQmlUrl(const QUrl& url);
    const QUrl& GetFooterQmlUrl() const { return m_sFooterQmlUrl; }
    void SetFooterQmlUrl(const QUrl& url);
    // Held weakly: the item belongs to another window's tree.
    QQuickItem* GetParent() const { return m_pParent; }
    void SetParent(QQuickItem* parent);
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible);
    bool GetParentVisible() const { return m_bParentVisible; }
    void SetParentVisible(bool visible);
    bool GetMobileModal() const { return m_bMobileModal; }
    void SetMobileModal(bool modal);
    bool GetNonModalWithParent() const { return m_bNonModalWithParent; }
    void SetNonModalWithParent(bool value);
    int GetParentWidth() const { return m_iParentWidth; }
    void SetParentWidth(int width);
    int GetParentHeight() const { return m_iParentHeight; }
    void SetParentHeight(int height);
    bool GetTakeScreenshot() const { return m_bTakeScreenshot; }
    void SetTakeScreenshot(bool take);
    bool GetHeaderIconVisible() const { return m_bHeaderIconVisible; }
    void SetHeaderIconVisible(bool visible);
    const QUrl& GetBackgroundUrl() const { return m_uBackgroundUrl; }
    // Always emits; also raises or clears the custom-background flag.
    void SetBackgroundUrl(const QUrl& url);
    const QUrl& GetBackgroundBorderUrl() const { return m_uBackgroundBorderUrl; }
    void SetBackgroundBorderUrl(const QUrl& url);
    bool GetHasCustomBackground() const { return m_bHasCustomBackground; }
    void SetHasCustomBackground(bool value);
    bool ShouldCutBackgroundImage() const { return m_bShouldCutBackgroundImage; }
    void SetShouldCutBackgroundImage(bool value);
    double GetOpacity() const { return m_dOpacity; }
    void SetOpacity(double opacity);
    bool GetEnableOpacityAnimation() const { return m_bEnableOpacityAnimation; }
    void SetEnableOpacityAnimation(bool enable);
    const QColor& GetFadeColor() const { return m_sFadeColor; }
    void SetFadeColor(const QColor& color);
    double GetFadeOpacity() const { return m_dFadeOpacity; }
    void SetFadeOpacity(double opacity);
    bool GetCustomBackgroundImage() const { return m_bCustomBackgroundImage; }
    void SetCustomBackgroundImage(bool value);
    const QUrl& GetBackgroundImageUrl() const { return m_uBackgroundImageUrl; }
    void SetBackgroundImageUrl(const QUrl& url);
    bool GetIsOnTable() const { return m_bIsOnTable; }
    void SetIsOnTable(bool value);
    bool GetHasBorder() const { return m_bHasBorder; }
    void SetHasBorder(bool value);
    bool GetCloseFromTaskBarEnabled() const { return m_bCloseFromTaskBarEnabled; }
    void SetCloseFromTaskBarEnabled(bool value);
    bool GetPopIconActive() const { return m_bPopIconActive; }
    void SetPopIconActive(bool value);
    const QUrl& GetPopIconURL() const { return m_uPopIconURL; }
    void SetPopIconURL(const QUrl& url);

signals:
    void signalHeaderQmlUrlChanged();
    void signalBodyQmlUrlChanged();
    void signalFooterQmlUrlChanged();
    void signalParentChanged();
    void signalVisibleChanged();
    void signalParentVisibleChanged();
    void signalMobileModalChanged();
    void signalNonModalWithParentChanged();
    void signalParentWidthChanged();
    void signalParentHeightChanged();
    void signalTakeScreenshotChanged();
    void signalBackgroundUrlChanged();
    void signalBackgroundBorderUrlChanged();
    void signalHeaderIconVisibleChanged();
    void signalHasCustomBackgroundChanged();
    void signalShouldCutBackgroundImageChanged();
    void signalOpacityChanged();
    void signalEnableOpacityAnimationChanged();
    void signalFadeColorChanged();
    void signalFadeOpacityChanged();
    void signalCustomBackgroundImageChanged();
    void signalBackgroundImageUrlChanged();
    void signalIsOnTableChanged();
    void signalHasBorderChanged();
    void signalCloseFromTaskBarEnabledChanged();
    void signalPopIconActiveChanged();
    void signalPopIconURLChanged();
    // Raised by the dialog QML.
    void signalDialogHovered(bool bHovered);
    void signalDialogLostFocus();

private:
    QUrl m_sHeaderQmlUrl;
    QUrl m_sBodyQmlUrl;
    QUrl m_sFooterQmlUrl;
    QPointer<QQuickItem> m_pParent;
    bool m_bVisible = false;
    bool m_bParentVisible = false;
    bool m_bMobileModal = false;
    bool m_bNonModalWithParent = false;
    int m_iParentWidth = 0;
    int m_iParentHeight = 0;
    bool m_bTakeScreenshot = false;
    bool m_bHeaderIconVisible = false;
    QUrl m_uBackgroundUrl;
    QUrl m_uBackgroundBorderUrl;
    bool m_bHasCustomBackground = false;
    bool m_bShouldCutBackgroundImage = true;
    double m_dOpacity = 0.0;
    bool m_bEnableOpacityAnimation = true;
    QColor m_sFadeColor;
    double m_dFadeOpacity = 0.5;
    bool m_bCustomBackgroundImage = false;
    QUrl m_uBackgroundImageUrl{QStringLiteral("qrc:/Images/dialogs-bg-image")};
    bool m_bIsOnTable = false;
    bool m_bHasBorder = true;
    bool m_bCloseFromTaskBarEnabled = true;
    bool m_bPopIconActive = false;
    QUrl m_uPopIconURL;
};
