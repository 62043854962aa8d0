#include "table/Models/CPlayerNotesData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "lobby/SharedQml/StoreChanged.h"

namespace {

QColor ConfigColor(const char* key) { return QColor(QString::fromStdString(HelpersConfig()->GetValue(key))); }

} // namespace

CPlayerNotesData::CPlayerNotesData(QObject* parent) : QObject(parent)
{
    m_nameTagBackgroundColor = ConfigColor("ui.color.table.nametag.background");
    m_nameTagBorderColor = ConfigColor("ui.color.table.nametag.border");
    connect(this, SIGNAL(signalChangeNoteColor(int)), this, SLOT(slotChangeNoteColor(int)));
    connect(this, SIGNAL(signalChangeNoteText(QString)), this, SLOT(slotChangeNoteText(QString)));
    connect(this, SIGNAL(signalPlayerNotesClosed(QString)), this, SLOT(slotPlayerNotesClosed(QString)));
}

void CPlayerNotesData::ColourNameTag(const std::string& colorText)
{
    if (colorText.empty()) {
        SetHasNoteImage(false);
        SetNameTagBackgroundColor(ConfigColor("ui.color.table.nametag.background"));
        SetNameTagBorderColor(ConfigColor("ui.color.table.nametag.border"));
        return;
    }
    const QColor color(QString::fromStdString(colorText));
    SetHasNoteImage(true);
    SetNameTagBackgroundColor(color);
    SetNameTagBorderColor(color);
}

void CPlayerNotesData::SetPlayerNotes(const SPlayerNoteData& note)
{
    SetHasNote(!note.m_sNickname.empty());
    m_sStoredNoteText = QString::fromStdString(note.m_sNote);
    SetNoteText(m_sStoredNoteText);
    m_sStoredLabelColor = note.m_Label.m_sColor;
    ColourNameTag(m_sStoredLabelColor);
    if (!m_bLabelsNotReceived) {
        m_llStoredLabelId = note.m_Label.m_llId;
        m_NotesModel.SetSelectedById(m_llStoredLabelId);
    } else {
        m_NotesModel.SetSelectedColor(QColor(QString::fromStdString(note.m_Label.m_sColor)));
    }
}

void CPlayerNotesData::SetNotesLabels(const std::vector<SNotesLabel>& labels, bool useDefaultColors,
                                      bool clearOldLabels)
{
    if (useDefaultColors)
        return;
    if (m_bLabelsNotReceived) {
        m_bLabelsNotReceived = false;
        m_NotesModel.clear();
    } else if (clearOldLabels) {
        m_NotesModel.clear();
    }
    m_NotesModel.ProcessPlayerNotesLabelsData(labels, m_llStoredLabelId);
}

void CPlayerNotesData::SendNote(const QString& text)
{
    const SNotesLabel label = m_NotesModel.GetSelectedLabel();
    emit signalSetPlayerNotes(QVariant::fromValue<qint64>(label.m_llId), QString::fromStdString(label.m_sName),
                              label.m_iNameCode, QString::fromStdString(label.m_sColor), text, m_sPlayerNickname);
}

void CPlayerNotesData::slotChangeNoteColor(int row)
{
    m_NotesModel.SetSelectedNoteColor(row);
    ColourNameTag(m_NotesModel.GetSelectedColor());
    // A new label is saved at once, with the text as it stands.
    SendNote(m_sNoteText);
}

void CPlayerNotesData::slotPlayerNotesClosed(QString text)
{
    SetPopupActive(false);
    const SNotesLabel label = m_NotesModel.GetSelectedLabel();
    if (text == m_sStoredNoteText && label.m_llId == m_llStoredLabelId && label.m_sColor == m_sStoredLabelColor)
        return;
    SendNote(text);
    if (text.isEmpty())
        SetHasNoteText(false);
}

void CPlayerNotesData::ResetPlayerNote()
{
    SetPopupActive(false);
    m_sStoredNoteText.clear();
    SetNoteText(QString());
    ColourNameTag(std::string());
    SetBlockPlayerChatChecked(false);
    m_NotesModel.SetSelectedByIndex(0);
}

void CPlayerNotesData::UpdateBlockPlayerInteraction(int type, bool blocked)
{
    if (type == 1)
        SetBlockPlayerChatChecked(blocked);
    else if (type == 2)
        SetBlockPlayerThrowablesChecked(blocked);
}

void CPlayerNotesData::SetNoteText(const QString& v)
{
    SetHasNoteText(!v.isEmpty());
    StoreChanged(this, m_sNoteText, v, &CPlayerNotesData::signalNoteTextChanged);
}

void CPlayerNotesData::SetPopupActive(bool v)
{
    StoreChanged(this, m_bPopupActive, v, &CPlayerNotesData::signalPopupActiveChanged);
}
void CPlayerNotesData::SetPlayerNickname(const QString& v)
{
    StoreChanged(this, m_sPlayerNickname, v, &CPlayerNotesData::signalPlayerNicknameChanged);
}
void CPlayerNotesData::SetHasNoteText(bool v)
{
    StoreChanged(this, m_bHasNoteText, v, &CPlayerNotesData::signalHasNoteTextChanged);
}
void CPlayerNotesData::SetNameTagBackgroundColor(const QColor& v)
{
    StoreChanged(this, m_nameTagBackgroundColor, v, &CPlayerNotesData::signalNameTagBackgroundColorChanged);
}
void CPlayerNotesData::SetNameTagBorderColor(const QColor& v)
{
    StoreChanged(this, m_nameTagBorderColor, v, &CPlayerNotesData::signalNameTagBorderColorChanged);
}
void CPlayerNotesData::SetNoteImage(const QUrl& v)
{
    StoreChanged(this, m_noteImage, v, &CPlayerNotesData::signalNoteImageChanged);
}
void CPlayerNotesData::SetHasNoteImage(bool v)
{
    StoreChanged(this, m_bHasNoteImage, v, &CPlayerNotesData::signalHasNoteImageChanged);
}
void CPlayerNotesData::SetBlockPlayerChatChecked(bool v)
{
    StoreChanged(this, m_bBlockPlayerChatChecked, v, &CPlayerNotesData::signalBlockPlayerChatCheckedChanged);
}
void CPlayerNotesData::SetBlockPlayerThrowablesChecked(bool v)
{
    StoreChanged(this, m_bBlockPlayerThrowablesChecked, v, &CPlayerNotesData::signalBlockPlayerThrowablesCheckedChanged);
}
void CPlayerNotesData::SetHasNote(bool v)
{
    StoreChanged(this, m_bHasNote, v, &CPlayerNotesData::signalHasNoteChanged);
}
void CPlayerNotesData::SetReachedMaxPlayerNotes(bool v)
{
    StoreChanged(this, m_bReachedMaxPlayerNotes, v, &CPlayerNotesData::signalReachedMaxPlayerNotesChanged);
}
