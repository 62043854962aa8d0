#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include <string>

// Asks the central handler to open the lobby of a tournament (id 285).
class CPokerOpenTournamentLobbyNotification : public CPokerSharedNotification
{
public:
    static CPokerOpenTournamentLobbyNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerOpenTournamentLobbyNotification(id, type, code);
    }
    static void Destruct(CPokerOpenTournamentLobbyNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerOpenTournamentLobbyNotification"; }

    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    bool GetOpenRegistrationDialog() const { return m_bOpenRegistrationDialog; }
    void SetOpenRegistrationDialog(bool value) { m_bOpenRegistrationDialog = value; }
    bool GetOpenInfoDialog() const { return m_bOpenInfoDialog; }
    void SetOpenInfoDialog(bool value) { m_bOpenInfoDialog = value; }
    const std::string& GetClientTrackingID() const { return m_sClientTrackingID; }
    void SetClientTrackingID(const std::string& value) { m_sClientTrackingID = value; }

protected:
    CPokerOpenTournamentLobbyNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    long long m_llTournamentCode = -1;
    bool m_bOpenRegistrationDialog = false;
    bool m_bOpenInfoDialog = false;
    std::string m_sClientTrackingID;
};
