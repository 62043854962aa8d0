#pragma once
// Data object of a generic dialog's body ("pokerDialogDataBody"): the text id
// the body QML translates, its parameters and the icon chosen by number.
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
    Q_PROPERTY(bool bOldTranslate READ GetOldTranslate WRITE SetOldTranslate NOTIFY signalOldTranslateChanged)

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
    bool GetOldTranslate() const { return m_bOldTranslate; }
    void SetOldTranslate(bool oldTranslate);

    // Icon by number; a number without an image hides the icon.
    void SetIcon(int number);
    // The image of an icon number in one look; empty when the number has none.
    static QUrl IconUrlFor(int number, bool redesign);

signals:
    void signalIconUrlChanged();
    void signalIconVisibleChanged();
    void signalBodyTextChanged();
    void signalBodyTextParamsChanged();
    void signalOldTranslateChanged();
    void signalLinkActivated(QString link);

private:
    QUrl m_sIconUrl;
    bool m_bIconVisible = false;
    QString m_sBodyText;
    QVariantList m_BodyTextParams;
    bool m_bOldTranslate = false;
    bool m_bRedesign = false;
};
