// The avatar's action label, winner display, cash-out and all-in outs.
#include "table/Models/CAvatarElementData.h"

#include "PokerCommon/Helpers/CardImages.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Helpers/MoneyFormat.h"

namespace {

constexpr int kAllInCode = 7;
constexpr int kDrawCode = 29;
const QString kWinnerLabel = QStringLiteral("table_pz_winner_txt");

} // namespace

bool CAvatarElementData::CheckIsFolded(int code)
{
    // Code 25 (speed fold) shows the fold label but keeps the player in.
    return code == 0 || code == 10 || code == 18 || code == 28;
}

QString CAvatarElementData::GetActionText(int code, const SPlayerActionData& data)
{
    if (code == kDrawCode)
        return data.m_iDiscardedCards > 0 ? QStringLiteral("action_discard_cards_txt")
                                          : QStringLiteral("action_button_stand_pat_txt");
    return QString::fromStdString(GetActionString(static_cast<ETableActionCodes>(code)));
}

QVariantList CAvatarElementData::GetActionTextParams(int code, const SPlayerActionData& data)
{
    if (code != kDrawCode)
        return {};
    QVariantMap params;
    params.insert(QStringLiteral("@sDiscardCardsCount"), QString::number(data.m_iDiscardedCards));
    return {params};
}

void CAvatarElementData::SetPlayerAction(int code, int64_t llChips, bool bWithoutLabel, const SPlayerActionData& data)
{
    m_pActionDisplayTimer->stop();
    SetIsPlayerActionActive(false);
    emit signalPlayActionSound(code);
    SetPlayerChips(llChips);
    const bool fold = CheckIsFolded(code);
    if (fold) {
        if (m_iFoldDisplayMs > 0)
            StartHidePlayerActionTimer(m_iFoldDisplayMs, true);
    } else if (code != kAllInCode) {
        StartHidePlayerActionTimer(1500, false);
    }
    if (fold)
        SetIsFolded(true);
    if (!bWithoutLabel) {
        SetIsPlayerActionActive(true);
        SetPlayerAction(GetActionText(code, data));
        SetPlayerActionParams(GetActionTextParams(code, data));
    }
    SetIsAllIn(CheckIsAllIn(code));
    StopTimers();
    m_HudData.SetPlayerAction(code);
}

void CAvatarElementData::HidePlayerAction()
{
    m_pActionDisplayTimer->stop();
    SetIsPlayerActionActive(false);
}

void CAvatarElementData::StartHidePlayerActionTimer(int ms, bool bIsFold)
{
    const int interval = bIsFold ? m_iFoldDisplayMs : (m_bTableAnimations ? ms : 1000);
    m_pActionDisplayTimer->start(interval);
}

void CAvatarElementData::slotHidePlayerAction() { SetIsPlayerActionActive(false); }

void CAvatarElementData::SetPlayerWinAmount(int64_t llAmount)
{
    if (llAmount <= 0)
        return;
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    const EMoneyFormat format = m_sCurrency.isEmpty() ? EMoneyFormat(1) : settings.mainFormat;
    SetPlayerWinnerMoney(QStringLiteral("+ ") +
                         QString::fromStdString(MoneyFormat(llAmount, format, m_sCurrency.toStdString(),
                                                            settings.useThousandsSeparator, true, false, false)));
    SetPlayerWinnerMoneyInBB(QStringLiteral("+ ") + ConvertAmountInBB(m_llBigBlind, llAmount, true, false, false));
}

void CAvatarElementData::ShowWinnerEvent(int64_t llChips, int64_t llAmount, int eHandType)
{
    if (m_bIsPlayerActionActive && !m_bIsWinner) {
        m_pActionDisplayTimer->stop();
        SetIsPlayerActionActive(false);
    }
    // The stack texts follow at the next hand's start.
    m_llChips = llChips;
    SetIsAllIn(false);
    SetIsWinner(true);
    if (m_bSidePotWin) {
        m_bSidePotWin = false;
        m_llAccumulatedWin = llAmount;
    } else {
        m_llAccumulatedWin += llAmount;
    }
    if (m_llAccumulatedWin > 0) {
        SetShowWinnerAnimation(true);
        SetShowExposionAnimation(eHandType != -1);
        SetPlayerWinAmount(m_llAccumulatedWin);
    }
    if (!m_bRITStarted) {
        m_pActionDisplayTimer->start(m_bTableAnimations ? 2000 : 1000);
        SetIsPlayerActionActive(true);
        SetPlayerAction(kWinnerLabel);
    }
}

void CAvatarElementData::ShowWinnerLabel()
{
    if (m_bIsPlayerActionActive && !m_bIsWinner) {
        m_pActionDisplayTimer->stop();
        SetIsPlayerActionActive(false);
    }
    SetShowWinnerAnimation(true);
    m_pActionDisplayTimer->start(m_bTableAnimations ? 2000 : 1000);
    SetIsWinner(true);
    SetIsPlayerActionActive(true);
    SetPlayerAction(kWinnerLabel);
}

void CAvatarElementData::ShowSidePotWinner(int64_t llChips, int64_t llAmount, bool show)
{
    SetPlayerChips(llChips);
    if (!show)
        return;
    m_bSidePotWin = true;
    m_llAccumulatedWin = llAmount;
    SetPlayerWinAmount(llAmount);
    SetShowWinnerAnimation(true);
    SetShowExposionAnimation(false);
    SetIsWinner(true);
    SetIsPlayerActionActive(true);
    SetPlayerAction(kWinnerLabel);
    LazyTimer(m_pSidePotWinnerTimer, 1500, true, &CAvatarElementData::slotHideSidePotWinnerTimeout)->start();
}

void CAvatarElementData::slotHideSidePotWinnerTimeout()
{
    SetIsWinner(false);
    SetIsPlayerActionActive(false);
}

void CAvatarElementData::UpdatePlayerUncalledBets(int64_t llAmount)
{
    m_llChips += llAmount;
    if (m_llChips > 0)
        SetIsAllIn(false);
    SetPlayerChips(m_llChips);
}

void CAvatarElementData::UpdateAICTPlayerChips(int64_t llChips, int64_t llAmount, bool bShowWin)
{
    SetPlayerChips(llChips);
    SetIsAllIn(false);
    if (m_bShowAllActions)
        HidePlayerAction();
    SetIsBlinkingBorderActive(true);
    if (!bShowWin)
        return;
    QTimer* blink = LazyTimer(m_pCashoutBlinkTimer, 1000, false,
                              &CAvatarElementData::slotTimeoutAICTChipsUpdateTimerTriggered);
    if (!blink->isActive())
        blink->start();
    SetPlayerWinAmount(llAmount);
    SetShowWinnerAnimation(true);
    SetIsCashout(true);
    LazyTimer(m_pCashoutWinnerTimer, 1500, true, &CAvatarElementData::slotHideCashoutWinnerTimeout)->start();
}

void CAvatarElementData::slotHideCashoutWinnerTimeout()
{
    SetIsCashout(false);
    SetShowWinnerAnimation(false);
}

void CAvatarElementData::slotTimeoutAICTChipsUpdateTimerTriggered()
{
    const int before = m_iCashoutBlinkCount--;
    if (before != 1) {
        m_bIsBlinkingBorderActive = !m_bIsBlinkingBorderActive;
        emit signalIsBlinkingBorderActiveChanged();
        return;
    }
    SetIsBlinkingBorderActive(false);
    if (m_pCashoutBlinkTimer)
        m_pCashoutBlinkTimer->stop();
    m_iCashoutBlinkCount = 3;
}

void CAvatarElementData::SetPlayerAllInOuts(bool show, int count, const std::vector<SGameCard>& cards)
{
    if (!show || cards.empty()) {
        SetAllInOutsActive(false);
        return;
    }
    if (m_AllInOutsCardsModel.size() > 0)
        m_AllInOutsCardsModel.clear();
    for (const SGameCard& card : cards) {
        CCardDelegate row;
        row.SetCardImageURL(GetAllInOutCardUrl(card, m_sAllInOutsDeckPrefix));
        row.SetCardSource(card);
        row.SetAllInOutCard(card.m_bAllInOutCard);
        m_AllInOutsCardsModel.append(row);
    }
    SetAllInOutsTextID(count > 1 ? QStringLiteral("all_in_outs_count_txt") : QStringLiteral("all_in_out_count_txt"));
    SetAllInOutsCount(QString::number(count));
    SetAllInOutsActive(true);
}
