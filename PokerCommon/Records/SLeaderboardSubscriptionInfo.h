#pragma once

// Who listens to one leaderboard: the lobby's own tab, and the number of
// table windows (counted while the table flag is set).
struct SLeaderboardSubscriptionInfo
{
    bool m_bLobbyTab = false;
    bool m_bTable = false;
    int m_iCount = 0;
};
