#pragma once
// A seat's deal badge while players negotiate a deal, and the one-time
// show-or-muck hints of the hero's seat. GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include "table/Models/SAvatarSettings.h"

class QTimer;

// The protocol's deal choice: 0 default, 1 available, 2 propose, 3 accept,
// 4 not available, 5 deactivated.
using ETournamentDealChoiceType = int;

class CDealData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QString sDealText READ GetDealText WRITE SetDealText NOTIFY signalDealTextChanged)
    Q_PROPERTY(QUrl uDealIcon READ GetDealIcon WRITE SetDealIcon NOTIFY signalDealIconChanged)
    Q_PROPERTY(bool bIsKalvira READ GetIsKalvira NOTIFY signalIsKalviraChanged)
    Q_PROPERTY(bool bExpand READ GetExpand NOTIFY signalExpandChanged)

public:
    static constexpr int kDefaultWidgetTimerMs = 3000;

    explicit CDealData(QObject* parent = nullptr);
    ~CDealData() override;

    void SetDealData(ETournamentDealChoiceType choice, bool isKalvira);
    void SetWidgetTimer(int ms);
    void StartExpandTimer(bool start);
    void StopTimer();
    // Hidden, choice back to 0; expansion, text and icon stay.
    void ResetDeals();
    bool IsExpandTimerActive() const;
    int GetWidgetTimer() const { return m_iWidgetTimer; }
    ETournamentDealChoiceType GetDealChoice() const { return m_eChoice; }

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QString GetDealText() const { return m_sDealText; }
    void SetDealText(const QString& v);
    QUrl GetDealIcon() const { return m_uDealIcon; }
    void SetDealIcon(const QUrl& v);
    bool GetIsKalvira() const { return m_bIsKalvira; }
    void SetIsKalvira(bool v);
    bool GetExpand() const { return m_bExpand; }
    void SetExpand(bool v);

signals:
    void signalActiveChanged();
    void signalDealTextChanged();
    void signalDealIconChanged();
    void signalIsKalviraChanged();
    void signalExpandChanged();

public slots:
    void slotExpandTimerTimeout();

private:
    bool m_bActive = false;
    QString m_sDealText;
    QUrl m_uDealIcon;
    bool m_bIsKalvira = false;
    bool m_bExpand = false;
    ETournamentDealChoiceType m_eChoice = 0;
    int m_iWidgetTimer = kDefaultWidgetTimerMs;
    QTimer* m_pExpandTimer;
};

// -1 none, 0 first dealt hand, 1 card selected, 2 fold.
class CShowMuckNewFeaturePopupData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QString sNewFeaturePopupText READ GetNewFeaturePopupText WRITE SetNewFeaturePopupText NOTIFY signalNewFeaturePopupTextChanged)
    Q_PROPERTY(int eShowMuckNewFeaturePopupID READ GetShowMuckNewFeaturePopupID WRITE SetShowMuckNewFeaturePopupID NOTIFY signalShowMuckNewFeaturePopupIDChanged)

public:
    explicit CShowMuckNewFeaturePopupData(QObject* parent = nullptr) : QObject(parent) {}

    // The translation id of a hint; empty for an unknown id.
    static QString HintText(int id);

    void ShowShowMuckNewFeaturePopup(int id);
    void UpdateSettings(const SAvatarSettings& settings);

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QString GetNewFeaturePopupText() const { return m_sText; }
    void SetNewFeaturePopupText(const QString& v);
    int GetShowMuckNewFeaturePopupID() const { return m_eID; }
    void SetShowMuckNewFeaturePopupID(int v);

signals:
    void signalActiveChanged();
    void signalNewFeaturePopupTextChanged();
    void signalShowMuckNewFeaturePopupIDChanged();
    // The hint with this id has been seen.
    void signalDisableShowMuckNewFeature(int eShowMuckNewFeaturePopupID);

private:
    static bool ValidId(int id) { return id >= 0 && id < 3; }

    bool m_bActive = false;
    QString m_sText;
    int m_eID = -1;
    // First dealt hand, select card, fold hand.
    bool m_bFeature[3] = {true, true, true};
};
