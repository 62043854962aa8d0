#pragma once

// Plain records of one table that its store keeps and its command
// notifications carry to the table's parts.

#include "PokerCommon/Helpers/CardImages.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A card (SGameCard) carries rank, suit and board type as the protocol numbers
// them, then: community card, shown, dimmed (shown after a fold), selectable
// (may be shown on request), cash-out card and all-in-out card.
// One pot: index, sum and rake in hundredths, board type and two flags.
struct SPot
{
    int m_iIndex = 0;
    long long m_llSum = 0;
    long long m_llRake = 0;
    int m_iBoardType = -1;
    bool m_bGoToFund = false;
    bool m_bLast = false;

    bool operator==(const SPot&) const = default;
};

// One winning hand of a winner.
struct SWinningHand
{
    long long m_llWinningAmount = 0;
    std::vector<SGameCard> m_vecCards;
    int m_iHandType = -1;
    std::vector<int> m_vecStrengthCards;
    int m_iBoardType = -1;
    int m_iSecond = -1;
    bool m_bFlag = false;
    std::vector<int> m_vecFurther;
};

// One pot winner.
struct SWinner
{
    int m_iSeat = 0;
    std::vector<SPot> m_vecPots;
    std::vector<SWinningHand> m_vecWinningHands;
    long long m_llChips = 0;
    long long m_llReturnedAmount = 0;
    long long m_llBounty = 0;
    bool m_bBountyInTournamentMoney = false;
};

// One seat's bet and cards in a running hand.
struct SPlayerState
{
    int m_iSeat = 0;
    long long m_llBet = 0;
    std::vector<SGameCard> m_vecCards;
};

// A hand's strength as the server rates it.
struct SHandStrength
{
    int m_iHandType = -1;
    std::vector<int> m_vecCards;
    int m_iBoardType = -1;
    int m_iLowerBoard = 0;
    bool m_bHighlightDuringHand = false;
    std::vector<SGameCard> m_vecGameCards;
};

// The draw round phase: phase, current round, total rounds.
struct SGameRoundPhaseData
{
    int m_iPhase = 0;
    int m_iCurrentRound = 0;
    int m_iTotalRounds = 0;
};

// One HUD statistic of a seat, prepared from the server's statistic and the
// HUD settings.
struct STableHudStatisticGuiData
{
    int m_eType = 0;            // 1 flop seen, 2 run, 3 aggression, 4 VPIP, 5 PFR, 6..18 further ones
    int m_eCategory = -1;       // -1 inactive
    std::string m_sColor;
    std::string m_sLiteColor;
    std::string m_sImageUrl;    // empty: the category's own icon
    bool m_bCategoryChanged = false;
    std::string m_sName;
    std::string m_sShortName;
    std::string m_sCategoryName;
    int64_t m_llRawValue = 0;   // hundredths
    std::string m_sValue;       // without a percent sign
    int m_iGroup = 0;           // 0 name plate, 1 main, 2 flop, 3 turn, 4 river
    bool m_bNoValue = false;
};

// The HUD statistics of one seat.
struct STableHudGuiData
{
    std::vector<STableHudStatisticGuiData> m_vecStatistics;
    int32_t m_iHandsPlayed = 0;
    int32_t m_iHandsNeeded = 0;
    bool m_bStatisticsUnknown = false;
    bool m_bActive = false;
};

// The lifetime statistics of one game type.
struct STableHudLifetimeGuiData
{
    int32_t m_eGameType = 0;
    STableHudGuiData m_Data;
};

// One allowed action: two amounts in hundredths and a selector state; which
// amount stands first depends on the command that carries it.
struct SAction
{
    long long m_llFirst = 0;
    long long m_llSecond = 0;
    int m_iValue = 0;
};

// Game type of the table and the number of cards a player discarded.
struct SPlayerActionData
{
    int m_iGameType = 0;
    int m_iDiscardedCards = 0;
};

// Per betting round, the round number and the action codes a player took.
struct SActionHistoryData
{
    int m_iRound = 0;
    std::vector<int> m_vecActions;
};

// One seated player as the table keeps it.
struct SPlayer
{
    bool m_bIsSelf = false;
    int m_iStatus = 0;
    int m_iAvatarCode = 0;
    int m_iSeatIndex = 0;
    int m_iRemoveSeatIndex = 0;
    long long m_llChips = 0;
    long long m_llPlayerCode = -1;
    std::string m_sCountryName;
    std::string m_sCountryCode;
    std::string m_sCity;
    std::string m_sNickName;
    std::vector<SGameCard> m_vecGameCards;
    std::vector<SGameCard> m_vecFinalGameCards;
    int m_iDeviceCategory = 0;
    long long m_llBounty = 0;
    bool m_bBountyInTournamentMoney = false;
    bool m_bAnonymous = false;
    bool m_bSelfSeatCleared = false;
    bool m_bIsAggressor = false;
    int m_iAggressorType = 0;
    bool m_bHasTableStartTime = false;
    long long m_llTableStartTime = 0;
    std::string m_sPromoAvatarKey;
    int m_iPromoAvatarStage = -1;
    std::string m_sBadgeKey;
    std::string m_sBadgeDescription;
    bool m_bHasBadgeOrSelf = false;
    bool m_bSelfWithoutBadge = false;
    long long m_llBadgeValue = -1;
    std::vector<SActionHistoryData> m_vecActionsHistory;
};

// The hand's identity: hand id, previous hand id and action sequence code.
struct CPokerHand
{
    long long m_llHandId = -1;
    long long m_llPrevHandId = -1;
    int m_iSequenceCode = -1;
};
