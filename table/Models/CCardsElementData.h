#pragma once
// One seat's hand of cards: the holder QML for the table's game, the cards
// held, mirrored into the rows QML draws (after QML's deal animation when
// table animations are on), the winning hands shown in turn at the end of a
// hand and the hand-strength marks. GUI thread only.
#include <QObject>
#include <QUrl>

#include <vector>

#include "table/Models/CCardsDataModel.h"
#include "table/Models/SAvatarSettings.h"

class QTimer;

// 13: the held hand replaces the hand after a draw; anything else adds cards.
using ECardsReasons = int;
// -1 none, 0 first dealt hand, 1 card selected, 2 fold.
using EShowMuckNewFeaturePopupID = int;

class CCardsElementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl cardHolderURL READ GetCardHolderURL WRITE SetCardHolderURL NOTIFY signalCardHolderURLChanged)
    Q_PROPERTY(int iCardType READ GetCardType NOTIFY signalCardTypeChanged)
    Q_PROPERTY(CCardsDataModel* cardsModel READ GetCardsModel NOTIFY signalCardsModelChanged)
    Q_PROPERTY(bool bShowFoldedCards READ GetShowFoldedCards WRITE SetShowFoldedCards NOTIFY signalShowFoldedCardsChanged)
    Q_PROPERTY(bool bHighlightHandCombinationDuringHand READ GetHighlightHandCombinationDuringHand NOTIFY signalHighlightHandCombinationDuringHandChanged)
    Q_PROPERTY(bool bDealCardActive READ GetDealCardActive WRITE SetDealCardActive NOTIFY signalDealCardActiveChanged)
    Q_PROPERTY(QUrl dealCardImageURL READ GetDealCardImageURL WRITE SetDealCardImageURL NOTIFY signalDealCardImageURLChanged)
    Q_PROPERTY(bool bShowCards READ GetShowCards WRITE SetShowCards NOTIFY signalShowCardsChanged)
    Q_PROPERTY(bool bIsCardsHandEmpty READ GetIsCardsHandEmpty WRITE SetIsCardsHandEmpty NOTIFY signalIsCardsHandEmptyChanged)
    Q_PROPERTY(bool bCardBackShown READ GetIsCardBackShown WRITE SetIsCardBackShown NOTIFY signalIsCardBackShownChanged)
    Q_PROPERTY(bool bOmaha5CardsGameType READ GetIsOmaha5CardsGameType WRITE SetIsOmaha5CardsGameType NOTIFY signalOmaha5CardsGameTypeChanged)

public:
    static constexpr ECardsReasons kReasonAdd = 12;
    static constexpr ECardsReasons kReasonDraw = 13;
    // At most this many winning hands are shown in turn.
    static constexpr int kMaxWinningHandsShown = 4;

    explicit CCardsElementData(QObject* parent = nullptr);
    ~CCardsElementData() override;

    // The holder for a card count and game type; empty when none fits.
    static QUrl HolderURL(int iCardCount, int eGameType);

    void SetCardType(int iCardCount, int eGameType);
    void UpdateSettings(const SAvatarSettings& settings);
    void AddInitialCards(const std::vector<SGameCard>& cards, bool bReplaySwitch, bool bShow, bool bJoinSwitch);
    void AddCards(const std::vector<SGameCard>& cards, bool bClear, bool bShow, ECardsReasons eReason);
    void FoldAndShowCards(const std::vector<SGameCard>& cards, bool bShow);
    void FinishEvent(const std::vector<std::vector<SGameCard>>& winningHands, double dSecondsEach);
    void ShowWinningCards(unsigned int uIndex, std::vector<std::vector<SGameCard>> winningHands);
    void SetHandStrenghtHighlightCards(const std::vector<SGameCard>& cards, EGameCardHandCombinationHighlightType eType);
    void ResetHandStrenghtHighlightCards();
    void ResetSelectedCards() { m_CardsModel.ResetSelectedCards(); }
    void StartEvent();
    void ResetCardsElement();
    void ResetCards();
    void ShowCards();
    void UpdateDealCardImage();

    const std::vector<SGameCard>& GetHeldCards() const { return m_vecCards; }
    // The winning-hand cycle: running, and its period in milliseconds.
    bool IsWinningHandCycleRunning() const;
    int GetWinningHandInterval() const;

    QUrl GetCardHolderURL() const { return m_cardHolderURL; }
    void SetCardHolderURL(const QUrl& v);
    int GetCardType() const { return m_iCardType; }
    CCardsDataModel* GetCardsModel() { return &m_CardsModel; }
    bool GetShowFoldedCards() const { return m_bShowFoldedCards; }
    void SetShowFoldedCards(bool v);
    bool GetHighlightHandCombinationDuringHand() const { return m_bHighlightHandCombinationDuringHand; }
    void SetHighlightHandCombinationDuringHand(bool v);
    bool GetDealCardActive() const { return m_bDealCardActive; }
    void SetDealCardActive(bool v);
    QUrl GetDealCardImageURL() const { return m_dealCardImageURL; }
    void SetDealCardImageURL(const QUrl& v);
    bool GetShowCards() const { return m_bShowCards; }
    void SetShowCards(bool v);
    bool GetIsCardsHandEmpty() const { return m_bIsCardsHandEmpty; }
    void SetIsCardsHandEmpty(bool v);
    bool GetIsCardBackShown() const { return m_bCardBackShown; }
    void SetIsCardBackShown(bool v);
    bool GetIsOmaha5CardsGameType() const { return m_bOmaha5CardsGameType; }
    void SetIsOmaha5CardsGameType(bool v);

signals:
    void signalCardHolderURLChanged();
    void signalCardTypeChanged();
    void signalCardsModelChanged();
    void signalShowFoldedCardsChanged();
    void signalHighlightHandCombinationDuringHandChanged();
    void signalDealCardActiveChanged();
    void signalDealCardImageURLChanged();
    void signalShowCardsChanged();
    void signalIsCardsHandEmptyChanged();
    void signalIsCardBackShownChanged();
    void signalOmaha5CardsGameTypeChanged();

    void signalSelectCard(SGameCard card, bool bChecked);
    void signalShowShowMuckNewFeaturePopup(EShowMuckNewFeaturePopupID eShowMuckNewFeaturePopupID);
    void signalSelectCardToDiscard(SGameCard card, bool bChecked);
    // From QML, when its deal animation has ended.
    void signalDealCardAnimationFinished();

public slots:
    void slotDealCardAnimationFinished();
    void slotWinningHandTimerTimeout();
    void slotIsCardsHandEmpty(bool bEmpty);

private:
    void ClearHand();
    void ClearHandStrength();
    void StopWinningHandTimer();

    QUrl m_cardHolderURL;
    int m_iCardType = 0;
    bool m_bShowFoldedCards = false;
    bool m_bHighlightHandCombinationDuringHand = false;
    bool m_bDealCardActive = false;
    QUrl m_dealCardImageURL = QUrl(QStringLiteral("0_x"));
    bool m_bShowCards = false;
    bool m_bIsCardsHandEmpty = false;
    bool m_bCardBackShown = false;
    bool m_bOmaha5CardsGameType = false;

    std::vector<SGameCard> m_vecCards;
    QString m_sFrontPrefix = QStringLiteral("0_");
    QString m_sBackPrefix = QStringLiteral("-0");
    bool m_bTableAnimations = false;
    ECardsReasons m_eReason = kReasonAdd;
    std::vector<std::vector<SGameCard>> m_vecWinningHands;
    int m_iWinningHandIndex = 0;
    QTimer* m_pWinningHandTimer = nullptr;
    std::vector<SGameCard> m_vecHandStrengthCards;
    EGameCardHandCombinationHighlightType m_eHandStrengthType = 0;
    CCardsDataModel m_CardsModel;
};
