#pragma once

// The notifications with which the server connection reports the link to the
// central handler: 69 link up, 70 link down, 71 socket diagnostics.

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Protocol/Connection/SSocketDebugInfo.h"

constexpr EPokerNotifications kSocketHandleConnectedNotificationId = EPokerNotifications(69);
constexpr EPokerNotifications kSocketHandleDisconnectedNotificationId = EPokerNotifications(70);
constexpr EPokerNotifications kSocketHandleDebugNotificationId = EPokerNotifications(71);

class CSocketHandleConnectedNotification : public CPokerSharedNotification
{
public:
    static CSocketHandleConnectedNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                         unsigned long long code)
    {
        return new CSocketHandleConnectedNotification(id, type, code);
    }
    std::string GetNotificationIDStr() const override { return "CSocketHandleConnectedNotification"; }
    void SetConnectedToAnotherCasino(bool value) { m_bConnectedToAnotherCasino = value; }
    bool GetConnectedToAnotherCasino() const { return m_bConnectedToAnotherCasino; }
    void SetOpenSocketSequence(int value) { m_iOpenSocketSequence = value; }
    int GetOpenSocketSequence() const { return m_iOpenSocketSequence; }

private:
    using CPokerSharedNotification::CPokerSharedNotification;
    bool m_bConnectedToAnotherCasino = false;
    int m_iOpenSocketSequence = 0;
};

class CSocketHandleDisconnectedNotification : public CPokerSharedNotification
{
public:
    static CSocketHandleDisconnectedNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                            unsigned long long code)
    {
        return new CSocketHandleDisconnectedNotification(id, type, code);
    }
    std::string GetNotificationIDStr() const override { return "CSocketHandleDisconnectedNotification"; }

private:
    using CPokerSharedNotification::CPokerSharedNotification;
};

class CSocketHandleDebugNotification : public CPokerSharedNotification
{
public:
    static CSocketHandleDebugNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                     unsigned long long code)
    {
        return new CSocketHandleDebugNotification(id, type, code);
    }
    std::string GetNotificationIDStr() const override { return "CSocketHandleDebugNotification"; }
    void SetDebugInfo(const SSocketDebugInfo& info) { m_info = info; }
    const SSocketDebugInfo& GetDebugInfo() const { return m_info; }

private:
    using CPokerSharedNotification::CPokerSharedNotification;
    SSocketDebugInfo m_info;
};
