#pragma once

#include "notifications/LobbyContainers/EContainerType.h"

#include <map>
#include <string>
#include <vector>

// One game of a lobby list: the table, room or tournament code, its common
// group and the kind of container it sits in.
struct SGamesData
{
    long long m_llCode = -1;
    long long m_llCommonGroup = -1;
    EContainerType m_eContainerType = ECT_LOBBY_CONTAINERS;
    bool m_bExcludeSittingContainers = false;
};

// The player's favourite games, in the order they were added.
class CFavoritesData
{
public:
    const std::vector<SGamesData>& GetFavoriteGames() const { return m_vecGames; }
    // Appends without looking for duplicates, as the server's list may hold them.
    void AddFavoritesGames(long long code, long long group, EContainerType type)
    {
        SGamesData game;
        game.m_llCode = code;
        game.m_llCommonGroup = group;
        game.m_eContainerType = type;
        m_vecGames.push_back(game);
    }
    // Removes the first favourite of that group and container kind.
    bool RemoveFavoritesGames(long long group, EContainerType type)
    {
        for (auto it = m_vecGames.begin(); it != m_vecGames.end(); ++it) {
            if (it->m_llCommonGroup == group && it->m_eContainerType == type) {
                m_vecGames.erase(it);
                return true;
            }
        }
        return false;
    }
    void ClearFavorites() { m_vecGames.clear(); }

    // Add and remove requests in flight, by client request id, so that an
    // answer is matched to its game.
    void AddRemoveFavouritesRequestId(const std::string& requestId, long long code, long long group,
                                      EContainerType type)
    {
        SGamesData& game = m_mapRequests[requestId];
        game.m_llCode = code;
        game.m_llCommonGroup = group;
        game.m_eContainerType = type;
    }
    bool GetAddRemoveFavouritesGame(const std::string& requestId, SGamesData& out) const
    {
        const auto it = m_mapRequests.find(requestId);
        if (it == m_mapRequests.end())
            return false;
        out = it->second;
        return true;
    }
    bool DeleteRemoveFavouritesRequestId(const std::string& requestId) { return m_mapRequests.erase(requestId) > 0; }

private:
    std::vector<SGamesData> m_vecGames;
    std::map<std::string, SGamesData> m_mapRequests;
};
