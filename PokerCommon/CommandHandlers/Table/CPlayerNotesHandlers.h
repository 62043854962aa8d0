#pragma once

// Server answers about the player's notes on other players and the notes'
// labels: they bring the store's mirror up to date and tell the modules.
// Each runs under the store's lock for its whole work.

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"

#define POKER_NOTES_HANDLER(Name)                                               \
    class Name : public CPokerBaseCommandHandler                                \
    {                                                                           \
    public:                                                                     \
        void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;   \
    };

POKER_NOTES_HANDLER(CPlayerNotesResponseHandler)    // PlayerNotesResponse (60028)
POKER_NOTES_HANDLER(CSetPlayerNotesResponseHandler) // SetPlayerNotesResponse (60026)
POKER_NOTES_HANDLER(CDeleteNoteResponseHandler)     // DeleteNoteResponse (97307)
POKER_NOTES_HANDLER(CImportNotesResponseHandler)    // ImportNotesResponse (97311)
POKER_NOTES_HANDLER(CGetLabelsResponseHandler)      // GetLabelsResponse (97301)
POKER_NOTES_HANDLER(CSetLabelResponseHandler)       // SetLabelResponse (97303)
POKER_NOTES_HANDLER(CDeleteLabelResponseHandler)    // DeleteLabelResponse (97305)

#undef POKER_NOTES_HANDLER
