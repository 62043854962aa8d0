#pragma once

// Server-message handlers of table features: fast-fold reconnects, played
// emoticons, the jackpot mini-game, auto top-up and free-blinds answers.

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"

#include <string>

// SpeedReconnectResponse (10067): rejoins the fast-fold sessions still open.
class CSpeedReconnectResponseHandler : public CPokerBaseCommandHandler
{
public:
    // More rejoins than this for one answer are not sent.
    static constexpr int kMaxActiveSessions = 16;
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// ChatEvent (60034): an emoticon played at a table.
class CChatEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
    static void ProcessChatEvent(long long tableCode, int errorCode, const std::string& nickname, int emoticonId);
};

// ExternalJackpotMiniGameReadyResponse (60302): works in HandleToTable.
class CExternalJackpotMinigameReadyResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon>) override {}
    long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// ExternalJackpotWinEvent (60300): a lottery jackpot won at a table goes to
// that table's window; the Vallorin Series jackpot (type 8) is the lobby's.
class CExternalJackpotWinEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
    long long HandleToTable(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// SetAutoTopUpSettingsResponse (73002): a refused setting is shown at its table.
class CSetAutoTopUpSettingsResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// DisableAutoTopUpResponse (73004): the same for switching it off.
class CDisableAutoTopupResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// SubscribeFreeBlindsResponse (93001): only logged.
class CSubscribeFreeBlindsResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// UnsubscribeFreeBlindsResponse (93003): only logged.
class CUnsubscribeFreeBlindsResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// GeneralTableMessageEvent (60712): the server's free text at one table, or at
// every table of a tournament. The text is server data shown as rich text.
class CGeneralTableMessageEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// RiverJackpotOptInResponse (60261): records the opt-in and tells every table.
class CRiverJackpotOptInResponseHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};

// FreeBlindsEvent (93004): the player's free blinds, kept in the store.
class CFreeBlindsEventHandler : public CPokerBaseCommandHandler
{
public:
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
};
