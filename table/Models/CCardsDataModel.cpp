#include "table/Models/CCardsDataModel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

bool AnyRow(const CCardDelegate&)
{
    return true;
}

} // namespace

CCardsDataModel::CCardsDataModel(QObject* parent) : TPokerListModel<CCardDelegate>(parent)
{
    connect(this, &CCardsDataModel::signalSelectCardByIndex, this, &CCardsDataModel::slotSelectCardByIndex);
    connect(this, &CCardsDataModel::signalSelectCardToDiscardByIndex, this,
            &CCardsDataModel::slotSelectCardToDiscardByIndex);
}

QVariant CCardsDataModel::data(const QModelIndex& index, int role) const
{
    const CCardDelegate* d = item(index.row());
    if (!d)
        return {};
    switch (role) {
    case CardImageURLRole: return d->GetCardImageURL();
    case WinningCardRole: return d->GetWinningCard();
    case NotWinningCardRole: return d->GetNotWinningCard();
    case AnimationEnabledRole: return d->GetAnimationEnabled();
    case AutomationDataRole: return d->GetAutomationData();
    case CheckedRole: return d->GetChecked();
    case DimmedCardRole: return d->GetDimmedCard();
    case SelectableRole: return d->GetSelectable();
    case CashoutCardRole: return d->GetCashoutCard();
    case AllInOutCardRole: return d->GetAllInOutCard();
    case HandStrengthHighlightRole: return d->GetHandStrengthHighlight();
    case HandStrengthHighlightImageRole: return d->GetHandStrengthHighlightImage();
    default: return {};
    }
}

QHash<int, QByteArray> CCardsDataModel::roleNames() const
{
    return {{CardImageURLRole, "cardImageURL"},
            {WinningCardRole, "bWinningCard"},
            {NotWinningCardRole, "bNotWinningCard"},
            {AnimationEnabledRole, "bAnimationEnabled"},
            {AutomationDataRole, "sAutomationData"},
            {CheckedRole, "bChecked"},
            {DimmedCardRole, "bDimmedCard"},
            {SelectableRole, "bSelectable"},
            {CashoutCardRole, "bCashoutCard"},
            {AllInOutCardRole, "bAllInOutCard"},
            {HandStrengthHighlightRole, "bHandStrengthHighlight"},
            {HandStrengthHighlightImageRole, "uHandStrengthHighlightImage"}};
}

void CCardsDataModel::append(const CCardDelegate& row)
{
    TPokerListModel::append(row);
    emit signalIsCardsHandEmpty(false);
}

void CCardsDataModel::clear()
{
    TPokerListModel::clear();
    emit signalIsCardsHandEmpty(true);
}

void CCardsDataModel::AddCard(const SGameCard& card, bool bAnimationEnabled, const QString& frontPrefix,
                              const QString& backPrefix)
{
    CCardDelegate d;
    d.SetCardImageURL(GetCardUrl(card, frontPrefix, backPrefix));
    d.SetAutomationData(GetCardAutomationData(QString::fromStdString(GetCardString(card)), false));
    d.SetCardSource(card);
    d.SetAnimationEnabled(bAnimationEnabled);
    d.SetChecked(card.m_bShown);
    d.SetDimmedCard(card.m_bDimmed);
    d.SetSelectable(card.m_bSelectable);
    d.SetCashoutCard(card.m_bCashOutCard);
    append(d);
}

int CCardsDataModel::FindCard(const SGameCard& card) const
{
    return FindRow([&card](const CCardDelegate& d) { return SameCard(d.GetCardSource(), card); });
}

void CCardsDataModel::SetWinningCard(const SGameCard& card, bool bWinning)
{
    const int row = FindCard(card);
    if (row < 0)
        return;
    item(row)->SetWinningCard(bWinning);
    item(row)->SetNotWinningCard(!bWinning);
    EmitRowChanged(row);
}

void CCardsDataModel::UpdateNotWinningCards()
{
    UpdateRows([](const CCardDelegate& d) { return !d.GetWinningCard(); },
               [](CCardDelegate& d) {
                   d.SetWinningCard(false);
                   d.SetNotWinningCard(true);
               });
}

void CCardsDataModel::ResetWinningCards()
{
    UpdateRows(AnyRow, [](CCardDelegate& d) {
        d.SetWinningCard(false);
        d.SetNotWinningCard(false);
        d.SetDimmedCard(false);
    });
}

void CCardsDataModel::SetHandStrenghtHighlightCard(const SGameCard& card, EGameCardHandCombinationHighlightType eType)
{
    const int row = FindCard(card);
    if (row < 0)
        return;
    item(row)->SetHandStrengthHighlightImage(GetHandStrenghtHighlightImage(eType));
    item(row)->SetHandStrengthHighlight(true);
    EmitRowChanged(row);
}

void CCardsDataModel::ResetHandStrenghtHighlightCards()
{
    UpdateRows([](const CCardDelegate& d) { return d.GetHandStrengthHighlight(); },
               [](CCardDelegate& d) { d.SetHandStrengthHighlight(false); });
}

QUrl CCardsDataModel::GetHandStrenghtHighlightImage(EGameCardHandCombinationHighlightType eType)
{
    if (eType == 1)
        return QUrl(QStringLiteral("qrc:/Images/hand_strength_card_highlight-2"));
    return CCardDelegate::DefaultHighlightImage();
}

void CCardsDataModel::ShowRabbitHuntCards()
{
    UpdateRows(AnyRow, [](CCardDelegate& d) { d.SetChecked(true); });
}

void CCardsDataModel::ResetSelectedCards()
{
    UpdateRows(AnyRow, [](CCardDelegate& d) { d.SetChecked(false); });
}

void CCardsDataModel::HandleUpdateCardsEvent(bool bAnimationEnabled, const QString& frontPrefix,
                                             const QString& backPrefix)
{
    UpdateRows(AnyRow, [&](CCardDelegate& d) {
        d.SetCardImageURL(GetCardUrl(d.GetCardSource(), frontPrefix, backPrefix));
        d.SetAnimationEnabled(bAnimationEnabled);
    });
}

void CCardsDataModel::UpdateAllInOutsCardsDeck(const QString& deckPrefix)
{
    UpdateRows(AnyRow,
               [&](CCardDelegate& d) { d.SetCardImageURL(GetAllInOutCardUrl(d.GetCardSource(), deckPrefix)); });
}

void CCardsDataModel::RemoveDiscardedCards(const std::vector<SGameCard>& newHand)
{
    std::vector<int> discarded;
    for (int row = 0; row < size(); ++row) {
        const SGameCard& card = item(row)->GetCardSource();
        if (std::none_of(newHand.begin(), newHand.end(), [&card](const SGameCard& c) { return SameCard(c, card); }))
            discarded.push_back(row);
    }
    // Highest first, so that the lower indices stay valid.
    for (auto it = discarded.rbegin(); it != discarded.rend(); ++it)
        remove(*it);
}

void CCardsDataModel::ResetCardsAutomationData()
{
    UpdateRows(AnyRow, [](CCardDelegate& d) {
        d.SetAutomationData(GetCardAutomationData(QString::fromStdString(GetCardString(d.GetCardSource())), false));
    });
}

QString CCardsDataModel::GetCardAutomationData(const QString& cardName, bool bWinning)
{
    // QJsonObject writes its members in key order, which is the order wanted.
    const QJsonObject object{{QStringLiteral("cardName"), cardName}, {QStringLiteral("isWinningCard"), bWinning}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void CCardsDataModel::slotSelectCardByIndex(int iIndex, bool bChecked)
{
    CCardDelegate* d = item(iIndex);
    if (!d)
        return;
    d->SetChecked(bChecked);
    EmitRowChanged(iIndex);
    emit signalSelectCard(d->GetCardSource(), bChecked);
}

void CCardsDataModel::slotSelectCardToDiscardByIndex(int iIndex, bool bChecked)
{
    CCardDelegate* d = item(iIndex);
    if (!d)
        return;
    d->SetChecked(bChecked);
    EmitRowChanged(iIndex);
    emit signalSelectCardToDiscard(d->GetCardSource(), bChecked);
}
