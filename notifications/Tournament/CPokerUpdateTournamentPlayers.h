#pragma once

#include <string>

#include "notifications/LobbyContainers/CPokerUpdateContainer.h"

// A tournament's players list changed: its stack figures (hundredths) and
// whether the player plays in it.
class CPokerUpdateTournamentPlayers : public CPokerUpdateContainer
{
public:
    static constexpr EPokerNotifications kId = EPokerNotifications(102);

    CPokerUpdateTournamentPlayers() : CPokerUpdateContainer(kId) {}

    std::string GetNotificationIDStr() const override { return "CPokerUpdateTournamentPlayers"; }

    long long GetLargestStack() const { return m_llLargestStack; }
    void SetLargestStack(long long amount) { m_llLargestStack = amount; }
    long long GetSmallestStack() const { return m_llSmallestStack; }
    void SetSmallestStack(long long amount) { m_llSmallestStack = amount; }
    long long GetAverageStack() const { return m_llAverageStack; }
    void SetAverageStack(long long amount) { m_llAverageStack = amount; }
    bool GetIsSelfPlayerPlaying() const { return m_bSelfPlayerPlaying; }
    void SetIsSelfPlayerPlaying(bool playing) { m_bSelfPlayerPlaying = playing; }

private:
    long long m_llLargestStack = 0;
    long long m_llSmallestStack = 0;
    long long m_llAverageStack = 0;
    bool m_bSelfPlayerPlaying = false;
};
