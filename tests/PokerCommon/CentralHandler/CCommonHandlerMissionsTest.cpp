// Missions promo tags of table windows (subscribed at a real TLS peer on
// loopback), their first notifications, delivery to a tag's subscribers and
// the bingo group for tables.
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/DataStore/CServerConfig.h"
#include "PokerCommon/Protocol/Socket/CSocket.h"
#include "channel/subscribe_table_promo_request.pb.h"
#include "channel/unsubscribe_table_promo_request.pb.h"
#include "notifications/Promotions/CLobbyNotificationsUpdate.h"
#include "notifications/Promotions/CMissionsPromoDataNotification.h"
#include "tests/PokerCommon/CentralHandler/CTestTopModule.h"
#include "tests/PokerCommon/CentralHandler/PeerHandlerFixture.h"
#include "tests/support/CTestGameServer.h"
#include "tests/support/TestWait.h"
#include "tournament/Model/CTournament.h"
#include "tournament/Model/CTournamentGridInfo.h"

#include <algorithm>
#include <map>
#include <memory>

namespace generated = com::corvalde::poker::protocols::generated;

namespace {

const char* const kNotificationsOn = "lobby.notifications.turned.on";

SNotificationData Notification(long long identifier, std::set<int32_t> tags, ENotificationGroupType group)
{
    SNotificationData data;
    data.m_eGroupType = group;
    data.m_llIdentifier = identifier;
    data.m_setPromoTags = std::move(tags);
    return data;
}

std::vector<long long> Identifiers(const std::vector<SNotificationData>& list)
{
    std::vector<long long> ids;
    for (const SNotificationData& data : list)
        ids.push_back(data.m_llIdentifier);
    return ids;
}

class MissionsTest : public CPeerHandlerFixture
{
protected:
    void SetUp() override
    {
        CPeerHandlerFixture::SetUp();
        UseRecordingModuleFactory();
        m_pHandler->GetDataHolder()->SetMaxTablesCount(10);
        m_pHandler->SetDestroyModuleIntervalMs(20);
        m_pHandler->SetDestroyWaitStepMs(10);
    }
    void TearDown() override
    {
        getPokerConfigInstance()->SetCustomNodeAttribute(kNotificationsOn, "false");
        CPeerHandlerFixture::TearDown();
    }

    // A table record; with tags it has a grid record listing them.
    CPokerSharedPointer<CCashTable> MakeTable(long long code, const std::vector<int>* tags)
    {
        CPokerSharedPointer<CCashTable> table(new CCashTable);
        table->SetTableCode(code);
        if (tags) {
            auto grid = std::make_unique<CCashTableGridInfo>();
            grid->SetPromoTags(*tags);
            table->SetCashTableGridInfo(std::move(grid));
        }
        return table;
    }
    void AddTable(long long code, const std::vector<int>* tags) { m_pHandler->GetDataHolder()->SetTable(code, MakeTable(code, tags)); }
    void StoreGroup(ENotificationGroupType group, const std::vector<SNotificationData>& list)
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        TNotificationGroups groups = holder->GetNotifications();
        groups[group] = SNotificationGroupData{group, list};
        holder->SetNotifications(groups);
    }
    // Payloads of the tag requests the peer received, in order.
    std::vector<std::pair<int, std::vector<int>>> TagRequests()
    {
        std::vector<std::pair<int, std::vector<int>>> requests;
        for (const SReceivedFrame& frame : server.Frames()) {
            if (frame.classId == 90019) {
                generated::SubscribeTablePromoRequest request;
                EXPECT_TRUE(request.ParseFromArray(frame.payload.constData(), int(frame.payload.size())));
                EXPECT_FALSE(request.has_tag_id());
                requests.emplace_back(90019, std::vector<int>(request.tags_ids().begin(), request.tags_ids().end()));
            } else if (frame.classId == 90021) {
                generated::UnsubscribeTablePromoRequest request;
                EXPECT_TRUE(request.ParseFromArray(frame.payload.constData(), int(frame.payload.size())));
                EXPECT_FALSE(request.has_tag_id());
                requests.emplace_back(90021, std::vector<int>(request.tags_ids().begin(), request.tags_ids().end()));
            }
        }
        return requests;
    }
    // Every notification of the id that reached the module.
    template <class T>
    std::vector<T*> Received(CTestTopModule* module, EPokerNotifications id)
    {
        std::vector<T*> list;
        const std::vector<int> ids = module->Ids();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == int(id))
                list.push_back(dynamic_cast<T*>(module->At(i).get()));
        }
        return list;
    }
    static size_t IndexOf(const std::vector<int>& ids, int id)
    {
        return size_t(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }

};

} // namespace

TEST_F(MissionsTest, TwoCashTablesSharingATagSubscribeItOnceAndUnsubscribeItWithTheLastWindow)
{
    getPokerConfigInstance()->SetCustomNodeAttribute(kNotificationsOn, "true");
    ASSERT_TRUE(getPokerConfigInstance()->GetValueAsBool(kNotificationsOn, false));
    ASSERT_TRUE(StartConnected());
    const std::vector<int> tags{7};
    AddTable(71, &tags);
    AddTable(72, &tags);
    StoreGroup(NGT_MISSIONS, {Notification(1, {7}, NGT_MISSIONS), Notification(2, {8}, NGT_MISSIONS),
                              Notification(3, {3, 7}, NGT_MISSIONS)});

    m_pHandler->CreateModule(EPM_CASH_TABLE, 71);
    ASSERT_TRUE(WaitUntil([&] { return TagRequests().size() == 1; }));
    EXPECT_EQ(TagRequests()[0], (std::pair<int, std::vector<int>>{90019, {7}}));

    m_pHandler->CreateModule(EPM_CASH_TABLE, 72);
    CTestTopModule* first = Made(EPM_CASH_TABLE, 71);
    CTestTopModule* second = Made(EPM_CASH_TABLE, 72);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(WaitUntil([&] { return !Received<CMissionsPromoDataNotification>(second, EPN_MISSIONS_PROMO_DATA).empty(); }));

    // Both windows got their first update with the notifications of tag 7 only.
    for (CTestTopModule* table : {first, second}) {
        const auto updates = Received<CLobbyNotificationsUpdate>(table, EPN_LOBBY_NOTIFICATIONS_UPDATE);
        ASSERT_EQ(updates.size(), 1u);
        ASSERT_NE(updates[0], nullptr);
        EXPECT_TRUE(updates[0]->GetInitialTableUpdate());
        EXPECT_FALSE(updates[0]->GetForceDeleteNotifications());
        ASSERT_EQ(updates[0]->GetNotifications().size(), 1u);
        ASSERT_EQ(updates[0]->GetChangedNotifications().size(), 1u);
        const SNotificationGroupData& all = updates[0]->GetNotifications().at(NGT_MISSIONS);
        EXPECT_EQ(all.m_eGroupType, NGT_MISSIONS);
        EXPECT_EQ(Identifiers(all.m_vecNotifications), (std::vector<long long>{1, 3}));
        EXPECT_EQ(Identifiers(updates[0]->GetChangedNotifications().at(NGT_MISSIONS).m_vecNotifications),
                  (std::vector<long long>{1, 3}));
    }
    // Only the second window reads the stored missions at once, after its update.
    EXPECT_TRUE(Received<CMissionsPromoDataNotification>(first, EPN_MISSIONS_PROMO_DATA).empty());
    const std::vector<int> ids = second->Ids();
    EXPECT_LT(IndexOf(ids, EPN_LOBBY_NOTIFICATIONS_UPDATE), IndexOf(ids, EPN_MISSIONS_PROMO_DATA));
    EXPECT_TRUE(Received<CMissionsPromoDataNotification>(second, EPN_MISSIONS_PROMO_DATA)[0]->GetUpdateMissions().empty());

    m_pHandler->CloseModule(EPM_CASH_TABLE, 71);
    {
        SMissionsTableSubscribeData subscribers;
        ASSERT_TRUE(m_pHandler->GetDataHolder()->GetMissionDataHolder().GetSubscribedDataByTag(7, subscribers));
        EXPECT_EQ(subscribers.m_setTableCodes, (std::set<long long>{72}));
    }
    m_pHandler->CloseModule(EPM_CASH_TABLE, 72);
    ASSERT_TRUE(WaitUntil([&] { return TagRequests().size() == 2; }));
    // Nothing went out between the first subscription and the last unsubscription.
    EXPECT_EQ(TagRequests(), (std::vector<std::pair<int, std::vector<int>>>{{90019, {7}}, {90021, {7}}}));
    SMissionsTableSubscribeData none;
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetMissionDataHolder().GetSubscribedDataByTag(7, none));
}

TEST_F(MissionsTest, WithoutGridRecordOrAsWaitingListWindowNothingIsSubscribedOrSent)
{
    getPokerConfigInstance()->SetCustomNodeAttribute(kNotificationsOn, "true");
    ASSERT_TRUE(StartConnected());
    const std::vector<int> tags{7, 9};
    AddTable(81, nullptr);
    AddTable(82, &tags); // opened as a waiting-list window
    StoreGroup(NGT_MISSIONS, {Notification(1, {7}, NGT_MISSIONS)});

    m_pHandler->CreateModule(EPM_CASH_TABLE, 81);
    m_pHandler->CreateModule(EPM_FAST_FOLD_TABLE, 82);
    CTestTopModule* table = Made(EPM_CASH_TABLE, 81);
    CTestTopModule* waiting = Made(EPM_FAST_FOLD_TABLE, 82);
    ASSERT_TRUE(table && waiting);
    ASSERT_TRUE(table->WaitFor(4));
    ASSERT_TRUE(waiting->WaitFor(4));
    m_pHandler->CloseModule(EPM_CASH_TABLE, 81);
    PumpEvents(100);

    for (CTestTopModule* module : {table, waiting}) {
        EXPECT_TRUE(Received<CLobbyNotificationsUpdate>(module, EPN_LOBBY_NOTIFICATIONS_UPDATE).empty());
        EXPECT_TRUE(Received<CMissionsPromoDataNotification>(module, EPN_MISSIONS_PROMO_DATA).empty());
    }
    EXPECT_TRUE(TagRequests().empty());
    SMissionsTableSubscribeData none;
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetMissionDataHolder().GetSubscribedDataByTag(7, none));
}

TEST_F(MissionsTest, FastFoldAndTournamentTablesSubscribeByRoomAndTournamentAndSkipTheUpdateWhenTurnedOff)
{
    ASSERT_TRUE(StartConnected());
    const std::vector<int> roomTags{4, 5};
    const std::vector<int> tournamentTags{5, 6};
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->AddSpeedCashTable(MakeTable(500, &roomTags));
        CPokerSharedPointer<CCashTable> speed = MakeTable(91, nullptr);
        speed->SetSpeedRoomCode(500);
        holder->SetTable(91, speed);
        auto grid = std::make_unique<CTournamentGridInfo>();
        grid->SetPromoTags(tournamentTags);
        CPokerSharedPointer<CTournament> tournament(new CTournament());
        tournament->SetTournamentGridInfo(std::move(grid));
        holder->SetTournament(900, tournament);
        for (long long code : {92LL, 93LL}) {
            CPokerSharedPointer<CCashTable> table = MakeTable(code, nullptr);
            table->SetTournamentCode(900);
            holder->SetTable(code, table);
        }
    }

    m_pHandler->CreateModule(EPM_CASH_TABLE, 91);
    ASSERT_TRUE(WaitUntil([&] { return TagRequests().size() == 1; }));
    m_pHandler->CreateModule(EPM_CASH_TABLE, 92);
    ASSERT_TRUE(WaitUntil([&] { return TagRequests().size() == 2; }));
    m_pHandler->CreateModule(EPM_CASH_TABLE, 93); // same tournament: every tag known
    CTestTopModule* third = Made(EPM_CASH_TABLE, 93);
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !Received<CMissionsPromoDataNotification>(third, EPN_MISSIONS_PROMO_DATA).empty(); }));
    // Turned off: no first update, the subscriptions still happen.
    EXPECT_TRUE(Received<CLobbyNotificationsUpdate>(third, EPN_LOBBY_NOTIFICATIONS_UPDATE).empty());
    // Tag 5 was known but tag 6 new: the second window waits for the server's answer.
    EXPECT_TRUE(Received<CMissionsPromoDataNotification>(Made(EPM_CASH_TABLE, 92), EPN_MISSIONS_PROMO_DATA).empty());
    {
        CMissionsDataHolder& missions = m_pHandler->GetDataHolder()->GetMissionDataHolder();
        SMissionsTableSubscribeData tag5;
        ASSERT_TRUE(missions.GetSubscribedDataByTag(5, tag5));
        EXPECT_TRUE(tag5.m_setTableCodes.empty());
        EXPECT_EQ(tag5.m_setSpeedRoomCodes, (std::set<long long>{500}));
        EXPECT_EQ(tag5.m_setTournamentCodes, (std::set<long long>{900}));
    }
    // One window of the tournament closing drops the tournament for all of its windows.
    m_pHandler->CloseModule(EPM_CASH_TABLE, 92);
    ASSERT_TRUE(WaitUntil([&] { return TagRequests().size() == 3; }));
    m_pHandler->CloseModule(EPM_CASH_TABLE, 91);
    ASSERT_TRUE(WaitUntil([&] { return TagRequests().size() == 4; }));
    EXPECT_EQ(TagRequests(), (std::vector<std::pair<int, std::vector<int>>>{
                                 {90019, {4, 5}}, {90019, {6}}, {90021, {6}}, {90021, {4, 5}}}));
}

TEST_F(MissionsTest, TagSubscribersAreReachedByTableRoomTournamentAndLobby)
{
    InitiateAndSettle();
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        CPokerSharedPointer<CCashTable> speed = MakeTable(102, nullptr);
        speed->SetSpeedRoomCode(500);
        holder->SetTable(102, speed);
        CPokerSharedPointer<CCashTable> tournamentTable = MakeTable(103, nullptr);
        tournamentTable->SetTournamentCode(900);
        holder->SetTable(103, tournamentTable);
        holder->SetTable(104, MakeTable(104, nullptr));
        holder->SetTournament(900, CPokerSharedPointer<CTournament>(new CTournament()));
    }
    for (long long code : {101LL, 102LL, 103LL, 104LL})
        m_pHandler->CreateModule(EPM_CASH_TABLE, code);
    m_pHandler->CreateModule(EPM_LOBBY_WIDGET, 0);

    SMissionsTableSubscribeData subscribers;
    subscribers.m_setTableCodes = {101};
    subscribers.m_setSpeedRoomCodes = {500};
    subscribers.m_setTournamentCodes = {900, 901}; // 901 is unknown to the store
    subscribers.m_bLobby = true;
    CPokerSharedPointer<RIraviShareCommunication> promo(
        CMissionsPromoDataNotification::Construct(EPN_MISSIONS_PROMO_DATA, EPM_UNKNOWN, 0));
    m_pHandler->SendMissionsTableNotification(subscribers, promo);

    struct SCase
    {
        EPokerModules type;
        long long code;
        size_t expected;
    };
    const SCase cases[] = {{EPM_CASH_TABLE, 101, 1}, {EPM_CASH_TABLE, 102, 1}, {EPM_CASH_TABLE, 103, 1},
                           {EPM_CASH_TABLE, 104, 0}, {EPM_LOBBY_WIDGET, 0, 1}};
    for (const SCase& c : cases) {
        CTestTopModule* module = Made(c.type, c.code);
        ASSERT_NE(module, nullptr);
        if (c.expected)
            EXPECT_TRUE(WaitUntil([&] { return !Received<CMissionsPromoDataNotification>(module, EPN_MISSIONS_PROMO_DATA).empty(); }))
                << c.code;
    }
    PumpEvents(50);
    for (const SCase& c : cases) {
        const auto got = Received<CMissionsPromoDataNotification>(Made(c.type, c.code), EPN_MISSIONS_PROMO_DATA);
        EXPECT_EQ(got.size(), c.expected) << c.code;
        // The same shared notification for every receiver.
        for (auto* p : got)
            EXPECT_EQ(p, promo.get());
    }
}

TEST_F(MissionsTest, ChangedMissionNotificationsReachEachSubscribedTableOncePerTag)
{
    getPokerConfigInstance()->SetCustomNodeAttribute(kNotificationsOn, "true");
    InitiateAndSettle();
    const std::vector<int> tags{7, 8};
    const std::vector<int> tag7{7};
    AddTable(111, &tags);
    AddTable(112, &tag7);
    AddTable(113, nullptr);
    for (long long code : {111LL, 112LL, 113LL})
        m_pHandler->CreateModule(EPM_CASH_TABLE, code);
    CTestTopModule* both = Made(EPM_CASH_TABLE, 111);
    CTestTopModule* one = Made(EPM_CASH_TABLE, 112);
    CTestTopModule* none = Made(EPM_CASH_TABLE, 113);
    ASSERT_TRUE(both && one && none);
    ASSERT_TRUE(WaitUntil([&] { return Received<CLobbyNotificationsUpdate>(one, EPN_LOBBY_NOTIFICATIONS_UPDATE).size() == 1; }));

    const TNotificationGroups all{{NGT_MISSIONS, {NGT_MISSIONS, {Notification(1, {7, 8}, NGT_MISSIONS),
                                                                 Notification(2, {9}, NGT_MISSIONS)}}}};
    const TNotificationGroups changed{{NGT_MISSIONS, {NGT_MISSIONS, {Notification(3, {8}, NGT_MISSIONS)}}}};
    m_pHandler->SendMissionsNotificationUpdateToTables(all, changed);
    ASSERT_TRUE(WaitUntil([&] { return Received<CLobbyNotificationsUpdate>(one, EPN_LOBBY_NOTIFICATIONS_UPDATE).size() == 2; }));
    ASSERT_TRUE(WaitUntil([&] { return Received<CLobbyNotificationsUpdate>(both, EPN_LOBBY_NOTIFICATIONS_UPDATE).size() == 2; }));
    PumpEvents(50);

    const auto second = [&](CTestTopModule* module) { return Received<CLobbyNotificationsUpdate>(module, EPN_LOBBY_NOTIFICATIONS_UPDATE)[1]; };
    // Subscribed under two of the notification's tags: listed twice.
    EXPECT_EQ(Identifiers(second(both)->GetNotifications().at(NGT_MISSIONS).m_vecNotifications), (std::vector<long long>{1, 1}));
    EXPECT_EQ(Identifiers(second(both)->GetChangedNotifications().at(NGT_MISSIONS).m_vecNotifications), (std::vector<long long>{3}));
    EXPECT_FALSE(second(both)->GetInitialTableUpdate());
    EXPECT_EQ(Identifiers(second(one)->GetNotifications().at(NGT_MISSIONS).m_vecNotifications), (std::vector<long long>{1}));
    EXPECT_TRUE(second(one)->GetChangedNotifications().at(NGT_MISSIONS).m_vecNotifications.empty());
    // The table without tags had no first update either.
    EXPECT_TRUE(Received<CLobbyNotificationsUpdate>(none, EPN_LOBBY_NOTIFICATIONS_UPDATE).empty());
}

TEST_F(MissionsTest, BingoGroupGoesToEveryTableOnlyWhenTurnedOnAndInitiallyOnlyWhenStored)
{
    InitiateAndSettle();
    AddTable(121, nullptr);
    StoreGroup(NGT_BINGO, {Notification(5, {}, NGT_BINGO), Notification(6, {}, NGT_BINGO)});
    StoreGroup(NGT_BONUS, {Notification(9, {}, NGT_BONUS)});

    // Turned off: a table opened with stored bingo notifications hears nothing.
    m_pHandler->CreateModule(EPM_CASH_TABLE, 121);
    CTestTopModule* first = Made(EPM_CASH_TABLE, 121);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->WaitFor(4));
    m_pHandler->SendPokerBingoNotificationUpdateToTables(m_pHandler->GetDataHolder()->GetNotifications(), {}, false);
    PumpEvents(50);
    EXPECT_TRUE(Received<CLobbyNotificationsUpdate>(first, EPN_LOBBY_NOTIFICATIONS_UPDATE).empty());

    // Turned on: the next table's opening sends the stored group, in full, to every table.
    getPokerConfigInstance()->SetCustomNodeAttribute(kNotificationsOn, "true");
    AddTable(122, nullptr);
    m_pHandler->CreateModule(EPM_FAST_FOLD_TABLE, 123); // a waiting-list window is a table too
    m_pHandler->CreateModule(EPM_CASH_TABLE, 122);
    CTestTopModule* second = Made(EPM_CASH_TABLE, 122);
    CTestTopModule* waiting = Made(EPM_FAST_FOLD_TABLE, 123);
    ASSERT_TRUE(second && waiting);
    for (CTestTopModule* module : {first, second, waiting}) {
        ASSERT_TRUE(WaitUntil([&] { return Received<CLobbyNotificationsUpdate>(module, EPN_LOBBY_NOTIFICATIONS_UPDATE).size() == 1; }));
        CLobbyNotificationsUpdate* update = Received<CLobbyNotificationsUpdate>(module, EPN_LOBBY_NOTIFICATIONS_UPDATE)[0];
        EXPECT_TRUE(update->GetInitialTableUpdate());
        ASSERT_EQ(update->GetNotifications().size(), 1u);
        EXPECT_EQ(Identifiers(update->GetNotifications().at(NGT_BINGO).m_vecNotifications), (std::vector<long long>{5, 6}));
        EXPECT_EQ(Identifiers(update->GetChangedNotifications().at(NGT_BINGO).m_vecNotifications), (std::vector<long long>{5, 6}));
    }

    // A change of other groups only still reaches the tables, with empty bingo maps.
    const TNotificationGroups bonusOnly{{NGT_BONUS, {NGT_BONUS, {Notification(9, {}, NGT_BONUS)}}}};
    m_pHandler->SendPokerBingoNotificationUpdateToTables(bonusOnly, bonusOnly, false);
    ASSERT_TRUE(WaitUntil([&] { return Received<CLobbyNotificationsUpdate>(second, EPN_LOBBY_NOTIFICATIONS_UPDATE).size() == 2; }));
    CLobbyNotificationsUpdate* change = Received<CLobbyNotificationsUpdate>(second, EPN_LOBBY_NOTIFICATIONS_UPDATE)[1];
    EXPECT_TRUE(change->GetNotifications().empty());
    EXPECT_TRUE(change->GetChangedNotifications().empty());
    EXPECT_FALSE(change->GetInitialTableUpdate());

    // Without stored bingo notifications an opening sends nothing more.
    StoreGroup(NGT_BINGO, {});
    AddTable(124, nullptr);
    m_pHandler->CreateModule(EPM_CASH_TABLE, 124);
    CTestTopModule* fourth = Made(EPM_CASH_TABLE, 124);
    ASSERT_NE(fourth, nullptr);
    ASSERT_TRUE(fourth->WaitFor(4));
    PumpEvents(50);
    EXPECT_TRUE(Received<CLobbyNotificationsUpdate>(fourth, EPN_LOBBY_NOTIFICATIONS_UPDATE).empty());
    EXPECT_EQ(Received<CLobbyNotificationsUpdate>(second, EPN_LOBBY_NOTIFICATIONS_UPDATE).size(), 2u);
}

TEST_F(MissionsTest, LoyaltyTagsGoToTheServerAsTheyStandAndStayOutOfTheTagBookkeeping)
{
    // Without a connection nothing can be sent.
    EXPECT_FALSE(m_pHandler->SendMissionsSubscribeTableTags({1}));
    ASSERT_TRUE(StartConnected());
    EXPECT_FALSE(m_pHandler->SendMissionsSubscribeTableTags({}));
    EXPECT_FALSE(m_pHandler->SendMissionsUnsubscribeTableTags({}));
    m_pHandler->ProcessLoyaltyMissionsSubscribe(); // no loyalty tags yet: nothing
    {
        CMissionsDataHolder& missions = m_pHandler->GetDataHolder()->GetMissionDataHolder();
        for (int tag : {11, 11, 12})
            missions.AddLoyaltyMissionsPromoTag(tag);
    }
    m_pHandler->ProcessLoyaltyMissionsSubscribe();
    m_pHandler->ProcessLoyaltyMissionsUnsubscribe();
    ASSERT_TRUE(WaitUntil([&] { return TagRequests().size() == 2; }));
    EXPECT_EQ(TagRequests(), (std::vector<std::pair<int, std::vector<int>>>{{90019, {11, 11, 12}}, {90021, {11, 11, 12}}}));
    SMissionsTableSubscribeData none;
    EXPECT_FALSE(m_pHandler->GetDataHolder()->GetMissionDataHolder().GetSubscribedDataByTag(11, none));
}
