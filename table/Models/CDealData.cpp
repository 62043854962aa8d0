#include "table/Models/CDealData.h"

#include <QTimer>

#include "lobby/SharedQml/StoreChanged.h"

CDealData::CDealData(QObject* parent) : QObject(parent), m_pExpandTimer(new QTimer())
{
    m_pExpandTimer->setSingleShot(true);
    m_pExpandTimer->setInterval(m_iWidgetTimer);
    connect(m_pExpandTimer, &QTimer::timeout, this, &CDealData::slotExpandTimerTimeout);
}

CDealData::~CDealData()
{
    m_pExpandTimer->stop();
    m_pExpandTimer->deleteLater();
}

void CDealData::SetDealData(ETournamentDealChoiceType choice, bool isKalvira)
{
    SetIsKalvira(isKalvira);
    const ETournamentDealChoiceType previous = m_eChoice;
    m_eChoice = choice;
    const bool changed = previous != choice;
    const bool timerRunning = m_pExpandTimer->isActive();
    QUrl icon(isKalvira ? QStringLiteral("qrc:/Images/player-deal") : QStringLiteral("qrc:/Images/tour-player-deal"));
    bool active = false;
    bool expand = false;
    switch (choice) {
    case 0:
    case 4:
        StopTimer();
        break;
    case 1:
        break;
    case 2:
        SetDealText(QStringLiteral("kalvira_deals_want_a_deal_avatar_txt"));
        icon = QUrl(QStringLiteral("qrc:/Images/player-deal"));
        StartExpandTimer(changed);
        active = changed || timerRunning;
        expand = true;
        break;
    case 3:
        if (isKalvira) {
            SetDealText(QStringLiteral("kalvira_deals_deal_accepted_avatar_txt"));
            icon = QUrl(QStringLiteral("qrc:/Images/player-deal-accept"));
            active = changed || timerRunning;
            expand = true;
        } else {
            SetDealText(QStringLiteral("tournament_deals_lets_deal_txt"));
            active = true;
            expand = changed && previous == 1;
        }
        StartExpandTimer(changed);
        break;
    default:
        break;
    }
    SetDealIcon(icon);
    SetActive(active);
    SetExpand(expand);
}

void CDealData::SetWidgetTimer(int ms)
{
    m_iWidgetTimer = ms;
    m_pExpandTimer->setInterval(ms);
}

void CDealData::StartExpandTimer(bool start)
{
    if (start)
        m_pExpandTimer->start();
}

void CDealData::StopTimer()
{
    if (m_pExpandTimer->isActive())
        m_pExpandTimer->stop();
}

void CDealData::ResetDeals()
{
    StopTimer();
    m_eChoice = 0;
    SetActive(false);
}

bool CDealData::IsExpandTimerActive() const
{
    return m_pExpandTimer->isActive();
}

void CDealData::slotExpandTimerTimeout()
{
    // Already idle when the single shot fired; stopped when called directly.
    StopTimer();
    if (m_bIsKalvira)
        SetActive(false);
    else
        SetExpand(false);
}

void CDealData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CDealData::signalActiveChanged); }
void CDealData::SetDealText(const QString& v) { StoreChanged(this, m_sDealText, v, &CDealData::signalDealTextChanged); }
void CDealData::SetDealIcon(const QUrl& v) { StoreChanged(this, m_uDealIcon, v, &CDealData::signalDealIconChanged); }
void CDealData::SetIsKalvira(bool v) { StoreChanged(this, m_bIsKalvira, v, &CDealData::signalIsKalviraChanged); }
void CDealData::SetExpand(bool v) { StoreChanged(this, m_bExpand, v, &CDealData::signalExpandChanged); }

QString CShowMuckNewFeaturePopupData::HintText(int id)
{
    switch (id) {
    case 0: return QStringLiteral("show_muck_new_feature_first_dealt_hand_txt");
    case 1: return QStringLiteral("show_muck_new_feature_select_card_txt");
    case 2: return QStringLiteral("show_muck_new_feature_fold_hand_txt");
    default: return QString();
    }
}

void CShowMuckNewFeaturePopupData::ShowShowMuckNewFeaturePopup(int id)
{
    if (m_bActive && m_eID != -1) {
        const int shown = m_eID;
        SetActive(false);
        if (ValidId(shown) && m_bFeature[shown])
            emit signalDisableShowMuckNewFeature(shown);
    }
    if (!ValidId(id) || !m_bFeature[id])
        return;
    SetShowMuckNewFeaturePopupID(id);
    SetNewFeaturePopupText(HintText(id));
    SetActive(true);
}

void CShowMuckNewFeaturePopupData::UpdateSettings(const SAvatarSettings& settings)
{
    const bool flags[3] = {settings.m_bShowMuckFirstDealtHandNewFeature, settings.m_bShowMuckSelectCardNewFeature,
                           settings.m_bShowMuckFirstFoldedHandNewFeature};
    for (int id = 0; id < 3; ++id) {
        if (m_bFeature[id] == flags[id])
            continue;
        m_bFeature[id] = flags[id];
        if (m_bActive && m_eID == id)
            SetActive(false);
    }
}

void CShowMuckNewFeaturePopupData::SetActive(bool v)
{
    StoreChanged(this, m_bActive, v, &CShowMuckNewFeaturePopupData::signalActiveChanged);
}
void CShowMuckNewFeaturePopupData::SetNewFeaturePopupText(const QString& v)
{
    StoreChanged(this, m_sText, v, &CShowMuckNewFeaturePopupData::signalNewFeaturePopupTextChanged);
}
void CShowMuckNewFeaturePopupData::SetShowMuckNewFeaturePopupID(int v)
{
    StoreChanged(this, m_eID, v, &CShowMuckNewFeaturePopupData::signalShowMuckNewFeaturePopupIDChanged);
}
