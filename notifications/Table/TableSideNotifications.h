#pragma once

// Notifications that travel beside a table's commands: between the central
// handler, a table window, its parent and its dialog manager.

#include "notifications/Table/CTableJoinNotifications.h"
#include "notifications/Dialogs/CPokerDialogCloseNotification.h"
#include "notifications/TableMessages/CTableMessageFamily.h"
#include "notifications/TableMessages/STableRecords.h"

#include <map>
#include <string>
#include <vector>

using TDialogParams = std::map<std::string, std::string>;

namespace TableSideIds {
constexpr EPokerNotifications AutomationString = EPokerNotifications(3);
constexpr EPokerNotifications StopRebuy = EPokerNotifications(39);
constexpr EPokerNotifications HandsPlayed = EPokerNotifications(107);
constexpr EPokerNotifications TableBalanceUpdate = EPokerNotifications(413);
constexpr EPokerNotifications JoinTableType = EPokerNotifications(417);
constexpr EPokerNotifications InputEventReqFocus = EPokerNotifications(440);
constexpr EPokerNotifications UseTimebankActivate = EPokerNotifications(443);
constexpr EPokerNotifications TableChatEvent = EPokerNotifications(465);
constexpr EPokerNotifications LeaveTableEvent = EPokerNotifications(518);
constexpr EPokerNotifications SpeedTableType = EPokerNotifications(562);
constexpr EPokerNotifications AuditFileGeneral = EPokerNotifications(567);
constexpr EPokerNotifications AuditFileStartEvent = EPokerNotifications(568);
constexpr EPokerNotifications AuditFileActionEvent = EPokerNotifications(569);
constexpr EPokerNotifications SelfRebalancedOnDropout = EPokerNotifications(571);
constexpr EPokerNotifications CreateDialog = EPokerNotifications(592);
constexpr EPokerNotifications DialogUpdate = EPokerNotifications(601);
constexpr EPokerNotifications DialogClose = EPokerNotifications(603);
constexpr EPokerNotifications TableActiveFocus = EPokerNotifications(658);
constexpr EPokerNotifications SitInResponse = EPokerNotifications(717);
} // namespace TableSideIds

// Queued on a table window after a new session code: refresh the texts an
// automation client reads.
POKER_TABLE_CLASS(CPokerSetAutomationStringNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(std::string, AutomationString, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CStopRebuyNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CHandsPlayedNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, HandsPlayed, 0)
POKER_TABLE_CLASS_END()

// The player's balance may have changed; refresh it.
POKER_TABLE_CLASS(CTableBalanceUpdateNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()


POKER_TABLE_CLASS(CTableInputEventReqFocus, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, -1)
    POKER_TABLE_FIELD(bool, CurrentlyFocused, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CUseTimebankActivateNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerTableChatEvent, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, ErrorCode, 0)
    POKER_TABLE_FIELD(int, ChatMessageType, -1)
    POKER_TABLE_FIELD(std::string, Nickname, {})
    POKER_TABLE_FIELD(int, EmoticonId, 0)
POKER_TABLE_CLASS_END()

// The server asks the player to leave; a delay of 0 or less closes the table
// at once, so an event without a delay starts from 0.
POKER_TABLE_CLASS(CPokerLeaveTableEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, Delay, 0)
    POKER_TABLE_FIELD(int, Reason, 0)
    POKER_TABLE_FIELD(std::string, ExtraData, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSpeedTableTypeNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, SpeedTableType, 0)
POKER_TABLE_CLASS_END()

// One seated player as an audit record names him.
struct SAuditFilePlayer
{
    int m_iSeatIndex = -1;
    bool m_bDealer = false;
    long long m_llChips = -1;
    std::string m_sNickName;
};

POKER_TABLE_CLASS(CPokerTableAuditFileGeneral, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, -1)
    POKER_TABLE_FIELD(long long, SessionCode, -1)
    POKER_TABLE_FIELD_AS(bool, TournamentTable, SetTournamentTable, IsTournamentTable, false)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerTableAuditFileStartEvent, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, -1)
    POKER_TABLE_FIELD(long long, SessionCode, -1)
    POKER_TABLE_FIELD(long long, HandId, -1)
    POKER_TABLE_FIELD(long long, StartDate, -1)
    POKER_TABLE_FIELD_AS(bool, TournamentTable, SetTournamentTable, IsTournamentTable, false)
    POKER_TABLE_FIELD(std::vector<SAuditFilePlayer>, Players, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CPokerTableAuditFileActionEvent, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, TableCode, -1)
    POKER_TABLE_FIELD(long long, SessionCode, -1)
    POKER_TABLE_FIELD(long long, ActionAmount, -1)
    POKER_TABLE_FIELD(long long, HandId, -1)
    POKER_TABLE_FIELD(int, ActionCode, -1)
    POKER_TABLE_FIELD(std::string, PlayerName, {})
    POKER_TABLE_FIELD(std::string, Currency, {})
    POKER_TABLE_FIELD_AS(bool, TournamentTable, SetTournamentTable, IsTournamentTable, false)
POKER_TABLE_CLASS_END()

// A hand was stored in the local hand history.
POKER_TABLE_CLASS(CNewHandEventNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, Container, -1)
    POKER_TABLE_FIELD(long long, HandId, -1)
    POKER_TABLE_FIELD(long long, SessionCode, -1)
    POKER_TABLE_FIELD(int, ContainerType, -1)
    POKER_TABLE_FIELD_AS(bool, Observer, SetIsObserver, IsObserver, false)
    POKER_TABLE_FIELD_AS(bool, HistoryExistingForAnyHand, SetHistoryExistingForAnyHand, IsHistoryExistingForAnyHand,
                         false)
POKER_TABLE_CLASS_END()

// A re-entry tournament table's new session code.
POKER_TABLE_CLASS(CUpdateTableSessionCode, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, SessionCode, 0)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableSelfPlayerRebalancedOnDropoutTableNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

// Update of an open dialog of a type: named parameters.
POKER_TABLE_CLASS(CPokerDialogUpdateNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(int, DialogId, 0)
    POKER_TABLE_FIELD(TDialogParams, UpdateParams, {})
    POKER_TABLE_FIELD(TDialogParams, UpdateTags, {})
public:
    virtual void AddUpdateParam(const std::string& key, const std::string& value) { m_UpdateParams[key] = value; }
POKER_TABLE_CLASS_END()

// The answer to opting in to a river jackpot (420); the error message is a
// text id.
POKER_TABLE_CLASS(CRiverJackpotOptInResponseNotification, CPokerSharedNotification)
    POKER_TABLE_FIELD(long long, RiverJackpotCode, 0)
    POKER_TABLE_FIELD(bool, OptedIn, false)
    POKER_TABLE_FIELD(std::string, ErrorMessage, {})
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CTableActiveFocusNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()

POKER_TABLE_CLASS(CSitInResponseNotification, CPokerSharedNotification)
POKER_TABLE_CLASS_END()
