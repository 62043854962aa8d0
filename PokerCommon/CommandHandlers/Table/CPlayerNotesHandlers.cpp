#include "PokerCommon/CommandHandlers/Table/CPlayerNotesHandlers.h"

#include "PokerCommon/CommandHandlers/Table/TableHandlerSupport.h"
#include "PokerCommon/CentralHandler/TableRequests.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Helpers/ErrorTexts.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/ProtoMessageAs.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/HandHistory/PlayerNotesNotifications.h"

#include "channel/delete_note_response.pb.h"
#include "channel/import_notes_response.pb.h"
#include "channel/labels/delete_label_response.pb.h"
#include "channel/labels/get_labels_response.pb.h"
#include "channel/labels/set_label_response.pb.h"
#include "channel/player_notes_response.pb.h"
#include "channel/set_player_notes_response.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

using namespace TableHandlerSupport;

SNotesLabel LabelOf(const gen::Label& label)
{
    SNotesLabel out;
    if (label.has_id())
        out.m_llId = label.id();
    if (label.has_translation_id())
        out.m_iNameCode = label.translation_id();
    if (label.has_name())
        out.m_sName = label.name();
    if (label.has_color())
        out.m_sColor = label.color();
    return out;
}

SPlayerNoteData NoteOf(const gen::Note& note)
{
    SPlayerNoteData out;
    if (note.has_nick())
        out.m_sNickname = note.nick();
    if (note.has_note())
        out.m_sNote = note.note();
    if (note.has_last_updated())
        out.m_llLastUpdated = note.last_updated();
    if (note.has_label())
        out.m_Label = LabelOf(note.label());
    return out;
}

// Notes arrived: with clear-old the receivers drop what they showed before.
// Sent from module -1 where the list or import replaced the store's notes.
void NotifyNewNotes(CCommonHandler& central, bool clearOld, EPokerModules from)
{
    CPokerSharedPointer<CUpdatePlayerNotesNewDataNotification> notes(
        CUpdatePlayerNotesNewDataNotification::Construct(PlayerNotesIds::NewNotes, from, 0));
    notes->SetClearOldPlayerNotes(clearOld);
    central.Notify(TShared(notes), false);
}

void NotifyNewLabels(CCommonHandler& central, bool clearOld, long long edited, EPokerModules from)
{
    CPokerSharedPointer<CUpdatePlayerNotesLabelsNewDataNotification> labels(
        CUpdatePlayerNotesLabelsNewDataNotification::Construct(PlayerNotesIds::NewLabels, from, 0));
    labels->SetClearOldLabels(clearOld);
    labels->SetEditedLabelId(edited);
    central.Notify(TShared(labels), false);
}

void ShowNotesDialog(CCommonHandler& central, int dialogId, const std::string& text, bool toDialogManager)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPokerNotifications(592), EPM_UNKNOWN, 0));
    dialog->SetDialogId(EPokerModules(dialogId));
    dialog->SetDialogText(text);
    if (!toDialogManager) {
        central.Notify(TShared(dialog), false);
        return;
    }
    central.CalculateDialogPosition(TShared(dialog));
    central.NotifyDialogManager(TShared(dialog));
}

constexpr EPokerModules kFromNotesList = EPokerModules(-1);

// A whole list of the server's notes: a new version replaces the stored
// notes, an equal one merges into them. True when the version was new.
template <class TNotes>
bool StoreNotes(CPokerDataHolder& store, int version, const TNotes& notes)
{
    const bool differed = version != store.GetPlayerNotesVersion();
    if (differed)
        store.ClearPlayerNotes();
    for (const gen::Note& note : notes) {
        const SPlayerNoteData record = NoteOf(note);
        store.AddPlayerNote(record.m_sNickname, record);
    }
    store.SetPlayerNotesVersion(version);
    store.SetNotesChange(true);
    return differed;
}

} // namespace

void CPlayerNotesResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::PlayerNotesResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    CPDataHolder holder = central->GetDataHolder();
    if (response->has_error_code() && response->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandlePlayerNotesResponse:: Error: %d!\n", response->error_code());
        if (response->error_code() == 6)
            TableRequests::SendErrorCodeDebugInfo(*central, 60028, 6, false);
        else
            TableRequests::CreateErrorSpecificDialog(*central, 60028, response->error_code(), "");
        NotifyNewNotes(*central, true, kFromNotesList);
        return;
    }
    bool clearOld = false;
    if (response->has_version())
        clearOld = StoreNotes(*holder, response->version(), response->notes());
    NotifyNewNotes(*central, clearOld, kFromNotesList);
}

void CSetPlayerNotesResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SetPlayerNotesResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (response->has_error_code() && response->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleSetPlayerNotesResponse:: Error: %d!\n", response->error_code());
        if (response->error_code() == 9601)
            ShowNotesDialog(*central, 2033, "notes_maximum_reached_txt", true);
        return;
    }
    CPDataHolder holder = central->GetDataHolder();
    if (response->has_notes_version()) {
        holder->SetPlayerNotesVersion(response->notes_version());
        holder->SetNotesChange(true);
    }
    SPlayerNoteData record;
    if (response->has_note())
        record.m_sNote = response->note();
    if (response->has_last_updated())
        record.m_llLastUpdated = response->last_updated();
    if (response->has_label())
        record.m_Label = LabelOf(response->label());
    if (response->has_nickname())
        holder->AddPlayerNote(response->nickname(), record);
    if (holder->GetUseDefaultColors())
        TableRequests::SendGetLabelsRequest(*central);
    NotifyNewNotes(*central, false, kFromNotesList);
}

void CDeleteNoteResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::DeleteNoteResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    if (!response->has_notes_version())
        return;
    CPDataHolder holder = central->GetDataHolder();
    holder->SetPlayerNotesVersion(response->notes_version());
    holder->SetNotesChange(true);
}

void CImportNotesResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::ImportNotesResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    CPDataHolder holder = central->GetDataHolder();
    const auto finished = [&] {
        central->Notify(TShared(CImportPlayerNotesFinishedNotification::Construct(PlayerNotesIds::ImportFinished,
                                                                                  EPM_UNKNOWN, 0)),
                        false);
    };
    if (response->has_error_code() && response->error_code() != 0) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "HandleImportNotesResponse:: Error: %d!\n", response->error_code());
        ShowNotesDialog(*central, 2033, GetPlayerNotesPokerErrorMessage(EPokerError(response->error_code())), true);
        finished();
        return;
    }
    if (!response->has_version())
        return;
    const bool differed = StoreNotes(*holder, response->version(), response->notes());
    NotifyNewNotes(*central, differed, kFromNotesList);
    if (differed)
        ShowNotesDialog(*central, 2049, "import_notes_successfully_imported_txt", false);
    finished();
}

void CGetLabelsResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::GetLabelsResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    CPDataHolder holder = central->GetDataHolder();
    holder->ClearNotesLabels();
    for (const gen::Label& label : response->labels())
        holder->AddNotesLabel(LabelOf(label));
    if (response->has_use_default_colors())
        holder->SetUseDefaultColors(response->use_default_colors());
    NotifyNewLabels(*central, true, 0, kFromNotesList);
}

void CSetLabelResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::SetLabelResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    CPDataHolder holder = central->GetDataHolder();
    if (response->has_label() && response->label().id() > 0) {
        const SNotesLabel label = LabelOf(response->label());
        const bool added =
            holder->EditPlayerNoteLabels(label.m_llId, 5, label.m_sName, label.m_iNameCode, label.m_sColor);
        NotifyNewLabels(*central, false, label.m_llId, EPM_UNKNOWN);
        if (!added) {
            holder->UpdatePlayerNotesLabel(label);
            NotifyNewNotes(*central, false, EPM_UNKNOWN);
        }
    }
    if (response->has_use_default_colors())
        holder->SetUseDefaultColors(response->use_default_colors());
    if (response->has_version() && response->version() != holder->GetPlayerNotesVersion()) {
        holder->SetPlayerNotesVersion(response->version());
        holder->SetNotesChange(true);
    }
}

void CDeleteLabelResponseHandler::Handle(TMessage message)
{
    const auto* response = ProtoMessageAs<gen::DeleteLabelResponse>(message);
    CCommonHandler* central = Central();
    if (!response || !central)
        return;
    LogEnter();
    CPDataHolder holder = central->GetDataHolder();
    if (response->has_label_id()) {
        holder->EditPlayerNoteLabels(response->label_id(), 3, "", 0, "");
        NotifyNewLabels(*central, true, response->label_id(), EPM_UNKNOWN);
        holder->DeletePlayerNotesLabel(response->label_id());
        NotifyNewNotes(*central, true, EPM_UNKNOWN);
    }
    if (response->has_version())
        holder->SetPlayerNotesVersion(response->version());
    holder->SetNotesChange(true);
}
