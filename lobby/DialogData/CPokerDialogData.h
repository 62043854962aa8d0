#pragma once
// Root data object of a generic dialog: which QML the header, body and footer
// loaders show, the background and border components and the opacity.
// Declared by the dialog QML ("pokerDialogData"); program code fills it.
#include <QObject>
#include <QUrl>

class CPokerDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl sHeaderQmlUrl READ GetHeaderQmlUrl NOTIFY signalHeaderQmlUrlChanged)
    Q_PROPERTY(QUrl sBodyQmlUrl READ GetBodyQmlUrl NOTIFY signalBodyQmlUrlChanged)
    Q_PROPERTY(QUrl sFooterQmlUrl READ GetFooterQmlUrl NOTIFY signalFooterQmlUrlChanged)
    Q_PROPERTY(QUrl uBackgroundUrl READ GetBackgroundUrl NOTIFY signalBackgroundUrlChanged)
    Q_PROPERTY(QUrl uBackgroundBorderUrl READ GetBackgroundBorderUrl NOTIFY signalBackgroundBorderUrlChanged)
    Q_PROPERTY(bool bHasCustomBackground READ GetHasCustomBackground NOTIFY signalHasCustomBackgroundChanged)
    Q_PROPERTY(double dOpacity READ GetOpacity NOTIFY signalOpacityChanged)
    Q_PROPERTY(bool bCustomBackgroundImage READ GetCustomBackgroundImage NOTIFY signalCustomBackgroundImageChanged)
    Q_PROPERTY(QUrl uBackgroundImageUrl READ GetBackgroundImageUrl NOTIFY signalBackgroundImageUrlChanged)
    Q_PROPERTY(bool bHasBorder READ GetHasBorder NOTIFY signalHasBorderChanged)

public:
    explicit CPokerDialogData(QObject* parent = nullptr);

    const QUrl& GetHeaderQmlUrl() const { return m_sHeaderQmlUrl; }
    void SetHeaderQmlUrl(const QUrl& url);
    const QUrl& GetBodyQmlUrl() const { return m_sBodyQmlUrl; }
    void SetBodyQmlUrl(const QUrl& url);
    const QUrl& GetFooterQmlUrl() const { return m_sFooterQmlUrl; }
    void SetFooterQmlUrl(const QUrl& url);

    const QUrl& GetBackgroundUrl() const { return m_uBackgroundUrl; }
    // Always emits; also raises or clears the custom-background flag.
    void SetBackgroundUrl(const QUrl& url);
    const QUrl& GetBackgroundBorderUrl() const { return m_uBackgroundBorderUrl; }
    void SetBackgroundBorderUrl(const QUrl& url);
    bool GetHasCustomBackground() const { return m_bHasCustomBackground; }
    void SetHasCustomBackground(bool value);

    double GetOpacity() const { return m_dOpacity; }
    void SetOpacity(double opacity);

    bool GetCustomBackgroundImage() const { return m_bCustomBackgroundImage; }
    void SetCustomBackgroundImage(bool value);
    const QUrl& GetBackgroundImageUrl() const { return m_uBackgroundImageUrl; }
    void SetBackgroundImageUrl(const QUrl& url);
    bool GetHasBorder() const { return m_bHasBorder; }
    void SetHasBorder(bool value);

signals:
    void signalHeaderQmlUrlChanged();
    void signalBodyQmlUrlChanged();
    void signalFooterQmlUrlChanged();
    void signalBackgroundUrlChanged();
    void signalBackgroundBorderUrlChanged();
    void signalHasCustomBackgroundChanged();
    void signalOpacityChanged();
    void signalCustomBackgroundImageChanged();
    void signalBackgroundImageUrlChanged();
    void signalHasBorderChanged();

private:
    QUrl m_sHeaderQmlUrl;
    QUrl m_sBodyQmlUrl;
    QUrl m_sFooterQmlUrl;
    QUrl m_uBackgroundUrl;
    QUrl m_uBackgroundBorderUrl;
    bool m_bHasCustomBackground = false;
    double m_dOpacity = 0.0;
    bool m_bCustomBackgroundImage = false;
    QUrl m_uBackgroundImageUrl{QStringLiteral("qrc:/Images/dialogs-bg-image")};
    bool m_bHasBorder = true;
};
