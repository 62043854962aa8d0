#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>

// Everything a new tournament lobby needs before its first request (id 284), delivered synchronously before its create notification.
class CPrecreateTournamentLobbyNotification : public CPokerSharedNotification
{
public:
    static CPrecreateTournamentLobbyNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPrecreateTournamentLobbyNotification(id, type, code);
    }
    static void Destruct(CPrecreateTournamentLobbyNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPrecreateTournamentLobbyNotification"; }

    const std::string& GetClientTrackingID() const { return m_sClientTrackingID; }
    void SetClientTrackingID(const std::string& value) { m_sClientTrackingID = value; }
    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    int GetTournamentType() const { return m_iTournamentType; }
    void SetTournamentType(int value) { m_iTournamentType = value; }
    const std::string& GetTournamentName() const { return m_sTournamentName; }
    void SetTournamentName(const std::string& value) { m_sTournamentName = value; }
    int GetTournamentState() const { return m_iTournamentState; }
    void SetTournamentState(int value) { m_iTournamentState = value; }

protected:
    CPrecreateTournamentLobbyNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sClientTrackingID;
    long long m_llTournamentCode = -1;
    int m_iTournamentType = 0;
    std::string m_sTournamentName;
    int m_iTournamentState = -1;
};
