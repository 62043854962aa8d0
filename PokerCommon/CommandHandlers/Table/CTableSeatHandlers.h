#pragma once

// Server-message handlers of a player's seat and hands: they keep the
// central state in step with what happens at the table and show the errors
// of seat requests. Table messages reach their table window besides.

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"

#include "channel/finish_event.pb.h"
#include "channel/sit_down_response.pb.h"
#include "channel/start_event.pb.h"
#include "channel/update_player_event.pb.h"

// AskSitDownResponse (10003): nothing to do.
class CAskSitDownResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon>) override {}
};

// ActionTimeOutEvent (10026): names its table; the window makes its command.
class CActionTimeOutResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
    long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// ClientActionResponse (60228): logs a refused client action.
class CClientActionResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// ClientAcknowledgeEvent (60125): the server asks for an acknowledgement.
class CClientAcknowledgeEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// SitDownResponse (10037): marks the table seated or reports the error.
class CSitDownResponseHandler
    : public CPokerBaseCommandHandlerToTable<::com::corvalde::poker::protocols::generated::SitDownResponse>
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// SitInResponse (10039).
class CSitInResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// PlayerDealMeInResponse (10080): works in HandleToTable.
class CPlayerDealMeInResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon>) override {}
    long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// UpdatePlayerEvent (10008): the own player's sit-out state.
class CUpdatePlayerEventHandler
    : public CPokerBaseCommandHandlerToTable<::com::corvalde::poker::protocols::generated::UpdatePlayerEvent>
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// LeaveTableEvent (10034): the server asks the player to leave a table.
class CLeaveTableEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// LeaveTableResponse (10042): reports a refused leave.
class CLeaveTableResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// SelectorChangeResponse (60065): the table's next-big-blind option.
class CSelectorChangeResponceHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
    long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// StartEvent (10010): a hand starting ends the tournament's pause.
class CStartEventHandler
    : public CPokerBaseCommandHandlerToTable<::com::corvalde::poker::protocols::generated::StartEvent>
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// FinishEvent (10011): the regulator's acknowledgement of a finished hand.
class CFinishEventHandler
    : public CPokerBaseCommandHandlerToTable<::com::corvalde::poker::protocols::generated::FinishEvent>
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// HandsPlayedEvent (60040).
class CHandsPlayedEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};
