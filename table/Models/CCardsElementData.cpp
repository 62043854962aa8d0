#include "table/Models/CCardsElementData.h"

#include <QTimer>

#include "PokerCommon/Logging/Log.h"
#include "lobby/SharedQml/StoreChanged.h"

namespace {

bool FaceDown(const SGameCard& card)
{
    return card.m_iSuit == 7;
}

const char* const kHolderBase = "qrc:/qml/TableSubmodules/TablePlayzone/TableAvatars/";

} // namespace

CCardsElementData::CCardsElementData(QObject* parent) : QObject(parent), m_pWinningHandTimer(new QTimer())
{
    m_pWinningHandTimer->setSingleShot(false);
    connect(m_pWinningHandTimer, &QTimer::timeout, this, &CCardsElementData::slotWinningHandTimerTimeout);
    connect(this, &CCardsElementData::signalDealCardAnimationFinished, this,
            &CCardsElementData::slotDealCardAnimationFinished, Qt::UniqueConnection);
    connect(&m_CardsModel, &CCardsDataModel::signalIsCardsHandEmpty, this, &CCardsElementData::slotIsCardsHandEmpty,
            Qt::UniqueConnection);
    connect(&m_CardsModel, &CCardsDataModel::signalSelectCard, this, &CCardsElementData::signalSelectCard);
    connect(&m_CardsModel, &CCardsDataModel::signalSelectCardToDiscard, this,
            &CCardsElementData::signalSelectCardToDiscard);
}

CCardsElementData::~CCardsElementData()
{
    m_pWinningHandTimer->stop();
    m_pWinningHandTimer->deleteLater();
}

QUrl CCardsElementData::HolderURL(int iCardCount, int eGameType)
{
    const char* holder = nullptr;
    switch (iCardCount) {
    case 2: holder = "HoldemCardsHolder.qml"; break;
    case 4: holder = "OmahaCardsHolder.qml"; break;
    case 5:
        holder = eGameType == 6    ? "5CardsDrawHolder.qml"
                 : eGameType == 19 ? "DeuceSevenTDCardsHolder.qml"
                 : eGameType == 18 ? "Omaha5CardsHolder.qml"
                                   : "Stud5CardsHolder.qml";
        break;
    case 7: holder = "Stud7CardsHolder.qml"; break;
    default: return QUrl();
    }
    return QUrl(QLatin1String(kHolderBase) + QLatin1String(holder));
}

void CCardsElementData::SetCardType(int iCardCount, int eGameType)
{
    StoreAlways(this, m_iCardType, iCardCount, &CCardsElementData::signalCardTypeChanged);
    SetCardHolderURL(HolderURL(iCardCount, eGameType));
    SetIsOmaha5CardsGameType(eGameType == 18);
}

void CCardsElementData::UpdateSettings(const SAvatarSettings& settings)
{
    SetShowFoldedCards(settings.m_bShowFoldedCards);
    SetHighlightHandCombinationDuringHand(settings.m_bHighlightHandCombination);
    m_bTableAnimations = settings.m_bTableAnimations;
    m_sFrontPrefix = settings.m_sCardFrontPrefix;
    m_sBackPrefix = settings.m_sCardBackPrefix;
    for (const SGameCard& card : m_vecCards)
        SetIsCardBackShown(FaceDown(card));
    m_CardsModel.HandleUpdateCardsEvent(m_bTableAnimations, m_sFrontPrefix, m_sBackPrefix);
    UpdateDealCardImage();
}

void CCardsElementData::UpdateDealCardImage()
{
    SGameCard back;
    back.m_iSuit = 7;
    SetDealCardImageURL(GetCardUrl(back, m_sFrontPrefix, m_sBackPrefix));
}

void CCardsElementData::ClearHand()
{
    m_eReason = kReasonAdd;
    m_vecCards.clear();
    m_CardsModel.clear();
}

void CCardsElementData::AddInitialCards(const std::vector<SGameCard>& cards, bool bReplaySwitch, bool bShow,
                                        bool bJoinSwitch)
{
    if (!cards.empty()) {
        ClearHand();
        m_vecCards = cards;
    }
    if ((bReplaySwitch || bJoinSwitch) && bShow != m_bShowCards)
        SetShowCards(bShow);
    ShowCards();
}

void CCardsElementData::AddCards(const std::vector<SGameCard>& cards, bool bClear, bool bShow, ECardsReasons eReason)
{
    m_eReason = eReason;
    if (!m_bShowCards && bShow)
        SetShowCards(true);
    if (cards.empty())
        return;
    if (bClear)
        ClearHand();
    if (eReason == kReasonDraw)
        m_vecCards.clear();
    m_vecCards.insert(m_vecCards.end(), cards.begin(), cards.end());
    if (!m_bTableAnimations || bShow)
        ShowCards();
    else if (!m_bDealCardActive)
        SetDealCardActive(true);
}

void CCardsElementData::FoldAndShowCards(const std::vector<SGameCard>& cards, bool bShow)
{
    SetShowCards(bShow);
    if (cards.empty())
        return;
    ClearHand();
    for (const SGameCard& card : cards) {
        m_vecCards.push_back(card);
        ShowCards();
    }
}

void CCardsElementData::ShowCards()
{
    if (m_eReason == kReasonDraw) {
        m_CardsModel.RemoveDiscardedCards(m_vecCards);
        while (size_t(m_CardsModel.size()) < m_vecCards.size())
            m_CardsModel.AddCard(m_vecCards[size_t(m_CardsModel.size())], m_bTableAnimations, m_sFrontPrefix,
                                 m_sBackPrefix);
    } else {
        bool added = false;
        while (size_t(m_CardsModel.size()) < m_vecCards.size()) {
            const SGameCard& card = m_vecCards[size_t(m_CardsModel.size())];
            SetIsCardBackShown(FaceDown(card));
            m_CardsModel.AddCard(card, m_bTableAnimations, m_sFrontPrefix, m_sBackPrefix);
            added = true;
        }
        if (added && !m_vecCards.empty() && !m_bShowCards)
            emit signalShowShowMuckNewFeaturePopup(0);
    }
    for (const SGameCard& card : m_vecHandStrengthCards)
        m_CardsModel.SetHandStrenghtHighlightCard(card, m_eHandStrengthType);
}

void CCardsElementData::ClearHandStrength()
{
    m_vecHandStrengthCards.clear();
    m_eHandStrengthType = 0;
    m_CardsModel.ResetHandStrenghtHighlightCards();
}

void CCardsElementData::FinishEvent(const std::vector<std::vector<SGameCard>>& winningHands, double dSecondsEach)
{
    ClearHandStrength();
    m_vecWinningHands = winningHands;
    m_iWinningHandIndex = 0;
    if (m_vecCards.empty())
        return;
    m_CardsModel.ResetWinningCards();
    ShowWinningCards(0, m_vecWinningHands);
    if (m_vecWinningHands.size() >= 2) {
        const int interval = int(dSecondsEach * 1000);
        Log(64, 8, "%s : Hand finish timeout [%d]\n", "FinishEvent", interval);
        m_pWinningHandTimer->start(interval);
    }
}

void CCardsElementData::ShowWinningCards(unsigned int uIndex, std::vector<std::vector<SGameCard>> winningHands)
{
    if (uIndex < unsigned(kMaxWinningHandsShown) && uIndex < winningHands.size()) {
        const std::vector<SGameCard>& hand = winningHands[uIndex];
        for (const SGameCard& card : hand)
            if (!card.m_bCommunityCard)
                m_CardsModel.SetWinningCard(card, true);
        if (!hand.empty())
            m_CardsModel.UpdateNotWinningCards();
    } else {
        StopWinningHandTimer();
    }
}

void CCardsElementData::slotWinningHandTimerTimeout()
{
    ++m_iWinningHandIndex;
    if (size_t(m_iWinningHandIndex) < m_vecWinningHands.size()) {
        m_CardsModel.ResetWinningCards();
        ShowWinningCards(unsigned(m_iWinningHandIndex), m_vecWinningHands);
    } else {
        StopWinningHandTimer();
    }
}

void CCardsElementData::StopWinningHandTimer()
{
    if (m_pWinningHandTimer->isActive())
        m_pWinningHandTimer->stop();
}

bool CCardsElementData::IsWinningHandCycleRunning() const
{
    return m_pWinningHandTimer->isActive();
}

int CCardsElementData::GetWinningHandInterval() const
{
    return m_pWinningHandTimer->interval();
}

void CCardsElementData::SetHandStrenghtHighlightCards(const std::vector<SGameCard>& cards,
                                                      EGameCardHandCombinationHighlightType eType)
{
    ClearHandStrength();
    m_vecHandStrengthCards = cards;
    m_eHandStrengthType = eType;
    for (const SGameCard& card : m_vecHandStrengthCards)
        m_CardsModel.SetHandStrenghtHighlightCard(card, m_eHandStrengthType);
}

void CCardsElementData::ResetHandStrenghtHighlightCards()
{
    ClearHandStrength();
}

void CCardsElementData::StartEvent()
{
    ClearHand();
    SetShowCards(false);
}

void CCardsElementData::ResetCardsElement()
{
    // Leaving the seat empties the hand as a new hand does.
    StartEvent();
}

void CCardsElementData::ResetCards()
{
    ClearHand();
}

void CCardsElementData::slotDealCardAnimationFinished()
{
    SetDealCardActive(false);
    ShowCards();
}

void CCardsElementData::slotIsCardsHandEmpty(bool bEmpty)
{
    SetIsCardsHandEmpty(bEmpty);
}

void CCardsElementData::SetCardHolderURL(const QUrl& v)
{
    StoreChanged(this, m_cardHolderURL, v, &CCardsElementData::signalCardHolderURLChanged);
}
void CCardsElementData::SetShowFoldedCards(bool v)
{
    StoreChanged(this, m_bShowFoldedCards, v, &CCardsElementData::signalShowFoldedCardsChanged);
}
void CCardsElementData::SetHighlightHandCombinationDuringHand(bool v)
{
    StoreChanged(this, m_bHighlightHandCombinationDuringHand, v,
                 &CCardsElementData::signalHighlightHandCombinationDuringHandChanged);
}
void CCardsElementData::SetDealCardActive(bool v)
{
    StoreChanged(this, m_bDealCardActive, v, &CCardsElementData::signalDealCardActiveChanged);
}
void CCardsElementData::SetDealCardImageURL(const QUrl& v)
{
    StoreChanged(this, m_dealCardImageURL, v, &CCardsElementData::signalDealCardImageURLChanged);
}
void CCardsElementData::SetShowCards(bool v) { StoreChanged(this, m_bShowCards, v, &CCardsElementData::signalShowCardsChanged); }
void CCardsElementData::SetIsCardsHandEmpty(bool v)
{
    StoreChanged(this, m_bIsCardsHandEmpty, v, &CCardsElementData::signalIsCardsHandEmptyChanged);
}
void CCardsElementData::SetIsCardBackShown(bool v)
{
    StoreChanged(this, m_bCardBackShown, v, &CCardsElementData::signalIsCardBackShownChanged);
}
void CCardsElementData::SetIsOmaha5CardsGameType(bool v)
{
    StoreChanged(this, m_bOmaha5CardsGameType, v, &CCardsElementData::signalOmaha5CardsGameTypeChanged);
}
