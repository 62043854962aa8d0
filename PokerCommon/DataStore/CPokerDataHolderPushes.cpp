// The lobby publisher's pushes of cash tables, tournaments and tournament
// players, and the player's own tournament entries.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerFactory.h"
#include "notifications/LobbyContainers/CPokerUpdateContainer.h"
#include "notifications/Tournament/CPokerUpdateTournamentPlayers.h"

#include "channel/registration_entry.pb.h"
#include "channel/tournament_entry.pb.h"
#include "channel/tournament_player_registrations_event.pb.h"
#include "publisher/cash_games_push.pb.h"
#include "publisher/cash_table.pb.h"
#include "publisher/tournament.pb.h"
#include "publisher/tournament_player.pb.h"
#include "publisher/tournament_players_push.pb.h"
#include "publisher/tournament_push.pb.h"

#include <mutex>

namespace gen = ::com::corvalde::poker::protocols::generated;

namespace {

constexpr int kLogCmn = 1;
constexpr int kLogInf = 4;
constexpr int kLogDbg = 8;
constexpr int kTokensScreenModule = 118;
constexpr int kGatheringState = 7;

} // namespace

void CPokerDataHolder::ParseCashGamesPush(const gen::CashGamesPush* push,
                                          const CPokerSharedPointer<CPokerUpdateContainer>& update)
{
    if (!push)
        return;
    for (const gen::CashTable& item : push->cash_tables_list()) {
        // One item at a time under the lock: a reader copying a row waits
        // for at most one table, never for the whole push.
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        const long long code = item.container_id();
        if (update)
            update->AddContainerList(code);
        CPokerSharedPointer<CCashTable> table = CreateTable(code);
        if (item.has_cash_grid())
            table->FillCashTableGridInfo(item.cash_grid());
        if (item.has_cash_side())
            table->FillCashTableSideInfo(item.cash_side());
        const CCashTableGridInfo* grid = table->GetCashTableGridInfo();
        if (!grid)
            continue;
        if (grid->IsSpeedMode())
            AddSpeedCashTable(table);
        else
            AddCashTable(table);
    }
}

void CPokerDataHolder::ParseTournamentsPush(const gen::TournamentPush* push,
                                            const CPokerSharedPointer<CPokerUpdateContainer>& update)
{
    if (!push)
        return;
    for (const gen::Tournament& item : push->tournaments_list()) {
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        const long long code = item.container_id();
        if (update)
            update->AddContainerList(code);
        CPokerSharedPointer<CTournament> tournament = GetTournament(code);
        if (!tournament)
            tournament = CreateTournament(code);
        if (item.has_tournament_grid())
            tournament->FillTournamentGridInfo(item.tournament_grid());
        if (item.has_tournament_side())
            tournament->FillTournamentSideInfo(item.tournament_side());
        if (item.has_tournament_lobby())
            tournament->FillTournamentLobbyInfo(item.tournament_lobby());
        if (const CTournamentGridInfo* grid = tournament->GetTournamentGridInfo()) {
            if (grid->GetSrjType() > 0)
                AddSRJTournament(tournament);
            else if (grid->GetStartType() != 0)
                AddScheduledTournament(tournament);
            else
                AddSnGTournament(tournament);
            if (grid->GetTournamentState() == kGatheringState) {
                for (long long registration : m_TournamentSelfRegistrations.GetTournamentRegistrationEntriesCodes(code)) {
                    ITournamentSelfEntry* entry = m_TournamentSelfRegistrations.GetTournamentSelfEntry(code, registration);
                    if (!entry)
                        continue;
                    entry->SetInGame(true);
                    entry->SetDroppedOut(false);
                    Log(kLogCmn, kLogDbg,
                        "%s [DIR-158519] Unmark self entry %lld as dropped out, because the tournament is gathering!\n",
                        "ParseTournamentsPush", registration);
                }
            }
        }
        UpdateSelfTournament(code);
    }
}

bool CPokerDataHolder::UpdateSelfTournament(long long code)
{
    SSelfTournament& self = m_mapSelfTournaments[code];
    CPokerSharedPointer<CTournament> tournament = GetTournament(code);
    const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
    const CTournamentSideInfo* side = tournament ? tournament->GetTournamentSideInfo() : nullptr;
    if (grid && side) {
        self.m_bRegistering = grid->IsRegistering();
        if (grid->GetMultipleEntry())
            self.m_iRemainingEntries = side->GetMaxMultiEntriesAllowCount() - self.m_iRegisteredEntriesCount;
        else if (grid->GetReEntry())
            self.m_iRemainingEntries = side->GetMaxReEntriesAllowCount() - self.m_iRegisteredEntriesCount + 1;
    }
    return true;
}

bool CPokerDataHolder::SelfTournamentRegistrationUpdate(long long code, bool registered, long long registrationCode,
                                                        bool unregDisallowed)
{
    SSelfTournament& self = m_mapSelfTournaments[code];
    if (registered) {
        if (self.m_setRegisteredEntries.insert(registrationCode).second)
            ++self.m_iRegisteredEntriesCount;
    } else {
        if (self.m_setRegisteredEntries.erase(registrationCode))
            --self.m_iRegisteredEntriesCount;
        unregDisallowed = false;
    }
    self.m_bUnregDisallowed = unregDisallowed;
    return true;
}

bool CPokerDataHolder::SelfTournamentInGameUpdate(long long code, long long registrationCode, bool inGame)
{
    SSelfTournament& self = m_mapSelfTournaments[code];
    if (inGame)
        self.m_setInGameEntries.insert(registrationCode);
    else
        self.m_setInGameEntries.erase(registrationCode);
    return true;
}

bool CPokerDataHolder::GetSelfTournament(long long code, SSelfTournament& out) const
{
    const auto it = m_mapSelfTournaments.find(code);
    if (it == m_mapSelfTournaments.end())
        return false;
    out = it->second;
    return true;
}

bool CPokerDataHolder::ParseTournamentPlayerRegistrationsEvent(const gen::TournamentPlayerRegistrationsEvent* event,
                                                               int selectedMainModule)
{
    if (!event)
        return false;
    bool lookoutDue = false;
    for (const gen::TournamentEntry& tournamentEntry : event->tournaments()) {
        if (!tournamentEntry.has_code() || tournamentEntry.registrations_size() == 0)
            continue;
        const long long code = tournamentEntry.code();
        for (const gen::RegistrationEntry& registration : tournamentEntry.registrations()) {
            if (!registration.has_registration_code())
                continue;
            const long long registrationCode = registration.registration_code();
            ITournamentSelfEntry* entry = m_TournamentSelfRegistrations.GetTournamentSelfEntry(code, registrationCode);
            if (!entry)
                entry = m_TournamentSelfRegistrations.AddOrUpdateTournamentRegistration(
                    code, m_TournamentSelfRegistrations.CreateTournamentSelfRegistration(registrationCode));
            if (registration.has_currency_rate())
                entry->SetCurrencyRate(CProtoLayerFactory::BigDecToDouble(registration.currency_rate(), 0));
            if (registration.has_message())
                entry->SetSelfEntryMessage(registration.message());
            if (registration.has_registration_method())
                entry->SetSelfEntryRegMethod(int(registration.registration_method()));
            if (registration.has_satellite())
                entry->SetFromSatellite(registration.satellite());
            if (registration.has_auto_reg())
                entry->SetAutoReg(registration.auto_reg());
            if (registration.has_unreg_disallowed())
                entry->SetUnregDisallowed(registration.unreg_disallowed());
            SSelfTournament& self = m_mapSelfTournaments[code];
            if (self.m_setRegisteredEntries.insert(registrationCode).second)
                ++self.m_iRegisteredEntriesCount;
            self.m_bUnregDisallowed = entry->GetUnregDisallowed();
            if (selectedMainModule == kTokensScreenModule)
                lookoutDue = true;
        }
    }
    return lookoutDue;
}

void CPokerDataHolder::ParseTournamentPlayersPush(const gen::TournamentPlayersPush* push,
                                                  const CPokerSharedPointer<CPokerUpdateTournamentPlayers>& update)
{
    if (!push)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    Log(kLogCmn, kLogDbg, "%s : Function entry point! !\n", "ParseTournamentPlayersPush");
    const long long code = push->container_id();
    if (update)
        update->AddContainerList(code);
    CPokerSharedPointer<CTournament> tournament = GetTournament(code);
    if (!tournament)
        return;
    if (push->has_request_id() && IsRequestIdToClearTourPlayers(push->request_id())) {
        Log(kLogCmn, kLogInf, "%s [CLEAR TOURNAMENT PLAYERS]-- request id [%s] players are cleared\n",
            "ParseTournamentPlayersPush", push->request_id().c_str());
        RemoveRequestIdToClearTourPlayers(push->request_id());
        tournament->ClearTournamentPlayers();
    }
    bool seated = false;
    const std::string& nickname = GetNickname();
    for (const gen::TournamentPlayer& player : push->tournament_players_list()) {
        if (!player.has_container_id() || player.container_id() > 0)
            seated = true;
        tournament->FillTournamentPlayers(player);
        ITournamentSelfEntry* entry = m_TournamentSelfRegistrations.GetTournamentSelfEntry(code, player.registration_code());
        if (!player.has_nick_name() || !player.has_registration_code() || player.nick_name() != nickname)
            continue;
        const int action = player.has_action() ? player.action() : 0;
        if (action != 1) {
            if (!entry) {
                entry = m_TournamentSelfRegistrations.AddOrUpdateTournamentRegistration(
                    code, m_TournamentSelfRegistrations.CreateTournamentSelfRegistration(player.registration_code()));
                Log(kLogCmn, kLogDbg,
                    "%s : [DIR-158519] Created CTournamentSelfEntry for Tournament for tournament: %lld with "
                    "registration code: %lld",
                    "ParseTournamentPlayersPush", code, static_cast<long long>(player.registration_code()));
            }
            if (player.has_in_game() && entry)
                entry->SetInGame(player.in_game());
        } else if (entry) {
            m_TournamentSelfRegistrations.RemoveTournamentSelfEntry(code, player.registration_code());
        }
    }
    if (CTournamentPlayersInfo* players = tournament->GetTournamentPlayersInfo()) {
        if (push->has_max_stack()) {
            const long long amount = CProtoLayerFactory::BigDecToI64(push->max_stack(), 2);
            players->SetLargestStack(amount);
            if (update)
                update->SetLargestStack(amount);
        }
        if (push->has_min_stack()) {
            const long long amount = CProtoLayerFactory::BigDecToI64(push->min_stack(), 2);
            players->SetSmallestStack(amount);
            if (update)
                update->SetSmallestStack(amount);
        }
        if (push->has_average_stack()) {
            const long long amount = CProtoLayerFactory::BigDecToI64(push->average_stack(), 2);
            players->SetAverageStack(amount);
            if (update)
                update->SetAverageStack(amount);
        }
        if (push->has_show_icm_value())
            players->SetICMAmountActive(push->show_icm_value());
        if (push->has_hide_next_payout())
            players->SetHideNextPayout(push->hide_next_payout());
    }
    if (update)
        update->SetIsSelfPlayerPlaying(GetTournamentSelfPlayerActive(tournament));
    const CTournamentGridInfo* grid = tournament->GetTournamentGridInfo();
    tournament->SortPlayers(grid ? grid->GetTournamentGameType() : -1);
    tournament->UpdateTournamentTablesInfo(seated);
}
