#pragma once

#include "PokerCommon/DataStore/Missions/SMissionsTableSubscribeData.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// The missions store: who in the client listens to which promo tag, and the
// lobby's and loyalty screens' promo tags. Lives inside the data store and
// is used only under its lock.
class CMissionsDataHolder
{
public:
    // Add: true when the tag was new (it must be subscribed at the server).
    bool AddTableSubscription(int32_t tag, long long tableCode);
    bool AddSpeedTableSubscription(int32_t tag, long long speedRoomCode);
    bool AddTournamentTableSubscription(int32_t tag, long long tournamentCode);
    bool AddLobbySubscription(int32_t tag);
    // Remove: true when the tag lost its last subscriber and was dropped
    // (it must be unsubscribed at the server).
    bool RemoveTableSubscription(int32_t tag, long long tableCode);
    bool RemoveSpeedTableSubscription(int32_t tag, long long speedRoomCode);
    bool RemoveTournamentTableSubscription(int32_t tag, long long tournamentCode);
    bool RemoveLobbySubscription(int32_t tag);

    // No subscriber left.
    static bool GetReadyToUnsubscribe(const SMissionsTableSubscribeData& data);
    // Copies the tag's entry; false (out untouched) when the tag has none.
    bool GetSubscribedDataByTag(int32_t tag, SMissionsTableSubscribeData& out) const;
    // Unites the subscribers of the tags into out.
    void GetSubscribedModulesByTags(const std::set<int32_t>& tags, SMissionsTableSubscribeData& out) const;

    bool GetWaitingForPromotions() const { return m_bWaitingForPromotions; }
    void SetWaitingForPromotions(bool waiting) { m_bWaitingForPromotions = waiting; }
    bool GetReceivedPromoTags() const { return m_bReceivedPromoTags; }
    void SetReceivedPromoTags(bool received) { m_bReceivedPromoTags = received; }

    const std::vector<int32_t>& GetMissionsLobbyPromoTags() const { return m_vecLobbyPromoTags; }
    void AddMissionsLobbyPromoTag(int32_t tag) { m_vecLobbyPromoTags.push_back(tag); }
    void ClearMissionsLobbyPromoTags() { m_vecLobbyPromoTags.clear(); }
    // Loyalty tags, in arrival order, duplicates kept; not in the per-tag bookkeeping.
    const std::vector<int32_t>& GetLoyaltyMissionsPromoTags() const { return m_vecLoyaltyPromoTags; }
    void AddLoyaltyMissionsPromoTag(int32_t tag) { m_vecLoyaltyPromoTags.push_back(tag); }

    // Forgets every subscription; the tag lists and the flags stay.
    void ClearMissionsOnLogOut();

private:
    enum class ESet { Table, SpeedRoom, Tournament };
    bool AddSubscription(int32_t tag, long long code, ESet which);
    bool RemoveSubscription(int32_t tag, long long code, ESet which);
    static std::set<long long>& SetOf(SMissionsTableSubscribeData& data, ESet which);
    bool ReleaseIfFree(std::map<int32_t, SMissionsTableSubscribeData>::iterator it);

    std::map<int32_t, SMissionsTableSubscribeData> m_mapSubscriptions;
    bool m_bWaitingForPromotions = false;
    bool m_bReceivedPromoTags = false;
    std::vector<int32_t> m_vecLobbyPromoTags;
    std::vector<int32_t> m_vecLoyaltyPromoTags;
};
