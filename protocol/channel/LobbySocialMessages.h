#pragma once

#include <cstdint>
#include <map>
#include <string>

// What the client itself puts into the lobby, social and notes requests it
// builds, and the readings of their answers that depend on the message alone.
namespace com::corvalde::poker::protocols::generated {
class AddPlayerGameRequest;
class RemovePlayerGameRequest;
class PlayerGame;
class SetClientSettingsRequest;
class TimeBankPlayerSettings;
class SetPlayerNotesRequest;
class ImportNotesRequest;
class PlayerAvatarAndEmojiPackData;
class PlayTableAnimationEvent;
class RecommendedGamesEvent;
class SelectorChangeRequest;
class JoinSpeedRoomRequest;
class JoinSpeedRoomResponse;
} // namespace com::corvalde::poker::protocols::generated

namespace LobbySocialMessages {

namespace gen = ::com::corvalde::poker::protocols::generated;

// PlayerGameType sent for a container kind: 0, 1, 5 CASH_TABLE_GROUP; 2, 3, 4, 7
// TOURNAMENT_GROUP; anything else F_TOURNAMENT.
int PlayerGameTypeForContainerKind(int containerKind);
// Container kind of a received entry: -1 for SIDE_GAME, BANNER_URL or no type.
int ContainerKindForPlayerGame(const gen::PlayerGame& game);

// request_id and the entry: game_id the group code in decimal, game_type by
// the kind; image_url, action_url and position stay unset.
void FillAddPlayerGameRequest(gen::AddPlayerGameRequest& request, const std::string& requestId,
                              std::int64_t commonGroup, int containerKind);
void FillRemovePlayerGameRequest(gen::RemovePlayerGameRequest& request, const std::string& requestId,
                                 std::int64_t commonGroup, int containerKind);
// Request id of a removal the client makes by itself.
std::string AutoRemoveRequestId(const std::string& clientRequestId);

// From the client settings: a time-bank entry for "timeBank_CashTables" then
// "timeBank_Tournaments" when held; the device-category flags only while the
// devices switch is on and the setting is held (true only for "true").
// Returns whether any field was filled (the request is sent only then).
bool FillSetClientSettingsRequest(gen::SetClientSettingsRequest& request,
                                  const std::map<std::string, std::string>& settings, bool showPlayersDevices);
// The client setting of an event's time-bank entry; false when a field is missing.
bool TimeBankSettingFromEntry(const gen::TimeBankPlayerSettings& entry, std::string& key, std::string& value);

struct SNoteLabel {
    std::int64_t iId = 0;
    std::string sName;
    std::string sColor;
    int iTranslationId = 0;
};
struct SSetNoteValues {
    std::string sNickname;
    std::string sText;
    SNoteLabel label;
    std::int64_t iContainerCode = -1;
    std::int64_t iSessionCode = -1;
    std::int64_t iTournamentRegistrationCode = -1;
    bool bCreateDefaultLabels = false;
};
void FillSetPlayerNotesRequest(gen::SetPlayerNotesRequest& request, const SSetNoteValues& values);
// One imported note: nick, text and a label of name, colour and (when above 0)
// translation id only.
void AddImportedNote(gen::ImportNotesRequest& request, const std::string& nickname, const std::string& text,
                     const SNoteLabel& label);

// The stage of the last completed entry in list order, -1 when none.
int ReachedPromoAvatarStage(const gen::PlayerAvatarAndEmojiPackData& pack);
// Seat index -> TableAnimationType; entries without a type are skipped and a
// later entry wins for a seat.
std::map<int, int> TableAnimationsBySeat(const gen::PlayTableAnimationEvent& event);
// rg_template_code as decimal text, "RG1" when absent.
std::string RecommendedTemplateCode(const gen::RecommendedGamesEvent& event);

// type_of_share for a share kind: the history share (2) travels as 1.
int ShareTypeOnWire(int shareKind);

// ESelectorType of a table action (52 -> 2, 48 and 68 -> 3, 71 -> 4, 72 -> 5),
// -1 for any other action.
int SelectorForTableAction(int tableAction);
// All four fields, version "1" and state 1 or 0.
void FillSelectorChangeRequest(gen::SelectorChangeRequest& request, std::int64_t tableCode, int selector,
                               bool checked);

struct SSpeedRoomJoin {
    std::int64_t iContainerCode = 0;
    int iContainerType = 0; // ContainerType
    bool bRestore = false;
    std::int64_t iSessionCode = -1; // -1: none
    std::string sPassword;
    std::string sTrackingId;
};
void FillJoinSpeedRoomRequest(gen::JoinSpeedRoomRequest& request, const SSpeedRoomJoin& join);
// A join succeeded when both the speed session and the table are there,
// whatever error_code says.
bool JoinSpeedRoomSucceeded(const gen::JoinSpeedRoomResponse& response);

} // namespace LobbySocialMessages
