#pragma once

// Send-data objects of a table: what a table window asks the central
// handler to send to the server.

#include "notifications/TableMessages/CTableMessageFamily.h"
#include "notifications/TableMessages/STableRecords.h"

#include <string>
#include <vector>

namespace TableSendIds {
constexpr EPokerSendData ActivateTimeBank = EPokerSendData(9);
constexpr EPokerSendData JoinTable = EPokerSendData(37);
constexpr EPokerSendData LeaveTable = EPokerSendData(38);
constexpr EPokerSendData SitDown = EPokerSendData(39);
constexpr EPokerSendData BuyChips = EPokerSendData(40);
constexpr EPokerSendData SitIn = EPokerSendData(41);
constexpr EPokerSendData SitOut = EPokerSendData(42);
constexpr EPokerSendData Action = EPokerSendData(43);
constexpr EPokerSendData ShowOrMuck = EPokerSendData(49);
constexpr EPokerSendData ClientAction = EPokerSendData(59);
constexpr EPokerSendData ActionTimeOut = EPokerSendData(68);
constexpr EPokerSendData DealMeIn = EPokerSendData(75);
} // namespace TableSendIds

// The password is filled from the store by the central handler and never
// logged: the class name is all a log line shows of it.
POKER_TABLE_CLASS(CSendJoinTableRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(std::string, TablePassword, {})
    POKER_TABLE_FIELD(int, JoinType, -1)
    POKER_TABLE_FIELD(int, SelectorsSuported, 2)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendLeaveTableNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(long long, SessionCode, -1)
    POKER_TABLE_FIELD(long long, TournamentCode, -1)
    POKER_TABLE_FIELD(long long, SpeedRoomCode, -1)
    POKER_TABLE_FIELD(bool, IsSitting, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendSitDownRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(int, SeatIndex, 0)
    POKER_TABLE_FIELD(bool, SixPlusCheck, false)
    POKER_TABLE_FIELD_AS(bool, PlayerSitting, SetIsPlayerSitting, IsPlayerSitting, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendBuyInChipsRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(long long, SessionCode, 0)
    POKER_TABLE_FIELD(long long, Chips, 0)
    POKER_TABLE_FIELD(long long, TicketId, 0)
    POKER_TABLE_FIELD(long long, ClientTrackingID, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendSitInRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(long long, SessionCode, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendSitOutRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(long long, SessionCode, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendPlayerDealMeInRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(long long, SessionCode, 0)
    POKER_TABLE_FIELD(int, DealMeInRequestOrigin, -1)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendActionRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, 0)
    POKER_TABLE_FIELD(int, ActionSequence, 0)
    POKER_TABLE_FIELD(int, ActionCode, -1)
    POKER_TABLE_FIELD(long long, ActionAmount, -1)
    POKER_TABLE_FIELD(std::vector<std::string>, Cards, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSendShowOrMuckRequestNotification, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, TableCode, -1)
    POKER_TABLE_FIELD(int, ShowOrMuck, -1)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerSendActionTimeOutRequest, CPokerSharedSendData)
    POKER_TABLE_FIELD(long long, ContainerCode, -1)
    POKER_TABLE_FIELD(int, ActionSequence, -1)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerActivateTimeBankRequestSendData, CPokerSharedSendData)
    POKER_TABLE_FIELD(int, ActionNumber, 0)
POKER_TABLE_CLASS_END()

// The client action type has no default: its creator always sets it.
POKER_TABLE_CLASS(CPokerSendClientActionRequest, CPokerSharedSendData)
    POKER_TABLE_FIELD(int, ClientActionType, -1)
POKER_TABLE_CLASS_END()
