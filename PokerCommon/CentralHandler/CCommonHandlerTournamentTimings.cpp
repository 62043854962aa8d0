// The tournament countdowns the open windows show, pushed every tenth tick of
// the timing job and at once when the server sends fresh timings.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/DataStore/CCashTable.h"
#include "notifications/Tournament/CTournamentTimingsNotification.h"
#include "tournament/Model/CTournament.h"

#include <algorithm>
#include <set>
#include <cstdint>

namespace {

constexpr int kTicksBetweenPushes = 9;
constexpr int kTournamentTimingsNotification = 500;

int32_t NotBelowZero(long long seconds)
{
    return int32_t(std::clamp<long long>(seconds, 0, INT32_MAX));
}

} // namespace

void CCommonHandler::ProcessTournamentTimingUpdate(bool force)
{
    {
        CPDataHolder holder = GetDataHolder();
        const int counter = holder->GetTourTimingInterval();
        if (counter <= kTicksBetweenPushes && !force) {
            holder->SetTourTimingInterval(counter + 1);
            return;
        }
    }
    // A tournament shown in several windows has its add-on countdown run on
    // once per push, not once per window.
    std::set<long long> advanced;
    for (const TModuleKey& key : GetModuleKeys()) {
        CPokerSharedPointer<CTournament> tournament;
        {
            CPDataHolder holder = GetDataHolder();
            long long tournamentCode = 0;
            if (key.first == EPM_CASH_TABLE) {
                CPokerSharedPointer<CCashTable> table = holder->GetTable(key.second);
                tournamentCode = table ? table->GetTournamentCode() : 0;
            } else if (key.first == EPM_TOURNAMENT_LOBBY) {
                tournamentCode = key.second;
            }
            if (tournamentCode > 0)
                tournament = holder->GetTournament(tournamentCode);
        }
        if (!tournament)
            continue;
        if (CPokerSharedPointer<RIraviObject> module = GetModule(key.first, key.second))
            UpdateTournamentTimings(tournament, module, advanced.insert(tournament->GetTournamentCode()).second);
    }
    CPDataHolder holder = GetDataHolder();
    holder->SetTourTimingInterval(0);
}

void CCommonHandler::UpdateTournamentTimings(CPokerSharedPointer<CTournament> tournament,
                                             CPokerSharedPointer<RIraviObject> module, bool advanceAddon)
{
    if (!tournament || !module)
        return;
    CPokerSharedPointer<CTournamentTimingsNotification> timings(CTournamentTimingsNotification::Construct(
        EPokerNotifications(kTournamentTimingsNotification), EPokerModules(0), 0));
    {
        CPDataHolder holder = GetDataHolder();
        CTournamentTimesInfo* times = tournament->GetTournamentTimesInfo();
        if (!times)
            return;
        // Only the add-on countdown runs on between the server's timings.
        const int counter = advanceAddon ? holder->GetTourTimingInterval() : 0;
        times->SetUntilBreakTime(NotBelowZero(times->GetUntilBreakTime()));
        times->SetNextStakeChangeTime(NotBelowZero(times->GetNextStakeChangeTime()));
        times->SetUntilAddonTime(NotBelowZero(times->GetUntilAddonTime() - counter));
        timings->SetUntilBreak(int32_t(times->GetUntilBreakTime()));
        timings->SetUntilStakeChange(int32_t(times->GetNextStakeChangeTime()));
        timings->SetUntilAddon(int32_t(times->GetUntilAddonTime()));
        timings->SetNextBreakDuration(int32_t(times->GetNextBreakDuration()));
        timings->SetTimerUpdate(true);
    }
    NotifyModule(CPokerSharedPointer<RIraviShareCommunication>(timings), module, true);
}
