#pragma once
// The table's common cards: the normal board, the upper and lower boards of
// a hand run twice and the rabbit-hunt cards, each a row of cards, with the
// winning-hand strength label and the rabbit-hunt reveal and its one-time
// hint. GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

#include "table/Models/CCardsDataModel.h"

class CCardsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bDoubleBoardActive READ GetDoubleBoardActive NOTIFY signalDoubleBoardActiveChanged)
    Q_PROPERTY(CCardsDataModel* normalBoardModel READ GetNormalBoardModel NOTIFY signalNormalBoardModelChanged)
    Q_PROPERTY(CCardsDataModel* upperBoardModel READ GetUpperBoardModel NOTIFY signalUpperBoardModelChanged)
    Q_PROPERTY(CCardsDataModel* lowerBoardModel READ GetLowerBoardModel NOTIFY signalLowerBoardModelChanged)
    Q_PROPERTY(CCardsDataModel* rabbitHuntBoardModel READ GetRabbitHuntBoardModel NOTIFY signalRabbitHuntBoardChanged)
    Q_PROPERTY(bool bRabbitHuntBoardActive READ GetRabbitHuntBoardActive NOTIFY signalRabbitHuntBoardActiveChanged)
    Q_PROPERTY(bool bShowRabbitHuntNewFeature READ GetShowRabbitHuntNewFeature NOTIFY signalShowRabbitHuntNewFeatureChanged)
    Q_PROPERTY(bool bAnimationShown READ GetAnimationShown WRITE SetAnimationShown NOTIFY signalAnimationShownChanged)
    Q_PROPERTY(QUrl cardBackImageURL READ GetCardBackImageURL WRITE SetCardBackImageURL NOTIFY signalCardBackImageURLChanged)
    Q_PROPERTY(bool bJoinTableResponseCards READ GetJoinTableResponseCards WRITE SetJoinTableResponseCards NOTIFY signalJoinTableResponseCardsChanged)
    Q_PROPERTY(bool bAnimationsEnabled READ GetAnimationsEnabled NOTIFY signalAnimationsEnabledChanged)
    Q_PROPERTY(bool bWinningHandStrengthActive READ GetWinningHandStrengthActive NOTIFY signalWinningHandStrengthActiveChanged)
    Q_PROPERTY(QString sWinningHandStrengthText READ GetWinningHandStrengthText NOTIFY signalWinningHandStrengthTextChanged)
    Q_PROPERTY(bool bShowWinningHandStrength READ GetShowWinningHandStrength NOTIFY signalShowWinningHandStrengthChanged)
    Q_PROPERTY(bool bHighlightHandCombinationDuringHand READ GetHighlightHandCombinationDuringHand NOTIFY signalHighlightHandCombinationDuringHandChanged)
    Q_PROPERTY(bool bFolded READ GetFolded NOTIFY signalFoldedChanged)

public:
    explicit CCardsData(QObject* parent = nullptr);

    CCardsDataModel* GetNormalBoardModel() { return &m_NormalBoard; }
    CCardsDataModel* GetUpperBoardModel() { return &m_UpperBoard; }
    CCardsDataModel* GetLowerBoardModel() { return &m_LowerBoard; }
    CCardsDataModel* GetRabbitHuntBoardModel() { return &m_RabbitHuntBoard; }

    // Sorts the cards into the rows by their board type.
    void AddCards(const std::vector<SGameCard>& cards, bool bAnimationEnabled, const QString& frontPrefix);
    void ResetCards();
    void HandleUpdateCardsEvent(bool bAnimationEnabled, const QString& frontPrefix, bool bRabbitHuntHint);
    // The rabbit-hunt row never takes winning or hand-strength marks.
    void SetWinningCard(const SGameCard& card);
    void UpdateNotWinningCards();
    void ResetWinningCards();
    void SetHandStrenghtHighlightCards(const std::vector<SGameCard>& cards,
                                       EGameCardHandCombinationHighlightType eType);
    void ResetHandStrenghtHighlightCards();
    void ResetCardsAutomationData();
    // Rabbit-hunt cards do not count.
    bool HasCards() const;
    void HideRabbitHuntNewFeature();

    bool GetDoubleBoardActive() const { return m_bDoubleBoardActive; }
    void SetDoubleBoardActive(bool v);
    bool GetRabbitHuntBoardActive() const { return m_bRabbitHuntBoardActive; }
    void SetRabbitHuntBoardActive(bool v);
    bool GetShowRabbitHuntNewFeature() const { return m_bShowRabbitHuntNewFeature; }
    void SetShowRabbitHuntNewFeature(bool v);
    bool GetAnimationShown() const { return m_bAnimationShown; }
    void SetAnimationShown(bool v);
    QUrl GetCardBackImageURL() const { return m_cardBackImageURL; }
    void SetCardBackImageURL(const QUrl& v);
    bool GetJoinTableResponseCards() const { return m_bJoinTableResponseCards; }
    void SetJoinTableResponseCards(bool v);
    bool GetAnimationsEnabled() const { return m_bAnimationsEnabled; }
    void SetAnimationsEnabled(bool v);
    bool GetWinningHandStrengthActive() const { return m_bWinningHandStrengthActive; }
    void SetWinningHandStrengthActive(bool v);
    QString GetWinningHandStrengthText() const { return m_sWinningHandStrengthText; }
    void SetWinningHandStrengthText(const QString& v);
    bool GetShowWinningHandStrength() const { return m_bShowWinningHandStrength; }
    void SetShowWinningHandStrength(bool v);
    bool GetHighlightHandCombinationDuringHand() const { return m_bHighlightHandCombinationDuringHand; }
    void SetHighlightHandCombinationDuringHand(bool v);
    bool GetFolded() const { return m_bFolded; }
    void SetFolded(bool v);

signals:
    void signalDoubleBoardActiveChanged();
    void signalRabbitHuntBoardActiveChanged();
    void signalShowRabbitHuntNewFeatureChanged();
    void signalAnimationShownChanged();
    void signalCardBackImageURLChanged();
    void signalJoinTableResponseCardsChanged();
    void signalAnimationsEnabledChanged();
    void signalWinningHandStrengthActiveChanged();
    void signalWinningHandStrengthTextChanged();
    void signalShowWinningHandStrengthChanged();
    void signalHighlightHandCombinationDuringHandChanged();
    void signalFoldedChanged();
    void signalNormalBoardModelChanged();
    void signalUpperBoardModelChanged();
    void signalLowerBoardModelChanged();
    void signalRabbitHuntBoardChanged();
    // From QML.
    void signalRabbitHuntCardClicked();
    void signalAnimationShown(bool bShown);
    void signalResizeRelease();
    // To the controller.
    void signalShowRabbitHuntCard();
    void signalDisableRabbitHuntNewFeature();

private slots:
    void slotRabbitHuntCardClicked();
    void slotAnimationShown(bool bShown);

private:
    // The normal, upper or lower row of a board type; null for any other.
    CCardsDataModel* ScoredBoard(int boardType);

    bool m_bDoubleBoardActive = false;
    bool m_bRabbitHuntBoardActive = false;
    bool m_bShowRabbitHuntNewFeature = false;
    bool m_bAnimationShown = false;
    QUrl m_cardBackImageURL;
    bool m_bJoinTableResponseCards = false;
    bool m_bAnimationsEnabled = false;
    bool m_bWinningHandStrengthActive = false;
    QString m_sWinningHandStrengthText;
    bool m_bShowWinningHandStrength = false;
    bool m_bHighlightHandCombinationDuringHand = false;
    bool m_bFolded = false;
    bool m_bRabbitHuntHint = true;
    CCardsDataModel m_NormalBoard;
    CCardsDataModel m_UpperBoard;
    CCardsDataModel m_LowerBoard;
    CCardsDataModel m_RabbitHuntBoard;
};
