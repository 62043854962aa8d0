#pragma once
// The table's player-messages area: two message lines, the break panel with
// its countdown, the pop-up notice and the draw-phase line of draw games.
// The area controller picks the message on screen and copies its texts here.
// GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class CPlayerMessagesData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bPlayerMessage1Active READ GetPlayerMessage1Active WRITE SetPlayerMessage1Active NOTIFY signalPlayerMessage1ActiveChanged)
    Q_PROPERTY(QString sPlayerMessage1TextID READ GetPlayerMessage1TextID WRITE SetPlayerMessage1TextID NOTIFY signalPlayerMessage1TextIDChanged)
    Q_PROPERTY(QVariantList playerMessage1TextParams READ GetPlayerMessage1TextParams WRITE SetPlayerMessage1TextParams NOTIFY signalPlayerMessage1TextParamsChanged)
    Q_PROPERTY(QUrl urlMessageIcon READ GetMessageIcon WRITE SetMessageIcon NOTIFY signalMessageIconChanged)
    Q_PROPERTY(bool bPlayerMessage2Active READ GetPlayerMessage2Active WRITE SetPlayerMessage2Active NOTIFY signalPlayerMessage2ActiveChanged)
    Q_PROPERTY(QString sPlayerMessage2TextID READ GetPlayerMessage2TextID WRITE SetPlayerMessage2TextID NOTIFY signalPlayerMessage2TextIDChanged)
    Q_PROPERTY(QVariantList playerMessage2TextParams READ GetPlayerMessage2TextParams WRITE SetPlayerMessage2TextParams NOTIFY signalPlayerMessage2TextParamsChanged)
    Q_PROPERTY(bool bNewTranslate READ GetNewTranslate WRITE SetNewTranslate NOTIFY signalNewTranslateChanged)
    Q_PROPERTY(bool bMessageIconActive READ GetMessageIconActive WRITE SetMessageIconActive NOTIFY signalMessageIconActiveChanged)
    Q_PROPERTY(bool bBreakMessageActive READ GetBreakMessageActive WRITE SetBreakMessageActive NOTIFY signalBreakMessageActiveChanged)
    Q_PROPERTY(bool bBreakTimeActive READ GetBreakTimeActive WRITE SetBreakTimeActive NOTIFY signalBreakTimeActiveChanged)
    Q_PROPERTY(QString sBreakCounter1Text READ GetBreakCounter1Text WRITE SetBreakCounter1Text NOTIFY signalBreakCounter1TextChanged)
    Q_PROPERTY(QString sBreakCounter2Text READ GetBreakCounter2Text WRITE SetBreakCounter2Text NOTIFY signalBreakCounter2TextChanged)
    Q_PROPERTY(QString sBreakText1 READ GetBreakText1 WRITE SetBreakText1 NOTIFY signalBreakText1Changed)
    Q_PROPERTY(QString sBreakText2 READ GetBreakText2 WRITE SetBreakText2 NOTIFY signalBreakText2Changed)
    Q_PROPERTY(bool bPlayerPopupMessageActive READ GetPopupMessageActive WRITE SetPopupMessageActive NOTIFY signalPopupMessageActiveChanged)
    Q_PROPERTY(QString sPlayerPopupMessageTextID READ GetPopupMessageText WRITE SetPopupMessageText NOTIFY signalPopupMessageTextChanged)
    Q_PROPERTY(bool bGameRoundPhaseActive READ GetGameRoundPhaseActive NOTIFY signalGameRoundPhaseActiveChanged)
    Q_PROPERTY(QString sGameRoundPhaseText READ GetGameRoundPhaseText NOTIFY signalGameRoundPhaseTextChanged)
    Q_PROPERTY(QVariantList gameRoundPhaseTextParams READ GetGameRoundPhaseTextParams NOTIFY signalGameRoundPhaseTextParamsChanged)

public:
    explicit CPlayerMessagesData(QObject* parent = nullptr) : QObject(parent) {}

    // Asks QML to lay the messages out again.
    void UpdateTableGeometry() { emit signalUpdateTableGeometry(); }

    // Parameter lists of the two message lines always signal; the draw-phase
    // list only when it differs.
    bool GetPlayerMessage1Active() const { return m_bPlayerMessage1Active; }
    void SetPlayerMessage1Active(bool v);
    QString GetPlayerMessage1TextID() const { return m_sPlayerMessage1TextID; }
    void SetPlayerMessage1TextID(const QString& v);
    QVariantList GetPlayerMessage1TextParams() const { return m_playerMessage1TextParams; }
    void SetPlayerMessage1TextParams(const QVariantList& v);
    QUrl GetMessageIcon() const { return m_urlMessageIcon; }
    void SetMessageIcon(const QUrl& v);
    bool GetPlayerMessage2Active() const { return m_bPlayerMessage2Active; }
    void SetPlayerMessage2Active(bool v);
    QString GetPlayerMessage2TextID() const { return m_sPlayerMessage2TextID; }
    void SetPlayerMessage2TextID(const QString& v);
    QVariantList GetPlayerMessage2TextParams() const { return m_playerMessage2TextParams; }
    void SetPlayerMessage2TextParams(const QVariantList& v);
    bool GetNewTranslate() const { return m_bNewTranslate; }
    void SetNewTranslate(bool v);
    bool GetMessageIconActive() const { return m_bMessageIconActive; }
    void SetMessageIconActive(bool v);
    bool GetBreakMessageActive() const { return m_bBreakMessageActive; }
    void SetBreakMessageActive(bool v);
    bool GetBreakTimeActive() const { return m_bBreakTimeActive; }
    void SetBreakTimeActive(bool v);
    QString GetBreakCounter1Text() const { return m_sBreakCounter1Text; }
    void SetBreakCounter1Text(const QString& v);
    QString GetBreakCounter2Text() const { return m_sBreakCounter2Text; }
    void SetBreakCounter2Text(const QString& v);
    QString GetBreakText1() const { return m_sBreakText1; }
    void SetBreakText1(const QString& v);
    QString GetBreakText2() const { return m_sBreakText2; }
    void SetBreakText2(const QString& v);
    bool GetPopupMessageActive() const { return m_bPlayerPopupMessageActive; }
    void SetPopupMessageActive(bool v);
    QString GetPopupMessageText() const { return m_sPlayerPopupMessageTextID; }
    void SetPopupMessageText(const QString& v);
    bool GetGameRoundPhaseActive() const { return m_bGameRoundPhaseActive; }
    void SetGameRoundPhaseActive(bool v);
    QString GetGameRoundPhaseText() const { return m_sGameRoundPhaseText; }
    void SetGameRoundPhaseText(const QString& v);
    QVariantList GetGameRoundPhaseTextParams() const { return m_gameRoundPhaseTextParams; }
    void SetGameRoundPhaseTextParams(const QVariantList& v);

signals:
    void signalPlayerMessage1ActiveChanged();
    void signalPlayerMessage1TextIDChanged();
    void signalPlayerMessage1TextParamsChanged();
    void signalMessageIconChanged();
    void signalPlayerMessage2ActiveChanged();
    void signalPlayerMessage2TextIDChanged();
    void signalPlayerMessage2TextParamsChanged();
    void signalNewTranslateChanged();
    void signalMessageIconActiveChanged();
    void signalBreakMessageActiveChanged();
    void signalBreakTimeActiveChanged();
    void signalBreakCounter1TextChanged();
    void signalBreakCounter2TextChanged();
    void signalBreakText1Changed();
    void signalBreakText2Changed();
    void signalPopupMessageActiveChanged();
    void signalPopupMessageTextChanged();
    void signalGameRoundPhaseActiveChanged();
    void signalGameRoundPhaseTextChanged();
    void signalGameRoundPhaseTextParamsChanged();
    void signalUpdateTableGeometry();

private:
    bool m_bPlayerMessage1Active = false;
    QString m_sPlayerMessage1TextID;
    QVariantList m_playerMessage1TextParams;
    QUrl m_urlMessageIcon;
    bool m_bPlayerMessage2Active = false;
    QString m_sPlayerMessage2TextID;
    QVariantList m_playerMessage2TextParams;
    bool m_bNewTranslate = false;
    bool m_bMessageIconActive = false;
    bool m_bBreakMessageActive = false;
    bool m_bBreakTimeActive = false;
    QString m_sBreakCounter1Text;
    QString m_sBreakCounter2Text;
    QString m_sBreakText1;
    QString m_sBreakText2;
    bool m_bPlayerPopupMessageActive = false;
    QString m_sPlayerPopupMessageTextID;
    bool m_bGameRoundPhaseActive = false;
    QString m_sGameRoundPhaseText;
    QVariantList m_gameRoundPhaseTextParams;
};
