// Pre-filling new tournament lobbies, opening a tournament lobby by code and
// the lookups of a tournament's records in the data store.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Logging/Log.h"
#include "notifications/Tournament/CPokerOpenTournamentLobbyNotification.h"
#include "notifications/Tournament/CPokerTournamentLobbyShowRegDlg.h"
#include "notifications/Tournament/CPrecreateTournamentLobbyNotification.h"

CPokerSharedPointer<CTournament> CCommonHandler::GetTournamentInfoFromDataHolder(int, long long code)
{
    return GetDataHolder()->GetTournament(code);
}

void CCommonHandler::PrecreateTournament(EPokerModules type, long long code, const std::string& clientTrackingId)
{
    CPokerSharedPointer<CPrecreateTournamentLobbyNotification> precreate(
        CPrecreateTournamentLobbyNotification::Construct(EPN_PRECREATE_TOURNAMENT_LOBBY, EPM_UNKNOWN, 0));
    precreate->SetClientTrackingID(clientTrackingId);
    {
        CPDataHolder holder = GetDataHolder();
        precreate->SetTournamentCode(code);
        CPokerSharedPointer<CTournament> tournament = holder->GetTournament(code);
        if (const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr) {
            precreate->SetTournamentType(grid->GetStartDate() == 0 ? 3 : 2);
            precreate->SetTournamentName(grid->GetTournamentName(std::string()));
            int state = grid->GetTournamentState();
            if (state == 2 && grid->GetLateRegistration() && grid->GetLateRegistrationStatus())
                state = 100;
            precreate->SetTournamentState(state);
        }
    }
    // Unlike a table, the lobby gets it after the lock is released.
    NotifyModule(precreate, type, code, false);
}

bool CCommonHandler::OpenTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type)
{
    auto* open = dynamic_cast<CPokerOpenTournamentLobbyNotification*>(p.get());
    if (!open)
        return false;
    const long long code = open->GetTournamentCode();
    CPokerSharedPointer<CTournament> tournament = GetTournamentInfoFromDataHolder(-1, code);
    if (tournament && tournament->GetTournamentGridInfo()) {
        CreateModule(type, code, 0, 0, open->GetClientTrackingID());
        if (open->GetOpenRegistrationDialog())
            NotifyTournamentLobby(CPokerSharedPointer<RIraviShareCommunication>(CPokerTournamentLobbyShowRegDlg::Construct(
                                      EPN_TOURNAMENT_LOBBY_SHOW_REG_DLG, EPM_UNKNOWN, 0)),
                                  code);
        return true;
    }
    bool pending = false;
    {
        CPDataHolder holder = GetDataHolder();
        pending = holder->HasJoinTournament(code);
        if (!pending)
            holder->AddJoinTournament(code, open->GetOpenRegistrationDialog());
    }
    // While a join is pending, further requests for the code send nothing.
    if (!pending)
        SendGetContainersRequest({code}, 3, 2, GetNextRequestId(), open->GetClientTrackingID());
    return true;
}

bool CCommonHandler::ProcessGetAndOpenTournamentLobby(CPokerSharedPointer<RIraviShareCommunication> p)
{
    return OpenTournamentLobby(p, EPM_TOURNAMENT_LOBBY);
}
