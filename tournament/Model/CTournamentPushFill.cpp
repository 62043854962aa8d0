// Merging of the lobby publisher's tournament messages into the model.
#include "tournament/Model/CTournament.h"

#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "publisher/tournament_grid.pb.h"
#include "publisher/tournament_lobby.pb.h"
#include "publisher/tournament_player.pb.h"
#include "publisher/tournament_side.pb.h"

namespace {

long long Amount(const CProtoLayerFactory::BigDecimal& value)
{
    return CProtoLayerFactory::BigDecToI64(value, 2);
}

} // namespace

void CTournament::FillTournamentGridInfo(const com::corvalde::poker::protocols::generated::TournamentGrid& g)
{
    if (!m_pGrid)
        m_pGrid = std::make_unique<CTournamentGridInfo>();
    CTournamentGridInfo& grid = *m_pGrid;
    if (g.has_name())
        grid.SetDefaultTournamentName(g.name());
    if (g.has_start_stack())
        grid.SetStartStack(Amount(g.start_stack()));
    if (g.has_level_duration())
        grid.SetLevelDuration(g.level_duration());
    if (g.has_max_players())
        grid.SetMaxPlayers(g.max_players());
    if (g.has_min_players())
        grid.SetMinPlayers(g.min_players());
    if (g.has_registered_players())
        grid.SetRegisteredPlayers(g.registered_players());
    if (g.has_total_players())
        grid.SetTotalPlayers(g.total_players());
    if (g.has_active_players())
        grid.SetActiveEntries(g.active_players());
    if (g.has_late_registration())
        grid.SetLateRegistration(g.late_registration());
    if (g.has_late_registration_status())
        grid.SetLateRegistrationStatus(g.late_registration_status());
    if (g.has_restricted_for_beginners())
        grid.SetRestrictedForBeginners(g.restricted_for_beginners());
    if (g.has_password_protected())
        grid.SetPasswordProtected(g.password_protected());
    if (g.has_cur())
        grid.SetCurrency(g.cur());
    if (g.has_buy_in())
        grid.SetBuyIn(Amount(g.buy_in()));
    if (g.has_fee())
        grid.SetBuyInFee(Amount(g.fee()));
    if (g.has_jack_pot_fee())
        grid.SetJackPotFee(Amount(g.jack_pot_fee()));
    if (g.has_points_cost())
        grid.SetPointsCost(Amount(g.points_cost()));
    if (g.has_points_fee())
        grid.SetPointsFee(Amount(g.points_fee()));
    if (g.has_knock_out_fee())
        grid.SetKnockOutFee(Amount(g.knock_out_fee()));
    if (g.has_game_type())
        grid.SetGameType(g.game_type());
    if (g.has_bet_type())
        grid.SetBetType(g.bet_type());
    if (g.has_status())
        grid.SetTournamentState(g.status());
    if (g.has_start_type())
        grid.SetStartType(g.start_type());
    if (g.has_start_date())
        grid.SetStartDate(g.start_date());
    if (g.has_original_start_date())
        grid.SetOriginalStartDate(g.original_start_date());
    if (g.has_registration_start_date())
        grid.SetResgistrationStartDate(g.registration_start_date());
    if (g.has_registration_end_date())
        grid.SetResgistrationEndDate(g.registration_end_date());
    if (g.has_mode())
        grid.SetMode(g.mode());
    if (g.has_buy_in_type())
        grid.SetBuyInType(g.buy_in_type());
    if (g.has_common_group())
        grid.SetCommonGroup(g.common_group());
    if (g.has_main_event_id())
        grid.SetMainEventCode(g.main_event_id());
    if (g.has_satellite())
        grid.SetSatellite(g.satellite());
    if (g.has_table_size())
        grid.SetTableSize(g.table_size());
    if (g.has_re_entry_enabled())
        grid.SetReEntry(g.re_entry_enabled());
    if (g.has_multi_entry_enabled())
        grid.SetMultipleEntry(g.multi_entry_enabled());
    if (g.has_speed_mode())
        grid.SetSpeedMode(g.speed_mode());
    if (g.has_srj_type())
        grid.SetSrjType(int(g.srj_type()));
    else if (g.has_srj() && g.srj() && grid.GetSrjType() <= 0)
        grid.SetSrjType(1);
    if (g.has_unregister_not_allowed())
        grid.SetUnregisterNotAllowed(g.unregister_not_allowed());
    if (g.has_direct_registration_allowed())
        grid.SetDirectRegistrationAllowed(g.direct_registration_allowed());
    if (g.has_unique_game_identifier())
        grid.SetUniqueGameIdentifier(g.unique_game_identifier());
    if (g.has_tiles_url())
        grid.SetTilesUrl(g.tiles_url());
    if (g.has_display_priority())
        grid.SetDisplayPriority(g.display_priority());
    if (g.has_tournament_type())
        grid.SetTournamentGameType(int(g.tournament_type()));
    if (g.has_has_tokens_list() || g.tokens_list_size() > 0) {
        grid.ClearTournamentTokenCode();
        for (long long code : g.tokens_list())
            grid.AddTournamentTokenCode(code);
    }
}

void CTournament::FillTournamentSideInfo(const com::corvalde::poker::protocols::generated::TournamentSide& s)
{
    if (!m_pSide)
        m_pSide = std::make_unique<CTournamentSideInfo>();
    CTournamentSideInfo& side = *m_pSide;
    if (s.has_late_registration_level())
        side.SetLateRegistrationLevel(s.late_registration_level());
    if (s.has_table_size())
        side.SetTableSize(s.table_size());
    if (s.has_end_date())
        side.SetEndDate(s.end_date());
    if (s.has_players_left())
        side.SetLeftPlayers(s.players_left());
    if (s.has_started_date())
        side.SetStartDate(s.started_date());
    if (s.has_prize_kind())
        side.SetPrizeType(s.prize_kind());
    if (s.has_main_event_name())
        side.SetMainEventName(s.main_event_name());
    if (s.has_main_event_start_date())
        side.SetMainEventStartDate(s.main_event_start_date());
    if (s.has_lr_stop_time())
        side.SetLREndTime(s.lr_stop_time());
    if (s.has_max_re_entries_allowed())
        side.SetMaxReEntiesAllowCount(s.max_re_entries_allowed());
    if (s.has_max_multi_entries_allowed())
        side.SetMaxMultiEntriesAllowCount(s.max_multi_entries_allowed());
}

void CTournament::FillTournamentLobbyInfo(const com::corvalde::poker::protocols::generated::TournamentLobby&)
{
    // The lobby part's own fields are decoded by the tournament lobby; the
    // store only needs to know that the part arrived.
    if (!m_pLobby)
        m_pLobby = std::make_unique<CTournamentLobbyInfo>();
}

void CTournament::ClearTournamentPlayers()
{
    if (m_pPlayers)
        m_pPlayers->ClearPlayers();
}

void CTournament::FillTournamentPlayers(const com::corvalde::poker::protocols::generated::TournamentPlayer& p)
{
    if (!m_pPlayers)
        m_pPlayers = std::make_unique<CTournamentPlayersInfo>();
    ITournamentPlayer* player = m_pPlayers->GetPlayerByRegistrationCode(p.registration_code());
    if (!player) {
        player = new CTournamentPlayer;
        player->SetRegistrationCode(p.registration_code());
        player->SetTourCode(m_llCode);
        m_pPlayers->AddPlayer(player);
    }
    if (p.has_nick_name())
        player->SetNickname(p.nick_name());
    if (p.has_place())
        player->SetPlace(p.place());
    if (p.has_chips())
        player->SetChips(Amount(p.chips()));
    if (p.has_is_bounty())
        player->SetIsBounty(p.is_bounty());
    if (p.has_container_id())
        player->SetContainerId(p.container_id());
    if (p.has_in_game())
        player->SetInGame(p.in_game());
    if (p.has_avatar_id())
        player->SetAvatarId(p.avatar_id());
    if (p.has_country_code())
        player->SetCountryCode(p.country_code());
    if (p.has_country())
        player->SetCountry(p.country());
    if (p.has_city())
        player->SetCity(p.city());
    if (p.has_table_index())
        player->SetTableIndex(p.table_index());
    if (p.has_bounty())
        player->SetPKOBounty(Amount(p.bounty()));
    if (p.has_round())
        player->SetRound(p.round());
    if (p.has_total_won_amount())
        player->SetWonAmount(Amount(p.total_won_amount()));
    if (p.has_is_final_table())
        player->SetFinalTable(p.is_final_table());
}

void CTournament::SortPlayers(int gameType)
{
    if (m_pPlayers)
        m_pPlayers->SortPlayers(gameType);
}

void CTournament::UpdateTournamentTablesInfo(bool seated)
{
    if (!seated || !m_pPlayers)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_TablesMutex);
    for (auto& [code, table] : m_mapTournamentTables) {
        table->ClearPlayerList();
        table->ClearPlayersNicknamesList();
    }
    for (const ITournamentPlayer* player : m_pPlayers->GetPlayersList()) {
        if (!player || player->GetContainerId() <= 0 || !player->GetInGame())
            continue;
        CTournamentTableInfo* table = GetTournamentTable(player->GetContainerId());
        if (!table) {
            table = CreateTournamentTable(player->GetContainerId());
            AddTournamentTable(table);
        }
        table->AddPlayersList(player->GetRegistrationCode());
        table->AddPlayersNicknamesList(player->GetNickname());
    }
}
