#pragma once

// The action panel's rules that need no QML: which control each offered
// action takes, the slider's positions and the preset bet amounts.

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <vector>

enum EActionButtonsType : int
{
    EABT_ACTION_BUTTON_POS1 = 0,
    EABT_ACTION_BUTTON_POS2 = 1,
    EABT_ACTION_BUTTON_POS3 = 2,
    EABT_ACTION_BUTTON_POS4 = 3,
    EABT_I_AM_BACK = 4,
    EABT_UNREGISTER = 5,
    EABT_SPEED_FOLD = 6,
    EABT_SPEED_FOLD_AND_WATCH = 7,
    EABT_NEXT_SPEED_HAND = 8,
    EABT_TIME_BANK = 9,
    EABT_BETTING_BUTTON_POS1 = 10,
    EABT_BETTING_BUTTON_POS2 = 11,
    EABT_BETTING_BUTTON_POS3 = 12,
    EABT_BETTING_BUTTON_POS4 = 13,
    EABT_SLIDER_AREA = 14,
    EABT_COUNT = 15,
};

enum EBettingButtons : int
{
    EBB_UNKNOWN = -1,
    EBB_DISABLE = 0,
    EBB_BIG_BLIND = 1,
    EBB_POT = 2,
    EBB_OF_POT = 3,
    EBB_MAX = 4,
    EBB_ALLIN = 5,
};

namespace ActionPanelRules {

constexpr int kLastActionCode = 74;
constexpr int kUnregisterCode = 74;

// One control set up for a request to act.
struct SButtonSetting
{
    EActionButtonsType type = EABT_ACTION_BUTTON_POS1;
    int actionCode = -1;
    QString textId;
    long long amount = 0;
    QUrl background; // empty: the control keeps its own
};

struct SRequestLayout
{
    bool hasCheck = false;
    bool fourButtons = false;
    bool sliderVisible = false;
    bool discardActive = false;
    std::vector<SButtonSetting> buttons; // in the order they are applied
    std::vector<int> unknownCodes;
};

// The request list: one map per action ("action", "buttons" with
// "minAmount"/"maxAmount" maps), ascending by code.
SRequestLayout LayOutRequest(const QList<QVariant>& actions, unsigned long showCards, bool lastAction,
                             unsigned long discardCards);

QUrl GetActionButtonBackgroundImage(EActionButtonsType type, bool fourButtons);
QString GetFoldButtonText(unsigned long showCards, bool lastAction);
QString GetDiscardCardsButtonText(unsigned long discardCards);
long long GetActionAmount(const QList<QVariant>& choices, const QString& key, int index);

// Codes a second press for the same server request must not repeat.
bool IsSequencedCode(int code);

// The slider: positions 0..N over [min, max] in steps of one blind.
struct SSlider
{
    long long min = 0;
    long long max = 0;
    long long step = 0; // the step amount (big or small blind)

    long long Divisor() const { return step < 2 ? 1 : step; }
    int Positions() const;
    long long AmountFromStep(int position) const;
    int StepFromAmount(long long amount) const;
    long long Clamp(long long amount) const;
};

// What a preset is worth in the current round.
struct SPresetContext
{
    long long min = 0;
    long long max = 0;
    long long pot = 0;
    long long tempPot = 0;
    long long bigBlind = 0;
    bool potLimit = false;
};
long long CalculateBettingButtonAmount(int type, long long value, const SPresetContext& context);
QString GetBettingButtonLabel(int type);
// The label, except that 100 % of the pot reads "pot" in later rounds.
QString BettingButtonLabel(int type, int code, long long value);

} // namespace ActionPanelRules
