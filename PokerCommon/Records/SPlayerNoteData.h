#pragma once

#include "PokerCommon/Records/SNotesLabel.h"

#include <map>
#include <string>

// The player's private note on one opponent.
struct SPlayerNoteData
{
    std::string m_sNickname;        // UTF-8; also the key of the notes map
    std::string m_sNote;            // UTF-8
    long long m_llLastUpdated = -1; // as the server gives it
    SNotesLabel m_Label;            // defaults when the note has no label
};

// Notes by nickname, in ascending byte order.
using TPlayerNotesMap = std::map<std::string, SPlayerNoteData>;
