// Missions, bingo and leaderboard subscriptions of table windows and of the
// whole client: promo tags per table, first notifications of a new window,
// delivery to the subscribers of a tag set, and the unsubscriptions at stop.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/Missions/CMissionsDataHolder.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "channel/subscribe_table_promo_request.pb.h"
#include "channel/unsubscribe_table_promo_request.pb.h"
#include "notifications/Leaderboards/CSendUnsubscribeLeaderboardsRequest.h"
#include "notifications/Promotions/CLobbyNotificationsUpdate.h"
#include "notifications/Promotions/CMissionsPromoDataNotification.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

const char* const kNotificationsOnKey = "lobby.notifications.turned.on";

bool NotificationsTurnedOn()
{
    return getPokerConfigInstance()->GetValueAsBool(kNotificationsOnKey, false);
}

enum class ETableMissionsKind { Table, SpeedRoom, Tournament };

// The promo tags of a table window and how it subscribes them: by its
// tournament, its fast-fold room or its own code. False when a record on
// the way is missing.
bool FindTableMissionTags(CPokerDataHolder& holder, long long tableCode, ETableMissionsKind& kind, long long& code,
                          std::vector<int>& tags)
{
    CPokerSharedPointer<CCashTable> table = holder.GetTable(tableCode);
    if (!table)
        return false;
    if (table->GetTournamentCode() >= 1) {
        code = table->GetTournamentCode();
        CPokerSharedPointer<CTournament> tournament = holder.GetTournament(code);
        const CTournamentGridInfo* grid = tournament ? tournament->GetTournamentGridInfo() : nullptr;
        if (!grid)
            return false;
        kind = ETableMissionsKind::Tournament;
        tags = grid->GetPromoTags();
        return true;
    }
    if (table->GetSpeedRoomCode() >= 1) {
        code = table->GetSpeedRoomCode();
        CPokerSharedPointer<CCashTable> room = holder.GetSpeedCashTable(code);
        const CCashTableGridInfo* grid = room ? room->GetCashTableGridInfo() : nullptr;
        if (!grid)
            return false;
        kind = ETableMissionsKind::SpeedRoom;
        tags = grid->GetPromoTags();
        return true;
    }
    const CCashTableGridInfo* grid = table->GetCashTableGridInfo();
    if (!grid)
        return false;
    code = tableCode;
    kind = ETableMissionsKind::Table;
    tags = grid->GetPromoTags();
    return true;
}

// The store's bookkeeping of one tag by the kind of subscriber.
using TTagSubscriptionOp = bool (CMissionsDataHolder::*)(int32_t, long long);

TTagSubscriptionOp AddOperation(ETableMissionsKind kind)
{
    switch (kind) {
    case ETableMissionsKind::Tournament:
        return &CMissionsDataHolder::AddTournamentTableSubscription;
    case ETableMissionsKind::SpeedRoom:
        return &CMissionsDataHolder::AddSpeedTableSubscription;
    case ETableMissionsKind::Table:
        break;
    }
    return &CMissionsDataHolder::AddTableSubscription;
}

TTagSubscriptionOp RemoveOperation(ETableMissionsKind kind)
{
    switch (kind) {
    case ETableMissionsKind::Tournament:
        return &CMissionsDataHolder::RemoveTournamentTableSubscription;
    case ETableMissionsKind::SpeedRoom:
        return &CMissionsDataHolder::RemoveSpeedTableSubscription;
    case ETableMissionsKind::Table:
        break;
    }
    return &CMissionsDataHolder::RemoveTableSubscription;
}

template <class TMessage>
bool SendTagsRequest(RIraviServerConnection* connection, int classId, const std::vector<int>& tags)
{
    if (tags.empty())
        return false;
    CPokerSharedPointer<CProtoLayerCommon> request(CProtoLayerCommon::CreateForClassId(classId));
    auto* message = request ? dynamic_cast<TMessage*>(request->GetCommonMsg()) : nullptr;
    if (!message)
        return false;
    for (int tag : tags)
        message->add_tags_ids(tag);
    return connection && connection->Send(request);
}

} // namespace

// ---- table windows' promo tags ----------------------------------------------

void CCommonHandler::ProcessMissionsTableSubscribeData(long long tableCode)
{
    CPDataHolder holder = GetDataHolder();
    ETableMissionsKind kind = ETableMissionsKind::Table;
    long long code = -1;
    std::vector<int> tags;
    if (!FindTableMissionTags(*holder, tableCode, kind, code, tags))
        return;

    CMissionsDataHolder& missions = holder->GetMissionDataHolder();
    std::vector<int> newTags;
    bool alreadySubscribed = false;
    const TTagSubscriptionOp add = AddOperation(kind);
    for (int tag : tags) {
        const bool added = (missions.*add)(tag, code);
        if (added)
            newTags.push_back(tag);
        else
            alreadySubscribed = true;
    }

    STableMissionNotificationsData data;
    GetMissionNotifications(tags, data);
    if (NotificationsTurnedOn()) {
        CPokerSharedPointer<CLobbyNotificationsUpdate> update = MakeTableMissionNotificationsUpdate(data);
        update->SetInitialTableUpdate(true);
        NotifyTable(update, tableCode);
    }

    const bool waitForServer = !newTags.empty();
    SendMissionsSubscribeTableTags(std::move(newTags));
    if (alreadySubscribed && !waitForServer) {
        // The missions are in the store already and no server answer will come.
        NotifyTable(CPokerSharedPointer<RIraviShareCommunication>(
                        CMissionsPromoDataNotification::Construct(EPN_MISSIONS_PROMO_DATA, EPM_UNKNOWN, 0)),
                    tableCode);
    }
}

void CCommonHandler::ProcessMissionsTableUnsubscribeData(long long tableCode)
{
    CPDataHolder holder = GetDataHolder();
    ETableMissionsKind kind = ETableMissionsKind::Table;
    long long code = -1;
    std::vector<int> tags;
    if (!FindTableMissionTags(*holder, tableCode, kind, code, tags))
        return;

    CMissionsDataHolder& missions = holder->GetMissionDataHolder();
    std::vector<int> freed;
    const TTagSubscriptionOp remove = RemoveOperation(kind);
    for (int tag : tags) {
        if ((missions.*remove)(tag, code))
            freed.push_back(tag);
    }
    SendMissionsUnsubscribeTableTags(std::move(freed));
}

void CCommonHandler::GetMissionNotifications(const std::vector<int>& promoTags, STableMissionNotificationsData& out)
{
    std::vector<SNotificationData> group;
    GetDataHolder()->GetNotificationsByType(NGT_MISSIONS, group);
    for (const SNotificationData& notification : group) {
        for (int tag : promoTags) {
            if (notification.m_setPromoTags.count(tag)) {
                out.m_vecNotifications.push_back(notification);
                out.m_vecChangedNotifications.push_back(notification);
                break;
            }
        }
    }
}

CPokerSharedPointer<CLobbyNotificationsUpdate> CCommonHandler::MakeTableMissionNotificationsUpdate(
    const STableMissionNotificationsData& data)
{
    CPokerSharedPointer<CLobbyNotificationsUpdate> update(
        CLobbyNotificationsUpdate::Construct(EPN_LOBBY_NOTIFICATIONS_UPDATE, EPM_UNKNOWN, 0));
    update->SetNotifications({{NGT_MISSIONS, SNotificationGroupData{NGT_MISSIONS, data.m_vecNotifications}}});
    update->SetChangedNotifications(
        {{NGT_MISSIONS, SNotificationGroupData{NGT_MISSIONS, data.m_vecChangedNotifications}}});
    return update;
}

bool CCommonHandler::SendMissionsSubscribeTableTags(std::vector<int> tags)
{
    return SendTagsRequest<generated::SubscribeTablePromoRequest>(GetServerConnection(), 90019, tags);
}

bool CCommonHandler::SendMissionsUnsubscribeTableTags(std::vector<int> tags)
{
    return SendTagsRequest<generated::UnsubscribeTablePromoRequest>(GetServerConnection(), 90021, tags);
}

void CCommonHandler::SendMissionsTableNotification(const SMissionsTableSubscribeData& subscribers,
                                                   CPokerSharedPointer<RIraviShareCommunication> notification)
{
    for (long long code : subscribers.m_setTableCodes)
        NotifyTable(notification, code);
    for (long long code : subscribers.m_setSpeedRoomCodes)
        NotifySpeedTable(notification, code);
    // Queued to every table window of the tournament; an unknown tournament is passed over.
    for (long long code : subscribers.m_setTournamentCodes)
        NotifyTournamentTable(notification, code);
    if (subscribers.m_bLobby)
        NotifyMainLobby(notification);
}

void CCommonHandler::SendMissionsNotificationUpdateToTables(
    const std::map<ENotificationGroupType, SNotificationGroupData>& all,
    const std::map<ENotificationGroupType, SNotificationGroupData>& changed)
{
    if (!NotificationsTurnedOn())
        return;
    const auto missionsOf = [](const std::map<ENotificationGroupType, SNotificationGroupData>& groups) {
        const auto it = groups.find(NGT_MISSIONS);
        return it == groups.end() ? std::vector<SNotificationData>() : it->second.m_vecNotifications;
    };
    const std::vector<SNotificationData> allList = missionsOf(all);
    const std::vector<SNotificationData> changedList = missionsOf(changed);

    CPDataHolder holder = GetDataHolder();
    CMissionsDataHolder& missions = holder->GetMissionDataHolder();
    std::map<long long, STableMissionNotificationsData> tables;
    std::map<long long, STableMissionNotificationsData> rooms;
    std::map<long long, STableMissionNotificationsData> tournaments;
    const auto spread = [&](const std::vector<SNotificationData>& list,
                            std::vector<SNotificationData> STableMissionNotificationsData::*target) {
        for (const SNotificationData& notification : list) {
            for (int tag : notification.m_setPromoTags) {
                SMissionsTableSubscribeData subscribers;
                if (!missions.GetSubscribedDataByTag(tag, subscribers))
                    continue;
                for (long long code : subscribers.m_setTableCodes)
                    (tables[code].*target).push_back(notification);
                for (long long code : subscribers.m_setSpeedRoomCodes)
                    (rooms[code].*target).push_back(notification);
                for (long long code : subscribers.m_setTournamentCodes)
                    (tournaments[code].*target).push_back(notification);
            }
        }
    };
    spread(allList, &STableMissionNotificationsData::m_vecNotifications);
    spread(changedList, &STableMissionNotificationsData::m_vecChangedNotifications);

    for (const auto& [code, data] : tables)
        NotifyTable(MakeTableMissionNotificationsUpdate(data), code);
    for (const auto& [code, data] : rooms)
        NotifySpeedTable(MakeTableMissionNotificationsUpdate(data), code);
    for (const auto& [code, data] : tournaments)
        NotifyTournamentTable(MakeTableMissionNotificationsUpdate(data), code);
}

// ---- loyalty missions --------------------------------------------------------

void CCommonHandler::ProcessLoyaltyMissionsSubscribe()
{
    CPDataHolder holder = GetDataHolder();
    const std::vector<int32_t>& tags = holder->GetMissionDataHolder().GetLoyaltyMissionsPromoTags();
    if (tags.empty()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: No loyalty promo tags to subscribe\n",
            "ProcessLoyaltyMissionsSubscribe");
        return;
    }
    SendMissionsSubscribeTableTags(std::vector<int>(tags.begin(), tags.end()));
}

void CCommonHandler::ProcessLoyaltyMissionsUnsubscribe()
{
    CPDataHolder holder = GetDataHolder();
    const std::vector<int32_t>& tags = holder->GetMissionDataHolder().GetLoyaltyMissionsPromoTags();
    if (tags.empty()) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: No loyalty promo tags to unsubscribe\n",
            "ProcessLoyaltyMissionsUnsubscribe");
        return;
    }
    SendMissionsUnsubscribeTableTags(std::vector<int>(tags.begin(), tags.end()));
}

// ---- poker bingo ---------------------------------------------------------------

void CCommonHandler::SendPokerBingoNotificationUpdateToTables(
    const std::map<ENotificationGroupType, SNotificationGroupData>& all,
    const std::map<ENotificationGroupType, SNotificationGroupData>& changed, bool initialTableUpdate)
{
    if (!NotificationsTurnedOn())
        return;
    const auto bingoOf = [](const std::map<ENotificationGroupType, SNotificationGroupData>& groups) {
        TNotificationGroups only;
        const auto it = groups.find(NGT_BINGO);
        if (it != groups.end())
            only.emplace(NGT_BINGO, it->second);
        return only;
    };
    CPokerSharedPointer<CLobbyNotificationsUpdate> update(
        CLobbyNotificationsUpdate::Construct(EPN_LOBBY_NOTIFICATIONS_UPDATE, EPM_UNKNOWN, 0));
    update->SetNotifications(bingoOf(all));
    update->SetChangedNotifications(bingoOf(changed));
    update->SetInitialTableUpdate(initialTableUpdate);
    NotifyAllTables(update);
}

void CCommonHandler::SendInitialBingoNotificationUpdateToTables()
{
    std::vector<SNotificationData> bingo;
    {
        CPDataHolder holder = GetDataHolder();
        holder->GetNotificationsByType(NGT_BINGO, bingo);
    }
    if (bingo.empty())
        return;
    const TNotificationGroups groups{{NGT_BINGO, SNotificationGroupData{NGT_BINGO, bingo}}};
    SendPokerBingoNotificationUpdateToTables(groups, groups, true);
}

// ---- leaderboards ----------------------------------------------------------------

void CCommonHandler::ProcessLeaderboardsUnsubscribe()
{
    CPDataHolder holder = GetDataHolder();
    const std::map<long long, SLeaderboardSubscriptionInfo> subscriptions = holder->GetLeaderboardSubscription();
    if (subscriptions.empty())
        return;
    CPokerSharedPointer<CSendUnsubscribeLeaderboardsRequest> request(
        CSendUnsubscribeLeaderboardsRequest::Construct(EPM_UNKNOWN, 0));
    request->SetLeaderboardsUnsubscriptions(subscriptions);
    SendUnsubscribeLeaderboardsRequest(request);
}

