#include "protocol/channel/LobbySocialMessages.h"

#include "protocol/channel/TableFeatureMessages.h"
#include "protocol/publisher/PublisherMessages.h"

#include "channel/add_player_game_request.pb.h"
#include "channel/avatarsandemoji/player_avatar_and_emoji_pack_data.pb.h"
#include "channel/avatarsandemoji/play_table_animation_event.pb.h"
#include "channel/friends/set_client_settings_request.pb.h"
#include "channel/import_notes_request.pb.h"
#include "channel/join_speed_room_request.pb.h"
#include "channel/join_speed_room_response.pb.h"
#include "channel/recommended_games_event.pb.h"
#include "channel/remove_player_game_request.pb.h"
#include "channel/selector_change_request.pb.h"
#include "channel/set_player_notes_request.pb.h"

namespace LobbySocialMessages {

namespace {

const char* const kCashTablesKey = "timeBank_CashTables";
const char* const kTournamentsKey = "timeBank_Tournaments";

void FillPlayerGame(gen::PlayerGame* game, std::int64_t commonGroup, int containerKind)
{
    game->set_game_id(std::to_string(commonGroup));
    game->set_game_type(static_cast<gen::PlayerGameType>(PlayerGameTypeForContainerKind(containerKind)));
}

void FillLabel(gen::Label* out, const SNoteLabel& label, bool withId)
{
    if (withId)
        out->set_id(label.iId);
    out->set_name(label.sName);
    out->set_color(label.sColor);
    if (label.iTranslationId > 0)
        out->set_translation_id(label.iTranslationId);
}

} // namespace

int PlayerGameTypeForContainerKind(int containerKind)
{
    switch (containerKind) {
    case 0: case 1: case 5: return gen::CASH_TABLE_GROUP;
    case 2: case 3: case 4: case 7: return gen::TOURNAMENT_GROUP;
    default: return gen::F_TOURNAMENT;
    }
}

int ContainerKindForPlayerGame(const gen::PlayerGame& game)
{
    if (!game.has_game_type())
        return -1;
    switch (game.game_type()) {
    case gen::CASH_TABLE_GROUP: case gen::QS_CASH_TABLE: return 5;
    case gen::TOURNAMENT_GROUP: case gen::QS_SCHEDULED_TOURNAMENT: return 7;
    case gen::F_TOURNAMENT: return 2;
    case gen::QS_KALVIRA: return 9;
    case gen::QS_SPEED_CASH_TABLE: return 6;
    case gen::QS_SNG_TOURNAMENT: return 8;
    default: return -1;
    }
}

void FillAddPlayerGameRequest(gen::AddPlayerGameRequest& request, const std::string& requestId,
                              std::int64_t commonGroup, int containerKind)
{
    request.set_request_id(requestId);
    FillPlayerGame(request.mutable_player_game(), commonGroup, containerKind);
}

void FillRemovePlayerGameRequest(gen::RemovePlayerGameRequest& request, const std::string& requestId,
                                 std::int64_t commonGroup, int containerKind)
{
    FillPlayerGame(request.mutable_player_game(), commonGroup, containerKind);
    request.set_request_id(requestId);
}

std::string AutoRemoveRequestId(const std::string& clientRequestId)
{
    return "favAutoRemove" + clientRequestId;
}

bool FillSetClientSettingsRequest(gen::SetClientSettingsRequest& request,
                                  const std::map<std::string, std::string>& settings, bool showPlayersDevices)
{
    bool filled = false;
    const std::pair<const char*, gen::ContainerType> timeBanks[] = {{kCashTablesKey, gen::CASH_TABLE},
                                                                    {kTournamentsKey, gen::TOURNAMENT}};
    for (const auto& [key, containerType] : timeBanks) {
        const auto it = settings.find(key);
        if (it == settings.end())
            continue;
        auto* entry = request.add_time_bank_player_settings();
        entry->set_container_type(containerType);
        entry->set_time_bank_activation_type(static_cast<gen::TimeBankActivationType>(
            TableFeatureMessages::TimeBankActivationFromSetting(it->second)));
        filled = true;
    }
    if (showPlayersDevices) {
        if (const auto it = settings.find("ShowMyDeviceCategory"); it != settings.end()) {
            request.set_show_my_device_category(it->second == "true");
            filled = true;
        }
        if (const auto it = settings.find("ShowOthersDeviceCategory"); it != settings.end()) {
            request.set_show_others_device_category(it->second == "true");
            filled = true;
        }
    }
    return filled;
}

bool TimeBankSettingFromEntry(const gen::TimeBankPlayerSettings& entry, std::string& key, std::string& value)
{
    if (!entry.has_container_type() || !entry.has_time_bank_activation_type())
        return false;
    key = entry.container_type() == gen::CASH_TABLE ? kCashTablesKey : kTournamentsKey;
    value = TableFeatureMessages::TimeBankSettingValue(entry.time_bank_activation_type());
    return true;
}

void FillSetPlayerNotesRequest(gen::SetPlayerNotesRequest& request, const SSetNoteValues& values)
{
    request.set_container_code(values.iContainerCode);
    request.set_nickname(values.sNickname);
    request.set_note(values.sText);
    request.set_session_code(values.iSessionCode);
    request.set_tournament_registration_code(values.iTournamentRegistrationCode);
    FillLabel(request.mutable_label(), values.label, true);
    request.set_create_default_labels(values.bCreateDefaultLabels);
}

void AddImportedNote(gen::ImportNotesRequest& request, const std::string& nickname, const std::string& text,
                     const SNoteLabel& label)
{
    gen::Note* note = request.add_notes();
    note->set_nick(nickname);
    note->set_note(text);
    FillLabel(note->mutable_label(), label, false);
}

int ReachedPromoAvatarStage(const gen::PlayerAvatarAndEmojiPackData& pack)
{
    int stage = -1;
    for (const auto& entry : pack.promo_avatar_stages())
        if (entry.has_status() && entry.status() == gen::PASS_COMPLETED)
            stage = entry.has_stage() ? entry.stage() : -1;
    return stage;
}

std::map<int, int> TableAnimationsBySeat(const gen::PlayTableAnimationEvent& event)
{
    std::map<int, int> bySeat;
    for (const auto& animation : event.play_table_animations()) {
        if (!animation.has_animation_type())
            continue;
        for (int seat : animation.seat_indexes())
            bySeat[seat] = animation.animation_type();
    }
    return bySeat;
}

std::string RecommendedTemplateCode(const gen::RecommendedGamesEvent& event)
{
    return event.has_rg_template_code() ? std::to_string(event.rg_template_code()) : "RG1";
}

int ShareTypeOnWire(int shareKind)
{
    return shareKind == 2 ? 1 : shareKind;
}

int SelectorForTableAction(int tableAction)
{
    switch (tableAction) {
    case 52: return 2;
    case 48: case 68: return 3;
    case 71: return 4;
    case 72: return 5;
    default: return -1;
    }
}

void FillSelectorChangeRequest(gen::SelectorChangeRequest& request, std::int64_t tableCode, int selector,
                               bool checked)
{
    request.set_container_code(tableCode);
    request.set_version("1");
    request.set_selector(selector);
    request.set_state(checked ? 1 : 0);
}

void FillJoinSpeedRoomRequest(gen::JoinSpeedRoomRequest& request, const SSpeedRoomJoin& join)
{
    request.set_container_code(join.iContainerCode);
    request.set_restore_session(join.bRestore ? 1 : 0);
    request.set_password(join.sPassword);
    if (join.iSessionCode != -1)
        request.set_session_code(join.iSessionCode);
    request.set_container_type(join.iContainerType == gen::TOURNAMENT ? gen::TOURNAMENT : gen::CASH_TABLE);
    request.set_sit_out_b_b_enabled(true);
    const std::string metadata = PublisherMessages::PlayerMetadata(join.sTrackingId);
    if (!metadata.empty())
        request.set_player_metadata(metadata);
}

bool JoinSpeedRoomSucceeded(const gen::JoinSpeedRoomResponse& response)
{
    return response.has_s_p_session_code() && response.has_table_code();
}

} // namespace LobbySocialMessages
