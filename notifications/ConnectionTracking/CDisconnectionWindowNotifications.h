#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>

// The disconnection window's restart choice: whether it offers a restart of
// the client and whether it restarts by itself.
class CDisconnectionWindowRestartNotification : public CPokerSharedNotification
{
public:
    CDisconnectionWindowRestartNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }
    bool GetAddRestart() const { return m_bAddRestart; }
    void SetAddRestart(bool value) { m_bAddRestart = value; }
    bool GetAutoRestart() const { return m_bAutoRestart; }
    void SetAutoRestart(bool value) { m_bAutoRestart = value; }

private:
    bool m_bAddRestart = false;
    bool m_bAutoRestart = false;
};

// Shows the disconnection window (id 109).
class CCreateDisconnectionWindowNotification : public CDisconnectionWindowRestartNotification
{
public:
    static constexpr EPokerNotifications kId = EPokerNotifications(109);
    CCreateDisconnectionWindowNotification() : CDisconnectionWindowRestartNotification(kId, EPokerModules(-1), 0) {}
    std::string GetNotificationIDStr() const override { return "CCreateDisconnectionWindowNotification"; }
};

// Changes the restart choice of a shown disconnection window (id 111).
class CUpdateDisconnectionWindowNotification : public CDisconnectionWindowRestartNotification
{
public:
    static constexpr EPokerNotifications kId = EPokerNotifications(111);
    CUpdateDisconnectionWindowNotification() : CDisconnectionWindowRestartNotification(kId, EPokerModules(-1), 0) {}
    std::string GetNotificationIDStr() const override { return "CUpdateDisconnectionWindowNotification"; }
};
