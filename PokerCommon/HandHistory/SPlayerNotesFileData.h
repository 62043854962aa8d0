#pragma once

#include "PokerCommon/Records/SPlayerNoteData.h"
#include "PokerCommon/Helpers/EImportPlayerNotesErrors.h"

#include <set>
#include <string>

// What reading one notes file gave.
struct SPlayerNotesFileData
{
    EImportPlayerNotesErrors m_eError = EIPNE_NONE; // the first failure
    int m_iVersion = 0;
    TPlayerNotesMap m_mapNotes;
    std::set<SNotesLabel> m_setLabels;              // labels met in the notes
    std::string m_sDuplicates;                      // repeated nicknames, for the message
};
