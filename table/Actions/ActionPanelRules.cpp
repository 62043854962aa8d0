#include "table/Actions/ActionPanelRules.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace ActionPanelRules {

namespace {

enum : int
{
    kFold = 0,
    kCall = 3,
    kCheck = 4,
    kBet = 5,
    kAllIn = 7,
    kBringIn = 16,
    kRaiseTo = 23,
    kSpeedFold = 25,
    kSpeedFoldAndWatch = 28,
    kDiscard = 29,
    kFoldSkipToDeal = 30,
    kComplete = 37,
    kFoldOnCheck = 58,
    kSpeedFoldOnCheck = 59,
    kSpeedFoldAndWatchOnCheck = 60,
};

QList<QVariant> ChoicesOf(const QVariantMap& entry)
{
    return entry.value(QStringLiteral("buttons")).toList();
}

} // namespace

QUrl GetActionButtonBackgroundImage(EActionButtonsType type, bool fourButtons)
{
    switch (type) {
    case EABT_ACTION_BUTTON_POS1:
        return QUrl(QStringLiteral("tbl_button_pos1"));
    case EABT_ACTION_BUTTON_POS2:
        return QUrl(fourButtons ? QStringLiteral("tbl_button_pos2") : QStringLiteral("tbl_button_pos1"));
    case EABT_ACTION_BUTTON_POS4:
        return QUrl(QStringLiteral("tbl_button_pos3"));
    default:
        return QUrl(QStringLiteral("tbl_button_pos2"));
    }
}

QString GetFoldButtonText(unsigned long showCards, bool lastAction)
{
    QString text = QStringLiteral("{ref:table_action_fold_txt}");
    if (showCards > 0 && lastAction)
        text += QStringLiteral("<br/>{ref:table_action_show_txt} <b>") + QString::number(showCards) +
                QStringLiteral("</b>");
    return text;
}

QString GetDiscardCardsButtonText(unsigned long discardCards)
{
    if (discardCards == 0)
        return QStringLiteral("action_button_stand_pat_txt");
    return QStringLiteral("{ref:common_discard_txt}<br/>") + QString::number(discardCards) + QLatin1Char(' ') +
           (discardCards >= 2 ? QStringLiteral("{ref:common_cards_txt}") : QStringLiteral("{ref:common_card_txt}"));
}

long long GetActionAmount(const QList<QVariant>& choices, const QString& key, int index)
{
    if (index < 0 || index >= choices.size())
        return 0;
    const QVariantMap choice = choices.at(index).toMap();
    return choice.contains(key) ? choice.value(key).toLongLong() : 0;
}

bool IsSequencedCode(int code)
{
    switch (code) {
    case kFold:
    case kCall:
    case kCheck:
    case kBet:
    case kAllIn:
    case kBringIn:
    case kRaiseTo:
    case kSpeedFold:
    case kSpeedFoldAndWatch:
    case kFoldSkipToDeal:
    case kComplete:
        return true;
    default:
        return false;
    }
}

SRequestLayout LayOutRequest(const QList<QVariant>& actions, unsigned long showCards, bool lastAction,
                             unsigned long discardCards)
{
    SRequestLayout layout;
    for (const QVariant& item : actions) {
        const QVariantMap entry = item.toMap();
        const int code = entry.value(QStringLiteral("action"), -1).toInt();
        if (code == kCheck)
            layout.hasCheck = true;
        if (code == kBet || code == kRaiseTo)
            layout.fourButtons = ChoicesOf(entry).size() >= 2;
    }
    const bool four = layout.fourButtons;
    const EActionButtonsType foldPos = four ? EABT_ACTION_BUTTON_POS1 : EABT_ACTION_BUTTON_POS2;
    const EActionButtonsType callPos = four ? EABT_ACTION_BUTTON_POS2 : EABT_ACTION_BUTTON_POS3;
    const EActionButtonsType betPos = four ? EABT_ACTION_BUTTON_POS3 : EABT_ACTION_BUTTON_POS4;
    const QString minKey = QStringLiteral("minAmount");
    auto place = [&](EActionButtonsType type, int code, const QString& text, long long amount, QUrl background) {
        layout.buttons.push_back({type, code, text, amount, std::move(background)});
    };
    auto at = [&](EActionButtonsType type, int code, const QString& text, long long amount) {
        place(type, code, text, amount, GetActionButtonBackgroundImage(type, four));
    };

    for (const QVariant& item : actions) {
        const QVariantMap entry = item.toMap();
        const int code = entry.value(QStringLiteral("action"), -1).toInt();
        const QList<QVariant> choices = ChoicesOf(entry);
        const long long first = GetActionAmount(choices, minKey, 0);
        switch (code) {
        case kFold:
            at(foldPos, layout.hasCheck ? kFoldOnCheck : kFold, GetFoldButtonText(showCards, lastAction), 0);
            break;
        case kCall:
            at(callPos, kCall, QStringLiteral("table_action_call_new_txt"), first);
            break;
        case kCheck:
            at(callPos, kCheck, QStringLiteral("table_action_check_txt"), 0);
            break;
        case kBet:
        case kRaiseTo: {
            const QString text = code == kBet ? QStringLiteral("table_action_bet_new_txt")
                                              : QStringLiteral("table_action_raise_to_new_txt");
            at(betPos, code, text, first);
            // The second choice has a control only in the four-button layout.
            if (choices.size() >= 2 && four)
                place(EABT_ACTION_BUTTON_POS4, code, text, GetActionAmount(choices, minKey, 1),
                      GetActionButtonBackgroundImage(EABT_ACTION_BUTTON_POS4, four));
            layout.sliderVisible = true;
            break;
        }
        case kAllIn:
            at(betPos, kAllIn, QStringLiteral("table_action_all_in_new_txt"), first);
            break;
        case kBringIn:
            at(callPos, kBringIn, QStringLiteral("table_action_bring_in_new_txt"), first);
            break;
        case kSpeedFold:
            place(EABT_SPEED_FOLD, layout.hasCheck ? kSpeedFoldOnCheck : kSpeedFold,
                  QStringLiteral("table_action_speed_fold_new_txt"), 0, QUrl());
            break;
        case kSpeedFoldAndWatch:
            place(EABT_SPEED_FOLD_AND_WATCH, layout.hasCheck ? kSpeedFoldAndWatchOnCheck : kSpeedFoldAndWatch,
                  QStringLiteral("table_action_speed_fold_new_txt"), 0, QUrl());
            break;
        case kDiscard:
            at(foldPos, kDiscard, GetDiscardCardsButtonText(discardCards), 0);
            layout.discardActive = true;
            break;
        case kFoldSkipToDeal:
            at(foldPos, kFoldSkipToDeal, QStringLiteral("table_action_fold_skip_to_deal_txt"), 0);
            break;
        case kComplete:
            // Completing is a bet for the server.
            at(betPos, kBet, QStringLiteral("table_action_complete_new_txt"), first);
            break;
        default:
            layout.unknownCodes.push_back(code);
            break;
        }
    }
    return layout;
}

int SSlider::Positions() const
{
    return static_cast<int>(std::ceil(static_cast<double>(max - min) / static_cast<double>(Divisor())));
}

long long SSlider::AmountFromStep(int position) const
{
    return std::min(min + static_cast<long long>(position) * step, max);
}

int SSlider::StepFromAmount(long long amount) const
{
    return static_cast<int>(std::ceil(static_cast<double>(amount - min) / static_cast<double>(Divisor())));
}

long long SSlider::Clamp(long long amount) const
{
    return std::clamp(amount, min, std::max(min, max));
}

long long CalculateBettingButtonAmount(int type, long long value, const SPresetContext& c)
{
    switch (type) {
    case EBB_BIG_BLIND: {
        const long long amount = value * c.bigBlind / 100;
        return c.potLimit ? std::min(amount, c.max) : amount;
    }
    case EBB_POT:
        return c.potLimit ? std::min(c.pot, c.max) : c.pot + c.tempPot;
    case EBB_OF_POT: {
        const long long base = c.potLimit ? c.pot : c.pot + c.tempPot;
        const long long amount =
            static_cast<long long>(static_cast<double>(value) / 100.0 * static_cast<double>(base) / 100.0);
        return c.potLimit ? std::min(amount, c.max) : amount;
    }
    case EBB_MAX:
    case EBB_ALLIN:
        return c.max;
    default:
        return 0;
    }
}

QString GetBettingButtonLabel(int type)
{
    switch (type) {
    case EBB_BIG_BLIND:
        return QStringLiteral("table_betting_btn_bb_new_qml_txt");
    case EBB_POT:
        return QStringLiteral("table_betting_pot_txt");
    case EBB_OF_POT:
        return QStringLiteral("table_betting_btn_of_po_new_qmlt_txt");
    case EBB_MAX:
        return QStringLiteral("table_betting_max_txt");
    case EBB_ALLIN:
        return QStringLiteral("table_betting_btn_all_in_txt");
    default:
        return {};
    }
}

QString BettingButtonLabel(int type, int code, long long value)
{
    if (type == EBB_OF_POT && value == 10000 && code >= 43 && code <= 46)
        return QStringLiteral("table_betting_pot_txt");
    return GetBettingButtonLabel(type);
}

} // namespace ActionPanelRules
