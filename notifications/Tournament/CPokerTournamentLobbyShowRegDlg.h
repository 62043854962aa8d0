#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

// Asks a tournament lobby to open its registration dialog (id 286).
class CPokerTournamentLobbyShowRegDlg : public CPokerSharedNotification
{
public:
    static CPokerTournamentLobbyShowRegDlg* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerTournamentLobbyShowRegDlg(id, type, code);
    }
    static void Destruct(CPokerTournamentLobbyShowRegDlg* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerTournamentLobbyShowRegDlg"; }

protected:
    CPokerTournamentLobbyShowRegDlg(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
};
