// The note labels of the player's notes.
#include "PokerCommon/DataStore/CPokerDataHolder.h"

#include <algorithm>

bool CPokerDataHolder::EditPlayerNoteLabels(long long id, int action, const std::string& name, int translationId,
                                            const std::string& color)
{
    const auto known = std::find_if(m_vecNotesLabels.begin(), m_vecNotesLabels.end(),
                                    [id](const SNotesLabel& label) { return label.m_llId == id; });
    if (action == 3) {
        if (known != m_vecNotesLabels.end())
            m_vecNotesLabels.erase(known);
        return false;
    }
    if (action != 5)
        return false;
    if (known == m_vecNotesLabels.end()) {
        m_vecNotesLabels.insert(m_vecNotesLabels.begin(), SNotesLabel{id, translationId, name, color});
        return true;
    }
    known->m_sName = name;
    known->m_sColor = color;
    known->m_iNameCode = translationId;
    return false;
}

void CPokerDataHolder::UpdatePlayerNotesLabel(const SNotesLabel& label)
{
    for (auto& [nickname, note] : m_mapPlayerNotes)
        if (note.m_Label.m_llId == label.m_llId)
            note.m_Label = label;
}

bool CPokerDataHolder::DeletePlayerNotesLabel(long long id)
{
    bool changed = false;
    for (auto& [nickname, note] : m_mapPlayerNotes)
        if (note.m_Label.m_llId == id) {
            note.m_Label = SNotesLabel();
            changed = true;
        }
    m_bNotesChanged = changed;
    return changed;
}
