#include "table/Models/CCardsData.h"

#include "lobby/SharedQml/StoreChanged.h"

CCardsData::CCardsData(QObject* parent) : QObject(parent)
{
    connect(this, &CCardsData::signalAnimationShown, this, &CCardsData::slotAnimationShown);
    connect(this, &CCardsData::signalRabbitHuntCardClicked, this, &CCardsData::slotRabbitHuntCardClicked);
}

CCardsDataModel* CCardsData::ScoredBoard(int boardType)
{
    switch (boardType) {
    case 0: return &m_NormalBoard;
    case 1: return &m_UpperBoard;
    case 2: return &m_LowerBoard;
    default: return nullptr;
    }
}

void CCardsData::AddCards(const std::vector<SGameCard>& cards, bool bAnimationEnabled, const QString& frontPrefix)
{
    bool rabbitHuntCard = false;
    for (const SGameCard& card : cards) {
        const int type = card.m_iBoardType;
        if (type == 3) {
            m_RabbitHuntBoard.AddCard(card, bAnimationEnabled, frontPrefix, QString());
            SetRabbitHuntBoardActive(true);
            rabbitHuntCard = rabbitHuntCard || m_bRabbitHuntHint;
            continue;
        }
        CCardsDataModel* board = ScoredBoard(type);
        if (!board)
            continue;
        board->AddCard(card, bAnimationEnabled, frontPrefix, QString());
        if (type != 0)
            SetDoubleBoardActive(true);
    }
    if (rabbitHuntCard)
        SetShowRabbitHuntNewFeature(true);
}

void CCardsData::ResetCards()
{
    SetRabbitHuntBoardActive(false);
    for (CCardsDataModel* board : {&m_NormalBoard, &m_UpperBoard, &m_LowerBoard, &m_RabbitHuntBoard})
        board->clear();
    SetDoubleBoardActive(false);
}

void CCardsData::HandleUpdateCardsEvent(bool bAnimationEnabled, const QString& frontPrefix, bool bRabbitHuntHint)
{
    for (CCardsDataModel* board : {&m_NormalBoard, &m_UpperBoard, &m_LowerBoard, &m_RabbitHuntBoard})
        board->HandleUpdateCardsEvent(bAnimationEnabled, frontPrefix, QString());
    m_bRabbitHuntHint = bRabbitHuntHint;
    if (!m_bRabbitHuntHint)
        SetShowRabbitHuntNewFeature(false);
}

void CCardsData::SetWinningCard(const SGameCard& card)
{
    if (CCardsDataModel* board = ScoredBoard(card.m_iBoardType))
        board->SetWinningCard(card, true);
}

void CCardsData::UpdateNotWinningCards()
{
    for (CCardsDataModel* board : {&m_NormalBoard, &m_UpperBoard, &m_LowerBoard})
        board->UpdateNotWinningCards();
}

void CCardsData::ResetWinningCards()
{
    for (CCardsDataModel* board : {&m_NormalBoard, &m_UpperBoard, &m_LowerBoard})
        board->ResetWinningCards();
}

void CCardsData::SetHandStrenghtHighlightCards(const std::vector<SGameCard>& cards,
                                               EGameCardHandCombinationHighlightType eType)
{
    ResetHandStrenghtHighlightCards();
    for (const SGameCard& card : cards)
        if (CCardsDataModel* board = ScoredBoard(card.m_iBoardType))
            board->SetHandStrenghtHighlightCard(card, eType);
}

void CCardsData::ResetHandStrenghtHighlightCards()
{
    for (CCardsDataModel* board : {&m_NormalBoard, &m_UpperBoard, &m_LowerBoard})
        board->ResetHandStrenghtHighlightCards();
}

void CCardsData::ResetCardsAutomationData()
{
    for (CCardsDataModel* board : {&m_NormalBoard, &m_UpperBoard, &m_LowerBoard, &m_RabbitHuntBoard})
        board->ResetCardsAutomationData();
}

bool CCardsData::HasCards() const
{
    return m_NormalBoard.size() > 0 || m_UpperBoard.size() > 0 || m_LowerBoard.size() > 0;
}

void CCardsData::HideRabbitHuntNewFeature()
{
    if (!m_bShowRabbitHuntNewFeature)
        return;
    SetShowRabbitHuntNewFeature(false);
    emit signalDisableRabbitHuntNewFeature();
}

void CCardsData::slotRabbitHuntCardClicked()
{
    m_RabbitHuntBoard.ShowRabbitHuntCards();
    HideRabbitHuntNewFeature();
    emit signalShowRabbitHuntCard();
}

void CCardsData::slotAnimationShown(bool bShown)
{
    SetAnimationShown(bShown);
}

void CCardsData::SetDoubleBoardActive(bool v)
{
    StoreChanged(this, m_bDoubleBoardActive, v, &CCardsData::signalDoubleBoardActiveChanged);
}
void CCardsData::SetRabbitHuntBoardActive(bool v)
{
    StoreChanged(this, m_bRabbitHuntBoardActive, v, &CCardsData::signalRabbitHuntBoardActiveChanged);
}
void CCardsData::SetShowRabbitHuntNewFeature(bool v)
{
    StoreChanged(this, m_bShowRabbitHuntNewFeature, v, &CCardsData::signalShowRabbitHuntNewFeatureChanged);
}
void CCardsData::SetAnimationShown(bool v)
{
    StoreChanged(this, m_bAnimationShown, v, &CCardsData::signalAnimationShownChanged);
}
void CCardsData::SetCardBackImageURL(const QUrl& v)
{
    StoreChanged(this, m_cardBackImageURL, v, &CCardsData::signalCardBackImageURLChanged);
}
void CCardsData::SetJoinTableResponseCards(bool v)
{
    StoreChanged(this, m_bJoinTableResponseCards, v, &CCardsData::signalJoinTableResponseCardsChanged);
}
void CCardsData::SetAnimationsEnabled(bool v)
{
    StoreChanged(this, m_bAnimationsEnabled, v, &CCardsData::signalAnimationsEnabledChanged);
}
void CCardsData::SetWinningHandStrengthActive(bool v)
{
    StoreChanged(this, m_bWinningHandStrengthActive, v, &CCardsData::signalWinningHandStrengthActiveChanged);
}
void CCardsData::SetWinningHandStrengthText(const QString& v)
{
    StoreChanged(this, m_sWinningHandStrengthText, v, &CCardsData::signalWinningHandStrengthTextChanged);
}
void CCardsData::SetShowWinningHandStrength(bool v)
{
    StoreChanged(this, m_bShowWinningHandStrength, v, &CCardsData::signalShowWinningHandStrengthChanged);
}
void CCardsData::SetHighlightHandCombinationDuringHand(bool v)
{
    StoreChanged(this, m_bHighlightHandCombinationDuringHand, v, &CCardsData::signalHighlightHandCombinationDuringHandChanged);
}
void CCardsData::SetFolded(bool v)
{
    StoreChanged(this, m_bFolded, v, &CCardsData::signalFoldedChanged);
}
