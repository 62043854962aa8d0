#pragma once

// The command notifications a table window builds from server messages for
// its parts. Each class comes from its field list below.

#include "notifications/TableMessages/CTableMessageFamily.h"
#include "notifications/TableMessages/STableRecords.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

using TTableActionCodes = std::map<int, std::vector<SAction>>;
using TSeatAmounts = std::map<int, long long>;
using TSeatTexts = std::map<int, std::string>;
using TTableSelectors = std::vector<std::pair<int, bool>>;

// Ids of the command notifications.
namespace TableCommandIds {
constexpr EPokerNotifications JoinTable = EPokerNotifications(448);
constexpr EPokerNotifications StartEvent = EPokerNotifications(449);
constexpr EPokerNotifications ActionEvent = EPokerNotifications(450);
constexpr EPokerNotifications CardsEvent = EPokerNotifications(451);
constexpr EPokerNotifications FoldAndShow = EPokerNotifications(452);
constexpr EPokerNotifications GameRoundPhase = EPokerNotifications(453);
constexpr EPokerNotifications NextRound = EPokerNotifications(454);
constexpr EPokerNotifications ShowOrMuckEvent = EPokerNotifications(455);
constexpr EPokerNotifications UpdatePlayer = EPokerNotifications(456);
constexpr EPokerNotifications FinishEvent = EPokerNotifications(457);
constexpr EPokerNotifications RabbitHunt = EPokerNotifications(458);
constexpr EPokerNotifications BuyChipsResponse = EPokerNotifications(459);
constexpr EPokerNotifications SitDownResponse = EPokerNotifications(460);
constexpr EPokerNotifications NextSpeedHand = EPokerNotifications(461);
constexpr EPokerNotifications InputEvent = EPokerNotifications(469);
constexpr EPokerNotifications ActionResponse = EPokerNotifications(470);
constexpr EPokerNotifications ActionTimeOut = EPokerNotifications(471);
constexpr EPokerNotifications ShowOrMuckResponse = EPokerNotifications(472);
constexpr EPokerNotifications PsobActions = EPokerNotifications(473);
constexpr EPokerNotifications ChangeSelector = EPokerNotifications(474);
constexpr EPokerNotifications TimeBankStarted = EPokerNotifications(480);
constexpr EPokerNotifications TimeBankStopped = EPokerNotifications(481);
constexpr EPokerNotifications BreakUpcoming = EPokerNotifications(483);
constexpr EPokerNotifications Break = EPokerNotifications(484);
constexpr EPokerNotifications BreakWaitForTables = EPokerNotifications(485);
constexpr EPokerNotifications WaitingForRebuy = EPokerNotifications(486);
constexpr EPokerNotifications MovingToFinalTable = EPokerNotifications(487);
constexpr EPokerNotifications WaitingForNextRound = EPokerNotifications(488);
constexpr EPokerNotifications WaitingBalance = EPokerNotifications(489);
constexpr EPokerNotifications StartHandForHand = EPokerNotifications(490);
constexpr EPokerNotifications EndHandForHand = EPokerNotifications(491);
constexpr EPokerNotifications UpdateTimeBank = EPokerNotifications(514);
constexpr EPokerNotifications TournamentCurrentRound = EPokerNotifications(517);
constexpr EPokerNotifications ForceSitOut = EPokerNotifications(763);
constexpr EPokerNotifications AllInOdds = EPokerNotifications(767);
} // namespace TableCommandIds

POKER_TABLE_CLASS(CJoinTableCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, HandId, 0)
    POKER_TABLE_FIELD(std::vector<SPlayer>, Players, {})
    POKER_TABLE_FIELD(int, CurrentRoundCode, 0)
    POKER_TABLE_FIELD(int, DealerSeatIndex, 0)
    POKER_TABLE_FIELD(std::vector<SPot>, Pots, {})
    POKER_TABLE_FIELD(std::vector<SGameCard>, CommunityCards, {})
    POKER_TABLE_FIELD(std::vector<SPlayerState>, PlayersState, {})
    POKER_TABLE_FIELD(std::vector<int>, ReservedSeats, {})
    POKER_TABLE_FIELD(std::vector<std::string>, FoldedCards, {})
    POKER_TABLE_FIELD(bool, TurnDirectionClockwise, true)
    POKER_TABLE_FIELD(long long, CurrentPotRake, 0)
    POKER_TABLE_FIELD(int, MaxPlayers, 0)
    POKER_TABLE_FIELD(long long, TotalChips, 0)
    POKER_TABLE_FIELD(long long, MinNextHandChips, 0)
    POKER_TABLE_FIELD(long long, AwardPoints, 0)
    POKER_TABLE_FIELD(long long, StatusPoints, 0)
    POKER_TABLE_FIELD(int, ReservationPeriod, 0)
    POKER_TABLE_FIELD(bool, SpeedFinalTrnTable, false)
    POKER_TABLE_FIELD(int, SeatIndex, 0)
    POKER_TABLE_FIELD_AS(long long, SmallBlind, SetSmallBlind, GetSmalBllind, 0)
    POKER_TABLE_FIELD(long long, BigBlind, 0)
    POKER_TABLE_FIELD(std::string, TableCurrency, {})
    POKER_TABLE_FIELD(int, UsePoints, -1)
    POKER_TABLE_FIELD(long long, SessionCode, -1)
    POKER_TABLE_FIELD(std::string, PointsString, {})
    POKER_TABLE_FIELD(bool, WaitingTableFlag, false)
    POKER_TABLE_FIELD(bool, NeedToSitDown, true)
    POKER_TABLE_FIELD(double, CurrencyRate, 0.0)
    POKER_TABLE_FIELD(std::vector<SHandStrength>, HandStrength, {})
    POKER_TABLE_FIELD(int, SitoutOptionsStatus, 0)
    POKER_TABLE_FIELD(bool, HasSitoutOptionsStatus, false)
    POKER_TABLE_FIELD(std::vector<SGameCard>, RabbitHuntCards, {})
    POKER_TABLE_FIELD(bool, AICTFundActive, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSitDownResponceCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, MinBuyInChips, 0)
    POKER_TABLE_FIELD(int, BuyInExpireTime, 0)
    POKER_TABLE_FIELD(double, CurrencyRate, 0.0)
    POKER_TABLE_FIELD(std::string, ExtraData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CBuyChipsResponceCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, PlayerBalance, 0)
    POKER_TABLE_FIELD(long long, SessionCode, 0)
    POKER_TABLE_FIELD(double, CurrencyRate, 0.0)
    POKER_TABLE_FIELD(bool, IsPlayerPlaying, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CUpdatePlayerEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(SPlayer, Players, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPlayerForceSitOutEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, TimeToAct, -1)
    POKER_TABLE_FIELD(int, ReasonSeatOutEvent, -1)
    POKER_TABLE_FIELD(int, DialogAction, -1)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CStartEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, HandId, 0)
    POKER_TABLE_FIELD(int, DealerSeatIndex, 0)
    POKER_TABLE_FIELD(bool, TurnDirectionClockwise, true)
    POKER_TABLE_FIELD(bool, HasHHReplayer, false)
    POKER_TABLE_FIELD(bool, ClearDataStartEvent, false)
    POKER_TABLE_FIELD(bool, DummyStartEventFlag, true)
    POKER_TABLE_FIELD(bool, StartEventFromServer, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CCardsEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, ReasonCode, 0)
    POKER_TABLE_FIELD(int, ActionSequence, -1)
    POKER_TABLE_FIELD(std::vector<SPlayerState>, PlayersState, {})
    POKER_TABLE_FIELD(SHandStrength, HandStrength, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CGameRoundPhaseEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(SGameRoundPhaseData, GameRoundPhaseData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CNextRoundEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, Rake, 0)
    POKER_TABLE_FIELD(int, RoundNo, 0)
    POKER_TABLE_FIELD(std::vector<SPot>, Pots, {})
    POKER_TABLE_FIELD(TSeatAmounts, UncalledBets, {})
    POKER_TABLE_FIELD(std::vector<SWinner>, Winners, {})
    POKER_TABLE_FIELD(bool, ShowSidePotWinnerAnimation, true)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CStartRabbitHuntEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::vector<SGameCard>, RabbitHuntCards, {})
    POKER_TABLE_FIELD(bool, AutoRevealed, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTablePlayersAllInOddsNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD_AS(TSeatTexts, PlayersAllInOddsMap, SetPlayersAllInOddsMaps,
                         GetPlayersAllInOddsMap, {})
POKER_TABLE_CLASS_END()

// A negative action code means no action.
POKER_TABLE_CLASS(CActionEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, SeatIndex, 0)
    POKER_TABLE_CODE_FIELD(ActionCode)
    POKER_TABLE_FIELD(long long, ActionAmount, 0)
    POKER_TABLE_FIELD(long long, Chips, 0)
    POKER_TABLE_FIELD(int, ActionSequence, -1)
    POKER_TABLE_FIELD_AS(bool, SelfEntry, SetSelfEntry, IsSelfEntry, false)
    POKER_TABLE_FIELD_AS(bool, HideActionText, SetHideActionText, IsHideActionText, false)
    POKER_TABLE_FIELD(std::vector<std::string>, Cards, {})
    POKER_TABLE_FIELD(int, PostedFreeBlindType, -1)
    POKER_TABLE_FIELD(bool, IsAggressor, false)
    POKER_TABLE_FIELD(int, AggressorType, -1)
    POKER_TABLE_FIELD(SPlayerActionData, PlayerActionData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CInputEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, SeatIndex, 0)
    POKER_TABLE_FIELD(int, ActionSequence, -1)
    POKER_TABLE_FIELD(std::string, TableCurrency, {})
    POKER_TABLE_FIELD_AS(bool, SelfEntry, SetSelfEntry, IsSelfEntry, false)
    POKER_TABLE_FIELD(TTableActionCodes, ActionCodes, {})
    POKER_TABLE_FIELD(int, TimeOut, -1)
    POKER_TABLE_FIELD(long long, SliderMin, 0)
    POKER_TABLE_FIELD(long long, SliderMax, 0)
    POKER_TABLE_FIELD(int, TimeBankLeft, 0)
    POKER_TABLE_FIELD(int, TimeBankState, 0)
    POKER_TABLE_FIELD(long long, CalcedTempPotAmount, 0)
    POKER_TABLE_FIELD(bool, IsLastAction, false)
public:
    virtual void AddActionCode(int code, const SAction& action) { m_ActionCodes[code].push_back(action); }
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPSOBActionsEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(TTableActionCodes, ActionCodes, {})
public:
    virtual void AddActionCode(int code, const SAction& action) { m_ActionCodes[code].push_back(action); }
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CActionResponseNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(int, ErrorCode, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CActionTimeOutEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CShowOrMuckResponseNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(int, ErrorCode, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CChangeSelectorNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(TTableSelectors, Selectors, {})
    POKER_TABLE_FIELD(bool, IsOnePlayerPerTable, false)
public:
    virtual void AddSelector(int selector, bool on) { m_Selectors.emplace_back(selector, on); }
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTimeBankTimerStartedEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(int, SeatIndex, 0)
    POKER_TABLE_FIELD(long long, TimeLeft, 0)
    POKER_TABLE_FIELD(int, TimebankTimerType, 0)
    POKER_TABLE_FIELD(bool, SelfPlayer, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTimeBankTimerStoppedEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(int, SeatIndex, 0)
    POKER_TABLE_FIELD(long long, TimeLeft, 0)
    POKER_TABLE_FIELD_AS(bool, IsSelf, SetIsSelf, IsSelf, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableNextSpeedHandNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CFinishEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, Rake, 0)
    POKER_TABLE_FIELD(int, ShowDownLength, 0)
    POKER_TABLE_FIELD(std::vector<int>, LowInCashSeatIndexes, {})
    POKER_TABLE_FIELD(long long, AnteReturned, 0)
    POKER_TABLE_FIELD(long long, AwardPoints, 0)
    POKER_TABLE_FIELD(long long, StatusPoints, 0)
    POKER_TABLE_FIELD(std::vector<SWinner>, Winners, {})
    POKER_TABLE_FIELD(bool, HasHHReplayer, false)
    POKER_TABLE_FIELD(int, UsePoints, -1)
    POKER_TABLE_FIELD(std::string, PointsString, {})
    POKER_TABLE_FIELD(double, FinishAnimationCoef, 1.0)
    POKER_TABLE_FIELD(int, WinningHandType, -1)
    POKER_TABLE_FIELD(std::vector<int>, WinningHandStrengthCards, {})
POKER_TABLE_CLASS_END()

// A negative muck type means none.
POKER_TABLE_CLASS(CShowOrMuckEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, Time, 0)
    POKER_TABLE_CODE_FIELD(MuckType)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CFoldAndShowCardsEventCommandNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::vector<SPlayerState>, PlayersState, {})
    POKER_TABLE_FIELD(bool, ShowCards, false)
POKER_TABLE_CLASS_END()

// Tournament commands.
POKER_TABLE_CLASS(CTableBreakUpcomingNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TournamentCode, -1)
    POKER_TABLE_FIELD(long long, SecondsToStart, 0)
    POKER_TABLE_FIELD(int, BreakDuration, 0)
    POKER_TABLE_FIELD_AS(bool, AddonBreak, SetAddonBreak, IsAddonBreak, false)
    POKER_TABLE_FIELD(bool, IsMysteryBounty, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableBreakNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TournamentCode, -1)
    POKER_TABLE_FIELD(int, BreakTime, 0)
    POKER_TABLE_FIELD(bool, Addon, false)
    POKER_TABLE_FIELD(bool, Technical, false)
    POKER_TABLE_FIELD(bool, PlayerAlone, false)
    POKER_TABLE_FIELD_AS(std::string, Message, SetMessage, GetPauseMessage, {})
    POKER_TABLE_FIELD(bool, IsMysteryBounty, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableBreakWaitForTablesNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, IsMysteryBounty, false)
    POKER_TABLE_FIELD(bool, WaitingForOtherTablesToFinishHand, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableWaitingForRebuyNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TournamentCode, -1)
    POKER_TABLE_FIELD(long long, TimeOut, 0)
    POKER_TABLE_FIELD(std::vector<int>, Seats, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableMovingToFInalTableNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CWaitingForNextRoundNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(bool, AlreadyHasGameplay, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CWaitingBalanceNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CStartHFHNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CEndHFHNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableTournamentCurrentRoundEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, RoundNumber, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableUpdateTimeBankNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TimeBank, 0)
POKER_TABLE_CLASS_END()
