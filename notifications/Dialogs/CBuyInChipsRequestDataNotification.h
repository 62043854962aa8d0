#pragma once

#include <string>

#include "PokerCommon/Core/CPokerSharedNotification.h"

// The buy-in the player chose in the buy chips dialog (411), delivered by the
// dialog manager to the table window, which asks the server for it.
class CBuyInChipsRequestDataNotification : public CPokerSharedNotification
{
public:
    static CBuyInChipsRequestDataNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                         unsigned long long code)
    {
        return new CBuyInChipsRequestDataNotification(id, type, code);
    }
    static void Destruct(CBuyInChipsRequestDataNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CBuyInChipsRequestDataNotification"; }

    // Chips in minor units (hundredths).
    long long GetChips() const { return m_llChips; }
    void SetChips(long long chips) { m_llChips = chips; }
    int GetBetType() const { return m_iBetType; }
    void SetBetType(int value) { m_iBetType = value; }
    int GetGameType() const { return m_iGameType; }
    void SetGameType(int value) { m_iGameType = value; }
    const std::string& GetQuickJoinFilter() const { return m_sFilter; }
    void SetQuickJoinFilter(const std::string& value) { m_sFilter = value; }
    const std::string& GetTrackingId() const { return m_sTrackingId; }
    void SetTrackingId(const std::string& value) { m_sTrackingId = value; }
    const std::string& GetPassword() const { return m_sPassword; }
    void SetPassword(const std::string& value) { m_sPassword = value; }
    const std::string& GetRequestId() const { return m_sRequestId; }
    void SetRequestId(const std::string& value) { m_sRequestId = value; }
    bool GetIsFunTable() const { return m_bFunTable; }
    void SetIsFunTable(bool value) { m_bFunTable = value; }
    int GetTablesCount() const { return m_iTablesCount; }
    void SetTablesCount(int value) { m_iTablesCount = value; }
    bool GetSaveBuyIn() const { return m_bSaveBuyIn; }
    void SetSaveBuyIn(bool value) { m_bSaveBuyIn = value; }
    // Not positive: no ticket.
    long long GetTicketId() const { return m_llTicketId; }
    void SetTicketId(long long value) { m_llTicketId = value; }

protected:
    CBuyInChipsRequestDataNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    long long m_llChips = 0;
    int m_iBetType = 0;
    int m_iGameType = 0;
    std::string m_sFilter;
    std::string m_sTrackingId;
    std::string m_sPassword;
    std::string m_sRequestId;
    bool m_bFunTable = false;
    int m_iTablesCount = 0;
    bool m_bSaveBuyIn = false;
    long long m_llTicketId = -1;
};
