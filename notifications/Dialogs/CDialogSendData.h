#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedSendData.h"

// Buy chips at a table (send-data 40): table, seat session, chips in
// hundredths, the ticket paying (not positive: none) and the tracking id.
class CSendBuyInChipsRequestNotification : public CPokerSharedSendData
{
public:
    CSendBuyInChipsRequestNotification(EPokerModules type, unsigned long long code)
        : CPokerSharedSendData(EPSD_BUY_CHIPS, type, code)
    {
    }
    std::string GetNotificationIDStr() const override { return "CSendBuyInChipsRequestNotification"; }

    long long GetTableCode() const { return m_llTableCode; }
    void SetTableCode(long long value) { m_llTableCode = value; }
    long long GetSessionCode() const { return m_llSessionCode; }
    void SetSessionCode(long long value) { m_llSessionCode = value; }
    long long GetChips() const { return m_llChips; }
    void SetChips(long long value) { m_llChips = value; }
    long long GetTicketId() const { return m_llTicketId; }
    void SetTicketId(long long value) { m_llTicketId = value; }
    void SetClientTrackingID(long long value) { m_llTrackingId = value; }
    long long GetClientTrackingID() const { return m_llTrackingId; }

private:
    long long m_llTableCode = 0;
    long long m_llSessionCode = 0;
    long long m_llChips = 0;
    long long m_llTicketId = 0;
    long long m_llTrackingId = 0;
};

// A tournament rebuy (send-data 50) or add-on (51) answer.
class CSendRebuyAddonAnswerRequest : public CPokerSharedSendData
{
public:
    CSendRebuyAddonAnswerRequest(EPokerSendData id, EPokerModules type, unsigned long long code)
        : CPokerSharedSendData(id, type, code)
    {
    }
    std::string GetNotificationIDStr() const override
    {
        return GetSendDataID() == EPSD_REBUY_ANSWER ? "CSendRebuyAnswerRequest" : "CSendAddonAnswerRequest";
    }

    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    long long GetRegistrationCode() const { return m_llRegistrationCode; }
    void SetRegistrationCode(long long value) { m_llRegistrationCode = value; }
    int GetAnswerType() const { return m_iAnswerType; }
    void SetAnswerType(int value) { m_iAnswerType = value; }

private:
    long long m_llTournamentCode = -1;
    long long m_llRegistrationCode = -1;
    int m_iAnswerType = -3;
};
