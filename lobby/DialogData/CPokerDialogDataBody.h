#pragma once
// Data objects of a generic dialog's body: the text id with its parameters
// and the icon chosen by number ("pokerDialogDataBody"), and a body showing
// a web page or an HTML text ("pokerDialogDataBodyWebContent").
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class CPokerDialogDataBody : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl sIconUrl READ GetIconUrl WRITE SetIconUrl NOTIFY signalIconUrlChanged)
    Q_PROPERTY(bool bIconVisible READ GetIconVisible WRITE SetIconVisible NOTIFY signalIconVisibleChanged)
    Q_PROPERTY(QString sBodyText READ GetBodyText WRITE SetBodyText NOTIFY signalBodyTextChanged)
    Q_PROPERTY(QVariantList bodyTextParams READ GetBodyTextParams WRITE SetBodyTextParams NOTIFY signalBodyTextParamsChanged)
    Q_PROPERTY(bool bSpanishSessionActive READ GetSpanishSessionActive WRITE SetSpanishSessionActive NOTIFY signalSpanishSessionActiveChanged)
    Q_PROPERTY(bool bOldTranslate READ GetOldTranslate WRITE SetOldTranslate NOTIFY signalOldTranslateChanged)
    Q_PROPERTY(bool bHasFooter READ GetHasFooter NOTIFY signalHasFooterChanged)
    Q_PROPERTY(bool bAlwaysShowFullContent READ GetAlwaysShowFullContent NOTIFY signalAlwaysShowFullContentChanged)

public:
    // Reads "lobby.redesign" once: it picks the image set of SetIcon.
    explicit CPokerDialogDataBody(QObject* parent = nullptr);

    const QUrl& GetIconUrl() const { return m_sIconUrl; }
    // A new address also shows the icon.
    void SetIconUrl(const QUrl& url);
    bool GetIconVisible() const { return m_bIconVisible; }
    void SetIconVisible(bool visible);
    QString GetBodyText() const { return m_sBodyText; }
    void SetBodyText(QString text);
    QVariantList GetBodyTextParams() const { return m_BodyTextParams; }
    void SetBodyTextParams(const QVariantList& params);
    bool GetSpanishSessionActive() const { return m_bSpanishSessionActive; }
    void SetSpanishSessionActive(bool active);
    bool GetOldTranslate() const { return m_bOldTranslate; }
    void SetOldTranslate(bool oldTranslate);
    bool GetHasFooter() const { return m_bHasFooter; }
    void SetHasFooter(bool hasFooter);
    bool GetAlwaysShowFullContent() const { return m_bAlwaysShowFullContent; }
    void SetAlwaysShowFullContent(bool value);

    // Icon by number; a number without an image hides the icon.
    void SetIcon(int number);
    // The image of an icon number in one look; empty when the number has none.
    static QUrl IconUrlFor(int number, bool redesign);

signals:
    void signalIconUrlChanged();
    void signalIconVisibleChanged();
    void signalBodyTextChanged();
    void signalBodyTextParamsChanged();
    void signalSpanishSessionActiveChanged();
    void signalOldTranslateChanged();
    void signalHasFooterChanged();
    void signalAlwaysShowFullContentChanged();
    void signalLinkActivated(QString link);

private:
    QUrl m_sIconUrl;
    bool m_bIconVisible = false;
    QString m_sBodyText;
    QVariantList m_BodyTextParams;
    bool m_bSpanishSessionActive = false;
    bool m_bOldTranslate = false;
    bool m_bHasFooter = false;
    bool m_bAlwaysShowFullContent = false;
    bool m_bRedesign = false;
};

class CPokerDialogDataBodyWebContent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sClientTrackingID READ GetClientTrackingID WRITE SetClientTrackingID NOTIFY signalClientTrackingIDChanged)

public:
    explicit CPokerDialogDataBodyWebContent(QObject* parent = nullptr) : QObject(parent) {}

    QString GetClientTrackingID() const { return m_sClientTrackingID; }
    // Always emits.
    void SetClientTrackingID(const QString& id);
    // Nothing is stored: each call asks the QML once.
    void SetHtmlBody(const QString& html) { emit signalLoadHtmlString(html); }
    void SetWebURL(const QString& url) { emit signalSetURL(url); }
    void SetSize(int width, int height) { emit signalSetSize(width, height); }

signals:
    void signalClientTrackingIDChanged();
    void signalLoadHtmlString(QString html);
    void signalSetURL(QString sURL);
    void signalSetSize(int width, int height);
    void signalCloseDialog();

private:
    QString m_sClientTrackingID;
};
