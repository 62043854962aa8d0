#pragma once
// The rows of one line of cards drawn by the table's QML: a seat's hand, a
// board row or a seat's all-in outs. Selections made in QML come back as
// cards. GUI thread only.
#include <QString>
#include <QUrl>

#include <vector>

#include "PokerCommon/Helpers/CardImages.h"
#include "lobby/SharedQml/TPokerListModel.h"

// 0 the ordinary frame, 1 the second one; any other value draws the first.
using EGameCardHandCombinationHighlightType = int;

class CCardDelegate
{
public:
    static QUrl DefaultHighlightImage() { return QUrl(QStringLiteral("qrc:/Images/hand_strength_card_highlight-1")); }

    void SetCardImageURL(const QUrl& v) { m_uCardImageURL = v; }
    const QUrl& GetCardImageURL() const { return m_uCardImageURL; }
    void SetWinningCard(bool v) { m_bWinningCard = v; }
    bool GetWinningCard() const { return m_bWinningCard; }
    void SetNotWinningCard(bool v) { m_bNotWinningCard = v; }
    bool GetNotWinningCard() const { return m_bNotWinningCard; }
    void SetAnimationEnabled(bool v) { m_bAnimationEnabled = v; }
    bool GetAnimationEnabled() const { return m_bAnimationEnabled; }
    void SetAutomationData(const QString& v) { m_sAutomationData = v; }
    const QString& GetAutomationData() const { return m_sAutomationData; }
    void SetCardSource(const SGameCard& v) { m_CardSource = v; }
    const SGameCard& GetCardSource() const { return m_CardSource; }
    void SetChecked(bool v) { m_bChecked = v; }
    bool GetChecked() const { return m_bChecked; }
    void SetDimmedCard(bool v) { m_bDimmedCard = v; }
    bool GetDimmedCard() const { return m_bDimmedCard; }
    void SetSelectable(bool v) { m_bSelectable = v; }
    bool GetSelectable() const { return m_bSelectable; }
    void SetCashoutCard(bool v) { m_bCashoutCard = v; }
    bool GetCashoutCard() const { return m_bCashoutCard; }
    void SetAllInOutCard(bool v) { m_bAllInOutCard = v; }
    bool GetAllInOutCard() const { return m_bAllInOutCard; }
    void SetHandStrengthHighlight(bool v) { m_bHandStrengthHighlight = v; }
    bool GetHandStrengthHighlight() const { return m_bHandStrengthHighlight; }
    void SetHandStrengthHighlightImage(const QUrl& v) { m_uHandStrengthHighlightImage = v; }
    const QUrl& GetHandStrengthHighlightImage() const { return m_uHandStrengthHighlightImage; }

private:
    QUrl m_uCardImageURL;
    bool m_bWinningCard = false;
    bool m_bNotWinningCard = false;
    bool m_bAnimationEnabled = false;
    QString m_sAutomationData;
    SGameCard m_CardSource;
    bool m_bChecked = false;
    bool m_bDimmedCard = false;
    bool m_bSelectable = true;
    bool m_bCashoutCard = false;
    bool m_bAllInOutCard = false;
    bool m_bHandStrengthHighlight = false;
    QUrl m_uHandStrengthHighlightImage = DefaultHighlightImage();
};

class CCardsDataModel : public TPokerListModel<CCardDelegate>
{
    Q_OBJECT

public:
    enum ERoles
    {
        CardImageURLRole = Qt::UserRole + 1,
        WinningCardRole,
        NotWinningCardRole,
        AnimationEnabledRole,
        AutomationDataRole,
        CheckedRole,
        DimmedCardRole,
        SelectableRole,
        CashoutCardRole,
        AllInOutCardRole,
        HandStrengthHighlightRole,
        HandStrengthHighlightImageRole,
    };

    explicit CCardsDataModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Announces the hand as not empty.
    void append(const CCardDelegate& row);
    // Announces the hand as empty, even when it already was.
    void clear();
    using TPokerListModel::remove;

    void AddCard(const SGameCard& card, bool bAnimationEnabled, const QString& frontPrefix, const QString& backPrefix);

    // Searches stop at the first row with the card's rank and suit.
    void SetWinningCard(const SGameCard& card, bool bWinning);
    void UpdateNotWinningCards();
    void ResetWinningCards();
    void SetHandStrenghtHighlightCard(const SGameCard& card, EGameCardHandCombinationHighlightType eType);
    void ResetHandStrenghtHighlightCards();
    static QUrl GetHandStrenghtHighlightImage(EGameCardHandCombinationHighlightType eType);
    void ShowRabbitHuntCards();
    void ResetSelectedCards();
    void HandleUpdateCardsEvent(bool bAnimationEnabled, const QString& frontPrefix, const QString& backPrefix);
    void UpdateAllInOutsCardsDeck(const QString& deckPrefix);
    // Drops the rows whose card is not in the new hand; the rest keep their
    // place and flags.
    void RemoveDiscardedCards(const std::vector<SGameCard>& newHand);
    void ResetCardsAutomationData();
    static QString GetCardAutomationData(const QString& cardName, bool bWinning);

    static bool SameCard(const SGameCard& a, const SGameCard& b)
    {
        return a.m_iRank == b.m_iRank && a.m_iSuit == b.m_iSuit;
    }

signals:
    void signalIsCardsHandEmpty(bool bEmpty);
    void signalSelectCardByIndex(int iIndex, bool bChecked);
    void signalSelectCard(SGameCard card, bool bChecked);
    void signalSelectCardToDiscardByIndex(int iIndex, bool bChecked);
    void signalSelectCardToDiscard(SGameCard card, bool bChecked);

private slots:
    void slotSelectCardByIndex(int iIndex, bool bChecked);
    void slotSelectCardToDiscardByIndex(int iIndex, bool bChecked);

private:
    // Applies change to every row that passes pred, announcing each changed row.
    template <typename Pred, typename Change>
    void UpdateRows(Pred pred, Change change)
    {
        for (int row = 0; row < size(); ++row) {
            CCardDelegate* d = item(row);
            if (pred(*d)) {
                change(*d);
                EmitRowChanged(row);
            }
        }
    }
    int FindCard(const SGameCard& card) const;
};
