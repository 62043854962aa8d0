#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Records/SNotificationData.h"

#include <string>

// Lobby notification groups for the lobby and the table windows (id 93):
// all current groups and the changed ones.
class CLobbyNotificationsUpdate : public CPokerSharedNotification
{
public:
    static CLobbyNotificationsUpdate* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CLobbyNotificationsUpdate(id, type, code);
    }
    static void Destruct(CLobbyNotificationsUpdate* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CLobbyNotificationsUpdate"; }

    const TNotificationGroups& GetNotifications() const { return m_mapNotifications; }
    void SetNotifications(const TNotificationGroups& groups) { m_mapNotifications = groups; }
    const TNotificationGroups& GetChangedNotifications() const { return m_mapChangedNotifications; }
    void SetChangedNotifications(const TNotificationGroups& groups) { m_mapChangedNotifications = groups; }
    // A table's first update after its window opened.
    bool GetInitialTableUpdate() const { return m_bInitialTableUpdate; }
    void SetInitialTableUpdate(bool initial) { m_bInitialTableUpdate = initial; }
    bool GetForceDeleteNotifications() const { return m_bForceDelete; }
    void SetForceDeleteNotifications(bool force) { m_bForceDelete = force; }

protected:
    CLobbyNotificationsUpdate(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    TNotificationGroups m_mapNotifications;
    TNotificationGroups m_mapChangedNotifications;
    bool m_bInitialTableUpdate = false;
    bool m_bForceDelete = false;
};
