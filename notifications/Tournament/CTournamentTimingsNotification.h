#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <cstdint>
#include <string>

// A tournament's countdowns in seconds for its table windows and its lobby
// (id 500).
class CTournamentTimingsNotification : public CPokerSharedNotification
{
public:
    static CTournamentTimingsNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                     unsigned long long code)
    {
        return new CTournamentTimingsNotification(id, type, code);
    }
    static void Destruct(CTournamentTimingsNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CTournamentTimingsNotification"; }

    int32_t GetUntilBreak() const { return m_iUntilBreak; }
    void SetUntilBreak(int32_t seconds) { m_iUntilBreak = seconds; }
    int32_t GetUntilStakeChange() const { return m_iUntilStakeChange; }
    void SetUntilStakeChange(int32_t seconds) { m_iUntilStakeChange = seconds; }
    int32_t GetUntilAddon() const { return m_iUntilAddon; }
    void SetUntilAddon(int32_t seconds) { m_iUntilAddon = seconds; }
    int32_t GetNextBreakDuration() const { return m_iNextBreakDuration; }
    void SetNextBreakDuration(int32_t seconds) { m_iNextBreakDuration = seconds; }
    // True when the client's own ticking sent it, not a server message.
    bool GetTimerUpdate() const { return m_bTimerUpdate; }
    void SetTimerUpdate(bool timerUpdate) { m_bTimerUpdate = timerUpdate; }

protected:
    CTournamentTimingsNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    int32_t m_iUntilBreak = 0;
    int32_t m_iUntilStakeChange = 0;
    int32_t m_iUntilAddon = 0;
    int32_t m_iNextBreakDuration = 0;
    bool m_bTimerUpdate = false;
};
