// The server-message handler registry and the table wrapper.
#include "PokerCommon/CommandHandlers/CPendingCommandHandler.h"
#include "PokerCommon/CommandHandlers/ServerHandlerRegistry.h"

#include "channel/action_event.pb.h"
#include "channel/cards_event.pb.h"

#include <gtest/gtest.h>
#include <set>
#include <typeinfo>
#include <google/protobuf/descriptor.h>

namespace {

namespace gen = ::com::corvalde::poker::protocols::generated;

CPokerSharedPointer<CProtoLayerCommon> Wrap(::google::protobuf::Message* body)
{
    return CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(body));
}

} // namespace

TEST(ServerHandlerRegistryTest, HoldsOneOwnObjectPerListedClassId)
{
    TServerHandlerMap registry;
    ServerHandlerRegistry::Fill(registry);
    ASSERT_EQ(registry.size(), 303u);
    EXPECT_EQ(registry.begin()->first, 540);
    EXPECT_EQ(registry.rbegin()->first, 97311);

    std::set<const CPokerBaseCommandHandler*> objects;
    for (const auto& [id, handler] : registry) {
        ASSERT_TRUE(handler) << id;
        EXPECT_EQ(handler.UseCount(), 1) << id;
        objects.insert(handler.get());
    }
    EXPECT_EQ(objects.size(), registry.size());

    // How each row answers HandleToTable, as the table of rows counts them.
    std::map<EServerHandlerRoute, int> routes;
    for (const SServerHandlerRow& row : ServerHandlerRegistry::Rows())
        ++routes[row.eRoute];
    EXPECT_EQ(routes[EServerHandlerRoute::TableWrapper], 51);
    EXPECT_EQ(routes[EServerHandlerRoute::FromWrapper], 6);
    EXPECT_EQ(routes[EServerHandlerRoute::Own], 29);
    EXPECT_EQ(routes[EServerHandlerRoute::Plain], 217);

    // Requests the client sends, and ids the list does not name, have no entry.
    for (int id : {10040, 50001, 60006, 60200, 0, 97312})
        EXPECT_EQ(registry.count(id), 0u) << id;

    // Filling again replaces every handler.
    const CPokerBaseCommandHandler* before = registry.at(60709).get();
    ServerHandlerRegistry::Fill(registry);
    EXPECT_EQ(registry.size(), 303u);
    EXPECT_NE(registry.at(60709).get(), before);
}

TEST(ServerHandlerRegistryTest, RowsNameTheirHandlers)
{
    struct Case { int id; const char* message; const char* handler; EServerHandlerRoute route; };
    const Case cases[] = {
        {60709, "UnsubscribeLeaderboardsResponse", "CUnsubscribeLeaderboardsResponseHandler", EServerHandlerRoute::Plain},
        {60005, "AliveTimeOutPing", "CPokerAliveTimeOutPingHandler", EServerHandlerRoute::Plain},
        {10029, "ActionEvent", "CPokerBaseCommandHandlerToTable", EServerHandlerRoute::TableWrapper},
        {10041, "JoinTableResponse", "CJoinTableResponseHandler", EServerHandlerRoute::FromWrapper},
        {10026, "ActionTimeOutEvent", "CActionTimeOutResponseHandler", EServerHandlerRoute::Own},
        {60218, "DynamicBalancesUpdateEvent", "CDynamicBalancesUpdateEventHnadler", EServerHandlerRoute::Plain},
        {97311, "ImportNotesResponse", "CImportNotesResponseHandler", EServerHandlerRoute::Plain},
    };
    for (const Case& c : cases) {
        const SServerHandlerRow* row = ServerHandlerRegistry::Find(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->szMessage, c.message);
        EXPECT_STREQ(row->szHandler, c.handler);
        EXPECT_EQ(row->eRoute, c.route);
    }
    EXPECT_EQ(ServerHandlerRegistry::Find(10040), nullptr);
}

TEST(ServerHandlerRegistryTest, PendingRowsStandInWithoutPretending)
{
    TServerHandlerMap registry;
    ServerHandlerRegistry::Fill(registry);
    int pending = 0;
    for (const SServerHandlerRow& row : ServerHandlerRegistry::Rows()) {
        CPokerBaseCommandHandler* handler = registry.at(row.iClassId).get();
        const bool placeholder = dynamic_cast<CPendingCommandHandler*>(handler) != nullptr;
        if (row.eRoute == EServerHandlerRoute::Plain || row.eRoute == EServerHandlerRoute::Own)
            EXPECT_EQ(placeholder, !row.bBuilt) << row.iClassId;
        if (!row.bBuilt) {
            ++pending;
            // A placeholder knows no table of its own.
            if (row.eRoute != EServerHandlerRoute::FromWrapper)
                EXPECT_EQ(handler->HandleToTable(CPokerSharedPointer<CProtoLayerCommon>()), -1);
            EXPECT_STRNE(row.szOwner, "central") << row.iClassId;
        }
    }
    EXPECT_GT(pending, 0);
    // The wrapper rows are complete.
    for (const SServerHandlerRow& row : ServerHandlerRegistry::Rows())
        if (row.eRoute == EServerHandlerRoute::TableWrapper)
            EXPECT_TRUE(row.bBuilt) << row.iClassId;
}

TEST(ServerHandlerRegistryTest, TableWrapperAnswersTheContainerCodeOfItsOwnMessageOnly)
{
    TServerHandlerMap registry;
    ServerHandlerRegistry::Fill(registry);
    CPokerBaseCommandHandler& actionWrapper = *registry.at(10029);

    struct Case { const char* what; CPokerSharedPointer<CProtoLayerCommon> message; long long expected; };
    auto* withCode = new gen::ActionEvent;
    withCode->set_container_code(123456789012LL);
    auto* withZero = new gen::ActionEvent;
    withZero->set_container_code(0);
    auto* negative = new gen::ActionEvent;
    negative->set_container_code(-7);
    auto* cards = new gen::CardsEvent;
    cards->set_container_code(5);
    const Case cases[] = {
        {"code", Wrap(withCode), 123456789012LL},
        {"zero", Wrap(withZero), 0},
        {"negative", Wrap(negative), -7},
        {"absent", Wrap(new gen::ActionEvent), -1},
        {"other type", Wrap(cards), -1},
        {"no body", CPokerSharedPointer<CProtoLayerCommon>(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionWrapper.HandleToTable(c.message), c.expected) << c.what;

    // Handle of a wrapper row changes nothing, and the CardsEvent wrapper reads its own type.
    auto* kept = new gen::ActionEvent;
    kept->set_container_code(9);
    auto message = Wrap(kept);
    actionWrapper.Handle(message);
    EXPECT_EQ(kept->container_code(), 9);
    EXPECT_EQ(registry.at(10019)->HandleToTable(cases[4].message), 5);

    // A handler derived from the wrapper keeps its table path.
    CPokerSharedPointer<CProtoLayerCommon> join(new CProtoLayerCommon(10041));
    ::google::protobuf::Message* body = join->GetCommonMsg();
    ASSERT_NE(body, nullptr);
    body->GetReflection()->SetInt64(body, body->GetDescriptor()->FindFieldByName("container_code"), 31);
    EXPECT_EQ(registry.at(10041)->HandleToTable(join), 31);
}
